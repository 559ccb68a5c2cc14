#include "app/ItemLine.h"

#include <initializer_list>
#include <vector>

#include "base/Text.h"

namespace app {

namespace {

constexpr std::string_view kPrefix = "ICON=";
constexpr std::size_t kIconFileRestCapacity = 300;
constexpr std::size_t kGroupDigits = 3;
constexpr std::size_t kKeyWindow = 10;  // the key marker stands within the line's last ten characters
constexpr std::size_t kCacheDigits = 5;

std::string_view Between(std::string_view line, std::size_t afterComma, std::size_t comma) {
    return line.substr(afterComma + 1, comma - afterComma - 1);
}

std::string_view Rest(std::string_view line, std::size_t comma) { return line.substr(comma + 1); }

// The number in at most `digits` characters after the first `mark` of `text`; `fallback` without one.
long NumberAfter(std::string_view text, char mark, std::size_t digits, long fallback) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return fallback;
    return base::ReadDecimal(text.substr(at + 1, digits));
}

std::int32_t ReadKey(std::string_view line) {
    // The writer puts the cache slot after the key: measured from the line's end, a slot of four
    // digits or more would push the key out of its window.
    const std::size_t cache = line.rfind("{ICF}");
    if (cache != std::string_view::npos) line = line.substr(0, cache);
    const std::string_view tail = line.size() > kKeyWindow ? line.substr(line.size() - kKeyWindow) : line;
    const std::size_t bar = tail.find('|');
    if (bar == std::string_view::npos || bar + 1 >= tail.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(tail[bar + 1]);
    if (c == ' ' || (c >= '{' && c <= 127)) return 0;
    return c;
}

std::int32_t ReadCacheIndex(std::string_view line) {
    const std::size_t at = line.find("{ICF}");
    if (at == std::string_view::npos) return -1;
    std::string digits;
    for (char c : line.substr(at + 5, kCacheDigits))
        if (c != ' ') digits += c;
    return base::ReadDecimal(digits);
}

void ReadMarkers(std::string_view line, BarItem& item) {
    item.showInAllGroups = base::Contains(line, "{SA}");
    item.promptForParameters = base::Contains(line, "{PA}");
    item.key = ReadKey(line);
    item.iconCacheIndex = ReadCacheIndex(line);
}

void ReadAfterSixthComma(std::string_view after, BarItem& item) {
    item.groupNumber = NumberAfter(after, '#', kGroupDigits, 0);
    item.owningGroup = NumberAfter(after, '@', kGroupDigits, 0);
    if (base::Contains(after, "{+}")) item.runState = RunState::Maximized;
    if (base::Contains(after, "{-}")) item.runState = RunState::Minimized;
}

void CutTrailingBlank(std::string& title) {
    if (!title.empty() && static_cast<unsigned char>(title.back()) < '!') title.pop_back();
}

// Reads the fields of a line that has at least one comma.
void ReadFields(std::string_view line, const std::vector<std::size_t>& c, BarItem& item) {
    const std::size_t n = c.size();
    item.path = std::string(line.substr(kPrefix.size(), c[0] - kPrefix.size()));
    if (n < 2) return;
    item.directory = std::string(Between(line, c[0], c[1]));
    if (n < 3) {
        item.parameters = std::string(Rest(line, c[1]));
        return;
    }
    item.parameters = std::string(Between(line, c[1], c[2]));
    // The writer puts the markers after the sixth comma: a path or title holding a marker's text
    // ("{SA}", "|Q", "{ICF}7") must not set what it names.
    ReadMarkers(n >= 6 ? Rest(line, c[5]) : line, item);
    if (n < 4) {
        item.iconFile = base::Cut(Rest(line, c[2]), kIconFileRestCapacity);
        return;
    }
    item.iconFile = std::string(Between(line, c[2], c[3]));
    item.iconIndex = base::ReadDecimal(Rest(line, c[3]));
    if (n < 5) return;
    item.title = std::string(n < 6 ? Rest(line, c[4]) : Between(line, c[4], c[5]));
    CutTrailingBlank(item.title);
    if (n < 6) return;
    ReadAfterSixthComma(Rest(line, c[5]), item);
}

}  // namespace

ItemKind KindOfItem(std::string_view path) {
    if (IsTool(path, ToolId::Perf)) return ItemKind::PerformanceTool;
    if (IsTool(path, ToolId::Drive)) return ItemKind::DriveTool;
    return ItemKind::Button;
}

std::optional<BarItem> ParseItemLine(std::string_view line) {
    if (line.substr(0, kPrefix.size()) != kPrefix || line.size() > kItemLineCapacity) return std::nullopt;

    std::vector<std::size_t> commas;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',') commas.push_back(i);

    BarItem read;
    if (commas.empty()) {
        read.path = std::string(line.substr(kPrefix.size()));
        read.iconFile = read.path;
    } else {
        ReadFields(line, commas, read);
    }

    BarItem item;
    switch (KindOfItem(read.path)) {
    case ItemKind::PerformanceTool:
        item.path = read.path;
        break;
    case ItemKind::DriveTool:
        item.path = std::string(ToolIdText(ToolId::Drive));
        item.parameters = read.parameters;
        item.title = "Disk Tool";
        item.owningGroup = read.owningGroup;
        item.showInAllGroups = read.showInAllGroups;
        break;
    case ItemKind::Button:
        item = std::move(read);
        break;
    }
    CompleteItemFields(item);
    return item;
}

namespace {

// The title as the reader gives it back: it drops one trailing blank or control character per
// read, so a title written with any would lose a character at every save.
std::string StoredTitle(std::string title) {
    while (!title.empty() && static_cast<unsigned char>(title.back()) < '!') title.pop_back();
    return title;
}

}  // namespace

std::string FormatItemLine(const BarItem& item, bool withCacheIndex) {
    const char* marker = item.runState == RunState::Minimized   ? "{-}"
                         : item.runState == RunState::Maximized ? "{+}"
                                                                : "{=}";
    std::string line = "ICON=";
    line += item.path + ',' + item.directory + ',' + item.parameters + ',' + item.iconFile + ',' +
            std::to_string(item.iconIndex) + ',' + StoredTitle(item.title) + ',' + marker + ',' + '#' +
            std::to_string(item.groupNumber) + '@' + std::to_string(item.owningGroup);
    if (item.showInAllGroups) line += "{SA}";
    if (item.promptForParameters) line += "{PA}";
    line += '|';
    const char key = static_cast<char>(item.key & 0xFF);
    line += key == '\0' ? ' ' : key;
    if (withCacheIndex) line += "{ICF}" + std::to_string(item.iconCacheIndex);
    return line;
}

bool ItemLineFits(const BarItem& item) {
    // Measured as the new button stores it: an empty title becomes up to 100 characters of the path.
    BarItem stored = item;
    CompleteItemFields(stored);
    return FormatItemLine(stored, true).size() <= kItemLineCapacity;
}

bool HasCommaInAField(const BarItem& item) {
    for (const std::string* field : {&item.path, &item.parameters, &item.directory, &item.iconFile, &item.title})
        if (field->find(',') != std::string::npos) return true;
    return false;
}

}  // namespace app
