// Asks a disk query that may hang (a network drive gone, a slow removable drive) without holding the
// caller for more than a moment: the query runs on a thread of its own, and an answer that does not come
// in time counts as a failed query. A drive whose last query is still out is not asked again until it
// answers. Pure: no Windows headers.
#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "tools/DriveText.h"

namespace tools {

class DiskQueryGate {
public:
    using Query = std::function<DiskFigures()>;

    DiskQueryGate();
    ~DiskQueryGate();
    DiskQueryGate(const DiskQueryGate&) = delete;
    DiskQueryGate& operator=(const DiskQueryGate&) = delete;

    // The query's answer for drive 1..26, or a failed one when it does not answer within `wait`
    // or an earlier query of the drive is still out.
    DiskFigures Ask(int drive, Query query, std::chrono::milliseconds wait);
    // Whether a query of the drive has not answered yet.
    bool Pending(int drive) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace tools
