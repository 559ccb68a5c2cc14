// How a tool fits a text into its cell: a text wider than the room it has is drawn in the same font
// at the same height with narrower characters, never cut off. Pure: the shell measures.
#pragma once
#include <functional>

namespace tools {

// The character width to ask of the font so that the text fits `room` pixels, or 0 when the font as
// it is fits (or there is nothing to fit). `widthAt(w)` measures the text with characters `w` wide;
// the search starts from the average width scaled to the room and narrows until the text fits,
// down to 1 when nothing narrower is possible.
int NarrowCharWidth(int textWidth, int room, int averageCharWidth, const std::function<int(int)>& widthAt);

// The left edge of a text centred in a cell; a text wider than the cell starts at its left edge.
int CentredLeft(int cellWidth, int textWidth);

}  // namespace tools
