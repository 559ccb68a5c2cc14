/*
 * Turns the dialog's commands into calls on the note book it holds by reference; the message table
 * is tried first, and what it does not handle goes to the base dialog.
 */
#include "notes/NoteInfoDialog.h"

#include <string>

#include "notes/NoteBook.h"
#include "resource.h"

namespace notes {

const kit::MessageTable<NoteInfoDialog> NoteInfoDialog::messages_ = {
    kit::OnCommand<&NoteInfoDialog::OnFont>(IDC_NOTE_FONT),
    kit::OnCommand<&NoteInfoDialog::OnArrangeAll>(IDC_NOTE_ARRANGE_ALL),
    kit::OnCommand<&NoteInfoDialog::OnCloseAll>(IDC_NOTE_CLOSE_ALL),
    kit::OnCommand<&NoteInfoDialog::OnRestoreAll>(IDC_NOTE_RESTORE_ALL),
    kit::OnCommand<&NoteInfoDialog::OnMinimizeAll>(IDC_NOTE_MINIMIZE_ALL),
};

NoteInfoDialog::NoteInfoDialog(NoteBook& book) : kit::Dialog(IDD_NOTE_INFO), book_(book) {}

bool NoteInfoDialog::OnInitDialog() {
    // Count adds the notes still waiting to be restored, so the number can exceed the note windows
    // made so far.
    SetItemText(IDC_NOTE_COUNT, std::to_string(book_.Count()));
    return true;
}

bool NoteInfoDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void NoteInfoDialog::OnFont() { book_.ChooseDefaultFont(hwnd_); }
// The dialog stays open after these; its count is not refreshed.
void NoteInfoDialog::OnArrangeAll() { book_.ArrangeAll(); }
// WM_CLOSE is posted to each note, so the notes are still listed when this returns.
void NoteInfoDialog::OnCloseAll() { book_.CloseAll(); }
void NoteInfoDialog::OnRestoreAll() { book_.RestoreAll(); }

void NoteInfoDialog::OnMinimizeAll() {
    book_.MinimizeAll();
    End(1);
}

}  // namespace notes
