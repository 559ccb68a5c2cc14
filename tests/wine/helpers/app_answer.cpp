// Answers a window of the bar from outside, as the user would, without depending on keyboard focus:
//   app_answer.exe click "<window title>" "<button text>" ["<text for the edit field>"]
//   app_answer.exe close "<window title>"
// Waits up to 10 seconds for the window; exit code 0 when it was answered.
#include <windows.h>

#include <string>

#include "VisibleWindow.h"

namespace {

struct Search {
    std::string text;
    HWND found = nullptr;
    HWND edit = nullptr;
};

BOOL CALLBACK FindChild(HWND child, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    char cls[64] = {}, text[256] = {};
    ::GetClassNameA(child, cls, sizeof cls);
    ::GetWindowTextA(child, text, sizeof text);
    std::string plain;
    for (const char* p = text; *p; ++p)
        if (*p != '&') plain += *p;
    if (lstrcmpiA(cls, "Button") == 0 && plain == s->text && !s->found) s->found = child;
    if (lstrcmpiA(cls, "Edit") == 0 && !s->edit) s->edit = child;
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string action = argv[1];
    HWND window = helpers::WaitForVisibleWindow(argv[2]);
    if (!window) return 1;
    if (action == "close") {
        ::PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    }
    if (action != "click" || argc < 4) return 2;
    Search s;
    s.text = argv[3];
    ::EnumChildWindows(window, &FindChild, reinterpret_cast<LPARAM>(&s));
    if (!s.found) return 1;
    if (argc > 4 && s.edit) ::SendMessageA(s.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]));
    ::PostMessageA(s.found, BM_CLICK, 0, 0);
    // Answered once the window is gone (the next one may take the same title).
    for (int i = 0; i < 100 && ::IsWindow(window) && ::IsWindowVisible(window); ++i) ::Sleep(50);
    return 0;
}
