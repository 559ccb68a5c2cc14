/*
 * A child window laid over the selected tab that gives the tab row a keyboard focus. Clicking it
 * takes the focus; the focus messages then record the state here, pass it to the owning dialog and
 * ask for a repaint, which draws a frame around the selected label. The class must be registered
 * before Create is called.
 */
#include "dialogs/TabStrip.h"

#include "dialogs/TabbedDialog.h"
#include "kit/Application.h"

namespace dialogs {

const kit::MessageTable<TabStrip> TabStrip::messages_ = {
    kit::OnPaint<&TabStrip::OnPaint>(),
    kit::OnSignal<&TabStrip::OnSetFocus>(WM_SETFOCUS),
    kit::OnSignal<&TabStrip::OnKillFocus>(WM_KILLFOCUS),
    kit::OnMouse<&TabStrip::OnLeftButtonDown>(WM_LBUTTONDOWN),
};

bool TabStrip::RegisterClass() {
    WNDCLASSA existing{};
    if (::GetClassInfoA(kit::Instance(), kClassName, &existing)) return true;
    // No cursor, background or icon: the strip draws only its focus frame over the dialog's own painting.
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &kit::Window::StaticProc;
    wc.hInstance = kit::Instance();
    wc.lpszClassName = kClassName;
    return ::RegisterClassA(&wc) != 0;
}

bool TabStrip::Create(HWND dialog, const RECT& rect) {
    return CreateEx(0, kClassName, "TITLE", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, dialog, nullptr);
}

// The table gets each message first; the base window sees only what the table did not handle.
bool TabStrip::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Window::Route(m, result);
}

void TabStrip::OnPaint(kit::PaintDC& dc) {
    const std::string& label = owner_.SelectedLabel();
    // The owner gives the label's top in its own client coordinates, so it is mapped to the
    // strip's before use.
    POINT top{0, owner_.SelectedLabelTop()};
    ::MapWindowPoints(owner_.Handle(), hwnd_, &top, 1);
    // Selected before measuring, because the text size depends on the font in the device context.
    kit::Selection font(dc, owner_.Font() ? static_cast<HGDIOBJ>(owner_.Font()) : ::GetStockObject(SYSTEM_FONT));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, label.c_str(), static_cast<int>(label.size()), &size);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Four pixels to spare on each side of the text: a label 40 wide in a strip 62 wide gives a
    // frame from 7 to 55.
    const int width = size.cx + 8;
    const int left = (client.right - width) / 2;
    const RECT frame{left, top.y - 1, left + width, top.y + size.cy + 3};
    // Without focus the frame is still drawn, in light grey, because the repaint does not erase
    // and the darker frame would otherwise stay.
    kit::Brush brush(::CreateSolidBrush(focused_ ? RGB(128, 128, 128) : RGB(192, 192, 192)));
    ::FrameRect(dc, &frame, brush);
}

void TabStrip::OnSetFocus() {
    focused_ = true;
    owner_.SetFocusOnTabs(true);
    ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void TabStrip::OnKillFocus() {
    focused_ = false;
    owner_.SetFocusOnTabs(false);
    ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void TabStrip::OnLeftButtonDown(POINT, UINT) { ::SetFocus(hwnd_); }

}  // namespace dialogs
