// What an item button paints, as data: the frames, where the icon goes and how, the bevel with
// its pens, and where the title goes. Pure: the shell draws it with FrameRect, DrawIconEx or the
// stretched blits, MoveToEx/LineTo and TextOutA.
#pragma once
#include <cstddef>
#include <vector>

#include "app/Settings.h"
#include "layout/BarLayout.h"

namespace items {

enum class ButtonPen {
    Shadow,  // a 1-pixel solid pen in COLOR_BTNSHADOW
    White,   // the stock white pen
};

// MoveTo(points[0]), then LineTo each further point.
struct ButtonLine {
    ButtonPen pen = ButtonPen::White;
    std::vector<layout::Point> points;
};

struct ButtonPaintPlan {
    layout::Rect frame;          // (2, 2, w - 2, h - 2)
    bool greyFrame = false;   // FrameRect with the stock light-grey brush, first (not current)
    enum Icon { NoIcon, Draw, Stretch } icon = NoIcon;
    layout::Point iconAt{2, 2};
    int stretchTo = 0;        // Stretch: the square the icon's bitmaps are blitted into
    int drawSize = 0;         // Draw: the square the icon is drawn in, whatever size its image has
    std::vector<ButtonLine> bevel;  // pens swapped while pressed
    bool redFrame = false;    // FrameRect with RGB(255,0,0), after the bevel (current)
    bool title = false;       // TextOutA of the title, TA_CENTER | TA_TOP, transparent
    layout::Point titleAt;
};
// `cellFrame` is what the cell adds to the icon (6 at 96 DPI, more at higher DPI); the icon sits in
// its middle.
ButtonPaintPlan PlanButtonPaint(int width, int height, int iconSize, bool hasIcon, bool current, bool pressed,
                                app::TitleMode showTitles, int cellFrame = layout::kCellFrame);

// Bytes of the 32 x 32 bitmaps made from an icon for the stretched blit: the mask has 4 bytes a row;
// the colour image bits-per-pixel x 4 bytes a row on each plane. The buffers are sized by these
// (a fixed 4000 would be short for 32 bits per pixel).
std::size_t IconMaskBytes();
std::size_t IconColourBytes(int bitsPerPixel, int planes);

// Where the notes tool draws the count of open notes over its icon: centred on the client for a
// text of `textWidth` by `textHeight`, halves cut toward zero, and never left of or above 1.
layout::Point NoteCountOrigin(const layout::Rect& client, int textWidth, int textHeight);

}  // namespace items
