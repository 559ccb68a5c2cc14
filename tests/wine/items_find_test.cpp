// The find box with real keys: Ctrl+F on the bar opens it beside the bar, each letter typed
// narrows the list of the items of every group, the arrows choose, Enter starts the chosen item as
// its button would and Esc closes; the focus goes back to the bar.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "bar/BarWindow.h"
#include "hotkeys_input.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "resource.h"
#include "support/LaunchRecord.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using Lines = std::vector<std::string>;

void Tap(WORD vk) { hktest::Chord({vk}); }

// Waits until every key sent so far has been handled: Home or End moves the caret of the box's
// (non-empty) text, which only happens when this thread takes that key from its queue.
bool Settle(HWND box) {
    const HWND field = ::GetDlgItem(box, IDC_FIND_TEXT);
    const auto caret = [&] {
        DWORD start = 0, end = 0;
        ::SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return end;
    };
    const DWORD length = static_cast<DWORD>(::GetWindowTextLengthA(field));
    const bool home = caret() != 0;
    Tap(home ? VK_HOME : VK_END);
    return winetest::PumpUntil([&] { return caret() == (home ? 0 : length); }, 20000);
}

app::BarItem Program(const std::string& path, const std::string& title, int group, const std::string& parameters) {
    app::BarItem item = winetest::ProgramItem(path, title, group);
    item.parameters = parameters;
    return item;
}

class FindBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        winetest::DeleteSettingsKey();
        record_ = winetest::TestFolder("kovfind") + "record" + std::to_string(::GetCurrentProcessId()) + ".txt";
        ::DeleteFileA(record_.c_str());
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());

    }
    void TearDown() override {
        kit::SetModalScript(nullptr);
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        ::DeleteFileA(record_.c_str());
        winetest::DeleteSettingsKey();
    }

    static bool Activate(app::BarApp& app) { return winetest::ActivateBar(app); }
    // The open find box of the bar, or null.
    static HWND Box(app::BarApp& app) {
        for (HWND w = ::FindWindowExA(nullptr, nullptr, "#32770", "Find"); w;
             w = ::FindWindowExA(nullptr, w, "#32770", "Find"))
            if (::GetWindow(w, GW_OWNER) == app.BarHandle() && ::IsWindowVisible(w)) return w;
        return nullptr;
    }
    static HWND OpenWithCtrlF(app::BarApp& app) {
        if (!Activate(app)) return nullptr;
        hktest::Chord({VK_CONTROL, 'F'});
        HWND box = nullptr;
        winetest::PumpUntil([&] { return (box = Box(app)) != nullptr && ::GetFocus() == ::GetDlgItem(box, IDC_FIND_TEXT); },
                            20000);
        return box;
    }
    static bool ListShows(HWND box, const Lines& lines) {
        return winetest::PumpUntil([&] { return winetest::ListBoxLines(::GetDlgItem(box, IDC_FIND_LIST)) == lines; },
                                   20000);
    }
    static Lines Listed(HWND box) { return winetest::ListBoxLines(::GetDlgItem(box, IDC_FIND_LIST)); }
    static int Chosen(HWND box) {
        return static_cast<int>(::SendDlgItemMessageA(box, IDC_FIND_LIST, LB_GETCURSEL, 0, 0));
    }

    std::string record_;
    // The recorder by its file name alone (found beside the test program): the typed letters are
    // to find titles, not the folders of the build.
    const std::string program_ = "kov_record.exe";
};

TEST_F(FindBoxTest, TypingNarrowsEveryGroupsItemsAndEnterStartsTheChosenOneAsItsButtonWould) {
    const std::string dir = winetest::TestFolder("kovfind\\work");
    app::BarItem mail = Program(program_, "Mail", 1, "mail");
    mail.directory = dir;
    mail.runState = app::RunState::Maximized;
    winetest::SeedBar({Program(program_, "Alpha", 0, "alpha"), winetest::GroupItem(1, "Tools"), mail,
                       Program(program_, "Shaman", 1, "shaman"), Program(program_, "Smith Memo", 0, "memo")});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        const HWND box = OpenWithCtrlF(app);
        ASSERT_NE(box, nullptr);
        // Beside the bar, not over it.
        RECT b{}, f{};
        ::GetWindowRect(app.BarHandle(), &b);
        ::GetWindowRect(box, &f);
        EXPECT_TRUE(f.left >= b.right || f.right <= b.left) << f.left << " " << b.left << " " << b.right;

        Tap('M');
        // A title start first, then a word start, then anywhere.
        EXPECT_TRUE(ListShows(box, {"Mail   (Tools)", "Smith Memo", "Shaman   (Tools)"})) << Listed(box).size();
        Tap('A');
        EXPECT_TRUE(ListShows(box, {"Mail   (Tools)", "Shaman   (Tools)"}));
        EXPECT_EQ(Chosen(box), 0);
        const std::pair<WORD, int> steps[] = {{VK_DOWN, 1}, {VK_DOWN, 1}, {VK_UP, 0}, {VK_UP, 0}, {VK_NEXT, 1}};
        for (const auto& [key, chosen] : steps) {  // no wrap at either end
            Tap(key);
            ASSERT_TRUE(Settle(box));
            EXPECT_EQ(Chosen(box), chosen) << key;
        }
        Tap(VK_UP);
        Tap('Q');
        EXPECT_TRUE(ListShows(box, {}));
        Tap(VK_BACK);
        EXPECT_TRUE(ListShows(box, {"Mail   (Tools)", "Shaman   (Tools)"}));

        Tap(VK_RETURN);
        const winetest::Record r = winetest::ReadRecord(record_, 20000);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.at("command"), program_ + " mail");
        EXPECT_EQ(winetest::Lower(r.at("directory")), winetest::Lower(dir.substr(0, dir.size() - 1)));
        EXPECT_EQ(r.at("show"), "3");
        EXPECT_TRUE(winetest::PumpUntil([&] { return Box(app) == nullptr; }, 20000));
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);  // starting an item of another group shows no other page
    }));
}

