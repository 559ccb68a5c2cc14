// Files dropped on the bar itself: a program becomes an item, a document becomes an item of its
// associated program. The decisions are PlanBarDrop's; the drop is read and the association asked
// for as a button and a launch do it (items::TakeFirstDroppedFile, items::FindProgramFor).
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "app/BarItem.h"

namespace bar {

// The item a dropped name makes; none when it makes none, after the message that says why.
std::optional<app::BarItem> ItemForDroppedName(HWND bar, const std::string& name, int currentGroup);

}  // namespace bar
