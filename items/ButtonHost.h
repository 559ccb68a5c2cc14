// What a button asks of the program above the items: the window class the program registered,
// the notes (built on the items, so never included here) and the save.
#pragma once
#include <windows.h>

#include <string>

namespace items {

class ButtonHost {
public:
    virtual const std::string& ButtonClass() const = 0;
    // How many notes are open: the notes tool shows it over its icon.
    virtual int OpenNoteCount() const = 0;
    // The notes' own information dialog, which the notes tool opens in place of its properties.
    virtual void ShowNotesInformation(HWND owner) = 0;
    // Makes the current state persistent: notes, icon cache, then the settings key.
    virtual void SaveAll(bool saveNotes, bool saveIconCache) = 0;

protected:
    ~ButtonHost() = default;
};

}  // namespace items
