// The import dialog against the test's own Program Manager server: both lists, a whole group
// into a new bar group, one item into the shown group, the failures; and the two ways in, the
// bar's "Impo&rt..." and the first-run offer. Also the "Working..." window.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "kit/MessageBox.h"
#include "progman/ImportDialog.h"
#include "resource.h"
#include "support/LaunchRecord.h"
#include "support/ProgmanServer.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/WorkingWindow.h"

namespace {

using winetest::GroupItem;

using winetest::RunSeededBar;

// CharUpperBuffA converts in place and takes the length, so the buffer needs no terminator. The
// tests use this on the document path, because an imported command arrives in the item in
// capitals.
std::string Upper(std::string text) {
    ::CharUpperBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// LB_SETCURSEL moves the selection without telling the parent, so the LBN_SELCHANGE a user's click
// would cause is sent by hand. Both are sent, not posted: when this returns, the dialog has
// handled the change and its item list can be read.
void SelectGroupEntry(HWND dialog, int index) {
    HWND list = ::GetDlgItem(dialog, IDC_IMPORT_GROUPS);
    ::SendMessageA(list, LB_SETCURSEL, index, 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_IMPORT_GROUPS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Matches on owningGroup, so group items that sit in `group` are returned along with programs, in
// the model's order. The pointers lead into the model's own buttons: use them only while the app
// runs and before items are removed.
std::vector<const app::BarItem*> ItemsOf(const app::BarApp& app, int group) {
    std::vector<const app::BarItem*> items;
    for (const auto& b : app.ItemModel().Items())
        if (b->Item().owningGroup == group) items.push_back(&b->Item());
    return items;
}

// Returns the first group with exactly this title, or null when there is none, which the comma
// test relies on to show that a refused name was not stored.
const app::BarItem* GroupNamed(const app::BarApp& app, const std::string& title) {
    for (const auto& b : app.ItemModel().Items())
        if (b->Item().IsGroup() && b->Item().title == title) return &b->Item();
    return nullptr;
}

// Answers the modal dialogs of one import: `onImport` acts on the import dialog, the name prompt
// is accepted as it stands (its text is recorded).
struct ImportScript {
    // May stay empty: the import dialog is then opened, counted and cancelled, nothing more.
    std::function<void(HWND)> onImport;
    std::vector<std::string> prompts;
    int importDialogs = 0;

    // The script holds `this`, so the object must stay where it is until its destructor clears the
    // script. Dialogs are told apart by caption alone. The name prompt comes up while `onImport`
    // is still running, from inside its click on the group button, so the same script is entered a
    // second time.
    ImportScript() {
        kit::SetModalScript([this](kit::Dialog& d) {
            if (d.Text() == "Program Manager Import") {
                ++importDialogs;
                if (onImport) onImport(d.Handle());
                // Ends the dialog after `onImport`; without it the modal loop would keep the test
                // waiting.
                winetest::Click(d.Handle(), IDCANCEL);
            } else if (d.Text() == "Select KovDOK Group Name") {
                prompts.push_back(d.ItemText(IDC_PROMPT_TEXT));
                winetest::Click(d.Handle(), IDOK);
            }
        });
    }
    ~ImportScript() { kit::SetModalScript(nullptr); }
};

// The server is filled here but not started: each test calls Start() itself, after it has replaced
// a reply or told the server to refuse.
class ProgmanImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list shows the names as sent, but contents are asked for without the " (Common)"
        // ending, so the replies below are filed under "Main" and "Accessories". "Games" has no
        // reply; no test selects it.
        server_.Reply("GROUPS", "Main (Common)\r\nAccessories (Common)\r\nGames\r\n");
        server_.Reply("Main", "\"Main\",C:\\WINDOWS\\MAIN.GRP,0,0\r\n");  // the header alone: no items
        // The "Letter" entry below names a document, not a program, so a file with that extension
        // is put on disk. The temporary stream closes at the end of its statement, before any test
        // reads the folder.
        document_ = winetest::ModuleDirectory() + "IMPORTEDLETTER.wri";
        std::ofstream(document_) << "text";
        // After the header, the fields used here are title, command, directory and icon file, with
        // the icon index last: "Calculator" gives directory C:\TOOLS and index 2. The line without
        // quotes checks that a malformed entry does not cost the ones after it.
        server_.Reply("Accessories",
                      "\"Accessories\",C:\\WINDOWS\\ACCESSOR.GRP,3,0\r\n"
                      "\"NotePad\",\"NOTEPAD.EXE README.TXT\",,NOTEPAD.EXE,8,8,0\r\n"
                      "no quotes in this line at all\r\n"
                      "\"Calculator\",\"calc\",C:\\TOOLS,,16,8,2\r\n"
                      "\"Letter\",\"" + document_ + "\",,,24,8,0\r\n");
    }
    void TearDown() override { ::DeleteFileA(document_.c_str()); }

    winetest::ProgmanServer server_;
    std::string document_;
};

TEST_F(ProgmanImportTest, GroupBecomesTheNextBarGroupWithItsItemsConverted) {
    ASSERT_TRUE(server_.Start());
    winetest::MessageBoxes boxes;
    ImportScript script;
    std::vector<std::string> groups, items;
    script.onImport = [&](HWND dialog) {
        groups = winetest::ListBoxLines(::GetDlgItem(dialog, IDC_IMPORT_GROUPS));
        // The dialog opens with the first group already chosen and its contents asked for, which
        // is why "Main" also stands in the list of requests at the end.
        EXPECT_TRUE(winetest::ListBoxLines(::GetDlgItem(dialog, IDC_IMPORT_ITEMS)).empty());  // Main has none
        SelectGroupEntry(dialog, 1);
        items = winetest::ListBoxLines(::GetDlgItem(dialog, IDC_IMPORT_ITEMS));
        // Returns only after the name prompt has been answered by the script, so the new group
        // exists before the double click below.
        winetest::Click(dialog, IDC_IMPORT_GROUP);
        // Then one item by double click, into the group the bar shows.
        HWND list = ::GetDlgItem(dialog, IDC_IMPORT_ITEMS);
        ::SendMessageA(list, LB_SETCURSEL, 3, 0);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_IMPORT_ITEMS, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    };
    // The numbers leave a gap on purpose: with 1, 2 and 5 taken the import must use 6, one above
    // the highest, and not the free 3.
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One"), GroupItem(2, "Two", 1), GroupItem(5, "Five")},
                                       [&](app::BarApp& app) {
                                           // Blocks until the script has cancelled the import
                                           // dialog, so the model can be checked straight after. A
                                           // failed ASSERT below leaves only this lambda;
                                           // RunSeededBar still gets control back.
                                           winetest::RunImport(app, server_.kService);

                                           const app::BarItem* group = GroupNamed(app, "Accessories (Common)");
                                           ASSERT_NE(group, nullptr);
                                           EXPECT_EQ(group->groupNumber, 6);
                                           EXPECT_EQ(group->owningGroup, 0);  // the shown group
                                           EXPECT_EQ(group->iconIndex, 8);
                                           const auto imported = ItemsOf(app, 6);
                                           ASSERT_EQ(imported.size(), 3u);  // the line without quotes names nothing
                                           EXPECT_EQ(imported[0]->title, "NotePad");
                                           // The command "NOTEPAD.EXE README.TXT" is divided at
                                           // the blank: the program becomes the path, the rest the
                                           // parameters.
                                           EXPECT_EQ(imported[0]->path, "NOTEPAD.EXE");
                                           EXPECT_EQ(imported[0]->parameters, "README.TXT");
                                           EXPECT_EQ(imported[0]->directory, "");
                                           EXPECT_EQ(imported[0]->iconFile, "NOTEPAD.EXE");
                                           // The command was just "calc": it is put in capitals
                                           // and gets the .EXE it lacks.
                                           EXPECT_EQ(imported[1]->path, "CALC.EXE");
                                           EXPECT_EQ(imported[1]->directory, "C:\\TOOLS");
                                           EXPECT_EQ(imported[1]->iconIndex, 2);
                                           EXPECT_EQ(imported[2]->title, "Letter");
                                           // A document is turned round: the program that opens it
                                           // becomes the path, and the document itself becomes the
                                           // parameter.
                                           EXPECT_NE(imported[2]->path.find("WORDPAD.EXE"), std::string::npos)
                                               << imported[2]->path;
                                           EXPECT_EQ(imported[2]->parameters, Upper(document_));
                                           // The reply gave no directory, so the program's own
                                           // folder is used, with its closing backslash: the + 1
                                           // keeps the one that rfind found.
                                           EXPECT_EQ(imported[2]->directory,
                                                     imported[2]->path.substr(0, imported[2]->path.rfind('\\') + 1));
                                           // Group 0 now holds the imported group's item as well
                                           // as the single "Letter"; the latter was added last, so
                                           // it is looked for at the end.
                                           const auto shown = ItemsOf(app, 0);
                                           ASSERT_FALSE(shown.empty());
                                           EXPECT_EQ(shown.back()->title, "Letter");
                                           EXPECT_EQ(shown.back()->parameters, Upper(document_));
                                       }));
    EXPECT_EQ(groups, (std::vector<std::string>{"Main (Common)", "Accessories (Common)", "Games"}));
    // Four rows for three importable items: the line without quotes still takes a row, which makes
    // "Letter" row 3 for the double click above.
    ASSERT_EQ(items.size(), 4u);
    // The title is padded to 50 characters (7 of "NotePad" and 43 blanks), then come a blank and a
    // tab: 52 in all.
    EXPECT_EQ(items[0].substr(0, 52), "NotePad" + std::string(43, ' ') + " \t");
    // One prompt only: importing a single item asks for no name.
    EXPECT_EQ(script.prompts, std::vector<std::string>{"Accessories (Common)"});
    // A request refused by Wine's DDEML is asked once more: count each name once.
    auto requests = server_.Requests();
    // unique() merges neighbours only, which fits a repeat that follows directly. A name asked for
    // again after another one would remain and fail the comparison.
    requests.erase(std::unique(requests.begin(), requests.end()), requests.end());
    EXPECT_EQ(requests, (std::vector<std::string>{"GROUPS", "Main", "Accessories"}));
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().text;
}

