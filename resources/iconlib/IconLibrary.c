/* KOVDOK16.EXE holds icons for the bar's items; started by itself it only says what it is. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    MessageBoxA(NULL, "This file holds icons for KovDOK's items.\nStart KovDOK.exe to use the bar.", "KovDOK",
                MB_OK | MB_ICONINFORMATION);
    return 0;
}
