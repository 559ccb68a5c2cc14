// Small text helpers shared by every layer. Pure: no Windows headers.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// At most the first `capacity` bytes of `text` (fields of fixed capacity are cut, never overrun),
// never ending inside a UTF-8 sequence: one the capacity would split is left out whole. Bytes
// that form no such sequence (text in a single-byte code page) are cut where the capacity falls.
std::string Cut(std::string_view text, std::size_t capacity);

// How many bytes of `text` Cut keeps for `capacity`.
std::size_t CutLength(std::string_view text, std::size_t capacity);

// True when `text` is well-formed UTF-8: no stray continuation byte, no sequence cut short, no
// overlong form, no surrogate, nothing above U+10FFFF. Plain ASCII is UTF-8.
bool IsUtf8(std::string_view text);

// True when every byte of `text` is ASCII (below 0x80).
bool IsAscii(std::string_view text);

// Reads a decimal number the way the C library's atoi does: leading blanks, an optional sign,
// then digits up to the first non-digit. No digits gives 0. Values past 32 bits saturate.
long ReadDecimal(std::string_view text);

// `text` without leading and trailing blanks (spaces and tabs).
std::string Trim(std::string_view text);

// A notice's section: a blank line, `heading`, then one line each; nothing when `lines` is empty.
std::string ListSection(std::string_view heading, const std::vector<std::string>& lines);

// True when `text` contains `part` (case-sensitive, as the stored settings are tested).
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace base
