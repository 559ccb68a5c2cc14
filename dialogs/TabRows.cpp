/*
 * Does the arithmetic for tab rows: how many tabs fit in a row, how the dialog window grows, and
 * which row stands in front. Rows are kept as a list of first tabs, so bringing one forward only
 * reorders that list, and a row's extent follows from its start and the tabs per row.
 */
#include "dialogs/TabRows.h"

#include <algorithm>

namespace dialogs {

TabRows BreakTabRows(int tabCount, int widest, int spacing, int available) {
    TabRows result;
    result.width = widest;
    result.rowStarts.push_back(0);
    if (tabCount <= 0) return result;

    int running = spacing / 2;
    int perRow = -1;
    for (int tab = 0; tab < tabCount; ++tab) {
        // With 5 tabs, widest 60, spacing 8 and available 200, running goes 4, 72, 140; the third
        // tab would need 208, so perRow is 2 and the rows start at 0, 2 and 4. The final width is
        // (200 - 8) / 2 - 1 = 95.
        if (available < running + widest + spacing) {
            if (perRow < 0) perRow = tab;
            if (tab == 0) break;  // not even one tab fits: handled below
            result.rowStarts.push_back(tab);
            ++result.rows;
            running = spacing / 2;
        }
        running += widest + spacing;
    }
    if (perRow < 0) perRow = tabCount;

    if (perRow == 0) {
        // One tab per row, each as wide as the row allows.
        result.perRow = 1;
        result.rows = tabCount;
        result.rowStarts.clear();
        for (int tab = 0; tab < tabCount; ++tab) result.rowStarts.push_back(tab);
        result.width = std::max(available - 1, 0);
        return result;
    }
    result.perRow = perRow;
    result.width = (available - (perRow - 1) * spacing) / perRow - 1;
    return result;
}

Box GrowDialog(Box window, int band, int rows, int rowOffset, int screenHeight) {
    window.bottom += band;
    window.left -= rowOffset * (rows - 1);
    // Moves the window right without changing its width: a left of -11 becomes 0 and right grows
    // by 11.
    if (window.left < 0) {
        window.right -= window.left;
        window.left = 0;
    }
    if (window.bottom > screenHeight) {
        const int excess = window.bottom - screenHeight;
        window.top -= excess;
        window.bottom -= excess;
    }
    return window;
}

int RowOfTab(const std::vector<int>& rowStarts, int perRow, int tab) {
    for (std::size_t i = 0; i < rowStarts.size(); ++i) {
        if (rowStarts[i] <= tab && rowStarts[i] + perRow > tab) return static_cast<int>(i);
    }
    return -1;
}

void BringRowToFront(std::vector<int>& rowStarts, int perRow, int tab) {
    const int row = RowOfTab(rowStarts, perRow, tab);
    // Rotating keeps the cyclic order: {0, 2, 4} with tab 2 becomes {2, 4, 0}. A tab in the front
    // row or in no row changes nothing.
    if (row >= 1) std::rotate(rowStarts.begin(), rowStarts.begin() + row, rowStarts.end());
}

int NextTab(int current, int count) {
    if (count <= 0) return current;
    return current + 1 >= count ? 0 : current + 1;
}

int PreviousTab(int current, int count) {
    if (count <= 0) return current;
    return current - 1 < 0 ? count - 1 : current - 1;
}

}  // namespace dialogs
