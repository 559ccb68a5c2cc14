/*
 * Start creates the message-only window if there is none yet and sets the timer on it. WM_TIMER
 * then goes through Route and the table to OnTick, which calls the stored function. Stop, which
 * the destructor also runs, ends timer and window together.
 */
#include "kit/TimerWindow.h"

#include <utility>

#include "kit/FrameWindow.h"

namespace kit {

namespace {
constexpr const char* kTimerClass = "KovTimer";
constexpr UINT_PTR kTimerId = 1;
}  // namespace

const MessageTable<TimerWindow> TimerWindow::messages_ = {
    kit::OnTimer<&TimerWindow::OnTick>(),
};

TimerWindow::TimerWindow(std::function<void()> tick) : tick_(std::move(tick)) {}

TimerWindow::~TimerWindow() { Stop(); }

bool TimerWindow::Start(UINT periodMs) {
    if (!hwnd_ && (RegisterWindowClass({kTimerClass}).empty() ||
                   !CreateEx(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr)))
        return false;
    // Setting the same id on the same window replaces the timer, so a second Start needs no
    // KillTimer.
    running_ = ::SetTimer(hwnd_, kTimerId, periodMs, nullptr) != 0;
    if (!running_) Destroy();
    return running_;
}

void TimerWindow::Stop() {
    if (running_ && hwnd_) ::KillTimer(hwnd_, kTimerId);
    running_ = false;
    Destroy();
}

bool TimerWindow::Route(const Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || Window::Route(m, result);
}

void TimerWindow::OnTick(UINT_PTR id) {
    if (id == kTimerId && running_ && tick_) tick_();
}

}  // namespace kit
