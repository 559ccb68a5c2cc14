#include "notes/NoteText.h"

#include "tools/ClockText.h"

namespace notes {

std::string DefaultNoteTitle(int year, int month, int day) {
    return "Note " + tools::DateText(day, month, year, DateFormat::American);
}

}  // namespace notes
