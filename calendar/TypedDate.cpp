#include "calendar/TypedDate.h"

#include "core/DateFormats.h"
#include "core/MessageText.h"

#include <algorithm>
#include <vector>

namespace {

// A problem repeats at most this much of the text, so that it wraps to two lines at most.
constexpr std::size_t shownBytes = 16;

// The day every hint writes, in each form.
const DateValue example(3, 14, 1985);

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// What may stand between the numbers: a space or ASCII punctuation. Anything else, a letter,
// a control character or any byte of a non-ASCII character, is no separator.
bool separates(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == ' ' || (byte > ' ' && byte < 0x7f && !isDigit(c) && !isLetter(c));
}

std::string withoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Only digits reach here, and at most four of them.
int numberOf(std::string_view digits)
{
    int number = 0;
    for (const char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

} // namespace

TypedDate::TypedDate(std::string localePattern, DateRange range)
    : m_places { { { Field::month, true, "-" }, { Field::day, true, "-" }, { Field::year, false, "" } } }
    , m_range(range)
{
    std::vector<Place> places;
    std::string between; // separators since the last field
    bool wordsAfter = false; // quoted text or other letters since the last field
    const std::string_view pattern = localePattern;
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '\'') { // quoted text; '' within it, a quote, just ends and reopens it
            const std::size_t end = pattern.find('\'', at + 1);
            wordsAfter = true;
            at = end == std::string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        if (!isLetter(c)) {
            // Right-to-left marks around the separators of Arabic patterns are no separators
            // one types.
            if (separates(c))
                between += c;
            ++at;
            continue;
        }
        const std::size_t runStart = at;
        while (at < pattern.size() && pattern[at] == c)
            ++at;
        const std::size_t count = at - runStart;
        // "ddd" names the weekday; "MMM" names the month, whose place still counts.
        std::optional<Field> field;
        if (c == 'd' && count <= 2)
            field = Field::day;
        else if (c == 'M')
            field = Field::month;
        else if (c == 'y')
            field = Field::year;
        const bool repeated = field && std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.field == *field; });
        if (!field || repeated) {
            wordsAfter = true;
            continue;
        }
        if (!places.empty())
            places.back().after = between.empty() ? " " : between;
        places.push_back(Place { *field, count >= 2, "" });
        between.clear();
        wordsAfter = false;
    }
    if (places.size() != m_places.size())
        return; // no day, month or year to read: the calendar's own order
    // A "." alone after the last number stays ("yy. M. d."); a word there ("'г'.") goes with it.
    if (!wordsAfter && withoutSpaces(between) == ".")
        places.back().after = ".";
    std::copy(places.begin(), places.end(), m_places.begin());
}

std::string TypedDate::localeForm(DateValue day) const
{
    std::string form;
    for (const Place& place : m_places) {
        const int number = place.field == Field::day ? day.day() : place.field == Field::month ? day.month()
                                                                                               : day.year();
        form += (place.padded && number < 10 ? "0" : "") + std::to_string(number) + place.after;
    }
    return form;
}

TypedDate::Reading TypedDate::read(std::string_view text) const
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);

    // Groups of digits, each but the first after a run of separators.
    std::vector<std::string_view> groups;
    std::string_view trailing;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t digitsStart = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        const std::size_t separatorsStart = at;
        while (at < text.size() && separates(text[at]))
            ++at;
        // No digits here, or a letter or other character after them.
        if (separatorsStart == digitsStart || (at < text.size() && !isDigit(text[at])))
            return refused(Verdict::notADate, text);
        groups.push_back(text.substr(digitsStart, separatorsStart - digitsStart));
        trailing = text.substr(separatorsStart, at - separatorsStart);
    }
    if (!trailing.empty() && withoutSpaces(std::string(trailing)) != ".")
        return refused(Verdict::notADate, text);

    std::string_view dayText, monthText, yearText;
    if (groups.size() == 1 && groups[0].size() == 8) {
        yearText = groups[0].substr(0, 4);
        monthText = groups[0].substr(4, 2);
        dayText = groups[0].substr(6, 2);
    } else if (groups.size() == 3) {
        static constexpr std::array<Field, 3> isoOrder { Field::year, Field::month, Field::day };
        for (std::size_t i = 0; i < groups.size(); ++i) {
            switch (groups[0].size() == 4 ? isoOrder.at(i) : m_places.at(i).field) {
            case Field::day: dayText = groups[i]; break;
            case Field::month: monthText = groups[i]; break;
            case Field::year: yearText = groups[i]; break;
            }
        }
    } else {
        return refused(Verdict::notADate, text);
    }
    if (dayText.size() > 2 || monthText.size() > 2)
        return refused(Verdict::notADate, text);

    // A day no year has comes first: it is wrong whatever the year turns out to be.
    const int month = numberOf(monthText), day = numberOf(dayText);
    if (month < 1 || month > 12 || day < 1 || day > DateValue::daysInMonth(month, 2000))
        return refused(Verdict::noSuchDay, text);
    if (yearText.size() <= 2)
        return refused(Verdict::twoDigitYear, text);
    if (yearText.size() != 4 || numberOf(yearText) < DateValue::minimumYear)
        return refused(Verdict::outsideYears, text);
    const int year = numberOf(yearText);
    if (day > DateValue::daysInMonth(month, year))
        return refused(Verdict::noSuchDay, text);

    const DateValue date(month, day, year);
    if (date.julianDayNumber() < m_range.first.julianDayNumber())
        return refused(Verdict::beforeRange, text, date);
    if (date.julianDayNumber() > m_range.last.julianDayNumber())
        return refused(Verdict::afterRange, text, date);
    return Reading { Verdict::date, date, {} };
}

TypedDate::Reading TypedDate::refused(Verdict verdict, std::string_view text, std::optional<DateValue> date) const
{
    const std::string typed = quotedForMessage(text, shownBytes);
    std::string problem;
    switch (verdict) {
    case Verdict::date: break;
    case Verdict::notADate: {
        const std::string iso = example.formatted(DateFormats::isoDate), digits = example.formatted(DateFormats::eightDigits);
        const std::string local = localeForm(example);
        problem = local == iso
            ? filled(translated("TypedDate", "%1 is no date. Type it as %2 or %3."), { typed, iso, digits })
            : filled(translated("TypedDate", "%1 is no date. Type it as %2, %3 or %4."), { typed, iso, digits, local });
        break;
    }
    case Verdict::noSuchDay: problem = filled(translated("TypedDate", "There is no day %1."), { typed }); break;
    case Verdict::twoDigitYear:
        problem = filled(translated("TypedDate", "%1: type the year with all four digits."), { typed });
        break;
    case Verdict::outsideYears:
        problem = filled(translated("TypedDate", "%1: the calendar's years run from %2 to %3."),
            { typed, std::to_string(DateValue::minimumYear), std::to_string(DateValue::maximumYear) });
        break;
    case Verdict::beforeRange:
        problem = filled(translated("TypedDate", "%1 is before the first day allowed, %2."), { typed, localeForm(m_range.first) });
        break;
    case Verdict::afterRange:
        problem = filled(translated("TypedDate", "%1 is after the last day allowed, %2."), { typed, localeForm(m_range.last) });
        break;
    }
    return Reading { verdict, date, problem };
}
