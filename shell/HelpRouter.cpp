/*
 * Opens the help by testing at each call which files are there and letting ChooseHelpRoute pick
 * the way. The viewer gets the .HLP file and the context number directly, while the HTML document
 * is reached through a small page written to the temporary folder and handed to the shell. Open
 * and OpenContents ignore the stored context; it counts only when OpenAtContext passes it on.
 */
#include "shell/HelpRouter.h"

#include <shellapi.h>

#include <utility>

#include "kit/MessageBox.h"
#include "resource.h"
#include "shell/HelpTarget.h"

namespace shell {
namespace {

bool FileThere(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // A directory of that name does not count as the file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ViewerThere() {
    char found[MAX_PATH + 1] = {};
    return ::SearchPathA(nullptr, "winhlp32.exe", nullptr, MAX_PATH, found, nullptr) != 0;
}

// Writes the page that carries the anchor into the temporary folder; empty on failure.
std::string WriteRedirect(const std::string& url) {
    char temp[MAX_PATH + 1] = {};
    const DWORD n = ::GetTempPathA(MAX_PATH, temp);
    // With a buffer too small the call returns the size it needs, and temp then holds no usable
    // path.
    if (n == 0 || n > MAX_PATH) return {};
    const std::string path = std::string(temp) + "KOV_DOK_HELP.HTM";
    // The name is fixed and CREATE_ALWAYS empties an older page, so one file serves every context.
    // The share mode is 0, so the handle must be closed before the browser can read the page.
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                      nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    const std::string page = HelpRedirectPage(url);
    DWORD written = 0;
    const bool ok = ::WriteFile(file, page.data(), static_cast<DWORD>(page.size()), &written, nullptr) &&
                    written == page.size();
    ::CloseHandle(file);
    return ok ? path : std::string();
}

}  // namespace

HelpRouter::HelpRouter(std::string programDir, OpenFailed openFailed)
    : programDir_(std::move(programDir)), openFailed_(std::move(openFailed)), context_(HELP_START_PAGE) {}

void HelpRouter::Open(HWND owner, int context) const {
    const std::string hlp = programDir_ + kHelpViewerFile;
    const std::string document = programDir_ + kHelpHtmlFile;
    switch (ChooseHelpRoute(FileThere(hlp), ViewerThere(), FileThere(document))) {
    case HelpRoute::Viewer:
        ::WinHelpA(owner, hlp.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(context));
        return;
    case HelpRoute::Missing:
        kit::ShowMessage(owner, "The help document was not found:\n" + document, "KovDOK Error", MB_OK | MB_ICONSTOP);
        return;
    case HelpRoute::Document: break;
    }
    const std::string url = HelpDocumentUrl(document, context);
    std::string target = WriteRedirect(url);
    if (target.empty()) target = document;  // no anchor, but the help all the same
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(owner, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute reports success as a value above 32. The callback gets the document's path, not
    // that of the temporary page.
    if (result <= 32 && openFailed_) openFailed_(static_cast<int>(result), document);
}

void HelpRouter::OpenContents(HWND owner) const {
    const std::string hlp = programDir_ + kHelpViewerFile;
    // On the other two routes Open chooses again, and it also shows the message for a missing
    // document.
    if (ChooseHelpRoute(FileThere(hlp), ViewerThere(), FileThere(programDir_ + kHelpHtmlFile)) == HelpRoute::Viewer) {
        ::WinHelpA(owner, hlp.c_str(), HELP_CONTENTS, 0);
        return;
    }
    Open(owner, HELP_START_PAGE);
}

}  // namespace shell
