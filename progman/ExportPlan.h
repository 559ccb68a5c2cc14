// What an export of one bar group sends to Program Manager, in order. Pure.
#pragma once
#include <string>
#include <vector>

#include "app/BarItem.h"

namespace progman {

struct ExportPlan {
    std::vector<std::string> commands;       // create group, show group, then one per item
    std::vector<std::string> skippedTitles;  // items whose command would not fit the buffer
};

// The items of `groupNumber`, in list order, each added as it is (tools and groups included).
// An item whose command is longer than the command buffer holds is left out rather than cut, so
// Program Manager never gets a program path or a directory that is not the item's.
ExportPlan PlanExport(const std::string& groupName, int groupNumber, const std::vector<BarItem>& items);

// The closing notice that names the items left out.
std::string SkippedItemsText(const std::vector<std::string>& titles);

}  // namespace progman
