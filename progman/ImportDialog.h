// "Program Manager Import": Program Manager's groups and the items of the selected one, imported
// one item into the group the bar shows or a whole group into a new bar group.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "kit/Dialog.h"
#include "progman/ProgmanLink.h"
#include "shell/HelpRouter.h"

namespace app { struct BarItem; }
namespace items { class ItemList; }
namespace shell { class BarView; }

namespace progman {

class ImportDialog : public kit::Dialog {
public:
    // What is imported joins `items` and `bar` is laid out again; a new group takes its icon from
    // the icon library in `programDir`. Each import is kept with `saveAll`.
    ImportDialog(shell::BarView& bar, items::ItemList& items, shell::HelpRouter& help, std::string programDir,
                 std::function<void()> saveAll, std::string service = kProgmanService);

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

    void AddItem(const app::BarItem& item);

    shell::BarView& bar_;
    items::ItemList& items_;
    shell::HelpRouter& help_;
    shell::HelpGuard helpContext_;
    std::string programDir_;
    std::function<void()> saveAll_;
    ProgmanLink link_;
    bool filling_ = false;  // a request is under way
    bool refill_ = false;   // the group selection changed meanwhile
    int loadedGroup_ = -1;  // the groups-list entry whose items the items list holds; -1: none
    static const kit::MessageTable<ImportDialog> messages_;
};

// Runs the import dialog modally, without an owner.
void RunImportDialog(shell::BarView& bar, items::ItemList& items, shell::HelpRouter& help,
                     const std::string& programDir, std::function<void()> saveAll);

}  // namespace progman
