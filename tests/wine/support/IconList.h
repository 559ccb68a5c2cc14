// The item properties dialog's icon list, worked as the mouse does.
#pragma once
#include <windows.h>

namespace winetest {

// Clicks icon `n` of the icon list of the properties dialog `dialog`.
void ClickIcon(HWND dialog, int n);

}  // namespace winetest
