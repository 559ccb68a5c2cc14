// The Go To and Move To lists: whatever a group's name holds, the number read back from its line is
// the group's own, and any line is read without fault.
//   input: the group number (2 bytes, little-endian, below 1000), then the name.
#include "FuzzInput.h"
#include "items/GroupList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)items::GroupOfListLine(fuzz::AsText(data, size));
    if (size < 2) return 0;
    const int group = (data[0] | data[1] << 8) % 1000;
    const std::string_view name = fuzz::AsRegistryText(data + 2, size - 2);
    for (int blanks : {items::kGoToBlanks, items::kMoveToBlanks})
        if (items::GroupOfListLine(items::GroupListLine(name, group, blanks)) != group)
            fuzz::Fail("a list line gives back another group");
    return 0;
}
