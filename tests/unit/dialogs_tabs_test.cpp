/*
 * Checks the calculations behind a tabbed dialog: how tabs break into rows, how the dialog grows
 * to hold them, which key press switches tabs, and which lines and hit boxes make up the picture.
 * A vector of row starts links the row and picture tests: it holds the first tab index of each
 * row, front row first, is rotated when a row comes forward, and is fed to the painter. Hit boxes
 * follow that row order, so a box index and a tab index differ once the rows are rotated. The key
 * decision is tested apart, against its own list of labels.
 */
#include "dialogs/TabKeys.h"
#include "dialogs/TabPicture.h"
#include "dialogs/TabRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using dialogs::Box;
using dialogs::TabRows;

struct RowCase {
    const char* name;
    int tabs, widest, spacing, available;
    // Expected results. The width is what the gaps leave of the row, shared out by integer
    // division and reduced by one: (280 - 3 * 6) / 4 - 1 = 64.
    int perRow, rows, width;
    std::vector<int> starts;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class BreakTabRowsTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BreakTabRowsTest, BreaksAndWidens) {
    const RowCase& c = GetParam();
    const TabRows r = dialogs::BreakTabRows(c.tabs, c.widest, c.spacing, c.available);
    EXPECT_EQ(r.perRow, c.perRow);
    EXPECT_EQ(r.rows, c.rows);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.rowStarts, c.starts);
}

