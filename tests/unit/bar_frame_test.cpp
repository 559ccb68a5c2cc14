/*
 * Checks the bar's frame and mouse rules as pure calculations, without opening a window. The
 * drawing functions return lines, rectangles and points, which are compared with coordinates
 * worked out by hand. The mouse tests probe the pixels on both sides of a border, since an area
 * starts exactly where its neighbour ends. The last two tests cover text and list lookups that
 * need no geometry.
 */
#include "layout/BarFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace layout;

namespace {

// A line matches only with the same pen and the same points in the same order, so a ring traced
// from another corner or the other way round does not count.
bool Has(const std::vector<FrameLine>& lines, FramePen pen, const std::vector<Point>& points) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const FrameLine& l) { return l.pen == pen && l.points == points; });
}

}  // namespace

TEST(FrameLinesTest, RingsEdgesAndHighlightsAsListed) {
    const FrameMetrics m{4, 4, 9, 9};
    const auto lines = FrameLines({100, 80}, m);  // W = 99, H = 79
    EXPECT_TRUE(Has(lines, FramePen::LightGrey, {{1, 1}, {98, 1}, {98, 78}, {1, 78}, {1, 1}}));
    EXPECT_TRUE(Has(lines, FramePen::LightGrey, {{3, 3}, {96, 3}, {96, 76}, {3, 76}, {3, 3}}));
    // The frame is 4 pixels wide, so the light grey rings stop at an inset of 3 and one at 4 would
    // already lie inside it.
    EXPECT_FALSE(Has(lines, FramePen::LightGrey, {{4, 4}, {95, 4}, {95, 75}, {4, 75}, {4, 4}}));
    EXPECT_TRUE(Has(lines, FramePen::Grey, {{0, 0}, {99, 0}, {99, 79}, {0, 79}, {0, 0}}));
    // The open lines end one pixel past the ring's corner: 97 here where the ring turns at 96, and
    // 79 in the next line where it turns at 78.
    EXPECT_TRUE(Has(lines, FramePen::Grey, {{3, 13}, {3, 3}, {97, 3}}));
    EXPECT_TRUE(Has(lines, FramePen::White, {{98, 1}, {1, 1}, {1, 79}}));
    EXPECT_TRUE(Has(lines, FramePen::White, {{3, 13}, {96, 13}, {96, 3}}));
    // The left and top marks.
    EXPECT_TRUE(Has(lines, FramePen::Grey, {{13, 1}, {13, 4}}));
    // The marks sit where the frame and the caption end, 4 + 9 = 13, each with a second line one
    // pixel before it at 12.
    EXPECT_TRUE(Has(lines, FramePen::Grey, {{12, 1}, {12, 4}}));
    EXPECT_TRUE(Has(lines, FramePen::Grey, {{1, 13}, {4, 13}}));
    EXPECT_TRUE(Has(lines, FramePen::Grey, {{1, 12}, {4, 12}}));
}

TEST(FrameLinesTest, CornerMarksMatchAtAllFourCorners) {
    // The sides differ in length, so a mix-up of width and height would show.
    const Size window{137, 91};
    const int W = window.cx - 1, H = window.cy - 1;
    const auto lines = FrameLines(window, {4, 4, 9, 9});
    std::set<std::tuple<int, int, int, int>> marks;
    // Grey lines of just two points are the marks; the grey rings and edges have more points and
    // are left out.
    for (const FrameLine& l : lines)
        if (l.points.size() == 2 && l.pen == FramePen::Grey)
            marks.insert({l.points[0].x, l.points[0].y, l.points[1].x, l.points[1].y});
    // Four corners with two marks each, and two lines to a mark, make 16. The set would merge
    // duplicates, so a line drawn twice does not hide a missing one.
    ASSERT_EQ(marks.size(), 16u);
    // Mirroring swaps a line's ends, so they are put back in ascending order before the lookup.
    // With W = 136, the line from (1,13) to (4,13) becomes (135,13) to (132,13) and is looked up
    // as (132,13) to (135,13).
    auto mirrored = [&](int x0, int y0, int x1, int y1, bool flipX, bool flipY) {
        int a = flipX ? W - x0 : x0, b = flipY ? H - y0 : y0, c = flipX ? W - x1 : x1, d = flipY ? H - y1 : y1;
        return marks.count({std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d)}) == 1;
    };
    for (const auto& [x0, y0, x1, y1] : marks) {
        EXPECT_TRUE(mirrored(x0, y0, x1, y1, true, false)) << x0 << ',' << y0;
        EXPECT_TRUE(mirrored(x0, y0, x1, y1, false, true)) << x0 << ',' << y0;
    }
}

TEST(HalfCaptionTest, BandTextAndBox) {
    const CaptionPaint p = HalfCaptionPaint(200, 9, 50);  // b = 8, f = 2
    EXPECT_EQ(p.band, (Rect{8, 0, 200, 8}));
    // The title is centred in the 192 pixels right of the box, at 71 + 8 = 79. For the 400-pixel
    // title below, the same sum would give -96, so the fixed start at 9 takes over.
    EXPECT_EQ(p.textAt, (Point{(192 - 50) / 2 + 8, -1}));
    EXPECT_EQ(p.box, (Rect{0, 0, 8, 8}));
    ASSERT_EQ(p.boxLines.size(), 2u);
    EXPECT_EQ(p.boxLines[0].points, (std::vector<Point>{{2, 3}, {6, 3}}));
    EXPECT_EQ(p.boxLines[1].points, (std::vector<Point>{{8, 0}, {8, 8}}));
    // A title wider than the band starts right of the box's dash.
    EXPECT_EQ(HalfCaptionPaint(200, 9, 400).textAt.x, 3 * 2 + 3);
}

