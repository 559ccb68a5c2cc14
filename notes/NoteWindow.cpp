#include "notes/NoteWindow.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "layout/Dpi.h"
#include "layout/DpiScale.h"
#include "base/Text.h"
#include "dialogs/TextPromptDialog.h"
#include "kit/Application.h"
#include "kit/CodePages.h"
#include "kit/Controls.h"
#include "kit/MessageBox.h"
#include "notes/DiskFiles.h"
#include "notes/NoteBook.h"
#include "notes/NoteText.h"
#include "notes/NotesFile.h"
#include "resource.h"

namespace notes {

namespace {

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// No border and no horizontal scrolling, so the lines wrap.
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
constexpr std::size_t kFileNameCapacity = 250;
constexpr std::size_t kTextFileLimit = 65000;
constexpr const char* kSaveFailedText = "Error saving the note.  Bad file name or disk error.";
// The descriptions and patterns of both file dialogs; the last description ends with two spaces.
constexpr char kFileTypes[] =
    "Text Files (*.TXT)\0*.TXT\0ReadMe Files (*.ME)\0*.ME\0Document Files (*.DOC)\0*.DOC\0"
    "INI Files (*.INI)\0*.INI\0All Files (*.*)  \0*.*\0";

std::string TodaysTitle() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return DefaultNoteTitle(now.wYear, now.wMonth, now.wDay);
}

// Asks for a file with the platform's dialog; the chosen path, or nothing on Cancel.
std::optional<std::string> AskForFile(HWND owner, bool save, const std::string& initial) {
    std::vector<char> name(kFileNameCapacity, '\0');
    initial.copy(name.data(), std::min(initial.size(), kFileNameCapacity - 1));
    OPENFILENAMEA ofn{};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // the size every system takes
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = kFileTypes;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrDefExt = "TXT";
    ofn.lpstrTitle = save ? "Save Note" : "Select A File To Open";
    ofn.Flags = save ? OFN_PATHMUSTEXIST : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    const BOOL chosen = save ? ::GetSaveFileNameA(&ofn) : ::GetOpenFileNameA(&ofn);
    if (!chosen) return std::nullopt;
    name.back() = '\0';
    return std::string(name.data());
}

}  // namespace

const kit::MessageTable<NoteWindow> NoteWindow::messages_ = {
    kit::OnSize<&NoteWindow::OnSize>(),
    kit::OnMessage<&NoteWindow::OnDpiChanged>(layout::kDpiChangedMessage),
    kit::OnSignal<&NoteWindow::OnSetFocus>(WM_SETFOCUS),
    kit::OnCommand<&NoteWindow::Open>(IDM_NOTE_OPEN),
    kit::OnCommand<&NoteWindow::Save>(IDM_NOTE_SAVE),
    kit::OnCommand<&NoteWindow::SaveAs>(IDM_NOTE_SAVE_AS),
    kit::OnCommand<&NoteWindow::OnExit>(IDM_NOTE_EXIT),
    kit::OnCommand<&NoteWindow::OnUndo>(IDM_NOTE_UNDO),
    kit::OnCommand<&NoteWindow::OnCopy>(IDM_NOTE_COPY),
    kit::OnCommand<&NoteWindow::OnCut>(IDM_NOTE_CUT),
    kit::OnCommand<&NoteWindow::OnPaste>(IDM_NOTE_PASTE),
    kit::OnCommand<&NoteWindow::SetNoteTitle>(IDM_NOTE_SET_TITLE),
    kit::OnCommand<&NoteWindow::ChooseNoteFont>(IDM_NOTE_FONTS),
    kit::OnCommand<&NoteWindow::OnInfo>(IDM_NOTE_INFO),
    kit::OnCommand<&NoteWindow::OnArrangeAll>(IDM_NOTE_ARRANGE_ALL),
    kit::OnCommand<&NoteWindow::OnMinimizeAll>(IDM_NOTE_MINIMIZE_ALL),
    kit::OnCommand<&NoteWindow::OnRestoreAll>(IDM_NOTE_RESTORE_ALL),
    kit::OnCommand<&NoteWindow::OnCloseAll>(IDM_NOTE_CLOSE_ALL),
};

NoteWindow::NoteWindow(NoteBook& book, HWND owner) : book_(book), owner_(owner) {}

