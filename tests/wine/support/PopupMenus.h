// Watches the real popup menus this thread opens (TrackPopupMenu runs as it does for the user):
// once a menu is up, `onOpen` sees it and says which command to choose, 0 to dismiss it. The
// chosen command reaches the owner as the menu would send it.
#pragma once
#include <windows.h>

#include <functional>

namespace winetest {

struct OpenPopup {
    HMENU menu;   // the popup shown
    POINT at;     // its top-left corner on the screen
    HWND owner;   // the window its commands go to
};

class PopupMenus {
public:
    using OnOpen = std::function<UINT(const OpenPopup&)>;
    explicit PopupMenus(OnOpen onOpen);
    ~PopupMenus();
    PopupMenus(const PopupMenus&) = delete;
    PopupMenus& operator=(const PopupMenus&) = delete;

    void Set(OnOpen onOpen);

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);

    OnOpen onOpen_;
    HHOOK hook_ = nullptr;
    bool answered_ = false;  // one answer per menu loop
};

}  // namespace winetest
