#include "tools/ToolPaint.h"

#include "app/BarApp.h"

namespace tools {

void DrawGauge(HDC dc, const GaugePlan& plan) {
    BarApp& app = BarApp::Get();
    for (const GaugeFill& f : plan.fills) {
        const RECT r{f.rect.left, f.rect.top, f.rect.right, f.rect.bottom};
        if (r.right > r.left && r.bottom > r.top)
            ::FillRect(dc, &r, f.brush == GaugeBrush::High ? app.HighBrush() : app.LowBrush());
    }
    const HGDIOBJ before = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    for (const GaugeLine& line : plan.lines) {
        HGDIOBJ pen = ::GetStockObject(BLACK_PEN);
        if (line.pen == GaugePen::Highlight) pen = ::GetStockObject(WHITE_PEN);
        if (line.pen == GaugePen::Shadow) pen = app.ShadowPen();
        ::SelectObject(dc, pen);
        ::MoveToEx(dc, line.from.x, line.from.y, nullptr);
        ::LineTo(dc, line.to.x, line.to.y);
    }
    ::SelectObject(dc, before);
}

}  // namespace tools
