/*
 * Reads, writes and removes one named value under the current user's Run key, and finds the
 * program's own file name. Each registry function opens the key with just the access right it
 * needs and hands it to a kit::RegKey. Absence is no error here: reading gives nothing and
 * removing reports success.
 */
#include "prefs/LogonRunValue.h"

#include <algorithm>
#include <vector>

#include "app/LogonStart.h"
#include "kit/Handles.h"

namespace logon {

std::optional<std::string> ReadRunValue() {
    HKEY raw = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return std::nullopt;
    kit::RegKey key(raw);
    DWORD type = 0, size = 0;
    // Without a buffer the call reports only type and size; the second call fetches the bytes. A
    // value that has grown in between fails there and reads as nothing.
    if (::RegQueryValueExA(key, kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    // The extra byte keeps the buffer from being empty when the stored size is 0.
    std::vector<char> data(size + 1, '\0');
    DWORD got = size;
    if (::RegQueryValueExA(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // Stored text need not end in a terminator: the bytes up to the first one, or all of them.
    std::string text(data.data(), std::min<DWORD>(got, size));
    const std::size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    if (type != REG_EXPAND_SZ) return text;
    // The size returned counts the terminator. If the expansion fails, the text is given back with
    // its variables unexpanded.
    const DWORD needed = ::ExpandEnvironmentStringsA(text.c_str(), nullptr, 0);
    if (needed == 0) return text;
    std::vector<char> expanded(needed + 1, '\0');
    if (::ExpandEnvironmentStringsA(text.c_str(), expanded.data(), needed) == 0) return text;
    return std::string(expanded.data());
}

LONG WriteRunValue(const std::string& command) {
    HKEY raw = nullptr;
    // Opens the key, or makes it when it is missing.
    const LONG opened = ::RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                          KEY_SET_VALUE, nullptr, &raw, nullptr);
    if (opened != ERROR_SUCCESS) return opened;
    kit::RegKey key(raw);
    // The size of a REG_SZ value includes its terminator, hence the + 1.
    return ::RegSetValueExA(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                            static_cast<DWORD>(command.size() + 1));
}

LONG RemoveRunValue() {
    HKEY raw = nullptr;
    const LONG opened = ::RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &raw);
    if (opened == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (opened != ERROR_SUCCESS) return opened;
    kit::RegKey key(raw);
    const LONG removed = ::RegDeleteValueA(key, kValueName);
    return removed == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : removed;
}

std::string RunningProgramPath() {
    // A name longer than the buffer comes back cut: grow the buffer until it fits.
    std::vector<char> name(MAX_PATH + 1);
    for (;;) {
        const DWORD got = ::GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (got == 0) return std::string();
        // A cut name fills the buffer, so a result clearly shorter than it is whole. The first
        // buffer of 261 accepts up to 259 characters; the next try has 522.
        if (got < name.size() - 1) return std::string(name.data(), got);
        // Doubling from 261 reaches 33,408, which is tried once before giving up with an empty
        // name.
        if (name.size() > 32768) return std::string();
        name.resize(name.size() * 2);
    }
}

}  // namespace logon
