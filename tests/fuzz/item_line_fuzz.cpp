// The stored item line: any text the registry can hold is read without fault, and a line the bar would write back reads
// back as the same item.
#include <cstdlib>

#include "app/ItemLine.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<app::BarItem> item = app::ParseItemLine(fuzz::AsRegistryText(data, size));
    if (!item) return 0;
    (void)app::KindOfItem(item->path);
    for (bool withCache : {false, true}) {
        if (!app::ItemLineFits(*item)) continue;
        const std::string line = app::FormatItemLine(*item, withCache);
        if (line.size() > app::kItemLineCapacity) std::abort();  // written longer than it can be read
        const std::optional<app::BarItem> again = app::ParseItemLine(line);
        if (!again) std::abort();
        app::BarItem expected = *item;
        while (!expected.title.empty() && static_cast<unsigned char>(expected.title.back()) < '!')
            expected.title.pop_back();  // trailing blanks are not stored
        // An empty title, and every title of a tool that keeps only its path, is derived again.
        if (expected.title.empty() || app::KindOfItem(item->path) != app::ItemKind::Button)
            expected.title = again->title;
        if (!withCache) expected.iconCacheIndex = again->iconCacheIndex;  // not written without the cache
        if (!(*again == expected)) std::abort();
    }
    return 0;
}
