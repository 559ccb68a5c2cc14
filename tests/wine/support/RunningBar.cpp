/*
 * Runs a whole BarApp on the calling thread and lets a test step in once start-up is over. RunBar
 * leaves the test's code in g_onRunning and sets a timer, whose callback is dispatched while the
 * application pumps messages. That callback runs the code once, and a posted WM_CLOSE then ends
 * the run. SeedBar has to come before the run, because it writes the settings the bar starts from.
 */
#include "support/RunningBar.h"

#include <windows.h>

#include <utility>

#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "items/ItemButton.h"
#include "kit/Application.h"
#include "progman/ImportDialog.h"
#include "support/WineSupport.h"

namespace winetest {

namespace {

// A timer callback carries no user data, so the pending code waits here. There is one slot, so
// runs cannot nest.
std::function<void()> g_onRunning;

void CALLBACK WhenRunning(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* app = static_cast<app::BarApp*>(kit::Application::Current());
    // Returning early leaves the timer alive, so the check is repeated at the next tick.
    if (!app || !app->StartupFinished() || !g_onRunning) return;
    ::KillTimer(nullptr, timer);
    // Taken out before the call, since the test code may pump messages and a tick already queued
    // would otherwise run it again.
    auto onRunning = std::move(g_onRunning);
    g_onRunning = nullptr;
    onRunning();
}

}  // namespace

app::BarItem ProgramItem(const std::string& path, const std::string& title, int owningGroup) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.owningGroup = owningGroup;
    return item;
}

app::BarItem GroupItem(int number, const std::string& title, int owningGroup) {
    app::BarItem item;
    item.path = "KOVGROUP";
    item.title = title;
    item.groupNumber = number;
    item.owningGroup = owningGroup;
    return item;
}

bool SeedBar(const std::vector<app::BarItem>& items, const std::function<void(app::Settings&)>& adjust,
             const std::vector<std::string>& runHistory) {
    app::Settings s(32, 32);
    s.notesPath = "C:\\kovdata\\";
    s.confirmExit = false;
    // Runs after the defaults above, so a test can override them.
    if (adjust) adjust(s);
    std::vector<std::string> lines;
    for (const app::BarItem& item : items) lines.push_back(app::FormatItemLine(item, false));
    app::RegistryStore store;
    if (store.OpenForWriting() != app::RegistryStore::Created::Ok) return false;
    app::WriteSettingsValues(store, s, lines, runHistory, false);
    return true;
}

bool RunBar(const std::function<void(app::BarApp&)>& whileRunning) {
    app::BarApp app;
    bool ran = false;
    g_onRunning = [&app, &ran, whileRunning] {
        ran = true;
        whileRunning(app);
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    };
    // Without a window the system picks the timer id, so the returned value is the one to kill.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &WhenRunning);
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
    // The stored lambda refers to locals of this function, so it must not outlast them if start-up
    // never finished.
    g_onRunning = nullptr;
    return ran;
}

items::ItemButton* FindItem(app::BarApp& app, const std::string& title) {
    // With duplicate titles the first item wins.
    for (const auto& b : app.ItemModel().Items())
        if (b->Item().title == title) return b.get();
    return nullptr;
}

std::string StoredValue(const std::string& name) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<no key>";
    DWORD size = 0, type = 0;
    std::string value = "<missing>";
    if (::RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        // The spare zero byte ends the text even if the value was stored without a terminator.
        // Going through c_str() then drops any stored one.
        std::string data(size + 1, '\0');
        if (::RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size) ==
            ERROR_SUCCESS)
            value = std::string(data.c_str());
    }
    ::RegCloseKey(key);
    return value;
}

void RunImport(app::BarApp& app, const std::string& service) {
    progman::ImportDialog dialog(*app.View(), app.ItemModel(), app.Help(), app.ProgramDir(),
                                 [&app] { app.SaveAll(true, true); }, service);
    dialog.DoModal(nullptr);
}

bool ActivateBar(app::BarApp& app) {
    ::SetForegroundWindow(app.BarHandle());
    ::SetActiveWindow(app.BarHandle());
    // Activation alone is not enough: the result is false if the bar's keyboard interface is not
    // on within 20 seconds.
    return PumpUntil([&] { return app.Bar()->KeyboardInterface(); }, 20000);
}

}  // namespace winetest
