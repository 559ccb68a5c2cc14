/*
 * Loads an icon at the image size that suits a cell. LoadIconImage first gathers the widths the
 * file offers, from the directory of an icon file or from a group resource of a module, lets the
 * layout code choose among them, and then has the system extract that size. Widths that cannot be
 * read come back as an empty list, and the extraction is still tried.
 */
#include "items/IconImage.h"

#include <cstdint>
#include <cstring>

#include "layout/DpiScale.h"

namespace items {

namespace {

// An icon directory: six bytes of head, then one entry per image of `entrySize` bytes whose first
// byte is the width (0 for 256).
std::vector<int> DirectoryWidths(const std::uint8_t* bytes, std::size_t size, std::size_t entrySize) {
    std::vector<int> widths;
    if (size < 6 || bytes[2] != 1 || bytes[3] != 0) return widths;  // type 1: icons
    const std::size_t count = static_cast<std::size_t>(bytes[4] | (bytes[5] << 8));
    // The count comes from the file, so the loop also stops at the last entry that lies whole
    // within `size`. Entries take 16 bytes in an icon file but 14 in a group resource, which ends
    // in a two-byte id instead of a four-byte offset.
    for (std::size_t i = 0; i < count && 6 + (i + 1) * entrySize <= size; ++i) {
        const int width = bytes[6 + i * entrySize];
        widths.push_back(width == 0 ? 256 : width);
    }
    return widths;
}

bool IsIconFileName(const std::string& file) {
    if (file.size() < 4) return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".ico";
}

std::vector<int> IconFileWidths(const std::string& file) {
    HANDLE f = ::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return {};
    std::uint8_t head[6 + 16 * 255] = {};  // the count is a byte in practice; more are not read
    DWORD read = 0;
    const BOOL ok = ::ReadFile(f, head, sizeof head, &read, nullptr);
    ::CloseHandle(f);
    return ok ? DirectoryWidths(head, read, 16) : std::vector<int>();
}

struct GroupSearch {
    int wanted = 0, seen = 0;
    bool found = false;
    std::string name;  // a name lives only during its call
    WORD id = 0;
};

BOOL CALLBACK NextGroup(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
    auto* search = reinterpret_cast<GroupSearch*>(param);
    // Counts groups from 0: with `wanted` 2, the first two calls continue and the third records
    // its group and ends the enumeration.
    if (search->seen++ < search->wanted) return TRUE;
    if (IS_INTRESOURCE(name))
        search->id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    else
        search->name = name;
    search->found = true;
    return FALSE;
}

std::vector<int> ModuleWidths(const std::string& file, int index) {
    // Mapped as data only, so none of the module's code runs.
    HMODULE module = ::LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return {};
    std::vector<int> widths;
    LPCSTR group = nullptr;
    GroupSearch search;
    if (index < 0) {
        group = MAKEINTRESOURCEA(-index);
    } else {
        search.wanted = index;
        ::EnumResourceNamesA(module, RT_GROUP_ICON, &NextGroup, reinterpret_cast<LONG_PTR>(&search));
        // The id stays 0 for a group known by name. The pointer then leads into `search`, which
        // must outlive the lookup below.
        if (search.found) group = search.id ? MAKEINTRESOURCEA(search.id) : search.name.c_str();
    }
    if (group) {
        if (HRSRC found = ::FindResourceA(module, group, RT_GROUP_ICON)) {
            const HGLOBAL loaded = ::LoadResource(module, found);
            const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
            // The widths are copied out here because `bytes` points into the module, which is
            // released below.
            if (bytes) widths = DirectoryWidths(static_cast<const std::uint8_t*>(bytes), ::SizeofResource(module, found), 14);
        }
    }
    ::FreeLibrary(module);
    return widths;
}

}  // namespace

std::vector<int> IconImageWidths(const std::string& file, int index) {
    // An icon file holds a single icon, so any other index has no widths.
    if (IsIconFileName(file)) return index == 0 ? IconFileWidths(file) : std::vector<int>();
    return ModuleWidths(file, index);
}

HICON LoadIconImage(const std::string& file, int index, int iconSize) {
    const int size = layout::IconImageToAsk(iconSize, IconImageWidths(file, index));
    HICON icon = nullptr;
    const UINT made = ::PrivateExtractIconsA(file.c_str(), index, size, size, &icon, nullptr, 1, 0);
    // The call returns 0xFFFFFFFF when the file is not found, so testing for zero alone would miss
    // that.
    if (made == 0 || made == 0xFFFFFFFF) return nullptr;
    return icon;
}

}  // namespace items
