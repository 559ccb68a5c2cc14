// The dialogs that the built-in tools open when they are started, as the launcher is handed them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "items/Launcher.h"

namespace tools {

// `runHistory` is the run box's, changed by each run; `saveAll` saves the bar before a log-off.
items::ToolDialogs LaunchDialogs(std::vector<std::string>& runHistory, std::function<void()> saveAll);

}  // namespace tools
