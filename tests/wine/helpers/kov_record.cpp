// Started by the launch tests: writes what it was started with to the file named by the
// KOV_RECORD_FILE environment variable, one "name=value" a line, then exits.
//   command=<its command line>  directory=<its current directory>
//   show=<wShowWindow, or -1 without STARTF_USESHOWWINDOW>  title=<lpTitle>
//   wcommand=, wdirectory=: the command line and directory as the system holds them (wide), in
//   UTF-8, so that a name in any script can be checked whatever this helper's code page is.
// The file appears whole or not at all (written aside, then renamed), so a test can wait for it.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const wchar_t* wide) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, &out[0], bytes, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(bytes - 1));
    return out;
}

}  // namespace

int main() {
    wchar_t target[MAX_PATH] = {};
    if (!::GetEnvironmentVariableW(L"KOV_RECORD_FILE", target, MAX_PATH)) return 2;

    STARTUPINFOA si{};
    si.cb = sizeof si;
    ::GetStartupInfoA(&si);
    char directory[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryA(MAX_PATH, directory);
    wchar_t wideDirectory[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryW(MAX_PATH, wideDirectory);

    std::string text;
    text += "command=" + std::string(::GetCommandLineA()) + "\n";
    text += "directory=" + std::string(directory) + "\n";
    text += "show=" + std::to_string((si.dwFlags & STARTF_USESHOWWINDOW) ? static_cast<int>(si.wShowWindow) : -1) + "\n";
    text += "title=" + std::string(si.lpTitle ? si.lpTitle : "") + "\n";
    text += "wcommand=" + Utf8(::GetCommandLineW()) + "\n";
    text += "wdirectory=" + Utf8(wideDirectory) + "\n";

    const std::wstring aside = std::wstring(target) + L".part";
    HANDLE file = ::CreateFileW(aside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
    return ::MoveFileExW(aside.c_str(), target, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
