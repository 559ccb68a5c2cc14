/*
 * Keeps a running record of the GDI and USER handles the linked program creates, and turns it into
 * counts per kind that a test can compare. A counting wrapper calls the real system function
 * first, then enters or removes the handle in the shared books, taking the lock just for that
 * short step. Live reads the books, drops windows, menus and window timers that no longer exist,
 * and adds a fresh count of the thread's windows. Differences then sets two such snapshots side by
 * side. A caller takes one snapshot before the work and one after it.
 */
#include "handles/HandleCounts.h"

#include <windows.h>
#include <shellapi.h>

#include <map>
#include <set>
#include <utility>

namespace handles {
namespace {

// Wrappers run before main and from any thread; the books are made on first use and never freed.
// GDI and USER handles come from tables of their own and may have the same value, so each table
// has its own books: destroying a window must never take a font of the same number off.
struct Books {
    std::map<void*, Kind> gdi;   // fonts, brushes, pens, bitmaps, regions, DCs
    std::map<void*, Kind> user;  // icons, cursors, menus, windows
    // Hooks and timers hold no kind, because the size of each set is already its count.
    std::set<void*> hooks;
    // The key is window and timer id together, since two windows may use the same id. Restarting a
    // running timer inserts the same pair again and leaves the count at one.
    std::set<std::pair<HWND, UINT_PTR>> timers;
};

// 0 when free, 1 while held. It has a constant initial value, so it is ready before any
// constructor of a static object runs.
volatile LONG g_lock = 0;

// Scoped spin lock around the books: the thread that swaps a 0 for the 1 owns it, the others give
// up their time slice and try again. It is not recursive, so a thread that holds it must not call
// Add, RemoveGdi, RemoveUser or a wrapper that takes it, or it waits for itself for ever.
class Locked {
public:
    Locked() {
        while (::InterlockedExchange(&g_lock, 1) != 0) ::Sleep(0);
    }
    ~Locked() { ::InterlockedExchange(&g_lock, 0); }
    // The destructor of a copy would free the lock while the first object still relies on it.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// Call it with the lock held and use the reference only while it is held. The object is never
// deleted, so wrappers called during static destruction still find it.
Books& TheBooks() {
    static Books* books = new Books;
    return *books;
}

bool IsUserKind(Kind kind) { return kind == Icon || kind == Cursor || kind == Menu || kind == Window; }

// Enters a handle under its kind. Null, the result of a failed create, is ignored, so wrappers
// pass their result on unchecked. A value already in the book is overwritten, so it counts once,
// under the latest kind.
void Add(void* h, Kind kind) {
    if (!h) return;
    Locked lock;
    Books& b = TheBooks();
    (IsUserKind(kind) ? b.user : b.gdi)[h] = kind;
}

// Removal goes by value alone, whatever the kind. Erasing a handle that was never entered changes
// nothing.
void RemoveGdi(void* h) {
    if (!h) return;
    Locked lock;
    TheBooks().gdi.erase(h);
}

void RemoveUser(void* h) {
    if (!h) return;
    Locked lock;
    TheBooks().user.erase(h);
}

// The counter is the address of the int in Live. Returning FALSE would end the enumeration early.
BOOL CALLBACK CountChild(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// EnumChildWindows already visits grandchildren, so CountChild must not descend itself. A top
// window with one child that has one child adds 1 + 2 = 3.
BOOL CALLBACK CountTop(HWND hwnd, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    ::EnumChildWindows(hwnd, CountChild, counter);
    return TRUE;
}

}  // namespace

const char* KindName(Kind kind) {
    // The order must follow enum Kind, since the kind is the index. A kind added there without a
    // name here would leave a null pointer at the end.
    static const char* const names[KindCount] = {"Font", "Brush",  "Pen",    "Bitmap", "Region", "DC", "Icon",
                                                 "Cursor", "Menu", "Window", "Hook",   "Timer",  "ThreadWindows"};
    return names[kind];
}

// Counting also tidies: entries found dead are erased from the books, so a call changes shared
// state and needs the lock for the whole pass.
Counts Live() {
    Counts counts{};
    {
        Locked lock;
        Books& b = TheBooks();
        for (const auto& entry : b.gdi) ++counts[entry.second];
        for (auto it = b.user.begin(); it != b.user.end();) {
            // Destroying a window takes its children and its menu along without a wrapper call for
            // each, so the system is asked whether they still exist. Icons and cursors have no
            // such check and stay until their destroy wrapper runs.
            const bool gone = (it->second == Window && !::IsWindow(static_cast<HWND>(it->first))) ||
                              (it->second == Menu && !::IsMenu(static_cast<HMENU>(it->first)));
            if (gone) {
                // erase returns the next entry; advancing the erased iterator would be undefined.
                it = b.user.erase(it);
            } else {
                ++counts[it->second];
                ++it;
            }
        }
        for (auto it = b.timers.begin(); it != b.timers.end();) {
            // A timer with a null window belongs to no window that could take it along, so it
            // stays until KillTimer.
            if (it->first && !::IsWindow(it->first)) {
                it = b.timers.erase(it);
            } else {
                ++it;
            }
        }
        counts[Hook] = static_cast<int>(b.hooks.size());
        counts[Timer] = static_cast<int>(b.timers.size());
    }
    // The lock is already released here. This count comes from the system's own window list and
    // not from the books.
    int windows = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&windows));
    counts[ThreadWindows] = windows;
    return counts;
}

std::string Differences(const Counts& before, const Counts& after) {
    std::string out;
    for (int k = 0; k < KindCount; ++k) {
        if (before[k] == after[k]) continue;
        // The separator goes in front of each entry but the first, so unchanged kinds leave no
        // stray commas.
        if (!out.empty()) out += ", ";
        out += std::string(KindName(static_cast<Kind>(k))) + " " + std::to_string(before[k]) + " -> " +
               std::to_string(after[k]);
    }
    return out;
}

}  // namespace handles

