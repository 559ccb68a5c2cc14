// Shortcut (.lnk) files: an item made from one stands for the shortcut's target.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/BarItem.h"

namespace items {

struct ShortcutTarget {
    std::string path, arguments, directory;
    std::string iconFile;  // empty: the target's own icon
    int iconIndex = 0;
};

// True for a name that ends in ".lnk" (any case).
bool IsShortcutName(std::string_view name);
// The bar item for a shortcut's target in `group`, titled with the shortcut's own name; none when a
// field holds a comma, which the stored item line cannot keep.
std::optional<app::BarItem> ItemFromShortcut(const ShortcutTarget& target, std::string_view shortcutName, int group);

// What the shortcut file points at, read through the shell's link object (the COM library is
// loaded when first needed); none when the file cannot be read as a shortcut.
std::optional<ShortcutTarget> ReadShortcut(const std::string& file);

}  // namespace items
