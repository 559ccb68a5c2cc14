// "Disk Information": one tab per drive of the system, all sharing one page with the drive's figures and
// a chart of its free space.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/TabbedDialog.h"
#include "tools/DriveText.h"

namespace shell { class Palette; }

namespace tools {

class DiskInfoDialog : public dialogs::TabbedDialog {
public:
    // `opensOn`: the drive whose tab is selected first (a drive tool's); 0: the first fixed drive.
    DiskInfoDialog(HWND parent, const shell::Palette& palette, char opensOn = 0);

    // Opens the dialog modally over `parent` and closes it again.
    static void Show(HWND parent, const shell::Palette& palette, char opensOn = 0);

    char SelectedLetter() const { return letter_; }
    const tools::DiskFigures& Figures() const { return disk_; }

protected:
    bool OnInitDialog() override;
    void TabSelected(int tab, const std::string& label) override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void PaintChart();

    const shell::Palette& palette_;
    char opensOn_ = 0;
    char letter_ = 0;
    tools::DiskFigures disk_;
};

}  // namespace tools
