/*
 * Tests the arithmetic that places a window frame: nextToOwner carries the designed offset between
 * two frames over to where the owner is now, inside shifts the result onto the given area, and
 * centred serves a frame without owner. Rectangles are x, y, width, height, with the minimum at
 * the lower left.
 */
#include "core/Placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Desktop coordinates, y up. The main window's and the calendar's designed frames on a
// 1024 x 768 screen (a 30-pixel taskbar at the bottom).
constexpr IRectangle screen { 0, 30, 1024, 738 };
constexpr IRectangle ownerDesigned { 30, 499, 381, 239 };
constexpr IRectangle calendarDesigned { 45, 345, 303, 320 };

// The designed offset is 45 - 30 = 15 in x and 345 - 499 = -154 in y. With the owner at x 900 the
// frame would start at 915, but the right edge allows at most 1024 - 303 = 721. On a screen too
// low for the frame the top edge wins: 300 - 320 = -20.
TEST(Placement, AnOwnedFrameFollowsItsOwnerAndStaysOnItsScreen)
{
    const struct {
        const char* what;
        IRectangle ownerNow, area, expected;
    } cases[] = {
        { "owner where designed: the designed place", ownerDesigned, screen, calendarDesigned },
        { "owner moved right and down: the same offset", { 430, 300, 381, 239 }, screen, { 445, 146, 303, 320 } },
        { "owner at the right edge: moved left onto the screen", { 900, 499, 381, 239 }, screen,
            { 721, 345, 303, 320 } },
        { "owner at the bottom: moved up above the taskbar", { 30, 0, 381, 239 }, screen, { 45, 30, 303, 320 } },
        { "owner above the top: moved down under it", { 30, 700, 381, 239 }, screen, { 45, 448, 303, 320 } },
        { "owner on the second of two screens: opens there", { 1300, 499, 381, 239 }, { 1024, 0, 1536, 800 },
            { 1315, 345, 303, 320 } },
        { "scale 2 on 1280 x 800: 640 x 400 points, wholly inside", ownerDesigned, { 0, 0, 640, 400 },
            { 45, 80, 303, 320 } },
        { "a screen lower than the frame: the title bar stays on it", ownerDesigned, { 0, 0, 400, 300 },
            { 45, -20, 303, 320 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IRectangle placed
            = Placement::inside(Placement::nextToOwner(calendarDesigned, ownerDesigned, c.ownerNow), c.area);
        EXPECT_EQ(placed.minimum().x, c.expected.minimum().x);
        EXPECT_EQ(placed.minimum().y, c.expected.minimum().y);
        // A frame is moved but not shrunk, even where it does not fit.
        EXPECT_EQ(placed.width(), 303);
        EXPECT_EQ(placed.height(), 320);
    }
}

TEST(Placement, AFrameWithoutOwnerIsCentredOnItsScreen)
{
    // Halves are rounded down: (1024 - 303) / 2 = 360.5 gives 360, and y is 30 + (738 - 320) / 2 =
    // 239, counted from the taskbar's upper edge.
    EXPECT_EQ(Placement::centred({ 303, 320 }, screen), IRectangle(360, 239, 303, 320));
    EXPECT_EQ(Placement::centred({ 303, 320 }, { 1024, 0, 1536, 800 }), IRectangle(1640, 240, 303, 320));
}

} // namespace
