// Looks at the bar from outside for the end-to-end scripts:
//   tools_probe.exe cells        the bar's visible child windows, "x y width height" on the screen, in
//                                cell order (rows from the top, left to right)
//   tools_probe.exe client       the bar's client area, "x y width height" on the screen, and the
//                                screen's DPI after them
//   tools_probe.exe tasks        waits up to 10 s for the open task list; "x y title" of each window it
//                                offers by the task list's rule, the point being the centre of its entry
//                                (the menu's own texts cannot be read from another process)
//   tools_probe.exe foreground   the title of the foreground window
//   tools_probe.exe text TITLE   the texts of the static fields of the visible window TITLE (a box)
//   tools_probe.exe load MS      the share of processor time the whole machine spent busy over the
//                                next MS milliseconds, 0 to 1, by the system's own processor times
//   tools_probe.exe follow X Y W H PERIOD SECONDS [READINGS]
//                                for SECONDS, and on until READINGS lines are out (a busy machine
//                                gives fewer a second; a minute more at the most), four times a
//                                second: "gauge low high", the gauge's
//                                figure (its red share of red and blue in the screen rectangle X Y W
//                                H) and the least and most busy share the system itself reports over
//                                any interval the gauge's last sample can have covered: one period or
//                                a little more, ended within the last period (drawn a moment later)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ScreenGrab.h"

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM param) {
    auto* list = reinterpret_cast<std::vector<RECT>*>(param);
    if (::GetParent(child) != nullptr && ::IsWindowVisible(child)) {
        RECT r{};
        ::GetWindowRect(child, &r);
        // Buttons of other groups wait out of sight.
        if (r.left < ::GetSystemMetrics(SM_CXSCREEN) && r.top < ::GetSystemMetrics(SM_CYSCREEN)) list->push_back(r);
    }
    return TRUE;
}

int Cells() {
    HWND bar = ::FindWindowA(nullptr, "KovDOK V6.01");
    if (!bar) return 1;
    std::vector<RECT> cells;
    ::EnumChildWindows(bar, &CollectChild, reinterpret_cast<LPARAM>(&cells));
    std::sort(cells.begin(), cells.end(), [](const RECT& a, const RECT& b) {
        return a.top + 5 < b.top || (a.top < b.top + 5 && a.left < b.left);
    });
    for (const RECT& r : cells) std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}

int Client() {
    HWND bar = ::FindWindowA(nullptr, "KovDOK V6.01");
    if (!bar) return 1;
    RECT r{};
    ::GetClientRect(bar, &r);
    ::MapWindowPoints(bar, nullptr, reinterpret_cast<POINT*>(&r), 2);
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    std::printf("%ld %ld %ld %ld %d\n", r.left, r.top, r.right - r.left, r.bottom - r.top, dpi);
    return 0;
}

struct Task {
    HWND window;
    std::string title;
};

BOOL CALLBACK CollectTask(HWND window, LPARAM param) {
    auto* list = reinterpret_cast<std::vector<Task>*>(param);
    char title[39] = {};
    ::SendMessageA(window, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title));
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    if (title[0] && placement.showCmd != SW_HIDE && ::IsWindowVisible(window) &&
        ::GetWindowLongPtrA(window, GWLP_HWNDPARENT) == 0)
        list->push_back({window, title});
    return TRUE;
}

int Tasks() {
    for (int i = 0; i < 100; ++i) {
        HWND popup = ::FindWindowA("#32768", nullptr);
        if (popup && ::IsWindowVisible(popup)) {
            std::vector<Task> tasks;
            ::EnumWindows(&CollectTask, reinterpret_cast<LPARAM>(&tasks));
            if (tasks.empty()) return 1;
            RECT r{};
            ::GetWindowRect(popup, &r);
            const long slot = (r.bottom - r.top) / static_cast<long>(tasks.size());
            for (std::size_t k = 0; k < tasks.size(); ++k)
                std::printf("%ld %ld %s\n", (r.left + r.right) / 2, r.top + slot * static_cast<long>(k) + slot / 2,
                            tasks[k].title.c_str());
            return 0;
        }
        ::Sleep(100);
    }
    return 1;
}

BOOL CALLBACK PrintStatic(HWND child, LPARAM) {
    char cls[32] = {}, text[512] = {};
    ::GetClassNameA(child, cls, sizeof cls);
    ::GetWindowTextA(child, text, sizeof text);
    if (lstrcmpiA(cls, "Static") == 0 && text[0]) std::printf("%s\n", text);
    return TRUE;
}

int Text(const char* title) {
    HWND window = nullptr;
    for (int i = 0; i < 100 && !window; ++i) {
        window = ::FindWindowA(nullptr, title);
        if (window && !::IsWindowVisible(window)) window = nullptr;
        if (!window) ::Sleep(100);
    }
    if (!window) return 1;
    ::EnumChildWindows(window, &PrintStatic, 0);
    return 0;
}

