// One sticky note: a top-level frame window with its menu and a wrapping edit field over the whole
// client area.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "kit/FrameWindow.h"
#include "kit/Handles.h"

namespace notes {

class NoteBook;

class NoteWindow : public kit::FrameWindow {
public:
    NoteWindow(NoteBook& book, HWND owner);

    // The steps of making a note, in their order; the book adds the note to its list between them.
    bool CreateFrame(const std::optional<std::string>& title);
    bool CreateEditField(const LOGFONTA& font);
    // `takeFocus` off: a note restored while the bar is in use, which must stay where the user is.
    void Present(bool show, bool takeFocus = true);

    HWND Owner() const { return owner_; }
    HWND EditField() const { return edit_; }
    const std::string& Title() const { return title_; }
    const std::string& FileName() const { return fileName_; }
    const LOGFONTA& FontDescription() const { return font_; }
    HFONT FontObject() const { return fontObject_.get(); }
    // The text as Save and the notes file take it: at most 64,999 characters.
    std::string NoteText() const;
    void SetNoteText(const std::string& text);

    // The commands of the note's menu.
    void Open();
    void Save();
    void SaveAs();
    void SetNoteTitle();
    void ChooseNoteFont();
    LRESULT OnDpiChanged(const kit::Msg& m);

private:
    void OnSize(UINT type, int width, int height);
    void OnSetFocus();
    void OnDestroy();
    void OnExit();
    void OnUndo();
    void OnCopy();
    void OnCut();
    void OnPaste();
    void OnInfo();
    void OnArrangeAll();
    void OnMinimizeAll();
    void OnRestoreAll();
    void OnCloseAll();
    void WriteTextFile();
    void RecreateFont();

    bool Route(const kit::Msg& m, LRESULT& result) override;
    void OnWindowGone() override;

    NoteBook& book_;
    HWND owner_;
    HWND edit_ = nullptr;
    std::string fileName_;
    // The note shows only the first part of its file: Save goes to Save As, never over that file.
    bool partOfFile_ = false;
    std::string title_;
    LOGFONTA font_{};
    kit::Font fontObject_;
    static const kit::MessageTable<NoteWindow> messages_;
};

}  // namespace notes
