/*
 * Checks how the input of a properties dialog is written into a bar item, and how a shortcut
 * becomes an item. ApplyProperties completes the texts, stores them in the item and returns flags
 * for what else has to be refreshed. TooLongRefusal and FieldWithComma look at the same input
 * beforehand and name what cannot be stored, because an item ends up in a line of limited length
 * that cannot keep a comma inside a field. LocksFor decides which controls are locked for the
 * built-in tools.
 */
#include "items/ItemProperties.h"
#include "items/ShortcutFile.h"
#include "app/ItemLine.h"

#include <gtest/gtest.h>

using namespace items;

namespace {

// Starts Minimized, so the run state test can tell an unchanged state from Normal or Maximized. A
// group number other than 0 is given for the group item.
app::BarItem Existing(const std::string& path, int groupNumber = 0) {
    app::BarItem item;
    item.path = path;
    item.groupNumber = groupNumber;
    item.runState = app::RunState::Minimized;
    return item;
}

}  // namespace

TEST(ItemPropertiesTest, OkCompletesPathDirectoryTitleAndKey) {
    struct Case {
        const char* path;
        const char* directory;
        const char* title;
        const char* key;
        const char* wantPath;
        const char* wantDirectory;
        const char* wantTitle;
        int wantKey;
    };
    // Outer blanks go from path, directory and title. A path without an extension gets ".EXE", a
    // directory that is not empty gets its closing backslash, and an empty title becomes the file
    // name without folder and extension. The key is the first character as typed: "ab" gives 'a',
    // two blanks give a blank, an empty text gives 0.
    const Case cases[] = {
        {"NOTEPAD", "", "", "", "NOTEPAD.EXE", "", "NOTEPAD", 0},
        {"  C:\\WIN\\CALC.EXE ", " C:\\WORK ", "", "ab", "C:\\WIN\\CALC.EXE", "C:\\WORK\\", "CALC", 'a'},
        {"C:\\DOCS\\READ.ME.TXT", "C:\\DOCS\\", " Notes ", "  ", "C:\\DOCS\\READ.ME.TXT", "C:\\DOCS\\", "Notes", ' '},
        // A tool's text gets ".EXE" too and stays the tool.
        {"KOVRUN", "", "", "", "KOVRUN.EXE", "", "KOVRUN", 0},
    };
    for (const Case& c : cases) {
        // A different old path, so the expected one can only come from the input.
        app::BarItem item = Existing("OLD.EXE");
        PropertyInput in;
        in.path = c.path;
        in.directory = c.directory;
        in.title = c.title;
        in.key = c.key;
        ApplyProperties(in, item);
        EXPECT_EQ(item.path, c.wantPath) << c.path;
        EXPECT_EQ(item.directory, c.wantDirectory) << c.path;
        EXPECT_EQ(item.title, c.wantTitle) << c.path;
        EXPECT_EQ(item.key, c.wantKey) << c.path;
    }
    app::BarItem run = Existing("KOVRUN");
    PropertyInput in;
    in.path = "KOVRUN";
    ApplyProperties(in, run);
    // The stored path is now "KOVRUN.EXE", and the tool check has to accept that form as well.
    EXPECT_TRUE(app::IsTool(run.path, app::ToolId::Run));
}

// A path that a launch cannot take is refused with the limit, never cut: the cut one would point
// nowhere. The ".EXE" OK appends counts, the blanks it trims do not.
TEST(ItemPropertiesTest, APathLongerThanALaunchTakesIsRefusedWithTheLimit) {
    struct Case {
        std::string path;
        bool refused;
    };
    // The limit applies to the path as it will be stored. "C:\\" has 3 characters and ".EXE" 4, so
    // 292 letters make 299 and 293 make 300. In the last case 298 + 2 + 4 = 304, since blanks
    // inside the path are not trimmed.
    const Case cases[] = {
        {"C:\\" + std::string(292, 'p') + ".EXE", false},        // 299
        {"C:\\" + std::string(293, 'p') + ".EXE", true},         // 300
        {"  C:\\" + std::string(292, 'p') + ".EXE  ", false},    // 299 once trimmed
        {"C:\\" + std::string(292, 'p'), false},                 // 295, then ".EXE"
        {"C:\\" + std::string(293, 'p'), true},                  // 296, then ".EXE"
        {std::string(298, 'p') + "  .EXE", true},                // blanks inside count
    };
    for (const Case& c : cases) {
        const app::BarItem item = Existing("A.EXE");
        PropertyInput in;
        in.path = c.path;
        const std::optional<std::string> refusal = TooLongRefusal(in, item);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.path.size();
        if (refusal) {
            EXPECT_NE(refusal->find("Application Path"), std::string::npos) << *refusal;
            EXPECT_NE(refusal->find("at most 299"), std::string::npos) << *refusal;
            // A refused input is not applied, so the checks below concern accepted paths only.
            continue;
        }
        app::BarItem stored = item;
        ApplyProperties(in, stored);
        EXPECT_LE(stored.path.size(), 299u);
        // Start and end are both looked at, so a cut on either side would show.
        EXPECT_EQ(stored.path.substr(0, 3), "C:\\") << c.path.size();
        EXPECT_EQ(stored.path.substr(stored.path.size() - 4), ".EXE") << c.path.size();
    }
}

