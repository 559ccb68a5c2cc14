/*
 * Tests the decisions behind a bar button: how it is painted, what dragging it does and where a
 * command goes. PlanButtonPaint returns a plan of icon, bevel lines, frame and title, so the
 * drawing can be checked without a screen. IsMoveTarget and DecideMoveDrop judge a drop, and
 * RouteBarCommand names the action for a command and says whether the command also travels on.
 * They work on values alone, so the tests can run in any order.
 */
#include "items/ButtonPaintRules.h"
#include "items/CommandHook.h"
#include "items/MoveDragRules.h"

#include <gtest/gtest.h>

using namespace items;
using layout::Point;

// The icon is drawn at the cell's size, never at the system's: at 144 DPI the system's icon is 48
// pixels and a 32-pixel cell must not show it cut off.
TEST(ButtonPaintTest, IconDrawnAtItsSizeFrom32AndStretchedIntoASquareBelow) {
    // The cell is always 6 larger than the icon size. A stretched icon gets a square 2 larger than
    // its size: 24 becomes 26, and from offset 2 it ends at 28, exactly the limit of 30 - 2 in a
    // 30-pixel cell.
    const struct {
        int size;
        ButtonPaintPlan::Icon icon;
        int square;
    } cases[] = {{48, ButtonPaintPlan::Draw, 48}, {32, ButtonPaintPlan::Draw, 32}, {24, ButtonPaintPlan::Stretch, 26},
                 {16, ButtonPaintPlan::Stretch, 18}};
    for (const auto& c : cases) {
        // The three booleans are, in order, icon present, button current and button pressed. They
        // are easy to swap, since the compiler accepts any order.
        const ButtonPaintPlan p =
            PlanButtonPaint(c.size + 6, c.size + 6, c.size, true, false, false, app::TitleMode::No);
        EXPECT_EQ(p.icon, c.icon) << c.size;
        EXPECT_EQ(p.iconAt, (Point{2, 2}));
        // The icon kind says which field holds the size: stretchTo for Stretch, drawSize for Draw.
        const int square = c.icon == ButtonPaintPlan::Stretch ? p.stretchTo : p.drawSize;
        EXPECT_EQ(square, c.square) << c.size;
        // Inside the inner bevel line at w - 2.
        EXPECT_LE(p.iconAt.x + square, c.size + 6 - 2) << c.size;
    }
    EXPECT_EQ(PlanButtonPaint(38, 38, 32, false, false, false, app::TitleMode::No).icon, ButtonPaintPlan::NoIcon);
}

TEST(ButtonPaintTest, PressedSwapsTheBevelPens) {
    const ButtonPaintPlan up = PlanButtonPaint(38, 53, 32, true, false, false, app::TitleMode::Yes);
    const ButtonPaintPlan down = PlanButtonPaint(38, 53, 32, true, false, true, app::TitleMode::Yes);
    // Asserted rather than expected, because the code below indexes the lines.
    ASSERT_EQ(up.bevel.size(), 6u);
    ASSERT_EQ(down.bevel.size(), 6u);
    // End points lie one pixel beyond the line, such as 38 in a button 38 wide or -1 at the top.
    // That suits line drawing that leaves out its last point, as GDI's does.
    EXPECT_EQ(up.bevel[0].points, (std::vector<Point>{{0, 0}, {38, 0}}));
    EXPECT_EQ(up.bevel[3].points, (std::vector<Point>{{1, 1}, {1, 51}}));
    EXPECT_EQ(up.bevel[4].points, (std::vector<Point>{{0, 52}, {37, 52}, {37, -1}}));
    EXPECT_EQ(up.bevel[5].points, (std::vector<Point>{{1, 51}, {36, 51}, {36, 0}}));
    // A raised button has four white lines followed by two shadow lines. Pressing it changes the
    // pen of each line but must leave the geometry alone.
    for (int i = 0; i < 6; ++i) {
        const ButtonPen expectedUp = i < 4 ? ButtonPen::White : ButtonPen::Shadow;
        EXPECT_EQ(up.bevel[i].pen, expectedUp) << i;
        EXPECT_NE(down.bevel[i].pen, expectedUp) << i;
        EXPECT_EQ(down.bevel[i].points, up.bevel[i].points) << i;
    }
}

TEST(ButtonPaintTest, CurrentGetsTheRedFrameInsteadOfTheGreyOne) {
    const ButtonPaintPlan plain = PlanButtonPaint(30, 45, 24, true, false, false, app::TitleMode::Both);
    EXPECT_TRUE(plain.greyFrame);
    EXPECT_FALSE(plain.redFrame);
    // The cell inset by 2 on each side: 30 - 2 = 28 and 45 - 2 = 43.
    EXPECT_EQ(plain.frame, (layout::Rect{2, 2, 28, 43}));
    const ButtonPaintPlan current = PlanButtonPaint(30, 45, 24, true, true, false, app::TitleMode::Both);
    EXPECT_FALSE(current.greyFrame);
    EXPECT_TRUE(current.redFrame);
    EXPECT_TRUE(current.title);
    EXPECT_EQ(current.titleAt, (Point{13, 28}));
    // These cells lack the 15 extra rows of the titled ones. No drops the title from the plan,
    // while Popup keeps it.
    EXPECT_FALSE(PlanButtonPaint(30, 30, 24, true, true, false, app::TitleMode::No).title);
    EXPECT_TRUE(PlanButtonPaint(30, 30, 24, true, true, false, app::TitleMode::Popup).title);  // drawn out of sight
}

