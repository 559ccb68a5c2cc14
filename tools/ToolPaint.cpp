/*
 * Paints gauge plans through GDI and finds narrower fonts for texts that are too wide. Fills go
 * down before lines, so the lines stay on top. NarrowCharWidth steers the font search, while the
 * code here makes and measures a trial font for each width it asks about.
 */
#include "tools/ToolPaint.h"

#include "tools/TextFit.h"

namespace tools {

void DrawGauge(HDC dc, const shell::Palette& palette, const GaugePlan& plan) {
    for (const GaugeFill& f : plan.fills) {
        const RECT r{f.rect.left, f.rect.top, f.rect.right, f.rect.bottom};
        if (r.right > r.left && r.bottom > r.top)
            ::FillRect(dc, &r, f.brush == GaugeBrush::High ? palette.HighBrush() : palette.LowBrush());
    }
    // Selecting a pen here yields the one to put back at the end; the loop picks its own pen for
    // each line.
    const HGDIOBJ before = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    for (const GaugeLine& line : plan.lines) {
        HGDIOBJ pen = ::GetStockObject(BLACK_PEN);
        if (line.pen == GaugePen::Highlight) pen = ::GetStockObject(WHITE_PEN);
        if (line.pen == GaugePen::Shadow) pen = palette.ShadowPen();
        ::SelectObject(dc, pen);
        ::MoveToEx(dc, line.from.x, line.from.y, nullptr);
        ::LineTo(dc, line.to.x, line.to.y);
    }
    ::SelectObject(dc, before);
}

SIZE TextSize(HDC dc, const std::string& text) {
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

kit::Font NarrowedToFit(HDC dc, HFONT font, const std::string& text, int room) {
    const int width = TextSize(dc, text).cx;
    if (width <= room) return kit::Font();
    LOGFONTA lf{};
    TEXTMETRICA tm{};
    if (!::GetObjectA(font, sizeof lf, &lf) || !::GetTextMetricsA(dc, &tm)) return kit::Font();
    const auto narrowed = [&](int charWidth) {
        // Only the width changes between trials; height and face stay as read from `font`.
        lf.lfWidth = charWidth;
        return kit::Font(::CreateFontIndirectA(&lf));
    };
    const int charWidth = NarrowCharWidth(width, room, tm.tmAveCharWidth, [&](int w) {
        const kit::Font trial = narrowed(w);
        if (!trial) return 0;  // no font to be made: the search ends and the text is drawn as it is
        // The previous font goes back before `trial` leaves scope, since a font should not be
        // deleted while selected.
        const HGDIOBJ previous = ::SelectObject(dc, trial.get());
        const int cx = TextSize(dc, text).cx;
        ::SelectObject(dc, previous);
        return cx;
    });
    return charWidth > 0 ? narrowed(charWidth) : kit::Font();
}

}  // namespace tools
