/*
 * Draws an item button from the plan PlanButtonPaint computes, so positions and choices are made
 * there and only GDI calls here. PaintButton goes from the grey frame through icon, bevel and red
 * frame to the title, later steps drawing over earlier ones. StretchIcon and PaintCurrentFrame
 * also work on their own, given a device context.
 */
#include "items/ButtonPainter.h"

#include "items/ButtonPaintRules.h"
#include "kit/CodePages.h"
#include "kit/Handles.h"

namespace items {

namespace {

// SRCAND blackens the icon's shape where the mask is 0 and keeps the background where it is 1;
// SRCINVERT then lays the colours into the black.
constexpr DWORD kMaskRop = 0x008800C6;    // SRCAND
constexpr DWORD kColourRop = 0x00660046;  // SRCINVERT

void Line(HDC dc, const ButtonLine& line, HPEN shadow) {
    if (line.points.empty()) return;
    kit::Selection pen(dc, line.pen == ButtonPen::Shadow ? static_cast<HGDIOBJ>(shadow) : ::GetStockObject(WHITE_PEN));
    ::MoveToEx(dc, line.points[0].x, line.points[0].y, nullptr);
    // LineTo leaves out its end point, so a line planned to (w, 0) paints up to x = w - 1.
    for (std::size_t i = 1; i < line.points.size(); ++i) ::LineTo(dc, line.points[i].x, line.points[i].y);
}

RECT ToRect(const layout::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

void StretchIcon(HDC dc, POINT at, int size, HICON icon) {
    ICONINFO info{};
    // GetIconInfo makes new bitmaps that the caller must delete; the two kit::Bitmap objects take
    // them over.
    if (!::GetIconInfo(icon, &info)) return;
    // The icon's own bitmaps are blitted as they are: whatever the display depth and icon size,
    // no bits pass through a buffer of fixed size.
    kit::Bitmap mask(info.hbmMask), colour(info.hbmColor);
    BITMAP m{};
    if (!mask || !::GetObjectA(mask, sizeof m, &m)) return;
    kit::MemoryDC memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    // For a monochrome icon a 32 x 64 mask gives h = 32, and the second blit below reads from row
    // 32.
    const int w = m.bmWidth;
    // A monochrome icon keeps its image in the mask's lower half.
    const int h = colour ? m.bmHeight : m.bmHeight / 2;
    // COLORONCOLOR drops surplus rows and columns instead of combining their pixels, which would
    // spoil the colours when 32 pixels shrink to 18.
    const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    // A monochrome bitmap blitted to a colour device takes the text colour for 0 bits and the
    // background colour for 1 bits, so the mask needs exactly black and white.
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
    {
        kit::Selection select(memory, mask);
        ::StretchBlt(dc, at.x, at.y, size, size, memory, 0, 0, w, h, kMaskRop);
        if (!colour) ::StretchBlt(dc, at.x, at.y, size, size, memory, 0, h, w, h, kColourRop);
    }
    if (colour) {
        kit::Selection select(memory, colour);
        ::StretchBlt(dc, at.x, at.y, size, size, memory, 0, 0, w, h, kColourRop);
    }
    ::SetBkColor(dc, oldBack);
    ::SetTextColor(dc, oldText);
    ::SetStretchBltMode(dc, oldMode);
}

void PaintCurrentFrame(HDC dc, int width, int height) {
    // Only the plan's frame is used, and it depends on width and height alone; the other arguments
    // do not matter here.
    const RECT frame = ToRect(PlanButtonPaint(width, height, 32, false, true, false, app::TitleMode::No).frame);
    kit::Brush red(::CreateSolidBrush(RGB(255, 0, 0)));
    ::FrameRect(dc, &frame, red);
}

void PaintButton(HDC dc, int width, int height, const ButtonLook& look) {
    const ButtonPaintPlan plan =
        PlanButtonPaint(width, height, look.iconSize, look.icon != nullptr, look.current, look.pressed, look.titles,
                        look.cellFrame);
    const RECT frame = ToRect(plan.frame);
    if (plan.greyFrame) ::FrameRect(dc, &frame, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));

    switch (plan.icon) {
        case ButtonPaintPlan::NoIcon: break;
        case ButtonPaintPlan::Draw:
            ::DrawIconEx(dc, plan.iconAt.x, plan.iconAt.y, look.icon, plan.drawSize, plan.drawSize, 0, nullptr, DI_NORMAL);
            break;
        case ButtonPaintPlan::Stretch:
            StretchIcon(dc, POINT{plan.iconAt.x, plan.iconAt.y}, plan.stretchTo, look.icon);
            break;
    }

    kit::Pen shadow(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW)));
    for (const ButtonLine& line : plan.bevel) Line(dc, line, shadow);

    if (plan.redFrame) PaintCurrentFrame(dc, width, height);

    if (plan.title) {
        kit::Selection font(dc, look.titleFont ? static_cast<HGDIOBJ>(look.titleFont) : ::GetStockObject(ANSI_VAR_FONT));
        const UINT oldAlign = ::SetTextAlign(dc, TA_CENTER | TA_TOP);
        const int oldMode = ::SetBkMode(dc, TRANSPARENT);
        kit::TextAt(dc, plan.titleAt.x, plan.titleAt.y, look.title);
        ::SetBkMode(dc, oldMode);
        ::SetTextAlign(dc, oldAlign);
    }
}

}  // namespace items
