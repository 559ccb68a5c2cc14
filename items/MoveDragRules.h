// The Ctrl move drag of an item button: which window under the cursor takes the button, and what
// the drop does. Pure: the shell polls the mouse, asks the window under the cursor, and carries out
// Move to group / Move before of the group model.
#pragma once
#include <cstddef>
#include <optional>

namespace items {

constexpr int kDropAllowedCursor = 1234;
constexpr int kNoDropCursor = 1431;

// The window under the cursor takes a dragged button when it exists, accepts files
// (WS_EX_ACCEPTFILES), and is the bar or one of the bar's children.
bool IsMoveTarget(bool isWindow, bool acceptsFiles, bool isBar, bool parentIsBar);
inline int MoveCursor(bool validTarget) { return validTarget ? kDropAllowedCursor : kNoDropCursor; }

struct MoveDropTarget {
    bool valid = false;
    bool isBar = false;
    std::optional<int> tabGroup;          // the bar: the group of the tab under the drop point
    std::optional<std::size_t> listIndex; // a button: its place in the item list
};

struct MoveOutcome {
    enum Kind { Nothing, MoveToGroup, MoveBefore } kind = Nothing;
    int group = 0;            // MoveToGroup
    std::size_t target = 0;   // MoveBefore: the target's index before the dragged button is taken out
};
MoveOutcome DecideMoveDrop(std::optional<std::size_t> draggedIndex, const MoveDropTarget& target);

}  // namespace items
