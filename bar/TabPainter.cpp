/*
 * Measures, lays out and paints the group tabs on a DC the caller supplies. LayTabsIn turns tab
 * entries into positions, and PaintTabs turns those into lines and labels. Both must be given the
 * same font and style, or the labels will not fit the tabs laid out for them.
 */
#include "bar/TabPainter.h"

#include "kit/CodePages.h"
#include "kit/Handles.h"

namespace bar {

layout::MeasureText MeasureIn(HDC dc) {
    // Keeps only the DC handle: the DC must stay valid, with the wanted font selected, for as long
    // as the function is used.
    return [dc](std::string_view text) {
        return static_cast<int>(kit::TextSize(dc, text).cx);
    };
}

int TextHeightOf(HDC dc, HFONT font) {
    kit::Selection select(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    SIZE s{};
    ::GetTextExtentPoint32A(dc, "Wy", 2, &s);
    return s.cy;
}

std::vector<layout::LaidTab> LayTabsIn(HDC dc, HFONT font, app::FolderTabs style,
                                       const std::vector<layout::TabEntry>& tabs, int captionTop) {
    // Stays selected until LayTabs has returned, so every width it asks for is in this font; a
    // null font means the system font.
    kit::Selection select(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    return layout::LayTabs(style, tabs, MeasureIn(dc), captionTop);
}

void PaintTabs(HDC dc, HFONT font, app::FolderTabs style, const std::vector<layout::LaidTab>& tabs, int currentGroup,
               int captionTop) {
    if (style == app::FolderTabs::None) return;
    kit::Pen grey(::CreatePen(PS_SOLID, 1, RGB(140, 140, 140)));
    const HGDIOBJ black = ::GetStockObject(BLACK_PEN);
    const HGDIOBJ white = ::GetStockObject(WHITE_PEN);
    // TextHeightOf puts the previous font back before it returns, so the font is selected again
    // below for the labels.
    const int textHeight = TextHeightOf(dc, font);

    kit::Selection keepPen(dc, black);
    kit::Selection keepFont(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    // Painted in the order given, so later primitives cover earlier ones where they overlap.
    for (const layout::TabPrimitive& p : DrawTabs(style, tabs, currentGroup, textHeight, captionTop)) {
        if (p.points.empty()) continue;
        if (p.kind == layout::TabPrimitive::Text) {
            kit::TextAt(dc, p.points[0].x, p.points[0].y, p.text);
            continue;
        }
        ::SelectObject(dc, p.pen == layout::Pen::Grey ? grey.get() : p.pen == layout::Pen::White ? white : black);
        ::MoveToEx(dc, p.points[0].x, p.points[0].y, nullptr);
        for (std::size_t i = 1; i < p.points.size(); ++i) ::LineTo(dc, p.points[i].x, p.points[i].y);
    }
}

}  // namespace bar
