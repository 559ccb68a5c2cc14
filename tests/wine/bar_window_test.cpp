// The bar window in a running bar: the caption's box and the fake system menu, the close from the
// box, drops on the bar, the tabs under the mouse, the caption band, going up a group level, the
// snap of a size the user chose, and tuck-away.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "shell/FakeSysMenu.h"
#include "items/ItemButton.h"
#include "items/Launcher.h"
#include "kit/Dialog.h"
#include "kit/Hook.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"
#include "tools/ClockTool.h"
#include "tools/MemoryTool.h"
#include "resource.h"
#include "support/LaunchRecord.h"
#include "support/PopupMenus.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

// Shared by a test and the callbacks that WithBar installs: the callbacks append to the lists and
// read the answer while the bar runs. It must outlive the WithBar call, because they hold it by
// reference.
struct Session {
    std::vector<kit::MessageBoxCall> boxes;
    std::vector<winetest::OpenPopup> popups;
    // Read each time the exit question appears, so a body can answer no first and yes later.
    int exitAnswer = IDYES;
    bool closeAfterwards = true;  // false when the body closes the bar itself
};

// A timer callback gets no pointer of the caller's, so WithBar passes the body to WhenRunning
// through this variable. Only one bar can be driven at a time.
std::function<void()> g_body;

// Called again on each tick until the current application has finished starting; until then it
// returns and leaves the timer running. The body therefore runs inside the bar's own message loop.
void CALLBACK WhenRunning(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* app = static_cast<app::BarApp*>(kit::Application::Current());
    if (!app || !app->StartupFinished() || !g_body) return;
    ::KillTimer(nullptr, timer);
    // Taken out and cleared before the call: the body may pump messages, and a tick handled there
    // must not start it a second time.
    auto body = std::move(g_body);
    g_body = nullptr;
    body();
}

// Runs a first-run bar, hands it to `body` once start-up has finished, then closes it.
void WithBar(Session& s, std::function<void(app::BarApp&, bar::BarWindow&)> body) {
    // The order of the checks matters. The set-up questions need a no although they would
    // otherwise fall under the last rule, which answers yes to every yes/no box and OK to the
    // rest.
    kit::SetMessageBoxAnswerer([&s](const kit::MessageBoxCall& call) {
        s.boxes.push_back(call);
        if (call.caption == "KovDOK Setup") return IDNO;  // neither the import nor the help viewer
        if (call.text == kit::LoadText(IDS_CONFIRM_EXIT)) return s.exitAnswer;
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    // The first run asks for the data folder in a modal dialog and would wait there for ever.
    // Dialogs with another title are left alone.
    kit::SetModalScript([](kit::Dialog& dialog) {
        if (dialog.Text() != "Data Path") return;
        dialog.SetItemText(IDC_DATA_PATH, "C:\\kovdata");
        winetest::Click(dialog.Handle(), IDOK);
    });
    // The menu is recorded and answered with 0, which stands for a menu closed without a choice,
    // so no command follows from opening it.
    winetest::PopupMenus menus([&s](const winetest::OpenPopup& open) {
        s.popups.push_back(open);
        return 0u;
    });
    app::BarApp app;
    bool ran = false;
    // Captures the locals by reference, which holds because the body is called from within Run
    // below and the variable is cleared before this function returns.
    g_body = [&] {
        ran = true;
        body(app, *app.Bar());
        if (s.closeAfterwards) {
            // A body may have left the answer at no. The close would then be refused and Run would
            // not return.
            s.exitAnswer = IDYES;
            ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
        }
    };
    // The timer has no window, so its ticks come through the thread's queue and are delivered by
    // whatever loop the bar is running.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &WhenRunning);
    // Returns only when the bar's loop has ended; everything a test does with the bar happens
    // during this call.
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
    // If start-up never finished, the body is still stored here with references to locals about to
    // go. The answerer and the script hold such references or belong to this run too, so they are
    // taken out as well.
    g_body = nullptr;
    kit::SetMessageBoxAnswerer(nullptr);
    kit::SetModalScript(nullptr);
    // Without this check a bar that ended early would let a test pass with none of its
    // expectations tried.
    EXPECT_TRUE(ran) << "the bar did not start";
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// The point is passed by value, so the caller's client coordinates stay as they were.
POINT ScreenOf(HWND hwnd, POINT client) {
    ::ClientToScreen(hwnd, &client);
    return client;
}


int Count(const std::vector<kit::MessageBoxCall>& boxes, const std::string& text) {
    int n = 0;
    for (const auto& b : boxes) n += b.text == text;
    return n;
}

// Set to true by the test before its run and to false only by the guard timer, so it tells a loop
// that ended normally from one that was forced to end.
bool g_endedByItself = true;
void CALLBACK EndAStuckLoop(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    g_endedByItself = false;
    ::PostQuitMessage(0);
}

// The bar window destroyed from outside the program's close (the desktop going): the items and
// settings are saved and the program ends, instead of running on with no window to close.
TEST(BarWindow, DestroyedFromOutsideSavesAndEnds) {
    Session s;
    s.closeAfterwards = false;
    g_endedByItself = true;
    // Declared outside the body because the timer is stopped after the bar has ended, when the
    // body is long over.
    UINT_PTR guard = 0;
    std::size_t items = 0;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        app::BarItem added;
        added.path = "C:\\TOOLS\\ADDED.EXE";
        added.title = "Added";
        ASSERT_NE(app.ItemModel().CreateItem(added), nullptr);
        // Taken after the new item was added, so it is the count the save has to write.
        items = app.ItemModel().Items().size();
        // A loop that does not end by itself is ended after a generous wait, so the test can fail.
        guard = ::SetTimer(nullptr, 0, 60000, &EndAStuckLoop);
        ::DestroyWindow(bar.Handle());
    });
    ::KillTimer(nullptr, guard);
    EXPECT_TRUE(g_endedByItself) << "the program ran on without its window";
    // The item lines are numbered from 0: with 8 items NumApps is 8 and the added one, being last,
    // is found in APP7.
    EXPECT_EQ(winetest::StoredValue("NumApps"), std::to_string(items));
    EXPECT_NE(winetest::StoredValue("APP" + std::to_string(items - 1)).find("ADDED.EXE"), std::string::npos);
    // The window is destroyed directly and gets no WM_CLOSE, so nobody may be asked whether to
    // exit.
    EXPECT_EQ(Count(s.boxes, kit::LoadText(IDS_CONFIRM_EXIT)), 0);
    winetest::DeleteSettingsKey();
}

TEST(BarWindow, BoxOpensTheSystemMenuJustBelowIt) {
    Session s;
    WithBar(s, [&](app::BarApp&, bar::BarWindow& bar) {
        // The box is half a caption high. With a caption of 19 this is 9: the press lands at (2,
        // 7), and the menu is expected at client point (-1, 8).
        const int half = ::GetSystemMetrics(SM_CYCAPTION) / 2;
        ::SendMessageA(bar.Handle(), WM_LBUTTONDOWN, 0, At(2, half - 2));
        ASSERT_EQ(s.popups.size(), 1u);
        const winetest::OpenPopup& call = s.popups[0];
        EXPECT_EQ(call.menu, bar.SystemMenu());
        EXPECT_EQ(call.owner, bar.Handle());
        // Menus are placed in screen coordinates, so the expected client point is converted before
        // it is compared.
        const POINT expected = ScreenOf(bar.Handle(), POINT{-1, half - 1});
        EXPECT_EQ(call.at.x, expected.x);
        EXPECT_EQ(call.at.y, expected.y);
        char first[64] = {};
        ::GetMenuStringA(call.menu, 0, first, sizeof first, MF_BYPOSITION);
        EXPECT_STREQ(first, "&Move\tAlt+M");

        // A press on the band itself is the caption's, not the box's.
        s.popups.clear();
        ::SendMessageA(bar.Handle(), WM_LBUTTONDOWN, 0, At(half + 4, 1));
        EXPECT_TRUE(s.popups.empty());
    });
}

TEST(BarWindow, DoubleClickOnTheBoxAsksAndCloses) {
    Session s;
    // The double click ends the bar, so WithBar must not post a close of its own.
    s.closeAfterwards = false;
    bool stillThereAfterNo = false;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        const std::string question = kit::LoadText(IDS_CONFIRM_EXIT);
        s.exitAnswer = IDNO;
        ::SendMessageA(bar.Handle(), WM_LBUTTONDBLCLK, 0, At(2, 2));
        // Gives a close that was only posted the chance to be handled; otherwise the bar would
        // look alive merely because the message was still waiting.
        winetest::PumpFor(50);
        EXPECT_EQ(Count(s.boxes, question), 1);
        stillThereAfterNo = app.ItemModel().Items().size() > 0 && ::IsWindow(bar.Handle());

        s.exitAnswer = IDYES;
        ::SendMessageA(bar.Handle(), WM_LBUTTONDBLCLK, 0, At(2, 2));
        // Counting the question itself, not all boxes, keeps the boxes of start-up out of the
        // result.
        EXPECT_EQ(Count(s.boxes, question), 2);
    });
    // The loop ended on the second answer: the run returned without a WM_CLOSE of the test's.
    EXPECT_TRUE(stillThereAfterNo);
    ASSERT_FALSE(s.boxes.empty());
    EXPECT_EQ(s.boxes.back().caption, "KovDOK");
}

