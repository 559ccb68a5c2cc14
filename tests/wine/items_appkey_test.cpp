// The bar's keyboard interface with real key events: the arrows move the current item over the
// buttons of the group shown, Enter and the item keys start items, and the bar's own keys reach
// its commands.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/BarApp.h"
#include "bar/BarWindow.h"
#include "hotkeys_input.h"
#include "items/AppKeyHook.h"
#include "items/ItemButton.h"
#include "support/LaunchRecord.h"
#include "support/PopupMenus.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/MemoryTool.h"
#include "tools/ToolWindows.h"

namespace {

using hktest::Chord;
// Named values for the second argument of hktest::SendKey, where true means a release.
constexpr bool kDown = false, kUp = true;
// Sends the key events exactly as listed. Chord pairs each press with one release, so it cannot
// imitate a key held down, which arrives as several presses before a single release.
void Press(std::initializer_list<std::pair<WORD, bool>> keys) {
    for (const auto& [vk, up] : keys) hktest::SendKey(vk, up);
}
void Tap(WORD vk) { Chord({vk}); }
void CtrlTap(WORD vk) { Chord({VK_CONTROL, vk}); }

// A `key` of 0 gives the item no key of its own. The cast goes through unsigned char so that a
// character above 127 does not turn negative where char is signed.
app::BarItem Item(const std::string& path, const std::string& title, char key, int group = 0,
             const std::string& parameters = "") {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.key = static_cast<unsigned char>(key);
    item.owningGroup = group;
    item.parameters = parameters;
    return item;
}

// `number` is what the members of the group carry as their owningGroup: Group(1, "Tools") holds
// the items made with group 1.
app::BarItem Group(int number, const std::string& title) {
    app::BarItem item;
    item.path = "KOVGROUP";
    item.title = title;
    item.groupNumber = number;
    return item;
}

std::string CurrentTitle(app::BarApp& app) {
    return app.ItemModel().CurrentItem() ? app.ItemModel().CurrentItem()->Item().title : "<none>";
}

// Every test starts and ends without the settings key and the record file. The file's path travels
// in an environment variable, which must be set before the bar starts a program, because a child
// process gets its copy of the environment when it is created.
class AppKeys : public ::testing::Test {
protected:
    void SetUp() override {
        winetest::DeleteSettingsKey();
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // The process id keeps test programs running at the same time from sharing one record
        // file.
        record_ = std::string(temp) + "kovappkey" + std::to_string(::GetCurrentProcessId()) + ".txt";
        ::DeleteFileA(record_.c_str());
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        recorder_ = winetest::ModuleDirectory() + "kov_record.exe";
    }
    void TearDown() override {
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        ::DeleteFileA(record_.c_str());
        winetest::DeleteSettingsKey();
    }

    static bool Activate(app::BarApp& app) { return winetest::ActivateBar(app); }
    // Injected keys take effect only once the bar's messages are handled, so the title is polled
    // while pumping. False means that it did not appear within 20 seconds.
    static bool WaitForCurrent(app::BarApp& app, const std::string& title) {
        return winetest::PumpUntil([&] { return CurrentTitle(app) == title; }, 20000);
    }

