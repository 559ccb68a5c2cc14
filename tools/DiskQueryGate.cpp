/*
 * Runs a query on a detached thread and waits a limited time for its answer, reporting a failed
 * disk when none comes. A flag per drive admits one query at a time, so a hung drive ties up one
 * thread and further calls for it fail at once. The flags and answers change under one shared
 * lock.
 */
#include "tools/DiskQueryGate.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tools {

// Lives as long as the longest of the caller and the threads still out.
struct DiskQueryGate::Shared {
    std::mutex lock;
    std::condition_variable answered;
    // Indexed by drive number 1 to 26; entry 0 is unused.
    bool pending[27] = {};
};

DiskQueryGate::DiskQueryGate() : shared_(std::make_shared<Shared>()) {}
DiskQueryGate::~DiskQueryGate() = default;

bool DiskQueryGate::Pending(int drive) const {
    if (drive < 1 || drive > 26) return false;
    std::lock_guard<std::mutex> guard(shared_->lock);
    return shared_->pending[drive];
}

DiskFigures DiskQueryGate::Ask(int drive, Query query, std::chrono::milliseconds wait) {
    if (drive < 1 || drive > 26 || !query) return FailedDisk();
    struct Answer {
        bool done = false;
        DiskFigures figures;
    };
    auto answer = std::make_shared<Answer>();
    std::shared_ptr<Shared> shared = shared_;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->pending[drive]) return FailedDisk();
        shared->pending[drive] = true;
    }
    try {
        // The thread captures shared pointers rather than `this` or the caller's locals, so it can
        // finish after the caller has given up.
        std::thread([shared, answer, drive, query = std::move(query)] {
            DiskFigures figures = FailedDisk();
            // An exception leaving the thread would end the process; caught here, it leaves the
            // failed figures.
            try {
                figures = query();
            } catch (...) {
            }
            std::lock_guard<std::mutex> guard(shared->lock);
            answer->figures = figures;
            answer->done = true;
            shared->pending[drive] = false;
            shared->answered.notify_all();
        }).detach();
    } catch (...) {  // no thread to be had
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->pending[drive] = false;
        return FailedDisk();
    }
    std::unique_lock<std::mutex> guard(shared->lock);
    // The predicate covers an answer that came before the wait began, and wake-ups meant for other
    // drives.
    if (!shared->answered.wait_for(guard, wait, [&] { return answer->done; })) return FailedDisk();
    return answer->figures;
}

}  // namespace tools
