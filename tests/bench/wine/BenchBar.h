// What the Wine benchmarks of a running bar share: the clock, a settings key seeded with many items,
// and running code once the bar has finished its start.
#pragma once
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "kit/MessageBox.h"

namespace bench {

inline double NowMs() {
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

// A median with the first and third quartile, the spread a figure is printed with.
struct Spread {
    double q1, median, q3;
};

inline Spread Quartiles(std::vector<double> v) {
    if (v.empty()) return {0, 0, 0};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size() - 1;
    return {v[n / 4], v[n / 2], v[(3 * n) / 4]};
}

// Every question a benchmark's bar asks is answered Yes, every notice OK.
inline void AnswerMessageBoxes() {
    kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall& call) {
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
}

inline void DeleteSettingsKey() {
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KOV Applications");
}

// `count` stored items: four groups of the main group, and the programs spread over the main group
// (half of them) and the four groups; with `allInMain`, every program in the main group.
inline std::vector<app::BarItem> ManyItems(int count, bool allInMain = false) {
    std::vector<app::BarItem> items;
    for (int g = 1; g <= 4; ++g) {
        app::BarItem group;
        group.path = "KOVGROUP";
        group.title = "Group" + std::to_string(g);
        group.groupNumber = g;
        items.push_back(group);
    }
    for (int n = static_cast<int>(items.size()); n < count; ++n) {
        app::BarItem item;
        item.path = "C:\\APPS\\PROGRAM" + std::to_string(n) + ".EXE";
        item.title = "P" + std::to_string(n);
        item.owningGroup = allInMain || n % 2 == 0 ? 0 : 1 + n % 4;
        items.push_back(item);
    }
    return items;
}

// The settings key holding `items`, the data folder C:\kovdata\ (made, so that the icon cache and
// the notes are written where the bar's saves put them) and no exit confirmation.
inline void Seed(const std::vector<app::BarItem>& items) {
    DeleteSettingsKey();
    ::CreateDirectoryA("C:\\kovdata", nullptr);
    app::Settings s(32, 32);
    s.notesPath = "C:\\kovdata\\";
    s.confirmExit = false;
    std::vector<std::string> lines;
    for (const app::BarItem& item : items) lines.push_back(app::FormatItemLine(item, false));
    app::RegistryStore store;
    if (store.OpenForWriting() != app::RegistryStore::Created::Ok) return;
    app::WriteSettingsValues(store, s, lines, {}, false);
}

// Until the bar and its buttons are painted again.
inline void Repaint(app::BarApp& app) {
    ::RedrawWindow(app.BarHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

namespace detail {
inline std::function<void(app::BarApp&)>& OnRunning() {
    static std::function<void(app::BarApp&)> f;
    return f;
}
inline void CALLBACK WhenRunning(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* app = static_cast<app::BarApp*>(kit::Application::Current());
    if (!app || !app->StartupFinished() || !OnRunning()) return;
    ::KillTimer(nullptr, timer);
    auto run = std::move(OnRunning());
    OnRunning() = nullptr;
    run(*app);
}
}  // namespace detail

// Runs a bar from the seeded key, calls `work` once its start has finished, and returns when the bar
// has closed; `work` ends by closing it.
inline void RunBar(std::function<void(app::BarApp&)> work) {
    app::BarApp app;
    detail::OnRunning() = std::move(work);
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &detail::WhenRunning);
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
}

}  // namespace bench
