#include "kit/Hook.h"

#include <array>
#include <atomic>

#include "kit/CallbackWall.h"

namespace kit {

namespace {

// Which object each procedure serves; a thread hook runs on the thread that installed it.
// Constant-initialised, so a hook owned by a static object may go at any point of the exit.
std::array<std::atomic<Hook*>, Hook::kSlots> g_slots{};

}  // namespace

template <std::size_t Slot>
LRESULT CALLBACK Hook::Procedure(int code, WPARAM wParam, LPARAM lParam) {
    return Run(Slot, code, wParam, lParam);
}

template <std::size_t... Slot>
HOOKPROC Hook::ProcedureOf(std::size_t slot, std::index_sequence<Slot...>) {
    static constexpr HOOKPROC procedures[] = {&Hook::Procedure<Slot>...};
    return procedures[slot];
}

bool Hook::Install(int type, Handler handler) {
    if (hook_) return true;
    if (!handler) return false;
    std::size_t slot = 0;
    for (; slot < kSlots; ++slot) {
        Hook* expected = nullptr;
        if (g_slots[slot].compare_exchange_strong(expected, this)) break;
    }
    if (slot == kSlots) return false;
    handler_ = std::move(handler);
    slot_ = slot;
    hook_ = ::SetWindowsHookExA(type, ProcedureOf(slot, std::make_index_sequence<kSlots>{}), nullptr,
                                ::GetCurrentThreadId());
    if (!hook_) Remove();
    return hook_ != nullptr;
}

void Hook::Remove() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
    if (slot_ < kSlots) g_slots[slot_].store(nullptr);
    slot_ = kSlots;
    handler_ = nullptr;
}

LRESULT Hook::Run(std::size_t slot, int code, WPARAM wParam, LPARAM lParam) {
    Hook* self = g_slots[slot].load();
    if (!self || !self->hook_) return ::CallNextHookEx(nullptr, code, wParam, lParam);
    const HHOOK hook = self->hook_;
    if (code >= 0) {
        std::optional<LRESULT> answer;
        const bool ran = Guarded([&] {
            // A copy: the handler may remove the hook, or end its object, while it runs.
            const Handler handler = self->handler_;
            answer = handler(code, wParam, lParam);
        });
        if (ran && answer) return *answer;
    }
    return ::CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace kit
