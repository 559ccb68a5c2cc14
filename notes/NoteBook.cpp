#include "notes/NoteBook.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "app/Settings.h"
#include "layout/Dpi.h"
#include "layout/DpiScale.h"
#include "kit/CodePages.h"
#include "kit/MessageBox.h"
#include "notes/DiskFiles.h"
#include "notes/NoteInfoDialog.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "notes/NotesFile.h"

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

NoteBook::NoteBook(Settings& settings, std::function<void(int)> setHelpContext)
    : settings_(settings), setHelpContext_(std::move(setHelpContext)) {}

NoteBook::~NoteBook() = default;

bool NoteBook::FirstLineIsTitle() const { return settings_.noteFirstLine; }

void NoteBook::SetHelpContext(int context) const {
    if (setHelpContext_) setHelpContext_(context);
}

// ---- making notes ----

NoteWindow* NoteBook::OpenNote(HWND owner, const LOGFONTA& font, const std::optional<std::string>& title, bool show) {
    auto note = std::make_unique<NoteWindow>(*this, owner);
    if (!note->CreateFrame(title) || !note->CreateEditField(font)) {
        note.reset();  // its window, if one was made, goes with it
        kit::ShowMessage(nullptr, "Error Creating Notes Window", "KovDOK", MB_OK);
        return nullptr;
    }
    NoteWindow* made = note.get();
    notes_.push_back(std::move(note));
    made->Present(show);
    return made;
}

NoteWindow* NoteBook::NewNote(HWND owner) { return OpenNote(owner, defaultFont_, std::nullopt, true); }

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
std::vector<HWND> NoteBook::Handles() const {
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
    for (HWND hwnd : Handles())
        ::SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NoteBook::CloseWindows() {
    // Each note leaves the list as its window goes.
    for (HWND hwnd : Handles())
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    notes_.clear();
}

void NoteBook::ShowInformation(HWND parent) {
    SetHelpContext(1);
    NoteInfoDialog dialog(*this);
    dialog.DoModal(parent);
    SetHelpContext(1);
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
    FontSetting& stored = settings_.notesFont;
    stored.height = defaultFont_.lfHeight;
    stored.weight = defaultFont_.lfWeight;
    stored.face = std::string(defaultFont_.lfFaceName, strnlen(defaultFont_.lfFaceName, LF_FACESIZE))
                      .substr(0, kFontFaceCapacity);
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
    // Saves into the data folder that were ended part-way (a kill, a crash) left their new files.
    RemoveSaveLeftovers(FolderOf(NotesFilePath()));
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadFileHead(NotesFilePath(), GENERIC_READ, kNotesFileReadLimit);
    if (!bytes) return -1;
    const NotesFileRead read = ReadNotesFileChecked(bytes->data(), bytes->size());
    // A file from before the notes file was UTF-8 holds the system's older code page; the next save
    // writes it in UTF-8.
    const UINT codePage = NotesAreUtf8(read.notes) ? CP_UTF8 : kit::LegacyCodePage();
    for (const NoteRecord& record : read.notes) {
        std::optional<std::string> title = record.title;
        if (title) title = kit::FromCodePage(*title, codePage);
        NoteWindow* note = OpenNote(bar, FromBytes(record.font), title, false);
        if (!note) continue;
        const NoteRect& r = record.normal;
        ::MoveWindow(note->Handle(), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        note->SetNoteText(kit::FromCodePage(record.text, codePage));
        ::ShowWindow(note->Handle(), record.minimized ? SW_MINIMIZE : SW_SHOWNORMAL);
    }
    if (!read.whole) KeepDamagedFile(read.notes.size());
    return 0;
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
    records.reserve(notes_.size());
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
    switch (SaveFileReplacing(NotesFilePath(), WriteNotesFile(records))) {
        case SaveResult::Saved: return true;
        case SaveResult::CannotCreate:
            // No note to keep and a folder that is not there (so no older file either): nothing is lost.
            if (notes_.empty() && ::GetFileAttributesA(FolderOf(NotesFilePath()).c_str()) == INVALID_FILE_ATTRIBUTES)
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
