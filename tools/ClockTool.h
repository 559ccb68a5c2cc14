// The clock cell: time and date, red while a launch is under way, and the chimes.
#pragma once
#include <windows.h>

#include <string>

#include "kit/FrameWindow.h"
#include "kit/MessageTable.h"
#include "tools/ClockText.h"

namespace app { struct Settings; }
namespace shell { class BarView; class HelpRouter; class Palette; }

namespace tools {

class ClockTool : public kit::FrameWindow {
public:
    // `chime` outlives the window: a clock closed and made again keeps the arming.
    ClockTool(shell::BarView& bar, const app::Settings& settings, const shell::Palette& palette,
              shell::HelpRouter& help, Chime& chime);

    // A visible child of the bar at (0, 0), one icon cell square, of the cells' `windowClass`; the
    // layout moves it.
    bool Create(const std::string& windowClass);
    // Every refresh tick, and when the launch indicator goes off.
    void RepaintAll();
    // The launch indicator went on: only the texts, so that they turn red at once.
    void RepaintText();

    RECT TimeArea() const { return timeArea_; }
    RECT DateArea() const { return dateArea_; }

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnPaint(kit::PaintDC& dc);
    void OnMouseMove(POINT at, UINT keys);
    void OnRightButtonDown(POINT at, UINT keys);
    void OnRightDoubleClick(POINT at, UINT keys);
    void OnLeftDoubleClick(POINT at, UINT keys);

    shell::BarView& bar_;
    const app::Settings& settings_;
    const shell::Palette& palette_;
    shell::HelpRouter& help_;
    Chime& chime_;
    RECT timeArea_{}, dateArea_{};  // where the last paint drew the texts
    static const kit::MessageTable<ClockTool> messages_;
};

}  // namespace tools
