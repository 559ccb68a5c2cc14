/*
 * Checks the two directions of a preferences dialog without opening a window. ControlsAtOpening
 * turns the settings, the tools present and a resource warning into control states;
 * ApplyPreferences turns control states back into settings. The settings are changed in place
 * through the last argument, while the result carries the resource warning, the performance
 * display mode and the actions in the order they are to be done. The caption style at opening is
 * passed separately, because the settings may no longer tell it once they are written. A control
 * that was never set counts as unchecked, so a fresh PreferenceControls means every box off.
 */
#include "prefs/PreferenceSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "resources/ids/dialogs.h"

namespace {

using prefs::ApplyPreferences;
using prefs::ControlsAtOpening;
using prefs::PreferenceAction;
using prefs::PreferenceControls;
using prefs::ToolsPresent;
using A = PreferenceAction;

// The start of nearly every case. The notes path ends in a backslash because ApplyPreferences adds
// a missing one, and the test without changes would then see a difference.
app::Settings Defaults() {
    app::Settings s(32, 32);
    s.notesPath = "C:\\kovdata\\";
    return s;
}

// Every setting that OK writes, changed away from its default.
app::Settings Changed() {
    app::Settings s = Defaults();
    s.topMost = false;
    s.customizedMinimize = true;
    s.singleLClick = true;
    s.singleRClick = true;
    s.confirmExit = false;
    s.returnToTop = true;
    s.dClickGroup = true;
    s.minimizeWin = true;
    s.halfHeightCaption = false;
    s.hideGroups = true;
    s.autoHide = true;
    s.disableICache = true;
    s.noteFirstLine = true;
    s.dateFormat = app::DateFormat::Text;
    s.twelveHour = false;
    s.showTitles = app::TitleMode::Both;
    // Has to go with the title mode: ApplyPreferences derives the row height from the chosen
    // titles, so Both with a height of 0 would not survive the round trip.
    s.titleRowHeight = app::kTitleRowHeight;
    s.folderTabs = app::FolderTabs::Left;
    s.mainGroupName = "Work";
    s.memToolIsGraph = true;
    s.chimeType = app::ChimeType::Quarterly;
    s.memWarning = 15;
    s.autoSize = app::AutoSize::Horizontal;
    // All three are equal because a checked icon size overwrites the cell width and height as
    // well.
    s.iconSize = s.iconCellWidth = s.iconCellHeight = 16;
    s.notesPath = "D:\\NOTES\\";
    return s;
}

// Lists the fields by hand. A setting that is added to the dialog must be added here too, or the
// round trip test would not notice when it gets lost.
bool SameSettings(const app::Settings& a, const app::Settings& b) {
    return a.topMost == b.topMost && a.customizedMinimize == b.customizedMinimize && a.singleLClick == b.singleLClick &&
           a.singleRClick == b.singleRClick && a.confirmExit == b.confirmExit && a.returnToTop == b.returnToTop &&
           a.dClickGroup == b.dClickGroup && a.minimizeWin == b.minimizeWin &&
           a.halfHeightCaption == b.halfHeightCaption && a.hideGroups == b.hideGroups && a.autoHide == b.autoHide &&
           a.disableICache == b.disableICache && a.noteFirstLine == b.noteFirstLine && a.dateFormat == b.dateFormat &&
           a.twelveHour == b.twelveHour && a.showTitles == b.showTitles && a.titleRowHeight == b.titleRowHeight &&
           a.folderTabs == b.folderTabs && a.mainGroupName == b.mainGroupName && a.resToolIsGraph == b.resToolIsGraph &&
           a.memToolIsGraph == b.memToolIsGraph && a.chimeType == b.chimeType && a.memWarning == b.memWarning &&
           a.autoSize == b.autoSize && a.iconSize == b.iconSize && a.iconCellWidth == b.iconCellWidth &&
           a.iconCellHeight == b.iconCellHeight && a.notesPath == b.notesPath && a.perfNumerical == b.perfNumerical;
}

TEST(PreferenceSteps, OkWithoutChangesKeepsEverySettingAndEveryTool) {
    // With every tool present and every box checked, or no tool and no box, the wanted state
    // equals the current one, so neither a create nor a remove action may appear.
    ToolsPresent all;
    all.clock = all.memory = all.perf = all.config = all.run = all.note = all.exit = all.print = true;
    const ToolsPresent none;
    app::Settings numerical = Changed();
    numerical.perfNumerical = true;
    // The third start is needed for the performance display: with the tool present its graph box
    // is written back to perfNumerical, so both values have to make the trip.
    for (const app::Settings& start : {Defaults(), Changed(), numerical}) {
        for (ToolsPresent tools : {all, none}) {
            // Otherwise the graph box would be set from a display mode that contradicts the
            // setting, and OK would change perfNumerical.
            tools.perfNumerical = start.perfNumerical;  // the tool shows what its setting says
            // ApplyPreferences writes into its argument; start stays untouched for the comparison.
            app::Settings s = start;
            const auto out = ApplyPreferences(ControlsAtOpening(s, tools, 7), tools, s.halfHeightCaption, s);
            EXPECT_TRUE(SameSettings(s, start));
            // Only the top-most state is applied again; no tool comes or goes and no message shows.
            const A topMost = start.topMost ? A::TopMostOn : A::TopMostOff;
            // A performance tool that stays is still told its display mode, and that comes before
            // the top-most step.
            const std::vector<A> expected =
                tools.perf ? std::vector<A>{A::ShowPerfDisplay, topMost} : std::vector<A>{topMost};
            EXPECT_EQ(out.actions, expected);
            // The resource warning is not part of the settings. The 7 goes into its text field and
            // comes back only in the result.
            EXPECT_EQ(out.resourceWarning, 7);
        }
    }
}

TEST(PreferenceSteps, EachCheckBoxSetsItsOwnSetting) {
    // Pairs a check box with a reader for the setting it controls, so that every box can be
    // compared with every other setting.
    struct Case {
        int id;
        std::function<bool(const app::Settings&)> setting;
    };
    const Case cases[] = {
        {IDC_PREF_TOP_MOST, [](const app::Settings& s) { return s.topMost; }},
        {IDC_PREF_CUSTOM_MINIMIZE, [](const app::Settings& s) { return s.customizedMinimize; }},
        {IDC_PREF_SINGLE_LCLICK, [](const app::Settings& s) { return s.singleLClick; }},
        {IDC_PREF_SINGLE_RCLICK, [](const app::Settings& s) { return s.singleRClick; }},
        {IDC_PREF_CONFIRM_EXIT, [](const app::Settings& s) { return s.confirmExit; }},
        {IDC_PREF_RETURN_TO_TOP, [](const app::Settings& s) { return s.returnToTop; }},
        {IDC_PREF_DCLICK_GROUP, [](const app::Settings& s) { return s.dClickGroup; }},
        {IDC_PREF_MINIMIZE_WIN, [](const app::Settings& s) { return s.minimizeWin; }},
        {IDC_PREF_HALF_CAPTION, [](const app::Settings& s) { return s.halfHeightCaption; }},
        {IDC_PREF_HIDE_GROUPS, [](const app::Settings& s) { return s.hideGroups; }},
        {IDC_PREF_AUTO_HIDE, [](const app::Settings& s) { return s.autoHide; }},
        {IDC_PREF_DISABLE_ICACHE, [](const app::Settings& s) { return s.disableICache; }},
        {IDC_PREF_NOTE_FIRST_LINE, [](const app::Settings& s) { return s.noteFirstLine; }},
        {IDC_PREF_24_HOUR, [](const app::Settings& s) { return !s.twelveHour; }},
        {IDC_PREF_RES_GRAPH, [](const app::Settings& s) { return s.resToolIsGraph; }},
        {IDC_PREF_MEM_GRAPH, [](const app::Settings& s) { return s.memToolIsGraph; }},
    };
    // One check box at a time: only its own setting turns on.
    for (const Case& on : cases) {
        // A fresh set of controls for each box, or the boxes of earlier rounds would still be on.
        PreferenceControls c;
        c.Set(on.id, true);
        app::Settings s = Defaults();
        ApplyPreferences(c, ToolsPresent{}, s.halfHeightCaption, s);
        // An unchecked box has to write false and not merely leave the setting alone; settings
        // that Defaults has switched on must go off here. The 24-hour box is the inverted one:
        // unchecked means twelveHour is true, so its reader gives false.
        for (const Case& other : cases) EXPECT_EQ(other.setting(s), other.id == on.id) << on.id << " / " << other.id;
    }
    // "Windows Shell" and "Show Resources Tool" are never read.
    PreferenceControls c;
    c.Set(IDC_PREF_WINDOWS_SHELL, true);
    c.Set(IDC_PREF_RES_TOOL, true);
    app::Settings s = Defaults();
    const auto out = ApplyPreferences(c, ToolsPresent{}, false, s);
    // Neither box creates a tool. The caption box is off and was off at opening, so there is no
    // restart message either, and only the top-most step is left.
    EXPECT_EQ(out.actions, (std::vector<A>{A::TopMostOff}));
}

TEST(PreferenceSteps, RadioGroupsTakeTheLastCheckedButtonAndNoneKeepsTheValue) {
    // The cases check several buttons of one group at once, which pins down the order in which
    // ApplyPreferences tests them: the last one tested wins.
    struct Case {
        std::vector<int> checked;
        std::function<int(const app::Settings&)> value;
        int expected;
    };
    auto chime = [](const app::Settings& s) { return static_cast<int>(s.chimeType); };
    auto date = [](const app::Settings& s) { return static_cast<int>(s.dateFormat); };
    auto size = [](const app::Settings& s) { return static_cast<int>(s.autoSize); };
    // Packs three sizes into one number: size * 1000, cell width * 10, and 1 when the cell height
    // equals the size. For 24 that is 24000 + 240 + 1 = 24241, so a cell left at 32 would show.
    auto icon = [](const app::Settings& s) {
        return s.iconSize * 1000 + s.iconCellWidth * 10 + (s.iconCellHeight == s.iconSize);
    };
    // The expected numbers are enum values, not positions in the test order. Chimes are tested
    // hour, half, quarter, with the values 1, 3 and 2: hour and half together give 3, half and
    // quarter give 2. An empty list expects what Defaults holds.
    const Case cases[] = {
        {{IDC_PREF_CHIME_HOUR}, chime, 1},
        {{IDC_PREF_CHIME_HOUR, IDC_PREF_CHIME_HALF}, chime, 3},
        {{IDC_PREF_CHIME_HALF, IDC_PREF_CHIME_QUARTER}, chime, 2},
        {{IDC_PREF_CHIME_HOUR, IDC_PREF_CHIME_HALF, IDC_PREF_CHIME_QUARTER}, chime, 2},
        {{}, chime, 0},  // no chime stays no chime
        {{IDC_PREF_DATE_CANADIAN}, date, 2},
        {{IDC_PREF_DATE_AMERICAN, IDC_PREF_DATE_TEXT}, date, 3},
        {{}, date, 1},
        // The sizing steps test 1600, 1602, then 1601.
        {{IDC_PREF_SIZE_VERTICAL}, size, 0},
        {{IDC_PREF_SIZE_VERTICAL, IDC_PREF_SIZE_HORIZONTAL}, size, 1},
        {{IDC_PREF_SIZE_HORIZONTAL, IDC_PREF_SIZE_NONE}, size, 2},
        {{}, size, 2},
        {{IDC_PREF_ICON_16}, icon, 16161},
        {{IDC_PREF_ICON_16, IDC_PREF_ICON_24}, icon, 24241},
        {{IDC_PREF_ICON_24, IDC_PREF_ICON_32}, icon, 32321},
        {{IDC_PREF_ICON_32, IDC_PREF_ICON_48}, icon, 48481},
        {{}, icon, 32321},
    };
    for (const Case& c : cases) {
        PreferenceControls controls;
        for (int id : c.checked) controls.Set(id, true);
        // Fresh defaults for each case, so that a group without a checked button shows the default
        // and not the result of the case before.
        app::Settings s = Defaults();
        ApplyPreferences(controls, ToolsPresent{}, s.halfHeightCaption, s);
        EXPECT_EQ(c.value(s), c.expected) << ::testing::PrintToString(c.checked);
    }
    // A cell size that was not the icon size follows the new icon size.
    app::Settings s = Defaults();
    // Any width other than 32 and 24 would do: it must be replaced even though it matched neither
    // the old nor the new icon size.
    s.iconCellWidth = 40;
    PreferenceControls controls;
    controls.Set(IDC_PREF_ICON_24, true);
    ApplyPreferences(controls, ToolsPresent{}, s.halfHeightCaption, s);
    EXPECT_EQ(s.iconCellWidth, 24);
}

TEST(PreferenceSteps, ToolsComeAndGoInTheStepOrder) {
    // Nothing is present and every tool is wanted, so each tool box has to yield its create
    // action.
    PreferenceControls allOn;
    for (int id : {IDC_PREF_RUN_TOOL, IDC_PREF_NOTE_TOOL, IDC_PREF_PERF_TOOL, IDC_PREF_CONFIG_TOOL, IDC_PREF_EXIT_TOOL,
                   IDC_PREF_PRINT_TOOL, IDC_PREF_TOP_MOST, IDC_PREF_CLOCK_TOOL, IDC_PREF_MEMORY_TOOL, IDC_PREF_HALF_CAPTION})
        allOn.Set(id, true);
    app::Settings s = Defaults();
    auto out = ApplyPreferences(allOn, ToolsPresent{}, false, s);
    // The expected order is a rule of its own: the top-most step lies between the print tool and
    // the clock, the display mode follows the performance tool's creation at once, and the restart
    // message comes last. The message appears because the caption was off at opening and is now
    // checked.
    EXPECT_EQ(out.actions, (std::vector<A>{A::CreateRunTool, A::CreateNoteTool, A::CreatePerfTool, A::ShowPerfDisplay,
                                           A::CreateConfigTool, A::CreateExitTool, A::CreatePrintTool, A::TopMostOn,
                                           A::CreateClock, A::CreateMemoryTool, A::RestartMessage}));
    EXPECT_TRUE(s.perfNumerical);  // "Performance Tool Is Graphical" was not checked
    // The result repeats the display mode, so the caller can show it without reading the settings.
    EXPECT_TRUE(out.perfNumerical);
    allOn.Set(IDC_PREF_PERF_GRAPH, true);
    // The call before wrote into s, so it has to start from the defaults again.
    s = Defaults();
    EXPECT_FALSE(ApplyPreferences(allOn, ToolsPresent{}, false, s).perfNumerical);
    EXPECT_FALSE(s.perfNumerical);

    ToolsPresent all;
    all.clock = all.memory = all.perf = all.config = all.run = all.note = all.exit = all.print = true;
    s = Defaults();
    // Set against what an unchecked graph box would write, which is true. Only then does the check
    // below show that the box is not read when the tool goes.
    s.perfNumerical = false;
    // The reverse case: everything is present and nothing is checked. The caption was on at
    // opening and is now off, which brings the restart message again.
    out = ApplyPreferences(PreferenceControls{}, all, true, s);
    EXPECT_EQ(out.actions, (std::vector<A>{A::RemoveRunTool, A::RemoveNoteTool, A::RemovePerfTool, A::CloseConfigTool,
                                           A::RemoveExitTool, A::RemovePrintTool, A::TopMostOff, A::CloseClock,
                                           A::CloseMemoryTool, A::RestartMessage}));
    EXPECT_FALSE(s.perfNumerical);  // no performance tool: its display setting stays

    // Present and still checked: nothing happens to it.
    ToolsPresent runOnly;
    runOnly.run = true;
    PreferenceControls runChecked;
    runChecked.Set(IDC_PREF_RUN_TOOL, true);
    s = Defaults();
    out = ApplyPreferences(runChecked, runOnly, s.halfHeightCaption, s);
    // No action for the run tool, since it is present and wanted. The restart message is there
    // because Defaults has the half-height caption on and the box is not checked.
    EXPECT_EQ(out.actions, (std::vector<A>{A::TopMostOff, A::RestartMessage}));
}

TEST(PreferenceSteps, RestartMessageOnlyWhenTheCaptionStyleDiffersFromOpening) {
    for (bool atOpening : {false, true})
        for (bool checked : {false, true}) {
            PreferenceControls c;
            c.Set(IDC_PREF_HALF_CAPTION, checked);
            app::Settings s = Defaults();
            const auto out = ApplyPreferences(c, ToolsPresent{}, atOpening, s);
            const int messages = static_cast<int>(std::count(out.actions.begin(), out.actions.end(), A::RestartMessage));
            // The comparison uses the passed opening state and not the setting in s: with false at
            // opening and the box checked one message is due, although Defaults already holds
            // true.
            EXPECT_EQ(messages, atOpening != checked ? 1 : 0) << atOpening << checked;
            // The setting follows the box whether or not a restart is asked for.
            EXPECT_EQ(s.halfHeightCaption, checked);
        }
}

TEST(PreferenceSteps, TextsAreReadAsTheStepsSay) {
    // The first four members are the texts typed into the dialog, the others what has to come out
    // of them.
    struct Case {
        std::string memWarning, resWarning, mainGroup, notesPath;
        int mem, res;
        std::string group, path;
    };
    // A threshold takes its leading digits: "42abc" gives 42, "x9" and an empty text give 0. In
    // the long one eighteen zeros use up the characters that count, so the 5 is not seen. The
    // group name loses blanks and tabs at both ends and is cut to 98 characters. The notes path
    // gets a backslash unless it ends in one, even when it is empty; 300 characters are cut to 249
    // first, so the result has 250.
    const Case cases[] = {
        {"42", "7", "  Work  ", "C:\\DATA", 42, 7, "Work", "C:\\DATA\\"},
        {"42abc", "x9", "\tTabbed\t", "C:\\DATA\\", 42, 0, "Tabbed", "C:\\DATA\\"},
        {"", "", "Main", "", 0, 0, "Main", "\\"},
        // Only the first 18 characters of a threshold count.
        {std::string(18, '0') + "5", "7" + std::string(17, ' ') + "9", "M", "D:", 0, 7, "M", "D:\\"},
        {"", "", std::string(120, 'g'), std::string(300, 'p'), 0, 0, std::string(98, 'g'), std::string(249, 'p') + "\\"},
    };
    for (const Case& c : cases) {
        PreferenceControls controls;
        controls.memWarning = c.memWarning;
        controls.resWarning = c.resWarning;
        controls.mainGroupName = c.mainGroup;
        controls.notesPath = c.notesPath;
        app::Settings s = Defaults();
        const auto out = ApplyPreferences(controls, ToolsPresent{}, s.halfHeightCaption, s);
        // The two thresholds end up in different places: the memory one in the settings, the
        // resource one in the result.
        EXPECT_EQ(s.memWarning, c.mem) << c.memWarning;
        EXPECT_EQ(out.resourceWarning, c.res) << c.resWarning;
        EXPECT_EQ(s.mainGroupName, c.group);
        EXPECT_EQ(s.notesPath, c.path);
    }
}

TEST(PreferenceSteps, ListsSetTitlesTabsAndTheTitleRow) {
    // Holds the positions chosen in the two lists and what they have to set.
    struct Case {
        int titles, tabs;
        app::TitleMode mode;
        int row;
        app::FolderTabs folder;
    };
    // The row is 15 high when titles stand under the icons all the time (Yes and Both) and 0 for
    // No and Popup. A position of -1 expects the values of Defaults, which are the same as those
    // of position 0.
    const Case cases[] = {
        {0, 0, app::TitleMode::No, 0, app::FolderTabs::None},   {1, 1, app::TitleMode::Yes, 15, app::FolderTabs::Top},
        {2, 2, app::TitleMode::Popup, 0, app::FolderTabs::Left}, {3, 1, app::TitleMode::Both, 15, app::FolderTabs::Top},
        {-1, -1, app::TitleMode::No, 0, app::FolderTabs::None},  // nothing chosen: the settings stay
    };
    for (const Case& c : cases) {
        PreferenceControls controls;
        controls.showTitles = c.titles;
        controls.folderTabs = c.tabs;
        app::Settings s = Defaults();
        ApplyPreferences(controls, ToolsPresent{}, s.halfHeightCaption, s);
        EXPECT_EQ(s.showTitles, c.mode) << c.titles;
        EXPECT_EQ(s.titleRowHeight, c.row) << c.titles;
        EXPECT_EQ(s.folderTabs, c.folder) << c.tabs;
    }
}

TEST(PreferenceSteps, OpeningShowsTheSettingsAndTheTools) {
    // Changed differs from the defaults, so a control that was filled with a fixed default would
    // be caught.
    app::Settings s = Changed();
    ToolsPresent tools;
    tools.run = tools.perf = true;
    // With the tool present and not numerical the graph box has to be checked.
    tools.perfNumerical = false;
    const PreferenceControls c = ControlsAtOpening(s, tools, 33);
    // These two boxes stay unchecked at opening, just as ApplyPreferences does not read them.
    EXPECT_FALSE(c.IsChecked(IDC_PREF_WINDOWS_SHELL));
    EXPECT_FALSE(c.IsChecked(IDC_PREF_RES_TOOL));
    EXPECT_FALSE(c.IsChecked(IDC_PREF_TOP_MOST));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_AUTO_HIDE));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_DATE_TEXT));
    EXPECT_FALSE(c.IsChecked(IDC_PREF_DATE_AMERICAN));
    // Changed sets twelveHour to false, and the box shows the opposite of that setting.
    EXPECT_TRUE(c.IsChecked(IDC_PREF_24_HOUR));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_CHIME_QUARTER));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_SIZE_HORIZONTAL));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_ICON_16));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_RUN_TOOL));
    EXPECT_FALSE(c.IsChecked(IDC_PREF_NOTE_TOOL));
    EXPECT_TRUE(c.IsChecked(IDC_PREF_PERF_GRAPH));
    // The enum becomes the position in the list: Both is 3 and Left is 2, the same numbers the
    // list test feeds in.
    EXPECT_EQ(c.showTitles, 3);
    EXPECT_EQ(c.folderTabs, 2);
    // Thresholds travel as text, since the dialog shows them in edit fields.
    EXPECT_EQ(c.memWarning, "15");
    EXPECT_EQ(c.resWarning, "33");
    EXPECT_EQ(c.mainGroupName, "Work");
    EXPECT_EQ(c.notesPath, "D:\\NOTES\\");

    // No chime: no chime button; a numerical or absent performance tool: no graph.
    s.chimeType = app::ChimeType::None;
    // The tool is still present here, so the numerical mode alone must switch the box off.
    tools.perfNumerical = true;
    const PreferenceControls d = ControlsAtOpening(s, tools, 0);
    for (int id : {IDC_PREF_CHIME_HOUR, IDC_PREF_CHIME_HALF, IDC_PREF_CHIME_QUARTER, IDC_PREF_PERF_GRAPH})
        EXPECT_FALSE(d.IsChecked(id)) << id;
    tools.perf = false;
    // Now only the missing tool can keep the box off, because the mode would allow it.
    tools.perfNumerical = false;
    EXPECT_FALSE(ControlsAtOpening(s, tools, 0).IsChecked(IDC_PREF_PERF_GRAPH));
}

}  // namespace
