/*
 * Checks how settings, item lines and run history travel between app::Settings and a key of named
 * values, with MemoryStore as the key. Reading tests put raw values in a store, read them and
 * compare the outcome with the defaults plus the expected change. Writing tests call
 * WriteSettingsValues and look at the stored texts, at the log of writes, or at what a later read
 * gives back. Describe flattens settings to text so that one comparison covers many fields. The
 * last part cuts saves short, because the item list must survive a save that stops midway.
 */
#include "app/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "app/ItemLine.h"
#include "tests/unit/MemoryStore.h"

namespace {

constexpr int kSystemIconWidth = 44;  // the system's icon at 132 DPI: the cells take 48
// Doubled in the default iconized rectangle, which is 44 wide and 2 * 40 = 80 high.
constexpr int kSystemIconHeight = 40;
// The placement limits come from this size: the bar's right edge may reach 1024 + 20 = 1044 and
// its bottom edge 768 + 20 = 788 before the bar is moved.
constexpr app::ScreenSize kScreen{1024, 768};

// Gives height/weight/face/italic/pitch/charset in that order, as in 18/700/Times New
// Roman/0/18/0. The casts to int make a field of a byte type print as a number, where a stream
// would show a character.
std::string Describe(const app::FontSetting& f) {
    std::ostringstream os;
    os << f.height << '/' << f.weight << '/' << f.face << '/' << int(f.italic) << '/' << int(f.pitchAndFamily) << '/'
       << int(f.charSet);
    return os.str();
}

// Every field, so a rule that sets the wrong field shows as a difference.
std::string Describe(const app::Settings& s) {
    // A field that is not printed here is invisible to the rule tests and to the write-and-read
    // test, so a new setting must be added to this text or its faults go unnoticed.
    std::ostringstream os;
    os << "pos " << s.mainLeft << ' ' << s.mainTop << ' ' << s.mainWidth << ' ' << s.mainHeight << "\norientation "
       << int(s.orientation) << "\ntopMost " << s.topMost << "\nminimizeWin " << s.minimizeWin << "\nshowTitles "
       << int(s.showTitles) << " row " << s.titleRowHeight << "\nsingleL " << s.singleLClick << " singleR "
       << s.singleRClick << "\nclock " << s.clockTool << " memory " << s.memoryTool << "\ntwelveHour "
       << s.twelveHour << "\ndateFormat " << int(s.dateFormat) << "\nresGraph " << s.resToolIsGraph
       << "\nhalfCaption " << s.halfHeightCaption << "\nmemGraph " << s.memToolIsGraph << "\ncustomMin "
       << s.customizedMinimize << "\nhot " << s.hotKey.modifiers << ' ' << s.hotKey.key << ' ' << s.hotKey.text.View()
       << "\nfonts " << Describe(s.largeFont) << ' ' << Describe(s.smallFont) << ' ' << Describe(s.titleFont) << ' '
       << Describe(s.notesFont) << ' ' << Describe(s.tabFont) << ' ' << Describe(s.asciiFont) << "\niconized "
       << s.iconizedRect.left << ' ' << s.iconizedRect.top << ' ' << s.iconizedRect.right << ' '
       << s.iconizedRect.bottom << "\niconSize " << s.iconSize << " cell " << s.iconCellWidth << 'x'
       << s.iconCellHeight << "\nsounds " << s.runSound << '|' << s.chimeSound << '|' << s.warningSound
       << "\nchime " << int(s.chimeType) << "\nnotesPath " << s.notesPath << "\nconfig " << s.configTool
       << "\nmemWarning " << s.memWarning << "\nperf " << s.perfTimer << ' ' << s.perfNumerical << ' '
       << s.perfUsage << ' ' << s.alwaysShowPerf << "\nfolderTabs " << int(s.folderTabs) << "\nautoSize "
       << int(s.autoSize) << "\ndclick " << s.dClickGroup << " hideGroups " << s.hideGroups << " autoHide "
       << s.autoHide << "\nmainGroup " << s.mainGroupName << "\nconfirm " << s.confirmExit << " returnTop "
       << s.returnToTop << " noteFirst " << s.noteFirstLine << " noICache " << s.disableICache;
    return os.str();
}

// The constructor takes the system's icon size because the icon cells and the iconized rectangle
// start from it.
app::Settings Defaults() { return app::Settings(kSystemIconWidth, kSystemIconHeight); }

// What a read of a key without a value changes: nothing ("IconSize" missing keeps the cells of the
// system's icon size, so a bar at high DPI starts with cells that hold its icons).
app::Settings DefaultsAfterRead() { return Defaults(); }

// Gathers what one full read hands out by three routes: settings changed in place, history put in
// a vector, and item lines passed to a callback. The settings begin as the defaults because the
// reader leaves a field alone when its value is missing.
struct Read {
    app::Settings settings = Defaults();
    std::vector<std::string> lines;
    std::vector<std::string> history;
};

Read ReadAll(MemoryStore& store, app::ScreenSize screen = kScreen) {
    Read r;
    // The callback runs inside this call, once for each item line, and stores a copy of the line.
    // The result of the call is dropped here, so tests that look at damage or at lines that are
    // too long call the reader directly.
    app::ReadSettingsValues(store, r.settings, r.history, screen,
                            [&](const std::string& line) { r.lines.push_back(line); });
    return r;
}

TEST(SettingsRead, EmptyKeyKeepsEveryStartUpDefault) {
    MemoryStore store;
    const Read r = ReadAll(store);
    EXPECT_EQ(Describe(r.settings), Describe(DefaultsAfterRead()));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(r.history.empty());
}

TEST(SettingsRead, StartUpDefaults) {
    const app::Settings s = Defaults();
    EXPECT_FALSE(s.HasSavedPosition());
    // 9999 marks a coordinate as not set. A value one below it already counts as a real position,
    // as the placement case with left 9998 shows.
    EXPECT_EQ(s.mainLeft, 9999);
    EXPECT_TRUE(s.topMost);
    EXPECT_TRUE(s.confirmExit);
    EXPECT_TRUE(s.halfHeightCaption);
    // Stored as decimal text, this is 1 * 256 + 1 * 16 = 272, and the key 'R' is 82; the test of
    // the written defaults expects those two texts.
    EXPECT_EQ(s.hotKey.modifiers, 0x110);
    EXPECT_EQ(s.hotKey.key, unsigned('R'));
    EXPECT_EQ(s.hotKey.text.View(), "Alt+Ctrl+R");
    EXPECT_EQ(s.autoSize, app::AutoSize::None);
    EXPECT_EQ(s.perfTimer, 2000u);
    EXPECT_EQ(s.iconSize, 48);  // the nearest of the four sizes to the system's 44
    EXPECT_EQ(s.iconCellWidth, 48);
    EXPECT_EQ(s.iconCellHeight, 48);
    EXPECT_EQ(s.iconizedRect, (app::SettingsRect{0, 0, kSystemIconWidth, 2 * kSystemIconHeight}));
    EXPECT_EQ(Describe(s.largeFont), "18/700/Times New Roman/0/18/0");
    EXPECT_EQ(Describe(s.smallFont), "14/0/Times New Roman/0/18/0");
    EXPECT_EQ(Describe(s.titleFont), "12/0/Arial/0/34/0");
    EXPECT_EQ(Describe(s.notesFont), "18/0/Times New Roman/0/18/0");
    EXPECT_EQ(Describe(s.tabFont), "12/1/Arial/0/34/0");
    // This font is not among the five whose values a save writes, so it has no names in the key
    // and a read leaves it as it starts.
    EXPECT_EQ(Describe(s.asciiFont), "18/0//0/17/255");
}

// One rule of the reader: a single stored text under the name in value, and the change it must
// make to the defaults. A text that must change nothing has an empty expect function.
struct RuleCase {
    const char* label;
    const char* value;
    std::string text;
    std::function<void(app::Settings&)> expect;  // applied to the defaults
};

// Lets the test framework print the label for a failing case; without it the framework would dump
// the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.label; }

class SettingsRule : public ::testing::TestWithParam<RuleCase> {};

// The store holds just the one value, so any difference beyond the expected change means that the
// rule touched a field it should leave alone.
TEST_P(SettingsRule, TextGivesSetting) {
    MemoryStore store;
    store.values[GetParam().value] = GetParam().text;
    app::Settings expected = DefaultsAfterRead();
    GetParam().expect(expected);
    EXPECT_EQ(Describe(ReadAll(store).settings), Describe(expected));
}

// Numbers of the place follow their own name and take four characters: MainLeft=-1234 gives -123.
// Names are searched for inside the text and a later test wins, so AmericanText gives Text and HN
// gives None. Yes/No values compare the exact text, and what other text means depends on the
// value: ConfirmExit turns off, MinimizeWin turns on. Texts are cut to their field: 31 characters
// for a font face or the hot key, 250 for a sound, 259 for the notes path. A pitch of 290 keeps
// its low byte, 290 - 256 = 34.
const RuleCase kRules[] = {
    {"LeftTakesFourCharacters", "MainLeft", "MainLeft=-1234", [](app::Settings& s) { s.mainLeft = -123; }},
    {"LeftPlain", "MainLeft", "MainLeft=42", [](app::Settings& s) { s.mainLeft = 42; }},
    {"LeftShorterThanPrefix", "MainLeft", "Main", [](app::Settings& s) { s.mainLeft = 0; }},
    {"TopAfterItsPrefix", "MainTop", "MainTop=77", [](app::Settings& s) { s.mainTop = 77; }},
    {"WidthAfterItsPrefix", "MainWidth", "MainWidth=12345", [](app::Settings& s) { s.mainWidth = 1234; }},
    {"HeightAfterItsPrefix", "MainHeight", "MainHeight=460", [](app::Settings& s) { s.mainHeight = 460; }},
    {"Vertical", "Orientation", "Vertical", [](app::Settings& s) { s.orientation = app::Orientation::Vertical; }},
    {"HorizontalText", "Orientation", "Horizontal", [](app::Settings&) {}},
    {"NotTopMost", "TopMost", "NotTopMost", [](app::Settings& s) { s.topMost = false; }},
    {"TopMostOtherTextIsOff", "TopMost", "topmost", [](app::Settings& s) { s.topMost = false; }},
    {"MinimizeOtherTextIsOn", "MinimizeWin", "whatever", [](app::Settings& s) { s.minimizeWin = true; }},
    {"NoMinimize", "MinimizeWin", "NoMinimizeOnUse", [](app::Settings&) {}},
    {"TitlesYes", "ShowTitles", "Yes",
     [](app::Settings& s) {
         // Titles shown all the time need a row of their own, so the mode also sets the row
         // height; Popup alone leaves the height as it was.
         s.showTitles = app::TitleMode::Yes;
         s.titleRowHeight = 15;
     }},
    {"TitlesPopupNoRow", "ShowTitles", "Popup", [](app::Settings& s) { s.showTitles = app::TitleMode::Popup; }},
    {"TitlesBothRow", "ShowTitles", "Both",
     [](app::Settings& s) {
         s.showTitles = app::TitleMode::Both;
         s.titleRowHeight = 15;
     }},
    {"TitlesYesPopupKeepsRow", "ShowTitles", "YesPopup",
     [](app::Settings& s) {
         // YesPopup contains both words. Yes sets the row height first, then Popup replaces the
         // mode without clearing the height, so the result is a mix that neither word gives alone.
         s.showTitles = app::TitleMode::Popup;
         s.titleRowHeight = 15;
     }},
    {"SingleLeftYes", "SingleLClick", "Yes", [](app::Settings& s) { s.singleLClick = true; }},
    {"SingleLeftLowercaseIsOff", "SingleLClick", "yes", [](app::Settings&) {}},
    {"SingleRightYes", "SingleRClick", "Yes", [](app::Settings& s) { s.singleRClick = true; }},
    {"ClockNo", "ClockTool", "No", [](app::Settings& s) { s.clockTool = false; }},
    {"MemoryNo", "MemoryTool", "No", [](app::Settings& s) { s.memoryTool = false; }},
    {"MemoryYes", "MemoryTool", "Yes", [](app::Settings&) {}},
    {"Time24", "TimeDisplay", "24 Hour Display", [](app::Settings& s) { s.twelveHour = false; }},
    {"DateCanadian", "DateFormat", "CanadianDate", [](app::Settings& s) { s.dateFormat = app::DateFormat::Canadian; }},
    {"DateTextTestComesLast", "DateFormat", "AmericanText",
     [](app::Settings& s) { s.dateFormat = app::DateFormat::Text; }},
    {"DateUnknownKeepsDefault", "DateFormat", "x", [](app::Settings&) {}},
    {"ResGraphOtherTextIsOn", "ResToolIsGraph", "Yes", [](app::Settings& s) { s.resToolIsGraph = true; }},
    {"MemGraphYes", "MemToolIsGraph", "Yes", [](app::Settings& s) { s.memToolIsGraph = true; }},
    {"MemGraphNo", "MemToolIsGraph", "No", [](app::Settings&) {}},
    {"CustomizedMinimizeOn", "CustomizedMinimize", "Yes", [](app::Settings& s) { s.customizedMinimize = true; }},
    {"HotModifiers", "HotModifierKey", "257", [](app::Settings& s) { s.hotKey.modifiers = 257; }},
    {"HotKey", "HotKey", "65", [](app::Settings& s) { s.hotKey.key = 65; }},
    {"HotTextCut", "HotText", std::string(40, 'h'),
     [](app::Settings& s) { s.hotKey.text.Assign(std::string(31, 'h')); }},
    {"FontHeight", "LargeFontHeight", "-20", [](app::Settings& s) { s.largeFont.height = -20; }},
    {"FontWeight", "SmallFontWeight", "400", [](app::Settings& s) { s.smallFont.weight = 400; }},
    {"FontNameCut", "TitleFontName", std::string(40, 'f'),
     [](app::Settings& s) { s.titleFont.face = std::string(31, 'f'); }},
    {"FontItalic", "NotesFontItalic", "1", [](app::Settings& s) { s.notesFont.italic = 1; }},
    {"FontPitchIsOneByte", "TabFontPitch", "290", [](app::Settings& s) { s.tabFont.pitchAndFamily = 34; }},
    {"IconizedLeftMovesRightEdge", "IconizedRectLeft", "10", [](app::Settings& s) { s.iconizedRect.left = 10; }},
    {"IconizedWidth", "IconizedRectWidth", "60", [](app::Settings& s) { s.iconizedRect.right = 60; }},
    {"IconizedHeight", "IconizedRectHeight", "30", [](app::Settings& s) { s.iconizedRect.bottom = 30; }},
    {"RunSoundCut", "RunSound", std::string(300, 's'), [](app::Settings& s) { s.runSound = std::string(250, 's'); }},
    {"ChimeSound", "ChimeSound", "C.WAV", [](app::Settings& s) { s.chimeSound = "C.WAV"; }},
    {"WarningSoundCut", "WarningSound", std::string(251, 'w'),
     [](app::Settings& s) { s.warningSound = std::string(250, 'w'); }},
    {"NotesPathCut", "NotesPath", std::string(300, 'p'), [](app::Settings& s) { s.notesPath = std::string(259, 'p'); }},
    {"MemWarning", "MemWarning", "15", [](app::Settings& s) { s.memWarning = 15; }},
    {"ChimeHourly", "ChimeType", "Hourly", [](app::Settings& s) { s.chimeType = app::ChimeType::Hourly; }},
    {"ChimeQuarterly", "ChimeType", "Quarterly", [](app::Settings& s) { s.chimeType = app::ChimeType::Quarterly; }},
    {"ChimeHalfly", "ChimeType", "Halfly", [](app::Settings& s) { s.chimeType = app::ChimeType::Halfly; }},
    {"ChimeNone", "ChimeType", "[None]", [](app::Settings&) {}},
    {"TabsLeft", "FolderTabs", "V", [](app::Settings& s) { s.folderTabs = app::FolderTabs::Left; }},
    {"TabsBothLettersGiveTop", "FolderTabs", "VH", [](app::Settings& s) { s.folderTabs = app::FolderTabs::Top; }},
    {"TabsNone", "FolderTabs", "N", [](app::Settings&) {}},
    {"AutoSizeVertical", "AutoSize", "V", [](app::Settings& s) { s.autoSize = app::AutoSize::Vertical; }},
    {"AutoSizeHorizontal", "AutoSize", "VH", [](app::Settings& s) { s.autoSize = app::AutoSize::Horizontal; }},
    {"AutoSizeNoneComesLast", "AutoSize", "HN", [](app::Settings&) {}},
    {"PerfNumbers", "PerfDisplay", "Numerical", [](app::Settings& s) { s.perfNumerical = true; }},
    {"PerfGraph", "PerfDisplay", "Graphical", [](app::Settings&) {}},
    {"PerfThrottle", "PerfType", "Throttle", [](app::Settings& s) { s.perfUsage = false; }},
    {"AlwaysShowPerfNo", "AlwaysShowPerf", "No", [](app::Settings& s) { s.alwaysShowPerf = false; }},
    {"ConfigNo", "ConfigTool", "No", [](app::Settings& s) { s.configTool = false; }},
    {"DClickGroup", "DClickGroup", "Yes", [](app::Settings& s) { s.dClickGroup = true; }},
    {"HideGroups", "HideGroups", "Yes", [](app::Settings& s) { s.hideGroups = true; }},
    {"AutoHide", "AutoHide", "Yes", [](app::Settings& s) { s.autoHide = true; }},
    {"MainGroupTrimmed", "MainGroupName", "  My Desk \t", [](app::Settings& s) { s.mainGroupName = "My Desk"; }},
    {"MainGroupLong", "MainGroupName", std::string(400, 'g'),
     [](app::Settings& s) { s.mainGroupName = std::string(400, 'g'); }},
    {"ConfirmOtherTextIsOff", "ConfirmExit", "On", [](app::Settings& s) { s.confirmExit = false; }},
    {"ReturnToTop", "ReturnToTop", "Yes", [](app::Settings& s) { s.returnToTop = true; }},
    {"NoteFirstLine", "NoteFirstLine", "Yes", [](app::Settings& s) { s.noteFirstLine = true; }},
    {"DisableICache", "DisableICache", "Yes", [](app::Settings& s) { s.disableICache = true; }},
    {"HalfCaptionIsNotPartOfTheFullRead", "HalfHeightCaption", "No", [](app::Settings&) {}},
};

// The labels become test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Values, SettingsRule, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.label); });

// The type of a stored value counts as well as its content: a text 500 is ignored for PerfTimer,
// which then keeps its default of 2000, and a text 16 leaves the icon size at 48.
TEST(SettingsRead, NumbersStoredAsNumbers) {
    MemoryStore store;
    store.values["PerfTimer"] = std::uint32_t{500};
    store.values["IconSize"] = std::uint32_t{16};
    const app::Settings s = ReadAll(store).settings;
    EXPECT_EQ(s.perfTimer, 500u);
    EXPECT_EQ(s.iconSize, 16);
    EXPECT_EQ(s.iconCellWidth, 16);
    EXPECT_EQ(s.iconCellHeight, 16);

    MemoryStore asText;  // the two are only read as 32-bit numbers
    asText.values["PerfTimer"] = std::string("500");
    asText.values["IconSize"] = std::string("16");
    const app::Settings t = ReadAll(asText).settings;
    EXPECT_EQ(t.perfTimer, 2000u);
    EXPECT_EQ(t.iconSize, 48);
    EXPECT_EQ(t.iconCellWidth, 48);
    EXPECT_EQ(t.iconCellHeight, 48);
}

// Stored numbers no size of the bar can come from: the icon size is read as the nearest of the
// four, font heights are kept between 6 and 72 points, the iconized rectangle never overflows.
TEST(SettingsRead, OutOfRangeSizesAreBroughtBack) {
    // The pairs sit on both sides of each midpoint, and a tie goes to the smaller size: 20 is 4
    // away from both 16 and 24 and gives 16, while 21 gives 24. The last two rows show that a
    // number above the signed range is still taken as large, giving 48, and not as negative, which
    // would give 16.
    for (auto [stored, size] : {std::pair<std::uint32_t, int>{0, 16}, {12, 16}, {20, 16}, {21, 24}, {24, 24},
                                {28, 24}, {29, 32}, {32, 32}, {40, 32}, {41, 48}, {48, 48},
                                {64, 48}, {2147483647u, 48}, {0xFFFFFFFFu, 48}}) {
        MemoryStore store;
        store.values["IconSize"] = stored;
        const app::Settings s = ReadAll(store).settings;
        EXPECT_EQ(s.iconSize, size) << stored;
        EXPECT_EQ(s.iconCellWidth, size) << stored;
        EXPECT_EQ(s.iconCellHeight, size) << stored;
    }
    // At 96 units to the inch, 6 points are 8 units and 72 points are 96. The limit applies to the
    // size without its sign, and the sign is kept: -1 becomes -8 and -97 becomes -96. Zero is left
    // at 0 and not raised to 8. The last text does not fit in 32 bits and must still end at the
    // upper limit.
    for (auto [stored, height] : {std::pair<const char*, int>{"-30000", -96}, {"30000", 96}, {"-97", -96},
                                  {"-96", -96}, {"-13", -13}, {"12", 12}, {"8", 8}, {"7", 8}, {"-1", -8},
                                  {"0", 0}, {"99999999999", 96}}) {
        MemoryStore store;
        // All five stored fonts get the same text, so a limit missing from one of them shows up.
        for (const char* font : {"LargeFont", "SmallFont", "TitleFont", "NotesFont", "TabFont"})
            store.values[std::string(font) + "Height"] = std::string(stored);
        const app::Settings s = ReadAll(store).settings;
        for (const app::FontSetting* f : {&s.largeFont, &s.smallFont, &s.titleFont, &s.notesFont, &s.tabFont})
            EXPECT_EQ(f->height, height) << stored;
    }
    // Adding left and width as stored would overflow an int. The width is held to 32767, and the
    // negative height becomes 0, so top and bottom are both -32767. The right edge is then far off
    // the screen and is brought to 1024 - 5 = 1019, which puts the left edge at 1019 - 32767 =
    // -31748.
    MemoryStore store;
    store.values["IconizedRectLeft"] = std::string("2147483647");
    store.values["IconizedRectTop"] = std::string("-2147483648");
    store.values["IconizedRectWidth"] = std::string("2147483647");
    store.values["IconizedRectHeight"] = std::string("-50");
    const app::SettingsRect r = ReadAll(store).settings.iconizedRect;
    EXPECT_EQ(r, (app::SettingsRect{1019 - 32767, -32767, 1019, -32767})) << r.left << ',' << r.top;
}

// The caption style has its own reader, and the full read leaves it untouched. The comparison is
// exact, so a lowercase yes turns it off.
TEST(SettingsRead, CaptionStyleAlone) {
    for (auto [text, half] : {std::pair{"Yes", true}, {"No", false}, {"yes", false}}) {
        MemoryStore store;
        store.values["HalfHeightCaption"] = std::string(text);
        app::Settings s = Defaults();
        app::ReadCaptionStyle(store, s);
        EXPECT_EQ(s.halfHeightCaption, half) << text;
    }
    MemoryStore empty;
    app::Settings s = Defaults();
    // Set to the opposite of the default, so that a reader which put the default back for a
    // missing value would be caught.
    s.halfHeightCaption = false;
    app::ReadCaptionStyle(empty, s);
    EXPECT_FALSE(s.halfHeightCaption);
}

// A stored place and the corner it must end at. There is no expected size, because keeping the bar
// on the screen moves it and never resizes it.
struct PlaceCase {
    int left, top, width, height;
    int expectLeft, expectTop;
};

class SettingsPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlacement, KeptOnTheScreen) {
    const PlaceCase& c = GetParam();
    MemoryStore store;
    // The stored text repeats the name of the value in front of the number, and the reader skips
    // that prefix.
    store.values["MainLeft"] = "MainLeft=" + std::to_string(c.left);
    store.values["MainTop"] = "MainTop=" + std::to_string(c.top);
    store.values["MainWidth"] = "MainWidth=" + std::to_string(c.width);
    store.values["MainHeight"] = "MainHeight=" + std::to_string(c.height);
    // The full read and the read of the place alone, made before the bar's window, agree.
    app::Settings alone = Defaults();
    // Both reads must apply the same limits, or the bar would be created at one place and take
    // another after the full read.
    app::ReadBarPlace(store, alone, kScreen);
    for (const app::Settings& s : {ReadAll(store).settings, alone}) {
        EXPECT_EQ(s.mainLeft, c.expectLeft);
        EXPECT_EQ(s.mainTop, c.expectTop);
        EXPECT_EQ(s.mainWidth, c.width);
        EXPECT_EQ(s.mainHeight, c.height);
    }
}

