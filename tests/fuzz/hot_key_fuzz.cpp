// The hot-key field: any run of keystrokes, with any key names the keyboard layout gives, records
// only modifier bits, offers Install only for a complete combination with Alt or Ctrl, and shows a
// text that Install keeps whole.
//   input: events of three bytes (message and modifiers, key code, name length) and the name.
#include <algorithm>

#include "FuzzInput.h"
#include "hotkeys/HotKeyCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hotkeys;
    HotKeySpec hotKey;
    HotKeyCapture capture(hotKey);
    std::size_t at = 0;
    while (size - at >= 3) {
        FieldKey key;
        key.message = static_cast<FieldMessage>(data[at] % 8);
        key.modifiers = static_cast<std::uint16_t>(((data[at] >> 3) & 1 ? kShift : 0) |
                                                   ((data[at] >> 4) & 1 ? kCtrl : 0) |
                                                   ((data[at] >> 5) & 1 ? kAlt : 0) | ((data[at] >> 6) << 9));
        key.code = data[at + 1];
        const std::size_t nameLength = std::min<std::size_t>(data[at + 2] % 40, size - at - 3);
        key.keyName = std::string_view(reinterpret_cast<const char*>(data + at + 3), nameLength);
        at += 3 + nameLength;

        const FieldChange change = capture.Handle(key);
        if (hotKey.modifiers & ~kModifierMask) fuzz::Fail("a modifier bit that is none");
        if (change.text && change.text->size() > kInstallTextCapacity) fuzz::Fail("a text Install would cut");
        if (change.installEnabled.value_or(false) &&
            (hotKey.key == 0 || !(hotKey.modifiers & (kAlt | kCtrl)) || !change.text || change.text->empty()))
            fuzz::Fail("Install offered for an incomplete combination");
    }
    return 0;
}
