#include "items/Launcher.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <utility>
#include <vector>

#include "app/BarItem.h"
#include "app/Settings.h"
#include "shell/BarView.h"
#include "items/Bubble.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "items/LaunchRules.h"
#include "items/RunCommand.h"
#include "items/SystemFolder.h"
#include "dialogs/TextPromptDialog.h"
#include "kit/Application.h"
#include "kit/CallbackWall.h"
#include "kit/Handles.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"
#include "resource.h"

namespace items {

namespace {

constexpr const char* kPrintToolText = "This is the PRINT Tool.  You must start this\ntool by dragging a document to it.";
constexpr const char* kPrintToolCaption = "KovDOK Print Tool";

static_assert(sizeof(STARTUPINFOA) == 68, "the start-up record is the 32-bit one");

// ---- the launch indicator ----

struct Indicator {
    bool on = false;
    HWND window = nullptr;
    UINT_PTR threadTimer = 0;  // when the window was gone already
    std::function<void(bool)> watcher;
};
Indicator& TheIndicator() {
    static Indicator indicator;
    return indicator;
}

void CALLBACK IndicatorTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    Indicator& ind = TheIndicator();
    ::KillTimer(hwnd, id);
    if (hwnd == nullptr && id != ind.threadTimer) return;  // an older one-shot
    if (hwnd != nullptr && hwnd != ind.window) return;
    ind.on = false;
    ind.window = nullptr;
    ind.threadTimer = 0;
    kit::Guarded([&] {
        if (ind.watcher) ind.watcher(false);
    });
}

// ---- steps of a launch ----

void MinimizeOnUse(shell::BarView& bar, const app::Settings& settings) {
    if (!settings.minimizeWin || !bar.IsAlive()) return;
    if (::IsIconic(bar.Handle()) || bar.CustomMinimized()) return;
    bar.ToggleCustomMinimize();
}

// What a built-in tool does when it is started; true when the launch ends with it.
bool RunToolAction(LaunchRoute route, ItemButton& button) {
    switch (route) {
        case LaunchRoute::Print:
            kit::ShowMessage(button.Handle(), kPrintToolText, kPrintToolCaption, MB_OK);
            return true;
        case LaunchRoute::Group:
            button.ItemModel().SelectGroup(button.Item().groupNumber);
            return true;
        case LaunchRoute::Drive:
            if (const auto& show = button.ItemModel().Dialogs().diskInfo) show(button);
            return true;
        case LaunchRoute::Exit:
            if (const auto& show = button.ItemModel().Dialogs().exit) show(button.Handle());
            return true;
        case LaunchRoute::Note:
            if (const auto& make = button.ItemModel().Dialogs().note) make(button.Handle());
            return true;
        case LaunchRoute::Run:    // started by LaunchItem with the command of the run box
        case LaunchRoute::Perf:   // starting the performance tool does nothing
        case LaunchRoute::None:
            return true;
        case LaunchRoute::Program:
            break;
    }
    return false;
}

// The run box over the RUN button; what its command starts, or none (cancelled, nothing typed, or
// a quote left open, which is said and empties the button's parameters).
std::optional<RunStart> StartRunTool(ItemButton& button) {
    const HWND hwnd = button.Handle();
    // The box hands the command back; the button's path stays as it is meanwhile, so a save while
    // the box is open keeps the tool.
    const auto& run = button.ItemModel().Dialogs().run;  // the list outlives the button
    const std::string command = run ? run(hwnd) : std::string();
    if (command.empty() || !StillThere(button, hwnd)) return std::nullopt;
    std::optional<RunStart> start = ParseRunCommand(command);
    if (!start) {
        kit::ShowMessage(hwnd, kit::LoadText(IDS_RUN_TOOL_ERROR), "RUN Tool", MB_OK);
        if (StillThere(button, hwnd)) button.Item().parameters.clear();
    }
    return start;
}

// Whether the bar is a 32-bit process on 64-bit Windows. IsWow64Process is looked up, as the
// oldest systems the bar runs on may lack it (and then are not 64-bit).
bool RunsUnderWow64() {
    using IsWow64Fn = BOOL(WINAPI*)(HANDLE, PBOOL);
    const auto isWow64 = reinterpret_cast<IsWow64Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "IsWow64Process")));
    BOOL wow64 = FALSE;
    return isWow64 && isWow64(::GetCurrentProcess(), &wow64) && wow64;
}

