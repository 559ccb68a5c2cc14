// The dots per inch a window is shown at, and the system sizes at that DPI. The calls that tell a
// window's own DPI came with later Windows than the bar runs on, so they are bound at run time;
// without them every window has the system's DPI.
#pragma once
#include <windows.h>

namespace layout {

// WM_DPICHANGED, which the headers of the oldest Windows we build for do not name.
constexpr UINT kDpiChangedMessage = 0x02E0;

// The system's DPI: what the screen's device context says.
int SystemDpi();
// The DPI of the monitor the window is on (the system's where Windows cannot tell per window).
int WindowDpi(HWND window);
// GetSystemMetrics at a DPI (the system's value where Windows has no such call).
int SystemMetricAt(int index, int dpi);
// AdjustWindowRectEx at a DPI.
bool AdjustWindowRectAt(RECT& rect, DWORD style, bool menu, DWORD exStyle, int dpi);

}  // namespace layout
