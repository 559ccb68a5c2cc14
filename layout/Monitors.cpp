/*
 * Finds the rectangle of the monitor nearest to a given one, using multi-monitor calls bound on
 * first use. MonitorNearest starts from VirtualScreen, which is both its answer when a call is
 * absent or fails and the bound it clips the monitor's rectangle to.
 */
#include "layout/Monitors.h"

#include <windows.h>

#include <algorithm>

namespace layout {

namespace {

using MonitorFromRectFn = HMONITOR(WINAPI*)(LPCRECT, DWORD);
using GetMonitorInfoFn = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);

struct MonitorCalls {
    MonitorFromRectFn fromRect = nullptr;
    GetMonitorInfoFn info = nullptr;
};

const MonitorCalls& Calls() {
    static const MonitorCalls calls = [] {
        MonitorCalls c;
        // user32 is loaded in every GUI process; the handle is not ours to free.
        if (HMODULE user = ::GetModuleHandleA("user32.dll")) {
            c.fromRect = reinterpret_cast<MonitorFromRectFn>(
                reinterpret_cast<void*>(::GetProcAddress(user, "MonitorFromRect")));
            c.info = reinterpret_cast<GetMonitorInfoFn>(
                reinterpret_cast<void*>(::GetProcAddress(user, "GetMonitorInfoA")));
        }
        // The pair is kept whole or dropped whole: MonitorNearest tests only fromRect for null
        // before it calls info as well.
        if (!c.fromRect || !c.info) c = MonitorCalls{};
        return c;
    }();
    return calls;
}

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // When the two rectangles do not overlap, the second is returned instead of an empty one, so
    // the caller gets the whole screen.
    if (r.right <= r.left || r.bottom <= r.top) return b;
    return r;
}

}  // namespace

Rect VirtualScreen() {
    const int width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0)  // a system that knows one screen only
        return Rect{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    // The origin can be negative, when a monitor lies left of or above the primary one.
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN), top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return Rect{left, top, left + width, top + height};
}

Rect MonitorNearest(const Rect& r) {
    const Rect all = VirtualScreen();
    const MonitorCalls& calls = Calls();
    if (!calls.fromRect) return all;
    const RECT probe{r.left, r.top, r.right, r.bottom};
    MONITORINFO info{};
    // GetMonitorInfoA needs the structure's size filled in beforehand and fails without it.
    info.cbSize = sizeof info;
    HMONITOR monitor = calls.fromRect(&probe, MONITOR_DEFAULTTONEAREST);
    if (!monitor || !calls.info(monitor, &info)) return all;
    const RECT& m = info.rcMonitor;
    return Intersect(Rect{m.left, m.top, m.right, m.bottom}, all);
}

}  // namespace layout
