// The preferences on a running bar: what the pages show, OK through the real controls, the tools that
// come and go, the restart message, the data folder check, Cancel after a button that acts at once, and
// a new drive tool.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "prefs/LogonRunValue.h"
#include "app/LogonStart.h"
#include "bar/BarWindow.h"
#include "prefs/PreferencesDialog.h"
#include "hotkeys/HotKeyEditor.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/ChooseDriveDialog.h"
#include "tools/ClockTool.h"
#include "tools/DriveTool.h"
#include "tools/MemoryTool.h"
#include "tools/ToolWindows.h"

namespace {

using winetest::StoredValue;

// Sets the path and the title and leaves the other BarItem fields at their defaults. The code is
// the same as Program's. A path such as KOVRUN is what makes the running bar offer the item under
// a ToolId, so the two helpers differ only in how a test reads.
app::BarItem Tool(const char* path, const char* title) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    return item;
}

app::BarItem Program(const char* path, const char* title) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    return item;
}

// Runs `steps` once the preferences are up (inside their own modal loop), then presses `finish` (OK or
// Cancel) unless the steps ended the dialog themselves. Other modal dialogs go to `nested`.
struct PreferencesRun {
    // Called from a timer while the preferences' modal loop runs, so it may use the real controls.
    // It may also end the dialog itself, and then `finish` is not pressed.
    std::function<void(prefs::PreferencesDialog&)> steps;
    // Called straight from the modal script for a dialog that is not the preferences. When it is
    // empty, such a dialog is left to itself.
    std::function<void(kit::Dialog&)> nested;
    int finish = IDOK;
    // An output: RunSteps sets it when the dialog is still there and visible after `finish`, which
    // is how a refused OK shows. It stays false when the steps closed the dialog themselves.
    bool stillOpenAfterFinish = false;
};
// A timer procedure gets no user pointer, so the run and its dialog are handed to RunSteps through
// these two globals. They are valid only during OpenPreferences, and a second run cannot be nested
// inside the first.
PreferencesRun* g_run = nullptr;
prefs::PreferencesDialog* g_dialog = nullptr;

// Fires inside the preferences' message loop. The timer is killed first because a step can open
// another modal dialog, whose loop would deliver the next tick and start the steps a second time.
void CALLBACK RunSteps(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    prefs::PreferencesDialog& d = *g_dialog;
    // The handle is kept apart from the object because the steps may close the dialog, and after
    // that only the handle can still be asked about.
    const HWND hwnd = d.Handle();
    if (g_run->steps) g_run->steps(d);
    if (!::IsWindow(hwnd)) return;
    winetest::Click(hwnd, g_run->finish);
    // A dialog counts as refused only while its window both exists and is visible. It is then
    // cancelled, since the modal call in OpenPreferences would otherwise not return and the test
    // would hang.
    g_run->stillOpenAfterFinish = ::IsWindow(hwnd) && ::IsWindowVisible(hwnd);
    if (g_run->stillOpenAfterFinish) winetest::Click(hwnd, IDCANCEL);
}

// Blocks until the preferences are closed. The caller's `run` lives on its stack, which is why the
// script and both globals are cleared before returning.
void OpenPreferences(PreferencesRun& run) {
    g_run = &run;
    // The script is called for each modal dialog. For the preferences it only starts a timer, so
    // the steps run later, from the dialog's own message loop, and not inside this call. Other
    // dialogs are answered at once by `nested`.
    kit::SetModalScript([&run](kit::Dialog& d) {
        if (auto* prefs = dynamic_cast<prefs::PreferencesDialog*>(&d)) {
            g_dialog = prefs;
            ::SetTimer(nullptr, 0, 30, &RunSteps);
        } else if (run.nested) {
            run.nested(d);
        }
    });
    app::BarApp& app = app::BarApp::Get();
    // This must be the modal call: the lines after it drop the script and the globals that
    // RunSteps reads.
    app.View()->OpenPreferences();
    kit::SetModalScript(nullptr);
    g_run = nullptr;
    g_dialog = nullptr;
}

