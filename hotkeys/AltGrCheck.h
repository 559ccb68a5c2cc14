// On many keyboard layouts AltGr is Ctrl+Alt, so a Ctrl+Alt hot key can take a character away
// from every program (an "@" or a "€"). This decides when to warn about it. Pure: the layouts are
// asked through `KeyboardLayouts`.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hotkeys/HotKeySpec.h"

namespace hotkeys {

class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    virtual std::size_t Count() const = 0;
    virtual std::string Name(std::size_t index) const = 0;
    // True when Ctrl+Alt with `virtualKey` types a character on layout `index`.
    virtual bool CtrlAltTypes(std::size_t index, std::uint32_t virtualKey) const = 0;
};

// Only Ctrl+Alt without Shift is AltGr.
bool IsAltGrCombination(std::uint16_t modifiers);

// The first layout on which the combination types a character, if any.
std::optional<std::string> FindAltGrClash(std::uint16_t modifiers, std::uint32_t key, const KeyboardLayouts& layouts);

std::string AltGrWarningText(std::string_view layoutName, std::string_view hotKeyText);

// Warns once per combination: after the user has seen the warning for a combination, pressing
// Install again with it installs.
class AltGrGuard {
public:
    // The layout to name in a warning, or nothing when Install may go ahead.
    std::optional<std::string> Check(std::uint16_t modifiers, std::uint32_t key, const KeyboardLayouts& layouts);

private:
    std::optional<std::pair<std::uint16_t, std::uint32_t>> warned_;
};

}  // namespace hotkeys
