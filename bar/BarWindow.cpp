/*
 * Runs the bar's main window: it routes messages, paints the frame, caption and tabs, and keeps
 * the window sized to whole cells. Item changes, resizes and DPI changes end in Relayout, which
 * asks PlanLayout for a plan and then moves, shows or creates the child windows. Because a layout
 * resizes the window and a resize asks for a layout, layoutSuspended_ breaks the circle. saved_
 * holds the rectangle to return to, both for the tucked-away bar and for the custom minimized one.
 * Painting the half caption can itself move the bar, since the painter also answers whether to
 * tuck away or come back.
 */
#include "bar/BarWindow.h"

#include <algorithm>

#include "bar/AboutBox.h"
#include "bar/BarDrop.h"
#include "bar/BarOwner.h"
#include "layout/BarFrame.h"
#include "bar/CaptionPainter.h"
#include "layout/Dpi.h"
#include "layout/DpiScale.h"
#include "layout/Monitors.h"
#include "bar/TabPainter.h"
#include "items/ItemPropertiesDialog.h"
#include "prefs/PreferencesDialog.h"
#include "bar/BarCommands.h"
#include "items/ButtonDrop.h"
#include "items/FindBox.h"
#include "backup/BackupCommands.h"
#include "items/GroupDialogs.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "items/Launcher.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"
#include "notes/NoteBook.h"
#include "shell/Palette.h"
#include "progman/ProgmanExport.h"
#include "resource.h"
#include "shell/HelpRouter.h"
#include "tools/AsciiChart.h"
#include "tools/DiskInfoDialog.h"

