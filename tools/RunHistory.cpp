#include "tools/RunHistory.h"

#include "base/Text.h"

namespace tools {

std::string RunCommandText(std::string_view typed) {
    std::string command = base::Cut(typed, kRunCommandCapacity);
    for (char& c : command)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return command;
}

std::vector<std::string> RebuildRunHistory(const std::vector<std::string>& comboList) {
    std::vector<std::string> history;
    for (const std::string& entry : comboList) {
        // An empty command runs nothing; kept, it would sit in the list as a blank line for good.
        if (entry.empty()) continue;
        bool known = false;
        for (const std::string& taken : history)
            if (base::Contains(taken, entry)) {
                known = true;
                break;
            }
        if (known) continue;
        history.insert(history.begin(), entry);
        if (history.size() > kRunHistoryLimit) history.pop_back();
    }
    return history;
}

}  // namespace tools
