#include "app/BarApp.h"

#include "keyhook/KeyHookLibrary.h"
#include "kit/Resources.h"
#include "resource.h"

namespace {
// The bar's first window: closing it ends the program.
class MainFrame : public kit::FrameWindow {
protected:
    bool Route(const kit::Msg& m, LRESULT& result) override {
        if (m.message == WM_DESTROY) {
            ::PostQuitMessage(0);
            result = 0;
            return true;
        }
        return false;
    }
};
}  // namespace

BarApp::BarApp() = default;
BarApp::~BarApp() = default;

bool BarApp::InitInstance() {
    const std::string cls = kit::RegisterWindowClass(
        {"KovDOKBar", CS_HREDRAW | CS_VREDRAW, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
         ::LoadIconA(kit::Instance(), MAKEINTRESOURCEA(IDI_PROGRAM)), nullptr});
    mainWindow_ = std::make_unique<MainFrame>();
    if (cls.empty() || !mainWindow_->Create(cls, kit::LoadText(IDS_PRODUCT), WS_OVERLAPPEDWINDOW, {100, 100, 420, 220}))
        return false;
    SetMainWindow(mainWindow_->Handle());
    InitDLL(mainWindow_->Handle(), nullptr, 0, 0);
    ::ShowWindow(mainWindow_->Handle(), SW_SHOWNORMAL);
    return true;
}

int BarApp::ExitInstance() {
    mainWindow_.reset();
    return 1;
}
