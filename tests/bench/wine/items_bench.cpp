// Times what the user waits for on a bar with many items: one delete (confirmation answered),
// one move and one drop, each with the repaint that follows, and the save that ends each, at 50,
// 500 and 2000 items; and what the closing flush of the settings key costs. Run under Wine by
// scripts/bench-items.sh, which prints the figures.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "items/BarCommands.h"
#include "items/ItemButton.h"
#include "kit/MessageBox.h"

namespace {

double NowMs() {
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void DeleteSettingsKey() {
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KOV Applications");
}

// `count` stored items: four groups of the main group, and the programs spread over the main
// group (half of them) and the four groups.
std::vector<BarItem> ManyItems(int count) {
    std::vector<BarItem> items;
    for (int g = 1; g <= 4; ++g) {
        BarItem group;
        group.path = "KOVGROUP";
        group.title = "Group" + std::to_string(g);
        group.groupNumber = g;
        items.push_back(group);
    }
    for (int n = static_cast<int>(items.size()); n < count; ++n) {
        BarItem item;
        item.path = "C:\\APPS\\PROGRAM" + std::to_string(n) + ".EXE";
        item.title = "P" + std::to_string(n);
        item.owningGroup = n % 2 == 0 ? 0 : 1 + n % 4;
        items.push_back(item);
    }
    return items;
}

void Seed(const std::vector<BarItem>& items) {
    DeleteSettingsKey();
    Settings s(32, 32);
    s.notesPath = "C:\\kovdata\\";
    s.confirmExit = false;
    std::vector<std::string> lines;
    for (const BarItem& item : items) lines.push_back(FormatItemLine(item, false));
    RegistryStore store;
    if (store.OpenForWriting() != RegistryStore::Created::Ok) return;
    WriteSettingsValues(store, s, lines, {}, false);
}

HDROP MakeDrop(const std::string& file) {
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + file.size() + 2);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    file.copy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), file.size());
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// Until the bar and its buttons are painted again.
void Repaint(BarApp& app) {
    ::RedrawWindow(app.BarHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

struct Figures {
    double firstPageMs = 0, firstSaveMs = 0, deleteMs = 0, moveMs = 0, dropMs = 0, saveMs = 0, writeMs = 0,
           flushMs = 0;
};

std::function<void()> g_onRunning;

void CALLBACK WhenRunning(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* app = static_cast<BarApp*>(kit::Application::Current());
    if (!app || !app->StartupFinished() || !g_onRunning) return;
    ::KillTimer(nullptr, timer);
    auto run = std::move(g_onRunning);
    g_onRunning = nullptr;
    run();
}

Figures Measure(int count) {
    Seed(ManyItems(count));
    Figures f;
    BarApp app;
    g_onRunning = [&] {
        Repaint(app);
        // The first group switch and the first save of a session do once what later ones skip:
        // hiding what start-up left shown, and taking the icons' bits for the icon cache.
        double t = NowMs();
        app.SelectGroup(0);
        Repaint(app);
        f.firstPageMs = NowMs() - t;
        t = NowMs();
        app.SaveAll(true, true);
        f.firstSaveMs = NowMs() - t;

        ItemButton* victim = app.Items()[app.Items().size() / 2].get();
        t = NowMs();
        items::DeleteWithConfirmation(*victim);  // the confirmation is answered Yes below
        Repaint(app);
        f.deleteMs = NowMs() - t;

        ItemButton* first = app.Items().front().get();
        ItemButton* last = app.Items().back().get();
        t = NowMs();
        app.MoveBefore(*first, *last);
        Repaint(app);
        f.moveMs = NowMs() - t;

        t = NowMs();
        ::SendMessageA(app.BarHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop("C:\\TOOLS\\DROPPED.EXE")), 0);
        Repaint(app);
        f.dropMs = NowMs() - t;

        t = NowMs();
        app.SaveAll(true, true);
        f.saveMs = NowMs() - t;

        // Every item line written again, then the one flush that ends a save, alone.
        RegistryStore store;
        if (store.OpenForWriting() == RegistryStore::Created::Ok) {
            t = NowMs();
            for (std::size_t i = 0; i < app.Items().size(); ++i)
                store.WriteText("APP" + std::to_string(i), FormatItemLine(app.Items()[i]->Item(), true));
            f.writeMs = NowMs() - t;
            t = NowMs();
            store.Flush();
            f.flushMs = NowMs() - t;
        }
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    };
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &WhenRunning);
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall& call) {
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {50, 500, 2000};
    // Each operation's time includes the repaint it causes and the save that ends it; "save" is a
    // save alone, "lines" the item lines written into the key, "flush" the one flush of the key.
    std::printf("%6s %12s %12s %10s %10s %10s %10s %10s %10s\n", "items", "1st page ms", "1st save ms", "delete ms",
                "move ms", "drop ms", "save ms", "lines ms", "flush ms");
    for (int count : counts) {
        const Figures f = Measure(count);
        std::printf("%6d %12.1f %12.1f %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f\n", count, f.firstPageMs,
                    f.firstSaveMs, f.deleteMs, f.moveMs, f.dropMs, f.saveMs, f.writeMs, f.flushMs);
        std::fflush(stdout);
    }
    DeleteSettingsKey();
    return 0;
}