// Every way of asking for an import with nothing to import: nothing is added, no name is asked.
void TryEveryImport(HWND dialog) {
    // On an empty list LB_SETCURSEL just returns LB_ERR. Where there are rows, row 0 is selected,
    // so the import is not turned down merely for want of a selection.
    for (int list : {IDC_IMPORT_GROUPS, IDC_IMPORT_ITEMS}) ::SendMessageA(::GetDlgItem(dialog, list), LB_SETCURSEL, 0, 0);
    winetest::Click(dialog, IDC_IMPORT_GROUP);
    winetest::Click(dialog, IDC_IMPORT_ITEM);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_IMPORT_GROUPS, LBN_DBLCLK),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_IMPORT_GROUPS)));
}

TEST_F(ProgmanImportTest, NoProgramManagerMeansEmptyListsAMessageAndNothingImported) {
    server_.RefuseConversations();
    ASSERT_TRUE(server_.Start());
    winetest::MessageBoxes boxes;
    ImportScript script;
    // Starts non-empty so that the check below also fails if the import dialog never opened.
    std::vector<std::string> groups = {"not read"};
    script.onImport = [&](HWND dialog) {
        groups = winetest::ListBoxLines(::GetDlgItem(dialog, IDC_IMPORT_GROUPS));
        TryEveryImport(dialog);
    };
    std::size_t before = 0, after = 0;
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One")}, [&](app::BarApp& app) {
        before = app.ItemModel().Items().size();
        winetest::RunImport(app, server_.kService);
        after = app.ItemModel().Items().size();
    }));
    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(script.prompts.empty());
    // One message in all: the attempts in TryEveryImport add none of their own.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("Program Manager did not answer"), std::string::npos);
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ProgmanImportTest, ProgramManagerWithoutGroupsSaysSo) {
    // Takes the place of the reply from SetUp. A lone line end is an answer without names, which
    // must be told apart from no answer at all.
    server_.Reply("GROUPS", "\r\n");
    ASSERT_TRUE(server_.Start());
    winetest::MessageBoxes boxes;
    ImportScript script;
    script.onImport = [&](HWND dialog) { TryEveryImport(dialog); };
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One")}, [&](app::BarApp& app) {
        winetest::RunImport(app, server_.kService);
    }));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Program Manager sent no groups to import."});
    // With no group to choose, none of the attempts may lead to a request for contents.
    EXPECT_EQ(server_.Requests(), std::vector<std::string>{"GROUPS"});
}

