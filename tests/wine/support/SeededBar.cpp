/*
 * Runs one bar inside the test process from items it first writes as settings. RunSeededBar stores
 * the item lines, leaves its work in g_body and enters the message loop; a repeating timer takes
 * g_body once start-up has finished. The body therefore runs inside app.Run, and a WM_CLOSE is
 * posted after it.
 */
#include "support/SeededBar.h"

#include <windows.h>

#include <string>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"

namespace winetest {

BarItem ProgramItem(const std::string& path, const std::string& title, int owningGroup, const std::string& parameters,
                    const std::string& directory) {
    BarItem item;
    item.path = path;
    item.title = title;
    item.owningGroup = owningGroup;
    item.parameters = parameters;
    item.directory = directory;
    item.iconFile = path;
    return item;
}

BarItem GroupItem(int number, const std::string& title, int owningGroup) {
    BarItem item;
    item.path = "KOVGROUP";
    item.title = title;
    item.groupNumber = number;
    item.owningGroup = owningGroup;
    return item;
}

namespace {
std::function<void()> g_body;

void CALLBACK WhenStarted(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* app = static_cast<BarApp*>(kit::Application::Current());
    if (!app || !app->StartupFinished() || !g_body) return;
    ::KillTimer(nullptr, timer);
    // Emptied before the call because the body may pump messages: a further WM_TIMER then finds
    // nothing to run. A moved-from std::function has no specified state, so the nullptr is needed
    // too.
    auto body = std::move(g_body);
    g_body = nullptr;
    body();
}
}  // namespace

bool RunSeededBar(const std::vector<BarItem>& items, const std::function<void(BarApp&)>& body) {
    Settings s(32, 32);
    s.notesPath = "C:\\kovdata\\";
    s.confirmExit = false;
    std::vector<std::string> lines;
    for (const BarItem& item : items) lines.push_back(FormatItemLine(item, false));
    {
        // The block ends the store's life before the bar is constructed.
        RegistryStore store;
        if (store.OpenForWriting() != RegistryStore::Created::Ok) return false;
        WriteSettingsValues(store, s, lines, {}, false);
    }
    BarApp app;
    bool ran = false;
    g_body = [&] {
        ran = true;
        body(app);
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    };
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &WhenStarted);
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
    g_body = nullptr;
    return ran;
}

}  // namespace winetest
