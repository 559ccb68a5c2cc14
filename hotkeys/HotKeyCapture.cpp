#include "hotkeys/HotKeyCapture.h"

namespace hotkeys {

namespace {
constexpr std::uint32_t kTab = 9;
constexpr std::uint32_t kReturn = 13;
constexpr std::uint32_t kEscape = 27;
constexpr std::uint32_t kBackspace = 8;
constexpr std::uint32_t kVirtualShift = 0x10;
constexpr std::uint32_t kVirtualControl = 0x11;
constexpr std::uint32_t kVirtualAlt = 0x12;
}  // namespace

std::string ModifierText(std::uint16_t modifiers) {
    const bool alt = modifiers & kAlt;
    const bool ctrl = modifiers & kCtrl;
    const bool shift = modifiers & kShift;
    std::string text;
    if (alt) text = "Alt";
    if (ctrl) text += alt ? "+Ctrl" : "Ctrl";
    if (shift) text += (alt || ctrl) ? "+Shift" : "Shift";
    return text;
}

Composition Compose(std::uint16_t modifiers, std::uint32_t virtualKey, std::string_view keyName) {
    Composition c;
    c.text = ModifierText(modifiers);
    // Key code 0 is no key: the hook would never see it.
    if (keyName.empty() || virtualKey == 0) return c;
    if (virtualKey == kVirtualShift || virtualKey == kVirtualControl || virtualKey == kVirtualAlt) return c;
    // Three modifiers and a long key name can outgrow what Install keeps; rather than store a
    // name cut in the middle, such a key is treated like one without a name.
    if (c.text.size() + 1 + keyName.size() > kInstallTextCapacity) return c;
    c.text += '+';
    c.text += keyName;
    c.key = virtualKey;
    c.installable = (modifiers & (kAlt | kCtrl)) != 0;
    return c;
}

FieldChange HotKeyCapture::Clear() {
    hotKey_.modifiers = 0;
    hotKey_.key = 0;
    FieldChange change;
    change.text = std::string();
    // An empty field is never installable, whatever key emptied it.
    change.installEnabled = false;
    return change;
}

FieldChange HotKeyCapture::Handle(const FieldKey& key) {
    switch (key.message) {
        case FieldMessage::KeyDown:
        case FieldMessage::SysKeyDown: {
            lastPressModifiers_ = key.modifiers;
            if (key.code == kTab || key.code == kReturn) {
                FieldChange change = Clear();
                change.passOn = true;
                return change;
            }
            const bool anyModifier = (key.modifiers & kModifierMask) != 0;
            if (key.code == kBackspace && !anyModifier) return Clear();
            if (!anyModifier) return {};
            const Composition c = Compose(key.modifiers & kModifierMask, key.code, key.keyName);
            hotKey_.modifiers = key.modifiers & kModifierMask;
            hotKey_.key = c.key;
            FieldChange change;
            change.text = c.text;
            change.installEnabled = c.installable;
            change.selectAll = true;
            return change;
        }
        case FieldMessage::KeyUp:
        case FieldMessage::SysKeyUp:
        case FieldMessage::Char:
        case FieldMessage::SysChar: {
            if (key.code == kTab || key.code == kReturn || key.code == kEscape) {
                FieldChange change;
                change.passOn = true;
                return change;
            }
            const bool shiftAloneReleased = key.message == FieldMessage::KeyUp && lastPressModifiers_ == kShift;
            if (hotKey_.key == 0 || shiftAloneReleased) return Clear();
            return {};
        }
        case FieldMessage::Edit:
            // Paste, cut, clear and undo would put text in the field that no keystroke made.
            return {};
        case FieldMessage::Other:
            break;
    }
    FieldChange change;
    change.passOn = true;
    return change;
}

}  // namespace hotkeys
