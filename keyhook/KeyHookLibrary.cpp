// KOVKH32: the system-wide keyboard hook. The hook procedure runs inside every application that
// reads keyboard input, so what it needs lives in a section that all processes mapping the
// library share; only the bar's thread writes it, through the exports.
#include "keyhook/KeyHookLibrary.h"

#include "keyhook/BringForward.h"
#include "keyhook/HotKeyMatch.h"
#include "keyhook/HotKeyRecord.h"

#define KOV_SHARED __attribute__((section(".shr"), shared))

namespace {
// One copy for every process. Each is written with one aligned store and read without a lock.
HHOOK g_hook KOV_SHARED = nullptr;
HWND g_target KOV_SHARED = nullptr;
volatile WORD g_modifiers KOV_SHARED = 0;
volatile DWORD g_key KOV_SHARED = 0;

// Per process.
HINSTANCE g_instance = nullptr;
DWORD g_spare1 = 0;
DWORD g_spare2 = 0;

bool IsKeyDown(int virtualKey) { return (::GetKeyState(virtualKey) & 0x8000) != 0; }

LRESULT CALLBACK KeyFilter(int code, WPARAM wParam, LPARAM lParam) {
    // Only while a bar holds the hook is the combination its own: a hook the system still runs for a
    // bar that freed it, or that was killed before it could, takes nothing.
    if (g_hook && keyhook::MatchesHotKey(code, static_cast<DWORD>(wParam), static_cast<DWORD>(lParam), g_modifiers, g_key,
                               &IsKeyDown)) {
        if (keyhook::BringBarForward(g_target)) return 1;  // swallowed: neither the next hook nor the application sees it
    }
    return ::CallNextHookEx(g_hook, code, wParam, lParam);
}
}  // namespace

static_assert(sizeof(HHOOK) == 4 && sizeof(HWND) == 4, "a 32-bit library");

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
    g_instance = instance;
    return TRUE;
}

extern "C" DWORD WINAPI InitDLL(HWND target, const void* hotKeyRecord, DWORD spare1, DWORD spare2) {
    g_spare1 = spare1;
    g_spare2 = spare2;
    // Window first, then modifiers, then key: a hook running meanwhile never sees a new key with
    // an old window.
    g_target = target;
    if (hotKeyRecord) {
        const auto* record = static_cast<const keyhook::HotKeyRecord*>(hotKeyRecord);
        g_modifiers = record->modifiers;
        g_key = record->key;
    }
    return g_key;
}

extern "C" UINT_PTR WINAPI SetKeyHook(const char*, int hookType) {
    HHOOK hook = ::SetWindowsHookExA(hookType, &KeyFilter, g_instance, 0);
    g_hook = hook;
    if (!hook) {
        return static_cast<UINT_PTR>(::MessageBoxA(nullptr, "Hook Failed! - No HotKey Functions Will Be Available",
                                                   "KovDOK", MB_OK));
    }
    return reinterpret_cast<UINT_PTR>(hook);
}

extern "C" BOOL WINAPI FreeHook(const char*, int) {
    HHOOK hook = g_hook;
    if (!hook) return FALSE;
    const BOOL result = ::UnhookWindowsHookEx(hook);
    g_hook = nullptr;
    return result;
}
