// Drawing what the gauge plans describe, with the application's shared brushes and pens.
#pragma once
#include <windows.h>

#include "tools/GaugePlan.h"

namespace tools {

// Fills and lines of `plan`; the pen selected before is put back.
void DrawGauge(HDC dc, const GaugePlan& plan);

}  // namespace tools
