// One item line of a contents reply through the import: its items-list entry gives back the line,
// and the bar item made of that entry, with any answer of the file association, is either left out
// by the dialog (a comma in a field, a stored line too long) or one the settings store and read back
// as itself.
//   input: one byte choosing what the file association answers, then the line (it ends at a zero or
//   a line end, as the reply is cut and split).
#include "FuzzInput.h"
#include "ImportPlatform.h"
#include "StoredItem.h"
#include "progman/ImportRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const progman::ConversionPlatform platform = fuzz::ImportPlatform(data[0]);
    std::string_view line = fuzz::AsRegistryText(data + 1, size - 1);
    line = line.substr(0, line.find_first_of("\r\n"));

    const progman::ProgmanItemLine item = progman::ParseProgmanItemLine(line);
    if (item.wholeLine != line) fuzz::Fail("an item that is not its line");
    const std::string entry = progman::ItemsListEntry(item);
    if (progman::ReadItemsListEntry(entry).wholeLine != item.wholeLine)
        fuzz::Fail("an items-list entry gives back another line");
    if (const std::optional<app::BarItem> made = progman::ConvertImportedItem(entry, 7, platform)) {
        if (made->path.empty() || made->owningGroup != 7 || made->groupNumber != 0) fuzz::Fail("a wrong item");
        // The dialog leaves out, and names, an item the settings could not keep whole.
        progman::LeftOutItems leftOut;
        if (leftOut.Admit(*made) && !fuzz::ReadsBackAsItself(*made))
            fuzz::Fail("an imported item does not read back as itself");
    }
    return 0;
}
