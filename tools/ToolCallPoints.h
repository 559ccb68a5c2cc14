// Where the monitor tools hand over to dialogs and windows of other parts of the program: each is
// one function, so the part that brings the dialog fills in exactly one place.
#pragma once
#include <windows.h>

#include <string>

namespace tools {

// The "Windows NT - System Info" dialog, modal, owned by `parent` (the memory tool's double click).
void RunSystemInfoDialog(HWND parent);

// The bubble beside the bar for a tool window, with the tool's two lines (the second may be empty).
void ShowToolBubble(HWND tool, const std::string& line1, const std::string& line2);

}  // namespace tools
