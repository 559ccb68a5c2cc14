// A save of 500 items into the real registry, ended part-way by another process: the next start
// reads the whole list before the save or the whole list after it, never a mix.
// The saving process is this test program started again with KOV_SAVE_KILL set (it saves before
// the suite starts, which would clear the key first). It either ends
// itself at once after its Nth registry write, as a kill -9 there would (stepped through the save),
// or tells the test after its Nth write and is killed by it, wherever the save has got to by then.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "support/WineSupport.h"
#include "tests/unit/MemoryStore.h"

namespace {

constexpr const char* kChildVariable = "KOV_SAVE_KILL";
constexpr const char* kReachedEvent = "KovSaveKillReached";

std::vector<std::string> Before() {
    std::vector<std::string> lines;
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("ICON=C:\\TOOLS\\P" + n + ".EXE,,,C:\\TOOLS\\P" + n + ".EXE,0,Item" + n + ",{=},#0@0| {ICF}" + n);
    }
    return lines;
}

std::vector<std::string> After(const std::string& change) {
    std::vector<std::string> l = Before();
    if (change == "delete") l.erase(l.begin() + 137);
    if (change == "move") std::rotate(l.begin() + 20, l.begin() + 21, l.begin() + 431);
    if (change == "drop") l.insert(l.begin() + 250, "ICON=C:\\NEW\\DROPPED.EXE,,,,0,Dropped,{=},#0@0| ");
    return l;
}

app::Settings Place(int left) {
    app::Settings s(32, 32);
    s.mainLeft = left;  // the close saves a new place with the same list
    return s;
}

// The registry, with something done after the Nth write (deletes count).
class CountingStore : public app::ValueStore {
public:
    CountingStore(app::ValueStore& inner, long n, std::function<void()> reached)
        : inner_(inner), left_(n), reached_(std::move(reached)) {}
    std::optional<std::uint32_t> ReadNumber(const std::string& name) override { return inner_.ReadNumber(name); }
    bool WriteText(const std::string& name, const std::string& text) override {
        const bool ok = inner_.WriteText(name, text);
        Count();
        return ok;
    }
    bool WriteNumber(const std::string& name, std::uint32_t value) override {
        const bool ok = inner_.WriteNumber(name, value);
        Count();
        return ok;
    }
    void DeleteValue(const std::string& name) override {
        inner_.DeleteValue(name);
        Count();
    }
    void Flush() override { inner_.Flush(); }
    long Left() const { return left_; }

protected:
    std::optional<std::string> ReadTextUpTo(const std::string& name, std::size_t capacity) override {
        return inner_.ReadText(name, capacity);
    }

private:
    void Count() {
        if (--left_ == 0) reached_();
    }
    app::ValueStore& inner_;
    long left_;
    std::function<void()> reached_;
};

// The saving process: "<change> stop|signal <N>".
[[noreturn]] void RunChild(const std::string& what) {
    char change[16] = {}, mode[16] = {};
    long n = 0;
    if (std::sscanf(what.c_str(), "%15s %15s %ld", change, mode, &n) != 3) ::ExitProcess(3);
    app::RegistryStore registry;
    if (registry.OpenForWriting() != app::RegistryStore::Created::Ok) ::ExitProcess(4);
    HANDLE reachedEvent = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, kReachedEvent);
    CountingStore store(registry, n, [&] {
        if (std::string(mode) == "stop") ::TerminateProcess(::GetCurrentProcess(), 9);
        ::SetEvent(reachedEvent);
    });
    app::WriteSettingsValues(store, Place(300), After(change), {"CALC"}, false);
    ::ExitProcess(0);
}

const bool g_savingProcess = [] {
    if (const char* what = std::getenv(kChildVariable)) RunChild(what);
    return false;
}();

struct Outcome {
    bool ended = false;
    DWORD exitCode = 0;
    std::vector<std::string> lines;
};

