/*
 * Carries Program Manager items from their raw lines to bar items, with the items-list entry as
 * the only storage between the two. ItemsListEntry packs title and whole line into one string;
 * ConvertImportedItem unpacks it, parses the line again and splits its command into program and
 * parameters. LeftOutItems then decides whether the result can be stored and collects the names of
 * those that cannot. Nothing else here keeps state.
 */
#include "progman/ImportRules.h"

#include <algorithm>

#include "app/ItemLine.h"
#include "base/Text.h"
#include "items/ItemProperties.h"

namespace progman {

namespace {
constexpr std::string_view kSeparator = " \t";

// Expects an upper-cased path, since the extensions are listed in upper case.
bool NamesAProgram(std::string_view path) {
    for (std::string_view ext : {".EXE", ".PIF", ".COM", ".CMD"})
        if (base::Contains(path, ext)) return true;
    return false;
}

std::string WithExeWhenBare(std::string path) {
    if (!base::Contains(path, ".")) path += ".EXE";
    return path;
}
}  // namespace

std::string ItemsListEntry(const ProgmanItemLine& line) {
    std::string entry = line.title;
    // A tab in a long title would pass for the separator when the entry is read back.
    std::replace(entry.begin(), entry.end(), '\t', ' ');
    // A title of 8 characters gets 42 blanks, so the separator starts at 50; a longer title is not
    // cut.
    if (entry.size() < kTitleColumn) entry.append(kTitleColumn - entry.size(), ' ');
    entry += kSeparator;
    entry += line.wholeLine;
    return entry;
}

ItemsListEntryParts ReadItemsListEntry(std::string_view entry) {
    ItemsListEntryParts parts;
    parts.title = base::Trim(entry.substr(0, kTitleColumn));
    // Searching from the column on skips the padding, and the title holds no tab, so a
    // 60-character title still ends at the right separator. An entry without one leaves wholeLine
    // empty.
    const std::size_t separator = entry.find(kSeparator, std::min(kTitleColumn, entry.size()));
    if (separator != std::string_view::npos) parts.wholeLine = std::string(entry.substr(separator + kSeparator.size()));
    return parts;
}

std::string ProposedGroupName(std::string_view groupsListEntry) {
    return base::Trim(groupsListEntry.substr(0, kTitleColumn));
}

std::optional<app::BarItem> ConvertImportedItem(std::string_view entry, int targetGroup,
                                                const ConversionPlatform& platform) {
    const ItemsListEntryParts parts = ReadItemsListEntry(entry);
    const ProgmanItemLine line = ParseProgmanItemLine(parts.wholeLine);
    if (base::Trim(line.command).empty()) return std::nullopt;

    std::string program, parameters;
    const std::string& command = line.command;
    // With "C:\My Apps\A.EXE" /x the closing quote is at 17, so the 16 characters between the
    // quotes are the program and /x the parameters. Without a closing quote the command is split
    // at its first space.
    const std::size_t closing = command.size() > 1 && command[0] == '"' ? command.find('"', 1) : std::string::npos;
    if (closing != std::string::npos) {
        // A quoted program path keeps its spaces.
        program = command.substr(1, closing - 1);
        parameters = base::Cut(base::Trim(std::string_view(command).substr(closing + 1)), kParametersCapacity);
    } else if (const std::size_t space = command.find(' '); space != std::string::npos) {
        program = command.substr(0, space);
        parameters = base::Cut(std::string_view(command).substr(space + 1), kParametersCapacity);
    } else {
        // Only a command without a space gets here, so it may be a bare document that needs its
        // associated program.
        program = platform.upper(command);
        if (!NamesAProgram(program)) {
            if (auto associated = platform.findExecutable(program)) {
                const std::string document = program;
                program = platform.upper(*associated);
                // Cleared again when the program found is the document plus at most four
                // characters: C:\T\RUN has 8, C:\T\RUN.EXE has 12, which is below 8 + 5.
                parameters = document;
                // The document opens as itself (a program without one of the known extensions).
                if (base::Contains(program, document) && program.size() < document.size() + 5) parameters.clear();
            }
        }
    }
    program = WithExeWhenBare(program);

    app::BarItem item;
    item.path = program;
    item.parameters = parameters;
    item.title = parts.title;
    // The program already has its extension here, so it can stand in for a missing icon file.
    item.iconFile = WithExeWhenBare(line.iconFile.empty() ? program : line.iconFile);
    item.iconIndex = line.iconIndex;
    item.directory = line.directory;
    if (item.directory.empty()) {
        const std::size_t slash = program.rfind('\\');
        // The trailing backslash stays: C:\WIN\CALC.EXE gives C:\WIN\. A program without a path
        // leaves the directory empty.
        if (slash != std::string::npos) item.directory = program.substr(0, slash + 1);
    }
    item.runState = app::RunState::Normal;
    item.owningGroup = targetGroup;
    item.groupNumber = 0;
    return item;
}

// The comma is tested first, so an item that fails both tests is named once, under the comma.
bool LeftOutItems::Admit(const app::BarItem& item) {
    std::vector<std::string>* list = app::HasCommaInAField(item) ? &withComma_
                                     : !app::ItemLineFits(item)  ? &tooLong_
                                                                 : nullptr;
    if (!list) return true;
    // An item without a title is known by its program, as its button would show it.
    list->push_back(item.title.empty() ? item.path : item.title);
    return false;
}

std::string LeftOutItems::Text() const {
    if (Empty()) return {};
    return "These items were not imported." +
           base::ListSection("A field holds a comma, which KovDOK cannot store:", withComma_) +
           base::ListSection("Their fields are too long for KovDOK to store:", tooLong_);
}

std::optional<std::string> GroupNameRefusal(std::string_view name) {
    if (name.find(',') == std::string_view::npos) return std::nullopt;
    return items::CommaRefusalText("Group Name");
}

}  // namespace progman