// ---- the wrappers ----
// mingw calls a system function through its import pointer __imp__Name@N. The link renames each
// wrapped pointer to ___wrap__imp__Name@N (defined below, pointing at the counting function) and
// gives the real one as ___real__imp__Name@N.
#define KOV_COUNTED(ret, name, bytes, params)                                              \
    extern "C" ret(WINAPI* real_##name) params asm("___real__imp__" #name "@" #bytes);   \
    static ret WINAPI counted_##name params;                                              \
    extern "C" ret(WINAPI* wrap_##name) params asm("___wrap__imp__" #name "@" #bytes);   \
    ret(WINAPI* wrap_##name) params = counted_##name;                                     \
    static ret WINAPI counted_##name params

using namespace handles;

KOV_COUNTED(HFONT, CreateFontIndirectA, 4, (const LOGFONTA* lf)) {
    HFONT h = real_CreateFontIndirectA(lf);
    Add(h, Font);
    return h;
}
KOV_COUNTED(HBRUSH, CreateSolidBrush, 4, (COLORREF c)) {
    HBRUSH h = real_CreateSolidBrush(c);
    Add(h, Brush);
    return h;
}
KOV_COUNTED(HBRUSH, CreatePatternBrush, 4, (HBITMAP bitmap)) {
    HBRUSH h = real_CreatePatternBrush(bitmap);
    Add(h, Brush);
    return h;
}
// The number is the stdcall size of the arguments in bytes, 4 for each on 32-bit: three make 12,
// which gives the symbol ___real__imp__CreatePen@12. A wrong number names a symbol that does not
// match the import.
KOV_COUNTED(HPEN, CreatePen, 12, (int style, int width, COLORREF c)) {
    HPEN h = real_CreatePen(style, width, c);
    Add(h, Pen);
    return h;
}
KOV_COUNTED(HBITMAP, CreateBitmap, 20, (int w, int h, UINT planes, UINT bits, const void* data)) {
    HBITMAP b = real_CreateBitmap(w, h, planes, bits, data);
    Add(b, Bitmap);
    return b;
}
KOV_COUNTED(HBITMAP, CreateBitmapIndirect, 4, (const BITMAP* bm)) {
    HBITMAP b = real_CreateBitmapIndirect(bm);
    Add(b, Bitmap);
    return b;
}
KOV_COUNTED(HBITMAP, CreateCompatibleBitmap, 12, (HDC dc, int w, int h)) {
    HBITMAP b = real_CreateCompatibleBitmap(dc, w, h);
    Add(b, Bitmap);
    return b;
}
KOV_COUNTED(HRGN, CreateRectRgn, 16, (int l, int t, int r, int b)) {
    HRGN h = real_CreateRectRgn(l, t, r, b);
    Add(h, Region);
    return h;
}
KOV_COUNTED(HRGN, CreateRectRgnIndirect, 4, (const RECT* r)) {
    HRGN h = real_CreateRectRgnIndirect(r);
    Add(h, Region);
    return h;
}
KOV_COUNTED(HDC, CreateCompatibleDC, 4, (HDC dc)) {
    HDC h = real_CreateCompatibleDC(dc);
    Add(h, DC);
    return h;
}
KOV_COUNTED(BOOL, DeleteDC, 4, (HDC dc)) {
    const BOOL ok = real_DeleteDC(dc);
    // The entry goes only on success; after a failed delete the handle still counts as live.
    if (ok) RemoveGdi(dc);
    return ok;
}
// Serves fonts, brushes, pens, bitmaps and regions alike, as the book is searched by handle value.
KOV_COUNTED(BOOL, DeleteObject, 4, (HGDIOBJ h)) {
    const BOOL ok = real_DeleteObject(h);
    if (ok) RemoveGdi(h);
    return ok;
}
KOV_COUNTED(HDC, GetDC, 4, (HWND hwnd)) {
    HDC h = real_GetDC(hwnd);
    Add(h, DC);
    return h;
}
KOV_COUNTED(HDC, GetWindowDC, 4, (HWND hwnd)) {
    HDC h = real_GetWindowDC(hwnd);
    Add(h, DC);
    return h;
}
KOV_COUNTED(HDC, GetDCEx, 12, (HWND hwnd, HRGN clip, DWORD flags)) {
    HDC h = real_GetDCEx(hwnd, clip, flags);
    Add(h, DC);
    return h;
}
KOV_COUNTED(int, ReleaseDC, 8, (HWND hwnd, HDC dc)) {
    const int released = real_ReleaseDC(hwnd, dc);
    if (released) RemoveGdi(dc);
    return released;
}
KOV_COUNTED(HDC, BeginPaint, 8, (HWND hwnd, PAINTSTRUCT* ps)) {
    HDC h = real_BeginPaint(hwnd, ps);
    Add(h, DC);
    return h;
}
KOV_COUNTED(BOOL, EndPaint, 8, (HWND hwnd, const PAINTSTRUCT* ps)) {
    const BOOL ok = real_EndPaint(hwnd, ps);
    // The DC to take off is the one BeginPaint stored in ps; it goes whatever the result.
    if (ps) RemoveGdi(ps->hdc);
    return ok;
}
KOV_COUNTED(HBITMAP, LoadBitmapA, 8, (HINSTANCE module, LPCSTR name)) {
    HBITMAP b = real_LoadBitmapA(module, name);
    Add(b, Bitmap);
    return b;
}
KOV_COUNTED(HANDLE, LoadImageA, 24, (HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags)) {
    HANDLE h = real_LoadImageA(module, name, type, cx, cy, flags);
    if (!(flags & LR_SHARED)) {  // shared images belong to the system
        if (type == IMAGE_BITMAP) Add(h, Bitmap);
        if (type == IMAGE_ICON) Add(h, Icon);
        if (type == IMAGE_CURSOR) Add(h, Cursor);
    }
    return h;
}
KOV_COUNTED(HANDLE, CopyImage, 20, (HANDLE h, UINT type, int cx, int cy, UINT flags)) {
    HANDLE copy = real_CopyImage(h, type, cx, cy, flags);
    // With some flags the system may hand back the original instead of a copy. Nothing new was
    // made then, and entering it could count a shared image.
    if (copy != h) {
        if (type == IMAGE_BITMAP) Add(copy, Bitmap);
        if (type == IMAGE_ICON) Add(copy, Icon);
        if (type == IMAGE_CURSOR) Add(copy, Cursor);
    }
    return copy;
}
KOV_COUNTED(HICON, CreateIconIndirect, 4, (ICONINFO* info)) {
    HICON h = real_CreateIconIndirect(info);
    // fIcon FALSE asks for a cursor. Both kinds share the USER book, so either destroy wrapper
    // finds the entry.
    Add(h, info && !info->fIcon ? Cursor : Icon);
    return h;
}
KOV_COUNTED(HICON, CopyIcon, 4, (HICON icon)) {
    HICON h = real_CopyIcon(icon);
    Add(h, Icon);
    return h;
}
KOV_COUNTED(HICON, ExtractIconA, 12, (HINSTANCE module, LPCSTR file, UINT index)) {
    HICON h = real_ExtractIconA(module, file, index);
    // Index -1 asks for the number of icons; 1 says the file is no program.
    if (index != static_cast<UINT>(-1) && reinterpret_cast<UINT_PTR>(h) > 1) Add(h, Icon);
    return h;
}
KOV_COUNTED(UINT, PrivateExtractIconsA, 32,
            (LPCSTR file, int index, int cx, int cy, HICON* icons, UINT* ids, UINT count, UINT flags)) {
    // The loop below stops at the smaller of made and count, so it stays inside the caller's
    // array: with count 4 and made 2 it enters slots 0 and 1.
    const UINT made = real_PrivateExtractIconsA(file, index, cx, cy, icons, ids, count, flags);
    // With no array it only counts the icons the file has; ~0 says the file could not be read.
    if (icons && made != 0xFFFFFFFF)
        for (UINT i = 0; i < made && i < count; ++i) Add(icons[i], Icon);
    return made;
}
KOV_COUNTED(BOOL, GetIconInfo, 8, (HICON icon, ICONINFO* info)) {
    const BOOL ok = real_GetIconInfo(icon, info);
    if (ok && info) {  // the caller owns both bitmaps
        Add(info->hbmMask, Bitmap);
        // A black-and-white icon has no colour bitmap; Add skips the null.
        Add(info->hbmColor, Bitmap);
    }
    return ok;
}
KOV_COUNTED(BOOL, DestroyIcon, 4, (HICON icon)) {
    const BOOL ok = real_DestroyIcon(icon);
    if (ok) RemoveUser(icon);
    return ok;
}
KOV_COUNTED(BOOL, DestroyCursor, 4, (HCURSOR cursor)) {
    const BOOL ok = real_DestroyCursor(cursor);
    if (ok) RemoveUser(cursor);
    return ok;
}
KOV_COUNTED(HMENU, CreateMenu, 0, ()) {
    HMENU h = real_CreateMenu();
    Add(h, Menu);
    return h;
}
KOV_COUNTED(HMENU, CreatePopupMenu, 0, ()) {
    HMENU h = real_CreatePopupMenu();
    Add(h, Menu);
    return h;
}
KOV_COUNTED(HMENU, LoadMenuA, 8, (HINSTANCE module, LPCSTR name)) {
    HMENU h = real_LoadMenuA(module, name);
    // Only the top menu is entered; submenus loaded with it are not counted on their own.
    Add(h, Menu);
    return h;
}
KOV_COUNTED(BOOL, DestroyMenu, 4, (HMENU menu)) {
    const BOOL ok = real_DestroyMenu(menu);
    if (ok) RemoveUser(menu);
    return ok;
}
KOV_COUNTED(HWND, CreateWindowExA, 48,
            (DWORD exStyle, LPCSTR cls, LPCSTR title, DWORD style, int x, int y, int w, int h, HWND parent,
             HMENU menu, HINSTANCE module, LPVOID param)) {
    // The real call runs window procedures, which may call other wrappers before it returns.
    // Holding the lock across it would hang the thread.
    HWND hwnd = real_CreateWindowExA(exStyle, cls, title, style, x, y, w, h, parent, menu, module, param);
    Add(hwnd, Window);
    return hwnd;
}
KOV_COUNTED(HWND, CreateDialogParamA, 20, (HINSTANCE module, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param)) {
    HWND hwnd = real_CreateDialogParamA(module, name, parent, proc, param);
    Add(hwnd, Window);
    return hwnd;
}
KOV_COUNTED(HWND, CreateDialogIndirectParamA, 20,
            (HINSTANCE module, LPCDLGTEMPLATEA tmpl, HWND parent, DLGPROC proc, LPARAM param)) {
    HWND hwnd = real_CreateDialogIndirectParamA(module, tmpl, parent, proc, param);
    Add(hwnd, Window);
    return hwnd;
}
KOV_COUNTED(BOOL, DestroyWindow, 4, (HWND hwnd)) {
    const BOOL ok = real_DestroyWindow(hwnd);
    if (ok) RemoveUser(hwnd);
    return ok;
}
KOV_COUNTED(HHOOK, SetWindowsHookExA, 16, (int id, HOOKPROC proc, HINSTANCE module, DWORD thread)) {
    HHOOK h = real_SetWindowsHookExA(id, proc, module, thread);
    if (h) {
        Locked lock;
        TheBooks().hooks.insert(h);
    }
    return h;
}
KOV_COUNTED(BOOL, UnhookWindowsHookEx, 4, (HHOOK hook)) {
    const BOOL ok = real_UnhookWindowsHookEx(hook);
    if (ok) {
        Locked lock;
        TheBooks().hooks.erase(hook);
    }
    return ok;
}
KOV_COUNTED(UINT_PTR, SetTimer, 16, (HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc)) {
    const UINT_PTR made = real_SetTimer(hwnd, id, ms, proc);
    if (made) {
        Locked lock;
        // With a window the caller's id names the timer. Without one the system chooses the id and
        // returns it: if SetTimer(nullptr, 5, ...) returns 300, the entry is {nullptr, 300}, the
        // pair KillTimer will be given.
        TheBooks().timers.insert({hwnd, hwnd ? id : made});
    }
    return made;
}
KOV_COUNTED(BOOL, KillTimer, 8, (HWND hwnd, UINT_PTR id)) {
    const BOOL ok = real_KillTimer(hwnd, id);
    Locked lock;
    // Erased whatever the result; a pair that is not in the set changes nothing.
    TheBooks().timers.erase({hwnd, id});
    return ok;
}
