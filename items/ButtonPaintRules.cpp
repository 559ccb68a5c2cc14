#include "items/ButtonPaintRules.h"

#include <algorithm>

namespace items {

ButtonPaintPlan PlanButtonPaint(int w, int h, int iconSize, bool hasIcon, bool current, bool pressed,
                                app::TitleMode showTitles, int cellFrame) {
    ButtonPaintPlan p;
    p.frame = {2, 2, w - 2, h - 2};
    p.greyFrame = !current;
    p.redFrame = current;
    // The icon sits in the middle of the cell's frame: 2 pixels from the top left at 96 DPI.
    const int inset = std::max(2, (cellFrame - 2) / 2);
    p.iconAt = {inset, inset};
    if (hasIcon) {
        // The two larger sizes are drawn at their size: the system's icon has the size of its DPI,
        // which need not be the cell's.
        p.icon = iconSize >= 32 ? ButtonPaintPlan::Draw : ButtonPaintPlan::Stretch;
        p.stretchTo = iconSize + 2;
        p.drawSize = iconSize;
    }
    const ButtonPen topLeft = pressed ? ButtonPen::Shadow : ButtonPen::White;
    const ButtonPen bottomRight = pressed ? ButtonPen::White : ButtonPen::Shadow;
    p.bevel = {
        {topLeft, {{0, 0}, {w, 0}}},
        {topLeft, {{0, 0}, {0, h - 1}}},
        {topLeft, {{1, 1}, {w - 1, 1}}},
        {topLeft, {{1, 1}, {1, h - 2}}},
        {bottomRight, {{0, h - 1}, {w - 1, h - 1}, {w - 1, -1}}},
        {bottomRight, {{1, h - 2}, {w - 2, h - 2}, {w - 2, 0}}},
    };
    // In "Popup" mode the cell has no title row, so the text falls outside the button.
    p.title = showTitles != app::TitleMode::No;
    p.titleAt = {inset + iconSize / 2 - 1, inset + iconSize + 2};
    return p;
}

std::size_t IconMaskBytes() { return 4 * 32; }

std::size_t IconColourBytes(int bitsPerPixel, int planes) {
    return static_cast<std::size_t>(std::max(1, bitsPerPixel)) * 4 * 32 * static_cast<std::size_t>(std::max(1, planes));
}

layout::Point NoteCountOrigin(const layout::Rect& client, int textWidth, int textHeight) {
    int x = (client.right - textWidth - client.left) / 2;
    int y = (client.bottom - textHeight - client.top) / 2;
    if (x < 1) x = 1;
    if (y < 1) y = 1;
    return layout::Point{x, y};
}

}  // namespace items
