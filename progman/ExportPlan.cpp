#include "progman/ExportPlan.h"

#include "progman/ProgmanText.h"

namespace progman {

ExportPlan PlanExport(const std::string& groupName, int groupNumber, const std::vector<BarItem>& items) {
    ExportPlan plan;
    plan.commands.push_back(CreateGroupCommand(groupName));
    plan.commands.push_back(ShowGroupCommand(groupName));
    for (const BarItem& item : items) {
        if (item.owningGroup != groupNumber) continue;
        std::string command = AddItemCommand(item);
        if (command.size() > kCommandCapacity)
            plan.skippedTitles.push_back(item.title);
        else
            plan.commands.push_back(std::move(command));
    }
    return plan;
}

std::string SkippedItemsText(const std::vector<std::string>& titles) {
    std::string text = "These items were not exported: their command for\nProgram Manager is longer than 2047 characters.\n";
    for (const std::string& title : titles) text += "\n" + title;
    return text;
}

}  // namespace progman
