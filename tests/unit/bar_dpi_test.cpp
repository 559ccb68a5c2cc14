#include "layout/DpiScale.h"

#include <gtest/gtest.h>

#include "app/Settings.h"
#include "layout/BarLayout.h"
#include "items/ButtonPaintRules.h"

using namespace layout;

namespace {

// One monitor DPI and what the bar makes of it.
struct DpiCase {
    int dpi;
    int systemIcon;   // SM_CXICON at that DPI
    int iconSize;     // the cells' icon
    int cell;         // a cell without titles
    int iconAt;       // where the button draws its icon, from the top left
    int titleRow;     // the title row under the icons
    int largeFont;    // the clock's large font (stored 18)
    int tabFont;      // the tab font (stored 12)
    int noteWidth, noteHeight;  // a new note's window (200 x 300 at 96)
};

class DpiTable : public ::testing::TestWithParam<DpiCase> {};

TEST_P(DpiTable, CellsFontsAndIconSizeFollowTheDpi) {
    const DpiCase c = GetParam();
    const app::Settings s(c.systemIcon, c.systemIcon);
    EXPECT_EQ(s.iconSize, c.iconSize);
    EXPECT_EQ(s.iconCellWidth, c.iconSize);
    EXPECT_EQ(s.iconCellHeight, c.iconSize);
    // The cell holds the whole icon with its 2-pixel frame and bevel on each side.
    const Size cell = CellSize(s.iconCellWidth, s.iconCellHeight, 0, ScaleToDpi(kCellFrame, c.dpi));
    EXPECT_EQ(cell.cx, c.cell);
    EXPECT_EQ(cell.cy, c.cell);
    const items::ButtonPaintPlan paint =
        items::PlanButtonPaint(cell.cx, cell.cy, s.iconSize, true, false, false, app::TitleMode::No,
                               ScaleToDpi(kCellFrame, c.dpi));
    EXPECT_EQ(paint.iconAt, (Point{c.iconAt, c.iconAt}));
    // The whole icon inside the inner bevel line at w - 2 and h - 2.
    EXPECT_LE(paint.iconAt.x + paint.drawSize, cell.cx - 2);
    EXPECT_LE(paint.iconAt.y + paint.drawSize, cell.cy - 2);
    EXPECT_EQ(TitleRowAt(true, c.dpi), c.titleRow);
    EXPECT_EQ(TitleRowAt(false, c.dpi), 0);
    EXPECT_EQ(FontPixelsAt(18, c.dpi), c.largeFont);
    EXPECT_EQ(FontPixelsAt(-12, c.dpi), -c.tabFont);
    EXPECT_EQ(FontPixelsAt(0, c.dpi), 0);  // the face's own height stays
    EXPECT_EQ(ScaleToDpi(200, c.dpi), c.noteWidth);
    EXPECT_EQ(ScaleToDpi(300, c.dpi), c.noteHeight);
}

INSTANTIATE_TEST_SUITE_P(Monitors, DpiTable,
                         ::testing::Values(DpiCase{96, 32, 32, 38, 2, 15, 18, 12, 200, 300},
                                           DpiCase{120, 40, 32, 40, 3, 19, 23, 15, 250, 375},
                                           DpiCase{144, 48, 48, 57, 3, 23, 27, 18, 300, 450},
                                           DpiCase{192, 64, 48, 60, 5, 30, 36, 24, 400, 600}),
                         [](const auto& info) { return std::to_string(info.param.dpi); });

// A font chosen at any DPI is stored as the height at 96 and comes back as it was chosen, so a
// setting written on one monitor means the same points on another.
TEST(DpiScale, FontHeightsRoundTripThroughTheStoredForm) {
    for (int dpi : {96, 120, 144, 168, 192, 288}) {
        for (int stored = -96; stored <= 96; ++stored)
            EXPECT_EQ(StoredFontHeight(FontPixelsAt(stored, dpi), dpi), stored) << dpi << ' ' << stored;
    }
    // 12 points chosen at 144 DPI (24 pixels) is 16 pixels at 96: 12 points there as well.
    EXPECT_EQ(StoredFontHeight(-24, 144), -16);
}

TEST(DpiScale, AnUnknownDpiCountsAsTheDesignDpi) {
    for (int dpi : {0, -1, 10, 100000}) {
        EXPECT_EQ(ScaleToDpi(460, dpi), 460) << dpi;
        EXPECT_EQ(ScaleFromDpi(460, dpi), 460) << dpi;
    }
}

// Stored and measured sizes come to one of the four a cell has; each of the four stays itself, so
// what the close writes the next start reads back.
TEST(DpiScale, NearestIconSize) {
    for (int size : kIconSizes) EXPECT_EQ(NearestIconSize(static_cast<std::uint32_t>(size)), size);
    const std::pair<std::uint32_t, int> cases[] = {{0, 16}, {20, 16}, {21, 24}, {28, 24}, {29, 32},
                                                   {40, 32}, {41, 48}, {64, 48}, {0xFFFFFFFFu, 48}};
    for (auto [pixels, size] : cases) EXPECT_EQ(NearestIconSize(pixels), size) << pixels;
}

// The image made for a cell: the smallest at or above its size, else the largest; the cell's own
// size when the file's images are not known (the system then picks the nearest).
TEST(DpiScale, IconImageForACell) {
    struct Case {
        int cell;
        std::vector<int> widths;
        int asked;
    };
    const Case cases[] = {
        {48, {16, 32, 48}, 48}, {16, {16, 32, 48}, 16}, {24, {16, 32, 48}, 32}, {24, {32, 16}, 32},
        {48, {16, 32}, 32},     {48, {32, 256}, 256},   {32, {256, 48, 16}, 48}, {32, {}, 32},
        {24, {0, -3}, 24},      {16, {24}, 24},
    };
    for (const Case& c : cases) EXPECT_EQ(IconImageToAsk(c.cell, c.widths), c.asked) << c.cell << " of " << c.widths.size();
}

}  // namespace
