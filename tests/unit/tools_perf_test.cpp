#include "tools/GaugePlan.h"
#include "tools/PerfSample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PerfBlock.h"

using namespace tools;
namespace p = tools::perf;
using testbytes::BlockBuilder;

namespace {

BlockBuilder::Object Processes(std::int64_t idleValue, bool idleFirst = true) {
    BlockBuilder::Object o;
    o.counters = {1, p::kProcessorTimeCounter, 7};
    BlockBuilder::Instance idle{"Idle", idleValue}, other{"explorer", 12345};
    o.instances = idleFirst ? std::vector<BlockBuilder::Instance>{idle, other, {"System", 99}}
                            : std::vector<BlockBuilder::Instance>{other, idle};
    return o;
}

BlockBuilder::Object Threads() {
    BlockBuilder::Object o;
    o.index = 232;
    o.instances = {{"Idle", 1}};
    return o;
}

bool Feed(PerfSampler& s, const std::vector<std::uint8_t>& b, std::optional<CpuTimes> t = std::nullopt) {
    return s.Sample(b.data(), b.size(), t);
}

}  // namespace

TEST(PerfSampleTest, IdleFractionComesFromTheIdleInstanceOverAPair) {
    const struct {
        const char* what;
        std::int64_t before, after;
        bool idleFirst;
        float published;
    } cases[] = {
        {"a quarter idle", 1000, 1250, true, 0.25f},
        {"the counter went down", 5000, 4000, true, 0.0f},
        {"two processors, both idle", 0, 1800, true, 1.0f},  // q = 1.8, capped
        {"Idle is not the first instance", 1000, 1500, false, 0.0f},
    };
    for (const auto& c : cases) {
        PerfSampler s;
        // Another object first, so the walk has to step over it.
        ASSERT_TRUE(Feed(s, BlockBuilder(10000).Add(Threads()).Add(Processes(c.before, c.idleFirst)).Build()))
            << c.what;
        EXPECT_FALSE(s.NextIsFirstOfPair());
        EXPECT_EQ(s.IdleFraction(), 0.0f) << c.what;  // nothing published from the first of a pair
        ASSERT_TRUE(Feed(s, BlockBuilder(11000).Add(Threads()).Add(Processes(c.after, c.idleFirst)).Build()))
            << c.what;
        EXPECT_TRUE(s.NextIsFirstOfPair());
        EXPECT_FLOAT_EQ(s.IdleFraction(), c.published) << c.what;
    }
}

TEST(PerfSampleTest, PairsDoNotOverlapAndAZeroIntervalGivesZero) {
    PerfSampler s;
    ASSERT_TRUE(Feed(s, BlockBuilder(0).Add(Processes(0)).Build()));
    ASSERT_TRUE(Feed(s, BlockBuilder(1000).Add(Processes(500)).Build()));
    EXPECT_FLOAT_EQ(s.IdleFraction(), 0.5f);
    // The next pair starts afresh: the gap between pairs (1000 .. 2000) is not measured.
    ASSERT_TRUE(Feed(s, BlockBuilder(2000).Add(Processes(1500)).Build()));
    EXPECT_FLOAT_EQ(s.IdleFraction(), 0.5f);
    ASSERT_TRUE(Feed(s, BlockBuilder(2000).Add(Processes(1600)).Build()));
    EXPECT_EQ(s.IdleFraction(), 0.0f);
}

// The counter and the timer are 64-bit values from the block: one that wrapped past its top still
// gives the time it advanced, and values a whole range apart give no result instead of an overflow.
TEST(PerfSampleTest, CountersAtTheEndsOfTheirRangeWrapAround) {
    constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const struct {
        const char* what;
        std::int64_t time0, value0, time1, value1;
        float published;
    } cases[] = {
        {"the counter wrapped past its top", 10000, kMax - 99, 11000, kMin + 150, 0.25f},
        {"the timer wrapped past its top", kMax - 499, 1000, kMin + 500, 1250, 0.25f},
        {"a counter a whole range below", 10000, kMin + 1, 11000, 1000, 0.0f},
        {"a timer that went back", 0, 0, kMin, 500, 0.0f},
    };
    for (const auto& c : cases) {
        PerfSampler s;
        ASSERT_TRUE(Feed(s, BlockBuilder(c.time0).Add(Processes(c.value0)).Build())) << c.what;
        ASSERT_TRUE(Feed(s, BlockBuilder(c.time1).Add(Processes(c.value1)).Build())) << c.what;
        EXPECT_FLOAT_EQ(s.IdleFraction(), c.published) << c.what;
    }
}