TEST_F(FindBoxTest, EscapeClosesAndTheFocusGoesBackToTheBar) {
    winetest::SeedBar({Program(program_, "Alpha", 0, "alpha")});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        const HWND box = OpenWithCtrlF(app);
        ASSERT_NE(box, nullptr);
        Tap('A');
        EXPECT_TRUE(ListShows(box, {"Alpha"}));
        EXPECT_TRUE(winetest::StartsNothing([&] {
            Tap(VK_ESCAPE);
            EXPECT_TRUE(winetest::PumpUntil([&] { return !::IsWindow(box); }, 20000));
        }));
        EXPECT_TRUE(winetest::PumpUntil([&] { return ::GetActiveWindow() == app.BarHandle(); }, 20000));
        EXPECT_TRUE(winetest::PumpUntil([&] { return app.Bar()->KeyboardInterface(); }, 20000));
        // The bar's keys work again at once: the box opens anew, empty.
        const HWND again = OpenWithCtrlF(app);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(::GetWindowTextLengthA(::GetDlgItem(again, IDC_FIND_TEXT)), 0);
        EXPECT_TRUE(Listed(again).empty());
        Tap(VK_ESCAPE);
        EXPECT_TRUE(winetest::PumpUntil([&] { return Box(app) == nullptr; }, 20000));
    }));
}

TEST_F(FindBoxTest, ThePromptAsksForParametersAndTheLastStartedComesFirstAmongEquals) {
    app::BarItem asking = Program(program_, "Term Two", 0, "KEPT");
    asking.promptForParameters = true;
    winetest::SeedBar({Program(program_, "Term One", 0, "one"), asking});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        HWND box = OpenWithCtrlF(app);
        ASSERT_NE(box, nullptr);
        for (WORD vk : {'T', 'E', 'R', 'M'}) Tap(vk);
        ASSERT_TRUE(ListShows(box, {"Term One", "Term Two"}));
        Tap(VK_DOWN);
        kit::SetModalScript([](kit::Dialog& d) {
            d.SetItemText(IDC_PROMPT_TEXT, "typed");
            winetest::Click(d.Handle(), IDOK);
        });
        Tap(VK_RETURN);
        EXPECT_EQ(winetest::ReadRecord(record_, 20000)["command"], program_ + " typed");
        kit::SetModalScript(nullptr);
        EXPECT_EQ(winetest::FindItem(app, "Term Two")->Item().parameters, "KEPT");

        box = OpenWithCtrlF(app);
        ASSERT_NE(box, nullptr);
        Tap('T');
        EXPECT_TRUE(ListShows(box, {"Term Two", "Term One"}));
        Tap(VK_ESCAPE);
        EXPECT_TRUE(winetest::PumpUntil([&] { return Box(app) == nullptr; }, 20000));
    }));
}

TEST_F(FindBoxTest, TheMenuEntryOpensTheBox) {
    winetest::SeedBar({Program(program_, "Alpha", 0, "alpha")});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_TRUE(Activate(app));
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_FIND, 0);
        HWND box = nullptr;
        EXPECT_TRUE(winetest::PumpUntil([&] { return (box = Box(app)) != nullptr; }, 20000));
        UINT state = ::GetMenuState(app.Bar()->SystemMenu(), IDM_BAR_FIND, MF_BYCOMMAND);
        EXPECT_NE(state, 0xFFFFFFFFu);
        EXPECT_EQ(state & (MF_GRAYED | MF_DISABLED), 0u);
        if (box) winetest::Click(box, IDCANCEL);
        EXPECT_TRUE(winetest::PumpUntil([&] { return Box(app) == nullptr; }, 20000));
    }));
}

}  // namespace
