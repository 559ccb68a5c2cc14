/*
 * Turns the dialog's texts and check marks into item fields, and decides which input must be
 * refused. FieldWithComma and TooLongRefusal leave the item alone; ApplyProperties writes it, so
 * both checks belong before it. TooLongRefusal runs ApplyProperties on a copy and measures the
 * formatted line, so check and write follow the same rules.
 */
#include "items/ItemProperties.h"

#include "app/ItemLine.h"
#include "base/Text.h"

namespace items {

namespace {

constexpr std::size_t kPathCapacity = 299;
constexpr std::size_t kKeyCapacity = 8;

bool LockedTool(std::string_view path) {
    for (app::ToolId tool :
         {app::ToolId::Run, app::ToolId::Exit, app::ToolId::Print, app::ToolId::Drive, app::ToolId::Group})
        if (app::IsTool(path, tool)) return true;
    return false;
}

// The path as OK stores it: trimmed, with ".EXE" when it has no dot.
std::string StoredPath(const std::string& text) {
    std::string path = base::Trim(text);
    if (path.find('.') == std::string::npos) path += ".EXE";
    return path;
}

}  // namespace

PropertyLocks LocksFor(std::string_view path, bool groupItem) {
    PropertyLocks locks;
    const bool tool = LockedTool(path);
    locks.path = locks.directory = tool;
    // A drive tool keeps its parameters, the drive letter, editable.
    locks.parameters = tool && !app::IsTool(path, app::ToolId::Drive);
    locks.runState = tool;
    locks.promptBox = groupItem;
    locks.hideGroupBox = !groupItem;
    return locks;
}

std::optional<std::string> FieldWithComma(const PropertyInput& in) {
    // The order decides which label is reported when several fields hold a comma: the first match
    // wins.
    const std::pair<const std::string*, const char*> fields[] = {
        {&in.path, "Application Path"},
        {&in.directory, "Startup Directory"},
        {&in.parameters, "Command Line Parameters"},
        {&in.title, "Icon Title"},
        {&in.key, "HotKey"},
    };
    for (const auto& [text, label] : fields)
        if (text->find(',') != std::string::npos) return std::string(label);
    return std::nullopt;
}

std::string CommaRefusalText(const std::string& field) {
    return "The " + field + " may not contain a comma.\nKovDOK stores the fields of an item separated by commas.";
}

std::optional<std::string> TooLongRefusal(const PropertyInput& in, const app::BarItem& item) {
    // A cut path would point nowhere: the user shortens it, or moves the program.
    if (const std::size_t path = StoredPath(in.path).size(); path > kPathCapacity)
        return "The Application Path is too long: it holds " + std::to_string(path) +
               " characters, and KovDOK can keep at most " + std::to_string(kPathCapacity) + ".";
    // The copy is measured after completion because an added backslash or a derived title takes
    // room in the line too.
    app::BarItem after = item;
    ApplyProperties(in, after);
    if (app::ItemLineFits(after)) return std::nullopt;
    // The three free texts share what the path, the icon file and the fixed fields leave.
    const std::size_t texts = after.directory.size() + after.parameters.size() + after.title.size();
    const std::size_t rest = app::FormatItemLine(after, true).size() - texts;
    // The comparison keeps the unsigned subtraction from wrapping. If the capacity were 500 and a
    // line of 560 held 300 characters of the three texts, rest would be 260 and room 240.
    const std::size_t room = app::kItemLineCapacity > rest ? app::kItemLineCapacity - rest : 0;
    return "The Startup Directory, the Command Line Parameters and the Icon Title are too long to be stored:\n"
           "together they hold " + std::to_string(texts) + " characters, and with this item's path and icon file\n"
           "KovDOK can keep at most " + std::to_string(room) + " of them.";
}

PropertyOutcome ApplyProperties(const PropertyInput& in, app::BarItem& item) {
    PropertyOutcome out;
    // Must come before the title, which may be derived from the stored path below.
    item.path = base::Cut(StoredPath(in.path), kPathCapacity);

    item.directory = base::Trim(in.directory);
    // An empty directory stays empty; a lone backslash would name the root of the current drive.
    if (!item.directory.empty() && item.directory.back() != '\\') item.directory += '\\';

    item.parameters = base::Trim(in.parameters);

    item.title = base::Trim(in.title);
    if (item.title.empty()) {
        // C:\TOOLS\EDIT.EXE gives EDIT. Without a backslash the search for the name starts at the
        // beginning of the path.
        const std::size_t slash = item.path.rfind('\\');
        std::string name = slash == std::string::npos ? item.path : item.path.substr(slash + 1);
        name = name.substr(0, name.find('.'));
        item.title = name;
    }

    const std::string key = base::Cut(in.key, kKeyCapacity);
    // The cast keeps characters above 127 positive: byte 0xE4 gives 228, not -28. Zero stands for
    // no key.
    item.key = key.empty() ? 0 : static_cast<unsigned char>(key[0]);

    // With no radio checked the item keeps its previous run state.
    if (in.normal)
        item.runState = app::RunState::Normal;
    else if (in.maximized)
        item.runState = app::RunState::Maximized;
    else if (in.minimized)
        item.runState = app::RunState::Minimized;

    const bool groupItem = item.groupNumber != 0;
    item.showInAllGroups = in.allGroups;
    // One stored flag has two meanings: a group item's tab is hidden, or another item's parameters
    // are asked for. OnInitDialog reads it back by the same test.
    item.promptForParameters = groupItem ? in.hideGroup : in.prompt;
    out.showMainGroup = in.hideGroup;
    out.refreshDrive = app::IsTool(item.path, app::ToolId::Drive);
    return out;
}

}  // namespace items
