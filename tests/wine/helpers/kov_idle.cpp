// Keeps Wine's helper processes (services, the desktop) alive for the whole test run.
#include <windows.h>

int main() {
    ::GetDesktopWindow();
    ::Sleep(INFINITE);
    return 0;
}
