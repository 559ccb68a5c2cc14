// The processor-load measurement over the system's performance data: the walk of one data block
// to the Idle process's processor-time counter, the pairs of samples and the published idle
// fraction. Pure: the shell reads the block from the registry and the processor times from the
// system and hands both over as bytes and numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// Offsets and sizes of the published 32-bit performance data layout (the shell checks them
// against the system's headers).
namespace perf {
constexpr std::size_t kBlockTotalByteLength = 20, kBlockHeaderLength = 24, kBlockNumObjectTypes = 28,
                      kBlockPerfTime100nSec = 72, kBlockSize = 88;
constexpr std::size_t kObjTotalByteLength = 0, kObjDefinitionLength = 4, kObjHeaderLength = 8,
                      kObjNameTitleIndex = 12, kObjNumCounters = 32, kObjNumInstances = 40, kObjSize = 64;
constexpr std::size_t kCtrByteLength = 0, kCtrNameTitleIndex = 4, kCtrType = 28, kCtrOffset = 36, kCtrSize = 40;
constexpr std::size_t kInstByteLength = 0, kInstNameOffset = 16, kInstSize = 24;
constexpr std::size_t kCounterBlockSize = 4;
constexpr std::uint32_t kProcessObject = 230;
constexpr std::uint32_t kProcessorTimeCounter = 6;
constexpr std::size_t kNameCapacity = 499;
}  // namespace perf

// The system's processor times (100-ns units, all processors); kernel time includes idle time.
struct CpuTimes {
    std::uint64_t idle = 0, kernel = 0, user = 0;
};

// The sampling period of the performance timer, kept within 500 .. 60000 ms.
std::uint32_t ClampPerfPeriod(std::uint32_t periodMs);

// The percentage the tool shows: the usage (100 - idle) or the throttle (the idle share), cut to
// an integer.
int ShownPercent(float idleFraction, bool usage);
// "37%".
std::string PercentText(int percent);

class PerfSampler {
public:
    // One sample of a data block of `size` bytes, with the processor times of the same moment when
    // the system has them. False when the block is unusable (too short, or an offset or length
    // pointing outside it) or the Idle instance came before any counter was found; a failed
    // sample changes nothing.
    bool Sample(const std::uint8_t* data, std::size_t size, std::optional<CpuTimes> times);
    // A sample without performance data, as from a block without a Process object: the system's
    // processor times alone.
    void SampleTimes(std::optional<CpuTimes> times);
    // Whether the last good block had a Process object at all.
    bool LastHadProcessObject() const { return lastHadProcess_; }

    // The published result, 0 to 1; refreshed by every second successful sample.
    float IdleFraction() const { return idleFraction_; }
    bool NextIsFirstOfPair() const { return firstOfPair_; }

private:
    struct Counter {
        std::size_t position = 0;
        std::uint32_t nameIndex = 0, type = 0, offset = 0;
    };

    bool firstOfPair_ = true;
    std::vector<std::size_t> instances_;  // of the Process object, from the first sample of a pair
    std::optional<Counter> counter_;
    std::int64_t previousValue_ = 0, previousTime_ = 0;
    std::int64_t currentValue_ = 0, currentTime_ = 0;
    std::optional<CpuTimes> previousTimes_;
    float idleFraction_ = 0.0f;
    bool lastHadProcess_ = false;

    void EndOfSample(bool processFound, double total, std::optional<CpuTimes> times);
};

}  // namespace tools
