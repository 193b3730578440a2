#pragma once

#include "core/DateValue.h"

#include <bitset>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

// The days the command line closes: whole weekdays, and single dates.
class DisabledDays {
public:
    DisabledDays() = default;

    // A comma-separated list of mon, tue, wed, thu, fri, sat, sun (or the whole English
    // names, in any case); throws IException naming the first word that is none.
    static std::bitset<7> weekdaysFrom(std::string_view list);
    // A comma-separated list of dates (YYYY-MM-DD or YYYYMMDD), or "@FILE": the dates of a file
    // of date lines (DateLines; their notes are ignored). Throws IException naming what is wrong.
    static std::vector<DateValue> datesFrom(std::string_view list);

    void addWeekdays(std::bitset<7> weekdays) { m_weekdays |= weekdays; }
    void addDates(const std::vector<DateValue>& dates);

    bool isEmpty() const { return m_weekdays.none() && m_dates.empty(); }
    bool contains(DateValue day) const;
    // Indexed by std::chrono::weekday::c_encoding(): Sunday is 0.
    std::bitset<7> weekdays() const { return m_weekdays; }

private:
    std::bitset<7> m_weekdays;
    // Julian day numbers, sorted, each once.
    std::vector<std::uint32_t> m_dates;
};
