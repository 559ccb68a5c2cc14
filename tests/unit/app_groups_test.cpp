/*
 * Checks the rules for groups: which items a page shows, how a new group is numbered and filled
 * in, how an item moves within the list, and what goes when a group is deleted. A group item
 * carries two numbers, the group it opens and the group it lies in, and most cases here turn on
 * keeping them apart. The list functions return numbers or indexes and reach the items through a
 * projection, so the tests build small lists with Item and Group and compare plain results.
 */
#include "app/GroupModel.h"

#include <gtest/gtest.h>

#include "tests/unit/AppPrinters.h"

namespace {

// The group number keeps its default, so the item is an ordinary program and no group.
app::BarItem Item(const char* title, int owningGroup) {
    app::BarItem item;
    item.path = std::string(title) + ".EXE";
    item.title = title;
    item.owningGroup = owningGroup;
    return item;
}

// Built by the code under test, so it has the real path and icon of a group. The title is replaced
// to tell groups apart in a list.
app::BarItem Group(const char* title, int owningGroup, int number) {
    app::BarItem item = app::MakeGroupItem("C:\\KOV\\", owningGroup, number);
    item.title = title;
    return item;
}

// The list functions take a projection from element to item; here the elements are the items
// themselves. The written return type keeps it a reference, where a deduced one would copy the
// item.
const auto kSelf = [](const app::BarItem& item) -> const app::BarItem& { return item; };

// The page is fixed at 2, so an owning group of 2 means the item's own page and any other value a
// foreign one.
struct PageCase {
    const char* label;
    int owningGroup;
    bool groupItem;
    bool allGroups;
    bool perfTool;
    // The first rule shows the performance tool on every page, the second hides group items.
    app::PageRules rules;
    bool shownOnPage2;
};

// Lets GoogleTest name the case in its output rather than dump its bytes.
std::ostream& operator<<(std::ostream& os, const PageCase& c) { return os << c.label; }

class PageVisibility : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageVisibility, OnPageTwo) {
    const PageCase& c = GetParam();
    // The group opens number 9, neither the page nor an owner in the table, so a check against the
    // wrong number would show.
    app::BarItem item = c.groupItem ? Group("G", c.owningGroup, 9) : Item("X", c.owningGroup);
    item.showInAllGroups = c.allGroups;
    EXPECT_EQ(app::ShownOnPage(item, 2, c.perfTool, c.rules), c.shownOnPage2);
}

