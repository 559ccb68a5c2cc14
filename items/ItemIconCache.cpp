#include "items/ItemIconCache.h"

#include "app/Settings.h"
#include "items/ItemButton.h"

namespace items {

namespace {
// What an item's icon is made from, as its cache record keeps it: a record made for another item
// (the file replaced, the settings not yet written) is never taken for this one.
std::uint32_t IconMark(const app::BarItem& item) {
    return IconSourceMark(item.iconFile.empty() ? item.path : item.iconFile, item.iconIndex);
}
}  // namespace

HICON ItemIconCache::IconFor(const app::BarItem& item, int iconSize) {
    if (settings_.disableICache) return nullptr;
    cache_.UseIconSize(iconSize);
    return cache_.IconFor(settings_.notesPath, item.iconCacheIndex, IconMark(item));
}

std::vector<std::uint8_t> ItemIconCache::RecordFor(const app::BarItem& item, int iconSize) {
    if (settings_.disableICache) return {};
    cache_.UseIconSize(iconSize);
    return cache_.RecordFor(settings_.notesPath, item.iconCacheIndex, IconMark(item))
        .value_or(std::vector<std::uint8_t>());
}

void ItemIconCache::Write(const std::vector<std::unique_ptr<ItemButton>>& buttons, int iconSize) {
    // Each button keeps its icon's record from the last write: taking the bits of every icon from
    // the display again made each save of a bar of 500 items take a quarter of a second. A button
    // whose icon was never made takes its record from its slot of the file, and no icon is made.
    cache_.UseIconSize(iconSize);
    const IconDisplay display = IconCache::MeasureDisplay(iconSize);
    std::vector<IconCache::Entry> entries;
    entries.reserve(buttons.size());
    for (const auto& button : buttons) {
        IconCache::Entry e;
        e.driveTool = app::IsTool(button->Item().path, app::ToolId::Drive);
        std::vector<std::uint8_t>& record = button->CacheRecord();
        if (!e.driveTool && display.Storable()) {
            const std::size_t size = RecordSize(display);
            if (record.size() != size && button->IconPending()) record = RecordFor(button->Item(), iconSize);
            if (record.size() != size) record = IconCache::RecordOf(button->Icon(), display);
            MarkRecord(record, IconMark(button->Item()));
            e.record = &record;
        }
        entries.push_back(e);
    }
    // A file that could not be written leaves every item its slot in the old one.
    const auto slots = cache_.Write(settings_.notesPath, entries);
    if (!slots) return;
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->Item().iconCacheIndex = (*slots)[i];
}

}  // namespace items