    std::string record_, recorder_;
};

TEST_F(AppKeys, ArrowsWalkTheShownButtonsAndWrapAround) {
    winetest::SeedBar({Item(recorder_, "Alpha", 'A'), Item(recorder_, "Beta", 0), Group(1, "Tools"),
                       Item(recorder_, "Delta", 'D', 1)});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_TRUE(items::AppKeyHookInstalled());
        ASSERT_TRUE(Activate(app));
        // Each step starts from the item the step before left current, so the order matters. The
        // ring is Alpha, Beta, Tools: Right from Tools wraps to Alpha, and Left from Alpha wraps
        // back to Tools. Down steps forward like Right, Up back like Left.
        const char* const walk[][2] = {
            {"right", "Alpha"}, {"right", "Beta"}, {"down", "Tools"}, {"right", "Alpha"},  // Delta is in group 1
            {"left", "Tools"},  {"up", "Beta"},
        };
        for (const auto& step : walk) {
            const std::string key = step[0];
            Tap(key == "right" ? VK_RIGHT : key == "down" ? VK_DOWN : key == "left" ? VK_LEFT : VK_UP);
            EXPECT_TRUE(WaitForCurrent(app, step[1])) << key << " gave " << CurrentTitle(app);
        }
        // A key held down moves the mark once: the repeats are passed on.
        Press({{VK_RIGHT, kDown}, {VK_RIGHT, kDown}, {VK_RIGHT, kDown}, {VK_RIGHT, kUp}});
        // From Beta the held key must give Tools, and Left then returns to Beta. Had all three
        // presses counted, the mark would have gone Tools, Alpha, Beta, and Left would give Alpha.
        Tap(VK_LEFT);
        EXPECT_TRUE(WaitForCurrent(app, "Beta")) << CurrentTitle(app);
        EXPECT_TRUE(app.ItemModel().CurrentItem()->IsCurrent());
    }));
}

TEST_F(AppKeys, EnterAndItemKeysStartItemsWithoutSwitchingTheGroup) {
    winetest::SeedBar({Item(recorder_, "Alpha", 'A', 0, "alpha"), Group(1, "Tools"),
                       Item(recorder_, "Delta", 'D', 1, "delta"), Item(recorder_, "Echo", 'e', 1, "echo"),
                       Item(recorder_, "Papa", 'P', 1, "papa")});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_TRUE(Activate(app));
        Tap(VK_RIGHT);
        ASSERT_TRUE(WaitForCurrent(app, "Alpha"));
        Tap(VK_RETURN);
        EXPECT_EQ(winetest::ReadRecord(record_, 20000)["command"], recorder_ + " alpha");

        // Besides the exact match of D, two keys lie 0x20 below the item's character: E (0x45)
        // starts the item keyed 'e' (0x65), and the digit 0 (0x30) the one keyed 'P' (0x50).
        const std::pair<WORD, const char*> keys[] = {{'D', " delta"}, {'E', " echo"}, {'0', " papa"}};
        for (const auto& [vk, parameters] : keys) {
            // Injected keys go to whichever window has the focus, and the program started just
            // before may have taken it.
            ASSERT_TRUE(Activate(app));
            Tap(vk);
            EXPECT_EQ(winetest::ReadRecord(record_, 20000)["command"], recorder_ + parameters) << char(vk);
            // The three items belong to group 1 while group 0 is shown: an item key reaches an
            // item off the page and leaves the page as it is.
            EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);
        }
    }));
}

TEST_F(AppKeys, EscapeGoesUpAndCtrlMWithoutAnItemSaysSo) {
    winetest::SeedBar({Item(recorder_, "Alpha", 'A'), Group(1, "Tools"), Item(recorder_, "Delta", 'D', 1)});
    winetest::MessageBoxes boxes;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        // The group is selected through the model, so that the first Escape has a level to go up
        // from.
        app.ItemModel().SelectGroup(1);
        ASSERT_TRUE(Activate(app));
        Tap(VK_ESCAPE);
        EXPECT_TRUE(winetest::PumpUntil([&] { return app.ItemModel().CurrentGroup() == 0; }, 20000));
        // On the main group the main group shows itself again, which ends the current item.
        Tap(VK_RIGHT);
        ASSERT_TRUE(WaitForCurrent(app, "Alpha"));
        Tap(VK_ESCAPE);
        EXPECT_TRUE(WaitForCurrent(app, "<none>"));
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);

        ASSERT_EQ(app.ItemModel().CurrentItem(), nullptr);
        CtrlTap('M');
        EXPECT_TRUE(winetest::PumpUntil([&] { return !boxes.Calls().empty(); }, 20000));
        // Stops here when no box came, since front() on an empty list is undefined.
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Texts().front(), "You must select an item first.");
    }));
}