// The stored line is the real limit: texts that fill it exactly are taken, one character more is
// refused with the room that is left, and the icon file the item keeps counts.
TEST(ItemPropertiesTest, TextsTheStoredLineCannotHoldAreRefusedWithTheRoomLeft) {
    app::BarItem item = Existing("C:\\A.EXE");
    // The dialog input has no icon file, but the item keeps its own and it takes room in the same
    // line.
    item.iconFile = "C:\\A.EXE";
    PropertyInput in;
    in.path = item.path;
    // A title of one known character. Left empty, it would be filled from the path and change the
    // count.
    in.title = "T";
    app::BarItem probe = item;
    ApplyProperties(in, probe);
    // The probe line already holds the title's character, so adding 1 gives the room that title
    // and parameters share. The title uses 1 of it, which leaves room - 1 for the parameters.
    const std::size_t room = app::kItemLineCapacity - app::FormatItemLine(probe, true).size() + 1;  // the title's one
    in.parameters = std::string(room - 1, 'p');
    EXPECT_FALSE(TooLongRefusal(in, item).has_value());
    // The parameters now have room characters and the title 1, hence the room + 1 in the message.
    in.parameters += 'p';
    const auto refusal = TooLongRefusal(in, item);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("together they hold " + std::to_string(room + 1) + " characters"), std::string::npos)
        << *refusal;
    EXPECT_NE(refusal->find("at most " + std::to_string(room) + " of them"), std::string::npos) << *refusal;
    // The same texts beside a longer icon file: less room.
    in.parameters.pop_back();
    // This name has 407 characters instead of 8. The parameters are back at the length accepted
    // above, so the icon file alone causes the refusal.
    item.iconFile = "C:\\" + std::string(400, 'i') + ".ICO";
    EXPECT_TRUE(TooLongRefusal(in, item).has_value());
}

TEST(ItemPropertiesTest, RunStateTakesNormalThenMaximizedThenMinimized) {
    struct Case {
        bool normal, minimized, maximized;
        app::RunState want;
    };
    // Several boxes may be set at once, and the order decides: Normal beats both others, Maximized
    // beats Minimized. With no box set the item stays Minimized, as Existing made it.
    const Case cases[] = {
        {true, true, true, app::RunState::Normal},
        {false, true, true, app::RunState::Maximized},
        {false, true, false, app::RunState::Minimized},
        {false, false, false, app::RunState::Minimized},  // none checked: unchanged
    };
    for (const Case& c : cases) {
        app::BarItem item = Existing("A.EXE");
        PropertyInput in;
        in.path = "A.EXE";
        in.normal = c.normal;
        in.minimized = c.minimized;
        in.maximized = c.maximized;
        ApplyProperties(in, item);
        EXPECT_EQ(item.runState, c.want);
    }
}

TEST(ItemPropertiesTest, ThePromptFlagComesFromTheBoxOfTheItemsKind) {
    PropertyInput in;
    in.path = "A.EXE";
    in.prompt = true;
    in.allGroups = true;
    app::BarItem program = Existing("A.EXE");
    PropertyOutcome out = ApplyProperties(in, program);
    EXPECT_TRUE(program.promptForParameters);
    EXPECT_TRUE(program.showInAllGroups);
    EXPECT_FALSE(out.showMainGroup);

    app::BarItem group = Existing("KOVGROUP", 3);
    // Set beforehand, so the next call has to clear it: the group's flag is written from
    // hideGroup, which is still false, while prompt is true.
    group.promptForParameters = true;
    in.path = "KOVGROUP";
    out = ApplyProperties(in, group);
    EXPECT_FALSE(group.promptForParameters);  // "prompt" is not the group's box
    in.prompt = false;
    in.hideGroup = true;
    out = ApplyProperties(in, group);
    // For a group the same member stores the hide box. Changing it also asks the caller to show
    // the main group.
    EXPECT_TRUE(group.promptForParameters);
    EXPECT_TRUE(out.showMainGroup);

    app::BarItem drive = Existing("KOVDRIVE");
    in.path = "KOVDRIVE";
    EXPECT_TRUE(ApplyProperties(in, drive).refreshDrive);
}

