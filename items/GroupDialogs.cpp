/*
 * Lets the user pick a bar group from a list box and acts on the choice. The dialog keeps the text
 * of the chosen line, not its row, and the group number is read back from the digits at its end,
 * so the writing and the reading of a line must stay in step. Both commands run a modal dialog,
 * have ChosenGroup turn its result into an optional number, and only then change the item list.
 */
#include "items/GroupDialogs.h"

#include <vector>

#include "app/Settings.h"
#include "items/GroupList.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "kit/MessageBox.h"
#include "kit/Controls.h"
#include "resource.h"

namespace items {

const kit::MessageTable<GroupListDialog> GroupListDialog::messages_ = {
    kit::OnControl<&GroupListDialog::OnOK>(IDC_GROUP_LIST, LBN_DBLCLK),  // a double click on a line is OK
};

GroupListDialog::GroupListDialog(const app::Settings& settings, const ItemList& items, UINT templateId, int blanks)
    : kit::Dialog(templateId), settings_(settings), items_(items), blanks_(blanks) {}

bool GroupListDialog::OnInitDialog() {
    const kit::ListBox list(Item(IDC_GROUP_LIST));
    auto add = [&](const std::string& name, int group) { list.Add(GroupListLine(name, group, blanks_)); };
    // The main group takes its name from the settings and is number 0; the loop adds the groups
    // that have a button.
    add(settings_.mainGroupName, 0);
    for (const auto& button : items_.Items())
        if (app::IsTool(button->Item().path, app::ToolId::Group)) add(button->Item().title, button->Item().groupNumber);
    return true;
}

bool GroupListDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void GroupListDialog::OnOK() {
    const kit::ListBox list(Item(IDC_GROUP_LIST));
    // OK without a selection still ends the dialog with IDOK. The empty text is what tells
    // ChosenGroup that nothing was chosen.
    chosen_.clear();
    const int selected = list.Selection();
    if (selected >= 0) chosen_ = list.Text(selected).c_str();
    End(IDOK);
}

GoToDialog::GoToDialog(const app::Settings& settings, const ItemList& items)
    : GroupListDialog(settings, items, IDD_GOTO_GROUP, kGoToBlanks) {}

MoveToDialog::MoveToDialog(const app::Settings& settings, const ItemList& items, std::string itemTitle)
    : GroupListDialog(settings, items, IDD_MOVE_TO_GROUP, kMoveToBlanks), itemTitle_(std::move(itemTitle)) {}

bool MoveToDialog::OnInitDialog() {
    // For the eye only: what is typed here is not used.
    SetItemText(IDC_MOVE_ITEM_TITLE, itemTitle_);
    return GroupListDialog::OnInitDialog();
}

std::optional<int> ChosenGroup(INT_PTR result, const std::string& chosen) {
    // Cancel ends quietly; only OK without a choice brings the message.
    if (result != IDOK) return std::nullopt;
    const std::optional<int> group = GroupOfListLine(chosen);
    if (!group) kit::ShowMessage(nullptr, "Operation Cancelled.\nNo Group Selected.", "KovDOK", MB_OK);
    return group;
}

void ShowGoToDialog(HWND bar, const app::Settings& settings, ItemList& items) {
    GoToDialog dialog(settings, items);
    const INT_PTR result = dialog.DoModal(bar);
    if (const std::optional<int> group = ChosenGroup(result, dialog.Chosen())) items.SelectGroup(*group);
}

void ShowMoveToDialog(HWND bar, const app::Settings& settings, ItemList& items) {
    // Kept across the modal loop, during which the current item can change, and only compared
    // until it proves to be current still.
    ItemButton* item = items.CurrentItem();
    if (!item) return;
    MoveToDialog dialog(settings, items, item->Item().title);
    const INT_PTR result = dialog.DoModal(bar);
    const std::optional<int> group = ChosenGroup(result, dialog.Chosen());
    // The item may have gone while the dialog was up.
    if (!group || items.CurrentItem() != item) return;
    items.MoveToGroupEnd(*item, *group);
}

}  // namespace items
