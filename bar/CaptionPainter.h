// Paints the bar's chrome: the 3-D frame over the border (both caption styles) and the half-height
// caption with its box. The lines and places come from BarFrame; this only draws them.
#pragma once
#include <windows.h>

#include "layout/BarFrame.h"

namespace bar {

// The bar counts as active when the keyboard focus is on it or on one of its direct children.
bool BarHasFocus(HWND bar);

// The frame's metrics as the system gives them; the size box is halved with the half-height caption.
layout::FrameMetrics SystemFrameMetrics(bool halfCaption);
// The same, with the frame no wider than the one the window really has.
layout::FrameMetrics FrameMetricsOf(HWND bar, bool halfCaption);

// The frame lines over the border, on the window's DC. Nothing for a minimized window.
void PaintFrame(HWND bar, bool halfCaption);

// The half-height caption in the client area (captionHeight is SM_CYCAPTION / 2). Returns what the
// painting asks of the placement; the caller tucks away or brings back.
layout::CaptionPlacement PaintHalfCaption(HWND bar, HFONT captionFont, int captionHeight, bool autoHide, bool tuckedAway);

}  // namespace bar
