// The application object: a start-up hook, the message loop, an exit hook.
#pragma once
#include <windows.h>

#include <string>

namespace kit {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up hook, then (when it returns true) the message loop, then the exit hook's code.
    int Run(HINSTANCE instance, const std::string& commandLine);

    static Application* Current();
    const std::string& CommandLine() const { return commandLine_; }

    HWND MainWindow() const { return mainWindow_; }
    void SetMainWindow(HWND hwnd) { mainWindow_ = hwnd; }
    // Keys of `table` are translated for the main window (the table stays the caller's).
    void SetAccelerators(HACCEL table) { accelerators_ = table; }
    HACCEL Accelerators() const { return accelerators_; }

protected:
    virtual bool InitInstance() = 0;  // start-up hook: true runs the message loop
    virtual int ExitInstance() { return 0; }  // exit hook: the process exit code

private:
    int MessageLoop();

    std::string commandLine_;
    HWND mainWindow_ = nullptr;
    HACCEL accelerators_ = nullptr;
};

// The module whose resources and classes the program uses.
HINSTANCE Instance();
void SetInstance(HINSTANCE instance);

// Top-level windows with key tables of their own (note windows, say): the loop translates the
// keys of `window` and its children with `table` until the window is removed or gone.
void AddWindowAccelerators(HWND window, HACCEL table);
void RemoveWindowAccelerators(HWND window);

// Modeless dialogs get their keyboard navigation from the loop.
void AddModelessDialog(HWND hwnd);
void RemoveModelessDialog(HWND hwnd);
// Gives a message to the modeless dialog it belongs to; true when one took it.
bool PreTranslateDialogMessage(MSG& msg);

// Handles every message that is waiting (for tests and long operations); false after WM_QUIT.
bool PumpWaitingMessages();

}  // namespace kit
