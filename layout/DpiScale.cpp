/*
 * Converts lengths between design pixels and monitor pixels, and chooses icon sizes. Lengths, font
 * heights and the title row all pass through MulDivRound with a DPI already checked by SaneDpi.
 */
#include "layout/DpiScale.h"

#include <algorithm>
#include <cstdlib>

namespace layout {

namespace {
int MulDivRound(int value, int numerator, int denominator) {
    if (denominator <= 0) return value;
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Division truncates toward zero, so a negative product is rounded by its magnitude: -10 at
    // 120 DPI is -1200 / 96, computed as -((1200 + 48) / 96) = -13.
    const long long q = product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(q);
}
// A DPI the system could not tell, or an absurd one, counts as the design's.
int SaneDpi(int dpi) { return dpi < 48 || dpi > 960 ? kDesignDpi : dpi; }
}  // namespace

int ScaleToDpi(int length, int dpi) { return MulDivRound(length, SaneDpi(dpi), kDesignDpi); }

int ScaleFromDpi(int length, int dpi) { return MulDivRound(length, kDesignDpi, SaneDpi(dpi)); }

int FontPixelsAt(int storedHeight, int dpi) { return ScaleToDpi(storedHeight, dpi); }

int StoredFontHeight(int pixelsAtDpi, int dpi) { return ScaleFromDpi(pixelsAtDpi, dpi); }

int NearestIconSize(std::uint32_t pixels) {
    if (pixels <= 20) return 16;
    if (pixels <= 28) return 24;
    if (pixels <= 40) return 32;
    return 48;
}

int IconImageToAsk(int iconSize, const std::vector<int>& imageWidths) {
    int above = 0, largest = 0;
    for (int width : imageWidths) {
        if (width <= 0) continue;
        // With widths 16, 48 and 256, a cell of 32 takes 48; with only 16 and 24 it takes 24.
        if (width >= iconSize && (above == 0 || width < above)) above = width;
        largest = std::max(largest, width);
    }
    return above > 0 ? above : largest > 0 ? largest : iconSize;
}

int TitleRowAt(bool titles, int dpi) { return titles ? ScaleToDpi(15, dpi) : 0; }

}  // namespace layout
