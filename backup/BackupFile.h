// The backup file: every value of the settings key, the notes file and the icon cache file in one
// UTF-8 text of our own. Pure: the shell reads the key and the files and writes them back.
//
//   KovDOK backup 1
//   made 2026-12-19 20:15:07
//   value 1 NumApps 12%00
//   value 1 APP0 ICON=C:\WINDOWS\NOTEPAD.EXE,...%00
//   file KOV_DOK.NOT <the file's bytes in base64>
//   file KOV_DOK.BCF <base64>
//   end 6 1a2b3c4d
//
// The first line names the format and its version. A value line holds the value's registry type
// (decimal), its name and its data, both as bytes with every byte below 0x21, 0x7F, '%' and any byte
// that is not part of a UTF-8 character written %XX (hex), so that names and texts in any script stay
// readable. A file line holds one file of the data folder by name. The last line counts the lines
// between the first and itself and holds the CRC-32 of all lines before it (each with its LF): a file
// cut short or edited is refused whole.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backup {

constexpr int kBackupVersion = 1;
constexpr const char* kBackupMagic = "KovDOK backup";

struct StoredValue {
    std::uint32_t type = 0;         // REG_SZ 1, REG_DWORD 4, ...
    std::string name;
    std::vector<std::uint8_t> data;  // exactly as the registry holds it
    bool operator==(const StoredValue& o) const { return type == o.type && name == o.name && data == o.data; }
};

struct StoredFile {
    std::string name;  // a plain file name in the data folder
    std::vector<std::uint8_t> data;
    bool operator==(const StoredFile& o) const { return name == o.name && data == o.data; }
};

struct Backup {
    std::string made;  // "YYYY-MM-DD hh:mm:ss", local time
    std::vector<StoredValue> values;
    std::vector<StoredFile> files;
};

std::string WriteBackup(const Backup& backup);

// What a file that cannot be restored is, in words for the user.
struct BackupError {
    enum Kind { Foreign, NewerVersion, Damaged } kind;
    std::string message;
};

struct ParsedBackup {
    std::optional<Backup> backup;
    std::optional<BackupError> error;
};
ParsedBackup ReadBackup(std::string_view text);

// What a backup holds, for the question before a restore.
struct BackupSummary {
    std::string made;
    std::vector<std::string> groups;  // titles of the group items, in the stored order
    int items = 0;                    // every stored item, groups and tools included
    int notes = 0;
    bool icons = false;               // the icon cache file is in it
};
BackupSummary SummarizeBackup(const Backup& backup);
// The question: what the file holds and what a restore does.
std::string RestoreQuestion(const BackupSummary& summary, const std::string& undoFile);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace backup
