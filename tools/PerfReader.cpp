#include "tools/PerfReader.h"

#include <winperf.h>

#include <cstddef>
#include <exception>

namespace tools {

namespace {

constexpr DWORD kStep = 5000;
// The data grows with the number of processes; a system that keeps asking for more past this is
// answering nonsense, and the read fails rather than eat the memory.
constexpr DWORD kLargest = 64u * 1024 * 1024;

// The pure walk's idea of the layout is the system's.
static_assert(offsetof(PERF_DATA_BLOCK, TotalByteLength) == perf::kBlockTotalByteLength, "");
static_assert(offsetof(PERF_DATA_BLOCK, HeaderLength) == perf::kBlockHeaderLength, "");
static_assert(offsetof(PERF_DATA_BLOCK, NumObjectTypes) == perf::kBlockNumObjectTypes, "");
static_assert(offsetof(PERF_DATA_BLOCK, PerfTime100nSec) == perf::kBlockPerfTime100nSec, "");
static_assert(sizeof(PERF_DATA_BLOCK) == perf::kBlockSize, "");
static_assert(offsetof(PERF_OBJECT_TYPE, DefinitionLength) == perf::kObjDefinitionLength, "");
static_assert(offsetof(PERF_OBJECT_TYPE, HeaderLength) == perf::kObjHeaderLength, "");
static_assert(offsetof(PERF_OBJECT_TYPE, ObjectNameTitleIndex) == perf::kObjNameTitleIndex, "");
static_assert(offsetof(PERF_OBJECT_TYPE, NumCounters) == perf::kObjNumCounters, "");
static_assert(offsetof(PERF_OBJECT_TYPE, NumInstances) == perf::kObjNumInstances, "");
static_assert(sizeof(PERF_OBJECT_TYPE) == perf::kObjSize, "");
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterNameTitleIndex) == perf::kCtrNameTitleIndex, "");
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterType) == perf::kCtrType, "");
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterOffset) == perf::kCtrOffset, "");
static_assert(sizeof(PERF_COUNTER_DEFINITION) == perf::kCtrSize, "");
static_assert(offsetof(PERF_INSTANCE_DEFINITION, NameOffset) == perf::kInstNameOffset, "");
static_assert(sizeof(PERF_INSTANCE_DEFINITION) == perf::kInstSize, "");

// A system whose performance data holds no Process object is asked again only every so many
// samples: each query costs it as much as a whole process list (over 10 ms under Wine).
constexpr int kRecheckEvery = 30;

std::uint64_t Ticks(const FILETIME& t) { return static_cast<std::uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime; }

}  // namespace

PerfReader::PerfReader() : data_(kStep), dataSize_(kStep) {
    systemTimes_ = reinterpret_cast<SystemTimesFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GetSystemTimes")));
}

PerfReader::~PerfReader() { ::RegCloseKey(HKEY_PERFORMANCE_DATA); }

bool PerfReader::Read() {
    try {
        for (;;) {
            dataSize_ = static_cast<DWORD>(data_.size());
            const LONG result =
                ::RegQueryValueExA(HKEY_PERFORMANCE_DATA, "230", nullptr, nullptr, data_.data(), &dataSize_);
            if (result == ERROR_SUCCESS) return dataSize_ <= data_.size();
            if (result != ERROR_MORE_DATA || data_.size() + kStep > kLargest) return false;
            data_.assign(data_.size() + kStep, 0);
        }
    } catch (const std::exception&) {
        return false;  // no memory for a larger buffer
    }
}

bool PerfReader::Sample() {
    std::optional<CpuTimes> times;
    FILETIME idle{}, kernel{}, user{};
    if (systemTimes_ && systemTimes_(&idle, &kernel, &user)) times = CpuTimes{Ticks(idle), Ticks(kernel), Ticks(user)};
    if (times && registrySkips_ > 0) {
        --registrySkips_;
        sampler_.SampleTimes(times);
        return true;
    }
    if (!Read() || !sampler_.Sample(data_.data(), dataSize_, times)) return false;
    if (times && !sampler_.LastHadProcessObject()) registrySkips_ = kRecheckEvery - 1;
    return true;
}

}  // namespace tools