TEST_F(ProgmanImportTest, GroupWhoseContentsDoNotComeIsNotImported) {
    // "Lost" is listed but has no reply of its own, so the request for its contents fails while
    // the conversation itself works.
    server_.Reply("GROUPS", "Lost\r\n");
    ASSERT_TRUE(server_.Start());
    winetest::MessageBoxes boxes;
    ImportScript script;
    script.onImport = [&](HWND dialog) {
        EXPECT_EQ(winetest::ListBoxLines(::GetDlgItem(dialog, IDC_IMPORT_GROUPS)), std::vector<std::string>{"Lost"});
        TryEveryImport(dialog);
    };
    std::size_t before = 0, after = 0;
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One")}, [&](app::BarApp& app) {
        before = app.ItemModel().Items().size();
        winetest::RunImport(app, server_.kService);
        after = app.ItemModel().Items().size();
    }));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(script.prompts.empty());
    // Each attempt may report the failure again, so the number of messages is left open; there
    // must be one at least, and no other kind.
    ASSERT_FALSE(boxes.Calls().empty());
    for (const auto& call : boxes.Calls()) {
        EXPECT_EQ(call.text, "Error retrieving group information");
        EXPECT_EQ(call.caption, "KovDOK");
    }
}

// The prompt is answered once it shows: a name with a comma, then the mended one.
struct PromptAnswers {
    HWND prompt = nullptr;
    bool openAfterRefusal = false;
    std::size_t boxesAtRefusal = 0;
    const winetest::MessageBoxes* boxes = nullptr;
} g_prompt;