// Case names become part of the test names, so they must be unique and made of letters and digits.
// In TwelveTabs, m = 3 gives 267, which fits, and m = 4 gives 333, which does not. OneShort is one
// pixel under 267 and so drops to three tabs a row, each 254 / 3 - 1 = 83 wide. Even without tabs
// one row starting at 0 is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakTabRowsTest,
    ::testing::Values(
        // Twelve 60-pixel labels, S = 6, 280 wide: 3 + m*66 + 66 <= 280 holds for 4 tabs a row.
        RowCase{"TwelveTabs", 12, 60, 6, 280, 4, 3, (280 - 18) / 4 - 1, {0, 4, 8}},
        RowCase{"AllInOneRow", 3, 40, 6, 280, 3, 1, (280 - 12) / 3 - 1, {0}},
        // The last row holds fewer tabs than the others.
        RowCase{"ShortLastRow", 9, 60, 6, 280, 4, 3, 64, {0, 4, 8}},
        // Exactly full: 3 + 4*66 = 267 fits, a fifth would need 333.
        RowCase{"FitsExactly", 4, 60, 6, 267, 4, 1, (267 - 18) / 4 - 1, {0}},
        RowCase{"OneShort", 4, 60, 6, 266, 3, 2, (266 - 12) / 3 - 1, {0, 3}},
        // A label wider than the row: every tab gets a row of its own, as wide as the row.
        RowCase{"LabelWiderThanRow", 3, 300, 6, 280, 1, 3, 279, {0, 1, 2}},
        RowCase{"NoTabs", 0, 0, 6, 280, 0, 1, 0, {0}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(GrowDialogTest, GrowsByTheBandAndEightPixelsPerRowBehind) {
    const int band = dialogs::TabBandHeight(13, 3);
    EXPECT_EQ(band, (13 + 6) * 3 + 6);
    // Two rows lie behind the front one, so the left edge moves out by 2 * 8 = 16, from 100 to 84;
    // top and right stay, and the band of 63 is added at the bottom.
    const Box grown = dialogs::GrowDialog({100, 50, 400, 300}, band, 3, 8, 768);
    EXPECT_EQ(grown, (Box{84, 50, 400, 300 + band}));
    EXPECT_EQ(grown.right - grown.left, 300 + 16);
}

// In the first case the left edge would land at 5 - 16 = -11, so it stops at 0 and the right edge
// becomes 316. In the second 740 + 63 = 803 is 35 over the screen height, so the top moves from
// 500 to 465; a single row adds no width.
TEST(GrowDialogTest, StaysOnTheScreen) {
    // Pushed off the left edge: the width still grows by 16, from 0.
    EXPECT_EQ(dialogs::GrowDialog({5, 10, 305, 210}, 50, 3, 8, 768), (Box{0, 10, 316, 260}));
    // Below the bottom of the screen: moved up by the excess, height kept.
    EXPECT_EQ(dialogs::GrowDialog({100, 500, 400, 740}, 63, 1, 8, 768), (Box{100, 465, 400, 768}));
}

TEST(RowRotationTest, SelectingAMiddleRowBringsItToTheFrontAndTheFrontRowToTheBack) {
    std::vector<int> starts{0, 4, 8};
    // Tab 5 lies in 4..7, the row that starts at 4, and the result is that row's position in the
    // vector.
    EXPECT_EQ(dialogs::RowOfTab(starts, 4, 5), 1);
    // The rows are rotated, not swapped: a swap would give {4, 0, 8} and break the cyclic order.
    dialogs::BringRowToFront(starts, 4, 5);
    EXPECT_EQ(starts, (std::vector<int>{4, 8, 0}));
    // The back row next: rotates twice from the original order.
    starts = {0, 4, 8};
    dialogs::BringRowToFront(starts, 4, 9);
    EXPECT_EQ(starts, (std::vector<int>{8, 0, 4}));
    // A tab of the front row changes nothing.
    dialogs::BringRowToFront(starts, 4, 10);
    EXPECT_EQ(starts, (std::vector<int>{8, 0, 4}));
    // Three rows of four end at tab 11, so no row claims 12.
    EXPECT_EQ(dialogs::RowOfTab(starts, 4, 12), -1);
}

TEST(NeighbourTabTest, WrapsAround) {
    EXPECT_EQ(dialogs::NextTab(11, 12), 0);
    EXPECT_EQ(dialogs::NextTab(3, 12), 4);
    EXPECT_EQ(dialogs::PreviousTab(0, 12), 11);
    EXPECT_EQ(dialogs::PreviousTab(4, 12), 3);
    // A lone tab is its own neighbour.
    EXPECT_EQ(dialogs::NextTab(0, 1), 0);
}

// ---- the tab-key decision ----

constexpr unsigned kTab = 9, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
// Bits of the key flags that Windows passes in lParam: Alt held, key already down before this
// message, key going up.
constexpr std::uint32_t kAlt = 1u << 29, kRepeat = 1u << 30, kRelease = 1u << 31;

// The positions matter to the letter cases: G stands at 0, 2 and 4, T only at 3, Z nowhere. The
// lowercase "gauges" makes the search show that it ignores case.
const std::vector<std::string> kLabels{"General", "Display", "Groups", "Time", "gauges", "Hot Key"};

struct KeyCase {
    const char* name;
    dialogs::TabKeyEvent key;
    int current;
    bool swallow;
    // Compared only when swallow is true, so the -1 of the passed-on cases is never checked.
    int tab;
};

// Builds a press in an active dialog with the strip focused, so that a case spells out only what
// departs from this; hookCode keeps its default.
dialogs::TabKeyEvent Key(unsigned vk, bool ctrl = false, bool shift = false, std::uint32_t flags = 0,
                         bool stripFocused = true) {
    dialogs::TabKeyEvent e;
    e.virtualKey = vk;
    e.ctrl = ctrl;
    e.shift = shift;
    e.flags = flags;
    e.dialogActive = true;
    e.stripFocused = stripFocused;
    return e;
}

// Takes and returns the event by value, as Code does, so both can wrap Key(...) inside a table
// row.
dialogs::TabKeyEvent Inactive(dialogs::TabKeyEvent e) {
    e.dialogActive = false;
    return e;
}

// Windows requires a hook to hand on a call with a negative code without acting on it.
dialogs::TabKeyEvent Code(dialogs::TabKeyEvent e, int code) {
    e.hookCode = code;
    return e;
}

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class TabKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TabKeyTest, Decides) {
    const KeyCase& c = GetParam();
    const dialogs::TabKeyDecision d = dialogs::DecideTabKey(c.key, kLabels, c.current);
    EXPECT_EQ(d.swallow, c.swallow);
    if (c.swallow) {
        EXPECT_EQ(d.tab, c.tab);
    }
}

// Ctrl+Tab works wherever the focus is, while arrows and letters need it on the strip. A letter
// search goes round once and tries the current tab last: G from 4 checks 5, then finds 0; T from 3
// checks 4, 5, 0, 1 and 2 before it returns to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabKeyTest,
    ::testing::Values(
        KeyCase{"CtrlTabOnLastWrapsToFirst", Key(kTab, true), 5, true, 0},
        KeyCase{"CtrlTabNext", Key(kTab, true, false, 0, false), 2, true, 3},  // focus anywhere in the dialog
        KeyCase{"CtrlShiftTabOnFirstWrapsToLast", Key(kTab, true, true), 0, true, 5},
        KeyCase{"PlainTabPassedOn", Key(kTab), 2, false, -1},
        KeyCase{"HeldCtrlTabRepeatPassedOn", Key(kTab, true, false, kRepeat), 2, false, -1},
        KeyCase{"ReleasePassedOn", Key(kTab, true, false, kRelease | kRepeat), 2, false, -1},
        KeyCase{"NotATabbedDialog", Inactive(Key(kTab, true)), 2, false, -1},
        KeyCase{"NegativeHookCode", Code(Key(kTab, true), -1), 2, false, -1},
        KeyCase{"ArrowsMoveOnTheStrip", Key(kRight), 5, true, 0},
        KeyCase{"DownIsNext", Key(kDown), 1, true, 2},
        KeyCase{"LeftWrapsBack", Key(kLeft), 0, true, 5},
        KeyCase{"UpIsPrevious", Key(kUp), 3, true, 2},
        KeyCase{"ArrowOffTheStripPassedOn", Key(kRight, false, false, 0, false), 1, false, -1},
        KeyCase{"CtrlArrowPassedOn", Key(kRight, true), 1, false, -1},
        KeyCase{"AltArrowPassedOn", Key(kRight, false, false, kAlt), 1, false, -1},
        // G searches after the current tab, either case, wrapping: from Groups the next G is "gauges".
        KeyCase{"LetterSearchesAfterCurrent", Key('G'), 2, true, 4},
        KeyCase{"LetterWrapsToStart", Key('G'), 4, true, 0},
        KeyCase{"LetterEndsWithCurrent", Key('T'), 3, true, 3},
        KeyCase{"LetterWithoutTabPassedOn", Key('Z'), 0, false, -1},
        KeyCase{"LetterOffTheStripGoesToTheControl", Key('G', false, false, 0, false), 0, false, -1},
        KeyCase{"KeyOutsideRangePassedOn", Key(112), 0, false, -1}),  // F1
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(TabKeyTest, NoTabsPassesEverythingOn) {
    EXPECT_FALSE(dialogs::DecideTabKey(Key(kTab, true), {}, 0).swallow);
    // Empty labels have no first letter to match.
    EXPECT_FALSE(dialogs::DecideTabKey(Key('G'), {"", ""}, 0).swallow);
}

// ---- the picture ----

dialogs::TabPictureInput TwelveTabs(int selected, std::vector<int> starts) {
    dialogs::TabPictureInput in;
    in.page = {20, 80, 300, 250};
    in.frameInset = 4;
    in.labelHeight = 13;
    in.spacing = 6;
    in.tabWidth = 64;
    in.perRow = 4;
    in.tabCount = 12;
    // Callers pass starts already rotated, with the row of the selected tab first.
    in.selected = selected;
    in.rowStarts = std::move(starts);
    return in;
}

// Matches one piece between consecutive points of a Line step, in drawing order: a line drawn from
// b to a, or split by a point in between, does not count.
bool HasSegment(const dialogs::TabPicture& p, dialogs::Pen pen, dialogs::Point a, dialogs::Point b) {
    for (const auto& s : p.steps) {
        if (s.kind != dialogs::PaintStep::Kind::Line || s.pen != pen) continue;
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            if (s.points[i - 1] == a && s.points[i] == b) return true;
        }
    }
    return false;
}

