/*
 * Moves the bar's state between its two homes, the settings key and the data folder, and one
 * backup file. Saving first has the bar write out what it holds, then collects key and files from
 * there and writes them as text. Restoring parses the chosen file completely, asks, saves the
 * present state as an undo file, and only then replaces files and key and asks for the restart.
 * That order matters: until the undo file is written, nothing of the backup has been applied.
 */
#include "backup/BackupCommands.h"

#include <commdlg.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "items/IconCacheFile.h"
#include "kit/Handles.h"
#include "kit/MessageBox.h"
#include "notes/DiskFiles.h"
#include "notes/NotesFile.h"

namespace backup {
namespace {

constexpr const char* kKey = "Software\\KOV Applications\\KovDOK";
constexpr const char* kCaption = "KovDOK Backup";
constexpr char kFileTypes[] = "KovDOK Backups (*.KBK)\0*.KBK\0All Files (*.*)\0*.*\0";
constexpr std::size_t kBackupReadLimit = 256u * 1024 * 1024;
constexpr std::size_t kNameCapacity = 1024;
// The files of the data folder a backup carries.
const char* const kDataFiles[] = {notes::kNotesFileName, items::kIconCacheFileName};

std::string Now(bool forFileName) {
    // The form for file names has no colons, which Windows does not allow there. The two forms
    // take 15 and 19 characters.
    SYSTEMTIME t{};
    ::GetLocalTime(&t);
    char text[32];
    std::snprintf(text, sizeof text, forFileName ? "%04u%02u%02u-%02u%02u%02u" : "%04u-%02u-%02u %02u:%02u:%02u",
                  t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return text;
}

std::optional<std::string> AskForFile(HWND owner, bool save) {
    // The zero fill ends the proposed name, as copy() adds no terminator; when opening, it leaves
    // the name field empty.
    std::vector<char> name(kNameCapacity, '\0');
    if (save) {
        const std::string initial = "KovDOK " + Now(true) + ".KBK";
        initial.copy(name.data(), initial.size());
    }
    OPENFILENAMEA ofn{};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = kFileTypes;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrDefExt = "KBK";
    ofn.lpstrTitle = save ? "Save Backup" : "Restore Backup";
    ofn.Flags = save ? OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // A cancelled dialog and one that fails both come back as no path, and the callers then do
    // nothing.
    if (!(save ? ::GetSaveFileNameA(&ofn) : ::GetOpenFileNameA(&ofn))) return std::nullopt;
    name.back() = '\0';
    return std::string(name.data());
}

// The text of a stored REG_SZ value without its terminators.
std::string TextOf(const StoredValue& v) {
    std::string text(v.data.begin(), v.data.end());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace

BackupCommands::BackupCommands(HWND owner, const std::string& dataFolder, std::function<void()> saveAll,
                               std::function<void()> restart)
    : owner_(owner), dataFolder_(dataFolder), saveAll_(std::move(saveAll)), restart_(std::move(restart)) {}

Backup BackupCommands::Collect() const {
    Backup b;
    b.made = Now(false);
    HKEY raw = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &raw) == ERROR_SUCCESS) {
        kit::RegKey key(raw);
        DWORD count = 0, longestName = 0, longestData = 0;
        ::RegQueryInfoKeyA(raw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                           &longestData, nullptr, nullptr);
        // The reported name length leaves out the terminator, which the enumeration needs room
        // for. The extra data byte keeps the buffer non-empty even when no value has data.
        std::vector<char> name(longestName + 2);
        std::vector<std::uint8_t> data(longestData + 1);
        for (DWORD i = 0; i < count; ++i) {
            // Both lengths go in as capacities and come back as the sizes of this value, so they
            // must be set again on each round.
            DWORD nameLength = static_cast<DWORD>(name.size()), dataLength = static_cast<DWORD>(data.size()), type = 0;
            if (::RegEnumValueA(raw, i, name.data(), &nameLength, nullptr, &type, data.data(), &dataLength) !=
                ERROR_SUCCESS)
                continue;
            // The data is kept byte for byte, with a text's terminators, so that Apply can write
            // back exactly what was stored.
            b.values.push_back(StoredValue{type, std::string(name.data(), nameLength),
                                           std::vector<std::uint8_t>(data.begin(), data.begin() + dataLength)});
        }
    }
    // A file that is not there is left out, and Apply takes that as the order to delete it.
    for (const char* file : kDataFiles)
        if (auto bytes = notes::ReadFileHead(dataFolder_ + file, GENERIC_READ, kBackupReadLimit))
            b.files.push_back(StoredFile{file, std::move(*bytes)});
    return b;
}

bool BackupCommands::WriteFile(const std::string& path, const Backup& b) const {
    const std::string text = WriteBackup(b);
    if (notes::SaveFileReplacing(path, std::vector<std::uint8_t>(text.begin(), text.end())) ==
        notes::SaveResult::Saved)
        return true;
    kit::ShowMessage(owner_, "The backup could not be written to\n" + path, kCaption, MB_OK | MB_ICONSTOP);
    return false;
}

void BackupCommands::SaveBackup() {
    if (const auto path = AskForFile(owner_, true)) SaveTo(*path);
}

void BackupCommands::RestoreBackup() {
    if (const auto path = AskForFile(owner_, false)) RestoreFrom(*path);
}

bool BackupCommands::SaveTo(const std::string& path) {
    // Collect reads the key and the disk, not the bar's memory, so unsaved changes would be
    // missing from the backup without this.
    if (saveAll_) saveAll_();  // what the bar holds, on disk first
    return WriteFile(path, Collect());
}

bool BackupCommands::RestoreFrom(const std::string& path) {
    const auto bytes = notes::ReadFileHead(path, GENERIC_READ, kBackupReadLimit);
    if (!bytes) {
        kit::ShowMessage(owner_, "The file could not be read:\n" + path, kCaption, MB_OK | MB_ICONSTOP);
        return false;
    }
    // The view borrows from bytes, but the parsed backup holds its own copies.
    const ParsedBackup parsed = ReadBackup(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // ReadBackup sets either the backup or the error, so the error can be read here without a
    // test.
    if (!parsed.backup) {
        kit::ShowMessage(owner_, parsed.error->message + "\n\nNothing was changed.", kCaption, MB_OK | MB_ICONSTOP);
        return false;
    }
    // Named before the question, because the question tells the user where the undo file will be.
    const std::string undo = dataFolder_ + "Before restore " + Now(true) + ".KBK";
    if (kit::ShowMessage(owner_, RestoreQuestion(SummarizeBackup(*parsed.backup), undo), kCaption,
                         MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Only after the Yes, so that declining writes nothing. The undo file must show the state at
    // this moment, hence the save before Collect.
    if (saveAll_) saveAll_();
    if (!WriteFile(undo, Collect())) {
        kit::ShowMessage(owner_, "Nothing was restored, as the present state could not be saved first.", kCaption,
                         MB_OK | MB_ICONSTOP);
        return false;
    }
    // An empty text means success; anything else is the reason, worded to follow the colon in the
    // message.
    const std::string failure = Apply(*parsed.backup);
    if (!failure.empty()) {
        kit::ShowMessage(owner_, "The backup could not be restored: " + failure +
                                     "\n\nWhat the bar held before is in\n" + undo,
                         kCaption, MB_OK | MB_ICONSTOP);
        return false;
    }
    // The running bar still holds the old state in memory, so it has to start again to show what
    // was restored.
    if (restart_) restart_();
    return true;
}

// Files go first: if one cannot be written, the settings key has not been touched yet.
std::string BackupCommands::Apply(const Backup& b) const {
    // The files go to the data folder the restored settings name.
    std::string folder = dataFolder_;
    // Registry names ignore case, so the comparison does too. Without a usable text value the
    // present data folder stays the target.
    for (const StoredValue& v : b.values)
        if (v.type == REG_SZ && ::lstrcmpiA(v.name.c_str(), "NotesPath") == 0 && !TextOf(v).empty())
            folder = TextOf(v);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    ::CreateDirectoryA(folder.c_str(), nullptr);
    // Only these names are written or deleted; a file of another name in the backup is passed
    // over.
    for (const char* name : kDataFiles) {
        const std::string target = folder + name;
        const StoredFile* file = nullptr;
        for (const StoredFile& f : b.files)
            if (f.name == name) file = &f;
        if (!file) {
            ::DeleteFileA(target.c_str());
            continue;
        }
        if (notes::SaveFileReplacing(target, file->data) != notes::SaveResult::Saved)
            return "the file " + target + " could not be written.";
    }

    HKEY raw = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &raw, nullptr) !=
        ERROR_SUCCESS)
        return "the settings key could not be opened.";
    kit::RegKey key(raw);
    // Values the backup does not hold go: the key becomes the backup's, value by value.
    std::vector<std::string> names;
    // Registry value names have at most 16383 characters, so a name and its terminator fit.
    std::vector<char> name(16384 + 1);
    // All names are gathered before the first deletion, since deleting during the enumeration
    // shifts the indexes and would skip values.
    for (DWORD i = 0;; ++i) {
        DWORD length = static_cast<DWORD>(name.size());
        if (::RegEnumValueA(raw, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name.data(), length);
    }
    for (const std::string& n : names) ::RegDeleteValueA(raw, n.c_str());
    // An empty value is written with no data pointer and length 0.
    for (const StoredValue& v : b.values)
        if (::RegSetValueExA(raw, v.name.c_str(), 0, v.type, v.data.empty() ? nullptr : v.data.data(),
                             static_cast<DWORD>(v.data.size())) != ERROR_SUCCESS)
            return "the setting " + v.name + " could not be written.";
    ::RegFlushKey(raw);
    return {};
}

}  // namespace backup
