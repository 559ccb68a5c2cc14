// Cost of one keystroke in the find box over 1000 items: the match of the text typed so far
// against every title, path and key, and the sort of what it found (the list box is filled from
// that), for each prefix of a two-word query as it is typed; and the folding of all items that
// opening the box does once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "items/FindMatch.h"

namespace {

std::vector<items::FindEntry> Items(int count) {
    const char* const words[] = {"Note", "Pad", "Mail", "R\xC3\xA9sum\xC3\xA9", "Calc", "Paint", "Term", "Chat",
                                 "\xC3\x89" "diteur", "Shop", "Viewer", "Stra\xC3\x9F" "e"};
    std::vector<items::FindEntry> entries;
    for (int i = 0; i < count; ++i) {
        items::FindEntry e;
        e.title = std::string(words[i % 12]) + " " + words[(i / 12) % 12] + " " + std::to_string(i);
        e.path = "C:\\Program Files\\Group " + std::to_string(i % 40) + "\\" + words[(i * 7) % 12] + "\\APP" +
                 std::to_string(i) + ".EXE";
        e.key = i % 3 == 0 ? 'A' + i % 26 : 0;
        e.lastStarted = static_cast<std::uint64_t>(i % 17);
        entries.push_back(std::move(e));
    }
    return entries;
}

void BM_FindKeystroke(benchmark::State& state) {
    const items::FindIndex index(Items(static_cast<int>(state.range(0))));
    const std::string query = "pai sho";
    std::size_t typed = 1;
    for (auto _ : state) {
        std::vector<std::size_t> found = index.Match(query.substr(0, typed));
        benchmark::DoNotOptimize(found.data());
        typed = typed == query.size() ? 1 : typed + 1;
    }
}
BENCHMARK(BM_FindKeystroke)->Arg(1000);

void BM_FindOpen(benchmark::State& state) {
    const std::vector<items::FindEntry> entries = Items(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        items::FindIndex index(entries);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_FindOpen)->Arg(1000);

}  // namespace
