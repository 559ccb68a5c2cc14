// What an export of one bar group sends to Program Manager, in order. Pure.
#pragma once
#include <string>
#include <vector>

#include "app/BarItem.h"

namespace progman {

struct ExportPlan {
    bool groupNameCarried = true;             // false: the name cannot be sent whole, nothing is sent
    std::vector<std::string> commands;        // create group, show group, then one per item
    std::vector<std::string> notCarried;      // items with a field the commands cannot carry: "title (field)"
    std::vector<std::string> skippedTitles;   // items whose command would not fit the buffer

    bool LeftOutAny() const { return !notCarried.empty() || !skippedTitles.empty(); }
};

// The items of `groupNumber`, in list order, each added as it is (tools and groups included).
// An item is left out rather than changed, so Program Manager never gets a program path,
// parameters or a directory that are not the item's: one with a field the command syntax cannot
// carry whole, and one whose command is longer than the command buffer holds.
ExportPlan PlanExport(const std::string& groupName, int groupNumber, const std::vector<app::BarItem>& items);

// The closing notice that names the items left out, by reason.
std::string LeftOutText(const ExportPlan& plan);

// The notice of a group whose name cannot be sent whole.
std::string GroupNameNotCarriedText(const std::string& groupName);

}  // namespace progman
