// The task list's rule over real top-level windows, and the switch to an entry.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/WineSupport.h"
#include "tools/MemoryTool.h"

namespace {

HWND MakeWindow(const char* title, DWORD style, HWND owner = nullptr) {
    return ::CreateWindowExA(0, "STATIC", title, WS_OVERLAPPED | style, 10, 10, 100, 60, owner, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
}

// The result points into `list`, so it holds only while that vector lives unchanged; null means
// the window was not offered.
const tools::TaskEntry* Find(const std::vector<tools::TaskEntry>& list, HWND window) {
    auto at = std::find_if(list.begin(), list.end(), [&](const tools::TaskEntry& e) { return e.window == window; });
    return at == list.end() ? nullptr : &*at;
}

}  // namespace

TEST(TaskListTest, OffersTitledVisibleUnownedWindowsWithTitlesCutTo38) {
    // 50 characters, so the cut at 38 falls inside a word: "A window whose title is longer than
    // th".
    const std::string longTitle = "A window whose title is longer than the menu takes";
    HWND plain = MakeWindow("Task list plain", WS_VISIBLE);
    HWND longer = MakeWindow(longTitle.c_str(), WS_VISIBLE);
    HWND hidden = MakeWindow("Task list hidden", 0);
    HWND untitled = MakeWindow("", WS_VISIBLE);
    HWND owned = MakeWindow("Task list owned", WS_VISIBLE, plain);
    // A null handle would let the checks for absent windows below pass without testing anything.
    ASSERT_TRUE(plain && longer && hidden && untitled && owned);

    const std::vector<tools::TaskEntry> list = tools::ListTasks();
    ASSERT_NE(Find(list, plain), nullptr);
    EXPECT_EQ(Find(list, plain)->title, "Task list plain");
    ASSERT_NE(Find(list, longer), nullptr);
    EXPECT_EQ(Find(list, longer)->title, longTitle.substr(0, 38));
    EXPECT_EQ(Find(list, hidden), nullptr);
    EXPECT_EQ(Find(list, untitled), nullptr);
    EXPECT_EQ(Find(list, owned), nullptr);

    // `owned` goes before `plain`: destroying an owner also destroys the windows it owns, which
    // would leave a dead handle for the later call.
    for (HWND w : {owned, untitled, hidden, longer, plain}) ::DestroyWindow(w);
}

TEST(TaskListTest, SwitchRestoresAMinimizedWindowAndReportsOneThatIsGone) {
    HWND minimized = MakeWindow("Task list minimized", WS_VISIBLE);
    ASSERT_TRUE(minimized);
    ::ShowWindow(minimized, SW_MINIMIZE);
    // Without this state to start from, the check after the switch would pass even if nothing had
    // been restored.
    ASSERT_TRUE(::IsIconic(minimized));
    // Destroyed at once but kept in the task list, as when a program closes between listing and
    // choosing.
    HWND gone = MakeWindow("Task list gone", WS_VISIBLE);
    ::DestroyWindow(gone);

    winetest::MessageBoxes boxes;
    const std::vector<HWND> tasks{minimized, gone};
    tools::SwitchToTask(nullptr, tasks, 0);
    EXPECT_FALSE(::IsIconic(minimized));
    EXPECT_TRUE(boxes.Calls().empty());

    tools::SwitchToTask(nullptr, tasks, 1);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Problem - Couldn't find Window Handle.\nCan't switch to specified window.");
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK");
    tools::SwitchToTask(nullptr, tasks, 2);  // past the list: nothing
    // `boxes` accumulates its calls, so the count of 1 is still the box for the gone window;
    // another box would make it 2.
    EXPECT_EQ(boxes.Calls().size(), 1u);
    ::DestroyWindow(minimized);
}
