/*
 * Sends a button press and release to the dialog's icon list, five pixels inside the corner of the
 * item rectangle the list reports.
 */
#include "support/IconList.h"

#include "resource.h"

namespace winetest {

void ClickIcon(HWND dialog, int n) {
    HWND list = ::GetDlgItem(dialog, IDC_ICON_LIST);
    RECT r{};
    ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM(r.left + 5, r.top + 5);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
}

}  // namespace winetest
