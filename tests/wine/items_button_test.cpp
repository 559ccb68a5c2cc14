// Item buttons on a running bar: launching by double click for real, the parameter prompt, the
// return to the main group, making an item current, the context menu and its commands, delete with
// confirmation, drops and the Ctrl move drag.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/BarApp.h"
#include "app/BarItem.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "shell/FakeSysMenu.h"
#include "items/ItemButton.h"
#include "items/ItemPopup.h"
#include "items/Launcher.h"
#include "kit/Dialog.h"
#include "kit/Handles.h"
#include "kit/MessageBox.h"
#include "support/LaunchRecord.h"
#include "support/PopupMenus.h"
#include "support/RunningBar.h"
#include "support/ScreenGrab.h"
#include "support/WineSupport.h"

namespace {

using winetest::Lower;
using winetest::ModuleDirectory;

app::BarItem Program(const std::string& path, const std::string& title, const std::string& directory = "",
                const std::string& parameters = "", int group = 0) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.directory = directory;
    item.parameters = parameters;
    item.owningGroup = group;
    return item;
}

app::BarItem Group(int number, const std::string& title, int owningGroup = 0) {
    app::BarItem item;
    item.path = "KOVGROUP";
    item.title = title;
    item.groupNumber = number;
    item.owningGroup = owningGroup;
    return item;
}

// Stored settings with these items, so the bar starts without any question.
void Seed(const std::vector<app::BarItem>& items, const std::function<void(app::Settings&)>& adjust = {}) {
    ASSERT_TRUE(winetest::SeedBar(items, adjust));
}

// Runs the bar from start-up to its close; `whileRunning` sees it once start-up is over.
void RunBar(const std::function<void(app::BarApp&)>& whileRunning) {
    EXPECT_TRUE(winetest::RunBar(whileRunning)) << "the bar never finished its start-up";
}

items::ItemButton* Find(app::BarApp& app, const std::string& title) { return winetest::FindItem(app, title); }

std::string Titles(app::BarApp& app) {
    std::string t;
    for (const auto& b : app.ItemModel().Items()) t += b->Item().title + ";";
    return t;
}

std::string StoredText(const std::string& name) { return winetest::StoredValue(name); }

using winetest::Record;

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        scratch_ = std::string(temp) + "kovbutton" + std::to_string(::GetCurrentProcessId()) + "\\";
        ::CreateDirectoryA(scratch_.c_str(), nullptr);
        work_ = scratch_ + "work";
        ::CreateDirectoryA(work_.c_str(), nullptr);
        spaced_ = scratch_ + "PROGRAM FILES";
        ::CreateDirectoryA(spaced_.c_str(), nullptr);
        record_ = scratch_ + "record.txt";
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        recorder_ = ModuleDirectory() + "kov_record.exe";
        edit_ = spaced_ + "\\EDIT.EXE";
        ::CopyFileA(recorder_.c_str(), edit_.c_str(), FALSE);
        ::GetCurrentDirectoryA(MAX_PATH, startDirectory_);
    }
    void TearDown() override {
        ::SetCurrentDirectoryA(startDirectory_);
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        ::DeleteFileA(record_.c_str());
        ::DeleteFileA(edit_.c_str());
        ::RemoveDirectoryA(spaced_.c_str());
        ::RemoveDirectoryA(work_.c_str());
        ::RemoveDirectoryA(scratch_.c_str());
    }

    Record WaitForRecord() { return winetest::ReadRecord(record_); }

    static void DoubleClick(items::ItemButton& b, UINT keys = 0) {
        ::SendMessageA(b.Handle(), WM_LBUTTONDBLCLK, keys, MAKELPARAM(5, 5));
    }
    static void Click(items::ItemButton& b, POINT at = {5, 5}, UINT keys = 0) {
        ::SendMessageA(b.Handle(), WM_LBUTTONDOWN, keys | MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageA(b.Handle(), WM_LBUTTONUP, keys, MAKELPARAM(at.x, at.y));
    }

    std::string scratch_, work_, spaced_, record_, recorder_, edit_;
    char startDirectory_[MAX_PATH] = {};
};

TEST_F(Buttons, DoubleClickStartsTheProgramInItsDirectoryWithItsParameters) {
    app::BarItem maximized = Program(recorder_, "Maxi");
    maximized.runState = app::RunState::Maximized;
    Seed({Program(recorder_, "Recorder", work_, "-p  1"), Program(edit_, "Edit"), maximized});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        items::ItemButton* rec = Find(app, "Recorder");
        ASSERT_NE(rec, nullptr);
        DoubleClick(*rec);
        Record r = WaitForRecord();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r["command"], recorder_ + " -p  1");
        EXPECT_EQ(Lower(r["directory"]), Lower(work_));
        EXPECT_EQ(r["show"], "1");
        EXPECT_EQ(r["title"], "Recorder");
        EXPECT_EQ(rec->Item().parameters, "-p  1");

        // Shift starts it minimized whatever its run state.
        items::ItemButton* maxi = Find(app, "Maxi");
        ASSERT_NE(maxi, nullptr);
        DoubleClick(*maxi);
        EXPECT_EQ(WaitForRecord()["show"], "3");
        DoubleClick(*maxi, MK_SHIFT);
        r = WaitForRecord();
        EXPECT_EQ(r["show"], "2");
        EXPECT_EQ(r["command"], recorder_);  // no trailing space without parameters

        // A path with a space is the application name; its file name starts the command line.
        DoubleClick(*Find(app, "Edit"));
        r = WaitForRecord();
        EXPECT_EQ(r["command"], "EDIT.EXE");
        // The program's directory stays where the last launch with a directory took it.
        EXPECT_EQ(Lower(r["directory"]), Lower(work_));

        // A button deleted while its launch indicator runs takes the indicator with it.
        EXPECT_TRUE(items::LaunchIndicatorOn());
        app.ItemModel().DeleteItem(*Find(app, "Edit"));
        EXPECT_FALSE(items::LaunchIndicatorOn());
    });
    EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].text);
}