// Lays down the key as a full save of the list before leaves it, runs the saving process and
// reads what a start would then find.
Outcome CutSave(const std::string& change, const char* mode, long n) {
    winetest::DeleteSettingsKey();
    {
        app::RegistryStore registry;
        EXPECT_EQ(registry.OpenForWriting(), app::RegistryStore::Created::Ok);
        app::WriteSettingsValues(registry, Place(8), Before(), {"CALC"}, false);
    }
    HANDLE reached = ::CreateEventA(nullptr, TRUE, FALSE, kReachedEvent);
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string commandLine = std::string("\"") + exe + "\" --gtest_list_tests";
    const std::string what = change + " " + mode + " " + std::to_string(n);
    ::SetEnvironmentVariableA(kChildVariable, what.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const BOOL started = ::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                          &startup, &child);
    ::SetEnvironmentVariableA(kChildVariable, nullptr);
    Outcome outcome;
    EXPECT_TRUE(started) << ::GetLastError();
    if (started) {
        HANDLE waitFor[] = {reached, child.hProcess};
        // Generous: a busy machine starts a process slowly; the kill follows the signal at once.
        const DWORD first = ::WaitForMultipleObjects(2, waitFor, FALSE, 60000);
        if (first == WAIT_OBJECT_0) ::TerminateProcess(child.hProcess, 9);
        outcome.ended = ::WaitForSingleObject(child.hProcess, 60000) == WAIT_OBJECT_0;
        ::GetExitCodeProcess(child.hProcess, &outcome.exitCode);
        ::CloseHandle(child.hThread);
        ::CloseHandle(child.hProcess);
    }
    ::CloseHandle(reached);

    app::RegistryStore registry;
    EXPECT_EQ(registry.OpenForReading(), app::RegistryStore::Opened::Ok);
    registry.ReadAllValues();
    app::Settings s(32, 32);
    std::vector<std::string> history;
    app::ReadSettingsValues(registry, s, history, app::ScreenSize{1024, 768},
                       [&](const std::string& line) { outcome.lines.push_back(line); });
    return outcome;
}

// Every write call of the save as the saving process makes them, deletes of values not there too.
long WritesOfTheSave(const std::string& change) {
    MemoryStore saved;
    app::WriteSettingsValues(saved, Place(8), Before(), {"CALC"}, false);
    CountingStore counted(saved, -1, [] {});
    app::WriteSettingsValues(counted, Place(300), After(change), {"CALC"}, false);
    return -1 - counted.Left();
}

class AppSaveKill : public ::testing::TestWithParam<const char*> {};

TEST_P(AppSaveKill, SaveEndedAtAnyPointReadsBackOneWholeList) {
    ASSERT_FALSE(g_savingProcess);
    const std::string change = GetParam();
    const std::vector<std::string> before = Before(), after = After(change);
    const long writes = WritesOfTheSave(change);
    ASSERT_GT(writes, 500);
    // Ended by itself right after write N: the first writes, every twentieth, and the last ones
    // (the settings after the items, the count, the check). Every write is stepped in the unit suite.
    std::vector<long> stops{1, 2, 3};
    for (long n = 20; n < writes - 2; n += 20) stops.push_back(n);
    for (long n = writes - 2; n <= writes; ++n) stops.push_back(n);
    for (const long n : stops) {
        const Outcome o = CutSave(change, "stop", n);
        ASSERT_TRUE(o.ended) << change << " " << n;
        EXPECT_EQ(o.exitCode, 9u) << change << " " << n;  // it did end there
        EXPECT_TRUE(o.lines == before || o.lines == after)
            << change << " ended after write " << n << " of " << writes << ": " << o.lines.size() << " items";
    }
    // Killed from here wherever the save has got to after write N.
    for (const long n : {2L, writes / 4, writes / 2, writes * 3 / 4}) {
        const Outcome o = CutSave(change, "signal", n);
        ASSERT_TRUE(o.ended) << change << " " << n;
        EXPECT_TRUE(o.lines == before || o.lines == after)
            << change << " killed after write " << n << " of " << writes << ": " << o.lines.size() << " items";
    }
    const Outcome whole = CutSave(change, "stop", writes + 1);  // a save that is not cut
    EXPECT_EQ(whole.exitCode, 0u);
    EXPECT_EQ(whole.lines, after);
    winetest::DeleteSettingsKey();
}

INSTANTIATE_TEST_SUITE_P(Changes, AppSaveKill, ::testing::Values("delete", "move", "drop", "close"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