// An edge more than 20 past the screen brings the bar back flush with the border, not to the
// limit: 345 + 700 = 1045 is over 1044, so left becomes 1024 - 700 = 324. Downwards, 700 + 100 =
// 800 is over 788 and top becomes 768 - 100 = 668. Negative corners are left alone. The last row
// is one below the mark for an unset coordinate and is treated as a real place.
INSTANTIATE_TEST_SUITE_P(Places, SettingsPlacement,
                         ::testing::Values(PlaceCase{600, 10, 700, 50, 324, 10},   // 1024 + 20 < 1300
                                           PlaceCase{344, 10, 700, 50, 344, 10},   // exactly 1044: stays
                                           PlaceCase{345, 10, 700, 50, 324, 10},
                                           PlaceCase{10, 700, 50, 100, 10, 668},
                                           PlaceCase{-30, -5, 50, 50, -30, -5},
                                           PlaceCase{9998, 0, 10, 10, 1014, 0}));

// With a stored height this place would be moved, as 600 + 700 = 1300 is over 1044. One missing
// value keeps its 9999 and so rules out both the move and a saved position.
TEST(SettingsRead, PlacementNeedsAllFourValues) {
    MemoryStore store;
    store.values["MainLeft"] = std::string("MainLeft=600");
    store.values["MainTop"] = std::string("MainTop=0");
    store.values["MainWidth"] = std::string("MainWidth=700");
    const app::Settings s = ReadAll(store).settings;  // height unset: no clamp
    EXPECT_EQ(s.mainLeft, 600);
    EXPECT_FALSE(s.HasSavedPosition());
}

