// The item properties dialog on a running bar, driven through its real controls: what OK stores,
// the controls a tool may not edit, the icon picker, drops on the dialog, the comma refusal, and
// the commands that open it.
#include <windows.h>
#include <shellapi.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "items/ItemPropertiesDialog.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "kit/MessageBox.h"
#include "resource.h"
#include "support/LaunchRecord.h"
#include "support/IconList.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using Step = std::function<void(HWND dialog)>;

// ---- a running bar ----

void RunBar(const std::function<void(app::BarApp&)>& whileRunning) {
    // Without this check a bar that never started would skip the lambda with all its checks, and
    // the test would pass.
    EXPECT_TRUE(winetest::RunBar(whileRunning)) << "the bar never finished its start-up";
}

// Comes back with a closing backslash, which the tests rely on when they append a file name to it.
std::string DataDir() { return winetest::TestFolder("kovprops"); }

// Writes the settings straight to the registry before a bar runs, going through the program's own
// line format and writer. Old settings are deleted first, so that no item lines of an earlier seed
// remain behind the new ones.
void Seed(const std::vector<app::BarItem>& items) {
    winetest::DeleteSettingsKey();
    app::Settings s(32, 32);
    s.notesPath = DataDir();
    s.confirmExit = false;
    std::vector<std::string> lines;
    for (const app::BarItem& item : items) lines.push_back(app::FormatItemLine(item, true));
    app::RegistryStore store;
    ASSERT_EQ(store.OpenForWriting(), app::RegistryStore::Created::Ok);
    app::WriteSettingsValues(store, s, lines, {}, false);
}

// Reads item `n`, counted from 0, back from the registry, so a test can tell what was saved from
// what the running button holds. The result is empty when the key or the value is missing or the
// line does not parse.
std::optional<app::BarItem> Stored(int n) {
    app::RegistryStore store;
    if (store.OpenForReading() != app::RegistryStore::Opened::Ok) return std::nullopt;
    const auto line = store.ReadText("APP" + std::to_string(n));
    return line ? app::ParseItemLine(*line) : std::nullopt;
}

// `group` is the number a group tool stands for, and `owner` is the group an item lies in. So
// ("KOVGROUP", "G1", 1) makes group 1, and an item with 0 and 1 lies inside it.
app::BarItem Item(const std::string& path, const std::string& title, int group = 0, int owner = 0) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.groupNumber = group;
    item.owningGroup = owner;
    return item;
}

// The test program itself serves as a file that is sure to exist and has several icons.
std::string SelfPath() {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    return self;
}

// ---- the dialog, step by step once it runs ----

struct StepRun {
    // Run one per timer tick, so the dialog handles its messages between two steps. A StepRun is
    // good for one dialog: `next` and `dialog` are not reset, so each opening needs a new one.
    std::vector<Step> steps;
    // Both the index of the next step and the number of steps started. The tests compare it with
    // the length of their list to see that none was left out.
    std::size_t next = 0;
    HWND dialog = nullptr;
    UINT_PTR timer = 0;
    // Set while a step runs. A step can pump messages, as Pause does, and the ticks that arrive
    // meanwhile must not start the next step inside it.
    bool busy = false;
    std::vector<std::string> captions;  // every modal dialog that opened
};
// The timer procedure gets no user pointer, so it finds the run here. Valid only during
// WithDialog.
StepRun* g_run = nullptr;

void CALLBACK OnStep(HWND, UINT, UINT_PTR, DWORD) {
    StepRun& run = *g_run;
    if (run.busy || !run.dialog) return;
    run.busy = true;
    if (run.next < run.steps.size() && ::IsWindow(run.dialog)) {
        // `next` has already moved on when the step starts, so a step that closes the dialog is
        // counted too.
        run.steps[run.next++](run.dialog);
    } else {
        ::KillTimer(nullptr, run.timer);
        // Zero tells WithDialog that the timer is already gone.
        run.timer = 0;
        // When the steps have run out and the dialog is still up, it is cancelled, because `open`
        // would otherwise never return.
        if (::IsWindow(run.dialog)) winetest::Click(run.dialog, IDCANCEL);  // a test that forgot to end
    }
    run.busy = false;
}