// Alt+Space with the half-height caption opens the bar's own menu below the caption's box, Alt+T
// the memory tool's task list at its corner; the bar's keys are off while either is open.
TEST_F(AppKeys, AltKeysOpenTheBarsMenusWithTheKeysOffMeanwhile) {
    winetest::SeedBar({Item(recorder_, "Alpha", 'A')}, [](app::Settings& s) { s.halfHeightCaption = true; });
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_TRUE(app.Bar()->HalfCaption());
        tools::MemoryTool* memory = app.Tools().Memory();
        ASSERT_NE(memory, nullptr);
        // Both points start in client coordinates and are turned into screen coordinates below, as
        // the popup's position is compared on the screen. With a caption metric of 19, the box's y
        // is 19 / 2 - 1 = 8.
        POINT box{-1, ::GetSystemMetrics(SM_CYCAPTION) / 2 - 1}, corner{0, 0};
        ::ClientToScreen(app.BarHandle(), &box);
        ::ClientToScreen(memory->Handle(), &corner);
        const struct {
            WORD key;
            HMENU menu;  // null: any
            POINT at;
        } cases[] = {{VK_SPACE, app.Bar()->SystemMenu(), box}, {'T', nullptr, corner}};
        for (const auto& c : cases) {
            std::optional<winetest::OpenPopup> seen;
            // Starts as true so that the check below passes only if the callback really ran and
            // found the keys off.
            bool keysOnMeanwhile = true;
            // Declared after the variables its callback captures, so it is destroyed before them
            // at the end of each pass.
            winetest::PopupMenus menus([&](const winetest::OpenPopup& p) {
                seen = p;
                keysOnMeanwhile = app.Bar()->KeyboardInterface();
                return 0u;
            });
            ASSERT_TRUE(Activate(app));
            Chord({VK_MENU, c.key});
            ASSERT_TRUE(winetest::PumpUntil([&] { return seen.has_value(); }, 20000)) << c.key;
            if (c.menu) {
                EXPECT_EQ(seen->menu, c.menu);
            }
            EXPECT_EQ(seen->owner, app.BarHandle());
            EXPECT_EQ(seen->at.x, c.at.x) << c.key;
            EXPECT_EQ(seen->at.y, c.at.y) << c.key;
            EXPECT_FALSE(keysOnMeanwhile) << c.key;
            // The keys come back only after the menu has closed, and the next pass needs them on.
            EXPECT_TRUE(winetest::PumpUntil([&] { return app.Bar()->KeyboardInterface(); }, 20000));
        }
    }));
}

// Drives the keyboard move from a timer, since the move loop has the thread meanwhile: once the
// loop runs, three Left presses, then (once the pointer the loop moves has gone left) the end key.
struct KeyboardMove {
    HWND bar = nullptr;
    WORD endKey = VK_ESCAPE;
    // 0 waits for the move loop to start, 1 for the pointer to go left, 2 for the loop to end.
    int phase = 0;
    // Tick count at the last change of phase. The unsigned difference stays right even when the
    // counter wraps.
    DWORD since = 0;
    POINT entry{};
    bool entered = false, keysOnMeanwhile = true, pointerMoved = false, done = false;
    std::function<bool()> keysOn;
};
// A timer procedure gets no user pointer, hence the global. It points to a local of the test and
// is used without a null check, so it must be set before the timer starts and cleared only after
// the timer is killed.
KeyboardMove* g_move = nullptr;

// Both the move flag and the capture on the bar itself are required. A failed query counts as not
// moving.
bool InMoveLoop(HWND bar) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(bar, nullptr), &info) && (info.flags & GUI_INMOVESIZE) &&
           info.hwndCapture == bar;
}