// A timer procedure gets no pointer of the caller's, hence the global g_prompt. Ticks that come
// before the prompt is visible do nothing and leave the timer running. Once it shows, the timer is
// killed first, so the answers are given only once.
void CALLBACK AnswerPromptWithAComma(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!::IsWindowVisible(g_prompt.prompt)) return;
    ::KillTimer(nullptr, timer);
    ::SetDlgItemTextA(g_prompt.prompt, IDC_PROMPT_TEXT, "Imp, Hostile");
    ::SendMessageA(g_prompt.prompt, WM_COMMAND, IDOK, 0);
    // An ended dialog is hidden at once.
    g_prompt.openAfterRefusal = ::IsWindowVisible(g_prompt.prompt) != FALSE;
    // Counted between the two OKs: this ties the message to the name with the comma and not to the
    // mended one.
    g_prompt.boxesAtRefusal = g_prompt.boxes->Calls().size();
    ::SetDlgItemTextA(g_prompt.prompt, IDC_PROMPT_TEXT, "Imp Hostile");
    ::SendMessageA(g_prompt.prompt, WM_COMMAND, IDOK, 0);
}

// The name typed for an imported group is a field of the group item's stored line: a comma is
// refused with Item Properties' message, and the prompt stays open until the name is mended.
TEST_F(ProgmanImportTest, GroupNameWithACommaIsRefusedUntilMended) {
    ASSERT_TRUE(server_.Start());
    winetest::MessageBoxes boxes;
    // The global outlives a test, so it is reset before use, and `boxes` must be set before the
    // timer can fire.
    g_prompt = PromptAnswers{};
    g_prompt.boxes = &boxes;
    UINT_PTR timer = 0;
    // ImportScript would accept the prompt at once with the suggested name, so this test brings
    // its own script, which only notes the window and leaves the answers to the timer.
    kit::SetModalScript([&](kit::Dialog& d) {
        if (d.Text() == "Program Manager Import") {
            SelectGroupEntry(d.Handle(), 1);
            winetest::Click(d.Handle(), IDC_IMPORT_GROUP);
            winetest::Click(d.Handle(), IDCANCEL);
        } else if (d.Text() == "Select KovDOK Group Name") {
            // Stored before the timer is made, since the callback reads it on its first tick.
            g_prompt.prompt = d.Handle();
            timer = ::SetTimer(nullptr, 0, 50, &AnswerPromptWithAComma);
        }
    });
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One")}, [&](app::BarApp& app) {
        winetest::RunImport(app, server_.kService);
        EXPECT_EQ(GroupNamed(app, "Imp, Hostile"), nullptr);
        const app::BarItem* group = GroupNamed(app, "Imp Hostile");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(ItemsOf(app, group->groupNumber).size(), 3u);
    }));
    // The script refers to locals of this test and must not outlive them.
    kit::SetModalScript(nullptr);
    ::KillTimer(nullptr, timer);
    EXPECT_TRUE(g_prompt.openAfterRefusal);
    EXPECT_EQ(g_prompt.boxesAtRefusal, 1u);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "The Group Name may not contain a comma.\nKovDOK stores the fields of an item separated by commas.");
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK");
}

