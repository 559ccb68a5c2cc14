// The processor-load reader: the registry's performance data, sampled in pairs, with the
// system's processor times where the data holds no Process object.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "tools/PerfSample.h"

namespace tools {

class PerfReader {
public:
    PerfReader();
    ~PerfReader();
    PerfReader(const PerfReader&) = delete;
    PerfReader& operator=(const PerfReader&) = delete;

    // One sample; false when the data could not be read or was unusable (nothing changes then).
    bool Sample();
    float IdleFraction() const { return sampler_.IdleFraction(); }

private:
    bool Read();

    std::vector<std::uint8_t> data_;  // the buffer's size is its capacity
    DWORD dataSize_ = 0;
    PerfSampler sampler_;
    using SystemTimesFn = BOOL(WINAPI*)(FILETIME*, FILETIME*, FILETIME*);
    SystemTimesFn systemTimes_ = nullptr;  // absent on NT 4
    int registrySkips_ = 0;  // samples left that take the system's times without asking the registry
};

}  // namespace tools
