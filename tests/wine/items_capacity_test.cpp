// Group names and an item title ten times their fields in the Go To and Move To dialogs of a
// running bar: every line is listed whole and read back to its group, the title shows whole, and
// the move is kept by the next save and start.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "items/GroupDialogs.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using winetest::GroupItem;
using winetest::ProgramItem;

std::string Line(const std::string& name, int blanks, int group) {
    return name + std::string(static_cast<size_t>(blanks), ' ') + std::to_string(group);
}

// Ten times a group name's 99 characters; the main group's name comes from the key, where it is
// read through the 500-character text buffer.
const std::string kMain(500, 'M');
const std::string kFirst = "A" + std::string(989, 'a');
const std::string kSecond = "B" + std::string(989, 'b');
const std::string kTitle(1000, 't');  // ten times an item title's 100

struct Seen {
    std::vector<std::string> lines;
    std::string itemText;
};

// The next group dialog records its list and edit, then chooses the line that starts with `name`.
void Choose(Seen& seen, const std::string& name) {
    kit::SetModalScript([&seen, name](kit::Dialog& d) {
        const HWND list = d.Item(IDC_GROUP_LIST);
        seen.lines = winetest::ListBoxLines(list);
        seen.itemText = d.Item(IDC_MOVE_ITEM_TITLE) ? d.ItemText(IDC_MOVE_ITEM_TITLE) : "<none>";
        for (size_t i = 0; i < seen.lines.size(); ++i)
            if (seen.lines[i].rfind(name + " ", 0) == 0) ::SendMessageA(list, LB_SETCURSEL, i, 0);
        winetest::Click(d.Handle(), IDOK);
    });
}

}  // namespace

TEST(ItemsCapacity, GroupNamesAndATitleTenTimesTheirFieldsAreListedWholeAndTheMoveIsKept) {
    winetest::DeleteSettingsKey();
    winetest::SeedBar({GroupItem(2, kFirst), GroupItem(999, kSecond), ProgramItem("C:\\TOOLS\\EDIT.EXE", kTitle),
                       ProgramItem("C:\\TOOLS\\CALC.EXE", "Calc")},
                      [](app::Settings& s) {
                          s.mainGroupName = std::string(990, 'M');
                          s.clockTool = s.memoryTool = false;
                      });
    winetest::MessageBoxes boxes;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        Seen go;
        Choose(go, kSecond);
        items::ShowGoToDialog(app.BarHandle(), app.GetSettings(), app.ItemModel());
        EXPECT_EQ(go.lines, (std::vector<std::string>{Line(kFirst, 68, 2), Line(kSecond, 68, 999), Line(kMain, 68, 0)}));
        EXPECT_EQ(go.itemText, "<none>");
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 999);

        app.ItemModel().SelectGroup(0);
        winetest::FindItem(app, kTitle)->MakeCurrent();
        Seen move;
        Choose(move, kFirst);
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_MOVE_ITEM, 0);
        kit::SetModalScript(nullptr);
        EXPECT_EQ(move.itemText, kTitle);
        EXPECT_EQ(move.lines, (std::vector<std::string>{Line(kFirst, 70, 2), Line(kSecond, 70, 999), Line(kMain, 70, 0)}));
        EXPECT_EQ(winetest::FindItem(app, kTitle)->Item().owningGroup, 2);
    }));
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().text;

    // Saved at the close: the names, the title and the move read back as they were.
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        std::vector<std::string> items;
        for (const auto& b : app.ItemModel().Items())
            items.push_back(b->Item().title.substr(0, 1) + std::to_string(b->Item().title.size()) + "#" +
                            std::to_string(b->Item().groupNumber) + "@" + std::to_string(b->Item().owningGroup));
        EXPECT_EQ(items, (std::vector<std::string>{"A990#2@0", "B990#999@0", "C4#0@0", "t1000#0@2"}));
        EXPECT_EQ(app.GetSettings().mainGroupName, kMain);
    }));
    winetest::DeleteSettingsKey();
}