// Unlike the bar, the iconized rectangle gets no allowance past the border, and it lands 5 inside
// it. 1000 + 60 = 1060 is over 1024, so right becomes 1019 and left 959; 750 + 40 = 790 is over
// 768, so bottom becomes 763 and top 723. Edges that just touch the border stay.
TEST(SettingsRead, IconizedRectangleKeptOnTheScreen) {
    MemoryStore store;
    store.values["IconizedRectLeft"] = std::string("1000");
    store.values["IconizedRectTop"] = std::string("750");
    store.values["IconizedRectWidth"] = std::string("60");
    store.values["IconizedRectHeight"] = std::string("40");
    EXPECT_EQ(ReadAll(store).settings.iconizedRect, (app::SettingsRect{959, 723, 1019, 763}));

    store.values["IconizedRectLeft"] = std::string("964");  // right edge 1024: on the screen
    store.values["IconizedRectTop"] = std::string("728");
    EXPECT_EQ(ReadAll(store).settings.iconizedRect, (app::SettingsRect{964, 728, 1024, 768}));
}

// History has no stored count. The reader looks at slots 0 to 99, skips the empty ones without
// leaving gaps in the list, and keeps the order of the slot numbers.
TEST(SettingsRead, HistoryTakesEveryPresentSlotUpTo99) {
    MemoryStore store;
    store.values["RUN0"] = std::string("CALC.EXE");
    store.values["RUN1"] = std::string("WRITE.EXE");
    store.values["RUN5"] = std::string("NOTEPAD");
    store.values["RUN99"] = std::string("LAST");
    store.values["RUN100"] = std::string("NEVER");
    EXPECT_EQ(ReadAll(store).history, (std::vector<std::string>{"CALC.EXE", "WRITE.EXE", "NOTEPAD", "LAST"}));
}

