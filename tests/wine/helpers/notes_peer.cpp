// Looks at the bar's note windows from outside, for the end-to-end scripts:
//   notes_peer.exe notes                       one line per note window, in the system's z-order:
//                                              title|left top right bottom|normal rect|iconic|topmost|text
//   notes_peer.exe center "<title>" <class>    screen centre "x y" of each visible child of that class
//   notes_peer.exe item "<title>" <id>         the text of a control of a visible window
//   notes_peer.exe activate "<title>"          makes a visible window the foreground one (the X focus
//                                              must follow with xdotool windowfocus)
// The text has CR LF written as \n. Exit code 0 when something was found.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "VisibleWindow.h"

namespace {

std::vector<HWND> g_found;
const char* g_class = nullptr;

BOOL CALLBACK CollectTop(HWND w, LPARAM) {
    char cls[64] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    if (lstrcmpA(cls, g_class) == 0) g_found.push_back(w);
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND w, LPARAM) {
    char cls[64] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    if (lstrcmpA(cls, g_class) == 0 && ::IsWindowVisible(w)) g_found.push_back(w);
    return TRUE;
}

std::string TextOf(HWND w) {
    const LRESULT length = ::SendMessageA(w, WM_GETTEXTLENGTH, 0, 0);
    std::vector<char> buffer(static_cast<size_t>(length) + 2, '\0');
    ::SendMessageA(w, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    std::string out;
    for (const char* p = buffer.data(); *p; ++p) {
        if (*p == '\r') continue;
        if (*p == '\n') out += "\\n";
        else out += *p;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string action = argv[1];
    if (action == "notes") {
        g_class = "KovNote";
        ::EnumWindows(&CollectTop, 0);
        for (HWND w : g_found) {
            RECT r{};
            ::GetWindowRect(w, &r);
            WINDOWPLACEMENT p{};
            p.length = sizeof p;
            ::GetWindowPlacement(w, &p);
            const RECT& n = p.rcNormalPosition;
            const bool topmost = (::GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            std::printf("%s|%ld %ld %ld %ld|%ld %ld %ld %ld|%d|%d|%s\n", TextOf(w).c_str(), r.left, r.top, r.right,
                        r.bottom, n.left, n.top, n.right, n.bottom, ::IsIconic(w) ? 1 : 0, topmost ? 1 : 0,
                        TextOf(::GetDlgItem(w, 999)).c_str());
        }
        return g_found.empty() ? 1 : 0;
    }
    if (argc < 3) return 2;
    HWND top = helpers::VisibleWindow(argv[2]);
    if (!top) return 1;
    if (action == "activate") return ::SetForegroundWindow(top) ? 0 : 1;
    if (argc < 4) return 2;
    if (action == "center") {
        g_class = argv[3];
        ::EnumChildWindows(top, &CollectChild, 0);
        for (HWND w : g_found) {
            RECT r{};
            ::GetWindowRect(w, &r);
            std::printf("%ld %ld\n", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
        return g_found.empty() ? 1 : 0;
    }
    if (action == "item") {
        HWND item = ::GetDlgItem(top, std::atoi(argv[3]));
        if (!item) return 1;
        std::printf("%s\n", TextOf(item).c_str());
        return 0;
    }
    return 2;
}
