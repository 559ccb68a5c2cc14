/*
 * Checks the clock's time and date texts and the rule for when it chimes. The texts depend on
 * their arguments alone, but a Chime remembers between repaints whether it is armed. The chime
 * tests therefore feed one object a sequence of minutes, and the order of the calls is part of
 * what they check.
 */
#include "tools/ClockText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tools;

// In twelve-hour mode hour 0 shows as 12 and 13 as 01, while 12 stays. Nothing in the text tells
// morning from evening.
TEST(ClockTextTest, TimeHasLeadingZerosAndTwelveHourModeWrapsTheHour) {
    const struct {
        int hour, minute;
        bool twelve;
        const char* text;
    } cases[] = {
        {9, 5, true, "09:05"},   {13, 30, true, "01:30"}, {0, 0, true, "12:00"},  {0, 7, true, "12:07"},
        {0, 7, false, "00:07"},  {12, 59, true, "12:59"}, {23, 10, false, "23:10"}, {23, 10, true, "11:10"},
        {10, 45, false, "10:45"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeText(c.hour, c.minute, c.twelve), c.text) << c.hour << ":" << c.minute;
}

// The year is its last two digits, so 2000 and 2100 both end in 00. Day and month get no leading
// zero, and the Text format leaves the year out.
TEST(ClockTextTest, DateInEachFormatWithATwoDigitYear) {
    const struct {
        int day, month, year;
        app::DateFormat format;
        const char* text;
    } cases[] = {
        {15, 1, 1993, app::DateFormat::American, "1-15-93"},
        {15, 1, 1993, app::DateFormat::Canadian, "15-1-93"},
        {15, 1, 1993, app::DateFormat::Text, "Jan 15"},
        {19, 12, 2026, app::DateFormat::American, "12-19-26"},
        {19, 12, 2026, app::DateFormat::Canadian, "19-12-26"},
        {19, 12, 2026, app::DateFormat::Text, "Dec 19"},
        {3, 12, 2005, app::DateFormat::American, "12-3-05"},
        {3, 12, 2005, app::DateFormat::Canadian, "3-12-05"},
        {1, 1, 2000, app::DateFormat::American, "1-1-00"},
        {31, 12, 2099, app::DateFormat::Canadian, "31-12-99"},
        {1, 1, 2100, app::DateFormat::American, "1-1-00"},
        {1, 13, 2026, app::DateFormat::Text, " 1"},  // no month past December
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateText(c.day, c.month, c.year, c.format), c.text) << c.day << "-" << c.month << "-" << c.year;
}

// The clock repaints every 5 seconds: a minute sees about twelve repaints.
std::vector<int> ChimesOver(Chime& chime, app::ChimeType type, const std::vector<int>& minutes) {
    // Holds one entry per repaint that chimed, not per minute, so a second chime within a minute
    // would show up as a repeat.
    std::vector<int> played;
    for (int m : minutes)
        for (int repaint = 0; repaint < 12; ++repaint)
            if (chime.OnRepaint(m, type)) played.push_back(m);
    return played;
}

TEST(ChimeTest, EachChimeMinuteSoundsOnceAtItsFirstRepaint) {
    const struct {
        app::ChimeType type;
        std::vector<int> minutes, played;
    } cases[] = {
        {app::ChimeType::Halfly, {14, 15, 16, 29, 30, 31}, {30}},
        {app::ChimeType::Hourly, {59, 0, 1}, {0}},
        {app::ChimeType::Quarterly, {14, 15, 16, 30, 44, 45, 59, 0}, {15, 30, 45, 0}},
        {app::ChimeType::None, {0, 15, 30, 45}, {}},
    };
    // Each case starts with a new Chime, so no armed state carries over. In the quarterly row,
    // minutes 16, 44 and 59 re-arm it for 30, 45 and 0.
    for (const auto& c : cases) {
        Chime chime;
        EXPECT_EQ(ChimesOver(chime, c.type, c.minutes), c.played) << static_cast<int>(c.type);
    }
}

TEST(ChimeTest, HourlyRearmsOnlyInAMinuteThatIsNotAQuarter) {
    Chime chime;
    EXPECT_TRUE(chime.OnRepaint(0, app::ChimeType::Hourly));  // 10:00:02
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(chime.OnRepaint(0, app::ChimeType::Hourly));  // 10:00:07 ... 10:00:57
    EXPECT_FALSE(chime.Armed());
    EXPECT_FALSE(chime.OnRepaint(1, app::ChimeType::Hourly));  // 10:01:02 re-arms
    EXPECT_TRUE(chime.Armed());

    // A quarter-hour minute does not re-arm: after a chime at :00 a clock painted only at :15 and
    // back at :00 (a long sleep) stays silent.
    Chime sleeper;
    EXPECT_TRUE(sleeper.OnRepaint(0, app::ChimeType::Quarterly));
    EXPECT_FALSE(sleeper.OnRepaint(15, app::ChimeType::Quarterly));
}

TEST(ChimeTest, ChangingTheTypeTakesEffectAtTheNextChimeMinute) {
    Chime chime;
    // Neither minute is a chime minute, so the chime is still armed when the same object is asked
    // with the other type.
    EXPECT_TRUE(ChimesOver(chime, app::ChimeType::Hourly, {13, 14}).empty());
    EXPECT_EQ(ChimesOver(chime, app::ChimeType::Quarterly, {15}), std::vector<int>{15});
    // Started inside a chime minute: the first repaint chimes.
    Chime fresh;
    EXPECT_TRUE(fresh.OnRepaint(30, app::ChimeType::Halfly));
}