// The program to start: a System32 program that only the 64-bit system has is started through
// Sysnative, as Explorer starts it.
std::string NativeProgram(const std::string& program) {
    static const bool wow64 = RunsUnderWow64();
    if (!wow64) return program;
    char windows[MAX_PATH + 1] = "";
    const UINT length = ::GetSystemWindowsDirectoryA(windows, MAX_PATH);
    if (length == 0 || length > MAX_PATH) return program;
    const auto exists = [](std::string_view path) {
        return ::GetFileAttributesA(std::string(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    return NativeSystemPath(program, windows, true, exists).value_or(program);
}

// The system's sentence for an error number; empty when it has none.
std::string SystemReason(DWORD error) {
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length && text ? std::string(text, length) : std::string();
    if (text) ::LocalFree(text);
    return reason;
}

}  // namespace

FoundProgram FindProgramFor(std::string_view file) {
    // FindExecutableA writes up to MAX_PATH characters; the room is generous on purpose.
    std::vector<char> found(kAssociationCapacity, '\0');
    const std::string name(file);
    const auto result = reinterpret_cast<INT_PTR>(::FindExecutableA(name.c_str(), nullptr, found.data()));
    found.back() = '\0';
    return FoundProgram{static_cast<int>(result), std::string(found.data())};
}

bool StillThere(const ItemButton& button, HWND hwnd) {
    return hwnd && ::IsWindow(hwnd) && kit::Window::FromHandle(hwnd) == &button;
}

void SetLaunchIndicator(HWND window, UINT periodMs) {
    Indicator& ind = TheIndicator();
    if (ind.window && ::IsWindow(ind.window)) ::KillTimer(ind.window, kLaunchIndicatorTimer);
    if (ind.threadTimer) ::KillTimer(nullptr, ind.threadTimer);
    ind.window = nullptr;
    ind.threadTimer = 0;
    ind.on = true;
    if (window && ::IsWindow(window) && ::SetTimer(window, kLaunchIndicatorTimer, periodMs, &IndicatorTimerProc))
        ind.window = window;
    else
        ind.threadTimer = ::SetTimer(nullptr, 0, periodMs, &IndicatorTimerProc);
    if (ind.watcher) ind.watcher(true);
}

bool LaunchIndicatorOn() { return TheIndicator().on; }

void EndLaunchIndicatorOf(HWND window) {
    Indicator& ind = TheIndicator();
    if (!window || ind.window != window) return;
    ::KillTimer(window, kLaunchIndicatorTimer);
    ind.on = false;
    ind.window = nullptr;
    if (ind.watcher) ind.watcher(false);
}

void SetLaunchIndicatorWatcher(std::function<void(bool on)> watcher) { TheIndicator().watcher = std::move(watcher); }

bool SwitchDirectory(HWND owner, const std::string& directory) {
    const DirectoryStep step = PlanDirectorySwitch(directory);
    switch (step.kind) {
        case DirectoryStep::None: return true;
        case DirectoryStep::Switch:
            if (::SetCurrentDirectoryA(step.text.c_str())) return true;
            break;
        case DirectoryStep::Refuse: break;
    }
    kit::ShowMessage(owner, step.text, kDirectoryErrorCaption, MB_OK);
    return false;
}

bool CreateProcessFor(const ProcessStart& p) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::vector<char> titleBuffer;
    if (p.title) {
        titleBuffer.assign(p.title->begin(), p.title->end());
        titleBuffer.push_back('\0');
        si.lpTitle = titleBuffer.data();
    }
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(p.showCommand);

    // CreateProcessA may write into the command line.
    std::vector<char> commandLine(p.commandLine.begin(), p.commandLine.end());
    commandLine.push_back('\0');
    PROCESS_INFORMATION pi{};
    const BOOL started = ::CreateProcessA(p.applicationName ? p.applicationName->c_str() : nullptr, commandLine.data(),
                                          nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                                          p.currentDirectory ? p.currentDirectory->c_str() : nullptr, &si, &pi);
    if (!started) return false;
    // Started and left alone.
    kit::KernelHandle process(pi.hProcess), thread(pi.hThread);
    return true;
}

void StartProgram(const std::string& directory, const std::string& programPath, const std::string& parameters,
                  int showCommand, const std::optional<std::string>& title) {
    const Resolved what = ResolveDocument(programPath, parameters, &FindProgramFor);
    std::optional<std::string_view> titleView;
    if (title) titleView = *title;
    const StartPlan plan =
        PlanStartProgram(directory, NativeProgram(what.program), what.parameters, showCommand, titleView);
    if (!plan.start) {
        kit::ShowMessage(nullptr, RunErrorText(programPath), kRunErrorCaption, MB_OK);
    } else if (!CreateProcessFor(*plan.start)) {
        const DWORD error = ::GetLastError();
        kit::ShowMessage(nullptr, RunErrorText(programPath, SystemReason(error)), kRunErrorCaption, MB_OK);
    }
}

void LaunchItem(ItemButton& button, UINT keys, const std::optional<std::string>& parameters) {
    HideBubble();
    // The bar, the settings and the list outlive the button, which a message handled during the
    // launch may delete.
    shell::BarView& bar = button.Bar();
    const app::Settings& settings = button.GetSettings();
    ItemList& list = button.ItemModel();
    const HWND hwnd = button.Handle();
    // What is launched is taken now: a message handled during the launch may change or delete the
    // item, or start it again. One-off parameters go into this copy only, never into the item, so
    // another launch or a save in the meantime sees the item's own.
    app::BarItem item = button.Item();
    if (parameters) item.parameters = *parameters;

    // The preferences tool is known by its registration as well as by its text.
    const LaunchRoute route = button.IsPreferencesTool() ? LaunchRoute::None : RouteOf(item.path, item.groupNumber);
    if (route == LaunchRoute::None) return;
    button.NoteStarted();
    const int showCommand = RunStateForLaunch((keys & MK_SHIFT) != 0, static_cast<int>(item.runState));
    std::string workingDirectory = item.directory;
    std::optional<std::string> title = item.title;
    if (route == LaunchRoute::Run) {
        const std::optional<RunStart> start = StartRunTool(button);
        if (!start || !StillThere(button, hwnd)) return;
        item.path = start->program;
        if (start->parameters) item.parameters = *start->parameters;
        workingDirectory = start->directory;
        title.reset();
    } else if (RunToolAction(route, button)) {
        return;
    }

    SetLaunchIndicator(hwnd, kLaunchIndicatorMs);
    MinimizeOnUse(bar, settings);
    // The user's clicks during a launch are not lost; a quit message is left for the loop, and the
    // bar's keys go through its dialog navigation as they do in the loop.
    kit::PumpWaitingMessages();
    const bool alive = StillThere(button, hwnd);
    const HWND owner = alive ? hwnd : nullptr;

    if (item.promptForParameters) {
        const std::optional<std::string> typed = dialogs::PromptForText(owner);
        if (!typed) return;
        item.parameters = *typed;
    }

    const std::string& sound = settings.runSound;
    if (!sound.empty()) ::sndPlaySoundA(sound.c_str(), SND_ASYNC);

    // A directory that could not be entered was named in its box; the program then starts where
    // the bar is, rather than failing on the same directory and blaming a program that exists.
    const bool entered = SwitchDirectory(owner, workingDirectory);
    StartProgram(entered ? item.directory : std::string(), item.path, item.parameters, showCommand, title);

    // The item's own parameters were never touched: the launch worked on its copy.
    if (settings.returnToTop && list.CurrentGroup() != 0) list.SelectGroup(0);
}

void LaunchItem(ItemButton& button, UINT keys) { LaunchItem(button, keys, std::nullopt); }

void LaunchWithParameters(ItemButton& button, const std::optional<std::string>& parameters) {
    LaunchItem(button, 0, parameters);
}

}  // namespace items
