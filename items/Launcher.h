// Starting what an item stands for: the launch of a button, the process start, and the launch
// indicator that the clock shows while a launch is under way.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "items/LaunchRules.h"
#include "items/ToolDialogs.h"

namespace items { class ItemButton; }

namespace items {

// Starts the button's item. `keys` are the mouse message's flags (0 from menus and keys);
// MK_SHIFT starts it minimized. `parameters`, when given, replace the item's for this one launch;
// the item itself keeps its own.
void LaunchItem(ItemButton& button, UINT keys, const std::optional<std::string>& parameters);
void LaunchItem(ItemButton& button, UINT keys);

// LaunchItem with `parameters` in place of the item's own for this one launch (none: the item's).
void LaunchWithParameters(ItemButton& button, const std::optional<std::string>& parameters);


// CreateProcessA for a program, or for a document's associated program with the document; every
// failure is shown to the user here. `directory` empty: the new process inherits ours.
void StartProgram(const std::string& directory, const std::string& programPath, const std::string& parameters,
                  int showCommand, const std::optional<std::string>& title);

// CreateProcessA with `start` (no attributes, no inherited handles, NORMAL_PRIORITY_CLASS, no
// environment); the handles are closed at once. False when the process could not be created.
bool CreateProcessFor(const ProcessStart& start);

// FindExecutableA for a document (the bar's drops ask the same): the shell's number, 32 or less
// for a failure, and the program it names.
FoundProgram FindProgramFor(std::string_view file);

// Whether `button` still owns `hwnd`, its window before a message loop ran (a box, a prompt, a
// launch): a message handled meanwhile may have deleted the button.
bool StillThere(const ItemButton& button, HWND hwnd);

// The working directory of a launch; a directory that cannot be entered is named in a box owned by
// `owner` and the launch goes on. False when the directory was not entered.
bool SwitchDirectory(HWND owner, const std::string& directory);

// The launch indicator: on until timer 5 on `window` fires once after `periodMs`.
constexpr UINT_PTR kLaunchIndicatorTimer = 5;
constexpr UINT kLaunchIndicatorMs = 1000;
constexpr UINT kDropIndicatorMs = 5000;
void SetLaunchIndicator(HWND window, UINT periodMs);
bool LaunchIndicatorOn();
// The window that holds the indicator's timer is going away: the indicator ends now, as its timer
// would never fire.
void EndLaunchIndicatorOf(HWND window);
// Told when the indicator goes on and off (the clock repaints its text).
void SetLaunchIndicatorWatcher(std::function<void(bool on)> watcher);

}  // namespace items
