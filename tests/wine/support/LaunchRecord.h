// What the helper kov_record.exe writes down about how it was started (command, directory, show,
// title), read back by the launch tests.
#pragma once
#include <windows.h>

#include <map>
#include <string>

namespace winetest {

// The test program's folder, with its trailing backslash (kov_record.exe lies there too).
std::string ModuleDirectory();
std::string Lower(std::string text);

using Record = std::map<std::string, std::string>;

// Waits for `file` to appear, reads its "name=value" lines and removes it; empty when nothing
// was started within `timeoutMs`.
Record ReadRecord(const std::string& file, DWORD timeoutMs = 5000);

// A top-level notepad window whose title holds `fileName` (case ignored); null when none is up.
HWND FindNotepadWith(const std::string& fileName);

}  // namespace winetest
