// The bar's item model: the buttons in their order, the preferences tool (kept apart, never in the
// list), which button is each built-in tool, the current item and group, and the buttons whose
// windows are made after the bar shows.
#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BarItem.h"
#include "items/ItemIconCache.h"
#include "items/ToolDialogs.h"

namespace items { class ItemButton; }
namespace app { struct Settings; }

namespace items {

class ItemList {
public:
    // What the list needs from the program around it.
    struct Hooks {
        // The button object of an item (the drive and performance tools have classes of their own).
        std::function<std::unique_ptr<ItemButton>(const app::BarItem&)> makeButton;
        // A new button has got its window and its tool registration, before it joins the list.
        std::function<void(ItemButton&)> windowMade;
        std::function<void()> relayout;
        // Notes, icon cache and settings: a move the user made is kept at once.
        std::function<void()> saveAll;
        ToolDialogs toolDialogs;  // what a started tool opens
    };

    using Buttons = std::vector<std::unique_ptr<ItemButton>>;

    // `programDir` is read when a group is made (its icon file lives there).
    ItemList(const app::Settings& settings, const std::string& programDir, Hooks hooks);
    ~ItemList();
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    const Buttons& Items() const { return items_; }
    // Every button the bar has, the preferences tool included.
    int Count() const { return static_cast<int>(items_.size()) + (configItem_ ? 1 : 0); }
    int CurrentGroup() const { return currentGroup_; }
    ItemButton* CurrentItem() const { return currentItem_; }
    void SetCurrentItem(ItemButton* button) { currentItem_ = button; }
    // The built-in tool items (run, notes, exit, print, preferences, performance); null when absent.
    ItemButton* Tool(app::ToolId tool) const;
    ItemButton* ConfigItem() const { return configItem_.get(); }
    const ToolDialogs& Dialogs() const { return hooks_.toolDialogs; }
    // The items' icons as the icon cache file keeps them.
    ItemIconCache& Icons() { return iconCache_; }

    // Builds the window of a new item and appends it to the list (a preferences tool is kept
    // apart). Null when the item could not get a window or an icon.
    ItemButton* CreateItem(const app::BarItem& item);
    void SelectGroup(int group);
    ItemButton* NewGroup(int owningGroup);
    void MoveToGroup(ItemButton& button, int group);
    // Into `group` and to the end of the list, so that it is the group's last button; the page
    // shown stays. Nothing is saved.
    void MoveToGroupEnd(ItemButton& button, int group);
    void MoveBefore(ItemButton& button, ItemButton& target);
    // The button and, for a group, everything in it leave the list.
    void DeleteItem(ItemButton& button);
    bool IsShownOnPage(const ItemButton& button) const;

    // A button is going away: no reference may point at it any more.
    void ForgetButton(ItemButton* button);
    // Takes a registered tool's button off the bar and out of the list; the registration goes in
    // any case.
    void RemoveToolItem(app::ToolId tool);
    // Closes the preferences tool's window and lets it go.
    void CloseConfigTool();
    // The settings say the preferences tool was closed: it goes without being asked to close.
    void DropConfigItem();
    // The bar closes: every button's window goes, then the buttons.
    void DestroyWindows();
    void Clear();

    // While the stored items are read, plain programs' buttons wait for their windows and take no
    // cell. From the end of the reading until the bar shows, the layout makes only the windows of
    // the cells in view, each at its cell; the rest come after the show (StartDeferredTimer). A
    // button still without its window is an item like any other (it can be moved, deleted,
    // saved); whatever needs the windows makes them first: a page switch the page's, the find box
    // and an item's key all of them.
    void BeginDeferring() { phase_ = Phase::Reading; }
    void EndDeferring() { phase_ = Phase::BeforeShow; }
    bool Reading() const { return phase_ == Phase::Reading; }
    // The bar has shown: the rest of its page is made at once, each at its cell, and the other
    // pages' (hidden) a few at each tick of a timer of `window`; all at once when no timer can be had.
    void StartDeferredTimer(HWND window);
    // The timer's message; false when `id` is not its timer.
    bool OnTimer(UINT_PTR id);

    // What the layout does with a button it found without its window at `cell` (the bar's client
    // coordinates): the window is made there when the cell is in view or the whole page is due;
    // Gone when it could not be made (the button has left the list, its cell stays empty).
    enum class WindowAtCell { Made, Waits, Gone };
    WindowAtCell MakeWindowAt(ItemButton& button, const RECT& cell, bool inView);
    // Every button of the shown page gets its window, for what needs them all (the keyboard mark).
    void MakePageWindows();
    void FinishDeferredWindows();
    void StopDeferredWindows();

private:
    enum class Phase { Reading, BeforeShow, Shown };

    // Makes the button's window (out of sight when no cell is given) and registers the tool it is;
    // false when it could not be made.
    bool MakeWindow(ItemButton& button, const std::optional<RECT>& cell = std::nullopt, bool shown = true);
    void Register(app::ToolId tool, ItemButton* button);
    bool PageWindowsWaiting() const;
    bool AnyWindowWaiting() const;
    // Makes up to `count` waiting windows out of sight (when `shownOnly`, of the shown page only),
    // in the list's order, hidden unless shown on the page; a button whose window cannot be made
    // leaves the list.
    void MakeDeferredWindows(std::size_t count, bool shownOnly);
    void StopWhenNoneWait();
    Buttons::iterator Find(const ItemButton& button);
    void Relayout();

    const app::Settings& settings_;
    const std::string& programDir_;
    Hooks hooks_;
    ItemIconCache iconCache_;  // outlives the buttons
    Buttons items_;
    std::unique_ptr<ItemButton> configItem_;  // never part of the list
    ItemButton* tools_[8] = {};
    ItemButton* currentItem_ = nullptr;
    int currentGroup_ = 0;

    Phase phase_ = Phase::Shown;
    bool pageWindowsDue_ = false;  // also those out of view, in the layout running now
    bool makingWindow_ = false;    // a failed window's box may run the timer
    HWND timerWindow_ = nullptr;
    bool timerRunning_ = false;
};

}  // namespace items
