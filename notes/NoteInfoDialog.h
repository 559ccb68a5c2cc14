// "Note Information": how many notes are open, the default note font, and the commands on all notes.
#pragma once
#include <windows.h>

#include "kit/Dialog.h"

namespace notes {

class NoteBook;

class NoteInfoDialog : public kit::Dialog {
public:
    explicit NoteInfoDialog(NoteBook& book);

protected:
    bool OnInitDialog() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnFont();
    void OnArrangeAll();
    void OnCloseAll();
    void OnRestoreAll();
    void OnMinimizeAll();

    NoteBook& book_;
    static const kit::MessageTable<NoteInfoDialog> messages_;
};

}  // namespace notes
