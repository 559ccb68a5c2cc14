// Program Manager items as the import dialog lists them and the bar items they become: the space
// rule, upper-casing, documents through their association, ".EXE" appended, the icon and
// directory fall-backs.
#include "progman/ImportRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "app/ItemLine.h"

using namespace progman;

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// File associations by extension, as FindExecutable would report them.
ConversionPlatform Associations(std::map<std::string, std::string> byExtension) {
    ConversionPlatform p;
    p.upper = Upper;
    p.findExecutable = [byExtension](const std::string& document) -> std::optional<std::string> {
        const auto dot = document.rfind('.');
        if (dot == std::string::npos) return std::nullopt;
        auto it = byExtension.find(document.substr(dot));
        if (it == byExtension.end()) return std::nullopt;
        return it->second;
    };
    return p;
}

std::string Entry(const std::string& line) { return ItemsListEntry(ParseProgmanItemLine(line)); }

}  // namespace

TEST(ImportEntry, TitleColumnThenTheWholeLine) {
    const std::string line = "\"NotePad\",\"NOTEPAD.EXE\",,,0,0,0";
    const std::string entry = Entry(line);
    EXPECT_EQ(entry, "NotePad" + std::string(43, ' ') + " \t" + line);
    const ItemsListEntryParts parts = ReadItemsListEntry(entry);
    EXPECT_EQ(parts.title, "NotePad");
    EXPECT_EQ(parts.wholeLine, line);

    // A title past the column: the title is cut at 50, the line is still found whole.
    const std::string longTitle(70, 'T');
    const std::string longLine = "\"" + longTitle + "\",\"CALC.EXE\",,,0,0,4";
    const ItemsListEntryParts longParts = ReadItemsListEntry(Entry(longLine));
    EXPECT_EQ(longParts.title, std::string(50, 'T'));
    EXPECT_EQ(longParts.wholeLine, longLine);

    // A tab in a long title would pass for the separator: the entry shows it as a blank.
    const std::string tabbedLine = "\"" + std::string(55, 'T') + " \tX\",\"CALC.EXE\",,,0,0,4";
    const std::string tabbed = Entry(tabbedLine);
    EXPECT_EQ(tabbed.find('\t'), 59u);  // the separator's, after the 58 characters of the title
    EXPECT_EQ(ReadItemsListEntry(tabbed).wholeLine, tabbedLine);
    EXPECT_EQ(ReadItemsListEntry(Entry("\"A\tB\",\"CALC.EXE\",,,0,0,4")).title, "A B");

    EXPECT_EQ(ReadItemsListEntry("short").wholeLine, "");  // not an entry of ours: nothing to parse
}

TEST(ImportEntry, ProposedGroupNameKeepsCommonAndTrims) {
    EXPECT_EQ(ProposedGroupName("Accessories (Common)"), "Accessories (Common)");
    EXPECT_EQ(ProposedGroupName("  Games  "), "Games");
    EXPECT_EQ(ProposedGroupName(std::string(60, 'g')), std::string(50, 'g'));
}

struct ConversionCase {
    const char* name;
    const char* line;
    const char* path;
    const char* parameters;
    const char* directory;
    const char* iconFile;
    int iconIndex;
};

class ImportConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ImportConversion, GivesTheBarItem) {
    const ConversionCase& c = GetParam();
    const auto platform = Associations({{".WRI", "C:\\Windows\\write.exe"}, {".TXT", "c:\\windows\\notepad.exe"},
                                        {".BAT", "C:\\DOC\\RUN.BAT"}});
    const auto converted = ConvertImportedItem(Entry(c.line), 7, platform);
    ASSERT_TRUE(converted);
    const app::BarItem& item = *converted;
    EXPECT_EQ(item.path, c.path);
    EXPECT_EQ(item.parameters, c.parameters);
    EXPECT_EQ(item.directory, c.directory);
    EXPECT_EQ(item.iconFile, c.iconFile);
    EXPECT_EQ(item.iconIndex, c.iconIndex);
    EXPECT_EQ(item.owningGroup, 7);
    EXPECT_EQ(item.groupNumber, 0);
    EXPECT_EQ(item.runState, app::RunState::Normal);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ImportConversion,
    ::testing::Values(
        ConversionCase{"ProgramWithParameters", "\"NotePad\",\"NOTEPAD.EXE README.TXT\",,NOTEPAD.EXE,8,8,0",
                       "NOTEPAD.EXE", "README.TXT", "", "NOTEPAD.EXE", 0},
        ConversionCase{"DocumentThroughItsAssociation", "\"Letter\",\"C:\\DOC\\LETTER.WRI\",,,0,0,0",
                       "C:\\WINDOWS\\WRITE.EXE", "C:\\DOC\\LETTER.WRI", "C:\\WINDOWS\\", "C:\\WINDOWS\\WRITE.EXE", 0},
        ConversionCase{"LowerCaseDocumentIsUpperCased", "\"Notes\",\"c:\\notes.txt\",D:\\,,0,0,2",
                       "C:\\WINDOWS\\NOTEPAD.EXE", "C:\\NOTES.TXT", "D:\\", "C:\\WINDOWS\\NOTEPAD.EXE", 2},
        ConversionCase{"DocumentThatRunsAsItself", "\"Run\",\"C:\\DOC\\RUN.BAT\",,,0,0,0",
                       "C:\\DOC\\RUN.BAT", "", "C:\\DOC\\", "C:\\DOC\\RUN.BAT", 0},
        ConversionCase{"BareNameWithoutAssociation", "\"Calculator\",\"calc\",,,0,0,0",
                       "CALC.EXE", "", "", "CALC.EXE", 0},
        ConversionCase{"UnassociatedDocumentStaysItself", "\"Data\",\"C:\\X\\DATA.XYZ\",,,0,0,0",
                       "C:\\X\\DATA.XYZ", "", "C:\\X\\", "C:\\X\\DATA.XYZ", 0},
        ConversionCase{"KnownExtensionIsNotLookedUp", "\"Cmd\",\"c:\\tools\\go.cmd\",,c:\\ico\\x,0,0,5",
                       "C:\\TOOLS\\GO.CMD", "", "C:\\TOOLS\\", "c:\\ico\\x.EXE", 5},
        ConversionCase{"SpaceRuleKeepsTheCase", "\"Edit\",\"c:\\bin\\edit a.txt\",,,0,0,0",
                       "c:\\bin\\edit.EXE", "a.txt", "c:\\bin\\", "c:\\bin\\edit.EXE", 0},
        ConversionCase{"QuotedPathKeepsItsSpaces",
                       "\"Word\",\"\"C:\\Program Files\\Word\\word.exe\" /n a.doc\",,,0,0,0",
                       "C:\\Program Files\\Word\\word.exe", "/n a.doc", "C:\\Program Files\\Word\\",
                       "C:\\Program Files\\Word\\word.exe", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings keep an item as one line of comma-separated fields: an item with a comma in a field
// is left out, and so is one whose line would be too long (parameters cut at 2000), also when the
// title the button would take from the path is what makes it too long. Both are named in one notice.
TEST(ImportConversionLimits, ItemsTheSettingsCannotKeepAreLeftOutAndNamedTogether) {
    const auto platform = Associations({{".WRI", "C:\\Write, Inc\\WRITE.EXE"}});
    const struct {
        std::string line;
        const char* title;
        bool admitted;
    } cases[] = {
        {"\"Control Panel\",\"RUNDLL32.EXE SHELL32.DLL,Control_RunDLL\",,,0,0,0", "Control Panel", false},
        {"\"Big\",\"PROG.EXE " + std::string(3000, 'p') + "\",,,0,0,0", "Big", false},
        {"\"Read Me, First\",\"NOTEPAD.EXE README.TXT\",,,0,0,0", "Read Me, First", false},
        {"\"Letter\",\"C:\\DOC\\LETTER.WRI\",,,0,0,0", "Letter", false},  // the associated program has a comma
        {"\"Q\",\"\"C:\\A,B\\Q.EXE\" -x\",,,0,0,0", "Q", false},
        // No title: the button takes 100 characters of the program's name, and then the line is too long.
        {"\"\",\"C:\\" + std::string(300, 'd') + "\\" + std::string(120, 'p') + ".EXE\",,,0,0,0", "", false},
        {"\"Fits\",\"PROG.EXE " + std::string(1000, 'p') + "\",,,0,0,0", "Fits", true},
    };
    LeftOutItems leftOut;
    EXPECT_TRUE(leftOut.Empty());
    EXPECT_EQ(leftOut.Text(), "");
    for (const auto& c : cases) {
        const auto item = ConvertImportedItem(Entry(c.line), 0, platform);
        ASSERT_TRUE(item) << c.line;
        EXPECT_EQ(item->title, c.title);
        EXPECT_EQ(leftOut.Admit(*item), c.admitted) << c.line;
        if (c.admitted) {
            EXPECT_EQ(app::ParseItemLine(app::FormatItemLine(*item, true)), item);
        }
    }
    EXPECT_FALSE(leftOut.Empty());
    EXPECT_EQ(leftOut.Text(),
              "These items were not imported.\n\n"
              "A field holds a comma, which KovDOK cannot store:\nControl Panel\nRead Me, First\nLetter\nQ\n\n"
              "Their fields are too long for KovDOK to store:\nBig\n" +
                  Upper("C:\\" + std::string(300, 'd') + "\\" + std::string(120, 'p') + ".EXE"));

    const auto big = ConvertImportedItem(Entry(cases[1].line), 0, platform);
    EXPECT_EQ(big->path, "PROG.EXE");
    EXPECT_EQ(big->parameters, std::string(2000, 'p'));

    LeftOutItems commaOnly;
    EXPECT_FALSE(commaOnly.Admit(*ConvertImportedItem(Entry(cases[0].line), 0, platform)));
    EXPECT_EQ(commaOnly.Text(),
              "These items were not imported.\n\nA field holds a comma, which KovDOK cannot store:\nControl Panel");
}

TEST(ImportGroupName, CommaIsRefusedAsItemPropertiesRefusesIt) {
    EXPECT_FALSE(GroupNameRefusal("Imp Hostile"));
    EXPECT_FALSE(GroupNameRefusal(""));
    for (const char* name : {"Imp, Hostile", ",", "trailing,"}) {
        const auto refusal = GroupNameRefusal(name);
        ASSERT_TRUE(refusal) << name;
        EXPECT_EQ(*refusal, "The Group Name may not contain a comma.\nKovDOK stores the fields of an item separated by commas.");
    }
}

TEST(ImportConversionLimits, LinesWithoutACommandGiveNoItem) {
    for (const char* line : {"garbage", "\"Title only\"", "\"T\",\"\",,,0,0,0", "\"T\",\"  \",,,0,0,0", ""})
        EXPECT_FALSE(ConvertImportedItem(Entry(line), 0, Associations({{"", "X.EXE"}}))) << line;
}
