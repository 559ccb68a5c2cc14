/*
 * Edits one bar item on three tabs. Selecting the Icon tab creates the preview and loads the icons
 * of the current file into icons_ and the list box, whose rows share the same index. Drawing a
 * selected row records its file and index as the chosen icon, and leaving the tab hands that
 * choice to the item. OnOK gathers the controls, refuses commas and lines that would not fit, then
 * writes the fields, saves and redraws the bar.
 */
#include "items/ItemPropertiesDialog.h"

#include <commdlg.h>
#include <shellapi.h>

#include "base/Text.h"
#include "items/ButtonHost.h"
#include "items/ItemProperties.h"
#include "items/ShortcutFile.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "kit/Application.h"
#include "kit/Controls.h"
#include "kit/CodePages.h"
#include "kit/MessageBox.h"
#include "resource.h"
#include "shell/BarView.h"
#include "shell/Palette.h"

namespace items {

namespace {

// A 32-pixel icon drawn at offset 1 leaves one pixel on each side for the selection frame: 1 + 32
// + 1 = 34.
constexpr int kCell = 34;  // every entry of the icon list
constexpr std::size_t kDroppedNameCapacity = 499;
constexpr const char* kPreviewClass = "KovIconPreview";

// The filters of the two open-file dialogs: pairs of description and pattern, ended by an empty pair.
const char kProgramFilter[] =
    "Applications\0*.EXE;*.COM\0Batch Files\0*.BAT\0CMD Files\0*.CMD\0PIF Files\0*.PIF\0"
    "Text Documents\0*.TXT;*.DOC;*.AP;*.ME;*.WP;*.WRI\0Graphics\0*.BMP;*.CDR;*.WMF;*.TIF;*.GIF\0"
    "All Files (*.*)  \0*.*\0";
const char kIconFilter[] =
    "Icons\0*.EXE;*.DLL;*.ICO;*.NIL;*.ICL\0Applications (*.EXE)\0*.EXE\0Libraries (*.DLL)\0*.DLL\0"
    "Icon Files (*.ICO)\0*.ICO\0Norton Icon Libs (*.NIL)\0*.NIL\0PC Tools Icon Libs (*.ICL)\0*.ICL\0"
    "All Files (*.*)  \0*.*\0";

// The open-file dialog with the flags both browses use (0x1804: the read-only box hidden, path and
// file must exist). The chosen name, or none after Cancel.
std::optional<std::string> BrowseFor(HWND owner, const char* title, const char* filter, DWORD& filterIndex,
                                     std::size_t capacity) {
    // The buffer must start with a zero byte, because GetOpenFileNameA reads its content as the
    // initial file name. It is one byte longer than the size reported in nMaxFile.
    std::vector<char> name(capacity + 1, '\0');
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = filterIndex;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(capacity);
    ofn.lpstrTitle = title;
    // The system appends this when the user types a name without an extension.
    ofn.lpstrDefExt = "EXE";
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!::GetOpenFileNameA(&ofn)) return std::nullopt;
    // The index counts from 1 and now holds the filter the user picked. OnBrowseIconFile passes a
    // member here, so its next browse opens with the same filter; after Cancel the old index
    // stays.
    filterIndex = ofn.nFilterIndex;
    return std::string(name.data());
}

// A wait cursor while icons are read from a file.
class BusyCursor {
public:
    // The previous cursor comes back when the scope ends, on every way out of it.
    BusyCursor() : before_(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}
    ~BusyCursor() { ::SetCursor(before_); }
    // A copy would restore the cursor a second time, at the end of its own life.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    HCURSOR before_;
};

}  // namespace

// ---- the preview ----

const kit::MessageTable<IconPreview> IconPreview::messages_ = {
    kit::OnPaint<&IconPreview::OnPaint>(),
};

bool IconPreview::Create(HWND dialog, POINT at, HICON icon) {
    // Stored before the window exists, since a visible window can be asked to paint as soon as it
    // is created.
    icon_ = icon;
    // Win32 takes a system colour plus 1 as a class background, so that colour 0 is not mistaken
    // for a null brush.
    const std::string cls = kit::RegisterWindowClass({kPreviewClass, CS_HREDRAW | CS_VREDRAW,
                                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr, nullptr});
    if (cls.empty()) return false;
    // With a one-pixel border the 40-pixel window has 38 pixels inside, which fits a 32-pixel icon
    // drawn at offset 3: 3 + 32 + 3.
    return kit::FrameWindow::Create(cls, "KovDOK", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                    RECT{at.x, at.y, at.x + 40, at.y + 40}, dialog);
}

