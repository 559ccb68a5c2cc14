/*
 * Keeps a drive's figures and texts in the button and draws them from there. Refresh is the step
 * that queries the disk; OnPaint and OnMouseMove work from the stored result, so painting and
 * hovering never wait for a drive. Constructor and destructor enter and remove the tool in one
 * static list, which RefreshAll uses to reach the tools.
 */
#include "tools/DriveTool.h"

#include <algorithm>

#include "app/Settings.h"
#include "shell/BarView.h"
#include "items/Bubble.h"
#include "items/ButtonPainter.h"
#include "kit/Handles.h"
#include "shell/Palette.h"
#include "tools/DiskQuery.h"

namespace tools {

namespace {

// The pointers are not owned: each is valid because the destructor takes it out again.
std::vector<DriveTool*>& List() {
    static std::vector<DriveTool*> list;
    return list;
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

}  // namespace

DriveTool::DriveTool(shell::BarView& bar, app::Settings& settings, items::ItemList& items,
                     const shell::Palette& palette, shell::HelpRouter& help, items::ButtonHost& host,
                     const app::BarItem& item)
    : ItemButton(bar, settings, items, palette, help, host, item) {
    List().push_back(this);
}

DriveTool::~DriveTool() {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

app::BarItem DriveTool::NewItem(char letter, int group) {
    app::BarItem item;
    item.path = std::string(app::ToolIdText(app::ToolId::Drive));
    // Refresh reads the letter back from here through DriveLetterOf.
    item.parameters = std::string(1, letter);
    item.title = "Disk Tool";
    item.owningGroup = group;
    item.showInAllGroups = false;
    return item;
}

const std::vector<DriveTool*>& DriveTool::All() { return List(); }

void DriveTool::RefreshAll() {
    // A copy: nothing here removes a tool, but the list must not be walked while it could change.
    const std::vector<DriveTool*> tools = List();
    for (DriveTool* tool : tools) tool->Refresh();
}

// The letter comes first because the query depends on it, and the texts follow from the new
// figures. DriveLetterOf also puts the item's own parameters into upper case.
void DriveTool::Refresh() {
    letter_ = tools::DriveLetterOf(Item().parameters);
    disk_ = tools::QueryDisk(letter_);
    totalText_ = tools::SizeText(disk_.total);
    freeText_ = tools::SizeText(disk_.free);
    // The figures are updated even without a window. The check matters because InvalidateRect with
    // a null handle redraws all windows.
    if (IsAlive()) ::InvalidateRect(hwnd_, nullptr, TRUE);
}

void DriveTool::OnPaint(kit::PaintDC& dc) {
    const shell::Palette& palette = GetPalette();
    RECT c{};
    ::GetClientRect(hwnd_, &c);

    kit::Selection font(dc, palette.LargeFont() ? static_cast<HGDIOBJ>(palette.LargeFont()) : ::GetStockObject(SYSTEM_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextAlign(dc, TA_CENTER | TA_TOP);
    const std::string label = std::string(1, letter_) + ":";
    ::TextOutA(dc, c.right / 2, 0, label.c_str(), static_cast<int>(label.size()));

    const tools::DriveGauge g = tools::DriveToolGauge(GetSettings().iconSize, c.left, c.top, c.right, c.bottom, disk_);
    kit::Selection pen(dc, ::GetStockObject(BLACK_PEN));
    for (int x : g.gridX) Line(dc, x, g.gridTop, x, g.gridBottom);

    const HGDIOBJ white = ::GetStockObject(WHITE_PEN);
    const HGDIOBJ shadow = palette.ShadowPen() ? static_cast<HGDIOBJ>(palette.ShadowPen()) : ::GetStockObject(BLACK_PEN);
    const int L = g.left, R = g.right, top = g.top, bottom = g.bottom, x = g.x;
    // In mono the used part gets neither fill nor edges and keeps the background.
    if (!palette.Mono()) {
        // FillRect leaves out the right and bottom edges. With L = 2, R = 36 and x = 8 this fills
        // columns 11 to 34, between the free part's edge at 10 and the white edge at 35.
        const RECT used{L + x + 1, top, R - 1, bottom};
        ::FillRect(dc, &used, palette.HighBrush());
        ::SelectObject(dc, white);
        // LineTo leaves out its end point, so the next LineTo goes on from the corner and draws
        // it. White below and to the right with shadow on top makes the part look sunken.
        Line(dc, L + x + 1, bottom - 1, R - 1, bottom - 1);
        ::LineTo(dc, R - 1, top);
        ::SelectObject(dc, shadow);
        Line(dc, L + x + 1, top, R, top);
    }
    // With x = 0, as after a failed query, the raised edges would otherwise still leave a sliver
    // that looks free.
    if (x > 0) {  // a free part
        const RECT free{L + 1, top, L + x, bottom};
        ::FillRect(dc, &free, palette.LowBrush());
        ::SelectObject(dc, white);
        Line(dc, L, top, L + x + 1, top);
        Line(dc, L, top, L, bottom - 1);
        ::SelectObject(dc, shadow);
        Line(dc, L + 1, bottom - 1, L + x + 1, bottom - 1);
        Line(dc, L + x, top + 1, L + x, bottom - 1);
    }
    if (IsCurrent()) items::PaintCurrentFrame(dc, c.right, c.bottom);
    // The selections put the previous pen and font back.
}

void DriveTool::OnMouseMove(POINT at, UINT keys) {
    // Tucked away or pressed: the plain button's handling; the picture shows no pressed state.
    if (Bar().TuckedAway() || ButtonHeld()) {
        items::ItemButton::OnMouseMove(at, keys);
        return;
    }
    if (items::BubblesWanted(GetSettings().showTitles)) items::ShowBubble(hwnd_, tools::BubbleTitle(letter_, disk_), tools::BubbleText(disk_));
}

}  // namespace tools
