// The keyboard layouts installed for this user, asked what Ctrl+Alt does with a key.
#pragma once
#include <windows.h>

#include <vector>

#include "hotkeys/AltGrCheck.h"

namespace hotkeys {

class SystemKeyboardLayouts : public KeyboardLayouts {
public:
    SystemKeyboardLayouts();  // reads GetKeyboardLayoutList
    explicit SystemKeyboardLayouts(std::vector<HKL> layouts) : layouts_(std::move(layouts)) {}

    std::size_t Count() const override { return layouts_.size(); }
    std::string Name(std::size_t index) const override;
    bool CtrlAltTypes(std::size_t index, std::uint32_t virtualKey) const override;

private:
    std::vector<HKL> layouts_;
};

}  // namespace hotkeys
