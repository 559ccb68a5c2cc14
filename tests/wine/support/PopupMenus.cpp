/*
 * Answers popup menus from a window-procedure hook on the constructing thread. The hook waits for
 * the menu's idle message, asks the callback for a command, closes the menu and posts the command
 * to the owner.
 */
#include "support/PopupMenus.h"

#include <utility>

namespace winetest {

namespace {
// The hook procedure receives no object pointer, so the current watcher is kept here. A newer
// watcher replaces an older one.
PopupMenus* g_watching = nullptr;
}  // namespace

PopupMenus::PopupMenus(OnOpen onOpen) : onOpen_(std::move(onOpen)) {
    g_watching = this;
    hook_ = ::SetWindowsHookExA(WH_CALLWNDPROC, &PopupMenus::Watch, nullptr, ::GetCurrentThreadId());
}

PopupMenus::~PopupMenus() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    if (g_watching == this) g_watching = nullptr;
}

void PopupMenus::Set(OnOpen onOpen) { onOpen_ = std::move(onOpen); }

// The menu loop tells the owner with WM_ENTERIDLE (MSGF_MENU) once the menu window is up.
LRESULT CALLBACK PopupMenus::Watch(int code, WPARAM wParam, LPARAM lParam) {
    PopupMenus* self = g_watching;
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && self && (sent->message == WM_ENTERMENULOOP || sent->message == WM_EXITMENULOOP))
        self->answered_ = false;
    if (code >= 0 && self && sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU) {
        HWND menuWindow = reinterpret_cast<HWND>(sent->lParam);
        if (!self->answered_) {
            // WM_ENTERIDLE can come repeatedly while a menu is up. The flag is set before the
            // callback runs, so messages sent from inside it cannot cause a second answer.
            self->answered_ = true;
            RECT r{};
            ::GetWindowRect(menuWindow, &r);
            const OpenPopup open{reinterpret_cast<HMENU>(::SendMessageA(menuWindow, MN_GETHMENU, 0, 0)),
                                 POINT{r.left, r.top}, sent->hwnd};
            const UINT command = self->onOpen_ ? self->onOpen_(open) : 0;
            ::EndMenu();
            if (command != 0) ::PostMessageA(sent->hwnd, WM_COMMAND, MAKEWPARAM(command, 0), 0);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace winetest
