// The bar's keyboard interface: a keyboard hook on the program's own thread that, while the bar is
// the active window, moves the current item with the arrows, starts items by their keys and
// reaches the bar's commands with Ctrl and Alt.
#pragma once
#include <windows.h>

class BarApp;

namespace items {

// Installs the hook; a failure is shown and the bar runs without the keyboard interface.
void InstallAppKeyHook(BarApp& app);
void RemoveAppKeyHook();
bool AppKeyHookInstalled();

}  // namespace items
