// The commands the bar window carries out before its message table sees them: help, the task
// list's entries, and the item commands of the context menu for the current item.
#pragma once
#include <windows.h>

class ItemButton;
namespace shell { class HelpRouter; }

namespace bar {

// Runs the bar's own action for `command`; true when the command is finished with that and the
// message table must not see it.
bool RunBarCommand(shell::HelpRouter& help, UINT command);

// Asks, then removes the item (with a group item, the group's own items) and saves.
void DeleteWithConfirmation(ItemButton& button);

}  // namespace bar
