// The clock's texts and its chime rule. Pure: the shell reads the local time, draws the texts and
// plays the chime when told to.
#pragma once
#include <string>

#include "app/Settings.h"

namespace tools {

// "hh:mm", each part with a leading zero below 10. In 12-hour mode an hour above 12 loses 12 and
// hour 0 shows as 12; no AM/PM marker is added.
std::string TimeText(int hour, int minute, bool twelveHour);

// The date in one of the three formats; the year shows its last two digits (2005 gives 05).
std::string DateText(int day, int month, int year, app::DateFormat format);

// "Jan" ... "Dec" for month 1 ... 12; empty for any other number.
const char* MonthName(int month);

// Decides at each repaint whether the chime sounds: once per chime minute, at the first repaint in
// it; any repaint in a minute that is not a quarter hour arms it again.
class Chime {
public:
    // True when this repaint plays the chime.
    bool OnRepaint(int minute, app::ChimeType type);
    bool Armed() const { return armed_; }

private:
    bool armed_ = true;
};

}  // namespace tools
