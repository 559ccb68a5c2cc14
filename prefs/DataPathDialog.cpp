/*
 * Asks for a data folder and accepts only one in which a file could be made. OnInitDialog puts a
 * proposal into typed_, DoDataExchange carries typed_ to and from the edit field, and OnOK turns
 * it into a folder name and tests it with MakeWritableFolder. A refused entry leaves the dialog
 * open with the focus back in the field.
 */
#include "prefs/DataPathDialog.h"

#include <windows.h>

#include "app/StartupRules.h"
#include "kit/CodePages.h"
#include "kit/DataExchange.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace prefs {

namespace {

constexpr int kAppDataFolder = 0x001A;  // CSIDL_APPDATA
using GetFolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

}  // namespace

std::string ApplicationDataFolder() {
    // shell32 has it from Windows 2000 on; shfolder.dll brings it to older systems.
    for (const char* library : {"shell32.dll", "shfolder.dll"}) {
        // A library that is missing, or that lacks the call, passes the search on to the next one.
        HMODULE module = ::LoadLibraryA(library);
        if (!module) continue;
        auto getFolderPath =
            reinterpret_cast<GetFolderPathFn>(reinterpret_cast<void*>(::GetProcAddress(module, "SHGetFolderPathW")));
        wchar_t folder[MAX_PATH + 1] = {};
        const bool found = getFolderPath && SUCCEEDED(getFolderPath(nullptr, kAppDataFolder, nullptr, 0, folder));
        ::FreeLibrary(module);
        // The name lies in a local buffer, so it outlives the library freed above.
        if (found && folder[0]) return kit::FileNameFromWide(folder);
        if (getFolderPath) break;  // the system has the call and names no such folder
    }
    return {};
}

bool MakeWritableFolder(const std::string& folder) {
    // Too deep for the file names that go in it: nothing is made.
    if (folder.size() > MAX_PATH - 14) return false;
    // A folder that already exists counts as made. Another error ends the chain but is not yet the
    // verdict: the attributes read below decide.
    for (const std::string& step : app::FolderChain(folder))
        if (!::CreateDirectoryA(step.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) break;
    const DWORD attributes = ::GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    // A file made and removed again: the notes and the icon cache need no less.
    char probe[MAX_PATH + 1] = {};
    // With 0 as its number GetTempFileNameA creates the file itself, which is the proof of write
    // access. It takes folder names of at most MAX_PATH - 14 characters, 246, hence the limit at
    // the top.
    if (!::GetTempFileNameA(folder.c_str(), "KOV", 0, probe)) return false;
    ::DeleteFileA(probe);
    return true;
}

DataPathDialog::DataPathDialog(const std::string& programDirectory)
    : kit::Dialog(IDD_DATA_PATH), programDirectory_(programDirectory) {}

bool DataPathDialog::OnInitDialog() {
    // Set before the base class runs, so that an exchange started there already finds the
    // proposal.
    typed_ = app::ProposedDataFolder(ApplicationDataFolder(), programDirectory_);
    return kit::Dialog::OnInitDialog();
}

void DataPathDialog::DoDataExchange(kit::DataExchange& dx) {
    dx.Text(IDC_DATA_PATH, typed_, app::kDataPathInputCapacity);
}

void DataPathDialog::OnOK() {
    if (!UpdateData(true)) return;
    // True for an empty entry as well as for one of blanks and tabs only.
    if (typed_.find_first_not_of(" \t") == std::string::npos) {
        kit::ShowMessage(Handle(), "Please enter the folder where KovDOK may keep its data.", "KovDOK Error",
                         MB_OK | MB_ICONEXCLAMATION);
        ::SetFocus(Item(IDC_DATA_PATH));
        return;
    }
    const std::string folder = app::NotesPathFromInput(typed_);
    if (!MakeWritableFolder(folder)) {
        kit::ShowMessage(Handle(),
                         "KovDOK cannot create or write a file in the folder\n" + folder +
                             "\n\nPlease choose another folder.",
                         "KovDOK Error", MB_OK | MB_ICONEXCLAMATION);
        ::SetFocus(Item(IDC_DATA_PATH));
        return;
    }
    // Stored only after the folder has passed, so Path() stays empty when the dialog is cancelled.
    path_ = folder;
    End(IDOK);
}

}  // namespace prefs
