// A hook on the calling thread (WH_KEYBOARD, WH_CALLWNDPROC ...) that lives exactly as long as its
// object. The system tells a hook procedure nothing but a code: each installed hook gets a
// procedure of its own that finds its object here, so a handler needs no global to reach what it
// works on.
#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

namespace kit {

class Hook {
public:
    // Gets each event the system lets a hook act on (code >= 0); returns the hook's answer to keep
    // the event from the hooks after it, or nothing to pass it on. A failure it throws is reported
    // and the event passed on.
    using Handler = std::function<std::optional<LRESULT>(int code, WPARAM wParam, LPARAM lParam)>;

    Hook() = default;
    ~Hook() { Remove(); }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // Installs a hook of `type` for this thread; false when the system refused it or this process
    // already has as many hooks as there are procedures. A hook already installed stays as it is.
    bool Install(int type, Handler handler);
    void Remove();
    bool Installed() const { return hook_ != nullptr; }
    HHOOK Handle() const { return hook_; }

    // How many hooks may be installed at once in a process.
    static constexpr std::size_t kSlots = 8;

private:
    template <std::size_t Slot>
    static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam);
    template <std::size_t... Slot>
    static HOOKPROC ProcedureOf(std::size_t slot, std::index_sequence<Slot...>);
    static LRESULT Run(std::size_t slot, int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_ = nullptr;
    std::size_t slot_ = kSlots;
    Handler handler_;
};

}  // namespace kit
