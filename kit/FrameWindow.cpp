/*
 * Registers window classes that share Window::StaticProc and creates windows of them; a class has
 * to be registered before Create can use its name.
 */
#include "kit/FrameWindow.h"

#include "kit/Application.h"

namespace kit {

std::string RegisterWindowClass(const WindowClassSpec& wanted) {
    WNDCLASSA existing{};
    // The procedure decides whether the name is ours. A class found this way keeps its first
    // style, icon and background; the new ones are ignored.
    if (::GetClassInfoA(Instance(), wanted.name.c_str(), &existing) && existing.lpfnWndProc == &Window::StaticProc)
        return wanted.name;
    WNDCLASSA wc{};
    wc.style = wanted.style;
    wc.lpfnWndProc = &Window::StaticProc;
    wc.hInstance = Instance();
    wc.hIcon = wanted.icon;
    wc.hCursor = wanted.cursor ? wanted.cursor : ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = wanted.background;
    wc.lpszClassName = wanted.name.c_str();
    return ::RegisterClassA(&wc) ? wanted.name : std::string();
}

bool FrameWindow::Create(const std::string& className, const std::string& title, DWORD style, const RECT& rect,
                         HWND parent, UINT id, DWORD exStyle) {
    // Windows reads this one parameter as a child's id or another window's menu.
    HMENU menuOrId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    return CreateEx(exStyle, className.c_str(), title, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, menuOrId);
}

}  // namespace kit
