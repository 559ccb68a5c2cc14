#include "items/ItemButton.h"

#include <shellapi.h>

#include <optional>
#include <string>

#include "shell/BarView.h"
#include "items/ButtonHost.h"
#include "layout/DpiScale.h"
#include "shell/FakeSysMenu.h"
#include "items/ItemPropertiesDialog.h"
#include "items/Bubble.h"
#include "items/ButtonDrop.h"
#include "items/ButtonPaintRules.h"
#include "items/ButtonPainter.h"
#include "items/IconImage.h"
#include "items/ItemList.h"
#include "items/ItemMenu.h"
#include "items/ItemPopup.h"
#include "items/Launcher.h"
#include "items/MoveDragRules.h"
#include "items/MoveDragLoop.h"
#include "kit/Application.h"
#include "kit/MessageBox.h"
#include "shell/Palette.h"

namespace items {

namespace {
constexpr DWORD kBorderedStyle = 0x50800010;  // WS_CHILD | WS_VISIBLE | WS_BORDER and the class bit
constexpr DWORD kPlainStyle = WS_CHILD | WS_VISIBLE;
// Out of sight until the layout gives the button its cell.
constexpr RECT kCreationRect{1000, 3300, 1100, 3400};
}  // namespace

bool ItemButton::buttonHeld_ = false;
std::uint64_t ItemButton::startCount_ = 0;

const kit::MessageTable<ItemButton> ItemButton::messages_ = {
    kit::OnPaint<&ItemButton::OnPaint>(),
    kit::OnMouse<&ItemButton::OnLeftButtonDown>(WM_LBUTTONDOWN),
    kit::OnMessage<&ItemButton::OnLeftButtonUp>(WM_LBUTTONUP),
    kit::OnMouse<&ItemButton::OnLeftDoubleClick>(WM_LBUTTONDBLCLK),
    kit::OnMouse<&ItemButton::OnRightButtonUp>(WM_RBUTTONUP),
    kit::OnMouse<&ItemButton::OnRightDoubleClick>(WM_RBUTTONDBLCLK),
    kit::OnMouse<&ItemButton::OnMouseMove>(WM_MOUSEMOVE),
    kit::OnDropFiles<&ItemButton::OnDropFiles>(),
    kit::OnMessage<&ItemButton::OnCaptureChanged>(WM_CAPTURECHANGED),
    kit::OnSignal<&ItemButton::OnDestroy>(WM_DESTROY),
};

ItemButton::ItemButton(shell::BarView& bar, app::Settings& settings, items::ItemList& items,
                       const shell::Palette& palette, shell::HelpRouter& help, items::ButtonHost& host,
                       const app::BarItem& item)
    : bar_(bar),
      settings_(settings),
      items_(items),
      palette_(palette),
      help_(help),
      host_(host),
      item_(item),
      iconFileGiven_(!item.iconFile.empty()) {
    app::CompleteItemFields(item_);
}

ItemButton::~ItemButton() {
    // The window goes after this body, without its messages: what WM_DESTROY does is done here.
    items::EndLaunchIndicatorOf(hwnd_);
    if (pressed_ || (hwnd_ && ::GetCapture() == hwnd_)) buttonHeld_ = false;  // no release will come
    items_.ForgetButton(this);
}

bool ItemButton::Create(bool bordered, bool acceptFiles, const std::optional<RECT>& cell, bool shown) {
    // Made where and as it is to be seen: each later move or show is another round of the system
    // over all of the bar's child windows.
    DWORD style = bordered ? kBorderedStyle : kPlainStyle;
    if (!shown) style &= ~static_cast<DWORD>(WS_VISIBLE);
    if (!kit::FrameWindow::Create(host_.ButtonClass(), "KovDOK", style, cell.value_or(kCreationRect), bar_.Handle(),
                                  0, acceptFiles ? WS_EX_ACCEPTFILES : 0)) {
        kit::ShowMessage(nullptr, "Error Creating Icon Tool.", "KovDOK", MB_OK);
        return false;
    }
    ChooseIcon();
    if (!icon_ && !iconPending_ && item_.path != app::ToolIdText(app::ToolId::Drive)) {
        Destroy();
        return false;
    }
    return true;
}

void ItemButton::ChooseIcon() {
    // Only an icon file of the item's own can take the place of a tool's picture.
    const bool plainIconFile = !iconFileGiven_ || item_.iconFile.find('.') == std::string::npos;
    toolRole_.reset();
    for (app::ToolId tool : {app::ToolId::Run, app::ToolId::Note, app::ToolId::Exit, app::ToolId::Group,
                             app::ToolId::Print, app::ToolId::Config}) {
        if (plainIconFile && app::IsTool(item_.path, tool)) {
            icon_ = palette_.ToolIcon(tool);
            cacheRecord_.clear();
            if (tool != app::ToolId::Group) toolRole_ = tool;
            return;
        }
    }
    for (app::ToolId tool : {app::ToolId::Exit, app::ToolId::Print, app::ToolId::Run})
        if (app::IsTool(item_.path, tool)) toolRole_ = tool;
    if (item_.path == app::ToolIdText(app::ToolId::Drive)) return;
    // Made when first needed: most buttons of a large bar are on pages not shown. Without a
    // default icon to fall back on, whether there is an icon at all must be known now.
    if (icon_) return;  // made already while the button waited for its window
    iconPending_ = true;
    if (!palette_.DefaultIcon()) MakePendingIcon();
}

void ItemButton::MakePendingIcon() {
    if (!iconPending_) return;
    iconPending_ = false;
    // A pending icon was never drawn: the paint that asks for it, or the button's first, draws it.
    // Asking for a repaint as well painted every button of the page twice.
    repaintForIcon_ = false;
    if (!(item_.iconCacheIndex >= 0 && !settings_.disableICache && SetIconFromCache()))
        SetIconFromFile(item_.iconFile.empty() ? item_.path : item_.iconFile);
    repaintForIcon_ = true;
}

HICON ItemButton::Icon() const {
    if (iconPending_) const_cast<ItemButton*>(this)->MakePendingIcon();
    return icon_;
}

void ItemButton::SetIconFromFile(const std::string& file) {
    iconPending_ = false;
    ownedIcon_.reset();
    cacheRecord_.clear();
    // The file's own image for the cell's size: the system's size would be stretched at paint
    // when the two differ.
    HICON icon = items::LoadIconImage(file, item_.iconIndex, palette_.IconImageSize());
    if (icon == nullptr) {
        icon_ = palette_.DefaultIcon();
    } else {
        ownedIcon_.reset(icon);
        icon_ = icon;
    }
    if (hwnd_ && repaintForIcon_) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

bool ItemButton::SetIconFromCache() {
    items::ItemIconCache& cache = items_.Icons();
    const HICON icon = cache.IconFor(item_, palette_.IconImageSize());
    if (!icon) return false;
    // The record the icon was made from is what the next write would make of it.
    cacheRecord_ = cache.RecordFor(item_, palette_.IconImageSize());
    iconPending_ = false;
    ownedIcon_.reset(icon);
    icon_ = icon;
    if (hwnd_ && repaintForIcon_) ::InvalidateRect(hwnd_, nullptr, FALSE);
    return true;
}

void ItemButton::SetCurrent(bool on) {
    if (current_ == on) return;
    current_ = on;
    if (IsAlive()) ::InvalidateRect(hwnd_, nullptr, PaintsWholeCell() ? FALSE : TRUE);
}

void ItemButton::MakeCurrent() {
    if (current_) return;
    ItemButton* before = items_.CurrentItem();
    if (before && before != this) {
        before->current_ = false;
        if (before->IsAlive()) ::InvalidateRect(before->hwnd_, nullptr, before->PaintsWholeCell() ? FALSE : TRUE);
    }
    current_ = true;
    items_.SetCurrentItem(this);
    if (IsAlive()) ::InvalidateRect(hwnd_, nullptr, PaintsWholeCell() ? FALSE : TRUE);
}

bool ItemButton::IsPreferencesTool() const { return items_.Tool(app::ToolId::Config) == this; }

bool ItemButton::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

bool ItemButton::ScreenPointInside(POINT screen) const {
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    return ::PtInRect(&r, screen) != FALSE;
}

void ItemButton::OnPaint(kit::PaintDC& dc) {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    items::ButtonLook look;
    look.icon = Icon();
    look.iconSize = settings_.iconSize;
    look.cellFrame = layout::ScaleToDpi(layout::kCellFrame, palette_.Dpi());
    look.current = current_;
    look.pressed = pressed_;
    look.titles = settings_.showTitles;
    look.title = item_.title;
    look.titleFont = palette_.TitleFont();
    items::PaintButton(dc, client.right, client.bottom, look);
    if (app::IsTool(item_.path, app::ToolId::Note)) DrawNoteCount(dc, client);
}

// The number of open notes over the notes tool's icon, in the clock's large font.
void ItemButton::DrawNoteCount(HDC dc, const RECT& client) {
    const HGDIOBJ oldFont = palette_.LargeFont() ? ::SelectObject(dc, palette_.LargeFont()) : nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 255));
    ::SetTextAlign(dc, TA_LEFT | TA_TOP);
    const std::string text = std::to_string(host_.OpenNoteCount());
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    const layout::Point at =
        items::NoteCountOrigin(layout::Rect{client.left, client.top, client.right, client.bottom}, size.cx, size.cy);
    ::TextOutA(dc, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
    if (oldFont) ::SelectObject(dc, oldFont);
}

void ItemButton::OnLeftButtonDown(POINT, UINT keys) {
    items::HideBubble();
    if (keys & MK_CONTROL) {
        MoveDrag();
        return;
    }
    pressed_ = true;
    buttonHeld_ = true;
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    ::SetCapture(hwnd_);
}

void ItemButton::OnMouseMove(POINT at, UINT) {
    if (bar_.TuckedAway()) {
        ::SetFocus(bar_.Handle());
        return;
    }
    if (!buttonHeld_) {
        if (items::BubblesWanted(settings_.showTitles)) items::ShowBubble(hwnd_);
        return;
    }
    POINT screen = at;
    ::ClientToScreen(hwnd_, &screen);
    const bool inside = ScreenPointInside(screen);
    if (inside == pressed_) return;
    pressed_ = inside;
    ::InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT ItemButton::OnLeftButtonUp(const kit::Msg& m) {
    pressed_ = false;
    buttonHeld_ = false;
    const bool preferences = IsPreferencesTool();
    if (!preferences) MakeCurrent();
    ::ReleaseCapture();
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    POINT screen{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    ::ClientToScreen(hwnd_, &screen);
    const UINT keys = static_cast<UINT>(m.wParam);
    switch (items::LeftReleaseAction(preferences, ScreenPointInside(screen), settings_.singleLClick)) {
        case items::LeftRelease::Default: return DefaultProc(m);
        case items::LeftRelease::OpenPreferences: bar_.OpenPreferences(); return 0;
        case items::LeftRelease::Launch: items::LaunchItem(*this, keys); return 0;
    }
    return 0;
}

void ItemButton::OnLeftDoubleClick(POINT, UINT keys) { items::LaunchItem(*this, keys); }

void ItemButton::OnRightButtonUp(POINT at, UINT keys) { ShowContextMenu(keys, at); }

void ItemButton::OnRightDoubleClick(POINT, UINT) { OpenProperties(); }

void ItemButton::OpenProperties() {
    if (IsPreferencesTool()) return;
    // The notes tool's right-button dialog is the notes' own.
    if (app::IsTool(item_.path, app::ToolId::Note)) {
        host_.ShowNotesInformation(hwnd_);
        return;
    }
    ItemPropertiesDialog::Show(*this, help_);
}

void ItemButton::ShowContextMenu(UINT keys, POINT at) {
    const bool preferences = IsPreferencesTool();
    if (!preferences) items::HideBubble();
    switch (items::RightClickAction(item_.path, preferences, settings_.singleRClick, (keys & MK_SHIFT) != 0,
                                    (keys & MK_CONTROL) != 0)) {
        case items::RightClick::Nothing: return;
        case items::RightClick::Launch: items::LaunchItem(*this, keys); return;
        case items::RightClick::OpenProperties:
            MakeCurrent();
            OpenProperties();
            return;
        case items::RightClick::ShowMenu: break;
    }
    MakeCurrent();

    POINT screen = at;
    if (keys & MK_SHIFT) {
        ::ClientToScreen(bar_.Handle(), &screen);
    } else {
        RECT client{};
        ::GetClientRect(hwnd_, &client);
        screen = POINT{0, client.bottom};
        ::ClientToScreen(hwnd_, &screen);
    }
    kit::Menu menu(::LoadMenuA(kit::Instance(), "ICON_MENU"));
    HMENU popup = menu ? ::GetSubMenu(menu, 0) : nullptr;
    if (!popup) return;
    items::PrepareItemPopup(popup, item_);
    // The keys of the bar must not act while the menu has them. The menu's loop may see this
    // button deleted: only the bar is used after it.
    shell::BarView& bar = bar_;
    bar.SetKeyboardInterface(false);
    shell::TrackBarPopup(popup, TPM_RIGHTBUTTON, screen, bar.Handle());
    bar.SetKeyboardInterface(true);
}

void ItemButton::OnDropFiles(HDROP drop) {
    items::DropOnButton(hwnd_, item_.path, IsPreferencesTool(), items::TakeFirstDroppedFile(drop));
}

// The capture taken away while the left button is held (a box, a menu, another program): the
// release will go elsewhere, so the press ends here rather than stay on for every button.
LRESULT ItemButton::OnCaptureChanged(const kit::Msg& m) {
    if (reinterpret_cast<HWND>(m.lParam) == hwnd_ || (!pressed_ && !buttonHeld_)) return 0;
    pressed_ = false;
    buttonHeld_ = false;
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    return 0;
}

void ItemButton::OnDestroy() {
    items::EndLaunchIndicatorOf(hwnd_);
    if (::GetCapture() == hwnd_) buttonHeld_ = false;
}

void ItemButton::MoveDrag() {
    const HWND bar = bar_.Handle();
    const items::MoveDragEnd end = items::TrackMoveDrag(hwnd_, bar);

    const auto& list = items_.Items();
    auto indexOf = [&](HWND hwnd) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->Handle() == hwnd) return i;
        return std::nullopt;
    };
    items::MoveDropTarget target;
    target.valid = end.valid;
    target.isBar = end.target == bar;
    if (target.isBar) {
        POINT client = end.screen;
        ::ScreenToClient(bar, &client);
        target.tabGroup = bar_.TabAt(client);
    } else {
        target.listIndex = indexOf(end.target);
    }
    const items::MoveOutcome out = items::DecideMoveDrop(indexOf(hwnd_), target);
    switch (out.kind) {
        case items::MoveOutcome::Nothing: break;
        case items::MoveOutcome::MoveToGroup: items_.MoveToGroup(*this, out.group); break;
        case items::MoveOutcome::MoveBefore: items_.MoveBefore(*this, *list[out.target]); break;
    }
}

}  // namespace items
