/*
 * Checks the pixel arithmetic of the button bar against worked numbers. A LayoutMetrics carries
 * icon, title row, caption, strip and frame sizes; from it come the cell size, the cells in a row,
 * the placed rectangles and the conversions between a grid of cells and a window. PlanLayout joins
 * these steps into one result, so its tests compare the count of rows with the cells actually
 * placed. The remaining tests pass plain rectangles to the functions that tuck the bar away, keep
 * it on a monitor, shrink and restore it, or grow it by rows.
 */
#include "layout/BarLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using namespace layout;

namespace {

// A bar with the half-height caption, no tab strips, icon 32, no titles; frames of 4 pixels.
LayoutMetrics Metrics(int icon = 32, int titleRow = 0) {
    // Fields not set here keep their LayoutMetrics defaults; tests that need a strip or a full
    // caption change the returned copy. The non-client sizes count both frames together, 4 + 4 =
    // 8. With the default arguments a cell is 32 + 6 = 38 pixels each way.
    LayoutMetrics m;
    m.iconWidth = m.iconHeight = icon;
    m.titleRow = titleRow;
    m.captionHeight = 9;
    m.halfCaption = true;
    m.nonClientWidth = 8;
    m.nonClientHeight = 8;
    return m;
}

}  // namespace

struct CellCase {
    int icon;
    app::TitleMode titles;
    int width, height;
};

class CellSizeTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellSizeTest, IconPlusSixAndTheTitleRow) {
    const CellCase c = GetParam();
    // The title row is 15 pixels for Yes and Both and 0 for No and Popup, and it adds to the
    // height alone. Icon 24 with Both gives 24 + 6 = 30 wide and 24 + 6 + 15 = 45 high.
    const Size cell = CellSize(c.icon, c.icon, TitleRowHeight(c.titles));
    EXPECT_EQ(cell.cx, c.width);
    EXPECT_EQ(cell.cy, c.height);
}

INSTANTIATE_TEST_SUITE_P(IconSizes, CellSizeTest,
                         ::testing::Values(CellCase{32, app::TitleMode::No, 38, 38},
                                           CellCase{32, app::TitleMode::Yes, 38, 53},
                                           CellCase{24, app::TitleMode::Popup, 30, 30},  // titles in the bubble only
                                           CellCase{24, app::TitleMode::Both, 30, 45},
                                           CellCase{16, app::TitleMode::No, 22, 22},
                                           CellCase{16, app::TitleMode::Yes, 22, 37}));

// clientWidth includes the tab strip, which is taken off before the cells are counted. With a
// strip of 25 and a client of 176, 151 pixels remain, and 151 / 38 gives 3 whole cells.
struct RowCase {
    int tabStripWidth;
    int clientWidth;
    int perRow;
};

class CellsPerRowTest : public ::testing::TestWithParam<RowCase> {};

// The placing loop itself decides where rows break; CellsPerRow must agree with it.
TEST_P(CellsPerRowTest, OnlyCellsThatFitCompletely) {
    const RowCase c = GetParam();
    LayoutMetrics m = Metrics();
    m.tabStripWidth = c.tabStripWidth;
    EXPECT_EQ(CellsPerRow(c.clientWidth, m), c.perRow);
    CellSet cells;
    // One cell more than a row holds, so the last one has to wrap and shows where the loop breaks
    // the row.
    cells.items = c.perRow + 1;
    const auto placed = PlaceCells(cells, c.clientWidth, m);
    // This must stop the test on a mismatch, because the lines below index up to placed[c.perRow].
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(c.perRow + 1));
    for (int i = 0; i < c.perRow; ++i) EXPECT_EQ(placed[i].rect.top, placed[0].rect.top) << i;
    // A wrapped cell starts again beside the tab strip, not at 0, and one cell height (38, no
    // title row) lower.
    EXPECT_EQ(placed[c.perRow].rect.left, c.tabStripWidth);
    EXPECT_EQ(placed[c.perRow].rect.top, placed[0].rect.top + 38);
}

