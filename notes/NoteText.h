// The title a note gets when it is given none.
#pragma once
#include <string>

namespace notes {

// "Note m-d-y" with the year counted from 1900 and no leading zeros: 1 May 1994 is "Note 5-1-94",
// a day of 2026 has the year part 126.
std::string DefaultNoteTitle(int year, int month, int day);

}  // namespace notes
