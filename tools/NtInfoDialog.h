// The system information box of the memory tool: memory, page file, address space, the names of
// the computer and the user, and the processors.
#pragma once
#include <windows.h>

#include "kit/Dialog.h"

namespace tools {

class NtInfoDialog : public kit::Dialog {
public:
    NtInfoDialog();

protected:
    bool OnInitDialog() override;
};

// Opens the box modally with `parent` (the memory tool) as its parent.
void ShowNtInfoDialog(HWND parent);

}  // namespace tools
