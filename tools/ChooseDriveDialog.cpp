#include "tools/ChooseDriveDialog.h"

#include <vector>

#include "kit/ListText.h"
#include "resource.h"

const kit::MessageTable<ChooseDriveDialog> ChooseDriveDialog::messages_ = {
    kit::OnControl<&ChooseDriveDialog::OnOK>(IDC_DRIVE_LIST, LBN_DBLCLK),
};

ChooseDriveDialog::ChooseDriveDialog() : kit::Dialog(IDD_CHOOSE_DRIVE) {}

bool ChooseDriveDialog::OnInitDialog() {
    kit::Dialog::OnInitDialog();
    static char everyDrive[] = "*";
    ::SendDlgItemMessageA(hwnd_, IDC_DRIVE_LIST, LB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, reinterpret_cast<LPARAM>(everyDrive));
    return true;
}

void ChooseDriveDialog::OnOK() {
    entry_.clear();
    const LRESULT selected = ::SendDlgItemMessageA(hwnd_, IDC_DRIVE_LIST, LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR) entry_ = kit::ListBoxText(Item(IDC_DRIVE_LIST), static_cast<int>(selected)).c_str();
    End(IDOK);
}

bool ChooseDriveDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}
