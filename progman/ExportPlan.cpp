/*
 * Works out the commands that rebuild one bar group in Program Manager, without sending them.
 * PlanExport puts the group's own commands first and then sorts each of its items into commands or
 * one of two left-out lists; the text functions turn what was left out into notices.
 */
#include "progman/ExportPlan.h"

#include "base/Text.h"
#include "progman/ProgmanText.h"

namespace progman {

ExportPlan PlanExport(const std::string& groupName, int groupNumber, const std::vector<app::BarItem>& items) {
    ExportPlan plan;
    const auto create = CreateGroupCommand(groupName), show = ShowGroupCommand(groupName);
    // Both commands carry the group's name; if either cannot be built, the plan goes back with no
    // commands at all.
    if (!create || !show) {
        plan.groupNameCarried = false;
        return plan;
    }
    plan.commands.push_back(*create);
    plan.commands.push_back(*show);
    for (const app::BarItem& item : items) {
        if (item.owningGroup != groupNumber) continue;
        ItemCommand command = AddItemCommand(item);
        // The refused field is tested first, so an item appears under one reason only. A command
        // of exactly kCommandCapacity characters still goes out.
        if (!command.refusedField.empty())
            plan.notCarried.push_back(item.title + " (" + command.refusedField + ")");
        else if (command.text.size() > kCommandCapacity)
            plan.skippedTitles.push_back(item.title);
        else
            plan.commands.push_back(std::move(command.text));
    }
    return plan;
}

std::string LeftOutText(const ExportPlan& plan) {
    return "These items were not exported." +
           base::ListSection("A field holds a quote with one of , ( ) [ ], or at its start, or with blanks at an end,\n"
                             "which Program Manager's commands cannot carry whole:",
                             plan.notCarried) +
           base::ListSection("Their command for Program Manager is longer than 2047 characters:", plan.skippedTitles);
}

std::string GroupNameNotCarriedText(const std::string& groupName) {
    return "Nothing was exported: the group's name holds a quote with one of , ( ) [ ], or at its\n"
           "start, or with blanks at an end, which Program Manager's commands cannot carry whole.\n\n" +
           groupName;
}

}  // namespace progman
