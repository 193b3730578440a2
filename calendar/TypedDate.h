#pragma once

#include "core/DateRange.h"
#include "core/DateValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A date as a person types it: ISO 8601 ("1985-03-14"), eight digits ("19850314"), or the
// numeric short date of the calendar's locale, whose pattern gives the order of day, month
// and year ("dd.MM.yy" reads "14.03.1985"; "M/d/yy" reads "3/14/1985").
//
// The text is three groups of digits, or the eight alone, with spaces or ASCII punctuation
// between them and at most a "." after them (Korean writes "1985. 3. 14."); a letter or any
// other character makes it no date. Three groups whose first has four digits are year, month
// and day, whatever the locale. Day and month take one or two digits, the year four: with one
// or two the century is left open, and with three, or five and more, or four below 1000, the
// year lies outside the calendar's.
class TypedDate {
public:
    enum class Verdict {
        date,
        notADate,
        noSuchDay,
        twoDigitYear,
        outsideYears,
        beforeRange,
        afterRange
    };
    struct Reading {
        Verdict verdict;
        std::optional<DateValue> date; // for date, beforeRange and afterRange
        std::string problem; // why it is no choice, in the user's language; empty for date
    };

    // `localePattern` is a Qt-style date pattern (d, dd, M, MM, yy, yyyy and separators;
    // other letters such as a weekday, and quoted text, are ignored for the order). A pattern
    // without a day, a month and a year falls back to the calendar's own, "MM-dd-yy".
    explicit TypedDate(std::string localePattern, DateRange range = {});

    Reading read(std::string_view text) const;
    // `day` written in the locale's numeric form with a four-digit year: "14.03.1985", "3/14/1985".
    std::string localeForm(DateValue day) const;

private:
    enum class Field {
        day,
        month,
        year
    };
    struct Place {
        Field field;
        bool padded; // a day or month below 10 written with a leading zero; years have four digits
        std::string after; // the separator that follows; after the last field "" or "."
    };

    Reading refused(Verdict verdict, std::string_view text, std::optional<DateValue> date = std::nullopt) const;

    std::array<Place, 3> m_places;
    DateRange m_range;
};
