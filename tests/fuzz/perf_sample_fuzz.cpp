// The performance data block: any pair of blocks, with or without the system's processor times,
// is walked without a read past either block; a refused sample changes nothing, and what is
// published stays a fraction from 0 to 1.
//   input: flags (bit k: the k-th sample has processor times), the first block's length (2 bytes,
//   little-endian), two sets of processor times (3 x 8 bytes each), the first block, the second.
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "tools/PerfSample.h"

namespace {

constexpr std::size_t kTimesSize = 24, kHeadSize = 1 + 2 + 2 * kTimesSize;

tools::CpuTimes TimesAt(const std::uint8_t* p) {
    tools::CpuTimes t;
    std::memcpy(&t.idle, p, 8);
    std::memcpy(&t.kernel, p + 8, 8);
    std::memcpy(&t.user, p + 16, 8);
    return t;
}

void CheckPublished(const tools::PerfSampler& s) {
    const float f = s.IdleFraction();
    if (!(f >= 0.0f && f <= 1.0f)) fuzz::Fail("published fraction outside 0 to 1");
    for (bool usage : {false, true}) {
        const int percent = tools::ShownPercent(f, usage);
        if (percent < 0 || percent > 100) fuzz::Fail("shown percentage outside 0 to 100");
        (void)tools::PercentText(percent);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeadSize) return 0;
    const unsigned flags = data[0];
    std::size_t firstLength = data[1] | static_cast<std::size_t>(data[2]) << 8;
    const std::size_t rest = size - kHeadSize;
    if (firstLength > rest) firstLength = rest;
    // Copies of exactly their sizes, so the sanitizer sees any read past a block.
    const std::vector<std::uint8_t> first(data + kHeadSize, data + kHeadSize + firstLength);
    const std::vector<std::uint8_t> second(data + kHeadSize + firstLength, data + size);
    const tools::CpuTimes times[2] = {TimesAt(data + 3), TimesAt(data + 3 + kTimesSize)};

    tools::PerfSampler sampler;
    // Two pairs of the same blocks: the second pair starts with what the first one left behind.
    // A flag of the high half samples the processor times alone in place of that block, as the
    // shell does while it skips a registry without the Process object.
    for (int k = 0; k < 4; ++k) {
        const std::vector<std::uint8_t>& block = k % 2 == 0 ? first : second;
        std::optional<tools::CpuTimes> t;
        if (flags >> k & 1) t = times[k % 2];
        const bool wasFirst = sampler.NextIsFirstOfPair(), hadProcess = sampler.LastHadProcessObject();
        const float wasPublished = sampler.IdleFraction();
        if (flags >> (4 + k) & 1) {
            sampler.SampleTimes(t);
            if (sampler.NextIsFirstOfPair() == wasFirst || sampler.LastHadProcessObject())
                fuzz::Fail("a sample of the times alone did not count");
        } else if (sampler.Sample(block.data(), block.size(), t)) {
            if (sampler.NextIsFirstOfPair() == wasFirst) fuzz::Fail("a good sample did not count");
        } else if (sampler.NextIsFirstOfPair() != wasFirst || sampler.LastHadProcessObject() != hadProcess ||
                   sampler.IdleFraction() != wasPublished) {
            fuzz::Fail("a refused sample changed something");
        }
        CheckPublished(sampler);
    }
    return 0;
}