void IconPreview::SetIcon(HICON icon) {
    icon_ = icon;
    // The background is erased too, because DrawIcon leaves transparent pixels untouched and the
    // former icon would show through them. Before Create there is no window, and the icon is just
    // remembered.
    if (hwnd_) ::InvalidateRect(hwnd_, nullptr, TRUE);
}

bool IconPreview::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

void IconPreview::OnPaint(kit::PaintDC& dc) {
    if (!icon_) {
        kit::ShowMessage(nullptr, "Error. There is no icon to draw.", "KovDOK", MB_OK);
        return;
    }
    if (!::DrawIcon(dc, 3, 3, icon_)) kit::ShowMessage(nullptr, "Could not draw the selected icon.", "KovDOK", MB_OK);
}

// ---- the dialog ----

const kit::MessageTable<ItemPropertiesDialog> ItemPropertiesDialog::messages_ = {
    kit::OnMessage<&ItemPropertiesDialog::OnMeasureItem>(WM_MEASUREITEM),
    kit::OnMessage<&ItemPropertiesDialog::OnDrawItem>(WM_DRAWITEM),
    kit::OnDropFiles<&ItemPropertiesDialog::OnDropFiles>(),
    kit::OnCommand<&ItemPropertiesDialog::OnBrowseProgram>(IDC_APP_BROWSE),
    kit::OnCommand<&ItemPropertiesDialog::OnBrowseIconFile>(IDC_ICON_BROWSE),
    kit::OnCommand<&ItemPropertiesDialog::OnHelp>(IDC_ITEM_HELP),
};

ItemPropertiesDialog::ItemPropertiesDialog(ItemButton& item, shell::HelpRouter& help, const std::string& path,
                                           const std::string& directory, const std::string& parameters,
                                           const std::string& title)
    : TabbedDialog(IDD_ITEM_PROPERTIES, item.Handle(), 0, false),
      item_(item),
      help_(help),
      palette_(item.GetPalette()),
      bar_(item.Bar()),
      host_(item.Host()),
      helpContext_(help, HELP_ITEM_PROPERTIES),
      path_(path),
      directory_(directory),
      parameters_(parameters),
      title_(title) {}

ItemPropertiesDialog::~ItemPropertiesDialog() = default;

INT_PTR ItemPropertiesDialog::Show(ItemButton& item, shell::HelpRouter& help) {
    const app::BarItem& fields = item.Item();
    // The dialog can live on the stack because Run is modal and returns after it has closed.
    ItemPropertiesDialog dialog(item, help, fields.path, fields.directory, fields.parameters, fields.title);
    return dialog.Run();
}

bool ItemPropertiesDialog::OnInitDialog() {
    ::DragAcceptFiles(hwnd_, TRUE);
    SetPages({"General", "Icon", "Other"}, {"APPINFO-GENERAL", "APPINFO-ICON", "APPINFO-GROUP"}, IDC_PAGE_AREA, 0);
    dialogs::TabbedDialog::OnInitDialog();

    const app::BarItem& item = item_.Item();
    // The fields of all three pages are filled here, once. Selecting a tab later disables controls
    // or loads icons but does not reset these texts, so edits survive a change of tab.
    SetItemText(IDC_APP_PATH, path_);
    SetItemText(IDC_APP_DIRECTORY, directory_);
    SetItemText(IDC_APP_PARAMETERS, parameters_);
    SetItemText(IDC_APP_TITLE, title_);
    // Key 0 means no key and shows as an empty field, the reverse of what ApplyProperties stores.
    const char key = static_cast<char>(item.key & 0xFF);
    SetItemText(IDC_APP_KEY, key ? std::string(1, key) : std::string());
    switch (item.runState) {
        case app::RunState::Normal: kit::CheckBox(hwnd_, IDC_RUN_NORMAL).SetChecked(true); break;
        case app::RunState::Minimized: kit::CheckBox(hwnd_, IDC_RUN_MINIMIZED).SetChecked(true); break;
        case app::RunState::Maximized: kit::CheckBox(hwnd_, IDC_RUN_MAXIMIZED).SetChecked(true); break;
    }
    if (item.showInAllGroups) kit::CheckBox(hwnd_, IDC_ALL_GROUPS).SetChecked(true);
    // The single stored flag belongs to a different box for a group item than for the others;
    // ApplyProperties writes it back by the same rule.
    if (item.promptForParameters)
        kit::CheckBox(hwnd_, item.groupNumber != 0 ? IDC_HIDE_GROUP_TAB : IDC_PROMPT_PARAMETERS).SetChecked(true);
    // The columns get the same width that OnMeasureItem reports for a row, so the cells stay
    // square.
    if (HWND list = Item(IDC_ICON_LIST)) kit::ListBox(list).SetColumnWidth(kCell);
    return false;
}

