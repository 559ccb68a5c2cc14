// The small focusable child that sits over the selected tab of a tabbed dialog: it takes the keyboard
// focus for the tabs and draws the focus frame around the selected label.
#pragma once
#include <windows.h>

#include "kit/Window.h"

namespace dialogs {

class TabbedDialog;

class TabStrip : public kit::Window {
public:
    static constexpr const char* kClassName = "KovTabStrip";

    explicit TabStrip(TabbedDialog& owner) : owner_(owner) {}

    // Registers the window class once; true when it is there.
    static bool RegisterClass();

    bool Create(HWND dialog, const RECT& rect);
    bool Focused() const { return focused_; }

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnPaint(kit::PaintDC& dc);
    void OnSetFocus();
    void OnKillFocus();
    void OnLeftButtonDown(POINT at, UINT keys);

    TabbedDialog& owner_;
    bool focused_ = false;
    static const kit::MessageTable<TabStrip> messages_;
};

}  // namespace dialogs