// Runs `open` (which opens the dialog modally), then the steps against the dialog; the last step
// ends it.
void WithDialog(StepRun& run, const std::function<void()>& open) {
    // `open` must block until the dialog closes, since everything after it takes the run apart
    // again.
    g_run = &run;
    kit::SetModalScript([&run](kit::Dialog& d) {
        run.captions.push_back(d.Text());
        // Each caption is recorded, but only the first properties dialog gets the steps. A later
        // one, or a dialog of another kind, is not driven from here.
        if (d.Text() != "ToolBar Item Info" || run.dialog) return;
        run.dialog = d.Handle();
        run.timer = ::SetTimer(nullptr, 0, 30, &OnStep);
    });
    open();
    // A last step that closes the dialog also ends `open`, often before another tick can kill the
    // timer. A tick after this function would use a null g_run, so the timer is killed before that
    // is cleared.
    if (run.timer) ::KillTimer(nullptr, run.timer);
    kit::SetModalScript(nullptr);
    g_run = nullptr;
}

// Finds the dialog object for a window handle. The cast is unchecked, so the handle must be that
// of an open properties dialog, and the reference must not be kept past its closing.
items::ItemPropertiesDialog& Dialog(HWND hwnd) {
    return *static_cast<items::ItemPropertiesDialog*>(dialogs::TabbedDialog::OpenDialog(hwnd));
}

void Type(HWND dialog, int id, const std::string& text) { ::SetDlgItemTextA(dialog, id, text.c_str()); }

bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

// A click on entry `n` of the icon list, as the mouse gives it.
// Leaves the dialog up for a look when KOV_SHOT_PAUSE_MS is set (screenshots by hand).
Step Pause() {
    // Without the variable this step does nothing and just uses up one tick. Its value must be a
    // number, since stoul throws on other text. During the wait the `busy` flag holds back the
    // following steps.
    return [](HWND) {
        char ms[16] = {};
        if (::GetEnvironmentVariableA("KOV_SHOT_PAUSE_MS", ms, sizeof ms)) winetest::PumpFor(std::stoul(ms));
    };
}

// There is no SetUp because Seed deletes the old settings itself; a test must therefore call Seed
// before it runs the bar.
class Properties : public ::testing::Test {
protected:
    void TearDown() override { winetest::DeleteSettingsKey(); }
};

}  // namespace

TEST_F(Properties, OkStoresTheEditedFieldsInItsOrder) {
    Seed({Item("C:\\TOOLS\\OLD.EXE", "Old")});
    RunBar([](app::BarApp& app) {
        items::ItemButton& button = *app.ItemModel().Items()[0];
        StepRun run;
        run.steps = {
            Pause(),
            [](HWND d) {
                // The fields are given in a raw form that OK has to tidy. The path loses its outer
                // spaces and gains .EXE, giving "NOTEPAD.EXE", and the directory gains a closing
                // backslash.
                Type(d, IDC_APP_PATH, "  NOTEPAD  ");
                Type(d, IDC_APP_DIRECTORY, "C:\\WORK");
                // Only the outer spaces go: "  -a  b " becomes "-a  b", with both inner spaces
                // kept.
                Type(d, IDC_APP_PARAMETERS, "  -a  b ");
                // An empty title is filled in from the path without its extension, here "NOTEPAD".
                Type(d, IDC_APP_TITLE, "");
                // The key is a single character, so "QZ" gives 'Q'.
                Type(d, IDC_APP_KEY, "QZ");
                Dialog(d).SelectTab(2);
            },
            Pause(),
            [](HWND d) {
                ::CheckRadioButton(d, IDC_RUN_NORMAL, IDC_RUN_MAXIMIZED, IDC_RUN_MAXIMIZED);
                ::CheckDlgButton(d, IDC_ALL_GROUPS, BST_CHECKED);
                ::CheckDlgButton(d, IDC_PROMPT_PARAMETERS, BST_CHECKED);
                // The buttons above were set without a click message to the dialog, so OK has to
                // read their state from the controls themselves. The fields of the first page are
                // taken too, although page 2 is showing.
                winetest::Click(d, IDOK);
            },
        };
        // The right double click opens the dialog modally, so this send returns after the last
        // step has closed it.
        WithDialog(run, [&] { ::SendMessageA(button.Handle(), WM_RBUTTONDBLCLK, 0, MAKELPARAM(4, 4)); });
        EXPECT_EQ(run.captions, std::vector<std::string>{"ToolBar Item Info"});
        const app::BarItem& item = button.Item();
        EXPECT_EQ(item.path, "NOTEPAD.EXE");
        EXPECT_EQ(item.directory, "C:\\WORK\\");
        EXPECT_EQ(item.parameters, "-a  b");
        EXPECT_EQ(item.title, "NOTEPAD");
        EXPECT_EQ(item.key, 'Q');
        EXPECT_EQ(item.runState, app::RunState::Maximized);
        EXPECT_TRUE(item.showInAllGroups);
        EXPECT_TRUE(item.promptForParameters);
        // OK saved the settings.
        const auto stored = Stored(0);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->path, "NOTEPAD.EXE");
        EXPECT_EQ(stored->title, "NOTEPAD");
    });
}

