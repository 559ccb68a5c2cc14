/*
 * Ties a check box and two text lines to the program's log-on value. Show reads and classifies the
 * value, keeps the result in atOpening_ and fills the controls. Apply reads the value again and
 * lets logon::Decide choose between keeping, writing and removing. Show has to run first, since
 * otherwise Apply compares with Entry::None.
 */
#include "prefs/LogonStartBox.h"

#include <utility>

#include "prefs/LogonRunValue.h"
#include "kit/Controls.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace prefs {

namespace {

constexpr const char* kOtherCopyNote = "Another copy starts at log-on. Check the box to start this one:";

std::string SystemReason(LONG error) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, which
    // is why the address of the pointer is passed as the buffer. IGNORE_INSERTS leaves
    // placeholders such as %1 alone, as there are no arguments to fill them.
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // An error without a system text, say 1234, gives "Error 1234.".
    std::string reason = length && text ? std::string(text, length) : "Error " + std::to_string(error) + ".";
    // Freed only after the text has been copied into `reason`.
    if (text) ::LocalFree(text);
    // System messages usually end in a line break, which would leave a gap in the message box.
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

}  // namespace

LogonStartBox::LogonStartBox(std::string program) : program_(std::move(program)) {}

void LogonStartBox::Show(HWND dialog) {
    const std::optional<std::string> value = logon::ReadRunValue();
    atOpening_ = logon::Classify(value, program_);
    kit::CheckBox(dialog, IDC_PREF_LOGON_START).SetChecked(atOpening_ == logon::Entry::ThisProgram);
    // Empty lines show nothing: the page shows its controls again each time it is selected.
    const bool other = atOpening_ == logon::Entry::OtherProgram;
    ::SetDlgItemTextA(dialog, IDC_PREF_LOGON_NOTE, other ? kOtherCopyNote : "");
    ::SetDlgItemTextA(dialog, IDC_PREF_LOGON_OTHER, other ? value->c_str() : "");
}

bool LogonStartBox::Apply(HWND dialog) {
    const bool checked = kit::CheckBox(dialog, IDC_PREF_LOGON_START).Checked();
    // The value is read afresh because it may have changed while the dialog was open.
    const logon::Change change = logon::Decide(atOpening_, checked, logon::Classify(logon::ReadRunValue(), program_));
    LONG result = ERROR_SUCCESS;
    switch (change) {
        // Nothing to change counts as success, without touching the registry.
        case logon::Change::Keep: return true;
        case logon::Change::Write: result = logon::WriteRunValue(logon::RunCommand(program_)); break;
        case logon::Change::Remove: result = logon::RemoveRunValue(); break;
    }
    if (result == ERROR_SUCCESS) return true;
    kit::ShowMessage(dialog,
                     std::string(change == logon::Change::Write ? "KovDOK could not set itself to start when you log on."
                                                                : "KovDOK could not stop starting when you log on.") +
                         "\n\n" + SystemReason(result),
                     "KovDOK Error", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace prefs
