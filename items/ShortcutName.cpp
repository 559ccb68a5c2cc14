#include "items/ShortcutFile.h"

#include <cctype>

#include "app/ItemLine.h"

namespace items {

bool IsShortcutName(std::string_view name) {
    constexpr std::string_view kEnd = ".lnk";
    if (name.size() < kEnd.size()) return false;
    const std::string_view end = name.substr(name.size() - kEnd.size());
    for (std::size_t i = 0; i < kEnd.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != kEnd[i]) return false;
    return true;
}

std::optional<app::BarItem> ItemFromShortcut(const ShortcutTarget& target, std::string_view shortcutName, int group) {
    if (target.path.empty()) return std::nullopt;
    app::BarItem item;
    item.path = target.path;
    item.parameters = target.arguments;
    item.directory = target.directory;
    if (!item.directory.empty() && item.directory.back() != '\\') item.directory += '\\';
    item.iconFile = target.iconFile.empty() ? target.path : target.iconFile;
    item.iconIndex = target.iconFile.empty() ? 0 : target.iconIndex;
    std::string_view name = shortcutName.substr(shortcutName.find_last_of("\\/") + 1);
    if (IsShortcutName(name)) name.remove_suffix(4);
    item.title = std::string(name.substr(0, 99));
    if (item.title.empty()) item.title = app::TitleFromPath(item.path);
    item.owningGroup = group;
    if (app::HasCommaInAField(item)) return std::nullopt;
    return item;
}

}  // namespace items
