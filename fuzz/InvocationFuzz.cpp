// Feeds the command line arbitrary arguments, and the date format arbitrary patterns. A wrong
// command line gets one short line without control characters; a good one holds a date
// range in order, a day inside it and a format that writes every date; a format that the
// check accepts is written exactly as the C library's strftime writes it. Arguments are drawn
// raw or as an option of the program's (other calendars' spellings and the time's included)
// with a value, so that the options' values are met as often as their names.
#include "core/DateValue.h"
#include "core/IException.h"
#include "core/LocalDateTime.h"
#include "shell/Invocation.h"
#include "support/LibraryDate.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void checkFormat(const std::string& pattern, const DateValue& date)
{
    try {
        DateValue::checkFormat(pattern);
    } catch (const IException&) {
        return;
    }
    check(date.formatted(pattern) == libraryWrites(date, pattern), "an accepted format is written as strftime writes it");
}

void checkCommandLine(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv { "dorvex" };
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    Invocation invocation;
    try {
        invocation = Invocation::read(static_cast<int>(argv.size()), argv.data());
    } catch (const IException& refused) {
        const std::string error = refused.text();
        check(!error.empty() && error.size() < 400, "an error is one short line");
        for (const char c : error)
            check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "an error holds no control character");
        return;
    }
    check(invocation.range.first.julianDayNumber() <= invocation.range.last.julianDayNumber(), "the range is in order");
    check(!invocation.date || invocation.range.contains(*invocation.date), "the day lies in the range");
    for (const DateValue day : { invocation.range.first, invocation.range.last })
        day.formatted(invocation.format); // throws, and so fails, for a format that slipped through
    check(!invocation.toolkitArguments.empty(), "the toolkit gets the program's name");
    check(invocation.minuteStep >= 1 && invocation.minuteStep <= 12 * 60, "the minute step is within its bounds");
    check(invocation.withTime || (invocation.minuteStep == 1 && !invocation.time), "a time's options come with --time");
    check(!invocation.timeout || (invocation.timeout->count() >= 1 && invocation.timeout->count() <= 2147483),
        "the timeout is one the toolkit's timer can wait");
    // As --date and the other options of --pick, they are refused only beside the main window.
    check(invocation.mode != Invocation::Mode::window || !(invocation.withTime || invocation.timeout),
        "the time and the timeout never come with the main window");
    if (invocation.withTime) {
        const auto local = LocalDateTime::resolve(invocation.range.first, invocation.time.value_or(TimeOfDay(12, 0)));
        if (const auto* taken = std::get_if<LocalDateTime>(&local))
            taken->formatted(invocation.format); // throws, and so fails, for a format that slipped through
    }
}

// An option of the program's, spelled with its value joined, apart or missing.
std::vector<std::string> optionDrawn(FuzzedDataProvider& input)
{
    static const std::array<const char*, 18> names { "--pick", "--calendar", "--time", "--minute-step", "--timeout",
        "--day", "--month", "--year", "--date", "--date-format", "--format", "--show-weeks", "--width", "--height",
        "--modal", "--window-icon", "--min", "--max" };
    const std::string name = names[input.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    const std::string value = input.ConsumeRandomLengthString(12);
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: return { name + "=" + value };
    case 1: return { name, value };
    default: return { name };
    }
}

} // namespace

// "--disable-dates @-" reads standard input: an empty one, so no input waits on a terminal.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (!std::freopen("/dev/null", "r", stdin))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const DateValue date(input.ConsumeIntegralInRange(1, 12), input.ConsumeIntegralInRange(1, 28),
        input.ConsumeIntegralInRange(DateValue::minimumYear, DateValue::maximumYear));
    std::vector<std::string> arguments;
    while (input.remaining_bytes() > 0 && arguments.size() < 12) {
        if (input.ConsumeBool()) {
            for (std::string& argument : optionDrawn(input))
                arguments.push_back(std::move(argument));
        } else {
            arguments.push_back(input.ConsumeRandomLengthString(64));
        }
    }
    if (!arguments.empty())
        checkFormat(arguments.front(), date);
    checkCommandLine(arguments);
    return 0;
}
