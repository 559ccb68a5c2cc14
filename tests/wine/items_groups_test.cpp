// The Go To and Move To dialogs on a running bar, with their real list boxes: the sorted group
// lines, the choice by OK and by double click, no choice, Cancel, and what each does to the bar.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "items/GroupDialogs.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "kit/MessageBox.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using Lines = std::vector<std::string>;
using winetest::FindItem;
using winetest::GroupItem;
using winetest::ProgramItem;

// A list line is the name, padding blanks and the group number, so the name must be followed by a
// blank to count. Looking for "Group 30" therefore skips a line for "Group 300". When no line fits
// the result is -1, which LB_SETCURSEL takes as "select nothing".
int IndexOf(HWND list, const std::string& name) {
    const Lines lines = winetest::ListBoxLines(list);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(name + " ", 0) == 0) return static_cast<int>(i);
    return -1;
}

// The number of blanks is fixed and does not shrink as the name grows: Line("Games", 68, 5) is 5 +
// 68 + 1 = 74 characters, and a longer name simply gives a longer line.
std::string Line(const std::string& name, int blanks, int group) {
    return name + std::string(static_cast<size_t>(blanks), ' ') + std::to_string(group);
}

// What a scripted dialog saw and how it was answered.
struct Seen {
    std::string title, itemText;
    Lines lines;
};

// The next group dialog picks the line of `name` (none: no choice) and ends with `how`: IDOK,
// IDCANCEL, or 0 for a real double click on the line.
void Answer(Seen& seen, const std::string& name, int how) {
    // The script keeps a reference to `seen` but its own copies of `name` and `how`. The tests
    // declare `seen` inside the run, so they must clear the script before `seen` goes out of
    // scope.
    kit::SetModalScript([&seen, name, how](kit::Dialog& d) {
        const HWND list = d.Item(IDC_GROUP_LIST);
        seen.title = d.Text();
        seen.lines = winetest::ListBoxLines(list);
        // The marker tells a dialog that has no item title at all (Go To) from one whose title is
        // empty.
        seen.itemText = d.Item(IDC_MOVE_ITEM_TITLE) ? d.ItemText(IDC_MOVE_ITEM_TITLE) : "<none>";
        // An empty name gives index -1, and LB_SETCURSEL with -1 clears any selection the dialog
        // made itself, so OK really meets a list without a choice.
        const int index = name.empty() ? -1 : IndexOf(list, name);
        ::SendMessageA(list, LB_SETCURSEL, index, 0);
        if (how != 0) {
            winetest::Click(d.Handle(), how);
            return;
        }
        // The double click goes to the list box as the full series down, up, double click, up, so
        // it is the list that must notify the dialog. The point lies 3 pixels inside the line and
        // halfway down it. This way needs a name that is in the list, because the rectangle is
        // asked for by its index.
        RECT r{};
        ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        const LPARAM at = MAKELPARAM(r.left + 3, (r.top + r.bottom) / 2);
        ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(list, WM_LBUTTONUP, 0, at);
        ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageA(list, WM_LBUTTONUP, 0, at);
    });
}

std::string VisibleTitles(app::BarApp& app) {
    std::string t;
    // The titles come in the order of the model, so one comparison checks both which buttons are
    // shown and how they follow each other. IsWindowVisible also wants every parent visible, so
    // the bar itself has to be on the screen.
    for (const auto& b : app.ItemModel().Items())
        if (::IsWindowVisible(b->Handle())) t += b->Item().title + ";";
    return t;
}

// Tools stands before Games here, so a list showing Games first proves the sorting. Group 0,
// "Main", has no item of its own; Calc and the two group buttons lie on it.
const std::vector<app::BarItem> kBar = {
    GroupItem(2, "Tools"), GroupItem(5, "Games"), ProgramItem("CALC.EXE", "Calc"),
    ProgramItem("SOL.EXE", "Sol", 5), ProgramItem("EDIT.EXE", "Edit", 2), ProgramItem("MINE.EXE", "Mine", 5),
};

TEST(GoTo, ListsTheGroupsByNameAndShowsTheChosenPage) {
    winetest::SeedBar(kBar);
    winetest::MessageBoxes boxes;
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        Seen seen;
        // This first round goes through the bar's menu command; the later ones call the dialog
        // function directly.
        Answer(seen, "Games", IDOK);
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_GOTO_GROUP, 0);
        EXPECT_EQ(seen.title, "Go To...");
        // Main is sorted in among the others by its name instead of being put first for its number
        // 0.
        EXPECT_EQ(seen.lines, (Lines{Line("Games", 68, 5), Line("Main", 68, 0), Line("Tools", 68, 2)}));
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 5);
        EXPECT_EQ(VisibleTitles(app), "Sol;Mine;");

        Answer(seen, "Tools", 0);  // a double click is OK
        items::ShowGoToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 2);
        EXPECT_EQ(VisibleTitles(app), "Edit;");

        // The line for Main is selected before Cancel, so the unchanged page shows that a
        // selection alone has no effect.
        Answer(seen, "Main", IDCANCEL);
        items::ShowGoToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 2);
        EXPECT_TRUE(boxes.Calls().empty());

        // The page shown again: drawn anew and without a current item.
        FindItem(app, "Edit")->MakeCurrent();
        Answer(seen, "Tools", IDOK);
        items::ShowGoToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 2);
        EXPECT_EQ(app.ItemModel().CurrentItem(), nullptr);
        EXPECT_FALSE(FindItem(app, "Edit")->IsCurrent());
        kit::SetModalScript(nullptr);
    }));
}

