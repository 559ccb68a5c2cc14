// An icon of a program, library or icon file made from the image that suits a cell's size.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace items {

// The widths of the images of icon `index` of `file` (an icon file, or the group icons of a
// program or library; a negative index is a resource id, as ExtractIcon takes it). Empty when
// they cannot be read.
std::vector<int> IconImageWidths(const std::string& file, int index);

// Icon `index` of `file` made from the image IconImageToAsk chooses for `iconSize`; null when the
// file gives none. The caller owns it.
HICON LoadIconImage(const std::string& file, int index, int iconSize);

}  // namespace items
