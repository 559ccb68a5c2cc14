#include "items/MoveDragRules.h"

namespace items {

bool IsMoveTarget(bool isWindow, bool acceptsFiles, bool isBar, bool parentIsBar) {
    return isWindow && acceptsFiles && (isBar || parentIsBar);
}

MoveOutcome DecideMoveDrop(std::optional<std::size_t> draggedIndex, const MoveDropTarget& target) {
    MoveOutcome out;
    if (!target.valid) return out;
    if (target.isBar) {
        if (target.tabGroup) {
            out.kind = MoveOutcome::MoveToGroup;
            out.group = *target.tabGroup;
        }
        return out;
    }
    // Only buttons of the item list take part; a button dropped on itself stays.
    if (!draggedIndex || !target.listIndex || *target.listIndex == *draggedIndex) return out;
    out.kind = MoveOutcome::MoveBefore;
    out.target = *target.listIndex;
    return out;
}

}  // namespace items