// The directory box comes once; the program then starts where the bar is instead of failing on the
// same directory with a second box that blames a program that exists.
TEST_F(Buttons, MissingDirectoryIsNamedAndTheProgramStillStarts) {
    const std::string gone = scratch_ + "gone";
    Seed({Program(recorder_, "Lost", gone)});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        ::SetCurrentDirectoryA(work_.c_str());
        DoubleClick(*Find(app, "Lost"));
        const Record r = WaitForRecord();
        ASSERT_FALSE(r.empty()) << "nothing was started";
        EXPECT_EQ(Lower(r.at("directory")), Lower(work_));
        EXPECT_EQ(r.at("command"), recorder_);
    });
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].caption, "Error switching directory");
    EXPECT_EQ(Lower(boxes.Calls()[0].text), Lower(gone));
}

std::function<void()> g_onPosted;
LRESULT CALLBACK PostedProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_APP && g_onPosted) {
        auto run = std::move(g_onPosted);
        g_onPosted = nullptr;
        run();
        return 0;
    }
    return ::DefWindowProcA(hwnd, message, w, l);
}

// One-off parameters belong to their launch alone: another launch of the item that comes in while
// the first pumps its messages (a click, the item's key) starts with the item's own.
TEST_F(Buttons, OneOffParametersReachOnlyTheirOwnLaunch) {
    Seed({Program(recorder_, "Recorder", "", "own")});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        items::ItemButton* b = Find(app, "Recorder");
        ASSERT_NE(b, nullptr);
        const std::string innerRecord = scratch_ + "inner.txt";
        std::string seenMeanwhile = "<not run>";
        HWND window = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PostedProc));
        g_onPosted = [&] {
            seenMeanwhile = b->Item().parameters;
            ::SetEnvironmentVariableA("KOV_RECORD_FILE", innerRecord.c_str());
            items::LaunchItem(*b, 0);
            ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        };
        ::PostMessageA(window, WM_APP, 0, 0);
        items::LaunchWithParameters(*b, std::string("one-off"));
        const Record outer = WaitForRecord();
        const Record inner = winetest::ReadRecord(innerRecord);
        ::DestroyWindow(window);
        g_onPosted = nullptr;
        EXPECT_EQ(seenMeanwhile, "own");
        ASSERT_FALSE(outer.empty());
        ASSERT_FALSE(inner.empty());
        EXPECT_EQ(outer.at("command"), recorder_ + " one-off");
        EXPECT_EQ(inner.at("command"), recorder_ + " own");
        EXPECT_EQ(b->Item().parameters, "own");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Buttons, FailedStartShowsTheProgramAndReturnToTopStillHappens) {
    const std::string missing = scratch_ + "MISSING.EXE";
    Seed({Group(1, "Tools"), Program(missing, "Missing", "", "", 1), Program(recorder_, "Recorder", "", "", 1)},
         [](app::Settings& s) { s.returnToTop = true; });
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        app.ItemModel().SelectGroup(1);
        DoubleClick(*Find(app, "Missing"));
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text,
                  missing + "\nError Running Application" + winetest::SystemReason(ERROR_FILE_NOT_FOUND, missing));
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK");

        app.ItemModel().SelectGroup(1);
        DoubleClick(*Find(app, "Recorder"));
        EXPECT_FALSE(WaitForRecord().empty());
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
        EXPECT_FALSE(::IsWindowVisible(Find(app, "Recorder")->Handle()));
    });
}

