/*
 * Checks the group tabs of the bar from the item list to the lines on the screen. TabList picks
 * the groups that get a tab, LayTabs gives each tab its start, end and label position using a text
 * measuring function, TabAt turns a point back into a group number, and DrawTabs returns the
 * drawing as a list of lines and texts. The helpers supply a fake font and a fixed item list, so
 * the pixel values do not depend on installed fonts.
 */
#include "layout/TabGeometry.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

using namespace layout;

namespace layout {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// TabPrimitive. The pen names are indexed by the enum value and must follow the order of Pen.
void PrintTo(const TabPrimitive& p, std::ostream* os) {
    static const char* pens[] = {"black", "grey", "white"};
    *os << (p.kind == TabPrimitive::Line ? pens[static_cast<int>(p.pen)] : "text");
    for (Point q : p.points) *os << " (" << q.x << ',' << q.y << ')';
    if (p.kind == TabPrimitive::Text) *os << " \"" << p.text << '"';
}
// The comparison of whole vectors below needs this operator, which is also found through the
// namespace. The pen is ignored for texts, as it matters for lines only.
bool operator==(const TabPrimitive& a, const TabPrimitive& b) {
    if (a.kind != b.kind || a.points != b.points || a.text != b.text) return false;
    return a.kind == TabPrimitive::Text || a.pen == b.pen;
}
}  // namespace layout

namespace {

// Widths as a font would give them: a few known texts, 6 pixels a character otherwise.
MeasureText Font(int ee = 10) {
    // "ee" is the text whose width sets the gap between tabs, so tests can vary it. "Games" is not
    // in the table and measures 5 * 6 = 30.
    return [ee](std::string_view text) {
        static const std::map<std::string, int> known = {{"Main", 25}, {" ", 4}};
        if (text == "ee") return ee;
        auto it = known.find(std::string(text));
        return it != known.end() ? it->second : static_cast<int>(text.size()) * 6;
    };
}

// Leaves kind at its default, so this gives a line only as long as TabPrimitive starts out as
// Line.
TabPrimitive L(Pen pen, std::vector<Point> points) {
    TabPrimitive p;
    p.pen = pen;
    p.points = std::move(points);
    return p;
}

app::BarItem Item(const char* path, const char* title, int number, int owner, bool noTab) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.groupNumber = number;
    item.owningGroup = owner;
    // On a group item this flag means that the group has no tab.
    item.promptForParameters = noTab;
    return item;
}

// A group is recognized by the last part of its path: a directory in front of KOVGROUP is
// accepted, but a longer name that merely begins with it is not. The order matters, since the tabs
// follow it.
std::vector<app::BarItem> Items() {
    return {
        Item("C:\\APPS\\EDIT.EXE", "Edit", 0, 0, true),  // not a group, flag or not
        Item("KOVGROUP", "Games", 1, 0, false),
        Item("KOVGROUP", "Hidden", 2, 0, true),  // no tab
        Item("KOVGROUP", "Inner", 3, 1, false),  // nested in group 1; still gets its tab
        Item("X:\\KOVGROUP", "Tools", 4, 0, false),
        Item("C:\\KOVGROUPWARE\\WARE.EXE", "Ware", 0, 0, false),  // no number: no second tab of group 0
    };
}

std::vector<TabEntry> Tabs(const char* mainName, const std::vector<app::BarItem>& items = Items()) {
    // The callback returns the item itself. The explicit return type keeps it a reference; without
    // it the lambda would return a copy.
    return TabList(mainName, items, [](const app::BarItem& item) -> const app::BarItem& { return item; });
}

}  // namespace

TEST(TabListTest, MainThenGroupItemsWithTabsInListOrder) {
    const auto tabs = Tabs("Main");
    // Each entry carries the group's number, not its position: group 2 has no tab, so the third
    // entry is group 3.
    const std::vector<TabEntry> expected = {{"Main", 0}, {"Games", 1}, {"Inner", 3}, {"Tools", 4}};
    EXPECT_EQ(tabs, expected);
}

