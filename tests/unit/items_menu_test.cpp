/*
 * Tests the decisions behind an item's menu and the mouse clicks on its button. MenuKindOf reads
 * the kind from the path and group number, and MenuEnables turns that kind into the state of each
 * command. The click rules take the path, settings and held keys as plain arguments and return an
 * action, so the tests need no window.
 */
#include "items/ItemMenu.h"

#include <gtest/gtest.h>

using namespace items;

TEST(ItemMenuTest, FirstEntryShowsTitleAndKey) {
    EXPECT_EQ(FirstEntryText("Edit", 'E'), "Edit   Key: E");
    EXPECT_EQ(FirstEntryText("Edit", 0), "Edit   (No Key)");
    EXPECT_EQ(FirstEntryText("Edit", 0x100 | 'Q'), "Edit   Key: Q");  // only the low byte counts
    // The value is not zero, but its low byte is, and that alone decides whether there is a key.
    EXPECT_EQ(FirstEntryText("Edit", 0x100), "Edit   (No Key)");
    EXPECT_EQ(FirstEntryText("", '7'), "   Key: 7");
}

TEST(ItemMenuTest, KindFromThePath) {
    EXPECT_EQ(MenuKindOf("C:\\APPS\\EDIT.EXE", 0), MenuItemKind::Ordinary);
    EXPECT_EQ(MenuKindOf("KOVGROUP", 1), MenuItemKind::Group);
    EXPECT_EQ(MenuKindOf("KOVDRIVE", 0), MenuItemKind::Drive);
    // The tool's name counts anywhere in the path, and the drive needs no group number, unlike the
    // group below.
    EXPECT_EQ(MenuKindOf("X\\KOVDRIVE", 0), MenuItemKind::Drive);
    // The group text without a group number is an ordinary program's path.
    EXPECT_EQ(MenuKindOf("C:\\KOVGROUPWARE\\APP.EXE", 0), MenuItemKind::Ordinary);
    EXPECT_EQ(MenuKindOf("KOVGROUP", 0), MenuItemKind::Ordinary);
}

// The flags in on follow the order of the command numbers in the test; the two are matched by
// position only.
struct EnableCase {
    MenuItemKind kind;
    // launch, with parameters, minimized, properties, move, delete, export
    bool on[7];
};

class MenuEnableTest : public ::testing::TestWithParam<EnableCase> {};

TEST_P(MenuEnableTest, FollowsTheTable) {
    const EnableCase c = GetParam();
    const int commands[7] = {40016, 40012, 40015, 40029, 40021, 40010, 40032};
    const auto enables = MenuEnables(c.kind);
    for (int i = 0; i < 7; ++i) {
        // The order of the returned entries is part of the check, not just their states.
        EXPECT_EQ(enables[i].command, commands[i]);
        EXPECT_EQ(enables[i].enabled, c.on[i]) << "command " << commands[i];
    }
}

// A group cannot be launched in any of the three ways but is the only kind with export. A drive
// can be launched, though not with parameters or minimized.
INSTANTIATE_TEST_SUITE_P(Kinds, MenuEnableTest,
                         ::testing::Values(EnableCase{MenuItemKind::Ordinary, {1, 1, 1, 1, 1, 1, 0}},
                                           EnableCase{MenuItemKind::Group, {0, 0, 0, 1, 1, 1, 1}},
                                           EnableCase{MenuItemKind::Drive, {1, 0, 0, 1, 1, 1, 0}}));

struct RightCase {
    const char* path;
    bool preferences, singleRClick, shift, control;
    RightClick action;
};

class RightClickTest : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightClickTest, Decides) {
    const RightCase c = GetParam();
    EXPECT_EQ(RightClickAction(c.path, c.preferences, c.singleRClick, c.shift, c.control), c.action) << c.path;
}

// KOVCONFIG on the preferences bar does nothing, even with single right click on. Otherwise that
// setting launches an item unless Shift or Ctrl is held. With it off, the simple tools open their
// properties directly, while programs, groups and drives show the menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightClickTest,
    ::testing::Values(RightCase{"KOVCONFIG", true, true, false, false, RightClick::Nothing},
                      RightCase{"C:\\E.EXE", false, false, false, false, RightClick::ShowMenu},
                      RightCase{"C:\\E.EXE", false, true, false, false, RightClick::Launch},
                      RightCase{"C:\\E.EXE", false, true, true, false, RightClick::ShowMenu},   // Shift never launches
                      RightCase{"C:\\E.EXE", false, true, false, true, RightClick::ShowMenu},   // nor Ctrl
                      RightCase{"KOVNOTE", false, false, false, false, RightClick::OpenProperties},
                      RightCase{"KOVPERF", false, false, true, false, RightClick::OpenProperties},
                      RightCase{"KOVRUN", false, true, false, false, RightClick::Launch},
                      RightCase{"KOVEXIT", false, false, false, false, RightClick::OpenProperties},
                      RightCase{"KOVPRINT", false, false, false, false, RightClick::OpenProperties},
                      RightCase{"KOVGROUP", false, false, false, false, RightClick::ShowMenu},
                      RightCase{"KOVDRIVE", false, false, false, false, RightClick::ShowMenu}));

// Without the middle flag the result is Default whatever the other two say. The first flag then
// needs nothing more to open the preferences, while a launch needs the third as well.
TEST(LeftReleaseTest, OnlyAReleaseInsideActs) {
    EXPECT_EQ(LeftReleaseAction(false, false, true), LeftRelease::Default);
    EXPECT_EQ(LeftReleaseAction(true, false, true), LeftRelease::Default);
    EXPECT_EQ(LeftReleaseAction(true, true, false), LeftRelease::OpenPreferences);
    EXPECT_EQ(LeftReleaseAction(false, true, true), LeftRelease::Launch);
    EXPECT_EQ(LeftReleaseAction(false, true, false), LeftRelease::Default);
}
