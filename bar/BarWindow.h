// The bar: the program's main window, a modeless dialog that holds the item buttons and tools,
// with its own caption, frame and system menu, its grid layout and placement, and the group tabs.
#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "layout/BarLayout.h"
#include "shell/BarView.h"
#include "shell/FakeSysMenu.h"
#include "layout/TabGeometry.h"
#include "kit/Dialog.h"
#include "kit/MessageTable.h"

namespace items { class FindBox; class ItemButton; class ItemList; }
namespace app { struct Settings; }
namespace shell { class HelpRouter; class Palette; }
namespace backup { class BackupCommands; }
namespace notes { class NoteBook; }
namespace tools { class ToolWindows; }

namespace bar {

class BarOwner;

class BarWindow : public kit::Dialog, public shell::BarView {
public:
    // The template follows the caption style: the program's own half-height caption, or the
    // standard one.
    // `owner`, `settings`, `items`, `palette`, `help`, `notes` and `tools` outlive the window.
    BarWindow(bar::BarOwner& owner, app::Settings& settings, items::ItemList& items, shell::Palette& palette,
              shell::HelpRouter& help, notes::NoteBook& notes, tools::ToolWindows& tools, bool halfHeightCaption);

    // Creates the window without an owner, accepting dropped files: at `place` when the bar has one,
    // else centred on the screen.
    bool Create(const std::optional<layout::Rect>& place = std::nullopt);
    HWND Handle() const override { return kit::Dialog::Handle(); }
    bool IsAlive() const override { return kit::Dialog::IsAlive(); }
    bool HalfCaption() const override { return halfCaption_; }

    // ---- layout and placement ----
    // Lays the bar out for a window of the given size; 0 by 0 keeps the current size.
    void Relayout(int width = 0, int height = 0) override;
    // After the user added a cell (a new drive tool): a bar that does not size itself grows by the
    // rows it needs to show it, kept on its monitor.
    void GrowToShowEveryCell() override;
    // Always on top; the note windows stay below it.
    void SetTopMost(bool on) override;
    // Slides the bar to the nearer screen edge so that 8 pixels show, and back.
    void TuckAway();
    void BringBack();
    bool TuckedAway() const override { return tuckedAway_; }
    // A tucked-away bar comes back: by the focus, as a click would, else at once.
    void BringBackIfTuckedAway();
    // The bar's place into the settings: a minimized bar's is where it comes back to, and the tab
    // strip is not counted. A bar in its small custom form is made whole first.
    void KeepPlace();
    // Minimize, or with "CustomizedMinimize" the small user-placed bar, and back.
    void ToggleCustomMinimize() override;
    bool CustomMinimized() const override { return customMinimized_; }
    // What the layout needs to know, strips included.
    layout::LayoutMetrics Metrics() const;
    // The clock and memory tool windows take the first cells while they are there (null: closed).
    void SetClockTool(HWND tool) override { clockTool_ = tool; }
    void SetMemoryTool(HWND tool) override { memoryTool_ = tool; }
    int CellsInUse() const { return cellsInUse_; }
    int Rows() const { return rows_; }

    // ---- group tabs ----
    // (Re)creates the tab font for the tab style and resizes the bar when the strips change.
    void CreateTabFont() override;
    // Sizes the strips for the tab font the palette has now (after the fonts were made anew).
    void FitTabStrips();
    layout::StripSize TabStrip() const override { return strip_; }
    // The group of the tab under a client point.
    std::optional<int> TabAt(POINT client) const override;

    // ---- menus and the keyboard interface ----
    HMENU SystemMenu() const { return sysMenu_.Popup(); }
    void ShowSystemMenu(POINT screen) override;
    void OpenPreferences() override;
    bool KeyboardInterface() const override { return keyboardInterface_; }
    // The box that the Find entry and Ctrl+F open (null: none).
    void SetFindBox(items::FindBox* box) { findBox_ = box; }
    // What Save Backup... and Restore Backup... run (null: nothing).
    void SetBackupCommands(backup::BackupCommands* commands) { backup_ = commands; }
    void SetKeyboardInterface(bool on) override { keyboardInterface_ = on; }

protected:
    bool OnInitDialog() override;
    // Return and Escape do not end the bar.
    void OnOK() override {}
    void OnCancel() override {}
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    // The command hook of the items acts on a command before the table; false: it took the
    // command and the table does not see it.
    bool PassCommandHook(UINT command);

    LRESULT OnChromeMessage(const kit::Msg& m);
    LRESULT OnActivate(const kit::Msg& m);
    LRESULT OnHitTest(POINT screen);
    void OnLeftButtonDown(POINT at, UINT keys);
    void OnLeftDoubleClick(POINT at, UINT keys);
    void OnRightButtonUp(POINT at, UINT keys);
    void OnMouseMove(POINT at, UINT keys);
    LRESULT OnNcLeftButtonUp(const kit::Msg& m);
    LRESULT OnNcLeftDoubleClick(const kit::Msg& m);
    LRESULT OnNcRightButton(const kit::Msg& m);
    void OnPaint(kit::PaintDC& dc);
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO& info);
    void OnDropFiles(HDROP drop);
    void OnSysColorChange();
    void OnTimer(UINT_PTR id);
    void OnEnterMoveOrSize();
    void OnExitMoveOrSize();
    LRESULT OnDpiChanged(const kit::Msg& m);
    LRESULT OnQueryEndSession(const kit::Msg& m);
    void OnClose();
    void OnDestroy();

    void OnMove();
    void OnCloseCommand();
    void OnNewGroup();
    void OnNewItem();
    void OnMoveItem();
    void OnHelp();
    void OnAbout();
    void OnAsciiChart();
    void OnDiskInformation();
    void OnGoToGroup();
    void OnExport();
    void OnFind();
    void OnSaveBackup();
    void OnRestoreBackup();

    void OpenItemMenu(items::ItemButton& button, UINT flags, POINT client);
    void PaintChrome();
    void GoUpOneGroup();
    bool OnBox(POINT client) const;
    std::vector<layout::LaidTab> LayCurrentTabs(HDC dc) const;
    void ApplyWindowSize(layout::Size size);
    void PlaceChild(HWND child, const layout::Rect& cell);

    bar::BarOwner& owner_;  // saves, closes and ends the program; remakes it for a new DPI
    app::Settings& settings_;
    items::ItemList& items_;
    shell::Palette& palette_;
    shell::HelpRouter& help_;
    notes::NoteBook& notes_;  // kept below the bar when it is top-most
    tools::ToolWindows& tools_;  // the task list the switch commands choose from
    const bool halfCaption_;
    shell::FakeSysMenu sysMenu_;
    layout::StripSize strip_;
    std::vector<layout::LaidTab> tabs_;  // rebuilt at every paint and hit test
    RECT saved_{};                    // the real place while tucked away or customized-minimized
    bool tuckedAway_ = false;
    bool customMinimized_ = false;
    bool keyboardInterface_ = false;
    bool layoutSuspended_ = false;  // while the bar itself sizes or moves its window
    HWND clockTool_ = nullptr;
    HWND memoryTool_ = nullptr;
    items::FindBox* findBox_ = nullptr;
    backup::BackupCommands* backup_ = nullptr;
    int cellsInUse_ = 0;
    int rows_ = 0;

    static const kit::MessageTable<BarWindow> messages_;
};

}  // namespace bar
