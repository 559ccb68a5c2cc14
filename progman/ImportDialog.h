// "Program Manager Import": Program Manager's groups and the items of the selected one, imported
// one item into the group the bar shows or a whole group into a new bar group.
#pragma once
#include <windows.h>

#include <string>

#include "kit/Dialog.h"
#include "progman/ProgmanLink.h"
#include "shell/HelpRouter.h"

namespace items { class ItemList; }

namespace progman {

class ImportDialog : public kit::Dialog {
public:
    ImportDialog(items::ItemList& items, shell::HelpRouter& help, std::string service = kProgmanService);

protected:
    bool OnInitDialog() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void FillGroups();
    void FillItems();
    bool FillItemsOnce();
    void ImportSelectedItem();
    void ImportSelectedGroup();
    void OnHelp();
    int Selection(int list) const;
    std::string EntryText(int list, int index) const;

    items::ItemList& items_;
    shell::HelpRouter& help_;
    shell::HelpGuard helpContext_;
    ProgmanLink link_;
    bool filling_ = false;  // a request is under way
    bool refill_ = false;   // the group selection changed meanwhile
    int loadedGroup_ = -1;  // the groups-list entry whose items the items list holds; -1: none
    static const kit::MessageTable<ImportDialog> messages_;
};

// Runs the import dialog modally, without an owner.
void RunImportDialog(items::ItemList& items, shell::HelpRouter& help);

}  // namespace progman
