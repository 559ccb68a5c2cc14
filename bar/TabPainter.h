// Draws the group tabs from TabGeometry's primitives, with the tab font selected.
#pragma once
#include <windows.h>

#include <vector>

#include "layout/TabGeometry.h"

namespace bar {

// Text widths in the font selected into `dc`.
layout::MeasureText MeasureIn(HDC dc);

// Height of "Wy" in `font` (the strip's thickness is this plus 8).
int TextHeightOf(HDC dc, HFONT font);

// Lays the tabs out in `font`; the hit test and the painting use the same positions.
std::vector<layout::LaidTab> LayTabsIn(HDC dc, HFONT font, app::FolderTabs style,
                                       const std::vector<layout::TabEntry>& tabs, int captionTop);

// Paints the strip: labels, and the raised tab of the current group with its edge lines.
void PaintTabs(HDC dc, HFONT font, app::FolderTabs style, const std::vector<layout::LaidTab>& tabs, int currentGroup,
               int captionTop);

}  // namespace bar
