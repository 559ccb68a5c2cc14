#include "tools/ChooseDriveDialog.h"

#include <vector>

#include "kit/ListText.h"
#include "resource.h"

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
    if (m.message == WM_COMMAND && LOWORD(m.wParam) == IDC_DRIVE_LIST && HIWORD(m.wParam) == LBN_DBLCLK) {
        OnOK();
        result = 0;
        return true;
    }
    return kit::Dialog::Route(m, result);
}
