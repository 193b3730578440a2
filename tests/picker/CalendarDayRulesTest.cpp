// Marks and the days that cannot be chosen, in the calendar window: the sign and the notes,
// what a screen reader hears, and that no key, click or opening chooses a closed day.
#include "calendar/DayAvailability.h"
#include "calendar/MarksFile.h"
#include "picker/Calendar.h"
#include "picker/MarkedDays.h"
#include "platform/PushButton.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

DateValue december(int day) { return DateValue(12, day, 2026); }

// Sundays closed, 24 December closed, a closed mark on 28 December; notes on 25 and 29 December.
DayRules depotRules()
{
    DayRules rules;
    rules.disabled.addWeekdays(DisabledDays::weekdaysFrom("sun"));
    rules.disabled.addDates(DisabledDays::datesFrom("2026-12-24"));
    rules.marks = std::make_shared<const DayMarks>(MarksFile::parse(
        "2026-12-25 Christmas Day\n2026-12-25 Family lunch\n!2026-12-28 Inventory\n2026-12-29 <b>Bins</b> & more\n",
        "'m'"));
    return rules;
}

TEST(CalendarMarks, AMarkedDayShowsASignItsNotesAsATooltipAndInItsName)
{
    const FixedToday fixedToday(2026, 12, 16);
    FactoryCalendar calendar(december(16), {}, depotRules());
    const struct {
        int day;
        bool noted;
        std::string tip;
        std::string name;
    } cases[] = {
        { 25, true, "Christmas Day\nFamily lunch", "Friday 25 December 2026, Christmas Day, Family lunch" },
        { 28, true, "Inventory", "Monday 28 December 2026, Inventory, unavailable" },
        { 29, true, "<qt>&lt;b&gt;Bins&lt;/b&gt; &amp; more</qt>", "Tuesday 29 December 2026, <b>Bins</b> & more" },
        { 27, false, "", "Sunday 27 December 2026, unavailable" },
        { 24, false, "", "Thursday 24 December 2026, unavailable" },
        { 23, false, "", "Wednesday 23 December 2026" },
        { 16, false, "", "Wednesday 16 December 2026, today" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const PushButton& button = calendar.dayButton(december(c.day));
        EXPECT_EQ(button.isNoted(), c.noted);
        EXPECT_EQ(button.toolTip(), c.tip);
        EXPECT_EQ(button.accessibleName(), c.name);
    }
    // A month later, the marks of that month: none of December's stays.
    calendar.press(Qt::Key_PageDown);
    EXPECT_EQ(calendar.shownMonth(), 1);
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        EXPECT_FALSE(calendar.calendar().controls().buttonForCell(cell).isNoted()) << cell;
        EXPECT_EQ(calendar.calendar().controls().buttonForCell(cell).toolTip(), "") << cell;
    }
}

TEST(CalendarUnavailableDays, KeysPassOverThemAndTheOpeningDayMovesToTheNearestOpenOne)
{
    const FixedToday fixedToday(2026, 12, 16);
    const struct {
        int opening; // in December 2026
        Qt::Key key;
        std::string focused;
    } cases[] = {
        { 26, Qt::Key_Right, "29 December 2026" }, // over Sunday 27 and the closed 28th
        { 29, Qt::Key_Left, "26 December 2026" },
        { 23, Qt::Key_Right, "25 December 2026" }, // over the 24th
        { 21, Qt::Key_Down, "29 December 2026" }, // a week on is the 28th: on to the 29th
        { 19, Qt::Key_Down, "26 December 2026" },
        { 5, Qt::Key_Right, "7 December 2026" },
        { 16, Qt::Key_Home, "1 December 2026" },
        { 16, Qt::Key_End, "31 December 2026" },
        { 27, Qt::Key_unknown, "26 December 2026" }, // opening on a Sunday: Saturday is nearer than the 28th
        { 24, Qt::Key_unknown, "25 December 2026" }, // a tie: the later day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opening) + " " + std::to_string(c.key));
        FactoryCalendar calendar(december(c.opening), {}, depotRules());
        if (c.key != Qt::Key_unknown)
            calendar.press(c.key);
        EXPECT_EQ(calendar.focusedDay(), c.focused);
    }
    // January 2027 opens on Friday the 1st; End goes to the 31st, a Sunday: back to the 30th.
    FactoryCalendar january(DateValue(1, 10, 2027), {}, depotRules());
    EXPECT_EQ(january.focusedDay(), "11 January 2027");
    january.press(Qt::Key_End);
    EXPECT_EQ(january.focusedDay(), "30 January 2027");
}

TEST(CalendarUnavailableDays, AClosedDayLooksDisabledAndNoClickOrKeyChoosesIt)
{
    const FixedToday fixedToday(2026, 12, 16);
    for (const int closed : { 27, 24, 28 }) {
        SCOPED_TRACE(closed);
        FactoryCalendar calendar(december(23), {}, depotRules());
        PushButton& button = calendar.dayButton(december(closed));
        EXPECT_FALSE(button.isEnabled());
        EXPECT_TRUE(button.isStruck()) << "closed, whatever the palette draws of a disabled button";
        EXPECT_FALSE(calendar.dayButton(december(23)).isStruck());
        calendar.send({ CalendarInput::Kind::clickCell, Qt::Key_unknown, Qt::NoModifier, {},
            calendar.calendar().calCtrl().cellOf(december(closed)) });
        EXPECT_TRUE(calendar.isOpen());
        EXPECT_FALSE(calendar.chosen());
        // Typed, a closed day is gone to as the nearest open one, and that one is chosen.
        calendar.type("2026-12-" + std::to_string(closed));
        calendar.press(Qt::Key_Return);
        calendar.press(Qt::Key_Return);
        ASSERT_TRUE(calendar.chosen());
        EXPECT_TRUE(calendar.chosen() != december(closed));
        DayAvailability days;
        days.setDisabled(depotRules().disabled);
        days.setMarks(depotRules().marks);
        EXPECT_TRUE(days.canChoose(*calendar.chosen())) << calendar.chosen()->asString();
    }
}

} // namespace
