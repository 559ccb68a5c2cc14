/*
 * Offers a tab for each listed drive and shows the chosen drive's figures as texts and as a bar
 * chart. Setting up the dialog gathers the drive types and turns them into tabs; selecting a tab
 * queries that drive and stores its letter and figures. Painting reads only those stored values,
 * so a repaint never asks the disk again. The chart is drawn straight onto the dialog, within the
 * rectangle of a placeholder control.
 */
#include "tools/DiskInfoDialog.h"

#include "kit/Handles.h"
#include "resource.h"
#include "shell/Palette.h"
#include "tools/DiskQuery.h"

namespace tools {

namespace {

// LineTo leaves out the end point, so a line to x2 colours columns up to x2 - 1.
void Line(HDC dc, int x1, int y1, int x2, int y2) {
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

}  // namespace

DiskInfoDialog::DiskInfoDialog(HWND parent, const shell::Palette& palette, char opensOn)
    : TabbedDialog(IDD_DISK_INFO, parent, 0, true), palette_(palette), opensOn_(opensOn) {}

void DiskInfoDialog::Show(HWND parent, const shell::Palette& palette, char opensOn) {
    DiskInfoDialog dialog(parent, palette, opensOn);
    dialog.Run();
}

bool DiskInfoDialog::OnInitDialog() {
    std::vector<unsigned> types;
    // One type per letter, in order and including missing drives, so index 0 is A and index 25 is
    // Z.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        types.push_back(::GetDriveTypeA(tools::RootPath(letter).c_str()));
    const tools::DiskTabs tabs = tools::DiskTabsOf(types, opensOn_);
    std::vector<std::string> labels, pages;
    for (char letter : tabs.letters) {
        labels.push_back(std::string(1, letter) + ":");
        // Only the first tab names a page; the others pass an empty name because they share it.
        pages.push_back(pages.empty() ? "DISKINFO" : "");
    }
    SetPages(labels, pages, IDC_PAGE_AREA, tabs.first);
    return dialogs::TabbedDialog::OnInitDialog();
}

void DiskInfoDialog::TabSelected(int, const std::string& label) {
    if (label.empty()) return;
    letter_ = label[0];
    // This can hold the dialog for about a second when the drive is slow to answer.
    disk_ = tools::QueryDisk(letter_);
    const tools::DiskInfoTexts texts = tools::DiskInfoLines(letter_, disk_);
    SetItemText(IDC_DISK_DRIVE, texts.drive);
    SetItemText(IDC_DISK_TOTAL, texts.total);
    SetItemText(IDC_DISK_FREE, texts.free);
    SetItemText(IDC_DISK_SECTOR, texts.sector);
    // The chart's control does not draw the bars, so its rectangle is invalidated on the dialog
    // itself; the erase removes the previous drive's bars and the resulting WM_PAINT brings
    // `PaintChart`.
    if (HWND chart = Item(IDC_DISK_CHART)) {
        RECT r{};
        ::GetWindowRect(chart, &r);
        ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        ::RedrawWindow(hwnd_, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

bool DiskInfoDialog::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message == WM_PAINT) {
        // The tabs first, then the chart over the page.
        const bool handled = dialogs::TabbedDialog::Route(m, result);
        PaintChart();
        return handled;
    }
    return dialogs::TabbedDialog::Route(m, result);
}

void DiskInfoDialog::PaintChart() {
    HWND chart = Item(IDC_DISK_CHART);
    // A zero letter means no tab has been selected yet, so there are no figures to draw.
    if (!chart || !letter_) return;
    RECT frame{};
    ::GetWindowRect(chart, &frame);
    ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&frame), 2);
    const tools::ChartGauge g = tools::DiskInfoChart(frame.left, frame.top, frame.right, frame.bottom, disk_);

    kit::WindowDC dc(hwnd_);
    kit::Selection pen(dc, ::GetStockObject(BLACK_PEN));
    // Drawn before the bars, which cover the middle: the grid reaches 6 pixels beyond them at top
    // and bottom.
    for (int x : g.gridX) Line(dc, x, g.top + 4, x, g.bottom - 4);

    const HGDIOBJ white = ::GetStockObject(WHITE_PEN);
    // Without a shadow pen in the palette, black serves for the dark edges.
    const HGDIOBJ shadow = palette_.ShadowPen() ? static_cast<HGDIOBJ>(palette_.ShadowPen()) : ::GetStockObject(BLACK_PEN);
    const int top = g.top + 10, bottom = g.bottom - 10;
    // `g.x` is the width of the free part. With `g.left` 10, `g.right` 110 and `g.x` 30, the free
    // bar with its edges takes columns 10 to 40 and the used bar 41 to 109. In mono the used part
    // stays unfilled.
    if (!palette_.Mono()) {
        // The used part, sunken.
        const int left = g.left + g.x + 1, right = g.right - 1;
        const RECT used{left, top, right, bottom};
        ::FillRect(dc, &used, palette_.HighBrush());
        ::SelectObject(dc, white);
        Line(dc, left, bottom - 1, right, bottom - 1);
        Line(dc, left + 1, bottom, right - 1, bottom);
        Line(dc, right, top, right, bottom);
        Line(dc, right - 1, top, right - 1, bottom);
        ::SelectObject(dc, shadow);
        // After the white edges, so that the shadow takes the top right corner; right + 1 makes
        // the line include column `right`.
        Line(dc, left, top, right + 1, top);
        Line(dc, left, top + 1, right + 1, top + 1);
    }
    if (g.x <= 0) return;  // no free part at all
    // The free part, raised.
    const int left = g.left + 1, right = g.left + g.x;
    const RECT free{left, top, right, bottom};
    ::FillRect(dc, &free, palette_.LowBrush());
    ::SelectObject(dc, white);
    Line(dc, left, top, right, top);
    Line(dc, left, top + 1, right, top + 1);
    Line(dc, left - 1, top, left - 1, bottom);
    Line(dc, left, top, left, bottom);
    ::SelectObject(dc, shadow);
    Line(dc, left, bottom - 1, right, bottom - 1);
    Line(dc, left, bottom - 2, right, bottom - 2);
    Line(dc, right, top, right, bottom);
    Line(dc, right - 1, top, right - 1, bottom);
}

}  // namespace tools
