#include "tools/GaugePlan.h"
#include "tools/PerfSample.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace tools;
namespace p = tools::perf;

namespace {

// Builds a performance data block in the published layout: objects with counter definitions
// and instances, each instance with its UTF-16 name and a counter block holding one 64-bit value.
class BlockBuilder {
public:
    struct Instance {
        std::string name;
        std::int64_t value;
    };
    struct Object {
        std::uint32_t index = p::kProcessObject;
        std::vector<std::uint32_t> counters{p::kProcessorTimeCounter};  // counter name indexes
        std::vector<Instance> instances;
    };

    explicit BlockBuilder(std::int64_t time100ns) : time_(time100ns) {}
    BlockBuilder& Add(Object o) {
        objects_.push_back(std::move(o));
        return *this;
    }

    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> b(p::kBlockSize, 0);
        Put32(b, p::kBlockHeaderLength, p::kBlockSize);
        Put32(b, p::kBlockNumObjectTypes, static_cast<std::uint32_t>(objects_.size()));
        Put64(b, p::kBlockPerfTime100nSec, time_);
        for (const Object& o : objects_) {
            const std::size_t at = b.size();
            b.resize(at + p::kObjSize, 0);
            Put32(b, at + p::kObjHeaderLength, p::kObjSize);
            Put32(b, at + p::kObjNameTitleIndex, o.index);
            Put32(b, at + p::kObjNumCounters, static_cast<std::uint32_t>(o.counters.size()));
            Put32(b, at + p::kObjNumInstances, static_cast<std::uint32_t>(o.instances.size()));
            std::uint32_t offset = 8;  // the value sits after the counter block's length (and padding)
            for (std::uint32_t name : o.counters) {
                const std::size_t c = b.size();
                b.resize(c + p::kCtrSize, 0);
                Put32(b, c + p::kCtrByteLength, p::kCtrSize);
                Put32(b, c + p::kCtrNameTitleIndex, name);
                Put32(b, c + p::kCtrOffset, offset);
                offset += 8;
            }
            Put32(b, at + p::kObjDefinitionLength, static_cast<std::uint32_t>(b.size() - at));
            for (const Instance& i : o.instances) {
                const std::size_t inst = b.size();
                const std::uint32_t nameBytes = static_cast<std::uint32_t>((i.name.size() + 1) * 2);
                const std::uint32_t length = static_cast<std::uint32_t>(p::kInstSize + ((nameBytes + 7) & ~7u));
                b.resize(inst + length, 0);
                Put32(b, inst + p::kInstByteLength, length);
                Put32(b, inst + p::kInstNameOffset, p::kInstSize);
                for (std::size_t k = 0; k < i.name.size(); ++k) b[inst + p::kInstSize + 2 * k] = i.name[k];
                const std::size_t counters = b.size();
                const std::uint32_t blockLength = 8 + 8 * static_cast<std::uint32_t>(o.counters.size());
                b.resize(counters + blockLength, 0);
                Put32(b, counters, blockLength);
                for (std::size_t k = 0; k < o.counters.size(); ++k) Put64(b, counters + 8 + 8 * k, i.value);
            }
            Put32(b, at + p::kObjTotalByteLength, static_cast<std::uint32_t>(b.size() - at));
        }
        Put32(b, p::kBlockTotalByteLength, static_cast<std::uint32_t>(b.size()));
        return b;
    }

    static void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    static void Put64(std::vector<std::uint8_t>& b, std::size_t at, std::int64_t v) {
        const auto u = static_cast<std::uint64_t>(v);
        Put32(b, at, static_cast<std::uint32_t>(u));
        Put32(b, at + 4, static_cast<std::uint32_t>(u >> 32));
    }

private:
    std::int64_t time_;
    std::vector<Object> objects_;
};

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
    EXPECT_EQ(half.fills[0].rect, (bar::Rect{21, 7, 35, 15}));  // n = 18: the rest, blue in usage mode
    EXPECT_EQ(half.fills[0].brush, GaugeBrush::Low);
    EXPECT_EQ(half.fills[1].rect, (bar::Rect{3, 7, 20, 15}));   // the load, red
    EXPECT_EQ(half.fills[1].brush, GaugeBrush::High);
    EXPECT_EQ(half.lines[0].from, (bar::Point{10, 4}));         // grid from T - 1 to h - 19
    EXPECT_EQ(half.lines[0].to, (bar::Point{10, 34}));

    const GaugePlan full = PerfGaugePlan(38, 53, 1.0, false);
    EXPECT_EQ(full.fills[0].rect.left, 35);   // pushed back inside the gauge
    EXPECT_EQ(full.fills[1].rect.right, 35);  // cut at the right edge
    EXPECT_EQ(full.fills[1].brush, GaugeBrush::Low);
}
