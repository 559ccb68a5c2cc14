// The save procedure's file operations on the real disk, and whole-file reading.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "notes/SafeSave.h"

namespace notes {

class DiskFiles : public SaveFiles {
public:
    ~DiskFiles() override;
    std::string CreateBeside(const std::string& target) override;
    std::size_t Write(const std::uint8_t* data, std::size_t size) override;
    bool FlushAndClose() override;
    void Abandon() override;
    bool Replace(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// Saves `bytes` as `target` through a new file beside it (see SaveReplacing).
SaveResult SaveFileReplacing(const std::string& target, const std::vector<std::uint8_t>& bytes);

// At most `limit` bytes from the start of a file; nothing when it cannot be opened for `access`.
std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, DWORD access, std::size_t limit);

// Removes from `folder` the files that saves ended part-way left there: named as a save's new file
// is and last written before this process started, so that no save running now loses its file.
// Nothing else is touched. The number removed.
int RemoveSaveLeftovers(const std::string& folder);

// The folder part of a path, with its last backslash; empty when the path names none.
std::string FolderOf(const std::string& path);

}  // namespace notes
