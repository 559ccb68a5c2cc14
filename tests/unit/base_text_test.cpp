/*
 * Checks the text helpers for reading numbers, shortening, recognizing UTF-8 and trimming. Cut and
 * IsUtf8 get the same kinds of bytes, since a cut may split legacy text anywhere but must not
 * split a UTF-8 character.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

struct DecimalCase {
    const char* text;
    long value;
};

class ReadDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimalTest, ReadsLikeTheCLibrary) {
    EXPECT_EQ(base::ReadDecimal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Leading blanks and one sign are accepted, and reading stops at the first other character. No
// digits give 0. Values too large stop at the limits of int, whatever the width of long.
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

// Text of each sequence length after two ASCII letters, cut at every capacity from 0 past its end:
// a cut inside the sequence leaves the sequence out whole.
struct CutCase {
    const char* name;
    std::string text;
    // The index is the capacity and the value the length kept. Entries past the text's length
    // check that a short text is returned whole.
    std::vector<std::size_t> kept;  // bytes kept for capacity 0, 1, 2, ...
};

class CutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTest, EndsOnACharacterBoundary) {
    const CutCase& c = GetParam();
    // The length of kept sets the range, so a new case needs one entry for each capacity from 0
    // on.
    for (std::size_t capacity = 0; capacity < c.kept.size(); ++capacity) {
        const std::string cut = base::Cut(c.text, capacity);
        EXPECT_EQ(cut, c.text.substr(0, c.kept[capacity])) << c.name << " at capacity " << capacity;
        EXPECT_LE(cut.size(), capacity);
    }
}

// In "TwoBytes" the character takes bytes 2 and 3: capacity 3 would split it and keeps 2 bytes,
// capacity 4 keeps all 4. Bytes that form no valid sequence are kept singly. The literal before
// "cd" is closed because c and d would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Sequences, CutTest, ::testing::Values(
    CutCase{"Ascii", "abcd", {0, 1, 2, 3, 4, 4}},
    CutCase{"TwoBytes", "ab\xD0\x96z", {0, 1, 2, 2, 4, 5, 5}},                    // Zhe
    CutCase{"ThreeBytes", "ab\xE6\x95\xB0z", {0, 1, 2, 2, 2, 5, 6, 6}},            // CJK
    CutCase{"FourBytes", "ab\xF0\x9F\x98\x80z", {0, 1, 2, 2, 2, 2, 6, 7, 7}},      // emoji
    CutCase{"TwoInARow", "\xD0\x96\xD0\x96", {0, 0, 2, 2, 4}},
    CutCase{"CjkInARow", "\xE6\x95\xB0\xE6\x8D\xAE", {0, 0, 0, 3, 3, 3, 6}},
    // Text in a single-byte code page (1252 "caf\xE9s") is no UTF-8: cut byte for byte as before.
    CutCase{"Legacy", "caf\xE9s", {0, 1, 2, 3, 4, 5}},
    CutCase{"LegacyLeadThenAscii", "ab\xE6" "cd", {0, 1, 2, 3, 4, 5}},
    CutCase{"StrayContinuations", "a\x80\x80\x80\x80", {0, 1, 2, 3, 4, 5}},
    CutCase{"Overlong", "a\xC0\xAFz", {0, 1, 2, 3, 4}},
    CutCase{"Surrogate", "a\xED\xA0\x80z", {0, 1, 2, 3, 4, 5}}));

struct Utf8Case {
    const char* name;
    std::string text;
    bool utf8;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, TellsUtf8FromOtherBytes) {
    // The name is printed because the raw bytes may be unreadable in a failure message.
    EXPECT_EQ(base::IsUtf8(GetParam().text), GetParam().utf8) << GetParam().name;
}

// Several cases lie right at a limit: F4 8F BF BF is the last code point, U+10FFFF, and F4 90 80
// 80 would be the one after it. Empty text counts as UTF-8.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test, ::testing::Values(
    Utf8Case{"Empty", "", true},
    Utf8Case{"Ascii", "C:\\TOOLS\\EDIT.EXE", true},
    Utf8Case{"Cyrillic", "C:\\\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82", true},
    Utf8Case{"Cjk", "\xE6\x95\xB0\xE6\x8D\xAE", true},
    Utf8Case{"Emoji", "\xF0\x9F\x98\x80", true},
    Utf8Case{"Highest", "\xF4\x8F\xBF\xBF", true},
    Utf8Case{"Legacy1252", "caf\xE9 \xFC\xDF", false},  // é ü ß in 1252
    Utf8Case{"LegacyAtEnd", "caf\xE9", false},
    Utf8Case{"StrayContinuation", "a\x80", false},
    Utf8Case{"CutShort", "\xE6\x95", false},
    Utf8Case{"OverlongTwo", "\xC1\xBF", false},
    Utf8Case{"OverlongThree", "\xE0\x9F\xBF", false},
    Utf8Case{"OverlongFour", "\xF0\x8F\xBF\xBF", false},
    Utf8Case{"Surrogate", "\xED\xA0\x80", false},
    Utf8Case{"AboveTheLast", "\xF4\x90\x80\x80", false},
    Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false}));

TEST(TextTest, TrimRemovesBlanksAtBothEnds) {
    EXPECT_EQ(base::Trim("  Main \t"), "Main");
    // Text made of blanks only must end up empty, without the two ends passing each other.
    EXPECT_EQ(base::Trim("   "), "");
    EXPECT_EQ(base::Trim("a b"), "a b");
}