TEST(ButtonPaintTest, IconBitsBuffersFitEveryDepth) {
    // Sizes are for 32 by 32 pixels: the mask takes 1024 bits, or 128 bytes. Colour multiplies
    // that by both arguments, so 4 and 4 give 128 * 16 = 2048.
    EXPECT_EQ(IconMaskBytes(), 128u);
    EXPECT_EQ(IconColourBytes(8, 1), 1024u);
    EXPECT_EQ(IconColourBytes(24, 1), 3072u);
    EXPECT_EQ(IconColourBytes(32, 1), 4096u);  // more than a 4000-byte buffer holds
    EXPECT_EQ(IconColourBytes(4, 4), 2048u);
}

TEST(MoveDragTest, ValidTargets) {
    // The first two flags must both hold, and then either of the last two is enough.
    EXPECT_TRUE(IsMoveTarget(true, true, true, false));
    EXPECT_TRUE(IsMoveTarget(true, true, false, true));
    EXPECT_FALSE(IsMoveTarget(true, false, false, true));  // the preferences tool takes no files
    EXPECT_FALSE(IsMoveTarget(true, true, false, false));  // another application's window
    EXPECT_FALSE(IsMoveTarget(false, true, true, false));
    EXPECT_EQ(MoveCursor(true), 1234);
    EXPECT_EQ(MoveCursor(false), 1431);
}

TEST(MoveDragTest, WhatADropDoes) {
    struct Case {
        const char* name;
        // Empty when the dragged button is the preferences tool, which has no index to move; such
        // a drop does nothing even on another button.
        std::optional<std::size_t> dragged;
        MoveDropTarget target;
        MoveOutcome::Kind kind;
        int group;
        std::size_t index;
    } cases[] = {
        {"invalid", 2, {false, false, std::nullopt, 4}, MoveOutcome::Nothing, 0, 0},
        {"tab of the bar", 2, {true, true, 5, std::nullopt}, MoveOutcome::MoveToGroup, 5, 0},
        {"main tab", 2, {true, true, 0, std::nullopt}, MoveOutcome::MoveToGroup, 0, 0},
        {"bar off the tabs", 2, {true, true, std::nullopt, std::nullopt}, MoveOutcome::Nothing, 0, 0},
        {"another button", 2, {true, false, std::nullopt, 7}, MoveOutcome::MoveBefore, 0, 7},
        {"itself", 2, {true, false, std::nullopt, 2}, MoveOutcome::Nothing, 0, 0},
        {"a tool window", 2, {true, false, std::nullopt, std::nullopt}, MoveOutcome::Nothing, 0, 0},
        {"preferences tool dragged", std::nullopt, {true, false, std::nullopt, 1}, MoveOutcome::Nothing, 0, 0},
    };
    for (const Case& c : cases) {
        const MoveOutcome out = DecideMoveDrop(c.dragged, c.target);
        EXPECT_EQ(out.kind, c.kind) << c.name;
        // The group and the index are compared only for the kind that uses them; the zeros in the
        // other rows carry no meaning.
        if (c.kind == MoveOutcome::MoveToGroup) {
            EXPECT_EQ(out.group, c.group) << c.name;
        }
        if (c.kind == MoveOutcome::MoveBefore) {
            EXPECT_EQ(out.target, c.index) << c.name;
        }
    }
}

TEST(CommandHookTest, RoutesCommandsBeforeTheMessageTable) {
    struct Case {
        int command;
        // The number of listed tasks limits the commands from 30000 up: with 3 tasks 30002 is the
        // last that switches, and 30003 gives None.
        int tasks;
        // Delete, the launches and Properties need a current item and become None without one;
        // TagAlong and Import do not need it.
        bool current;
        HookAction action;
        // Help is the one row that stops here. The others still reach the message table, even
        // after an action was chosen.
        bool passOn;
    } cases[] = {
        {57669, 0, false, HookAction::Help, false},
        {30000, 3, false, HookAction::SwitchTask, true},
        {30002, 3, false, HookAction::SwitchTask, true},
        {30003, 3, false, HookAction::None, true},
        {30000, 0, true, HookAction::None, true},
        {40010, 0, true, HookAction::Delete, true},
        {40012, 0, true, HookAction::LaunchWithParameters, true},
        {40015, 0, true, HookAction::LaunchMinimized, true},
        {40016, 0, true, HookAction::Launch, true},
        {40029, 0, true, HookAction::Properties, true},
        {40016, 0, false, HookAction::None, true},
        {40010, 0, false, HookAction::None, true},
        {40022, 0, false, HookAction::TagAlong, true},
        {40031, 0, false, HookAction::Import, true},
        {40032, 0, true, HookAction::None, true},  // export is the message table's
    };
    for (const Case& c : cases) {
        const HookDecision d = RouteBarCommand(c.command, c.tasks, c.current);
        EXPECT_EQ(d.action, c.action) << c.command;
        EXPECT_EQ(d.passOn, c.passOn) << c.command;
    }
    // The task index counts from zero: 30002 - 30000 = 2, the last of three.
    EXPECT_EQ(RouteBarCommand(30002, 3, false).task, 2);
}
