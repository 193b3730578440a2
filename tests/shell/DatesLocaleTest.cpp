// The calendar and the printed day follow one locale: the user's where both the toolkit and
// the C library serve it, else the nearest that both do, with one warning; --locale takes
// only a name both serve. The C library's locales are the test's own, compiled into a folder
// that LOCPATH names, so what it has and lacks does not depend on the machine.
#include "core/DateValue.h"
#include "core/IException.h"
#include "platform/Application.h"
#include "platform/DateLocale.h"
#include "platform/LocaleChoice.h"
#include "platform/Translation.h"
#include "shell/DatePick.h"
#include "shell/Invocation.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/PickRun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>

namespace {

// 3 April 2026, a Friday: a day whose day and month cannot be mistaken for each other.
const DateValue april3(4, 3, 2026);
constexpr char printed[] = "%x|%A %B";

class DatesLocale : public testing::Test {
protected:
    // The C library has de_DE.UTF-8, fr_FR.UTF-8, eu_FR.UTF-8 (which the toolkit lacks: it has
    // Basque in Spain only) and Serbian in Latin letters, sr_RS.UTF-8@latin, and nothing else
    // but C and C.UTF-8.
    static void SetUpTestSuite()
    {
        folder = std::filesystem::temp_directory_path() / ("dorvex-locales-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        for (const std::string name : { "de_DE", "fr_FR", "eu_FR", "sr_RS@latin" }) {
            // Named as the C library's own archive lists them (locale -a), which other spellings find.
            const std::string listed = name.substr(0, name.find('@')) + ".utf8" + name.substr(std::min(name.find('@'), name.size()));
            const std::string command = "localedef -i " + name + " -f UTF-8 " + folder.string() + "/" + listed + " 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << "localedef (package locales) could not compile " << name;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    void SetUp() override
    {
        for (const char* variable : variables)
            unsetenv(variable);
        setenv("LOCPATH", folder.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("LOCPATH");
        for (const char* variable : variables)
            unsetenv(variable);
        LocaleChoice().use();
        Translation::useLanguage({});
    }

    static constexpr std::array<const char*, 4> variables { "LC_ALL", "LC_TIME", "LANG", "LANGUAGE" };
    static inline std::filesystem::path folder;
};

struct Outcome {
    std::string calendar; // the toolkit's name, empty for the calendar's own
    std::string april; // the calendar's heading for April
    std::string shortDate; // 3 April 2026 as the calendar writes it (in the --pick title)
    std::string printed; // "%x|%A %B" as the chosen day is printed
};

// What a choice shows and prints, once it is in use.
Outcome outcomeOf(const LocaleChoice& choice)
{
    choice.use();
    const DateLocale& calendar = DateLocale::current();
    return { calendar.name(), calendar.monthNames().at(3), calendar.shortDate(april3), april3.formatted(printed) };
}

const Outcome german { "de_DE", "April", "03.04.26", "03.04.2026|Freitag April" };
const Outcome french { "fr_FR", "avril", "03/04/2026", "03/04/2026|vendredi avril" };
const Outcome own { "", "April", "04-03-26", "04/03/26|Friday April" };
const Outcome serbianLatin { "sr_Latn_RS", "april", "3.4.26.", "03.04.2026.|petak april" };

TEST_F(DatesLocale, TheUsersLocaleOrElseTheNearestServesBothEnds)
{
    const struct {
        std::array<const char*, 3> environment; // LC_ALL, LC_TIME, LANG; null: unset
        Outcome outcome;
        const char* library; // the C library's name for it
        bool warned;
    } cases[] = {
        { { "de_DE.UTF-8", nullptr, nullptr }, german, "de_DE.UTF-8", false },
        { { "de_DE.utf8", nullptr, nullptr }, german, "de_DE.utf8", false },
        { { "de_AT.UTF-8", nullptr, nullptr }, german, "de_DE.UTF-8", true }, // the language's own territory
        { { "de_CH.utf8", nullptr, nullptr }, german, "de_DE.UTF-8", true },
        { { "de_DE", nullptr, nullptr }, german, "de_DE.UTF-8", true }, // in UTF-8, not ISO-8859-1
        { { "de_DE.ISO-8859-1", nullptr, nullptr }, german, "de_DE.UTF-8", true },
        { { "de", nullptr, nullptr }, german, "de_DE.UTF-8", true },
        { { nullptr, "de_LU.UTF-8", "fr_FR.UTF-8" }, german, "de_DE.UTF-8", true }, // LC_TIME before LANG
        { { "", "", "fr_BE.UTF-8" }, french, "fr_FR.UTF-8", true }, // empty is unset
        { { "eu_FR.UTF-8", nullptr, nullptr }, own, "C", true }, // the toolkit has no eu_FR, nor eu_ES here
        { { "xx_YY.UTF-8", nullptr, nullptr }, own, "C", true },
        { { "sr_RS.UTF-8@latin", nullptr, nullptr }, serbianLatin, "sr_RS.UTF-8@latin", false },
        { { "sr_RS.UTF-8", nullptr, nullptr }, own, "C", true }, // in Cyrillic letters: not in Latin ones
        { { "../de_DE.UTF-8", nullptr, nullptr }, own, "C", true }, // a path, never loaded
        { { "C.UTF-8", nullptr, "de_DE.UTF-8" }, own, "C.UTF-8", false },
        { { "POSIX", nullptr, nullptr }, own, "POSIX", false },
        { { nullptr, nullptr, nullptr }, own, "C", false },
    };
    Invocation pick;
    pick.mode = Invocation::Mode::pick;
    for (const auto& c : cases) {
        std::string scene;
        for (std::size_t i = 0; i < c.environment.size(); ++i) {
            if (c.environment[i])
                setenv(variables[i], c.environment[i], 1);
            else
                unsetenv(variables[i]);
            scene += std::string(variables[i]) + "=" + (c.environment[i] ? c.environment[i] : "(unset)") + " ";
        }
        SCOPED_TRACE(scene);
        std::string warning = "left from before";
        const LocaleChoice choice = pick.datesLocale(warning);
        EXPECT_EQ(choice.libraryName(), c.library);
        const Outcome outcome = outcomeOf(choice);
        EXPECT_EQ(outcome.calendar, c.outcome.calendar);
        EXPECT_EQ(outcome.april, c.outcome.april);
        EXPECT_EQ(outcome.shortDate, c.outcome.shortDate);
        EXPECT_EQ(outcome.printed, c.outcome.printed);
        if (!c.warned) {
            EXPECT_EQ(warning, "");
            continue;
        }
        // One line that names the user's locale and the one both ends take instead.
        EXPECT_NE(warning.find("'" + LocaleChoice::userName() + "'"), std::string::npos) << warning;
        EXPECT_NE(warning.find("'" + std::string(c.library) + "'"), std::string::npos) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
    }

    // The main window keeps its own calendar whatever the user's locale, and says nothing.
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    std::string warning;
    EXPECT_EQ(outcomeOf(Invocation().datesLocale(warning)).calendar, "");
    EXPECT_EQ(warning, "");
    // The warning comes in the user's language.
    Translation::useLanguage("de_AT.UTF-8");
    pick.datesLocale(warning);
    EXPECT_EQ(warning.rfind("das Gebietsschema 'de_AT.UTF-8'", 0), 0u) << warning;
}

// What --locale NAME asks for, or the sentence it is refused with.
std::variant<LocaleChoice, std::string> readLocale(const char* name)
{
    const char* arguments[] = { "dorvex", "--pick", "--locale", name };
    try {
        return *Invocation::read(4, arguments).locale;
    } catch (const IException& error) {
        return error.text();
    }
}

TEST_F(DatesLocale, LocaleTakesOnlyANameThatServesBothEnds)
{
    const struct {
        const char* name;
        Outcome outcome;
    } served[] = {
        { "de_DE", german }, // no codeset: UTF-8
        { "de_DE.UTF-8", german },
        { "de_DE.utf8", german },
        { "de_DE.UTF-8@euro", german }, // the euro needs no modifier in UTF-8
        { "de", german }, // the language's own territory
        { "fr_FR.UTF-8", french },
        { "fr", french },
        { "sr_RS@latin", serbianLatin },
        { "C", own },
        { "POSIX", own },
        { "C.UTF-8", own },
    };
    for (const auto& c : served) {
        SCOPED_TRACE(c.name);
        const auto read = readLocale(c.name);
        ASSERT_TRUE(std::holds_alternative<LocaleChoice>(read)) << std::get<std::string>(read);
        const Outcome outcome = outcomeOf(std::get<LocaleChoice>(read));
        EXPECT_EQ(outcome.calendar, c.outcome.calendar);
        EXPECT_EQ(outcome.april, c.outcome.april);
        EXPECT_EQ(outcome.shortDate, c.outcome.shortDate);
        EXPECT_EQ(outcome.printed, c.outcome.printed);
    }

    const struct {
        const char* name;
        const char* said; // what the sentence must hold
    } refused[] = {
        // The toolkit has them, the C library can make them: it says how.
        { "de_AT", "'sudo localedef -i de_AT -f UTF-8 de_AT.UTF-8'" },
        { "de_AT.utf8", "'sudo localedef -i de_AT -f UTF-8 de_AT.UTF-8'" },
        { "de_AT.UTF-8@euro", "'sudo localedef -i de_AT -f UTF-8 de_AT.UTF-8'" },
        { "de_DE.ISO-8859-1", "'sudo localedef -i de_DE -f ISO-8859-1 de_DE.ISO-8859-1'" }, // not the same codeset
        { "it", "'sudo localedef -i it_IT -f UTF-8 it_IT.UTF-8'" }, // the language's own territory
        { "uz_UZ@cyrillic", "'sudo localedef -i uz_UZ@cyrillic -f UTF-8 uz_UZ.UTF-8@cyrillic'" },
        // Either end lacks them.
        { "eu_FR", "names no locale that both Qt and the C library have" }, // the toolkit reads it as eu_ES
        { "fr_MC", "names no locale that both Qt and the C library have" }, // the C library has no source for it
        { "ca_ES@valencia", "names no locale that both Qt and the C library have" },
        { "xx_YY", "names no locale that both Qt and the C library have" },
        { "de_DE/..", "names no locale that both Qt and the C library have" },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto read = readLocale(c.name);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<LocaleChoice>(read).libraryName();
        const std::string& sentence = std::get<std::string>(read);
        EXPECT_NE(sentence.find(c.said), std::string::npos) << sentence;
        EXPECT_EQ(sentence.rfind("--locale '" + std::string(c.name) + "'", 0), 0u) << sentence;
    }
}

TEST_F(DatesLocale, TheCalendarShownAndTheDayPrintedAgree)
{
    // Under a territory the C library lacks, the --pick window is German and so is the day
    // it prints: the title's today and the printed day put the day before the month.
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    Invocation invocation;
    invocation.mode = Invocation::Mode::pick;
    invocation.date = april3;
    std::string warning;
    invocation.datesLocale(warning).use();
    const FixedToday today(2026, 4, 3);
    QString title;
    const PickRun pick(invocation, [&title](QWidget& window) {
        title = window.windowTitle();
        pressFocused(Qt::Key_Return);
    });
    const std::optional<DateValue>& picked = pick.picked;
    EXPECT_EQ(title, "Current Date - 03.04.26");
    ASSERT_EQ(picked, april3);
    EXPECT_EQ(picked->formatted(printed), german.printed);
}

} // namespace
