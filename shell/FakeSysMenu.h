// The bar's own system menu: the "System Menu" popup of the FakeSysMenu resource, opened from the
// half-height caption's box and by a right click on the bar.
#pragma once
#include <windows.h>

#include <string>

#include "kit/Handles.h"

namespace shell {

// Opens a popup menu of the bar at a screen point; the choice reaches `owner` as WM_COMMAND.
void TrackBarPopup(HMENU menu, UINT flags, POINT screen, HWND owner);

// "shell" in section "boot" of SYSTEM.INI, "PROGMAN" when there is none.
std::string BootShell();

class FakeSysMenu {
public:
    // Loads the menu; "Tag Along" is offered only when the boot shell asks for it.
    bool Load(const std::string& bootShell);
    HMENU Popup() const { return popup_; }
    // Opens the menu with its top-left corner at a screen point; the choice goes to `owner`.
    void Show(HWND owner, POINT screen) const;
    void Release();

private:
    kit::Menu menu_;
    HMENU popup_ = nullptr;  // owned by menu_
};

}  // namespace shell
