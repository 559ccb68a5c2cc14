/*
 * Shows the processor load in a bar cell, as a number or as a gauge, and lets the user configure
 * it. The figure is not kept here: painting and the mouse bubble each fetch the idle fraction from
 * the reader held by the tool windows and turn it into usage or throttle by the settings.
 * OpenProperties copies the settings into a dialog and, on OK, writes them back, restarts the
 * timer, repaints and saves. The two dialogs at the end send their help buttons to the shared help
 * router.
 */
#include "tools/PerformanceTool.h"

#include <string>
#include <utility>

#include "shell/BarView.h"
#include "items/ButtonHost.h"
#include "items/ButtonPainter.h"
#include "items/ItemList.h"
#include "kit/DataExchange.h"
#include "kit/Resources.h"
#include "resource.h"
#include "shell/Palette.h"
#include "tools/GaugePlan.h"
#include "tools/PerfReader.h"
#include "tools/PerfSample.h"
#include "tools/TextFit.h"
#include "tools/ToolCallPoints.h"
#include "tools/ToolPaint.h"
#include "tools/ToolWindows.h"

namespace tools {

namespace {

// In the other title modes OnMouseMove shows no bubble.
bool BubbleWanted(app::TitleMode mode) { return mode == app::TitleMode::Popup || mode == app::TitleMode::Both; }

void DrawText(HDC dc, int x, int y, const std::string& text) {
    ::TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

// ---- the tool ----

PerformanceTool::PerformanceTool(shell::BarView& bar, app::Settings& settings, items::ItemList& items,
                                 const shell::Palette& palette, shell::HelpRouter& help, items::ButtonHost& host,
                                 ToolWindows& tools, const app::BarItem& item)
    : ItemButton(bar, settings, items, palette, help, host, item), tools_(tools) {}

PerformanceTool::~PerformanceTool() { StopTimerIfMine(); }

// Runs on WM_DESTROY and again from the destructor. The timer belongs to whichever tool the item
// list holds as Perf, so a tool that has been replaced must not stop its successor's.
void PerformanceTool::StopTimerIfMine() {
    if (ItemModel().Tool(app::ToolId::Perf) != this) return;
    tools_.StopPerfTimer();
}

bool PerformanceTool::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message == WM_DESTROY) StopTimerIfMine();  // the button's own clean-up follows
    // WM_DESTROY is passed on as well, so the base class still gets it.
    return items::ItemButton::Route(m, result);
}

void PerformanceTool::RepaintFigure() {
    if (!IsAlive()) return;
    // The number is drawn with a transparent background, so without erasing, the new digits would
    // land on top of the old ones.
    if (GetSettings().perfNumerical) {
        ::InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }
    RECT strip{};
    ::GetClientRect(hwnd_, &strip);
    // Only the band of the gauge is repainted, and without erasing, which avoids flicker. A cell
    // 40 high repaints rows 7 to 34.
    strip.top += 7;
    strip.bottom -= 5;
    ::InvalidateRect(hwnd_, &strip, FALSE);
}

void PerformanceTool::OnPaint(kit::PaintDC& dc) {
    const app::Settings& settings = GetSettings();
    const shell::Palette& palette = GetPalette();
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const int w = client.right, h = client.bottom;
    const float idle = tools_.Reader().IdleFraction();
    const std::string label = settings.perfUsage ? "Usage" : "Throttle";
    // The font found in the DC is put back at the end, so none of the fonts chosen here stays
    // selected.
    const HGDIOBJ before = ::SelectObject(dc, palette.SmallFont());
    ::SetBkMode(dc, TRANSPARENT);

    // A text wider than the cell is narrowed to it rather than cut at both sides.
    const int room = w;
    if (settings.perfNumerical) {
        ::SetTextColor(dc, RGB(0, 0, 0));
        const std::string percent = PercentText(ShownPercent(idle, settings.perfUsage));
        ::SelectObject(dc, palette.LargeFont());
        // The result is empty when no narrower font is wanted, and the large font then stays
        // selected. It lives until the end of this branch, so a palette font has to be selected
        // again before that.
        const kit::Font narrowPercent = NarrowedToFit(dc, palette.LargeFont(), percent, room);
        if (narrowPercent) ::SelectObject(dc, narrowPercent.get());
        const SIZE p = TextSize(dc, percent);
        DrawText(dc, CentredLeft(w, p.cx), 1, percent);
        ::SelectObject(dc, palette.SmallFont());
        const kit::Font narrowLabel = NarrowedToFit(dc, palette.SmallFont(), label, room);
        if (narrowLabel) ::SelectObject(dc, narrowLabel.get());
        const SIZE l = TextSize(dc, label);
        const int x = CentredLeft(w, l.cx);
        // The label starts at the height of the number's text, so a change of the number's font
        // moves the label with it.
        DrawText(dc, x, p.cy, label);
        labelArea_ = RECT{x, p.cy, x + l.cx, p.cy + l.cy};
        ::SelectObject(dc, palette.SmallFont());
    } else {
        const kit::Font narrowLabel = NarrowedToFit(dc, palette.SmallFont(), label, room);
        if (narrowLabel) ::SelectObject(dc, narrowLabel.get());
        const SIZE l = TextSize(dc, label);
        // An idle fraction of 0.25 fills the gauge to 0.75 as usage and to 0.25 as throttle.
        double f = settings.perfUsage ? 1.0 - idle : idle;
        if (f < 0.0) f = 0.0;
        DrawGauge(dc, palette, PerfGaugePlan(w, h, f, settings.perfUsage));
        // Emptied first, so with small icons, where no label is drawn, no old rectangle remains.
        labelArea_ = RECT{};
        if (settings.iconSize > 16) {
            // A tick repaints the gauge without erasing: smoothed text drawn again over itself
            // grows darker, so its place is erased first.
            const int x = CentredLeft(w, l.cx), y = h - l.cy - 2;
            // One pixel wider than the text on the right. FillRect accepts the class background
            // either as a brush or as a system colour index plus one.
            const RECT behind{x, y, x + l.cx + 1, y + l.cy};
            ::FillRect(dc, &behind, reinterpret_cast<HBRUSH>(::GetClassLongPtrA(hwnd_, GCLP_HBRBACKGROUND)));
            DrawText(dc, x, y, label);
            labelArea_ = RECT{x, y, x + l.cx, y + l.cy};
        }
        ::SelectObject(dc, palette.SmallFont());
    }
    // Drawn last, so that the gauge and the label can't cover the frame.
    if (IsCurrent()) items::PaintCurrentFrame(dc, w, h);
    ::SelectObject(dc, before);
}

void PerformanceTool::OnMouseMove(POINT, UINT) {
    // While the bar is tucked away, a mouse move only hands it the focus and no bubble appears.
    if (Bar().TuckedAway()) {
        ::SetFocus(Bar().Handle());
        return;
    }
    const app::Settings& settings = GetSettings();
    if (!BubbleWanted(settings.showTitles)) return;
    const std::string figure = PercentText(ShownPercent(tools_.Reader().IdleFraction(), settings.perfUsage));
    ShowToolBubble(hwnd_, "Performance Tool", (settings.perfUsage ? "CPU Usage: " : "CPU Throttle: ") + figure);
}

void PerformanceTool::OpenProperties() {
    app::Settings& settings = GetSettings();
    PerfConfigDialog dialog(Help());
    // The radio values are positions within their groups: 0 is usage or the number, 1 is throttle
    // or the gauge. The code after OK translates them back the same way.
    dialog.loadType = settings.perfUsage ? 0 : 1;
    dialog.display = settings.perfNumerical ? 0 : 1;
    dialog.allGroups = settings.alwaysShowPerf;
    dialog.period = settings.perfTimer;
    // The modal box keeps dispatching messages, so this tool can be destroyed before DoModal
    // returns. The window handle and the list are therefore taken into locals now, and no member
    // is touched until the check below has passed.
    const HWND hwnd = hwnd_;
    items::ItemList& list = ItemModel();  // the list outlives this tool, which the box may see go
    if (dialog.DoModal(hwnd) != IDOK) return;
    // The comparison uses `this` only as an address, which is all that may be done with it here. A
    // tool created in the meantime also fails the test, and the entries are then dropped.
    if (!::IsWindow(hwnd) || list.Tool(app::ToolId::Perf) != this) return;  // the tool went while the box was up

    settings.perfTimer = dialog.period;
    tools_.StartPerfTimer(dialog.period);
    settings.perfNumerical = dialog.display == 0;
    settings.perfUsage = dialog.loadType != 1;
    settings.alwaysShowPerf = dialog.allGroups;
    ::InvalidateRect(hwnd_, nullptr, TRUE);
    // Comes after alwaysShowPerf has been stored, so that selecting the group again works with the
    // new value.
    list.SelectGroup(list.CurrentGroup());
    Host().SaveAll(true, true);
}

// ---- the configuration dialog ----

const kit::MessageTable<PerfConfigDialog> PerfConfigDialog::messages_ = {
    kit::OnCommand<&PerfConfigDialog::OnHelp>(IDC_PERF_HELP),
};

PerfConfigDialog::PerfConfigDialog(shell::HelpRouter& help)
    : kit::Dialog(IDD_PERF_CONFIG), help_(help), helpContext_(help, HELP_PERF_CONFIG) {}

PerfConfigDialog::~PerfConfigDialog() = default;

// The period's limits are those of ClampPerfPeriod, and each radio group has two buttons counted
// from the one named here.
void PerfConfigDialog::DoDataExchange(kit::DataExchange& dx) {
    dx.Radio(IDC_PERF_USAGE, 2, loadType);
    dx.Radio(IDC_PERF_NUMERICAL, 2, display);
    dx.Check(IDC_PERF_ALL_GROUPS, allGroups);
    dx.Unsigned(IDC_PERF_PERIOD, period, 500, 60000);
}

bool PerfConfigDialog::Route(const kit::Msg& m, LRESULT& result) {
    // The dialog's own table is asked first; the base class sees only what the table did not
    // handle.
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void PerfConfigDialog::OnHelp() { help_.Open(hwnd_, HELP_PERF_CONFIG); }

// ---- the error box ----

const kit::MessageTable<PerfErrorDialog> PerfErrorDialog::messages_ = {
    kit::OnCommand<&PerfErrorDialog::OnHelp>(IDC_PERF_ERROR_HELP),
};

PerfErrorDialog::PerfErrorDialog(shell::HelpRouter& help)
    : kit::Dialog(IDD_PERF_ERROR), help_(help), helpContext_(help, HELP_PERF_ERROR) {}

PerfErrorDialog::~PerfErrorDialog() = default;

bool PerfErrorDialog::OnInitDialog() {
    // The text comes from the string table when the box opens, not from the dialog template.
    SetItemText(IDC_PERF_ERROR_TEXT, kit::LoadText(IDS_PERF_ERROR));
    return true;
}

bool PerfErrorDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void PerfErrorDialog::OnHelp() { help_.Open(hwnd_, HELP_PERF_ERROR); }

}  // namespace tools
