// The helper programs find the bar's windows by their exact title. A window that was just closed
// may linger hidden under the same title: only visible ones count.
#pragma once
#include <windows.h>

namespace helpers {

namespace detail {
struct Search {
    const char* title;
    HWND found = nullptr;
};

inline BOOL CALLBACK FindVisible(HWND w, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    char text[256] = {};
    ::GetWindowTextA(w, text, sizeof text);
    if (::IsWindowVisible(w) && lstrcmpA(text, s->title) == 0) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}
}  // namespace detail

// The visible top-level window titled `title`, now; null when there is none.
inline HWND VisibleWindow(const char* title) {
    detail::Search s{title};
    ::EnumWindows(&detail::FindVisible, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// The same, waiting up to 10 seconds for it to show.
inline HWND WaitForVisibleWindow(const char* title) {
    for (int i = 0; i < 100; ++i) {
        if (HWND found = VisibleWindow(title)) return found;
        ::Sleep(100);
    }
    return nullptr;
}

}  // namespace helpers