TEST(BarWindow, DroppedProgramBecomesAnItemOfTheCurrentGroup) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        // The first-run bar is full with the clock and memory cells: without them the new button fits.
        app.Tools().CloseClock();
        app.Tools().CloseMemory();
        const std::size_t before = app.ItemModel().Items().size();
        ::SendMessageA(bar.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({"C:\\TOOLS\\Edit.Exe"})), 0);
        ASSERT_EQ(app.ItemModel().Items().size(), before + 1);
        const app::BarItem& item = app.ItemModel().Items().back()->Item();
        // From "C:\TOOLS\Edit.Exe" the path is stored in capitals, the directory is everything up
        // to and including the last backslash, and the title is the name without its extension.
        // The program also serves as its own icon file.
        EXPECT_EQ(item.path, "C:\\TOOLS\\EDIT.EXE");
        EXPECT_EQ(item.directory, "C:\\TOOLS\\");
        EXPECT_EQ(item.title, "EDIT");
        EXPECT_EQ(item.parameters, "");
        EXPECT_EQ(item.iconFile, "C:\\TOOLS\\EDIT.EXE");
        EXPECT_EQ(item.owningGroup, 0);
        // Laid out into the bar's client area, not left at its creation place.
        RECT client{}, cell{};
        ::GetClientRect(bar.Handle(), &client);
        ::GetWindowRect(app.ItemModel().Items().back()->Handle(), &cell);
        ::MapWindowPoints(nullptr, bar.Handle(), reinterpret_cast<POINT*>(&cell), 2);
        EXPECT_LT(cell.top, client.bottom);
        // And saved at once: the last item line names the program.
        HKEY key = nullptr;
        ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK", 0, KEY_READ, &key),
                  ERROR_SUCCESS);
        // Item lines count from 0, so the newest item is stored under the number of items less
        // one.
        const std::string name = "APP" + std::to_string(app.ItemModel().Items().size() - 1);
        char line[600] = {};
        // One byte of the zeroed buffer is held back, so the line ends in a zero even if the
        // stored value has none.
        DWORD size = sizeof line - 1;
        const LONG read = ::RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(line), &size);
        ::RegCloseKey(key);
        ASSERT_EQ(read, ERROR_SUCCESS) << name;
        EXPECT_NE(std::string(line).find("C:\\TOOLS\\EDIT.EXE"), std::string::npos) << line;
    });
}