TEST(PerfSampleTest, MissingProcessObjectFallsBackToTheSystemTimes) {
    const std::vector<std::uint8_t> bare = BlockBuilder(0).Build();  // what Wine returns
    PerfSampler s;
    ASSERT_TRUE(Feed(s, bare, CpuTimes{1000, 3000, 1000}));
    // 400 idle out of 1000 + 200 spent (kernel time counts the idle time too).
    ASSERT_TRUE(Feed(s, bare, CpuTimes{1400, 4000, 1200}));
    EXPECT_FLOAT_EQ(s.IdleFraction(), 400.0f / 1200.0f);

    EXPECT_FALSE(s.LastHadProcessObject());
    // Samples that skip the data block pair up with those that read it.
    s.SampleTimes(CpuTimes{2000, 5000, 1500});
    ASSERT_TRUE(Feed(s, bare, CpuTimes{2100, 5400, 1600}));
    EXPECT_FLOAT_EQ(s.IdleFraction(), 100.0f / 500.0f);
    s.SampleTimes(CpuTimes{3000, 6000, 2000});
    s.SampleTimes(CpuTimes{3300, 6400, 2100});
    EXPECT_FLOAT_EQ(s.IdleFraction(), 300.0f / 500.0f);

    // Without the system's times (a system that lacks them) nothing can be measured.
    PerfSampler old;
    ASSERT_TRUE(Feed(old, bare));
    ASSERT_TRUE(Feed(old, bare));
    EXPECT_EQ(old.IdleFraction(), 0.0f);

    // With a Process object present its figure is taken, never the fallback.
    PerfSampler both;
    ASSERT_TRUE(Feed(both, BlockBuilder(0).Add(Processes(0, false)).Build(), CpuTimes{0, 0, 0}));
    ASSERT_TRUE(Feed(both, BlockBuilder(100).Add(Processes(50, false)).Build(), CpuTimes{100, 100, 0}));
    EXPECT_EQ(both.IdleFraction(), 0.0f);
    EXPECT_TRUE(both.LastHadProcessObject());
}

TEST(PerfSampleTest, IdleBeforeAnyCounterFailsAndAFailureKeepsTheState) {
    BlockBuilder::Object noCounter = Processes(0);
    noCounter.counters = {1, 2};
    PerfSampler s;
    EXPECT_FALSE(Feed(s, BlockBuilder(0).Add(noCounter).Build()));
    EXPECT_TRUE(s.NextIsFirstOfPair());
    // Once a counter was seen it is kept for later blocks that lack it.
    ASSERT_TRUE(Feed(s, BlockBuilder(0).Add(Processes(0)).Build()));
    BlockBuilder::Object onlyIdle = Processes(100);
    onlyIdle.instances.resize(1);
    std::vector<std::uint8_t> broken = BlockBuilder(500).Add(onlyIdle).Build();
    broken.resize(broken.size() - 12);  // the last bytes of Idle's processor time are missing
    EXPECT_FALSE(Feed(s, broken));
    EXPECT_FALSE(s.NextIsFirstOfPair());
    ASSERT_TRUE(Feed(s, BlockBuilder(1000).Add(noCounter).Build()));  // counter kept from before
    EXPECT_EQ(s.IdleFraction(), 0.0f);  // Idle did not advance over the pair
}

