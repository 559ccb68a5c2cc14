// The monitor tools of the bar: the clock and memory windows, the processor-load reader and its
// timer, and what they keep across their windows (the chime and warning arming, the last task
// list, the last figure shown).
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupRules.h"
#include "tools/ClockText.h"
#include "tools/GaugePlan.h"

namespace app { struct Settings; }
namespace items { class ItemList; }
namespace shell { class BarView; class HelpRouter; class Palette; }

namespace tools {

class ClockTool;
class MemoryTool;
class PerfReader;
class PerformanceTool;

class ToolWindows {
public:
    // The clock and the memory tool draw with `settings` and `palette`, which outlive them.
    ToolWindows(const app::Settings& settings, items::ItemList& items, const shell::Palette& palette,
                shell::HelpRouter& help);
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

    // Start-up: the clock and the memory tool as children of `bar`, of the window class `cellClass`
    // the bar's cells have, and the reader.
    void Create(shell::BarView& bar, const std::string& cellClass);
    // After the settings are read: closes the tools they say were closed and gives the sampling
    // timer the stored period.
    void ApplySettings(const app::Settings& settings);
    // Before the settings are written: whether the clock and the memory tool are there.
    void KeepSettings(app::Settings& settings) const;
    // The bar closes: the timer, the windows, the launch-indicator watch.
    void Close();
    // The bar window is going: nothing here may use it any more.
    void Release();
    // Every tick of the refresh timer; every 11th refreshes the drive tools too.
    void Tick();
    // The bar is up and shown: from now on the reader samples at each tick of its timer.
    void BarStarted() { barStarted_ = true; }

    // Made and closed again by Preferences; the bar is laid out by the caller.
    bool OpenClock();
    void CloseClock();
    bool OpenMemory();
    void CloseMemory();
    ClockTool* Clock() const;    // null when closed
    MemoryTool* Memory() const;  // null when closed

    // The entries of the last task list, and the switch to one of them.
    int TaskCount() const { return static_cast<int>(tasks_.size()); }
    void SwitchToTask(int index) const;

    // ---- the performance tool ----
    // A performance tool was made: the display defaults and the sampling timer.
    void PerformanceToolCreated(app::Settings& settings);
    // (Re)starts the sampling timer with the period kept within 500 .. 60000 ms.
    void StartPerfTimer(std::uint32_t periodMs);
    void StopPerfTimer();
    bool PerfTimerRunning() const { return perfTimer_ != 0; }
    UINT PerfPeriod() const { return perfPeriod_; }
    PerfReader& Reader();
    // A sample failed: the tool leaves the bar and the user is told why.
    void ReportPerfFailure();

private:
    static void CALLBACK PerfTimerProc(HWND, UINT, UINT_PTR, DWORD);
    void OnPerfTimer();
    void DropClosedWindows();
    PerformanceTool* ThePerformanceTool() const;

    const app::Settings& settings_;
    items::ItemList& items_;
    const shell::Palette& palette_;
    shell::HelpRouter& help_;
    shell::BarView* bar_ = nullptr;
    std::string cellClass_;
    Chime chime_;
    MemoryWarning warning_;
    std::vector<HWND> tasks_;
    std::unique_ptr<ClockTool> clock_;
    std::unique_ptr<MemoryTool> memory_;
    std::unique_ptr<PerfReader> reader_;
    UINT_PTR perfTimer_ = 0;
    UINT perfPeriod_ = 0;
    float lastShown_ = 0.0f;
    bool barStarted_ = false;
    app::RefreshTicks driveTicks_;
};

}  // namespace tools
