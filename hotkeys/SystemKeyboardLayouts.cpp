#include "hotkeys/SystemKeyboardLayouts.h"

#include <cstdio>

namespace hotkeys {

namespace {

// The character the key types with the given modifiers held, or 0 when none (or a dead key).
int TypedCharacter(HKL layout, UINT vk, bool ctrlAlt, bool shift) {
    BYTE state[256] = {};
    if (ctrlAlt) state[VK_CONTROL] = state[VK_LCONTROL] = state[VK_MENU] = state[VK_RMENU] = 0x80;
    if (shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
    const UINT scan = ::MapVirtualKeyExA(vk, 0 /* virtual key to scan code */, layout);
    WORD out[2] = {};
    const int n = ::ToAsciiEx(vk, scan, state, out, 0, layout);
    if (n < 0) {
        // A dead key: it types once the next key comes. Flush it so the next query starts clean.
        BYTE none[256] = {};
        WORD flush[2] = {};
        ::ToAsciiEx(VK_SPACE, ::MapVirtualKeyExA(VK_SPACE, 0, layout), none, flush, 0, layout);
        return -1;
    }
    if (n == 0) return 0;
    return out[0] & 0xFF;
}

}  // namespace

SystemKeyboardLayouts::SystemKeyboardLayouts() {
    const int count = ::GetKeyboardLayoutList(0, nullptr);
    if (count <= 0) return;
    layouts_.resize(static_cast<std::size_t>(count));
    const int got = ::GetKeyboardLayoutList(count, layouts_.data());
    layouts_.resize(got > 0 ? static_cast<std::size_t>(got) : 0u);
}

std::string SystemKeyboardLayouts::Name(std::size_t index) const {
    const HKL layout = layouts_.at(index);
    const LANGID language = LOWORD(reinterpret_cast<UINT_PTR>(layout));
    char name[128] = {};
    if (::GetLocaleInfoA(MAKELCID(language, SORT_DEFAULT), LOCALE_SLANGUAGE, name, sizeof name) > 0) return name;
    char klid[16];
    std::snprintf(klid, sizeof klid, "%08X", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(layout)));
    return klid;
}

bool SystemKeyboardLayouts::CtrlAltTypes(std::size_t index, std::uint32_t virtualKey) const {
    const HKL layout = layouts_.at(index);
    // A layout maps a character to a key and a shift state; Ctrl+Alt (6) without Shift is AltGr.
    for (int c = 0x21; c <= 0xFF; ++c) {
        const SHORT scan = ::VkKeyScanExA(static_cast<CHAR>(c), layout);
        if (scan == -1) continue;
        if (static_cast<UINT>(LOBYTE(scan)) == virtualKey && (HIBYTE(scan) & 7) == 6) return true;
    }
    // A layout without AltGr ignores Ctrl+Alt and gives the plain character, or a control
    // character; only a printable character that differs from both plain and shifted counts.
    const int altGr = TypedCharacter(layout, virtualKey, true, false);
    if (altGr < 0) return TypedCharacter(layout, virtualKey, false, false) >= 0;  // an AltGr dead key
    if (altGr < 0x20 || altGr == 0x7F) return false;
    return altGr != TypedCharacter(layout, virtualKey, false, false) &&
           altGr != TypedCharacter(layout, virtualKey, false, true);
}

}  // namespace hotkeys
