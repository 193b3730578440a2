#pragma once

#include "calendar/DayMarks.h"
#include "calendar/DisabledDays.h"
#include "core/DateRange.h"
#include "core/DateValue.h"

#include <memory>
#include <optional>

// Which days can be chosen: those within the range, on no disabled weekday or date and
// closed by no mark. canChoose() is the one answer every path asks. Searches for a day that
// can be chosen look at most `searchDays` days away, so a calendar whose every day is
// closed costs a year's look, not the calendar's 9,000 years.
class DayAvailability {
public:
    static constexpr int searchDays = 366;

    // Every day of `range` (implicit: a range alone closes nothing within it).
    DayAvailability(DateRange range = {}) // NOLINT(google-explicit-constructor)
        : m_range(range)
    {
    }

    const DateRange& range() const { return m_range; }
    void setRange(const DateRange& range) { m_range = range; }
    void setDisabled(DisabledDays disabled) { m_disabled = std::move(disabled); }
    void setMarks(std::shared_ptr<const DayMarks> marks) { m_marks = std::move(marks); }
    const DayMarks* marks() const { return m_marks.get(); }

    bool canChoose(DateValue day) const;
    // Whether `day` lies within the range but is closed (a disabled weekday or date, or a
    // closed mark).
    bool isUnavailable(DateValue day) const;
    // Whether nothing but the range closes a day.
    bool closesOnlyOutsideRange() const { return m_disabled.isEmpty() && !m_marks; }

    // The first day that can be chosen from `from` on, one day at a time towards `towards`
    // (both included); nothing when there is none that far or within `searchDays`.
    std::optional<DateValue> firstBetween(DateValue from, DateValue towards) const;
    // The day nearest `day` that can be chosen: itself, else on a tie the one in `day`'s month,
    // else the later one; `day` clamped to the range when none lies within `searchDays`.
    DateValue nearest(DateValue day) const;
    // The same within `day`'s month alone; nothing when no day of it can be chosen.
    std::optional<DateValue> nearestInMonth(DateValue day) const;
    // The same within the month from `firstOfMonth` to `lastOfMonth`, which holds `day` (a
    // month of another calendar system).
    std::optional<DateValue> nearestInMonth(DateValue day, DateValue firstOfMonth, DateValue lastOfMonth) const;

private:
    DateRange m_range;
    DisabledDays m_disabled;
    std::shared_ptr<const DayMarks> m_marks;
};
