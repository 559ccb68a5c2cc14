// What KOVKH32 reads from the program's hot-key record. The program's `HotKeySpec` starts with
// these two fields at these offsets; both sides assert it, since the two binaries are built apart.
#pragma once
#include <cstddef>
#include <cstdint>

namespace keyhook {

inline constexpr std::uint16_t kShiftBit = 0x0001;
inline constexpr std::uint16_t kCtrlBit = 0x0010;
inline constexpr std::uint16_t kAltBit = 0x0100;

struct HotKeyRecord {
    std::uint16_t modifiers;
    std::uint16_t unused;
    std::uint32_t key;
};

static_assert(offsetof(HotKeyRecord, modifiers) == 0 && sizeof(HotKeyRecord::modifiers) == 2,
              "modifier set: 16 bits at offset 0");
static_assert(offsetof(HotKeyRecord, key) == 4 && sizeof(HotKeyRecord::key) == 4, "key code: 32 bits at offset 4");

}  // namespace keyhook
