#include "app/SingleBar.h"

#include <string>

#include "keyhook/BringForward.h"
#include "kit/MessageBox.h"

namespace app {

namespace {

constexpr const char* kMark = "KovDOK.RunningBar";
// A bar that is starting has its window within a moment; one that is closing ends within its save.
// Past this, the copy gives up rather than start a second bar.
constexpr DWORD kLongestWaitMs = 20000;
constexpr DWORD kStepMs = 100;

// Per user: the settings are the user's. Mutex names are per session already.
std::string MutexName() {
    char user[257] = {};
    DWORD size = sizeof user;
    std::string name = "KovDOK.Bar";
    if (::GetUserNameA(user, &size)) name += std::string(".") + user;
    return name;
}

struct Search {
    DWORD ownProcess;
    HWND found;
};

BOOL CALLBACK FindMarked(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(hwnd, &process);
    if (process == search->ownProcess || !::GetPropA(hwnd, kMark)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

HWND RunningBar() {
    Search search{::GetCurrentProcessId(), nullptr};
    ::EnumWindows(&FindMarked, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

SingleBar::~SingleBar() {
    if (owned_) ::ReleaseMutex(mutex_);
}

bool SingleBar::Claim() {
    mutex_.reset(::CreateMutexA(nullptr, TRUE, MutexName().c_str()));
    // Without the mutex nothing can be told apart: a bar is better than none.
    if (!mutex_) return true;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return owned_ = true;
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (keyhook::BringBarForward(RunningBar())) return false;
        // The other copy ended (or was ended) before its bar could be found: this one is the bar now.
        const DWORD waited = ::WaitForSingleObject(mutex_, kStepMs);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return owned_ = true;
        if (::GetTickCount() - start >= kLongestWaitMs) break;
    }
    kit::ShowMessage(nullptr, "KovDOK is running already, but its bar could not be brought forward.", "KovDOK",
                     MB_OK | MB_ICONINFORMATION);
    return false;
}

void SingleBar::Mark(HWND bar) {
    if (bar) ::SetPropA(bar, kMark, reinterpret_cast<HANDLE>(1));
}

void SingleBar::Unmark(HWND bar) {
    if (bar && ::IsWindow(bar)) ::RemovePropA(bar, kMark);
}

}  // namespace app
