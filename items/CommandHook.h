// The bar window's command hook: which commands it acts on before its message table sees them.
// Pure: the shell carries out the action and then, unless told otherwise, passes the command on.
#pragma once

namespace items {

constexpr int kCmdHelpIndex = 57669;
constexpr int kCmdTagAlong = 40022;
constexpr int kCmdImport = 40031;
constexpr int kFirstTaskCommand = 30000;
constexpr int kTagAlongSysCommand = 291;

enum class HookAction {
    None,
    Help,                  // the help at the current help context
    SwitchTask,            // switch to task list entry `task`
    Delete,                // the current item, with confirmation
    LaunchWithParameters,  // TextPromptDialog(parent = the current item's button, launch on OK)
    LaunchMinimized,       // LaunchItem(current, MK_SHIFT)
    Launch,                // LaunchItem(current, 0)
    TagAlong,              // WM_SYSCOMMAND 291 to the bar
    Properties,            // the current item's properties
    Import,                // Program Manager import
};

struct HookDecision {
    HookAction action = HookAction::None;
    int task = 0;
    bool passOn = true;  // the message table sees the command afterwards
};

// Without a current item the item commands do nothing.
HookDecision RouteBarCommand(int command, int taskCount, bool hasCurrentItem);

}  // namespace items
