// Small text helpers shared by every layer. Pure: no Windows headers.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// The first `capacity` characters of `text` (fields of fixed capacity are cut, never overrun).
std::string Cut(std::string_view text, std::size_t capacity);

// Reads a decimal number the way the C library's atoi does: leading blanks, an optional sign,
// then digits up to the first non-digit. No digits gives 0. Values past 32 bits saturate.
long ReadDecimal(std::string_view text);

// `text` without leading and trailing blanks (spaces and tabs).
std::string Trim(std::string_view text);

// True when `text` contains `part` (case-sensitive, as the stored settings are tested).
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace base
