// Export of one bar group into a new Program Manager group, over a link of its own.
#pragma once
#include <string>
#include <vector>

#include "app/BarItem.h"
#include "progman/ProgmanLink.h"

namespace progman {

// Asks first; then creates and shows the group named after `groupItem` and adds the items it
// opens, in list order. Stops at the first command Program Manager does not accept and says so;
// what was already created stays.
void ExportGroup(const app::BarItem& groupItem, const std::vector<app::BarItem>& barItems,
                 const std::string& service = kProgmanService);

}  // namespace progman
