// "Disk Information": one tab per drive of the system, all sharing one page with the drive's figures and
// a chart of its free space.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/TabbedDialog.h"
#include "tools/DriveText.h"

class DiskInfoDialog : public TabbedDialog {
public:
    explicit DiskInfoDialog(HWND parent);

    // Opens the dialog modally over `parent` and closes it again.
    static void Show(HWND parent);

    char SelectedLetter() const { return letter_; }
    const tools::DiskFigures& Figures() const { return disk_; }

protected:
    bool OnInitDialog() override;
    void TabSelected(int tab, const std::string& label) override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void PaintChart();

    char letter_ = 0;
    tools::DiskFigures disk_;
};
