// Started by the launch tests: writes what it was started with to the file named by the
// KOV_RECORD_FILE environment variable, one "name=value" a line, then exits.
//   command=<its command line>  directory=<its current directory>
//   show=<wShowWindow, or -1 without STARTF_USESHOWWINDOW>  title=<lpTitle>
// The file appears whole or not at all (written aside, then renamed), so a test can wait for it.
#include <windows.h>

#include <string>

int main() {
    char target[MAX_PATH] = {};
    if (!::GetEnvironmentVariableA("KOV_RECORD_FILE", target, MAX_PATH)) return 2;

    STARTUPINFOA si{};
    si.cb = sizeof si;
    ::GetStartupInfoA(&si);
    char directory[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryA(MAX_PATH, directory);

    std::string text;
    text += "command=" + std::string(::GetCommandLineA()) + "\n";
    text += "directory=" + std::string(directory) + "\n";
    text += "show=" + std::to_string((si.dwFlags & STARTF_USESHOWWINDOW) ? static_cast<int>(si.wShowWindow) : -1) + "\n";
    text += "title=" + std::string(si.lpTitle ? si.lpTitle : "") + "\n";

    const std::string aside = std::string(target) + ".part";
    HANDLE file = ::CreateFileA(aside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
    return ::MoveFileExA(aside.c_str(), target, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
