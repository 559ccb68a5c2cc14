// Cost of the keyboard hook's test for keystrokes that are not the hot key: every key typed
// anywhere on the desktop pays it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "keyhook/HotKeyMatch.h"

namespace {

bool NeverDown(int) { return false; }

void BM_NonMatchingKeystroke(benchmark::State& state) {
    std::uint32_t vk = 0x41;
    std::uint32_t key = 0x52;
    std::uint16_t modifiers = keyhook::kAltBit | keyhook::kCtrlBit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vk);
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(modifiers);
        bool hit = keyhook::MatchesHotKey(0, vk, 0, modifiers, key, &NeverDown);
        benchmark::DoNotOptimize(hit);
        vk = vk == 0x51 ? 0x41 : vk + 1;  // A..Q, never R
    }
}
BENCHMARK(BM_NonMatchingKeystroke);

void BM_MatchingKeystroke(benchmark::State& state) {
    std::uint32_t vk = 0x52;
    std::uint16_t modifiers = keyhook::kAltBit | keyhook::kCtrlBit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vk);
        benchmark::DoNotOptimize(modifiers);
        bool hit = keyhook::MatchesHotKey(0, vk, keyhook::kAltDownFlag, modifiers, 0x52,
                                          [](int) { return true; });
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_MatchingKeystroke);

}  // namespace