TEST(PerfSampleTest, OffsetsAndLengthsOutsideTheBlockFailTheSample) {
    const std::vector<std::uint8_t> good = BlockBuilder(0).Add(Threads()).Add(Processes(7)).Build();
    std::uint32_t firstObjectLength = 0;
    std::memcpy(&firstObjectLength, &good[p::kBlockSize + p::kObjTotalByteLength], 4);
    const std::size_t process = p::kBlockSize + firstObjectLength;
    std::uint32_t definition = 0;
    std::memcpy(&definition, &good[process + p::kObjDefinitionLength], 4);
    const std::size_t firstInstance = process + definition;
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    } edits[] = {
        {"header length past the end", p::kBlockHeaderLength, 0x7FFFFFF0},
        {"more objects than there are", p::kBlockNumObjectTypes, 0xFFFFFFFF},
        {"object length of zero", p::kBlockSize + p::kObjTotalByteLength, 0},
        {"object length past the end", p::kBlockSize + p::kObjTotalByteLength, 0xFFFFFFF0},
        {"counter definitions past the end", process + p::kObjHeaderLength, 0xFFFFFF00},
        {"counter length past the end", process + p::kObjSize + p::kCtrByteLength, 0xFFFFFF00},
        {"counter length of zero", process + p::kObjSize + p::kCtrByteLength, 0},
        {"first instance past the end", process + p::kObjDefinitionLength, 0x80000000},
        {"more instances than there are", process + p::kObjNumInstances, 1000},
        {"instance length past the end", firstInstance + p::kInstByteLength, 0xFFFFFFF8},
        {"instance name past the end", firstInstance + p::kInstNameOffset, 0xFFFFFFFF},
    };
    for (const auto& e : edits) {
        std::vector<std::uint8_t> bad = good;
        BlockBuilder::Put32(bad, e.at, e.value);
        PerfSampler s;
        EXPECT_FALSE(Feed(s, bad)) << e.what;
        EXPECT_TRUE(s.NextIsFirstOfPair()) << e.what;
    }
    PerfSampler s;
    EXPECT_TRUE(Feed(s, good));
    EXPECT_FALSE(Feed(s, std::vector<std::uint8_t>(p::kBlockSize - 1, 0)));
    EXPECT_FALSE(s.Sample(nullptr, 0, std::nullopt));
}

TEST(PerfSampleTest, CounterOffsetPastTheEndFails) {
    BlockBuilder::Object o = Processes(0);
    std::vector<std::uint8_t> b = BlockBuilder(0).Add(o).Build();
    // The processor-time definition is the second one.
    const std::size_t definition = p::kBlockSize + p::kObjSize + p::kCtrSize;
    BlockBuilder::Put32(b, definition + p::kCtrOffset, 0xFFFFFFF0);
    PerfSampler s;
    EXPECT_FALSE(Feed(s, b));
}

TEST(PerfDisplayTest, PeriodIsClampedAndPercentFollowsTheMode) {
    const struct {
        std::uint32_t asked, used;
    } periods[] = {{0, 500}, {100, 500}, {499, 500}, {500, 500}, {2000, 2000}, {60000, 60000}, {60001, 60000},
                   {90000, 60000}};
    for (const auto& c : periods) EXPECT_EQ(ClampPerfPeriod(c.asked), c.used) << c.asked;

    EXPECT_EQ(ShownPercent(0.0f, true), 100);  // before the first value
    EXPECT_EQ(ShownPercent(0.0f, false), 0);
    EXPECT_EQ(ShownPercent(0.63f, true), 37);
    EXPECT_EQ(ShownPercent(0.629f, false), 62);
    EXPECT_EQ(ShownPercent(1.0f, true), 0);
    EXPECT_EQ(PercentText(37), "37%");
}

TEST(PerfDisplayTest, GaugeGrowsFromTheLeftWithTheShownFraction) {
    // 38 x 53 client: L = 2, R = 36, a 34-pixel scale.
    const GaugePlan half = PerfGaugePlan(38, 53, 0.5, true);
    ASSERT_EQ(half.fills.size(), 2u);
    EXPECT_EQ(half.fills[0].rect, (layout::Rect{21, 7, 35, 15}));  // n = 18: the rest, blue in usage mode
    EXPECT_EQ(half.fills[0].brush, GaugeBrush::Low);
    EXPECT_EQ(half.fills[1].rect, (layout::Rect{3, 7, 20, 15}));   // the load, red
    EXPECT_EQ(half.fills[1].brush, GaugeBrush::High);
    EXPECT_EQ(half.lines[0].from, (layout::Point{10, 4}));         // grid from T - 1 to h - 19
    EXPECT_EQ(half.lines[0].to, (layout::Point{10, 34}));

    const GaugePlan full = PerfGaugePlan(38, 53, 1.0, false);
    EXPECT_EQ(full.fills[0].rect.left, 35);   // pushed back inside the gauge
    EXPECT_EQ(full.fills[1].rect.right, 35);  // cut at the right edge
    EXPECT_EQ(full.fills[1].brush, GaugeBrush::Low);
}
