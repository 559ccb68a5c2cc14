/*
 * Ties an HWND to a C++ object through the window's user data. StaticProc stores the pointer on
 * WM_NCCREATE, looks it up for later messages and passes them to Handle, which tries Route first
 * and DefaultProc second. A window comes either from CreateEx or from Subclass; in the second case
 * previousProc_ is set and receives what Route leaves. WM_NCDESTROY unties the two.
 */
#include "kit/Window.h"

#include <vector>

#include "kit/MessageBox.h"
#include "kit/Application.h"

namespace kit {

Window::~Window() {
    if (hwnd_) {
        HWND hwnd = hwnd_;
        Detach();  // no virtual call may reach a half-destroyed object
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
}

void Window::Destroy() {
    if (hwnd_ && ::IsWindow(hwnd_)) ::DestroyWindow(hwnd_);
}

std::string WindowText(HWND hwnd) {
    if (!hwnd) return {};
    const int length = ::GetWindowTextLengthA(hwnd);
    std::vector<char> buffer(static_cast<size_t>(length) + 2, '\0');
    const int got = ::GetWindowTextA(hwnd, buffer.data(), length + 1);
    // The length asked for first is just an upper bound, so the text is cut to the count really
    // copied.
    return std::string(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0u);
}

std::string Window::Text() const { return WindowText(hwnd_); }

void Window::SetText(const std::string& text) {
    if (hwnd_) ::SetWindowTextA(hwnd_, text.c_str());
}

Window* Window::FromHandle(HWND hwnd) {
    if (!hwnd || !::IsWindow(hwnd)) return nullptr;
    return reinterpret_cast<Window*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

bool Window::CreateEx(DWORD exStyle, const char* className, const std::string& title, DWORD style, int x, int y,
                      int width, int height, HWND parent, HMENU menuOrId) {
    HWND hwnd = ::CreateWindowExA(exStyle, className, title.c_str(), style, x, y, width, height, parent, menuOrId,
                                  Instance(), this);
    // StaticProc sets hwnd_ while the call runs, so the comparison confirms that this object is
    // tied to the new window.
    return hwnd != nullptr && hwnd == hwnd_;
}

bool Window::Subclass(HWND hwnd) {
    if (!hwnd || hwnd_) return false;
    hwnd_ = hwnd;
    // The pointer goes in before the procedure is swapped, because StaticProc finds the object
    // through it.
    const LONG_PTR previousData = ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    previousProc_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::StaticProc)));
    if (previousProc_) return true;
    // Not taken over: the window stays as it was and is not ours to destroy with this object.
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, previousData);
    hwnd_ = nullptr;
    return false;
}

void Window::Unsubclass() {
    if (!hwnd_ || !previousProc_) return;
    ::SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
    ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    previousProc_ = nullptr;
    hwnd_ = nullptr;
}

void Window::Detach() {
    if (!hwnd_) return;
    if (previousProc_) {
        Unsubclass();
        return;
    }
    // A created window keeps StaticProc; with the pointer cleared, its remaining messages go to
    // DefWindowProcA.
    if (::IsWindow(hwnd_)) ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
}

bool Window::Route(const Msg&, LRESULT&) { return false; }

LRESULT Window::DefaultProc(const Msg& m) {
    if (previousProc_) return ::CallWindowProcA(previousProc_, m.hwnd, m.message, m.wParam, m.lParam);
    return ::DefWindowProcA(m.hwnd, m.message, m.wParam, m.lParam);
}

LRESULT Window::Handle(const Msg& m) {
    LRESULT result = 0;
    if (Route(m, result)) return result;
    return DefaultProc(m);
}

LRESULT CALLBACK Window::StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* self = static_cast<Window*>(create->lpCreateParams);
        if (self) {
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    }
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no object is
    // known yet.
    if (!self || self->hwnd_ != hwnd) return ::DefWindowProcA(hwnd, message, wParam, lParam);

    const Msg m{hwnd, message, wParam, lParam};
    LRESULT result = 0;
    // If handling the message fails, it still gets its default treatment, under a guard of its
    // own.
    if (!Guarded([&] { result = self->Handle(m); })) Guarded([&] { result = self->DefaultProc(m); });
    if (message == WM_NCDESTROY) {
        // Untying waits until the message is handled, since handlers may still use hwnd_ and a
        // subclassed window's old procedure must see WM_NCDESTROY too. The result sits in a local,
        // so the object is not read after OnWindowGone.
        self->Detach();
        self->OnWindowGone();
    }
    return result;
}

void ReportCallbackFailure(const char* what) noexcept {
    try {
        ShowMessage(nullptr, what ? what : "Error", "KovDOK Error", MB_OK | MB_ICONSTOP);
    } catch (...) {
        // Not even the message could be had (no memory): the failure stops here unsaid.
    }
}

}  // namespace kit