TEST(TabPictureTest, EveryTabIsHitInItsRowAndTheStripSitsOnTheSelectedTab) {
    // Boxes 0..3 are tabs 4..7, boxes 4..7 are tabs 8..11 and boxes 8..11 are tabs 0..3, so tab 5
    // is box 1.
    const auto p = dialogs::PaintTabs(TwelveTabs(5, {4, 8, 0}));
    ASSERT_EQ(p.hitBoxes.size(), 12u);
    // The front row is the one holding tab 5; its labels sit right above the page area.
    const int H = 13, T = 80;
    // 80 - 3 - 13 = 64; the rows behind then start at 42 and 20.
    const int frontTop = T - 3 - H;
    EXPECT_EQ(dialogs::TabAt(p, p.hitBoxes[0].left + 1, frontTop + 1), 4);
    // Rows behind are higher by H + 9 and shifted right by 8.
    EXPECT_EQ(p.hitBoxes[4].top, frontTop - (H + 9));
    EXPECT_EQ(p.hitBoxes[4].left, p.hitBoxes[0].left + 8);
    EXPECT_EQ(p.hitTabs[8], 0);
    EXPECT_EQ(p.hitBoxes[8].left, p.hitBoxes[0].left + 16);
    EXPECT_TRUE(p.hasSelected);
    EXPECT_EQ(p.selectedTop, frontTop);
    const Box& hit = p.hitBoxes[1];
    EXPECT_EQ(p.stripBox, (Box{hit.left + 3, hit.top - 4, hit.right - 3, hit.bottom}));
    EXPECT_EQ(dialogs::TabAt(p, 0, 0), -1);
}

