#include "tools/ToolCallPoints.h"

#include "tools/NtInfoDialog.h"

namespace tools {

// Until the Preferences dialog is part of the program a right double click on the clock opens
// nothing.
void RunPreferencesDialog(HWND) {}

void RunSystemInfoDialog(HWND parent) { ShowNtInfoDialog(parent); }

// Until the bubble is part of the program the tools show no bubble.
void ShowToolBubble(HWND, const std::string&, const std::string&) {}

}  // namespace tools
