/*
 * Cuts, checks and reads byte strings without using the locale. SequenceAt holds the UTF-8 rules
 * for both IsUtf8 and CutLength, so the two agree on what a sequence is; Cut copies what CutLength
 * measures.
 */
#include "base/Text.h"

#include <climits>

namespace base {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence that starts at `at`, or 0 when none starts there.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
    // negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below, which rely on all `length` bytes being there.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(at + i))) return 0;
    return length;
}

}  // namespace

std::size_t CutLength(std::string_view text, std::size_t capacity) {
    if (text.size() <= capacity) return text.size();
    // The lead byte of the sequence the cut may fall in: at most three continuation bytes back.
    std::size_t start = capacity;
    while (start > 0 && capacity - start < 3 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
    if (start < capacity) {
        // For "a" followed by C3 A9 and capacity 2, start steps back from 2 to 1. The sequence
        // there has length 2 and would end at 3, past the capacity, so only 1 byte is kept.
        const std::size_t length = SequenceAt(text, start);
        if (length > 0 && start + length > capacity) return start;
    }
    return capacity;
}

std::string Cut(std::string_view text, std::size_t capacity) {
    return std::string(text.substr(0, CutLength(text, capacity)));
}

bool IsUtf8(std::string_view text) {
    // Steps by whole sequences, so a continuation byte met here is a stray one. Empty text passes.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

long ReadDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at every digit keeps the next multiplication by ten within long long, however
        // many digits follow. The cap is one above INT_MAX so that "-2147483648" still comes out
        // exactly, while "2147483648" gives 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) return value > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : static_cast<long>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<long>(value);
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    // For text of blanks only, begin has met end and the result is empty.
    return std::string(text.substr(begin, end - begin));
}

std::string ListSection(std::string_view heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    // Heading "H" with lines "a" and "b" gives "\n\nH\na\nb": breaks go in front, so the section
    // can be appended to a notice and ends without one.
    std::string text = "\n\n" + std::string(heading);
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

}  // namespace base
