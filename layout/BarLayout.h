// Grid arithmetic of the bar: cell sizes, the order and places of the cells, the window size that
// holds a whole number of cells, the snap of a size chosen by the user, the smallest tracking size,
// tuck-away positions and the customized minimize. Pure: the shell reads the system metrics and the
// settings, calls these, and applies the result with MoveWindow / SetWindowPos.
#pragma once
#include <optional>
#include <vector>

#include "app/Settings.h"

namespace layout {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
};

struct Size {
    int cx = 0, cy = 0;
    friend bool operator==(Size a, Size b) { return a.cx == b.cx && a.cy == b.cy; }
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// Height of the title row under each icon: 15 when titles are drawn under the icons
// ("ShowTitles" "Yes" or "Both"), else 0.
int TitleRowHeight(app::TitleMode showTitles);

// A cell is the icon plus its frame (6 pixels each way at 96 DPI), plus the title row below the icon.
constexpr int kCellFrame = 6;
Size CellSize(int iconWidth, int iconHeight, int titleRow, int frame = kCellFrame);

// Everything the layout needs to know about the bar, read by the shell at each layout.
struct LayoutMetrics {
    int iconWidth = 32, iconHeight = 32;
    int titleRow = 0;
    int cellFrame = kCellFrame;  // at the bar's DPI
    int tabStripWidth = 0, tabStripHeight = 0;
    int captionHeight = 0;  // SM_CYCAPTION, or SM_CYCAPTION / 2 with the half-height caption
    bool halfCaption = true;
    // What AdjustWindowRect adds for WS_POPUP | WS_VISIBLE | WS_BORDER | WS_THICKFRAME without menu
    // (2 x SM_CXFRAME by 2 x SM_CYFRAME on the systems we know). Taking the very numbers the shell
    // converts with keeps window size -> grid -> window size exact.
    int nonClientWidth = 0, nonClientHeight = 0;

    Size Cell() const { return CellSize(iconWidth, iconHeight, titleRow, cellFrame); }
    // Client coordinates of the first cell.
    Point FirstCell() const;
    // The rows of the real client area above the cells, under the top tab strip: the half-height
    // caption's band, or the one row the first cell keeps under a standard caption.
    int CellBand() const { return halfCaption ? captionHeight : 1; }
};

// Which cells exist, in the order they are filled.
struct CellSet {
    bool clock = false;
    bool memory = false;
    bool preferences = false;  // the preferences tool item
    int items = 0;             // buttons visible in the current group
    int Count() const { return (clock ? 1 : 0) + (memory ? 1 : 0) + (preferences ? 1 : 0) + items; }
};

enum class CellKind { Clock, Memory, Preferences, Item };

struct PlacedCell {
    CellKind kind = CellKind::Item;
    int item = 0;  // for items: index among the visible buttons, in item-list order
    Rect rect;     // client coordinates; the preferences tool gets its half-height rectangle
};

// Cells per row for a client of the given width: a row holds as many cells as fit completely,
// and at least one.
int CellsPerRow(int clientWidth, const LayoutMetrics& m);

// Rows the cells need with the given cells per row (at least 1).
int RowsNeeded(int cells, int perRow);

// The placing step: every cell's rectangle for a client of the given width. A new row starts
// when the next cell would not fit completely.
std::vector<PlacedCell> PlaceCells(const CellSet& cells, int clientWidth, const LayoutMetrics& m);

struct Grid {
    int columns = 0, rows = 0;
};

// Whole cells that fit in a window of the given size (frame, caption and tab strips taken off).
Grid GridForWindow(Size window, const LayoutMetrics& m);

// Whole cells that fit in a client area as WM_SIZE reports it. With the half-height caption the
// band is part of the client area and is taken off as well.
Grid GridForClient(Size client, const LayoutMetrics& m);

// The client rectangle's size that holds the grid (caption height included, as the layout style
// has no caption of its own), and the window size AdjustWindowRect makes of it.
Size ClientSizeFor(Grid g, const LayoutMetrics& m);
Size WindowSizeFor(Grid g, const LayoutMetrics& m);

struct LayoutInput {
    LayoutMetrics metrics;
    CellSet cells;
    app::AutoSize autoSize = app::AutoSize::None;
    bool customMinimized = false;  // grow-vertically is not applied then
};

struct LayoutResult {
    int cellsInUse = 0;
    int rows = 0;  // rows the cells occupy in the new client width
    Grid grid;     // the window's new grid
    Size client;   // layout client size (ClientSizeFor)
    Size window;   // the size to move the window to, top-left kept
    std::vector<PlacedCell> cells;
};

// The whole of Relayout for a window of the given size (the shell passes the current size when it
// is asked for 0 by 0). Counting and placing both use the client width the new window will have,
// so the row count of grow-vertically always matches the rows the cells are placed in.
LayoutResult PlanLayout(const LayoutInput& in, Size window);

// The user's WM_SIZE: the window size that holds the whole cells of the new client size. The shell
// then runs PlanLayout with it while its own-size-change flag is set.
Size SnapUserSize(Size client, const LayoutMetrics& m);

// WM_GETMINMAXINFO: the smallest tracking size (one cell); none when no item button exists.
std::optional<Size> MinTrackSize(const LayoutMetrics& m, bool anyItemButton);

// Where TuckAway moves the window: only 8 pixels stay on the monitor the bar is on, at its nearer
// edge along the bar's long side. The size does not change.
Rect TuckAwayRect(const Rect& window, const Rect& monitor);

// The stored place of the bar made safe to show: a bar whose caption (the top `captionHeight`
// rows of the window) lies on `monitor` stays where it is, allowing the 20 pixels over the right
// edge that the stored-position rule accepts; any other is made no larger than the monitor and
// moved just far enough to lie on it. `monitor` is the one nearest to the stored rectangle.
Rect KeepCaptionOnMonitor(const Rect& window, int captionHeight, const Rect& monitor);

// `window` made no larger than `monitor` and moved just far enough to lie wholly on it.
Rect KeepOnMonitor(const Rect& window, const Rect& monitor);

// A bar that sizes itself in no direction has no room for a cell the user has just added (a new
// drive tool): the window taller by the rows its cells occupy beyond its grid (`rowsInUse`, from
// PlanLayout), width kept, then kept on `monitor`. None when every row shows already.
std::optional<Rect> GrowToShowRows(const Rect& window, int rowsInUse, const LayoutMetrics& m, const Rect& monitor);

// Customized minimize (ToggleCustomMinimize).
struct MinimizeState {
    bool minimized = false;         // IsIconic
    bool customMinimized = false;   // shown as its iconized rectangle
    bool customizedSetting = false; // "CustomizedMinimize"
    Rect window;                    // current window rectangle
    Rect saved;                     // the bar's saved rectangle
    Rect iconized;                  // "IconizedRect"
    Rect iconizedMonitor;           // the monitor nearest to the iconized rectangle
};

struct MinimizeStep {
    enum Kind { Restore, Minimize, LeaveCustom, EnterCustom } kind = Restore;
    bool customMinimized = false;  // new state
    Rect saved;                    // new saved rectangle
    Rect iconized;                 // new iconized rectangle
    Rect moveTo;                   // LeaveCustom / EnterCustom: move there, then PlanLayout with its size
};
// The small bar is moved onto its monitor on every edge: a stored rectangle may hold any numbers,
// and the monitor it was left on may be gone.
MinimizeStep ToggleCustomMinimize(const MinimizeState& s);

}  // namespace layout
