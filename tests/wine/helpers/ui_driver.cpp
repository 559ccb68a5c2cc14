// Works the controls of a bar's window from outside, as the user would, without keyboard focus:
//   ui_driver.exe command  "<window title>" <id>           WM_COMMAND id, posted (a menu command)
//   ui_driver.exe click    "<window title>" <control id>   BM_CLICK on the control
//   ui_driver.exe select   "<window title>" <control id> <index>   CB_SETCURSEL with the change notification
//   ui_driver.exe settext  "<window title>" <control id> "<text>"
//   ui_driver.exe text     "<window title>" <control id>   prints the control's text
//   ui_driver.exe state    "<window title>" <control id>   prints "checked enabled visible", each 0 or 1
// Waits up to 10 seconds for the window; exit code 0 when it was done, 1 when the window or control is
// missing, 2 for a bad command line.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "VisibleWindow.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string action = argv[1];
    HWND window = helpers::WaitForVisibleWindow(argv[2]);
    if (!window) return 1;
    const int id = std::atoi(argv[3]);
    if (action == "command") {
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        return 0;
    }
    HWND control = ::GetDlgItem(window, id);
    if (!control) return 1;
    DWORD_PTR ignored = 0;
    if (action == "click") {
        // A click that opens a box of its own does not come back until the box is answered: stop waiting then.
        ::SendMessageTimeoutA(control, BM_CLICK, 0, 0, SMTO_NORMAL, 3000, &ignored);
        return 0;
    }
    if (action == "select" && argc > 4) {
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(std::atoi(argv[4])), 0);
        ::SendMessageTimeoutA(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control),
                              SMTO_NORMAL, 3000, &ignored);
        return 0;
    }
    if (action == "settext" && argc > 4) {
        ::SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]));
        return 0;
    }
    if (action == "text") {
        char text[1024] = {};
        ::SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        std::printf("%s\n", text);
        return 0;
    }
    if (action == "state") {
        const bool checked = ::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        std::printf("%d %d %d\n", checked ? 1 : 0, ::IsWindowEnabled(control) ? 1 : 0,
                    ::IsWindowVisible(control) ? 1 : 0);
        return 0;
    }
    return 2;
}
