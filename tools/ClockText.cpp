/*
 * Turns clock readings into display text and decides when a chime is due. The text functions
 * depend on their arguments alone, while `Chime` keeps one flag between calls, so its answer also
 * depends on the repaints that came before.
 */
#include "tools/ClockText.h"

#include <cstdio>

namespace tools {

namespace {
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsQuarter(int minute) { return minute == 0 || minute == 15 || minute == 30 || minute == 45; }

// Each minute accepted here is also a quarter hour, so `OnRepaint` cannot arm the chime again
// within the minute that played it.
bool IsChimeMinute(int minute, app::ChimeType type) {
    switch (type) {
        case app::ChimeType::Hourly: return minute == 0;
        case app::ChimeType::Halfly: return minute == 0 || minute == 30;
        case app::ChimeType::Quarterly: return IsQuarter(minute);
        case app::ChimeType::None: break;
    }
    return false;
}
}  // namespace

std::string TimeText(int hour, int minute, bool twelveHour) {
    if (twelveHour) {
        if (hour > 12) hour -= 12;
        if (hour == 0) hour = 12;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

const char* MonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }

// Year 2005 leaves 5, printed as 05 by the numeric formats; year -5 becomes -5 + 100 = 95.
std::string DateText(int day, int month, int year, app::DateFormat format) {
    char text[64];
    // The last two digits, whatever the century (and before year 0 too).
    const int yearValue = (year % 100 + 100) % 100;
    switch (format) {
        case app::DateFormat::Canadian: std::snprintf(text, sizeof text, "%d-%d-%02d", day, month, yearValue); break;
        case app::DateFormat::Text: std::snprintf(text, sizeof text, "%s %d", MonthName(month), day); break;
        case app::DateFormat::American:
        default: std::snprintf(text, sizeof text, "%d-%d-%02d", month, day, yearValue); break;
    }
    return text;
}

// With Hourly, the first repaint at 10:00 plays and disarms, a second at 10:00 stays silent, and
// one at 10:01 arms it for 11:00.
bool Chime::OnRepaint(int minute, app::ChimeType type) {
    bool play = false;
    if (IsChimeMinute(minute, type) && armed_) {
        armed_ = false;
        play = true;
    }
    if (!IsQuarter(minute)) armed_ = true;
    return play;
}

}  // namespace tools
