// The window of one bar item: a small child of the bar that shows the item's icon and carries
// the item's fields.
#pragma once
#include <windows.h>

#include "app/BarItem.h"
#include "kit/FrameWindow.h"
#include "kit/Handles.h"
#include "kit/MessageTable.h"

class BarWindow;

class ItemButton : public kit::FrameWindow {
public:
    ItemButton(BarWindow& bar, const BarItem& item);
    ~ItemButton() override;

    // Creates the window out of sight (the layout gives it its cell) and chooses the icon; false
    // when the window could not be made or no icon could be had.
    bool Create(bool bordered);

    BarItem& Item() { return item_; }
    const BarItem& Item() const { return item_; }
    BarWindow& Bar() const { return bar_; }

    HICON Icon() const { return icon_; }
    // The picture from `file` at the item's icon index; the default icon when the file has none.
    void SetIconFromFile(const std::string& file);
    // The icon-cache picture of the item's slot; false when there is none.
    bool SetIconFromCache();

    bool IsCurrent() const { return current_; }
    void SetCurrent(bool on);

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void ChooseIcon();
    void OnPaint(kit::PaintDC& dc);

    BarWindow& bar_;
    BarItem item_;
    HICON icon_ = nullptr;   // shared or owned
    kit::Icon ownedIcon_;    // set when the icon was extracted by this button
    bool current_ = false;

    static const kit::MessageTable<ItemButton> messages_;
};
