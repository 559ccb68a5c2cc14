// Dialog templates as the page manager reads them: any bytes are walked without reading past them.
#include <cstdlib>
#include <vector>

#include "dialogs/DialogTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly `size` bytes, so the sanitizer sees any read past the end.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::optional<dialogs::DialogTemplate> t = dialogs::ParseDialogTemplate(bytes.data(), bytes.size());
    if (!t) return 0;
    if (!t->items.empty() && t->firstItemOffset >= size) std::abort();
    for (const dialogs::DialogItem& item : t->items) {
        (void)dialogs::ItemClassName(item);
        (void)dialogs::ItemTitle(item);
    }
    return 0;
}
