/*
 * Checks the text form of a bar item in both directions. Parsing goes by the number of commas: the
 * more a line has, the more fields are read, and the last field reached takes the rest of the
 * line. Markers for run state, groups, flags, key and cache slot follow the title, and whatever a
 * line leaves out is completed from the path. The first half parses fixed lines against expected
 * items; the second formats items and reads them back, since an item must survive being saved and
 * loaded again.
 */
#include "app/ItemLine.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/unit/AppPrinters.h"

namespace {

// An item with the given path, completed the way every button completes it.
app::BarItem Plain(const std::string& path) {
    // Completion derives the title and the icon file from the path, so expected items built here
    // rely on the code under test for those two. The derived title has its own test at the end.
    app::BarItem item;
    item.path = path;
    app::CompleteItemFields(item);
    return item;
}

// The name becomes the test's name, so it must be unique and made of letters and digits.
struct LineCase {
    const char* name;
    std::string line;
    app::BarItem expected;
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

// Takes the item by value and returns the changed copy, so an expected item can be written as one
// expression inside the table.
template <class F>
app::BarItem With(app::BarItem item, F change) {
    change(item);
    return item;
}

// Each entry states only what differs from an item completed from its path. A field the line
// contains but the entry does not mention is therefore expected to be ignored.
const LineCase kLines[] = {
    {"PathOnly", R"(ICON=C:\APPS\EDIT.EXE)", Plain(R"(C:\APPS\EDIT.EXE)")},
    {"FullLine", R"(ICON=A.EXE,C:\,/x,A.EXE,2,Edit ,{+},#0@3{SA}|E{ICF}12)",
     With(Plain("A.EXE"),
          [](app::BarItem& i) {
              // All seven commas are present, so each field is read. The title is stored as "Edit
              // " and loses its one trailing blank.
              i.directory = R"(C:\)";
              i.parameters = "/x";
              i.iconIndex = 2;
              i.title = "Edit";
              i.runState = app::RunState::Maximized;
              i.owningGroup = 3;
              i.showInAllGroups = true;
              i.key = 'E';
              i.iconCacheIndex = 12;
          })},
    {"OneCommaReadsOnlyThePath", R"(ICON=X.EXE,C:\DIR)", Plain("X.EXE")},
    {"TwoCommasRestIsParametersAndNoMarkers", R"(ICON=X.EXE,C:\D,/p{SA}|K{ICF}3)",
     With(Plain("X.EXE"),
          [](app::BarItem& i) {
              // With two commas the parameters are the last field and swallow the marker texts;
              // flag, key and cache slot keep their defaults.
              i.directory = R"(C:\D)";
              i.parameters = "/p{SA}|K{ICF}3";
          })},
    {"ThreeCommasRestIsIconFileAndMarkersCount", "ICON=X.EXE,D,P,ICO.DLL{SA}|Q",
     With(Plain("X.EXE"),
          [](app::BarItem& i) {
              // From three commas on the markers count, although the same text also stays in the
              // icon file, which is the last field here.
              i.directory = "D";
              i.parameters = "P";
              i.iconFile = "ICO.DLL{SA}|Q";
              i.showInAllGroups = true;
              i.key = 'Q';
          })},
    {"ThreeCommasIconFileRestCutAt300", "ICON=X,D,P," + std::string(400, 'a'),
     With(Plain("X"),
          [](app::BarItem& i) {
              // The icon file holds at most 300 characters; the other 100 are dropped without
              // failing the line.
              i.directory = "D";
              i.parameters = "P";
              i.iconFile = std::string(300, 'a');
          })},
    {"FourCommasIconIndex", "ICON=X.EXE,D,P,I.DLL,-7",
     With(Plain("X.EXE"),
          [](app::BarItem& i) {
              i.directory = "D";
              i.parameters = "P";
              i.iconFile = "I.DLL";
              i.iconIndex = -7;
          })},
    {"FiveCommasTitleIsRestAndRunStateUnread", "ICON=X.EXE,,,I.DLL,1,My Title {+}",
     With(Plain("X.EXE"),
          [](app::BarItem& i) {
              // The run state has its place behind a sixth comma, so "{+}" is part of the title
              // here.
              i.iconFile = "I.DLL";
              i.iconIndex = 1;
              i.title = "My Title {+}";
          })},
    {"MinimizedWinsOverMaximized", "ICON=X.EXE,,,X.EXE,0,T,{+}{-},#0@0| ",
     With(Plain("X.EXE"),
          [](app::BarItem& i) {
              // Both markers are present and the order in the line does not decide.
              i.title = "T";
              i.runState = app::RunState::Minimized;
          })},
    {"RunMarkerInTitleDoesNotCount", "ICON=X.EXE,,,X.EXE,0,T{+},{=},#0@0| ",
     With(Plain("X.EXE"), [](app::BarItem& i) { i.title = "T{+}"; })},
    {"GroupNumbersTakeThreeDigits", "ICON=KOVGROUP,,,KOVGROUP,8,G,{=},#1234@-56{PA}| {ICF}-1",
     With(Plain("KOVGROUP"),
          [](app::BarItem& i) {
              // Three characters are read for each number, a minus sign included: "1234" gives 123
              // and "-56" gives -56.
              i.iconIndex = 8;
              i.title = "G";
              i.groupNumber = 123;
              i.owningGroup = -56;
              i.promptForParameters = true;
          })},
    {"EmptyTitleAndIconFileComeFromPath", R"(ICON=C:\W\CALC.EXE,,,,0,,{=},#0@0| {ICF}-1)",
     Plain(R"(C:\W\CALC.EXE)")},
    {"BlankTitleIsRemovedThenDerived", "ICON=CALC.EXE,,,,0, ,{=},#0@0| ", Plain("CALC.EXE")},
    {"OnlyOneTrailingBlankGoes", "ICON=X,,,X,0,T \t,{=},#0@0| ",
     With(Plain("X"), [](app::BarItem& i) { i.title = "T "; })},
    {"HighCharacterEndingTitleStays", "ICON=X,,,X,0,Caf\xE9,{=},#0@0| ",
     With(Plain("X"), [](app::BarItem& i) { i.title = "Caf\xE9"; })},
    {"FourDigitCacheIndexKeepsTheKey", "ICON=X,,,X,0,T,{=},#0@0|E{ICF}1234",
     With(Plain("X"),
          [](app::BarItem& i) {
              // A longer slot number moves the key further from the end of the line, so the key
              // cannot be looked for at a fixed distance from there.
              i.title = "T";
              i.key = 'E';
              i.iconCacheIndex = 1234;
          })},
    {"ThreeDigitCacheIndexKeepsTheKey", "ICON=X,,,X,0,T,{=},#0@0|E{ICF}999",
     With(Plain("X"),
          [](app::BarItem& i) {
              i.title = "T";
              i.key = 'E';
              i.iconCacheIndex = 999;
          })},
    {"CacheIndexBlanksRemovedFiveCharacters", "ICON=X,,,X,0,T,{=},#0@0| {ICF} 1 23456",
     With(Plain("X"),
          [](app::BarItem& i) {
              // Five characters are taken after the marker, " 1 23", and the blanks then removed,
              // which leaves 123.
              i.title = "T";
              i.iconCacheIndex = 123;
          })},
    {"KeyMarkerLastCharacter", "ICON=X,,,X,0,T,{=},#0@0|", With(Plain("X"), [](app::BarItem& i) { i.title = "T"; })},
    {"DriveToolKeepsParametersGroupAndFlag", "ICON=KOVDRIVE,X,d:,I.DLL,3,T,{+},#4@2{SA}{PA}|P{ICF}5",
     With(Plain("KOVDRIVE"),
          [](app::BarItem& i) {
              // The drive tool keeps its parameter, owning group and flag for all groups. Its
              // title is fixed, and the stored directory, icon, run state, group number, prompt
              // flag, key and cache slot are ignored.
              i.parameters = "d:";
              i.title = "Disk Tool";
              i.owningGroup = 2;
              i.showInAllGroups = true;
          })},
    {"PerformanceToolFromPathAlone", "ICON=KOVPERF,D,P,I.DLL,3,Perf,{+},#4@2{SA}|P{ICF}5", Plain("KOVPERF")},
};

class ItemLineParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(ItemLineParse, ReadsTheFieldsTheLineReaches) {
    // The assertion stops the test before an empty result could be dereferenced.
    const auto item = app::ParseItemLine(GetParam().line);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(*item, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, ItemLineParse, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The key is wider than a char so that characters above 127 stay positive.
struct KeyCase {
    char stored;
    std::int32_t key;
};

class ItemLineKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ItemLineKey, BlankAndBraceToDeleteMeanNoKey) {
    // The stored character goes directly between the bar sign and the cache marker, the place
    // where the writer puts the key.
    std::string line = "ICON=X,,,X,0,T,{=},#0@0|";
    line += GetParam().stored;
    line += "{ICF}-1";
    EXPECT_EQ(app::ParseItemLine(line)->key, GetParam().key) << line;
}

// The characters from "{" to 0x7F mean no key, and "z", just below them, is still one. 0xC4 must
// come back as 196, not as the negative value a signed char would give.
INSTANTIATE_TEST_SUITE_P(Keys, ItemLineKey,
                         ::testing::Values(KeyCase{' ', 0}, KeyCase{'{', 0}, KeyCase{'|', 0}, KeyCase{'~', 0},
                                           KeyCase{'\x7f', 0}, KeyCase{'z', 'z'}, KeyCase{'A', 'A'},
                                           KeyCase{'1', '1'}, KeyCase{'\xC4', 0xC4}));

// The prefix has to match exactly, in upper case and at the very start; a leading blank is enough
// to reject the line.
TEST(ItemLine, OtherTextIsNoItem) {
    for (const char* line : {"", "ICON", "icon=X.EXE", " ICON=X.EXE", "APP=X"})
        EXPECT_FALSE(app::ParseItemLine(line).has_value()) << '"' << line << '"';
}

// Without the cache slot its marker is left out altogether, but the blank that stands for no key
// is still written.
TEST(ItemLine, NotesToolOfTheFirstRunIsFormattedExactly) {
    app::BarItem notes = Plain("KOVNOTE");
    notes.title = "Notes";
    EXPECT_EQ(app::FormatItemLine(notes, true), "ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| {ICF}-1");
    EXPECT_EQ(app::FormatItemLine(notes, false), "ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| ");
}

TEST(ItemLine, FormatWritesEveryMarker) {
    app::BarItem item = Plain("A.EXE");
    item.directory = R"(C:\)";
    item.parameters = "/x";
    item.iconIndex = -2;
    item.title = "Edit";
    item.runState = app::RunState::Minimized;
    item.groupNumber = 7;
    item.owningGroup = 3;
    item.showInAllGroups = true;
    item.promptForParameters = true;
    // 0x145 is written as "E", since 0x45 is its low byte.
    item.key = 0x100 | 'E';  // only the low byte is the key
    item.iconCacheIndex = 12;
    EXPECT_EQ(app::FormatItemLine(item, true), R"(ICON=A.EXE,C:\,/x,A.EXE,-2,Edit,{-},#7@3{SA}{PA}|E{ICF}12)");
    item.runState = app::RunState::Maximized;
    // Only the run state marker and the missing slot differ from the line above; the key then ends
    // the line.
    EXPECT_EQ(app::FormatItemLine(item, false), R"(ICON=A.EXE,C:\,/x,A.EXE,-2,Edit,{+},#7@3{SA}{PA}|E)");
}

// Every item the bar can hold without commas, group numbers up to 999 and cache slots up to 999
// comes back from its own line unchanged.
// Found by fuzzing: the reader drops one trailing blank per read, so a title written with blanks
// at its end shrank at every save.
TEST(ItemLine, TitleEndingInBlanksIsStoredSoItStaysTheSameOverSaves) {
    app::BarItem item = Plain(R"(C:\TOOLS\ED.EXE)");
    item.title = "Edit  \t ";
    // The reader takes off a single blank, so getting "Edit" after one round shows that the writer
    // has removed the others.
    std::optional<app::BarItem> read = app::ParseItemLine(app::FormatItemLine(item, false));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, "Edit");
    for (int save = 0; save < 3; ++save) {
        read = app::ParseItemLine(app::FormatItemLine(*read, false));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->title, "Edit");
    }
}

// Found by fuzzing: markers were looked for in the whole line, so a field holding a marker's text
// came back as that flag, key or cache slot.
TEST(ItemLine, MarkerTextsInsideFieldsSetNothing) {
    // The path, parameters and title imitate each of the flag, key and slot markers, while the
    // item itself has none of them set.
    app::BarItem item = Plain(R"(C:\{ICF}7\{SA}.EXE)");
    item.title = "Tools {PA} |Q";
    item.parameters = "{SA}";
    // The slot is still -1, which is also what a line without one reads as, so the same item is
    // expected both ways.
    for (bool cached : {false, true}) {
        const std::optional<app::BarItem> read = app::ParseItemLine(app::FormatItemLine(item, cached));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, item) << app::FormatItemLine(item, cached);
    }
}

