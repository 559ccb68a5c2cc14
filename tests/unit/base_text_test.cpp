#include "base/Text.h"

#include <gtest/gtest.h>

#include <climits>

struct DecimalCase {
    const char* text;
    long value;
};

class ReadDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimalTest, ReadsLikeTheCLibrary) {
    EXPECT_EQ(base::ReadDecimal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadDecimalTest,
    ::testing::Values(DecimalCase{"", 0}, DecimalCase{"abc", 0}, DecimalCase{"42", 42},
                      DecimalCase{"  -17x", -17}, DecimalCase{"+8", 8}, DecimalCase{"12 34", 12},
                      DecimalCase{"-", 0}, DecimalCase{"007", 7},
                      DecimalCase{"99999999999999999999", INT_MAX},
                      DecimalCase{"-99999999999999999999", INT_MIN}));

TEST(TextTest, CutKeepsAtMostTheCapacity) {
    EXPECT_EQ(base::Cut("abcdef", 3), "abc");
    EXPECT_EQ(base::Cut("ab", 3), "ab");
    EXPECT_EQ(base::Cut(std::string(3000, 'x'), 250).size(), 250u);
}

TEST(TextTest, TrimRemovesBlanksAtBothEnds) {
    EXPECT_EQ(base::Trim("  Main \t"), "Main");
    EXPECT_EQ(base::Trim("   "), "");
    EXPECT_EQ(base::Trim("a b"), "a b");
}
