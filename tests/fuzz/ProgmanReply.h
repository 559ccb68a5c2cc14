// A reply of Program Manager as the link reads it: cut at its zero and at the buffer, then split
// into lines; checked on the way for both reply targets.
#pragma once
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "progman/ProgmanText.h"

namespace fuzz {

struct Reply {
    std::string text;
    std::vector<std::string> lines;
};

inline Reply ReadReply(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the reply's bytes, so the sanitizer sees any read past its end.
    const std::vector<char> bytes(data, data + size);
    Reply reply;
    reply.text = progman::ReplyText(bytes.data(), bytes.size());
    if (reply.text.size() > progman::kReplyCapacity || reply.text.find('\0') != std::string::npos)
        Fail("a reply past its buffer or its zero");
    if (reply.text != std::string_view(bytes.data(), reply.text.size())) Fail("a reply that is not its bytes");
    reply.lines = progman::SplitLines(reply.text);
    for (const std::string& line : reply.lines)
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos) Fail("a line with its end");
    return reply;
}

}  // namespace fuzz
