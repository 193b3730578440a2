/*
 * Checks when two small calendar parts notify: CalSelect only when its day differs from the one
 * held, CalReset on every call once connected.
 */
#include "calendar/CalReset.h"
#include "calendar/CalSelect.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(CalSelect, SignalsOnlyWhenThePressedDayChanges)
{
    CalSelect calSelect;
    Recorder spy;
    spy.startWatching(calSelect);
    calSelect.initializePart();
    calSelect.setCalSelectedDay("7");
    calSelect.setCalSelectedDay("7");
    calSelect.setCalSelectedDay("8");
    EXPECT_EQ(spy.texts(), (std::vector<std::string> { "CalSelect::readyId", "CalSelect::calSelectedDay", "CalSelect::calSelectedDay" }));
    EXPECT_EQ(calSelect.calSelectedDay(), "8");
}

TEST(CalReset, SignalsOnEveryCall)
{
    CalReset calReset;
    Recorder spy;
    spy.startWatching(calReset);
    // This call comes before makeConnections() and is not signalled, so three calls give a count
    // of two.
    calReset.resetBttns(); // not enabled yet
    calReset.makeConnections();
    calReset.resetBttns();
    calReset.resetBttns();
    EXPECT_EQ(spy.count(CalReset::resetBttnsId), 2);
}

} // namespace
