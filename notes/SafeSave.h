// Saving a file so that a failure at any moment leaves the previous one whole: the bytes go into a
// new file beside it, every write is checked, and only a complete, flushed file replaces the old.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace notes {

// The file operations a save needs; the shell implements them with the platform's calls.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    // Makes a new, empty file in the folder of `target` and opens it for writing; its path, or
    // empty when none can be made there.
    virtual std::string CreateBeside(const std::string& target) = 0;
    // Writes to the open file; the number of bytes written.
    virtual std::size_t Write(const std::uint8_t* data, std::size_t size) = 0;
    // Puts what was written on the disk and closes the file; false when either failed.
    virtual bool FlushAndClose() = 0;
    // Closes the open file after a failure, if it is still open.
    virtual void Abandon() = 0;
    // Puts `from` in the place of `to`, which may or may not exist.
    virtual bool Replace(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) = 0;
};

enum class SaveResult { Saved, CannotCreate, WriteFailed, ReplaceFailed };

// The largest piece handed to one Write.
constexpr std::size_t kSaveChunk = 64 * 1024;

SaveResult SaveReplacing(SaveFiles& files, const std::string& target, const std::vector<std::uint8_t>& bytes);

// Whether a file name is one the new files of a save get ("kov", one to four hexadecimal digits,
// ".tmp", in any case): what a save ended part-way leaves behind.
bool IsSaveLeftoverName(std::string_view name);

}  // namespace notes
