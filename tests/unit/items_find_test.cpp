/*
 * Tests how the find box searches the bar's items: text folding, the rank and order of the
 * matches, and the place of the box beside the bar. The matching tests build a FindIndex from a
 * literal list and look at it from two sides: Titles shows what Match returns, in order, and
 * RankOf gives the rank of a single entry. RankOf takes a position in that list, and the list
 * order also settles ties, so rearranging the entries changes what a test means. The placement
 * test uses plain rectangles and no index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/FindMatch.h"

using items::FindEntry;
using items::FindIndex;
using items::FindRank;
using items::FoldForFind;

namespace {

// Folding can change the length: ß becomes two letters and a combining accent vanishes, so a
// position in the folded text is no position in the original. Greek ή keeps its accent, since
// accents are taken off Latin letters here and other scripts are only lower-cased.
TEST(FindFold, CaseAndLatinAccentsFoldToPlainLetters) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"NotePad.EXE", "notepad.exe"},
        {"\xC3\x89" "cole M\xC3\xBC" "ller", "ecole muller"},           // École Müller
        {"Stra\xC3\x9F" "e", "strasse"},                                  // Straße
        {"\xC3\x86sop \xC5\x92uvre", "aesop oeuvre"},                     // Æsop Œuvre
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "lodz"},                         // Łódź
        {"\xC4\x8C" "e\xC5\xA1tina", "cestina"},                          // Čeština
        {"e\xCC\x81t\xC3\xA9", "ete"},                                    // é as e with a combining accent
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},  // Москва
        {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", "\xCE\xB1\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"},  // Αθήνα
        {"2\xC3\x97" "3", "2\xC3\x97" "3"},                               // the sign stays
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},         // 日本 as it is
        {"caf\xE9 \xC3", "caf\xE9 \xC3"},                                 // no UTF-8: bytes kept
        {"\xED\xA0\x80" "A", "\xED\xA0\x80" "a"},                         // a surrogate is no character
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldForFind(c.text), c.folded) << c.text;
}

// The key passes through unsigned char, so a character above 127 cannot arrive as a negative
// number. A larger started value sorts earlier among equal ranks.
FindEntry Entry(const std::string& title, const std::string& path, char key = 0, std::uint64_t started = 0) {
    return FindEntry{title, path, static_cast<unsigned char>(key), started};
}

// Match returns positions, best first, and each is turned back into its title so that a failure
// prints readable names.
std::vector<std::string> Titles(const FindIndex& index, const std::string& query) {
    std::vector<std::string> titles;
    for (std::size_t i : index.Match(query)) titles.push_back(index.Entry(i).title);
    return titles;
}

TEST(FindMatch, TitleStartThenWordStartThenAnywhere) {
    const FindIndex index({
        Entry("Spreadsheet", "C:\\OFFICE\\CALC.EXE"),       // "pad" nowhere at a start... anywhere: no
        Entry("Text Pad", "C:\\TOOLS\\TP.EXE"),             // word start in the title
        Entry("Editor", "C:\\WINDOWS\\NOTEPAD.EXE"),        // anywhere in the path
        Entry("Padlock", "C:\\SECURE\\LOCK.EXE"),           // title start
        Entry("Writer", "C:\\PADS\\WRITE.EXE"),             // word start in the path
        Entry("Clock", "C:\\CLOCK.EXE"),                    // no "pad" at all
    });
    // Text Pad and Writer are both word starts, one in the title and one in the path, and come out
    // in list order.
    EXPECT_EQ(Titles(index, "pad"), (std::vector<std::string>{"Padlock", "Text Pad", "Writer", "Editor"}));
    // Entries of rank None are left out of the result above. Spreadsheet holds p, a and d, but not
    // side by side.
    EXPECT_EQ(index.RankOf(0, "pad"), FindRank::None);
    EXPECT_EQ(index.RankOf(3, "PAD"), FindRank::TitleStart);
    EXPECT_EQ(index.RankOf(1, "pad"), FindRank::WordStart);
    EXPECT_EQ(index.RankOf(4, "pad"), FindRank::WordStart);
    EXPECT_EQ(index.RankOf(2, "pad"), FindRank::Anywhere);
}

TEST(FindMatch, EveryWordInAnyOrderInTitlePathOrKey) {
    const FindIndex index({
        Entry("Mail Reader", "C:\\NET\\MAIL.EXE", 'M'),
        Entry("Reader", "C:\\DOCS\\READ.EXE", 'R'),
        Entry("Net Chat", "C:\\NET\\CHAT.EXE"),
    });
    // Every word must be found, though not in the same place: the entry titled Reader lacks "mail"
    // everywhere and drops out.
    EXPECT_EQ(Titles(index, "reader mail"), (std::vector<std::string>{"Mail Reader"}));
    EXPECT_EQ(Titles(index, "  net   chat "), (std::vector<std::string>{"Net Chat"}));
    EXPECT_EQ(Titles(index, "net"), (std::vector<std::string>{"Net Chat", "Mail Reader"}));  // title start first
    // A single letter finds the item with that key as a word start would.
    EXPECT_EQ(index.RankOf(1, "r"), FindRank::TitleStart);
    // M is both the key and the title's first letter; the better of the two ranks counts.
    EXPECT_EQ(index.RankOf(0, "m"), FindRank::TitleStart);
    EXPECT_EQ(Titles(index, "q"), std::vector<std::string>{});
    // A query without words finds nothing, not the whole list.
    EXPECT_EQ(Titles(index, ""), std::vector<std::string>{});
    EXPECT_EQ(Titles(index, "   "), std::vector<std::string>{});
}

TEST(FindMatch, KeyFindsAnItemWhoseTextsDoNot) {
    const FindIndex index({Entry("Calendar", "C:\\CAL.EXE", 'Q'), Entry("Queue", "C:\\Q.EXE")});
    // Calendar has no q in its title or path, so only its key finds it. That counts as a word
    // start, which puts it behind Queue's title start although it is first in the list.
    EXPECT_EQ(Titles(index, "q"), (std::vector<std::string>{"Queue", "Calendar"}));
    EXPECT_EQ(index.RankOf(0, "q"), FindRank::WordStart);
}

TEST(FindMatch, AccentsAndCaseIgnoredOnBothSides) {
    const FindIndex index({Entry("R\xC3\xA9sum\xC3\xA9 \xC3\x89" "diteur", "C:\\CV\\CV.EXE"),
                           Entry("Stra\xC3\x9F" "enkarte", "C:\\MAPS\\MAP.EXE")});
    EXPECT_EQ(Titles(index, "resume"), (std::vector<std::string>{"R\xC3\xA9sum\xC3\xA9 \xC3\x89" "diteur"}));
    EXPECT_EQ(Titles(index, "\xC3\xA9" "dit"), (std::vector<std::string>{"R\xC3\xA9sum\xC3\xA9 \xC3\x89" "diteur"}));
    // The query folds to "strasse" and the title to "strassenkarte", while the title handed back
    // keeps its ß.
    EXPECT_EQ(Titles(index, "STRASSE"), (std::vector<std::string>{"Stra\xC3\x9F" "enkarte"}));
}

TEST(FindMatch, MostRecentlyStartedFirstAmongEqualsThenListOrder) {
    const FindIndex index({
        Entry("Term A", "A.EXE", 0, 0),
        Entry("Term B", "B.EXE", 0, 7),
        Entry("Term C", "C.EXE", 0, 0),
        Entry("Term D", "D.EXE", 0, 3),
        Entry("Big Term", "E.EXE", 0, 99),  // most recent, but only a word start
    });
    // Rank is compared before recency: 99 does not lift Big Term over the title starts. Among
    // those 7 precedes 3, and the two zeros keep their list order.
    EXPECT_EQ(Titles(index, "term"),
              (std::vector<std::string>{"Term B", "Term D", "Term A", "Term C", "Big Term"}));
}

TEST(FindMatch, WorstWordDecidesThenTheSumOfWords) {
    const FindIndex index({
        Entry("Paintshop", "P.EXE"),        // paint: title start, shop: anywhere
        Entry("Big Paint Shop", "B.EXE"),   // both word starts
        Entry("Shop Paint", "SP.EXE"),      // shop: title start, paint: word start
    });
    // Paintshop is last because its worst word is only Anywhere. The other two share WordStart as
    // their worst, and Shop Paint wins on the sum through its title start.
    EXPECT_EQ(Titles(index, "paint shop"), (std::vector<std::string>{"Shop Paint", "Big Paint Shop", "Paintshop"}));
}

}  // namespace

#include "items/FindPlacement.h"

namespace {

TEST(FindPlacement, RightOfTheBarThenLeftThenOverItsEdge) {
    const layout::Rect screen{0, 0, 1024, 768};
    const struct {
        const char* what;
        layout::Rect bar;
        layout::Rect expected;
    } cases[] = {
        {"room on the right", {100, 50, 300, 250}, {300, 50, 500, 350}},
        {"at the right edge: left of it", {800, 50, 1024, 250}, {600, 50, 800, 350}},
        {"across the screen: over its right edge", {0, 0, 1024, 100}, {824, 0, 1024, 300}},
        {"low on the screen: pushed up", {100, 600, 300, 700}, {300, 468, 500, 768}},
        {"above the top: pulled down", {100, -40, 300, 100}, {300, 0, 500, 300}},
    };
    // The box is 200 wide and 300 high. Beside a bar ending at 1024 it would leave the screen, so
    // it goes to 800 - 200 = 600; with no room on either side it ends at the bar's right edge,
    // 1024 - 200 = 824. A top of 600 would end at 900, so it moves up to 768 - 300 = 468.
    for (const auto& c : cases) EXPECT_EQ(items::PlaceFindBox(c.bar, screen, 200, 300), c.expected) << c.what;
}

}  // namespace
