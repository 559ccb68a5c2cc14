// The bar: the program's main window, a modeless dialog that holds the item buttons and tools.
#pragma once
#include <windows.h>

#include "kit/Dialog.h"
#include "kit/MessageTable.h"

class BarWindow : public kit::Dialog {
public:
    // The template follows the caption style: the program's own half-height caption, or the
    // standard one.
    explicit BarWindow(bool halfHeightCaption);

    // Creates the window without an owner, centred on the screen, accepting dropped files.
    bool Create();

    // Lays the bar out for a window of the given size; 0 by 0 keeps the current size.
    void Relayout(int width = 0, int height = 0);
    void SetTopMost(bool on);

protected:
    bool OnInitDialog() override;
    // Return and Escape do not end the bar.
    void OnOK() override {}
    void OnCancel() override {}
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnClose();
    LRESULT OnQueryEndSession(const kit::Msg& m);

    static const kit::MessageTable<BarWindow> messages_;
};
