/*
 * Checks which language the texts appear in and how their numbered places are filled. The first
 * test names a language to Translation directly, while the second lets it read the environment,
 * one table row at a time, with MessageEnvironment setting the variables before the lookup. The
 * chosen language outlasts the call that chose it, so the environment's destructor drops it as
 * well as putting the variables back. The last test needs no catalog, as it passes its own texts
 * and arguments.
 */
#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The variables the C library reads for the messages' language, set for one case and put
// back afterwards.
class MessageEnvironment {
public:
    // The order ties three arrays together: names[i], values[i] and m_saved[i] belong to the same
    // variable, and the rows of the table below are written in this order too.
    static constexpr std::array<const char*, 4> names { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };

    explicit MessageEnvironment(const std::array<const char*, 4>& values)
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char* old = std::getenv(names[i]);
            // The old value is copied into a string before set() runs, because the pointer from
            // getenv may no longer be valid once setenv or unsetenv has changed the variable.
            m_saved[i] = old ? std::optional<std::string>(old) : std::nullopt;
            set(names[i], values[i] ? std::optional<std::string>(values[i]) : std::nullopt);
        }
    }
    ~MessageEnvironment()
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            set(names[i], m_saved[i]);
        // Putting the variables back does not undo a language already chosen, so a later test
        // could otherwise still get this case's texts.
        Translation::useLanguage({});
    }
    MessageEnvironment(const MessageEnvironment&) = delete;
    MessageEnvironment& operator=(const MessageEnvironment&) = delete;

private:
    static void set(const char* name, const std::optional<std::string>& value)
    {
        // Null removes the variable, while an empty string sets it to nothing. The table has a row
        // with an empty LANGUAGE, which must reach the lookup as a variable that is set.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::array<std::optional<std::string>, 4> m_saved;
};

TEST(Translation, ACatalogTranslatesWhatItHoldsAndEnglishIsTheRest)
{
    EXPECT_TRUE(Translation::useLanguage("de"));
    EXPECT_EQ(translated("Calendar", "Previous month"), "Vorheriger Monat");
    EXPECT_EQ(translated("Calendar", "a text nobody marked"), "a text nobody marked");
    EXPECT_EQ(translated("Invocation", "Previous month"), "Previous month") << "a text belongs to its context";
    // A refusal must also leave English behind. The first round shows that it drops the German
    // catalog selected above; the later rounds already start from English.
    for (const char* language : { "", "fi", "../de", "de/../de", "DE" }) {
        EXPECT_FALSE(Translation::useLanguage(language)) << language;
        EXPECT_EQ(translated("Calendar", "Previous month"), "Previous month") << language;
    }
}

TEST(Translation, TheUsersLanguageIsFoundAsTheCLibraryFindsIt)
{
    const struct {
        std::array<const char*, 4> environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; null: unset
        const char* previousMonth;
    } cases[] = {
        { { nullptr, nullptr, nullptr, "fr_FR.UTF-8" }, "Mois précédent" },
        { { nullptr, nullptr, nullptr, "fr_CA.UTF-8" }, "Mois précédent" }, // the language without its territory
        { { nullptr, nullptr, nullptr, "de_DE.UTF-8@euro" }, "Vorheriger Monat" },
        { { nullptr, nullptr, nullptr, "pt_BR.UTF-8" }, "Mês anterior" },
        { { nullptr, nullptr, nullptr, "pt_PT.UTF-8" }, "Previous month" }, // Brazil's is not Portugal's
        { { nullptr, nullptr, nullptr, "pt" }, "Previous month" },
        { { nullptr, nullptr, nullptr, "zh_CN.UTF-8" }, "上个月" },
        { { nullptr, nullptr, nullptr, "zh_TW.UTF-8" }, "Previous month" }, // simplified is no traditional
        { { "zh_TW:zh_CN", nullptr, nullptr, "zh_TW.UTF-8" }, "上个月" }, // unless the user lists it
        { { "pt_PT:pt_BR", nullptr, nullptr, "pt_PT.UTF-8" }, "Mês anterior" },
        { { "fi:sv", nullptr, nullptr, "fi_FI.UTF-8" }, "Föregående månad" }, // the first one served wins
        { { ":nl::", nullptr, nullptr, "fi_FI.UTF-8" }, "Vorige maand" },
        { { "en:de", nullptr, nullptr, "de_DE.UTF-8" }, "Previous month" }, // English ends the search
        { { "fi", nullptr, nullptr, "ja_JP.UTF-8" }, "Previous month" }, // the list replaces the locale
        { { "", nullptr, nullptr, "ja_JP.UTF-8" }, "前の月" }, // an empty list does not
        { { "de", "C", nullptr, "fr_FR.UTF-8" }, "Previous month" }, // the C locale ignores LANGUAGE
        { { "de", nullptr, nullptr, nullptr }, "Previous month" }, // as no locale at all does
        { { nullptr, "ko_KR.UTF-8", "uk_UA.UTF-8", "ru_RU.UTF-8" }, "이전 달" },
        { { nullptr, nullptr, "uk_UA.UTF-8", "ru_RU.UTF-8" }, "Попередній місяць" },
        { { nullptr, nullptr, nullptr, "ar_EG.UTF-8" }, "الشهر السابق" },
        { { nullptr, nullptr, nullptr, "he_IL.UTF-8" }, "החודש הקודם" },
        { { nullptr, nullptr, nullptr, "fi_FI.UTF-8" }, "Previous month" }, // no catalog: English
    };
    for (const auto& c : cases) {
        const MessageEnvironment environment(c.environment);
        SCOPED_TRACE(std::string("LANGUAGE=") + (c.environment[0] ? c.environment[0] : "(unset)") + " LC_ALL="
            + (c.environment[1] ? c.environment[1] : "(unset)") + " LC_MESSAGES=" + (c.environment[2] ? c.environment[2] : "(unset)")
            + " LANG=" + (c.environment[3] ? c.environment[3] : "(unset)"));
        // Reads the variables at this moment, so it has to come after `environment` is
        // constructed.
        Translation::useUserLanguage();
        EXPECT_EQ(translated("Calendar", "Previous month"), c.previousMonth);
    }
}

TEST(Translation, ArgumentsFillTheirPlacesOnce)
{
    const struct {
        const char* text;
        std::string expected;
    } cases[] = {
        { "--min %1 lies after --max %2.", "--min 2016 lies after --max %1." }, // an argument's own %1 stays
        { "%2, then %1", "%1, then 2016" },
        { "100% sure, %3 missing", "100% sure, %3 missing" },
        { "ends in %", "ends in %" },
    };
    // The arguments are the same for all rows: %1 stands for 2016 and %2 for the text "%1".
    // Filling %2 first and then searching the result for %1 would turn the first row into "--min
    // 2016 lies after --max 2016.", so inserted text must not be searched again. A place without
    // an argument, such as %3, stays as written.
    for (const auto& c : cases)
        EXPECT_EQ(filled(c.text, { "2016", "%1" }), c.expected) << c.text;
}

} // namespace
