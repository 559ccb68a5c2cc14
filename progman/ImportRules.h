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

// One items-list entry as the bar item it becomes in `targetGroup`; nothing for a line without a
// command, which names nothing to start. Whether the settings can keep it is LeftOutItems's to ask.
std::optional<app::BarItem> ConvertImportedItem(std::string_view entry, int targetGroup,
                                                const ConversionPlatform& platform);

// The items an import leaves out because the settings could not keep them, named together in one
// notice: a comma in a field would shift every field after it at the next start (the stored line
// has no escape), and a line too long would be cut.
class LeftOutItems {
public:
    // True when the settings keep `item` whole; otherwise it is named and left out.
    bool Admit(const app::BarItem& item);
    bool Empty() const { return withComma_.empty() && tooLong_.empty(); }
    // The one notice of every item left out, by reason; empty when none was.
    std::string Text() const;

private:
    std::vector<std::string> withComma_, tooLong_;
};

// The refusal of a name typed for an imported group: the group item's title is a field of its
// stored line too. None when the name can be kept.
std::optional<std::string> GroupNameRefusal(std::string_view name);

}  // namespace progman