// The pair 4 * 38 and 4 * 38 - 1 pins the limit: one missing pixel drops the fourth cell. Widths
// 37 and 0 still give 1, since a row takes at least one cell even where it does not fit; otherwise
// placing could not advance.
INSTANTIATE_TEST_SUITE_P(Widths, CellsPerRowTest,
                         ::testing::Values(RowCase{0, 3 * 38 + 37, 3},  // a fourth would not fit completely
                                           RowCase{0, 4 * 38, 4}, RowCase{0, 4 * 38 - 1, 3},
                                           RowCase{25, 25 + 3 * 38 + 37, 3}, RowCase{0, 37, 1},
                                           RowCase{0, 0, 1}));

TEST(PlaceCellsTest, ToolsFirstThenItemsAndAHalfHeightPreferencesTool) {
    LayoutMetrics m = Metrics(32, 15);  // cells 38 x 53
    m.tabStripWidth = 20;
    CellSet cells{true, true, true, 2};
    // The client is 20 + 3 * 38 = 134 wide, exactly the strip and three cells, so the three tools
    // fill the first row and both items go to the second.
    const auto placed = PlaceCells(cells, 20 + 3 * 38, m);
    ASSERT_EQ(placed.size(), 5u);
    const int y = 9;  // below the half-height caption
    EXPECT_EQ(placed[0].kind, CellKind::Clock);
    EXPECT_EQ(placed[0].rect, (Rect{20, y, 58, y + 53}));
    EXPECT_EQ(placed[1].kind, CellKind::Memory);
    EXPECT_EQ(placed[1].rect, (Rect{58, y, 96, y + 53}));
    EXPECT_EQ(placed[2].kind, CellKind::Preferences);
    // The half-height tool starts 7 pixels below the row's top and is (15 + 32) / 2 + 6 = 29 high,
    // the division rounding 23.5 down to 23. That is 16 to 45 in a row reaching from 9 to 62. It
    // still takes a full column, and the next row starts at 62 regardless of its smaller height.
    EXPECT_EQ(placed[2].rect, (Rect{96, y + 7, 134, y + 7 + (15 + 32) / 2 + 6}));
    EXPECT_EQ(placed[3].kind, CellKind::Item);
    EXPECT_EQ(placed[3].item, 0);
    EXPECT_EQ(placed[3].rect, (Rect{20, y + 53, 58, y + 106}));
    EXPECT_EQ(placed[4].item, 1);
    EXPECT_EQ(placed[4].rect.left, 58);
}

TEST(PlaceCellsTest, FirstCellDependsOnTheCaptionStyle) {
    LayoutMetrics m = Metrics();
    m.tabStripHeight = 21;
    // With the half-height caption the band is part of the client area, so the cells start below
    // both strip and caption.
    EXPECT_EQ(m.FirstCell(), (Point{0, 21 + 9}));
    m.halfCaption = false;
    m.captionHeight = 18;
    // With a full caption the y is 21 + 1: the 18 pixels of the caption do not count, only the
    // strip and one pixel of offset.
    EXPECT_EQ(m.FirstCell(), (Point{0, 22}));
}

// WindowSizeFor and GridForWindow have to add and remove the same frame, caption, strip and
// offset. If only one of them changes, a bar would gain or lose cells whenever its size is
// converted back and forth.
TEST(GridTest, WindowSizeAndGridInvertEachOther) {
    for (bool half : {true, false}) {
        for (int icon : {16, 24, 32}) {
            LayoutMetrics m = Metrics(icon, 15);
            m.halfCaption = half;
            m.captionHeight = half ? 9 : 18;
            // The strip changes sides with the caption style, so each of the two strip dimensions
            // is exercised once while the other is 0.
            m.tabStripWidth = half ? 0 : 23;
            m.tabStripHeight = half ? 23 : 0;
            // Zero columns and zero rows are included: neither conversion may round an empty grid
            // up to one cell, unlike CellsPerRow, which has a minimum of 1.
            for (int columns = 0; columns < 12; ++columns)
                for (int rows = 0; rows < 6; ++rows) {
                    const Grid g{columns, rows};
                    const Grid back = GridForWindow(WindowSizeFor(g, m), m);
                    EXPECT_EQ(back.columns, columns) << icon << ' ' << half;
                    EXPECT_EQ(back.rows, rows) << icon << ' ' << half;
                }
        }
    }
}