TEST(ItemPropertiesTest, ToolsLockTheirFields) {
    // True means locked. The member path_ stands for the directory as well, since the two are
    // locked together.
    struct Case {
        const char* path;
        bool group;
        bool path_, parameters, runState, promptBox, hideGroupBox;
    };
    // The prompt box and the hide box exclude each other: a group has the first locked, every
    // other item here the second. The drive tool leaves its parameters open, and the note tool is
    // treated like an ordinary program.
    const Case cases[] = {
        {"KOVRUN", false, true, true, true, false, true},
        {"KOVEXIT", false, true, true, true, false, true},
        {"KOVPRINT", false, true, true, true, false, true},
        {"KOVDRIVE", false, true, false, true, false, true},
        {"KOVGROUP", true, true, true, true, true, false},
        {"KOVNOTE", false, false, false, false, false, true},
        {"C:\\A.EXE", false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        const PropertyLocks l = LocksFor(c.path, c.group);
        EXPECT_EQ(l.path, c.path_) << c.path;
        EXPECT_EQ(l.directory, c.path_) << c.path;
        EXPECT_EQ(l.parameters, c.parameters) << c.path;
        EXPECT_EQ(l.runState, c.runState) << c.path;
        EXPECT_EQ(l.promptBox, c.promptBox) << c.path;
        EXPECT_EQ(l.hideGroupBox, c.hideGroupBox) << c.path;
    }
}

TEST(ItemPropertiesTest, ACommaInAnyFieldIsNamed) {
    PropertyInput clean;
    clean.path = "C:\\A.EXE";
    clean.title = "A";
    EXPECT_FALSE(FieldWithComma(clean));
    // Pointers to members let one loop put a comma into each field in turn, next to the label that
    // has to be reported for it.
    const std::pair<std::string PropertyInput::*, const char*> fields[] = {
        {&PropertyInput::path, "Application Path"},      {&PropertyInput::directory, "Startup Directory"},
        {&PropertyInput::parameters, "Command Line Parameters"}, {&PropertyInput::title, "Icon Title"},
        {&PropertyInput::key, "HotKey"},
    };
    for (const auto& [field, label] : fields) {
        PropertyInput in = clean;
        in.*field = "x,y";
        // Falls back to "none", so a comma that goes unnoticed fails the comparison instead of
        // reading an empty optional.
        EXPECT_EQ(FieldWithComma(in).value_or("none"), label);
    }
    EXPECT_NE(CommaRefusalText("Icon Title").find("Icon Title"), std::string::npos);
}

TEST(ShortcutTest, AShortcutBecomesAnItemForItsTarget) {
    // The name must end in ".lnk", in any case; the letters without the dot, or with another
    // extension behind them, do not count.
    EXPECT_TRUE(IsShortcutName("C:\\Desk\\Edit.LNK"));
    EXPECT_TRUE(IsShortcutName("a.lnk"));
    EXPECT_FALSE(IsShortcutName("lnk"));
    EXPECT_FALSE(IsShortcutName("C:\\A.LNK.TXT"));

    // No icon file is given, so the item has to take its icon from the target, with index 0.
    items::ShortcutTarget t;
    t.path = "C:\\TOOLS\\ED.EXE";
    t.arguments = "-x";
    t.directory = "C:\\WORK";
    auto item = ItemFromShortcut(t, "C:\\Desk\\My Editor.lnk", 3);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->path, "C:\\TOOLS\\ED.EXE");
    EXPECT_EQ(item->parameters, "-x");
    EXPECT_EQ(item->directory, "C:\\WORK\\");
    EXPECT_EQ(item->iconFile, "C:\\TOOLS\\ED.EXE");
    EXPECT_EQ(item->iconIndex, 0);
    // The title comes from the shortcut's own file name and not from the target, which would have
    // given ED.
    EXPECT_EQ(item->title, "My Editor");
    EXPECT_EQ(item->owningGroup, 3);

    // An icon named by the shortcut takes precedence over the target's, and its index goes with
    // it.
    t.iconFile = "C:\\ICONS.DLL";
    t.iconIndex = 7;
    item = ItemFromShortcut(t, "x.lnk", 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->iconFile, "C:\\ICONS.DLL");
    EXPECT_EQ(item->iconIndex, 7);

    t.arguments = "a,b";  // the stored line could not keep it
    EXPECT_FALSE(ItemFromShortcut(t, "x.lnk", 0));
    // Without a target path there is nothing to launch, so no item is made.
    EXPECT_FALSE(ItemFromShortcut(items::ShortcutTarget{}, "x.lnk", 0));
}
