// What becomes of an item made from outside data once the bar saves it: the line it is stored as
// must read back, at the next start, as the same item.
#pragma once
#include "app/BarItem.h"
#include "app/ItemLine.h"

namespace fuzz {

// True when `item`, completed as a new button completes it, is stored within the item line's
// capacity and reads back equal. Tools keep only the fields they use, so only buttons are compared.
inline bool ReadsBackAsItself(BarItem item) {
    CompleteItemFields(item);
    if (KindOfItem(item.path) != ItemKind::Button) return true;
    const std::string line = FormatItemLine(item, true);
    if (line.size() > kItemLineCapacity) return false;
    const std::optional<BarItem> again = ParseItemLine(line);
    if (!again) return false;
    while (!item.title.empty() && static_cast<unsigned char>(item.title.back()) < '!')
        item.title.pop_back();  // trailing blanks are not stored
    if (item.title.empty()) item.title = again->title;  // derived from the path again
    return *again == item;
}

}  // namespace fuzz
