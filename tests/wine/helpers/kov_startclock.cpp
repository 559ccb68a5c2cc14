// Times a program's start: from CreateProcess to the first visible top-level window of the new
// process (with --title, the first one whose text begins so, so that a splash window does not count).
// Prints the milliseconds on one line, then closes the program (WM_CLOSE with --close, so that it
// saves; otherwise it is ended at once). With --painted the line holds a second figure: the time until
// that window and its visible children had no part left to paint.
//   kov_startclock [--close] [--painted] [--title TEXT] program.exe [arguments]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Search {
    DWORD process;
    const char* title;  // null: any
    HWND found;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM lParam) {
    auto* s = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    char text[64] = {};
    if (s->title) ::GetWindowTextA(hwnd, text, sizeof text);
    if (pid == s->process && ::IsWindowVisible(hwnd) && (!s->title || std::strncmp(text, s->title, std::strlen(s->title)) == 0)) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindUnpainted(HWND child, LPARAM lParam) {
    if (!::IsWindowVisible(child) || !::GetUpdateRect(child, nullptr, FALSE)) return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    return FALSE;
}

// Whether the window and every visible child have been painted since they last needed it.
bool Painted(HWND window) {
    if (::GetUpdateRect(window, nullptr, FALSE)) return false;
    bool pending = false;
    ::EnumChildWindows(window, &FindUnpainted, reinterpret_cast<LPARAM>(&pending));
    return !pending;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    bool close = false, painted = false;
    const char* title = nullptr;
    for (;;) {
        if (first < argc && std::strcmp(argv[first], "--close") == 0) {
            close = true;
            ++first;
        } else if (first < argc && std::strcmp(argv[first], "--painted") == 0) {
            painted = true;
            ++first;
        } else if (first + 1 < argc && std::strcmp(argv[first], "--title") == 0) {
            title = argv[first + 1];
            first += 2;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: kov_startclock [--close] [--painted] [--title TEXT] program [arguments]\n");
        return 2;
    }
    std::string command;
    for (int i = first; i < argc; ++i) {
        if (!command.empty()) command += ' ';
        command += '"' + std::string(argv[i]) + '"';
    }
    LARGE_INTEGER frequency{}, start{}, now{};
    ::QueryPerformanceFrequency(&frequency);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "cannot start %s\n", command.c_str());
        return 1;
    }
    Search s{pi.dwProcessId, title, nullptr};
    auto elapsed = [&] {
        ::QueryPerformanceCounter(&now);
        return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    };
    double ms = -1, paintedMs = -1;
    for (;;) {
        // Only the new program's own windows: a look at every window each millisecond would load the
        // window server that the program is busy with.
        ::EnumThreadWindows(pi.dwThreadId, &FindShown, reinterpret_cast<LPARAM>(&s));
        const double t = elapsed();
        if (s.found) {
            ms = t;
            break;
        }
        if (t > 60000 || ::WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
        ::Sleep(1);
    }
    while (painted && s.found) {
        const bool done = Painted(s.found);
        const double t = elapsed();
        if (done) {
            paintedMs = t;
            break;
        }
        if (t > 60000 || ::WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
        ::Sleep(1);
    }
    if (painted)
        std::printf("%.1f %.1f\n", ms, paintedMs);
    else
        std::printf("%.1f\n", ms);
    std::fflush(stdout);
    if (close && s.found) {
        ::PostMessageA(s.found, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(pi.hProcess, 20000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
    } else {
        ::TerminateProcess(pi.hProcess, 0);
        ::WaitForSingleObject(pi.hProcess, 20000);
    }
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return ms < 0 || (painted && paintedMs < 0) ? 1 : 0;
}
