// What Windows reads from the three files before the program runs: the manifest of KovDOK.exe,
// the version of every file, and the sizes of the program and group icons.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resource.h"
#include "support/LaunchRecord.h"

namespace {

// A file of the program opened for its resources only.
class ResourceFile {
public:
    // Loading as a data file maps the file without running its code or resolving its imports, so
    // another program's EXE can be read from the test process.
    explicit ResourceFile(const std::string& name)
        : path_(winetest::ModuleDirectory() + name),
          module_(::LoadLibraryExA(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~ResourceFile() {
        if (module_) ::FreeLibrary(module_);
    }
    // The destructor frees the module, so a copy would free the same handle a second time.
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    // Null when the file could not be loaded. Tests assert on it before calling Bytes, because
    // FindResourceA with a null module searches the running test program instead.
    HMODULE Module() const { return module_; }
    const std::string& Path() const { return path_; }

    // The bytes of one resource; empty when there is none.
    std::string Bytes(LPCSTR type, LPCSTR name) const {
        // FindResourceA takes the name before the type, the reverse of this method's own
        // parameters.
        HRSRC found = ::FindResourceA(module_, name, type);
        if (!found) return std::string();
        HGLOBAL loaded = ::LoadResource(module_, found);
        const char* data = static_cast<const char*>(::LockResource(loaded));
        // The bytes belong to the mapped module, so they are copied out with their explicit size;
        // binary resources such as icon groups contain zero bytes.
        return data ? std::string(data, ::SizeofResource(module_, found)) : std::string();
    }

private:
    // Must stay declared before module_: members are initialised in declaration order, and the
    // load uses this path.
    std::string path_;
    HMODULE module_;
};

TEST(FileResources, ManifestDeclaresWindowsVersionsControlsDpiAndCodePage) {
    ResourceFile exe("KovDOK.exe");
    ASSERT_TRUE(exe.Module()) << exe.Path();
    const std::string manifest = exe.Bytes(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1));  // RT_MANIFEST, the process's
    ASSERT_FALSE(manifest.empty());
    // These are plain substring searches, so quotes and spacing in the manifest must match
    // exactly.
    for (const char* needed : {
             "<requestedExecutionLevel level=\"asInvoker\"",
             "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
             "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
             "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
             ">PerMonitorV2</dpiAwareness>",
             ">true/pm</dpiAware>",
             ">UTF-8</activeCodePage>",
         })
        EXPECT_NE(manifest.find(needed), std::string::npos) << needed;
}

// The loader took the manifest: this process's controls come from the side-by-side version 6
// (the library without the manifest is the system folder's version 5).
TEST(FileResources, CommonControlsSixAreActive) {
    // A bare name is resolved through the process's activation context, so the path of the module
    // that comes back shows which version the manifest selected.
    HMODULE controls = ::LoadLibraryA("comctl32.dll");
    ASSERT_TRUE(controls);
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(controls, path, sizeof path);
    ::FreeLibrary(controls);
    std::string lower(path);
    // The cast to unsigned char comes first because tolower is undefined for negative values,
    // which a path character above 127 can be.
    for (char& c : lower) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << path;
    EXPECT_NE(lower.find("common-controls"), std::string::npos) << path;
}

// Failures come back as text in parentheses, which matches no expected value, so a failed
// comparison prints the step that went wrong.
std::string VersionText(const std::string& path, const char* name) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return "(no version resource)";
    std::vector<char> block(size);
    if (!::GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return "(unreadable)";
    void* value = nullptr;
    UINT length = 0;
    // Strings are looked up under one fixed language and code page block; a file that stores them
    // under a different one reads as "(missing)".
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!::VerQueryValueA(block.data(), key.c_str(), &value, &length) || length == 0) return "(missing)";
    // The value points into block, so it has to be copied before the vector goes away.
    return std::string(static_cast<const char*>(value));
}

TEST(FileResources, EveryFileCarriesProductVersionDescriptionAndCopyright) {
    const struct {
        const char* file;
        const char* description;
    } files[] = {
        {"KovDOK.exe", "KovDOK launcher bar"},
        {"KOVKH32.DLL", "KovDOK keyboard hook"},
        {"KOVDOK16.EXE", "KovDOK icon library"},
    };
    for (const auto& f : files) {
        const std::string path = winetest::ModuleDirectory() + f.file;
        // The comparisons below do not name the file themselves; the trace adds it to their
        // failure messages.
        SCOPED_TRACE(f.file);
        EXPECT_EQ(VersionText(path, "ProductName"), "KovDOK");
        EXPECT_EQ(VersionText(path, "ProductVersion"), "6.01");
        EXPECT_EQ(VersionText(path, "FileVersion"), "6.01");
        EXPECT_EQ(VersionText(path, "FileDescription"), f.description);
        EXPECT_EQ(VersionText(path, "OriginalFilename"), f.file);
        EXPECT_EQ(VersionText(path, "LegalCopyright").rfind("Copyright", 0), 0u);
    }
}

#pragma pack(push, 2)
// Packing to 2 bytes makes an entry 14 bytes, as stored in the resource. Default alignment would
// pad it to 16, and each entry after the first would be read from the wrong place.
struct GroupIconEntry {  // one image of an icon group resource
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// Width and colour depth of every image of an icon group (256 pixels is stored as 0).
std::set<std::pair<int, int>> IconImages(const ResourceFile& file, int id) {
    const std::string group = file.Bytes(MAKEINTRESOURCEA(14), MAKEINTRESOURCEA(id));  // RT_GROUP_ICON
    std::set<std::pair<int, int>> images;
    // A 6-byte header precedes the entries, with the image count in its last two bytes.
    if (group.size() < 6) return images;
    const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    // The size check stops at the last whole entry if the count promises more than the data holds:
    // five images need 6 + 5 * 14 = 76 bytes.
    for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(GroupIconEntry) <= group.size(); ++i) {
        GroupIconEntry e;
        memcpy(&e, group.data() + 6 + i * sizeof e, sizeof e);
        images.insert({e.width == 0 ? 256 : e.width, e.bitCount});
    }
    return images;
}

TEST(FileResources, ProgramAndGroupIconsHoldEverySizeInFullColour) {
    // Whole sets are compared, so an extra size or another colour depth fails just as a missing
    // image does.
    const std::set<std::pair<int, int>> expected = {{16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32}};
    ResourceFile exe("KovDOK.exe");
    ResourceFile library("KOVDOK16.EXE");
    ASSERT_TRUE(exe.Module() && library.Module());
    EXPECT_EQ(IconImages(exe, IDI_PROGRAM), expected);
    EXPECT_EQ(IconImages(exe, IDI_KOVGROUP), expected);
    EXPECT_EQ(IconImages(library, 1), expected);  // the program's picture
    EXPECT_EQ(IconImages(library, 9), expected);  // the group's picture

    // Each size loads as an icon of that size.
    for (int size : {16, 24, 32, 48, 256}) {
        // Loaded without LR_SHARED, so the icon belongs to the test and is destroyed at the end of
        // each round.
        HICON icon = static_cast<HICON>(
            ::LoadImageA(exe.Module(), MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, size, size, 0));
        ASSERT_TRUE(icon) << size;
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        // An icon without a colour bitmap is measured by its mask. Only the width is compared, as
        // a monochrome mask is twice the icon's height.
        BITMAP bitmap{};
        ::GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        // GetIconInfo creates new bitmaps for the caller, so destroying the icon does not release
        // them.
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
        ::DestroyIcon(icon);
    }
}

}  // namespace
