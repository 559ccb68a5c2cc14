#include "items/GroupList.h"

#include "base/Text.h"

namespace items {

std::string GroupListLine(std::string_view name, int group, int blanks) {
    return std::string(name) + std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' ') +
           std::to_string(group);
}

std::optional<int> GroupOfListLine(std::string_view line) {
    if (line.empty()) return std::nullopt;
    const std::string trimmed = base::Trim(line);
    std::size_t start = trimmed.size();
    while (start > 0 && trimmed[start - 1] >= '0' && trimmed[start - 1] <= '9') --start;
    // A line without a number at its end reads as 0, the main group, as the decimal reading does.
    return static_cast<int>(base::ReadDecimal(std::string_view(trimmed).substr(start)));
}

}  // namespace items
