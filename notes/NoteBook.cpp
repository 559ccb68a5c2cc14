#include "notes/NoteBook.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "app/Settings.h"
#include "layout/Dpi.h"
#include "layout/DpiScale.h"
#include "kit/CodePages.h"
#include "kit/CallbackWall.h"
#include "kit/MessageBox.h"
#include "notes/DiskFiles.h"
#include "notes/NoteInfoDialog.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "notes/NotesFile.h"
#include "resource.h"
#include "shell/HelpRouter.h"

namespace notes {

namespace {

static_assert(sizeof(LOGFONTA) == kFontBytes, "the notes file stores the font description byte for byte");

constexpr const char* kSaveFailedText = "Error saving the note.  Bad file name or disk error.";
constexpr int kArrangeStep = 30;
// A notes file is read whole up to this size; a larger one is read up to here, and the record the
// limit cuts ends the reading.
constexpr std::size_t kNotesFileReadLimit = 128u * 1024 * 1024;

FontBytes ToBytes(const LOGFONTA& font) {
    FontBytes bytes{};
    std::memcpy(bytes.data(), &font, kFontBytes);
    return bytes;
}

LOGFONTA FromBytes(const FontBytes& bytes) {
    LOGFONTA font{};
    std::memcpy(&font, bytes.data(), kFontBytes);
    font.lfFaceName[LF_FACESIZE - 1] = '\0';  // the file may not terminate it
    return font;
}

}  // namespace

NoteBook::NoteBook(app::Settings& settings, shell::HelpRouter& help) : settings_(settings), help_(help) {}

NoteBook::~NoteBook() = default;

bool NoteBook::FirstLineIsTitle() const { return settings_.noteFirstLine; }

// ---- making notes ----

NoteWindow* NoteBook::OpenNote(HWND owner, const LOGFONTA& font, const std::optional<std::string>& title, bool show,
                               bool takeFocus) {
    auto note = std::make_unique<NoteWindow>(*this, owner);
    if (!note->CreateFrame(title) || !note->CreateEditField(font)) {
        note.reset();  // its window, if one was made, goes with it
        kit::ShowMessage(nullptr, "Error Creating Notes Window", "KovDOK", MB_OK);
        return nullptr;
    }
    NoteWindow* made = note.get();
    notes_.push_back(std::move(note));
    made->Present(show, takeFocus);
    return made;
}

NoteWindow* NoteBook::NewNote(HWND owner) {
    RestoreSome(SIZE_MAX);  // after the stored ones, as a save writes them
    return OpenNote(owner, defaultFont_, std::nullopt, true);
}

void NoteBook::NoteGone(NoteWindow* note) {
    const auto at = std::find_if(notes_.begin(), notes_.end(), [&](const auto& p) { return p.get() == note; });
    if (at == notes_.end()) return;  // never listed: its maker still holds it
    const HWND owner = note->Owner();
    std::unique_ptr<NoteWindow> gone = std::move(*at);
    notes_.erase(at);
    if (owner && ::IsWindow(owner)) ::InvalidateRect(owner, nullptr, TRUE);
}

// ---- the commands on every note ----

// The windows in list order, taken first: a command may make a note leave the list.
std::vector<HWND> NoteBook::Handles() {
    RestoreSome(SIZE_MAX);
    std::vector<HWND> handles;
    for (const auto& note : notes_) handles.push_back(note->Handle());
    return handles;
}

void NoteBook::ArrangeAll() {
    int i = 0;
    for (HWND hwnd : Handles()) {
        ::ShowWindow(hwnd, SW_RESTORE);
        // The note keeps its size and goes on top of the ones before it.
        ::SetWindowPos(hwnd, HWND_TOP, kArrangeStep * i, kArrangeStep * i, 0, 0, SWP_NOSIZE);
        ++i;
    }
}

void NoteBook::MinimizeAll() {
    for (HWND hwnd : Handles()) ::ShowWindow(hwnd, SW_SHOWMINIMIZED);
}

void NoteBook::RestoreAll() {
    for (HWND hwnd : Handles()) ::ShowWindow(hwnd, SW_SHOWNORMAL);
}

void NoteBook::CloseAll() {
    for (HWND hwnd : Handles()) ::PostMessageA(hwnd, WM_CLOSE, 0, 0);
}

void NoteBook::KeepBelowTopMost() {
    // The notes still waiting are kept below the bar as they are made.
    for (const auto& note : notes_) {
        const HWND hwnd = note->Handle();
        ::SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

const std::vector<std::unique_ptr<NoteWindow>>& NoteBook::Notes() {
    RestoreSome(SIZE_MAX);
    return notes_;
}

void NoteBook::CloseWindows() {
    StopRestoring();
    waiting_.clear();
    // Each note leaves the list as its window goes.
    for (HWND hwnd : Handles())
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    notes_.clear();
}

void NoteBook::ShowInformation(HWND parent) {
    const shell::HelpGuard context(help_, HELP_START_PAGE);
    NoteInfoDialog dialog(*this);
    dialog.DoModal(parent);
}

// ---- the default note font ----

void NoteBook::SetDefaultFont(const LOGFONTA& font) {
    defaultFont_ = font;
    defaultFontObject_.reset(::CreateFontIndirectA(&defaultFont_));
}

bool ChooseFontFor(HWND owner, LOGFONTA& font) {
    // The dialog works on a copy: some systems change the description it is given even when the
    // user cancels.
    const int dpi = layout::WindowDpi(owner);
    LOGFONTA chosen = font;
    chosen.lfHeight = layout::FontPixelsAt(font.lfHeight, dpi);
    CHOOSEFONTA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpLogFont = &chosen;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!::ChooseFontA(&choice)) return false;
    font = chosen;
    font.lfHeight = layout::StoredFontHeight(chosen.lfHeight, dpi);
    return true;
}

void NoteBook::ChooseDefaultFont(HWND owner) {
    ChooseFontFor(owner, defaultFont_);
    SetDefaultFont(defaultFont_);
    app::FontSetting& stored = settings_.notesFont;
    stored.height = defaultFont_.lfHeight;
    stored.weight = defaultFont_.lfWeight;
    stored.face = std::string(defaultFont_.lfFaceName, strnlen(defaultFont_.lfFaceName, LF_FACESIZE))
                      .substr(0, app::kFontFaceCapacity);
    stored.italic = defaultFont_.lfItalic;
    stored.pitchAndFamily = defaultFont_.lfPitchAndFamily;
    stored.charSet = defaultFont_.lfCharSet;
}

// ---- the notes file ----

std::string NoteBook::FolderName() const {
    return settings_.notesPath.empty() ? std::string("(none set)") : settings_.notesPath;
}

std::string NoteBook::NotesFilePath() const { return settings_.notesPath + kNotesFileName; }

int NoteBook::Load(HWND bar) {
    const int read = Read(bar);
    RestoreSome(SIZE_MAX);
    return read;
}

int NoteBook::Read(HWND bar) {
    // Saves into the data folder that were ended part-way (a kill, a crash) left their new files.
    RemoveSaveLeftovers(FolderOf(NotesFilePath()));
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadFileHead(NotesFilePath(), GENERIC_READ, kNotesFileReadLimit);
    if (!bytes) return -1;
    NotesFileRead read = ReadNotesFileChecked(bytes->data(), bytes->size());
    // A file from before the notes file was UTF-8 holds the system's older code page; the next save
    // writes it in UTF-8.
    waitingCodePage_ = NotesAreUtf8(read.notes) ? CP_UTF8 : kit::LegacyCodePage();
    restoreOwner_ = bar;
    for (NoteRecord& record : read.notes) waiting_.push_back(std::move(record));
    if (!read.whole) KeepDamagedFile(read.notes.size());
    return 0;
}

void NoteBook::Restore(const NoteRecord& record, bool quietly) {
    std::optional<std::string> title = record.title;
    if (title) title = kit::FromCodePage(*title, waitingCodePage_);
    NoteWindow* note = OpenNote(restoreOwner_, FromBytes(record.font), title, false, !quietly);
    if (!note) return;
    // A window owned by a top-most bar is made top-most with it; no note may cover the bar.
    if (::GetWindowLongA(restoreOwner_, GWL_EXSTYLE) & WS_EX_TOPMOST)
        ::SetWindowPos(note->Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const NoteRect& r = record.normal;
    ::MoveWindow(note->Handle(), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    note->SetNoteText(kit::FromCodePage(record.text, waitingCodePage_));
    if (quietly)
        ::ShowWindow(note->Handle(), record.minimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    else
        ::ShowWindow(note->Handle(), record.minimized ? SW_MINIMIZE : SW_SHOWNORMAL);
}

bool NoteBook::RestoreSome(std::size_t count) {
    // Quietly once the bar is up: the user may already be at work in it.
    const bool quietly = restoreTimer_;
    for (; count > 0 && !waiting_.empty(); --count) {
        const NoteRecord record = std::move(waiting_.front());
        waiting_.pop_front();
        Restore(record, quietly);
    }
    if (!waiting_.empty()) return false;
    StopRestoring();
    return true;
}

namespace {
constexpr UINT_PTR kRestoreTimer = 11;  // of the bar window's timers
constexpr UINT kRestoreTickMs = 10;
constexpr std::size_t kRestoredPerTick = 2;
constexpr const char* kBookProperty = "KovNoteBook";
}  // namespace

void NoteBook::RestoreLater() {
    if (waiting_.empty() || restoreTimer_) return;
    // The timer procedure gets the bar's handle only: the book is found through it.
    if (restoreOwner_ && ::SetPropA(restoreOwner_, kBookProperty, this) &&
        ::SetTimer(restoreOwner_, kRestoreTimer, kRestoreTickMs, &NoteBook::RestoreTick)) {
        restoreTimer_ = true;
        return;
    }
    if (restoreOwner_) ::RemovePropA(restoreOwner_, kBookProperty);
    RestoreSome(SIZE_MAX);
}

void NoteBook::StopRestoring() {
    if (!restoreTimer_) return;
    restoreTimer_ = false;
    if (!::IsWindow(restoreOwner_)) return;
    ::KillTimer(restoreOwner_, kRestoreTimer);
    ::RemovePropA(restoreOwner_, kBookProperty);
}

void CALLBACK NoteBook::RestoreTick(HWND bar, UINT, UINT_PTR, DWORD) {
    kit::Guarded([bar] {
        if (auto* book = static_cast<NoteBook*>(::GetPropA(bar, kBookProperty))) book->RestoreSome(kRestoredPerTick);
    });
}

bool NoteBook::CopyDamagedFile() {
    const std::string path = NotesFilePath();
    for (int n = 1; n < 10000; ++n) {
        const std::string copy = FolderOf(path) + DamagedNotesFileName(n);
        // Never over an earlier copy: each may hold notes the others lack.
        if (::CopyFileA(path.c_str(), copy.c_str(), TRUE)) {
            damagedCopy_ = copy;
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return false;
}

void NoteBook::KeepDamagedFile(std::size_t notesRead) {
    // What could not be read is in the file alone: a copy is kept before any save replaces it.
    damagedNotKept_ = !CopyDamagedFile();
    std::string text = "The notes file " + NotesFilePath() + " is damaged. " + std::to_string(notesRead) +
                       (notesRead == 1 ? " note was" : " notes were") + " read from it.\n\n";
    text += damagedNotKept_ ? std::string("A copy of it could not be made, so the notes are not saved over it.")
                            : "The file as it was is kept as " + damagedCopy_ + ".";
    kit::ShowMessage(nullptr, text, "KovDOK Warning", MB_OK | MB_ICONEXCLAMATION);
}

bool NoteBook::SaveIfEveryWindowIsThere() {
    const auto& notes = Notes();
    if (!std::all_of(notes.begin(), notes.end(), [](const auto& note) { return note->IsAlive(); })) return false;
    return Save();
}

bool NoteBook::Save(std::string* failure) {
    const auto fail = [failure](const std::string& text) {
        if (failure)
            *failure = text;
        else
            kit::ShowMessage(nullptr, text, "KovDOK", MB_OK);
        return false;
    };
    // A damaged file that could not be copied at the start is tried again; until then it stays.
    if (damagedNotKept_) damagedNotKept_ = !CopyDamagedFile();
    if (damagedNotKept_)
        return fail(std::string(kSaveFailedText) + "\n\nThe damaged notes file " + NotesFilePath() +
                    " could not be copied, so it was not replaced. The notes stay open.");
    std::vector<NoteRecord> records;
    records.reserve(notes_.size() + waiting_.size());
    for (const auto& note : notes_) {
        NoteRecord r;
        r.minimized = ::IsIconic(note->Handle()) != 0;
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (::GetWindowPlacement(note->Handle(), &placement)) {
            const RECT& n = placement.rcNormalPosition;
            r.normal = NoteRect{n.left, n.top, n.right, n.bottom};
        }
        r.font = ToBytes(note->FontDescription());
        r.text = kit::ToStoredText(note->NoteText());
        r.title = kit::ToStoredText(note->Title());
        records.push_back(std::move(r));
    }
    // Notes not yet restored are written as their windows would be (in UTF-8, as every save
    // writes; an old record without a title takes today's, as its window would).
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    for (const NoteRecord& waiting : waiting_) {
        NoteRecord r = waiting;
        r.text = kit::ToStoredText(kit::FromCodePage(r.text, waitingCodePage_));
        r.title = r.title ? kit::ToStoredText(kit::FromCodePage(*r.title, waitingCodePage_))
                          : DefaultNoteTitle(now.wYear, now.wMonth, now.wDay);
        records.push_back(std::move(r));
    }
    switch (SaveFileReplacing(NotesFilePath(), WriteNotesFile(records))) {
        case SaveResult::Saved: return true;
        case SaveResult::CannotCreate:
            // No note to keep and a folder that is not there (so no older file either): nothing is lost.
            if (Count() == 0 && ::GetFileAttributesA(FolderOf(NotesFilePath()).c_str()) == INVALID_FILE_ATTRIBUTES)
                return false;
            return fail(std::string(kSaveFailedText) + "\n\nThe data folder " + FolderName() +
                        " does not exist or cannot be written. The notes stay open; the notes file was not changed.");
        case SaveResult::WriteFailed:
        case SaveResult::ReplaceFailed: break;
    }
    return fail(std::string(kSaveFailedText) + "\n\nThe notes file in " + FolderName() +
                " could not be written completely. The notes stay open; the previous notes file was kept.");
}

}  // namespace notes
