// The icon cache file: any file, for any display, gives records of exactly the display's size or
// none, and never a read past the file.
#include <cstdlib>
#include <vector>

#include "items/IconCacheFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const int kBits[] = {1, 4, 8, 16, 24, 32, 2, 64};
    items::IconDisplay display;
    display.bitsPerPixel = kBits[data[0] & 7];
    display.planes = 1 + ((data[0] >> 3) & 3);
    const std::vector<std::uint8_t> file(data + 1, data + size);
    if (!display.Storable()) return 0;
    (void)items::CacheHeaderFits(file.data(), file.size(), display);
    for (std::size_t index : {0u, 1u, 2u, 7u, 1000u}) {
        if (const auto record = items::ReadRecord(file.data(), file.size(), display, index)) {
            if (record->colour.size() != display.ColourBytes() || record->mask.size() != items::kMaskBytes)
                std::abort();
        }
        if (const auto raw = items::RecordBytes(file.data(), file.size(), display, index))
            if (raw->size() != items::RecordSize(display)) std::abort();
    }
    return 0;
}