int Foreground() {
    char title[256] = {};
    ::GetWindowTextA(::GetForegroundWindow(), title, sizeof title);
    std::printf("%s\n", title);
    return 0;
}

unsigned long long Ticks(const FILETIME& t) {
    return static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
}

int Load(DWORD ms) {
    FILETIME idle0{}, kernel0{}, user0{}, idle1{}, kernel1{}, user1{};
    if (!::GetSystemTimes(&idle0, &kernel0, &user0)) return 1;
    ::Sleep(ms);
    if (!::GetSystemTimes(&idle1, &kernel1, &user1)) return 1;
    // Kernel time includes idle time.
    const unsigned long long all = Ticks(kernel1) - Ticks(kernel0) + Ticks(user1) - Ticks(user0);
    const unsigned long long idle = Ticks(idle1) - Ticks(idle0);
    if (all == 0 || idle > all) return 1;
    std::printf("%.3f\n", static_cast<double>(all - idle) / static_cast<double>(all));
    return 0;
}

struct SystemTimes {
    DWORD at;  // tick count
    unsigned long long busy, all;
};

bool ReadSystemTimes(SystemTimes& t) {
    FILETIME idle{}, kernel{}, user{};
    if (!::GetSystemTimes(&idle, &kernel, &user)) return false;
    t.at = ::GetTickCount();
    t.all = Ticks(kernel) + Ticks(user);  // kernel time includes idle time
    t.busy = t.all - Ticks(idle);
    return true;
}

// The red share of red and blue pixels on the screen in `r`; negative when it holds neither (or
// the screen could not be read).
double GaugeFigure(const RECT& r) {
    const winetest::ScreenGrab grab(r);
    int red = 0, blue = 0;
    for (DWORD pixel : grab.Pixels()) {
        if ((pixel & 0xFFFFFF) == 0xFF0000) ++red;
        if ((pixel & 0xFFFFFF) == 0x0000FF) ++blue;
    }
    return red + blue > 0 ? static_cast<double>(red) / (red + blue) : -1.0;
}

int Follow(int x, int y, int w, int h, DWORD period, DWORD seconds, unsigned readings) {
    if (w <= 0 || h <= 0 || period == 0) return 1;
    const RECT gauge{x, y, x + w, y + h};
    if (winetest::ScreenGrab(gauge).Empty()) return 1;

    // A drawn figure is the gauge's sample of up to one period ago plus the drawing's delay, and it
    // covers the time since the sample before, one period plus that timer's delay: on a busy machine
    // the bar's timer and paint run late.
    const DWORD lag = 1500, span = 2 * (period + lag);
    std::vector<SystemTimes> history;
    const DWORD start = ::GetTickCount();
    DWORD nextReport = start + span;
    unsigned printed = 0;
    const auto more = [&] {
        const DWORD elapsed = ::GetTickCount() - start;
        return elapsed < seconds * 1000 || (printed < readings && elapsed < seconds * 1000 + 60000);
    };
    while (more()) {
        SystemTimes now{};
        if (ReadSystemTimes(now)) history.push_back(now);
        while (!history.empty() && now.at - history.front().at > span + 100) history.erase(history.begin());
        if (static_cast<LONG>(now.at - nextReport) >= 0 && history.size() > 2) {
            nextReport = now.at + 250;
            const double figure = GaugeFigure(gauge);
            // Every window of one period that ends between period + lag ago and now.
            double low = 2.0, high = -1.0;
            for (std::size_t e = 0; e < history.size(); ++e) {
                if (now.at - history[e].at > period + lag) continue;
                for (std::size_t b = 0; b < e; ++b) {
                    const DWORD length = history[e].at - history[b].at;
                    if (length + 50 < period || length > period + lag) continue;
                    const unsigned long long all = history[e].all - history[b].all;
                    if (all == 0) continue;
                    const double load = static_cast<double>(history[e].busy - history[b].busy) / static_cast<double>(all);
                    low = std::min(low, load);
                    high = std::max(high, load);
                }
            }
            if (figure >= 0 && high >= 0) {
                std::printf("%.3f %.3f %.3f\n", figure, low, high);
                std::fflush(stdout);
                ++printed;
            }
        }
        ::Sleep(20);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    int code = 2;
    if (what == "cells") code = Cells();
    if (what == "client") code = Client();
    if (what == "tasks") code = Tasks();
    if (what == "foreground") code = Foreground();
    if (what == "text" && argc > 2) code = Text(argv[2]);
    if (what == "load" && argc > 2) code = Load(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)));
    if (what == "follow" && argc > 7)
        code = Follow(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                      static_cast<DWORD>(std::strtoul(argv[6], nullptr, 10)),
                      static_cast<DWORD>(std::strtoul(argv[7], nullptr, 10)),
                      argc > 8 ? static_cast<unsigned>(std::strtoul(argv[8], nullptr, 10)) : 0u);
    std::fflush(stdout);
    return code;
}
