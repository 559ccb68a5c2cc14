// Keeps every processor busy for the given number of seconds: tools_busy.exe SECONDS
#include <windows.h>

#include <cstdlib>
#include <vector>

namespace {
// Set once by main and polled by each Spin thread; volatile makes the loop reread it.
volatile LONG g_stop = 0;

DWORD WINAPI Spin(LPVOID) {
    volatile unsigned long n = 0;
    while (!g_stop) ++n;
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // No argument means 10 seconds; non-numeric text gives 0, so the spinning ends almost at once.
    const DWORD seconds = argc > 1 ? static_cast<DWORD>(std::atoi(argv[1])) : 10;
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    std::vector<HANDLE> threads;
    // A failed CreateThread leaves a null entry, which the joining loop below skips.
    for (DWORD i = 0; i < info.dwNumberOfProcessors; ++i) threads.push_back(::CreateThread(nullptr, 0, &Spin, nullptr, 0, nullptr));
    ::Sleep(seconds * 1000);
    g_stop = 1;
    for (HANDLE t : threads)
        if (t) {
            ::WaitForSingleObject(t, INFINITE);
            ::CloseHandle(t);
        }
    return 0;
}