bool Checked(kit::Dialog& d, int id) { return ::IsDlgButtonChecked(d.Handle(), id) == BST_CHECKED; }
bool Enabled(kit::Dialog& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
// BM_CLICK goes through the button's own click handling, so a check box turns over and the dialog
// gets its BN_CLICKED. Being sent and not posted, it returns only after the dialog has handled the
// click, including any modal dialog the click opens.
void ClickControl(kit::Dialog& d, int id) { ::SendMessageA(d.Item(id), BM_CLICK, 0, 0); }

// The steps that add a drive tool for C: with the "New Drive Tool" button and the "Choose A Drive" list.
void AddDriveToolForC(PreferencesRun& run) {
    // Answers the drive list and ignores other dialogs, because `nested` is called for whatever
    // else opens during the run.
    run.nested = [](kit::Dialog& d) {
        if (!dynamic_cast<tools::ChooseDriveDialog*>(&d)) return;
        HWND list = d.Item(IDC_DRIVE_LIST);
        // A directory list box writes drive C as "[-c-]". A start index of -1 searches the list
        // from its top, and the exact match ignores case. Without such an entry the result is
        // LB_ERR, which as a selection means no entry at all.
        const LRESULT at = ::SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>("[-c-]"));
        ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
        winetest::Click(d.Handle(), IDOK);
    };
    // The click on the button returns only when the drive list has closed. By the time RunSteps
    // presses `finish` the tool has therefore been made, and a Cancel there comes too late to stop
    // it.
    run.steps = [](prefs::PreferencesDialog& d) {
        d.SelectTab(3);
        ClickControl(d, IDC_PREF_NEW_DRIVE);
    };
}

// Compares addresses and does not touch `button`, giving its place in the item list or -1. The
// preferences tool is found through Tool() but is not kept in this list, so it would give -1.
int IndexOf(app::BarApp& app, const items::ItemButton* button) {
    for (std::size_t i = 0; i < app.ItemModel().Items().size(); ++i)
        if (app.ItemModel().Items()[i].get() == button) return static_cast<int>(i);
    return -1;
}

// Each test starts and ends without stored settings, so what one test saves cannot decide the
// next.
class Preferences : public ::testing::Test {
protected:
    void SetUp() override { winetest::DeleteSettingsKey(); }
    void TearDown() override {
        // An ASSERT that fails inside a test's lambda returns before that lambda clears its
        // script. The script would then still refer to locals that are gone when the next dialog
        // opens.
        kit::SetModalScript(nullptr);
        winetest::DeleteSettingsKey();
    }
};

// Runs the bar twice on the same seed, first without the preferences and then with an unchanged
// OK, and compares the stored values name by name. The seeded values are chosen to be recognisable
// on the pages, such as 12 for the memory warning.
TEST_F(Preferences, PagesShowTheSettingsAndOkWithoutChangesKeepsThem) {
    winetest::SeedBar({Tool("KOVRUN", "RUN"), Program("C:\\windows\\notepad.exe", "Edit")}, [](app::Settings& s) {
        s.chimeType = app::ChimeType::Halfly;
        s.autoHide = false;
        s.memWarning = 12;
        s.chimeSound = "C:\\sounds\\ding.wav";
        s.mainGroupName = "Start";
    });
    const char* names[] = {"TopMost", "MinimizeWin", "ShowTitles", "ChimeType", "MemWarning", "IconSize", "NotesPath",
                           "ChimeSound", "RunSound", "AutoSize", "FolderTabs", "MainGroupName", "NumApps", "APP0",
                           "APP1", "HalfHeightCaption", "DateFormat", "TimeDisplay", "ConfigTool", "MainLeft", "MainWidth"};
    // What a run of the bar without the preferences leaves is the baseline.
    ASSERT_TRUE(winetest::RunBar([](app::BarApp&) {}));
    // Runs parallel to `names`: before[i] is the value of names[i] after the first run, and the
    // loop at the end depends on that order.
    std::vector<std::string> before;
    for (const char* name : names) before.push_back(StoredValue(name));
    winetest::MessageBoxes boxes;
    // Filled while the dialog is up and compared after the bar has ended, so a dialog that never
    // opened leaves it empty and fails the comparison.
    std::vector<std::string> seen;
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        PreferencesRun run;
        run.steps = [&](prefs::PreferencesDialog& d) {
            // The help context is 22 while the preferences are up and must be back at 1 once they
            // have closed.
            EXPECT_EQ(app.Help().Context(), 22);
            EXPECT_EQ(d.TabCount(), 12);
            // Every tab once: the three that never change stay disabled on every page.
            for (int tab = 0; tab < d.TabCount(); ++tab) {
                d.SelectTab(tab);
                for (int id : {IDC_PREF_RES_TOOL, IDC_PREF_RES_GRAPH, IDC_PREF_WINDOWS_SHELL})
                    EXPECT_FALSE(Enabled(d, id)) << "tab " << tab << " id " << id;
            }
            // Controls of other pages can be read from here as well, because the pages' controls
            // exist for as long as the dialog does and a tab only changes which are shown.
            d.SelectTab(3);
            EXPECT_TRUE(Enabled(d, IDC_PREF_RUN_TOOL));
            EXPECT_TRUE(Checked(d, IDC_PREF_RUN_TOOL));
            EXPECT_FALSE(Checked(d, IDC_PREF_NOTE_TOOL));
            // Checked although no such tool was seeded as an item: this box follows the ConfigTool
            // setting, while the Run and Note boxes follow the item list.
            EXPECT_TRUE(Checked(d, IDC_PREF_CONFIG_TOOL));
            EXPECT_TRUE(Checked(d, IDC_PREF_CHIME_HALF));
            EXPECT_FALSE(Checked(d, IDC_PREF_CHIME_HOUR));
            EXPECT_TRUE(Checked(d, IDC_PREF_TOP_MOST));
            seen = {d.ItemText(IDC_PREF_MEM_WARNING), d.ItemText(IDC_PREF_RES_WARNING), d.ItemText(IDC_PREF_MAIN_GROUP),
                    d.ItemText(IDC_PREF_DATA_PATH), d.ItemText(IDC_PREF_CHIME_FILE), d.ItemText(IDC_PREF_RUN_FILE)};
            EXPECT_EQ(::SendMessageA(d.Item(IDC_PREF_SHOW_TITLES), CB_GETCOUNT, 0, 0), 4);
            EXPECT_EQ(::SendMessageA(d.Item(IDC_PREF_FOLDER_TABS), CB_GETCOUNT, 0, 0), 3);
        };
        OpenPreferences(run);
        EXPECT_EQ(app.Help().Context(), 1);
        EXPECT_NE(app.ItemModel().Tool(app::ToolId::Run), nullptr);
    });
    EXPECT_TRUE(ran);
    // In order: the seeded 12, a resource warning of 0, the seeded group name, the data folder,
    // the seeded chime file, and "[None]", which the page shows for the run sound left empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "0", "Start", "C:\\kovdata\\", "C:\\sounds\\ding.wav", "[None]"}));
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(boxes.Texts());
    // The item lines without their icon-cache slots, which the cache hands out on its own schedule.
    auto withoutSlot = [](std::string line) { return line.substr(0, line.find("{ICF}")); };
    // withoutSlot cuts a line at "{ICF}". A value without that mark, such as MainLeft, gives npos
    // from find, so substr keeps the whole text and it is compared in full.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(withoutSlot(StoredValue(names[i])), withoutSlot(before[i])) << names[i];
}

