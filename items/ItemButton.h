// The window of one bar item: a small child of the bar that shows the item's icon and title,
// carries the item's fields, launches it, offers its menu, takes dropped files and can be dragged
// with Ctrl to another place or group.
#pragma once
#include <windows.h>

#include <optional>

#include "app/BarItem.h"
#include "kit/FrameWindow.h"
#include "kit/Handles.h"
#include "kit/MessageTable.h"

namespace app { struct Settings; }
namespace shell { class BarView; class HelpRouter; class Palette; }

namespace items {

class ButtonHost;
class ItemList;

class ItemButton : public kit::FrameWindow {
public:
    // `settings`, `items`, `palette`, `help` and `host` outlive every button.
    ItemButton(shell::BarView& bar, app::Settings& settings, items::ItemList& items, const shell::Palette& palette,
               shell::HelpRouter& help, items::ButtonHost& host, const app::BarItem& item);
    ~ItemButton() override;

    // Creates the window at `cell` (the bar's client coordinates), or out of sight when no cell is
    // known yet (the layout then gives it one), shown or hidden, and chooses the icon; false when
    // the window could not be made or no icon could be had. An icon from the cache or a file is
    // made when the button first needs it (its first paint, a save of the icon cache).
    bool Create(bool bordered, bool acceptFiles = false, const std::optional<RECT>& cell = std::nullopt,
                bool shown = true);
    // A plain program's button kept without a window for now: its icon is made when asked for
    // (a save of the icon cache), or by the window later.
    void WaitForWindow() { iconPending_ = icon_ == nullptr; }

    app::BarItem& Item() { return item_; }
    const app::BarItem& Item() const { return item_; }
    shell::BarView& Bar() const { return bar_; }
    app::Settings& GetSettings() const { return settings_; }
    // The list that holds this button.
    items::ItemList& ItemModel() const { return items_; }
    const shell::Palette& GetPalette() const { return palette_; }
    shell::HelpRouter& Help() const { return help_; }
    items::ButtonHost& Host() const { return host_; }

    HICON Icon() const;
    // The icon is still to be made from the cache slot or the icon file.
    bool IconPending() const { return iconPending_; }
    // The icon's record in the icon cache file as last written; empty until then and whenever the
    // icon changes. Kept so that a save does not take every icon's bits from the display again.
    std::vector<std::uint8_t>& CacheRecord() { return cacheRecord_; }
    // The icon-cache picture of the item's slot; false when there is none.
    virtual bool SetIconFromCache();
    // The picture from `file` at the item's icon index; the default icon when the file has none.
    virtual void SetIconFromFile(const std::string& file);

    // The bar's count at this item's last start (larger is more recent; 0: not started since the
    // bar started); the find box lists recent ones first.
    std::uint64_t LastStarted() const { return lastStarted_; }
    void NoteStarted() { lastStarted_ = ++startCount_; }

    bool IsCurrent() const { return current_; }
    void SetCurrent(bool on);
    bool IsPressed() const { return pressed_; }
    // This button becomes the bar's current item; the one before loses its mark.
    void MakeCurrent();
    bool IsPreferencesTool() const;
    // The built-in tool the list registers this button as, chosen with its icon when its window
    // is made; none for plain items and groups.
    std::optional<app::ToolId> ToolRole() const { return toolRole_; }

    // The right-button release; also asked for by the bar and the keyboard interface. `at` is in
    // this button's client coordinates, or the bar's when `keys` holds MK_SHIFT.
    void ShowContextMenu(UINT keys, POINT at);
    // The item's properties; a tool with a configuration of its own opens that instead.
    virtual void OpenProperties();
    // Reads again what the cell shows of its item (a drive tool its drive), after the item changed.
    virtual void Refresh() {}

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;
    virtual void OnPaint(kit::PaintDC& dc);
    // Whether the paint covers the whole cell; one that does not has its cell erased when the red
    // frame of the current item comes or goes.
    virtual bool PaintsWholeCell() const { return true; }
    virtual void OnMouseMove(POINT at, UINT keys);
    // A left press that began on a bar button is still held.
    static bool ButtonHeld() { return buttonHeld_; }

private:
    void ChooseIcon();
    void DrawNoteCount(HDC dc, const RECT& client);
    void MakePendingIcon();
    void OnLeftButtonDown(POINT at, UINT keys);
    LRESULT OnLeftButtonUp(const kit::Msg& m);
    void OnLeftDoubleClick(POINT at, UINT keys);
    void OnRightButtonUp(POINT at, UINT keys);
    void OnRightDoubleClick(POINT at, UINT keys);
    void OnDropFiles(HDROP drop);
    LRESULT OnCaptureChanged(const kit::Msg& m);
    void OnDestroy();
    void MoveDrag();
    bool ScreenPointInside(POINT screen) const;

    shell::BarView& bar_;
    app::Settings& settings_;
    items::ItemList& items_;
    const shell::Palette& palette_;
    shell::HelpRouter& help_;
    items::ButtonHost& host_;
    app::BarItem item_;
    bool iconFileGiven_ = false;  // the item came with an icon file of its own
    HICON icon_ = nullptr;        // shared or owned
    kit::Icon ownedIcon_;         // set when the icon was made by this button
    std::vector<std::uint8_t> cacheRecord_;
    bool iconPending_ = false;
    bool repaintForIcon_ = true;  // off while a pending icon is made
    std::optional<app::ToolId> toolRole_;
    bool current_ = false;
    bool pressed_ = false;
    std::uint64_t lastStarted_ = 0;
    static std::uint64_t startCount_;  // starts of any item in this run

    // A left press that began on a button has not been released yet (one for all buttons).
    static bool buttonHeld_;
    static const kit::MessageTable<ItemButton> messages_;
};

}  // namespace items
