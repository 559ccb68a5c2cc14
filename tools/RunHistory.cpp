#include "tools/RunHistory.h"

#include <algorithm>

#include "base/Text.h"

namespace tools {

std::string RunCommandText(std::string_view typed) {
    std::string command = base::Cut(typed, kRunCommandCapacity);
    for (char& c : command)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return command;
}

std::vector<std::string> RebuildRunHistory(const std::vector<std::string>& history, const std::string& command) {
    std::vector<std::string> rebuilt;
    auto take = [&rebuilt](const std::string& entry) {
        // An empty command runs nothing; kept, it would sit in the list as a blank line for good.
        if (entry.empty() || rebuilt.size() == kRunHistoryLimit) return;
        if (std::find(rebuilt.begin(), rebuilt.end(), entry) == rebuilt.end()) rebuilt.push_back(entry);
    };
    take(command);
    for (const std::string& entry : history) take(entry);
    return rebuilt;
}

}  // namespace tools
