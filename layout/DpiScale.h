// What changes with the dots per inch of the monitor the bar is on. Lengths of the bar are
// designed at 96 dots per inch; font heights are stored as pixels at 96 (a point is 4/3 of such a
// pixel), so the stored settings mean the same size on any monitor. Icon cells take one of four
// sizes. Pure: the shell asks the system for the DPI and applies what these give.
#pragma once
#include <cstdint>
#include <vector>

namespace layout {

constexpr int kDesignDpi = 96;

// A length designed at 96 DPI, at `dpi`: rounded to the nearest pixel (halves away from zero).
int ScaleToDpi(int length, int dpi);
// A length measured at `dpi`, as it is at 96 DPI (the inverse of ScaleToDpi for every length).
int ScaleFromDpi(int length, int dpi);

// A stored font height (a LOGFONT's, pixels at 96 DPI; negative for the character height, 0 for
// the face's own) as the LOGFONT height at `dpi`, and a chosen LOGFONT height back to what is stored.
int FontPixelsAt(int storedHeight, int dpi);
int StoredFontHeight(int pixelsAtDpi, int dpi);

// The icon sizes a cell can have: 16 "Very Small", 24 "Small", 32 "Normal", 48 "Large".
constexpr int kIconSizes[] = {16, 24, 32, 48};
// The size of the four nearest to a stored or measured one (ties go to the smaller).
int NearestIconSize(std::uint32_t pixels);

// The image of an icon to make for a cell of `iconSize`, from the widths of the images the icon
// has: the smallest at or above the cell's size (drawn smaller, it stays sharp), else the largest.
// With no widths known, the cell's size (the system then takes the image nearest it).
int IconImageToAsk(int iconSize, const std::vector<int>& imageWidths);

// The title row under the icons at `dpi` (15 pixels at 96), or 0 without titles.
int TitleRowAt(bool titles, int dpi);

}  // namespace layout
