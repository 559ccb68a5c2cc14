// The dialogs that the built-in tools open when they are started, as the launcher is handed them,
// and the run box's history, which they keep between runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "items/Launcher.h"

namespace tools {

class LaunchDialogs {
public:
    // `saveAll` saves the bar before a log-off.
    explicit LaunchDialogs(std::function<void()> saveAll);
    LaunchDialogs(const LaunchDialogs&) = delete;
    LaunchDialogs& operator=(const LaunchDialogs&) = delete;

    // What the launcher is handed; it uses this object, which outlives it.
    items::ToolDialogs Dialogs();

    // The run box's earlier commands, most recent first: each run changes them, the settings keep them.
    std::vector<std::string>& RunHistory() { return runHistory_; }

private:
    std::function<void()> saveAll_;
    std::vector<std::string> runHistory_;
};

}  // namespace tools
