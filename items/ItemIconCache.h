// The icon cache file as the items use it: an item's icon and record from its slot, and every
// button's record written back with the slots they get. Off when the settings turn the cache off.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/BarItem.h"
#include "items/IconCache.h"

namespace items { class ItemButton; }
namespace app { struct Settings; }

namespace items {

class ItemIconCache {
public:
    // `settings` gives the data folder and whether the cache is on; it must outlive this.
    explicit ItemIconCache(const app::Settings& settings) : settings_(settings) {}

    // A new icon from the item's slot at `iconSize` (the caller owns it); null when there is none.
    HICON IconFor(const app::BarItem& item, int iconSize);
    // The raw record of the item's slot; empty when there is none.
    std::vector<std::uint8_t> RecordFor(const app::BarItem& item, int iconSize);
    // Every button's icon record into the file; each button's item learns its new slot.
    void Write(const std::vector<std::unique_ptr<ItemButton>>& buttons, int iconSize);
    // Forgets the file read: the buttons of the stored items have taken what they need.
    void Close() { cache_.Close(); }

private:
    const app::Settings& settings_;
    IconCache cache_;
};

}  // namespace items
