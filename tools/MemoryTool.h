// The memory cell: free memory as three numbers or three gauges, the low-memory warning, and the
// task list that switches to another program.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "kit/FrameWindow.h"
#include "kit/Handles.h"
#include "kit/MessageTable.h"
#include "tools/GaugePlan.h"

namespace app { struct Settings; }
namespace shell { class BarView; class Palette; }

namespace tools {

// The system's figures: GlobalMemoryStatusEx where the system has it (64-bit counts), else
// GlobalMemoryStatus.
MemoryFigures ReadMemoryFigures();

// The windows a task list offers, in enumeration order: titled (first 38 characters), shown,
// visible and without an owner.
struct TaskEntry {
    HWND window;
    std::string title;
};
std::vector<TaskEntry> ListTasks();

class MemoryTool : public kit::FrameWindow {
public:
    // `warning` and `tasks` outlive the window: the arming and the last task list are the
    // program's, not one window's.
    MemoryTool(shell::BarView& bar, const app::Settings& settings, const shell::Palette& palette,
               MemoryWarning& warning, std::vector<HWND>& tasks);

    // Of the cells' `windowClass`.
    bool Create(const std::string& windowClass);
    // Every refresh tick: the numbers, or the gauges' bars only where that is enough.
    void Tick();
    // The task list at the tool's corner (the bar's keyboard interface).
    void OpenTaskListAtCorner();

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnPaint(kit::PaintDC& dc);
    void OnMouseMove(POINT at, UINT keys);
    void OnRightButtonDown(POINT at, UINT keys);
    void OnLeftDoubleClick(POINT at, UINT keys);
    void OnDestroy();
    void OpenTaskList(POINT client);
    void PaintNumbers(HDC dc, const MemoryFigures& m);

    shell::BarView& bar_;
    const app::Settings& settings_;
    const shell::Palette& palette_;
    MemoryWarning& warning_;
    std::vector<HWND>& tasks_;
    kit::Menu taskMenu_;
    static const kit::MessageTable<MemoryTool> messages_;
};

// The switch to entry `index` of the last task list: its last active popup comes to the top and
// is restored when minimized; a window that is gone is reported in a box owned by `bar`.
void SwitchToTask(HWND bar, const std::vector<HWND>& tasks, int index);

}  // namespace tools
