// The toolkit's thread hook: each hook reaches its own handler, swallows or passes on as the
// handler answers, stops a handler's failure at the system's edge, and is gone with its object.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "hotkeys_input.h"
#include "kit/FrameWindow.h"
#include "kit/Hook.h"
#include "support/WineSupport.h"

namespace {

// A top-level window that takes the keyboard and notes the keys that reach it.
class KeyTarget : public kit::FrameWindow {
public:
    std::vector<UINT> downs;

    bool Open() {
        const std::string cls = kit::RegisterWindowClass({"KitHookTarget", 0, nullptr, nullptr, nullptr});
        if (cls.empty() || !Create(cls, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 200, 120})) return false;
        ::SetForegroundWindow(hwnd_);
        ::SetActiveWindow(hwnd_);
        ::SetFocus(hwnd_);
        return ::GetFocus() == hwnd_;
    }

private:
    void OnKeyDown(UINT vk, UINT) { downs.push_back(vk); }
    bool Route(const kit::Msg& m, LRESULT& r) override {
        return table_.Dispatch(*this, m, r) || kit::FrameWindow::Route(m, r);
    }
    static const kit::MessageTable<KeyTarget> table_;
};

const kit::MessageTable<KeyTarget> KeyTarget::table_ = {
    kit::OnKey<&KeyTarget::OnKeyDown>(WM_KEYDOWN),
};

bool IsDown(LPARAM flags) { return (flags & 0x80000000) == 0; }

// The key presses (not releases) a handler saw.
struct Seen {
    std::vector<UINT> keys;
    void Note(WPARAM vk, LPARAM flags) {
        if (IsDown(flags)) keys.push_back(static_cast<UINT>(vk));
    }
};

bool TapAndWaitFor(KeyTarget& target, WORD vk, UINT arrives) {
    hktest::Chord({vk});
    return winetest::PumpUntil([&] { return !target.downs.empty() && target.downs.back() == arrives; });
}

class KitHook : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(target_.Open()); }
    KeyTarget target_;
};

TEST_F(KitHook, HandlerSwallowsWhatItAnswersAndPassesTheRestOn) {
    Seen seen;
    kit::Hook hook;
    ASSERT_TRUE(hook.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM flags) -> std::optional<LRESULT> {
        seen.Note(vk, flags);
        if (vk == 'A') return 1;
        return std::nullopt;
    }));
    EXPECT_TRUE(hook.Installed());
    hktest::Chord({'A'});  // swallowed: input comes in order, so it is done once B arrives
    ASSERT_TRUE(TapAndWaitFor(target_, 'B', 'B'));
    EXPECT_EQ(seen.keys, (std::vector<UINT>{'A', 'B'}));
    EXPECT_EQ(target_.downs, std::vector<UINT>{'B'});
}

TEST_F(KitHook, EachHookReachesItsOwnHandlerAndTheLastInstalledRunsFirst) {
    std::vector<std::string> order;
    kit::Hook first, second;
    ASSERT_TRUE(first.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM flags) -> std::optional<LRESULT> {
        if (IsDown(flags) && vk == 'C') order.push_back("first");
        return std::nullopt;
    }));
    ASSERT_TRUE(second.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM flags) -> std::optional<LRESULT> {
        if (IsDown(flags) && vk == 'C') order.push_back("second");
        return std::nullopt;
    }));
    ASSERT_TRUE(TapAndWaitFor(target_, 'C', 'C'));
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));

    // A swallowing later hook keeps the key from the earlier one.
    order.clear();
    second.Remove();
    ASSERT_TRUE(second.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM flags) -> std::optional<LRESULT> {
        if (vk != 'C') return std::nullopt;
        if (IsDown(flags)) order.push_back("second swallows");
        return 1;
    }));
    hktest::Chord({'C'});
    ASSERT_TRUE(TapAndWaitFor(target_, 'D', 'D'));
    EXPECT_EQ(order, std::vector<std::string>{"second swallows"});
    EXPECT_EQ(target_.downs, (std::vector<UINT>{'C', 'D'}));
}

TEST_F(KitHook, TheHookGoesWithItsObject) {
    Seen seen;
    HHOOK handle = nullptr;
    {
        kit::Hook hook;
        ASSERT_TRUE(hook.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM flags) -> std::optional<LRESULT> {
            seen.Note(vk, flags);
            return std::nullopt;
        }));
        handle = hook.Handle();
        ASSERT_NE(handle, nullptr);
        ASSERT_TRUE(TapAndWaitFor(target_, 'E', 'E'));
    }
    EXPECT_FALSE(::UnhookWindowsHookEx(handle));  // already removed by its owner
    ASSERT_TRUE(TapAndWaitFor(target_, 'F', 'F'));
    EXPECT_EQ(seen.keys, std::vector<UINT>{'E'});
}

TEST_F(KitHook, AFailingHandlerIsReportedAndTheKeyPassedOn) {
    winetest::MessageBoxes boxes;
    kit::Hook hook;
    ASSERT_TRUE(hook.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM flags) -> std::optional<LRESULT> {
        if (vk == 'G' && IsDown(flags)) throw std::runtime_error("key handler failed");
        return 1;  // would swallow, had it not failed
    }));
    ASSERT_TRUE(TapAndWaitFor(target_, 'G', 'G'));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "key handler failed");
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Error");
}

TEST_F(KitHook, AHandlerMayEndItsOwnHook) {
    auto hook = std::make_unique<kit::Hook>();
    int calls = 0;
    ASSERT_TRUE(hook->Install(WH_KEYBOARD, [&](int, WPARAM, LPARAM) -> std::optional<LRESULT> {
        ++calls;
        hook.reset();  // the object and its stored handler go while this runs
        return std::nullopt;
    }));
    ASSERT_TRUE(TapAndWaitFor(target_, 'H', 'H'));
    EXPECT_EQ(hook, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(KitHook, EveryProcedureInUseRefusesAnotherHookUntilOneIsFree) {
    std::array<kit::Hook, kit::Hook::kSlots> all;
    const auto passOn = [](int, WPARAM, LPARAM) -> std::optional<LRESULT> { return std::nullopt; };
    for (kit::Hook& hook : all) ASSERT_TRUE(hook.Install(WH_KEYBOARD, passOn));
    kit::Hook extra;
    EXPECT_FALSE(extra.Install(WH_KEYBOARD, passOn));
    EXPECT_FALSE(extra.Installed());

    // The freed procedure serves the new hook's own handler, not the old one's.
    bool reached = false;
    all[3].Remove();
    ASSERT_TRUE(extra.Install(WH_KEYBOARD, [&](int, WPARAM vk, LPARAM) -> std::optional<LRESULT> {
        if (vk == 'J') reached = true;
        return std::nullopt;
    }));
    ASSERT_TRUE(TapAndWaitFor(target_, 'J', 'J'));
    EXPECT_TRUE(reached);
}

}  // namespace
