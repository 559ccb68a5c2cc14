// The commands the bar window carries out before its message table sees them: help, the task
// list's entries, and the item commands of the context menu for the current item.
#pragma once
#include <windows.h>

namespace items { class ItemButton; class ItemList; }
namespace shell { class BarView; class HelpRouter; }
namespace tools { class ToolWindows; }

namespace bar {

class BarOwner;

// Runs the bar's own action for `command`; true when the command is finished with that and the
// message table must not see it. The task switches choose from the memory tool's last task list.
bool RunBarCommand(shell::BarView& bar, BarOwner& owner, items::ItemList& items, shell::HelpRouter& help,
                   tools::ToolWindows& tools, UINT command);

// Asks, then removes the item (with a group item, the group's own items) and saves.
void DeleteWithConfirmation(BarOwner& owner, items::ItemButton& button);

}  // namespace bar