// Each tick does the work of one phase at most and returns, because the move loop can handle the
// injected keys only after this procedure has given the thread back.
void CALLBACK DriveMove(HWND, UINT, UINT_PTR, DWORD) {
    KeyboardMove& m = *g_move;
    const DWORD waited = ::GetTickCount() - m.since;
    switch (m.phase) {
    case 0:
        // There is no limit here: if the move never starts, the test's own 60 second wait runs
        // out.
        if (!InMoveLoop(m.bar)) return;
        m.entered = true;
        // The key state and the pointer's position are taken before the arrows are sent, as the
        // later comparison needs the place where the move began.
        m.keysOnMeanwhile = m.keysOn();
        ::GetCursorPos(&m.entry);
        for (int i = 0; i < 3; ++i) Tap(VK_LEFT);
        m.phase = 1;
        m.since = ::GetTickCount();
        return;
    case 1: {
        POINT now{};
        ::GetCursorPos(&now);
        m.pointerMoved = now.x < m.entry.x;
        // After 10 seconds the end key is sent even if the pointer stood still, so the loop still
        // ends and the test reports pointerMoved as false.
        if (!m.pointerMoved && waited < 10000) return;
        Tap(m.endKey);
        m.phase = 2;
        m.since = ::GetTickCount();
        return;
    }
    default:
        if (!InMoveLoop(m.bar)) {
            m.done = true;
            return;
        }
        // A loop the end key did not end is ended as a button release would, so the test goes on.
        if (waited > 10000) ::PostMessageA(m.bar, WM_LBUTTONUP, 0, 0);
        return;
    }
}

// Alt+M moves the bar by keyboard with the bar's keys off: the arrows move the bar, not the frame;
// Escape puts it back; Enter ends the move where it is and starts nothing.
TEST_F(AppKeys, AltMMovesTheBarWithTheBarsKeysOff) {
    winetest::SeedBar({Item(recorder_, "Alpha", 'A', 0, "alpha"), Item(recorder_, "Beta", 'B', 0, "beta")});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        const HWND bar = app.BarHandle();
        ASSERT_TRUE(Activate(app));
        Tap(VK_RIGHT);
        ASSERT_TRUE(WaitForCurrent(app, "Alpha"));
        for (const WORD endKey : {VK_ESCAPE, VK_RETURN}) {
            ASSERT_TRUE(Activate(app));
            RECT before{};
            ::GetWindowRect(bar, &before);
            KeyboardMove move;
            move.bar = bar;
            move.endKey = endKey;
            move.since = ::GetTickCount();
            move.keysOn = [&] { return app.Bar()->KeyboardInterface(); };
            g_move = &move;
            // A timer without a window is still dispatched by the move's own message loop, so
            // DriveMove runs while the test's pump is held up inside it.
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, &DriveMove);
            // Counted before the chord, so that any program started during the move shows up as a
            // difference.
            const DWORD started = winetest::ProcessesStarted();
            Chord({VK_MENU, 'M'});
            const bool ended = winetest::PumpUntil([&] { return move.done; }, 60000);
            ::KillTimer(nullptr, timer);
            g_move = nullptr;
            ASSERT_TRUE(ended) << endKey;
            EXPECT_TRUE(move.entered) << endKey;
            EXPECT_FALSE(move.keysOnMeanwhile) << endKey;
            EXPECT_TRUE(move.pointerMoved) << "the arrows did not reach the move, key " << endKey;
            RECT after{};
            ::GetWindowRect(bar, &after);
            if (endKey == VK_ESCAPE) {
                EXPECT_TRUE(::EqualRect(&after, &before)) << after.left << " was " << before.left;
            } else {
                EXPECT_LT(after.left, before.left);
            }
            // If the arrows had moved the frame as well, three Left steps over two items would go
            // Beta, Alpha, Beta and end on the wrong one.
            EXPECT_EQ(CurrentTitle(app), "Alpha") << endKey;
            EXPECT_EQ(winetest::ProcessesStarted(), started) << "the move started the framed item, key " << endKey;
            EXPECT_TRUE(winetest::PumpUntil([&] { return app.Bar()->KeyboardInterface(); }, 20000)) << endKey;
        }
    }));
}

}  // namespace
