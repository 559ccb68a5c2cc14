/*
 * Turns pairs of performance data blocks into one idle fraction. Sample walks from the block's
 * header over its objects to the Process object, finds the processor-time counter there and reads
 * its value for the first instance. The first sample of a pair keeps that value and its time, the
 * second divides the two advances. A good Sample and SampleTimes both end in EndOfSample, which
 * falls back on the processor times when there was no Process object and flips the pair, so the
 * two calls may be mixed within one pair.
 */
#include "tools/PerfSample.h"

#include <cstdio>
#include <cstring>

namespace tools {

namespace {

using namespace perf;

// Bounds-checked little-endian reads of the block; every read says whether it was inside.
class Block {
public:
    Block(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Compares by subtraction, as `at + length` could wrap round and pass. With 100 bytes, `at` 98
    // and `length` 4, the test is 4 <= 2 and the read is refused.
    bool Has(std::size_t at, std::size_t length) const { return at <= size_ && length <= size_ - at; }

    bool U32(std::size_t at, std::uint32_t& out) const {
        if (!Has(at, 4)) return false;
        out = static_cast<std::uint32_t>(data_[at]) | static_cast<std::uint32_t>(data_[at + 1]) << 8 |
              static_cast<std::uint32_t>(data_[at + 2]) << 16 | static_cast<std::uint32_t>(data_[at + 3]) << 24;
        return true;
    }

    bool I64(std::size_t at, std::int64_t& out) const {
        std::uint32_t low = 0, high = 0;
        // Low half first. A value cut off by the end of the block fails as a whole and leaves
        // `out` as it was.
        if (!U32(at, low) || !U32(at + 4, high)) return false;
        out = static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32 | low);
        return true;
    }

    // Position `base` + `offset`, when it lies inside the block.
    bool Step(std::size_t base, std::uint32_t offset, std::size_t& out) const {
        // A result equal to size_, just past the last byte, is accepted, so reads at the new
        // position need their own check.
        if (base > size_ || offset > size_ - base) return false;
        out = base + offset;
        return true;
    }

