// A timer whose ticks go to a function. A thread timer is handed no object, so its procedure could
// only reach a global; this one runs on a message-only window of its own, whose table hands each
// tick on. Parented to no window of the program, it outlasts every one of them.
#pragma once
#include <windows.h>

#include <functional>

#include "kit/Window.h"

namespace kit {

class TimerWindow : public Window {
public:
    explicit TimerWindow(std::function<void()> tick);
    ~TimerWindow() override;

    // Ticks every `periodMs` from now on (a running timer takes the new period); false when no
    // window or timer could be had.
    bool Start(UINT periodMs);
    // No tick comes any more; the window goes with the timer.
    void Stop();
    bool Running() const { return running_; }

protected:
    bool Route(const Msg& m, LRESULT& result) override;

private:
    void OnTick(UINT_PTR id);

    std::function<void()> tick_;
    bool running_ = false;
    static const MessageTable<TimerWindow> messages_;
};

}  // namespace kit
