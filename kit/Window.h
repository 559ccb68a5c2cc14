// The base of every window object: owns one HWND and hands its messages to the object's table.
#pragma once
#include <windows.h>

#include <string>

#include "kit/CallbackWall.h"
#include "kit/MessageTable.h"

namespace kit {

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return hwnd_; }
    bool IsAlive() const { return hwnd_ != nullptr && ::IsWindow(hwnd_); }
    void Destroy();

    std::string Text() const;
    void SetText(const std::string& text);

    // The object whose window `hwnd` is, or null (not ours, or already torn down).
    static Window* FromHandle(HWND hwnd);

    // The window procedure of every class registered through kit.
    static LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // CreateWindowExA with this object as the creation parameter.
    bool CreateEx(DWORD exStyle, const char* className, const std::string& title, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId);

    // Takes over an existing window (a dialog control, say) until Unsubclass or its destruction.
    bool Subclass(HWND hwnd);
    void Unsubclass();

    // A class's table, then its base's: `return table_.Dispatch(*this, m, r) || Base::Route(m, r);`
    virtual bool Route(const Msg& m, LRESULT& result);
    // What a message gets that no table takes.
    virtual LRESULT DefaultProc(const Msg& m);
    // After WM_NCDESTROY: the HWND is gone and no message will come again.
    virtual void OnWindowGone() {}

    HWND hwnd_ = nullptr;

private:
    friend class Dialog;
    LRESULT Handle(const Msg& m);
    void Detach();

    WNDPROC previousProc_ = nullptr;  // set while subclassing
};

// The whole text of any window (a control, say); empty for none.
std::string WindowText(HWND hwnd);

}  // namespace kit
