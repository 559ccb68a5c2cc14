// Reading a fuzzer's bytes as the inputs of a parser: texts, numbers and name/value pairs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A finding: says which property broke, then aborts so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The text as the registry hands a string value over: it ends at the first NUL.
inline std::string_view AsRegistryText(const std::uint8_t* data, std::size_t size) {
    const std::string_view all = AsText(data, size);
    return all.substr(0, all.find('\0'));
}

// Lines split at '\n' (a '\r' before it stays part of the line).
inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace fuzz
