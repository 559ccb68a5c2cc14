/*
 * Loads the bar's system menu, greys Tag Along according to the shell named in SYSTEM.INI, and
 * opens the popup at a screen point for the owner window.
 */
#include "shell/FakeSysMenu.h"

#include "layout/BarFrame.h"
#include "kit/Application.h"
#include "resource.h"

namespace shell {

void TrackBarPopup(HMENU menu, UINT flags, POINT screen, HWND owner) {
    if (!menu) return;
    ::TrackPopupMenu(menu, flags, screen.x, screen.y, 0, owner, nullptr);
}

std::string BootShell() {
    std::string shell(101, '\0');
    // The size passed counts the closing null, so at most 100 characters come back; the returned
    // count leaves the null out, and the resize trims to it.
    const DWORD n = ::GetPrivateProfileStringA("boot", "shell", "PROGMAN", shell.data(),
                                               static_cast<DWORD>(shell.size()), "SYSTEM.INI");
    shell.resize(n);
    return shell;
}

bool FakeSysMenu::Load(const std::string& bootShell) {
    menu_.reset(::LoadMenuA(kit::Instance(), "FakeSysMenu"));
    popup_ = menu_ ? ::GetSubMenu(menu_, 0) : nullptr;
    if (!popup_) return false;
    ::EnableMenuItem(popup_, IDM_BAR_TAG_ALONG,
                     MF_BYCOMMAND | (layout::TagAlongOffered(bootShell) ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
    return true;
}

void FakeSysMenu::Show(HWND owner, POINT screen) const { TrackBarPopup(popup_, TPM_LEFTBUTTON, screen, owner); }

void FakeSysMenu::Release() {
    // The popup belongs to the menu destroyed next, so its handle is cleared too; Show then does
    // nothing.
    popup_ = nullptr;
    menu_.reset();
}

}  // namespace shell