    // The UTF-16 name at `at` as 8-bit text: up to its terminating zero, the end of the block or
    // the name capacity. Characters outside ASCII become '?', which no name test looks for.
    bool Name(std::size_t at, std::string& out) const {
        if (at > size_) return false;
        out.clear();
        // A character needs both its bytes, so an odd last byte is left out. With `at` equal to
        // size_ the name is empty and the call still succeeds.
        for (std::size_t p = at; p + 1 < size_ && out.size() < kNameCapacity; p += 2) {
            const unsigned c = data_[p] | static_cast<unsigned>(data_[p + 1]) << 8;
            if (c == 0) break;
            out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        }
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// How far a 64-bit counter or timer moved from `before` to `now`: the difference taken modulo 2^64,
// as the system's counters wrap past their top, so that no two values of the block overflow it.
double Advance(std::int64_t now, std::int64_t before) {
    // From the largest signed value to the smallest is an advance of 1; a small step back stays
    // negative, which the callers handle.
    return static_cast<double>(
        static_cast<std::int64_t>(static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(before)));
}

}  // namespace

// 100 becomes 500 and 90000 becomes 60000. The configuration dialog repeats these limits for its
// input field, so change both together.
std::uint32_t ClampPerfPeriod(std::uint32_t periodMs) {
    if (periodMs < 500) return 500;
    if (periodMs > 60000) return 60000;
    return periodMs;
}

// The cast drops the fraction, so the two readings need not add up to 100: an idle fraction of
// 0.625 gives 37 as usage and 62 as throttle.
int ShownPercent(float idleFraction, bool usage) {
    const double idle = idleFraction;
    return static_cast<int>(usage ? 100.0 - 100.0 * idle : 100.0 * idle);
}

// 16 bytes hold even the longest 32-bit number with its sign, the percent sign and the final zero.
std::string PercentText(int percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    return text;
}

bool PerfSampler::Sample(const std::uint8_t* data, std::size_t size, std::optional<CpuTimes> times) {
    const Block block(data, size);
    std::uint32_t headerLength = 0, objectCount = 0;
    std::int64_t time = 0;
    if (!block.Has(0, kBlockSize) || !block.U32(kBlockHeaderLength, headerLength) ||
        !block.U32(kBlockNumObjectTypes, objectCount) || !block.I64(kBlockPerfTime100nSec, time))
        return false;

    // Everything is decided on copies and kept only when the whole sample succeeds.
    std::optional<Counter> counter = counter_;
    std::vector<std::size_t> instances = instances_;
    std::int64_t previousValue = previousValue_, previousTime = previousTime_;
    std::int64_t currentValue = currentValue_, currentTime = currentTime_;
    // Stays 0.0 when the Process object is missing or its first instance isn't Idle.
    double total = 0.0;
    bool processFound = false;

    std::size_t object = 0;
    if (!block.Step(0, headerLength, object)) return false;
    for (std::uint32_t n = 0; n < objectCount; ++n) {
        std::uint32_t objectLength = 0, definition = 0, header = 0, nameIndex = 0, counterCount = 0, instanceCount = 0;
        if (!block.Has(object, kObjSize) || !block.U32(object + kObjTotalByteLength, objectLength) ||
            !block.U32(object + kObjDefinitionLength, definition) || !block.U32(object + kObjHeaderLength, header) ||
            !block.U32(object + kObjNameTitleIndex, nameIndex) || !block.U32(object + kObjNumCounters, counterCount) ||
            !block.U32(object + kObjNumInstances, instanceCount))
            return false;
        // A length too short to move past the object would walk on the spot.
        if (objectLength < kObjSize) return false;

        if (nameIndex == kProcessObject) {
            processFound = true;
            std::size_t definitionAt = 0;
            if (!block.Step(object, header, definitionAt)) return false;
            for (std::uint32_t c = 0; c < counterCount; ++c) {
                std::uint32_t length = 0, counterName = 0, type = 0, offset = 0;
                if (!block.Has(definitionAt, kCtrSize) || !block.U32(definitionAt + kCtrByteLength, length) ||
                    !block.U32(definitionAt + kCtrNameTitleIndex, counterName) ||
                    !block.U32(definitionAt + kCtrType, type) || !block.U32(definitionAt + kCtrOffset, offset))
                    return false;
                if (counterName == kProcessorTimeCounter) {
                    counter = Counter{definitionAt, counterName, type, offset};
                    break;
                }
                // A length below the definition's size could keep the walk on the spot. Without a
                // match, even the last definition's length must lead to a place inside the block.
                if (length < kCtrSize || !block.Step(definitionAt, length, definitionAt)) return false;
            }

            if (firstOfPair_) {
                instances.clear();
                std::size_t instance = 0;
                // Instances begin after all the counter definitions, at the object's definition
                // length, while the definitions themselves begin at its header length.
                if (!block.Step(object, definition, instance)) return false;
                instances.push_back(instance);
                // Signed in the layout: an object without instances says -1.
                const long wanted = static_cast<std::int32_t>(instanceCount);
                // The first position is already in the list, so a count of 3 takes two steps, and
                // a count of 0 or -1 takes none.
                while (static_cast<long>(instances.size()) < wanted) {
                    std::uint32_t instanceLength = 0, blockLength = 0;
                    std::size_t counterBlock = 0, next = 0;
                    // An instance is its definition, name included, followed by its counter block,
                    // and each begins with its own length. Both lengths have to be stepped over to
                    // reach the next instance.
                    if (!block.U32(instance + kInstByteLength, instanceLength) || instanceLength < kInstSize ||
                        !block.Step(instance, instanceLength, counterBlock) ||
                        !block.U32(counterBlock, blockLength) || blockLength < kCounterBlockSize ||
                        !block.Step(counterBlock, blockLength, next))
                        return false;
                    instance = next;
                    instances.push_back(instance);
                }
            }

            // Only the first instance is examined: the system lists the Idle process there.
            if (!instances.empty()) {
                const std::size_t instance = instances.front();
                std::uint32_t instanceLength = 0, nameOffset = 0;
                std::size_t nameAt = 0;
                std::string name;
                if (!block.Has(instance, kInstSize) || !block.U32(instance + kInstByteLength, instanceLength) ||
                    !block.U32(instance + kInstNameOffset, nameOffset) || !block.Step(instance, nameOffset, nameAt) ||
                    !block.Name(nameAt, name))
                    return false;
                if (name.find("Idle") != std::string::npos) {
                    if (!counter) return false;
                    if (counter->nameIndex == kProcessorTimeCounter) {
                        std::size_t valueAt = 0, countersAt = 0;
                        std::int64_t value = 0;
                        // The counter's offset is relative to the counter block, which follows the
                        // instance's definition. For an instance at 1000 with length 48 and a
                        // counter offset of 24, the value is read at 1072.
                        if (!block.Step(instance, instanceLength, countersAt) ||
                            !block.Step(countersAt, counter->offset, valueAt) || !block.I64(valueAt, value))
                            return false;
                        if (firstOfPair_) {
                            previousValue = value;
                            previousTime = time;
                        } else {
                            currentValue = value;
                            currentTime = time;
                            const double elapsed = Advance(currentTime, previousTime);
                            // Both advances are in 100-ns units: 4000000 of idle time over 5000000
                            // elapsed gives 0.8. Two blocks with the same time give 0 instead of a
                            // division by zero.
                            double q = elapsed != 0.0 ? Advance(currentValue, previousValue) / elapsed : 0.0;
                            if (q < 0.0) q = 0.0;
                            if (q > 100.0) q = 100.0;
                            total += q;
                        }
                    }
                }
            }
        }
        // The step is skipped after the last object, as nothing is read behind it.
        if (n + 1 < objectCount && !block.Step(object, objectLength, object)) return false;
    }

    // The sample is good: keep what it found.
    counter_ = counter;
    instances_ = std::move(instances);
    previousValue_ = previousValue;
    previousTime_ = previousTime;
    currentValue_ = currentValue;
    currentTime_ = currentTime;
    // Comes after the last possible failure, because it flips the pair: a failed sample must leave
    // the same half of the pair to be taken again.
    EndOfSample(processFound, total, times);
    return true;
}

// Reports no Process object, which lets EndOfSample use the times; the pair advances just as after
// a good block.
void PerfSampler::SampleTimes(std::optional<CpuTimes> times) { EndOfSample(false, 0.0, times); }

void PerfSampler::EndOfSample(bool processFound, double total, std::optional<CpuTimes> times) {
    lastHadProcess_ = processFound;
    // The first half publishes nothing, so IdleFraction keeps the previous pair's result until the
    // second half is in.
    if (firstOfPair_) {
        previousTimes_ = times;
        firstOfPair_ = false;
        return;
    }
    if (!processFound && times && previousTimes_) {
        // No Process object at all (counters disabled, or a system that publishes none): the
        // system's own processor times over the same pair of samples.
        auto delta = [](std::uint64_t now, std::uint64_t before) {
            return static_cast<double>(static_cast<std::int64_t>(now - before));
        };
        const double idle = delta(times->idle, previousTimes_->idle);
        // Kernel time already includes idle time, so idle is not added again. Advances of idle 30,
        // kernel 40 and user 60 give 30 / 100, an idle fraction of 0.3.
        const double all = delta(times->kernel, previousTimes_->kernel) + delta(times->user, previousTimes_->user);
        // Times that stood still or ran backwards leave the total at 0.0, and the division never
        // meets a zero.
        if (all > 0.0 && idle > 0.0) total = idle / all;
    }
    // Keeps the published range: a total of 1.6 is published as 1.0.
    if (total > 1.0) total = 1.0;
    idleFraction_ = static_cast<float>(total);
    // Pairs don't overlap: the next sample starts a new one with its own times.
    previousTimes_.reset();
    firstOfPair_ = true;
}

}  // namespace tools
