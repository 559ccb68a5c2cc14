// What a running bar of many items costs the user for a group switch (to a group and back, each with
// its repaint) and for one delete (confirmation answered, the repaint and the save that follow).
// Medians of ROUNDS with the first and third quartile. Run under Wine by scripts/bench-bar.sh.
//   pages_bench [ITEMS [ROUNDS]]   (defaults 500, 21)
#include <cstdio>
#include <cstdlib>

#include "BenchBar.h"
#include "bar/BarCommands.h"
#include "items/ItemButton.h"

int main(int argc, char** argv) {
    bench::AnswerMessageBoxes();
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    bench::Seed(bench::ManyItems(count));
    std::vector<double> switches, deletes;
    std::size_t before = 0, after = 0;
    bench::RunBar([&](app::BarApp& app) {
        bench::Repaint(app);
        // The first switch of a session hides what the start left shown and paints each icon once.
        app.ItemModel().SelectGroup(1);
        app.ItemModel().SelectGroup(0);
        bench::Repaint(app);
        for (int r = 0; r < rounds; ++r) {
            for (int group : {1, 0}) {
                const double t = bench::NowMs();
                app.ItemModel().SelectGroup(group);
                bench::Repaint(app);
                switches.push_back(bench::NowMs() - t);
            }
        }
        app.SaveAll(true, true);  // the first save takes every icon's bits once
        before = app.ItemModel().Items().size();
        for (int r = 0; r < rounds; ++r) {
            // A program of the main group, from the middle of the list.
            std::size_t at = app.ItemModel().Items().size() / 2;
            while (at < app.ItemModel().Items().size() && app.ItemModel().Items()[at]->Item().owningGroup != 0) ++at;
            if (at == app.ItemModel().Items().size()) break;
            const double t = bench::NowMs();
            bar::DeleteWithConfirmation(app, *app.ItemModel().Items()[at]);
            bench::Repaint(app);
            deletes.push_back(bench::NowMs() - t);
        }
        after = app.ItemModel().Items().size();
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    });
    bench::DeleteSettingsKey();
    if (deletes.size() != static_cast<std::size_t>(rounds) || before - after != deletes.size()) {
        std::fprintf(stderr, "%zu of %d deletes took an item away\n", before - after, rounds);
        return 1;
    }
    // One line: items, then median, first and third quartile in ms of the switch, then of the delete.
    const bench::Spread s = bench::Quartiles(switches), d = bench::Quartiles(deletes);
    std::printf("%d %.2f %.2f %.2f %.2f %.2f %.2f\n", count, s.median, s.q1, s.q3, d.median, d.q1, d.q3);
    return 0;
}
