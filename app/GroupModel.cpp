/*
 * Decides whether an item's button appears on a group's page, and builds the item for a new group.
 */
#include "app/GroupModel.h"

namespace app {

bool ShownOnPage(const BarItem& item, int group, bool isPerfTool, const PageRules& rules) {
    const bool onPage =
        item.owningGroup == group || (isPerfTool && rules.alwaysShowPerf) || item.showInAllGroups;
    // Hiding groups outranks every reason to show: even a group item marked for all groups gets no
    // button.
    return onPage && (!item.IsGroup() || !rules.hideGroups);
}

BarItem MakeGroupItem(const std::string& programDirectory, int owningGroup, int number) {
    BarItem item;
    item.path = std::string(ToolIdText(ToolId::Group));
    item.iconFile = programDirectory + "KOVDOK16.EXE";
    item.iconIndex = 8;
    item.title = "Group";
    item.owningGroup = owningGroup;
    item.groupNumber = number;
    return item;
}

}  // namespace app
