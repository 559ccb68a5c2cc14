/*
 * Computes the tab strip's size, the extent of each tab, the hit test and the list of strokes and
 * labels to paint. LayTabs produces the extents that TabAt and DrawTabs both read, so they must be
 * given the same style and caption height that the layout was made with. In the left style a tab's
 * start and end run down the y axis, in the top style along the x axis.
 */
#include "layout/TabGeometry.h"

#include <algorithm>

namespace layout {

int StripThickness(int wyHeight) { return wyHeight + 8; }

StripSize StripFor(app::FolderTabs style, int wyHeight) {
    StripSize s;
    if (style == app::FolderTabs::Left) s.width = StripThickness(wyHeight);
    if (style == app::FolderTabs::Top) s.height = StripThickness(wyHeight);
    return s;
}

// Going from a left strip 24 wide to a top strip 24 high turns a 200 by 300 window into 176 by
// 324, so the area beside the strip keeps its size.
std::optional<Size> ResizeForStrips(Size window, StripSize before, StripSize after) {
    if (before == after) return std::nullopt;
    return Size{window.cx - before.width + after.width, window.cy - before.height + after.height};
}

int TabGap(const MeasureText& measure) { return std::max(12, measure("ee")); }

std::vector<LaidTab> LayTabs(app::FolderTabs style, const std::vector<TabEntry>& tabs, const MeasureText& measure,
                             int captionTop) {
    std::vector<LaidTab> out;
    if (style == app::FolderTabs::None) return out;
    const int gap = TabGap(measure);
    // An empty text counts as 0 wide without calling the measuring function.
    auto width = [&](const std::string& text) { return text.empty() ? 0 : measure(text); };
    if (style == app::FolderTabs::Left) {
        // Labels run upwards from the tab's end; an empty one is drawn as a blank so the tab has a body.
        int pos = 10, start = 10;
        for (const TabEntry& tab : tabs) {
            LaidTab t;
            t.label = tab.label.empty() ? std::string(" ") : tab.label;
            // With a label 30 wide and a gap of 12, the first tab runs from 10 to 52 and its label
            // is placed at y 52, the tab's lower end, because the text climbs from there. The next
            // tab starts at 52.
            pos += width(t.label) + gap;
            t.start = start;
            t.end = pos;
            t.group = tab.group;
            t.labelAt = {3, pos};
            out.push_back(std::move(t));
            start = pos;
        }
    } else {
        int x = 20, start = 20;
        for (const TabEntry& tab : tabs) {
            LaidTab t;
            t.label = tab.label;
            // The label is placed before x advances, so the gap follows the text. An empty label
            // stays empty here, and its tab is just one gap wide.
            t.labelAt = {x, captionTop + 3};
            x += width(t.label) + gap;
            t.start = start;
            t.end = x;
            t.group = tab.group;
            out.push_back(std::move(t));
            start = x;
        }
    }
    return out;
}

std::optional<int> TabAt(app::FolderTabs style, const std::vector<LaidTab>& tabs, StripSize strip, int bandHeight,
                         Point p) {
    if (!InTabStrip(style, strip, bandHeight, p)) return std::nullopt;
    const int along = style == app::FolderTabs::Left ? p.y : p.x;
    // Relies on the tabs being in order of rising end, as LayTabs leaves them. Only the end is
    // compared, so a point before the first tab's start still hits the first tab, and a point
    // exactly on an end belongs to the next tab.
    for (const LaidTab& t : tabs)
        if (t.end > along) return t.group;
    return std::nullopt;
}

bool InTabStrip(app::FolderTabs style, StripSize strip, int bandHeight, Point p) {
    if (style == app::FolderTabs::Left) return p.x < strip.width;
    // The top strip lies below the band, so its far edge is the sum of both: with a strip of 24
    // and a band of 10, y 33 is inside and 34 is not.
    if (style == app::FolderTabs::Top) return p.y < strip.height + bandHeight;
    return false;
}

namespace {

TabPrimitive Line(Pen pen, std::vector<Point> points) {
    TabPrimitive p;
    p.kind = TabPrimitive::Line;
    p.pen = pen;
    p.points = std::move(points);
    return p;
}

TabPrimitive Text(Point at, const std::string& text) {
    TabPrimitive p;
    p.kind = TabPrimitive::Text;
    p.points = {at};
    p.text = text;
    return p;
}

void Append(std::vector<TabPrimitive>& to, std::vector<TabPrimitive> more) {
    for (TabPrimitive& p : more) to.push_back(std::move(p));
}

}  // namespace

// The outline reaches 10 to the left of the tab's start and stops 3 short of its end. For s 20, e
// 62, h 16 and a 0 the base is 19, and the black line goes up from (59,19), over the bevelled top
// between x 54 and 15, and down to (10,19). The base line is left open between those two feet, so
// the tab joins the area below. Strokes are painted in list order, so later ones cover earlier
// ones where they meet.
std::vector<TabPrimitive> SelectedHorizontalTab(int s, int e, int h, int a) {
    const int base = a + h + 3;
    return {
        Line(Pen::Black, {{s - 10, base}, {0, base}}),
        Line(Pen::Black, {{e - 3, base}, {3000, base}}),
        Line(Pen::Black, {{e - 3, base}, {e - 3, a + 5}, {e - 8, a}, {s - 5, a}, {s - 10, a + 5}, {s - 10, base}}),
        Line(Pen::Grey, {{e - 4, base}, {e - 4, a + 5}, {e - 8, a + 1}}),
        Line(Pen::White, {{e - 8, a + 1}, {s - 5, a + 1}, {s - 9, a + 5}, {s - 9, a + h + 5}}),
        Line(Pen::Grey, {{e - 5, base}, {e - 5, a + 5}, {e - 8, a + 2}}),
        Line(Pen::White, {{e - 9, a + 2}, {s - 5, a + 2}, {s - 8, a + 5}, {s - 8, a + h + 5}}),
        Line(Pen::White, {{s - 10, a + h + 4}, {0, a + h + 4}}),
        Line(Pen::White, {{e - 2, a + h + 4}, {3000, a + h + 4}}),
        Line(Pen::White, {{s - 10, a + h + 5}, {0, a + h + 5}}),
        Line(Pen::White, {{e - 2, a + h + 5}, {3000, a + h + 5}}),
    };
}

// The same shape turned on its side, open toward the right. For s 10, e 52 and h 16 the edge is x
// 19, and the outline runs from (19,60) to the far side at x 0 and back to (19,14). The tab thus
// spans s + 4 to e + 8, and the edge line is interrupted over that stretch.
std::vector<TabPrimitive> SelectedVerticalTab(int s, int e, int h) {
    const int edge = h + 3;
    return {
        Line(Pen::Black, {{edge, s + 4}, {edge, 0}}),
        Line(Pen::Black, {{edge, e + 8}, {edge, 3000}}),
        Line(Pen::Black, {{edge, e + 8}, {5, e + 8}, {0, e + 3}, {0, s + 9}, {5, s + 4}, {edge, s + 4}}),
        Line(Pen::Grey, {{edge, e + 7}, {5, e + 7}, {1, e + 3}}),
        Line(Pen::White, {{1, e + 3}, {1, s + 9}, {5, s + 5}, {h + 4, s + 5}}),
        Line(Pen::Grey, {{edge, e + 6}, {5, e + 6}, {2, e + 3}}),
        Line(Pen::White, {{2, e + 4}, {2, s + 9}, {5, s + 6}, {h + 4, s + 6}}),
        Line(Pen::White, {{h + 4, s + 6}, {h + 4, 0}}),
        Line(Pen::White, {{h + 4, e + 8}, {h + 4, 3000}}),
        Line(Pen::White, {{h + 5, s + 6}, {h + 5, 0}}),
        Line(Pen::White, {{h + 5, e + 8}, {h + 5, 3000}}),
    };
}

std::vector<TabPrimitive> DrawTabs(app::FolderTabs style, const std::vector<LaidTab>& tabs, int currentGroup,
                                   int textHeight, int captionTop) {
    std::vector<TabPrimitive> out;
    if (style == app::FolderTabs::None) return out;
    bool first = true;
    for (const LaidTab& t : tabs) {
        // Tabs are matched by group number, not by position in the list, so a tab stays raised
        // when others are added before it.
        const bool selected = t.group == currentGroup;
        if (style == app::FolderTabs::Left) {
            // The main label goes down before its tab; the group tabs are raised before their label.
            if (first) out.push_back(Text(t.labelAt, t.label));
            if (selected) Append(out, SelectedVerticalTab(t.start, t.end, textHeight));
            if (!first) out.push_back(Text(t.labelAt, t.label));
        } else {
            out.push_back(Text(t.labelAt, t.label));
            if (selected) Append(out, SelectedHorizontalTab(t.start, t.end, textHeight, captionTop));
        }
        first = false;
    }
    return out;
}

}  // namespace layout
