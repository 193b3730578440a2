#include "platform/FontFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<FontFit::Text>;

struct TurnsCase {
    const char* name;
    Texts first;
    Texts second;
};

// Start-up takes the first window's texts, and a later window its own: the scale must not
// depend on the turns, nor on a text already measured for another control.
TEST(FontFit, TextsTakenInTurnsGiveTheScaleOfTakingThemAllAtOnce)
{
    const std::vector<TurnsCase> cases {
        { "a bold number too wide for its cell comes later",
            { { "September", { 0, 0, 80, 21 } }, { "9999", { 0, 0, 37, 21 } } },
            { { "28", { 0, 0, 12, 30 }, true, true } } },
        { "the same text in a tighter control comes later",
            { { "28", { 0, 0, 42, 30 }, true } },
            { { "28", { 0, 0, 14, 30 }, true } } },
        { "the same words in bold come later",
            { { "MMMMMMMM", { 0, 0, 90, 21 } } },
            { { "MMMMMMMM", { 0, 0, 90, 21 }, false, true } } },
    };
    for (const TurnsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Texts all = c.first;
        all.insert(all.end(), c.second.begin(), c.second.end());
        const SizeScale atOnce = FontFit::scaleFor(all);
        ASSERT_GT(atOnce.factor(), FontFit::scaleFor(c.first).factor()) << "the later turn must matter";
        EXPECT_EQ(FontFit().fit(c.first).fit(c.second).scale(), atOnce);
        EXPECT_EQ(FontFit().fit(c.second).fit(c.first).scale(), atOnce);
    }
}

} // namespace
