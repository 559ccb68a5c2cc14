// The one-line text form in which each bar item is stored.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/BarItem.h"

namespace app {

// The longest item line that is written or read: four fields of a path's size (path, directory,
// parameters, icon file), a title and the fixed fields, far above any real path. Lines are read
// whole up to this length, and no longer line is ever stored, so every line reads back as written.
constexpr std::size_t kItemLineCapacity = 4 * 260 + 100 + 100;

// Whether the item's stored line stays within kItemLineCapacity, once a new button has completed
// its fields (an empty title and icon file are taken from the path).
bool ItemLineFits(const BarItem& item);

// Whether a text field of the item (path, parameters, directory, icon file, title) holds a comma:
// the line separates its fields with commas and has no escaping, so such an item cannot be stored.
bool HasCommaInAField(const BarItem& item);

// Which window a stored item becomes.
enum class ItemKind { Button, PerformanceTool, DriveTool };
ItemKind KindOfItem(std::string_view path);

// The item a stored line describes, with the fields its window will carry; none when the line
// is not an item line (nor one longer than kItemLineCapacity, which was not written by the bar and
// would be read wrong). Shortened lines are read as far as they go; the rest keeps the defaults.
std::optional<BarItem> ParseItemLine(std::string_view line);

// The stored line of `item`. The icon cache slot is written only while the icon cache is in use.
std::string FormatItemLine(const BarItem& item, bool withCacheIndex);

}  // namespace app
