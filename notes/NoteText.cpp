#include "notes/NoteText.h"

namespace notes {

std::string DefaultNoteTitle(int year, int month, int day) {
    return "Note " + std::to_string(month) + "-" + std::to_string(day) + "-" + std::to_string(year - 1900);
}

}  // namespace notes
