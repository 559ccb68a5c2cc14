// The title a note gets when it is given none.
#pragma once
#include <string>

namespace notes {

// "Note m-d-yy", the clock's month-day-year date: 1 May 1994 is "Note 5-1-94", 18 December 2026
// "Note 12-18-26".
std::string DefaultNoteTitle(int year, int month, int day);

}  // namespace notes
