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
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    std::fflush(stdout);
    return code;
}
