#include "kit/Application.h"

#include <algorithm>
#include <vector>

namespace kit {

namespace {
Application* g_current = nullptr;
HINSTANCE g_instance = nullptr;

std::vector<HWND>& ModelessDialogs() {
    static std::vector<HWND> dialogs;
    return dialogs;
}

struct WindowKeys {
    HWND window;
    HACCEL table;
};

std::vector<WindowKeys>& KeyWindows() {
    static std::vector<WindowKeys> windows;
    return windows;
}

bool TranslateForOwnWindows(MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    // A copy: a command may close a window (and take it off the list) while it runs.
    const std::vector<WindowKeys> windows = KeyWindows();
    for (const WindowKeys& w : windows) {
        if (::IsWindow(w.window) && (msg.hwnd == w.window || ::IsChild(w.window, msg.hwnd)))
            return ::TranslateAcceleratorA(w.window, w.table, &msg) != 0;
    }
    return false;
}

bool Translate(MSG& msg, HWND accelTarget, HACCEL accelerators) {
    if (accelerators && accelTarget &&
        (msg.hwnd == accelTarget || ::IsChild(accelTarget, msg.hwnd)) &&
        ::TranslateAcceleratorA(accelTarget, accelerators, &msg))
        return true;
    if (TranslateForOwnWindows(msg)) return true;
    return PreTranslateDialogMessage(msg);
}
}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

int Application::Run(HINSTANCE instance, const std::string& commandLine) {
    SetInstance(instance);
    commandLine_ = commandLine;
    if (InitInstance()) MessageLoop();
    return ExitInstance();
}

int Application::MessageLoop() {
    MSG msg;
    for (;;) {
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) break;
        if (Translate(msg, mainWindow_, accelerators_)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

HINSTANCE Instance() { return g_instance ? g_instance : ::GetModuleHandleA(nullptr); }
void SetInstance(HINSTANCE instance) { g_instance = instance; }

void AddWindowAccelerators(HWND window, HACCEL table) {
    if (!window || !table) return;
    RemoveWindowAccelerators(window);
    KeyWindows().push_back({window, table});
}

void RemoveWindowAccelerators(HWND window) {
    auto& windows = KeyWindows();
    windows.erase(std::remove_if(windows.begin(), windows.end(), [&](const WindowKeys& w) { return w.window == window; }),
                  windows.end());
}

void AddModelessDialog(HWND hwnd) {
    auto& dialogs = ModelessDialogs();
    if (std::find(dialogs.begin(), dialogs.end(), hwnd) == dialogs.end()) dialogs.push_back(hwnd);
}

void RemoveModelessDialog(HWND hwnd) {
    auto& dialogs = ModelessDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), hwnd), dialogs.end());
}

bool PreTranslateDialogMessage(MSG& msg) {
    // A copy: a dialog may close (and leave the list) while it handles the message.
    const std::vector<HWND> dialogs = ModelessDialogs();
    for (HWND dialog : dialogs) {
        if (::IsWindow(dialog) && (msg.hwnd == dialog || ::IsChild(dialog, msg.hwnd)) &&
            ::IsDialogMessageA(dialog, &msg))
            return true;
    }
    return false;
}

bool PumpWaitingMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        // The same keys as the loop's: the main window's accelerators, then the dialogs'.
        const Application* app = Application::Current();
        const bool taken = app ? Translate(msg, app->MainWindow(), app->Accelerators())
                               : TranslateForOwnWindows(msg) || PreTranslateDialogMessage(msg);
        if (taken) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return true;
}

}  // namespace kit
