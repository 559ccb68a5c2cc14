// The ready-made bar that a run without stored settings starts with.
#pragma once
#include <string>
#include <vector>

#include "app/BarItem.h"
#include "app/Settings.h"

// The items in list order, with the fields their buttons carry. `programDirectory` ends in a backslash.
std::vector<BarItem> FirstRunItems(const std::string& programDirectory);

// The settings that differ from the start-up defaults on a first run.
void ApplyFirstRunSettings(Settings& settings);

struct BarPlacement {
    int left = 0, top = 0, width = 0, height = 0;
};
BarPlacement FirstRunPlacement(const Settings& settings);