TEST(GridTest, ClientAreaAsWmSizeReportsIt) {
    // The cells are 38 x 38 here, and the sizes passed below are client sizes, already without the
    // frames.
    LayoutMetrics m = Metrics();
    // Half-height caption: the band is in the client area and holds no cells.
    EXPECT_EQ(GridForClient({3 * 38 + 37, 9 + 2 * 38}, m).rows, 2);
    // One pixel less than 9 + 2 * 38 = 85 leaves the second row incomplete, so it is not counted.
    EXPECT_EQ(GridForClient({3 * 38 + 37, 9 + 2 * 38 - 1}, m).rows, 1);
    EXPECT_EQ(GridForClient({3 * 38 + 37, 9 + 2 * 38}, m).columns, 3);
    // Full caption: the caption is outside the client area, and the cells start one row down, so
    // two rows need one row more than two cells: with less the last row loses its bottom border.
    m.halfCaption = false;
    m.captionHeight = 18;
    // The needed height is 1 + 2 * 38 = 77, the 1 being the y of FirstCell under a full caption;
    // 76 gives only one row.
    EXPECT_EQ(GridForClient({38, 1 + 2 * 38}, m).rows, 2);
    EXPECT_EQ(GridForClient({38, 2 * 38}, m).rows, 1);
    // A client narrower than one cell has 0 columns. Code that divides by the column count has to
    // raise it to 1 first.
    EXPECT_EQ(GridForClient({10, 10}, m).columns, 0);
}

TEST(GridTest, TheWindowHoldsTheLastRowWholeUnderEitherCaption) {
    for (bool half : {true, false}) {
        LayoutMetrics m = Metrics(24, 15);
        m.halfCaption = half;
        m.captionHeight = half ? 9 : 18;
        m.tabStripHeight = 21;
        for (int rows = 1; rows < 5; ++rows) {
            // The expected window is derived from FirstCell and Cell below rather than from the
            // inverse function, so an error made alike in both conversions would still show.
            const Size window = WindowSizeFor(Grid{2, rows}, m);
            // The real client: a standard caption is the system's, outside the client area.
            const int client = window.cy - m.nonClientHeight - (half ? 0 : m.captionHeight);
            const int lastRowBottom = m.FirstCell().y + rows * m.Cell().cy;
            // Equality, not just "fits": a spare pixel would fail as well. For the full caption
            // and one row, both sides are 21 + 1 + 45 = 67.
            EXPECT_EQ(lastRowBottom, client) << half << ' ' << rows;
            EXPECT_EQ(GridForClient({window.cx - m.nonClientWidth, client}, m).rows, rows) << half;
        }
    }
}

TEST(SnapUserSizeTest, SnapsToWholeCells) {
    LayoutMetrics m = Metrics(24, 15);  // cells 30 x 45
    m.tabStripWidth = 21;
    // Takes the client size the user dragged to and returns a window size. The client of 140 x 143
    // holds 3 x 2 cells with 29 and 44 pixels over, each one short of another cell. The excess
    // goes and the frames are added, giving 119 x 107.
    const Size window = SnapUserSize({21 + 3 * 30 + 29, 9 + 2 * 45 + 44}, m);
    EXPECT_EQ(window, (Size{21 + 3 * 30 + 8, 9 + 2 * 45 + 8}));
    // Snapping a snapped size changes nothing.
    EXPECT_EQ(SnapUserSize({window.cx - 8, window.cy - 8}, m), window);
}

