// The ASCII chart: a modeless list of the 256 character codes; a line's character can be copied
// to the clipboard, and the list's font chosen.
#pragma once
#include <windows.h>

#include <vector>

#include "kit/Dialog.h"
#include "kit/MessageTable.h"

namespace app { struct Settings; }
namespace shell { class Palette; }

namespace tools {

class AsciiChart : public kit::Dialog {
public:
    // A new chart each time, owned by `bar`, showing the ASCII list font; it deletes itself when
    // its window goes. Null when the window could not be made. The font chosen goes to `settings`
    // and is made by `palette`.
    static AsciiChart* Open(HWND bar, app::Settings& settings, shell::Palette& palette);
    // The charts that are open now.
    static const std::vector<AsciiChart*>& OpenCharts();

    // Copies the character of the selected line; nothing without a selection.
    void CopySelection();
    // Puts the ASCII list font on the list.
    void TakeListFont(HFONT font);

protected:
    bool OnInitDialog() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;
    void OnWindowGone() override;

private:
    AsciiChart(app::Settings& settings, shell::Palette& palette);
    ~AsciiChart() override;
    void OnFont();

    app::Settings& settings_;
    shell::Palette& palette_;

    static const kit::MessageTable<AsciiChart> messages_;
};

// The bar's chart command: opens one more chart.
void ShowAsciiChart(HWND bar, app::Settings& settings, shell::Palette& palette);

}  // namespace tools
