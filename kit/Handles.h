// RAII owners for Win32 handles: whoever holds one releases it, so nothing leaks on any path.
#pragma once
#include <windows.h>

#include <utility>

namespace kit {

// Holds one handle and frees it through Traits::Free when destroyed or given another. Null is the
// only value that counts as empty. Copying is barred because two owners would free the same handle
// twice; a move empties the source instead.
template <class H, class Traits>
class Owned {
public:
    Owned() = default;
    explicit Owned(H h) : h_(h) {}
    ~Owned() { reset(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : h_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    H get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }
    // Lends the handle to API calls without giving it up; a copy kept by the caller is dead once
    // the owner goes.
    operator H() const { return h_; }

    // From here on the caller has to free the handle.
    H release() { return std::exchange(h_, nullptr); }
    void reset(H h = nullptr) {
        // Given the handle it already holds, it must not free it, or h_ would keep a dead one.
        if (h_ && h_ != h) Traits::Free(h_);
        h_ = h;
    }

private:
    H h_ = nullptr;
};

struct GdiTraits { static void Free(HGDIOBJ h) { ::DeleteObject(h); } };
struct IconTraits { static void Free(HICON h) { ::DestroyIcon(h); } };
struct CursorTraits { static void Free(HCURSOR h) { ::DestroyCursor(h); } };
struct MenuTraits { static void Free(HMENU h) { ::DestroyMenu(h); } };
struct HookTraits { static void Free(HHOOK h) { ::UnhookWindowsHookEx(h); } };
struct KeyTraits { static void Free(HKEY h) { ::RegCloseKey(h); } };
// For DCs the program created, as by CreateCompatibleDC; one from GetDC has to go back through
// ReleaseDC, which WindowDC does.
struct DCTraits { static void Free(HDC h) { ::DeleteDC(h); } };
struct AccelTraits { static void Free(HACCEL h) { ::DestroyAcceleratorTable(h); } };
struct ModuleTraits { static void Free(HMODULE h) { ::FreeLibrary(h); } };
struct KernelTraits { static void Free(HANDLE h) { ::CloseHandle(h); } };

using Font = Owned<HFONT, GdiTraits>;
using Brush = Owned<HBRUSH, GdiTraits>;
using Pen = Owned<HPEN, GdiTraits>;
using Bitmap = Owned<HBITMAP, GdiTraits>;
using Region = Owned<HRGN, GdiTraits>;
using Icon = Owned<HICON, IconTraits>;
using Cursor = Owned<HCURSOR, CursorTraits>;
using Menu = Owned<HMENU, MenuTraits>;
using HookHandle = Owned<HHOOK, HookTraits>;  // kit::Hook installs and owns one with its procedure
using RegKey = Owned<HKEY, KeyTraits>;
using MemoryDC = Owned<HDC, DCTraits>;
using Accelerators = Owned<HACCEL, AccelTraits>;
using Library = Owned<HMODULE, ModuleTraits>;
using KernelHandle = Owned<HANDLE, KernelTraits>;

// A window's DC for the length of a scope.
class WindowDC {
public:
    // A null window gives the DC of the whole screen, and it is released with the same null.
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(::GetDC(hwnd)) {}
    ~WindowDC() { if (dc_) ::ReleaseDC(hwnd_, dc_); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    operator HDC() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// BeginPaint/EndPaint around a WM_PAINT handler.
class PaintDC {
public:
    // BeginPaint runs in the body because ps_ is declared after dc_: called from the initialiser
    // list, it would fill ps_ only to have the member's own initialiser clear it again.
    explicit PaintDC(HWND hwnd) : hwnd_(hwnd) { dc_ = ::BeginPaint(hwnd, &ps_); }
    ~PaintDC() { ::EndPaint(hwnd_, &ps_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    operator HDC() const { return dc_; }
    const RECT& Area() const { return ps_.rcPaint; }
    // True when the background still has to be erased by the painting code.
    bool Erase() const { return ps_.fErase != FALSE; }

private:
    HWND hwnd_;
    HDC dc_;
    PAINTSTRUCT ps_{};
};

// Selects an object into a DC and puts the previous one back at the end of the scope.
class Selection {
public:
    // Declare it after the DC and the object it selects. Scopes unwind backwards, so the old
    // object is back before the new one is deleted, and GDI does not delete an object still
    // selected into a DC.
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
    ~Selection() { if (old_) ::SelectObject(dc_, old_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace kit
