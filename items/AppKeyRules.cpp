/*
 * Maps a key press to one AppKeyAction and walks the item list for the arrow keys, working on its
 * arguments alone and keeping no state. DecideAppKey filters first, then tests combinations in
 * order, and the first match wins. What is left over without a modifier becomes ItemKey, which
 * ItemKeyMatches resolves against an item, while StepReachable finds the target of the next and
 * previous steps.
 */
#include "items/AppKeyRules.h"

namespace items {
namespace {

constexpr unsigned kSpace = 0x20, kPageUp = 0x21, kHome = 0x24, kLeft = 0x25, kUp = 0x26, kRight = 0x27,
                   kDown = 0x28, kInsert = 0x2D, kReturn = 0x0D, kEscape = 0x1B;

}  // namespace

AppKeyAction DecideAppKey(int code, unsigned key, std::uint32_t data, bool ctrl, const AppKeyState& s) {
    if (code < 0 || !s.interfaceOn) return AppKeyAction::PassOn;
    if ((key < 0x20 || key > 0x63) && key != kReturn && key != kEscape) return AppKeyAction::PassOn;
    // A held key acts once: its repeats carry bit 30, and a release carries bit 31.
    if (data & (kKeyRepeatBit | kKeyUpBit)) return AppKeyAction::PassOn;

    const bool alt = (data & kKeyAltBit) != 0;
    const bool plain = !alt && !ctrl;
    const auto withItem = [&](AppKeyAction a) { return s.hasCurrentItem ? a : AppKeyAction::Nothing; };

    if (key == kSpace && alt) return s.halfCaption ? AppKeyAction::BarSystemMenu : AppKeyAction::ReturnZero;
    if (key == kSpace && plain) return withItem(AppKeyAction::ItemMenu);
    // For M and T, Alt is tested ahead of Ctrl, so Ctrl+Alt+M moves the bar and does not reach
    // MoveTo.
    if (key == 'M' && alt) return AppKeyAction::MoveBar;
    if (key == 'T' && alt) return s.memoryTool ? AppKeyAction::TaskList : AppKeyAction::Nothing;
    if ((key == kDown || key == kUp) && alt) return AppKeyAction::MinimizeRestore;
    if (key == kReturn && !ctrl) return withItem(alt ? AppKeyAction::Properties : AppKeyAction::Launch);
    if (key == 'N' && ctrl) return s.notesTool ? AppKeyAction::NewNote : AppKeyAction::Nothing;
    if (key == 'T' && ctrl) return AppKeyAction::TagAlong;
    if (key == 'M' && ctrl) return s.hasCurrentItem ? AppKeyAction::MoveTo : AppKeyAction::NoItemSelected;
    if (key == 'G' && ctrl) return AppKeyAction::GoTo;
    if (key == 'F' && ctrl) return AppKeyAction::Find;
    if (key == kHome && ctrl) return AppKeyAction::Preferences;
    if (key == kHome && plain) return withItem(AppKeyAction::ItemMenu);
    if (key == kInsert && ctrl) return AppKeyAction::NewGroup;
    if (key == kInsert && plain) return AppKeyAction::NewItem;
    // From here to the arrows no modifier is tested: Ctrl+Right still steps, while Alt+Up and
    // Alt+Down were taken above.
    if (key == kPageUp || key == kEscape) return AppKeyAction::UpOneGroup;
    if (key == kDown || key == kRight) return AppKeyAction::NextItem;
    if (key == kUp || key == kLeft) return AppKeyAction::PreviousItem;
    if (alt || ctrl) return AppKeyAction::Nothing;
    return AppKeyAction::ItemKey;
}

bool ItemKeyMatches(unsigned char itemKey, unsigned key) {
    // Key 0x41 matches both 'A' (0x41) and 'a' (0x61); an item key of 0 matches nothing.
    return itemKey != 0 && (itemKey == key || itemKey == key + 32);
}

std::optional<std::size_t> StepReachable(const std::vector<bool>& reachable, std::optional<std::size_t> current,
                                         bool forward) {
    const std::size_t n = reachable.size();
    if (n == 0) return std::nullopt;
    if (!current || *current >= n) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = forward ? k : n - 1 - k;
            if (reachable[i]) return i;
        }
        return std::nullopt;
    }
    // One full turn at most: with nothing reachable the walk ends where it began.
    std::size_t i = *current;
    for (std::size_t k = 0; k < n; ++k) {
        // Adding n first keeps the unsigned index from going below zero: with n = 4, index 0 steps
        // back to (0 + 4 - 1) % 4 = 3. The last round tests the starting index, so a lone
        // reachable item is returned as its own neighbour.
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        if (reachable[i]) return i;
    }
    return std::nullopt;
}

}  // namespace items
