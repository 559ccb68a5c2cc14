// What the bar asks of the program that owns it: the saving, the close and the end, and what the
// whole program remakes when the screen changes under it.
#pragma once

#include <string>

namespace bar {

class BarOwner {
public:
    // Makes the current state persistent: notes, icon cache, then the settings key.
    virtual void SaveAll(bool saveNotes, bool saveIconCache) = 0;
    // The close of the bar: confirmation, saving, releasing, the quit message.
    virtual void CloseBar() = 0;
    // The bar window was destroyed by anything but the close: save what can be and end.
    virtual void EndWithoutBar() = 0;
    // The bar has come to a monitor of another DPI.
    virtual void ApplyDpi(int dpi) = 0;
    // The system colours changed: the 3-D controls take the new ones.
    virtual void Ctl3dColorChange() = 0;
    virtual int CaptionHeight() const = 0;
    // The folder the program runs from, which holds its icon library.
    virtual const std::string& ProgramDir() const = 0;

protected:
    ~BarOwner() = default;
};

}  // namespace bar
