// Waits for a visible top-level window with the exact title, for a benchmark that measures a running
// program from outside:   kov_waitshown "<window title>" [SECONDS]   (default 120: a busy machine)
// Exit code 0 once it shows, 1 when it did not within the time.
#include <windows.h>

#include <cstdlib>

#include "VisibleWindow.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const DWORD seconds = argc > 2 ? static_cast<DWORD>(std::atoi(argv[2])) : 120;
    const DWORD start = ::GetTickCount();
    while (!helpers::VisibleWindow(argv[1])) {
        if (::GetTickCount() - start > seconds * 1000) return 1;
        ::Sleep(20);
    }
    return 0;
}