// With a readable count, a missing value inside the range gives an empty line and does not end the
// list, so ICON=C keeps its position 2. Values at or past the count are leftovers and are not
// read.
TEST(SettingsRead, ItemLinesBoundedByTheCount) {
    MemoryStore store;
    store.values["NumApps"] = std::string("3");
    store.values["APP0"] = std::string("ICON=A");
    store.values["APP2"] = std::string("ICON=C");
    store.values["APP3"] = std::string("ICON=STALE");
    EXPECT_EQ(ReadAll(store).lines, (std::vector<std::string>{"ICON=A", "", "ICON=C"}));

    // Zero is a valid count and not damage, so the item values still in the key stay unread.
    store.values["NumApps"] = std::string("0");
    EXPECT_TRUE(ReadAll(store).lines.empty());
}

// A count that cannot be read leaves the item values that are there, from APP0 up to the first one
// missing, and says so once; a line too long to be an item is named in the same message.
TEST(SettingsRead, DamagedCountReadsTheItemValuesThatAreThere) {
    // The ways a count can be unreadable: negative, no digits, empty, digits with other text
    // behind, stored as a number where text is expected, and absent altogether, which the nullopt
    // stands for.
    const std::vector<std::optional<MemoryStore::Value>> counts{
        std::string("-1"), std::string("abc"), std::string(""), std::string("3x"), std::uint32_t{3}, std::nullopt};
    for (const auto& count : counts) {
        MemoryStore store;
        if (count) store.values["NumApps"] = *count;
        store.values["APP0"] = std::string("ICON=A");
        store.values["APP1"] = std::string("ICON=B");
        store.values["APP2"] = std::string("ICON=C");
        // APP3 is missing, so the search ends there and this value must not turn up in the list.
        store.values["APP4"] = std::string("ICON=AFTER-THE-GAP");
        Read r;
        const app::StoredItemsRead read = app::ReadSettingsValues(store, r.settings, r.history, kScreen,
                                                        [&](const std::string& line) { r.lines.push_back(line); });
        // Names the kind of count in failure messages; a variant that holds a number has no text
        // to show.
        const std::string name = count ? (std::holds_alternative<std::string>(*count)
                                              ? "\"" + std::get<std::string>(*count) + "\""
                                              : std::string("a number"))
                                       : std::string("missing");
        EXPECT_EQ(r.lines, (std::vector<std::string>{"ICON=A", "ICON=B", "ICON=C"})) << name;
        EXPECT_TRUE(read.WorthSaying()) << name;
        EXPECT_EQ(app::StoredItemsMessage(read), "The stored number of items was damaged. 3 items were read.") << name;

        // Five characters of prefix plus the full capacity is over the cap. Such a line does not
        // end the search: APP2 behind it is still read, so the message counts two items and names
        // APP1.
        store.values["APP1"] = "ICON=" + std::string(app::kItemLineCapacity, 'x');
        const app::StoredItemsRead longRead =
            app::ReadSettingsValues(store, r.settings, r.history, kScreen, [](auto&) {});
        EXPECT_EQ(app::StoredItemsMessage(longRead),
                  "The stored number of items was damaged. 2 items were read.\n\n"
                  "These stored items were too long to read and were left out: APP1.")
            << name;
    }

    // Nothing stored at all is no damage; a readable count with a line too long names the line only.
    MemoryStore empty;
    // An absent count is damage only if there are item values. A fresh key has neither, so a first
    // start must stay silent.
    Read r;
    EXPECT_FALSE(app::ReadSettingsValues(empty, r.settings, r.history, kScreen, [](auto&) {}).WorthSaying());
    MemoryStore counted;
    counted.values["NumApps"] = std::string("2");
    counted.values["APP0"] = std::string("ICON=A");
    counted.values["APP1"] = "ICON=" + std::string(app::kItemLineCapacity, 'x');
    EXPECT_EQ(app::StoredItemsMessage(app::ReadSettingsValues(counted, r.settings, r.history, kScreen, [](auto&) {})),
              "These stored items were too long to read and were left out: APP1.");
}

