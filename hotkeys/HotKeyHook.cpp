#include "hotkeys/HotKeyHook.h"

#include "keyhook/HotKeyRecord.h"
#include "keyhook/KeyHookLibrary.h"

namespace hotkeys {

// The library reads the program's record through its own view of it.
static_assert(offsetof(HotKeySpec, modifiers) == offsetof(keyhook::HotKeyRecord, modifiers));
static_assert(offsetof(HotKeySpec, key) == offsetof(keyhook::HotKeyRecord, key));

namespace {
constexpr const char* kProcName = "KeyFilter";
}

void RearmHotKeyHook(HWND bar, const HotKeySpec& hotKey) {
    // The spare values are not read by the library.
    ::InitDLL(bar, &hotKey, 0, 0);
}

void InstallHotKeyHook(HWND bar, const HotKeySpec& hotKey) {
    RearmHotKeyHook(bar, hotKey);
    ::SetKeyHook(kProcName, WH_KEYBOARD);
}

BOOL RemoveHotKeyHook() { return ::FreeHook(kProcName, WH_KEYBOARD); }

}  // namespace hotkeys
