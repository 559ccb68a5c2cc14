// The shell, common-dialog and sound libraries, bound at their first call instead of at load time.
// Importing them makes the loader bring in their own imports too (the common controls with the
// visual styles, COM, the printer spooler, the audio compression manager) before WinMain, and the
// bar needs none of that to show itself. The linker's delay-load support cannot be used: its
// import thunks are not filled in for 32-bit programs whose headers declare the functions as
// dllimport. So this file defines the import pointers itself. Each starts at a stub that loads
// the library, looks the function up, stores it in the pointer and makes the call; later calls go
// straight to the library. Only KovDOK.exe links this file, so the tests call the libraries
// through their ordinary imports.
#include <windows.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <shellapi.h>

namespace {

// The function's address, or null (with the last error set) when it cannot be had; the libraries
// are part of every Windows, so that only happens on a broken system.
FARPROC Bind(const char* library, const char* name) {
    HMODULE module = ::LoadLibraryA(library);
    if (!module) return nullptr;
    FARPROC function = ::GetProcAddress(module, name);
    if (!function) ::SetLastError(ERROR_PROC_NOT_FOUND);
    return function;  // the library stays loaded for the pointer's sake
}

}  // namespace

// One import: the pointer under the name the linker looks for (__imp__Name@ArgumentBytes, as the
// import library would define it) and its first-call stub.
#define KOV_DELAYED(library, result, name, bytes, params, args)                                       \
    namespace {                                                                                       \
    result WINAPI First##name params;                                                                 \
    }                                                                                                 \
    extern "C" result(WINAPI* kovImport##name) params __asm__("__imp__" #name "@" #bytes);            \
    result(WINAPI* kovImport##name) params = &First##name;                                            \
    namespace {                                                                                       \
    result WINAPI First##name params {                                                                \
        FARPROC bound = Bind(library, #name);                                                         \
        if (!bound) return static_cast<result>(0);                                                                \
        kovImport##name = reinterpret_cast<decltype(kovImport##name)>(reinterpret_cast<void*>(bound)); \
        return kovImport##name args;                                                                  \
    }                                                                                                 \
    }

KOV_DELAYED("SHELL32.DLL", void, DragAcceptFiles, 8, (HWND w, BOOL a), (w, a))
KOV_DELAYED("SHELL32.DLL", void, DragFinish, 4, (HDROP d), (d))
KOV_DELAYED("SHELL32.DLL", UINT, DragQueryFileW, 16, (HDROP d, UINT i, LPWSTR f, UINT n), (d, i, f, n))
KOV_DELAYED("SHELL32.DLL", HICON, ExtractIconA, 12, (HINSTANCE h, LPCSTR f, UINT i), (h, f, i))
KOV_DELAYED("SHELL32.DLL", HINSTANCE, FindExecutableA, 12, (LPCSTR f, LPCSTR d, LPSTR r), (f, d, r))
KOV_DELAYED("SHELL32.DLL", int, ShellAboutA, 16, (HWND w, LPCSTR a, LPCSTR o, HICON i), (w, a, o, i))
KOV_DELAYED("SHELL32.DLL", HINSTANCE, ShellExecuteA, 24,
            (HWND w, LPCSTR o, LPCSTR f, LPCSTR p, LPCSTR d, INT s), (w, o, f, p, d, s))
KOV_DELAYED("COMDLG32.DLL", BOOL, ChooseFontA, 4, (LPCHOOSEFONTA c), (c))
KOV_DELAYED("COMDLG32.DLL", BOOL, GetOpenFileNameA, 4, (LPOPENFILENAMEA o), (o))
KOV_DELAYED("COMDLG32.DLL", BOOL, GetSaveFileNameA, 4, (LPOPENFILENAMEA o), (o))
KOV_DELAYED("WINMM.DLL", BOOL, sndPlaySoundA, 8, (LPCSTR s, UINT f), (s, f))