// expected is the grid the window should end up with, while rowsUsed is the number of rows the
// cells need. They differ when the mode does not fit the height to the cells, as in "none keeps
// the whole cells": the grid stays 2 x 2 although 7 cells need 4 rows.
struct AutoCase {
    const char* name;
    app::AutoSize mode;
    bool customMinimized;
    int cells;
    Grid window;  // the window's size before, in whole cells plus some slack
    Grid expected;
    int rowsUsed;
};

class PlanLayoutTest : public ::testing::TestWithParam<AutoCase> {};

TEST_P(PlanLayoutTest, SizesTheWindowByTheAutoSizeMode) {
    const AutoCase c = GetParam();
    LayoutInput in;
    in.metrics = Metrics();
    in.cells.items = c.cells;
    in.autoSize = c.mode;
    in.customMinimized = c.customMinimized;
    Size window = WindowSizeFor(c.window, in.metrics);
    // Both amounts stay below the cell size of 38, so they must not add a column or row, and the
    // planned window must have lost them.
    window.cx += 20;  // slack that is not a whole cell
    window.cy += 30;
    const LayoutResult r = PlanLayout(in, window);
    EXPECT_EQ(r.grid.columns, c.expected.columns) << c.name;
    EXPECT_EQ(r.grid.rows, c.expected.rows) << c.name;
    EXPECT_EQ(r.window, WindowSizeFor(c.expected, in.metrics)) << c.name;
    EXPECT_EQ(r.cellsInUse, c.cells) << c.name;
    EXPECT_EQ(r.rows, c.rowsUsed) << c.name;
}

// Horizontal keeps the rows and derives the columns, rounding up: 7 cells in 2 rows need 4
// columns. Vertical keeps the columns and derives the rows: 7 cells in 3 columns need 3 rows. A
// kept count of 0 is raised to 1 before dividing. With no cells, horizontal shrinks to 0 columns
// but vertical keeps one row. The customized-minimized bar keeps its grid even in vertical mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlanLayoutTest,
    ::testing::Values(
        AutoCase{"horizontal, 7 cells in 2 rows", app::AutoSize::Horizontal, false, 7, {1, 2}, {4, 2}, 2},
        AutoCase{"horizontal, 6 cells in 3 rows", app::AutoSize::Horizontal, false, 6, {9, 3}, {2, 3}, 3},
        AutoCase{"horizontal, no cells", app::AutoSize::Horizontal, false, 0, {5, 2}, {0, 2}, 1},
        AutoCase{"horizontal, no row counts as one", app::AutoSize::Horizontal, false, 3, {1, 0}, {3, 1}, 1},
        AutoCase{"vertical, 7 cells in 3 columns", app::AutoSize::Vertical, false, 7, {3, 1}, {3, 3}, 3},
        AutoCase{"vertical, exact rows", app::AutoSize::Vertical, false, 6, {3, 5}, {3, 2}, 2},
        AutoCase{"vertical, no cells keeps one row", app::AutoSize::Vertical, false, 0, {3, 4}, {3, 1}, 1},
        AutoCase{"vertical, narrower than a cell", app::AutoSize::Vertical, false, 3, {0, 1}, {1, 3}, 3},
        AutoCase{"vertical while customized-minimized", app::AutoSize::Vertical, true, 7, {2, 1}, {2, 1}, 4},
        AutoCase{"none keeps the whole cells", app::AutoSize::None, false, 7, {2, 2}, {2, 2}, 4}));