void ItemPropertiesDialog::Disable(int id) {
    if (HWND control = Item(id)) ::EnableWindow(control, FALSE);
}

void ItemPropertiesDialog::TabSelected(int tab, const std::string& label) {
    const app::BarItem& item = item_.Item();
    // The locks follow the item's stored path, so typing another path does not change them while
    // the dialog is open.
    const items::PropertyLocks locks = items::LocksFor(item.path, item.groupNumber != 0);
    if (tab == 0) {
        if (locks.path) Disable(IDC_APP_PATH);
        if (locks.directory) Disable(IDC_APP_DIRECTORY);
        if (locks.parameters) Disable(IDC_APP_PARAMETERS);
    }
    if (tab == 2) {
        if (locks.promptBox) Disable(IDC_PROMPT_PARAMETERS);
        if (locks.hideGroupBox) Disable(IDC_HIDE_GROUP_TAB);
        if (locks.runState)
            for (int id : {IDC_RUN_NORMAL, IDC_RUN_MINIMIZED, IDC_RUN_MAXIMIZED}) Disable(id);
    }
    if (base::Contains(label, "Icon")) FillIconPageFromItem();
}

void ItemPropertiesDialog::TabDeselected(int, const std::string& label) {
    if (!base::Contains(label, "Icon")) return;
    ClosePreview();
    // An empty name means that no icon was picked, and the item keeps the icon it has.
    if (chosenIconFile_.empty()) return;
    app::BarItem& item = item_.Item();
    item.iconFile = chosenIconFile_;
    item.iconIndex = chosenIconIndex_;
    item_.SetIconFromFile(chosenIconFile_);
    // OnOK passes this on to SaveAll.
    iconChanged_ = true;
}

void ItemPropertiesDialog::ClosePreview() {
    if (!preview_) return;
    // The window goes first, while the object that handles its messages still exists. With no
    // preview the method does nothing, so callers need not check.
    preview_->Destroy();
    preview_.reset();
}

void ItemPropertiesDialog::FillIconPageFromItem() {
    BusyCursor busy;
    const app::BarItem& item = item_.Item();
    // An item without an icon file of its own lists the icons of its program.
    iconFile_ = item.iconFile.empty() ? item.path : item.iconFile;
    ClosePreview();
    preview_ = std::make_unique<IconPreview>();
    RECT box{};
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
    // client area, so the rectangle is converted as two points. With the client area at 100, 80
    // and the frame at 130, 200, box starts at 30, 120 and the preview at 52, 135.
    if (HWND chosen = Item(IDC_ICON_CHOSEN)) {
        ::GetWindowRect(chosen, &box);
        ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&box), 2);
    }
    if (!preview_->Create(hwnd_, POINT{box.left + 22, box.top + 15}, item_.Icon())) preview_.reset();
    SetItemText(IDC_ICON_PATH, iconFile_);
    // Comes last because it reads iconFile_ and looks at the preview's icon.
    LoadIconList();
}

