#include "items/ShortcutFile.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "kit/CodePages.h"
#include "kit/Handles.h"

namespace items {

namespace {

// The identities of the shell's link object and its two interfaces (kept here, so that no import
// library of the COM runtime is needed: the runtime is loaded when a shortcut is read).
const CLSID kShellLink = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kShellLinkW = {0x000214F9, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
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
    const HRESULT initialized = coInitialize(nullptr);
    std::optional<ShortcutTarget> out;
    {
        Released<IShellLinkW> link;
        Released<IPersistFile> persist;
        // Asked in wide characters: the names may hold what the system code page cannot spell.
        const std::wstring wide = kit::ToWide(file);
        if (!wide.empty() &&
            SUCCEEDED(coCreateInstance(kShellLink, nullptr, CLSCTX_INPROC_SERVER, kShellLinkW,
                                       reinterpret_cast<void**>(&link.p))) &&
            SUCCEEDED(link.p->QueryInterface(kPersistFile, reinterpret_cast<void**>(&persist.p))) &&
            SUCCEEDED(persist.p->Load(wide.c_str(), STGM_READ))) {
            std::vector<wchar_t> text(MAX_PATH + 1, L'\0');
            ShortcutTarget t;
            if (SUCCEEDED(link.p->GetPath(text.data(), MAX_PATH, nullptr, 0))) t.path = kit::FileNameFromWide(text.data());
            std::fill(text.begin(), text.end(), L'\0');
            if (SUCCEEDED(link.p->GetArguments(text.data(), MAX_PATH))) t.arguments = kit::FromWide(text.data());
            std::fill(text.begin(), text.end(), L'\0');
            if (SUCCEEDED(link.p->GetWorkingDirectory(text.data(), MAX_PATH))) t.directory = kit::FileNameFromWide(text.data());
            std::fill(text.begin(), text.end(), L'\0');
            int index = 0;
            if (SUCCEEDED(link.p->GetIconLocation(text.data(), MAX_PATH, &index)) && text[0]) {
                t.iconFile = kit::FileNameFromWide(text.data());
                t.iconIndex = index;
            }
            if (!t.path.empty()) out = t;
        }
    }
    if (SUCCEEDED(initialized)) coUninitialize();
    return out;
}

}  // namespace items
