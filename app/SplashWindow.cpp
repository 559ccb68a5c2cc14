#include "app/SplashWindow.h"

#include "kit/Application.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace app {

const kit::MessageTable<SplashWindow> SplashWindow::messages_ = {
    kit::OnPaint<&SplashWindow::OnPaint>(),
};

SplashWindow::SplashWindow() : kit::Dialog(IDD_SPLASH) {}

bool SplashWindow::Create() {
    picture_.reset(::LoadBitmapA(kit::Instance(), IDB_SPLASH_NAME));
    BITMAP info{};
    if (picture_ && ::GetObjectA(picture_.get(), sizeof info, &info)) size_ = SIZE{info.bmWidth, info.bmHeight};

    if (!CreateModeless(nullptr)) {
        kit::ShowMessage(nullptr, "Error Creating Splash Window", "KovDOK", MB_OK);
        return false;
    }
    // The frame as the window really has it, so that the client area holds the picture exactly.
    RECT frame{0, 0, size_.cx, size_.cy};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongA(hwnd_, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(hwnd_, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // Sized, on top and centred in one move: each move of a top-level window is a round of the
    // window manager, and this window only lives while the bar starts.
    ::SetWindowPos(hwnd_, HWND_TOP, left, top, width, height, SWP_NOACTIVATE);
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    ::UpdateWindow(hwnd_);  // start-up runs without a message loop: paint now
    return true;
}

bool SplashWindow::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void SplashWindow::OnPaint(kit::PaintDC& dc) {
    if (!picture_) return;
    kit::MemoryDC memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    kit::Selection chosen(memory.get(), picture_.get());
    ::BitBlt(dc, 0, 0, size_.cx, size_.cy, memory.get(), 0, 0, SRCCOPY);
}

}  // namespace app