TEST_F(Properties, ToolsLockTheFieldsTheyDoNotUse) {
    app::BarItem drive = Item("KOVDRIVE", "C");
    drive.parameters = "C";
    Seed({Item("KOVRUN", "Run"), drive, Item("KOVGROUP", "G1", 1), Item(SelfPath(), "Prog")});
    RunBar([](app::BarApp& app) {
        // Each flag tells whether the control is enabled for that kind of item; `path` stands for
        // the directory field as well. An empty tool name means the ordinary program.
        struct Expect {
            const char* tool;
            bool path, parameters, runState, prompt, hideGroup;
        };
        const Expect cases[] = {
            {"KOVRUN", false, false, false, true, false},
            {"KOVDRIVE", false, true, false, true, false},
            {"KOVGROUP", false, false, false, false, true},
            {"", true, true, true, true, false},
        };
        for (const Expect& c : cases) {
            items::ItemButton* button = nullptr;
            // Items are found by their stored path, which still is the seeded text, such as
            // "KOVRUN". An OK would add .EXE to it, as the group test below shows, so each case
            // here ends with Cancel.
            for (const auto& b : app.ItemModel().Items())
                if (b->Item().path == (*c.tool ? std::string(c.tool) : SelfPath())) button = b.get();
            ASSERT_NE(button, nullptr) << c.tool;
            StepRun run;
            run.steps = {
                [c](HWND d) {
                    EXPECT_EQ(Enabled(d, IDC_APP_PATH), c.path) << c.tool;
                    EXPECT_EQ(Enabled(d, IDC_APP_DIRECTORY), c.path) << c.tool;
                    EXPECT_EQ(Enabled(d, IDC_APP_PARAMETERS), c.parameters) << c.tool;
                    // The run options are on page 2, and they are checked in the next step, after
                    // the page change has been handled.
                    Dialog(d).SelectTab(2);
                },
                [c](HWND d) {
                    for (int id : {IDC_RUN_NORMAL, IDC_RUN_MINIMIZED, IDC_RUN_MAXIMIZED})
                        EXPECT_EQ(Enabled(d, id), c.runState) << c.tool;
                    EXPECT_EQ(Enabled(d, IDC_PROMPT_PARAMETERS), c.prompt) << c.tool;
                    EXPECT_EQ(Enabled(d, IDC_HIDE_GROUP_TAB), c.hideGroup) << c.tool;
                    winetest::Click(d, IDCANCEL);
                },
            };
            WithDialog(run, [&] { button->OpenProperties(); });
            // Shows that both steps ran. If the dialog had not opened, their checks would have
            // been skipped without a failure.
            EXPECT_EQ(run.next, 2u) << c.tool;
        }
    });
}

TEST_F(Properties, HidingAGroupFromTheTabsShowsTheMainGroup) {
    Seed({Item("KOVGROUP", "G1", 1), Item(SelfPath(), "Inner", 0, 1)});
    RunBar([](app::BarApp& app) {
        // The group about to be hidden is put on show first; otherwise the switch to the main
        // group could not be seen.
        app.ItemModel().SelectGroup(1);
        items::ItemButton& group = *app.ItemModel().Items()[0];
        StepRun run;
        run.steps = {
            [](HWND d) { Dialog(d).SelectTab(2); },
            [](HWND d) {
                ::CheckDlgButton(d, IDC_HIDE_GROUP_TAB, BST_CHECKED);
                winetest::Click(d, IDOK);
            },
        };
        WithDialog(run, [&] { group.OpenProperties(); });
        // A group tool has no parameters to ask for, and its "hide from the tabs" choice is kept
        // in this same field. Code that reads the flag must look at the kind of item first.
        EXPECT_TRUE(group.Item().promptForParameters);
        EXPECT_EQ(group.Item().path, "KOVGROUP.EXE");  // still the tool
        // A group without a tab cannot stay on show, so the bar goes back to group 0.
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
    });
}

