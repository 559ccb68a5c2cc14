#include "items/ItemList.h"

#include <algorithm>
#include <cstdint>

#include "app/GroupModel.h"
#include "app/ItemLine.h"
#include "app/Settings.h"
#include "items/ItemButton.h"

namespace items {

namespace {

constexpr UINT_PTR kDeferredTimerId = 0x4B44;
constexpr UINT kDeferredTickMs = 10;
constexpr std::size_t kDeferredPerTick = 8;

// A plain program or document: nothing refers to its window before it is shown.
bool WindowCanWait(const app::BarItem& item) {
    if (app::KindOfItem(item.path) != app::ItemKind::Button) return false;
    for (app::ToolId tool : {app::ToolId::Run, app::ToolId::Exit, app::ToolId::Note, app::ToolId::Print,
                             app::ToolId::Perf, app::ToolId::Drive, app::ToolId::Config, app::ToolId::Group})
        if (app::IsTool(item.path, tool)) return false;
    return true;
}

int ToolSlot(app::ToolId tool) { return static_cast<int>(tool); }

const app::BarItem& ItemOf(const std::unique_ptr<ItemButton>& button) { return button->Item(); }

}  // namespace

ItemList::ItemList(const app::Settings& settings, const std::string& programDir, Hooks hooks)
    : settings_(settings), programDir_(programDir), hooks_(std::move(hooks)), iconCache_(settings) {}

ItemList::~ItemList() {
    StopDeferredWindows();
    Clear();
}

ItemButton* ItemList::Tool(app::ToolId tool) const { return tools_[ToolSlot(tool)]; }

void ItemList::Register(app::ToolId tool, ItemButton* button) { tools_[ToolSlot(tool)] = button; }

ItemList::Buttons::iterator ItemList::Find(const ItemButton& button) {
    return std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &button; });
}

void ItemList::Relayout() {
    if (hooks_.relayout) hooks_.relayout();
}

bool ItemList::MakeWindow(ItemButton& button, const std::optional<RECT>& cell, bool shown) {
    const app::BarItem& item = button.Item();
    // The preferences tool takes no files.
    const bool wasMaking = makingWindow_;
    makingWindow_ = true;
    const bool made = button.Create(app::KindOfItem(item.path) != app::ItemKind::PerformanceTool,
                                    !app::IsTool(item.path, app::ToolId::Config), cell, shown);
    makingWindow_ = wasMaking;
    if (!made) return false;
    if (const std::optional<app::ToolId> tool = button.ToolRole()) Register(*tool, &button);
    return true;
}

ItemButton* ItemList::CreateItem(const app::BarItem& item) {
    std::unique_ptr<ItemButton> button = hooks_.makeButton(item);
    ItemButton* created = button.get();
    if (phase_ == Phase::Reading && WindowCanWait(item)) {
        button->WaitForWindow();
        items_.push_back(std::move(button));
        return created;
    }
    if (!MakeWindow(*button)) return nullptr;
    if (app::IsTool(item.path, app::ToolId::Config)) {
        ForgetButton(configItem_.get());
        configItem_ = std::move(button);
        Register(app::ToolId::Config, created);
        return created;
    }
    if (app::KindOfItem(item.path) == app::ItemKind::PerformanceTool) Register(app::ToolId::Perf, created);
    if (hooks_.windowMade) hooks_.windowMade(*created);
    items_.push_back(std::move(button));
    // A button of a group that is not shown must not stand outside the bar as a visible window.
    if (!IsShownOnPage(*created)) ::ShowWindow(created->Handle(), SW_HIDE);
    return created;
}

ItemList::WindowAtCell ItemList::MakeWindowAt(ItemButton& button, const RECT& cell, bool inView) {
    if (phase_ == Phase::Reading || makingWindow_ || (!inView && !pageWindowsDue_)) return WindowAtCell::Waits;
    if (MakeWindow(button, cell)) return WindowAtCell::Made;
    const auto at = Find(button);
    ForgetButton(&button);
    if (at != items_.end()) items_.erase(at);
    return WindowAtCell::Gone;
}

bool ItemList::PageWindowsWaiting() const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& b) { return !b->Handle() && IsShownOnPage(*b); });
}

bool ItemList::AnyWindowWaiting() const {
    return std::any_of(items_.begin(), items_.end(), [](const auto& b) { return !b->Handle(); });
}

void ItemList::MakeDeferredWindows(std::size_t count, bool shownOnly) {
    bool shownMade = false;
    for (std::size_t i = 0; i < items_.size() && count > 0 && !makingWindow_;) {
        ItemButton& button = *items_[i];
        if (button.Handle() || (shownOnly && !IsShownOnPage(button))) {
            ++i;
            continue;
        }
        --count;
        const bool shown = IsShownOnPage(button);
        if (MakeWindow(button, std::nullopt, shown)) {
            shownMade = shownMade || shown;
            ++i;
            continue;
        }
        ForgetButton(&button);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        shownMade = shownMade || shown;
    }
    // Made out of sight: the layout gives them their cells.
    if (shownMade && phase_ != Phase::Reading) Relayout();
}

void ItemList::StopWhenNoneWait() {
    if (!AnyWindowWaiting()) StopDeferredWindows();
}

void ItemList::StartDeferredTimer(HWND window) {
    phase_ = Phase::Shown;
    // The rest of the shown page first, before the bar's first paint: whatever acts on the bar
    // from then on finds every button of the page.
    MakePageWindows();
    if (!AnyWindowWaiting()) return;
    timerRunning_ = window && ::SetTimer(window, kDeferredTimerId, kDeferredTickMs, nullptr) != 0;
    if (!timerRunning_) {
        FinishDeferredWindows();
        return;
    }
    timerWindow_ = window;
}