// The item lines in the key as the next start reads them.
std::vector<app::BarItem> StoredItems() {
    std::vector<app::BarItem> items;
    app::RegistryStore store;
    // A key that cannot be opened gives an empty list, not a failure here; the caller's count
    // check reports it.
    if (store.OpenForReading() != app::RegistryStore::Opened::Ok) return items;
    app::Settings settings(32, 32);
    std::vector<std::string> history;
    // The settings and the history are read only because the reader fills them too; just the item
    // lines are kept.
    app::ReadSettingsValues(store, settings, history, app::ScreenSize{1024, 768}, [&](const std::string& line) {
        if (auto item = app::ParseItemLine(line)) items.push_back(*item);
    });
    return items;
}

// A dropped program's path goes into three fields of its line, so a long path makes a line far
// over the 500 characters other values are read with: it must come back whole.
TEST(BarWindow, DroppedProgramWithALongPathIsReadBackWhole) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        // The name has 212 characters: 3 for the drive, 200 for the folder and 9 for the rest. It
        // is stored as path and as icon file, and its 204 characters of directory once more, so
        // the three fields alone make 628.
        const std::string name = "C:\\" + std::string(200, 'd') + "\\Tool.Exe";
        ::SendMessageA(bar.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({name})), 0);
        const app::BarItem& made = app.ItemModel().Items().back()->Item();
        ASSERT_EQ(made.path, items::UpperCase(name));
        ASSERT_GT(app::FormatItemLine(made, true).size(), 600u);
        const std::vector<app::BarItem> stored = StoredItems();
        // Makes sure no line was lost, and that the same index means the same item in both lists
        // in the loop below.
        ASSERT_EQ(stored.size(), app.ItemModel().Items().size());
        // Each line comes back as the bar wrote it (the performance tool's line is read for its path
        // alone, so it is compared as its line reads back).
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i], app::ParseItemLine(app::FormatItemLine(app.ItemModel().Items()[i]->Item(), true)))
                << i;
    });
}

// A comma would end a field of the item line: the dropped program is kept by its short name, which
// reads back as it was made and still starts the program.
TEST(BarWindow, DroppedProgramWithACommaIsKeptByItsShortName) {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    // The process id keeps the folder apart from one that another run may have left behind.
    const std::string base = std::string(temp) + "kovcomma" + std::to_string(::GetCurrentProcessId());
    // The comma is in the folder name, so the path and the directory field would both be split by
    // it.
    const std::string folder = base + "\\Foo, Inc";
    const std::string program = folder + "\\foo.exe";
    // Outside the folder with the comma, so the record can be found by a plain name.
    const std::string record = base + "\\record.txt";
    ::CreateDirectoryA(base.c_str(), nullptr);
    ::CreateDirectoryA(folder.c_str(), nullptr);
    // A real program is needed: a short name exists only for a file on disk, and the test starts
    // it at the end.
    ASSERT_TRUE(::CopyFileA((winetest::ModuleDirectory() + "kov_record.exe").c_str(), program.c_str(), FALSE));
    ::SetEnvironmentVariableA("KOV_RECORD_FILE", record.c_str());
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        const std::size_t before = app.ItemModel().Items().size();
        // Drops the boxes of start-up, so that an empty list below means the drop itself raised
        // none.
        s.boxes.clear();
        ::SendMessageA(bar.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({program})), 0);
        ASSERT_EQ(app.ItemModel().Items().size(), before + 1);
        EXPECT_TRUE(s.boxes.empty());
        items::ItemButton& button = *app.ItemModel().Items().back();
        // A copy, so the comparison further down uses the item as the drop made it.
        const app::BarItem made = button.Item();
        EXPECT_EQ(made.path.find(','), std::string::npos) << made.path;
        EXPECT_EQ(made.directory.find(','), std::string::npos) << made.directory;
        // Being free of commas is not enough; the shortened path must still lead to the file.
        EXPECT_NE(::GetFileAttributesA(made.path.c_str()), INVALID_FILE_ATTRIBUTES) << made.path;
        const std::vector<app::BarItem> stored = StoredItems();
        ASSERT_EQ(stored.size(), app.ItemModel().Items().size());
        // If a comma had remained, the fields after it would have moved along by one and this
        // comparison would fail.
        EXPECT_EQ(stored.back(), made);

        items::LaunchItem(button, 0);
        // The started program inherits KOV_RECORD_FILE and writes its record there, so a record
        // that is not empty proves that the stored name ran it.
        const winetest::Record r = winetest::ReadRecord(record);
        EXPECT_FALSE(r.empty()) << "the short name did not start the program";
        EXPECT_TRUE(s.boxes.empty());
    });
    ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
    ::DeleteFileA(record.c_str());
    ::DeleteFileA(program.c_str());
    ::RemoveDirectoryA(folder.c_str());
    ::RemoveDirectoryA(base.c_str());
}

TEST(BarWindow, DroppedNameWithoutExtensionIsRefused) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        const std::size_t before = app.ItemModel().Items().size();
        s.boxes.clear();
        ::SendMessageA(bar.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({"C:\\TOOLS\\README"})), 0);
        EXPECT_EQ(app.ItemModel().Items().size(), before);
        ASSERT_EQ(s.boxes.size(), 1u);
        // The resource text, a blank line and the refused name as it was dropped, without capitals
        // being forced on it.
        EXPECT_EQ(s.boxes[0].text, kit::LoadText(IDS_NEEDS_EXTENSION) + "\n\nFileName : C:\\TOOLS\\README");
        // Pins the wording as well: the line above would hold for any text in the resource,
        // because it loads the same one.
        EXPECT_EQ(s.boxes[0].text.rfind("The file must have an extension to\nbe associated", 0), 0u);
        EXPECT_EQ(s.boxes[0].caption, "KovDOK");
    });
}

