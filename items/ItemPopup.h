// The item popup menu ("ICON_MENU") made ready for one item: its first entry names the item and
// its key, and the entries that do not apply to the item are greyed.
#pragma once
#include <windows.h>

#include "app/BarItem.h"

namespace items {

void PrepareItemPopup(HMENU popup, const app::BarItem& item);

}  // namespace items
