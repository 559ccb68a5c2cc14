/*
 * Opens the program's settings key and moves text and number values in and out of it. An open call
 * must succeed first: on a closed store reads return nothing and writes return false. Reads go
 * through Query, which answers from the values_ map once ReadAllValues has filled it, and
 * otherwise asks the registry. The map is a snapshot that writes do not update; Close, with which
 * both open calls begin, empties it.
 */
#include "app/RegistryStore.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace app {

namespace {

constexpr const char* kSoftware = "Software";
constexpr const char* kVendor = "KOV Applications";
constexpr const char* kProgram = "KovDOK";

// Any failure, a missing key or denied access alike, comes back as an empty RegKey, which the
// callers test.
kit::RegKey Open(HKEY parent, const char* name) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, name, 0, KEY_READ, &key) != ERROR_SUCCESS) return kit::RegKey();
    return kit::RegKey(key);
}

// An existing key is simply opened, so this can run at every save; the class text counts only when
// the key is new.
kit::RegKey Create(HKEY parent, const char* name, REGSAM access) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(parent, name, 0, const_cast<char*>(RegistryStore::kKeyClass), REG_OPTION_NON_VOLATILE,
                          access, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return kit::RegKey();
    return kit::RegKey(key);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

RegistryStore::Opened RegistryStore::OpenForReading() {
    Close();
    kit::RegKey software = Open(HKEY_CURRENT_USER, kSoftware);
    if (!software) return Opened::NoSoftware;
    // The parent handle serves only to reach the next level; an opened key stays usable without
    // it.
    kit::RegKey vendor = Open(software, kVendor);
    if (!vendor) return Opened::NoProgramKey;
    key_ = Open(vendor, kProgram);
    return key_ ? Opened::Ok : Opened::NoProgramKey;
}

RegistryStore::Created RegistryStore::OpenForWriting() {
    Close();
    // Write access is enough here, since the only thing done in this key is creating the vendor's
    // key below it.
    kit::RegKey software = Create(HKEY_CURRENT_USER, kSoftware, KEY_WRITE);
    if (!software) return Created::SoftwareFailed;
    kit::RegKey vendor = Create(software, kVendor, KEY_ALL_ACCESS);
    if (!vendor) return Created::ProgramKeyFailed;
    key_ = Create(vendor, kProgram, KEY_ALL_ACCESS);
    return key_ ? Created::Ok : Created::ProgramKeyFailed;
}

bool RegistryStore::ReadAllValues() {
    values_.clear();
    haveAll_ = false;
    if (!key_) return false;
    DWORD count = 0, longestName = 0, longestData = 0;
    if (::RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                           &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    // The reported name length leaves out the terminator, hence the extra character. The extra
    // data byte keeps the buffer from being empty when no value has data.
    std::vector<char> name(longestName + 1);
    std::vector<char> data(longestData + 1);
    for (DWORD i = 0;; ++i) {
        // Both sizes are input and output: each call overwrites them with the lengths it
        // delivered, so they must start from the full capacity on every pass.
        DWORD nameLength = static_cast<DWORD>(name.size()), got = static_cast<DWORD>(data.size() - 1), type = 0;
        const LONG result = ::RegEnumValueA(key_, i, name.data(), &nameLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data.data()), &got);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS) {  // changed while it was listed (a value grew): read one by one
            values_.clear();
            return false;
        }
        Value& value = values_[Lower(std::string(name.data(), nameLength))];
        value.type = type;
        value.data.assign(data.data(), data.data() + got);
    }
    // Set only after the listing reached its end, so a partial map is never taken for the whole
    // key.
    haveAll_ = true;
    return true;
}

// The result points into values_ or into the caller's scratch, so it must be used before either
// changes or goes away.
const RegistryStore::Value* RegistryStore::Query(const std::string& name, Value& scratch) const {
    if (haveAll_) {
        const auto found = values_.find(Lower(name));
        return found == values_.end() ? nullptr : &found->second;
    }
    // One query for the usual value; a longer one is read again with the size it reported.
    std::vector<char>& data = scratch.data;
    DWORD got = 1024;
    data.assign(got, '\0');
    LONG result =
        ::RegQueryValueExA(key_, name.c_str(), nullptr, &scratch.type, reinterpret_cast<BYTE*>(data.data()), &got);
    // For a value of 1500 bytes the first call fails and sets got to 1500, which sizes the second.
    // If the value grows again in between, the read counts as absent.
    if (result == ERROR_MORE_DATA) {
        data.assign(got, '\0');
        result = ::RegQueryValueExA(key_, name.c_str(), nullptr, &scratch.type, reinterpret_cast<BYTE*>(data.data()),
                                    &got);
    }
    if (result != ERROR_SUCCESS) return nullptr;
    // Drops the unused rest of the buffer; ReadNumber relies on the exact size, and a DWORD must
    // come out as 4 bytes, not 1024.
    data.resize(std::min<std::size_t>(got, data.size()));
    return &scratch;
}

std::optional<std::string> RegistryStore::ReadTextUpTo(const std::string& name, std::size_t capacity) {
    Value scratch;
    const Value* value = key_ ? Query(name, scratch) : nullptr;
    // Expandable text is returned as stored, with its %variables% unexpanded.
    if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ)) return std::nullopt;
    std::string text(value->data.begin(), value->data.end());
    if (text.size() > capacity) text.resize(capacity);
    // Stored text may or may not include its terminator: "abc" with one is 4 bytes, and both forms
    // come out as 3 characters.
    const std::size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return text;
}

std::optional<std::uint32_t> RegistryStore::ReadNumber(const std::string& name) {
    Value scratch;
    const Value* value = key_ ? Query(name, scratch) : nullptr;
    if (!value || value->type != REG_DWORD || value->data.size() != sizeof(DWORD)) return std::nullopt;
    DWORD number = 0;
    std::memcpy(&number, value->data.data(), sizeof number);
    return number;
}

bool RegistryStore::WriteText(const std::string& name, const std::string& text) {
    if (!key_) return false;
    // The size counts the terminator: a value stored without one is misread by other readers of the
    // key (an empty one most of all, which some show with the bytes that follow it).
    return ::RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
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

// The registry normally writes to disk lazily; this waits until the key's changes are there.
void RegistryStore::Flush() {
    if (key_) ::RegFlushKey(key_);
}

}  // namespace app
