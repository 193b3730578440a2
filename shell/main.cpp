#include "core/DateValue.h"
#include "core/IException.h"
#include "platform/Application.h"
#include "platform/DateLocale.h"
#include "platform/Translation.h"
#include "shell/DatePick.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "shell/ExitCode.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "shell/Invocation.h"
#include "shell/ShownCalendarSystem.h"
#include "shell/ScriptOutput.h"
#include "shell/Startup.h"

#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr char applicationId[] = "org.dorvex.Dorvex";
constexpr char iconResource[] = ":/icons/org.dorvex.Dorvex.png";

int fail(ExitCode code, const std::string& line)
{
    std::cerr << "dorvex: " << line << '\n'
              << std::flush;
    return code;
}

// Writes `text` whole, or says what could not be written and why.
int emit(const ScriptOutput& output, const std::string& text, const std::string& what)
{
    try {
        output.write(text);
    } catch (const IException& why) {
        return fail(exitNotWritten, filled(translated("main", "cannot write %1: %2"), { what, why.text() }));
    }
    return exitDone;
}
} // namespace

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed standard stream must not lend its number.
    const ScriptOutput output = ScriptOutput::claimStandardStreams();

    // Messages in the language of --locale, or else in the user's.
    const std::optional<std::string> localeArgument = Invocation::localeArgument(argc, argv);
    const std::optional<DateLocale> namedLocale = localeArgument ? DateLocale::named(*localeArgument) : std::nullopt;
    if (namedLocale)
        Translation::useLanguage(namedLocale->name());
    else
        Translation::useUserLanguage();

    Invocation invocation;
    try {
        invocation = Invocation::read(argc, argv);
    } catch (const IException& error) {
        return fail(exitUsage, error.text() + translated("main", " Try 'dorvex --help'."));
    }
    if (invocation.mode == Invocation::Mode::help)
        return emit(output, Invocation::usage(), translated("main", "the help"));
    if (invocation.mode == Invocation::Mode::version)
        return emit(output, Invocation::version(), translated("main", "the version"));
    if (invocation.mode == Invocation::Mode::pick && !invocation.date) {
        try {
            DateValue::today();
        } catch (const IException& error) {
            return fail(exitUsage, filled(translated("main", "today's date cannot be shown (%1); give one with --date."), { error.text() }));
        }
    }
    try {
        invocation.readMarks();
    } catch (const IException& error) {
        return fail(exitUsage, error.text());
    }
    // The calendar's locale and the printed day's, one and the same: --locale's; without it
    // the user's for --pick, while the main window keeps its own English calendar (and, once
    // it can be shown, its English texts).
    std::string localeWarning;
    const LocaleChoice datesLocale = invocation.datesLocale(localeWarning);

    // The toolkit sees its own options only, each in the spelling it reads.
    std::vector<std::string> toolkitArguments = invocation.toolkitArguments;
    std::vector<char*> toolkitArgv;
    for (std::string& argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    int toolkitArgc = static_cast<int>(toolkitArgv.size());
    toolkitArgv.push_back(nullptr);
    try {
        Application::checkDisplay(toolkitArgc, toolkitArgv.data());
    } catch (const IException& problem) {
        return fail(exitUsage, problem.text());
    }

    Application application(toolkitArgc, toolkitArgv.data());
    application.setIdentity(applicationId, iconResource);
    if (!invocation.locale && invocation.mode != Invocation::Mode::pick)
        Translation::useLanguage({});
    // After the toolkit has given the C library the user's locale (or failed to): the dates
    // take the chosen one. Where the user's cannot serve both ends, the program says which it
    // takes and goes on; a window system that cannot start has said its own line by now.
    if (!localeWarning.empty())
        std::cerr << "dorvex: " << localeWarning << '\n'
                  << std::flush;
    datesLocale.use();
    // Every window grows with the desktop's font, and enough for the texts of the language.
    IWindow::setSizeScale(windowScale(invocation.mode != Invocation::Mode::pick));
    if (invocation.mode != Invocation::Mode::pick)
        return startUp(application, [&] {
            auto window = buildMainWindow(invocation.title);
            window->calendarFactory().setDayRules(invocation.dayRules);
            window->calendarFactory().setCalendarSystem(shownCalendarSystem(invocation, DateLocale::current().name()));
            return window;
        });
    const PickResult picked = pickDate(application, invocation);
    if (picked.timedOut)
        return exitTimedOut;
    const std::string locale = DateLocale::current().name();
    if (invocation.selection != DaySelection::Mode::single) {
        // Each day on its own line, in date order.
        if (picked.days.empty())
            return exitNoDay;
        std::string lines;
        for (const DateValue day : picked.days)
            lines += printedDay(invocation, day, locale) + "\n";
        return emit(output, lines, translated("main", "the dates"));
    }
    if (!picked.day)
        return exitNoDay;
    const std::string written
        = picked.time ? picked.time->formatted(invocation.format) : printedDay(invocation, *picked.day, locale);
    return emit(output, written + "\n", translated("main", "the date"));
}
