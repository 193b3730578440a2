#pragma once

#include "calendar/DayMark.h"
#include "calendar/DayMarks.h"
#include "core/DateValue.h"

#include <memory>
#include <string>
#include <vector>

class Calendar;

// The marks of a file on the month shown: a marked day shows a sign in its corner and its
// notes, one a line, as its tooltip. The marks of the month are worked out once a layout.
class MarkedDays {
public:
    explicit MarkedDays(Calendar& calendar);

    void setMarks(std::shared_ptr<const DayMarks> marks);
    void monthLaidOut();
    // The notes of `day`, a day of the month shown, in the order read; empty ones left out.
    std::vector<std::string> notesOf(DateValue day) const;

private:
    Calendar& m_calendar;
    std::shared_ptr<const DayMarks> m_marks;
    // The month shown, and each of its days' marks.
    std::vector<std::vector<DayMark>> m_shown;
};