// The Run tool starts at index 1, between two programs. Switching it off destroys it, and
// switching it on makes a new one at index 2, after Last, and not in its old place.
TEST_F(Preferences, RunToolGoesAndComesBackAtTheEndOfTheMainGroup) {
    winetest::SeedBar({Program("C:\\windows\\notepad.exe", "First"), Tool("KOVRUN", "RUN"),
                       Program("C:\\windows\\regedit.exe", "Last")});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* run = app.ItemModel().Tool(app::ToolId::Run);
        ASSERT_NE(run, nullptr);
        // The window handle is saved now because the button itself is gone after the first OK. An
        // old handle may still be passed to IsWindow, but the `run` pointer may not be used again.
        const HWND old = run->Handle();
        // Count() takes in the preferences tool too, so it is compared with its own earlier value
        // and not with the three seeded items.
        const int count = app.ItemModel().Count();
        PreferencesRun off;
        off.steps = [](prefs::PreferencesDialog& d) {
            d.SelectTab(3);
            ClickControl(d, IDC_PREF_RUN_TOOL);
        };
        OpenPreferences(off);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Run), nullptr);
        EXPECT_FALSE(::IsWindow(old));
        EXPECT_EQ(app.ItemModel().Count(), count - 1);
        ASSERT_EQ(app.ItemModel().Items().size(), 2u);
        // OK writes the settings at once, so the stored count is already 2 while the bar is still
        // running.
        EXPECT_EQ(StoredValue("NumApps"), "2");

        PreferencesRun on;
        on.steps = [](prefs::PreferencesDialog& d) {
            d.SelectTab(3);
            // The box follows the items as they are now: the tool removed by the previous OK shows
            // up here as unchecked.
            EXPECT_FALSE(Checked(d, IDC_PREF_RUN_TOOL));
            ClickControl(d, IDC_PREF_RUN_TOOL);
        };
        OpenPreferences(on);
        items::ItemButton* again = app.ItemModel().Tool(app::ToolId::Run);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(IndexOf(app, again), 2);
        EXPECT_EQ(again->Item().title, "RUN");
        EXPECT_EQ(again->Item().owningGroup, 0);
        EXPECT_TRUE(::IsWindowVisible(again->Handle()));
        EXPECT_EQ(app.ItemModel().Count(), count);
    });
    EXPECT_TRUE(ran);
    // Finding the text at position 0 means that APP2 starts with it. What follows is left
    // unchecked. The index fits the list above: First is APP0, Last is APP1 and the new Run tool
    // is APP2.
    EXPECT_EQ(StoredValue("APP2").rfind("ICON=KOVRUN,,,KOVRUN,0,RUN,{=},#0@0| ", 0), 0u) << StoredValue("APP2");
}