TEST_F(Buttons, ParameterPromptReplacesTheParametersForOneLaunchAndCancelStartsNothing) {
    app::BarItem asking = Program(recorder_, "Asking", "", "KEPT");
    asking.promptForParameters = true;
    Seed({asking});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        items::ItemButton* b = Find(app, "Asking");
        ASSERT_NE(b, nullptr);
        HWND promptOwner = nullptr;
        kit::SetModalScript([&](kit::Dialog& d) {
            promptOwner = ::GetWindow(d.Handle(), GW_OWNER);
            winetest::Click(d.Handle(), IDCANCEL);
        });
        EXPECT_TRUE(winetest::StartsNothing([&] { DoubleClick(*b); }));
        EXPECT_EQ(b->Item().parameters, "KEPT");
        EXPECT_EQ(promptOwner, app.BarHandle());  // the button's top-level window

        kit::SetModalScript([](kit::Dialog& d) {
            d.SetItemText(1304, "README.TXT /X");
            winetest::Click(d.Handle(), IDOK);
        });
        DoubleClick(*b);
        EXPECT_EQ(WaitForRecord()["command"], recorder_ + " README.TXT /X");
        EXPECT_EQ(b->Item().parameters, "KEPT");
        kit::SetModalScript(nullptr);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Buttons, ReleaseMakesTheButtonCurrentAndLaunchesOnlyInsideWithSingleClick) {
    Seed({Program(recorder_, "One"), Program(recorder_, "Two", "", "second")},
         [](app::Settings& s) { s.singleLClick = true; });
    RunBar([&](app::BarApp& app) {
        items::ItemButton* one = Find(app, "One");
        items::ItemButton* two = Find(app, "Two");
        // Let go outside: current, nothing started.
        EXPECT_TRUE(winetest::StartsNothing([&] { Click(*one, POINT{-50, -50}); }));
        EXPECT_EQ(app.ItemModel().CurrentItem(), one);
        EXPECT_TRUE(one->IsCurrent());

        Click(*two);
        EXPECT_EQ(app.ItemModel().CurrentItem(), two);
        EXPECT_TRUE(two->IsCurrent());
        EXPECT_FALSE(one->IsCurrent());
        EXPECT_EQ(WaitForRecord()["command"], recorder_ + " second");
    });
}

TEST_F(Buttons, ClickWithoutSingleClickOnlySelects) {
    Seed({Program(recorder_, "One")});
    RunBar([&](app::BarApp& app) {
        EXPECT_TRUE(winetest::StartsNothing([&] { Click(*Find(app, "One")); }));
        EXPECT_EQ(app.ItemModel().CurrentItem(), Find(app, "One"));
    });
}

