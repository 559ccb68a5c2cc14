// "Working...": a caption without client area, kept on top while a long operation runs.
#pragma once
#include <windows.h>

#include "kit/Dialog.h"

namespace tools {

class WorkingWindow : public kit::Dialog {
public:
    // Shows a new window over `owner`, top-most; null when it could not be made. The object goes
    // with its window, so the pointer is not used after Close.
    static WorkingWindow* Open(HWND owner);
    // Asks the window to close; the window and the object go once the message is handled.
    void Close();

protected:
    void OnWindowGone() override { delete this; }

private:
    WorkingWindow();
};

}  // namespace tools
