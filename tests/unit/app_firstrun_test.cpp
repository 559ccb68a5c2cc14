/*
 * Checks the bar a user gets at the first start: its items, their groups, the settings and the
 * place on the screen. The item list comes from a program folder and a predicate that says whether
 * a program is present, so the tests play any system by passing their own predicate. Items are
 * mostly compared as formatted lines, which covers their fields in one string, and those lines are
 * also read back. The last test applies the settings before it asks for the placement, because the
 * placement is worked out from them.
 */
#include "app/FirstRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GroupModel.h"
#include "app/ItemLine.h"

namespace {

// The predicate for a system that has every program, so no item is replaced or left out.
bool Everything(const std::string&) { return true; }

// The whole list is compared at once, so a change in order, in a field or in the number of items
// fails here.
TEST(FirstRun, SixteenItemsInOrder) {
    std::vector<std::string> lines;
    for (const app::BarItem& item : app::FirstRunItems("C:\\KOV\\", Everything))
        lines.push_back(app::FormatItemLine(item, true));
    // In "#1@0" the first number is the group an item opens and the second the group it lies in:
    // Applications opens group 1 from the main group 0, and PaintBrush with "#0@1" lies inside it.
    const std::vector<std::string> expected{
        "ICON=KOVPERF,,,KOVPERF,0,KOVPERF,{=},#0@0| {ICF}-1",
        // The help document shipped beside the program, opened with the system's browser.
        "ICON=C:\\KOV\\KOV_DOK.HTM,C:\\KOV\\,,C:\\KOV\\KOV_DOK.HTM,0,KovDOK Help,{=},#0@0| {ICF}-1",
        "ICON=KOVRUN,,,KOVRUN,0,RUN Tool,{=},#0@0| {ICF}-1",
        "ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| {ICF}-1",
        "ICON=KOVEXIT,,,KOVEXIT,0,EXIT Tool,{=},#0@0| {ICF}-1",
        "ICON=WINFILE.EXE,,,WINFILE.EXE,0,File Manager,{=},#0@0| {ICF}-1",
        "ICON=KOVGROUP,,,KOVGROUP,8,Applications,{=},#1@0| {ICF}-1",
        "ICON=PBRUSH.EXE,,,PBRUSH.EXE,0,PaintBrush,{=},#0@1| {ICF}-1",
        "ICON=WRITE.EXE,,,WRITE.EXE,0,Write,{=},#0@1| {ICF}-1",
        "ICON=KOVGROUP,,,KOVGROUP,8,Utilities,{=},#2@0| {ICF}-1",
        "ICON=CONTROL.EXE,,,CONTROL.EXE,0,Control Panel,{=},#0@2| {ICF}-1",
        "ICON=NOTEPAD.EXE,,,NOTEPAD.EXE,0,NotePad,{=},#0@2| {ICF}-1",
        "ICON=CALC.EXE,,,CALC.EXE,0,Calculator,{=},#0@2| {ICF}-1",
        "ICON=CHARMAP.EXE,,,CHARMAP.EXE,0,Key Map,{=},#0@2| {ICF}-1",
        "ICON=SYSEDIT.EXE,,,SYSEDIT.EXE,0,System Editor,{=},#0@2| {ICF}-1",
        "ICON=PRINTMAN.EXE,,,PRINTMAN.EXE,0,Print Manager,{=},#0@2| {ICF}-1",
    };
    EXPECT_EQ(lines, expected);
}

// Where a program of the table is missing: today's counterpart when there plainly is one and the
// system has it, else the item is left out.
TEST(FirstRun, MissingProgramsGiveWayToTodaysOrAreLeftOut) {
    // The titles are those expected, in order, when only the programs in present are found.
    struct Case {
        const char* what;
        std::vector<std::string> present;
        std::vector<std::string> titles;
    };
    // In the first case File Manager, PaintBrush and Print Manager give way to Explorer, Paint and
    // Printers, while the help document and System Editor have no counterpart and drop out: 16
    // items become 14.
    const std::vector<Case> cases = {
        {"today's Windows",
         {"EXPLORER.EXE", "MSPAINT.EXE", "WRITE.EXE", "CONTROL.EXE", "NOTEPAD.EXE", "CALC.EXE", "CHARMAP.EXE"},
         {"KOVPERF", "RUN Tool", "Notes", "EXIT Tool", "Explorer", "Applications", "Paint", "Write", "Utilities",
          "Control Panel", "NotePad", "Calculator", "Key Map", "Printers"}},
        {"no counterpart either",
         {"C:\\KOV\\KOV_DOK.HTM", "NOTEPAD.EXE"},
         {"KOVPERF", "KovDOK Help", "RUN Tool", "Notes", "EXIT Tool", "Applications", "Utilities", "NotePad"}},
        {"nothing at all", {}, {"KOVPERF", "RUN Tool", "Notes", "EXIT Tool", "Applications", "Utilities"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        // Notes each name asked for, so the test can also check what was never looked up. The
        // comparison is exact, so the names must be in upper case as the table has them.
        const auto found = [&](const std::string& program) {
            asked.push_back(program);
            return std::find(c.present.begin(), c.present.end(), program) != c.present.end();
        };
        const std::vector<app::BarItem> items = app::FirstRunItems("C:\\KOV\\", found);
        std::vector<std::string> titles;
        for (const app::BarItem& item : items) titles.push_back(item.title);
        EXPECT_EQ(titles, c.titles) << c.what;
        // The bar's own tools are part of the program. They stay even in the case where nothing is
        // found, and asking the system for them would be wrong.
        for (const char* tool : {"KOVPERF", "KOVRUN", "KOVNOTE", "KOVEXIT", "KOVGROUP"})
            EXPECT_EQ(std::count(asked.begin(), asked.end(), tool), 0) << c.what << ": a tool is no program";
    }
    // The counterparts as the bar stores them, in the groups of the items they replace.
    std::vector<std::string> lines;
    // With the original programs absent and just these three present, the counterparts must be
    // chosen.
    for (const app::BarItem& item : app::FirstRunItems("C:\\KOV\\", [](const std::string& p) {
             return p == "EXPLORER.EXE" || p == "MSPAINT.EXE" || p == "CONTROL.EXE";
         }))
        if (item.title == "Explorer" || item.title == "Paint" || item.title == "Printers")
            lines.push_back(app::FormatItemLine(item, true));
    // Printers is the control panel with a parameter, so it depends on CONTROL.EXE being found and
    // not on a program of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"ICON=EXPLORER.EXE,,,EXPLORER.EXE,0,Explorer,{=},#0@0| {ICF}-1",
                                               "ICON=MSPAINT.EXE,,,MSPAINT.EXE,0,Paint,{=},#0@1| {ICF}-1",
                                               "ICON=CONTROL.EXE,,PRINTERS,CONTROL.EXE,0,Printers,{=},#0@2| {ICF}-1"}));
}

