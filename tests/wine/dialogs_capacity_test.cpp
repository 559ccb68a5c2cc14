// Texts ten times their fields typed into the real controls of the item properties and the
// preferences: each is cut where the dialog cuts, or refused with the dialog left open, and after
// the bar has saved and started again every item and setting reads back as the dialogs left it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "prefs/PreferencesDialog.h"
#include "dialogs/TabbedDialog.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "kit/Window.h"
#include "resource.h"
#include "shell/BarView.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using winetest::ProgramItem;

std::string DataDir() {
    const std::string dir = winetest::TestFolder("kovdlgcap");
    ::DeleteFileA((dir + "KOV_DOK.NOT").c_str());
    return dir;
}

void Seed(const std::vector<app::BarItem>& items) {
    winetest::DeleteSettingsKey();
    const std::string data = DataDir();
    winetest::SeedBar(items, [&](app::Settings& s) {
        s.notesPath = data;
        s.clockTool = s.memoryTool = false;
    });
}

std::function<void()> g_pending;

void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    auto run = std::move(g_pending);
    if (run) run();
}

// Opens a modal dialog with `open` and, once it runs its own loop, hands it to `act`, which
// ends it. `caption` picks the dialog among the modal ones that open.
void WithDialog(const std::string& caption, const std::function<void()>& open, const std::function<void(HWND)>& act) {
    bool started = false;
    kit::SetModalScript([&](kit::Dialog& d) {
        if (d.Text() != caption || started) return;
        started = true;
        const HWND hwnd = d.Handle();
        g_pending = [hwnd, &act] {
            act(hwnd);
            if (::IsWindow(hwnd)) winetest::Click(hwnd, IDCANCEL);  // a step that forgot to end it
        };
        ::SetTimer(nullptr, 0, 30, &RunPending);
    });
    open();
    kit::SetModalScript(nullptr);
    g_pending = nullptr;
    EXPECT_TRUE(started) << caption << " did not open";
}

void Type(HWND dialog, int id, const std::string& text) { ::SetDlgItemTextA(dialog, id, text.c_str()); }

std::string Described(const app::BarItem& i) {
    return i.path + "|" + i.directory + "|" + i.parameters + "|" + i.title + "|" + std::to_string(i.key);
}

// One field of the General page typed at ten times the buffer that takes it.
struct FieldCase {
    const char* name;
    int id;
    std::string typed;
    bool refused;
    std::function<void(app::BarItem&)> expected;  // what OK makes of the item
};

std::vector<FieldCase> FieldCases() {
    return {
        // A cut path would point nowhere: refused with the limit.
        {"path", IDC_APP_PATH, "C:\\" + std::string(2987, 'p'), true, {}},
        {"directory", IDC_APP_DIRECTORY, "C:\\" + std::string(2997, 'd'), true, {}},
        {"parameters", IDC_APP_PARAMETERS, std::string(4000, 'a'), true, {}},
        {"title", IDC_APP_TITLE, std::string(1000, 't'), false,
         [](app::BarItem& i) { i.title = std::string(1000, 't'); }},
        {"key", IDC_APP_KEY, std::string(80, 'K'), false, [](app::BarItem& i) { i.key = 'K'; }},
    };
}

}  // namespace

TEST(DialogsCapacity, PropertiesFieldsTenTimesTheirBuffersAreCutOrRefusedAndTheItemsSurviveARestart) {
    const std::vector<FieldCase> cases = FieldCases();
    std::vector<app::BarItem> items;
    for (std::size_t n = 0; n < cases.size(); ++n)
        items.push_back(ProgramItem("C:\\TOOLS\\PROG" + std::to_string(n) + ".EXE", "Prog" + std::to_string(n)));
    Seed(items);

    std::vector<std::string> want;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), cases.size());
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const FieldCase& c = cases[n];
            items::ItemButton& button = *app.ItemModel().Items()[n];
            app::BarItem expected = button.Item();
            if (c.expected) c.expected(expected);
            winetest::MessageBoxes boxes;
            bool openAfterOk = false;
            WithDialog("ToolBar Item Info", [&] { button.OpenProperties(); }, [&](HWND d) {
                Type(d, c.id, c.typed);
                winetest::Click(d, IDOK);
                openAfterOk = ::IsWindow(d) && ::IsWindowVisible(d);
            });
            EXPECT_EQ(openAfterOk, c.refused) << c.name;
            EXPECT_EQ(boxes.Calls().size(), c.refused ? 1u : 0u) << c.name;
            if (c.refused && !boxes.Calls().empty()) {
                EXPECT_NE(boxes.Calls()[0].text.find("too long"), std::string::npos) << boxes.Calls()[0].text;
            }
            EXPECT_EQ(Described(button.Item()), Described(expected)) << c.name;
            want.push_back(Described(expected));
        }
    }));

    // Saved at the close and read again: every item, as the dialog left it.
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), cases.size());
        for (std::size_t n = 0; n < cases.size(); ++n)
            EXPECT_EQ(Described(app.ItemModel().Items()[n]->Item()), want[n]) << cases[n].name;
    }));
    winetest::DeleteSettingsKey();
}

