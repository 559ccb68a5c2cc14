// Drawing what the gauge plans describe, with the application's shared brushes and pens.
#pragma once
#include <windows.h>

#include <string>

#include "kit/Handles.h"
#include "shell/Palette.h"
#include "tools/GaugePlan.h"

namespace tools {

// Fills and lines of `plan` with the palette's brushes and pen; the pen selected before is put back.
void DrawGauge(HDC dc, const shell::Palette& palette, const GaugePlan& plan);

// The size of `text` in the font selected in `dc`.
SIZE TextSize(HDC dc, const std::string& text);

// `font` (selected in `dc`) with narrower characters at the same height, so that `text` fits `room`
// pixels; null when it fits as it is. A larger DPI or a stand-in face makes a text wider than its cell.
kit::Font NarrowedToFit(HDC dc, HFONT font, const std::string& text, int room);

}  // namespace tools
