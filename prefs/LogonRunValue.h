// The bar's value in the user's log-on list (HKEY_CURRENT_USER's Run key): read, written, removed.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace logon {

// The command the value holds (an expandable one with its variables expanded), or nothing when the
// value or the key is absent or not text.
std::optional<std::string> ReadRunValue();

// Each returns ERROR_SUCCESS or the system's error code. Removing a value that is not there succeeds.
LONG WriteRunValue(const std::string& command);
LONG RemoveRunValue();

// The full file name of the running program.
std::string RunningProgramPath();

}  // namespace logon
