// Real keyboard input for the hot-key tests: SendInput goes through the system's input queue, so
// hooks, key states and key names behave as with a person at the keyboard.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace hktest {

inline void SendKey(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(vk, 0));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

// Presses the keys in order and releases them in reverse, like a chord.
inline void Chord(std::initializer_list<WORD> keys) {
    for (WORD vk : keys) SendKey(vk, false);
    std::vector<WORD> back(keys);
    for (auto it = back.rbegin(); it != back.rend(); ++it) SendKey(*it, true);
}

// The folder of the running test program, where the helpers and KOVKH32.DLL are.
inline std::string BinDir() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path);
    return dir.substr(0, dir.find_last_of("\\/") + 1);
}

// Runs a helper program with arguments and waits for its exit code.
inline DWORD RunHelper(const std::string& name, const std::string& args, DWORD timeoutMs = 20000) {
    std::string command = "\"" + BinDir() + name + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return 0xFFFFFFFF;
    DWORD code = 0xFFFFFFFE;
    if (::WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0) ::GetExitCodeProcess(pi.hProcess, &code);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return code;
}

inline std::string HandleText(HWND hwnd) {
    return std::to_string(static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(hwnd)));
}

}  // namespace hktest
