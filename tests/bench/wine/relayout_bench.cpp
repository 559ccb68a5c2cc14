// What the relayout of a running bar costs with every item on the shown page: the median of
// BarWindow::Relayout for a width that moves every row break (each button moved), and of the same
// with the repaint that follows. Run under Wine by scripts/bench-bar.sh, which prints the figures.
//   relayout_bench [ITEMS [ROUNDS]]   (defaults 1000, 9)
#include <cstdio>
#include <cstdlib>

#include "BenchBar.h"
#include "bar/BarWindow.h"
#include "items/ItemButton.h"
#include "kit/MessageBox.h"

int main(int argc, char** argv) {
    kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall& call) {
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    bench::Seed(bench::ManyItems(count, true));
    std::vector<double> relayout, withPaint;
    int shown = 0;
    bench::RunBar([&](app::BarApp& app) {
        bar::BarWindow* bar = app.Bar();
        for (const auto& button : app.ItemModel().Items())
            if (button->Handle() && app.ItemModel().IsShownOnPage(*button)) ++shown;
        bench::Repaint(app);
        // Two widths a column apart: every row break moves, and with it every button after the first row.
        int width = 1200;
        for (int r = 0; bar && r <= rounds; ++r) {
            width = width == 1200 ? 1162 : 1200;
            double t = bench::NowMs();
            bar->Relayout(width, 1000);
            const double moved = bench::NowMs() - t;
            bench::Repaint(app);
            if (r == 0) continue;  // the first also paints every icon once
            relayout.push_back(moved);
            withPaint.push_back(bench::NowMs() - t);
        }
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    });
    bench::DeleteSettingsKey();
    if (shown < count - 4) {
        std::fprintf(stderr, "only %d of %d items had windows on the shown page\n", shown, count);
        return 1;
    }
    // One line: items, buttons on the page, then the medians in ms.
    std::printf("%d %d %.2f %.2f\n", count, shown, bench::Median(relayout), bench::Median(withPaint));
    return 0;
}
