#include "tools/ExitDialog.h"

#include <string>
#include <utility>

#include "kit/Handles.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace tools {

SessionCalls& SessionEndCalls() {
    static SessionCalls calls{&::OpenProcessToken, &::LookupPrivilegeValueA, &::AdjustTokenPrivileges,
                              &::ExitWindowsEx};
    return calls;
}

const kit::MessageTable<ExitDialog> ExitDialog::messages_ = {
    kit::OnCommand<&ExitDialog::OnShutdown>(IDC_EXIT_SHUTDOWN),
};

ExitDialog::ExitDialog(std::function<void()> saveAll) : kit::Dialog(IDD_EXIT_TOOL), saveAll_(std::move(saveAll)) {}

bool ExitDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

// Neither button closes the box: the session ends instead, or the user cancels.
void ExitDialog::OnOK() {
    if (saveAll_) saveAll_();
    SessionEndCalls().exitWindows(EWX_LOGOFF, 0);
}

void ExitDialog::OnShutdown() {
    if (saveAll_) saveAll_();
    const SessionCalls& calls = SessionEndCalls();
    HANDLE raw = nullptr;
    if (!calls.openProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) {
        kit::ShowMessage(hwnd_, "OpenProcessToken Error #" + std::to_string(::GetLastError()), "KovDOK Error", MB_OK);
        // Without a token there is no privilege to enable; the request is made all the same and
        // the system refuses it cleanly when the privilege is missing.
    } else {
        kit::KernelHandle token(raw);
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        calls.lookupPrivilegeValue(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid);
        if (!calls.adjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr))
            kit::ShowMessage(hwnd_, "AdjustTokenPrivileges Error #" + std::to_string(::GetLastError()), "KovDOK Error",
                             MB_OK);
    }
    calls.exitWindows(EWX_SHUTDOWN, 0);
}

void ShowExitDialog(HWND owner, std::function<void()> saveAll) {
    ExitDialog dialog(std::move(saveAll));
    dialog.DoModal(owner);
}

}  // namespace tools
