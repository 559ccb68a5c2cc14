// Builds performance data blocks in the published layout (tests and fuzz seeds).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/PerfSample.h"

namespace testbytes {

namespace perf = tools::perf;

// Builds a performance data block in the published layout: objects with counter definitions
// and instances, each instance with its UTF-16 name and a counter block holding one 64-bit value.
class BlockBuilder {
public:
    // The value is repeated in each counter of the instance, so counters of one instance cannot be
    // given different values here.
    struct Instance {
        std::string name;
        std::int64_t value;
    };
    // Left at its defaults, an object is the process object with its processor time counter, and a
    // caller fills in only the instances.
    struct Object {
        std::uint32_t index = perf::kProcessObject;
        std::vector<std::uint32_t> counters{perf::kProcessorTimeCounter};  // counter name indexes
        std::vector<Instance> instances;
    };

    explicit BlockBuilder(std::int64_t time100ns) : time_(time100ns) {}
    // Objects land in the block in the order they are added. Returning the builder lets calls be
    // chained up to Build.
    BlockBuilder& Add(Object o) {
        objects_.push_back(std::move(o));
        return *this;
    }

    // Lengths are known only once the content behind them is appended, so each one is patched in
    // afterwards. Positions are kept as indexes because every resize may move the bytes.
    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> b(perf::kBlockSize, 0);
        Put32(b, perf::kBlockHeaderLength, perf::kBlockSize);
        Put32(b, perf::kBlockNumObjectTypes, static_cast<std::uint32_t>(objects_.size()));
        Put64(b, perf::kBlockPerfTime100nSec, time_);
        for (const Object& o : objects_) {
            const std::size_t at = b.size();
            b.resize(at + perf::kObjSize, 0);
            Put32(b, at + perf::kObjHeaderLength, perf::kObjSize);
            Put32(b, at + perf::kObjNameTitleIndex, o.index);
            Put32(b, at + perf::kObjNumCounters, static_cast<std::uint32_t>(o.counters.size()));
            Put32(b, at + perf::kObjNumInstances, static_cast<std::uint32_t>(o.instances.size()));
            // With two counters the offsets are 8 and 16, and each instance's counter block is 8 +
            // 2 * 8 = 24 bytes long.
            std::uint32_t offset = 8;  // the value sits after the counter block's length (and padding)
            for (std::uint32_t name : o.counters) {
                const std::size_t c = b.size();
                b.resize(c + perf::kCtrSize, 0);
                Put32(b, c + perf::kCtrByteLength, perf::kCtrSize);
                Put32(b, c + perf::kCtrNameTitleIndex, name);
                Put32(b, c + perf::kCtrOffset, offset);
                offset += 8;
            }
            // Has to be taken before the instances are appended: it covers the object header and
            // the counter definitions, so it leads a reader to the first instance.
            Put32(b, at + perf::kObjDefinitionLength, static_cast<std::uint32_t>(b.size() - at));
            for (const Instance& i : o.instances) {
                const std::size_t inst = b.size();
                // The name counts its terminating zero and is padded to a multiple of 8: "abc"
                // takes 8 bytes, "abcd" takes 10 and is padded to 16.
                const std::uint32_t nameBytes = static_cast<std::uint32_t>((i.name.size() + 1) * 2);
                const std::uint32_t length = static_cast<std::uint32_t>(perf::kInstSize + ((nameBytes + 7) & ~7u));
                b.resize(inst + length, 0);
                Put32(b, inst + perf::kInstByteLength, length);
                Put32(b, inst + perf::kInstNameOffset, perf::kInstSize);
                // Only the low byte of each UTF-16 unit is set. The high bytes and the terminator
                // are the zeros from the resize, so names are limited to characters below 256.
                for (std::size_t k = 0; k < i.name.size(); ++k) b[inst + perf::kInstSize + 2 * k] = i.name[k];
                const std::size_t counters = b.size();
                const std::uint32_t blockLength = 8 + 8 * static_cast<std::uint32_t>(o.counters.size());
                b.resize(counters + blockLength, 0);
                Put32(b, counters, blockLength);
                for (std::size_t k = 0; k < o.counters.size(); ++k) Put64(b, counters + 8 + 8 * k, i.value);
            }
            // A reader steps from one object to the next by this length, so it is set after the
            // last instance.
            Put32(b, at + perf::kObjTotalByteLength, static_cast<std::uint32_t>(b.size() - at));
        }
        Put32(b, perf::kBlockTotalByteLength, static_cast<std::uint32_t>(b.size()));
        return b;
    }

    // Writes the lowest byte first whatever the host's byte order. The vector must already reach
    // at + 4; nothing here grows it.
    static void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    static void Put64(std::vector<std::uint8_t>& b, std::size_t at, std::int64_t v) {
        // Shifting the unsigned copy keeps the bit pattern of negative values: -1 becomes eight
        // bytes of 0xFF.
        const auto u = static_cast<std::uint64_t>(v);
        Put32(b, at, static_cast<std::uint32_t>(u));
        Put32(b, at + 4, static_cast<std::uint32_t>(u >> 32));
    }

private:
    std::int64_t time_;
    std::vector<Object> objects_;
};

}  // namespace testbytes