// Four boxes are turned over in one OK. Note and Exit go, Print comes and the preferences tool
// goes, so the list has 2 - 2 + 1 = 1 item.
TEST_F(Preferences, OtherToolsAndThePreferencesToolComeAndGo) {
    winetest::SeedBar({Tool("KOVNOTE", "NOTE"), Tool("KOVEXIT", "EXIT")});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Config), nullptr);
        PreferencesRun flip;
        flip.steps = [](prefs::PreferencesDialog& d) {
            d.SelectTab(3);
            for (int id : {IDC_PREF_NOTE_TOOL, IDC_PREF_EXIT_TOOL, IDC_PREF_PRINT_TOOL, IDC_PREF_CONFIG_TOOL})
                ClickControl(d, id);
        };
        OpenPreferences(flip);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Note), nullptr);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Exit), nullptr);
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Print), nullptr);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Print)->Item().title, "PRINT");
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Config), nullptr);
        EXPECT_EQ(app.ItemModel().Items().size(), 1u);
        // One item and no preferences tool give 1. After the second OK the same one item and the
        // preferences tool give 2, while the item list still holds 1.
        EXPECT_EQ(app.ItemModel().Count(), 1);  // the preferences tool counted too
        EXPECT_EQ(StoredValue("ConfigTool"), "No");

        PreferencesRun back;
        back.steps = [](prefs::PreferencesDialog& d) {
            d.SelectTab(3);
            ClickControl(d, IDC_PREF_CONFIG_TOOL);
        };
        OpenPreferences(back);
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Config), nullptr);
        EXPECT_EQ(app.ItemModel().Items().size(), 1u);  // never in the item list
        EXPECT_EQ(app.ItemModel().Count(), 2);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(StoredValue("ConfigTool"), "Yes");
}

