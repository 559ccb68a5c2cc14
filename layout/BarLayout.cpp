/*
 * Works out how many whole cells the bar holds, where each one lies and how large the window must
 * be. PlanLayout turns a window size into a grid, lets the auto-size mode adjust it, converts it
 * back to client and window sizes and places the cells in the new width. Both directions take off
 * and add the same amounts, so a size that already fits its grid comes back unchanged. The later
 * functions work on whole window rectangles: tucking away, keeping on a monitor, growing and the
 * customized minimize.
 */
#include "layout/BarLayout.h"

#include <algorithm>

namespace layout {

int TitleRowHeight(app::TitleMode showTitles) {
    return showTitles == app::TitleMode::Yes || showTitles == app::TitleMode::Both ? 15 : 0;
}

Size CellSize(int iconWidth, int iconHeight, int titleRow, int frame) {
    return {iconWidth + frame, titleRow + iconHeight + frame};
}

namespace {
// What the layout's client height holds besides the tab strip and the cells: the caption (the
// layout counts a standard caption in the client), and under a standard caption the row the first
// cell keeps below it as well, so the last row keeps its bottom border.
int LayoutBand(const LayoutMetrics& m) { return m.captionHeight + (m.halfCaption ? 0 : 1); }
}  // namespace

Point LayoutMetrics::FirstCell() const {
    // A half-height caption is painted inside the client, so the cells start below it; a standard
    // caption lies outside the client and leaves one row free.
    return {tabStripWidth, halfCaption ? tabStripHeight + captionHeight : tabStripHeight + 1};
}

int CellsPerRow(int clientWidth, const LayoutMetrics& m) {
    const int width = m.Cell().cx;
    if (width <= 0) return 1;
    const int room = clientWidth - m.tabStripWidth;
    // With 38-pixel cells, a room of 114 gives three cells and 113 gives two.
    return room < width ? 1 : room / width;
}

int RowsNeeded(int cells, int perRow) {
    if (cells <= 0) return 1;
    perRow = std::max(1, perRow);
    // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows.
    return (cells + perRow - 1) / perRow;
}

std::vector<PlacedCell> PlaceCells(const CellSet& cells, int clientWidth, const LayoutMetrics& m) {
    const Size cell = m.Cell();
    const Point first = m.FirstCell();
    std::vector<PlacedCell> out;
    out.reserve(static_cast<std::size_t>(std::max(0, cells.Count())));
    int x = first.x, y = first.y;
    // One step between consecutive cells: a new row when the next cell would not fit completely.
    auto place = [&](CellKind kind, int item) {
        if (!out.empty()) {
            // x is still the left edge of the cell just placed, so the next one ends at x + 2 *
            // cell.cx. With 38-pixel cells and a client 114 wide, cells go to 0, 38 and 76; then
            // 76 + 76 = 152 is too wide and a row starts. The first cell skips this test and is
            // placed however narrow the client is.
            if (x + 2 * cell.cx > clientWidth) {
                x = m.tabStripWidth;
                y += cell.cy;
            } else {
                x += cell.cx;
            }
        }
        PlacedCell c;
        c.kind = kind;
        c.item = item;
        if (kind == CellKind::Preferences) {
            // A half-height button, a little below the cell's top.
            const int top = y + m.cellFrame + 1;
            // With a 32-pixel icon, no title row and a frame of 6, the button is 16 + 6 = 22 high,
            // yet it still uses up a whole cell of the grid.
            c.rect = {x, top, x + cell.cx, top + (m.titleRow + m.iconHeight) / 2 + m.cellFrame};
        } else {
            c.rect = {x, y, x + cell.cx, y + cell.cy};
        }
        out.push_back(c);
    };
    if (cells.clock) place(CellKind::Clock, 0);
    if (cells.memory) place(CellKind::Memory, 0);
    if (cells.preferences) place(CellKind::Preferences, 0);
    for (int i = 0; i < cells.items; ++i) place(CellKind::Item, i);
    return out;
}

Grid GridForWindow(Size window, const LayoutMetrics& m) {
    const Size cell = m.Cell();
    Grid g;
    if (cell.cx > 0) g.columns = std::max(0, (window.cx - m.nonClientWidth - m.tabStripWidth) / cell.cx);
    if (cell.cy > 0)
        g.rows = std::max(0, (window.cy - m.nonClientHeight - LayoutBand(m) - m.tabStripHeight) / cell.cy);
    return g;
}

Grid GridForClient(Size client, const LayoutMetrics& m) {
    const Size cell = m.Cell();
    // The client size reported by Windows leaves out a standard caption, so CellBand is taken off
    // here and not LayoutBand, which counts that caption.
    const int band = m.CellBand();
    Grid g;
    if (cell.cx > 0) g.columns = std::max(0, (client.cx - m.tabStripWidth) / cell.cx);
    if (cell.cy > 0) g.rows = std::max(0, (client.cy - m.tabStripHeight - band) / cell.cy);
    return g;
}

Size ClientSizeFor(Grid g, const LayoutMetrics& m) {
    const Size cell = m.Cell();
    return {g.columns * cell.cx + m.tabStripWidth, g.rows * cell.cy + m.tabStripHeight + LayoutBand(m)};
}

Size WindowSizeFor(Grid g, const LayoutMetrics& m) {
    const Size client = ClientSizeFor(g, m);
    return {client.cx + m.nonClientWidth, client.cy + m.nonClientHeight};
}

LayoutResult PlanLayout(const LayoutInput& in, Size window) {
    const LayoutMetrics& m = in.metrics;
    LayoutResult r;
    r.cellsInUse = in.cells.Count();
    r.grid = GridForWindow(window, m);
    switch (in.autoSize) {
        case app::AutoSize::Vertical:
            if (!in.customMinimized) {
                // A bar narrower than one cell would hide every cell; keep one column.
                if (r.cellsInUse > 0) r.grid.columns = std::max(1, r.grid.columns);
                const int width = ClientSizeFor(r.grid, m).cx;
                r.grid.rows = RowsNeeded(r.cellsInUse, CellsPerRow(width, m));
            }
            break;
        case app::AutoSize::Horizontal:
            r.grid.rows = std::max(1, r.grid.rows);
            // The rows stay and the columns follow, rounded up: 7 cells in 2 rows need 4 columns.
            // Without cells the width shrinks to the tab strip and frame.
            r.grid.columns = r.cellsInUse == 0 ? 0 : (r.cellsInUse + r.grid.rows - 1) / r.grid.rows;
            break;
        case app::AutoSize::None:
            break;
    }
    r.client = ClientSizeFor(r.grid, m);
    r.window = WindowSizeFor(r.grid, m);
    r.cells = PlaceCells(in.cells, r.client.cx, m);
    // This may exceed grid.rows, for example with AutoSize::None, where cells that do not fit are
    // still placed below; GrowToShowRows uses the difference.
    r.rows = RowsNeeded(r.cellsInUse, CellsPerRow(r.client.cx, m));
    return r;
}

// With 38-pixel cells and no tab strip, a client 130 wide snaps to three columns, 114, plus the
// non-client width.
Size SnapUserSize(Size client, const LayoutMetrics& m) { return WindowSizeFor(GridForClient(client, m), m); }

std::optional<Size> MinTrackSize(const LayoutMetrics& m, bool anyItemButton) {
    if (!anyItemButton) return std::nullopt;
    // The same sum as WindowSizeFor gives for a grid of one column and one row, so the two must
    // change together.
    return Size{m.nonClientWidth + m.tabStripWidth + m.iconWidth + m.cellFrame,
                m.nonClientHeight + m.tabStripHeight + m.titleRow + m.cellFrame + LayoutBand(m) + m.iconHeight};
}

Rect TuckAwayRect(const Rect& window, const Rect& monitor) {
    const int w = window.Width(), h = window.Height();
    Rect r = window;
    // A bar at least as high as it is wide goes to the left or right edge, any other to the top or
    // bottom. On a monitor from 0 to 1920, a tall bar 50 wide at left 100 moves to -42, so its
    // right edge lies at 8.
    if (h >= w) {
        r.left = window.left - monitor.left < monitor.Width() / 2 ? monitor.left + 8 - w : monitor.right - 8;
        r.right = r.left + w;
    } else {
        r.top = window.top - monitor.top > monitor.Height() / 2 ? monitor.bottom - 8 : monitor.top + 8 - h;
        r.bottom = r.top + h;
    }
    return r;
}

Rect KeepCaptionOnMonitor(const Rect& window, int captionHeight, const Rect& monitor) {
    constexpr long long kOverRightEdge = 20;
    // In 64 bits: a stored rectangle may hold any numbers.
    const long long left = window.left, top = window.top;
    const long long right = window.right, width = right - left;
    // The window's bottom edge is not tested: a bar whose lower rows hang below the monitor stays
    // in place as long as its caption shows.
    const bool shows = width > 0 && left >= monitor.left && right <= monitor.right + kOverRightEdge &&
                       top >= monitor.top && top + captionHeight <= monitor.bottom;
    return shows ? window : KeepOnMonitor(window, monitor);
}

Rect KeepOnMonitor(const Rect& window, const Rect& monitor) {
    const long long left = window.left, top = window.top;
    // The size is limited before the position, so that monitor.right - w cannot fall below
    // monitor.left, which clamp requires. An inverted rectangle gets size 0. On a monitor from 0
    // to 1920, a window from 1800 to 2000 keeps its width of 200 and moves to 1720.
    const long long w = std::clamp<long long>(static_cast<long long>(window.right) - left, 0, monitor.Width());
    const long long h = std::clamp<long long>(static_cast<long long>(window.bottom) - top, 0, monitor.Height());
    const long long x = std::clamp<long long>(left, monitor.left, monitor.right - w);
    const long long y = std::clamp<long long>(top, monitor.top, monitor.bottom - h);
    return Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h)};
}