// Each missing value below the count yields an empty line, so a huge count would mean two billion
// callbacks. The reader stops at kMaxStoredItems, and items below that limit are still read.
TEST(SettingsRead, DamagedCountDoesNotRunAway) {
    MemoryStore store;
    store.values["NumApps"] = std::string("2000000000");
    store.values["APP0"] = std::string("ICON=A");
    const Read r = ReadAll(store);
    EXPECT_EQ(r.lines.size(), static_cast<std::size_t>(app::kMaxStoredItems));
    EXPECT_EQ(r.lines.front(), "ICON=A");
}

TEST(SettingsRead, ItemsAreCreatedBeforeTheLaterValuesAreRead) {
    MemoryStore store;
    store.values["NumApps"] = std::string("1");
    store.values["APP0"] = std::string("ICON=A");
    store.values["IconSize"] = std::uint32_t{24};
    store.values["NotesPath"] = std::string("C:\\DATA\\");
    store.values["DisableICache"] = std::string("Yes");
    app::Settings s = Defaults();
    std::vector<std::string> history;
    // The checks inside the callback prove nothing if it never runs; this flag shows that it did.
    bool seen = false;
    // The lambda looks at s while the read is still going on. The icon size and notes path must
    // already be in place when an item arrives, while disableICache still has its default and
    // changes only after the items.
    app::ReadSettingsValues(store, s, history, kScreen, [&](const std::string&) {
        seen = true;
        EXPECT_EQ(s.iconSize, 24);
        EXPECT_EQ(s.notesPath, "C:\\DATA\\");
        EXPECT_FALSE(s.disableICache);
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(s.disableICache);
}

// ---- writing ----

std::vector<std::string> FontNames(const char* prefix) {
    std::vector<std::string> names;
    // These are the five parts of a font that are saved, in the order they are written. The
    // charset is not among them, so it is not restored from the key.
    for (const char* field : {"Height", "Weight", "Name", "Italic", "Pitch"}) names.push_back(prefix + std::string(field));
    return names;
}

// Builds the log a save must leave, names in the order of writing. The order is part of the
// contract and not just style: the tests of cut saves depend on which values are already in the
// key when the writing stops. A new setting needs its name here, at the place where it is written.
std::vector<std::string> ExpectedOrder(int items, int history, bool perf) {
    // The item list value goes in before the single item lines, and the check goes in as the last
    // value before the flush.
    std::vector<std::string> o{"XPOS", app::kItemListValue};
    for (int i = 0; i < items; ++i) o.push_back("APP" + std::to_string(i));
    for (const char* n : {"MainLeft", "MainTop", "MainWidth", "MainHeight", "Orientation", "TopMost", "MinimizeWin",
                          "ShowTitles", "SingleLClick", "SingleRClick", "ClockTool", "MemoryTool", "ResourceTool",
                          "TimeDisplay", "DateFormat", "ResToolIsGraph", "HalfHeightCaption", "MemToolIsGraph",
                          "CustomizedMinimize", "HotModifierKey", "HotKey", "HotText"})
        o.push_back(n);
    for (const char* font : {"LargeFont", "SmallFont", "TitleFont", "NotesFont", "TabFont"})
        for (const std::string& n : FontNames(font)) o.push_back(n);
    for (const char* n : {"IconizedRectLeft", "IconizedRectTop", "IconizedRectWidth", "IconizedRectHeight"})
        o.push_back(n);
    for (int i = 0; i < history; ++i) o.push_back("RUN" + std::to_string(i));
    // The count follows the item lines, so it can tell how many of them were really written. The
    // log adds the suffix to names stored as 32-bit numbers and not as text.
    for (const char* n : {"NumApps", "RunSound", "ChimeSound", "WarningSound", "ChimeType", "NotesPath", "ConfigTool",
                          "MemWarning", "PerfTimer (number)", "IconSize (number)"})
        o.push_back(n);
    // Without the performance tool these three values are not written, and whatever the key holds
    // for them stays.
    if (perf)
        for (const char* n : {"PerfDisplay", "PerfType", "AlwaysShowPerf"}) o.push_back(n);
    for (const char* n : {"FolderTabs", "AutoSize", "DClickGroup", "HideGroups", "AutoHide", "MainGroupName",
                          "ConfirmExit", "ReturnToTop", "NoteFirstLine", "DisableICache", app::kItemCheckValue})
        o.push_back(n);
    // One flush of the key ends the write, so the save is on the disk when the session ends.
    o.push_back("flush");
    return o;
}

TEST(SettingsWrite, TableOrderWithAndWithoutThePerformanceTool) {
    for (bool perf : {false, true}) {
        MemoryStore store;
        app::WriteSettingsValues(store, Defaults(), {"ICON=A", "ICON=B", "ICON=C"}, {"X", "Y"}, perf);
        EXPECT_EQ(store.log, ExpectedOrder(3, 2, perf)) << "perf " << perf;
    }
}

// Unset places are written as 9999 and empty texts as empty values, so the key gets an entry for
// them too. The iconized rectangle is stored as a size and not as corners: width 44 - 0 = 44 and
// height 80 - 0 = 80.
TEST(SettingsWrite, TextsOfTheDefaults) {
    MemoryStore store;
    app::WriteSettingsValues(store, Defaults(), {"ICON=A"}, {}, true);
    const std::pair<const char*, const char*> expected[] = {
        {"XPOS", "123"}, {"APP0", "ICON=A"}, {"MainLeft", "MainLeft=9999"}, {"MainTop", "MainTop=9999"},
        {"MainWidth", "MainWidth=9999"}, {"MainHeight", "MainHeight=9999"}, {"Orientation", "Horizontal"},
        {"TopMost", "IsTopMost"}, {"MinimizeWin", "NoMinimizeOnUse"}, {"ShowTitles", "No"}, {"SingleLClick", "No"},
        {"ClockTool", "Yes"}, {"ResourceTool", "No"}, {"TimeDisplay", "12 Hour Display"},
        {"DateFormat", "AmericanDate"}, {"HalfHeightCaption", "Yes"}, {"HotModifierKey", "272"}, {"HotKey", "82"},
        {"HotText", "Alt+Ctrl+R"}, {"LargeFontHeight", "18"}, {"LargeFontWeight", "700"},
        {"LargeFontName", "Times New Roman"}, {"LargeFontItalic", "0"}, {"LargeFontPitch", "18"},
        {"TabFontWeight", "1"}, {"IconizedRectWidth", "44"}, {"IconizedRectHeight", "80"}, {"NumApps", "1"},
        {"RunSound", ""}, {"ChimeType", "[None]"}, {"NotesPath", ""}, {"ConfigTool", "Yes"}, {"MemWarning", "0"},
        {"PerfDisplay", "Graphical"}, {"PerfType", "Usage"}, {"AlwaysShowPerf", "Yes"}, {"FolderTabs", "N"},
        {"AutoSize", "N"}, {"MainGroupName", "Main"}, {"ConfirmExit", "Yes"}, {"DisableICache", "No"}};
    for (auto [name, text] : expected) EXPECT_EQ(store.Text(name), text) << name;
    // Getting the number out of the variant throws if the value was stored as text, so these lines
    // check the type as well.
    EXPECT_EQ(std::get<std::uint32_t>(store.values.at("PerfTimer")), 2000u);
    EXPECT_EQ(std::get<std::uint32_t>(store.values.at("IconSize")), 48u);
}

// Each case makes one change to the defaults and looks at the one text that must follow from it.
// These texts have to match what the reader searches for, so a changed spelling needs the same
// change in the rules above. The last case checks that the width is worked out from the corners:
// 1019 - 959 = 60.
TEST(SettingsWrite, EnumeratedTexts) {
    struct Case {
        std::function<void(app::Settings&)> change;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {[](app::Settings& s) { s.orientation = app::Orientation::Vertical; }, "Orientation", "Vertical"},
        {[](app::Settings& s) { s.topMost = false; }, "TopMost", "NotTopMost"},
        {[](app::Settings& s) { s.minimizeWin = true; }, "MinimizeWin", "MinimizeOnUse"},
        {[](app::Settings& s) { s.showTitles = app::TitleMode::Yes; }, "ShowTitles", "Yes"},
        {[](app::Settings& s) { s.showTitles = app::TitleMode::Popup; }, "ShowTitles", "Popup"},
        {[](app::Settings& s) { s.showTitles = app::TitleMode::Both; }, "ShowTitles", "Both"},
        {[](app::Settings& s) { s.twelveHour = false; }, "TimeDisplay", "24 Hour Display"},
        {[](app::Settings& s) { s.dateFormat = app::DateFormat::Canadian; }, "DateFormat", "CanadianDate"},
        {[](app::Settings& s) { s.dateFormat = app::DateFormat::Text; }, "DateFormat", "TextDate"},
        {[](app::Settings& s) { s.chimeType = app::ChimeType::Hourly; }, "ChimeType", "Hourly"},
        {[](app::Settings& s) { s.chimeType = app::ChimeType::Quarterly; }, "ChimeType", "Quarterly"},
        {[](app::Settings& s) { s.chimeType = app::ChimeType::Halfly; }, "ChimeType", "Halfly"},
        {[](app::Settings& s) { s.folderTabs = app::FolderTabs::Top; }, "FolderTabs", "H"},
        {[](app::Settings& s) { s.folderTabs = app::FolderTabs::Left; }, "FolderTabs", "V"},
        {[](app::Settings& s) { s.autoSize = app::AutoSize::Vertical; }, "AutoSize", "V"},
        {[](app::Settings& s) { s.autoSize = app::AutoSize::Horizontal; }, "AutoSize", "H"},
        {[](app::Settings& s) { s.perfNumerical = true; }, "PerfDisplay", "Numerical"},
        {[](app::Settings& s) { s.perfUsage = false; }, "PerfType", "Throttle"},
        {[](app::Settings& s) { s.mainLeft = -12; }, "MainLeft", "MainLeft=-12"},
        {[](app::Settings& s) { s.iconizedRect = {959, 700, 1019, 780}; }, "IconizedRectWidth", "60"},
    };
    for (const Case& c : cases) {
        app::Settings s = Defaults();
        c.change(s);
        MemoryStore store;
        app::WriteSettingsValues(store, s, {}, {}, true);
        EXPECT_EQ(store.Text(c.value), c.text) << c.value;
    }
}

// What is written comes back unchanged: every stored field survives a write and a read.
TEST(SettingsWrite, ReadsBackWhatItWrote) {
    // The values below mostly differ from the defaults, since a field left at its default would
    // pass even if it were never written or read.
    app::Settings s = Defaults();
    // The right edge is at 400 and the bottom edge at 110, well inside the screen, so the reader
    // has no reason to move the bar.
    s.mainLeft = 100, s.mainTop = 50, s.mainWidth = 300, s.mainHeight = 60;
    s.orientation = app::Orientation::Vertical;
    s.topMost = false;
    s.minimizeWin = true;
    // The row height is not stored. It is set by hand to the 15 that the reader derives from Both,
    // or the comparison would fail.
    s.showTitles = app::TitleMode::Both, s.titleRowHeight = 15;
    s.singleLClick = s.singleRClick = true;
    s.clockTool = s.memoryTool = s.configTool = false;
    s.twelveHour = false;
    s.dateFormat = app::DateFormat::Text;
    s.resToolIsGraph = s.memToolIsGraph = s.customizedMinimize = true;
    s.halfHeightCaption = false;
    s.hotKey.modifiers = 0x011, s.hotKey.key = 'K', s.hotKey.text.Assign("Shift+Ctrl+K");
    s.largeFont = {-22, 400, "Courier New", 1, 0x31, 0};
    s.tabFont = {10, 700, "Tahoma", 0, 0x22, 0};
    // Saved as left 100, top 200, width 60 and height 80, then turned back into corners; it lies
    // on the screen and so is not shifted.
    s.iconizedRect = {100, 200, 160, 280};
    // Only the icon size is stored, and the reader sets both cell sizes from it, so the three must
    // agree.
    s.iconSize = s.iconCellWidth = s.iconCellHeight = 24;
    s.runSound = "R.WAV", s.chimeSound = "C.WAV", s.warningSound = "W.WAV";
    s.chimeType = app::ChimeType::Quarterly;
    s.notesPath = "C:\\NOTES\\";
    s.memWarning = 10;
    s.perfTimer = 750;
    s.perfNumerical = true, s.perfUsage = false, s.alwaysShowPerf = false;
    s.folderTabs = app::FolderTabs::Top;
    s.autoSize = app::AutoSize::Horizontal;
    s.dClickGroup = s.hideGroups = s.autoHide = true;
    s.mainGroupName = "Desk";
    s.confirmExit = false;
    s.returnToTop = s.noteFirstLine = s.disableICache = true;

    MemoryStore store;
    // The last argument has to be true here, or the three performance settings would not be
    // written and would come back as defaults.
    app::WriteSettingsValues(store, s, {"ICON=A", "ICON=B"}, {"ONE", "TWO"}, true);
    Read r = ReadAll(store);
    // The full read skips the caption style, so it is read separately, or halfHeightCaption would
    // still be true.
    app::ReadCaptionStyle(store, r.settings);
    EXPECT_EQ(Describe(r.settings), Describe(s));
    EXPECT_EQ(r.lines, (std::vector<std::string>{"ICON=A", "ICON=B"}));
    EXPECT_EQ(r.history, (std::vector<std::string>{"ONE", "TWO"}));
}

TEST(SettingsWrite, ShorterListNeverReadsBackStaleLines) {
    MemoryStore store;
    app::WriteSettingsValues(store, Defaults(), {"ICON=1", "ICON=2", "ICON=3", "ICON=4"}, {"A", "B", "C"}, false);
    // Item values past the new count may stay, as the count hides them. History has no count and
    // each slot present is read, so getting back A alone means that RUN1 and RUN2 no longer hold
    // anything to read.
    app::WriteSettingsValues(store, Defaults(), {"ICON=1", "ICON=2"}, {"A"}, false);
    const Read r = ReadAll(store);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"ICON=1", "ICON=2"}));
    EXPECT_EQ(r.history, (std::vector<std::string>{"A"}));
    EXPECT_EQ(store.Text("APP3"), "ICON=4");  // left in the key; the count keeps it out
}

