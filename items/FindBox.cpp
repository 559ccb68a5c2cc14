/*
 * Runs a modeless search dialog over the bar's items. Opening it takes a snapshot: one search
 * entry, one button pointer and one display line per item, at the same position in each vector, so
 * an entry number from the index addresses all three. Each change of the text asks the index for
 * matching entry numbers and fills the list in that order, which makes a list row a position in
 * shown_. A start goes from row to entry to button, and closes the box before it launches.
 */
#include "items/FindBox.h"

#include <algorithm>
#include <map>

#include "shell/BarView.h"
#include "layout/Monitors.h"
#include "items/FindPlacement.h"
#include "items/ItemButton.h"
#include "items/Launcher.h"
#include "kit/Controls.h"
#include "resource.h"

namespace items {

namespace {

layout::Rect ScreenRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return layout::Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

FindBox::FindBox(shell::BarView& bar, const Buttons& items, std::function<void()> beforeStart)
    : kit::Dialog(IDD_FIND_BOX), bar_(bar), items_(items), beforeStart_(std::move(beforeStart)), field_(*this) {}

// The window is destroyed while the members and this class's Route still exist; when the base
// destructor runs, both are gone.
FindBox::~FindBox() {
    if (IsAlive()) Destroy();
}

void FindBox::Open() {
    if (IsOpen()) {
        ::SetForegroundWindow(hwnd_);
        ::SetFocus(Item(IDC_FIND_TEXT));
        return;
    }
    // Read before the dialog exists, since showing it moves activation and focus. Either can be
    // null, and Close then falls back to the bar.
    returnWindow_ = ::GetActiveWindow();
    returnFocus_ = ::GetFocus();
    if (!CreateModeless(bar_.Handle())) return;
    Place();
    ::ShowWindow(hwnd_, SW_SHOW);
    ::SetForegroundWindow(hwnd_);
    ::SetFocus(Item(IDC_FIND_TEXT));
}

bool FindBox::OnInitDialog() {
    Collect();
    field_.Attach(Item(IDC_FIND_TEXT));
    return true;
}

// Every item of every group, with the group it is in when that is not the main group.
void FindBox::Collect() {
    // Group titles are gathered in a pass of their own, because an item can stand before its
    // group's button in the list.
    std::map<int, std::string> groups;
    for (const auto& button : items_)
        if (button->Item().IsGroup()) groups[button->Item().groupNumber] = button->Item().title;
    std::vector<FindEntry> entries;
    buttons_.clear();
    lines_.clear();
    for (const auto& button : items_) {
        const app::BarItem& item = button->Item();
        entries.push_back(FindEntry{item.title, item.path, item.key, button->LastStarted()});
        buttons_.push_back(button.get());
        std::string line = item.title;
        const auto group = groups.find(item.owningGroup);
        if (item.owningGroup != 0 && group != groups.end()) line += "   (" + group->second + ")";
        lines_.push_back(std::move(line));
    }
    index_ = std::make_unique<FindIndex>(std::move(entries));
    // The old numbers pointed into the former index and must not outlive it.
    shown_.clear();
}

void FindBox::Refill() {
    const kit::ListBox list(Item(IDC_FIND_LIST));
    shown_ = index_ ? index_->Match(ItemText(IDC_FIND_TEXT)) : std::vector<std::size_t>{};
    ::SendMessageA(list.Handle(), WM_SETREDRAW, FALSE, 0);
    list.Clear();
    for (std::size_t entry : shown_) list.Add(lines_[entry]);
    // The best match is selected at once, so Enter works without an arrow key first.
    if (!shown_.empty()) list.Select(0);
    ::SendMessageA(list.Handle(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list.Handle(), nullptr, TRUE);
}

void FindBox::MoveChoice(int step) {
    if (shown_.empty()) return;
    const kit::ListBox list(Item(IDC_FIND_LIST));
    const auto last = static_cast<int>(shown_.size()) - 1;
    const int at = list.Selection();
    // With 5 rows and row 2 selected, a step of 8 gives 10 and is held to row 4. Without a
    // selection the first row is taken, whatever the step.
    list.Select(std::clamp(at < 0 ? 0 : at + step, 0, last));
}

std::vector<std::string> FindBox::ListedTitles() const {
    std::vector<std::string> titles;
    if (index_)
        for (std::size_t entry : shown_) titles.push_back(index_->Entry(entry).title);
    return titles;
}

void FindBox::Place() {
    RECT own{};
    ::GetWindowRect(hwnd_, &own);
    const layout::Rect barRect = ScreenRect(bar_.Handle());
    const layout::Rect at = PlaceFindBox(barRect, layout::MonitorNearest(barRect), own.right - own.left,
                                      own.bottom - own.top);
    ::SetWindowPos(hwnd_, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FindBox::Close() {
    if (!IsAlive()) return;
    // Either window may have been destroyed while the box was open. The old focus is used only if
    // its window is still there too.
    const bool known = returnWindow_ && ::IsWindow(returnWindow_);
    const HWND window = known ? returnWindow_ : bar_.Handle();
    const HWND focus = known && returnFocus_ && ::IsWindow(returnFocus_) ? returnFocus_ : window;
    returnWindow_ = returnFocus_ = nullptr;
    End(IDCANCEL);
    ::SetForegroundWindow(window);
    ::SetFocus(focus);
}

void FindBox::OnOK() {
    const int at = kit::ListBox(Item(IDC_FIND_LIST)).Selection();
    if (at < 0 || static_cast<std::size_t>(at) >= shown_.size()) return;  // nothing found: the box stays
    // This pointer is only compared below, never followed, so it may dangle after beforeStart_.
    const ItemButton* chosen = buttons_[shown_[static_cast<std::size_t>(at)]];
    Close();
    if (beforeStart_) beforeStart_();
    // Looked up again: readying the items may have let a button go.
    for (const auto& button : items_)
        if (button.get() == chosen) {
            LaunchItem(*button, 0);
            return;
        }
}

void FindBox::OnCancel() { Close(); }

const kit::MessageTable<FindBox> FindBox::messages_ = {
    kit::OnControl<&FindBox::Refill>(IDC_FIND_TEXT, EN_CHANGE),
    kit::OnControl<&FindBox::OnOK>(IDC_FIND_LIST, LBN_DBLCLK),
};

bool FindBox::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

// A handled key ends here with result 0 and never reaches the edit control; other keys keep their
// usual effect there.
bool FindBox::Field::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message == WM_KEYDOWN) {
        int step = 0;
        switch (m.wParam) {
            case VK_UP: step = -1; break;
            case VK_DOWN: step = 1; break;
            case VK_PRIOR: step = -8; break;
            case VK_NEXT: step = 8; break;
            default: break;
        }
        if (step != 0) {
            box_.MoveChoice(step);
            result = 0;
            return true;
        }
    }
    return kit::Window::Route(m, result);
}

}  // namespace items
