// What becomes of an item made from outside data once the bar saves it: the line it is stored as
// must read back, at the next start, as the same item.
#pragma once
#include "app/BarItem.h"
#include "app/ItemLine.h"

namespace fuzz {

// True when `item`, completed as a new button completes it, is stored within the item line's
// capacity and reads back equal. Tools keep only the fields they use, so only buttons are compared.
inline bool ReadsBackAsItself(app::BarItem item) {
    app::CompleteItemFields(item);
    if (app::KindOfItem(item.path) != app::ItemKind::Button) return true;
    const std::string line = app::FormatItemLine(item, true);
    if (line.size() > app::kItemLineCapacity) return false;
    const std::optional<app::BarItem> again = app::ParseItemLine(line);
    if (!again) return false;
    while (!item.title.empty() && static_cast<unsigned char>(item.title.back()) < '!')
        item.title.pop_back();  // trailing blanks are not stored
    if (item.title.empty()) item.title = again->title;  // derived from the path again
    return *again == item;
}

}  // namespace fuzz