TEST(TabPictureTest, SelectedTabOpensIntoThePageWhileItsNeighboursSitOnTheBaseline) {
    const auto p = dialogs::PaintTabs(TwelveTabs(5, {4, 8, 0}));
    const int H = 13, T = 80, d = 4, L = 20;
    // Y is 64 + 13 + 3 = 80, the top of the page.
    const int y = T - 3 - H, Y = y + H + 3;
    const Box& selected = p.hitBoxes[1];
    const int l = selected.left, g = selected.right;
    // The baseline runs to the selected tab from the left and on from its right edge, never under it.
    EXPECT_TRUE(HasSegment(p, dialogs::Pen::Black, {l, Y}, {L - d - 1, Y}));
    EXPECT_TRUE(HasSegment(p, dialogs::Pen::Black, {g, Y}, {300 - d, Y}));
    for (const auto& s : p.steps) {
        if (s.kind != dialogs::PaintStep::Kind::Line || s.pen != dialogs::Pen::Black) continue;
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            const auto a = s.points[i - 1], b = s.points[i];
            if (a.y != Y || b.y != Y) continue;
            // A piece may overlap the tab by one pixel at either edge, but not reach further in;
            // min and max make the check independent of drawing direction.
            EXPECT_FALSE(std::min(a.x, b.x) < g - 1 && std::max(a.x, b.x) > l + 1)
                << "baseline under the selected tab from " << a.x << " to " << b.x;
        }
    }
}

TEST(TabPictureTest, RowsBehindStepToTheRightOfThePageFrame) {
    const auto p = dialogs::PaintTabs(TwelveTabs(0, {0, 4, 8}));
    const int H = 13, T = 80, B = 250, R = 300, d = 4;
    // The first row behind has its edge at x = 304, from y = 59 to 242; the second at x = 312,
    // from 37 to 234.
    EXPECT_TRUE(HasSegment(p, dialogs::Pen::Black, {R - d + 8, T - (H + 9) + 1}, {R - d + 8, B - 8}));
    EXPECT_TRUE(HasSegment(p, dialogs::Pen::Black, {R - d + 16, T - 2 * (H + 9) + 1}, {R - d + 16, B - 16}));
    EXPECT_TRUE(HasSegment(p, dialogs::Pen::Black, {R - d + 16, B - 16}, {R - d + 8, B - 16}));
}

TEST(TabPictureTest, OneRowHasNoSteppedEdges) {
    auto in = TwelveTabs(1, {0});
    in.tabCount = 3;
    in.perRow = 3;
    const auto p = dialogs::PaintTabs(in);
    EXPECT_EQ(p.hitBoxes.size(), 3u);
    const int R = 300, d = 4;
    for (const auto& s : p.steps) {
        // The limit is 297, while the first stepped edge would lie at 304.
        for (const auto& pt : s.points) EXPECT_LE(pt.x, R - d + 1);
    }
}

}  // namespace
