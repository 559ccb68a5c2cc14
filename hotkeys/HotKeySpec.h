// The activation hot key: which modifiers and which key bring the bar forward, and the text the
// user sees for it. Pure: no Windows headers.
//
// The first two fields are read by KOVKH32.DLL straight from memory (modifiers at offset 0, key at
// offset 4), so the layout below is a contract between the two binaries; the library asserts the
// same offsets on its side.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace hotkeys {

// Modifier bits of a hot key.
inline constexpr std::uint16_t kShift = 0x0001;
inline constexpr std::uint16_t kCtrl = 0x0010;
inline constexpr std::uint16_t kAlt = 0x0100;
inline constexpr std::uint16_t kModifierMask = kShift | kCtrl | kAlt;

// Characters of the display text, the terminator not counted.
inline constexpr std::size_t kDisplayTextCapacity = 31;

// The display text: a fixed 32-character field that is cut, never overrun.
class DisplayText {
public:
    constexpr DisplayText() = default;
    DisplayText(std::string_view text) { Assign(text); }  // NOLINT: reads like a string

    void Assign(std::string_view text) {
        const std::size_t n = text.size() < kDisplayTextCapacity ? text.size() : kDisplayTextCapacity;
        if (n) std::memcpy(chars_, text.data(), n);
        std::memset(chars_ + n, 0, sizeof chars_ - n);
    }
    std::string_view View() const { return std::string_view(chars_); }
    const char* CStr() const { return chars_; }
    bool operator==(std::string_view other) const { return View() == other; }

private:
    char chars_[kDisplayTextCapacity + 1] = {};
};

struct HotKeySpec {
    std::uint16_t modifiers = kAlt | kCtrl;  // bits above; other bits are ignored
    std::uint32_t key = 0x52;                // virtual-key code of the main key; 0 means none
    DisplayText text{"Alt+Ctrl+R"};
};

// The hot key used until the settings supply another: Alt+Ctrl+R.
inline HotKeySpec DefaultHotKeySpec() { return HotKeySpec{}; }

static_assert(offsetof(HotKeySpec, modifiers) == 0 && sizeof(HotKeySpec::modifiers) == 2,
              "KOVKH32 reads the modifier set as 16 bits at offset 0");
static_assert(offsetof(HotKeySpec, key) == 4 && sizeof(HotKeySpec::key) == 4,
              "KOVKH32 reads the key code as 32 bits at offset 4");

}  // namespace hotkeys
