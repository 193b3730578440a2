// Feeds the controller arbitrary navigation, day texts and day counts. After every step the
// date is in range; a refused step raised IException and changed nothing; a layout matches
// std::chrono's calendar. Some runs are a pick of a range or a set: each day taken goes to a
// DaySelection, the controller goes back to its month's first day as the window sends it, the
// months still step from there, and the selection ends with exactly the days taken.
#include "calendar/CalCtrl.h"
#include "calendar/DaySelection.h"
#include "core/Clock.h"
#include "core/DateValue.h"
#include "core/IException.h"
#include "support/GridOracle.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Aborting is what makes libFuzzer stop and keep the input as a crash.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void check(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

void checkLayout(const CalCtrl& calCtrl)
{
    // Also that a layout leaves the date on the first.
    if (const auto wrong = GridOracle::mismatch(calCtrl)) {
        std::fprintf(stderr, "invariant broken: the layout shows its month: %s\n", wrong->c_str());
        std::abort();
    }
}

// Seconds, not system_clock's nanoseconds: those do not reach back to the year 1000.
std::time_t noonOf(sys_days day)
{
    // The day count is widened before multiplying, as the seconds of far years overflow 32 bits.
    // Day 1, 2 January 1970, gives 86400 + 43200 = 129600.
    return static_cast<std::time_t>(day.time_since_epoch().count()) * 86400 + 12 * 3600;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer calls this once, before the first input. With local time set to UTC, the noon from
    // noonOf() falls on the intended day whatever the host's zone.
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // Today anywhere in the supported range.
    const sys_days first = sys_days(year(1000) / January / 1);
    const sys_days last = sys_days(year(9999) / December / 31);
    const auto today = first + days(input.ConsumeIntegralInRange<long>(0, (last - first).count()));
    Clock::setFixedTime(noonOf(today));

    CalCtrl calCtrl;
    calCtrl.enableNotification();
    calCtrl.setToday();
    checkLayout(calCtrl);
    bool laidOut = true;
    const int modeByte = input.ConsumeIntegralInRange(0, 2);
    const auto mode = modeByte == 0 ? DaySelection::Mode::single
                                    : (modeByte == 1 ? DaySelection::Mode::range : DaySelection::Mode::multiple);
    DaySelection selection(mode);
    std::vector<DateValue> ends; // a range's presses, in order
    std::set<std::uint32_t> chosen; // a set's days

    while (input.remaining_bytes() > 0 && !(mode == DaySelection::Mode::range && selection.isComplete())) {
        const DateValue before = calCtrl.date();
        const std::string selectedBefore = calCtrl.selectedDay();
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            try {
                calCtrl.setSelectedDay(input.ConsumeRandomLengthString(24));
                laidOut = false;
                if (mode != DaySelection::Mode::single) {
                    const DateValue taken = *calCtrl.selectedDate();
                    check(taken.month() == before.month() && taken.year() == before.year(), "a day of the month shown");
                    selection.press(taken);
                    ends.push_back(taken);
                    if (!chosen.erase(taken.julianDayNumber()))
                        chosen.insert(taken.julianDayNumber());
                    calCtrl.firstOfMonth();
                    check(calCtrl.date() == DateValue(before.month(), 1, before.year()), "back on the month's first day");
                    laidOut = true;
                }
            } catch (const IException&) {
                check(calCtrl.date() == before && calCtrl.selectedDay() == selectedBefore,
                    "refused day changed nothing");
            }
            break;
        case 5: {
            DateValue date = calCtrl.date();
            const long long count = input.ConsumeIntegral<long long>();
            try {
                date.addDays(count);
                check(static_cast<long long>(date.julianDayNumber()) - static_cast<long long>(before.julianDayNumber())
                        == count,
                    "days added exactly");
            } catch (const IException&) {
                check(date == before, "refused step changed nothing");
            }
            break;
        }
        default: {
            if (!laidOut)
                break; // navigation follows a layout, never a selection
            int (CalCtrl::*const steps[])() = { &CalCtrl::prevMonth, &CalCtrl::nextMonth, &CalCtrl::prevYear,
                &CalCtrl::nextYear };
            try {
                (calCtrl.*steps[input.ConsumeIntegralInRange(0, 3)])();
            } catch (const IException&) {
                check(calCtrl.date() == before, "a refused step keeps the month");
            }
            checkLayout(calCtrl);
        }
        }
        check(calCtrl.date().year() >= DateValue::minimumYear && calCtrl.date().year() <= DateValue::maximumYear,
            "date in range");
    }
    if (mode == DaySelection::Mode::range) {
        check(selection.isComplete() == (ends.size() == 2), "a range ends at its second press");
        if (ends.size() == 2) {
            const bool backwards = ends[1].julianDayNumber() < ends[0].julianDayNumber();
            const std::vector<DateValue> ordered = backwards ? std::vector { ends[1], ends[0] } : ends;
            check(selection.result() == ordered, "a range gives its ends in date order");
        }
    } else if (mode == DaySelection::Mode::multiple) {
        std::vector<std::uint32_t> days;
        for (const DateValue day : selection.result())
            days.push_back(day.julianDayNumber());
        check(days == std::vector<std::uint32_t>(chosen.begin(), chosen.end()), "a set gives its days in date order");
    }
    Clock::setFixedTime(std::nullopt);
    return 0;
}
