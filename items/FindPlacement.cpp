/*
 * Picks the side by whether the width fits between bar and monitor edge, then limits the top.
 */
#include "items/FindPlacement.h"

#include <algorithm>

namespace items {

layout::Rect PlaceFindBox(const layout::Rect& barRect, const layout::Rect& screen, int width, int height) {
    int left = 0;
    if (barRect.right + width <= screen.right)
        left = barRect.right;
    else if (barRect.left - width >= screen.left)
        left = barRect.left - width;
    else
        left = std::max(screen.left, std::min(barRect.right, screen.right) - width);
    // The upper limit comes last: a box taller than the monitor overhangs at the bottom.
    int top = std::min(barRect.top, screen.bottom - height);
    top = std::max(top, screen.top);
    return layout::Rect{left, top, left + width, top + height};
}

}  // namespace items