bool NoteWindow::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message == WM_DESTROY) {
        // The default handling of WM_DESTROY must run as well.
        OnDestroy();
        return false;
    }
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

bool NoteWindow::CreateFrame(const std::optional<std::string>& title) {
    title_ = title ? *title : TodaysTitle();
    HMENU menu = ::LoadMenuA(kit::Instance(), "NOTESFRAMEMENU");
    // The window owns its menu from here and destroys it with itself.
    if (!CreateEx(0, book_.WindowClass().c_str(), title_, kFrameStyle, 100, 100, 200, 300, nullptr, menu)) {
        if (menu && !(hwnd_ && ::GetMenu(hwnd_) == menu)) ::DestroyMenu(menu);
        return false;
    }
    // 200 by 300 at 96 DPI, as large on any monitor.
    const int dpi = layout::WindowDpi(hwnd_);
    if (dpi != layout::kDesignDpi)
        ::SetWindowPos(hwnd_, nullptr, 0, 0, layout::ScaleToDpi(200, dpi), layout::ScaleToDpi(300, dpi),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool NoteWindow::CreateEditField(const LOGFONTA& font) {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    edit_ = ::CreateWindowExA(0, "EDIT", "", kEditStyle, 0, 0, client.right, client.bottom, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_NOTE_EDIT)), kit::Instance(), nullptr);
    if (!edit_) return false;
    // Typing stops where Save and the notes file stop taking the text.
    kit::Edit(edit_).LimitText(kMaxNoteText);
    ::SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    font_ = font;
    RecreateFont();
    return true;
}

void NoteWindow::Present(bool show, bool takeFocus) {
    if (takeFocus) ::BringWindowToTop(hwnd_);
    if (owner_ && ::IsWindow(owner_)) ::InvalidateRect(owner_, nullptr, TRUE);
    kit::AddWindowAccelerators(hwnd_, ::LoadAcceleratorsA(kit::Instance(), "NOTESACCELERATE"));
    if (show) ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    if (takeFocus) ::SetFocus(edit_);
}

std::string NoteWindow::NoteText() const {
    // Asked whole: the field limits characters, and one may take up to four bytes. Cut where the
    // notes file and Save stop, on a character boundary.
    if (!edit_) return {};
    std::vector<char> buffer(static_cast<std::size_t>(::GetWindowTextLengthA(edit_)) + 1, '\0');
    const int got = ::GetWindowTextA(edit_, buffer.data(), static_cast<int>(buffer.size()));
    return base::Cut(std::string_view(buffer.data(), got > 0 ? static_cast<std::size_t>(got) : 0u), kMaxNoteText);
}

void NoteWindow::SetNoteText(const std::string& text) {
    if (edit_) ::SetWindowTextA(edit_, text.c_str());
}

void NoteWindow::RecreateFont() {
    // The edit field lets go of the old font before it is deleted. The description keeps the
    // height at 96 DPI; the font is made for the DPI of the note's monitor.
    LOGFONTA shown = font_;
    shown.lfHeight = layout::FontPixelsAt(font_.lfHeight, layout::WindowDpi(hwnd_));
    kit::Font fresh(::CreateFontIndirectA(&shown));
    ::SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(fresh.get()), TRUE);
    fontObject_ = std::move(fresh);
}

// ---- messages ----

void NoteWindow::OnSize(UINT, int width, int height) {
    if (edit_) ::MoveWindow(edit_, 0, 0, width, height, TRUE);
}