// BringBack comes with the first and third flags set, whatever the second is. TuckAway comes with
// only the second set; once the third is set as well, the answer is Nothing.
TEST(HalfCaptionTest, PaintingDrivesTuckAway) {
    EXPECT_EQ(CaptionPlacementFor(true, true, true), CaptionPlacement::BringBack);
    EXPECT_EQ(CaptionPlacementFor(true, false, true), CaptionPlacement::BringBack);
    EXPECT_EQ(CaptionPlacementFor(true, true, false), CaptionPlacement::Nothing);
    EXPECT_EQ(CaptionPlacementFor(false, true, false), CaptionPlacement::TuckAway);
    EXPECT_EQ(CaptionPlacementFor(false, true, true), CaptionPlacement::Nothing);
    EXPECT_EQ(CaptionPlacementFor(false, false, false), CaptionPlacement::Nothing);
}

TEST(MouseAreaTest, BoxBandAndFreeArea) {
    // SM_CYCAPTION 19: the band and the box are 9 pixels high, the box 9 wide.
    EXPECT_TRUE(IsOnBox({8, 8}, true, 19));
    EXPECT_FALSE(IsOnBox({9, 0}, true, 19));
    EXPECT_FALSE(IsOnBox({0, 9}, true, 19));
    EXPECT_FALSE(IsOnBox({0, 0}, false, 19));
    // The box ends at x = 8 and the band begins at 9, so a point in the strip belongs to one of
    // them and not to both.
    EXPECT_TRUE(IsCaptionBand({9, 0}, true, 19));
    // No window width is passed in, so the band has no right limit of its own.
    EXPECT_TRUE(IsCaptionBand({500, 8}, true, 19));
    EXPECT_FALSE(IsCaptionBand({8, 0}, true, 19));
    EXPECT_FALSE(IsCaptionBand({50, 9}, true, 19));
    EXPECT_FALSE(IsCaptionBand({50, 0}, false, 19));
    EXPECT_TRUE(IsOnFreeArea({24, 9}, 24, 0, true, 9));
    EXPECT_FALSE(IsOnFreeArea({23, 9}, 24, 0, true, 9));
    EXPECT_FALSE(IsOnFreeArea({30, 8}, 24, 0, true, 9));
    // With the flag off, the caption height of 19 is not added to the top edge: y = 24 is already
    // free.
    EXPECT_TRUE(IsOnFreeArea({0, 24}, 0, 24, false, 19));
    EXPECT_FALSE(IsOnFreeArea({0, 23}, 0, 24, false, 19));
}

TEST(MouseAreaTest, FrameCodesWithEightOpenPreferences) {
    // HTMINBUTTON 8 .. HTBOTTOM 15 have the 8 set; HTBOTTOMLEFT 16 and HTBOTTOMRIGHT 17 do not.
    for (int code = 8; code <= 15; ++code) EXPECT_TRUE(NcCodeOpensPreferences(code)) << code;
    for (int code : {1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 20, 21}) EXPECT_FALSE(NcCodeOpensPreferences(code)) << code;
}

TEST(TagAlongTest, WndtFromTheFifthCharacterOn) {
    EXPECT_FALSE(TagAlongOffered("PROGMAN.EXE"));
    EXPECT_FALSE(TagAlongOffered("wndt.exe"));
    EXPECT_FALSE(TagAlongOffered("C:\\WNDT.EXE"));  // at the fourth character
    EXPECT_TRUE(TagAlongOffered("C:\\TWNDT.EXE"));
    // The first wndt starts at the fourth character and does not count, but the one in the file
    // name does, so the search must go on past an early match. Lower case matches as well.
    EXPECT_TRUE(TagAlongOffered("c:\\wndt\\wndt.exe"));
    EXPECT_FALSE(TagAlongOffered(""));
    EXPECT_FALSE(TagAlongOffered(std::string(100, 'x') + "WNDT"));  // beyond the 100 read
}

// The lookup goes by an item's own group number, not by its owner. Item 0 is owned by group 3 but
// does not stand for it; item 2 does, and its owner 1 is the answer.
TEST(GroupAboveTest, GoesToTheOwnerOfTheCurrentGroupsItem) {
    std::vector<app::BarItem> list(3);
    list[0].path = "C:\\E.EXE";
    list[0].owningGroup = 3;
    list[1].path = "KOVGROUP";
    list[1].groupNumber = 1;
    list[2].path = "KOVGROUP";
    list[2].groupNumber = 3;
    list[2].owningGroup = 1;
    // The return type is spelled out so that the lambda hands back the list's own item; without it
    // the result would be a copy.
    auto same = [](const app::BarItem& item) -> const app::BarItem& { return item; };
    EXPECT_EQ(GroupAbove(3, list, same), 1);
    EXPECT_EQ(GroupAbove(1, list, same), 0);
    EXPECT_EQ(GroupAbove(0, list, same), 0);
    EXPECT_EQ(GroupAbove(7, list, same), 7);  // no item stands for it
}