// The cache slot is written too, so equality covers that field along with the rest.
TEST(FirstRun, ItemsSurviveTheirOwnLines) {
    for (const app::BarItem& item : app::FirstRunItems("C:\\KOV\\", Everything))
        EXPECT_EQ(app::ParseItemLine(app::FormatItemLine(item, true)), item);
}

TEST(FirstRun, PagesOfTheThreeGroups) {
    const auto items = app::FirstRunItems("C:\\KOV\\", Everything);
    // Collects the titles shown on one page. With both rules off the performance tool is kept to
    // its own page and group items are visible, so the 16 items split into 8, 2 and 6 with none
    // shown twice.
    auto page = [&](int group) {
        std::vector<std::string> titles;
        for (const app::BarItem& item : items)
            if (app::ShownOnPage(item, group, app::KindOfItem(item.path) == app::ItemKind::PerformanceTool,
                                 app::PageRules{false, false}))
                titles.push_back(item.title);
        return titles;
    };
    EXPECT_EQ(page(0), (std::vector<std::string>{"KOVPERF", "KovDOK Help", "RUN Tool", "Notes", "EXIT Tool",
                                                 "File Manager", "Applications", "Utilities"}));
    EXPECT_EQ(page(1), (std::vector<std::string>{"PaintBrush", "Write"}));
    EXPECT_EQ(page(2), (std::vector<std::string>{"Control Panel", "NotePad", "Calculator", "Key Map", "System Editor",
                                                 "Print Manager"}));
}

TEST(FirstRun, SettingsAndPlacement) {
    app::Settings s(32, 32);
    // Differs from the icon size of 32 to show that the bar's width follows the cell width: 24 is
    // expected below.
    s.iconCellWidth = 24;
    app::ApplyFirstRunSettings(s);
    EXPECT_TRUE(s.memToolIsGraph);
    EXPECT_TRUE(s.resToolIsGraph);
    EXPECT_EQ(s.dateFormat, app::DateFormat::American);
    EXPECT_EQ(s.folderTabs, app::FolderTabs::Left);
    EXPECT_EQ(s.showTitles, app::TitleMode::Popup);
    EXPECT_EQ(s.titleRowHeight, 0);

    const app::BarPlacement p = app::FirstRunPlacement(s, 6);
    EXPECT_EQ(p.left, 8);
    EXPECT_EQ(p.top, 4);
    EXPECT_EQ(p.width, 24);
    EXPECT_EQ(p.height, 460);

    // At 144 DPI the system's icon is 48: the bar keeps as many rows of the larger cells.
    app::Settings large(48, 48);
    // The expected height grows with the icon size: 460 * 48 / 32 = 690.
    app::ApplyFirstRunSettings(large);
    EXPECT_EQ(app::FirstRunPlacement(large, 9).width, 48);
    EXPECT_EQ(app::FirstRunPlacement(large, 9).height, 690);
}

}  // namespace
