#include "bar/BarLayout.h"

#include <gtest/gtest.h>

#include <set>

using namespace bar;

namespace {

// A bar with the half-height caption, no tab strips, icon 32, no titles; frames of 4 pixels.
LayoutMetrics Metrics(int icon = 32, int titleRow = 0) {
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
    TitleMode titles;
    int width, height;
};

class CellSizeTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellSizeTest, IconPlusSixAndTheTitleRow) {
    const CellCase c = GetParam();
    const Size cell = CellSize(c.icon, c.icon, TitleRowHeight(c.titles));
    EXPECT_EQ(cell.cx, c.width);
    EXPECT_EQ(cell.cy, c.height);
}

INSTANTIATE_TEST_SUITE_P(IconSizes, CellSizeTest,
                         ::testing::Values(CellCase{32, TitleMode::No, 38, 38}, CellCase{32, TitleMode::Yes, 38, 53},
                                           CellCase{24, TitleMode::Popup, 30, 30},  // titles in the bubble only
                                           CellCase{24, TitleMode::Both, 30, 45},
                                           CellCase{16, TitleMode::No, 22, 22}, CellCase{16, TitleMode::Yes, 22, 37}));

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
    cells.items = c.perRow + 1;
    const auto placed = PlaceCells(cells, c.clientWidth, m);
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(c.perRow + 1));
    for (int i = 0; i < c.perRow; ++i) EXPECT_EQ(placed[i].rect.top, placed[0].rect.top) << i;
    EXPECT_EQ(placed[c.perRow].rect.left, c.tabStripWidth);
    EXPECT_EQ(placed[c.perRow].rect.top, placed[0].rect.top + 38);
}

INSTANTIATE_TEST_SUITE_P(Widths, CellsPerRowTest,
                         ::testing::Values(RowCase{0, 3 * 38 + 37, 3},  // a fourth would not fit completely
                                           RowCase{0, 4 * 38, 4}, RowCase{0, 4 * 38 - 1, 3},
                                           RowCase{25, 25 + 3 * 38 + 37, 3}, RowCase{0, 37, 1},
                                           RowCase{0, 0, 1}));

TEST(PlaceCellsTest, ToolsFirstThenItemsAndAHalfHeightPreferencesTool) {
    LayoutMetrics m = Metrics(32, 15);  // cells 38 x 53
    m.tabStripWidth = 20;
    CellSet cells{true, true, true, 2};
    const auto placed = PlaceCells(cells, 20 + 3 * 38, m);
    ASSERT_EQ(placed.size(), 5u);
    const int y = 9;  // below the half-height caption
    EXPECT_EQ(placed[0].kind, CellKind::Clock);
    EXPECT_EQ(placed[0].rect, (Rect{20, y, 58, y + 53}));
    EXPECT_EQ(placed[1].kind, CellKind::Memory);
    EXPECT_EQ(placed[1].rect, (Rect{58, y, 96, y + 53}));
    EXPECT_EQ(placed[2].kind, CellKind::Preferences);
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
    EXPECT_EQ(m.FirstCell(), (Point{0, 21 + 9}));
    m.halfCaption = false;
    m.captionHeight = 18;
    EXPECT_EQ(m.FirstCell(), (Point{0, 22}));
}

