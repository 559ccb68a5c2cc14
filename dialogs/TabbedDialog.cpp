/*
 * Runs a modal dialog whose pages of controls are switched by drawn tabs. The initialisation
 * measures the labels, breaks them into rows, enlarges the window to fit the rows and creates the
 * pages; painting turns that layout into a picture, which is kept for hit-testing clicks. Clicks,
 * the keyboard hook and NextTab or PreviousTab all end in SelectTab. The hook finds the dialog
 * through a map from window handle to object, so an entry must be gone before its object is.
 * SetPages has to come before the base initialisation, which reads the labels.
 */
#include "dialogs/TabbedDialog.h"

#include <algorithm>
#include <map>
#include <optional>

#include "dialogs/TabKeys.h"
#include "dialogs/TabStrip.h"
#include "kit/Application.h"
#include "kit/Hook.h"
#include "kit/MessageBox.h"

namespace dialogs {

namespace {

// The open tabbed dialogs, for the keyboard hook, which gets no context of its own.
std::map<HWND, TabbedDialog*>& OpenDialogs() {
    static std::map<HWND, TabbedDialog*> open;
    return open;
}

kit::Hook& TabKeyHook() {
    static kit::Hook hook;
    return hook;
}

std::optional<LRESULT> OnTabKey(int code, WPARAM wParam, LPARAM lParam) {
    // The lookup fails when another window of the thread is active, such as a message box over the
    // dialog, and the key is then left alone.
    TabbedDialog* dialog = TabbedDialog::OpenDialog(::GetActiveWindow());
    if (!dialog) return std::nullopt;
    dialogs::TabKeyEvent key;
    key.hookCode = code;
    key.virtualKey = static_cast<unsigned>(wParam);
    key.flags = static_cast<std::uint32_t>(lParam);
    key.ctrl = ::GetKeyState(VK_CONTROL) < 0;
    key.shift = ::GetKeyState(VK_SHIFT) < 0;
    key.dialogActive = true;
    key.stripFocused = dialog->FocusOnTabs();
    const dialogs::TabKeyDecision decision = dialogs::DecideTabKey(key, dialog->Labels(), dialog->CurrentTab());
    if (!decision.swallow) return std::nullopt;
    // SelectTab ignores the current tab and numbers out of range, but the key is still reported as
    // handled.
    dialog->SelectTab(decision.tab);
    return 1;
}

// A text's extent in the DC's current font.
SIZE Measure(HDC dc, const std::string& text) {
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// The black and white pens are stock objects that nobody deletes; the gray one stays the caller's
// and must outlive its use in the DC.
HPEN PenFor(dialogs::Pen pen, HPEN gray) {
    switch (pen) {
        case dialogs::Pen::Black: return static_cast<HPEN>(::GetStockObject(BLACK_PEN));
        case dialogs::Pen::White: return static_cast<HPEN>(::GetStockObject(WHITE_PEN));
        case dialogs::Pen::Gray: break;
    }
    return gray;
}

}  // namespace

const kit::MessageTable<TabbedDialog> TabbedDialog::messages_ = {
    kit::OnPaint<&TabbedDialog::OnPaint>(),
    kit::OnMouse<&TabbedDialog::OnLeftButtonDown>(WM_LBUTTONDOWN),
};

// firstTab is kept unchecked because the number of tabs is not known until SetPages; OnInitDialog
// puts it in range.
TabbedDialog::TabbedDialog(UINT frameTemplate, HWND parent, int firstTab, bool tabsOnly)
    : kit::Dialog(frameTemplate), parent_(parent), tabsOnly_(tabsOnly), currentTab_(firstTab) {}

// Takes the object out of the map even when neither OK nor Cancel ran, so the hook cannot reach a
// destroyed dialog.
TabbedDialog::~TabbedDialog() { Leave(); }

bool TabbedDialog::StartUp() {
    TabStrip::RegisterClass();
    // A repeated call finds the hook in place and does not install a second one.
    if (TabKeyHook().Installed()) return true;
    if (!TabKeyHook().Install(WH_KEYBOARD, &OnTabKey)) {
        kit::ShowMessage(nullptr, "TabKey Hook Failed Init", "KovTABS", MB_OK);
        return false;
    }
    return true;
}

void TabbedDialog::ShutDown() { TabKeyHook().Remove(); }

TabbedDialog* TabbedDialog::OpenDialog(HWND hwnd) {
    const auto it = OpenDialogs().find(hwnd);
    return it == OpenDialogs().end() ? nullptr : it->second;
}

void TabbedDialog::SetPages(std::vector<std::string> labels, std::vector<std::string> pageNames, int placeholderId,
                            int firstTab) {
    labels_ = std::move(labels);
    pageNames_ = std::move(pageNames);
    // Keeps one page name per label, which the page loop in OnInitDialog relies on when it indexes
    // by tab: three labels with two names give the third tab an empty name, and surplus names are
    // dropped.
    pageNames_.resize(labels_.size());
    placeholderId_ = placeholderId;
    if (firstTab >= 0) currentTab_ = firstTab;
}

HWND TabbedDialog::StripHandle() const { return strip_ ? strip_->Handle() : nullptr; }

std::string TabbedDialog::LabelOf(int tab) const {
    return tab >= 0 && tab < TabCount() ? labels_[static_cast<std::size_t>(tab)] : std::string();
}

void TabbedDialog::TabSelected(int, const std::string&) {}
void TabbedDialog::TabDeselected(int, const std::string&) {}

bool TabbedDialog::OnInitDialog() {
    OpenDialogs()[hwnd_] = this;
    // State from an earlier run of the same object is reset here; -1 means that no tab has been
    // left yet.
    previousTab_ = -1;
    rows_ = dialogs::TabRows{};
    // With three tabs, a first tab of 5 or -1 becomes 0.
    if (currentTab_ < 0 || currentTab_ >= TabCount()) currentTab_ = 0;
    kit::Dialog::OnInitDialog();

    strip_ = std::make_unique<TabStrip>(*this);
    strip_->Create(hwnd_, RECT{20, 20, 70, 40});

    // The placeholder only marks the page area; the strip stands right before it in the z-order.
    HWND placeholder = Item(placeholderId_);
    if (placeholder) {
        ::ShowWindow(placeholder, SW_HIDE);
        ::SetWindowPos(placeholder, strip_->Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    font_ = reinterpret_cast<HFONT>(::SendMessageA(hwnd_, WM_GETFONT, 0, 0));
    RECT window{};
    ::GetWindowRect(hwnd_, &window);
    RECT holder{};
    if (placeholder) ::GetWindowRect(placeholder, &holder);
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    const int available = holder.right - holder.left;
    // Turns screen coordinates into offsets from the window's left edge and from below its
    // caption. With the window at (100, 100), a caption of 20 and the placeholder at (120, 180),
    // the area starts at (20, 60).
    pageArea_ = dialogs::Box{holder.left - window.left, holder.top - (window.top + caption),
                             holder.right - window.left, holder.bottom - (window.top + caption)};

    int widest = 0;
    {
        kit::WindowDC dc(hwnd_);
        // Measured in the font that OnPaint draws with, including the same fallback, so that the
        // computed widths match the painted labels.
        kit::Selection selected(dc, font_ ? static_cast<HGDIOBJ>(font_) : ::GetStockObject(SYSTEM_FONT));
        const SIZE y = Measure(dc, "y");
        spacing_ = y.cx;
        labelHeight_ = y.cy;
        for (const std::string& label : labels_) widest = std::max(widest, static_cast<int>(Measure(dc, label).cx));
    }
    // One width, that of the widest label, goes into the layout, so a single long label can change
    // the row breaks for the whole set.
    rows_ = dialogs::BreakTabRows(TabCount(), widest, spacing_, available);

    // Room for the rows above the page area, and for the rows behind stepping to the right.
    band_ = dialogs::TabBandHeight(labelHeight_, rows_.rows);
    const dialogs::Box grown = dialogs::GrowDialog({window.left, window.top, window.right, window.bottom}, band_,
                                                   rows_.rows, kRowOffset, ::GetSystemMetrics(SM_CYSCREEN));
    ::MoveWindow(hwnd_, grown.left, grown.top, grown.right - grown.left, grown.bottom - grown.top, TRUE);

    ::GetWindowRect(hwnd_, &window);
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(hwnd_, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    // The children moved along with the window, so their offsets are taken from its new position
    // and then lowered by the band. With the window top at 50, a caption of 20 and a band of 40, a
    // child at screen y 150 goes from 80 to 120. The strip and the hidden placeholder are shifted
    // too.
    for (HWND child : children) {
        RECT r{};
        ::GetWindowRect(child, &r);
        ::MoveWindow(child, r.left - window.left, r.top - (window.top + caption) + band_, r.right - r.left,
                     r.bottom - r.top, TRUE);
    }
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    // The page area was measured before the growth and must follow the placeholder down by the
    // same amount.
    pageArea_.top += band_;
    pageArea_.bottom += band_;

    // Every page's controls are made now, hidden; only the selected one is shown.
    pages_ = std::make_unique<PageManager>(-1, hwnd_, placeholderId_);
    for (int tab = 0; tab < TabCount(); ++tab) {
        const std::string& name = pageNames_[static_cast<std::size_t>(tab)];
        if (name.empty()) continue;
        // With tabsOnly_ the tabs share the page of tab 0, so no later template is loaded and
        // SelectTab leaves the page manager alone.
        if (tabsOnly_ && tab > 0) break;
        pages_->AddPage(kit::Instance(), name, tab, PageManager::kCreateAtOnce);
    }
    pages_->Select(tabsOnly_ ? 0 : currentTab_);
    dialogs::BringRowToFront(rows_.rowStarts, rows_.perRow, currentTab_);
    // The base's data exchange ran before the pages existed: now their controls get their values too.
    UpdateData(false);

    if (placeholder) ::ShowWindow(placeholder, SW_HIDE);
    ::SetFocus(strip_->Handle());
    TabSelected(currentTab_, LabelOf(currentTab_));
    return false;  // the focus is on the strip already
}

void TabbedDialog::NextTab() { SelectTab(dialogs::NextTab(currentTab_, TabCount())); }
void TabbedDialog::PreviousTab() { SelectTab(dialogs::PreviousTab(currentTab_, TabCount())); }

// Switches the page, updates the numbers and only then notifies the derived class: inside
// TabDeselected, CurrentTab() already gives the new tab. TabSelected comes last, after the repaint
// request and the focus change, so an override finds the switch complete.
void TabbedDialog::SelectTab(int tab) {
    if (tab == currentTab_ || tab < 0 || tab >= TabCount()) return;
    if (!tabsOnly_ && pages_) pages_->Select(tab);
    previousTab_ = currentTab_;
    currentTab_ = tab;
    dialogs::BringRowToFront(rows_.rowStarts, rows_.perRow, currentTab_);
    if (previousTab_ >= 0) TabDeselected(previousTab_, LabelOf(previousTab_));
    const int T = pageArea_.top, B = pageArea_.bottom;
    // The top reaches over all the rows: with T = 100, a label height of 13 and two rows it is 100
    // - 22 * 2 = 56. With tabsOnly_ the page does not change, so the area ends just below its
    // upper edge.
    const RECT dirty{pageArea_.left - 8, T - (labelHeight_ + 9) * rows_.rows, 3000, tabsOnly_ ? T + 6 : B + 8};
    ::InvalidateRect(hwnd_, &dirty, TRUE);
    if (strip_) ::SetFocus(strip_->Handle());
    TabSelected(currentTab_, LabelOf(currentTab_));
}

// May run several times for one dialog, as OK, the window's end and the destructor each call it.
// The sweep by object also finds an entry that hwnd_ no longer leads to.
void TabbedDialog::Leave() {
    if (hwnd_) OpenDialogs().erase(hwnd_);
    for (auto it = OpenDialogs().begin(); it != OpenDialogs().end();) {
        it = it->second == this ? OpenDialogs().erase(it) : std::next(it);
    }
}

void TabbedDialog::OnOK() {
    // The pages' controls stay until the data exchange has read them, and a failed check leaves the
    // dialog working.
    TabDeselected(currentTab_, LabelOf(currentTab_));
    // After a failed check the dialog stays open although TabDeselected was already called, so an
    // override must bear being called again for the same tab on the next OK.
    if (!UpdateData(true)) return;
    // From here on the hook no longer finds this dialog, so a key cannot switch tabs while the
    // pages are being released.
    Leave();
    if (pages_) pages_->Release();
    End(IDOK);
}

void TabbedDialog::OnCancel() {
    Leave();
    if (pages_) pages_->Release();
    End(IDCANCEL);
}

void TabbedDialog::OnWindowGone() {
    Leave();
    pages_.reset();
}

bool TabbedDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void TabbedDialog::OnPaint(kit::PaintDC& dc) {
    kit::Selection font(dc, font_ ? static_cast<HGDIOBJ>(font_) : ::GetStockObject(SYSTEM_FONT));
    labelHeight_ = Measure(dc, "y").cy;

    dialogs::TabPictureInput in;
    in.page = pageArea_;
    in.frameInset = ::GetSystemMetrics(SM_CXDLGFRAME) + 1;
    in.rowOffset = kRowOffset;
    in.labelHeight = labelHeight_;
    in.spacing = spacing_;
    in.tabWidth = rows_.width;
    in.perRow = rows_.perRow;
    in.tabCount = TabCount();
    in.selected = currentTab_;
    in.rowStarts = rows_.rowStarts;
    // Kept as a member because OnLeftButtonDown tests clicks against what was last painted.
    picture_ = dialogs::PaintTabs(in);

    if (picture_.hasSelected) {
        // The strip reads this label and its top through its friend access, so both are refreshed
        // together with the strip's position.
        selectedLabel_ = LabelOf(currentTab_);
        selectedLabelTop_ = picture_.selectedTop;
        if (strip_) {
            const dialogs::Box& b = picture_.stripBox;
            ::MoveWindow(strip_->Handle(), b.left, b.top, b.right - b.left, b.bottom - b.top, TRUE);
        }
    }

    kit::Pen gray(::CreatePen(PS_SOLID, 1, RGB(140, 140, 140)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextAlign(dc, TA_CENTER | TA_TOP);
    kit::Selection pen(dc, ::GetStockObject(BLACK_PEN));
    // The steps are drawn in the order given, so later ones cover earlier ones. A label uses just
    // its first point, the top centre of the text because of TA_CENTER; any other step is a line
    // through its points, four points giving three segments.
    for (const dialogs::PaintStep& step : picture_.steps) {
        if (step.kind == dialogs::PaintStep::Kind::Label) {
            const std::string label = LabelOf(step.tab);
            ::TextOutA(dc, step.points[0].x, step.points[0].y, label.c_str(), static_cast<int>(label.size()));
            continue;
        }
        ::SelectObject(dc, PenFor(step.pen, gray));
        ::MoveToEx(dc, step.points[0].x, step.points[0].y, nullptr);
        for (std::size_t i = 1; i < step.points.size(); ++i) ::LineTo(dc, step.points[i].x, step.points[i].y);
    }
    ::SelectObject(dc, ::GetStockObject(BLACK_PEN));  // the gray pen goes before the selection ends
}

void TabbedDialog::OnLeftButtonDown(POINT at, UINT) {
    const int tab = dialogs::TabAt(picture_, at.x, at.y);
    // A negative number means that the click hit no tab.
    if (tab >= 0) SelectTab(tab);
}

}  // namespace dialogs
