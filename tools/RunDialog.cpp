/*
 * Runs a modal box in which a command is typed, picked from earlier ones or browsed for. Opening
 * it fills the combo box from the caller's history. Browse only puts a path into the command
 * field; OK turns the field's text into the command and is the one step here that changes the
 * history.
 */
#include "tools/RunDialog.h"

#include <commdlg.h>

#include "kit/Controls.h"
#include "kit/Window.h"
#include "resource.h"
#include "tools/RunHistory.h"

namespace tools {

namespace {

constexpr DWORD kFileBufferSize = 250;
constexpr DWORD kFileTitleSize = 512;

// Pairs of description and pattern, each ended by a zero, the whole list by one more.
constexpr char kBrowseFilter[] =
    "Applications\0*.EXE;*.COM\0"
    "Batch Files\0*.BAT\0"
    "CMD Files\0*.CMD\0"
    "PIF Files\0*.PIF\0"
    "Text Documents\0*.TXT;*.DOC;*.AP;*.ME;*.WP;*.WRI\0"
    "Graphics\0*.BMP;*.CDR;*.WMF;*.TIF;*.GIF\0"
    "All Files (*.*)  \0*.*\0";

}  // namespace

const kit::MessageTable<RunDialog> RunDialog::messages_ = {
    kit::OnCommand<&RunDialog::OnBrowse>(IDC_RUN_BROWSE),
};

RunDialog::RunDialog(std::vector<std::string>& history) : kit::Dialog(IDD_RUN_TOOL), history_(history) {}

bool RunDialog::OnInitDialog() {
    const kit::ComboBox combo(Item(IDC_RUN_COMMAND));
    for (const std::string& entry : history_) combo.Add(entry);
    return true;
}

bool RunDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void RunDialog::OnBrowse() {
    std::vector<char> file(kFileBufferSize, '\0');
    std::vector<char> title(kFileTitleSize, '\0');
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd_;
    ofn.lpstrFilter = kBrowseFilter;
    ofn.nFilterIndex = 0;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = kFileBufferSize;
    ofn.lpstrFileTitle = title.data();
    ofn.nMaxFileTitle = kFileTitleSize;
    ofn.lpstrTitle = "Select A File To Run";
    ofn.lpstrDefExt = "EXE";
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // Cancelling the file box, or picking a path too long for the buffer, gives false, and the
    // text already in the command field stays.
    if (!::GetOpenFileNameA(&ofn)) return;
    file.back() = '\0';
    SetItemText(IDC_RUN_COMMAND, file.data());
}

void RunDialog::OnOK() {
    command_ = RunCommandText(ItemText(IDC_RUN_COMMAND));
    // history_ refers to the caller's vector, so this changes the caller's list too. command_ has
    // to be set first, because it goes to the front of the rebuilt list.
    history_ = RebuildRunHistory(history_, command_);
    End(IDOK);
}

std::string ShowRunDialog(HWND parent, std::vector<std::string>& history) {
    RunDialog dialog(history);
    if (dialog.DoModal(parent) != IDOK) return {};
    return dialog.Command();
}

}  // namespace tools
