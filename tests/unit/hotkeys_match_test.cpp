/*
 * Tests the rule that decides whether a keystroke seen by a keyboard hook is the chosen hot key,
 * and the record and display text that carry the choice. A table of cases feeds MatchesHotKey one
 * keystroke at a time. Alt comes with the keystroke's flags, while Ctrl and Shift are asked for
 * through FakeKeyDown, which answers from globals set before the call. The cost test uses the same
 * function to count the questions.
 */
#include "keyhook/HotKeyMatch.h"

#include <gtest/gtest.h>

#include "hotkeys/HotKeySpec.h"

using namespace keyhook;

namespace {

// The key state the match asks for, set per case; the match may ask only after the key matched.
bool g_ctrl = false;
bool g_shift = false;
// Grows on every FakeKeyDown call and is not reset by the table cases, so a test that reads it
// must zero it first.
int g_asked = 0;
// Answers false for keys other than Ctrl and Shift. A match that asked here for Alt, rather than
// reading the flags, would fail the Alt rows.
bool FakeKeyDown(int vk) {
    ++g_asked;
    return vk == kVirtualControl ? g_ctrl : vk == kVirtualShift ? g_shift : false;
}

constexpr std::uint32_t kAltHeld = kAltDownFlag;

struct MatchCase {
    const char* what;
    int hookCode;
    std::uint32_t vk;
    std::uint32_t flags;
    bool ctrl;
    bool shift;
    std::uint16_t modifiers;
    std::uint32_t key;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in MatchCase's namespace;
// otherwise a case is printed as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.what; }

class MatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, FollowsTheFiveTests) {
    const MatchCase& c = GetParam();
    g_ctrl = c.ctrl;
    g_shift = c.shift;
    EXPECT_EQ(MatchesHotKey(c.hookCode, c.vk, c.flags, c.modifiers, c.key, &FakeKeyDown), c.matches) << c.what;
}

constexpr std::uint16_t kAltCtrl = kAltBit | kCtrlBit;
constexpr std::uint16_t kCtrlShift = kCtrlBit | kShiftBit;
constexpr std::uint32_t kR = 0x52, kF5 = 0x74;
// Keystroke flags of a release: transition and previous state set. Not tested by the rule.
constexpr std::uint32_t kRelease = 0xC0000000u;

// The modifiers are a minimum: a missing one prevents the match, an extra one does not. Key 0
// means no hot key is set, so it must not match even a keystroke whose code is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchTest,
    ::testing::Values(
        MatchCase{"Alt+Ctrl+R", 0, kR, kAltHeld, true, false, kAltCtrl, kR, true},
        MatchCase{"its release", 0, kR, kAltHeld | kRelease, true, false, kAltCtrl, kR, true},
        MatchCase{"peeked, not removed (HC_NOREMOVE)", 3, kR, kAltHeld, true, false, kAltCtrl, kR, true},
        MatchCase{"negative code", -1, kR, kAltHeld, true, false, kAltCtrl, kR, false},
        MatchCase{"another key", 0, 0x53, kAltHeld, true, false, kAltCtrl, kR, false},
        MatchCase{"Ctrl+R without Alt", 0, kR, 0, true, false, kAltCtrl, kR, false},
        MatchCase{"Alt+R without Ctrl", 0, kR, kAltHeld, false, false, kAltCtrl, kR, false},
        MatchCase{"extra Shift still matches", 0, kR, kAltHeld, true, true, kAltCtrl, kR, true},
        MatchCase{"Ctrl+Shift+F5", 0, kF5, 0, true, true, kCtrlShift, kF5, true},
        MatchCase{"Ctrl+Alt+Shift+F5 for Ctrl+Shift+F5", 0, kF5, kAltHeld, true, true, kCtrlShift, kF5, true},
        MatchCase{"Ctrl+F5 for Ctrl+Shift+F5", 0, kF5, 0, true, false, kCtrlShift, kF5, false},
        MatchCase{"empty set: bare key", 0, kR, 0, false, false, 0, kR, true},
        MatchCase{"unknown bits are ignored", 0, kR, 0, false, false, 0x8000, kR, true},
        MatchCase{"no key set, key 0 sent", 0, 0, kAltHeld, true, true, kAltCtrl, 0, false},
        MatchCase{"no key set, empty set", 0, 0, 0, false, false, 0, 0, false}));

TEST(MatchCostTest, ANonMatchingKeyAsksForNoKeyState) {
    g_asked = 0;
    for (std::uint32_t vk = 1; vk < 256; ++vk) {
        // All three modifiers are required and Alt is held, so only the key comparison can keep
        // the count at zero.
        if (vk != kR) MatchesHotKey(0, vk, kAltHeld, kAltCtrl | kShiftBit, kR, &FakeKeyDown);
    }
    EXPECT_EQ(g_asked, 0);
    // Both are held so that a match which stops at the first missing modifier still reaches its
    // second question.
    g_ctrl = g_shift = true;
    MatchesHotKey(0, kR, kAltHeld, kAltCtrl | kShiftBit, kR, &FakeKeyDown);
    EXPECT_EQ(g_asked, 2);  // at most two key-state questions
}

// The program's record and the library's view of it are the same bytes.
TEST(RecordTest, LibraryReadsTheProgramsRecord) {
    hotkeys::HotKeySpec hotKey;
    hotKey.modifiers = kCtrlShift;
    hotKey.key = kF5;
    const auto* record = reinterpret_cast<const HotKeyRecord*>(&hotKey);
    EXPECT_EQ(record->modifiers, kCtrlShift);
    EXPECT_EQ(record->key, kF5);
    const hotkeys::HotKeySpec def = hotkeys::DefaultHotKeySpec();
    EXPECT_EQ(def.modifiers, 0x110);
    EXPECT_EQ(def.key, 0x52u);
    EXPECT_EQ(def.text.View(), "Alt+Ctrl+R");
}

TEST(DisplayTextTest, CutsAtThirtyOneCharacters) {
    hotkeys::DisplayText text(std::string(40, 'x'));
    EXPECT_EQ(text.View().size(), hotkeys::kDisplayTextCapacity);
    // A short text over a full buffer: none of the earlier x characters may show after it, in
    // either accessor.
    text.Assign("Ctrl+F5");
    EXPECT_EQ(text.View(), "Ctrl+F5");
    EXPECT_STREQ(text.CStr(), "Ctrl+F5");
}

}  // namespace
