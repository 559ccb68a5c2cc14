// What the tab-key hook does with one keystroke: pass it on, or swallow it and select a tab.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

struct TabKeyEvent {
    int hookCode = 0;
    unsigned virtualKey = 0;
    std::uint32_t flags = 0;    // the keystroke flags of the hook: bit 29 Alt, bit 30 repeat, bit 31 release
    bool ctrl = false;          // key state at the time of the keystroke
    bool shift = false;
    bool dialogActive = false;  // the active window is an open tabbed dialog
    bool stripFocused = false;  // that dialog's tab strip has the keyboard focus
};

struct TabKeyDecision {
    bool swallow = false;
    int tab = -1;  // the tab to select when swallowed
};

TabKeyDecision DecideTabKey(const TabKeyEvent& key, const std::vector<std::string>& labels, int current);

}  // namespace dialogs
