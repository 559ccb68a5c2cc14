/*
 * Finds the keyboard layout on which a hot key would take a typed character away, words the
 * warning and remembers what was already warned about.
 */
#include "hotkeys/AltGrCheck.h"

namespace hotkeys {

bool IsAltGrCombination(std::uint16_t modifiers) {
    return (modifiers & kCtrl) && (modifiers & kAlt) && !(modifiers & kShift);
}

std::optional<std::string> FindAltGrClash(std::uint16_t modifiers, std::uint32_t key,
                                          const KeyboardLayouts& layouts) {
    if (key == 0 || !IsAltGrCombination(modifiers)) return std::nullopt;
    for (std::size_t i = 0; i < layouts.Count(); ++i) {
        if (layouts.CtrlAltTypes(i, key)) return layouts.Name(i);
    }
    return std::nullopt;
}

std::string AltGrWarningText(std::string_view layoutName, std::string_view hotKeyText) {
    std::string text = "On the keyboard layout \"";
    text += layoutName;
    text += "\" the keys of ";
    text += hotKeyText;
    text += " type a character (AltGr).\nAs the hot key they would no longer type it in any program.\n\n"
            "Keep this hot key anyway?";
    return text;
}

std::optional<std::string> AltGrGuard::Check(std::uint16_t modifiers, std::uint32_t key,
                                             const KeyboardLayouts& layouts) {
    const std::pair<std::uint16_t, std::uint32_t> combination{modifiers, key};
    // Only the latest clashing combination is remembered: after warnings for A and then B, A warns
    // again. A combination without a clash leaves the memory as it is, so trying one in between
    // does not bring the warning back.
    if (warned_ == combination) return std::nullopt;
    std::optional<std::string> clash = FindAltGrClash(modifiers, key, layouts);
    if (clash) warned_ = combination;
    return clash;
}

}  // namespace hotkeys