TEST_F(Properties, TheIconPickerChangesTheSavedIconFileAndIndex) {
    const std::string self = SelfPath();
    Seed({Item(self, "Prog")});
    RunBar([&](app::BarApp& app) {
        items::ItemButton& button = *app.ItemModel().Items()[0];
        // With an index of -1, ExtractIcon returns the number of icons in the file and not a
        // handle, which is why the result is cast to a number.
        const auto count =
            reinterpret_cast<UINT_PTR>(::ExtractIconA(::GetModuleHandleA(nullptr), self.c_str(), static_cast<UINT>(-1)));
        // Entry 3 is chosen below and indexes start at 0, so at least four icons are needed.
        ASSERT_GT(count, 3u);
        StepRun run;
        run.steps = {
            [](HWND d) { Dialog(d).SelectTab(1); },
            Pause(),
            [&](HWND d) {
                items::ItemPropertiesDialog& dialog = Dialog(d);
                EXPECT_EQ(::SendDlgItemMessageA(d, IDC_ICON_LIST, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(count));
                EXPECT_EQ(dialog.IconCount(), count);
                EXPECT_EQ(::GetWindowTextLengthA(::GetDlgItem(d, IDC_ICON_PATH)), static_cast<int>(self.size()));
                ASSERT_NE(dialog.Preview(), nullptr);
                // Before a choice is made the preview shows the icon the button already has. After
                // the click the two differ, because the button gets the new icon only when it is
                // handed over.
                EXPECT_EQ(dialog.Preview()->Icon(), button.Icon());
                winetest::ClickIcon(d, 3);
            },
            Pause(),
            [&](HWND d) {
                items::ItemPropertiesDialog& dialog = Dialog(d);
                EXPECT_NE(dialog.Preview()->Icon(), button.Icon());  // the chosen one
                EXPECT_EQ(::SendDlgItemMessageA(d, IDC_ICON_LIST, LB_GETCURSEL, 0, 0), 3);
                winetest::Click(d, IDOK);  // on the icon page: OK hands the choice over
            },
        };
        WithDialog(run, [&] { button.OpenProperties(); });
        EXPECT_EQ(button.Item().iconIndex, 3);
        const auto stored = Stored(0);
        ASSERT_TRUE(stored);
        // The seeded item named no icon file. Choosing an icon stores the file along with the
        // index.
        EXPECT_EQ(stored->iconFile, self);
        EXPECT_EQ(stored->iconIndex, 3);
        EXPECT_EQ(stored->iconCacheIndex, 0);  // the cache was written with the new icon
    });
}

// Leaving the icon page changes the item at once, and Cancel does not take that back. It only
// skips the saving, so the running item and the registry differ afterwards.
TEST_F(Properties, CancelKeepsAnIconAlreadyHandedOverAndSavesNothing) {
    const std::string self = SelfPath();
    Seed({Item(self, "Prog")});
    RunBar([&](app::BarApp& app) {
        items::ItemButton& button = *app.ItemModel().Items()[0];
        const HICON before = button.Icon();
        StepRun run;
        run.steps = {
            [](HWND d) { Dialog(d).SelectTab(1); },
            [](HWND d) { winetest::ClickIcon(d, 2); },
            [](HWND d) { Dialog(d).SelectTab(0); },  // leaving the page hands the icon to the item
            [](HWND d) {
                // The preview exists only while the icon page is up, so it is null again on page
                // 0.
                EXPECT_EQ(Dialog(d).Preview(), nullptr);
                EXPECT_TRUE(Dialog(d).IconChanged());
                winetest::Click(d, IDCANCEL);
            },
        };
        WithDialog(run, [&] { button.OpenProperties(); });
        EXPECT_EQ(run.next, 4u);
        // The running item has index 2, while the stored line read below still has the seeded 0.
        EXPECT_EQ(button.Item().iconIndex, 2);
        EXPECT_NE(button.Icon(), before);
        const auto stored = Stored(0);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->iconIndex, 0);
    });
}

