// The hot-key test of the keyboard hook, apart from the window it brings forward. Pure.
//
// It runs on every keystroke typed anywhere on the desktop, so it allocates nothing, compares the
// key code before anything else and asks for a key state only once the key itself has matched.
#pragma once
#include <cstdint>

#include "keyhook/HotKeyRecord.h"

namespace keyhook {

inline constexpr int kVirtualShift = 0x10;
inline constexpr int kVirtualControl = 0x11;
// Keystroke flags: the context code, set while Alt is held.
inline constexpr std::uint32_t kAltDownFlag = 1u << 29;

// True when the key given by `isDown` is held right now.
using KeyDownQuery = bool (*)(int virtualKey);

// True when a keystroke (hook code, virtual key, keystroke flags) is the watched combination.
// Only the modifiers in the set are tested: extra modifiers held do not stop a match. Press,
// auto-repeat and release all match alike.
inline bool MatchesHotKey(int hookCode, std::uint32_t virtualKey, std::uint32_t flags, std::uint16_t modifiers,
                          std::uint32_t key, KeyDownQuery isDown) {
    if (hookCode < 0) return false;
    if (virtualKey != key || key == 0) return false;  // 0: no key set, nothing matches
    if ((modifiers & kAltBit) && !(flags & kAltDownFlag)) return false;
    if ((modifiers & kCtrlBit) && !isDown(kVirtualControl)) return false;
    if ((modifiers & kShiftBit) && !isDown(kVirtualShift)) return false;
    return true;
}

}  // namespace keyhook
