/*
 * Follows a carried button by polling the mouse about every 10 ms until both buttons are up,
 * testing the window under the cursor with IsMoveTarget on each pass. The last pass supplies the
 * returned result; carrying out the drop is left to the caller.
 */
#include "items/MoveDragLoop.h"

#include "items/MoveDragRules.h"
#include "kit/Application.h"
#include "kit/Handles.h"

namespace items {

namespace {

kit::Cursor LoadOwnCursor(int id) {
    return kit::Cursor(static_cast<HCURSOR>(
        ::LoadImageA(kit::Instance(), MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR)));
}

bool AnyMouseButtonDown() {
    // The high bit means down at this moment; the asynchronous state is read because the loop
    // handles no messages, which GetKeyState would depend on.
    return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
}

}  // namespace

MoveDragEnd TrackMoveDrag(HWND button, HWND bar) {
    kit::Cursor allowed = LoadOwnCursor(kDropAllowedCursor);
    kit::Cursor refused = LoadOwnCursor(kNoDropCursor);
    HCURSOR previous = ::SetCursor(allowed);
    ::SetCapture(button);

    MoveDragEnd end;
    HCURSOR shown = allowed;
    // Polls without handling messages: nothing else happens on the bar while a button is carried.
    do {
        ::GetCursorPos(&end.screen);
        end.target = ::WindowFromPoint(end.screen);
        // WindowFromPoint may give null, so style and parent are asked only of an existing window.
        const bool isWindow = end.target && ::IsWindow(end.target);
        const bool accepts = isWindow && (::GetWindowLongA(end.target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
        end.valid = IsMoveTarget(isWindow, accepts, end.target == bar, isWindow && ::GetParent(end.target) == bar);
        HCURSOR wanted = end.valid ? allowed.get() : refused.get();
        if (wanted != shown) {
            ::SetCursor(wanted);
            shown = wanted;
        }
        ::Sleep(10);
    } while (AnyMouseButtonDown());

    ::ReleaseCapture();
    ::SetCursor(previous);
    return end;  // both cursors are destroyed here, no longer shown
}

}  // namespace items