TEST(BarWindow, RightClickOnTabsAndBeyondThem) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        ASSERT_EQ(app.GetSettings().folderTabs, app::FolderTabs::Left);  // the first-run set's strip
        // The width of the strip gives an x in the middle of the tabs for all three clicks below.
        const layout::StripSize strip = bar.TabStrip();
        ASSERT_GT(strip.width, 0);
        s.boxes.clear();
        ::SendMessageA(bar.Handle(), WM_RBUTTONUP, 0, At(strip.width / 2, 12));
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].text, kit::LoadText(IDS_MAIN_TAB_NOTICE));
        EXPECT_EQ(s.boxes[0].caption, "KovDOK Notice");
        EXPECT_TRUE(s.popups.empty());

        // The tab of a group opens that group item's popup at the click point.
        int y = 11;
        while (y < 400 && bar.TabAt(POINT{strip.width / 2, y}).value_or(-1) == 0) ++y;
        // The loop stops at the first row that is not the main group's tab. It also stops where
        // there is no tab, or at 400, so this check is needed before y is used as the top row of
        // group 1.
        ASSERT_EQ(bar.TabAt(POINT{strip.width / 2, y}), std::optional<int>(1));
        ::SendMessageA(bar.Handle(), WM_RBUTTONUP, 0, At(strip.width / 2, y));
        ASSERT_EQ(s.popups.size(), 1u);
        EXPECT_NE(s.popups[0].menu, bar.SystemMenu());
        const POINT onTab = ScreenOf(bar.Handle(), POINT{strip.width / 2, y});
        EXPECT_EQ(s.popups[0].at.x, onTab.x);
        EXPECT_EQ(s.popups[0].at.y, onTab.y);
        // The right click must also make the group's item the current one, as the commands of its
        // popup act on the current item.
        ASSERT_NE(app.ItemModel().CurrentItem(), nullptr);
        EXPECT_EQ(app.ItemModel().CurrentItem()->Item().title, "Applications");
        s.popups.clear();

        RECT client{};
        ::GetClientRect(bar.Handle(), &client);
        ::SendMessageA(bar.Handle(), WM_RBUTTONUP, 0, At(strip.width / 2, client.bottom - 2));
        // Still the one notice from the main tab: the click below the last tab raises no other.
        EXPECT_EQ(s.boxes.size(), 1u);
        ASSERT_EQ(s.popups.size(), 1u);
        EXPECT_EQ(s.popups[0].menu, bar.SystemMenu());
        const POINT at = ScreenOf(bar.Handle(), POINT{strip.width / 2, client.bottom - 2});
        EXPECT_EQ(s.popups[0].at.x, at.x);
        EXPECT_EQ(s.popups[0].at.y, at.y);
    });
}

TEST(BarWindow, HitTestMakesTheBandACaption) {
    Session s;
    WithBar(s, [&](app::BarApp&, bar::BarWindow& bar) {
        const int half = ::GetSystemMetrics(SM_CYCAPTION) / 2;
        // WM_NCHITTEST carries screen coordinates, unlike the mouse messages of the client area,
        // so each point is converted first.
        auto hit = [&](int x, int y) {
            const POINT p = ScreenOf(bar.Handle(), POINT{x, y});
            return ::SendMessageA(bar.Handle(), WM_NCHITTEST, 0, At(p.x, p.y));
        };
        // The edges are tested from both sides. With a half height of 9, x = 9 is the caption and
        // x = 8 the box, and y = 8 is the band while y = 9 is already below it.
        EXPECT_EQ(hit(half, 0), HTCAPTION);
        EXPECT_EQ(hit(half + 10, half - 1), HTCAPTION);
        EXPECT_EQ(hit(half - 1, 0), HTCLIENT);     // the box
        EXPECT_EQ(hit(half + 10, half), HTCLIENT); // below the band
    });
}

TEST(BarWindow, RightPressOnTheCaptionGoesUpOneGroup) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        // The first-run set has groups 1 and 2 in the main group; group 3 goes inside group 1.
        items::ItemButton* inner = app.ItemModel().NewGroup(1);
        ASSERT_NE(inner, nullptr);
        // The number is checked because the steps below select the group by it.
        ASSERT_EQ(inner->Item().groupNumber, 3);
        app.ItemModel().SelectGroup(3);
        ::SendMessageA(bar.Handle(), WM_NCRBUTTONDOWN, HTCAPTION, 0);
        // Each press goes to the owner of the shown group: from 3 to 1, then from 1 to 0.
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 1);
        ::SendMessageA(bar.Handle(), WM_NCRBUTTONDOWN, HTCAPTION, 0);
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
        ::SendMessageA(bar.Handle(), WM_NCRBUTTONDBLCLK, HTCAPTION, 0);
        // A second quick press arrives as a double click message. The main group has no owner, so
        // the bar must stay there.
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
    });
}