std::string EntryText(HMENU menu, UINT position) {
    char text[256] = {};
    ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

bool Enabled(HMENU menu, UINT command) {
    return (::GetMenuState(menu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

TEST_F(Buttons, ContextMenuNamesTheItemAndEnablesByKind) {
    app::BarItem keyed = Program(recorder_, "Recorder", "", "from menu");
    keyed.key = 'R';
    Seed({keyed, Group(1, "Tools"), Program(recorder_, "Plain")});
    RunBar([&](app::BarApp& app) {
        struct Seen {
            std::string first;
            std::map<UINT, bool> enabled;
            POINT at;
            HWND owner;
        };
        std::vector<Seen> seen;
        UINT choose = 0;
        winetest::PopupMenus menus([&](const winetest::OpenPopup& call) {
            Seen s{EntryText(call.menu, 0), {}, call.at, call.owner};
            for (UINT c : {40016u, 40012u, 40015u, 40029u, 40021u, 40010u, 40032u}) s.enabled[c] = Enabled(call.menu, c);
            seen.push_back(s);
            return choose;
        });
        for (const char* title : {"Recorder", "Tools", "Plain"}) {
            items::ItemButton* b = Find(app, title);
            ASSERT_NE(b, nullptr) << title;
            ::SendMessageA(b->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
            EXPECT_EQ(app.ItemModel().CurrentItem(), b) << title;
        }
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].first, "Recorder   Key: R");
        EXPECT_EQ(seen[1].first, "Tools   (No Key)");
        EXPECT_EQ(seen[2].first, "Plain   (No Key)");
        const std::map<UINT, bool> ordinary{{40016, true}, {40012, true}, {40015, true}, {40029, true},
                                            {40021, true}, {40010, true}, {40032, false}};
        const std::map<UINT, bool> group{{40016, false}, {40012, false}, {40015, false}, {40029, true},
                                         {40021, true},  {40010, true},  {40032, true}};
        EXPECT_EQ(seen[0].enabled, ordinary);
        EXPECT_EQ(seen[1].enabled, group);
        EXPECT_EQ(seen[0].owner, app.BarHandle());
        // Under the button's bottom-left corner.
        RECT r{};
        ::GetWindowRect(Find(app, "Recorder")->Handle(), &r);
        POINT corner{0, 0};
        RECT client{};
        ::GetClientRect(Find(app, "Recorder")->Handle(), &client);
        corner.y = client.bottom;
        ::ClientToScreen(Find(app, "Recorder")->Handle(), &corner);
        EXPECT_EQ(seen[0].at.x, corner.x);
        EXPECT_EQ(seen[0].at.y, corner.y);

        // Asked for with Shift (as the bar does for a tab), the menu opens at the given point of the bar.
        seen.clear();
        Find(app, "Plain")->ShowContextMenu(MK_SHIFT | MK_CONTROL, POINT{10, 20});
        ASSERT_EQ(seen.size(), 1u);
        POINT onBar{10, 20};
        ::ClientToScreen(app.BarHandle(), &onBar);
        EXPECT_EQ(seen[0].at.x, onBar.x);
        EXPECT_EQ(seen[0].at.y, onBar.y);

        // "Launch" chosen from the menu reaches the bar and starts the current item.
        choose = 40016;
        ::SendMessageA(Find(app, "Recorder")->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        EXPECT_EQ(WaitForRecord()["command"], recorder_ + " from menu");
        choose = 40015;
        ::SendMessageA(Find(app, "Recorder")->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        EXPECT_EQ(WaitForRecord()["show"], "2");
        choose = 40012;
        kit::SetModalScript([](kit::Dialog& d) {
            d.SetItemText(1304, "typed");
            winetest::Click(d.Handle(), IDOK);
        });
        ::SendMessageA(Find(app, "Recorder")->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        EXPECT_EQ(WaitForRecord()["command"], recorder_ + " typed");
        EXPECT_EQ(Find(app, "Recorder")->Item().parameters, "from menu");
        kit::SetModalScript(nullptr);
    });
}

// The drive tool's buttons come with their own window class; their menu is made ready the same way.
TEST(ItemPopup, DriveItemLaunchesButTakesNoParameters) {
    kit::Menu menu(::LoadMenuA(kit::Instance(), "ICON_MENU"));
    HMENU popup = ::GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    app::BarItem drive = Program("KOVDRIVE", "Drive C", "", "C:\\");
    drive.key = 'c';
    items::PrepareItemPopup(popup, drive);
    EXPECT_EQ(EntryText(popup, 0), "Drive C   Key: c");
    EXPECT_EQ(::GetMenuItemID(popup, 0), 40016u);
    const std::map<UINT, bool> expected{{40016, true}, {40012, false}, {40015, false}, {40029, true},
                                        {40021, true}, {40010, true},  {40032, false}};
    for (const auto& [command, on] : expected) EXPECT_EQ(Enabled(popup, command), on) << command;
}

TEST_F(Buttons, SingleRightClickLaunchesUnlessShiftOrCtrlIsHeld) {
    Seed({Program(recorder_, "Rec")}, [](app::Settings& s) { s.singleRClick = true; });
    RunBar([&](app::BarApp& app) {
        int menus = 0;
        winetest::PopupMenus watch([&](const winetest::OpenPopup&) {
            ++menus;
            return 0u;
        });
        items::ItemButton* b = Find(app, "Rec");
        ::SendMessageA(b->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        EXPECT_FALSE(WaitForRecord().empty());
        EXPECT_EQ(menus, 0);
        for (UINT keys : {static_cast<UINT>(MK_SHIFT), static_cast<UINT>(MK_CONTROL)}) {
            EXPECT_TRUE(winetest::StartsNothing([&] { ::SendMessageA(b->Handle(), WM_RBUTTONUP, keys, MAKELPARAM(4, 4)); }))
                << keys;
        }
        EXPECT_EQ(menus, 2);
    });
}

TEST_F(Buttons, DeleteAsksAndRemovesOnlyOnYes) {
    Seed({Program(recorder_, "Keep"), Group(1, "Tools"), Program(recorder_, "InTools", "", "", 1),
          Group(2, "Sub", 1), Program(recorder_, "InSub", "", "", 2)});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        items::ItemButton* tools = Find(app, "Tools");
        Click(*tools);
        boxes.Queue(IDNO);
        ::SendMessageA(app.BarHandle(), WM_COMMAND, 40010, 0);
        EXPECT_EQ(Titles(app), "Keep;Tools;InTools;Sub;InSub;");
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "Tools\nDo You Really Want To Remove This From The Bar?");
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK - Delete Item");
        EXPECT_EQ(boxes.Calls()[0].type, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(boxes.Calls()[0].owner, tools->Handle());

        // Yes: the group and what it holds directly go (its subgroup's item too); what the subgroup
        // holds stays.
        ::SendMessageA(app.BarHandle(), WM_COMMAND, 40010, 0);
        EXPECT_EQ(Titles(app), "Keep;InSub;");
        EXPECT_EQ(app.ItemModel().CurrentItem(), nullptr);
        EXPECT_EQ(StoredText("NumApps"), "2");

        // Without a current item the command does nothing.
        ::SendMessageA(app.BarHandle(), WM_COMMAND, 40010, 0);
        EXPECT_EQ(boxes.Calls().size(), 2u);
    });
}

// Which buttons the system is asked to show, hide, move or size; every such call makes it go over
// all of the bar's child windows, so on a bar of hundreds of items only the buttons that change
// may get one.
std::map<HWND, int>* g_placed = nullptr;
LRESULT CALLBACK WatchPlacement(int code, WPARAM w, LPARAM l) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(l);
    if (code == HC_ACTION && g_placed && m->message == WM_WINDOWPOSCHANGING) ++(*g_placed)[m->hwnd];
    return ::CallNextHookEx(nullptr, code, w, l);
}

TEST_F(Buttons, DeleteTouchesOnlyTheButtonsThatMove) {
    std::vector<app::BarItem> items;
    for (int i = 0; i < 40; ++i) items.push_back(Program("C:\\APPS\\P" + std::to_string(i) + ".EXE", "P" + std::to_string(i)));
    items.push_back(Group(1, "Other"));
    for (int i = 0; i < 20; ++i)
        items.push_back(Program("C:\\APPS\\Q" + std::to_string(i) + ".EXE", "Q" + std::to_string(i), "", "", 1));
    Seed(items);
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        app.ItemModel().SelectGroup(0);  // the page as every group switch leaves it
        RECT cellOfDeleted{}, moved{};
        ::GetWindowRect(Find(app, "P35")->Handle(), &cellOfDeleted);
        std::map<HWND, int> placed;
        g_placed = &placed;
        HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROC, &WatchPlacement, nullptr, ::GetCurrentThreadId());
        Click(*Find(app, "P35"));
        ::SendMessageA(app.BarHandle(), WM_COMMAND, 40010, 0);  // answered Yes
        ::UnhookWindowsHookEx(hook);
        g_placed = nullptr;
        ASSERT_EQ(Find(app, "P35"), nullptr);
        for (const auto& b : app.ItemModel().Items()) {
            const std::string& title = b->Item().title;
            // The buttons of the page after the deleted one move up a cell: P36 to P39 and the group.
            const bool shifted = title == "Other" || (title[0] == 'P' && std::stoi(title.substr(1)) > 35);
            if (!shifted) {
                EXPECT_EQ(placed[b->Handle()], 0) << title;
            }
        }
        for (int i = 36; i < 40; ++i) {
            EXPECT_GE(placed[Find(app, "P" + std::to_string(i))->Handle()], 1) << i;
        }
        // The next button took the deleted one's cell; the other group's buttons stay hidden.
        ::GetWindowRect(Find(app, "P36")->Handle(), &moved);
        EXPECT_TRUE(::EqualRect(&moved, &cellOfDeleted));
        EXPECT_TRUE(::IsWindowVisible(Find(app, "P36")->Handle()));
        EXPECT_FALSE(::IsWindowVisible(Find(app, "Q3")->Handle()));
    });
}

TEST_F(Buttons, DroppedFileStartsTheProgramWithTheFirstFile) {
    Seed({Program(recorder_, "Rec", "", "ignored")});
    RunBar([&](app::BarApp& app) {
        items::ItemButton* b = Find(app, "Rec");
        EXPECT_TRUE(::GetWindowLongA(b->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
        ::SendMessageA(b->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeDrop({"C:\\A.TXT", "C:\\B.TXT"})), 0);
        EXPECT_EQ(WaitForRecord()["command"], recorder_ + " C:\\A.TXT");
    });
}

// Real mouse input from a second thread while the bar's thread holds the mouse in the drag.
void CtrlDrag(POINT from, POINT to) {
    auto send = [](DWORD flags, WORD key = 0, bool keyUp = false) {
        INPUT in{};
        if (key) {
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = key;
            in.ki.dwFlags = keyUp ? KEYEVENTF_KEYUP : 0;
        } else {
            in.type = INPUT_MOUSE;
            in.mi.dwFlags = flags;
        }
        ::SendInput(1, &in, sizeof in);
    };
    ::SetCursorPos(from.x, from.y);
    ::Sleep(100);
    send(0, VK_CONTROL);
    send(MOUSEEVENTF_LEFTDOWN);
    ::Sleep(300);
    for (int i = 1; i <= 10; ++i) {
        ::SetCursorPos(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
        ::Sleep(30);
    }
    ::Sleep(200);
    send(MOUSEEVENTF_LEFTUP);
    send(0, VK_CONTROL, true);
}

// The drag from a second thread, handled here until every input it made has been dealt with (the
// drag loop reads the mouse's state, so a loaded machine may see the moves only afterwards).
void DragAndSettle(POINT from, POINT to) {
    std::atomic<bool> done{false};
    std::thread mouse([&] {
        CtrlDrag(from, to);
        done = true;
    });
    winetest::PumpUntil([&] { return done.load(); });
    mouse.join();
    winetest::PumpUntil([] { return HIWORD(::GetQueueStatus(QS_INPUT)) == 0 && ::GetCapture() == nullptr; });
}

POINT CentreOf(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(Buttons, CtrlDragOntoAnotherButtonMovesItBeforeThatOne) {
    // Without the clock and memory cells the bar's stored size shows all three buttons.
    Seed({Program(recorder_, "A"), Program(recorder_, "B"), Program(recorder_, "C")}, [](app::Settings& settings) {
        settings.clockTool = false;
        settings.memoryTool = false;
    });
    RunBar([&](app::BarApp& app) {
        ::SetForegroundWindow(app.BarHandle());
        winetest::PumpUntil([&] { return ::GetForegroundWindow() == app.BarHandle(); });
        DragAndSettle(CentreOf(Find(app, "C")->Handle()), CentreOf(Find(app, "A")->Handle()));
        EXPECT_EQ(Titles(app), "C;A;B;");
        // Saved in the new order.
        EXPECT_NE(StoredText("APP0").find(",0,C,"), std::string::npos) << StoredText("APP0");
        EXPECT_NE(StoredText("APP1").find(",0,A,"), std::string::npos) << StoredText("APP1");
    });
}

TEST_F(Buttons, PressedFollowsTheMouseWhileTheButtonIsHeld) {
    Seed({Program(recorder_, "Rec")});
    RunBar([&](app::BarApp& app) {
        const DWORD starts = winetest::ProcessesStarted();
        items::ItemButton* b = Find(app, "Rec");
        ::SendMessageA(b->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        EXPECT_TRUE(b->IsPressed());
        EXPECT_EQ(::GetCapture(), b->Handle());
        ::SendMessageA(b->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-30, 4));
        EXPECT_FALSE(b->IsPressed());
        ::SendMessageA(b->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 3));
        EXPECT_TRUE(b->IsPressed());
        ::SendMessageA(b->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(-30, 4));
        EXPECT_FALSE(b->IsPressed());
        EXPECT_NE(::GetCapture(), b->Handle());
        // Not held any more: moving over it changes nothing.
        ::SendMessageA(b->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        EXPECT_FALSE(b->IsPressed());
        EXPECT_EQ(winetest::ProcessesStarted(), starts);
    });
}

TEST_F(Buttons, CaptureTakenAwayWhileHeldEndsThePressForEveryButton) {
    Seed({Program(recorder_, "Rec"), Program(recorder_, "Other")});
    RunBar([&](app::BarApp& app) {
        const DWORD starts = winetest::ProcessesStarted();
        items::ItemButton* b = Find(app, "Rec");
        items::ItemButton* other = Find(app, "Other");
        ASSERT_TRUE(b && other);
        ::SendMessageA(b->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        ASSERT_TRUE(b->IsPressed());
        // A box or menu takes the mouse: the release goes to it, never to the button.
        ::SetCapture(app.BarHandle());
        EXPECT_FALSE(b->IsPressed());
        ::ReleaseCapture();
        POINT inside{3, 3};
        ::SendMessageA(other->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
        ::SendMessageA(b->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
        EXPECT_FALSE(other->IsPressed());
        EXPECT_FALSE(b->IsPressed());

        // The held button deleted before its release: no other button takes the press over.
        ::SendMessageA(b->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        ASSERT_TRUE(b->IsPressed());
        app.ItemModel().DeleteItem(*b);
        ::SendMessageA(other->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
        EXPECT_FALSE(other->IsPressed());
        EXPECT_EQ(winetest::ProcessesStarted(), starts);
    });
}

TEST_F(Buttons, ToolsTakeTheirOwnRouteAndStartNothing) {
    Seed({Group(1, "Tools"), Program(recorder_, "Inner", "", "", 1), Program("KOVPRINT", "Print")});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        const DWORD starts = winetest::ProcessesStarted();
        DoubleClick(*Find(app, "Tools"));
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 1);
        EXPECT_TRUE(::IsWindowVisible(Find(app, "Inner")->Handle()));
        app.ItemModel().SelectGroup(0);

        items::ItemButton* print = Find(app, "Print");
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Print), print);
        DoubleClick(*print);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text,
                  "This is the PRINT Tool.  You must start this\ntool by dragging a document to it.");
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Print Tool");
        EXPECT_EQ(boxes.Calls()[0].owner, print->Handle());
        EXPECT_EQ(winetest::ProcessesStarted(), starts);
        // Neither start set the launch indicator.
        EXPECT_FALSE(items::LaunchIndicatorOn());
    });
}

TEST_F(Buttons, MinimizeOnUseMinimizesTheBarOnceAndKeepsItMinimized) {
    Seed({Program(recorder_, "Rec")}, [](app::Settings& s) { s.minimizeWin = true; });
    RunBar([&](app::BarApp& app) {
        EXPECT_FALSE(::IsIconic(app.BarHandle()));
        DoubleClick(*Find(app, "Rec"));
        EXPECT_FALSE(WaitForRecord().empty());
        EXPECT_TRUE(::IsIconic(app.BarHandle()));
        DoubleClick(*Find(app, "Rec"));
        EXPECT_FALSE(WaitForRecord().empty());
        EXPECT_TRUE(::IsIconic(app.BarHandle()));
        ::ShowWindow(app.BarHandle(), SW_RESTORE);
    });
}

TEST_F(Buttons, IconsFromFilesAreOwnedAndReleasedToolIconsAreShared) {
    app::BarItem runWithIcon = Program("KOVRUN", "Run");
    runWithIcon.iconFile = "C:\\windows\\notepad.exe";
    app::BarItem noIcons = Program(recorder_ + "x", "NoIcons");
    noIcons.iconFile = scratch_ + "record.txt";  // a file without icons
    Seed({Program("C:\\windows\\notepad.exe", ""), runWithIcon, Group(1, "Tools"), noIcons});
    RunBar([&](app::BarApp& app) {
        items::ItemButton* notepad = Find(app, "notepad");  // the title taken from the path
        ASSERT_NE(notepad, nullptr);
        items::ItemButton* run = Find(app, "Run");
        items::ItemButton* group = Find(app, "Tools");
        items::ItemButton* none = Find(app, "NoIcons");
        ASSERT_TRUE(run && group && none);
        EXPECT_EQ(none->Icon(), app.GetPalette().DefaultIcon());
        EXPECT_EQ(group->Icon(), app.GetPalette().ToolIcon(app::ToolId::Group));
        // An icon file of its own replaces the tool's picture; the tool stays registered.
        EXPECT_NE(run->Icon(), app.GetPalette().ToolIcon(app::ToolId::Run));
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Run), run);

        const HICON owned = notepad->Icon();
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(owned, &info));
        ::DeleteObject(info.hbmMask);
        ::DeleteObject(info.hbmColor);
        app.ItemModel().DeleteItem(*notepad);
        EXPECT_FALSE(::GetIconInfo(owned, &info));  // destroyed with its button
        app.ItemModel().DeleteItem(*run);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Run), nullptr);
        const HICON shared = group->Icon();
        app.ItemModel().DeleteItem(*group);
        EXPECT_TRUE(::GetIconInfo(shared, &info));
        ::DeleteObject(info.hbmMask);
        ::DeleteObject(info.hbmColor);
    });
}

