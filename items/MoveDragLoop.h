// The Ctrl drag of an item button: holds the mouse until both buttons are up, showing whether the
// window under the cursor would take the button.
#pragma once
#include <windows.h>

namespace items {

struct MoveDragEnd {
    HWND target = nullptr;  // the window under the cursor at the end
    bool valid = false;     // the bar or one of its children, accepting files
    POINT screen{};         // where the mouse was let go
};

MoveDragEnd TrackMoveDrag(HWND button, HWND bar);

}  // namespace items