// Grows and shrinks the bar by odd amounts: each time the client is a whole number of cells again
// and the top-left corner stays.
// Every shown button and tool lies wholly within the client area, borders included.
void ExpectCellsInsideTheClient(bar::BarWindow& bar) {
    RECT client{};
    ::GetClientRect(bar.Handle(), &client);
    int shown = 0;
    // Walks the direct children, which takes in the tools as well as the item buttons without
    // knowing either.
    for (HWND child = ::GetWindow(bar.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Buttons of groups not shown stay as hidden windows and may lie anywhere, so they are not
        // measured.
        if (!::IsWindowVisible(child)) continue;
        RECT r{};
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(nullptr, bar.Handle(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, client.bottom) << "a cell ends below the client area";
        EXPECT_LE(r.right, client.right);
        ++shown;
    }
    // Without this the function would pass for a bar that shows no cell at all.
    EXPECT_GT(shown, 0);
}

// Resizes the bar in three steps by amounts that are not whole cells. After each step the room
// left for the grid must divide evenly by the cell, and at the end the top-left corner must be
// where it was.
void ExpectSnapsToWholeCells(bar::BarWindow& bar) {
    const layout::LayoutMetrics m = bar.Metrics();
    const layout::Size cell = m.Cell();
    const int band = m.CellBand();
    RECT before{};
    ::GetWindowRect(bar.Handle(), &before);
    // The steps cover growing both ways, growing in width while losing height, and losing a single
    // pixel of width. The extra pixels leave a remainder in a bar that does not snap.
    for (const SIZE grow : {SIZE{cell.cx * 2 + 17, cell.cy + 5}, SIZE{cell.cx + 3, -cell.cy - 11}, SIZE{-1, cell.cy * 2 + 1}}) {
        // Read again in each round, so a step starts from the size the last one snapped to.
        RECT r{};
        ::GetWindowRect(bar.Handle(), &r);
        ::SetWindowPos(bar.Handle(), nullptr, 0, 0, r.right - r.left + grow.cx, r.bottom - r.top + grow.cy,
                       SWP_NOMOVE | SWP_NOZORDER);
        RECT client{};
        ::GetClientRect(bar.Handle(), &client);
        // The strip and the band are no part of the grid. With a cell 40 wide and a strip of 20, a
        // client width of 140 leaves 120, which is three cells.
        const int gridWidth = client.right - m.tabStripWidth;
        const int gridHeight = client.bottom - m.tabStripHeight - band;
        EXPECT_EQ(gridWidth % cell.cx, 0) << gridWidth;
        EXPECT_EQ(gridHeight % cell.cy, 0) << gridHeight;
        // Zero also divides evenly, so an empty grid has to be ruled out separately.
        EXPECT_GT(gridWidth, 0);
        EXPECT_GT(gridHeight, 0);
        ExpectCellsInsideTheClient(bar);
    }
    RECT after{};
    ::GetWindowRect(bar.Handle(), &after);
    // SWP_NOMOVE asks for the corner to stay, and the snap that follows must respect it too.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

TEST(BarWindow, SizeChosenByTheUserSnapsToWholeCells) {
    Session s;
    WithBar(s, [&](app::BarApp&, bar::BarWindow& bar) { ExpectSnapsToWholeCells(bar); });
}

TEST(BarWindow, SizeChosenByTheUserSnapsToWholeCellsUnderTheStandardCaption) {
    HKEY key = nullptr;
    // Written before the bar starts because the caption style is chosen from the stored settings.
    // The key is created, not just opened, as an earlier test may have deleted it.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, "HalfHeightCaption", 0, REG_SZ, reinterpret_cast<const BYTE*>("No"), 3);
    ::RegCloseKey(key);
    Session s;
    WithBar(s, [&](app::BarApp&, bar::BarWindow& bar) {
        // Confirms that the value took effect; otherwise the test would only repeat the one before
        // it.
        ASSERT_FALSE(bar.HalfCaption());
        ASSERT_TRUE(::GetWindowLongA(bar.Handle(), GWL_STYLE) & WS_CAPTION);
        // Checked before any resize, so the size made at start-up is covered as well as the
        // snapped ones.
        ExpectCellsInsideTheClient(bar);
        ExpectSnapsToWholeCells(bar);
    });
}

TEST(BarWindow, TucksAwayWhenLeftAndComesBackWhenActivated) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        app.GetSettings().autoHide = true;
        ::MoveWindow(bar.Handle(), 20, 40, 120, 300, TRUE);
        ::SetForegroundWindow(bar.Handle());
        ::SetFocus(bar.Handle());
        // Lets the messages of the move and the activation settle, so the place read next is the
        // final one.
        winetest::PumpFor(50);
        RECT home{};
        ::GetWindowRect(bar.Handle(), &home);
        ASSERT_FALSE(bar.TuckedAway());

        // Another window has to take the activation, since the bar tucks away when it is left.
        HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 600, 300, 100, 100, nullptr,
                                       nullptr, nullptr, nullptr);
        ::SetForegroundWindow(other);
        ::SetFocus(other);
        // Tucking away may come some time after the focus has gone, so messages are pumped until
        // it has happened.
        winetest::PumpUntil([&] { return bar.TuckedAway(); });
        RECT away{};
        ::GetWindowRect(bar.Handle(), &away);
        EXPECT_TRUE(bar.TuckedAway());
        // Eight pixels stay in view: a bar 120 wide goes to -112, and its right edge lies at 8.
        EXPECT_EQ(away.left, 8 - (home.right - home.left));  // taller than wide, on the left half
        EXPECT_EQ(away.top, home.top);

        ::SetForegroundWindow(bar.Handle());
        ::SetFocus(bar.Handle());
        winetest::PumpUntil([&] { return !bar.TuckedAway(); });
        RECT back{};
        ::GetWindowRect(bar.Handle(), &back);
        EXPECT_FALSE(bar.TuckedAway());
        EXPECT_EQ(back.left, home.left);
        EXPECT_EQ(back.top, home.top);
        ::DestroyWindow(other);
        app.GetSettings().autoHide = false;
    });
}