// Moved to a monitor of another DPI: the size Windows suggests for it, and the font for that DPI.
LRESULT NoteWindow::OnDpiChanged(const kit::Msg& m) {
    if (const RECT* to = reinterpret_cast<const RECT*>(m.lParam))
        ::SetWindowPos(hwnd_, nullptr, to->left, to->top, to->right - to->left, to->bottom - to->top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (edit_) RecreateFont();
    return 0;
}

void NoteWindow::OnSetFocus() {
    if (edit_) ::SetFocus(edit_);
}

void NoteWindow::OnDestroy() { kit::RemoveWindowAccelerators(hwnd_); }

void NoteWindow::OnWindowGone() {
    edit_ = nullptr;
    book_.NoteGone(this);  // deletes this object: nothing may follow
}

// ---- commands ----

void NoteWindow::OnExit() { ::SendMessageA(hwnd_, WM_CLOSE, 0, 0); }
void NoteWindow::OnUndo() { kit::Edit(edit_).Undo(); }
void NoteWindow::OnCopy() { ::SendMessageA(edit_, WM_COPY, 0, 0); }
void NoteWindow::OnCut() { ::SendMessageA(edit_, WM_CUT, 0, 0); }
void NoteWindow::OnPaste() { ::SendMessageA(edit_, WM_PASTE, 0, 0); }
void NoteWindow::OnInfo() { book_.ShowInformation(hwnd_); }
void NoteWindow::OnArrangeAll() { book_.ArrangeAll(); }
void NoteWindow::OnMinimizeAll() { book_.MinimizeAll(); }
void NoteWindow::OnRestoreAll() { book_.RestoreAll(); }
void NoteWindow::OnCloseAll() { book_.CloseAll(); }

void NoteWindow::SetNoteTitle() {
    if (book_.FirstLineIsTitle()) {
        // The line in wide characters, so that a title in any script is cut whole, on a character.
        title_ = base::Cut(kit::Edit(edit_).Line(0, kMaxTitle), kMaxTitle);
    } else if (std::optional<std::string> typed = dialogs::PromptForText(hwnd_, "Enter Note's Title", title_)) {
        title_ = *typed;
    }
    SetText(title_);
}

void NoteWindow::ChooseNoteFont() {
    ChooseFontFor(hwnd_, font_);
    // Chosen or cancelled, the font is made anew from the description.
    RecreateFont();
}

void NoteWindow::Save() {
    if (fileName_.empty() || partOfFile_) {
        SaveAs();
        return;
    }
    WriteTextFile();
}

void NoteWindow::SaveAs() {
    std::optional<std::string> chosen = AskForFile(hwnd_, true, fileName_);
    if (!chosen) return;
    if (partOfFile_ && ::lstrcmpiA(chosen->c_str(), fileName_.c_str()) == 0) {
        kit::ShowMessage(hwnd_, "The note holds only the first part of " + fileName_ +
                                    ", so it is not saved over that file: the rest would be lost. Choose another name.",
                         "KovDOK Notes", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    fileName_ = *chosen;
    partOfFile_ = false;
    WriteTextFile();
}

void NoteWindow::WriteTextFile() {
    const std::string text = NoteText();
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // Through a new file beside the old one: a failed save leaves the old file as it was.
    if (SaveFileReplacing(fileName_, bytes) != SaveResult::Saved)
        kit::ShowMessage(hwnd_, kSaveFailedText, "KovDOK Notes", MB_OK);
    SetText(fileName_);
}

void NoteWindow::Open() {
    const std::string previous = fileName_;
    fileName_.clear();
    std::optional<std::string> chosen = AskForFile(hwnd_, false, fileName_);
    if (!chosen) {
        fileName_ = previous;
        return;
    }
    // One byte more than is shown tells a larger file apart.
    std::optional<std::vector<std::uint8_t>> bytes =
        ReadFileHead(*chosen, GENERIC_READ | GENERIC_WRITE, kTextFileLimit + 1);
    if (!bytes) {
        fileName_ = previous;
        return;
    }
    fileName_ = *chosen;
    // The text ends at the first zero byte, as it would in a zero-filled buffer.
    std::string text(bytes->begin(), bytes->end());
    const std::size_t zero = text.find('\0');
    const std::size_t fileBytes = text.size();
    text.resize(std::min({zero, fileBytes, kTextFileLimit}));
    // A file in UTF-8 is taken as it is; one in the system's older code page is read in that.
    const std::string shown = kit::FromStoredText(text);
    // What Save would write back is less than the file holds: the note may not replace it.
    partOfFile_ = zero != std::string::npos || fileBytes > kMaxNoteText || shown.size() > kMaxNoteText;
    SetNoteText(shown);
    SetText(fileName_);
    if (partOfFile_)
        kit::ShowMessage(hwnd_, "Only the first part of " + fileName_ +
                                    " is shown: the file holds more than a note can. Save asks for another file, so "
                                    "that this one is never cut.",
                         "KovDOK Notes", MB_OK | MB_ICONINFORMATION);
}

}  // namespace notes
