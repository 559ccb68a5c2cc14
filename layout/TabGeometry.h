// Group tabs: which tabs exist, where each one lies, which tab a point hits, and the drawing of the
// strip as a list of pen strokes and labels. Pure: text widths come from a measuring function the
// shell builds on GetTextExtentPoint32A with the tab font selected.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BarItem.h"
#include "layout/BarLayout.h"

namespace layout {

// Width of a text in the tab font, along its baseline (for the rotated font as well).
using MeasureText = std::function<int(std::string_view)>;

struct TabEntry {
    std::string label;
    int group = 0;
    friend bool operator==(const TabEntry& a, const TabEntry& b) {
        return a.label == b.label && a.group == b.group;
    }
};

// The main group first, then every group item without its no-tab flag (a group item's
// prompt-for-parameters flag), in item-list order, whatever the current group and the nesting.
// `itemOf` gives the BarItem of one list element.
template <class List, class ItemOf>
std::vector<TabEntry> TabList(std::string_view mainGroupName, const List& list, ItemOf itemOf) {
    std::vector<TabEntry> tabs;
    tabs.push_back({std::string(mainGroupName), 0});
    for (const auto& element : list) {
        const app::BarItem& item = itemOf(element);
        if (item.IsGroup() && !item.promptForParameters) tabs.push_back({item.title, item.groupNumber});
    }
    return tabs;
}

// The strip is as thick as the text "Wy" is high, plus 8.
int StripThickness(int wyHeight);

struct StripSize {
    int width = 0;   // left strip (style 2)
    int height = 0;  // top strip (style 1)
    friend bool operator==(StripSize a, StripSize b) { return a.width == b.width && a.height == b.height; }
    friend bool operator!=(StripSize a, StripSize b) { return !(a == b); }
};
StripSize StripFor(app::FolderTabs style, int wyHeight);

// CreateTabFont's resize: the window keeps its top-left corner and changes by the strip difference.
// None when neither strip size changed.
std::optional<Size> ResizeForStrips(Size window, StripSize before, StripSize after);

// "ee" in the tab font, but at least 12.
int TabGap(const MeasureText& measure);

struct LaidTab {
    int start = 0;  // where the tab begins (y for style 2, x for style 1)
    int end = 0;    // where it ends; the hit test's coordinate
    int group = 0;
    Point labelAt;  // TextOutA position of the label
    std::string label;
};

// Positions of every tab. captionTop is the caption height with the half-height caption, else 0
// (the top strip lies below the band).
std::vector<LaidTab> LayTabs(app::FolderTabs style, const std::vector<TabEntry>& tabs, const MeasureText& measure,
                             int captionTop);

// The group of the tab under a client point, or none. bandHeight is the caption height with the
// half-height caption, else 0.
std::optional<int> TabAt(app::FolderTabs style, const std::vector<LaidTab>& tabs, StripSize strip, int bandHeight,
                         Point p);

// True when the point lies inside the tab strip (on a tab or beyond the last one).
bool InTabStrip(app::FolderTabs style, StripSize strip, int bandHeight, Point p);

enum class Pen { Black, Grey, White };  // grey is RGB(140,140,140); white the stock pen

// One primitive of the strip's painting, in drawing order. A line is MoveTo(points[0]) then LineTo
// each further point; a text is TextOutA at points[0].
struct TabPrimitive {
    enum Kind { Line, Text } kind = Line;
    Pen pen = Pen::Black;
    std::vector<Point> points;
    std::string text;
};

std::vector<TabPrimitive> SelectedHorizontalTab(int s, int e, int textHeight, int captionTop);
std::vector<TabPrimitive> SelectedVerticalTab(int s, int e, int textHeight);

// The whole strip: labels, and the raised tab of the current group with its edge lines. When the
// current group has no tab nothing is raised and no edge line is drawn.
std::vector<TabPrimitive> DrawTabs(app::FolderTabs style, const std::vector<LaidTab>& tabs, int currentGroup,
                                   int textHeight, int captionTop);

}  // namespace layout
