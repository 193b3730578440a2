// Feeds the command line arbitrary arguments, and the date format arbitrary patterns. A wrong
// command line gets one short line without control characters; a good one holds a date
// range in order, a day inside it and a format that writes every date; a format that the
// check accepts is written exactly as the C library's strftime writes it.
#include "core/DateValue.h"
#include "core/IException.h"
#include "shell/Invocation.h"
#include "support/LibraryDate.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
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
    while (input.remaining_bytes() > 0 && arguments.size() < 12)
        arguments.push_back(input.ConsumeRandomLengthString(64));
    if (!arguments.empty())
        checkFormat(arguments.front(), date);
    checkCommandLine(arguments);
    return 0;
}
