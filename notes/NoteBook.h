// The notes subsystem's state: the open notes in the order they were made, the default note font,
// and the notes file in the data folder.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/Handles.h"
#include "notes/NotesFile.h"

namespace app { struct Settings; }
namespace shell { class HelpRouter; }

namespace notes {

class NoteWindow;

// The platform's font dialog for `font`, owned by `owner`; the description changes only on OK. The
// description keeps the height at 96 DPI; the dialog shows it at the owner's DPI.
bool ChooseFontFor(HWND owner, LOGFONTA& font);

class NoteBook {
public:
    // `settings` gives the data folder, "NoteFirstLine" and the stored default note font;
    // `help` carries the context while a note dialog is up.
    NoteBook(app::Settings& settings, shell::HelpRouter& help);
    ~NoteBook();
    NoteBook(const NoteBook&) = delete;
    NoteBook& operator=(const NoteBook&) = delete;

    // The registered window class of every note.
    void SetWindowClass(std::string name) { windowClass_ = std::move(name); }
    const std::string& WindowClass() const { return windowClass_; }

    // ---- for the notes tool, the NOTE launch and the preferences ----
    // A new empty note with the default font and today's title, shown; `owner` is repainted when
    // it comes and goes (the notes tool draws the count). Null when it could not be made (said).
    NoteWindow* NewNote(HWND owner);
    // Notes still waiting to be restored count too.
    int Count() const { return static_cast<int>(notes_.size() + waiting_.size()); }
    // The Note Information dialog, modal.
    void ShowInformation(HWND parent);
    // The default note font: new notes take it; open notes keep their own.
    const LOGFONTA& DefaultFont() const { return defaultFont_; }
    HFONT DefaultFontObject() const { return defaultFontObject_.get(); }
    // Sets it from the stored setting (start-up reads it).
    void SetDefaultFont(const LOGFONTA& font);
    // The font dialog for the default note font, owned by `owner`; the setting follows the choice.
    void ChooseDefaultFont(HWND owner);

    // ---- making notes, the commands on every note ----
    NoteWindow* OpenNote(HWND owner, const LOGFONTA& font, const std::optional<std::string>& title, bool show,
                         bool takeFocus = true);
    // Every note, the ones still waiting to be restored made first.
    const std::vector<std::unique_ptr<NoteWindow>>& Notes();
    void ArrangeAll();
    void MinimizeAll();
    void RestoreAll();
    void CloseAll();  // asks each note to close
    bool FirstLineIsTitle() const;
    // The bar has become top-most: no note may cover it.
    void KeepBelowTopMost();

    // ---- start-up, saving, the close ----
    // Reopens the notes of the notes file, `bar` as their owner; -1 when there is no file to read.
    int Load(HWND bar);
    // The same in two steps, so that the bar need not wait for the notes' windows: reads the file
    // now, then RestoreLater, once the bar shows, makes the windows a few per tick of a timer of
    // `bar`'s, in their stored order and state and without taking the activation. Anything that
    // needs the windows before that makes the rest first; a save writes the waiting ones as read.
    int Read(HWND bar);
    void RestoreLater();
    bool Restoring() const { return !waiting_.empty(); }
    // Makes up to `count` of the waiting notes' windows; true when none waits any longer.
    bool RestoreSome(std::size_t count);
    // Writes every open note to the notes file; false when it could not be written, in which case
    // the previous file stays as it was. Said with one message naming the folder, except when no
    // note is open and the folder does not exist, so that nothing at all is lost.
    // With `failure`, the message is put there instead of shown, for the caller to say with more.
    bool Save(std::string* failure = nullptr);
    // The save, only while every note has its window: a note whose window went with the desktop
    // would be saved empty. False when nothing was saved.
    bool SaveIfEveryWindowIsThere();
    std::string NotesFilePath() const;
    // Destroys every note window now (the end of the program).
    void CloseWindows();

    // Called by a note whose window is gone: it leaves the list and is deleted.
    void NoteGone(NoteWindow* note);

private:
    std::vector<HWND> Handles();
    static void CALLBACK RestoreTick(HWND bar, UINT, UINT_PTR timer, DWORD);
    void StopRestoring();
    // One note of the file: made hidden, placed, filled, then shown in its stored state.
    void Restore(const NoteRecord& record, bool quietly);
    std::string FolderName() const;
    // A notes file read only in part: kept beside it under a name that says so, and said once.
    void KeepDamagedFile(std::size_t notesRead);
    bool CopyDamagedFile();

    app::Settings& settings_;
    shell::HelpRouter& help_;
    std::string windowClass_;
    std::vector<std::unique_ptr<NoteWindow>> notes_;
    // Read from the file, windows not made yet (oldest first), with the code page of their file.
    std::deque<NoteRecord> waiting_;
    UINT waitingCodePage_ = 0;
    HWND restoreOwner_ = nullptr;
    bool restoreTimer_ = false;
    LOGFONTA defaultFont_{};
    kit::Font defaultFontObject_;
    std::string damagedCopy_;
    bool damagedNotKept_ = false;  // the damaged file is the only copy: no save may replace it
};

}  // namespace notes
