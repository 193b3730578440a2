// The calendar window in another calendar system: its months, digits and names, the ways
// to a date, the ends of the supported dates, and what --pick prints.
#include "calendar/CalCtrl.h"
#include "calendar/CalendarSystem.h"
#include "picker/Calendar.h"
#include "picker/MonthChooser.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "core/IException.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "shell/Invocation.h"
#include "shell/ShownCalendarSystem.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/PickRun.h"
#include "support/UsedLocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = CalendarSystem::Kind;

std::string trimmedText(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A month of each system laid out as a published table has it: its name, year, its 1st's
// weekday column and its length, in the locale's digits.
TEST(CalendarSystemGrid, TheMonthShownIsTheSystemsInItsDigits)
{
    struct Case {
        const char* locale;
        Kind kind;
        DateValue day;
        DateValue firstOfMonth; // the Gregorian day of its 1st
        int length;
        const char* monthName;
        const char* year;
        const char* thirteenth; // the text on day 13
    };
    const Case cases[] = {
        { "fa_IR", Kind::persian, DateValue(1, 3, 2027), DateValue(12, 22, 2026), 30, "دی", "۱۴۰۵", "۱۳" },
        { "ar_SA", Kind::islamicUmalqura, DateValue(3, 20, 2024), DateValue(3, 11, 2024), 30, "رمضان", "١٤٤٥", "١٣" },
        { "he_IL", Kind::hebrew, DateValue(3, 20, 2024), DateValue(3, 11, 2024), 29, "אדר ב׳", "5784", "13" },
        { "th_TH", Kind::buddhist, DateValue(12, 16, 2026), DateValue(12, 1, 2026), 31, "ธันวาคม", "2569", "13" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const UsedLocale locale(c.locale);
        const FixedToday today(2026, 12, 16);
        FactoryCalendar open(c.day, {}, std::make_shared<const CalendarSystem>(c.kind, c.locale));
        const Calendar& calendar = open.calendar();
        EXPECT_EQ(trimmedText(calendar.controls().monthLabel().text()), c.monthName);
        EXPECT_EQ(calendar.controls().yearLabel().text(), c.year);
        const int firstCell = static_cast<int>((c.firstOfMonth.weekday() - DateLocale::current().firstDayOfWeek()).count()) + 1;
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
            const bool inside = cell >= firstCell && cell < firstCell + c.length;
            EXPECT_EQ(calendar.controls().buttonForCell(cell).text() != " ", inside) << "cell " << cell;
        }
        EXPECT_EQ(calendar.controls().buttonForCell(firstCell + 12).text(), c.thirteenth);
        DateValue thirteenth = c.firstOfMonth;
        EXPECT_EQ(open.shownDate(firstCell + 12), thirteenth.addDays(12));
        // The focused day is heard with its Gregorian date after it.
        const std::string heard = open.focusedDayName();
        EXPECT_TRUE(heard.ends_with(", " + DateLocale::current().dayName(c.day))) << heard;
    }
}

// Enter on a day chooses its Gregorian date; the arrows step the system's months.
TEST(CalendarSystemGrid, KeysStepTheSystemsMonthsAndEnterChoosesTheGregorianDay)
{
    const UsedLocale locale("fa_IR");
    const FixedToday today(2026, 12, 16);
    FactoryCalendar open(DateValue(1, 3, 2027), {}, std::make_shared<const CalendarSystem>(Kind::persian, "fa_IR"));
    open.press(Qt::Key_PageDown); // 13 Bahman 1405
    EXPECT_EQ(trimmedText(open.calendar().controls().monthLabel().text()), "بهمن");
    open.press(Qt::Key_End); // 30 Bahman
    open.press(Qt::Key_Left); // the next day in a right-to-left grid: 1 Esfand, on the next month
    open.press(Qt::Key_Return);
    EXPECT_EQ(open.chosen(), DateValue(2, 20, 2027));
}

// Under another system's grid the focused day's Gregorian date is in sight, and follows the
// keys; the Gregorian calendar has no such line.
TEST(CalendarSystemGrid, TheFocusedDaysGregorianDateStaysInSight)
{
    const UsedLocale locale("en_US");
    const FixedToday today(2026, 12, 16);
    const auto shownLine = [](const Calendar& calendar) {
        QStringList shown;
        for (const QLabel* label : calendar.widget()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains("20"))
                shown << label->text();
        }
        return shown;
    };
    {
        FactoryCalendar persian(DateValue(1, 3, 2027), {}, std::make_shared<const CalendarSystem>(Kind::persian, "en_US"));
        EXPECT_EQ(shownLine(persian.calendar()), QStringList { "Sunday, January 3, 2027" });
        persian.press(Qt::Key_PageDown); // 13 Bahman 1405
        EXPECT_EQ(shownLine(persian.calendar()), QStringList { "Tuesday, February 2, 2027" });
        persian.press(Qt::Key_Right);
        EXPECT_EQ(shownLine(persian.calendar()), QStringList { "Wednesday, February 3, 2027" });
    }
    const FactoryCalendar gregorian(DateValue(1, 3, 2027));
    EXPECT_EQ(shownLine(gregorian.calendar()), QStringList { "2027" }) << "the year alone";
}

