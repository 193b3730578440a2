#include "core/Clock.h"
#include "core/DateValue.h"
#include "support/FixedToday.h"
#include "support/LocalZone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// Days as a zone's clock makes them: where they begin, how long they last, and which days
// lie either side. Instants are Unix times from `date -u -d`; offsets, abbreviations and the
// moments the clocks change are those `zdump -v ZONE` lists (tzdata 2025b).
struct LocalDay {
    const char* zone;
    DateValue day;
    std::time_t begins; // the day's first instant
    long long seconds; // how long it lasts
    const char* firstInstant; // "%s %z %Z" of the day
    DateValue before, after;
    const char* why;
};

const LocalDay localDays[] = {
    { "UTC", DateValue(12, 16, 2026), 1797379200, 86400, "1797379200 +0000 UTC", DateValue(12, 15, 2026),
        DateValue(12, 17, 2026), "an ordinary day" },
    // 02:00 CET (+0100) jumps to 03:00 CEST (+0200) at 01:00 UTC.
    { "Europe/Berlin", DateValue(3, 29, 2026), 1774738800, 23 * 3600, "1774738800 +0100 CET", DateValue(3, 28, 2026),
        DateValue(3, 30, 2026), "23 hours" },
    // 03:00 CEST goes back to 02:00 CET at 01:00 UTC: 02:00 to 03:00 comes twice.
    { "Europe/Berlin", DateValue(10, 25, 2026), 1792879200, 25 * 3600, "1792879200 +0200 CEST",
        DateValue(10, 24, 2026), DateValue(10, 26, 2026), "25 hours" },
    // 00:00 -03 jumps to 01:00 -02 at 03:00 UTC: the 4th has no midnight, the 3rd ends at it.
    { "America/Sao_Paulo", DateValue(11, 3, 2018), 1541214000, 24 * 3600, "1541214000 -0300 -03",
        DateValue(11, 2, 2018), DateValue(11, 4, 2018), "ends at a midnight that never came" },
    { "America/Sao_Paulo", DateValue(11, 4, 2018), 1541300400, 23 * 3600, "1541300400 -0200 -02",
        DateValue(11, 3, 2018), DateValue(11, 5, 2018), "begins at 01:00" },
    // The 29th at 24:00 -10 became the 31st at 00:00 +14, at 10:00 UTC: the 30th never was.
    { "Pacific/Apia", DateValue(12, 29, 2011), 1325152800, 24 * 3600, "1325152800 -1000 -10",
        DateValue(12, 28, 2011), DateValue(12, 31, 2011), "the 31st follows" },
    { "Pacific/Apia", DateValue(12, 30, 2011), 1325239200, 0, "1325239200 +1400 +14", DateValue(12, 29, 2011),
        DateValue(12, 31, 2011), "skipped whole: the jump over it" },
    { "Pacific/Apia", DateValue(12, 31, 2011), 1325239200, 24 * 3600, "1325239200 +1400 +14",
        DateValue(12, 29, 2011), DateValue(1, 1, 2012), "the 29th comes before" },
    // 02:00 +11 goes back half an hour to 01:30 +1030 at 15:00 UTC.
    { "Australia/Lord_Howe", DateValue(4, 5, 2026), 1775307600, 24 * 3600 + 1800, "1775307600 +1100 +11",
        DateValue(4, 4, 2026), DateValue(4, 6, 2026), "24 and a half hours" },
    // 02:00 +1030 jumps half an hour to 02:30 +11 at 15:30 UTC.
    { "Australia/Lord_Howe", DateValue(10, 4, 2026), 1791034200, 23 * 3600 + 1800, "1791034200 +1030 +1030",
        DateValue(10, 3, 2026), DateValue(10, 5, 2026), "23 and a half hours" },
};

// Every instant of the day is that day, the next local midnight is where the day ends
// (the next day's first instant, whether or not the clocks read 00:00 then), and %s, %z and
// %Z describe where it begins.
TEST(LocalTime, TodayAndTheNextMidnightFollowTheZonesClockThroughTheDay)
{
    for (const LocalDay& c : localDays) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.day.asString() + ", " + c.why);
        const LocalZone zone(c.zone);
        ASSERT_TRUE(zone.installed()) << "the zone's rules are missing: install tzdata";
        EXPECT_EQ(c.day.formatted("%s %z %Z"), c.firstInstant);
        const std::time_t ends = c.begins + c.seconds;
        {
            const FixedToday lastSecond(c.begins - 1);
            EXPECT_EQ(DateValue::today().asString(), c.before.asString()) << "the second before the day";
            EXPECT_EQ(Clock::untilLocalMidnight().count(), 1) << "the second before the day";
        }
        const auto holds = [&](std::time_t at) {
            const FixedToday now(at);
            const DateValue today = DateValue::today();
            const long long left = Clock::untilLocalMidnight().count();
            if (today == c.day && left == ends - at)
                return true;
            ADD_FAILURE() << "at " << at << " (" << at - c.begins << " s into the day): today is " << today.asString()
                          << ", " << left << " s to midnight; wanted " << c.day.asString() << ", " << ends - at << " s";
            return false;
        };
        // An odd step lands on every second of the minute in turn.
        bool held = true;
        for (std::time_t at = c.begins; held && at < ends; at += 59)
            held = holds(at);
        if (held && c.seconds > 0)
            holds(ends - 1);
        const FixedToday firstSecondAfter(ends);
        EXPECT_EQ(DateValue::today().asString(), c.after.asString()) << "the first second after the day";
    }
}

} // namespace
