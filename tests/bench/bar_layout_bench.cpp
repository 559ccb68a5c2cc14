// Cost of laying out a bar of 1000 items in the pure layout code: the whole plan that each
// relayout of the bar computes (grid, window size and every cell's rectangle), and the snap plus
// plan that a user's resize runs on every WM_SIZE. What the shell then does with the result (one
// SetWindowPos per moved button) is measured under Wine by scripts/bench-bar.sh.
#include <benchmark/benchmark.h>

#include "layout/BarLayout.h"

namespace {

// A 32-pixel bar with titles, the half-height caption and folder tabs on the left, as the shell
// reads it on a 96-dpi screen with Wine's frames.
layout::LayoutInput Bar(int items, app::AutoSize autoSize) {
    layout::LayoutInput in;
    in.metrics.iconWidth = in.metrics.iconHeight = 32;
    in.metrics.titleRow = layout::TitleRowHeight(app::TitleMode::Yes);
    in.metrics.tabStripWidth = 18;
    in.metrics.captionHeight = 9;
    in.metrics.halfCaption = true;
    in.metrics.nonClientWidth = 8;
    in.metrics.nonClientHeight = 8;
    in.cells.clock = in.cells.memory = in.cells.preferences = true;
    in.cells.items = items;
    in.autoSize = autoSize;
    return in;
}

void BM_PlanLayout(benchmark::State& state) {
    const layout::LayoutInput in = Bar(static_cast<int>(state.range(0)), app::AutoSize::Vertical);
    layout::Size window{1200, 400};
    for (auto _ : state) {
        benchmark::DoNotOptimize(window);
        layout::LayoutResult r = layout::PlanLayout(in, window);
        benchmark::DoNotOptimize(r.cells.data());
        window.cx = window.cx == 1200 ? 1160 : 1200;  // a narrower window moves every row break
    }
    state.SetItemsProcessed(state.iterations() * in.cells.Count());
}
BENCHMARK(BM_PlanLayout)->Arg(1000);

void BM_UserResize(benchmark::State& state) {
    const layout::LayoutInput in = Bar(static_cast<int>(state.range(0)), app::AutoSize::None);
    layout::Size client{900, 600};
    for (auto _ : state) {
        benchmark::DoNotOptimize(client);
        const layout::Size snapped = layout::SnapUserSize(client, in.metrics);
        layout::LayoutResult r = layout::PlanLayout(in, snapped);
        benchmark::DoNotOptimize(r.cells.data());
        client.cx = client.cx == 900 ? 861 : 900;
    }
}
BENCHMARK(BM_UserResize)->Arg(1000);

}  // namespace
