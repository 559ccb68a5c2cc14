// The lines of the ASCII chart and the character a line stands for.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// "%03d  %#03X    %s" of the code, its hexadecimal form and the character itself (nothing for
// code 0): 065  0X41    A, and 000  000     for code 0.
std::string AsciiChartLine(int code);

// What Copy puts on the clipboard for a list line: its last character (a blank for code 0);
// none for an empty line.
std::optional<char> CopiedCharacter(std::string_view line);

}  // namespace tools