// Items the settings could not keep are left out, every one of them named in one notice, whether a
// whole group brought them or "Im&port >>" one of them.
TEST(ProgmanImportLeftOut, ItemsWithACommaAndTooLongItemsAreNamedInOneNotice) {
    winetest::ProgmanServer server;
    server.Reply("GROUPS", "Mixed\r\n");
    // The header announces 0 items, yet the four lines are expected to be read: the count does not
    // limit them. Two have a comma, one in the command and one in the title; "Params" is too long
    // with its 3000 characters; "Calc" alone can be kept.
    server.Reply("Mixed", "\"Mixed\",C:\\WINDOWS\\MIXED.GRP,0,0\r\n"
                          "\"Control Panel\",\"RUNDLL32.EXE SHELL32.DLL,Control_RunDLL\",,,0,0,0\r\n"
                          "\"Calc\",\"C:\\TOOLS\\CALC.EXE\",,,0,0,0\r\n"
                          "\"Params\",\"C:\\TOOLS\\PARAMS.EXE " + std::string(3000, 'p') + "\",,,0,0,0\r\n"
                          "\"Read Me, First\",\"NOTEPAD.EXE README.TXT\",C:\\DOCS,,0,0,0\r\n");
    ASSERT_TRUE(server.Start());
    winetest::MessageBoxes boxes;
    ImportScript script;
    script.onImport = [&](HWND dialog) {
        SelectGroupEntry(dialog, 0);
        winetest::Click(dialog, IDC_IMPORT_GROUP);
        ::SendMessageA(::GetDlgItem(dialog, IDC_IMPORT_ITEMS), LB_SETCURSEL, 3, 0);
        winetest::Click(dialog, IDC_IMPORT_ITEM);
    };
    std::vector<std::string> imported;
    std::size_t shownBefore = 0, shownAfter = 0;
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One")}, [&](app::BarApp& app) {
        shownBefore = ItemsOf(app, 0).size();
        winetest::RunImport(app, server.kService);
        // Group 1 is seeded, so the import becomes group 2.
        for (const app::BarItem* item : ItemsOf(app, 2)) imported.push_back(item->title);
        shownAfter = ItemsOf(app, 0).size();
    }));
    EXPECT_EQ(imported, std::vector<std::string>{"Calc"});
    EXPECT_EQ(shownAfter, shownBefore + 1);  // the new group's item, and not the item with a comma
    // The first notice is ordered by reason, not by position: "Read Me, First" comes before
    // "Params", though it is the later line. The second notice comes from the single import of row
    // 3 and names that item alone.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "These items were not imported.\n\n"
                                 "A field holds a comma, which KovDOK cannot store:\nControl Panel\nRead Me, First\n\n"
                                 "Their fields are too long for KovDOK to store:\nParams",
                                 "These items were not imported.\n\n"
                                 "A field holds a comma, which KovDOK cannot store:\nRead Me, First",
                             }));
}