namespace bar {

namespace {

layout::Point ToPoint(POINT p) { return layout::Point{p.x, p.y}; }

RECT ToRECT(const layout::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
layout::Rect ToRect(const RECT& r) { return layout::Rect{r.left, r.top, r.right, r.bottom}; }

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

int FullCaption() { return ::GetSystemMetrics(SM_CYCAPTION); }

}  // namespace

// The focus and frame-painting messages share one handler because the default handling of each may
// draw the system's own frame, which must then be painted over. Commands reach their entries only
// after PassCommandHook has let them through.
const kit::MessageTable<BarWindow> BarWindow::messages_ = {
    kit::OnMessage<&BarWindow::OnChromeMessage>(WM_NCPAINT),
    kit::OnMessage<&BarWindow::OnChromeMessage>(WM_SETFOCUS),
    kit::OnMessage<&BarWindow::OnChromeMessage>(WM_KILLFOCUS),
    kit::OnMessage<&BarWindow::OnActivate>(WM_ACTIVATE),
    kit::OnScreenPoint<&BarWindow::OnHitTest>(WM_NCHITTEST),
    kit::OnMouse<&BarWindow::OnLeftButtonDown>(WM_LBUTTONDOWN),
    kit::OnMouse<&BarWindow::OnLeftDoubleClick>(WM_LBUTTONDBLCLK),
    kit::OnMouse<&BarWindow::OnRightButtonUp>(WM_RBUTTONUP),
    kit::OnMouse<&BarWindow::OnMouseMove>(WM_MOUSEMOVE),
    kit::OnMessage<&BarWindow::OnNcLeftButtonUp>(WM_NCLBUTTONUP),
    kit::OnMessage<&BarWindow::OnNcLeftDoubleClick>(WM_NCLBUTTONDBLCLK),
    kit::OnMessage<&BarWindow::OnNcRightButton>(WM_NCRBUTTONDOWN),
    kit::OnMessage<&BarWindow::OnNcRightButton>(WM_NCRBUTTONDBLCLK),
    kit::OnPaint<&BarWindow::OnPaint>(),
    kit::OnSize<&BarWindow::OnSize>(),
    kit::OnGetMinMaxInfo<&BarWindow::OnGetMinMaxInfo>(),
    kit::OnDropFiles<&BarWindow::OnDropFiles>(),
    kit::OnSignal<&BarWindow::OnSysColorChange>(WM_SYSCOLORCHANGE),
    kit::OnTimer<&BarWindow::OnTimer>(),
    kit::OnSignal<&BarWindow::OnEnterMoveOrSize>(WM_ENTERSIZEMOVE),
    kit::OnSignal<&BarWindow::OnExitMoveOrSize>(WM_EXITSIZEMOVE),
    kit::OnMessage<&BarWindow::OnDpiChanged>(layout::kDpiChangedMessage),
    kit::OnMessage<&BarWindow::OnQueryEndSession>(WM_QUERYENDSESSION),
    kit::OnSignal<&BarWindow::OnClose>(WM_CLOSE),
    kit::OnSignal<&BarWindow::OnDestroy>(WM_DESTROY),

    kit::OnCommand<&BarWindow::OnMove>(IDM_BAR_MOVE),
    kit::OnCommand<&BarWindow::OnCloseCommand>(IDM_BAR_CLOSE),
    kit::OnCommand<&BarWindow::OnNewGroup>(IDM_BAR_NEW_GROUP),
    kit::OnCommand<&BarWindow::OnNewItem>(IDM_BAR_NEW_ITEM),
    kit::OnCommand<&BarWindow::OnMoveItem>(IDM_BAR_MOVE_ITEM),
    kit::OnCommand<&BarWindow::OnHelp>(IDM_BAR_HELP),
    kit::OnCommand<&BarWindow::OnHelp>(IDM_BAR_HELP_KEY),
    kit::OnCommand<&BarWindow::OnAbout>(IDM_BAR_ABOUT),
    kit::OnCommand<&BarWindow::OnAsciiChart>(IDM_BAR_ASCII_CHART),
    kit::OnCommand<&BarWindow::OnDiskInformation>(IDM_BAR_DISK_INFO),
    kit::OnCommand<&BarWindow::OnGoToGroup>(IDM_BAR_GOTO_GROUP),
    kit::OnCommand<&BarWindow::OnExport>(IDM_BAR_EXPORT),
    kit::OnCommand<&BarWindow::OnFind>(IDM_BAR_FIND),
    kit::OnCommand<&BarWindow::OnSaveBackup>(IDM_BAR_SAVE_BACKUP),
    kit::OnCommand<&BarWindow::OnRestoreBackup>(IDM_BAR_RESTORE_BACKUP),
    kit::OnCommand<&BarWindow::OpenPreferences>(IDM_BAR_PREFERENCES),
};

// The caption kind picks the dialog template and stays fixed for the life of the window, whatever
// the setting becomes later. The other arguments are kept as references, so their objects must
// outlive the bar.
BarWindow::BarWindow(bar::BarOwner& owner, app::Settings& settings, items::ItemList& items, shell::Palette& palette,
                     shell::HelpRouter& help, notes::NoteBook& notes, tools::ToolWindows& tools, bool halfHeightCaption)
    : kit::Dialog(halfHeightCaption ? IDD_BAR_HALF_CAPTION : IDD_BAR_FULL_CAPTION),
      owner_(owner),
      settings_(settings),
      items_(items),
      palette_(palette),
      help_(help),
      notes_(notes),
      tools_(tools),
      halfCaption_(halfHeightCaption) {}

bool BarWindow::Create(const std::optional<layout::Rect>& place) {
    if (!CreateModeless(nullptr)) return false;
    if (place) {
        // Nothing is in the bar yet to lay out: the layout after the items are read sizes it.
        layoutSuspended_ = true;
        ::SetWindowPos(hwnd_, nullptr, place->left, place->top, place->Width(), place->Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
        layoutSuspended_ = false;
    } else {
        // With no stored place the template's size is kept and the window centred on the primary
        // screen: a bar 300 wide on a screen 1920 wide gets its left edge at 810.
        const RECT r = WindowRect(hwnd_);
        const int w = r.right - r.left, h = r.bottom - r.top;
        ::SetWindowPos(hwnd_, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                       (::GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetText(kit::LoadText(IDS_PRODUCT));
    sysMenu_.Load(shell::BootShell());
    // What DragAcceptFiles does, without bringing the shell library in before the bar shows.
    ::SetWindowLongA(hwnd_, GWL_EXSTYLE, ::GetWindowLongA(hwnd_, GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
    // The icon is set on the window class, not on this window alone, so each window of that class
    // shows it.
    if (HICON icon = palette_.ProgramIcon())
        ::SetClassLongPtrA(hwnd_, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
    return true;
}

bool BarWindow::OnInitDialog() { return true; }

// Commands meet the hook first, then the table, then the dialog base. A command the hook finishes
// counts as handled with result 0, so neither of the later stages sees it.
bool BarWindow::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message == WM_COMMAND && !PassCommandHook(LOWORD(m.wParam))) {
        result = 0;
        return true;
    }
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

bool BarWindow::PassCommandHook(UINT command) { return !bar::RunBarCommand(*this, owner_, items_, help_, tools_, command); }

// ---- chrome ----

void BarWindow::PaintChrome() {
    // A minimized window has no frame or caption of ours to draw, and painting there could also
    // start a tuck-away move from the icon's position.
    if (!IsAlive() || ::IsIconic(hwnd_)) return;
    bar::PaintFrame(hwnd_, halfCaption_);
    if (!halfCaption_) return;
    // The painter returns a placement as well as painting. This is how auto-hide works: a focus
    // change arrives as a chrome message, the caption is repainted, and the answer moves the bar.
    switch (bar::PaintHalfCaption(hwnd_, palette_.CaptionFont(), owner_.CaptionHeight(), settings_.autoHide,
                                  tuckedAway_)) {
    case layout::CaptionPlacement::TuckAway: TuckAway(); break;
    case layout::CaptionPlacement::BringBack: BringBack(); break;
    case layout::CaptionPlacement::Nothing: break;
    }
}

LRESULT BarWindow::OnChromeMessage(const kit::Msg& m) {
    // The bar keeps the focus itself, not one of its buttons.
    const LRESULT result = PlainDefault(m);
    // Must follow the default handling, which would otherwise draw over our frame.
    PaintChrome();
    return result;
}

LRESULT BarWindow::OnActivate(const kit::Msg& m) {
    // The plain window behaviour first: it gives the bar the focus the caption's look depends on.
    const LRESULT result = PlainDefault(m);
    // The low word holds the activation state; the high word only tells whether the window is
    // minimized and must not be mixed in.
    keyboardInterface_ = LOWORD(m.wParam) != WA_INACTIVE;
    PaintChrome();
    if (halfCaption_) {
        // The half caption lies in the client area, so it is refreshed through WM_PAINT. The band
        // is simply wider than the bar is expected to be, and half a caption high: 11 pixels for a
        // caption of 22.
        const RECT band{0, 0, 2000, FullCaption() / 2};
        ::InvalidateRect(hwnd_, &band, FALSE);
    }
    return result;
}

LRESULT BarWindow::OnHitTest(POINT screen) {
    POINT client = screen;
    ::ScreenToClient(hwnd_, &client);
    RECT area{};
    ::GetClientRect(hwnd_, &area);
    // The half caption is client area to the system. Answering HTCAPTION there makes it behave as
    // a real caption, so the system drags the bar by it and sends the non-client mouse messages
    // handled below.
    if (halfCaption_ && ::PtInRect(&area, client) && layout::IsCaptionBand(ToPoint(client), true, FullCaption()))
        return HTCAPTION;
    // The point goes on in screen coordinates, as WM_NCHITTEST carries it, not in the client
    // coordinates used above.
    return DefaultProc(kit::Msg{hwnd_, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)});
}

void BarWindow::OnPaint(kit::PaintDC& dc) {
    if (::IsIconic(hwnd_)) return;
    const app::FolderTabs style = settings_.folderTabs;
    if (style != app::FolderTabs::None) {
        // The laid tabs are kept in the window and painted from there. With a half caption they
        // start below it, as it takes client space; a standard caption lies outside the client,
        // hence the offset 0.
        tabs_ = LayCurrentTabs(dc);
        bar::PaintTabs(dc, palette_.TabFont(), style, tabs_, items_.CurrentGroup(), halfCaption_ ? owner_.CaptionHeight() : 0);
    }
    PaintChrome();
}

void BarWindow::OnSysColorChange() { owner_.Ctl3dColorChange(); }

// The buttons that wait for their windows get them a few at each tick of the bar's timer.
void BarWindow::OnTimer(UINT_PTR id) { items_.OnTimer(id); }

// The move loop (Alt+M, or a drag) takes the arrows, Enter and Escape itself: the bar's keys must
// not act meanwhile, or the arrows would move the frame and Enter start the framed item.
void BarWindow::OnEnterMoveOrSize() { keyboardInterface_ = false; }
void BarWindow::OnExitMoveOrSize() { keyboardInterface_ = ::GetActiveWindow() == hwnd_; }

// ---- mouse ----

bool BarWindow::OnBox(POINT client) const { return layout::IsOnBox(ToPoint(client), halfCaption_, FullCaption()); }

void BarWindow::ShowSystemMenu(POINT screen) {
    // The bar's keys must not act while the menu has them.
    keyboardInterface_ = false;
    sysMenu_.Show(hwnd_, screen);
    keyboardInterface_ = true;
}

void BarWindow::OnLeftButtonDown(POINT at, UINT keys) {
    if (OnBox(at)) {
        // The menu opens at a fixed spot under the box, not at the mouse: one pixel left of the
        // client and on the last row of the half caption, so y is 10 for a caption of 22.
        POINT below{-1, FullCaption() / 2 - 1};
        ::ClientToScreen(hwnd_, &below);
        ShowSystemMenu(below);
        return;
    }
    const app::FolderTabs style = settings_.folderTabs;
    // The order matters: a tab selects its group, a click elsewhere in the tab strip is swallowed,
    // and what is left goes to the default handling with its message put together again.
    if (std::optional<int> group = TabAt(at)) {
        items_.SelectGroup(*group);
        return;
    }
    if (layout::InTabStrip(style, strip_, halfCaption_ ? owner_.CaptionHeight() : 0, ToPoint(at))) return;
    DefaultProc(kit::Msg{hwnd_, WM_LBUTTONDOWN, keys, MAKELPARAM(at.x, at.y)});
}

void BarWindow::OnLeftDoubleClick(POINT at, UINT keys) {
    if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
    // Closing goes through WM_SYSCOMMAND, the way the system menu does it, so it ends in the same
    // WM_CLOSE handling.
    if (OnBox(at)) {
        ::SendMessageA(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    // A double click on free bar area makes a new group when the setting allows it; Shift does so
    // regardless of the setting.
    const bool free = layout::IsOnFreeArea(ToPoint(at), strip_.width, strip_.height, halfCaption_, owner_.CaptionHeight());
    if (free && (settings_.dClickGroup || (keys & MK_SHIFT))) items_.NewGroup(items_.CurrentGroup());
}

void BarWindow::OnRightButtonUp(POINT at, UINT keys) {
    if (!OnBox(at)) {
        if (std::optional<int> group = TabAt(at)) {
            // Group 0 is the main group, which no group item stands for, so there is no item menu
            // to open and a notice is shown instead.
            if (*group == 0) {
                kit::ShowMessage(hwnd_, kit::LoadText(IDS_MAIN_TAB_NOTICE), "KovDOK Notice", MB_OK);
                return;
            }
            // A tab knows just its group number, so the group item carrying that number is looked
            // up and its own menu opened. When none is found, nothing opens.
            for (const auto& button : items_.Items())
                if (button->Item().IsGroup() && button->Item().groupNumber == *group) {
                    OpenItemMenu(*button, MK_SHIFT | MK_CONTROL, at);
                    return;
                }
            return;
        }
    }
    (void)keys;
    POINT screen = at;
    ::ClientToScreen(hwnd_, &screen);
    ShowSystemMenu(screen);
}

void BarWindow::OnMouseMove(POINT, UINT) {
    // Taking the focus is enough to bring the bar back: WM_SETFOCUS repaints the chrome, and the
    // half caption's answer then calls BringBack.
    if (tuckedAway_ && settings_.autoHide) ::SetFocus(hwnd_);
}

LRESULT BarWindow::OnNcLeftButtonUp(const kit::Msg& m) {
    if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
    return DefaultProc(m);
}

LRESULT BarWindow::OnNcLeftDoubleClick(const kit::Msg& m) {
    // The message ends here in both cases. Passing it on would let the system add its own
    // double-click action, such as maximizing, to ours.
    if (layout::NcCodeOpensPreferences(static_cast<int>(m.wParam)))
        OpenPreferences();
    else
        ToggleCustomMinimize();
    return 0;
}

LRESULT BarWindow::OnNcRightButton(const kit::Msg& m) {
    // Press and double-click messages both come here, so two quick right clicks climb two groups
    // instead of losing the second.
    if (layout::NcCodeOpensPreferences(static_cast<int>(m.wParam)))
        OpenPreferences();
    else
        GoUpOneGroup();
    return 0;
}

void BarWindow::OpenPreferences() {
    // The dialog gets its saving as a callback, with both flags false: neither the notes nor the
    // icon cache is written when preferences change.
    prefs::ShowPreferences(*this, settings_, items_, palette_, help_, tools_, [this] { owner_.SaveAll(false, false); });
}

void BarWindow::OpenItemMenu(items::ItemButton& button, UINT flags, POINT client) {
    // With MK_SHIFT the button takes the point as the bar's.
    button.ShowContextMenu(flags, client);
}

void BarWindow::GoUpOneGroup() {
    // The lambda shows GroupAbove the item behind each button, so the layout code needs to know
    // nothing of buttons or windows.
    const int above = layout::GroupAbove(items_.CurrentGroup(), items_.Items(),
                                         [](const auto& b) -> const app::BarItem& { return b->Item(); });
    items_.SelectGroup(above);
}

// ---- drops, session end, close ----

void BarWindow::OnDropFiles(HDROP drop) {
    // One item is made from the first name even when several files are dropped together.
    const std::string name = items::TakeFirstDroppedFile(drop);
    const std::optional<app::BarItem> item = bar::ItemForDroppedName(hwnd_, name, items_.CurrentGroup());
    // Any message for the user has already been shown by now, so there is nothing to add, lay out
    // or save.
    if (!item) return;
    items_.CreateItem(*item);
    Relayout();
    owner_.SaveAll(true, true);
}

LRESULT BarWindow::OnQueryEndSession(const kit::Msg&) {
    // Saved at the question, not at the end of the session, so the state is on record even if the
    // process is stopped soon after. TRUE lets the session end.
    owner_.SaveAll(true, true);
    return TRUE;
}

void BarWindow::OnClose() { owner_.CloseBar(); }

// The program's own end destroys the bar after leaving the window (the object is detached first),
// so a destroy that reaches the bar came from outside.
void BarWindow::OnDestroy() { owner_.EndWithoutBar(); }

// ---- commands ----

void BarWindow::OnMove() { ::SendMessageA(hwnd_, WM_SYSCOMMAND, SC_MOVE, 0); }

// Sent as a system command, so the menu entry, the double click on the box and the system's own
// close share one path to OnClose.
void BarWindow::OnCloseCommand() { ::SendMessageA(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0); }

void BarWindow::OnNewGroup() {
    items_.NewGroup(items_.CurrentGroup());
}

void BarWindow::OnNewItem() {
    app::BarItem fields;
    fields.owningGroup = items_.CurrentGroup();
    fields.iconCacheIndex = -1;
    // The item is made first and edited afterwards, because the dialog works on a live button.
    // That is why a cancelled dialog has to delete it again.
    items::ItemButton* button = items_.CreateItem(fields);
    if (!button) return;
    const HWND hwnd = button->Handle();
    const INT_PTR result = items::ItemPropertiesDialog::Show(*button, help_);
    // The dialog runs its own message loop, in which the button may be deleted. Without this test
    // the lines below could touch a button that is gone.
    if (!items::StillThere(*button, hwnd)) return;
    if (result != IDOK) {
        items_.DeleteItem(*button);
        return;
    }
    app::BarItem& item = button->Item();
    // An item without an icon file takes the icon from its program: a path of
    // C:\WINDOWS\NOTEPAD.EXE then serves as the icon file too.
    if (item.iconFile.empty()) item.iconFile = item.path;
    button->SetIconFromFile(item.iconFile);
    Relayout();
    // The dialog saved before the icon was there: the cache gets the real one.
    owner_.SaveAll(false, true);
}

void BarWindow::OnMoveItem() {
    if (!items_.CurrentItem()) {
        kit::ShowMessage(hwnd_, "You must select an item first.", "KovDOK", MB_OK);
        return;
    }
    items::ShowMoveToDialog(hwnd_, settings_, items_);
}

void BarWindow::OnGoToGroup() { items::ShowGoToDialog(hwnd_, settings_, items_); }

void BarWindow::OnFind() {
    // The find box is optional: without one the command does nothing. The two backup commands
    // treat backup_ in the same way.
    if (findBox_) findBox_->Open();
}

void BarWindow::OnSaveBackup() {
    if (backup_) backup_->SaveBackup();
}

void BarWindow::OnRestoreBackup() {
    if (backup_) backup_->RestoreBackup();
}

void BarWindow::OnHelp() { help_.OpenAtContext(hwnd_); }

void BarWindow::OnAbout() { bar::ShowAbout(hwnd_, palette_.ProgramIcon()); }

void BarWindow::OnAsciiChart() { tools::ShowAsciiChart(hwnd_, settings_, palette_); }
void BarWindow::OnDiskInformation() { tools::DiskInfoDialog::Show(hwnd_, palette_); }

// From the item menu, which offers it for group items only.
void BarWindow::OnExport() {
    const items::ItemButton* current = items_.CurrentItem();
    if (!current || !current->Item().IsGroup()) return;
    // The export works on copies, not on live buttons. Every item is passed along, not just the
    // group's own.
    const app::BarItem group = current->Item();
    std::vector<app::BarItem> items;
    for (const auto& button : items_.Items()) items.push_back(button->Item());
    progman::ExportGroup(group, items);
}

// ---- layout and placement ----

layout::LayoutMetrics BarWindow::Metrics() const {
    // Titles and cell frames are scaled to this DPI, while the icon cell sizes are used as the
    // settings hold them. The result therefore depends on the palette's current DPI, an order
    // OnDpiChanged has to respect.
    const int dpi = palette_.Dpi();  // the DPI of the monitor the bar is on
    layout::LayoutMetrics m;
    m.iconWidth = settings_.iconCellWidth;
    m.iconHeight = settings_.iconCellHeight;
    m.titleRow = layout::ScaleToDpi(settings_.titleRowHeight, dpi);
    m.cellFrame = layout::ScaleToDpi(layout::kCellFrame, dpi);
    m.captionHeight = owner_.CaptionHeight();
    m.halfCaption = halfCaption_;  // this run's caption; the setting may already hold the next start's
    m.tabStripWidth = strip_.width;
    m.tabStripHeight = strip_.height;
    // The frame the bar really has: systems differ in what WS_BORDER adds to a thick frame, and
    // only the real frame keeps the client a whole number of cells. A standard caption is left out:
    // the layout counts it in the client height.
    DWORD style = WS_POPUP | WS_VISIBLE | WS_BORDER | WS_THICKFRAME, exStyle = 0;
    if (IsAlive()) {
        style = static_cast<DWORD>(::GetWindowLongA(hwnd_, GWL_STYLE));
        exStyle = static_cast<DWORD>(::GetWindowLongA(hwnd_, GWL_EXSTYLE));
    }
    // An empty rectangle comes back as the borders alone: with left at -8 and right at 8 the frame
    // adds 16 to the width.
    RECT frame{0, 0, 0, 0};
    layout::AdjustWindowRectAt(frame, style, false, exStyle, dpi);
    m.nonClientWidth = frame.right - frame.left;
    m.nonClientHeight = frame.bottom - frame.top;
    // WS_CAPTION is two bits, one of them WS_BORDER. Testing for any bit would take a bar with a
    // plain border for one with a caption and subtract a height it does not have.
    if ((style & WS_CAPTION) == WS_CAPTION) m.nonClientHeight -= layout::SystemMetricAt(SM_CYCAPTION, dpi);
    return m;
}

void BarWindow::ApplyWindowSize(layout::Size size) {
    // A size that stays is not set again: every move of the bar asks the system for its monitors anew.
    const RECT now = WindowRect(hwnd_);
    if (now.right - now.left == size.cx && now.bottom - now.top == size.cy) return;
    // The former value is put back, not false: Relayout calls this with the layout already
    // suspended, and clearing the flag early would let the next WM_SIZE start a layout inside the
    // running one.
    const bool wasSuspended = layoutSuspended_;
    layoutSuspended_ = true;
    ::SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    layoutSuspended_ = wasSuspended;
}

// Moves a child window to its cell unless it is there already: every move makes the system go
// over all of the bar's child windows, and most buttons keep their cell when one item goes or
// comes. The repaint is left to the end of the layout.
void BarWindow::PlaceChild(HWND child, const layout::Rect& cell) {
    // The window rectangle comes in screen coordinates and cells are in client ones. Mapping it as
    // two points converts both corners in one call, so the comparison is like with like.
    RECT now{};
    ::GetWindowRect(child, &now);
    ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&now), 2);
    if (now.left == cell.left && now.top == cell.top && now.right == cell.right && now.bottom == cell.bottom) return;
    ::SetWindowPos(child, nullptr, cell.left, cell.top, cell.Width(), cell.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

// Lays out everything in the bar: collect what is shown, plan, size the window, then place the
// children. The size is that of the whole window, and 0 by 0 means the size it has now, as after
// adding an item.
void BarWindow::Relayout(int width, int height) {
    if (!IsAlive()) return;
    std::vector<items::ItemButton*> visible;
    for (const auto& button : items_.Items())
        if (items_.IsShownOnPage(*button)) visible.push_back(button.get());
    // While the stored items are still being read, the buttons waiting for their windows are left
    // out (the layout after the reading places them); after it they hold their cells.
    if (items_.Reading()) {
        auto windowless = [](const items::ItemButton* b) { return !b->Handle(); };
        visible.erase(std::remove_if(visible.begin(), visible.end(), windowless), visible.end());
    }
    items::ItemButton* config = items_.Tool(app::ToolId::Config);

    layout::LayoutInput in;
    in.metrics = Metrics();
    // A stored handle may belong to a tool window that has been destroyed since. Such a tool
    // counts as absent and gets no cell.
    const HWND clock = clockTool_ && ::IsWindow(clockTool_) ? clockTool_ : nullptr;
    const HWND memory = memoryTool_ && ::IsWindow(memoryTool_) ? memoryTool_ : nullptr;
    in.cells.clock = clock != nullptr;
    in.cells.memory = memory != nullptr;
    in.cells.preferences = config != nullptr && config->IsAlive();
    in.cells.items = static_cast<int>(visible.size());
    in.autoSize = settings_.autoSize;
    in.customMinimized = customMinimized_;

    const RECT r = WindowRect(hwnd_);
    const layout::Size window = (width == 0 && height == 0) ? layout::Size{r.right - r.left, r.bottom - r.top}
                                                         : layout::Size{width, height};
    const layout::LayoutResult plan = layout::PlanLayout(in, window);
    cellsInUse_ = plan.cellsInUse;
    rows_ = plan.rows;
    ApplyWindowSize(plan.window);
    // Read after the window has its new size, so that the in-view test below judges cells against
    // the client area the user will see.
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    bool cellLost = false;
    for (const layout::PlacedCell& cell : plan.cells) {
        if (cell.kind == layout::CellKind::Clock || cell.kind == layout::CellKind::Memory) {
            const HWND tool = cell.kind == layout::CellKind::Clock ? clock : memory;
            ::MoveWindow(tool, cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height(), TRUE);
            ::ShowWindow(tool, SW_SHOW);
            continue;
        }
        items::ItemButton* button = nullptr;
        // A plan cell names its button by position in visible, so that list must not change
        // between planning and this loop.
        if (cell.kind == layout::CellKind::Item && cell.item < static_cast<int>(visible.size())) button = visible[cell.item];
        if (cell.kind == layout::CellKind::Preferences) button = config;
        if (!button) continue;
        if (!button->Handle()) {
            // Made at its cell, so it needs no move.
            const RECT at{cell.rect.left, cell.rect.top, cell.rect.right, cell.rect.bottom};
            // The comparisons are strict, so a cell that merely touches the edge is out of view:
            // in a client 200 wide, a cell starting at 200 does not count.
            const bool inView =
                at.left < client.right && at.right > client.left && at.top < client.bottom && at.bottom > client.top;
            // MakeWindowAt stands to the left of the || on purpose: the other way round, one lost
            // button would keep the remaining windows from being made in this pass.
            cellLost = items_.MakeWindowAt(*button, at, inView) == items::ItemList::WindowAtCell::Gone || cellLost;
            continue;
        }
        PlaceChild(button->Handle(), cell.rect);
        if (cell.kind == layout::CellKind::Preferences) ::ShowWindow(button->Handle(), SW_SHOW);
    }
    // A button whose window could not be made has left the list: the others close up.
    if (cellLost) {
        // This ends, because each repeat follows the loss of at least one button from the list.
        // The size first asked for is passed again, so the smaller set of cells is planned from
        // the same request.
        Relayout(width, height);
        return;
    }
    // One repaint of the bar and its buttons for all the moves.
    ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void BarWindow::GrowToShowEveryCell() {
    // In these states the window's size is deliberately not that of its cells, and growing it
    // would undo them.
    if (!IsAlive() || ::IsIconic(hwnd_) || customMinimized_ || tuckedAway_) return;
    if (settings_.autoSize != app::AutoSize::None) return;
    const layout::Rect window = ToRect(WindowRect(hwnd_));
    // rows_ comes from the last layout, so one must have run before. The layout is not suspended
    // here: the WM_SIZE caused by the move arranges the cells in the larger window.
    if (const std::optional<layout::Rect> to = layout::GrowToShowRows(window, rows_, Metrics(), layout::MonitorNearest(window)))
        ::MoveWindow(hwnd_, to->left, to->top, to->Width(), to->Height(), TRUE);
}

void BarWindow::OnSize(UINT type, int cx, int cy) {
    if (type == SIZE_MINIMIZED || ::IsIconic(hwnd_) || layoutSuspended_) return;
    const layout::Size snapped = layout::SnapUserSize(layout::Size{cx, cy}, Metrics());
    // Relayout sets the window size itself, which sends WM_SIZE straight back here. The flag makes
    // that inner call return at once.
    layoutSuspended_ = true;
    Relayout(snapped.cx, snapped.cy);
    layoutSuspended_ = false;
}

// The bar was moved to a monitor of another DPI: it keeps its rows and columns of cells, takes the
// caption, frame and fonts of the new DPI, and stays on the monitor it came to.
LRESULT BarWindow::OnDpiChanged(const kit::Msg& m) {
    const RECT before = WindowRect(hwnd_);
    // The grid must be taken before ApplyDpi, while Metrics still describes the old DPI. Measured
    // with the new cell sizes, the old window would seem to hold a different number of cells.
    const layout::Grid grid = layout::GridForWindow(layout::Size{before.right - before.left, before.bottom - before.top}, Metrics());
    owner_.ApplyDpi(HIWORD(m.wParam));
    const RECT* suggested = reinterpret_cast<const RECT*>(m.lParam);
    // Only the suggested position is used; the size comes from the grid, so a bar of 4 by 2 cells
    // stays 4 by 2. The old place stands in when no rectangle is given.
    const RECT to = suggested ? *suggested : before;
    const layout::Size size = layout::WindowSizeFor(grid, Metrics());
    ::SetWindowPos(hwnd_, nullptr, to.left, to.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    layoutSuspended_ = true;
    Relayout(size.cx, size.cy);
    layoutSuspended_ = false;
    const layout::Rect now = ToRect(WindowRect(hwnd_));
    // The monitor is chosen by the place the bar was sent to, not by the final rectangle, which
    // may overlap a neighbouring monitor more after the change of size.
    const layout::Rect kept = layout::KeepCaptionOnMonitor(now, owner_.CaptionHeight(), layout::MonitorNearest(ToRect(to)));
    if (!(kept == now)) ::MoveWindow(hwnd_, kept.left, kept.top, kept.Width(), kept.Height(), TRUE);
    return 0;
}

void BarWindow::OnGetMinMaxInfo(MINMAXINFO& info) {
    // Without a least size the system's own limits stay as they came in info.
    if (std::optional<layout::Size> least = layout::MinTrackSize(Metrics(), items_.Count() > 0)) {
        info.ptMinTrackSize.x = least->cx;
        info.ptMinTrackSize.y = least->cy;
    }
}

void BarWindow::SetTopMost(bool on) {
    if (!on) {
        ::SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    ::SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    notes_.KeepBelowTopMost();
}

void BarWindow::TuckAway() {
    // Set before the move, because the move can repaint the chrome, and PaintChrome hands this
    // flag to the painter. Still false, it could ask for the tuck-away a second time and save the
    // tucked place.
    tuckedAway_ = true;
    saved_ = WindowRect(hwnd_);
    const layout::Rect to = layout::TuckAwayRect(ToRect(saved_), layout::MonitorNearest(ToRect(saved_)));
    ::MoveWindow(hwnd_, to.left, to.top, to.Width(), to.Height(), TRUE);
}

void BarWindow::BringBack() {
    // Cleared before the move for the same reason as it is set early in TuckAway: a repaint during
    // the move must see the new state.
    tuckedAway_ = false;
    ::MoveWindow(hwnd_, saved_.left, saved_.top, saved_.right - saved_.left, saved_.bottom - saved_.top, TRUE);
}

void BarWindow::BringBackIfTuckedAway() {
    if (!tuckedAway_) return;
    ::SetFocus(hwnd_);
    // SetFocus normally brings the bar back by way of the chrome repaint, which clears the flag,
    // so it is tested again to avoid a second move.
    if (tuckedAway_) BringBack();  // the focus could not be given
}

void BarWindow::KeepPlace() {
    // The custom minimized state is left first, so that the rectangle stored is the bar's normal
    // one and not the small one.
    if (customMinimized_) ToggleCustomMinimize();
    RECT r{};
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // The window rectangle of a minimized window is not its normal place, so the place it restores
    // to is taken instead.
    if (::IsIconic(hwnd_) && ::GetWindowPlacement(hwnd_, &placement))
        r = placement.rcNormalPosition;
    else
        ::GetWindowRect(hwnd_, &r);
    settings_.mainLeft = r.left;
    settings_.mainTop = r.top;
    // The tab strips are taken out, so the stored size does not depend on the tab style: a bar 340
    // wide with a strip of 20 is stored as 320.
    settings_.mainWidth = (r.right - r.left) - strip_.width;
    settings_.mainHeight = (r.bottom - r.top) - strip_.height;
}

void BarWindow::ToggleCustomMinimize() {
    app::Settings& settings = settings_;
    // The whole state is gathered into plain values and the step decided elsewhere; this method
    // only carries it out. The monitor is the one nearest the small rectangle, not the one the bar
    // is on now.
    layout::MinimizeState state;
    state.minimized = ::IsIconic(hwnd_) != FALSE;
    state.customMinimized = customMinimized_;
    state.customizedSetting = settings.customizedMinimize;
    state.window = ToRect(WindowRect(hwnd_));
    state.saved = ToRect(saved_);
    const app::SettingsRect& ir = settings.iconizedRect;
    state.iconized = layout::Rect{ir.left, ir.top, ir.right, ir.bottom};
    state.iconizedMonitor = layout::MonitorNearest(state.iconized);

    const layout::MinimizeStep step = layout::ToggleCustomMinimize(state);
    switch (step.kind) {
    // The system's own restore and minimize leave the custom state, the saved rectangle and the
    // settings untouched.
    case layout::MinimizeStep::Restore: ::ShowWindow(hwnd_, SW_RESTORE); return;
    case layout::MinimizeStep::Minimize: ::ShowWindow(hwnd_, SW_SHOWMINIMIZED); return;
    case layout::MinimizeStep::LeaveCustom:
    case layout::MinimizeStep::EnterCustom: break;
    }
    customMinimized_ = step.customMinimized;
    saved_ = ToRECT(step.saved);
    settings.iconizedRect = app::SettingsRect{step.iconized.left, step.iconized.top, step.iconized.right,
                                         step.iconized.bottom};
    // The move is kept from starting a layout, and OnSize is then called directly, so exactly one
    // runs even when the move changes no size. The flag must be cleared before that call, or
    // OnSize would return at once.
    layoutSuspended_ = true;
    ::MoveWindow(hwnd_, step.moveTo.left, step.moveTo.top, step.moveTo.Width(), step.moveTo.Height(), TRUE);
    layoutSuspended_ = false;
    OnSize(SIZE_RESTORED, step.moveTo.Width(), step.moveTo.Height());
}

// ---- tabs ----

std::vector<layout::LaidTab> BarWindow::LayCurrentTabs(HDC dc) const {
    const std::vector<layout::TabEntry> entries = layout::TabList(
        settings_.mainGroupName, items_.Items(), [](const auto& b) -> const app::BarItem& { return b->Item(); });
    return bar::LayTabsIn(dc, palette_.TabFont(), settings_.folderTabs, entries,
                          halfCaption_ ? owner_.CaptionHeight() : 0);
}

std::optional<int> BarWindow::TabAt(POINT client) const {
    const app::FolderTabs style = settings_.folderTabs;
    if (style == app::FolderTabs::None) return std::nullopt;
    kit::WindowDC dc(hwnd_);
    // The tabs are laid out anew instead of taken from tabs_, which dates from the last paint:
    // items or the tab style may have changed since.
    const std::vector<layout::LaidTab> tabs = LayCurrentTabs(dc);
    return layout::TabAt(style, tabs, strip_, halfCaption_ ? owner_.CaptionHeight() : 0, ToPoint(client));
}

void BarWindow::CreateTabFont() {
    // The font comes first, because FitTabStrips measures the strips with it.
    palette_.RecreateTabFont();
    FitTabStrips();
}

void BarWindow::FitTabStrips() {
    const app::FolderTabs style = settings_.folderTabs;
    // The old strip size must be kept before it is replaced: the new window size is worked out
    // from the difference between the two.
    const layout::StripSize before = strip_;
    HFONT font = palette_.TabFont();
    int wy = 0;
    {
        // The inner block gives the device context back before the window is resized.
        kit::WindowDC dc(hwnd_);
        wy = bar::TextHeightOf(dc, font);
    }
    strip_ = layout::StripFor(style, wy);
    const RECT r = WindowRect(hwnd_);
    // ApplyWindowSize suspends the layout, so the cells are not rearranged here; that is left to
    // the next Relayout, which reads the new strip_ through Metrics.
    if (const std::optional<layout::Size> size =
            layout::ResizeForStrips(layout::Size{r.right - r.left, r.bottom - r.top}, before, strip_))
        ApplyWindowSize(*size);
}

}  // namespace bar
