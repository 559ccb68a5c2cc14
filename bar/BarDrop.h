// Files dropped on the bar itself: a program becomes an item, a document becomes an item of its
// associated program. The decisions are PlanBarDrop's; this asks the shell (the drop itself is
// read by items::TakeFirstDroppedFile, as for a drop on a button).
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "app/BarItem.h"

namespace bar {

// The associated program of a document, as FindExecutableA gives it.
struct Association {
    int result = 0;  // 32 or less: the shell's error number
    std::string program;
};
Association FindAssociatedProgram(const std::string& document);

// The item a dropped name makes; none when it makes none, after the message that says why.
std::optional<BarItem> ItemForDroppedName(HWND bar, const std::string& name, int currentGroup);

}  // namespace bar
