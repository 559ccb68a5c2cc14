#include "tools/AsciiLines.h"

#include <cstdio>

namespace tools {

std::string AsciiChartLine(int code) {
    const unsigned value = static_cast<unsigned>(code) & 0xFFu;
    char number[8] = {};
    std::snprintf(number, sizeof number, "%03u", value);
    // The alternate form has no 0X prefix for zero; the width of 3 counts the prefix.
    char hex[8] = {};
    if (value == 0)
        std::snprintf(hex, sizeof hex, "000");
    else
        std::snprintf(hex, sizeof hex, "0X%X", value);
    std::string line = std::string(number) + "  " + hex + "    ";
    if (value != 0) line += static_cast<char>(value);
    return line;
}

std::optional<char> CopiedCharacter(std::string_view line) {
    if (line.empty()) return std::nullopt;
    return line.back();
}

}  // namespace tools
