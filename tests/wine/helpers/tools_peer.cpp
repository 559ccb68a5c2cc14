// A second process that looks at what the bar left behind, for the end-to-end scripts:
//   tools_peer.exe clipboard          prints the clipboard's text between [ and ]
//   tools_peer.exe rect "<title>"     prints "left top right bottom" of the visible top-level window
//   tools_peer.exe child "<title>" "<class>" N   the same for the Nth child of that class (from 0)
//   tools_peer.exe shown "<title>" "<class>"     the rectangles of its visible children of that class
// Exit code 1 when there is nothing to print.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "VisibleWindow.h"

namespace {

struct Child {
    std::string cls;
    int wanted;  // -1: every visible one
    int seen = 0;
    HWND found = nullptr;
    std::vector<HWND> shown{};
};

BOOL CALLBACK FindChild(HWND w, LPARAM param) {
    auto* c = reinterpret_cast<Child*>(param);
    char cls[128] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    if (c->wanted < 0) {
        if (lstrcmpiA(cls, c->cls.c_str()) == 0 && ::IsWindowVisible(w)) c->shown.push_back(w);
        return TRUE;
    }
    if (lstrcmpiA(cls, c->cls.c_str()) == 0 && c->seen++ == c->wanted) {
        c->found = w;
        return FALSE;
    }
    return TRUE;
}

int PrintRect(HWND w) {
    RECT r{};
    if (!w || !::GetWindowRect(w, &r)) return 1;
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string action = argv[1];
    if (action == "clipboard") {
        if (!::OpenClipboard(nullptr)) return 1;
        int code = 1;
        if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
            if (const char* p = static_cast<const char*>(::GlobalLock(data))) {
                std::printf("[%s]\n", p);
                ::GlobalUnlock(data);
                code = 0;
            }
        }
        ::CloseClipboard();
        return code;
    }
    if (action == "rect" && argc > 2) return PrintRect(helpers::VisibleWindow(argv[2]));
    if (action == "child" && argc > 4) {
        HWND parent = helpers::VisibleWindow(argv[2]);
        if (!parent) return 1;
        Child c{argv[3], std::atoi(argv[4])};
        ::EnumChildWindows(parent, &FindChild, reinterpret_cast<LPARAM>(&c));
        return PrintRect(c.found);
    }
    if (action == "shown" && argc > 3) {
        HWND parent = helpers::VisibleWindow(argv[2]);
        if (!parent) return 1;
        Child c{argv[3], -1};
        ::EnumChildWindows(parent, &FindChild, reinterpret_cast<LPARAM>(&c));
        for (HWND w : c.shown) PrintRect(w);
        return 0;
    }
    return 2;
}
