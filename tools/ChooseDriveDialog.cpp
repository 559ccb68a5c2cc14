/*
 * Fills a list box with the system's drives and, on OK or a double click, keeps the selected
 * line's text for the caller to read once the dialog has ended.
 */
#include "tools/ChooseDriveDialog.h"

#include <vector>

#include "kit/Controls.h"
#include "resource.h"

namespace tools {

const kit::MessageTable<ChooseDriveDialog> ChooseDriveDialog::messages_ = {
    kit::OnControl<&ChooseDriveDialog::OnOK>(IDC_DRIVE_LIST, LBN_DBLCLK),
};

ChooseDriveDialog::ChooseDriveDialog() : kit::Dialog(IDD_CHOOSE_DRIVE) {}

bool ChooseDriveDialog::OnInitDialog() {
    kit::Dialog::OnInitDialog();
    // DDL_EXCLUSIVE leaves out the ordinary files that "*" would otherwise add to the drives.
    kit::ListBox(hwnd_, IDC_DRIVE_LIST).AddDirectory(DDL_DRIVES | DDL_EXCLUSIVE, "*");
    return true;
}

void ChooseDriveDialog::OnOK() {
    entry_.clear();
    const kit::ListBox list(hwnd_, IDC_DRIVE_LIST);
    const int selected = list.Selection();
    if (selected >= 0) entry_ = list.Text(selected).c_str();
    End(IDOK);
}

bool ChooseDriveDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

}  // namespace tools