// A save keeps the place the bar comes back to: not the sliver of a tucked-away bar, nor the icon of
// a minimized one or its small custom form (which the save makes whole again); the tab strip is
// not counted.
TEST(BarWindow, SaveKeepsThePlaceTheBarComesBackTo) {
    // One way for the bar to leave its place, with the setting it needs. The bar is home again at
    // the end of each round, so all cases share one reference place.
    struct Case {
        const char* how;
        bool customMinimize;
        std::function<void(bar::BarWindow&)> leave;
    };
    const Case cases[] = {
        {"tucked away", false, [](bar::BarWindow& bar) { bar.TuckAway(); }},
        {"minimized", false, [](bar::BarWindow& bar) { ::ShowWindow(bar.Handle(), SW_MINIMIZE); }},
        {"custom minimized", true,
         [](bar::BarWindow& bar) { ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0); }},
    };
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        app::Settings& settings = app.GetSettings();
        settings.folderTabs = app::FolderTabs::Left;
        // Changing the setting does not resize the bar; this call does, so the home place is read
        // only after it.
        bar.CreateTabFont();
        settings.iconizedRect = app::SettingsRect{500, 300, 560, 400};
        // A strip without width would make the subtraction below meaningless.
        ASSERT_GT(bar.TabStrip().width, 0);
        RECT home{};
        ::GetWindowRect(bar.Handle(), &home);
        for (const Case& c : cases) {
            settings.customizedMinimize = c.customMinimize;
            c.leave(bar);
            RECT now{};
            ::GetWindowRect(bar.Handle(), &now);
            // Proves that the bar did leave, as otherwise the saved place would be right by
            // itself. An icon is accepted without looking at its position.
            EXPECT_TRUE(::IsIconic(bar.Handle()) || now.left != home.left) << c.how << ": the bar never left";

            app.SaveAll(false, false);
            // The saved text repeats the name of the value, so the expected string does too.
            EXPECT_EQ(winetest::StoredValue("MainLeft"), "MainLeft=" + std::to_string(home.left)) << c.how;
            EXPECT_EQ(winetest::StoredValue("MainTop"), "MainTop=" + std::to_string(home.top)) << c.how;
            // The width is kept without the strip: a bar 160 wide with a strip of 30 is saved as
            // 130. Saving the full width would make the bar grow by the strip if it were added
            // again at the next start.
            EXPECT_EQ(winetest::StoredValue("MainWidth"),
                      "MainWidth=" + std::to_string(home.right - home.left - bar.TabStrip().width))
                << c.how;
            EXPECT_EQ(winetest::StoredValue("MainHeight"),
                      "MainHeight=" + std::to_string(home.bottom - home.top - bar.TabStrip().height))
                << c.how;
            // Only the system's own minimizing is undone here; the check below requires that the
            // save has already brought back the other two forms.
            if (::IsIconic(bar.Handle())) ::ShowWindow(bar.Handle(), SW_RESTORE);
            EXPECT_FALSE(bar.TuckedAway() || bar.CustomMinimized()) << c.how;
        }
    });
}

// The caption is painted while the bar answers its activation, and looks active only when the bar
// has the focus: the bar must hold it by then, not only once the system hands it over afterwards.
TEST(BarWindow, TheBarHoldsTheFocusWhenItAnswersItsActivation) {
    Session s;
    WithBar(s, [&](app::BarApp&, bar::BarWindow& bar) {
        // Gets one entry for each activation the bar answers, telling whether it had the focus at
        // that moment.
        std::vector<bool> focusedWhenAnswered;
        kit::Hook watch;
        // This kind of hook is called after the window procedure has returned, so it sees the
        // focus exactly as the bar left it when it finished answering.
        ASSERT_TRUE(watch.Install(WH_CALLWNDPROCRET, [&](int, WPARAM, LPARAM data) -> std::optional<LRESULT> {
            const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(data);
            // The low word also reports the loss of activation, when the bar need not have the
            // focus, so those messages are passed over.
            if (call->hwnd == bar.Handle() && call->message == WM_ACTIVATE && LOWORD(call->wParam) != WA_INACTIVE)
                focusedWhenAnswered.push_back(::GetFocus() == bar.Handle());
            return std::nullopt;
        }));
        HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 600, 300, 100, 100, nullptr,
                                       nullptr, nullptr, nullptr);
        // The second round checks that the focus also returns after the bar has been left once.
        for (int round = 0; round < 2; ++round) {
            ::SetForegroundWindow(other);
            ::SetActiveWindow(other);
            // The next step would be no activation at all if the bar were still active, so its
            // loss is awaited first.
            ASSERT_TRUE(winetest::PumpUntil([&] { return !bar.KeyboardInterface(); }));
            ::SetForegroundWindow(bar.Handle());
            ::SetActiveWindow(bar.Handle());
            ASSERT_TRUE(winetest::PumpUntil([&] { return bar.KeyboardInterface(); }));
            EXPECT_EQ(::GetFocus(), bar.Handle()) << "round " << round;  // not one of its buttons
        }
        // Exactly two entries are required, one for each round; a missing or an extra activation
        // fails just as a false one does.
        EXPECT_EQ(focusedWhenAnswered, std::vector<bool>(2, true));
        ::DestroyWindow(other);
    });
}

TEST(BarWindow, LeftClickOnATabSelectsItsGroup) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        const int x = bar.TabStrip().width / 2;
        // Walk down the strip until the tab under the point changes from the main group's.
        int y = 11;
        while (y < 400 && bar.TabAt(POINT{x, y}).value_or(-1) == 0) ++y;
        // The loop above ends at the first row of the next tab, so y is the top row of group 1 and
        // y - 1 the last row of the main group.
        ASSERT_EQ(bar.TabAt(POINT{x, y}), std::optional<int>(1));  // "Applications"
        ::SendMessageA(bar.Handle(), WM_LBUTTONDOWN, 0, At(x, y));
        // The two clicks are one pixel apart and select different groups, which shows that
        // clicking and TabAt agree on the border between tabs.
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 1);
        ::SendMessageA(bar.Handle(), WM_LBUTTONDOWN, 0, At(x, y - 1));
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
        // Columns run from 0 to width - 1, so x = width is the first one outside the strip.
        EXPECT_FALSE(bar.TabAt(POINT{bar.TabStrip().width, y}).has_value());  // right of the strip
    });
}

