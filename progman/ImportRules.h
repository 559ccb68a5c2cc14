// How the import dialog shows Program Manager's items and turns them into bar items. Pure: the
// file association and the upper-casing come in from the platform.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BarItem.h"
#include "progman/ProgmanText.h"

namespace progman {

// The title column of an items-list entry; the whole line sits after it, beyond the first tab
// stop and out of view.
constexpr std::size_t kTitleColumn = 50;
constexpr std::size_t kParametersCapacity = 2000;

// The title (its tabs as blanks) padded to the column, a space, a tab, then the whole line.
std::string ItemsListEntry(const ProgmanItemLine& line);

struct ItemsListEntryParts {
    std::string title;      // the first 50 characters, blanks trimmed
    std::string wholeLine;  // everything after the separator that follows the title column
};
// A title longer than the column pushes the separator right; the line is found after it all the
// same.
ItemsListEntryParts ReadItemsListEntry(std::string_view entry);

// The name proposed for a whole imported group: the first 50 characters, blanks trimmed.
std::string ProposedGroupName(std::string_view groupsListEntry);

struct ConversionPlatform {
    // The program a document opens with; nothing when there is no association.
    std::function<std::optional<std::string>(const std::string& document)> findExecutable;
    // Upper-cases as the system's code page does.
    std::function<std::string(std::string)> upper;
};

// The notice that names the items an import left out: their fields together are longer than the
// bar's stored item line, so the next save could not keep them.
std::string NotImportedText(const std::vector<std::string>& titles);

// One items-list entry as the bar item it becomes in `targetGroup`; nothing for a line without a
// command, which names nothing to start, and for an item with a comma in a field, which the stored
// item line cannot keep. Whether its line is short enough is the caller's to ask (ItemLineFits).
std::optional<BarItem> ConvertImportedItem(std::string_view entry, int targetGroup, const ConversionPlatform& platform);

}  // namespace progman
