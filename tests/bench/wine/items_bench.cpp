// Times what the user waits for on a bar with many items: one delete (confirmation answered),
// one move and one drop, each with the repaint that follows, and the save that ends each, at 50,
// 500 and 2000 items; and what the closing flush of the settings key costs. Run under Wine by
// scripts/bench-items.sh, which prints the figures.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchBar.h"
#include "bar/BarWindow.h"
#include "bar/BarCommands.h"
#include "items/ItemButton.h"
#include "kit/MessageBox.h"

namespace {

using bench::NowMs;
using bench::Repaint;

HDROP MakeDrop(const std::string& file) {
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + file.size() + 2);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    file.copy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), file.size());
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

struct Figures {
    double firstPageMs = 0, firstSaveMs = 0, deleteMs = 0, moveMs = 0, dropMs = 0, saveMs = 0, writeMs = 0,
           flushMs = 0;
};

Figures Measure(int count) {
    bench::Seed(bench::ManyItems(count));
    Figures f;
    bench::RunBar([&](app::BarApp& app) {
        Repaint(app);
        // The first group switch and the first save of a session do once what later ones skip:
        // hiding what start-up left shown, and taking the icons' bits for the icon cache.
        double t = NowMs();
        app.ItemModel().SelectGroup(0);
        Repaint(app);
        f.firstPageMs = NowMs() - t;
        t = NowMs();
        app.SaveAll(true, true);
        f.firstSaveMs = NowMs() - t;

        items::ItemButton* victim = app.ItemModel().Items()[app.ItemModel().Items().size() / 2].get();
        t = NowMs();
        bar::DeleteWithConfirmation(app, *victim);  // the confirmation is answered Yes below
        Repaint(app);
        f.deleteMs = NowMs() - t;

        items::ItemButton* first = app.ItemModel().Items().front().get();
        items::ItemButton* last = app.ItemModel().Items().back().get();
        t = NowMs();
        app.ItemModel().MoveBefore(*first, *last);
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
        app::RegistryStore store;
        if (store.OpenForWriting() == app::RegistryStore::Created::Ok) {
            t = NowMs();
            for (std::size_t i = 0; i < app.ItemModel().Items().size(); ++i)
                store.WriteText("APP" + std::to_string(i),
                                app::FormatItemLine(app.ItemModel().Items()[i]->Item(), true));
            f.writeMs = NowMs() - t;
            t = NowMs();
            store.Flush();
            f.flushMs = NowMs() - t;
        }
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    });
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
    bench::DeleteSettingsKey();
    return 0;
}
