#pragma once

#include <optional>
#include <string>
#include <string_view>

// A time of day to the minute, 00:00 to 23:59, with no date and no zone.
class TimeOfDay {
public:
    static constexpr int minutesPerDay = 24 * 60;

    // `hour` 0 to 23, `minute` 0 to 59; throws IException otherwise.
    TimeOfDay(int hour, int minute);

    // The local time now, from Clock.
    static TimeOfDay now();
    // "HH:MM" or "H:MM" in 24 hours; nothing for any other text.
    static std::optional<TimeOfDay> fromText(std::string_view text);
    // A time as a person types it: in 24 hours, or, given the locale's texts for the two
    // halves of the day, "2:30 PM" (the text's case aside, with or without the space) and, for
    // a clock that writes them first, "PM 2:30"; a 12-hour text needs its half. Nothing when
    // the text says no time.
    static std::optional<TimeOfDay> fromClockText(
        std::string_view text, std::string_view beforeNoon = {}, std::string_view afterNoon = {});

    int hour() const { return m_minutes / 60; }
    int minute() const { return m_minutes % 60; }
    int minutesSinceMidnight() const { return m_minutes; }
    // The hour on a 12-hour clock, 1 to 12, and whether it is after noon.
    int twelveHour() const { return hour() % 12 == 0 ? 12 : hour() % 12; }
    bool afterNoon() const { return hour() >= 12; }

    // `minutes` later (earlier when negative), round the clock: 23:59 and a minute is 00:00.
    TimeOfDay steppedBy(int minutes) const;
    // The nearest time at or after this one that is a whole number of `step` minutes from
    // midnight; round the clock to 00:00 past the last.
    TimeOfDay roundedUpTo(int step) const;
    // "HH:MM".
    std::string asString() const;

    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
    friend auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;

private:
    int m_minutes;
};