void ItemPropertiesDialog::FillIconPageFromFile(const std::string& file) {
    // The icon file is stored in the item's line like every other field.
    if (file.find(',') != std::string::npos) {
        kit::ShowMessage(hwnd_, items::CommaRefusalText("icon file's name"), "KovDOK", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Index -1 asks for the number of icons, which comes back in place of a handle and must not be
    // destroyed like one.
    const auto count = reinterpret_cast<UINT_PTR>(::ExtractIconA(kit::Instance(), file.c_str(), static_cast<UINT>(-1)));
    if (count == 0) kit::ShowMessage(hwnd_, "No Icons In This File", "KovDOK", MB_OK);
    BusyCursor busy;
    // Has to be set before the list is loaded: LoadIconList reads this file, and OnDrawItem
    // records it together with the selected row.
    iconFile_ = file;
    LoadIconList();
    SetItemText(IDC_ICON_PATH, iconFile_);
}

void ItemPropertiesDialog::LoadIconList() {
    HWND list = Item(IDC_ICON_LIST);
    // The preview may show an icon of the list: it keeps a copy of its own through the refill.
    if (preview_ && preview_->Icon() && preview_->Icon() != item_.Icon()) {
        // The copy is made before reset lets go of the old handle, so this also works when the
        // preview already shows the kept icon from an earlier refill.
        keptPreviewIcon_.reset(::CopyIcon(preview_->Icon()));
        preview_->SetIcon(keptPreviewIcon_.get());
    }
    if (list) kit::ListBox(list).Clear();
    icons_.clear();
    const auto count = reinterpret_cast<UINT_PTR>(::ExtractIconA(kit::Instance(), iconFile_.c_str(), static_cast<UINT>(-1)));
    for (UINT i = 0; i < count; ++i) {
        HICON icon = ::ExtractIconA(kit::Instance(), iconFile_.c_str(), i);
        // ExtractIconA returns 1 for a file that is no program, library or icon file; that is not
        // a usable handle.
        if (icon == reinterpret_cast<HICON>(1)) icon = nullptr;
        // A failed icon still gets an entry. Skipping it would shift the later rows against their
        // icon index in the file, and the wrong index would be stored with the item.
        icons_.emplace_back(icon);
        // OnDrawItem paints the row from icons_ and does not use this text.
        if (list) kit::ListBox(list).Add("Hi !");
    }
}

void ItemPropertiesDialog::ClearIconList() {
    if (HWND list = Item(IDC_ICON_LIST)) kit::ListBox(list).Clear();
    icons_.clear();
}

LRESULT ItemPropertiesDialog::OnMeasureItem(const kit::Msg& m) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(m.lParam);
    if (measure->CtlID != IDC_ICON_LIST) return FALSE;
    measure->itemWidth = kCell;
    measure->itemHeight = kCell;
    return TRUE;
}

// Drawing also makes the choice: a row painted as selected becomes the chosen icon and goes to the
// preview. There is no separate handler for a change of selection, so removing this part would
// leave nothing chosen from the list.
LRESULT ItemPropertiesDialog::OnDrawItem(const kit::Msg& m) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(m.lParam);
    // Windows sends item -1 when an empty list box gets the focus; there is no row to draw then.
    if (draw->CtlID != IDC_ICON_LIST || draw->itemID == static_cast<UINT>(-1)) return TRUE;
    const std::size_t index = draw->itemID;
    const bool whole = (draw->itemAction & ODA_DRAWENTIRE) != 0;
    const bool selectionChanged = (draw->itemAction & ODA_SELECT) != 0;
    // A row whose icon could not be read shows the palette's default icon instead.
    HICON icon = index < icons_.size() && icons_[index] ? icons_[index].get() : palette_.DefaultIcon();
    if (whole && icon) ::DrawIcon(draw->hDC, draw->rcItem.left + 1, draw->rcItem.top + 1, icon);
    // A mere change of focus needs no drawing and leaves the choice alone.
    if (!whole && !selectionChanged) return TRUE;
    if (draw->itemState & ODS_SELECTED) {
        kit::Brush red(::CreateSolidBrush(RGB(255, 0, 0)));
        ::FrameRect(draw->hDC, &draw->rcItem, red);
        keptPreviewIcon_.reset();
        if (preview_) preview_->SetIcon(icon);
        chosenIconFile_ = iconFile_;
        chosenIconIndex_ = static_cast<int>(index);
    } else {
        // Painting the frame in the window colour wipes out the red one of an earlier selection.
        kit::Brush window(::CreateSolidBrush(::GetSysColor(COLOR_WINDOW)));
        ::FrameRect(draw->hDC, &draw->rcItem, window);
    }
    return TRUE;
}

void ItemPropertiesDialog::OnDropFiles(HDROP drop) {
    // Only the first dropped file counts. Its name is fetched before DragFinish frees the memory
    // behind the handle, and a name over the limit is treated as no file.
    std::string name = kit::DroppedFile(drop, 0);
    if (name.size() > kDroppedNameCapacity) name.clear();
    ::DragFinish(drop);
    if (!name.empty()) FillIconPageFromFile(name);
}

