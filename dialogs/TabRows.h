// How the tabs of a tabbed dialog are broken into rows, how the dialog grows for them, and how the rows
// turn so that the selected tab's row is in front.
#pragma once
#include <vector>

namespace dialogs {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Left-inclusive, right-exclusive, like the platform's point-in-rectangle test.
inline bool Contains(const Box& b, int x, int y) { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; }

struct TabRows {
    int width = 0;               // every tab's label field after widening
    int perRow = 0;              // k
    int rows = 1;                // n, at least 1
    std::vector<int> rowStarts;  // first tab of each row, front row first
};

// Breaks `tabCount` tabs whose widest label is `widest` pixels, `spacing` apart, into rows of
// `available` pixels, then widens them to fill a row. A label too wide for even one tab per row puts
// every tab in a row of its own at the available width.
TabRows BreakTabRows(int tabCount, int widest, int spacing, int available);

// Height of the band the tab rows take above the page area.
inline int TabBandHeight(int labelHeight, int rows) { return (labelHeight + 6) * rows + 6; }

// The dialog window enlarged for the band: down by the band, left by `rowOffset` per row behind the front
// row (pushed back right when it would leave the screen's left edge), and up when it would leave the
// screen's bottom.
Box GrowDialog(Box window, int band, int rows, int rowOffset, int screenHeight);

// The row (position in `rowStarts`) holding `tab`, or -1.
int RowOfTab(const std::vector<int>& rowStarts, int perRow, int tab);

// Turns the rows so that the row holding `tab` is in front and the rows before it go to the back.
void BringRowToFront(std::vector<int>& rowStarts, int perRow, int tab);

// The neighbouring tab with wrap-around; `current` itself when there are no tabs.
int NextTab(int current, int count);
int PreviousTab(int current, int count);

}  // namespace dialogs
