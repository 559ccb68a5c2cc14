// The title a note gets when it is given none, and the code page of a notes file's texts.
#pragma once
#include <string>
#include <vector>

#include "notes/NotesFile.h"

namespace notes {

// "Note m-d-yy", the clock's month-day-year date: 1 May 1994 is "Note 5-1-94", 18 December 2026
// "Note 12-18-26".
std::string DefaultNoteTitle(int year, int month, int day);

// True when every text and title of a notes file is UTF-8, as the file is written now; false for a
// file written before that in the system's code page, whose texts are read in that code page.
bool NotesAreUtf8(const std::vector<NoteRecord>& records);

}  // namespace notes
