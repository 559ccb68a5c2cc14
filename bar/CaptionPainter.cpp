/*
 * Draws the bar's frame and half-height caption with GDI, from geometry that the layout code
 * computes out of system metrics, window size and text width. PaintFrame works in window
 * coordinates, borders included, while PaintHalfCaption works in client coordinates; both hand
 * their lines to DrawLines. Nothing is kept between calls: size, focus and title are read from the
 * window at every paint.
 */
#include "bar/CaptionPainter.h"

#include <string>

#include "kit/CodePages.h"
#include "kit/Handles.h"

namespace bar {

namespace {

void DrawLines(HDC dc, const std::vector<layout::FrameLine>& lines) {
    // Declared before the Selection, so these pens are destroyed after it has taken them out of
    // the DC; GDI does not properly delete a pen that is still selected.
    kit::Pen lightGrey(::CreatePen(PS_SOLID, 1, RGB(192, 192, 192)));
    kit::Pen grey(::CreatePen(PS_SOLID, 1, RGB(128, 128, 128)));
    const HGDIOBJ white = ::GetStockObject(WHITE_PEN);
    const HGDIOBJ black = ::GetStockObject(BLACK_PEN);
    kit::Selection keep(dc, black);  // puts the DC's own pen back at the end
    for (const layout::FrameLine& line : lines) {
        if (line.points.empty()) continue;
        HGDIOBJ pen = black;
        switch (line.pen) {
        case layout::FramePen::LightGrey: pen = lightGrey.get(); break;
        case layout::FramePen::Grey: pen = grey.get(); break;
        case layout::FramePen::White: pen = white; break;
        case layout::FramePen::Black: pen = black; break;
        }
        ::SelectObject(dc, pen);
        ::MoveToEx(dc, line.points[0].x, line.points[0].y, nullptr);
        // LineTo leaves out its end pixel: (0,0) to (10,0) paints x 0 to 9. A line with a single
        // point therefore draws nothing.
        for (std::size_t i = 1; i < line.points.size(); ++i) ::LineTo(dc, line.points[i].x, line.points[i].y);
    }
}

RECT ToRect(const layout::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

// GetFocus sees only the calling thread's windows, so the bar is inactive while another program
// has the focus. Focus on a grandchild does not count either.
bool BarHasFocus(HWND bar) {
    const HWND focus = ::GetFocus();
    return focus && (focus == bar || ::GetParent(focus) == bar);
}

layout::FrameMetrics SystemFrameMetrics(bool halfCaption) {
    layout::FrameMetrics m;
    m.frameX = ::GetSystemMetrics(SM_CXFRAME);
    m.frameY = ::GetSystemMetrics(SM_CYFRAME);
    m.sizeX = ::GetSystemMetrics(SM_CXSIZE);
    m.sizeY = ::GetSystemMetrics(SM_CYSIZE);
    if (halfCaption) {
        // Integer halves: a size of 25 becomes 12.
        m.sizeX /= 2;
        m.sizeY /= 2;
    }
    return m;
}

layout::FrameMetrics FrameMetricsOf(HWND bar, bool halfCaption) {
    layout::FrameMetrics m = SystemFrameMetrics(halfCaption);
    // Where the system draws a thick frame thinner than SM_CXFRAME says (Wine does), the lines go
    // on the frame the window really has rather than over the edge of the client.
    RECT window{}, client{};
    ::GetWindowRect(bar, &window);
    ::GetClientRect(bar, &client);
    POINT corner{client.right, client.bottom};
    ::ClientToScreen(bar, &corner);
    // Border thickness at the right and bottom, both taken in screen coordinates. With the window
    // ending at 500 and the client at 497, right is 3 and replaces a frameX of 4; a result of 0 or
    // less leaves the system's value.
    const int right = window.right - corner.x, bottom = window.bottom - corner.y;
    if (right > 0 && right < m.frameX) m.frameX = right;
    if (bottom > 0 && bottom < m.frameY) m.frameY = bottom;
    return m;
}

void PaintFrame(HWND bar, bool halfCaption) {
    if (!bar || ::IsIconic(bar)) return;
    RECT r{};
    ::GetWindowRect(bar, &r);
    // The lines first: nothing that can throw runs while the DC is held.
    const std::vector<layout::FrameLine> lines =
        layout::FrameLines(layout::Size{r.right - r.left, r.bottom - r.top}, FrameMetricsOf(bar, halfCaption));
    // The window DC has its origin at the window's top left corner, so the lines need only the
    // window's size, not its screen position.
    HDC dc = ::GetWindowDC(bar);
    if (!dc) return;
    DrawLines(dc, lines);
    ::ReleaseDC(bar, dc);
}

layout::CaptionPlacement PaintHalfCaption(HWND bar, HFONT captionFont, int captionHeight, bool autoHide, bool tuckedAway) {
    if (!bar || ::IsIconic(bar)) return layout::CaptionPlacement::Nothing;
    const bool active = BarHasFocus(bar);
    RECT client{};
    ::GetClientRect(bar, &client);

    // Room for 200 characters and the terminator; a longer title is cut. The returned length
    // excludes the terminator, and 0 leaves the text empty.
    std::string text(201, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(bar, text.data(), static_cast<int>(text.size()))));

    kit::WindowDC dc(bar);
    if (dc) {
        kit::Selection font(dc, captionFont ? static_cast<HGDIOBJ>(captionFont) : ::GetStockObject(SYSTEM_FONT));
        // Measured after the font is selected, as the text's place depends on its width in that
        // font.
        const SIZE extent = kit::TextSize(dc, text);
        const layout::CaptionPaint p = layout::HalfCaptionPaint(client.right, captionHeight, extent.cx);

        const RECT band = ToRect(p.band);
        ::FillRect(dc, &band, ::GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        kit::TextClipped(dc, p.textAt.x, p.textAt.y, band, text);

        const RECT box = ToRect(p.box);
        kit::Brush boxBrush(::CreateSolidBrush(RGB(192, 192, 192)));
        ::FillRect(dc, &box, boxBrush);
        DrawLines(dc, p.boxLines);
    }
    // Uses the focus state read before painting, so the colours and the placement agree. It is
    // returned even when no DC was available.
    return layout::CaptionPlacementFor(active, autoHide, tuckedAway);
}

}  // namespace bar
