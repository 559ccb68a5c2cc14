/*
 * Changes the caller's menu in place: entry 0 is found by position and given kCmdLaunch, while the
 * later enabling and greying find their entries by command id.
 */
#include "items/ItemPopup.h"

#include "items/ItemMenu.h"

namespace items {

void PrepareItemPopup(HMENU popup, const app::BarItem& item) {
    if (!popup) return;
    const std::string first = FirstEntryText(item.title, item.key);
    ::ModifyMenuA(popup, 0, MF_BYPOSITION | MF_STRING, kCmdLaunch, first.c_str());
    for (const MenuEnable& e : MenuEnables(MenuKindOf(item.path, item.groupNumber)))
        ::EnableMenuItem(popup, static_cast<UINT>(e.command), MF_BYCOMMAND | (e.enabled ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
}

}  // namespace items
