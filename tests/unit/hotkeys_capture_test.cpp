/*
 * Checks how key presses in a hot key field turn into a combination, its text and the state of
 * Install. Compose is tested first as a plain function from modifiers and a key to a result.
 * HotKeyCapture is then driven by sequences of messages; it updates the shared HotKeySpec and
 * returns the changes, which the fixture applies to its own copy of the field. State carries over
 * between the messages of a test, so their order is part of each case.
 */
#include "hotkeys/HotKeyCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace hotkeys;

namespace {

struct ComposeCase {
    std::uint16_t modifiers;
    std::uint32_t key;
    const char* keyName;
    const char* text;
    // The key Compose is expected to return, 0 when it accepts no main key; the text then shows
    // the modifiers alone.
    std::uint32_t keySet;
    bool installable;
};

void PrintTo(const ComposeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ComposeTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, BuildsTextKeyAndInstallState) {
    const ComposeCase& c = GetParam();
    const Composition got = Compose(c.modifiers, c.key, c.keyName);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.key, c.keySet);
    EXPECT_EQ(got.installable, c.installable);
}

// The table keeps only the pointer from c_str(), so this string must outlive the tests. "Ctrl+"
// and 29 letters make 34 characters, over the limit of 29.
const std::string kLongName(29, 'K');

INSTANTIATE_TEST_SUITE_P(
    Table, ComposeTest,
    ::testing::Values(
        ComposeCase{kAlt | kCtrl, 0x52, "R", "Alt+Ctrl+R", 0x52, true},
        ComposeCase{kCtrl, 0x74, "F5", "Ctrl+F5", 0x74, true},
        ComposeCase{kAlt | kShift, 0x24, "Home", "Alt+Shift+Home", 0x24, true},
        ComposeCase{kAlt | kCtrl | kShift, 0x4E, "N", "Alt+Ctrl+Shift+N", 0x4E, true},
        ComposeCase{kCtrl, 0x08, "Backspace", "Ctrl+Backspace", 0x08, true},
        ComposeCase{kAlt, 0x41, "A", "Alt+A", 0x41, true},
        // Shift alone is shown but never installable.
        ComposeCase{kShift, 0x72, "F3", "Shift+F3", 0x72, false},
        // A modifier pressed as the main key, or a key without a name, sets no key.
        ComposeCase{kCtrl | kShift, 0x10, "Shift", "Ctrl+Shift", 0, false},
        ComposeCase{kAlt | kCtrl, 0x11, "Ctrl", "Alt+Ctrl", 0, false},
        ComposeCase{kAlt, 0x12, "Alt", "Alt", 0, false},
        ComposeCase{kAlt | kCtrl, 0xFF, "", "Alt+Ctrl", 0, false},
        // Key code 0 is no key: installed, it would be a hot key that never fires.
        ComposeCase{kAlt | kCtrl, 0, "X", "Alt+Ctrl", 0, false},
        // Exactly the 29 characters Install keeps, and one more: refused rather than cut.
        ComposeCase{kAlt | kCtrl | kShift, 0x90, "ABCDEFGHIJKLMN", "Alt+Ctrl+Shift+ABCDEFGHIJKLMN", 0x90, true},
        ComposeCase{kAlt | kCtrl | kShift, 0x90, "ABCDEFGHIJKLMNO", "Alt+Ctrl+Shift", 0, false},
        ComposeCase{kCtrl, 0x90, kLongName.c_str(), "Ctrl", 0, false}));

TEST(ModifierTextTest, AlwaysAltCtrlShiftOrder) {
    EXPECT_EQ(ModifierText(0), "");
    EXPECT_EQ(ModifierText(kShift), "Shift");
    EXPECT_EQ(ModifierText(kCtrl | kShift), "Ctrl+Shift");
    EXPECT_EQ(ModifierText(kShift | kAlt), "Alt+Shift");
    EXPECT_EQ(ModifierText(kShift | kCtrl | kAlt), "Alt+Ctrl+Shift");
}

// A field as the dialog keeps it: the capture's changes applied to a text and Install's state.
class CaptureTest : public ::testing::Test {
protected:
    // capture_ works on hotKey_ itself, which is why the tests can read the outcome there; hotKey_
    // must stay declared before it so that it is constructed first.
    CaptureTest() : capture_(hotKey_) {}

    // An absent text or installEnabled means no change, so the old value stays. The result tells
    // whether the message goes on to the field's normal handling.
    bool Send(FieldMessage message, std::uint32_t code, std::uint16_t modifiers = 0, const char* name = "") {
        const FieldChange change = capture_.Handle(FieldKey{message, code, modifiers, name});
        if (change.text) text_ = *change.text;
        if (change.installEnabled) install_ = *change.installEnabled;
        return change.passOn;
    }
    bool Down(std::uint32_t vk, std::uint16_t modifiers, const char* name) {
        return Send(modifiers & kAlt ? FieldMessage::SysKeyDown : FieldMessage::KeyDown, vk, modifiers, name);
    }
    // Sends no modifiers and no name; alt only selects the message kind.
    bool Up(std::uint32_t vk, bool alt = false) { return Send(alt ? FieldMessage::SysKeyUp : FieldMessage::KeyUp, vk); }

    HotKeySpec hotKey_;  // opens with the default Alt+Ctrl+R, as stored
    HotKeyCapture capture_;
    std::string text_ = "Alt+Ctrl+R";
    bool install_ = false;
};

