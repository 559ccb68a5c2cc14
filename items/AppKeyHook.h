// The bar's keyboard interface: a keyboard hook on the program's own thread that, while the bar is
// the active window, moves the current item with the arrows, starts items by their keys and
// reaches the bar's commands with Ctrl and Alt.
#pragma once
#include <windows.h>

#include <functional>

namespace app { struct Settings; }
namespace shell { class BarView; }

namespace items {

class ItemList;

// The memory tool's task list, which a key opens; the tool is built on the items, so it is handed in.
struct TaskListKey {
    std::function<bool()> present;  // whether there is a memory tool
    std::function<void()> open;     // its task list at the bar's corner
};

// Installs the hook; a failure is shown and the bar runs without the keyboard interface. `bar`,
// `settings` and `items` are used until the hook is removed.
void InstallAppKeyHook(shell::BarView& bar, const app::Settings& settings, ItemList& items, TaskListKey taskList);
void RemoveAppKeyHook();
bool AppKeyHookInstalled();

}  // namespace items
