// Starting the bar when the user logs on: a value under the user's Run key that names the program,
// and what the preferences' check box makes of it. Pure: no Windows headers.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace logon {

// Under HKEY_CURRENT_USER; the installer writes and removes the same value.
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kValueName = "KovDOK";

// The command stored for this program: its full path in quotes, so that a folder with spaces in
// its name starts the right file.
std::string RunCommand(std::string_view programPath);

// True when the command starts the program at `programPath`: quoted or not, with arguments after it
// or not; case and the kind of slash do not count.
bool StartsProgram(std::string_view command, std::string_view programPath);

// What the stored value says: nothing (absent or blank), this program, or another program (another
// copy of the bar in another folder, as a rule).
enum class Entry { None, ThisProgram, OtherProgram };
Entry Classify(const std::optional<std::string>& value, std::string_view programPath);

// What OK does with the value. `atOpening` is what the value said when the page was filled (the box
// was checked for ThisProgram only), `checked` the box now, `now` what the value says at OK.
// An unchanged box leaves the value alone, so a value written meanwhile (or with arguments the user
// added) stays; a cleared box removes the value only while it still names this program.
enum class Change { Keep, Write, Remove };
Change Decide(Entry atOpening, bool checked, Entry now);

}  // namespace logon
