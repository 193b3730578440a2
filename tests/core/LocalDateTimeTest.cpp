#include "core/LocalDateTime.h"
#include "support/LocalZone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <variant>

namespace {

// A day and a time in a zone, as its clocks make them. Instants are Unix times from
// `date -u -d`; the changes of the clocks those `zdump -v ZONE` lists (tzdata 2025b).
struct ZoneCase {
    const char* zone;
    DateValue day;
    TimeOfDay time;
    // For a time that exists: "%s %z %Z %H:%M %I %p" of its first instant, and whether it comes twice.
    const char* written;
    bool twice;
    // For a skipped one: where the clocks jump from and to.
    const char* gap;
};

const ZoneCase zoneCases[] = {
    { "America/New_York", DateValue(3, 8, 2026), TimeOfDay(1, 59), "1772953140 -0500 EST 01:59 01 AM", false, "" },
    { "America/New_York", DateValue(3, 8, 2026), TimeOfDay(2, 30), "", false, "02:00 03:00" },
    { "America/New_York", DateValue(3, 8, 2026), TimeOfDay(3, 0), "1772953200 -0400 EDT 03:00 03 AM", false, "" },
    // 02:00 EDT goes back to 01:00 EST: 01:30 comes twice, and the first is daylight time.
    { "America/New_York", DateValue(11, 1, 2026), TimeOfDay(1, 30), "1793511000 -0400 EDT 01:30 01 AM", true, "" },
    { "America/New_York", DateValue(11, 1, 2026), TimeOfDay(2, 0), "1793516400 -0500 EST 02:00 02 AM", false, "" },
    { "America/New_York", DateValue(11, 1, 2026), TimeOfDay(0, 59), "1793509140 -0400 EDT 00:59 12 AM", false, "" },
    { "Europe/Berlin", DateValue(3, 29, 2026), TimeOfDay(2, 0), "", false, "02:00 03:00" },
    { "Europe/Berlin", DateValue(3, 29, 2026), TimeOfDay(2, 59), "", false, "02:00 03:00" },
    { "Europe/Berlin", DateValue(10, 25, 2026), TimeOfDay(2, 15), "1792887300 +0200 CEST 02:15 02 AM", true, "" },
    { "Europe/Berlin", DateValue(12, 16, 2026), TimeOfDay(14, 5), "1797426300 +0100 CET 14:05 02 PM", false, "" },
    // No daylight saving: every time is there once.
    { "Asia/Tokyo", DateValue(3, 8, 2026), TimeOfDay(2, 30), "1772904600 +0900 JST 02:30 02 AM", false, "" },
    { "UTC", DateValue(11, 1, 2026), TimeOfDay(1, 30), "1793496600 +0000 UTC 01:30 01 AM", false, "" },
    // Midnight skipped: 00:00 -03 became 01:00 -02.
    { "America/Sao_Paulo", DateValue(11, 4, 2018), TimeOfDay(0, 30), "", false, "00:00 01:00" },
    // Half an hour forward, on Lord Howe.
    { "Australia/Lord_Howe", DateValue(10, 4, 2026), TimeOfDay(2, 15), "", false, "02:00 02:30" },
    { "Australia/Lord_Howe", DateValue(4, 5, 2026), TimeOfDay(1, 45), "1775313900 +1100 +11 01:45 01 AM", true, "" },
};

TEST(LocalDateTime, ATimeIsRefusedWhereTheClocksSkipItAndTakenFirstWhereItComesTwice)
{
    for (const ZoneCase& c : zoneCases) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.day.formatted("%F") + " " + c.time.asString());
        const LocalZone zone(c.zone);
        ASSERT_TRUE(zone.installed()) << "the zone's rules are missing: install tzdata";
        const auto resolved = LocalDateTime::resolve(c.day, c.time);
        if (*c.gap) {
            ASSERT_TRUE(std::holds_alternative<LocalDateTime::Gap>(resolved))
                << "taken as " << std::get<LocalDateTime>(resolved).formatted("%F %T %Z");
            const auto gap = std::get<LocalDateTime::Gap>(resolved);
            EXPECT_EQ(gap.from.asString() + " " + gap.to.asString(), c.gap);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<LocalDateTime>(resolved)) << "refused as skipped";
        const LocalDateTime& local = std::get<LocalDateTime>(resolved);
        EXPECT_EQ(local.formatted("%s %z %Z %H:%M %I %p"), c.written);
        EXPECT_EQ(std::to_string(local.instant()), std::string(c.written).substr(0, 10));
        EXPECT_EQ(local.comesTwice(), c.twice);
        EXPECT_EQ(local.formatted("%Y-%m-%d %A"), c.day.formatted("%Y-%m-%d %A")) << "the date stays the day's";
    }
}

// What mktime was asked last must not move the answer: it guesses a skipped time's offset
// from the one it saw before.
TEST(LocalDateTime, TheAnswerDoesNotDependOnWhatTheCLibraryWasAskedBefore)
{
    const LocalZone zone("America/New_York");
    ASSERT_TRUE(zone.installed());
    for (const int month : { 1, 7 }) {
        std::tm earlier {};
        earlier.tm_year = 2026 - 1900;
        earlier.tm_mon = month - 1;
        earlier.tm_mday = 15;
        earlier.tm_isdst = -1;
        std::mktime(&earlier);
        EXPECT_TRUE(std::holds_alternative<LocalDateTime::Gap>(LocalDateTime::resolve(DateValue(3, 8, 2026), TimeOfDay(2, 30))))
            << "after a mktime in month " << month;
        const auto twice = LocalDateTime::resolve(DateValue(11, 1, 2026), TimeOfDay(1, 30));
        ASSERT_TRUE(std::holds_alternative<LocalDateTime>(twice));
        EXPECT_EQ(std::get<LocalDateTime>(twice).formatted("%s %Z"), "1793511000 EDT") << "after month " << month;
    }
}

} // namespace
