// How the bar is brought forward: by the hot key in any program, and by a second copy of the
// program that hands over to the running bar. One rule for both, header-only so the library
// inlines it.
#pragma once
#include <windows.h>

namespace keyhook {

// False when the window is gone (a bar that ended without freeing the hook, for one).
inline bool BringBarForward(HWND bar) {
    if (!::IsWindow(bar)) return false;
    ::SetForegroundWindow(bar);
    return true;
}

}  // namespace keyhook