TEST(TabLayoutTest, LeftStripMainTabEndsAt47AndTheHitTestSwitchesThere) {
    const auto tabs = LayTabs(app::FolderTabs::Left, Tabs("Main"), Font(), 0);
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(tabs[0].start, 10);
    // 47 is the start 10, plus 25 for "Main", plus the gap of 12. The next tab begins there.
    EXPECT_EQ(tabs[0].end, 47);
    // On the left strip the label is anchored at the end of its tab, on the top strip at the
    // start.
    EXPECT_EQ(tabs[0].labelAt, (Point{3, 47}));
    EXPECT_EQ(tabs[1].end, 47 + 5 * 6 + 12);
    const StripSize strip = StripFor(app::FolderTabs::Left, 16);
    // The strip is the text height plus 8, here 16 + 8 = 24, and takes up width only.
    EXPECT_EQ(strip, (StripSize{24, 0}));

    struct Hit {
        Point p;
        std::optional<int> group;
    };
    // The end of a tab is exclusive: y 46 is still Main, 47 is already group 1. The 10 pixels
    // before the first tab count as part of it, so y 0 gives group 0.
    const Hit hits[] = {
        {{0, 46}, 0}, {{23, 46}, 0}, {{23, 47}, 1}, {{5, 0}, 0},
        {{24, 46}, std::nullopt},               // right of the strip
        {{5, tabs[3].end - 1}, 4},
        {{5, tabs[3].end}, std::nullopt},       // beyond the last tab
    };
    for (const Hit& h : hits)
        EXPECT_EQ(TabAt(app::FolderTabs::Left, tabs, strip, 0, h.p), h.group) << h.p.x << ',' << h.p.y;
    // The empty rest of the strip belongs to the strip although no tab is there, so a caller can
    // tell it from the cell area.
    EXPECT_TRUE(InTabStrip(app::FolderTabs::Left, strip, 0, {5, tabs[3].end}));
    EXPECT_FALSE(InTabStrip(app::FolderTabs::Left, strip, 0, {24, 10}));
}

TEST(TabLayoutTest, TopStripLiesBelowTheHalfHeightCaption) {
    const auto tabs = LayTabs(app::FolderTabs::Top, Tabs("Main"), Font(), 9);
    ASSERT_EQ(tabs.size(), 4u);
    // The label lies 3 pixels below the caption: 9 + 3 = 12.
    EXPECT_EQ(tabs[0].labelAt, (Point{20, 12}));
    EXPECT_EQ(tabs[0].end, 20 + 25 + 12);
    EXPECT_EQ(tabs[1].labelAt, (Point{57, 12}));
    EXPECT_EQ(tabs[1].start, 57);
    const StripSize strip = StripFor(app::FolderTabs::Top, 16);
    EXPECT_EQ(TabAt(app::FolderTabs::Top, tabs, strip, 9, {56, 9 + 23}), 0);
    EXPECT_EQ(TabAt(app::FolderTabs::Top, tabs, strip, 9, {57, 9 + 23}), 1);
    EXPECT_EQ(TabAt(app::FolderTabs::Top, tabs, strip, 9, {57, 9 + 24}), std::nullopt);
    EXPECT_EQ(TabAt(app::FolderTabs::Top, tabs, strip, 0, {57, 24}), std::nullopt);
    EXPECT_EQ(TabAt(app::FolderTabs::None, tabs, strip, 9, {1, 1}), std::nullopt);
}

struct EmptyNameCase {
    app::FolderTabs style;
    int ee;
    int width;
};

class EmptyMainNameTest : public ::testing::TestWithParam<EmptyNameCase> {};

// The gap is the width of "ee" but at least 12. An empty name adds nothing on the top strip, while
// the left strip measures a blank (4) in its place, so the results are 12 and 16 for a narrow
// "ee", 15 and 19 for a wide one.
TEST_P(EmptyMainNameTest, TabWidthIsTheGapOrABlankPlusTheGap) {
    const EmptyNameCase c = GetParam();
    const auto tabs = LayTabs(c.style, Tabs("", {}), Font(c.ee), 0);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].end - tabs[0].start, c.width);
}

INSTANTIATE_TEST_SUITE_P(Styles, EmptyMainNameTest,
                         ::testing::Values(EmptyNameCase{app::FolderTabs::Top, 10, 12},   // gap at least 12
                                           EmptyNameCase{app::FolderTabs::Left, 10, 4 + 12},
                                           EmptyNameCase{app::FolderTabs::Top, 15, 15},   // "ee" wider than 12
                                           EmptyNameCase{app::FolderTabs::Left, 15, 4 + 15}));

TEST(StripTest, StyleSwitchResizesByTheStripDifference) {
    const Size window{300, 200};
    const StripSize top = StripFor(app::FolderTabs::Top, 16), left = StripFor(app::FolderTabs::Left, 16);
    // The old strip is subtracted and the new one added in each direction, so the area for the
    // cells keeps its size. From top to left, the width gains 24 and the height loses 24.
    EXPECT_EQ(ResizeForStrips(window, top, left), (Size{300 + 24, 200 - 24}));
    EXPECT_EQ(ResizeForStrips(window, left, StripFor(app::FolderTabs::None, 16)), (Size{300 - 24, 200}));
    EXPECT_EQ(ResizeForStrips(window, StripFor(app::FolderTabs::Left, 13), left), (Size{303, 200}));  // font change
    // Equal strips give no size, which tells the caller that no resize is needed.
    EXPECT_EQ(ResizeForStrips(window, left, left), std::nullopt);
}