std::optional<Rect> GrowToShowRows(const Rect& window, int rowsInUse, const LayoutMetrics& m, const Rect& monitor) {
    Grid g = GridForWindow(Size{window.Width(), window.Height()}, m);
    if (rowsInUse <= g.rows) return std::nullopt;
    g.rows = rowsInUse;
    // Just the bottom edge is computed anew; KeepOnMonitor then moves the window up if it reaches
    // too low.
    const Rect taller{window.left, window.top, window.right, window.top + WindowSizeFor(g, m).cy};
    return KeepOnMonitor(taller, monitor);
}

MinimizeStep ToggleCustomMinimize(const MinimizeState& s) {
    MinimizeStep step;
    // The state is carried over first, so Restore and Minimize hand it back unchanged.
    step.customMinimized = s.customMinimized;
    step.saved = s.saved;
    step.iconized = s.iconized;
    if (s.minimized || s.customMinimized) {
        // customMinimized is tested as well, so a bar shrunk while the setting was on still leaves
        // through LeaveCustom after the setting is turned off.
        if (!s.customizedSetting && !s.customMinimized) {
            step.kind = MinimizeStep::Restore;
            return step;
        }
        // Where the user left the small bar becomes the iconized rectangle.
        step.kind = MinimizeStep::LeaveCustom;
        step.iconized = s.window;
        step.moveTo = s.saved;
        step.customMinimized = false;
        return step;
    }
    if (!s.customizedSetting) {
        step.kind = MinimizeStep::Minimize;
        return step;
    }
    step.kind = MinimizeStep::EnterCustom;
    step.customMinimized = true;
    // The full-size rectangle is kept here because LeaveCustom moves the window back to it.
    step.saved = s.window;
    step.iconized = KeepOnMonitor(s.iconized, s.iconizedMonitor);
    step.moveTo = step.iconized;
    return step;
}

}  // namespace layout
