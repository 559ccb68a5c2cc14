/*
 * Decides from one keystroke and the tab labels whether to select a tab or pass the key on.
 * Ctrl+Tab works wherever the focus is in an active dialog, while arrows and first letters need
 * the focus on the tab strip. The decision changes no state; the caller has to act on it.
 */
#include "dialogs/TabKeys.h"

#include "dialogs/TabRows.h"

namespace dialogs {

namespace {
constexpr unsigned kTab = 9, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr std::uint32_t kAltBit = 1u << 29, kRepeatBit = 1u << 30, kReleaseBit = 1u << 31;

TabKeyDecision Select(int tab) { return TabKeyDecision{true, tab}; }

// The first tab after `current` (wrapping, ending with `current`) whose label starts with the key's
// character in either case.
int FindByLetter(const std::vector<std::string>& labels, int current, unsigned virtualKey) {
    const int count = static_cast<int>(labels.size());
    int tab = current;
    // Starting one past the current tab makes repeated presses cycle through equal first letters.
    // With labels Open, Edit, Options and current 0, the O key finds 2, and from 2 it finds 0.
    for (int step = 0; step < count; ++step) {
        tab = NextTab(tab, count);
        const std::string& label = labels[static_cast<std::size_t>(tab)];
        if (label.empty()) continue;
        const unsigned first = static_cast<unsigned char>(label[0]);
        // Letter key codes equal the capital letters, and the small letter is 32 higher: 'A' is
        // 65, 'a' is 97.
        if (first == virtualKey || first == virtualKey + 32) return tab;
    }
    return -1;
}
}  // namespace

TabKeyDecision DecideTabKey(const TabKeyEvent& key, const std::vector<std::string>& labels, int current) {
    const int count = static_cast<int>(labels.size());
    const bool inRange = (key.virtualKey >= 8 && key.virtualKey <= 99) || key.virtualKey == 13;
    if (!key.dialogActive || key.hookCode < 0 || !inRange || (key.flags & (kRepeatBit | kReleaseBit)) ||
        count == 0) {
        return {};
    }
    if (key.virtualKey == kTab) {
        if (!key.ctrl) return {};
        return Select(key.shift ? PreviousTab(current, count) : NextTab(current, count));
    }
    if ((key.flags & kAltBit) || key.ctrl || !key.stripFocused) return {};
    switch (key.virtualKey) {
        case kLeft:
        case kUp: return Select(PreviousTab(current, count));
        case kRight:
        case kDown: return Select(NextTab(current, count));
        default: break;
    }
    const int found = FindByLetter(labels, current, key.virtualKey);
    return found >= 0 ? Select(found) : TabKeyDecision{};
}

}  // namespace dialogs
