// "Save Backup..." and "Restore Backup...": the settings key, the notes file and the icon cache
// file into one backup file, and back.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "backup/BackupFile.h"

namespace backup {

class BackupCommands {
public:
    // `dataFolder` (with its backslash) is read at each command, as the preferences may change it;
    // `saveAll` makes the key and the files what the bar holds; `restart` ends the bar without a
    // save and starts it again on what was restored.
    BackupCommands(HWND owner, const std::string& dataFolder, std::function<void()> saveAll,
                   std::function<void()> restart);

    void SaveBackup();     // asks where, then SaveTo
    void RestoreBackup();  // asks which file, then RestoreFrom
    // Every failure is shown here; false then.
    bool SaveTo(const std::string& path);
    // Refuses a foreign or damaged file, shows what it holds and asks; the state before is saved as
    // a backup of its own in the data folder before anything is replaced. False when refused,
    // declined or failed (all shown), true once restored and the restart asked for.
    bool RestoreFrom(const std::string& path);

    // The key and the data folder's files as they are now.
    Backup Collect() const;

private:
    bool WriteFile(const std::string& path, const Backup& b) const;
    // The files into their folder, then the key, value by value; the reason of a failure.
    std::string Apply(const Backup& b) const;

    HWND owner_;
    const std::string& dataFolder_;
    std::function<void()> saveAll_;
    std::function<void()> restart_;
};

}  // namespace backup