TEST_F(Buttons, CtrlDragOntoAGroupTabMovesItIntoThatGroup) {
    Seed({Program(recorder_, "A"), Group(1, "Tools"), Program(recorder_, "B")}, [](app::Settings& s) {
        s.folderTabs = app::FolderTabs::Top;
        s.mainLeft = 200;
        s.mainTop = 200;
        s.mainWidth = 300;
        s.mainHeight = 120;
    });
    RunBar([&](app::BarApp& app) {
        ::SetForegroundWindow(app.BarHandle());
        ::RedrawWindow(app.BarHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        winetest::PumpFor(300);
        // A point on the tab of group 1, found through the bar's own hit test.
        std::optional<POINT> onTab;
        RECT client{};
        ::GetClientRect(app.BarHandle(), &client);
        for (int y = 0; y < client.bottom && !onTab; y += 2)
            for (int x = 0; x < client.right && !onTab; x += 2)
                if (app.Bar()->TabAt(POINT{x, y}) == std::optional<int>(1)) onTab = POINT{x + 2, y + 2};
        ASSERT_TRUE(onTab.has_value());
        POINT to = *onTab;
        ::ClientToScreen(app.BarHandle(), &to);
        ASSERT_EQ(::WindowFromPoint(to), app.BarHandle());

        DragAndSettle(CentreOf(Find(app, "B")->Handle()), to);
        EXPECT_EQ(Find(app, "B")->Item().owningGroup, 1);
        EXPECT_FALSE(::IsWindowVisible(Find(app, "B")->Handle()));  // the main group is still shown
        EXPECT_NE(StoredText("APP2").find("#0@1"), std::string::npos) << StoredText("APP2");

        // Let go on the bar away from any tab, or outside the bar: nothing changes.
        RECT bar{};
        ::GetWindowRect(app.BarHandle(), &bar);
        DragAndSettle(CentreOf(Find(app, "A")->Handle()), POINT{bar.right + 100, bar.bottom + 100});
        EXPECT_EQ(Titles(app), "A;Tools;B;");
        EXPECT_EQ(Find(app, "A")->Item().owningGroup, 0);
    });
}

TEST_F(Buttons, TextDocumentItemOpensInNotepad) {
    // The extension's link to the text file type, which every Windows has and a fresh prefix lacks.
    HKEY key = nullptr;
    const bool hadTxt = ::RegOpenKeyA(HKEY_CLASSES_ROOT, ".txt", &key) == ERROR_SUCCESS;
    if (hadTxt) ::RegCloseKey(key);
    else ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, ".txt", REG_SZ, "txtfile", 0), ERROR_SUCCESS);
    const std::string doc = scratch_ + "kovreadme.txt";
    std::ofstream(doc) << "opened from the bar\r\n";
    Seed({Program(doc, "")});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        items::ItemButton* b = Find(app, "kovreadme");
        ASSERT_NE(b, nullptr);
        DoubleClick(*b);
        HWND notepad = nullptr;
        EXPECT_TRUE(
            winetest::PumpUntil([&] { return (notepad = winetest::FindNotepadWith("kovreadme")) != nullptr; }));
        if (notepad) {
            DWORD pid = 0;
            ::GetWindowThreadProcessId(notepad, &pid);
            ::PostMessageA(notepad, WM_CLOSE, 0, 0);
            if (HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid)) {
                if (::WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) ::TerminateProcess(process, 0);
                ::CloseHandle(process);
            }
        }
    });
    if (!hadTxt) winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, ".txt");
    ::DeleteFileA(doc.c_str());
    EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].text);
}

