/*
 * Works out where the bubble goes, whether a pointer position keeps it up, and what a button's
 * bubble says. The functions share no state and work on what the caller measured.
 */
#include "items/BubblePlacement.h"

#include "layout/BarFrame.h"

namespace items {

layout::Rect PlaceBubble(const layout::Rect& b, const layout::Rect& owner, int w, int h, int screenWidth) {
    layout::Rect r;
    // The test includes the 5 pixel gap and the 20 pixels of padding: with w = 100, a bar at left
    // 126 passes and the bubble spans 1 to 121, still on the screen.
    if (b.left - w - 20 > 5) {
        r.right = b.left - 5;
        r.left = r.right - w - 20;
        r.top = owner.top;
    } else if (b.right + w + 25 < screenWidth) {
        r.left = b.right + 5;
        r.right = r.left + w + 20;
        r.top = owner.top;
    } else {
        r.left = owner.left;
        r.right = owner.left + w + 20;
        if (r.right > screenWidth) {
            r.right = screenWidth;
            r.left = screenWidth - w - 20;
        }
        r.top = b.top - h - 15 > 5 ? b.top - h - 15 : b.bottom + 5;
    }
    r.bottom = r.top + h + 10;
    return r;
}

namespace {
bool Inside(const layout::Rect& r, layout::Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
}  // namespace

bool BubbleKeptAt(const layout::Rect& window, const layout::Rect& client, layout::Point at, int tabStripWidth,
                  int tabStripHeight, bool halfCaption, int captionHeight) {
    if (!Inside(window, at)) return false;
    if (!Inside(client, at)) return true;
    // Screen coordinates become client ones, since the strips and caption are passed as sizes, not
    // positions.
    const layout::Point local{at.x - client.left, at.y - client.top};
    return layout::IsOnFreeArea(local, tabStripWidth, tabStripHeight, halfCaption, captionHeight);
}

std::string ButtonBubbleText(std::string_view title, char key) {
    std::string text(title);
    if (key != 0) {
        text += "  Key: ";
        text += key;
    }
    return text;
}

}  // namespace items
