#include "items/ButtonPaintRules.h"

#include <gtest/gtest.h>

using items::NoteCountOrigin;

TEST(NoteCountTest, TheCountIsCentredAndKeptInsideTheButton) {
    struct Case {
        layout::Rect client;
        int cx, cy;
        int x, y;
    };
    const Case cases[] = {
        {{0, 0, 40, 40}, 10, 20, 15, 10},
        {{0, 0, 41, 41}, 10, 20, 15, 10},   // halves cut toward zero
        {{0, 0, 40, 40}, 50, 60, 1, 1},     // wider than the button: raised to 1
        {{0, 0, 12, 40}, 11, 10, 1, 15},    // (12 - 11) / 2 is 0
        {{4, 2, 44, 42}, 10, 20, 15, 10},   // the client's own origin is subtracted
    };
    for (const Case& c : cases) {
        const layout::Point at = NoteCountOrigin(c.client, c.cx, c.cy);
        EXPECT_EQ(at.x, c.x) << c.client.right << "x" << c.cx;
        EXPECT_EQ(at.y, c.y) << c.client.bottom << "x" << c.cy;
    }
}
