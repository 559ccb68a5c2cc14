#include "tools/GaugePlan.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tools;
using layout::Point;
using layout::Rect;

namespace {
constexpr std::uint64_t kGB = 1024ull * 1024 * 1024;

MemoryFigures Figures(double physShare, double pageShare, std::uint64_t total = 1000 * 1024) {
    MemoryFigures m;
    m.totalPhys = total;
    m.availPhys = static_cast<std::uint64_t>(total * physShare);
    m.totalPageFile = total;
    m.availPageFile = static_cast<std::uint64_t>(total * pageShare);
    return m;
}
}  // namespace

TEST(MemoryTextTest, SixtyFourGigabyteMachineIsShownWithoutWrapping) {
    MemoryFigures m;
    m.totalPhys = 64 * kGB;
    m.availPhys = 40 * kGB;
    m.totalPageFile = 72 * kGB;
    m.availPageFile = 48 * kGB + 512;  // the remainder below a kilobyte is dropped
    const MemoryLines lines = NumericLines(m);
    EXPECT_EQ(lines.phys, "41943040K");
    EXPECT_EQ(lines.pageFile, "50331648K");
    EXPECT_EQ(lines.both, "92274688K");
    EXPECT_EQ(MemoryBubbleLine(m), "RAM Total: 142606336K  Free: 92274688K");
    EXPECT_NEAR(FreePercent(m), 88.0 / 136.0 * 100.0, 1e-6);
    EXPECT_EQ(KiloText(1023), "0K");
}

// Where the kilobytes do not fit, the figure moves to megabytes, then gigabytes, dropping remainders.
TEST(MemoryTextTest, FigureTakesTheFinestUnitThatFits) {
    const auto atMost = [](std::size_t n) { return [n](const std::string& t) { return t.size() <= n; }; };
    const struct {
        std::uint64_t bytes;
        std::size_t room;
        const char* shown;
    } cases[] = {
        {9999 * 1024 + 1023, 5, "9999K"},           // fits as it is
        {40 * kGB, 6, "40960M"},                   // 41943040K does not
        {kGB + 1023 * 1024 * 1024ull + 5, 5, "2047M"},  // megabytes drop the kilobytes' remainder
        {96 * kGB, 4, "96G"},
        {96 * kGB, 1, "96G"},                      // nothing fits: the coarsest is drawn, clipped
        {1023, 5, "0K"},
    };
    for (const auto& c : cases) EXPECT_EQ(FittingMemoryText(c.bytes, atMost(c.room)), c.shown) << c.bytes;

    MemoryFigures m;
    m.availPhys = 3 * kGB;
    m.availPageFile = 512 * 1024;
    const MemoryLines lines = NumericLines(m, atMost(6));
    EXPECT_EQ(lines.phys, "3072M");
    EXPECT_EQ(lines.pageFile, "512K");
    EXPECT_EQ(lines.both, "3072M");
}

TEST(MemoryWarningTest, WarnsOncePerDipAndRearmsOnlyStrictlyAbove) {
    MemoryWarning w;
    const struct {
        double freePercent;
        bool plays;
    } steps[] = {{20, true}, {20, false}, {25, false}, {24, false}, {26, false}, {24, true}, {25, false}, {24, false}};
    for (const auto& s : steps) EXPECT_EQ(w.OnPaint(25, s.freePercent), s.plays) << s.freePercent;

    MemoryWarning never;
    for (double share : {0.0, 0.5, 50.0}) EXPECT_FALSE(never.OnPaint(0, share)) << share;
}