// Item lines come back whole up to the cap both sides share, while other texts keep the 500-character
// read; a line over the cap is never written, so the next items keep their places.
TEST(SettingsWrite, ItemLinesReadBackWholeUpToTheSharedCap) {
    // The subtraction makes room for the five characters of the prefix, so the whole line is
    // exactly as long as the cap; the next one is a single character over.
    const std::string longest = "ICON=" + std::string(app::kItemLineCapacity - 5, 'p');
    const std::string beyond = longest + "x";
    // 5 + 673 = 678 characters, longer than the 500 that other texts are cut to.
    const std::string line678 = "ICON=" + std::string(673, 'q');
    MemoryStore store;
    app::Settings s = Defaults();
    s.mainGroupName = std::string(700, 'm');
    // The line over the cap is second in the list. It is skipped and uses up no number, so longest
    // becomes APP1, ICON=B becomes APP2 and the count is 3.
    app::WriteSettingsValues(store, s, {line678, beyond, longest, "ICON=B"}, {}, false);
    EXPECT_EQ(store.Text("NumApps"), "3");
    const Read r = ReadAll(store);
    EXPECT_EQ(r.lines, (std::vector<std::string>{line678, longest, "ICON=B"}));
    EXPECT_EQ(r.settings.mainGroupName, std::string(500, 'm'));

    // A longer line put there by someone else is handed over long enough to be told apart, and is
    // no item: cut, it would be another one.
    store.values["APP1"] = beyond + "yz";
    // The stored line is three characters over the cap, and the reader hands over the cap plus
    // one. That one extra character is what lets ParseItemLine refuse it, where a line cut to the
    // cap would look like a valid one.
    const Read again = ReadAll(store);
    ASSERT_EQ(again.lines.size(), 3u);
    EXPECT_EQ(again.lines[1].size(), app::kItemLineCapacity + 1);
    EXPECT_FALSE(app::ParseItemLine(again.lines[1]).has_value());
    EXPECT_TRUE(app::ParseItemLine(longest).has_value());
}