// Hiding groups wins over both the matching page and the flag for all groups, yet leaves ordinary
// items alone. The labels become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Rules, PageVisibility,
    ::testing::Values(PageCase{"OwnGroup", 2, false, false, false, {}, true},
                      PageCase{"OtherGroup", 1, false, false, false, {}, false},
                      PageCase{"AllGroups", 1, false, true, false, {}, true},
                      PageCase{"PerfToolAlwaysShown", 0, false, false, true, {true, false}, true},
                      PageCase{"PerfToolOnlyOnItsPage", 0, false, false, true, {false, false}, false},
                      PageCase{"PerfPathIsNotEnough", 0, false, false, false, {true, false}, false},
                      PageCase{"GroupItemOnItsPage", 2, true, false, false, {}, true},
                      PageCase{"HiddenGroups", 2, true, false, false, {true, true}, false},
                      PageCase{"HiddenGroupsEvenInAllGroups", 1, true, true, false, {true, true}, false},
                      PageCase{"HideGroupsLeavesOtherItems", 2, false, false, false, {true, true}, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Only numbers of group items count: an ordinary item lying in group 7 does not push the next
// number up.
TEST(Groups, NewGroupNumberFollowsTheLargest) {
    EXPECT_EQ(app::NextGroupNumber(std::vector<app::BarItem>{}, kSelf), 1);
    EXPECT_EQ(app::NextGroupNumber(std::vector<app::BarItem>{Item("A", 0), Item("B", 7)}, kSelf), 1);
    // Gaps are not filled: with 1 and 5 taken the answer is 6, not 2.
    EXPECT_EQ(
        app::NextGroupNumber(std::vector<app::BarItem>{Group("One", 0, 1), Item("A", 1), Group("Five", 1, 5)}, kSelf),
        6);
    // A negative number never pulls the result below 1.
    EXPECT_EQ(app::NextGroupNumber(std::vector<app::BarItem>{Group("Bad", 0, -3)}, kSelf), 1);
}

// The path is the bare tool name, while the icon comes from the program file in the given folder,
// so only the icon file depends on that folder.
TEST(Groups, NewGroupItem) {
    const app::BarItem g = app::MakeGroupItem("C:\\KOV\\", 3, 6);
    EXPECT_TRUE(g.IsGroup());
    EXPECT_EQ(g.path, "KOVGROUP");
    EXPECT_EQ(g.iconFile, "C:\\KOV\\KOVDOK16.EXE");
    EXPECT_EQ(g.iconIndex, 8);
    EXPECT_EQ(g.title, "Group");
    EXPECT_EQ(g.owningGroup, 3);
    EXPECT_EQ(g.groupNumber, 6);
    EXPECT_EQ(g.runState, app::RunState::Normal);
    EXPECT_EQ(g.iconCacheIndex, -1);
    EXPECT_EQ(g.key, 0);
    EXPECT_TRUE(g.directory.empty() && g.parameters.empty());
    EXPECT_FALSE(g.showInAllGroups || g.promptForParameters);
}

std::string Order(const std::vector<char>& list) { return std::string(list.begin(), list.end()); }

TEST(Groups, MoveBeforeTakesTheTargetsOldPlace) {
    // Both positions are indexes into the list before the move.
    struct Case {
        std::size_t from, target;
        const char* result;
    };
    // The item is taken out first and put in at the target's old index: for 1 to 3, "abcde"
    // becomes "acde" and then "acdbe". A target past the end, as in 1 to 9, changes nothing.
    for (const Case& c : {Case{1, 3, "acdbe"},   // down: just after the target
                          Case{3, 1, "adbce"},   // up: just before it
                          Case{0, 4, "bcdea"}, Case{4, 0, "eabcd"},
                          Case{2, 2, "abcde"},   // onto itself
                          Case{1, 9, "abcde"}}) {
        std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
        app::MoveBefore(list, c.from, c.target);
        EXPECT_EQ(Order(list), c.result) << c.from << " -> " << c.target;
    }
}

TEST(Groups, DeletingAGroupTakesOneLevel) {
    // InInner lies in group 2, so deleting Outer (group 1) takes Inner but not what Inner holds.
    const std::vector<app::BarItem> list{Group("Outer", 0, 1), Item("InOuter", 1), Group("Inner", 1, 2),
                                    Item("InInner", 2),   Item("Main", 0),    Item("AlsoOuter", 1)};
    // The result holds the item's own index and those of the items it owns, in rising order. An
    // ordinary item gives only itself, and index 6, one past the end, gives nothing.
    EXPECT_EQ(app::ItemsToDelete(list, 0, kSelf), (std::vector<std::size_t>{0, 1, 2, 5}));
    EXPECT_EQ(app::ItemsToDelete(list, 2, kSelf), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(app::ItemsToDelete(list, 1, kSelf), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(app::ItemsToDelete(list, 6, kSelf).empty());
}

// Only a number of 1 or more makes an item a group: a program that lives under a folder named
// like the group text, or a stored line that lost its number, is deleted alone and never takes
// the main group's items with it.
TEST(Groups, PathWithTheGroupTextButNoNumberIsNoGroup) {
    app::BarItem dropped = Item("Ware", 0);
    dropped.path = "C:\\KOVGROUPWARE\\WARE.EXE";
    app::BarItem bare = Item("Bare", 0);
    bare.path = "KOVGROUP";
    app::BarItem negative = Group("Negative", 0, -1);
    // Each suspect stands among main group items. Were a missing number read as group 0, deleting
    // it would take A, B and Real too.
    for (const app::BarItem& suspect : {dropped, bare, negative}) {
        EXPECT_FALSE(suspect.IsGroup()) << suspect.path;
        const std::vector<app::BarItem> list{Item("A", 0), suspect, Item("B", 0), Group("Real", 0, 1), Item("C", 1)};
        EXPECT_EQ(app::ItemsToDelete(list, 1, kSelf), (std::vector<std::size_t>{1})) << suspect.path;
    }
    // The counterpart, so that an IsGroup that is false for everything cannot pass.
    EXPECT_TRUE(Group("Real", 0, 1).IsGroup());
}

}  // namespace