TEST(GridTest, WindowSizeAndGridInvertEachOther) {
    for (bool half : {true, false}) {
        for (int icon : {16, 24, 32}) {
            LayoutMetrics m = Metrics(icon, 15);
            m.halfCaption = half;
            m.captionHeight = half ? 9 : 18;
            m.tabStripWidth = half ? 0 : 23;
            m.tabStripHeight = half ? 23 : 0;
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
    LayoutMetrics m = Metrics();
    // Half-height caption: the band is in the client area and holds no cells.
    EXPECT_EQ(GridForClient({3 * 38 + 37, 9 + 2 * 38}, m).rows, 2);
    EXPECT_EQ(GridForClient({3 * 38 + 37, 9 + 2 * 38 - 1}, m).rows, 1);
    EXPECT_EQ(GridForClient({3 * 38 + 37, 9 + 2 * 38}, m).columns, 3);
    // Full caption: the caption is outside the client area.
    m.halfCaption = false;
    m.captionHeight = 18;
    EXPECT_EQ(GridForClient({38, 2 * 38}, m).rows, 2);
    EXPECT_EQ(GridForClient({10, 10}, m).columns, 0);
}

TEST(SnapUserSizeTest, SnapsToWholeCells) {
    LayoutMetrics m = Metrics(24, 15);  // cells 30 x 45
    m.tabStripWidth = 21;
    const Size window = SnapUserSize({21 + 3 * 30 + 29, 9 + 2 * 45 + 44}, m);
    EXPECT_EQ(window, (Size{21 + 3 * 30 + 8, 9 + 2 * 45 + 8}));
    // Snapping a snapped size changes nothing.
    EXPECT_EQ(SnapUserSize({window.cx - 8, window.cy - 8}, m), window);
}

struct AutoCase {
    const char* name;
    AutoSize mode;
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
    window.cx += 20;  // slack that is not a whole cell
    window.cy += 30;
    const LayoutResult r = PlanLayout(in, window);
    EXPECT_EQ(r.grid.columns, c.expected.columns) << c.name;
    EXPECT_EQ(r.grid.rows, c.expected.rows) << c.name;
    EXPECT_EQ(r.window, WindowSizeFor(c.expected, in.metrics)) << c.name;
    EXPECT_EQ(r.cellsInUse, c.cells) << c.name;
    EXPECT_EQ(r.rows, c.rowsUsed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlanLayoutTest,
    ::testing::Values(AutoCase{"horizontal, 7 cells in 2 rows", AutoSize::Horizontal, false, 7, {1, 2}, {4, 2}, 2},
                      AutoCase{"horizontal, 6 cells in 3 rows", AutoSize::Horizontal, false, 6, {9, 3}, {2, 3}, 3},
                      AutoCase{"horizontal, no cells", AutoSize::Horizontal, false, 0, {5, 2}, {0, 2}, 1},
                      AutoCase{"horizontal, no row counts as one", AutoSize::Horizontal, false, 3, {1, 0}, {3, 1}, 1},
                      AutoCase{"vertical, 7 cells in 3 columns", AutoSize::Vertical, false, 7, {3, 1}, {3, 3}, 3},
                      AutoCase{"vertical, exact rows", AutoSize::Vertical, false, 6, {3, 5}, {3, 2}, 2},
                      AutoCase{"vertical, no cells keeps one row", AutoSize::Vertical, false, 0, {3, 4}, {3, 1}, 1},
                      AutoCase{"vertical, narrower than a cell", AutoSize::Vertical, false, 3, {0, 1}, {1, 3}, 3},
                      AutoCase{"vertical while customized-minimized", AutoSize::Vertical, true, 7, {2, 1}, {2, 1}, 4},
                      AutoCase{"none keeps the whole cells", AutoSize::None, false, 7, {2, 2}, {2, 2}, 4}));

// Counting and placing use the same client width: the rows counted are the rows the cells occupy,
// and in the growing modes every cell lies inside the new client area.
TEST(PlanLayoutTest, CountingAgreesWithPlacing) {
    for (AutoSize mode : {AutoSize::Vertical, AutoSize::Horizontal}) {
        for (int width = 0; width < 400; width += 7) {
            for (int cells = 0; cells < 15; ++cells) {
                LayoutInput in;
                in.metrics = Metrics(16, 15);
                in.metrics.tabStripWidth = 19;
                in.cells = CellSet{cells > 0, cells > 1, cells > 2, cells > 3 ? cells - 3 : 0};
                in.autoSize = mode;
                const LayoutResult r = PlanLayout(in, {width, 200});
                std::set<int> tops;
                for (const PlacedCell& c : r.cells) {
                    tops.insert(c.kind == CellKind::Preferences ? c.rect.top - 7 : c.rect.top);
                    EXPECT_LE(c.rect.right, r.client.cx) << width << ' ' << cells;
                    EXPECT_LE(c.rect.bottom, r.client.cy) << width << ' ' << cells;
                }
                EXPECT_EQ(r.rows, tops.empty() ? 1 : static_cast<int>(tops.size())) << width << ' ' << cells;
                if (mode == AutoSize::Vertical) {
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
    EXPECT_EQ(MinTrackSize(m, true), (Size{8 + 20 + 24 + 6, 8 + 0 + 15 + 6 + 9 + 24}));
}

struct TuckCase {
    Rect window;
    Rect expected;
};

class TuckAwayTest : public ::testing::TestWithParam<TuckCase> {};

TEST_P(TuckAwayTest, LeavesEightPixelsAtTheNearerEdge) {
    EXPECT_EQ(TuckAwayRect(GetParam().window, {1024, 768}), GetParam().expected);
}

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

TEST(ToggleCustomMinimizeTest, RemembersWhereTheSmallBarWasLeft) {
    MinimizeState s;
    s.customizedSetting = true;
    s.window = {100, 100, 400, 300};
    s.iconized = {0, 0, 32, 64};
    const MinimizeStep in = ToggleCustomMinimize(s);
    EXPECT_EQ(in.kind, MinimizeStep::EnterCustom);
    EXPECT_TRUE(in.customMinimized);
    EXPECT_EQ(in.saved, s.window);
    EXPECT_EQ(in.moveTo, s.iconized);

    // The user moves the small bar, then restores it.
    MinimizeState small;
    small.customizedSetting = true;
    small.customMinimized = true;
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
    EXPECT_EQ(ToggleCustomMinimize(small).kind, MinimizeStep::LeaveCustom);
}