// The clock and the memory tool are reached through Tools() and are null when switched off. The
// performance tool is an ordinary entry in the item model, so it is looked up there and counted in
// Items().
TEST_F(Preferences, MonitorToolsComeAndGoAndTheNewPerformanceToolShowsThePagesChoice) {
    winetest::SeedBar({Program("C:\\windows\\notepad.exe", "Edit")});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        ASSERT_NE(app.Tools().Clock(), nullptr);
        ASSERT_NE(app.Tools().Memory(), nullptr);
        ASSERT_EQ(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        PreferencesRun off;
        off.steps = [](prefs::PreferencesDialog& d) {
            d.SelectTab(3);
            EXPECT_TRUE(Checked(d, IDC_PREF_CLOCK_TOOL));
            EXPECT_TRUE(Checked(d, IDC_PREF_MEMORY_TOOL));
            ClickControl(d, IDC_PREF_CLOCK_TOOL);
            ClickControl(d, IDC_PREF_MEMORY_TOOL);
            ClickControl(d, IDC_PREF_PERF_TOOL);  // a new one, with numbers: the graph box stays unchecked
        };
        OpenPreferences(off);
        EXPECT_EQ(app.Tools().Clock(), nullptr);
        EXPECT_EQ(app.Tools().Memory(), nullptr);
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        EXPECT_TRUE(app.GetSettings().perfNumerical);
        EXPECT_EQ(StoredValue("ClockTool"), "No");
        EXPECT_EQ(StoredValue("PerfDisplay"), "Numerical");

        PreferencesRun on;
        on.steps = [](prefs::PreferencesDialog& d) {
            // The graph box is on tab 4 and the tool boxes are on tab 3. It opens unchecked
            // because the first OK stored the display as numerical, and checking it here must
            // clear perfNumerical for the tool that is already there.
            d.SelectTab(4);
            EXPECT_FALSE(Checked(d, IDC_PREF_PERF_GRAPH));
            ClickControl(d, IDC_PREF_PERF_GRAPH);
            d.SelectTab(3);
            ClickControl(d, IDC_PREF_CLOCK_TOOL);
            ClickControl(d, IDC_PREF_MEMORY_TOOL);
        };
        OpenPreferences(on);
        ASSERT_NE(app.Tools().Clock(), nullptr);
        ASSERT_NE(app.Tools().Memory(), nullptr);
        EXPECT_TRUE(::IsWindowVisible(app.Tools().Clock()->Handle()));
        EXPECT_FALSE(app.GetSettings().perfNumerical);

        PreferencesRun noPerf;
        // No tab is selected first: the preferences open on the General page and the box is
        // hidden, but BM_CLICK reaches it all the same.
        noPerf.steps = [](prefs::PreferencesDialog& d) { ClickControl(d, IDC_PREF_PERF_TOOL); };
        OpenPreferences(noPerf);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        // The seeded Notepad item is the one left. The clock and the memory tool are back by now
        // but do not appear in this list.
        EXPECT_EQ(app.ItemModel().Items().size(), 1u);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(StoredValue("ClockTool"), "Yes");
    EXPECT_EQ(StoredValue("MemoryTool"), "Yes");
}

// Sends the bar the input of each way in and records which ones opened the preferences. Each send
// returns only after the dialog has been cancelled, so the label in `from` belongs to that one
// attempt.
TEST_F(Preferences, EveryPlaceThatOffersThePreferencesOpensThem) {
    winetest::SeedBar({});
    std::vector<std::string> opened;
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        std::string from;
        // Takes the place of OpenPreferences, which opens the dialog by a direct call. Cancel is
        // posted and not sent, so that the dialog handles it once its own message loop is running.
        kit::SetModalScript([&](kit::Dialog& d) {
            if (!dynamic_cast<prefs::PreferencesDialog*>(&d)) return;
            opened.push_back(from);
            ::PostMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(d.Item(IDCANCEL)));
        });
        const HWND bar = app.BarHandle();
        from = "menu";
        ::SendMessageA(bar, WM_COMMAND, IDM_BAR_PREFERENCES, 0);
        // HTLEFT is 10, binary 1010, and so contains the 8. HTCAPTION is 2, binary 0010, and does
        // not, which is why "caption" must be missing from the expected list.
        from = "frame";
        ::SendMessageA(bar, WM_NCLBUTTONDBLCLK, HTLEFT, 0);  // a frame code with bit 8
        from = "caption";
        ::SendMessageA(bar, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);  // no bit 8: the minimize instead
        // The double click on the caption minimizes the bar, so it is restored before the tools on
        // it are clicked.
        if (::IsIconic(bar)) ::ShowWindow(bar, SW_RESTORE);
        from = "clock";
        ASSERT_NE(app.Tools().Clock(), nullptr);
        ::SendMessageA(app.Tools().Clock()->Handle(), WM_RBUTTONDBLCLK, 0, MAKELPARAM(3, 3));
        // The preferences tool answers a whole click, so both the press and the release are sent,
        // at the same point inside the button.
        from = "tool";
        items::ItemButton* config = app.ItemModel().Tool(app::ToolId::Config);
        ASSERT_NE(config, nullptr);
        ::SendMessageA(config->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        ::SendMessageA(config->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        kit::SetModalScript(nullptr);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(opened, (std::vector<std::string>{"menu", "frame", "clock", "tool"}));
}

// The message box records add up over both openings. The first OK changes the setting and brings
// the count to 1; in the second the two clicks cancel out, so the count must still be 1.
TEST_F(Preferences, CaptionStyleChangeShowsTheRestartMessageOnceAndBackAndForthNone) {
    winetest::SeedBar({});
    winetest::MessageBoxes boxes;
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        // Read from the running bar and not assumed, so that the checks hold whichever caption
        // style is the default.
        const bool half = app.GetSettings().halfHeightCaption;
        PreferencesRun flip;
        flip.steps = [](prefs::PreferencesDialog& d) { ClickControl(d, IDC_PREF_HALF_CAPTION); };
        OpenPreferences(flip);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Warning");
        EXPECT_EQ(boxes.Calls()[0].text, "You have told KovDOK to change the\nway it displays the Title Bar.\n\n"
                                         "You will need to restart KovDOK before\nthis change takes effect");
        // The setting has its new value right after OK, while the window still has the caption it
        // was made with. Code that draws or measures the caption must go by the window's value
        // during this run.
        EXPECT_EQ(app.GetSettings().halfHeightCaption, !half);
        EXPECT_EQ(app.Bar()->HalfCaption(), half);  // this run keeps its caption

        PreferencesRun twice;
        twice.steps = [](prefs::PreferencesDialog& d) {
            ClickControl(d, IDC_PREF_HALF_CAPTION);
            ClickControl(d, IDC_PREF_HALF_CAPTION);
        };
        OpenPreferences(twice);
        EXPECT_EQ(boxes.Calls().size(), 1u);
    });
    EXPECT_TRUE(ran);
}

