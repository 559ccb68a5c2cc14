// A file dropped on an item button: printed by the print tool, opened with any other program.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace items {

// The first name of the drop (the drop is finished here), whole however long it is.
std::string TakeFirstDroppedFile(HDROP drop);

// What the button with `path` does with the dropped `file`.
void DropOnButton(HWND button, const std::string& path, bool isPreferencesTool, const std::string& file);

}  // namespace items