TEST(BarWindow, DoubleClickOnTheFreeAreaMakesAGroupOnlyWhenAsked) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        RECT client{};
        ::GetClientRect(bar.Handle(), &client);
        // Three pixels in from the bottom right corner, away from the strip and from the cells in
        // use.
        const LPARAM free = At(client.right - 3, client.bottom - 3);
        const std::size_t before = app.ItemModel().Items().size();
        ::SendMessageA(bar.Handle(), WM_LBUTTONDBLCLK, 0, free);
        // Neither Shift nor the setting is given, so nothing may be made.
        EXPECT_EQ(app.ItemModel().Items().size(), before);
        ::SendMessageA(bar.Handle(), WM_LBUTTONDBLCLK, MK_SHIFT, free);
        ASSERT_EQ(app.ItemModel().Items().size(), before + 1);
        EXPECT_TRUE(app.ItemModel().Items().back()->Item().IsGroup());
        app.GetSettings().dClickGroup = true;
        ::SendMessageA(bar.Handle(), WM_LBUTTONDBLCLK, 0, free);
        // With the setting on, the same plain double click is enough, and a second group is added.
        EXPECT_EQ(app.ItemModel().Items().size(), before + 2);
        // On the strip it is no free area.
        ::SendMessageA(bar.Handle(), WM_LBUTTONDBLCLK, MK_SHIFT, At(1, client.bottom - 3));
        // Shift and the setting would both allow a new group here, so only the place of the click
        // prevents it.
        EXPECT_EQ(app.ItemModel().Items().size(), before + 2);
    });
}

TEST(BarWindow, MoveItemWithoutACurrentItemAsksForOne) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        // Start-up or an earlier command may have left an item current, and the question below
        // appears only when there is none.
        app.ItemModel().SetCurrentItem(nullptr);
        s.boxes.clear();
        ::SendMessageA(bar.Handle(), WM_COMMAND, IDM_BAR_MOVE_ITEM, 0);
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].text, "You must select an item first.");
        EXPECT_EQ(s.boxes[0].caption, "KovDOK");
    });
}

TEST(BarWindow, SwitchingTheTabStyleTradesTheStripHeightForItsWidth) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        app.GetSettings().folderTabs = app::FolderTabs::Top;
        bar.CreateTabFont();
        // Tabs on top use height and no width, and those on the left the reverse; the size check
        // below relies on it.
        const layout::StripSize top = bar.TabStrip();
        ASSERT_EQ(top.width, 0);
        ASSERT_GT(top.height, 8);
        RECT before{};
        ::GetWindowRect(bar.Handle(), &before);

        app.GetSettings().folderTabs = app::FolderTabs::Left;
        bar.CreateTabFont();
        const layout::StripSize left = bar.TabStrip();
        EXPECT_EQ(left.height, 0);
        EXPECT_GT(left.width, 8);
        RECT after{};
        ::GetWindowRect(bar.Handle(), &after);
        // The grid keeps its size while the strip changes sides. If the top strip is 20 high and
        // the left one 30 wide, a bar of 100 by 300 becomes 130 by 280.
        EXPECT_EQ(after.right - after.left, before.right - before.left + left.width);
        EXPECT_EQ(after.bottom - after.top, before.bottom - before.top - top.height);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);

        // Asked again with nothing changed, the bar keeps its size.
        bar.CreateTabFont();
        RECT again{};
        ::GetWindowRect(bar.Handle(), &again);
        // Guards against adding the strip again on each call, which would make the bar grow a
        // little every time.
        EXPECT_TRUE(::EqualRect(&again, &after));
    });
}

TEST(BarWindow, CustomizedMinimizeKeepsTheSmallBarOnItsMonitor) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        app::Settings& settings = app.GetSettings();
        settings.customizedMinimize = true;
        MONITORINFO main{};
        main.cbSize = sizeof main;
        ::GetMonitorInfoA(::MonitorFromWindow(bar.Handle(), MONITOR_DEFAULTTOPRIMARY), &main);
        // The whole monitor is the limit here, not its work area.
        const RECT& m = main.rcMonitor;
        // The smallest place the settings read keeps, and a place on a monitor left of this one
        // that is no longer there.
        const app::SettingsRect places[] = {{-32767, -32767, -32707, -32667}, {m.left - 900, 200, m.left - 840, 300}};
        for (const app::SettingsRect& place : places) {
            // Set while the bar is in its full form, since the small bar's place is taken from
            // this setting when it is made small.
            settings.iconizedRect = place;
            ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
            ASSERT_TRUE(bar.CustomMinimized());
            RECT small{};
            ::GetWindowRect(bar.Handle(), &small);
            // All four edges are checked: a bar whose corner alone was moved onto the monitor
            // could still reach over the other side.
            EXPECT_GE(small.left, m.left) << place.left;
            EXPECT_GE(small.top, m.top) << place.left;
            EXPECT_LE(small.right, m.right) << place.left;
            EXPECT_LE(small.bottom, m.bottom) << place.left;
            ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
            // The bar has to be whole again before the next place is tried, because the same
            // double click toggles between the two forms.
            ASSERT_FALSE(bar.CustomMinimized());
        }
    });
}

