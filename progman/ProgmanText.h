// What travels over the Program Manager conversation: reply texts split into lines, group and
// item lines parsed, and the command texts built. Pure: no Windows headers.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BarItem.h"

namespace progman {

// A reply is read into a buffer of this size; the rest of a longer one is dropped.
constexpr std::size_t kReplyCapacity = 16000;
// A command text must fit a 2048-byte buffer with its terminating zero.
constexpr std::size_t kCommandCapacity = 2047;

// One line of a group's contents: "title","command",directory,icon file,x,y,icon index,...
struct ProgmanItemLine {
    std::string title;
    std::string command;  // program path, optionally a space and parameters
    std::string directory;
    std::string iconFile;
    int iconIndex = 0;
    std::string wholeLine;  // as received, without its line end
};

// The text of a reply: up to its first zero byte, at most kReplyCapacity bytes.
std::string ReplyText(const char* data, std::size_t size);

// CR and LF both end a line; empty lines are dropped.
std::vector<std::string> SplitLines(std::string_view reply);

// The name under which a group's contents are asked for: a name listed as "Main (Common)" is
// asked for as "Main"; a name that starts with "(Common)" is used unchanged.
std::string ContentsRequestName(std::string_view listedName);

// Never reads past the line. A line without the expected quotes and commas gives what it holds
// up to where the shape breaks off; the fields after that are empty.
ProgmanItemLine ParseProgmanItemLine(std::string_view line);

// The item lines of a contents reply: the first line is the group's header and is skipped. A
// reply that fills the whole reply buffer was cut there: its last line, unless a line end follows
// it, is a part of an item and is dropped, so that no item comes with a cut path or directory.
std::vector<ProgmanItemLine> ParseGroupContents(std::string_view reply);

// A text field as Program Manager's command syntax carries it whole. Program Manager reads a field
// that starts with a quote up to the next quote, and any other up to the next , ( ) [ ] without the
// blanks at its ends. So a field without a quote goes quoted, and one with a quote goes bare. None
// when neither carries it: a quote with one of , ( ) [ ], at its start, or with blanks at an end.
std::optional<std::string> CommandField(std::string_view text);

// The command names the group; none when the name cannot be carried whole.
std::optional<std::string> CreateGroupCommand(std::string_view groupName);
std::optional<std::string> ShowGroupCommand(std::string_view groupName);

struct ItemCommand {
    std::string text;          // empty when a field cannot be carried whole
    std::string refusedField;  // then the label of the first such field
};
// Command: the application path, then a space and the parameters when there are any; the x and
// y positions are left empty and nothing follows the directory.
ItemCommand AddItemCommand(const app::BarItem& item);

}  // namespace progman
