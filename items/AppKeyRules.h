// What the bar's keyboard interface does with a key: the decision table and the arrow-key walk.
// Pure: the shell hook reads the key state and carries the action out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace items {

enum class AppKeyAction {
    PassOn,           // the next hook and the window get the key
    ReturnZero,       // not consumed and the next hook is not asked (Alt+Space with the standard caption)
    Nothing,          // consumed, nothing done
    BarSystemMenu,    // the bar's own system menu below the half-height caption's box
    ItemMenu,         // the current item's context menu
    MoveBar,          // WM_SYSCOMMAND SC_MOVE
    TaskList,         // the memory tool's task list
    MinimizeRestore,  // minimize the bar, or restore it when minimized
    Properties,       // the current item's properties
    Launch,           // LaunchItem(current item)
    NewNote,          // the notes tool launched without parameters
    TagAlong,         // WM_SYSCOMMAND 291
    MoveTo,           // the Move To dialog for the current item
    NoItemSelected,   // "You must select an item first."
    GoTo,             // the Go To group dialog
    Preferences,
    NewGroup,         // "Add &New Group"
    NewItem,          // "&Add New Item"
    UpOneGroup,
    NextItem,
    PreviousItem,
    ItemKey,          // start the first item whose key matches (passed on when none does)
    Find,             // the find box
};

struct AppKeyState {
    bool interfaceOn = false;  // the bar is active and no popup of its own is open
    bool halfCaption = false;
    bool hasCurrentItem = false;
    bool memoryTool = false;
    bool notesTool = false;
};

constexpr std::uint32_t kKeyAltBit = 1u << 29;
constexpr std::uint32_t kKeyRepeatBit = 1u << 30;
constexpr std::uint32_t kKeyUpBit = 1u << 31;

// `code` is the hook code, `key` the virtual-key code, `data` the hook's key data.
AppKeyAction DecideAppKey(int code, unsigned key, std::uint32_t data, bool ctrl, const AppKeyState& state);

// An item key matches a virtual-key code when it equals it or exceeds it by 32 (a lower-case letter).
bool ItemKeyMatches(unsigned char itemKey, unsigned key);

// The next (or previous) reachable index after `current`, wrapping around; without a current
// index the first (or last) reachable one. None when nothing is reachable.
std::optional<std::size_t> StepReachable(const std::vector<bool>& reachable, std::optional<std::size_t> current,
                                         bool forward);

}  // namespace items
