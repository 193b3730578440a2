/*
 * Runs TimeOfDay through tables of cases: reading clock text, stepping by minutes across midnight,
 * rounding up and the 12-hour view. fromClockText gets the locale's two words for the halves of
 * the day along with the text, and both readers yield nullopt for text they refuse. A new case is
 * one more row.
 */
#include "core/TimeOfDay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(TimeOfDay, TextIsReadInTwentyFourHoursOrWithTheLocalesHalvesOfTheDay)
{
    // Empty words for the halves mean that the locale has none, so the same "2:30 PM" is refused
    // without them and read with them.
    const struct {
        const char* text;
        const char* beforeNoon;
        const char* afterNoon;
        std::optional<TimeOfDay> read;
    } cases[] = {
        { "00:00", "", "", TimeOfDay(0, 0) },
        { "9:05", "", "", TimeOfDay(9, 5) },
        { "23:59", "", "", TimeOfDay(23, 59) },
        { " 14:30 ", "", "", TimeOfDay(14, 30) },
        { "24:00", "", "", std::nullopt },
        { "12:60", "", "", std::nullopt },
        { "1230", "", "", std::nullopt },
        { "12:3", "", "", std::nullopt },
        { "-1:30", "", "", std::nullopt },
        { "+1:30", "", "", std::nullopt },
        { "", "", "", std::nullopt },
        { "2:30 PM", "", "", std::nullopt }, // no halves known
        { "2:30 PM", "AM", "PM", TimeOfDay(14, 30) },
        { "2:30pm", "AM", "PM", TimeOfDay(14, 30) },
        { "12:00 AM", "AM", "PM", TimeOfDay(0, 0) },
        { "12:15 PM", "AM", "PM", TimeOfDay(12, 15) },
        { "11:59 PM", "AM", "PM", TimeOfDay(23, 59) },
        { "0:30 AM", "AM", "PM", std::nullopt }, // a 12-hour clock has no hour 0
        { "13:00 PM", "AM", "PM", std::nullopt },
        { "14:30", "AM", "PM", TimeOfDay(14, 30) }, // 24 hours are read whatever the clock
        { "PM", "AM", "PM", std::nullopt },
        // Korean and Chinese clocks write the half first; Japanese halves are not ASCII.
        { "오후 2:30", "오전", "오후", TimeOfDay(14, 30) },
        { "午後3:00", "午前", "午後", TimeOfDay(15, 0) },
        { "上午 11:45", "上午", "下午", TimeOfDay(11, 45) },
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the loop's check stands on one line for all
        // rows.
        SCOPED_TRACE(std::string("'") + c.text + "' with '" + c.beforeNoon + "', '" + c.afterNoon + "'");
        EXPECT_EQ(TimeOfDay::fromClockText(c.text, c.beforeNoon, c.afterNoon), c.read);
    }
    // fromClockText takes the spaces in " 14:30 " above; fromText refuses even one.
    EXPECT_EQ(TimeOfDay::fromText(" 14:30"), std::nullopt) << "--time's value is exact";
    EXPECT_EQ(TimeOfDay::fromText("07:45"), TimeOfDay(7, 45));
}

TEST(TimeOfDay, StepsGoRoundTheClockAndRoundToTheStep)
{
    // Steps wrap either way: 00:10 less 15 minutes is -5, which becomes 23:55. The rows of three
    // days and a minute need more than a single wrap.
    const struct {
        TimeOfDay from;
        int minutes;
        TimeOfDay to;
    } steps[] = {
        { TimeOfDay(23, 59), 1, TimeOfDay(0, 0) },
        { TimeOfDay(0, 0), -1, TimeOfDay(23, 59) },
        { TimeOfDay(10, 50), 15, TimeOfDay(11, 5) },
        { TimeOfDay(0, 10), -15, TimeOfDay(23, 55) },
        { TimeOfDay(12, 0), 3 * TimeOfDay::minutesPerDay + 1, TimeOfDay(12, 1) },
        { TimeOfDay(12, 0), -3 * TimeOfDay::minutesPerDay - 1, TimeOfDay(11, 59) },
    };
    for (const auto& s : steps)
        EXPECT_EQ(s.from.steppedBy(s.minutes), s.to) << s.from.asString() << " by " << s.minutes;

    // 10:50 is minute 650 and goes up to 660, the next multiple of 15; 11:00 is already on one and
    // stays.
    EXPECT_EQ(TimeOfDay(10, 50).roundedUpTo(15), TimeOfDay(11, 0));
    EXPECT_EQ(TimeOfDay(11, 0).roundedUpTo(15), TimeOfDay(11, 0));
    // Rounding up may pass midnight: the result is 00:00, never 24:00.
    EXPECT_EQ(TimeOfDay(23, 50).roundedUpTo(30), TimeOfDay(0, 0));
    EXPECT_EQ(TimeOfDay(9, 7).roundedUpTo(1), TimeOfDay(9, 7));
    EXPECT_EQ(TimeOfDay(9, 7).asString(), "09:07");
    // Hour 0 shows as 12, and noon itself counts as after noon.
    EXPECT_EQ(TimeOfDay(0, 0).twelveHour(), 12);
    EXPECT_EQ(TimeOfDay(13, 0).twelveHour(), 1);
    EXPECT_TRUE(TimeOfDay(12, 0).afterNoon());
    EXPECT_FALSE(TimeOfDay(11, 59).afterNoon());
}

} // namespace
