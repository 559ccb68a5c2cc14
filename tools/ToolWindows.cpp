/*
 * Owns the clock and memory windows and the processor-load reader, and drives them from two
 * timers. Tick, called from outside, repaints the windows and now and then the drive tools; a
 * second timer on the bar window samples the load and repaints the performance tool when the
 * figure changes. Create supplies the bar that opening a window or starting the sampling timer
 * depends on, and Release closes everything before forgetting it.
 */
#include "tools/ToolWindows.h"

#include "items/ItemList.h"
#include "shell/BarView.h"
#include "items/Launcher.h"
#include "kit/CallbackWall.h"
#include "shell/HelpRouter.h"
#include "tools/ClockTool.h"
#include "tools/DriveTool.h"
#include "tools/MemoryTool.h"
#include "tools/PerfReader.h"
#include "tools/PerfSample.h"
#include "tools/PerformanceTool.h"

namespace tools {

namespace {
constexpr UINT_PTR kPerfTimerId = 5;
// The sampling timer runs on the bar window, which carries the tools it is for.
constexpr const char* kToolsProperty = "KovToolWindows";
}  // namespace

ToolWindows::ToolWindows(const app::Settings& settings, items::ItemList& items, const shell::Palette& palette,
                         shell::HelpRouter& help)
    : settings_(settings), items_(items), palette_(palette), help_(help) {}

PerformanceTool* ToolWindows::ThePerformanceTool() const {
    // Null when the list has no such tool or the item is of another class.
    return dynamic_cast<PerformanceTool*>(items_.Tool(app::ToolId::Perf));
}

ToolWindows::~ToolWindows() {
    // The watcher set in Create captures this object, so it must be gone before the object is.
    items::SetLaunchIndicatorWatcher(nullptr);
    StopPerfTimer();
}

void ToolWindows::Create(shell::BarView& bar, const std::string& cellClass) {
    bar_ = &bar;
    cellClass_ = cellClass;
    reader_ = std::make_unique<PerfReader>();
    OpenClock();
    OpenMemory();
    items::SetLaunchIndicatorWatcher([this](bool on) {
        // The clock is looked up at each call, because it may have been closed or reopened since
        // the watcher was set.
        if (ClockTool* clock = Clock()) on ? clock->RepaintText() : clock->RepaintAll();
    });
}

void ToolWindows::ApplySettings(const app::Settings& settings) {
    if (!settings.clockTool) CloseClock();
    if (!settings.memoryTool) CloseMemory();
    // Only a running timer is restarted with the new period; a stopped one stays stopped.
    if (perfTimer_) StartPerfTimer(settings.perfTimer);
}

void ToolWindows::KeepSettings(app::Settings& settings) const {
    settings.clockTool = Clock() != nullptr;
    settings.memoryTool = Memory() != nullptr;
}

void ToolWindows::Close() {
    items::SetLaunchIndicatorWatcher(nullptr);
    StopPerfTimer();
    CloseClock();
    CloseMemory();
}

void ToolWindows::Release() {
    // Close still needs bar_ to kill the timer and clear the tool handles, so the pointer is
    // dropped last.
    Close();
    reader_.reset();
    bar_ = nullptr;
}

void ToolWindows::DropClosedWindows() {
    if (clock_ && !clock_->IsAlive()) CloseClock();
    if (memory_ && !memory_->IsAlive()) CloseMemory();
}

void ToolWindows::Tick() {
    // Windows destroyed from outside are dropped first, so the plain pointer checks below are
    // enough.
    DropClosedWindows();
    if (clock_) clock_->RepaintAll();
    if (memory_) memory_->Tick();
    if (driveTicks_.Tick()) DriveTool::RefreshAll();
}

bool ToolWindows::OpenClock() {
    if (Clock() || !bar_) return Clock() != nullptr;
    auto clock = std::make_unique<ClockTool>(*bar_, settings_, palette_, help_, chime_);
    if (!clock->Create(cellClass_)) return false;
    // Replaces an object whose window has died, if one is left. A failed Create returns earlier
    // and leaves clock_ as it was.
    clock_ = std::move(clock);
    bar_->SetClockTool(clock_->Handle());
    return true;
}

void ToolWindows::CloseClock() {
    // The bar forgets the handle before the window behind it is destroyed.
    if (bar_) bar_->SetClockTool(nullptr);
    clock_.reset();  // destroys the window
}

bool ToolWindows::OpenMemory() {
    if (Memory() || !bar_) return Memory() != nullptr;
    auto memory = std::make_unique<MemoryTool>(*bar_, settings_, palette_, warning_, tasks_);
    if (!memory->Create(cellClass_)) return false;
    memory_ = std::move(memory);
    bar_->SetMemoryTool(memory_->Handle());
    return true;
}

void ToolWindows::CloseMemory() {
    if (bar_) bar_->SetMemoryTool(nullptr);
    memory_.reset();
}

// An object whose window is gone counts as closed, so KeepSettings stores false for it.
ClockTool* ToolWindows::Clock() const { return clock_ && clock_->IsAlive() ? clock_.get() : nullptr; }

MemoryTool* ToolWindows::Memory() const { return memory_ && memory_->IsAlive() ? memory_.get() : nullptr; }

void ToolWindows::SwitchToTask(int index) const {
    // The qualifier picks the free function; without it the name would find this member.
    tools::SwitchToTask(bar_ ? bar_->Handle() : nullptr, tasks_, index);
}

// ---- the performance tool ----

PerfReader& ToolWindows::Reader() {
    // Made on demand, as Release drops the reader.
    if (!reader_) reader_ = std::make_unique<PerfReader>();
    return *reader_;
}

void ToolWindows::PerformanceToolCreated(app::Settings& settings) {
    settings.perfNumerical = false;
    settings.perfUsage = true;
    StartPerfTimer(settings.perfTimer);
}

void ToolWindows::StartPerfTimer(std::uint32_t periodMs) {
    if (!bar_ || !bar_->IsAlive()) return;
    const UINT period = ClampPerfPeriod(periodMs);
    // Stopping also removes the window property, so it has to come before the property is set
    // again.
    StopPerfTimer();
    // PerfTimerProc finds this object through the property, so it is set before the timer starts
    // and taken off again if the timer fails.
    if (!::SetPropA(bar_->Handle(), kToolsProperty, this)) return;
    perfTimer_ = ::SetTimer(bar_->Handle(), kPerfTimerId, period, &ToolWindows::PerfTimerProc);
    perfPeriod_ = perfTimer_ ? period : 0;
    if (!perfTimer_) ::RemovePropA(bar_->Handle(), kToolsProperty);
}

void ToolWindows::StopPerfTimer() {
    if (perfTimer_ && bar_ && bar_->Handle()) {
        ::KillTimer(bar_->Handle(), perfTimer_);
        ::RemovePropA(bar_->Handle(), kToolsProperty);
    }
    // Cleared even without a bar, so a second stop does nothing and PerfTimerRunning gives false.
    perfTimer_ = 0;
    perfPeriod_ = 0;
}

void CALLBACK ToolWindows::PerfTimerProc(HWND bar, UINT, UINT_PTR, DWORD) {
    kit::Guarded([bar] {
        // The callback gets only the window handle; a tick that finds no property is ignored.
        if (auto* tools = static_cast<ToolWindows*>(::GetPropA(bar, kToolsProperty))) tools->OnPerfTimer();
    });
}

void ToolWindows::OnPerfTimer() {
    if (!barStarted_ || !ThePerformanceTool()) return;
    if (!Reader().Sample()) {
        ReportPerfFailure();
        return;
    }
    PerformanceTool* tool = ThePerformanceTool();
    const float idle = Reader().IdleFraction();
    // The idle share stands for the load, so an unchanged value means the same figure and no
    // repaint.
    if (tool && idle != lastShown_) {
        lastShown_ = idle;
        tool->RepaintFigure();
    }
}

void ToolWindows::ReportPerfFailure() {
    if (items::ItemButton* tool = items_.Tool(app::ToolId::Perf)) {
        // Out of the item list and gone; its destruction stops the timer.
        items_.DeleteItem(*tool);
        // Tool and timer are gone before the modal box opens: its message loop would otherwise
        // deliver more ticks, and each failed sample could open another box.
        StopPerfTimer();
    }
    PerfErrorDialog dialog(help_);
    dialog.DoModal(bar_ ? bar_->Handle() : nullptr);
    items_.SelectGroup(items_.CurrentGroup());
}

}  // namespace tools
