// The one-line text form in which each bar item is stored.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/BarItem.h"

// Which window a stored item becomes.
enum class ItemKind { Button, PerformanceTool, DriveTool };
ItemKind KindOfItem(std::string_view path);

// The item a stored line describes, with the fields its window will carry; none when the line
// is not an item line. Shortened lines are read as far as they go; the rest keeps the defaults.
std::optional<BarItem> ParseItemLine(std::string_view line);

// The stored line of `item`. The icon cache slot is written only while the icon cache is in use.
std::string FormatItemLine(const BarItem& item, bool withCacheIndex);