TEST_F(Preferences, DataFolderThatCannotBeMadeKeepsTheDialogOpen) {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    // Two levels that do not exist yet, so OK has to make the parent folder too. They are removed
    // in case an earlier run left them, the deeper one first, because RemoveDirectory takes only
    // an empty folder. The temp path already ends in a backslash.
    const std::string fresh = std::string(temp) + "kovprefs\\deeper";
    ::RemoveDirectoryA(fresh.c_str());
    ::RemoveDirectoryA((std::string(temp) + "kovprefs").c_str());
    winetest::SeedBar({});
    winetest::MessageBoxes boxes;
    bool refusedStayedOpen = false;
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        PreferencesRun bad;
        bad.steps = [](prefs::PreferencesDialog& d) {
            // Relies on the test machine having no drive Q:. The auto-hide box is turned over as
            // well, so that an OK which stored some settings before checking the folder would be
            // noticed.
            d.SetItemText(IDC_PREF_DATA_PATH, "Q:\\nowhere");
            ClickControl(d, IDC_PREF_AUTO_HIDE);
        };
        OpenPreferences(bad);
        // RunSteps found the dialog still up after OK and then cancelled it. The flag is copied
        // because `bad` ends with this lambda, and it is checked after the run.
        refusedStayedOpen = bad.stillOpenAfterFinish;
        EXPECT_EQ(app.GetSettings().notesPath, "C:\\kovdata\\");
        EXPECT_FALSE(app.GetSettings().autoHide);  // nothing of OK happened

        PreferencesRun good;
        good.steps = [&fresh](prefs::PreferencesDialog& d) { d.SetItemText(IDC_PREF_DATA_PATH, fresh); };
        OpenPreferences(good);
        EXPECT_FALSE(good.stillOpenAfterFinish);
        // The folder is stored with a closing backslash although it was typed without one.
        EXPECT_EQ(app.GetSettings().notesPath, fresh + "\\");
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(refusedStayedOpen);
    // One box for both openings: the refused folder gave it, and making the new folder gave none.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // The message names the folder with its backslash added, so the path was completed before it
    // was tried.
    EXPECT_NE(boxes.Calls()[0].text.find("Q:\\nowhere\\"), std::string::npos) << boxes.Calls()[0].text;
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Error");
    // INVALID_FILE_ATTRIBUTES has all bits set and would pass the directory test on its own, so it
    // is ruled out first.
    const DWORD made = ::GetFileAttributesA(fresh.c_str());
    EXPECT_TRUE(made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(StoredValue("NotesPath"), fresh + "\\");
    ::RemoveDirectoryA(fresh.c_str());
    ::RemoveDirectoryA((std::string(temp) + "kovprefs").c_str());
}

// Puts two kinds of control against each other under Cancel: the Clear button, which changes the
// setting when pressed, and a check box, whose new state counts only on OK.
TEST_F(Preferences, CancelKeepsWhatTheButtonsDidAndNothingElse) {
    winetest::SeedBar({}, [](app::Settings& s) {
        s.chimeSound = "C:\\sounds\\ding.wav";
        // A second sound is seeded to show that clearing the chime leaves the other one alone.
        s.runSound = "C:\\sounds\\go.wav";
    });
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        PreferencesRun run;
        run.finish = IDCANCEL;
        std::string shown;
        run.steps = [&shown](prefs::PreferencesDialog& d) {
            d.SelectTab(9);
            ClickControl(d, IDC_PREF_CHIME_CLEAR);
            shown = d.ItemText(IDC_PREF_CHIME_FILE);
            d.SelectTab(0);
            ClickControl(d, IDC_PREF_AUTO_HIDE);
        };
        OpenPreferences(run);
        EXPECT_EQ(shown, "[None]");
        EXPECT_EQ(app.GetSettings().chimeSound, "");
        EXPECT_EQ(app.GetSettings().runSound, "C:\\sounds\\go.wav");
        EXPECT_FALSE(app.GetSettings().autoHide);
    });
    EXPECT_TRUE(ran);
}

// The tool is made while the preferences are open and outlives their Cancel. It belongs to the
// group on show at that moment and not to all groups.
TEST_F(Preferences, NewDriveToolJoinsTheGroupOnShow) {
    winetest::SeedBar({});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        // DriveTool::All() is not tied to one bar object, so it is checked to be empty first;
        // otherwise the single entry expected below would prove nothing.
        ASSERT_TRUE(tools::DriveTool::All().empty());
        PreferencesRun run;
        run.finish = IDCANCEL;  // the new tool stays all the same
        AddDriveToolForC(run);
        OpenPreferences(run);
        ASSERT_EQ(tools::DriveTool::All().size(), 1u);
        tools::DriveTool* tool = tools::DriveTool::All()[0];
        // The parameter is the bare letter, without the colon or the brackets of the list entry.
        EXPECT_EQ(tool->Item().parameters, "C");
        EXPECT_EQ(tool->Item().title, "Disk Tool");
        EXPECT_EQ(tool->Item().owningGroup, app.ItemModel().CurrentGroup());
        EXPECT_FALSE(tool->Item().showInAllGroups);
        EXPECT_TRUE(tool->Figures().ok);
        EXPECT_TRUE(::IsWindowVisible(tool->Handle()));
    });
    EXPECT_TRUE(ran);
}

// ---- Start at log-on: the General page's box and the user's Run value ----

