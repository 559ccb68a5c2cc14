// What the cells, tools and dialogs may ask of the bar window. The bar implements it; everything
// below the bar is handed this instead of the bar itself, so none of them includes the bar.
#pragma once
#include <windows.h>

#include <optional>

#include "layout/TabGeometry.h"

namespace shell {

class BarView {
public:
    virtual HWND Handle() const = 0;
    virtual bool IsAlive() const = 0;

    // ---- caption and placement ----
    virtual bool HalfCaption() const = 0;
    virtual bool TuckedAway() const = 0;
    virtual bool CustomMinimized() const = 0;
    virtual void ToggleCustomMinimize() = 0;
    virtual void SetTopMost(bool on) = 0;

    // ---- layout ----
    // 0 by 0 keeps the current size.
    virtual void Relayout(int width = 0, int height = 0) = 0;
    virtual void GrowToShowEveryCell() = 0;
    // The clock and memory tool windows take the first cells while they are there (null: closed).
    virtual void SetClockTool(HWND tool) = 0;
    virtual void SetMemoryTool(HWND tool) = 0;

    // ---- group tabs ----
    virtual void CreateTabFont() = 0;
    virtual layout::StripSize TabStrip() const = 0;
    virtual std::optional<int> TabAt(POINT client) const = 0;

    // ---- menus and the keyboard interface ----
    // The preferences, modal, over the bar.
    virtual void OpenPreferences() = 0;
    virtual void ShowSystemMenu(POINT screen) = 0;
    virtual bool KeyboardInterface() const = 0;
    virtual void SetKeyboardInterface(bool on) = 0;

protected:
    ~BarView() = default;
};

}  // namespace shell
