/*
 * Finds one string-table entry by walking its resource block and converts it to the ANSI code
 * page.
 */
#include "kit/Resources.h"

#include "kit/Application.h"

namespace kit {

std::string LoadText(UINT id) {
    // String blocks hold 16 counted UTF-16 strings; reading the block gives the whole text, however long.
    HRSRC block = ::FindResourceA(Instance(), MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6));
    if (!block) return "Error";
    HGLOBAL loaded = ::LoadResource(Instance(), block);
    const auto* p = static_cast<const WCHAR*>(::LockResource(loaded));
    const DWORD size = ::SizeofResource(Instance(), block) / sizeof(WCHAR);
    if (!p) return "Error";
    const WCHAR* end = p + size;
    // A length word precedes each string's characters, so a skip moves 1 + length; id 35 lies in
    // block 3 after three skips.
    for (UINT i = 0; i < id % 16; ++i) {
        if (p >= end) return "Error";
        p += 1 + *p;
    }
    // A zero length counts as no entry, and a length running past the block is refused before
    // anything is converted.
    if (p >= end || *p == 0 || p + 1 + *p > end) return "Error";
    const int length = *p;
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, p + 1, length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, p + 1, length, &text[0], bytes, nullptr, nullptr);
    return text;
}

}  // namespace kit
