// The Go To and Move To dialogs: the bar's groups listed by name; Go To shows the chosen group's
// page, Move To moves the current item into the chosen group.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "kit/Dialog.h"

namespace app { struct Settings; }

namespace items {

class ItemList;

// The list of every group, the main one first, and the chosen line once the dialog has ended.
class GroupListDialog : public kit::Dialog {
public:
    // `settings` name the main group.
    GroupListDialog(const app::Settings& settings, const ItemList& items, UINT templateId, int blanks);

    // The text of the line chosen with OK or a double click; empty when none was.
    const std::string& Chosen() const { return chosen_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    const app::Settings& settings_;
    const ItemList& items_;
    int blanks_;
    std::string chosen_;
    static const kit::MessageTable<GroupListDialog> messages_;
};

class GoToDialog : public GroupListDialog {
public:
    GoToDialog(const app::Settings& settings, const ItemList& items);
};

class MoveToDialog : public GroupListDialog {
public:
    MoveToDialog(const app::Settings& settings, const ItemList& items, std::string itemTitle);

protected:
    bool OnInitDialog() override;

private:
    std::string itemTitle_;
};

// The chosen group of an ended dialog; none after Cancel, and none after OK without a choice,
// which has been told to the user.
std::optional<int> ChosenGroup(INT_PTR result, const std::string& chosen);

// The bar's Go To command: shows the chosen group's page.
void ShowGoToDialog(HWND bar, const app::Settings& settings, ItemList& items);
// The bar's Move To command for the current item (the caller has made sure there is one): the
// item goes to the end of the item list in the chosen group; saved with the next save.
void ShowMoveToDialog(HWND bar, const app::Settings& settings, ItemList& items);

}  // namespace items
