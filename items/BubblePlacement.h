// Where the bubble help goes beside the bar, the area the mouse may roam without hiding it, and
// the text a button's bubble shows.
#pragma once
#include <string>
#include <string_view>

#include "layout/BarLayout.h"

namespace items {

// The bubble for a text of `textWidth` by `textHeight` pixels shown for the window at `owner`
// (screen rectangles): left of the bar when there is room, else right of it, else above or below
// a bar that spans the screen, pushed in from the screen's right edge. 20 wider and 10 taller
// than the text.
layout::Rect PlaceBubble(const layout::Rect& barRect, const layout::Rect& owner, int textWidth, int textHeight,
                      int screenWidth);

// Whether the pointer at `at` keeps the bubble: on the bar's window (`window`, client area
// `client`, both on the screen) but not on its tab strips or its half-height caption. The frame and
// a normal caption keep it.
bool BubbleKeptAt(const layout::Rect& window, const layout::Rect& client, layout::Point at, int tabStripWidth,
                  int tabStripHeight, bool halfCaption, int captionHeight);

// A button's title, followed by two blanks, "Key:", a blank and the key when it has one.
std::string ButtonBubbleText(std::string_view title, char key);

}  // namespace items
