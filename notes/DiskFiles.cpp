/*
 * Carries out the disk steps of a save, clears what interrupted saves left, and reads the start of
 * a file. A DiskFiles object holds at most one open file: CreateBeside opens it, Write fills it,
 * and FlushAndClose or Abandon ends it. The file is opened without sharing, so it must be closed
 * before Replace can rename it over the target. SaveFileReplacing hands such an object to
 * SaveReplacing, and the destructor closes a handle still open.
 */
#include "notes/DiskFiles.h"

#include <algorithm>

namespace notes {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/:");
    // The separator is kept, so a file name can be appended directly: "C:notes.dat" gives "C:",
    // and a bare "notes.dat" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

DiskFiles::~DiskFiles() { Abandon(); }

std::string DiskFiles::CreateBeside(const std::string& target) {
    // Closes a handle left from an earlier call, which would otherwise leak; the file itself stays
    // on disk.
    Abandon();
    std::string folder = FolderOf(target);
    if (folder.empty()) folder = ".";
    // GetTempFileNameA writes a path of up to MAX_PATH characters and fails for a longer folder.
    char name[MAX_PATH + 1] = {};
    if (folder.size() >= MAX_PATH - 14 || !::GetTempFileNameA(folder.c_str(), "kov", 0, name)) return {};
    // Given the number 0, GetTempFileNameA has already created an empty file under this name. That
    // is why it is opened with CREATE_ALWAYS, and why it is deleted if the open fails.
    file_ = ::CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) {
        ::DeleteFileA(name);
        return {};
    }
    return name;
}

std::size_t DiskFiles::Write(const std::uint8_t* data, std::size_t size) {
    if (file_ == INVALID_HANDLE_VALUE) return 0;
    DWORD wrote = 0;
    if (!::WriteFile(file_, data, static_cast<DWORD>(size), &wrote, nullptr)) return 0;
    return wrote;
}

bool DiskFiles::FlushAndClose() {
    if (file_ == INVALID_HANDLE_VALUE) return false;
    const bool flushed = ::FlushFileBuffers(file_) != 0;
    // The handle is closed even when the flush failed; the two results are combined only
    // afterwards.
    const bool closed = ::CloseHandle(file_) != 0;
    file_ = INVALID_HANDLE_VALUE;
    return flushed && closed;
}

void DiskFiles::Abandon() {
    if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}

bool DiskFiles::Replace(const std::string& from, const std::string& to) {
    // A read-only file is not replaced, whatever the file system would allow.
    const DWORD attributes = ::GetFileAttributesA(to.c_str());
    // A missing target reports INVALID_FILE_ATTRIBUTES, which has every bit set, so without the
    // first test a first save would be refused as read-only.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    // One rename that replaces the old file: never a moment without a notes file. (ReplaceFileA
    // is two steps on some systems: a bar killed between them left no file at all.)
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void DiskFiles::Remove(const std::string& path) { ::DeleteFileA(path.c_str()); }

SaveResult SaveFileReplacing(const std::string& target, const std::vector<std::uint8_t>& bytes) {
    DiskFiles files;
    return SaveReplacing(files, target, bytes);
}

int RemoveSaveLeftovers(const std::string& folder) {
    FILETIME started{}, exited{}, kernel{}, user{};
    if (folder.empty() || !::GetProcessTimes(::GetCurrentProcess(), &started, &exited, &kernel, &user)) return 0;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "kov*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int removed = 0;
    do {
        // The continue jumps to the loop's condition, so FindNextFileA still advances past a
        // skipped entry. A file last written exactly at the process's start time is kept.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsSaveLeftoverName(found.cFileName) ||
            ::CompareFileTime(&found.ftLastWriteTime, &started) >= 0)
            continue;
        if (::DeleteFileA((folder + found.cFileName).c_str())) ++removed;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return removed;
}

std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, DWORD access, std::size_t limit) {
    HANDLE file = ::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    DWORD sizeHigh = 0;
    const DWORD size = ::GetFileSize(file, &sizeHigh);
    // When the size is unknown or at least 4 GB, the limit alone decides how much to ask for.
    const std::size_t wanted = (size == INVALID_FILE_SIZE || sizeHigh != 0) ? limit : std::min<std::size_t>(size, limit);
    bytes.resize(wanted);
    std::size_t got = 0;
    while (got < wanted) {
        DWORD n = 0;
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(wanted - got, 1 << 20));
        // Reading stops at an error or at the end of the file, and the bytes read so far are still
        // returned; nullopt means only that the open failed.
        if (!::ReadFile(file, bytes.data() + got, piece, &n, nullptr) || n == 0) break;
        got += n;
    }
    ::CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

}  // namespace notes
