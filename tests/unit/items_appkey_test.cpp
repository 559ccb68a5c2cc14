/*
 * Tests how a keystroke becomes an action of the button bar, and the two helpers that pick a
 * button by key or by arrow. DecideAppKey takes the hook code, key, keystroke data, Ctrl state and
 * an AppKeyState, and returns a single AppKeyAction. The first test runs a table against the full
 * state built by Active(); the second changes parts of that state and checks the rows that depend
 * on them. Inputs and results are plain values, so no window or hook is needed.
 */
#include <gtest/gtest.h>

#include "items/AppKeyRules.h"

using items::AppKeyAction;
using items::AppKeyState;
using items::DecideAppKey;

namespace {

constexpr std::uint32_t kAlt = items::kKeyAltBit;

// The baseline with an item selected and both tools present. halfCaption keeps its default, under
// which Alt+Space gives ReturnZero. Each caller gets its own copy to change.
AppKeyState Active() {
    AppKeyState s;
    s.interfaceOn = true;
    s.hasCurrentItem = true;
    s.memoryTool = true;
    s.notesTool = true;
    return s;
}

struct KeyCase {
    const char* what;
    unsigned key;
    std::uint32_t data;
    bool ctrl;
    AppKeyAction expected;
};

// The modifier picks the row before the key does: M is MoveBar with Alt, MoveTo with Ctrl and
// ItemKey alone. Nothing and PassOn are different answers: an unassigned Alt or Ctrl letter gives
// Nothing, while F1, Tab, repeats and releases give PassOn.
TEST(AppKeys, DecisionTableTopToBottom) {
    const KeyCase cases[] = {
        {"Alt+Space, standard caption", 0x20, kAlt, false, AppKeyAction::ReturnZero},
        {"Space", 0x20, 0, false, AppKeyAction::ItemMenu},
        {"Ctrl+Space falls to the Ctrl row", 0x20, 0, true, AppKeyAction::Nothing},
        {"Alt+M", 'M', kAlt, false, AppKeyAction::MoveBar},
        {"Alt+T", 'T', kAlt, false, AppKeyAction::TaskList},
        {"Alt+Down", 0x28, kAlt, false, AppKeyAction::MinimizeRestore},
        {"Alt+Up", 0x26, kAlt, false, AppKeyAction::MinimizeRestore},
        {"Enter", 0x0D, 0, false, AppKeyAction::Launch},
        {"Alt+Enter", 0x0D, kAlt, false, AppKeyAction::Properties},
        {"Ctrl+N", 'N', 0, true, AppKeyAction::NewNote},
        {"Ctrl+T", 'T', 0, true, AppKeyAction::TagAlong},
        {"Ctrl+M", 'M', 0, true, AppKeyAction::MoveTo},
        {"Ctrl+G", 'G', 0, true, AppKeyAction::GoTo},
        {"Ctrl+F", 'F', 0, true, AppKeyAction::Find},
        {"Ctrl+Home", 0x24, 0, true, AppKeyAction::Preferences},
        {"Home", 0x24, 0, false, AppKeyAction::ItemMenu},
        {"Ctrl+Insert", 0x2D, 0, true, AppKeyAction::NewGroup},
        {"Insert", 0x2D, 0, false, AppKeyAction::NewItem},
        {"Page Up", 0x21, 0, false, AppKeyAction::UpOneGroup},
        {"Escape", 0x1B, 0, false, AppKeyAction::UpOneGroup},
        {"Ctrl+Escape", 0x1B, 0, true, AppKeyAction::UpOneGroup},
        {"Down", 0x28, 0, false, AppKeyAction::NextItem},
        {"Right", 0x27, 0, false, AppKeyAction::NextItem},
        {"Ctrl+Right", 0x27, 0, true, AppKeyAction::NextItem},
        {"Up", 0x26, 0, false, AppKeyAction::PreviousItem},
        {"Left", 0x25, 0, false, AppKeyAction::PreviousItem},
        {"Alt+X", 'X', kAlt, false, AppKeyAction::Nothing},
        {"Ctrl+X", 'X', 0, true, AppKeyAction::Nothing},
        {"X", 'X', 0, false, AppKeyAction::ItemKey},
        {"0", '0', 0, false, AppKeyAction::ItemKey},
        {"keypad 0", 0x60, 0, false, AppKeyAction::ItemKey},
        {"keypad 3", 0x63, 0, false, AppKeyAction::ItemKey},
        {"keypad 4 is passed on", 0x64, 0, false, AppKeyAction::PassOn},
        {"F1 is passed on", 0x70, 0, false, AppKeyAction::PassOn},
        {"Tab is passed on", 0x09, 0, false, AppKeyAction::PassOn},
        {"auto-repeated Down is passed on", 0x28, items::kKeyRepeatBit, false, AppKeyAction::PassOn},
        {"a release is passed on", 'X', items::kKeyUpBit, false, AppKeyAction::PassOn},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(DecideAppKey(0, c.key, c.data, c.ctrl, Active()), c.expected) << c.what;
}

TEST(AppKeys, StateChangesTheRowsThatDependOnIt) {
    AppKeyState s = Active();
    s.halfCaption = true;
    EXPECT_EQ(DecideAppKey(0, 0x20, kAlt, false, s), AppKeyAction::BarSystemMenu);

    s = Active();
    // Space, Enter and Home act on the current item and so do nothing without one. Ctrl+M has its
    // own answer, NoItemSelected, which lets the caller tell the two situations apart.
    s.hasCurrentItem = false;
    EXPECT_EQ(DecideAppKey(0, 0x20, 0, false, s), AppKeyAction::Nothing);
    EXPECT_EQ(DecideAppKey(0, 0x0D, 0, false, s), AppKeyAction::Nothing);
    EXPECT_EQ(DecideAppKey(0, 0x24, 0, false, s), AppKeyAction::Nothing);
    EXPECT_EQ(DecideAppKey(0, 'M', 0, true, s), AppKeyAction::NoItemSelected);

    s = Active();
    // Alt+T and Ctrl+N give TaskList and NewNote in the full state, so the missing tools alone
    // turn them into Nothing.
    s.memoryTool = false;
    s.notesTool = false;
    EXPECT_EQ(DecideAppKey(0, 'T', kAlt, false, s), AppKeyAction::Nothing);
    EXPECT_EQ(DecideAppKey(0, 'N', 0, true, s), AppKeyAction::Nothing);

    s = Active();
    // Down would be NextItem in the full state. The last check goes back to a fresh Active(), so
    // there only the negative hook code can cause PassOn.
    s.interfaceOn = false;
    EXPECT_EQ(DecideAppKey(0, 0x28, 0, false, s), AppKeyAction::PassOn);
    EXPECT_EQ(DecideAppKey(-1, 0x28, 0, false, Active()), AppKeyAction::PassOn);
}

// The first argument is the item's key, the second the key code pressed; the item's key must equal
// the code or be 32 more. 'e' is 0x65, which is 0x45 + 32, so it matches the E key, but the rule
// does not work the other way round.
TEST(AppKeys, ItemKeysMatchTheirCodeOrThirtyTwoAbove) {
    EXPECT_TRUE(items::ItemKeyMatches('E', 'E'));
    EXPECT_TRUE(items::ItemKeyMatches('e', 'E'));   // lower-case key on the E key
    EXPECT_TRUE(items::ItemKeyMatches('P', '0'));   // 0x50 - 0x30 = 32
    EXPECT_TRUE(items::ItemKeyMatches('`', 0x60));  // keypad 0
    EXPECT_FALSE(items::ItemKeyMatches('E', 'e'));
    EXPECT_FALSE(items::ItemKeyMatches('F', 'E'));
    // 0x20 - 32 is 0, so both arguments are equal here, yet an item without a key must not match.
    EXPECT_FALSE(items::ItemKeyMatches(0, 0x20 - 32));
}

TEST(AppKeys, ArrowWalkWrapsOverReachableButtons) {
    // Only 1 and 3 can be reached. Forward from 3 the walk tries 4, 0 and then 1. With no current
    // button it starts at the end it moves away from, giving 1 forward and 3 backward.
    const std::vector<bool> reach{false, true, false, true, false};
    EXPECT_EQ(items::StepReachable(reach, 1, true), 3u);
    EXPECT_EQ(items::StepReachable(reach, 3, true), 1u);   // wraps past the end
    EXPECT_EQ(items::StepReachable(reach, 1, false), 3u);  // wraps past the start
    EXPECT_EQ(items::StepReachable(reach, 4, false), 3u);  // from an unreachable current
    EXPECT_EQ(items::StepReachable(reach, std::nullopt, true), 1u);
    EXPECT_EQ(items::StepReachable(reach, std::nullopt, false), 3u);
    EXPECT_EQ(items::StepReachable({false, true}, 1, true), 1u);  // the only one comes round again
    // With nothing reachable the walk must end after one round and return no index, instead of
    // circling forever. The empty list below has no position to wrap to at all.
    EXPECT_EQ(items::StepReachable({false, false, false}, 0, true), std::nullopt);
    EXPECT_EQ(items::StepReachable({false, false}, std::nullopt, false), std::nullopt);
    EXPECT_EQ(items::StepReachable({}, std::nullopt, true), std::nullopt);
}

}  // namespace