TEST(TabDrawingTest, SelectedTopTabExactlyAsListed) {
    // s = 20, e = 57, text height 13, below a 9-pixel caption.
    const std::vector<TabPrimitive> expected = {
        L(Pen::Black, {{10, 25}, {0, 25}}),
        L(Pen::Black, {{54, 25}, {3000, 25}}),
        L(Pen::Black, {{54, 25}, {54, 14}, {49, 9}, {15, 9}, {10, 14}, {10, 25}}),
        L(Pen::Grey, {{53, 25}, {53, 14}, {49, 10}}),
        L(Pen::White, {{49, 10}, {15, 10}, {11, 14}, {11, 27}}),
        L(Pen::Grey, {{52, 25}, {52, 14}, {49, 11}}),
        L(Pen::White, {{48, 11}, {15, 11}, {12, 14}, {12, 27}}),
        L(Pen::White, {{10, 26}, {0, 26}}),
        L(Pen::White, {{55, 26}, {3000, 26}}),
        L(Pen::White, {{10, 27}, {0, 27}}),
        L(Pen::White, {{55, 27}, {3000, 27}}),
    };
    // The baseline is at 9 + 13 + 3 = 25. The raised tab reaches from s - 10 = 10 to e - 3 = 54,
    // so it overlaps the tab before it. Vector equality includes the order of the lines, which
    // decides what is on top where they cross.
    EXPECT_EQ(SelectedHorizontalTab(20, 57, 13, 9), expected);
}

TEST(TabDrawingTest, SelectedLeftTabExactlyAsListed) {
    // s = 10, e = 47, text height 13.
    const std::vector<TabPrimitive> expected = {
        L(Pen::Black, {{16, 14}, {16, 0}}),
        L(Pen::Black, {{16, 55}, {16, 3000}}),
        L(Pen::Black, {{16, 55}, {5, 55}, {0, 50}, {0, 19}, {5, 14}, {16, 14}}),
        L(Pen::Grey, {{16, 54}, {5, 54}, {1, 50}}),
        L(Pen::White, {{1, 50}, {1, 19}, {5, 15}, {17, 15}}),
        L(Pen::Grey, {{16, 53}, {5, 53}, {2, 50}}),
        L(Pen::White, {{2, 51}, {2, 19}, {5, 16}, {17, 16}}),
        L(Pen::White, {{17, 16}, {17, 0}}),
        L(Pen::White, {{17, 55}, {17, 3000}}),
        L(Pen::White, {{18, 16}, {18, 0}}),
        L(Pen::White, {{18, 55}, {18, 3000}}),
    };
    // The same shape turned on its side: the edge is at x 13 + 3 = 16, and the tab reaches from s
    // + 4 = 14 to e + 8 = 55.
    EXPECT_EQ(SelectedVerticalTab(10, 47, 13), expected);
}

TEST(TabDrawingTest, OnlyTheCurrentGroupsTabIsRaised) {
    for (app::FolderTabs style : {app::FolderTabs::Top, app::FolderTabs::Left}) {
        const auto tabs = LayTabs(style, Tabs("Main"), Font(), 0);
        // 3 is a group number; its tab has index 2, because the hidden group 2 has none.
        const auto drawn = DrawTabs(style, tabs, 3, 13, 0);
        std::vector<TabPrimitive> lines, texts;
        // Lines and texts are compared separately, so the order between the two kinds is not
        // checked here, only the order within each.
        for (const TabPrimitive& p : drawn) (p.kind == TabPrimitive::Line ? lines : texts).push_back(p);
        ASSERT_EQ(texts.size(), tabs.size());
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(texts[i].text, tabs[i].label);
            EXPECT_EQ(texts[i].points[0], tabs[i].labelAt);
        }
        const auto raised = style == app::FolderTabs::Top ? SelectedHorizontalTab(tabs[2].start, tabs[2].end, 13, 0)
                                                   : SelectedVerticalTab(tabs[2].start, tabs[2].end, 13);
        EXPECT_EQ(lines, raised);
    }
}

TEST(TabDrawingTest, ACurrentGroupWithoutATabDrawsNoEdgeLine) {
    for (app::FolderTabs style : {app::FolderTabs::Top, app::FolderTabs::Left}) {
        const auto tabs = LayTabs(style, Tabs("Main"), Font(), 0);
        // Group 2 exists but has no tab, so nothing is raised and only the labels are drawn.
        for (const TabPrimitive& p : DrawTabs(style, tabs, 2, 13, 0)) EXPECT_EQ(p.kind, TabPrimitive::Text);
    }
    EXPECT_TRUE(DrawTabs(app::FolderTabs::None, {}, 0, 13, 0).empty());
}