void ItemPropertiesDialog::OnBrowseProgram() {
    DWORD filter = 1;
    const std::optional<std::string> chosen = BrowseFor(hwnd_, "Select An Application", kProgramFilter, filter, 250);
    if (!chosen) return;
    // A shortcut stands for its target: its path, arguments, directory and icon.
    if (items::IsShortcutName(*chosen)) {
        // If the shortcut cannot be read, control falls through to the end and the chosen file's
        // own path is entered.
        if (const std::optional<ShortcutTarget> target = ReadShortcut(*chosen)) {
            SetItemText(IDC_APP_PATH, target->path);
            SetItemText(IDC_APP_PARAMETERS, target->arguments);
            SetItemText(IDC_APP_DIRECTORY, target->directory);
            if (!target->iconFile.empty()) {
                // Only remembered here; the item itself is untouched until OnOK or until the Icon
                // tab is left.
                chosenIconFile_ = target->iconFile;
                chosenIconIndex_ = target->iconIndex;
                shortcutIcon_ = true;
            }
            return;
        }
    }
    SetItemText(IDC_APP_PATH, *chosen);
}

void ItemPropertiesDialog::OnBrowseIconFile() {
    const std::optional<std::string> chosen =
        BrowseFor(hwnd_, "Select A File To Browse", kIconFilter, iconFilter_, 300);
    if (chosen) FillIconPageFromFile(*chosen);
}

void ItemPropertiesDialog::OnHelp() { help_.Open(hwnd_, HELP_ITEM_PROPERTIES); }

void ItemPropertiesDialog::OnOK() {
    items::PropertyInput in;
    in.path = ItemText(IDC_APP_PATH);
    in.directory = ItemText(IDC_APP_DIRECTORY);
    in.parameters = ItemText(IDC_APP_PARAMETERS);
    in.title = ItemText(IDC_APP_TITLE);
    in.key = ItemText(IDC_APP_KEY);
    in.normal = kit::CheckBox(hwnd_, IDC_RUN_NORMAL).Checked();
    in.minimized = kit::CheckBox(hwnd_, IDC_RUN_MINIMIZED).Checked();
    in.maximized = kit::CheckBox(hwnd_, IDC_RUN_MAXIMIZED).Checked();
    in.allGroups = kit::CheckBox(hwnd_, IDC_ALL_GROUPS).Checked();
    in.prompt = kit::CheckBox(hwnd_, IDC_PROMPT_PARAMETERS).Checked();
    in.hideGroup = kit::CheckBox(hwnd_, IDC_HIDE_GROUP_TAB).Checked();
    // Both checks come before any change, so after a refusal the dialog stays open with the user's
    // texts and the item as it was.
    if (const std::optional<std::string> field = items::FieldWithComma(in)) {
        kit::ShowMessage(hwnd_, items::CommaRefusalText(*field), "KovDOK", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The icon file the item keeps: the one chosen on the icon page or with a shortcut (below).
    app::BarItem keeps = item_.Item();
    if (!chosenIconFile_.empty() && (CurrentTab() == 1 || shortcutIcon_)) keeps.iconFile = chosenIconFile_;
    if (const std::optional<std::string> refusal = items::TooLongRefusal(in, keeps)) {
        kit::ShowMessage(hwnd_, *refusal, "KovDOK", MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    ::DragAcceptFiles(hwnd_, FALSE);
    ClosePreview();
    // From here on the item is changed. Group selection and drive refresh follow because they
    // depend on the new fields.
    const items::PropertyOutcome out = items::ApplyProperties(in, item_.Item());
    if (out.showMainGroup) item_.ItemModel().SelectGroup(0);
    if (out.refreshDrive) item_.Refresh();
    // A shortcut chosen on the General page brings its icon along, unless the Icon page chose one.
    if (shortcutIcon_ && CurrentTab() != 1) {
        app::BarItem& item = item_.Item();
        item.iconFile = chosenIconFile_;
        item.iconIndex = chosenIconIndex_;
        item_.SetIconFromFile(chosenIconFile_);
        iconChanged_ = true;
    }
    dialogs::TabbedDialog::OnOK();
    ClearIconList();
    // Saving has to follow the writing of fields and icon, or the old values would be stored.
    host_.SaveAll(false, iconChanged_);
    // The child windows are included, so the buttons on the bar are repainted as well.
    if (HWND bar = bar_.Handle()) ::RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ItemPropertiesDialog::OnCancel() {
    ClearIconList();
    ::DragAcceptFiles(hwnd_, FALSE);
    dialogs::TabbedDialog::OnCancel();
}

bool ItemPropertiesDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || dialogs::TabbedDialog::Route(m, result);
}

}  // namespace items
