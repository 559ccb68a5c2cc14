/*
 * Tests where the bubble for a bar button appears, how long it stays and what it says. PlaceBubble
 * works from the rectangles of the bar and the button, the text size and the screen width.
 * BubbleKeptAt decides from a pointer position whether the bubble may stay, and ButtonBubbleText
 * joins the title and the shortcut key. The three are independent and share no state.
 */
#include "items/BubblePlacement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace items;
using layout::Rect;

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

TEST(BubblePlacementTest, BesideAboveOrBelowTheBar) {
    constexpr int kScreen = 1280;
    struct Case {
        const char* what;
        Rect bar, owner;
        int w, h;
        Rect expected;
    };
    // Sides are tried in the order left, right, above, below, with a gap of 5 to the bar. Text of
    // 60 by 13 makes a bubble of 80 by 23. With the bar's left edge at 86 it starts at 86 - 5 - 80
    // = 1; at 85 it would start at 0, so it goes right, to 185 + 5 = 190. Above is given up when
    // the top would be 33 - 5 - 23 = 5.
    const std::vector<Case> cases = {
        {"docked right: to its left, level with the button", {1180, 100, 1280, 500}, {1190, 200, 1230, 240}, 60, 13,
         {1095, 200, 1175, 223}},
        {"docked left: to its right", {0, 100, 50, 500}, {5, 300, 45, 340}, 60, 13, {55, 300, 135, 323}},
        {"anywhere with room on the left: the left", {600, 300, 700, 400}, {610, 310, 650, 350}, 60, 13,
         {515, 310, 595, 333}},
        {"left room must be more than 5", {85, 300, 185, 400}, {90, 320, 130, 360}, 60, 13, {190, 320, 270, 343}},
        {"just room on the left", {86, 300, 185, 400}, {90, 320, 130, 360}, 60, 13, {1, 320, 81, 343}},
        {"right room must leave the screen edge clear", {0, 300, 1195, 400}, {100, 320, 140, 360}, 60, 13,
         {100, 272, 180, 295}},
        {"spanning the screen at the bottom: above", {0, 900, 1280, 960}, {100, 910, 140, 950}, 60, 13,
         {100, 872, 180, 895}},
        {"spanning the screen at the top: below", {0, 0, 1280, 60}, {100, 10, 140, 50}, 60, 13, {100, 65, 180, 88}},
        {"above needs more than 5 pixels", {0, 33, 1280, 90}, {100, 40, 140, 80}, 60, 13, {100, 95, 180, 118}},
        {"near the right edge: pushed in", {0, 900, 1280, 960}, {1250, 910, 1290, 950}, 60, 13,
         {1200, 872, 1280, 895}},
        {"two lines: twice as tall", {600, 300, 700, 400}, {610, 310, 650, 350}, 80, 26, {495, 310, 595, 346}},
    };
    for (const Case& c : cases) {
        const Rect r = PlaceBubble(c.bar, c.owner, c.w, c.h, kScreen);
        EXPECT_EQ(r, c.expected) << c.what;
        // Pushing the bubble in from the screen edge must move it, not shrink it: 1250 + 80 passes
        // 1280, so it starts at 1200 with its full width.
        EXPECT_EQ(r.Width(), c.w + 20) << c.what;
        EXPECT_EQ(r.Height(), c.h + 10) << c.what;
    }
}

TEST(BubblePlacementTest, KeptOnTheButtonAreaFrameAndNormalCaptionOnly) {
    const Rect window{100, 100, 400, 300};
    const Rect normal{103, 122, 397, 297};  // under a normal caption
    const Rect half{103, 103, 397, 297};    // the half-height caption is drawn in the client
    struct Case {
        const char* what;
        Rect client;
        layout::Point at;
        // A width means tabs down the left side, a height means tabs along the top; 0 means none
        // there.
        int stripWidth, stripHeight;
        bool halfCaption;
        bool kept;
    };
    // Inside the window but outside the client area keeps the bubble. Within the client area the
    // half caption's 9 rows come first, then the tabs: 103 + 9 = 112 and 112 + 18 = 130, so 125 is
    // on the tabs and 131 is below them.
    const std::vector<Case> cases = {
        {"on a button", normal, {200, 200}, 0, 18, false, true},
        {"on the normal caption", normal, {200, 110}, 0, 18, false, true},
        {"on the frame", normal, {101, 200}, 0, 18, false, true},
        {"on the top tabs", normal, {200, 130}, 0, 18, false, false},
        {"just below the top tabs", normal, {200, 140}, 0, 18, false, true},
        {"on the left tabs", normal, {110, 200}, 24, 0, false, false},
        {"right of the left tabs", normal, {127, 200}, 24, 0, false, true},
        {"on the half caption", half, {200, 108}, 0, 0, true, false},
        {"below the half caption", half, {200, 113}, 0, 0, true, true},
        {"on top tabs under the half caption", half, {200, 125}, 0, 18, true, false},
        {"below them", half, {200, 131}, 0, 18, true, true},
        {"off the bar", normal, {450, 200}, 0, 18, false, false},
        {"right edge is outside", normal, {400, 200}, 0, 0, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BubbleKeptAt(window, c.client, c.at, c.stripWidth, c.stripHeight, c.halfCaption, 9), c.kept)
            << c.what;
}

// Key 0 means no key and adds nothing. Otherwise the character appears in the case given, and the
// two separating blanks stay even when the title is empty.
TEST(BubblePlacementTest, ButtonTextWithAndWithoutKey) {
    EXPECT_EQ(ButtonBubbleText("Notepad", 0), "Notepad");
    EXPECT_EQ(ButtonBubbleText("Notepad", 'n'), "Notepad  Key: n");
    EXPECT_EQ(ButtonBubbleText("", 'Q'), "  Key: Q");
}