// The keys are swallowed, yet the stored combination stays and Install is not enabled.
TEST_F(CaptureTest, KeyWithoutModifierChangesNothing) {
    EXPECT_FALSE(Down(0x52, 0, "R"));
    EXPECT_FALSE(Send(FieldMessage::Char, 'r'));
    EXPECT_FALSE(Up(0x52));
    EXPECT_EQ(text_, "Alt+Ctrl+R");
    EXPECT_EQ(hotKey_.modifiers, kAlt | kCtrl);
    EXPECT_EQ(hotKey_.key, 0x52u);
    EXPECT_FALSE(install_);
}

TEST_F(CaptureTest, AltCtrlRBuildsUpAndSurvivesTheReleases) {
    Down(0x12, kAlt, "Alt");
    EXPECT_EQ(text_, "Alt");
    Down(0x11, kAlt | kCtrl, "Ctrl");
    EXPECT_EQ(text_, "Alt+Ctrl");
    // The first modifier press has already replaced the stored R, so the key is 0 until a new main
    // key arrives.
    EXPECT_EQ(hotKey_.key, 0u);
    EXPECT_FALSE(install_);
    EXPECT_FALSE(Down(0x52, kAlt | kCtrl, "R"));
    EXPECT_EQ(text_, "Alt+Ctrl+R");
    EXPECT_TRUE(install_);
    // Once an installable combination is complete, releases in any of these steps must not clear
    // it, or the user could never let go of the keys.
    Up(0x52, true);
    Up(0x11, true);
    Up(0x12);
    EXPECT_EQ(text_, "Alt+Ctrl+R");
    EXPECT_TRUE(install_);
    EXPECT_EQ(hotKey_.modifiers, kAlt | kCtrl);
    EXPECT_EQ(hotKey_.key, 0x52u);
}

// Without a main key the release resets both the modifiers and the key, not just the text.
TEST_F(CaptureTest, ReleasingModifiersBeforeAMainKeyEmpties) {
    Down(0x12, kAlt, "Alt");
    EXPECT_FALSE(Up(0x12, true));
    EXPECT_EQ(text_, "");
    EXPECT_EQ(hotKey_.modifiers, 0);
    EXPECT_EQ(hotKey_.key, 0u);
}

TEST_F(CaptureTest, ShiftAloneIsShownThenClearedOnRelease) {
    Down(0x10, kShift, "Shift");
    Down(0x72, kShift, "F3");
    EXPECT_EQ(text_, "Shift+F3");
    EXPECT_FALSE(install_);
    // Shift+F3 is not installable, so releasing F3 clears it, unlike a complete combination.
    Up(0x72);
    EXPECT_EQ(text_, "");
    EXPECT_EQ(hotKey_.key, 0u);
}

TEST_F(CaptureTest, BackspaceAloneEmptiesButWithCtrlIsACombination) {
    Down(0x11, kCtrl, "Ctrl");
    Down(0x74, kCtrl, "F5");
    ASSERT_TRUE(install_);
    // With no modifier Backspace acts as an erase key; with Ctrl held it is an ordinary main key,
    // 0x08.
    EXPECT_FALSE(Down(0x08, 0, "Backspace"));
    EXPECT_EQ(text_, "");
    EXPECT_FALSE(install_);
    EXPECT_EQ(hotKey_.key, 0u);
    Down(0x08, kCtrl, "Backspace");
    EXPECT_EQ(text_, "Ctrl+Backspace");
    EXPECT_TRUE(install_);
    EXPECT_EQ(hotKey_.key, 0x08u);
}

TEST_F(CaptureTest, ModifierAsMainKeySetsNoKey) {
    Down(0x11, kCtrl, "Ctrl");
    Down(0x10, kCtrl | kShift, "Shift");
    EXPECT_EQ(text_, "Ctrl+Shift");
    EXPECT_EQ(hotKey_.modifiers, kCtrl | kShift);
    EXPECT_EQ(hotKey_.key, 0u);
    EXPECT_FALSE(install_);
}

TEST_F(CaptureTest, TabAndReturnClearAndPassOn) {
    Down(0x11, kCtrl, "Ctrl");
    Down(0x74, kCtrl, "F5");
    // Tab clears the field even with Ctrl held, and the true result lets the dialog move the
    // focus.
    EXPECT_TRUE(Down(0x09, kCtrl, "Tab"));
    EXPECT_EQ(text_, "");
    EXPECT_FALSE(install_);  // an emptied field is never installable
    EXPECT_EQ(hotKey_.key, 0u);
    EXPECT_TRUE(Down(0x0D, 0, "Enter"));
}

TEST_F(CaptureTest, NavigationCharactersPassOthersAreSwallowed) {
    // Tab, Enter and Escape pass both as characters and as key releases, and neither touches the
    // text.
    for (std::uint32_t c : {9u, 13u, 27u}) {
        EXPECT_TRUE(Send(FieldMessage::Char, c)) << c;
        EXPECT_TRUE(Up(c)) << c;
    }
    EXPECT_FALSE(Send(FieldMessage::SysChar, 'r'));
    EXPECT_FALSE(Send(FieldMessage::Edit, 0));  // a paste never reaches the field
    EXPECT_TRUE(Send(FieldMessage::Other, 0));
    EXPECT_EQ(text_, "Alt+Ctrl+R");
}

}  // namespace
