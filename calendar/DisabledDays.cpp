/*
 * Parses the command line's lists of closed days and tells whether a day is closed by either. The
 * static parsers only return what they read; addWeekdays() and addDates() merge it into the
 * object, so several lists can add up. addDates() keeps the day numbers sorted and unique, which
 * the binary search in contains() depends on.
 */
#include "calendar/DisabledDays.h"

#include "calendar/DateLines.h"
#include "calendar/DayMarks.h"
#include "calendar/MarksFile.h"
#include "core/DateFormats.h"
#include "core/IException.h"
#include "core/MessageText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// Each item of a comma-separated list, spaces around it dropped; empty items are skipped.
template <class Each>
void eachItem(std::string_view list, Each each)
{
    while (!list.empty()) {
        // Without a comma find() gives npos, capped here to the list's length; the removal below
        // is capped too, so the last item empties the list and ends the loop. "mon, ,tue" yields
        // mon and tue.
        const std::size_t comma = std::min(list.find(','), list.size());
        std::string_view item = list.substr(0, comma);
        list.remove_prefix(std::min(comma + 1, list.size()));
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        if (!item.empty())
            each(item);
    }
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

} // namespace

std::bitset<7> DisabledDays::weekdaysFrom(std::string_view list)
{
    // By c_encoding(): Sunday first.
    constexpr std::array<std::string_view, 7> names { "sunday", "monday", "tuesday", "wednesday", "thursday", "friday",
        "saturday" };
    std::bitset<7> weekdays;
    eachItem(list, [&](std::string_view item) {
        const std::string word = lowered(item);
        // Matches the whole name or exactly its first three letters: "Tue" and "TUESDAY" pass,
        // "tues" does not.
        const auto found = std::find_if(names.begin(), names.end(),
            [&](std::string_view name) { return word == name || word == name.substr(0, 3); });
        if (found == names.end())
            throw IException(filled(translated("Marks",
                                        "--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, "
                                        "sat or sun, separated by commas."),
                { quotedForMessage(item) }));
        // The position in `names` is the bit number, so "wed" sets bit 3; naming a day twice
        // changes nothing.
        weekdays.set(static_cast<std::size_t>(found - names.begin()));
    });
    return weekdays;
}

std::vector<DateValue> DisabledDays::datesFrom(std::string_view list)
{
    std::vector<DateValue> dates;
    if (list.starts_with('@')) {
        const std::string path(list.substr(1));
        DayMarks marks;
        DateLines::read(MarksFile::contents(path), MarksFile::nameOf(path), marks);
        // Sorting makes the dates come out in date order. A day with several marks is returned
        // once for each; addDates() drops the repeats.
        marks.finish();
        marks.eachDay([&](DateValue day) { dates.push_back(day); });
        return dates;
    }
    eachItem(list, [&](std::string_view item) {
        const auto day = DateValue::fromText(item);
        if (!day)
            throw IException(filled(translated("Invocation",
                                        "--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or "
                                        "YYYYMMDD."),
                { "disable-dates", quotedForMessage(item) }));
        dates.push_back(*day);
    });
    return dates;
}

void DisabledDays::addDates(const std::vector<DateValue>& dates)
{
    for (const DateValue day : dates)
        m_dates.push_back(day.julianDayNumber());
    // std::unique() removes only neighbouring equals, so the sort must come first. The whole list
    // is sorted again because new dates may fall before those of an earlier call.
    std::sort(m_dates.begin(), m_dates.end());
    m_dates.erase(std::unique(m_dates.begin(), m_dates.end()), m_dates.end());
}

bool DisabledDays::contains(DateValue day) const
{
    return m_weekdays.test(day.weekday().c_encoding())
        || std::binary_search(m_dates.begin(), m_dates.end(), day.julianDayNumber());
}
