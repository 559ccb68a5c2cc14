// Another program for the keyboard-hook tests, so the hook is seen working in a process that is
// not the one that installed it.
//   hotkeys_peer.exe type REPORT_HWND   a window that reports every key message it gets to
//                                       REPORT_HWND (WM_COPYDATA: "D52", "U52", "C18" in hex);
//                                       WM_APP asks whether KOVKH32.DLL is mapped in this process
//   hotkeys_peer.exe log FILE           the same window, writing one report a line to FILE
//   hotkeys_peer.exe peek TARGET_HWND   maps KOVKH32.DLL itself and exits with the key code that
//                                       the library's shared state holds
//   hotkeys_peer.exe text CLASS         prints the text of the edit field of the window of CLASS
//   hotkeys_peer.exe foreground -       prints the title of the window in front
//   hotkeys_peer.exe front CLASS        puts the window of CLASS in front
//   hotkeys_peer.exe raise TITLE        puts the visible window titled TITLE in front
//   hotkeys_peer.exe close TITLE        asks the window titled TITLE to close (WM_CLOSE)
//   hotkeys_peer.exe mapped EXE         exits with 0 when KOVKH32.DLL is mapped in the process EXE
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace peer {
struct Snapshot {
    explicit Snapshot(HANDLE handle) : h(handle) {}
    ~Snapshot() { if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h); }
    HANDLE h;
};
}  // namespace peer

namespace {

HWND g_report = nullptr;
FILE* g_log = nullptr;

void Report(const char* kind, WPARAM code) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%X", kind, static_cast<unsigned>(code));
    if (g_log) {
        std::fprintf(g_log, "%s\n", text);
        std::fflush(g_log);
        return;
    }
    COPYDATASTRUCT data{0, static_cast<DWORD>(std::strlen(text) + 1), text};
    ::SendMessageA(g_report, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

LRESULT CALLBACK PeerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN: Report("D", wParam); return 0;
        case WM_KEYUP: case WM_SYSKEYUP: Report("U", wParam); return 0;
        case WM_CHAR: case WM_SYSCHAR: Report("C", wParam); return 0;
        case WM_APP: return ::GetModuleHandleA("KOVKH32.DLL") != nullptr;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

int Type(HWND report) {
    g_report = report;
    WNDCLASSA wc{};
    wc.lpfnWndProc = &PeerProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "KovHotkeyPeer";
    ::RegisterClassA(&wc);
    HWND hwnd = ::CreateWindowExA(0, wc.lpszClassName, "Hot key peer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300,
                                  240, 120, nullptr, nullptr, wc.hInstance, nullptr);
    if (!hwnd) return 2;
    ::SetForegroundWindow(hwnd);
    ::SetFocus(hwnd);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return 0;
}

int Peek(HWND target) {
    HMODULE library = ::LoadLibraryA("KOVKH32.DLL");
    if (!library) return -1;
    using InitFn = DWORD(WINAPI*)(HWND, const void*, DWORD, DWORD);
    auto init = reinterpret_cast<InitFn>(reinterpret_cast<void*>(::GetProcAddress(library, "InitDLL")));
    if (!init) return -2;
    // No record: the library keeps the combination it has and tells which key that is.
    return static_cast<int>(init(target, nullptr, 0, 0));
}

int PrintText(const char* windowClass) {
    HWND top = ::FindWindowA(windowClass, nullptr);
    HWND edit = top ? ::FindWindowExA(top, nullptr, "Edit", nullptr) : nullptr;
    if (!edit) return 1;
    char text[4096] = {};
    ::SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    std::printf("%s\n", text);
    return 0;
}

int PrintForeground() {
    char title[256] = {};
    ::GetWindowTextA(::GetForegroundWindow(), title, sizeof title);
    std::printf("%s\n", title);
    return 0;
}

int Mapped(const char* exeName) {
    peer::Snapshot processes(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 process{};
    process.dwSize = sizeof process;
    for (BOOL more = ::Process32First(processes.h, &process); more; more = ::Process32Next(processes.h, &process)) {
        if (::lstrcmpiA(process.szExeFile, exeName) != 0) continue;
        peer::Snapshot modules(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process.th32ProcessID));
        MODULEENTRY32 module{};
        module.dwSize = sizeof module;
        for (BOOL m = ::Module32First(modules.h, &module); m; m = ::Module32Next(modules.h, &module)) {
            if (::lstrcmpiA(module.szModule, "KOVKH32.DLL") == 0) return 0;
        }
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 3;
    if (std::strcmp(argv[1], "log") == 0) {
        g_log = std::fopen(argv[2], "w");
        return g_log ? Type(nullptr) : 4;
    }
    if (std::strcmp(argv[1], "text") == 0) return PrintText(argv[2]);
    if (std::strcmp(argv[1], "foreground") == 0) return PrintForeground();
    if (std::strcmp(argv[1], "mapped") == 0) return Mapped(argv[2]);
    if (std::strcmp(argv[1], "close") == 0) {
        HWND top = ::FindWindowA(nullptr, argv[2]);
        return top && ::PostMessageA(top, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (std::strcmp(argv[1], "front") == 0) {
        HWND top = ::FindWindowA(argv[2], nullptr);
        return top && ::SetForegroundWindow(top) ? 0 : 1;
    }
    if (std::strcmp(argv[1], "raise") == 0) {
        HWND top = ::FindWindowA(nullptr, argv[2]);
        return top && ::IsWindowVisible(top) && ::SetForegroundWindow(top) ? 0 : 1;
    }
    HWND hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(argv[2], nullptr, 0)));
    if (std::strcmp(argv[1], "type") == 0) return Type(hwnd);
    if (std::strcmp(argv[1], "peek") == 0) return Peek(hwnd);
    return 3;
}
