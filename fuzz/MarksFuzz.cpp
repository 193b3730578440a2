// Feeds the marks reader arbitrary files, date lines and iCalendar alike. A file it refuses
// gets one line naming it; one it reads answers every month it is asked about with each day's
// marks, notes of one line, and a closed day is never one the calendar lets be chosen.
#include "calendar/DayAvailability.h"
#include "calendar/MarksFile.h"
#include "core/IException.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // A month to look at before, within and after libical's years, and the file itself.
    const int month = input.ConsumeIntegralInRange(1, 12);
    const int year = input.ConsumeIntegralInRange(DateValue::minimumYear, DateValue::maximumYear);
    const bool iCalendar = input.ConsumeBool();
    std::string text = input.ConsumeRemainingBytesAsString();
    if (iCalendar && !text.starts_with("BEGIN:VCALENDAR"))
        text = "BEGIN:VCALENDAR\r\n" + text; // most inputs then reach the events
    std::shared_ptr<const DayMarks> marks;
    try {
        marks = std::make_shared<const DayMarks>(MarksFile::parse(text, "'fuzz'"));
    } catch (const IException& error) {
        const std::string said = error.text();
        check(said.starts_with("'fuzz'"), "a refusal names the file");
        check(said.find('\n') == std::string::npos && said.find('\r') == std::string::npos, "a refusal is one line");
        return 0;
    }
    DayAvailability days;
    days.setMarks(marks);
    for (const int shownYear : { year, 2026, 9999 }) {
        const auto shown = marks->inMonth(month, shownYear);
        check(static_cast<int>(shown.size()) == DateValue::daysInMonth(month, shownYear), "a month has its days");
        for (std::size_t day = 0; day < shown.size(); ++day) {
            const DateValue date(month, static_cast<int>(day) + 1, shownYear);
            bool closed = false;
            for (const DayMark& mark : shown[day]) {
                check(mark.note.find('\n') == std::string::npos || iCalendar, "a date line's note is one line");
                closed = closed || mark.closed;
            }
            check(closed == marks->isClosed(date), "a month and its day agree on closing");
            check(!closed || !days.canChoose(date), "a closed day cannot be chosen");
        }
    }
    return 0;
}
