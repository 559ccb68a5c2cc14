#include "tools/WorkingWindow.h"

#include "resource.h"

namespace tools {

WorkingWindow::WorkingWindow() : kit::Dialog(IDD_WORKING) {}

WorkingWindow* WorkingWindow::Open(HWND owner) {
    auto* window = new WorkingWindow;
    if (!window->CreateModeless(owner)) {
        delete window;
        return nullptr;
    }
    ::SetWindowPos(window->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // The operation that follows keeps the thread busy: draw the caption now.
    ::UpdateWindow(window->Handle());
    return window;
}

void WorkingWindow::Close() { ::PostMessageA(Handle(), WM_CLOSE, 0, 0); }

}  // namespace tools
