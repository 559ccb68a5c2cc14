// The monitors the bar can be on. Systems without several monitors (NT 4) have no MonitorFromRect,
// so the calls are looked up at run time; without them the one screen is the only monitor.
#pragma once
#include "layout/BarLayout.h"

namespace layout {

// The whole virtual screen: every monitor's rectangle together.
Rect VirtualScreen();

// The monitor nearest to `r` (the one it lies on most), never outside the virtual screen.
Rect MonitorNearest(const Rect& r);

}  // namespace layout