TEST_F(Properties, DroppedFilesFillTheIconListAndAFileWithoutIconsIsNamed) {
    const std::string self = SelfPath();
    const std::string text = DataDir() + "PLAIN.TXT";
    {
        // CREATE_ALWAYS also replaces a file that an earlier run left behind. Its plain text holds
        // no icon.
        HANDLE f = ::CreateFileA(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        ::WriteFile(f, "text", 4, &written, nullptr);
        ::CloseHandle(f);
    }
    // The item's own file does not exist, so icons that appear in the list can only have come from
    // the dropped file.
    Seed({Item("C:\\NOWHERE\\NONE.EXE", "Prog")});
    RunBar([&](app::BarApp& app) {
        winetest::MessageBoxes boxes;
        items::ItemButton& button = *app.ItemModel().Items()[0];
        StepRun run;
        run.steps = {
            // On the General page: the hidden list is filled from the dropped file.
            [&](HWND d) { ::SendMessageA(d, WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({self})), 0); },
            [&](HWND d) {
                EXPECT_GT(::SendDlgItemMessageA(d, IDC_ICON_LIST, LB_GETCOUNT, 0, 0), 3);
                EXPECT_EQ(Dialog(d).IconFile(), self);
                // Checked before the second drop, so that the one message expected in the next
                // step must belong to the text file.
                EXPECT_TRUE(boxes.Calls().empty());
                ::SendMessageA(d, WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({text})), 0);
            },
            [&](HWND d) {
                ASSERT_EQ(boxes.Calls().size(), 1u);
                EXPECT_EQ(boxes.Calls()[0].text, "No Icons In This File");
                EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK");
                // A file without icons empties the list; the icons of the earlier drop do not
                // stay.
                EXPECT_EQ(::SendDlgItemMessageA(d, IDC_ICON_LIST, LB_GETCOUNT, 0, 0), 0);
                // Selecting the icon tab fills it again from the item's own file (which has none).
                Dialog(d).SelectTab(1);
            },
            [&](HWND d) {
                // The dropped file counted only until the icon page was opened: selecting the page
                // goes back to the file of the item.
                EXPECT_EQ(Dialog(d).IconFile(), "C:\\NOWHERE\\NONE.EXE");
                winetest::Click(d, IDCANCEL);
            },
        };
        WithDialog(run, [&] { button.OpenProperties(); });
        EXPECT_EQ(run.next, 4u);
    });
    ::DeleteFileA(text.c_str());
}

TEST_F(Properties, ACommaInAFieldIsRefusedByName) {
    Seed({Item("C:\\A.EXE", "Prog")});
    RunBar([&](app::BarApp& app) {
        winetest::MessageBoxes boxes;
        items::ItemButton& button = *app.ItemModel().Items()[0];
        StepRun run;
        run.steps = {
            [](HWND d) {
                // The fields of a stored item line are separated by commas, so a comma inside one
                // would shift those after it when the line is read back.
                Type(d, IDC_APP_TITLE, "One, Two");
                winetest::Click(d, IDOK);
            },
            [&](HWND d) {
                ASSERT_EQ(boxes.Calls().size(), 1u);
                // The message must tell the user which field is meant, here by its label.
                EXPECT_NE(boxes.Calls()[0].text.find("Icon Title"), std::string::npos) << boxes.Calls()[0].text;
                EXPECT_TRUE(::IsWindow(d));  // still open
                // The dialog stayed open with its contents, so a corrected title and a second OK
                // are enough to finish.
                Type(d, IDC_APP_TITLE, "One Two");
                winetest::Click(d, IDOK);
            },
        };
        WithDialog(run, [&] { button.OpenProperties(); });
        EXPECT_EQ(button.Item().title, "One Two");
    });
}

TEST_F(Properties, NewItemAddsAnItemOnOkAndDeletesItOnCancel) {
    const std::string self = SelfPath();
    Seed({Item(self, "Prog")});
    RunBar([&](app::BarApp& app) {
        StepRun cancel;
        cancel.steps = {[](HWND d) { winetest::Click(d, IDCANCEL); }};
        WithDialog(cancel, [&] { ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_NEW_ITEM, 0); });
        EXPECT_EQ(cancel.next, 1u);
        // The item list is back at the one seeded entry: a cancelled new item leaves nothing
        // behind.
        EXPECT_EQ(app.ItemModel().Items().size(), 1u);

        // A new StepRun, since the cancelled one still holds its old dialog and its used-up step.
        StepRun ok;
        ok.steps = {[&](HWND d) {
            Type(d, IDC_APP_PATH, self);
            winetest::Click(d, IDOK);
        }};
        WithDialog(ok, [&] { ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_NEW_ITEM, 0); });
        ASSERT_EQ(app.ItemModel().Items().size(), 2u);
        const app::BarItem& added = app.ItemModel().Items()[1]->Item();
        EXPECT_EQ(added.path, self);
        // Only the path was typed; the icon file is taken from it, and the item then shows an icon
        // of that file and not the default one.
        EXPECT_EQ(added.iconFile, self);
        EXPECT_NE(app.ItemModel().Items()[1]->Icon(), app.GetPalette().DefaultIcon());
        EXPECT_TRUE(::IsWindowVisible(app.ItemModel().Items()[1]->Handle()));
        // The new item is second in the list, so it is stored as APP1.
        const auto stored = Stored(1);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->path, self);

        // The Properties command opens it for the current item.
        app.ItemModel().Items()[1]->MakeCurrent();
        StepRun props;
        props.steps = {[](HWND d) { winetest::Click(d, IDCANCEL); }};
        // The command names no item, so it works on the current one, set just before.
        WithDialog(props, [&] { ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_ITEM_PROPERTIES, 0); });
        EXPECT_EQ(props.next, 1u);
    });
}

