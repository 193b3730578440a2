#pragma once

#include "calendar/MarkRepeats.h"

#include <libical/ical.h>

#include <cstdint>
#include <memory>
#include <vector>

// One iCalendar event's recurrence rule (RRULE), less its exceptions (EXDATE). Each
// occurrence marks the days the event lasts, from the day it starts in local time. A rule
// without COUNT is started at the days asked about, however long it has run; one with COUNT
// must be walked from the event's start, and is walked for at most `walkLimit` occurrences.
//
// libical 3.0 gives no occurrence after `libraryLastYear`. Later days are found where they
// repeat: the Gregorian calendar repeats itself, weekdays included, every 400 years, so a
// rule without COUNT whose interval fits a whole number of those cycles is asked about the
// same days that many cycles earlier. A rule with COUNT marks nothing after that year.
class ICalendarRepeat : public MarkRepeats {
public:
    static constexpr int walkLimit = 100000;
    static constexpr int libraryLastYear = 2582;

    // `calendar` is the parsed file: the rule and the start point into it (a zone it defines,
    // the rule's RSCALE), so it lives as long as they do.
    ICalendarRepeat(std::shared_ptr<icalcomponent> calendar, icalrecurrencetype rule, icaltimetype start, int days,
        DayMark mark, std::vector<std::uint32_t> exceptions);
    ICalendarRepeat(const ICalendarRepeat&) = delete;
    ICalendarRepeat& operator=(const ICalendarRepeat&) = delete;

    void eachIn(DateValue first, DateValue last, const Visit& visit) const override;

private:
    // The years after which the rule repeats itself; 0 when it cannot be told (COUNT).
    int cycleYears() const;
    // The occurrences from `first` to `last` (up to libraryLastYear), each visited `years` later.
    void visitShifted(DateValue first, DateValue last, int years, const Visit& visit) const;

    std::shared_ptr<icalcomponent> m_calendar;
    icalrecurrencetype m_rule;
    icaltimetype m_start;
    int m_days;
    DayMark m_mark;
    // The local days of EXDATE, as Julian day numbers, sorted.
    std::vector<std::uint32_t> m_exceptions;
};
