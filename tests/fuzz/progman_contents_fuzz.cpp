// Program Manager's reply with a group's contents: any reply bytes give one item per line after the
// header (but for a last line the reply buffer cut, which the inputs here are too short to reach),
// and each item line becomes an items-list entry that gives back the same line. What the import
// makes of one entry is the progman_item target's.
#include "ProgmanReply.h"
#include "progman/ImportRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Reply reply = fuzz::ReadReply(data, size);
    std::size_t expected = reply.lines.empty() ? 0 : reply.lines.size() - 1;
    const bool cut = reply.text.size() == progman::kReplyCapacity && reply.text.back() != '\r' &&
                     reply.text.back() != '\n';
    if (cut && expected > 0) --expected;  // the line the buffer cut through
    const std::vector<progman::ProgmanItemLine> items = progman::ParseGroupContents(reply.text);
    if (items.size() != expected) fuzz::Fail("items lost or made up");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const progman::ProgmanItemLine& item = items[i];
        if (item.wholeLine != reply.lines[i + 1]) fuzz::Fail("an item that is not its line");
        if (item.title.size() + item.command.size() + item.directory.size() + item.iconFile.size() >
            item.wholeLine.size())
            fuzz::Fail("fields longer than their line");
        if (progman::ReadItemsListEntry(progman::ItemsListEntry(item)).wholeLine != item.wholeLine)
            fuzz::Fail("an items-list entry gives back another line");
    }
    return 0;
}
