/*
 * Shows free memory as gauges or numbers, and offers a menu of open windows to switch to. Tick
 * only invalidates; the resulting OnPaint reads the figures, draws them and asks the shared
 * warning whether to sound, so the warning depends on painting. A right click fills the task menu
 * and the shared window list in step, so that a command's offset is an index into that list.
 * SwitchToTask later takes such an index and checks that the window still exists.
 */
#include "tools/MemoryTool.h"

#include <mmsystem.h>

#include <string>

#include "base/Text.h"
#include "shell/BarView.h"
#include "shell/FakeSysMenu.h"
#include "items/CommandHook.h"
#include "kit/CodePages.h"
#include "kit/MessageBox.h"
#include "tools/ToolCallPoints.h"
#include "tools/ToolPaint.h"

namespace tools {

namespace {

constexpr int kTitleCapacity = 38;

bool BubbleWanted(app::TitleMode mode) { return mode == app::TitleMode::Popup || mode == app::TitleMode::Both; }

BOOL CALLBACK CollectTask(HWND window, LPARAM param) {
    auto* list = reinterpret_cast<std::vector<TaskEntry>*>(param);
    // Asked in wide characters and cut here, on a character: a title in any script comes whole.
    wchar_t wide[kTitleCapacity + 1] = {};
    // The count given to WM_GETTEXT includes the terminator, hence the extra 1. If nothing is
    // copied, the zeroed buffer reads as an empty string.
    const LRESULT got = ::SendMessageW(window, WM_GETTEXT, kTitleCapacity + 1, reinterpret_cast<LPARAM>(wide));
    const std::string title = base::Cut(kit::FromWide(wide), kTitleCapacity);
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement requires the length to be set. Should it fail, showCmd keeps its zero,
    // which is SW_HIDE, and the window is left out.
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    const LONG_PTR owner = ::GetWindowLongPtrA(window, GWLP_HWNDPARENT);
    // Keeps visible, titled windows without an owner; a dialog owned by another window is reached
    // through its owner in SwitchToTask.
    if (got > 0 && title[0] != '\0' && placement.showCmd != SW_HIDE && ::IsWindowVisible(window) && owner == 0)
        list->push_back({window, title});
    // TRUE continues the enumeration, for windows that were skipped as well.
    return TRUE;
}

}  // namespace

MemoryFigures ReadMemoryFigures() {
    using StatusEx = BOOL(WINAPI*)(LPMEMORYSTATUSEX);
    // Looked up by name, once, so that the program does not need the function to be present in
    // order to load.
    static const auto statusEx = reinterpret_cast<StatusEx>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GlobalMemoryStatusEx")));
    MemoryFigures m;
    if (statusEx) {
        MEMORYSTATUSEX ex{};
        ex.dwLength = sizeof ex;
        if (statusEx(&ex)) {
            m.totalPhys = ex.ullTotalPhys;
            m.availPhys = ex.ullAvailPhys;
            m.totalPageFile = ex.ullTotalPageFile;
            m.availPageFile = ex.ullAvailPageFile;
            return m;
        }
    }
    // Reached when the newer call is missing or fails. The fields here are only as wide as a
    // pointer, so in a 32-bit build they cannot express larger memories.
    MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    ::GlobalMemoryStatus(&status);
    m.totalPhys = status.dwTotalPhys;
    m.availPhys = status.dwAvailPhys;
    m.totalPageFile = status.dwTotalPageFile;
    m.availPageFile = status.dwAvailPageFile;
    return m;
}

// EnumWindows returns only after the last callback, so passing the address of a local list is
// enough.
std::vector<TaskEntry> ListTasks() {
    std::vector<TaskEntry> list;
    ::EnumWindows(&CollectTask, reinterpret_cast<LPARAM>(&list));
    return list;
}

void SwitchToTask(HWND bar, const std::vector<HWND>& tasks, int index) {
    if (index < 0 || index >= static_cast<int>(tasks.size())) return;
    const HWND window = tasks[static_cast<std::size_t>(index)];
    // The window may have closed between the filling of the menu and the choice.
    if (!::IsWindow(window)) {
        kit::ShowMessage(bar, "Problem - Couldn't find Window Handle.\nCan't switch to specified window.", "KovDOK",
                         MB_OK);
        return;
    }
    // A program with a dialog open is brought forward by that dialog; without one the call returns
    // the window itself.
    HWND popup = ::GetLastActivePopup(window);
    if (!popup) popup = window;
    ::BringWindowToTop(popup);
    if (::IsIconic(popup)) ::ShowWindow(popup, SW_SHOWNORMAL);
}

const kit::MessageTable<MemoryTool> MemoryTool::messages_ = {
    kit::OnPaint<&MemoryTool::OnPaint>(),
    kit::OnMouse<&MemoryTool::OnMouseMove>(WM_MOUSEMOVE),
    kit::OnMouse<&MemoryTool::OnRightButtonDown>(WM_RBUTTONDOWN),
    kit::OnMouse<&MemoryTool::OnLeftDoubleClick>(WM_LBUTTONDBLCLK),
    kit::OnSignal<&MemoryTool::OnDestroy>(WM_DESTROY),
};

MemoryTool::MemoryTool(shell::BarView& bar, const app::Settings& settings, const shell::Palette& palette,
                       MemoryWarning& warning, std::vector<HWND>& tasks)
    : bar_(bar), settings_(settings), palette_(palette), warning_(warning), tasks_(tasks) {}

bool MemoryTool::Create(const std::string& windowClass) {
    // At icon size 32 this gives 38 pixels, which leaves the gauge 34 between its margins of 2.
    const int side = settings_.iconSize + 6;
    if (!kit::FrameWindow::Create(windowClass, "KovDOK", WS_CHILD | WS_VISIBLE, RECT{0, 0, side, side},
                                  bar_.Handle()))
        return false;
    // Made only once the window exists. If no menu can be created the tool still works, and
    // OpenTaskList returns at once.
    taskMenu_.reset(::CreatePopupMenu());
    return true;
}

bool MemoryTool::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

void MemoryTool::Tick() {
    if (!IsAlive()) return;
    const app::Settings& settings = settings_;
    // Numbers are drawn with a transparent background, so the old digits must be erased. Gauges of
    // other sizes have their bars in other rows than the strips below and are redrawn whole as
    // well.
    if (!settings.memToolIsGraph || settings.iconSize != 32) {
        ::InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // The three bars of RowGeometry at size 32, each 8 high. Nothing outside them changes with the
    // figures, and the bars paint over themselves, so no erasing is needed and flicker is avoided.
    for (int top : {5, 15, 25}) {
        const RECT strip{0, client.top + top, client.right, client.top + top + 8};
        ::InvalidateRect(hwnd_, &strip, FALSE);
    }
}

void MemoryTool::PaintNumbers(HDC dc, const MemoryFigures& m) {
    // Selected before the lines are made, because the fitting test measures with the font in the
    // device context.
    const HGDIOBJ before = ::SelectObject(dc, palette_.SmallFont());
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const MemoryLines lines = NumericLines(m, [&](const std::string& text) {
        SIZE size{};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return 1 + size.cx <= client.right;  // drawn from x = 1
    });
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::TextOutA(dc, 1, 0, lines.phys.c_str(), static_cast<int>(lines.phys.size()));
    ::TextOutA(dc, 1, 11, lines.pageFile.c_str(), static_cast<int>(lines.pageFile.size()));
    ::SetTextColor(dc, RGB(0, 0, 255));
    ::TextOutA(dc, 1, 22, lines.both.c_str(), static_cast<int>(lines.both.size()));
    ::SelectObject(dc, before);
}

void MemoryTool::OnPaint(kit::PaintDC& dc) {
    const app::Settings& settings = settings_;
    // One reading serves both the picture and the warning, so the two agree.
    const MemoryFigures m = ReadMemoryFigures();
    if (settings.memToolIsGraph) {
        RECT client{};
        ::GetClientRect(hwnd_, &client);
        DrawGauge(dc, palette_, MemoryGaugePlan(client.right, client.bottom, settings.iconSize, m));
    } else {
        PaintNumbers(dc, m);
    }
    // OnPaint of the warning changes its state, so it must be called once per paint. SND_ASYNC
    // lets the paint finish while the sound plays.
    if (warning_.OnPaint(settings.memWarning, FreePercent(m)))
        ::sndPlaySoundA(settings.warningSound.c_str(), SND_ASYNC);
}

void MemoryTool::OnMouseMove(POINT, UINT) {
    if (bar_.TuckedAway()) {
        ::SetFocus(bar_.Handle());
        return;
    }
    if (BubbleWanted(settings_.showTitles))
        ShowToolBubble(hwnd_, "Memory Display, System Info", MemoryBubbleLine(ReadMemoryFigures()));
}

void MemoryTool::OnRightButtonDown(POINT at, UINT) { OpenTaskList(at); }

void MemoryTool::OpenTaskListAtCorner() { OpenTaskList(POINT{0, 0}); }

// The menu and tasks_ are emptied together and refilled together. The item at position 2 has the
// command kFirstTaskCommand + 2 and its window in tasks_[2]; an entry added to only one of them
// would make later choices switch to the wrong window.
void MemoryTool::OpenTaskList(POINT client) {
    if (!taskMenu_) return;
    POINT screen = client;
    ::ClientToScreen(hwnd_, &screen);
    tasks_.clear();
    while (::GetMenuItemCount(taskMenu_) > 0) ::DeleteMenu(taskMenu_, 0, MF_BYPOSITION);

    // Collecting the titles waits for each window to answer, which can take noticeable time.
    const HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    ::ShowCursor(TRUE);
    const std::vector<TaskEntry> list = ListTasks();
    ::ShowCursor(FALSE);
    ::SetCursor(previous);

    for (const TaskEntry& task : list) {
        ::AppendMenuA(taskMenu_, MF_STRING, static_cast<UINT_PTR>(items::kFirstTaskCommand + tasks_.size()),
                      task.title.c_str());
        tasks_.push_back(task.window);
    }
    // The menu's loop may see this tool closed: only the bar is used after it.
    shell::BarView& bar = bar_;
    const HMENU menu = taskMenu_.get();
    // Switched off just for the time the menu is up; the call after the popup must be reached in
    // order to restore it.
    bar.SetKeyboardInterface(false);
    shell::TrackBarPopup(menu, TPM_RIGHTBUTTON, screen, bar.Handle());
    bar.SetKeyboardInterface(true);
}

void MemoryTool::OnLeftDoubleClick(POINT, UINT) { RunSystemInfoDialog(hwnd_); }

// With the menu gone, a later OpenTaskList does nothing.
void MemoryTool::OnDestroy() { taskMenu_.reset(); }

}  // namespace tools
