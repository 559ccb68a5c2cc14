// A bar started in this process from stored settings that hold the given items, handed to a test
// body once start-up has finished and closed afterwards.
#pragma once
#include <functional>
#include <vector>

#include "app/BarItem.h"

class BarApp;

namespace winetest {

BarItem ProgramItem(const std::string& path, const std::string& title, int owningGroup = 0,
                    const std::string& parameters = "", const std::string& directory = "");
BarItem GroupItem(int number, const std::string& title, int owningGroup = 0);

// Writes the settings key with `items` (no first run, no exit question), starts the bar, runs
// `body` and closes the bar. False when the bar did not start.
bool RunSeededBar(const std::vector<BarItem>& items, const std::function<void(BarApp&)>& body);

}  // namespace winetest
