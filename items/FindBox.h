// The find box beside the bar: each letter typed narrows a list of the items of every group, the
// arrows move in it, Enter starts the chosen item as its button would and Esc closes; either way
// the focus goes back to where it was.
#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "items/FindMatch.h"
#include "kit/Dialog.h"

namespace shell { class BarView; }
namespace items { class ItemButton; }

namespace items {

class FindBox : public kit::Dialog {
public:
    using Buttons = std::vector<std::unique_ptr<ItemButton>>;
    // `items` is the bar's item list, read each time the box opens and looked up again before a
    // start; `beforeStart` readies the items for a start (the windows of buttons not made yet).
    FindBox(shell::BarView& bar, const Buttons& items, std::function<void()> beforeStart);
    ~FindBox() override;

    // Opens the box beside the bar with an empty text, or brings it forward when it is open.
    void Open();
    bool IsOpen() const { return IsAlive(); }
    // The titles the list shows now, first to last (for the tests and the help's pictures).
    std::vector<std::string> ListedTitles() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;      // Enter: start the chosen item
    void OnCancel() override;  // Esc, the close box
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    // The text field, taken over so that the arrows and page keys move the list's choice.
    class Field : public kit::Window {
    public:
        explicit Field(FindBox& box) : box_(box) {}
        bool Attach(HWND hwnd) { return Subclass(hwnd); }

    protected:
        bool Route(const kit::Msg& m, LRESULT& result) override;

    private:
        FindBox& box_;
    };

    static const kit::MessageTable<FindBox> messages_;

    void Collect();
    void Refill();
    void MoveChoice(int step);
    void Place();
    // Closes the box and gives the focus back.
    void Close();

    shell::BarView& bar_;
    const Buttons& items_;
    std::function<void()> beforeStart_;
    Field field_;
    std::unique_ptr<FindIndex> index_;
    std::vector<const ItemButton*> buttons_;  // beside the index's entries
    std::vector<std::string> lines_;          // what the list shows for each entry
    std::vector<std::size_t> shown_;          // the entries in the list, in its order
    HWND returnWindow_ = nullptr;  // the active window and the focus before the box opened
    HWND returnFocus_ = nullptr;
};

}  // namespace items
