/*
 * Makes a default title from a date, and judges the encoding of a file's records as a whole.
 */
#include "notes/NoteText.h"

#include "base/Text.h"
#include "tools/ClockText.h"

namespace notes {

std::string DefaultNoteTitle(int year, int month, int day) {
    // DateText takes the day before the month.
    return "Note " + tools::DateText(day, month, year, app::DateFormat::American);
}

bool NotesAreUtf8(const std::vector<NoteRecord>& records) {
    // No records at all gives true.
    for (const NoteRecord& r : records)
        if (!base::IsUtf8(r.text) || (r.title && !base::IsUtf8(*r.title))) return false;
    return true;
}

}  // namespace notes