TEST(GoTo, OkWithoutAChoiceSaysSoAndChangesNothing) {
    winetest::SeedBar(kBar);
    winetest::MessageBoxes boxes;
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        Seen seen;
        // Starting from page 2 makes a wrong jump to Main, page 0, visible in the check below.
        app.ItemModel().SelectGroup(2);
        Answer(seen, "", IDOK);
        items::ShowGoToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        kit::SetModalScript(nullptr);
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 2);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "Operation Cancelled.\nNo Group Selected.");
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK");
        EXPECT_EQ(boxes.Calls()[0].owner, nullptr);
    }));
}

std::string Titles(app::BarApp& app) {
    std::string t;
    // Unlike VisibleTitles this takes in hidden buttons too, with the group each belongs to, so it
    // shows the order of the whole model.
    for (const auto& b : app.ItemModel().Items()) t += b->Item().title + "@" + std::to_string(b->Item().owningGroup) + ";";
    return t;
}

TEST(MoveTo, TheCurrentItemGoesToTheEndOfTheChosenGroupAndIsSavedWithTheNextSave) {
    winetest::SeedBar(kBar);
    winetest::MessageBoxes boxes;
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        // Without a current item the bar says so and opens nothing.
        bool opened = false;
        // Should a dialog open after all, it is cancelled at once, so the test fails on the check
        // below instead of waiting for an answer.
        kit::SetModalScript([&](kit::Dialog& d) {
            opened = true;
            winetest::Click(d.Handle(), IDCANCEL);
        });
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_MOVE_ITEM, 0);
        EXPECT_FALSE(opened);
        ASSERT_EQ(boxes.Texts(), (Lines{"You must select an item first."}));

        FindItem(app, "Calc")->MakeCurrent();
        Seen seen;
        Answer(seen, "Games", IDOK);
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_MOVE_ITEM, 0);
        EXPECT_EQ(seen.title, "Move To...");
        EXPECT_EQ(seen.itemText, "Calc");
        EXPECT_EQ(seen.lines, (Lines{Line("Games", 70, 5), Line("Main", 70, 0), Line("Tools", 70, 2)}));
        // Calc was third and in group 0. It has left that place, taken group 5 and now stands
        // behind Mine, until now the last button of that group.
        EXPECT_EQ(Titles(app), "Tools@0;Games@0;Sol@5;Edit@2;Mine@5;Calc@5;");
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 0);  // the page shown stays, without the item
        EXPECT_EQ(VisibleTitles(app), "Tools;Games;");
        // The stored items count from APP0, so APP5 is the sixth, the place Calc already has in
        // the model.
        EXPECT_EQ(winetest::StoredValue("APP5").find("Calc"), std::string::npos);  // not saved yet

        // Into the group it is in already: it still becomes that group's last button.
        app.ItemModel().SelectGroup(5);
        FindItem(app, "Sol")->MakeCurrent();
        Answer(seen, "Games", 0);
        items::ShowMoveToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        EXPECT_EQ(Titles(app), "Tools@0;Games@0;Edit@2;Mine@5;Calc@5;Sol@5;");
        EXPECT_EQ(VisibleTitles(app), "Mine;Calc;Sol;");

        // Cancel, and OK without a choice, leave it where it is.
        FindItem(app, "Mine")->MakeCurrent();
        Answer(seen, "Main", IDCANCEL);
        items::ShowMoveToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        // Marked again so that the second try has a current item whatever Cancel did to the mark;
        // without one the dialog would not get as far as the choice.
        FindItem(app, "Mine")->MakeCurrent();
        Answer(seen, "", IDOK);
        items::ShowMoveToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        EXPECT_EQ(Titles(app), "Tools@0;Games@0;Edit@2;Mine@5;Calc@5;Sol@5;");
        // The boxes are collected over the whole test and the first one is "You must select an
        // item first.", hence the look at the last.
        EXPECT_EQ(boxes.Texts().back(), "Operation Cancelled.\nNo Group Selected.");
        kit::SetModalScript(nullptr);
        app.SaveAll(true, true);
    }));
    // Up to the key marker: the icon cache numbers its records anew at every save.
    auto saved = [](const char* name) {
        const std::string line = winetest::StoredValue(name);
        return line.substr(0, line.find('|'));
    };
    // The stored numbers follow the model's order after both moves: Tools, Games and Edit take
    // APP0 to APP2, then come Mine, Calc and Sol.
    EXPECT_EQ(saved("APP3"), "ICON=MINE.EXE,,,MINE.EXE,0,Mine,{=},#0@5");
    EXPECT_EQ(saved("APP4"), "ICON=CALC.EXE,,,CALC.EXE,0,Calc,{=},#0@5");
    EXPECT_EQ(saved("APP5"), "ICON=SOL.EXE,,,SOL.EXE,0,Sol,{=},#0@5");
}

TEST(GoTo, ThreeHundredGroupsAreAllListedWhole) {
    std::vector<app::BarItem> many;
    for (int g = 1; g <= 300; ++g) many.push_back(GroupItem(g, "Group " + std::string(90, 'x') + std::to_string(g)));
    winetest::SeedBar(many);
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        Seen seen;
        Answer(seen, "Group " + std::string(90, 'x') + "300", IDOK);
        items::ShowGoToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        kit::SetModalScript(nullptr);
        // The 300 groups and Main.
        ASSERT_EQ(seen.lines.size(), 301u);
        // Each line is looked up anywhere in the list, because sorting by text does not follow the
        // numbers: "10" comes before "2".
        for (int g = 1; g <= 300; ++g) {
            const std::string want = Line("Group " + std::string(90, 'x') + std::to_string(g), 68, g);
            EXPECT_NE(std::find(seen.lines.begin(), seen.lines.end(), want), seen.lines.end()) << g;
        }
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 300);
    }));
}

}  // namespace
