/*
 * Tells a test what was launched, by three routes: a record file polled until it reads whole, a
 * job object's running total of processes, and a search through top-level window titles. The first
 * call to ProcessesStarted puts this process into the job, so it has to come before the launch
 * being counted.
 */
#include "support/LaunchRecord.h"

#include <cctype>
#include <fstream>

#include <gtest/gtest.h>

#include "support/WineSupport.h"

namespace winetest {

std::string ModuleDirectory() {
    char name[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, name, MAX_PATH);
    const std::string path = name;
    // "C:\t\a.exe" gives "C:\t\". Without a backslash, npos + 1 wraps to 0 and the result is
    // empty.
    return path.substr(0, path.rfind('\\') + 1);
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
    // can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

DWORD ProcessesStarted() {
    // Made on first use, before the action a test counts; children join the job of their parent.
    static const HANDLE job = [] {
        HANDLE made = ::CreateJobObjectA(nullptr, nullptr);
        if (made && !::AssignProcessToJobObject(made, ::GetCurrentProcess())) {
            ::CloseHandle(made);
            made = nullptr;
        }
        return made;
    }();
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    if (!job || !::QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr)) {
        ADD_FAILURE() << "no count of started processes (job object)";
        return 0;
    }
    // The total includes processes that have already ended, so a child that quit at once still
    // counts.
    return info.TotalProcesses;
}

Record ReadRecord(const std::string& file, DWORD timeoutMs) {
    // The recorder renames its file into place whole, but a busy system may still refuse the first
    // open: the record counts once it has been read.
    Record record;
    const auto readWhole = [&] {
        if (::GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
        std::ifstream in(file);
        std::string line;
        Record read;
        while (std::getline(in, line)) {
            const auto eq = line.find('=');
            // Only the first '=' splits, so "command=a=b" keeps "a=b" as its value.
            if (eq != std::string::npos) read[line.substr(0, eq)] = line.substr(eq + 1);
        }
        if (!read.count("command")) return false;
        record = std::move(read);
        return true;
    };
    // On a timeout the record is still empty, and whatever file exists stays where it is.
    if (!PumpUntil(readWhole, timeoutMs)) return record;
    ::DeleteFileA(file.c_str());
    return record;
}

namespace {
struct NotepadSearch {
    std::string name;
    HWND found = nullptr;
};

BOOL CALLBACK MatchNotepad(HWND hwnd, LPARAM p) {
    auto* s = reinterpret_cast<NotepadSearch*>(p);
    char title[512] = {};
    ::GetWindowTextA(hwnd, title, sizeof title);
    const std::string t = Lower(title);
    if (t.find(s->name) != std::string::npos && t.find("notepad") != std::string::npos) {
        s->found = hwnd;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND FindNotepadWith(const std::string& fileName) {
    NotepadSearch search{Lower(fileName), nullptr};
    ::EnumWindows(&MatchNotepad, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace winetest