TEST_F(Preferences, LogonBoxShowsAndChangesTheRunValue) {
    // The program running here is the test itself, so its own path is what the page takes as this
    // copy of the bar.
    const std::string self = logon::RunningProgramPath();
    const std::string ours = logon::RunCommand(self);
    std::string upper = self;
    // The cast to unsigned char is needed because toupper is undefined for a negative char, which
    // a path with characters beyond ASCII can hold.
    for (char& c : upper) c = static_cast<char>(::toupper(static_cast<unsigned char>(c)));
    const std::string other = "\"C:\\Old Tools\\KovDOK\\KovDOK.exe\" mono";
    // One opening of the preferences: the Run value before, what the page must show, what the user
    // does, and the Run value afterwards. An empty optional means that there is no value.
    struct Case {
        std::optional<std::string> stored;
        bool checked;        // as the page opens
        bool noteShown;      // the two lines that name another copy
        bool click;          // the user turns the box over
        int finish;
        std::optional<std::string> after;
    };
    // Each case writes its own starting value, so the order does not matter. With `ours` stored, a
    // click and OK remove the value; with none stored, the same click and OK write it, and with
    // Cancel nothing changes.
    const Case cases[] = {
        {std::nullopt, false, false, true, IDOK, ours},
        {std::nullopt, false, false, true, IDCANCEL, std::nullopt},
        {ours, true, false, false, IDOK, ours},
        {ours, true, false, true, IDOK, std::nullopt},
        // This program by another spelling, with an argument the user added: left as it is.
        {upper + " mono", true, false, false, IDOK, upper + " mono"},
        // Another copy: said so; only a check points the value here.
        {other, false, true, false, IDOK, other},
        {other, false, true, true, IDOK, ours},
    };
    winetest::SeedBar({});
    winetest::MessageBoxes boxes;
    const bool ran = winetest::RunBar([&](app::BarApp&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.stored.value_or("<none>") + (c.click ? " click" : "") + (c.finish == IDOK ? " OK" : " Cancel"));
            // Removing must report success as well, for the cases that start without a value.
            ASSERT_EQ(c.stored ? logon::WriteRunValue(*c.stored) : logon::RemoveRunValue(), ERROR_SUCCESS);
            PreferencesRun run;
            run.finish = c.finish;
            run.steps = [&c](prefs::PreferencesDialog& d) {
                EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_PREF_LOGON_START)));  // the General page opens first
                EXPECT_EQ(d.ItemText(IDC_PREF_LOGON_START), "Start KovDOK when I log on");
                EXPECT_EQ(Checked(d, IDC_PREF_LOGON_START), c.checked);
                EXPECT_EQ(!d.ItemText(IDC_PREF_LOGON_NOTE).empty(), c.noteShown);
                // A case with noteShown set must have a stored value, because it is read here
                // without a check. The page shows the other copy's command exactly as it is
                // stored.
                EXPECT_EQ(d.ItemText(IDC_PREF_LOGON_OTHER), c.noteShown ? *c.stored : "");
                if (c.click) ClickControl(d, IDC_PREF_LOGON_START);
            };
            OpenPreferences(run);
            EXPECT_EQ(logon::ReadRunValue(), c.after);
        }
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(boxes.Texts());
    // TearDown deletes the settings key and not the Run value, so the test takes its own value
    // away.
    logon::RemoveRunValue();
}

// The page opens with this program's command and a checked box. After the click, OK would remove
// the value, but by then it holds the other copy's command. What is there at OK decides, so that
// command must survive.
TEST_F(Preferences, LogonValueChangedWhileThePageWasOpenIsLeftAlone) {
    const std::string ours = logon::RunCommand(logon::RunningProgramPath());
    winetest::SeedBar({});
    ASSERT_EQ(logon::WriteRunValue(ours), ERROR_SUCCESS);
    const bool ran = winetest::RunBar([&](app::BarApp&) {
        PreferencesRun run;
        run.steps = [](prefs::PreferencesDialog& d) {
            ClickControl(d, IDC_PREF_LOGON_START);  // cleared ...
            // ... while another copy's installer points the value at itself.
            ASSERT_EQ(logon::WriteRunValue("\"D:\\KovDOK\\KovDOK.exe\""), ERROR_SUCCESS);
        };
        OpenPreferences(run);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(logon::ReadRunValue(), std::string("\"D:\\KovDOK\\KovDOK.exe\""));
    logon::RemoveRunValue();
}

// The hot-key editor opened from the preferences gives the enabled state back to the preferences
// when it closes: the bar behind the still-open preferences stays disabled.
TEST_F(Preferences, TheBarStaysDisabledAfterTheHotKeyEditorIsCancelled) {
    winetest::SeedBar({});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        const HWND bar = app.BarHandle();
        PreferencesRun run;
        run.finish = IDCANCEL;
        // Each flag starts at the opposite of what is expected, so a step or an editor that never
        // ran fails the test and does not pass by default.
        bool editorOpened = false, barEnabledInEditor = true, barEnabledAfter = true, prefsEnabledAfter = false;
        run.nested = [&](kit::Dialog& d) {
            if (!dynamic_cast<hotkeys::HotKeyEditor*>(&d)) return;
            editorOpened = true;
            barEnabledInEditor = ::IsWindowEnabled(bar) != FALSE;
            winetest::Click(d.Handle(), IDCANCEL);
        };
        run.steps = [&](prefs::PreferencesDialog& d) {
            d.SelectTab(5);
            // Returns only after the editor has been cancelled in `nested`. The two states read
            // next are therefore those after the editor closed and while the preferences are still
            // open.
            ClickControl(d, IDC_PREF_EDIT_HOTKEY);
            barEnabledAfter = ::IsWindowEnabled(bar) != FALSE;
            prefsEnabledAfter = ::IsWindowEnabled(d.Handle()) != FALSE;
        };
        OpenPreferences(run);
        EXPECT_TRUE(editorOpened);
        EXPECT_FALSE(barEnabledInEditor);
        EXPECT_FALSE(barEnabledAfter);
        EXPECT_TRUE(prefsEnabledAfter);
        EXPECT_TRUE(::IsWindowEnabled(bar));  // the preferences closed
    });
    EXPECT_TRUE(ran);
}

