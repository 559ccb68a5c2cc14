// The program's side of KOVKH32: handing it the bar and the combination, and its hook's life.
#pragma once
#include <windows.h>

#include "hotkeys/HotKeySpec.h"

namespace hotkeys {

// Start-up, once the bar window exists and is placed: configures the library, then installs its
// system-wide hook. A failure is reported by the library itself.
void InstallHotKeyHook(HWND bar, const HotKeySpec& hotKey);

// A new combination was chosen: the library watches it from the next keystroke on; the hook
// stays as it is.
void RearmHotKeyHook(HWND bar, const HotKeySpec& hotKey);

// Exit: removes the hook. What the library returned (0 when there was no hook).
BOOL RemoveHotKeyHook();

}  // namespace hotkeys
