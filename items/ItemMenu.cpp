/*
 * Pure decisions from the path, flags and key passed in, with no state kept; where several rules
 * match, the first one tested wins, so the order of the tests matters.
 */
#include "items/ItemMenu.h"

#include "base/Text.h"

namespace items {

MenuItemKind MenuKindOf(std::string_view path, int groupNumber) {
    // A group path with a number below 1 falls through, so it ends as Ordinary unless it also
    // contains KOVDRIVE.
    if (base::Contains(path, "KOVGROUP") && groupNumber >= 1) return MenuItemKind::Group;
    if (base::Contains(path, "KOVDRIVE")) return MenuItemKind::Drive;
    return MenuItemKind::Ordinary;
}

std::string FirstEntryText(std::string_view title, int key) {
    // Masking comes before the zero test: 0x141 shows "A", while 0x100 counts as no key.
    const char c = static_cast<char>(key & 0xFF);
    std::string text(title);
    if (c == 0) return text + "   (No Key)";
    text += "   Key: ";
    text += c;
    return text;
}

std::array<MenuEnable, 7> MenuEnables(MenuItemKind kind) {
    const bool ordinary = kind == MenuItemKind::Ordinary;
    const bool group = kind == MenuItemKind::Group;
    return {{
        {kCmdLaunch, !group},
        {kCmdLaunchWithParameters, ordinary},
        {kCmdLaunchMinimized, ordinary},
        {kCmdProperties, true},
        {kCmdMove, true},
        {kCmdDelete, true},
        {kCmdExport, group},
    }};
}

RightClick RightClickAction(std::string_view path, bool isPreferencesTool, bool singleRClick, bool shift,
                            bool control) {
    if (isPreferencesTool) return RightClick::Nothing;
    // Tested before the tools, so a plain right click launches even KOVRUN; with Shift or Ctrl it
    // opens the properties.
    if (singleRClick && !shift && !control) return RightClick::Launch;
    for (std::string_view tool : {"KOVRUN", "KOVEXIT", "KOVPRINT", "KOVNOTE", "KOVPERF"})
        if (base::Contains(path, tool)) return RightClick::OpenProperties;
    return RightClick::ShowMenu;
}

LeftRelease LeftReleaseAction(bool isPreferencesTool, bool inside, bool singleLClick) {
    // Comes first so that a release outside the button does not open the preferences either.
    if (!inside) return LeftRelease::Default;
    if (isPreferencesTool) return LeftRelease::OpenPreferences;
    return singleLClick ? LeftRelease::Launch : LeftRelease::Default;
}

}  // namespace items