// An item whose path and directory are ten times their buffers: the launch refuses with the
// usual texts, and nothing is started or overrun.
TEST_F(Buttons, OversizedItemIsRefusedWithTheLaunchTexts) {
    const std::string longPath = "C:\\" + std::string(2997, 'P') + ".EXE";
    const std::string longDir = "C:\\" + std::string(2997, 'D');
    Seed({});
    winetest::MessageBoxes boxes;
    RunBar([&](app::BarApp& app) {
        const DWORD starts = winetest::ProcessesStarted();
        // Made on the running bar, as an import or a drop makes them: the stored settings are read
        // through a buffer of their own.
        items::ItemButton* path = app.ItemModel().CreateItem(Program(longPath, "LongPath"));
        items::ItemButton* dir = app.ItemModel().CreateItem(Program(recorder_, "LongDir", longDir));
        ASSERT_TRUE(path && dir);
        EXPECT_EQ(path->Item().path, longPath);  // kept whole, never cut into another program
        DoubleClick(*path);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, longPath.substr(0, 399) + "\nError Running Application");
        EXPECT_EQ(winetest::ProcessesStarted(), starts);
        // The directory that cannot be entered is named; the program then starts without it.
        DoubleClick(*dir);
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[1].text, longDir.substr(0, 299));
        EXPECT_EQ(boxes.Calls()[1].caption, "Error switching directory");
        EXPECT_EQ(WaitForRecord()["command"], recorder_);
    });
}

