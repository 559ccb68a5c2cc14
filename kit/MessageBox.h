// Every message box of the program goes through here, so tests can answer them.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace kit {

struct MessageBoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Returns the button the user pressed (IDOK, IDYES ...).
int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT type = MB_OK);

// Test seam: when set, it answers instead of the user. Unset in the product.
using MessageBoxAnswerer = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

}  // namespace kit
