/*
 * Maps a command number to the action the bar takes before its message table. The checks run in
 * order: help, task switches, commands for the whole bar, then those that need a current item.
 */
#include "items/CommandHook.h"

#include "items/ItemMenu.h"

namespace items {

HookDecision RouteBarCommand(int command, int taskCount, bool hasCurrentItem) {
    HookDecision d;
    if (command == kCmdHelpIndex) {
        d.action = HookAction::Help;
        d.passOn = false;
        return d;
    }
    // The upper bound is exclusive: with three tasks, 30002 switches to task 2 and 30003 is no
    // task command.
    if (command >= kFirstTaskCommand && command < kFirstTaskCommand + taskCount) {
        d.action = HookAction::SwitchTask;
        d.task = command - kFirstTaskCommand;
        return d;
    }
    switch (command) {
        case kCmdTagAlong: d.action = HookAction::TagAlong; return d;
        case kCmdImport: d.action = HookAction::Import; return d;
        default: break;
    }
    // Returns None with passOn still true, so the message table gets the command.
    if (!hasCurrentItem) return d;
    switch (command) {
        case kCmdDelete: d.action = HookAction::Delete; break;
        case kCmdLaunchWithParameters: d.action = HookAction::LaunchWithParameters; break;
        case kCmdLaunchMinimized: d.action = HookAction::LaunchMinimized; break;
        case kCmdLaunch: d.action = HookAction::Launch; break;
        case kCmdProperties: d.action = HookAction::Properties; break;
        default: break;
    }
    return d;
}

}  // namespace items