// A date typed in the grid is read in the shown system, in ASCII digits or the locale's.
TEST(CalendarSystemGrid, ADateTypedIsReadInTheSystem)
{
    const UsedLocale locale("fa_IR");
    const FixedToday today(2026, 12, 16);
    struct Typed {
        const char* opening; // the entry opens on an ASCII digit
        const char* rest; // typed into it, in any digits
        DateValue day;
    };
    const Typed typed[] = {
        { "1", "405/11/05", DateValue(1, 25, 2027) },
        { "1", "۴۰۵-۱۱-۰۶", DateValue(1, 26, 2027) },
        { "1", "300/01/01", DateValue(3, 21, 1921) },
    };
    for (const auto& [opening, rest, day] : typed) {
        SCOPED_TRACE(rest);
        FactoryCalendar open(DateValue(1, 3, 2027), {}, std::make_shared<const CalendarSystem>(Kind::persian, "fa_IR"));
        open.type(opening);
        // Characters of any script, as a keyboard layout sends them.
        for (const QChar character : QString::fromUtf8(rest)) {
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(QApplication::focusWidget(), &down);
        }
        open.press(Qt::Key_Return);
        ASSERT_NE(open.focusedCell(), 0);
        EXPECT_EQ(open.shownDate(open.focusedCell()), day);
        open.press(Qt::Key_Return);
        EXPECT_EQ(open.chosen(), day);
    }
}

// A month partly before 1 January 1000 shows only its days from then, and the arrows back
// are disabled; the Hebrew leap year lists 13 months, and choosing one shows it.
TEST(CalendarSystemGrid, TheRangesEndsAndTheLeapYearsMonthList)
{
    const FixedToday today(2026, 12, 16);
    {
        const UsedLocale locale("en_US");
        FactoryCalendar open(DateValue(1, 1, 1000), {}, std::make_shared<const CalendarSystem>(Kind::persian, "en_US"));
        const CalendarSystem persian(Kind::persian, "en_US");
        const CalendarSystem::Month month = persian.monthOf(DateValue(1, 1, 1000));
        const int lead = static_cast<int>(DateValue(1, 1, 1000).julianDayNumber() - month.firstJulianDay);
        ASSERT_GT(lead, 0);
        const MonthGrid grid = open.calendar().calCtrl().grid();
        for (int day = 1; day <= grid.length(); ++day) {
            const PushButton& button = open.calendar().controls().buttonForCell(grid.cellOf(day));
            EXPECT_EQ(button.isEnabled(), day > lead) << day;
            EXPECT_EQ(button.text() == " ", day <= lead) << day;
        }
        EXPECT_FALSE(open.calendar().controls().prevMonthButton().isEnabled());
        EXPECT_EQ(open.focusedCell(), grid.cellOf(lead + 1));
    }
    const UsedLocale locale("en_US");
    FactoryCalendar open(DateValue(10, 1, 2023), {}, std::make_shared<const CalendarSystem>(Kind::hebrew, "en_US"));
    CalendarInput altM;
    altM.key = Qt::Key_M;
    altM.modifiers = Qt::AltModifier;
    altM.text = "m";
    open.send(altM);
    ASSERT_NE(open.openPopup(), nullptr);
    CalendarInput adar2;
    adar2.kind = CalendarInput::Kind::clickListEntry;
    adar2.number = 6;
    open.send(adar2);
    EXPECT_EQ(trimmedText(open.calendar().controls().monthLabel().text()), "Adar II");
    EXPECT_EQ(open.calendar().calCtrl().date(), DateValue(3, 11, 2024));
}

// --pick prints FORMAT's Gregorian day, or --native-format's in the shown system.
TEST(CalendarSystemGrid, PickPrintsTheGregorianDayOrTheNativeOne)
{
    const UsedLocale locale("fa_IR");
    const FixedToday today(2026, 12, 16);
    Invocation invocation;
    invocation.mode = Invocation::Mode::pick;
    invocation.date = DateValue(1, 3, 2027);
    const PickRun pick(invocation, [](QWidget&) {
        EXPECT_TRUE(focusedName().endsWith(QString::fromStdString(", " + DateLocale::current().dayName(DateValue(1, 3, 2027)))))
            << focusedName().toStdString();
        pressFocused(Qt::Key_Return);
    });
    ASSERT_EQ(pick.picked, DateValue(1, 3, 2027));
    EXPECT_EQ(printedDay(invocation, *pick.picked, "fa_IR"), "20270103");
    invocation.nativeFormat = "y/MM/dd";
    EXPECT_EQ(printedDay(invocation, *pick.picked, "fa_IR"), "۱۴۰۵/۱۰/۱۳");
    invocation.calendarSystem = "gregorian";
    EXPECT_EQ(shownCalendarSystem(invocation, "fa_IR"), nullptr);
    EXPECT_EQ(printedDay(invocation, *pick.picked, "fa_IR"), "۲۰۲۷/۰۱/۰۳");
}

// The main window's calendars show the system only when the option names one; the command
// line refuses a system it does not know, and --native-format without --pick.
TEST(CalendarSystemGrid, TheMainWindowsCalendarsTakeTheOptionsSystem)
{
    const UsedLocale locale("fa_IR");
    const FixedToday today(2027, 1, 3);
    const auto read = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "dorvex");
        return Invocation::read(static_cast<int>(arguments.size()), arguments.data());
    };
    EXPECT_EQ(shownCalendarSystem(read({}), "fa_IR"), nullptr);
    const std::shared_ptr<const CalendarSystem> persian = shownCalendarSystem(read({ "--calendar-system", "locale" }), "fa_IR");
    ASSERT_NE(persian, nullptr);
    EXPECT_EQ(persian->kind(), Kind::persian);
    DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
    factory.setCalendarSystem(persian);
    Calendar& calendar = *factory.create();
    EXPECT_EQ(trimmedText(calendar.controls().monthLabel().text()), "دی");
    calendar.close();
    settle();
    EXPECT_THROW(read({ "--calendar-system", "julian" }), IException);
    EXPECT_THROW(read({ "--native-format", "y" }), IException);
    EXPECT_THROW(read({ "--pick", "--native-format", "y/jj" }), IException);
}

} // namespace