TEST(MemoryGaugeTest, RowsFollowTheIconSize) {
    const struct {
        int iconSize, bar, first, gap;
    } cases[] = {{16, 5, 1, 1}, {24, 6, 2, 2}, {32, 8, 3, 2}, {48, 8, 3, 2}};
    for (const auto& c : cases) {
        const GaugeRows g = RowGeometry(c.iconSize);
        EXPECT_EQ(g.bar, c.bar) << c.iconSize;
        EXPECT_EQ(g.first, c.first) << c.iconSize;
        EXPECT_EQ(g.gap, c.gap) << c.iconSize;
        // The used (sunken, high brush) fill of each row spans the row's band.
        const GaugePlan plan = MemoryGaugePlan(c.iconSize + 6, c.iconSize + 6, c.iconSize, Figures(0.5, 0.5));
        ASSERT_EQ(plan.fills.size(), 6u);
        for (int k = 0; k < 3; ++k) {
            const int top = 2 + c.first + k * (c.bar + c.gap);
            EXPECT_EQ(plan.fills[2 * k].rect.top, top) << c.iconSize << " row " << k;
            EXPECT_EQ(plan.fills[2 * k].rect.bottom, top + c.bar) << c.iconSize << " row " << k;
        }
    }
}

TEST(MemoryGaugeTest, FreePartRaisedUsedPartSunken) {
    // 38 x 38 client: L = 2, R = 36, a 34-pixel scale; a quarter free gives x = 8.
    const GaugePlan plan = MemoryGaugePlan(38, 38, 32, Figures(0.25, 0.25));
    ASSERT_EQ(plan.lines.size(), 3u + 3 * 7);
    for (int k = 0; k < 3; ++k) {  // the grid at q + 2, 2q + 2, 3q + 2 with q = 8
        EXPECT_EQ(plan.lines[k].pen, GaugePen::Black);
        EXPECT_EQ(plan.lines[k].from, (Point{8 * (k + 1) + 2, 2}));
        EXPECT_EQ(plan.lines[k].to, (Point{8 * (k + 1) + 2, 36}));
    }
    // Row 0 spans 5 .. 13.
    EXPECT_EQ(plan.fills[0].rect, (Rect{11, 5, 35, 13}));
    EXPECT_EQ(plan.fills[0].brush, GaugeBrush::High);
    EXPECT_EQ(plan.fills[1].rect, (Rect{3, 5, 10, 13}));
    EXPECT_EQ(plan.fills[1].brush, GaugeBrush::Low);
    const GaugeLine* row = &plan.lines[3];
    EXPECT_EQ(row[0].pen, GaugePen::Highlight);  // used: light at the bottom and the right
    EXPECT_EQ(row[0].from, (Point{11, 12}));
    EXPECT_EQ(row[1].to, (Point{35, 5}));
    EXPECT_EQ(row[2].pen, GaugePen::Shadow);  // ... dark along the top
    EXPECT_EQ(row[2].from, (Point{11, 5}));
    EXPECT_EQ(row[2].to, (Point{36, 5}));
    EXPECT_EQ(row[3].pen, GaugePen::Highlight);  // free: light at the top and the left
    EXPECT_EQ(row[3].to, (Point{11, 5}));
    EXPECT_EQ(row[4].to, (Point{2, 12}));
    EXPECT_EQ(row[5].pen, GaugePen::Shadow);  // ... dark at the bottom and its right edge
    EXPECT_EQ(row[6].from, (Point{10, 6}));
    EXPECT_EQ(row[6].to, (Point{10, 12}));
}

TEST(MemoryGaugeTest, RowWithoutTotalDrawsAsAllUsed) {
    MemoryFigures m = Figures(0.5, 0.0);
    m.totalPageFile = 0;
    m.availPageFile = 0;
    EXPECT_EQ(FreeShare(0, 0), 0.0);
    const GaugePlan plan = MemoryGaugePlan(38, 38, 32, m);
    EXPECT_EQ(plan.fills[2].rect.left, 3);  // the paging-file row: used from its left edge
    EXPECT_LE(plan.fills[3].rect.right, plan.fills[3].rect.left);  // no free part
    EXPECT_EQ(FreePercent(MemoryFigures{}), 0.0);
    // More free than total (a system that reports nonsense) fills the row, never beyond it.
    MemoryFigures odd = Figures(2.0, 0.5);
    EXPECT_EQ(MemoryGaugePlan(38, 38, 32, odd).fills[1].rect.right, 36);
}
