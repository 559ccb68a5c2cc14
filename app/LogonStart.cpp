#include "app/LogonStart.h"

#include <cctype>

namespace logon {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// File names compare without case (ASCII letters; other bytes as they are) and with / for \.
char Folded(char c) {
    if (c == '/') return '\\';
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool SamePath(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

}  // namespace

std::string RunCommand(std::string_view programPath) { return "\"" + std::string(programPath) + "\""; }

bool StartsProgram(std::string_view command, std::string_view programPath) {
    const std::string_view path = TrimBlanks(programPath);
    if (path.empty()) return false;
    std::string_view text = TrimBlanks(command);
    if (!text.empty() && text.front() == '"') {
        // Quoted: the program is what lies between the quotes; anything after them is arguments.
        text.remove_prefix(1);
        const std::size_t close = text.find('"');
        return SamePath(text.substr(0, close), path);
    }
    // Unquoted: the path itself, or the path and arguments after a blank.
    if (text.size() < path.size() || !SamePath(text.substr(0, path.size()), path)) return false;
    return text.size() == path.size() || IsBlank(text[path.size()]);
}

Entry Classify(const std::optional<std::string>& value, std::string_view programPath) {
    if (!value || TrimBlanks(*value).empty()) return Entry::None;
    return StartsProgram(*value, programPath) ? Entry::ThisProgram : Entry::OtherProgram;
}

Change Decide(Entry atOpening, bool checked, Entry now) {
    const bool wasChecked = atOpening == Entry::ThisProgram;
    if (checked == wasChecked) return Change::Keep;
    if (checked) return now == Entry::ThisProgram ? Change::Keep : Change::Write;
    return now == Entry::ThisProgram ? Change::Remove : Change::Keep;
}

}  // namespace logon
