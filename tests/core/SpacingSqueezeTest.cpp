#include "core/SpacingSqueeze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Room = SpacingSqueeze::Room;

// A client of 100 x 100 with four texts: two side by side in the bottom row, two rows above
// them across the width, gaps of 10 between and around them.
constexpr ISize client { 100, 100 };
constexpr IRectangle places[] = { { 10, 10, 30, 20 }, { 50, 10, 40, 20 }, { 10, 40, 80, 20 }, { 10, 70, 80, 20 } };
// The stretches between them, in each axis, as designed.
constexpr int gapsAcross[][2] = { { 0, 10 }, { 40, 50 }, { 90, 100 } };
constexpr int gapsUp[][2] = { { 0, 10 }, { 30, 40 }, { 60, 70 }, { 90, 100 } };

std::vector<Room> texts(ISize need)
{
    std::vector<Room> rooms;
    for (const IRectangle& place : places)
        rooms.push_back({ place, need });
    return rooms;
}

TEST(SpacingSqueeze, TheGapsGiveWayFirstAndEveryTextKeepsItsNeed)
{
    const struct {
        const char* what;
        double factor;
        ISize room, need;
        bool squeezesAcross, squeezesUp, fits;
    } cases[] = {
        { "room to spare: as designed", 1.0, { 300, 300 }, { 20, 14 }, false, false, true },
        { "just the room, at twice the font: as designed", 2.0, { 200, 200 }, { 40, 28 }, false, false, true },
        { "a pixel short in height: only the height gives", 1.0, { 100, 99 }, { 20, 14 }, false, true, true },
        { "half the height at twice the font: the texts at their need", 2.0, { 200, 130 }, { 40, 28 }, false, true,
            true },
        { "narrow and low at two and a half times", 2.5, { 180, 160 }, { 40, 30 }, true, true, true },
        { "lower than the texts themselves: they keep their need, and it says so", 1.0, { 100, 40 }, { 20, 14 },
            false, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SizeScale scale(c.factor);
        const std::vector<Room> rooms = texts(c.need);
        const SpacingSqueeze squeeze(scale, client, c.room, rooms);
        EXPECT_EQ(squeeze.squeezes(), c.squeezesAcross || c.squeezesUp);
        EXPECT_EQ(squeeze.fits(), c.fits);
        const ISize onScreen = scale(squeeze(client));
        if (c.fits) {
            EXPECT_LE(onScreen.width, c.room.width);
            EXPECT_LE(onScreen.height, c.room.height);
        }
        double leastText = 1e9; // what a text kept of its designed room, the least
        for (const Room& room : rooms) {
            const IRectangle placed = squeeze(room.place);
            const IRectangle shown = scale(placed);
            EXPECT_GE(shown.width(), room.need.width);
            EXPECT_GE(shown.height(), room.need.height);
            if (!c.squeezesAcross) {
                EXPECT_EQ(placed.minimum().x, room.place.minimum().x);
                EXPECT_EQ(placed.width(), room.place.width());
            }
            if (!c.squeezesUp) {
                EXPECT_EQ(placed.minimum().y, room.place.minimum().y);
                EXPECT_EQ(placed.height(), room.place.height());
            }
            if (c.squeezesUp)
                leastText = std::min(leastText, static_cast<double>(placed.height()) / room.place.height());
        }
        // No gap keeps more of itself than a text does (a pixel of rounding aside).
        for (const auto& gap : gapsUp) {
            const IRectangle designed { 0, gap[0], 1, gap[1] - gap[0] };
            const IRectangle placed = squeeze(designed);
            if (c.squeezesUp) {
                EXPECT_LE(placed.height() - 1, leastText * designed.height()) << "the gap from " << gap[0];
            } else {
                EXPECT_EQ(placed.minimum().y, designed.minimum().y);
                EXPECT_EQ(placed.height(), designed.height());
            }
        }
        for (const auto& gap : gapsAcross) {
            const IRectangle designed { gap[0], 0, gap[1] - gap[0], 1 };
            if (!c.squeezesAcross) {
                EXPECT_EQ(squeeze(designed).minimum().x, designed.minimum().x);
                EXPECT_EQ(squeeze(designed).width(), designed.width());
            }
        }
        // Neighbours stay in order; what lies above the client keeps the design's distances.
        EXPECT_LE(squeeze(places[0]).maximum().x, squeeze(places[1]).minimum().x);
        EXPECT_LE(squeeze(places[1]).maximum().y, squeeze(places[2]).minimum().y);
        EXPECT_LE(squeeze(places[2]).maximum().y, squeeze(places[3]).minimum().y);
        const IRectangle above = squeeze(IRectangle { 10, client.height + 4, 80, 20 });
        EXPECT_EQ(above.minimum().y, squeeze(client).height + 4);
        EXPECT_EQ(above.height(), 20);
    }
}

// One text across the middle of an axis that needs all of its room: the gaps at either end
// shrink by one factor, and the text keeps its place between them.
TEST(SpacingSqueeze, ATextWithNoRoomToSpareKeepsItsSizeBetweenShrunkGaps)
{
    const SpacingSqueeze squeeze(SizeScale(), { 100, 100 }, { 100, 90 }, { { { 0, 20, 100, 60 }, { 90, 58 } } });
    EXPECT_EQ(squeeze(IRectangle { 0, 20, 100, 60 }), (IRectangle { 0, 14, 100, 60 }));
    EXPECT_EQ(squeeze(ISize { 100, 100 }), (ISize { 100, 89 }));
    EXPECT_TRUE(squeeze.fits());
}

// Three cells of a row, one with a wide text over part of it: the cells give way alike and
// stay of one size, and the text keeps its need.
TEST(SpacingSqueeze, CellsOfOneSizeInARowStayOfOneSize)
{
    const std::vector<Room> rooms { { { 0, 0, 30, 20 }, { 10, 14 } }, { { 30, 0, 30, 20 }, { 10, 14 } },
        { { 60, 0, 30, 20 }, { 10, 14 } }, { { 35, 20, 10, 10 }, { 12, 10 } } };
    for (const int room : { 85, 75, 70 }) {
        SCOPED_TRACE(room);
        const SpacingSqueeze squeeze(SizeScale(), { 90, 30 }, { room, 30 }, rooms);
        const IRectangle first = squeeze(rooms[0].place), second = squeeze(rooms[1].place),
                         third = squeeze(rooms[2].place), wide = squeeze(rooms[3].place);
        EXPECT_TRUE(squeeze.fits());
        EXPECT_LE(squeeze(ISize { 90, 30 }).width, room);
        EXPECT_NEAR(first.width(), second.width(), 1);
        EXPECT_NEAR(third.width(), second.width(), 1);
        EXPECT_LT(second.width(), 30);
        EXPECT_GE(wide.width(), 12);
        EXPECT_EQ(first.maximum().x, second.minimum().x);
        EXPECT_EQ(second.maximum().x, third.minimum().x);
    }
}

} // namespace
