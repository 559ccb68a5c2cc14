/*
 * Lists Program Manager's groups and their items over a DDE link and copies the chosen ones to the
 * bar. Choosing a group requests its contents into the second list, and both import commands
 * convert that list's entry texts into bar items. A request runs a message loop, so user input can
 * arrive in the middle of it: filling_, refill_ and loadedGroup_ keep the lists consistent, and
 * IsAlive is asked again after each wait. The bar is saved once per import command.
 */
#include "progman/ImportDialog.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/GroupModel.h"
#include "shell/BarView.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "dialogs/TextPromptDialog.h"
#include "kit/Controls.h"
#include "kit/MessageBox.h"
#include "progman/ImportRules.h"
#include "progman/ProgmanText.h"
#include "resource.h"
#include "tools/WorkingWindow.h"

namespace progman {

namespace {

// Well above the MAX_PATH (260) characters that FindExecutableA expects room for.
constexpr DWORD kFindExecutableCapacity = 1024;

// Hands the conversion rules the two Windows calls they need as plain functions.
ConversionPlatform SystemPlatform() {
    ConversionPlatform p;
    p.upper = [](std::string text) {
        if (!text.empty()) ::CharUpperBuffA(&text[0], static_cast<DWORD>(text.size()));
        return text;
    };
    p.findExecutable = [](const std::string& document) -> std::optional<std::string> {
        std::vector<char> result(kFindExecutableCapacity + 1, '\0');
        const auto code = reinterpret_cast<INT_PTR>(::FindExecutableA(document.c_str(), nullptr, result.data()));
        // FindExecutableA reports success with a value above 32. A result of 31, for instance,
        // means the document type has no program, and gives nullopt.
        if (code <= 32) return std::nullopt;
        result.back() = '\0';
        return std::string(result.data());
    };
    return p;
}

}  // namespace

const kit::MessageTable<ImportDialog> ImportDialog::messages_ = {
    kit::OnControl<&ImportDialog::FillItems>(IDC_IMPORT_GROUPS, LBN_SELCHANGE),
    kit::OnControl<&ImportDialog::ImportSelectedGroup>(IDC_IMPORT_GROUPS, LBN_DBLCLK),
    kit::OnControl<&ImportDialog::ImportSelectedItem>(IDC_IMPORT_ITEMS, LBN_DBLCLK),
    kit::OnControl<&ImportDialog::ImportSelectedGroup>(IDC_IMPORT_GROUP, BN_CLICKED),
    kit::OnControl<&ImportDialog::ImportSelectedItem>(IDC_IMPORT_ITEM, BN_CLICKED),
    kit::OnControl<&ImportDialog::OnHelp>(IDC_IMPORT_HELP, BN_CLICKED),
};

// Only prepares the link with its service name; OnInitDialog opens it, once there is a window to
// show messages over.
ImportDialog::ImportDialog(shell::BarView& bar, items::ItemList& items, shell::HelpRouter& help, std::string programDir,
                           std::function<void()> saveAll, std::string service)
    : kit::Dialog(IDD_PROGMAN_IMPORT),
      bar_(bar),
      items_(items),
      help_(help),
      helpContext_(help, HELP_PROGMAN_IMPORT),
      programDir_(std::move(programDir)),
      saveAll_(std::move(saveAll)),
      link_(std::move(service)) {}

// Adds the item to the bar as a new button and lays the bar out again.
void ImportDialog::AddItem(const app::BarItem& item) {
    items_.CreateItem(item);
    bar_.Relayout();
}

bool ImportDialog::OnInitDialog() {
    kit::Dialog::OnInitDialog();
    for (int list : {IDC_IMPORT_GROUPS, IDC_IMPORT_ITEMS}) kit::ListBox(Item(list)).SetTabStops({352, 440, 520});
    // Without DDEML the link has said so already; without Program Manager the lists stay empty
    // and the user learns why.
    const bool started = link_.Open();
    FillGroups();
    // Tells an unanswered link from one that answered with no groups. When Open itself failed, no
    // second message follows.
    if (started && kit::ListBox(Item(IDC_IMPORT_GROUPS)).Count() == 0) {
        kit::ShowMessage(hwnd_,
                         link_.Connected() ? "Program Manager sent no groups to import."
                                           : "Program Manager did not answer, so there is nothing to import.\n\n"
                                             "Start Program Manager (or Explorer) and try again.",
                         "KovDOK Warning", MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    // Selecting from code sends no LBN_SELCHANGE, so the items must be filled by an explicit call.
    kit::ListBox(Item(IDC_IMPORT_GROUPS)).Select(0);
    FillItems();
    return true;
}

bool ImportDialog::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message == WM_DESTROY) {
        // The link ends with the window. Returning false leaves the message itself unhandled.
        link_.Close();
        return false;
    }
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

int ImportDialog::Selection(int list) const {
    return kit::ListBox(Item(list)).Selection();
}

std::string ImportDialog::EntryText(int list, int index) const {
    return kit::ListBox(Item(list)).Text(index);
}

void ImportDialog::FillGroups() {
    const auto reply = link_.Request("GROUPS");
    if (!reply) return;
    for (const std::string& name : SplitLines(*reply))
        kit::ListBox(Item(IDC_IMPORT_GROUPS)).Add(name);
}

void ImportDialog::FillItems() {
    // A request waits in DDEML's own loop, where the user may pick another group: that choice is
    // filled once the request under way is done.
    if (filling_) {
        refill_ = true;
        return;
    }
    filling_ = true;
    // Example: while group 1 is being requested the user picks group 2. The nested call sets
    // refill_ and returns; once group 1 is done the loop runs again and reads the selection anew,
    // which is now group 2.
    do {
        refill_ = false;
        FillItemsOnce();
    } while (refill_ && IsAlive());
    filling_ = false;
}

bool ImportDialog::FillItemsOnce() {
    const kit::ListBox items(Item(IDC_IMPORT_ITEMS));
    items.Clear();
    // Reset before anything can fail and set again only at the end, so it equals the selected
    // group only when that group's items are in the list.
    loadedGroup_ = -1;
    const int group = Selection(IDC_IMPORT_GROUPS);
    if (group < 0) return false;
    const std::string name = ContentsRequestName(EntryText(IDC_IMPORT_GROUPS, group));
    auto reply = link_.Request(name);
    // The header names the group; another name is a late reply to an earlier request (Wine's
    // DDEML under load): ask once more.
    if (reply && IsAlive()) {
        const auto lines = SplitLines(*reply);
        // An empty reply counts as a wrong one; testing for it first also keeps front() from being
        // called on an empty list.
        if (lines.empty() || ParseProgmanItemLine(lines.front()).title != name) reply = link_.Request(name);
    }
    if (!IsAlive()) return false;
    if (!reply) {
        kit::ShowMessage(hwnd_, "Error retrieving group information", "KovDOK", MB_OK);
        return false;
    }
    for (const ProgmanItemLine& line : ParseGroupContents(*reply)) {
        // The list box is the only store of the items: both imports pass its text back to
        // ConvertImportedItem, so an entry must hold all that the conversion needs.
        items.Add(ItemsListEntry(line));
    }
    loadedGroup_ = group;
    return true;
}

void ImportDialog::ImportSelectedItem() {
    // While a fill is under way the list may be empty or belong to another group, so the command
    // is ignored.
    if (filling_) return;
    const int index = Selection(IDC_IMPORT_ITEMS);
    if (index < 0) return;
    const auto item = ConvertImportedItem(EntryText(IDC_IMPORT_ITEMS, index), items_.CurrentGroup(), SystemPlatform());
    if (!item) return;
    // An item the settings could not keep whole would be gone or changed after the next save.
    LeftOutItems leftOut;
    if (!leftOut.Admit(*item)) {
        kit::ShowMessage(hwnd_, leftOut.Text(), "KovDOK", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AddItem(*item);
    saveAll_();
}

// Adds a group item to the current group first, then the listed items under the new group's
// number. Nothing reaches the bar until the contents have arrived and a name has been given.
void ImportDialog::ImportSelectedGroup() {
    if (filling_) return;
    const int group = Selection(IDC_IMPORT_GROUPS);
    if (group < 0) return;
    // Only a group whose contents arrived is imported: never a group item without its items.
    if (loadedGroup_ != group) FillItems();
    if (loadedGroup_ != group || !IsAlive()) return;

    const auto name = dialogs::PromptForText(hwnd_, "Select KovDOK Group Name",
                                           ProposedGroupName(EntryText(IDC_IMPORT_GROUPS, group)), &GroupNameRefusal);
    if (!name || !IsAlive()) return;

    // Worked out after the prompt, from the items the bar has by then, so that the number is free
    // at the moment of use.
    const int number =
        app::NextGroupNumber(items_.Items(), [](const auto& b) -> const app::BarItem& { return b->Item(); });
    app::BarItem groupItem = app::MakeGroupItem(programDir_, items_.CurrentGroup(), number);
    groupItem.title = *name;
    AddItem(groupItem);

    tools::WorkingWindow* working = tools::WorkingWindow::Open(hwnd_);
    const ConversionPlatform platform = SystemPlatform();
    const int count = kit::ListBox(Item(IDC_IMPORT_ITEMS)).Count();
    LeftOutItems leftOut;
    // A refused item does not stop the import: Admit collects it for the one notice after the
    // save. Entries that cannot be converted are passed over.
    for (int i = 0; i < count; ++i) {
        const auto item = ConvertImportedItem(EntryText(IDC_IMPORT_ITEMS, i), number, platform);
        if (item && leftOut.Admit(*item)) AddItem(*item);
    }
    // Open may give no window, and the import goes on without it.
    if (working) working->Close();
    saveAll_();
    if (!leftOut.Empty()) kit::ShowMessage(hwnd_, leftOut.Text(), "KovDOK", MB_OK | MB_ICONEXCLAMATION);
}

void ImportDialog::OnHelp() { help_.Open(hwnd_, HELP_PROGMAN_IMPORT); }

void RunImportDialog(shell::BarView& bar, items::ItemList& items, shell::HelpRouter& help,
                     const std::string& programDir, std::function<void()> saveAll) {
    ImportDialog dialog(bar, items, help, programDir, std::move(saveAll));
    dialog.DoModal(nullptr);
}

}  // namespace progman
