/*
 * Checks the search for a character width that lets a text fit its room, and the left edge of a
 * centred text. A fake face replaces the font with plain arithmetic, and the lambda handed to the
 * search records each width it asks for, so both the answer and the path to it are checked.
 */
#include "tools/TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace tools;

namespace {
// A face whose text is `perChar` pixels for each character of width 1, `chars` characters long,
// and never narrower than `floor` pixels (a face that cannot be narrowed far).
struct FakeFace {
    int chars, perChar, floor;
    // With a floor of 60, even character width 1 measures 60, which is wider than a room of 40.
    int operator()(int charWidth) const { return std::max(floor, chars * charWidth * perChar); }
};
}  // namespace

TEST(TextFitTest, NarrowsOnlyAWiderTextToTheWidestCharactersThatFit) {
    const struct {
        int textWidth, room, average;
        FakeFace face;
        int expected;
        const char* what;
    } cases[] = {
        {40, 40, 8, {5, 1, 0}, 0, "as wide as the room: kept"},
        {30, 57, 8, {5, 1, 0}, 0, "narrower than the room: kept"},
        {0, 57, 8, {5, 1, 0}, 0, "nothing to fit"},
        {80, 0, 8, {5, 1, 0}, 0, "no room at all"},
        {80, 56, 16, {5, 1, 0}, 11, "the estimate fits: 5 x 11 = 55"},
        {80, 58, 16, {5, 2, 0}, 5, "a face wider than its average narrows further: 5 x 5 x 2 = 50"},
        {80, 40, 16, {5, 1, 60}, 1, "a face that never fits ends at the narrowest"},
        {500, 10, 4, {5, 1, 0}, 1, "an estimate below one is one"},
    };
    for (const auto& c : cases) {
        std::vector<int> asked;
        const int got = NarrowCharWidth(c.textWidth, c.room, c.average, [&](int w) {
            asked.push_back(w);
            return c.face(w);
        });
        EXPECT_EQ(got, c.expected) << c.what;
        // 0 means the font is kept, and 1 is the end of the search even when the text is still too
        // wide, so only larger answers must fit.
        if (got > 1) {
            EXPECT_LE(c.face(got), c.room) << c.what;
        }
        for (size_t i = 1; i < asked.size(); ++i) EXPECT_LT(asked[i], asked[i - 1]) << c.what << ": the search narrows";
    }
}

TEST(TextFitTest, CentredTextStartsAtTheLeftWhenItFillsTheCell) {
    // An odd gap rounds down, (38 - 31) / 2 = 3, and a text wider than its cell gives 0, not a
    // negative start.
    const struct {
        int cell, text, left;
    } cases[] = {{38, 30, 4}, {38, 31, 3}, {60, 58, 1}, {60, 60, 0}, {60, 75, 0}, {57, 0, 28}};
    for (const auto& c : cases) EXPECT_EQ(CentredLeft(c.cell, c.text), c.left) << c.cell << " " << c.text;
}