TEST(ProgmanImportEntry, BarCommandOpensTheImportDialog) {
    winetest::MessageBoxes boxes;  // Wine's server sends no group contents: that message is answered
    ImportScript script;
    ASSERT_TRUE(RunSeededBar({GroupItem(1, "One")}, [&](app::BarApp& app) {
        ::SendMessageA(app.BarHandle(), WM_COMMAND, 40031, 0);
        EXPECT_EQ(app.Help().Context(), 1);  // back once the dialog is gone
    }));
    EXPECT_EQ(script.importDialogs, 1);
}

// Polled every 50 ms, also while startup dialogs pump messages; until startup has finished it only
// returns. WM_CLOSE is posted, so the bar closes from its own message loop and not inside this
// callback. The cast holds because the test's application is a BarApp.
void CALLBACK CloseOnceStarted(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* running = static_cast<app::BarApp*>(kit::Application::Current());
    if (!running || !running->StartupFinished()) return;
    ::KillTimer(nullptr, timer);
    ::PostMessageA(running->BarHandle(), WM_CLOSE, 0, 0);
}

TEST(ProgmanImportEntry, FirstRunOfferYesOpensTheImportDialog) {
    std::vector<bool> barVisibleAtImport;
    // Of the Setup questions only the one that mentions "import" gets Yes. Elsewhere the mask
    // drops the icon bits before the buttons are compared: MB_YESNO with MB_ICONQUESTION is 0x24,
    // and 0x24 & 0x0F is 4, MB_YESNO.
    kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall& call) {
        if (call.caption == "KovDOK Setup") return call.text.find("import") != std::string::npos ? IDYES : IDNO;
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    kit::SetModalScript([&](kit::Dialog& d) {
        if (d.Text() == "Data Path") {
            d.SetItemText(IDC_DATA_PATH, "C:\\kovdata");
            winetest::Click(d.Handle(), IDOK);
        } else if (d.Text() == "Program Manager Import") {
            app::BarApp& app = app::BarApp::Get();
            barVisibleAtImport.push_back(::IsWindowVisible(app.BarHandle()) != FALSE);
            // The help context belongs to the open dialog; the test above checks that it is 1
            // again afterwards.
            EXPECT_EQ(app.Help().Context(), 150);
            winetest::Click(d.Handle(), IDCANCEL);
        }
    });
    // Made directly and not through RunSeededBar, since the offer belongs to a start without
    // seeded items. The answerer and the script are set beforehand because the questions come up
    // during Run.
    app::BarApp app;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &CloseOnceStarted);
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
    kit::SetMessageBoxAnswerer(nullptr);
    kit::SetModalScript(nullptr);
    // Exactly one entry: the dialog opened once, and the bar was already visible behind it.
    EXPECT_EQ(barVisibleAtImport, std::vector<bool>{true});
}

TEST(WorkingWindow, TopMostCaptionOverItsOwnerUntilClosed) {
    // STATIC is a system class, so no class has to be registered for the owner.
    HWND owner = ::CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    tools::WorkingWindow* working = tools::WorkingWindow::Open(owner);
    ASSERT_NE(working, nullptr);
    // Kept apart because `working` is not touched again after Close(), while the window still has
    // to be watched.
    HWND hwnd = working->Handle();
    char title[64] = {};
    ::GetWindowTextA(hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Working...");
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    EXPECT_EQ(::GetWindow(hwnd, GW_OWNER), owner);
    EXPECT_TRUE(::GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT client{};
    ::GetClientRect(hwnd, &client);
    // The window is all caption: its client area has no height.
    EXPECT_EQ(client.bottom - client.top, 0);
    working->Close();
    // The window need not be gone when Close() returns, so messages are pumped until it is, for 20
    // seconds at most.
    EXPECT_TRUE(winetest::PumpUntil([&] { return !::IsWindow(hwnd); }, 20000));
    ::DestroyWindow(owner);
}

}  // namespace
