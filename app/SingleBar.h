// One bar per user and session. A second copy of the program (started at log-on, from a shortcut or
// by hand) brings the running bar forward, by the hot key's rule, and ends, so that two bars never
// write the same settings.
#pragma once
#include <windows.h>

#include "kit/Handles.h"

namespace app {

class SingleBar {
public:
    SingleBar() = default;
    ~SingleBar();
    SingleBar(const SingleBar&) = delete;
    SingleBar& operator=(const SingleBar&) = delete;

    // True when this copy is the bar (none runs, or the one that ran has ended meanwhile). False when
    // another bar runs: it has been brought forward, or the user has been told, and this copy ends.
    bool Claim();

    // The running bar's window carries a mark by which a later copy finds it; it goes as the bar closes.
    static void Mark(HWND bar);
    static void Unmark(HWND bar);

private:
    kit::KernelHandle mutex_;
    bool owned_ = false;
};

}  // namespace app
