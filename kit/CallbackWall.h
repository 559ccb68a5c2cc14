// No C++ exception may cross back into the system's code (window, dialog, timer and hook
// procedures): each runs its work through Guarded, which stops a failure there and tells the
// user; the procedure then answers what the message gets by default.
#pragma once

#include <exception>

namespace kit {

// Tells the user of a failure stopped at a callback's edge; never throws itself.
void ReportCallbackFailure(const char* what) noexcept;

// Runs `body`; false when it threw (the failure is already reported).
template <class Body>
bool Guarded(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ReportCallbackFailure(e.what());
    } catch (...) {
        ReportCallbackFailure("Unexpected failure");
    }
    return false;
}

}  // namespace kit
