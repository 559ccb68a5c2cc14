// One entry of the bar: a program or document, a built-in tool, or a group.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

enum class RunState : std::uint8_t { Normal = 1, Minimized = 2, Maximized = 3 };

// The built-in tools. An item is a tool when its path contains the tool's text.
enum class ToolId { Run, Exit, Note, Print, Perf, Drive, Config, Group };

std::string_view ToolIdText(ToolId tool);
bool IsTool(std::string_view path, ToolId tool);

struct BarItem {
    std::string path;        // program or document, or a tool's text
    std::string title;
    std::string directory;   // start directory
    std::string parameters;  // for a drive tool: the drive it shows
    std::string iconFile;    // the path when none is given
    std::int32_t iconIndex = 0;
    std::int32_t iconCacheIndex = -1;  // -1: not in the icon cache
    RunState runState = RunState::Normal;
    std::int32_t owningGroup = 0;  // the group whose page shows the item; 0 is the main group
    std::int32_t groupNumber = 0;  // a group item's own group (1 or more); 0 for all others
    bool showInAllGroups = false;
    bool promptForParameters = false;  // for a group item: the group has no tab
    std::int32_t key = 0;              // low byte: the item's key character; 0 for none

    // Group numbers start at 1: a path that merely holds the group text (a program under
    // C:\KOVGROUPWARE\, or a line without its number) is no group, so it gets no tab and takes
    // no item with it when deleted.
    bool IsGroup() const { return groupNumber >= 1 && IsTool(path, ToolId::Group); }

    bool operator==(const BarItem& other) const;
    bool operator!=(const BarItem& other) const { return !(*this == other); }
};

// The title an item gets when it has none: the file name of the path without its extension.
std::string TitleFromPath(std::string_view path);

// What every new button does to the fields it is given: an empty icon file becomes the path,
// an empty title is taken from the path.
void CompleteItemFields(BarItem& item);

}  // namespace app
