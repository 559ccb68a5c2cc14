// The ready-made bar that a run without stored settings starts with.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/BarItem.h"
#include "app/Settings.h"

namespace app {

// Whether the system can find a program by its bare name (SearchPathA on Windows).
using ProgramFound = std::function<bool(const std::string& program)>;

// The items in list order, with the fields their buttons carry. `programDirectory` ends in a
// backslash. A program the system cannot find is replaced by today's counterpart where there
// plainly is one (File Manager by Explorer, PaintBrush by Paint, Print Manager by the printers
// folder), and left out where there is none, so no button of a new bar starts nothing. The help
// item opens the help document beside the program.
std::vector<BarItem> FirstRunItems(const std::string& programDirectory, const ProgramFound& found);

// The settings that differ from the start-up defaults on a first run.
void ApplyFirstRunSettings(Settings& settings);

struct BarPlacement {
    int left = 0, top = 0, width = 0, height = 0;
};
// `cellFrame`: what a cell adds to its icon at the bar's DPI (6 at 96).
BarPlacement FirstRunPlacement(const Settings& settings, int cellFrame);

}  // namespace app
