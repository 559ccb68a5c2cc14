/*
 * Recognises built-in tools by the text inside an item's path, compares items, and fills in the
 * title and icon file a new item lacks.
 */
#include "app/BarItem.h"

#include "base/Text.h"

namespace app {

namespace {
constexpr std::size_t kTitleCapacity = 100;
}

std::string_view ToolIdText(ToolId tool) {
    switch (tool) {
    case ToolId::Run: return "KOVRUN";
    case ToolId::Exit: return "KOVEXIT";
    case ToolId::Note: return "KOVNOTE";
    case ToolId::Print: return "KOVPRINT";
    case ToolId::Perf: return "KOVPERF";
    case ToolId::Drive: return "KOVDRIVE";
    case ToolId::Config: return "KOVCONFIG";
    case ToolId::Group: return "KOVGROUP";
    }
    return {};
}

bool IsTool(std::string_view path, ToolId tool) {
    return base::Contains(path, ToolIdText(tool));
}

// A field added to BarItem must be added here too, or items differing only in it compare equal.
// The cache index counts, so otherwise equal items with different indexes are unequal.
bool BarItem::operator==(const BarItem& o) const {
    return path == o.path && title == o.title && directory == o.directory && parameters == o.parameters &&
           iconFile == o.iconFile && iconIndex == o.iconIndex && iconCacheIndex == o.iconCacheIndex &&
           runState == o.runState && owningGroup == o.owningGroup && groupNumber == o.groupNumber &&
           showInAllGroups == o.showInAllGroups && promptForParameters == o.promptForParameters &&
           key == o.key;
}

std::string TitleFromPath(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string title = base::Cut(name, kTitleCapacity);
    // The first dot ends the title, so C:\BIN\my.tool.exe gives "my"; a path ending in a
    // backslash, or a name starting with a dot, gives an empty title.
    const std::size_t dot = title.find('.');
    if (dot != std::string::npos) title.erase(dot);
    return title;
}

void CompleteItemFields(BarItem& item) {
    if (item.iconFile.empty()) item.iconFile = item.path;
    if (item.title.empty()) item.title = TitleFromPath(item.path);
}

}  // namespace app
