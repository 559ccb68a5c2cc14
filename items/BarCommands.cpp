/*
 * Carries out the bar's commands, many of them on the current item. RunBarCommand has
 * RouteBarCommand choose an action from the command id, the task count and whether an item is
 * current, performs it, and returns false when the command is to be passed on. Deletion and the
 * parameter prompt wait for the user, and the button can vanish meanwhile, so both check
 * StillThere before using it again.
 */
#include "items/BarCommands.h"

#include "app/BarApp.h"
#include "items/CommandHook.h"
#include "items/ItemButton.h"
#include "items/LaunchRules.h"
#include "items/Launcher.h"
#include "dialogs/TextPromptDialog.h"
#include "kit/MessageBox.h"
#include "progman/ImportDialog.h"
#include "shell/HelpRouter.h"

namespace items {

namespace {

// The memory tool's last task list is where the switch commands come from.
int TaskCount() { return BarApp::Get().Tools().TaskCount(); }

}  // namespace

void DeleteWithConfirmation(ItemButton& button) {
    BarApp& app = BarApp::Get();
    const HWND hwnd = button.Handle();
    if (kit::ShowMessage(hwnd, DeleteQuestion(button.Item().title), kDeleteCaption, MB_YESNO) != IDYES) return;
    if (!StillThere(button, hwnd)) return;  // gone while the box was up (the bar closed, say)
    // Copied now, because SelectGroup needs it after DeleteItem has destroyed the button.
    const int group = button.Item().owningGroup;
    // The mark and the app's current-item pointer are cleared while the button still exists, so
    // the pointer does not outlive it.
    button.SetCurrent(false);
    app.SetCurrentItem(nullptr);
    app.DeleteItem(button);  // the button is gone from here on
    app.SelectGroup(group);
    app.SaveAll(true, true);
}

bool RunBarCommand(shell::HelpRouter& help, UINT command) {
    BarApp& app = BarApp::Get();
    ItemButton* current = app.CurrentItem();
    // The item cases below dereference current without a null check; they rely on the router,
    // which learns here whether there is one.
    const HookDecision d = RouteBarCommand(static_cast<int>(command), TaskCount(), current != nullptr);
    switch (d.action) {
        case HookAction::None: break;
        case HookAction::Help: help.OpenAtContext(app.BarHandle()); break;
        case HookAction::SwitchTask: app.Tools().SwitchToTask(d.task); break;
        case HookAction::Delete: DeleteWithConfirmation(*current); break;
        case HookAction::LaunchWithParameters: {
            // Taken before the prompt, as StillThere needs the handle the button had then.
            const HWND hwnd = current->Handle();
            const auto text = dialogs::PromptForText(hwnd);
            if (text && StillThere(*current, hwnd)) LaunchWithParameters(*current, *text);
            break;
        }
        case HookAction::LaunchMinimized: LaunchItem(*current, MK_SHIFT); break;
        case HookAction::Launch: LaunchItem(*current, 0); break;
        case HookAction::TagAlong: ::SendMessageA(app.BarHandle(), WM_SYSCOMMAND, kTagAlongSysCommand, 0); break;
        case HookAction::Properties: current->OpenProperties(); break;
        case HookAction::Import: progman::RunImportDialog(help); break;
    }
    return !d.passOn;
}

}  // namespace items
