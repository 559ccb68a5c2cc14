#include "bar/BarWindow.h"

#include "app/BarApp.h"
#include "items/ItemButton.h"
#include "kit/Resources.h"
#include "resource.h"

const kit::MessageTable<BarWindow> BarWindow::messages_ = {
    kit::OnSignal<&BarWindow::OnClose>(WM_CLOSE),
    kit::OnMessage<&BarWindow::OnQueryEndSession>(WM_QUERYENDSESSION),
};

BarWindow::BarWindow(bool halfHeightCaption)
    : kit::Dialog(halfHeightCaption ? IDD_BAR_HALF_CAPTION : IDD_BAR_FULL_CAPTION) {}

bool BarWindow::Create() {
    if (!CreateModeless(nullptr)) return false;
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    ::SetWindowPos(hwnd_, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - w) / 2, (::GetSystemMetrics(SM_CYSCREEN) - h) / 2,
                   0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetText(kit::LoadText(IDS_PRODUCT));
    ::DragAcceptFiles(hwnd_, TRUE);
    // The bar's own icon, not the dialog class's: other dialogs of the program keep theirs.
    if (HICON icon = BarApp::Get().ProgramIcon()) {
        ::SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        ::SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    return true;
}

bool BarWindow::OnInitDialog() { return true; }

bool BarWindow::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void BarWindow::OnClose() { BarApp::Get().CloseBar(); }

LRESULT BarWindow::OnQueryEndSession(const kit::Msg&) {
    BarApp::Get().SaveAll(true, true);
    return TRUE;
}

void BarWindow::SetTopMost(bool on) {
    ::SetWindowPos(hwnd_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void BarWindow::Relayout(int width, int height) {
    BarApp& app = BarApp::Get();
    std::vector<ItemButton*> visible;
    for (const auto& button : app.Items())
        if (app.IsShownOnPage(*button)) visible.push_back(button.get());
    ItemButton* config = app.Tool(ToolId::Config);

    bar::LayoutInput in;
    in.metrics = app.LayoutMetrics();
    in.cells.preferences = config != nullptr;
    in.cells.items = static_cast<int>(visible.size());
    in.autoSize = app.GetSettings().autoSize;

    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    const bar::Size window = (width == 0 && height == 0) ? bar::Size{r.right - r.left, r.bottom - r.top}
                                                         : bar::Size{width, height};
    const bar::LayoutResult plan = bar::PlanLayout(in, window);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, plan.window.cx, plan.window.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const bar::PlacedCell& cell : plan.cells) {
        ItemButton* button = nullptr;
        if (cell.kind == bar::CellKind::Item && cell.item < static_cast<int>(visible.size())) button = visible[cell.item];
        if (cell.kind == bar::CellKind::Preferences) button = config;
        if (button)
            ::MoveWindow(button->Handle(), cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height(), TRUE);
    }
    ::InvalidateRect(hwnd_, nullptr, TRUE);
}
