// Top-level and child windows of classes the program registers itself.
#pragma once
#include <windows.h>

#include <string>

#include "kit/Window.h"

namespace kit {

struct WindowClassSpec {
    std::string name;
    UINT style = 0;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;  // null: the arrow
};

// Registers a class whose windows are kit objects; returns its name, empty on failure.
// Registering a name that is already ours again succeeds.
std::string RegisterWindowClass(const WindowClassSpec& wanted);

class FrameWindow : public Window {
public:
    bool Create(const std::string& className, const std::string& title, DWORD style, const RECT& rect,
                HWND parent = nullptr, UINT id = 0, DWORD exStyle = 0);
};

}  // namespace kit
