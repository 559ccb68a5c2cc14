/*
 * Translates between Program Manager's texts and the program's own types, in both directions.
 * Incoming, ReplyText bounds the raw bytes, ParseGroupContents splits them into lines, and
 * ParseProgmanItemLine walks each line with a LineCursor. Outgoing, the command builders pass each
 * text field through CommandField and give up as soon as one cannot be carried whole. All
 * functions work on their arguments alone.
 */
#include "progman/ProgmanText.h"

#include <algorithm>
#include <cstring>

#include "base/Text.h"

namespace progman {

std::string ReplyText(const char* data, std::size_t size) {
    if (!data) return {};
    size = std::min(size, kReplyCapacity);
    // The search stays within size, so the data needs no terminating zero.
    const void* zero = std::memchr(data, '\0', size);
    if (zero) size = static_cast<std::size_t>(static_cast<const char*>(zero) - data);
    return std::string(data, size);
}

std::vector<std::string> SplitLines(std::string_view reply) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The extra step at reply.size() acts as a line end, so an unterminated last line is kept:
    // "A\r\nB" gives A and B. The size test must come first, as it guards reply[i].
    for (std::size_t i = 0; i <= reply.size(); ++i) {
        if (i < reply.size() && reply[i] != '\r' && reply[i] != '\n') continue;
        if (i > start) lines.emplace_back(reply.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

std::string ContentsRequestName(std::string_view listedName) {
    const std::size_t common = listedName.rfind("(Common)");
    // "Main (Common)" is found at 5 and cut to 4 characters, dropping the blank too. At 0 the
    // subtraction below would wrap around.
    if (common == std::string_view::npos || common == 0) return std::string(listedName);
    return std::string(listedName.substr(0, common - 1));
}

namespace {

// Reads a line field by field; once the shape breaks off, every further field is empty.
class LineCursor {
public:
    explicit LineCursor(std::string_view line) : line_(line) {}

    // Skips `count` characters.
    void Skip(std::size_t count) { at_ = std::min(line_.size(), at_ + count); }
    // The text up to `end`, leaving the cursor on `end`; without `end`, the rest of the line.
    std::string_view UpTo(std::string_view end) {
        const std::size_t from = at_;
        const std::size_t found = line_.find(end, at_);
        // A missing end moves the cursor to the end of the line, which is what makes all later
        // fields empty.
        at_ = found == std::string_view::npos ? line_.size() : found;
        return line_.substr(from, at_ - from);
    }
    std::string_view Rest() const { return line_.substr(at_); }

private:
    std::string_view line_;
    // Stays at or below line_.size(); beyond it substr would throw.
    std::size_t at_ = 0;
};

}  // namespace

ProgmanItemLine ParseProgmanItemLine(std::string_view line) {
    ProgmanItemLine item;
    item.wholeLine = std::string(line);
    LineCursor c(line);
    c.Skip(1);                           // the opening quote of the title
    // The title ends at a quote followed by a comma, so a quote or a comma alone stays part of it.
    item.title = std::string(c.UpTo("\","));
    c.Skip(3);                           // quote, comma, the command's opening quote
    item.command = std::string(c.UpTo("\","));
    c.Skip(2);                           // quote, comma
    item.directory = std::string(c.UpTo(","));
    c.Skip(1);
    item.iconFile = std::string(c.UpTo(","));
    // From the comma before x, the first two rounds pass x and y; the third only skips a comma,
    // leaving the cursor on the icon index.
    for (int field = 0; field < 3; ++field) {  // the comma before x, then x and y
        c.Skip(1);
        if (field < 2) c.UpTo(",");
    }
    item.iconIndex = static_cast<int>(base::ReadDecimal(c.Rest()));
    return item;
}

std::vector<ProgmanItemLine> ParseGroupContents(std::string_view reply) {
    std::vector<ProgmanItemLine> items;
    // ReplyText never returns more than kReplyCapacity, so reaching that size is the sign of a
    // cut. If no line end is found, nothing of the reply is kept.
    if (reply.size() >= kReplyCapacity && reply.back() != '\r' && reply.back() != '\n') {
        const std::size_t end = reply.find_last_of("\r\n");
        reply = reply.substr(0, end == std::string_view::npos ? 0 : end);
    }
    const std::vector<std::string> lines = SplitLines(reply);
    for (std::size_t i = 1; i < lines.size(); ++i) items.push_back(ParseProgmanItemLine(lines[i]));
    return items;
}

std::optional<std::string> CommandField(std::string_view text) {
    // An empty text also leaves here, as two quotes, so front() and back() below have a character
    // to read.
    if (text.find('"') == std::string_view::npos) return "\"" + std::string(text) + "\"";
    const bool bareEndsEarly = text.find_first_of(",()[]") != std::string_view::npos;
    // Say "Hi" passes bare, while "Hi" there is refused for its leading quote.
    if (bareEndsEarly || text.front() == '"' || text.front() == ' ' || text.back() == ' ') return std::nullopt;
    return std::string(text);
}

std::optional<std::string> CreateGroupCommand(std::string_view groupName) {
    const auto name = CommandField(groupName);
    if (!name) return std::nullopt;
    return "[CreateGroup(" + *name + ",0)]";
}

std::optional<std::string> ShowGroupCommand(std::string_view groupName) {
    const auto name = CommandField(groupName);
    if (!name) return std::nullopt;
    return "[ShowGroup(" + *name + ",1,0)]";
}

ItemCommand AddItemCommand(const app::BarItem& item) {
    // Path and parameters form one field, so a quote in the parameters makes the whole command go
    // bare, and a comma beside it refuses the item.
    std::string command = item.path;
    if (!item.parameters.empty()) command += " " + item.parameters;
    const std::pair<const std::string*, const char*> fields[] = {
        {&command, "Application Path and Command Line Parameters"},
        {&item.title, "Icon Title"},
        {&item.iconFile, "Icon File"},
        {&item.directory, "Startup Directory"},
    };
    std::optional<std::string> carried[4];
    // The order of the table decides which label is reported when several fields fail.
    for (std::size_t i = 0; i < 4; ++i) {
        carried[i] = CommandField(*fields[i].first);
        if (!carried[i]) return ItemCommand{{}, fields[i].second};
    }
    // A typical result is [AddItem("C:\A.EXE","Calc","C:\A.EXE",0,,,"C:\")], with the icon index
    // unquoted between icon file and directory.
    return ItemCommand{"[AddItem(" + *carried[0] + "," + *carried[1] + "," + *carried[2] + "," +
                           std::to_string(item.iconIndex) + ",,," + *carried[3] + ")]",
                       {}};
}

}  // namespace progman
