// A drive tool: a bar button that shows a drive's letter and a gauge of its free space, with the figures
// in its bubble. Its drive is the first character of the item's parameters (C when there are none).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "items/ItemButton.h"
#include "tools/DriveText.h"

namespace tools {

class DriveTool : public items::ItemButton {
public:
    DriveTool(shell::BarView& bar, app::Settings& settings, items::ItemList& items, const shell::Palette& palette,
              shell::HelpRouter& help, items::ButtonHost& host, const app::BarItem& item);
    ~DriveTool() override;

    // The item of a new drive tool for `letter` in `group`.
    static app::BarItem NewItem(char letter, int group);
    // Every drive tool there is, in creation order.
    static const std::vector<DriveTool*>& All();
    static void RefreshAll();

    // Queries the drive again and repaints.
    void Refresh() override;

    char Letter() const { return letter_; }
    const tools::DiskFigures& Figures() const { return disk_; }
    const std::string& TotalText() const { return totalText_; }
    const std::string& FreeText() const { return freeText_; }

protected:
    void OnPaint(kit::PaintDC& dc) override;
    bool PaintsWholeCell() const override { return false; }
    void OnMouseMove(POINT at, UINT keys) override;

private:
    char letter_ = 'C';
    tools::DiskFigures disk_;
    std::string totalText_, freeText_;
};

}  // namespace tools
