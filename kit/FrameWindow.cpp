#include "kit/FrameWindow.h"

#include "kit/Application.h"

namespace kit {

std::string RegisterWindowClass(const WindowClassSpec& spec) {
    WNDCLASSA existing{};
    if (::GetClassInfoA(Instance(), spec.name.c_str(), &existing) && existing.lpfnWndProc == &Window::StaticProc)
        return spec.name;
    WNDCLASSA wc{};
    wc.style = spec.style;
    wc.lpfnWndProc = &Window::StaticProc;
    wc.hInstance = Instance();
    wc.hIcon = spec.icon;
    wc.hCursor = spec.cursor ? spec.cursor : ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = spec.background;
    wc.lpszClassName = spec.name.c_str();
    return ::RegisterClassA(&wc) ? spec.name : std::string();
}

bool FrameWindow::Create(const std::string& className, const std::string& title, DWORD style, const RECT& rect,
                         HWND parent, UINT id, DWORD exStyle) {
    HMENU menuOrId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    return CreateEx(exStyle, className.c_str(), title, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, menuOrId);
}

}  // namespace kit