TEST(BarWindow, CustomizedMinimizeGoesToTheSmallBarAndRemembersWhereItWasLeft) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        app::Settings& settings = app.GetSettings();
        settings.customizedMinimize = true;
        settings.iconizedRect = app::SettingsRect{500, 300, 560, 400};
        RECT home{};
        ::GetWindowRect(bar.Handle(), &home);

        ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
        ASSERT_TRUE(bar.CustomMinimized());
        RECT small{};
        ::GetWindowRect(bar.Handle(), &small);
        // The monitor test covers places that must be corrected; this one is expected to be used
        // as it is.
        EXPECT_EQ(small.left, 500);
        EXPECT_EQ(small.top, 300);
        // The small form is an ordinary window in the system's eyes, so it must not count as
        // minimized there.
        EXPECT_FALSE(::IsIconic(bar.Handle()));

        // The user moves the small bar, then restores.
        ::SetWindowPos(bar.Handle(), nullptr, 610, 320, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Read back from the window, so the comparison below uses the place it really took.
        RECT moved{};
        ::GetWindowRect(bar.Handle(), &moved);
        ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
        EXPECT_FALSE(bar.CustomMinimized());
        RECT back{};
        ::GetWindowRect(bar.Handle(), &back);
        EXPECT_EQ(back.left, home.left);
        EXPECT_EQ(back.top, home.top);
        EXPECT_EQ(back.right - back.left, home.right - home.left);
        EXPECT_EQ(back.bottom - back.top, home.bottom - home.top);
        // Restoring stores the place the small bar was left at, and the next double click would
        // bring it there instead of to 500, 300.
        EXPECT_EQ(settings.iconizedRect.left, moved.left);
        EXPECT_EQ(settings.iconizedRect.top, moved.top);
        EXPECT_EQ(settings.iconizedRect.right, moved.right);

        // Without the setting the bar minimizes as usual, and a size-code double click is no toggle.
        settings.customizedMinimize = false;
        // A size code opens the preferences instead: they are closed again at once.
        bool preferences = false;
        // The dialog is modal, so the message below would not return while it is open. The cancel
        // is posted and is handled once the dialog runs its own loop.
        kit::SetModalScript([&preferences](kit::Dialog& d) {
            preferences = true;
            ::PostMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTBOTTOM, 0);
        // Removed right after use, because it holds a reference to a local flag and would cancel
        // every later dialog.
        kit::SetModalScript(nullptr);
        EXPECT_TRUE(preferences);
        EXPECT_FALSE(::IsIconic(bar.Handle()));
        ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
        EXPECT_TRUE(::IsIconic(bar.Handle()));
        ::SendMessageA(bar.Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
        // The second double click undoes the first, so the bar is in its normal form when WithBar
        // closes it.
        EXPECT_FALSE(::IsIconic(bar.Handle()));
    });
}

TEST(BarWindow, ToolWindowsTakeTheFirstCellsAndTheButtonsFollow) {
    Session s;
    WithBar(s, [&](app::BarApp& app, bar::BarWindow& bar) {
        // Looked up afresh on each call, so it stays right when the layout changes which button is
        // shown first.
        auto firstVisibleItem = [&]() -> HWND {
            for (const auto& button : app.ItemModel().Items())
                if (app.ItemModel().IsShownOnPage(*button)) return button->Handle();
            return nullptr;
        };
        // Gives a window's place in client coordinates of the bar, which is how the layout metrics
        // give their cells.
        auto placeOf = [&](HWND w) {
            RECT r{};
            ::GetWindowRect(w, &r);
            ::MapWindowPoints(nullptr, bar.Handle(), reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        app.Tools().CloseClock();
        app.Tools().CloseMemory();
        // Gives the layout without tools, from which the shift of the buttons is measured later.
        bar.Relayout();
        const RECT itemBefore = placeOf(firstVisibleItem());
        ASSERT_TRUE(app.Tools().OpenClock());
        ASSERT_TRUE(app.Tools().OpenMemory());
        bar.Relayout();
        const HWND clock = app.Tools().Clock()->Handle();
        const HWND memory = app.Tools().Memory()->Handle();
        const layout::LayoutMetrics m = bar.Metrics();
        const layout::Point first = m.FirstCell();
        // Both tools have to be open and laid out before their places are read.
        const RECT c = placeOf(clock), mem = placeOf(memory);
        EXPECT_TRUE(::IsWindowVisible(clock));
        EXPECT_TRUE(::IsWindowVisible(memory));
        EXPECT_EQ(c.left, first.x);
        EXPECT_EQ(c.top, first.y);
        EXPECT_EQ(c.right - c.left, m.Cell().cx);
        EXPECT_EQ(c.bottom - c.top, m.Cell().cy);
        // One column: the memory tool under the clock, and every button two cells further down.
        EXPECT_EQ(mem.top, first.y + m.Cell().cy);
        // Each tool takes one cell ahead of the buttons. With cells 40 high, a first button at 10
        // moves down to 90.
        EXPECT_EQ(placeOf(firstVisibleItem()).top, itemBefore.top + 2 * m.Cell().cy);
        const items::ItemList& list = app.ItemModel();
        // Only buttons on the shown page take up cells, so the count is made with the same test
        // the layout can ask. With five of them shown the expected number is 8.
        EXPECT_EQ(bar.CellsInUse(), static_cast<int>(2 + 1 + std::count_if(list.Items().begin(), list.Items().end(),
                                                                            [&](const auto& b) { return list.IsShownOnPage(*b); })));

        // A closed tool gives its cell back.
        app.Tools().CloseClock();
        app.Tools().CloseMemory();
        // The handle was kept from before, so this shows that closing destroys the window and does
        // not just hide it.
        EXPECT_FALSE(::IsWindow(clock));
        bar.Relayout();
        // The first button must return to the exact place it had before the tools were opened.
        EXPECT_EQ(placeOf(firstVisibleItem()).top, itemBefore.top);
    });
}

}  // namespace
