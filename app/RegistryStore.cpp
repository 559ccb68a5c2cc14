#include "app/RegistryStore.h"

#include <vector>

namespace {

constexpr const char* kSoftware = "Software";
constexpr const char* kVendor = "KOV Applications";
constexpr const char* kProgram = "KovDOK";

kit::RegKey Open(HKEY parent, const char* name) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, name, 0, KEY_READ, &key) != ERROR_SUCCESS) return kit::RegKey();
    return kit::RegKey(key);
}

kit::RegKey Create(HKEY parent, const char* name, REGSAM access) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(parent, name, 0, const_cast<char*>(RegistryStore::kKeyClass), REG_OPTION_NON_VOLATILE,
                          access, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return kit::RegKey();
    return kit::RegKey(key);
}

}  // namespace

RegistryStore::Opened RegistryStore::OpenForReading() {
    key_.reset();
    kit::RegKey software = Open(HKEY_CURRENT_USER, kSoftware);
    if (!software) return Opened::NoSoftware;
    kit::RegKey vendor = Open(software, kVendor);
    if (!vendor) return Opened::NoProgramKey;
    key_ = Open(vendor, kProgram);
    return key_ ? Opened::Ok : Opened::NoProgramKey;
}

RegistryStore::Created RegistryStore::OpenForWriting() {
    key_.reset();
    kit::RegKey software = Create(HKEY_CURRENT_USER, kSoftware, KEY_WRITE);
    if (!software) return Created::SoftwareFailed;
    kit::RegKey vendor = Create(software, kVendor, KEY_ALL_ACCESS);
    if (!vendor) return Created::ProgramKeyFailed;
    key_ = Create(vendor, kProgram, KEY_ALL_ACCESS);
    return key_ ? Created::Ok : Created::ProgramKeyFailed;
}

std::optional<std::string> RegistryStore::ReadTextUpTo(const std::string& name, std::size_t capacity) {
    if (!key_) return std::nullopt;
    // One query for the usual value; a longer one is read whole with the size it reported, then cut.
    DWORD type = 0, got = 1024;
    std::vector<char> data(got + 1, '\0');
    LONG result = ::RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
    if (result == ERROR_MORE_DATA) {
        data.assign(got + 1, '\0');
        result = ::RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
    }
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    if (got > data.size() - 1) got = static_cast<DWORD>(data.size() - 1);
    std::string text(data.data(), got);
    if (text.size() > capacity) text.resize(capacity);
    const std::size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return text;
}

std::optional<std::uint32_t> RegistryStore::ReadNumber(const std::string& name) {
    if (!key_) return std::nullopt;
    DWORD type = 0, value = 0, size = sizeof value;
    if (::RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return std::nullopt;
    return value;
}

bool RegistryStore::WriteText(const std::string& name, const std::string& text) {
    if (!key_) return false;
    // The text's own length: the terminator is not stored.
    return ::RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                            static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

bool RegistryStore::WriteNumber(const std::string& name, std::uint32_t value) {
    if (!key_) return false;
    const DWORD data = value;
    return ::RegSetValueExA(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data) ==
           ERROR_SUCCESS;
}

void RegistryStore::DeleteValue(const std::string& name) {
    if (key_) ::RegDeleteValueA(key_, name.c_str());
}

void RegistryStore::Flush() {
    if (key_) ::RegFlushKey(key_);
}
