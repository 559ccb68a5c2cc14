/*
 * Gives the Wine tests their shared tools: registry removal, message pumping, scripted message
 * boxes, drop blocks, text conversion and the reading of icons and lists. A MessageBoxes object
 * hooks itself into kit for its lifetime, and its Answer both records the call and picks the
 * reply. The free functions keep no state of their own between calls.
 */
#include "support/WineSupport.h"

#include <shlobj.h>

#include "kit/Application.h"
#include "kit/ListText.h"
#include "kit/Handles.h"

namespace winetest {

// RegDeleteKeyA refuses a key that still has subkeys, so the children go first, by recursion. A
// key that cannot be opened, such as a missing one, is passed over without an error.
void DeleteKeyTree(HKEY root, const std::string& subKey) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    char name[512];
    for (;;) {
        // Reset each round because the call overwrites it. The index below stays 0: deleting a
        // child moves the rest down, so a rising index would skip some.
        DWORD length = sizeof(name);
        if (::RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        DeleteKeyTree(key, name);
    }
    ::RegCloseKey(key);
    ::RegDeleteKeyA(root, subKey.c_str());
}

void DeleteSettingsKey() { DeleteKeyTree(HKEY_CURRENT_USER, "Software\\KOV Applications"); }

void PumpFor(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    // Pumps at least once, even for 0 milliseconds. The 5 ms cap on the wait lets the elapsed time
    // be checked when no message comes, and the unsigned subtraction stays right when the tick
    // count wraps.
    do {
        kit::PumpWaitingMessages();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (::GetTickCount() - start < milliseconds);
}

MessageBoxes::MessageBoxes() {
    // The hook holds this object's address, which is why copying is deleted and the destructor
    // clears the hook.
    kit::SetMessageBoxAnswerer([this](const kit::MessageBoxCall& call) { return Answer(call); });
}

MessageBoxes::~MessageBoxes() { kit::SetMessageBoxAnswerer(nullptr); }

std::vector<std::string> MessageBoxes::Texts() const {
    std::vector<std::string> texts;
    for (const auto& call : calls_) texts.push_back(call.text);
    return texts;
}

int MessageBoxes::Answer(const kit::MessageBoxCall& call) {
    calls_.push_back(call);
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // The mask drops icon and default-button flags: MB_YESNO | MB_ICONQUESTION is 0x24, masked to
    // 4, so the answer is IDYES.
    switch (call.type & MB_TYPEMASK) {
        case MB_YESNO: case MB_YESNOCANCEL: return IDYES;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        case MB_RETRYCANCEL: return IDRETRY;
        default: return IDOK;
    }
}

HDROP MakeDrop(const std::vector<std::string>& files) {
    // The extra byte ends the list. GHND zeroes the block, so the copies below write no
    // terminators: "ab" and "c" take 3 + 2 + 1 = 6 bytes after the header.
    std::size_t size = sizeof(DROPFILES) + 1;
    for (const auto& f : files) size += f.size() + 1;
    HGLOBAL memory = ::GlobalAlloc(GHND, size);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = FALSE;
    char* p = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
    for (const auto& f : files) {
        f.copy(p, f.size());
        p += f.size() + 1;
    }
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

std::wstring WideFromUtf8(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    // With length -1 the count includes the terminator, so "abc" gives 4 and is cut to 3; a failed
    // conversion gives 0 and an empty string.
    wide.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
    std::string out(text.size() * 4 + 1, '\0');
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()), nullptr,
                                        nullptr);
    out.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return out;
}

HDROP MakeWideDrop(const std::vector<std::string>& files) {
    std::vector<std::wstring> names;
    std::size_t size = sizeof(DROPFILES) + sizeof(wchar_t);
    for (const auto& f : files) {
        names.push_back(WideFromUtf8(f));
        size += (names.back().size() + 1) * sizeof(wchar_t);
    }
    HGLOBAL memory = ::GlobalAlloc(GHND, size);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto* p = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(header) + sizeof(DROPFILES));
    for (const auto& name : names) {
        name.copy(p, name.size());
        p += name.size() + 1;
    }
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

void Click(HWND dialog, int id) {
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

std::string TestFolder(const std::string& name) {
    char temp[MAX_PATH + 1] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + name + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string SystemReason(unsigned long error, const std::string& file) {
    char* text = nullptr;
    ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = text ? text : "";
    if (text) ::LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    // The search resumes behind the inserted name, so a file name that itself contains "%1" is not
    // expanded again.
    for (std::size_t at = reason.find("%1"); at != std::string::npos; at = reason.find("%1", at + file.size()))
        reason.replace(at, 2, file);
    return "\n\n" + reason;
}

std::vector<std::uint8_t> IconPixels(HICON icon) {
    kit::WindowDC screen(nullptr);
    kit::MemoryDC dc(::CreateCompatibleDC(screen));
    kit::Bitmap bitmap(::CreateCompatibleBitmap(screen, 64, 32));
    // Selected back before the bits are read and the wrappers go out of scope, because GDI does
    // not delete a bitmap that is still selected into a DC.
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT white{0, 0, 32, 32}, black{32, 0, 64, 32};
    ::FillRect(dc, &white, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::FillRect(dc, &black, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    ::DrawIconEx(dc, 32, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    ::SelectObject(dc, old);
    BITMAP info{};
    ::GetObjectA(bitmap, sizeof info, &info);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(info.bmWidthBytes) * 32);
    ::GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    return bits;
}

std::vector<std::string> ListBoxLines(HWND list) {
    std::vector<std::string> lines;
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) lines.push_back(kit::ListBoxText(list, i));
    return lines;
}

}  // namespace winetest