bool ItemList::OnTimer(UINT_PTR id) {
    if (id != kDeferredTimerId) return false;
    if (makingWindow_) return true;  // the box of a window that could not be made is up
    MakeDeferredWindows(kDeferredPerTick, false);
    StopWhenNoneWait();
    return true;
}

void ItemList::MakePageWindows() {
    if (phase_ == Phase::Reading || !PageWindowsWaiting()) return;
    // The layout makes them, each at its cell.
    const bool wasDue = pageWindowsDue_;
    pageWindowsDue_ = true;
    Relayout();
    pageWindowsDue_ = wasDue;
    // Anything the layout left (a bar that is not there) is made out of sight.
    if (PageWindowsWaiting()) MakeDeferredWindows(SIZE_MAX, true);
    StopWhenNoneWait();
}

void ItemList::FinishDeferredWindows() {
    if (phase_ == Phase::Reading || !AnyWindowWaiting()) return;
    MakePageWindows();
    MakeDeferredWindows(SIZE_MAX, false);
    StopWhenNoneWait();
}

void ItemList::StopDeferredWindows() {
    if (timerRunning_) ::KillTimer(timerWindow_, kDeferredTimerId);
    timerRunning_ = false;
    timerWindow_ = nullptr;
}

bool ItemList::IsShownOnPage(const ItemButton& button) const {
    const app::PageRules rules{settings_.alwaysShowPerf, settings_.hideGroups};
    return app::ShownOnPage(button.Item(), currentGroup_, &button == Tool(app::ToolId::Perf), rules);
}

void ItemList::SelectGroup(int group) {
    if (currentItem_) {
        currentItem_->SetCurrent(false);
        currentItem_ = nullptr;
    }
    // Every button that the page does not show is hidden, then the page's are shown. A button that
    // stays as it is gets no call: each show or hide makes the system go over all of the bar's
    // child windows, which made one delete on a bar of 2000 items take seconds.
    currentGroup_ = group;
    // A button without a window shows nowhere; the page's get theirs from the layout, each at its
    // cell (before the bar shows, only those in view).
    auto visible = [](const ItemButton& b) { return (::GetWindowLongA(b.Handle(), GWL_STYLE) & WS_VISIBLE) != 0; };
    for (const auto& button : items_)
        if (button->Handle() && !IsShownOnPage(*button) && visible(*button)) ::ShowWindow(button->Handle(), SW_HIDE);
    for (const auto& button : items_)
        if (button->Handle() && IsShownOnPage(*button) && !visible(*button)) ::ShowWindow(button->Handle(), SW_SHOW);
    if (phase_ == Phase::Shown && PageWindowsWaiting())
        MakePageWindows();
    else
        Relayout();
}

ItemButton* ItemList::NewGroup(int owningGroup) {
    const int number = app::NextGroupNumber(items_, ItemOf);
    ItemButton* group = CreateItem(app::MakeGroupItem(programDir_, owningGroup, number));
    Relayout();
    return group;
}

void ItemList::MoveToGroup(ItemButton& button, int group) {
    button.Item().owningGroup = group;
    SelectGroup(currentGroup_);
    if (hooks_.saveAll) hooks_.saveAll();
}

void ItemList::MoveToGroupEnd(ItemButton& button, int group) {
    const auto at = Find(button);
    if (at == items_.end()) return;
    button.Item().owningGroup = group;
    std::rotate(at, at + 1, items_.end());
    SelectGroup(currentGroup_);
}

void ItemList::MoveBefore(ItemButton& button, ItemButton& target) {
    auto index = [&](const ItemButton& b) { return static_cast<std::size_t>(Find(b) - items_.begin()); };
    app::MoveBefore(items_, index(button), index(target));
    Relayout();
    if (hooks_.saveAll) hooks_.saveAll();
}

void ItemList::DeleteItem(ItemButton& button) {
    const auto at = Find(button);
    if (at == items_.end()) return;
    const std::vector<std::size_t> gone =
        app::ItemsToDelete(items_, static_cast<std::size_t>(at - items_.begin()), ItemOf);
    // From the back, so the positions stay valid.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        ForgetButton(items_[*it].get());
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    Relayout();
}

void ItemList::ForgetButton(ItemButton* button) {
    if (!button) return;
    for (ItemButton*& tool : tools_)
        if (tool == button) tool = nullptr;
    if (currentItem_ == button) currentItem_ = nullptr;
}

void ItemList::RemoveToolItem(app::ToolId tool) {
    ItemButton* button = Tool(tool);
    Register(tool, nullptr);
    if (!button) return;
    const auto at = Find(*button);
    if (at == items_.end()) return;
    std::unique_ptr<ItemButton> gone = std::move(*at);
    items_.erase(at);
    ForgetButton(gone.get());
    ::SendMessageA(gone->Handle(), WM_CLOSE, 0, 0);
}

void ItemList::CloseConfigTool() {
    if (!configItem_) return;
    Register(app::ToolId::Config, nullptr);
    ForgetButton(configItem_.get());
    ::SendMessageA(configItem_->Handle(), WM_CLOSE, 0, 0);
    configItem_.reset();
}

void ItemList::DropConfigItem() {
    ForgetButton(configItem_.get());
    configItem_.reset();
}

void ItemList::DestroyWindows() {
    for (const auto& button : items_) button->Destroy();
    if (configItem_) configItem_->Destroy();
}

void ItemList::Clear() {
    currentItem_ = nullptr;
    std::fill(std::begin(tools_), std::end(tools_), nullptr);
    items_.clear();
    configItem_.reset();
}

}  // namespace items
