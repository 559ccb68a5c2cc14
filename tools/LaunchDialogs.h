// The dialogs that the built-in tools open when they are started, as the launcher is handed them.
#pragma once
#include "items/Launcher.h"

namespace tools {

items::ToolDialogs LaunchDialogs();

}  // namespace tools
