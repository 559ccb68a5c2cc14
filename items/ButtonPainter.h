// Draws an item button: frames, the icon (stretched at the small sizes), the bevel and the title.
#pragma once
#include <windows.h>

#include <string>

#include "app/Settings.h"

namespace items {

struct ButtonLook {
    HICON icon = nullptr;
    int iconSize = 32;
    int cellFrame = 6;  // what the cell adds to the icon at the bar's DPI
    bool current = false;
    bool pressed = false;
    app::TitleMode titles = app::TitleMode::No;
    std::string title;
    HFONT titleFont = nullptr;
};

// Paints into `dc` for a client area of `width` x `height`; every object it selects is put back and
// every object it makes is deleted.
void PaintButton(HDC dc, int width, int height, const ButtonLook& look);

// The red frame of the keyboard interface's current item, where an item button draws it: every
// kind of cell marks the current item the same way.
void PaintCurrentFrame(HDC dc, int width, int height);

// The icon as the small sizes show it: mask and colour image blitted into a `size` square at `at`.
void StretchIcon(HDC dc, POINT at, int size, HICON icon);

}  // namespace items