// Found by fuzzing: with a cache slot of 1000 or more (a bar of that many items) the key stood
// outside the line's last ten characters and was lost at the next start.
TEST(ItemLine, KeyReadsBackWithLargeCacheSlots) {
    app::BarItem item = Plain(R"(C:\TOOLS\ED.EXE)");
    item.key = 'Q';
    // 999 and 1000 lie on either side of the step to four digits; 12345 uses up the five
    // characters the reader takes for a slot.
    for (int slot : {0, 999, 1000, 12345}) {
        item.iconCacheIndex = slot;
        const std::optional<app::BarItem> read = app::ParseItemLine(app::FormatItemLine(item, true));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->key, 'Q') << slot;
        EXPECT_EQ(read->iconCacheIndex, slot);
    }
}

// Covers an item with nearly every field set, a group, a tool and a plain program. None has a
// comma in a field, because commas separate the fields and are not escaped.
TEST(ItemLine, FormattedLinesReadBackUnchanged) {
    app::BarItem full = Plain(R"(C:\TOOLS\ED.EXE)");
    full.directory = R"(C:\WORK)";
    full.parameters = "-n file.txt";
    full.iconFile = R"(C:\TOOLS\ICONS.DLL)";
    full.iconIndex = 14;
    full.title = "Editor 2";
    full.runState = app::RunState::Maximized;
    // The largest number that fits the three characters the reader takes.
    full.owningGroup = 999;
    full.groupNumber = 0;
    full.showInAllGroups = true;
    full.promptForParameters = true;
    full.key = 'k';
    full.iconCacheIndex = 999;

    app::BarItem group = Plain("KOVGROUP");
    group.title = "Tools";
    group.iconIndex = 8;
    // Differs from the owning group, so swapping the two numbers in either direction would be
    // noticed.
    group.groupNumber = 42;
    group.owningGroup = 5;
    group.runState = app::RunState::Minimized;

    for (const app::BarItem& item : {full, group, Plain("KOVRUN"), Plain(R"(D:\X\Y.COM)")}) {
        // An optional compares equal to an item only when it holds one, so a line that fails to
        // parse fails the check without being dereferenced.
        EXPECT_EQ(app::ParseItemLine(app::FormatItemLine(item, true)), item) << app::FormatItemLine(item, true);
        app::BarItem uncached = item;
        // A line without a slot reads back as -1, so the item must hold -1 before the two can be
        // equal.
        uncached.iconCacheIndex = -1;
        EXPECT_EQ(app::ParseItemLine(app::FormatItemLine(uncached, false)), uncached)
            << app::FormatItemLine(uncached, false);
    }
}

// The title is what remains of the path when folder and extension are gone.
struct TitleCase {
    std::string path;
    std::string title;
};

class TitleFromPathTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFromPathTest, FileNameWithoutExtension) {
    EXPECT_EQ(app::TitleFromPath(GetParam().path), GetParam().title);
}

// The name starts after the last backslash and ends at its first dot, so "X.Y.Z" gives "X" and the
// dot in the folder A.B does not count. A path ending in a backslash has no name and gives an
// empty title; 150 characters are cut to 100.
INSTANTIATE_TEST_SUITE_P(Paths, TitleFromPathTest,
                         ::testing::Values(TitleCase{R"(C:\WINNT\NOTEPAD.EXE)", "NOTEPAD"}, TitleCase{"X.Y.Z", "X"},
                                           TitleCase{"KOVRUN", "KOVRUN"}, TitleCase{R"(C:\A.B\FILE)", "FILE"},
                                           TitleCase{R"(C:\DIR\)", ""}, TitleCase{"", ""},
                                           TitleCase{R"(C:\)" + std::string(150, 'n') + ".EXE",
                                                     std::string(100, 'n')}));

}  // namespace