// The writer stops at the first line that fails and counts only those before it. ICON=OLD is still
// in APP2, so a count of 3 or 4 would bring it back as an item; APP3 is not even tried.
TEST(SettingsWrite, CountStopsAtALineThatCouldNotBeWritten) {
    MemoryStore store;
    store.values["APP2"] = std::string("ICON=OLD");
    store.failOn = "APP2";
    app::WriteSettingsValues(store, Defaults(), {"ICON=1", "ICON=2", "ICON=3", "ICON=4"}, {}, false);
    EXPECT_EQ(store.Text("NumApps"), "2");
    EXPECT_EQ(store.values.count("APP3"), 0u);
    EXPECT_EQ(ReadAll(store).lines, (std::vector<std::string>{"ICON=1", "ICON=2"}));
}

// The index goes into every line, so no two are alike and a lost, doubled or misplaced item makes
// the list comparison fail.
std::vector<std::string> Lines(int count, const char* tag) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("ICON=C:\\TOOLS\\P" + std::to_string(i) + ".EXE,,,C:\\TOOLS\\P" + std::to_string(i) +
                        ".EXE,0," + tag + std::to_string(i) + ",{=},#0@0| {ICF}" + std::to_string(i));
    return lines;
}

// A save killed after any one of its writes reads back as the list before it or the list after it,
// whole: no item lost, none twice. Stepped through every write of saves of 500 items for a delete, a
// move, a drop and the close, each over the key a full save left; and again over a key that a cut
// save left, as the next save after such a start finds it.
TEST(SettingsWrite, SaveCutAfterAnyWriteReadsBackTheListBeforeOrAfter) {
    const std::vector<std::string> before = Lines(500, "Item");
    struct Change {
        const char* name;
        std::function<void(std::vector<std::string>&)> apply;
    };
    // The move takes the item at 20 to place 430 and shifts those from 21 to 430 down by one, so
    // most lines are rewritten with text that also stood in the old list. The close saves an
    // unchanged list, where before and after are equal and a cut must do no harm at all.
    const Change changes[] = {
        {"delete", [](auto& l) { l.erase(l.begin() + 137); }},
        {"move", [](auto& l) { std::rotate(l.begin() + 20, l.begin() + 21, l.begin() + 431); }},
        {"drop", [](auto& l) { l.insert(l.begin() + 250, "ICON=C:\\NEW\\DROPPED.EXE,,,,0,Dropped,{=},#0@0| "); }},
        {"close", [](auto&) {}},
    };
    for (const Change& change : changes) {
        std::vector<std::string> after = before;
        change.apply(after);
        app::Settings moved = Defaults();
        moved.mainLeft = 300;  // the close saves a new place with the same list

        MemoryStore saved;
        app::WriteSettingsValues(saved, Defaults(), before, {"CALC"}, false);
        // The counter must start at zero, so that it holds the writes of the next save alone; the
        // copies made below take this state with them.
        saved.log.clear();
        saved.writeCalls = 0;
        // A trial save on a copy finds out how many writes there are to cut at, while saved stays
        // as the starting point for each cut.
        MemoryStore whole = saved;
        app::WriteSettingsValues(whole, moved, after, {"CALC"}, false);
        const long writes = whole.writeCalls;
        // Guards the test itself: 500 item lines and the settings need more than 600 writes, and a
        // far smaller number would mean that the loop tries few cuts.
        ASSERT_GT(writes, 600) << change.name;

        // Both ends are included: 0 is a save that stopped before its first write, and writes is
        // one that ran to its end.
        for (long n = 0; n <= writes; ++n) {
            MemoryStore cut = saved;
            cut.writesLeft = n;
            app::WriteSettingsValues(cut, moved, after, {"CALC"}, false);
            const std::vector<std::string> read = ReadAll(cut).lines;
            ASSERT_TRUE(read == before || read == after) << change.name << " cut after write " << n << " of "
                                                         << writes << ": " << read.size() << " items";
            // Finding the old list is fine after a cut but not after a complete save, which must
            // give the new one.
            if (n == writes) {
                EXPECT_EQ(read, after) << change.name;
            }

            // The next save from what was read, cut again, still gives one whole list.
            if (n % 50 != 7) continue;
            std::vector<std::string> next = read;
            // Without its first item the next list differs from the one just read at every place,
            // so a mix of the two cannot pass for either.
            next.erase(next.begin());
            // The second cut falls before any write, among the first writes, in the middle of the
            // items, and just before the end.
            for (long m : {0L, 1L, 2L, 260L, writes - 1}) {
                MemoryStore again = cut;
                again.writesLeft = m;
                app::WriteSettingsValues(again, Defaults(), next, {"CALC"}, false);
                const std::vector<std::string> reread = ReadAll(again).lines;
                ASSERT_TRUE(reread == read || reread == next)
                    << change.name << " cut after " << n << " then " << m << ": " << reread.size() << " items";
            }
        }
    }
}

// A key written by a program that knows only the item values and the count is read as it says, while
// the check left by the last save of ours no longer matches them.
TEST(SettingsRead, ItemValuesChangedByAnotherWriterAreKept) {
    MemoryStore store;
    app::WriteSettingsValues(store, Defaults(), Lines(5, "Ours"), {}, false);
    // Only an item value and the count change, as another writer would leave them. What the save
    // stored under kItemListValue and kItemCheckValue stays in the key, and the reader must not
    // use it to bring the five old lines back.
    store.values["APP1"] = std::string("ICON=THEIRS");
    store.values["NumApps"] = std::string("2");
    EXPECT_EQ(ReadAll(store).lines, (std::vector<std::string>{Lines(1, "Ours")[0], "ICON=THEIRS"}));
}

}  // namespace
