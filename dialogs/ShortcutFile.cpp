/*
 * Reads a shortcut's target path, arguments, working directory and icon through the shell's COM
 * link object. The COM runtime is loaded by hand and its three entry points are looked up before
 * anything else is tried. One object serves both interfaces: the file is loaded through
 * IPersistFile, then the values are read through IShellLinkA. A result is returned only when the
 * link yields a path.
 */
#include "dialogs/ShortcutFile.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "kit/Handles.h"

namespace {

// The identities of the shell's link object and its two interfaces (kept here, so that no import
// library of the COM runtime is needed: the runtime is loaded when a shortcut is read).
const CLSID kShellLink = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kShellLinkA = {0x000214EE, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

using CoInitializeFn = HRESULT(WINAPI*)(LPVOID);
using CoUninitializeFn = void(WINAPI*)();
using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

template <class F>
F Function(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

template <class T>
struct Released {
    T* p = nullptr;
    // Runs at the end of the inner block in ReadShortcut, so both interfaces are given back before
    // COM is uninitialized.
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

std::optional<ShortcutTarget> ReadShortcut(const std::string& file) {
    kit::Library ole(::LoadLibraryA("ole32.dll"));
    if (!ole) return std::nullopt;
    auto coInitialize = Function<CoInitializeFn>(ole, "CoInitialize");
    auto coUninitialize = Function<CoUninitializeFn>(ole, "CoUninitialize");
    auto coCreateInstance = Function<CoCreateInstanceFn>(ole, "CoCreateInstance");
    if (!coInitialize || !coUninitialize || !coCreateInstance) return std::nullopt;
    // Success includes S_FALSE, when the thread had COM already, and must be balanced by an
    // uninitialize. A failure does not end the function, since COM may be running on this thread
    // in another mode; it is then left alone.
    const HRESULT initialized = coInitialize(nullptr);
    std::optional<ShortcutTarget> out;
    {
        Released<IShellLinkA> link;
        Released<IPersistFile> persist;
        std::vector<wchar_t> wide(file.size() + 1, L'\0');
        const int n = ::MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
        if (n > 0 &&
            SUCCEEDED(coCreateInstance(kShellLink, nullptr, CLSCTX_INPROC_SERVER, kShellLinkA,
                                       reinterpret_cast<void**>(&link.p))) &&
            SUCCEEDED(link.p->QueryInterface(kPersistFile, reinterpret_cast<void**>(&persist.p))) &&
            SUCCEEDED(persist.p->Load(wide.data(), STGM_READ))) {
            // One character longer than the size passed to the calls, so the last one stays a
            // terminator. It is zeroed between calls so that no earlier value shows through.
            std::vector<char> text(MAX_PATH + 1, '\0');
            ShortcutTarget t;
            if (SUCCEEDED(link.p->GetPath(text.data(), MAX_PATH, nullptr, 0))) t.path = text.data();
            std::fill(text.begin(), text.end(), '\0');
            if (SUCCEEDED(link.p->GetArguments(text.data(), MAX_PATH))) t.arguments = text.data();
            std::fill(text.begin(), text.end(), '\0');
            if (SUCCEEDED(link.p->GetWorkingDirectory(text.data(), MAX_PATH))) t.directory = text.data();
            std::fill(text.begin(), text.end(), '\0');
            int index = 0;
            if (SUCCEEDED(link.p->GetIconLocation(text.data(), MAX_PATH, &index)) && text[0]) {
                t.iconFile = text.data();
                t.iconIndex = index;
            }
            // GetPath can succeed with an empty string when the target is not a file; such a link
            // gives no result.
            if (!t.path.empty()) out = t;
        }
    }
    if (SUCCEEDED(initialized)) coUninitialize();
    return out;
}
