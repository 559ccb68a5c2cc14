#include "tools/ToolCallPoints.h"

#include "items/Bubble.h"
#include "tools/NtInfoDialog.h"

namespace tools {

void RunSystemInfoDialog(HWND parent) { ShowNtInfoDialog(parent); }

void ShowToolBubble(HWND tool, const std::string& line1, const std::string& line2) {
    // The tools have checked the title setting; a tucked-away bar shows no bubble either.
    if (items::BarShowsBubbles()) items::ShowBubble(tool, line1, line2);
}

}  // namespace tools
