// The stored item line: any text the registry can hold is read without fault, and a line the bar would write back reads
// back as the same item.
#include <cstdlib>

#include "app/ItemLine.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<BarItem> item = ParseItemLine(fuzz::AsRegistryText(data, size));
    if (!item) return 0;
    (void)KindOfItem(item->path);
    for (bool withCache : {false, true}) {
        if (!ItemLineFits(*item)) continue;
        const std::string line = FormatItemLine(*item, withCache);
        if (line.size() > kItemLineCapacity) std::abort();  // written longer than it can be read
        const std::optional<BarItem> again = ParseItemLine(line);
        if (!again) std::abort();
        BarItem expected = *item;
        while (!expected.title.empty() && static_cast<unsigned char>(expected.title.back()) < '!')
            expected.title.pop_back();  // trailing blanks are not stored
        // An empty title, and every title of a tool that keeps only its path, is derived again.
        if (expected.title.empty() || KindOfItem(item->path) != ItemKind::Button) expected.title = again->title;
        if (!withCache) expected.iconCacheIndex = again->iconCacheIndex;  // not written without the cache
        if (!(*again == expected)) std::abort();
    }
    return 0;
}
