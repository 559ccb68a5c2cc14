// How the hot-key editor's field reacts to keys: what it shows, which combination it records in
// the current `HotKeySpec`, and whether the field's own procedure sees the message. Pure: the
// dialog reads the key states and key names and applies the result.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hotkeys/HotKeySpec.h"

namespace hotkeys {

// Characters of the field's text that Install keeps. A combination whose text is longer is not
// offered (see Compose), so what is stored is always the whole text.
inline constexpr std::size_t kInstallTextCapacity = 29;

// The modifier text: "Alt", "+Ctrl" / "Ctrl", "+Shift" / "Shift", always in that order.
std::string ModifierText(std::uint16_t modifiers);

// A combination composed from the modifiers held, the virtual key and its name.
struct Composition {
    std::string text;           // what the field shows
    std::uint32_t key = 0;      // 0 when the key is not a main key (modifier, no name or code, too long)
    bool installable = false;   // complete, with Alt or Ctrl
};
Composition Compose(std::uint16_t modifiers, std::uint32_t virtualKey, std::string_view keyName);

enum class FieldMessage { KeyDown, SysKeyDown, KeyUp, SysKeyUp, Char, SysChar, Edit, Other };

struct FieldKey {
    FieldMessage message = FieldMessage::Other;
    std::uint32_t code = 0;         // virtual key, or character for Char / SysChar
    std::uint16_t modifiers = 0;    // held now (key-down messages)
    std::string_view keyName;       // the key's name (key-down messages)
};

// What the dialog does with one message of the field.
struct FieldChange {
    bool passOn = false;                 // hand it to the field's own procedure
    std::optional<std::string> text;     // new field text
    std::optional<bool> installEnabled;  // new state of Install
    bool selectAll = false;              // select the whole text afterwards
};

// The field's capture rules. Writes the modifier set and key code of `hotKey` as the user types;
// the display text is left to Install.
class HotKeyCapture {
public:
    explicit HotKeyCapture(HotKeySpec& hotKey) : hotKey_(hotKey) {}

    FieldChange Handle(const FieldKey& key);

private:
    FieldChange Clear();

    HotKeySpec& hotKey_;
    std::uint16_t lastPressModifiers_ = 0;
};

}  // namespace hotkeys
