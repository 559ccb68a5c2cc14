/*
 * Runs a helper server process and exchanges files with it in a temporary folder, whose path goes
 * on its command line. Replies and switches are written there, and the logs are read back from
 * there. Start waits for a "ready" file, and the destructor ends the process before it clears the
 * folder.
 */
#include "support/ProgmanServer.h"

#include <fstream>
#include <sstream>

#include "support/LaunchRecord.h"
#include "support/WineSupport.h"

namespace winetest {

ProgmanServer::ProgmanServer() {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    // Process id and tick count make the name, as in "kov_pm_1234_56789\". The final backslash is
    // needed, since file names are appended directly.
    folder_ = std::string(temp) + "kov_pm_" + std::to_string(::GetCurrentProcessId()) + "_" +
              std::to_string(::GetTickCount()) + "\\";
    ::CreateDirectoryA(folder_.c_str(), nullptr);
}

ProgmanServer::~ProgmanServer() {
    // Null when Start was not called or failed. Otherwise the server's thread is asked to quit and
    // gets 20 seconds before it is terminated.
    if (process_.hProcess) {
        ::PostThreadMessageA(process_.dwThreadId, WM_QUIT, 0, 0);
        if (::WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) ::TerminateProcess(process_.hProcess, 1);
        ::CloseHandle(process_.hProcess);
        ::CloseHandle(process_.hThread);
    }
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder_ + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The search also returns "." and "..", which are skipped as directories.
            // RemoveDirectoryA needs the folder empty.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ::DeleteFileA((folder_ + found.cFileName).c_str());
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(folder_.c_str());
}

void ProgmanServer::Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the method returns.
    std::ofstream(folder_ + name, std::ios::binary) << text;
}

void ProgmanServer::Reply(const std::string& item, const std::string& text) { Write(item + ".reply", text); }
void ProgmanServer::RefuseConversations() { Write("refuse", "1"); }
void ProgmanServer::RejectCommands() { Write("reject", "1"); }
void ProgmanServer::StallEachAnswer(DWORD milliseconds) { Write("stall.ms", std::to_string(milliseconds)); }

bool ProgmanServer::Start() {
    // Without the folder's last backslash, which would escape the closing quote.
    std::string command = "\"" + ModuleDirectory() + "progman_server.exe\" " + kService + " \"" +
                          folder_.substr(0, folder_.size() - 1) + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_)) {
        // Cleared so that the destructor sees no process to end.
        process_ = {};
        return false;
    }
    const std::string ready = folder_ + "ready";
    return PumpUntil([&] { return ::GetFileAttributesA(ready.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
}

std::vector<std::string> ProgmanServer::Lines(const std::string& name) const {
    std::vector<std::string> lines;
    // A log that does not exist gives an empty list.
    std::ifstream in(folder_ + name, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> ProgmanServer::Requests() const { return Lines("requests.log"); }
std::vector<std::string> ProgmanServer::Executes() const { return Lines("executes.log"); }

}  // namespace winetest

namespace winetest {
std::vector<std::string> ProgmanServer::Connections() const { return Lines("connections.log"); }
}  // namespace winetest
