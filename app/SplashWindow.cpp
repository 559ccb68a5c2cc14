#include "app/SplashWindow.h"

#include "kit/Application.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace app {

namespace {
// The look of a dialog with a modal frame and no caption.
constexpr DWORD kStyle = WS_POPUP;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
}  // namespace

const kit::MessageTable<SplashWindow> SplashWindow::messages_ = {
    kit::OnPaint<&SplashWindow::OnPaint>(),
};

bool SplashWindow::Create() {
    picture_.reset(::LoadBitmapA(kit::Instance(), IDB_SPLASH_NAME));
    BITMAP info{};
    if (picture_ && ::GetObjectA(picture_.get(), sizeof info, &info)) size_ = SIZE{info.bmWidth, info.bmHeight};

    // Made at its place, at its size and shown in the one call: each move of a top-level window is
    // a round of the window manager, and this window only lives while the bar starts.
    RECT frame{0, 0, size_.cx, size_.cy};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    const std::string name = kit::RegisterWindowClass({"KovSplash", 0, nullptr, nullptr, nullptr});
    if (name.empty() || !kit::FrameWindow::Create(name, "", kStyle | WS_VISIBLE,
                                                  RECT{left, top, left + width, top + height}, nullptr, 0, kExStyle)) {
        kit::ShowMessage(nullptr, "Error Creating Splash Window", "KovDOK", MB_OK);
        return false;
    }
    ::UpdateWindow(hwnd_);  // start-up runs without a message loop: paint now
    return true;
}

bool SplashWindow::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

void SplashWindow::OnPaint(kit::PaintDC& dc) {
    if (!picture_) return;
    kit::MemoryDC memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    kit::Selection chosen(memory.get(), picture_.get());
    ::BitBlt(dc, 0, 0, size_.cx, size_.cy, memory.get(), 0, 0, SRCCOPY);
}

}  // namespace app
