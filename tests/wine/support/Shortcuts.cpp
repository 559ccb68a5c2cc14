/*
 * Lists a folder's files and reads shortcuts back through COM. ReadShortcuts and RemoveFolder both
 * take their names from FilesOf and simply join folder and name, so the folder passed in must end
 * in a backslash. A shortcut that cannot be loaded still appears in the result, with only its file
 * name filled in.
 */
#include "support/Shortcuts.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

namespace winetest {

std::string ProgramsFolder() {
    char path[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathA(nullptr, CSIDL_PROGRAMS, nullptr, 0, path))) return {};
    std::string folder = path;
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

namespace {
// Returns bare names. Leaving out directories also drops the "." and ".." entries that "*"
// matches; sorting makes the order independent of the file system.
std::vector<std::string> FilesOf(const std::string& folder, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

std::vector<Shortcut> ReadShortcuts(const std::string& folder) {
    std::vector<Shortcut> shortcuts;
    const HRESULT init = ::CoInitialize(nullptr);
    for (const std::string& name : FilesOf(folder, "*.lnk")) {
        Shortcut s;
        s.file = name;
        IShellLinkA* link = nullptr;
        if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                         reinterpret_cast<void**>(&link)))) {
            IPersistFile* file = nullptr;
            if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
                WCHAR wide[MAX_PATH * 2] = {};
                ::MultiByteToWideChar(CP_ACP, 0, (folder + name).c_str(), -1, wide, MAX_PATH * 2);
                if (SUCCEEDED(file->Load(wide, STGM_READ))) {
                    char text[2048] = {};
                    if (SUCCEEDED(link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH))) s.target = text;
                    // Four getters share the buffer, so it is emptied between them to keep one
                    // field's text out of the next.
                    text[0] = '\0';
                    if (SUCCEEDED(link->GetArguments(text, sizeof text))) s.arguments = text;
                    text[0] = '\0';
                    if (SUCCEEDED(link->GetWorkingDirectory(text, sizeof text))) s.directory = text;
                    text[0] = '\0';
                    if (SUCCEEDED(link->GetDescription(text, sizeof text))) s.description = text;
                }
                file->Release();
            }
            link->Release();
        }
        shortcuts.push_back(s);
    }
    // S_FALSE, for a thread already initialised, also counts as success and needs its own
    // CoUninitialize; a failed CoInitialize must not be balanced.
    if (SUCCEEDED(init)) ::CoUninitialize();
    return shortcuts;
}

void RemoveFolder(const std::string& folder) {
    // Subfolders are not among the names, and RemoveDirectoryA fails on a folder that is not
    // empty, so such a folder stays.
    for (const std::string& name : FilesOf(folder, "*")) ::DeleteFileA((folder + name).c_str());
    ::RemoveDirectoryA(folder.c_str());
}

}  // namespace winetest
