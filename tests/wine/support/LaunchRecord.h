// What the helper kov_record.exe writes down about how it was started (command, directory, show,
// title), read back by the launch tests.
#pragma once
#include <windows.h>

#include <map>
#include <string>

#include "support/WineSupport.h"

namespace winetest {

// The test program's folder, with its trailing backslash (kov_record.exe lies there too).
std::string ModuleDirectory();
std::string Lower(std::string text);

using Record = std::map<std::string, std::string>;

// Waits for `file` to appear, reads its "name=value" lines and removes it; empty when nothing
// was started within `timeoutMs`.
Record ReadRecord(const std::string& file, DWORD timeoutMs = kWaitMs);

// How many processes this test program and everything it started have started so far (they all
// share one job). CreateProcessA, WinExec and ShellExecuteA have made their process when they
// return, so the count is final at once: "nothing was started" needs no wait. Fails the running
// test when the system keeps no such count.
DWORD ProcessesStarted();

// Whether `action` started no process.
template <class Action>
bool StartsNothing(Action&& action) {
    const DWORD before = ProcessesStarted();
    action();
    return ProcessesStarted() == before;
}

// A top-level notepad window whose title holds `fileName` (case ignored); null when none is up.
HWND FindNotepadWith(const std::string& fileName);

}  // namespace winetest
