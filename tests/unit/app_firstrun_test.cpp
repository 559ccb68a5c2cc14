#include "app/FirstRun.h"

#include <gtest/gtest.h>

#include "app/GroupModel.h"
#include "app/ItemLine.h"

namespace {

TEST(FirstRun, SixteenItemsInOrder) {
    std::vector<std::string> lines;
    for (const BarItem& item : FirstRunItems("C:\\KOV\\")) lines.push_back(FormatItemLine(item, true));
    const std::vector<std::string> expected{
        "ICON=KOVPERF,,,KOVPERF,0,KOVPERF,{=},#0@0| {ICF}-1",
        "ICON=WINHELP.EXE,C:\\KOV\\,KOV_DOK.HLP,WINHELP.EXE,0,KovDOK Help,{=},#0@0| {ICF}-1",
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

TEST(FirstRun, ItemsSurviveTheirOwnLines) {
    for (const BarItem& item : FirstRunItems("C:\\KOV\\")) EXPECT_EQ(ParseItemLine(FormatItemLine(item, true)), item);
}

TEST(FirstRun, PagesOfTheThreeGroups) {
    const auto items = FirstRunItems("C:\\KOV\\");
    auto page = [&](int group) {
        std::vector<std::string> titles;
        for (const BarItem& item : items)
            if (ShownOnPage(item, group, KindOfItem(item.path) == ItemKind::PerformanceTool, PageRules{false, false}))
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
    Settings s(32, 32);
    s.iconCellWidth = 24;
    ApplyFirstRunSettings(s);
    EXPECT_TRUE(s.memToolIsGraph);
    EXPECT_TRUE(s.resToolIsGraph);
    EXPECT_EQ(s.dateFormat, DateFormat::American);
    EXPECT_EQ(s.folderTabs, FolderTabs::Left);
    EXPECT_EQ(s.showTitles, TitleMode::Popup);
    EXPECT_EQ(s.titleRowHeight, 0);

    const BarPlacement p = FirstRunPlacement(s);
    EXPECT_EQ(p.left, 8);
    EXPECT_EQ(p.top, 4);
    EXPECT_EQ(p.width, 24);
    EXPECT_EQ(p.height, 460);
}

}  // namespace
