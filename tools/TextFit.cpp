/*
 * Works out character width and left edge for a text, leaving the measuring to the caller.
 */
#include "tools/TextFit.h"

namespace tools {

int NarrowCharWidth(int textWidth, int room, int averageCharWidth, const std::function<int(int)>& widthAt) {
    if (textWidth <= room || textWidth <= 0 || room <= 0 || averageCharWidth <= 0) return 0;
    // Text 120, room 80, average 6: the search starts at 4. Width 1 is returned unmeasured.
    int width = static_cast<int>(static_cast<long long>(averageCharWidth) * room / textWidth);
    if (width < 1) width = 1;
    for (; width > 1; --width)
        if (widthAt(width) <= room) return width;
    return 1;
}

int CentredLeft(int cellWidth, int textWidth) { return textWidth >= cellWidth ? 0 : (cellWidth - textWidth) / 2; }

}  // namespace tools