// Counting and placing use the same client width: the rows counted are the rows the cells occupy,
// and in the growing modes every cell lies inside the new client area.
TEST(PlanLayoutTest, CountingAgreesWithPlacing) {
    for (app::AutoSize mode : {app::AutoSize::Vertical, app::AutoSize::Horizontal}) {
        // The width starts at 0, less than strip and frames need, so that the minimum of one
        // column is covered too. Cells are 22 x 37 here.
        for (int width = 0; width < 400; width += 7) {
            for (int cells = 0; cells < 15; ++cells) {
                LayoutInput in;
                in.metrics = Metrics(16, 15);
                in.metrics.tabStripWidth = 19;
                // Fills the tools in order and then the items, so the total is always the value of
                // cells: 5 gives the clock, the memory and the preferences tool plus 2 items.
                in.cells = CellSet{cells > 0, cells > 1, cells > 2, cells > 3 ? cells - 3 : 0};
                in.autoSize = mode;
                const LayoutResult r = PlanLayout(in, {width, 200});
                std::set<int> tops;
                for (const PlacedCell& c : r.cells) {
                    // The preferences tool sits 7 pixels below the top of its row. Without taking
                    // these off, its row would be counted twice.
                    tops.insert(c.kind == CellKind::Preferences ? c.rect.top - 7 : c.rect.top);
                    EXPECT_LE(c.rect.right, r.client.cx) << width << ' ' << cells;
                    EXPECT_LE(c.rect.bottom, r.client.cy) << width << ' ' << cells;
                }
                // A bar without cells still reports one row, though no rectangle was placed.
                EXPECT_EQ(r.rows, tops.empty() ? 1 : static_cast<int>(tops.size())) << width << ' ' << cells;
                // Horizontal is left out because it keeps the rows of the old window: a height of
                // 200 holds (200 - 8 - 9) / 37 = 4 rows even when a single cell uses one.
                if (mode == app::AutoSize::Vertical) {
                    EXPECT_EQ(r.grid.rows, r.rows);
                }
            }
        }
    }
}

TEST(MinTrackSizeTest, OneCellAndOnlyWithButtons) {
    LayoutMetrics m = Metrics(24, 15);
    m.tabStripWidth = 20;
    m.tabStripHeight = 0;
    EXPECT_FALSE(MinTrackSize(m, false).has_value());
    // Width is frames, strip, icon and the 6 of the cell, 58 in all; height is frames, strip,
    // title row, 6, caption and icon, 62 in all. This is one cell plus everything around it.
    EXPECT_EQ(MinTrackSize(m, true), (Size{8 + 20 + 24 + 6, 8 + 0 + 15 + 6 + 9 + 24}));
}

struct TuckCase {
    Rect window;
    Rect expected;
};

class TuckAwayTest : public ::testing::TestWithParam<TuckCase> {};

// A window at least as high as wide goes to the left or right edge, a wider one to the top or
// bottom. It keeps its size and its position along that edge, and 8 pixels of it remain on the
// monitor.
TEST_P(TuckAwayTest, LeavesEightPixelsAtTheNearerEdge) {
    EXPECT_EQ(TuckAwayRect(GetParam().window, Rect{0, 0, 1024, 768}), GetParam().expected);
}

// On a second monitor the edges are that monitor's, wherever it lies.
TEST(TuckAwayTest, UsesTheEdgesOfTheBarsMonitor) {
    // The middle is computed from the monitor's own edges: 1664 across for the right one and -640
    // for the left one. Comparing with half the width would go wrong as soon as the monitor does
    // not start at 0.
    const Rect right{1024, 0, 2304, 1024}, left{-1280, -200, 0, 824};
    EXPECT_EQ(TuckAwayRect({1100, 100, 1220, 400}, right), (Rect{1032 - 120, 100, 1032, 400}));
    EXPECT_EQ(TuckAwayRect({2000, 100, 2120, 400}, right), (Rect{2296, 100, 2416, 400}));
    EXPECT_EQ(TuckAwayRect({1100, 600, 1400, 720}, right), (Rect{1100, 1016, 1400, 1136}));
    EXPECT_EQ(TuckAwayRect({-1200, 0, -1080, 300}, left), (Rect{-1272 - 120, 0, -1272, 300}));
    EXPECT_EQ(TuckAwayRect({-500, 0, -380, 300}, left), (Rect{-8, 0, 112, 300}));
    EXPECT_EQ(TuckAwayRect({-900, -150, -600, -30}, left), (Rect{-900, -192 - 120, -600, -192}));
}

