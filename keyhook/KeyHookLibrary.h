// The three exports of KOVKH32.DLL, imported by name by the program. Every argument and result is
// 32 bits wide; the calling convention is __stdcall on both sides.
#pragma once
#include <windows.h>

extern "C" {
// Stores the window to bring forward and copies the modifier set and key code out of the record
// at `hotKeyRecord` (see keyhook/HotKeyRecord.h). The spares are kept and never read. Returns the
// key code just stored.
DWORD WINAPI InitDLL(HWND target, const void* hotKeyRecord, DWORD spare1, DWORD spare2);
// Installs the system-wide hook of `hookType` (WH_KEYBOARD); the name is not used. Returns the hook
// handle, or after a failure (already reported to the user) what the message box returned.
UINT_PTR WINAPI SetKeyHook(const char* procName, int hookType);
// Removes the hook if there is one. Returns what UnhookWindowsHookEx returned; 0 when no hook.
BOOL WINAPI FreeHook(const char* procName, int hookType);
}