// ---- shortcuts ----

namespace {

// Writes a shortcut file through the shell's link object, as the desktop makes them.
bool MakeShortcut(const std::string& file, const std::string& target, const std::string& arguments,
                  const std::string& directory) {
    // The published ids of the shell link class, IShellLinkA and IPersistFile. Written out here,
    // they need no import library that defines them.
    const CLSID shellLink = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    const IID shellLinkA = {0x000214EE, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    const IID persistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    HMODULE ole = ::LoadLibraryA("ole32.dll");
    if (!ole) return false;
    using Init = HRESULT(WINAPI*)(LPVOID);
    using Create = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    // The cast goes through a plain function pointer because a direct cast between unlike function
    // types draws a warning from GCC.
    auto init = reinterpret_cast<Init>(reinterpret_cast<void (*)()>(::GetProcAddress(ole, "CoInitialize")));
    auto create = reinterpret_cast<Create>(reinterpret_cast<void (*)()>(::GetProcAddress(ole, "CoCreateInstance")));
    bool saved = false;
    // COM must be started on this thread before an object can be created.
    init(nullptr);
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(create(shellLink, nullptr, CLSCTX_INPROC_SERVER, shellLinkA, reinterpret_cast<void**>(&link)))) {
        link->SetPath(target.c_str());
        link->SetArguments(arguments.c_str());
        link->SetWorkingDirectory(directory.c_str());
        IPersistFile* persist = nullptr;
        // The same object has two faces: IShellLinkA takes the values and IPersistFile writes them
        // to a file. Each pointer obtained is released on its own.
        if (SUCCEEDED(link->QueryInterface(persistFile, reinterpret_cast<void**>(&persist)))) {
            // Save takes a wide path. Each char is widened by itself, so `file` must be plain
            // ASCII.
            std::wstring wide(file.begin(), file.end());
            saved = SUCCEEDED(persist->Save(wide.c_str(), TRUE));
            persist->Release();
        }
        link->Release();
    }
    // True only if the object was made, offered IPersistFile and saved the file; a failure on the
    // way leaves it false.
    return saved;
}

}  // namespace

TEST_F(Properties, AShortcutDroppedOnTheBarBecomesAnItemForItsTarget) {
    const std::string self = SelfPath();
    const std::string dir = DataDir();
    const std::string shortcut = dir + "My Tool.lnk";
    ASSERT_TRUE(MakeShortcut(shortcut, self, "-x 1", dir));
    Seed({Item(self, "Prog")});
    RunBar([&](app::BarApp& app) {
        winetest::MessageBoxes boxes;
        ::SendMessageA(app.BarHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({shortcut})), 0);
        // The list size is asserted before entry 1 is used. If the drop was refused, the first
        // message box text is printed with the failure.
        ASSERT_EQ(app.ItemModel().Items().size(), 2u) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].text);
        const app::BarItem& item = app.ItemModel().Items()[1]->Item();
        // Windows paths ignore case, and the shell may return one in other letters than it was
        // given, so both sides are lowered.
        EXPECT_EQ(winetest::Lower(item.path), winetest::Lower(self));
        EXPECT_EQ(item.parameters, "-x 1");
        EXPECT_EQ(winetest::Lower(item.directory), winetest::Lower(dir));
        // The title comes from the name of the shortcut without .lnk, while the path, parameters
        // and directory come from what it points to.
        EXPECT_EQ(item.title, "My Tool");
    });
    ::DeleteFileA(shortcut.c_str());
}
