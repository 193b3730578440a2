/*
 * Checks how contrast between two colours is measured and how a legible colour is picked from it.
 * The ratios are pinned first, against fixed figures, because the choosing tests rest on them:
 * whether a preferred colour passes or is skipped follows from its ratio to each background. The
 * last test covers backgrounds that no colour can satisfy.
 */
#include "core/Contrast.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb black { 0, 0, 0 };
constexpr Rgb white { 255, 255, 255 };
constexpr Rgb navy { 0, 0, 128 };
constexpr Rgb orange { 200, 80, 0 };
constexpr Rgb lightFace { 239, 239, 239 };
constexpr Rgb darkFace { 64, 64, 64 };
constexpr Rgb midGrey { 119, 119, 119 };

TEST(Contrast, RatiosAreThoseOfTheWcagFormulaWhicheverColourComesFirst)
{
    const struct {
        Rgb a, b;
        double expected;
    } cases[] = {
        { black, white, 21.0 },
        { white, white, 1.0 },
        { navy, white, 16.01 },
        { orange, navy, 3.51 },
        { orange, black, 4.60 },
        { navy, black, 1.31 }, // a navy canvas beside a black button face
        { orange, darkFace, 2.27 },
        { midGrey, white, 4.48 }, // just under the text figure
        { { 204, 204, 204 }, navy, 9.97 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.red << "," << c.a.green << "," << c.a.blue << " on " << c.b.red
                                        << "," << c.b.green << "," << c.b.blue);
        // The expected figures are rounded to two decimals, hence the tolerance. Black has
        // luminance 0 and white 1, so their ratio is (1 + 0.05) / (0 + 0.05) = 21.
        EXPECT_NEAR(Contrast::ratio(c.a, c.b), c.expected, 0.005);
        EXPECT_DOUBLE_EQ(Contrast::ratio(c.a, c.b), Contrast::ratio(c.b, c.a));
    }
    EXPECT_DOUBLE_EQ(Contrast::luminance(black), 0.0);
    EXPECT_DOUBLE_EQ(Contrast::luminance(white), 1.0);
}

TEST(Contrast, TheFirstPreferredColourThatStandsOutOnEveryBackgroundIsTaken)
{
    const struct {
        const char* what;
        std::vector<Rgb> preferred, backgrounds;
        double minimum;
        Rgb expected;
    } cases[] = {
        { "the designed ring on a light face and the navy canvas", { orange, white }, { lightFace, navy }, 3.0,
            orange },
        { "a dark face: the designed ring is passed over", { orange, white }, { darkFace, navy }, 3.0, white },
        { "a black face: navy is passed over", { navy, { 255, 255, 0 } }, { black }, 3.0, { 255, 255, 0 } },
        { "text wants more than a mark", { midGrey }, { white }, 4.5, black },
        { "the same colour only with a mark's figure", { midGrey }, { white }, 3.0, midGrey },
        { "no preferred colour passes: black or white does", { darkFace }, { black }, 3.0, white },
        { "nothing given: black or white", {}, { lightFace }, 3.0, black },
        { "no backgrounds: the first preferred", { orange }, {}, 3.0, orange },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A colour must reach the minimum on each background, so one poor ratio rules it out:
        // orange has 3.51 on navy but 2.27 on the dark face, and white is taken. With no
        // backgrounds nothing can fail and the first preferred colour stands.
        const Rgb chosen = Contrast::firstLegible(c.preferred, c.backgrounds, c.minimum);
        EXPECT_EQ(chosen, c.expected) << chosen.red << "," << chosen.green << "," << chosen.blue;
    }
}

// Navy and a light grey leave no colour 3:1 from both: the one that comes nearest.
TEST(Contrast, WhenNothingStandsOutOnEveryBackgroundTheBestOfAllIsTaken)
{
    constexpr Rgb lightGrey { 160, 160, 160 };
    const std::vector<Rgb> backgrounds { navy, lightGrey };
    const Rgb chosen = Contrast::firstLegible({ orange, navy }, backgrounds, 3.0);
    EXPECT_LT(Contrast::lowest(chosen, backgrounds), 3.0);
    // White reaches about 2.6 on the grey, the best of these five, and the chosen colour need only
    // be no worse than each of them.
    for (const Rgb other : { orange, navy, black, white, lightGrey })
        EXPECT_LE(Contrast::lowest(other, backgrounds), Contrast::lowest(chosen, backgrounds));
}

} // namespace
