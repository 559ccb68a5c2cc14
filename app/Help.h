// Opening the help at a context: the help viewer where it and the .HLP file are there, else the
// HTML help document beside the program in the user's browser.
#pragma once
#include <windows.h>

#include <string>

namespace app {

void OpenHelp(HWND owner, const std::string& programDir, int context);
// The help's contents page: the viewer's contents, or the document at the program's first context.
void OpenHelpContents(HWND owner, const std::string& programDir);

}  // namespace app