// A file name ten times the 499 characters the dialog takes from a drop: the drop is released
// and the icon page keeps its file.
TEST(DialogsCapacity, PropertiesLeaveADroppedNameTenTimesTheirBufferAlone) {
    Seed({ProgramItem("C:\\TOOLS\\PROG.EXE", "Prog")});
    winetest::MessageBoxes boxes;
    std::string before, after;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        WithDialog("ToolBar Item Info", [&] { app.ItemModel().Items()[0]->OpenProperties(); }, [&](HWND d) {
            static_cast<dialogs::TabbedDialog*>(dialogs::TabbedDialog::OpenDialog(d))->SelectTab(1);
            before = kit::WindowText(::GetDlgItem(d, IDC_ICON_PATH));
            const HDROP drop = winetest::MakeDrop({"C:\\" + std::string(4997, 'n') + ".ICO"});
            ::SendMessageA(d, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
            after = kit::WindowText(::GetDlgItem(d, IDC_ICON_PATH));
            winetest::Click(d, IDCANCEL);
        });
        EXPECT_EQ(app.ItemModel().Items()[0]->Item().iconFile, "C:\\TOOLS\\PROG.EXE");
    }));
    EXPECT_EQ(before, "C:\\TOOLS\\PROG.EXE");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().text;
    winetest::DeleteSettingsKey();
}

// The edits of the preferences at ten times their fields: the thresholds take their leading digits,
// the main group's name is cut to its 98 characters, and a data folder cut to its 249 is refused
// (too deep for the notes file's name) with the dialog left open and nothing made or applied.
TEST(DialogsCapacity, PreferencesFieldsTenTimesTheirBuffersAreCutOrRefusedAndTheSettingsSurviveARestart) {
    Seed({ProgramItem("C:\\TOOLS\\EDIT.EXE", "Edit"), ProgramItem("C:\\TOOLS\\CALC.EXE", "Calc")});
    const std::string data = DataDir();
    const std::string longFolder = data + std::string(2490 - data.size(), 'q');
    const std::string cutFolder = longFolder.substr(0, 249) + "\\";
    ::RemoveDirectoryA(cutFolder.c_str());
    const std::string group(97, 'm');
    winetest::MessageBoxes boxes;
    std::vector<std::string> refusal;
    std::vector<std::string> plainItems;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        for (const auto& b : app.ItemModel().Items()) plainItems.push_back(Described(b->Item()));
        bool refusedOpen = false;
        const auto open = [&] {
            app.View()->OpenPreferences();
        };
        WithDialog("Preferences", open, [&](HWND d) {
            Type(d, IDC_PREF_MEM_WARNING, "42" + std::string(178, 'x'));
            Type(d, IDC_PREF_RES_WARNING, "7" + std::string(179, 'y'));
            Type(d, IDC_PREF_MAIN_GROUP, " " + std::string(979, 'm') + " ");
            Type(d, IDC_PREF_DATA_PATH, longFolder);
            winetest::Click(d, IDOK);
            refusedOpen = ::IsWindow(d) && ::IsWindowVisible(d);
            refusal = boxes.Texts();
            EXPECT_EQ(app.GetSettings().mainGroupName, "Main");  // nothing applied yet
            if (!refusedOpen) return;  // an ended dialog takes no second OK
            Type(d, IDC_PREF_DATA_PATH, data);
            winetest::Click(d, IDOK);
        });
        EXPECT_TRUE(refusedOpen);
        const app::Settings& s = app.GetSettings();
        EXPECT_EQ(s.mainGroupName, group);
        EXPECT_EQ(s.memWarning, 42);
        EXPECT_EQ(prefs::PreferencesDialog::ResourceWarning(), 7);
        EXPECT_EQ(s.notesPath, data);
    }));
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_NE(refusal[0].find(cutFolder), std::string::npos) << refusal[0];
    EXPECT_EQ(::GetFileAttributesA(cutFolder.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(boxes.Calls().size(), 1u) << boxes.Texts().back();
    EXPECT_EQ(winetest::StoredValue("MainGroupName"), group);
    EXPECT_EQ(winetest::StoredValue("MemWarning"), "42");
    EXPECT_EQ(winetest::StoredValue("NotesPath"), data);

    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        EXPECT_EQ(app.GetSettings().mainGroupName, group);
        EXPECT_EQ(app.GetSettings().memWarning, 42);
        std::vector<std::string> items;
        for (const auto& b : app.ItemModel().Items()) items.push_back(Described(b->Item()));
        EXPECT_EQ(items, plainItems);
    }));
    EXPECT_EQ(boxes.Calls().size(), 1u);
    winetest::DeleteSettingsKey();
}