// A bar that does not size itself shows a new drive tool: it grows by a row, and one at the bottom
// of its monitor moves up by it.
TEST_F(Preferences, NewDriveToolOnABarWithoutAutomaticSizeIsShown) {
    // Runs the whole bar twice, first where it starts and then moved to the lower edge of its
    // monitor, since the place decides in which direction it may grow.
    for (const bool atTheBottom : {false, true}) {
        winetest::SeedBar({Program("NOTEPAD.EXE", "One"), Program("NOTEPAD.EXE", "Two")});
        const bool ran = winetest::RunBar([&](app::BarApp& app) {
            const HWND bar = app.BarHandle();
            // One full row: every cell in use, none free.
            app.GetSettings().autoSize = app::AutoSize::Horizontal;
            RECT r{};
            ::GetWindowRect(bar, &r);
            ::SetWindowPos(bar, nullptr, 0, 0, r.right - r.left, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            // Automatic sizing was on just long enough to turn the asked height of 1 into one full
            // row. It is switched off before the tool is added, so the growth seen later does not
            // come from that setting.
            app.GetSettings().autoSize = app::AutoSize::None;
            ASSERT_EQ(app.Bar()->Rows(), 1);
            MONITORINFO mi{};
            mi.cbSize = sizeof mi;
            ::GetMonitorInfoA(::MonitorFromWindow(bar, MONITOR_DEFAULTTONEAREST), &mi);
            RECT before{};
            ::GetWindowRect(bar, &before);
            // Puts the lower edge of the bar on that of the monitor. With a monitor ending at 768
            // and a bar 60 high, the top goes to 708. `before` is then read again, as the later
            // checks compare with this place.
            if (atTheBottom) {
                ::SetWindowPos(bar, nullptr, before.left, mi.rcMonitor.bottom - (before.bottom - before.top), 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                ::GetWindowRect(bar, &before);
            }
            PreferencesRun run;
            run.finish = IDCANCEL;
            AddDriveToolForC(run);
            OpenPreferences(run);
            ASSERT_EQ(tools::DriveTool::All().size(), 1u);
            // MapWindowPoints treats the client rectangle as two points and moves both to screen
            // coordinates, so that its bottom can be compared with that of the tool's window.
            RECT after{}, client{}, tool{};
            ::GetWindowRect(bar, &after);
            ::GetClientRect(bar, &client);
            ::MapWindowPoints(bar, nullptr, reinterpret_cast<POINT*>(&client), 2);
            ::GetWindowRect(tools::DriveTool::All()[0]->Handle(), &tool);
            EXPECT_GT(after.bottom - after.top, before.bottom - before.top) << atTheBottom;
            EXPECT_EQ(after.right - after.left, before.right - before.left) << atTheBottom;
            EXPECT_LE(tool.bottom, client.bottom) << "the new drive tool is out of view, at the bottom " << atTheBottom;
            EXPECT_GE(after.top, mi.rcMonitor.top) << atTheBottom;
            EXPECT_LE(after.bottom, mi.rcMonitor.bottom) << atTheBottom;
            // At the lower edge the added height must come off the top: a bar from 708 to 768 that
            // gains 50 goes from 658 to 768. Elsewhere the top stays and the bottom moves down.
            if (atTheBottom) {
                EXPECT_LT(after.top, before.top);
            } else {
                EXPECT_EQ(after.top, before.top);
            }
        });
        EXPECT_TRUE(ran) << atTheBottom;
    }
}

}  // namespace
