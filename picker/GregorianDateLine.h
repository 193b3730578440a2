#pragma once

#include "core/DateValue.h"

class Calendar;
class StaticText;

// Under a grid in another calendar system, the focused day's Gregorian date: what a script
// gets. It lies in the grid's last row, beside its two cells.
class GregorianDateLine {
public:
    // Makes the line's label in the window.
    explicit GregorianDateLine(Calendar& calendar);

    StaticText& label() const { return m_label; }
    // The keyboard now stands on `day`.
    void follow(DateValue day);

private:
    Calendar& m_calendar;
    StaticText& m_label;
};
