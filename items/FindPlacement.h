// Where the find box goes: beside the bar. Pure.
#pragma once
#include "layout/BarLayout.h"

namespace items {

// A box of `width` by `height` for the bar at `barRect` on the monitor `screen` (screen
// rectangles): right of the bar when there is room, else left of it, else over the bar's right
// edge; level with the bar's top, pushed up from the monitor's bottom and never above its top.
layout::Rect PlaceFindBox(const layout::Rect& barRect, const layout::Rect& screen, int width, int height);

}  // namespace items
