/*
 * Carries out bar commands before the bar's message table gets a chance at them. RouteBarCommand
 * turns the command number, the task count and the presence of a current item into a decision;
 * RunBarCommand acts on it and tells the caller whether to stop. Actions that open a dialog keep
 * the item's window handle from before, because the item can disappear while the dialog runs its
 * own message loop.
 */
#include "bar/BarCommands.h"

#include "bar/BarOwner.h"
#include "items/CommandHook.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "items/LaunchRules.h"
#include "items/Launcher.h"
#include "dialogs/TextPromptDialog.h"
#include "kit/MessageBox.h"
#include "progman/ImportDialog.h"
#include "shell/BarView.h"
#include "shell/HelpRouter.h"
#include "tools/ToolWindows.h"

namespace bar {

void DeleteWithConfirmation(BarOwner& owner, items::ItemButton& button) {
    // List and handle are fetched before the question: afterwards the button may no longer exist,
    // and StillThere needs the old handle to find that out.
    items::ItemList& list = button.ItemModel();
    const HWND hwnd = button.Handle();
    const std::string question = items::DeleteQuestion(button.Item().title);
    if (kit::ShowMessage(hwnd, question, items::kDeleteCaption, MB_YESNO) != IDYES) return;
    if (!items::StillThere(button, hwnd)) return;  // gone while the box was up (the bar closed, say)
    // Read now, because after DeleteItem the button's fields can no longer be asked for the group
    // to show.
    const int group = button.Item().owningGroup;
    button.SetCurrent(false);
    list.SetCurrentItem(nullptr);
    list.DeleteItem(button);  // the button is gone from here on
    list.SelectGroup(group);
    owner.SaveAll(true, true);
}

bool RunBarCommand(shell::BarView& bar, BarOwner& owner, items::ItemList& items, shell::HelpRouter& help,
                   tools::ToolWindows& tools, UINT command) {
    items::ItemButton* current = items.CurrentItem();
    const items::HookDecision d =
        items::RouteBarCommand(static_cast<int>(command), tools.TaskCount(), current != nullptr);
    // The item actions dereference current without a test, so the routing must choose them only
    // when it was told there is a current item.
    switch (d.action) {
        case items::HookAction::None: break;
        case items::HookAction::Help: help.OpenAtContext(bar.Handle()); break;
        case items::HookAction::SwitchTask: tools.SwitchToTask(d.task); break;
        case items::HookAction::Delete: DeleteWithConfirmation(owner, *current); break;
        case items::HookAction::LaunchWithParameters: {
            const HWND hwnd = current->Handle();
            const auto text = dialogs::PromptForText(hwnd);
            if (text && items::StillThere(*current, hwnd)) items::LaunchWithParameters(*current, *text);
            break;
        }
        case items::HookAction::LaunchMinimized: items::LaunchItem(*current, MK_SHIFT); break;
        case items::HookAction::Launch: items::LaunchItem(*current, 0); break;
        case items::HookAction::TagAlong:
            ::SendMessageA(bar.Handle(), WM_SYSCOMMAND, items::kTagAlongSysCommand, 0);
            break;
        case items::HookAction::Properties: current->OpenProperties(); break;
        case items::HookAction::Import:
            progman::RunImportDialog(bar, items, help, owner.ProgramDir(), [&owner] { owner.SaveAll(true, true); });
            break;
    }
    return !d.passOn;
}

}  // namespace bar