// ---- what the screen shows ----

// The screen's pixels in `r`; saved as a BMP under KOV_SHOT_DIR when that is set.
winetest::ScreenGrab Grab(const RECT& r, const std::string& name) {
    winetest::ScreenGrab grab(r);
    char dir[MAX_PATH] = {};
    if (::GetEnvironmentVariableA("KOV_SHOT_DIR", dir, MAX_PATH)) grab.Save(std::string(dir) + "\\" + name + ".bmp");
    return grab;
}

POINT ScreenOf(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(hwnd, &p);
    return p;
}

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

std::string g_menuShotName;

// Runs inside the menu's own loop: the open menu is grabbed with the bar, then closed.
void CALLBACK GrabMenuAndClose(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (HWND menu = ::FindWindowA("#32768", nullptr)) {
        RECT all = WindowRect(app::BarApp::Get().BarHandle());
        const RECT r = WindowRect(menu);
        ::UnionRect(&all, &all, &r);
        ::InflateRect(&all, 10, 10);
        Grab(all, g_menuShotName);
    }
    ::EndMenu();
}

// The bar on screen at each icon size: a plain button, the current one with its red frame, a
// pressed one with its bevel turned round, and the icon stretched to the size.
TEST_F(Buttons, ScreenShowsTheStatesAtEachIconSize) {
    const std::string notepad = "C:\\windows\\notepad.exe";
    const std::string regedit = "C:\\windows\\regedit.exe";
    for (int size : {16, 24, 32}) {
        SCOPED_TRACE(size);
        Seed({Program(notepad, "Notepad"), Program(regedit, "Registry"), Group(1, "Tools"), Program(recorder_, "Recorder")},
             [size](app::Settings& s) {
                 s.iconSize = s.iconCellWidth = s.iconCellHeight = size;
                 s.showTitles = size == 24 ? app::TitleMode::No : app::TitleMode::Yes;
                 s.titleRowHeight = size == 24 ? 0 : 15;
                 s.mainLeft = 200;
                 s.mainTop = 200;
                 s.mainWidth = 4 * (size + 6) + 60;
                 s.mainHeight = 2 * (size + 6 + 15) + 40;
             });
        RunBar([&](app::BarApp& app) {
            items::ItemButton* current = Find(app, "Notepad");
            items::ItemButton* pressed = Find(app, "Registry");
            items::ItemButton* plain = Find(app, "Tools");
            ASSERT_TRUE(current && pressed && plain);
            Click(*current, POINT{-500, -500});
            ::SendMessageA(pressed->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
            EXPECT_TRUE(pressed->IsPressed());
            ::RedrawWindow(app.BarHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            winetest::PumpFor(300);
            RECT client{};
            ::GetClientRect(current->Handle(), &client);
            const RECT cell = WindowRect(current->Handle());
            EXPECT_EQ(cell.right - cell.left, size + 6);  // the bordered window fills its cell
            RECT around = WindowRect(app.BarHandle());
            InflateRect(&around, 10, 10);
            const winetest::ScreenGrab grab = Grab(around, "items-bar" + std::to_string(size));
            ASSERT_FALSE(grab.Empty());
            const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
            const COLORREF white = RGB(255, 255, 255);
            EXPECT_EQ(grab.At(ScreenOf(current->Handle(), 2, client.bottom / 2)), RGB(255, 0, 0));
            EXPECT_EQ(grab.At(ScreenOf(current->Handle(), 0, 0)), white);
            EXPECT_EQ(grab.At(ScreenOf(pressed->Handle(), 0, 0)), shadow);
            EXPECT_EQ(grab.At(ScreenOf(pressed->Handle(), client.right - 1, client.bottom - 1)), white);
            EXPECT_EQ(grab.At(ScreenOf(plain->Handle(), 0, 0)), white);
            EXPECT_EQ(grab.At(ScreenOf(plain->Handle(), client.right - 1, client.bottom - 1)), shadow);
            // The group icon fills its square: no light grey of the background right inside it.
            int background = 0;
            for (int y = 3; y < size + 3; ++y)
                for (int x = 3; x < size + 3; ++x)
                    if (grab.At(ScreenOf(plain->Handle(), x, y)) == RGB(192, 192, 192)) ++background;
            EXPECT_LT(background, size * size / 2);

            // The menus of an ordinary and of a group item, as they are shown.
            for (items::ItemButton* b : {current, plain}) {
                g_menuShotName = "items-menu-" + b->Item().title;
                const UINT_PTR t = ::SetTimer(nullptr, 0, 400, &GrabMenuAndClose);
                ::SendMessageA(b->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
                ::KillTimer(nullptr, t);
            }
            ::SendMessageA(pressed->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(-500, -500));
            EXPECT_FALSE(pressed->IsPressed());
        });
    }
}

}  // namespace
