/*
 * Draws the time and date in a child window of the bar and hands mouse actions on to the bar and
 * the help. Each paint reads the local time, asks the shared `Chime` whether to sound, then draws
 * both texts and records where they landed. `RepaintText` later invalidates just those recorded
 * areas. The chime is thus driven by painting: a chime minute without a repaint passes in silence.
 */
#include "tools/ClockTool.h"

#include <mmsystem.h>

#include <string>

#include "shell/BarView.h"
#include "items/Launcher.h"
#include "kit/Handles.h"
#include "shell/HelpRouter.h"
#include "shell/Palette.h"
#include "tools/ToolCallPoints.h"
#include "tools/ToolPaint.h"

namespace tools {

namespace {
bool BubbleWanted(app::TitleMode mode) { return mode == app::TitleMode::Popup || mode == app::TitleMode::Both; }
}  // namespace

const kit::MessageTable<ClockTool> ClockTool::messages_ = {
    kit::OnPaint<&ClockTool::OnPaint>(),
    kit::OnMouse<&ClockTool::OnMouseMove>(WM_MOUSEMOVE),
    kit::OnMouse<&ClockTool::OnRightButtonDown>(WM_RBUTTONDOWN),
    kit::OnMouse<&ClockTool::OnRightDoubleClick>(WM_RBUTTONDBLCLK),
    kit::OnMouse<&ClockTool::OnLeftDoubleClick>(WM_LBUTTONDBLCLK),
};

ClockTool::ClockTool(shell::BarView& bar, const app::Settings& settings, const shell::Palette& palette,
                     shell::HelpRouter& help, Chime& chime)
    : bar_(bar), settings_(settings), palette_(palette), help_(help), chime_(chime) {}

bool ClockTool::Create(const std::string& windowClass) {
    // An icon size of 32 gives a cell 38 pixels square.
    const int side = settings_.iconSize + 6;
    return kit::FrameWindow::Create(windowClass, "KovDOK", WS_CHILD | WS_VISIBLE, RECT{0, 0, side, side},
                                    bar_.Handle());
}

bool ClockTool::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

void ClockTool::RepaintAll() {
    if (IsAlive()) ::InvalidateRect(hwnd_, nullptr, TRUE);
}

// Uses the areas of the last paint, which are empty until the first one has run.
void ClockTool::RepaintText() {
    if (!IsAlive()) return;
    ::InvalidateRect(hwnd_, &timeArea_, TRUE);
    ::InvalidateRect(hwnd_, &dateArea_, TRUE);
}

void ClockTool::OnPaint(kit::PaintDC& dc) {
    const app::Settings& settings = settings_;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);

    // SND_ASYNC returns while the sound plays, so the paint is not held up.
    if (chime_.OnRepaint(now.wMinute, settings.chimeType)) ::sndPlaySoundA(settings.chimeSound.c_str(), SND_ASYNC);

    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, items::LaunchIndicatorOn() ? RGB(255, 0, 0) : RGB(0, 0, 0));

    const std::string time = TimeText(now.wHour, now.wMinute, settings.twelveHour);
    // The DC's original font, put back at the end so that none of the fonts selected below stays
    // in it.
    const HGDIOBJ before = ::SelectObject(dc, palette_.LargeFont());
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Text starts at x = 1, so a client width of 38 leaves 37 for it. An empty result keeps the
    // palette's font selected.
    const kit::Font narrow = NarrowedToFit(dc, palette_.LargeFont(), time, client.right - 1);
    if (narrow) ::SelectObject(dc, narrow.get());
    ::TextOutA(dc, 1, 1, time.c_str(), static_cast<int>(time.size()));
    // Measured in the font just drawn with, narrowed or not, so the recorded area matches the
    // text.
    const SIZE t = TextSize(dc, time);
    timeArea_ = RECT{1, 1, 1 + t.cx, 1 + t.cy};

    const std::string date = DateText(now.wDay, now.wMonth, now.wYear, settings.dateFormat);
    ::SelectObject(dc, palette_.SmallFont());
    // The whole date in its cell too, in every format.
    const kit::Font narrowDate = NarrowedToFit(dc, palette_.SmallFont(), date, client.right - 1);
    if (narrowDate) ::SelectObject(dc, narrowDate.get());
    // The date is tucked up under the time: with a text height of 16 the time's area ends at 17
    // and the date starts at 14. The transparent background keeps the date from wiping out the
    // time's last rows.
    const int dateTop = t.cy - 2;
    ::TextOutA(dc, 1, dateTop, date.c_str(), static_cast<int>(date.size()));
    const SIZE d = TextSize(dc, date);
    dateArea_ = RECT{1, dateTop, 1 + d.cx, dateTop + d.cy};
    ::SelectObject(dc, before);
}

void ClockTool::OnMouseMove(POINT, UINT) {
    // While the bar is tucked away, a move over the clock only gives the bar the focus; no bubble
    // is shown.
    if (bar_.TuckedAway()) {
        ::SetFocus(bar_.Handle());
        return;
    }
    if (BubbleWanted(settings_.showTitles)) ShowToolBubble(hwnd_, "Clock, Preferences, Help", "");
}

void ClockTool::OnRightButtonDown(POINT at, UINT) {
    // The menu takes screen coordinates, and ClientToScreen converts in place, hence the copy.
    POINT screen = at;
    ::ClientToScreen(hwnd_, &screen);
    bar_.ShowSystemMenu(screen);
}

void ClockTool::OnRightDoubleClick(POINT, UINT) { bar_.OpenPreferences(); }

void ClockTool::OnLeftDoubleClick(POINT, UINT) { help_.OpenContents(hwnd_); }

}  // namespace tools
