#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Translation, ACatalogTranslatesWhatItHoldsAndEnglishIsTheRest)
{
    EXPECT_TRUE(Translation::useLanguage("de"));
    EXPECT_EQ(translated("Calendar", "Previous month"), "Vorheriger Monat");
    EXPECT_EQ(translated("Calendar", "a text nobody marked"), "a text nobody marked");
    EXPECT_EQ(translated("Invocation", "Previous month"), "Previous month") << "a text belongs to its context";
    for (const char* language : { "", "ja", "../de", "de/../de", "DE" }) {
        EXPECT_FALSE(Translation::useLanguage(language)) << language;
        EXPECT_EQ(translated("Calendar", "Previous month"), "Previous month") << language;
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
    for (const auto& c : cases)
        EXPECT_EQ(filled(c.text, { "2016", "%1" }), c.expected) << c.text;
}

} // namespace
