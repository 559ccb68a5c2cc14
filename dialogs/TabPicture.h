// What a tabbed dialog paints: the tab rows front to back with their outlines, then the page frame with
// the stepped right edges of the rows behind. The window only draws the lines and labels listed here.
#pragma once
#include <vector>

#include "dialogs/TabRows.h"

namespace dialogs {

enum class Pen { Black, White, Gray };

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// Either a label (centred at `at`, top aligned) or a polyline whose last point is not drawn.
struct PaintStep {
    enum class Kind { Label, Line };
    Kind kind = Kind::Line;
    int tab = -1;  // for labels
    Pen pen = Pen::Black;
    std::vector<Point> points;
};

struct TabPictureInput {
    Box page;              // the page area (L, T, R, B)
    int frameInset = 0;    // d: the dialog frame's width plus one
    int rowOffset = 8;     // o
    int labelHeight = 0;   // H
    int spacing = 0;       // S
    int tabWidth = 0;      // W
    int perRow = 0;        // k
    int tabCount = 0;
    int selected = -1;
    std::vector<int> rowStarts;  // front row first
};

struct TabPicture {
    std::vector<PaintStep> steps;  // in painting order
    std::vector<Box> hitBoxes;     // one per painted tab
    std::vector<int> hitTabs;      // the tab of the hit box at the same position
    bool hasSelected = false;
    Box stripBox;                  // where the tab strip goes: over the selected tab
    int selectedTop = 0;           // top of the selected tab's label
};

TabPicture PaintTabs(const TabPictureInput& in);

// The first painted tab whose hit box holds the point, or -1.
int TabAt(const TabPicture& picture, int x, int y);

}  // namespace dialogs