struct MonitorCase {
    const char* what;
    Rect window, monitor, expected;
};

class CaptionOnMonitorTest : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(CaptionOnMonitorTest, StoredPlaceShowsItsCaption) {
    const MonitorCase& c = GetParam();
    // 24 is the height of the caption strip that has to stay visible; the lower part of the window
    // may hang below the monitor.
    const Rect placed = KeepCaptionOnMonitor(c.window, 24, c.monitor);
    EXPECT_EQ(placed, c.expected) << c.what << ": " << placed.left << ',' << placed.top << ',' << placed.right << ','
                                  << placed.bottom;
}

constexpr Rect kScreen{0, 0, 1024, 768};
constexpr Rect kSecond{1024, 0, 2304, 1024};
constexpr Rect kLeftOfMain{-1280, -200, 0, 824};

// To the right, up to 20 pixels may hang over; at 21 the window moves fully inside. Left and top
// allow nothing. A caption from 700 to 724 is above 768 and stays, but one from 750 to 774 is not,
// so the window moves up until its bottom is at 768. A window larger than the monitor is cut to
// the monitor's size, while others keep theirs.
INSTANTIATE_TEST_SUITE_P(
    Places, CaptionOnMonitorTest,
    ::testing::Values(
        MonitorCase{"on the screen", {100, 50, 220, 350}, kScreen, {100, 50, 220, 350}},
        MonitorCase{"20 over the right edge", {924, 50, 1044, 350}, kScreen, {924, 50, 1044, 350}},
        MonitorCase{"21 over the right edge", {925, 50, 1045, 350}, kScreen, {904, 50, 1024, 350}},
        MonitorCase{"bottom below, caption on", {100, 700, 220, 1000}, kScreen, {100, 700, 220, 1000}},
        MonitorCase{"caption under the bottom", {100, 750, 220, 1050}, kScreen, {100, 468, 220, 768}},
        // MainTop=0 with MainHeight=1900 after the stored-position rule: top -1132.
        MonitorCase{"taller than the screen", {0, -1132, 120, 768}, kScreen, {0, 0, 120, 768}},
        // MainWidth=9998 after the rule: left -8974.
        MonitorCase{"wider than the screen", {-8974, 10, 1024, 310}, kScreen, {0, 10, 1024, 310}},
        MonitorCase{"far up and left", {-999, -999, -879, -699}, kScreen, {0, 0, 120, 300}},
        MonitorCase{"caption above the top", {100, -5, 220, 295}, kScreen, {100, 0, 220, 300}},
        MonitorCase{"left of the screen", {-30, 50, 90, 350}, kScreen, {0, 50, 120, 350}},
        MonitorCase{"no width", {100, 50, 100, 350}, kScreen, {100, 50, 100, 350}},
        MonitorCase{"shown on a second monitor", {1500, 300, 1620, 600}, kSecond, {1500, 300, 1620, 600}},
        MonitorCase{"off the second monitor's bottom", {1500, 1010, 1620, 1310}, kSecond, {1500, 724, 1620, 1024}},
        MonitorCase{"shown left of the main one", {-1200, -150, -1080, 150}, kLeftOfMain, {-1200, -150, -1080, 150}},
        MonitorCase{"above the left monitor", {-1200, -400, -1080, -100}, kLeftOfMain, {-1200, -200, -1080, 100}},
        MonitorCase{"larger than the left monitor", {-1500, -300, 100, 2000}, kLeftOfMain, {-1280, -200, 0, 824}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name and requires
        // the names to be unique, so two descriptions must not differ in blanks or punctuation
        // alone.
        std::string name;
        // The cast is needed because isalnum is undefined for negative char values other than EOF.
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// The side is chosen by the window's left edge, not its centre: at 511 the centre is already at
// 571, right of the middle, yet the window goes left. At exactly 512 it goes right.
INSTANTIATE_TEST_SUITE_P(
    Edges, TuckAwayTest,
    ::testing::Values(TuckCase{{0, 100, 120, 400}, {-112, 100, 8, 400}},        // tall, left half
                      TuckCase{{600, 100, 720, 400}, {1016, 100, 1136, 400}},   // tall, right half
                      TuckCase{{511, 0, 631, 300}, {-112, 0, 8, 300}},          // left of the middle
                      TuckCase{{512, 0, 632, 300}, {1016, 0, 1136, 300}},       // at the middle
                      TuckCase{{100, 0, 400, 120}, {100, -112, 400, 8}},        // wide, top half
                      TuckCase{{100, 500, 400, 620}, {100, 760, 400, 880}},     // wide, bottom half
                      TuckCase{{100, 100, 200, 200}, {-92, 100, 8, 200}}));     // square counts as tall

TEST(ToggleCustomMinimizeTest, WithoutTheSettingUsesTheStandardMinimize) {
    MinimizeState s;
    s.customizedSetting = false;
    EXPECT_EQ(ToggleCustomMinimize(s).kind, MinimizeStep::Minimize);
    s.minimized = true;
    EXPECT_EQ(ToggleCustomMinimize(s).kind, MinimizeStep::Restore);
}

// Each toggle returns the rectangle to store for the next one: entering saves the large window,
// leaving saves the place of the small bar.
TEST(ToggleCustomMinimizeTest, RemembersWhereTheSmallBarWasLeft) {
    MinimizeState s;
    s.customizedSetting = true;
    s.window = {100, 100, 400, 300};
    s.iconized = {0, 0, 32, 64};
    s.iconizedMonitor = {0, 0, 1024, 768};
    const MinimizeStep in = ToggleCustomMinimize(s);
    EXPECT_EQ(in.kind, MinimizeStep::EnterCustom);
    EXPECT_TRUE(in.customMinimized);
    EXPECT_EQ(in.saved, s.window);
    EXPECT_EQ(in.moveTo, s.iconized);

    // The user moves the small bar, then restores it.
    MinimizeState small;
    small.customizedSetting = true;
    small.customMinimized = true;
    // Carries the result of the first step over as the caller has to. Without saved, the second
    // toggle would not know where the large window was.
    small.saved = in.saved;
    small.iconized = in.iconized;
    small.window = {900, 10, 940, 60};
    const MinimizeStep out = ToggleCustomMinimize(small);
    EXPECT_EQ(out.kind, MinimizeStep::LeaveCustom);
    EXPECT_FALSE(out.customMinimized);
    EXPECT_EQ(out.moveTo, s.window);
    EXPECT_EQ(out.iconized, small.window);

    // Switching the setting off while small still brings the bar back.
    small.customizedSetting = false;
    // The current state decides before the setting does; otherwise a bar made small could not get
    // back to its saved place.
    EXPECT_EQ(ToggleCustomMinimize(small).kind, MinimizeStep::LeaveCustom);
}

TEST(ToggleCustomMinimizeTest, TheSmallBarLandsOnItsMonitorOnEveryEdge) {
    constexpr Rect kMain{0, 0, 1024, 768};
    constexpr Rect kLeft{-1280, -200, 0, 824};
    // Unlike the large window, the small bar has to lie on its monitor entirely, so nothing may
    // hang over on the right: 1000 to 1060 becomes 964 to 1024. In the extreme case the left edge
    // is the smallest int, written as a subtraction because 2147483648 itself does not fit an int.
    // Its size is still 60 x 100 and must survive the move to 0, 0.
    struct Case {
        const char* what;
        Rect iconized, monitor, expected;
    } const cases[] = {
        {"on the monitor", {500, 300, 560, 400}, kMain, {500, 300, 560, 400}},
        {"stored as far up and left as a number goes", {-2147483647 - 1, -2147483647 - 1, -2147483647 + 59, -2147483647 + 99},
         kMain, {0, 0, 60, 100}},
        {"the smallest stored coordinate read", {-32767, -32767, -32707, -32667}, kMain, {0, 0, 60, 100}},
        {"left on a monitor that is gone", {-900, 200, -840, 300}, kMain, {0, 200, 60, 300}},
        {"above the top", {300, -50, 360, 50}, kMain, {300, 0, 360, 100}},
        {"over the right and bottom", {1000, 740, 1060, 840}, kMain, {964, 668, 1024, 768}},
        {"on a monitor left of the main one", {-900, -100, -840, 0}, kLeft, {-900, -100, -840, 0}},
        {"larger than the monitor", {-10, -10, 2000, 2000}, kMain, {0, 0, 1024, 768}},
    };
    for (const Case& c : cases) {
        MinimizeState s;
        s.customizedSetting = true;
        s.window = {100, 100, 400, 300};
        s.iconized = c.iconized;
        s.iconizedMonitor = c.monitor;
        const MinimizeStep in = ToggleCustomMinimize(s);
        ASSERT_EQ(in.kind, MinimizeStep::EnterCustom) << c.what;
        EXPECT_EQ(in.moveTo, c.expected) << c.what << ": " << in.moveTo.left << ',' << in.moveTo.top << ','
                                         << in.moveTo.right << ',' << in.moveTo.bottom;
        // The corrected place is also the one to remember, so the unusable stored coordinates are
        // replaced.
        EXPECT_EQ(in.iconized, c.expected) << c.what;
    }
}


// A new cell on a bar that sizes itself in no direction: the bar grows by the rows the cells need,
// keeps its width, and stays on its monitor.
TEST(GrowToShowRowsTest, ABarWithoutAutomaticSizeGrowsByTheRowsItsCellsNeed) {
    LayoutMetrics m;
    m.nonClientWidth = 8;
    m.nonClientHeight = 8;
    const Size cell = m.Cell();
    const Size twoRows = WindowSizeFor(Grid{3, 2}, m);
    const Size threeRows = WindowSizeFor(Grid{3, 3}, m);
    const Rect monitor{0, 0, 1024, 768};
    const Rect high{100, 100, 100 + twoRows.cx, 100 + twoRows.cy};
    // Enough rows, or more than enough, give no rectangle at all: the function only grows the bar
    // and never shrinks it.
    EXPECT_EQ(GrowToShowRows(high, 2, m, monitor), std::nullopt);
    EXPECT_EQ(GrowToShowRows(high, 1, m, monitor), std::nullopt);
    const std::optional<Rect> grown = GrowToShowRows(high, 3, m, monitor);
    ASSERT_TRUE(grown.has_value());
    // The top left corner stays and the bottom moves down, as long as there is room below.
    EXPECT_EQ(*grown, (Rect{100, 100, 100 + twoRows.cx, 100 + threeRows.cy}));
    EXPECT_EQ(grown->Height() - high.Height(), cell.cy);
    // At the bottom of the monitor the bar moves up by the new row.
    const Rect low{100, 768 - twoRows.cy, 100 + twoRows.cx, 768};
    const std::optional<Rect> up = GrowToShowRows(low, 3, m, monitor);
    ASSERT_TRUE(up.has_value());
    // The bottom stays at 768 and the top rises by one cell height, so the new row is not below
    // the edge of the monitor.
    EXPECT_EQ(*up, (Rect{100, 768 - threeRows.cy, 100 + twoRows.cx, 768}));
}
