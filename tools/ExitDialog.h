// The log-off / shut-down box of the exit tool.
#pragma once
#include <windows.h>

#include <functional>

#include "kit/Dialog.h"
#include "kit/MessageTable.h"

namespace tools {

// The system calls that end the session. The program uses the real ones; tests put their own in
// place, so that no test can ever log off or shut down the machine it runs on.
struct SessionCalls {
    BOOL(WINAPI* openProcessToken)(HANDLE process, DWORD access, PHANDLE token);
    BOOL(WINAPI* lookupPrivilegeValue)(LPCSTR system, LPCSTR name, PLUID luid);
    BOOL(WINAPI* adjustTokenPrivileges)(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES newState, DWORD length,
                                        PTOKEN_PRIVILEGES previous, PDWORD returnLength);
    BOOL(WINAPI* exitWindows)(UINT flags, DWORD reason);
};
SessionCalls& SessionEndCalls();

class ExitDialog : public kit::Dialog {
public:
    // `saveAll` makes everything persistent before the session is asked to end.
    explicit ExitDialog(std::function<void()> saveAll);

protected:
    void OnOK() override;  // "&Logoff"
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnShutdown();

    std::function<void()> saveAll_;
    static const kit::MessageTable<ExitDialog> messages_;
};

// Opens the log-off / shut-down box modally, owned by `owner` (the exit tool's button); `saveAll`
// saves the bar before the session ends.
void ShowExitDialog(HWND owner, std::function<void()> saveAll);

}  // namespace tools
