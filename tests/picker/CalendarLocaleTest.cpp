/*
 * Checks that a locale settles the calendar's month name, weekday heads, first column, direction,
 * spoken dates and texts, and the order in which a typed date is read. The display tests pin
 * today, put a UsedLocale in force and only then build a FactoryCalendar, as the calendar has to
 * be made under the locale. The typed date tests need no window: they take a DateLocale by name
 * and hand its numeric pattern to a TypedDate.
 */
#include "calendar/CalCtrl.h"
#include "calendar/TypedDate.h"
#include "picker/Calendar.h"
#include "platform/ControlGroup.h"
#include "platform/DateLocale.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"
#include "support/UsedLocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <array>
#include <string>

namespace {

// A calendar made under the locale (as --locale or --pick make it), on 10 February 2016.
const DateValue tenthOfFebruary(2, 10, 2016);

DateValue february(int day)
{
    // DateValue takes month, day, year in that order, so swapped arguments would still compile.
    return DateValue(2, day, 2016);
}

std::string withoutLeadingSpaces(std::string text)
{
    // For text that is empty or all spaces the search finds nothing and returns npos, and erase
    // then removes everything, leaving an empty string.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

struct LocaleCase {
    const char* locale;
    // The cell depends on the locale's first weekday: Monday is cell 2 where weeks start on
    // Sunday, 1 where they start on Monday, and 3 where they start on Saturday, as in the ar_EG
    // row.
    int cellOfTheFirst; // 1 February 2016 was a Monday
    // Listed from the locale's own first weekday, not from Sunday, so the first entry heads the
    // first column.
    std::array<const char*, 7> heads;
    const char* month;
    bool rightToLeft;
    const char* tenthSpoken;
};

// Heads are the locale's narrow stand-alone day names: one letter or sign in every locale
// here, so they fit the 12-pixel head.
const LocaleCase localeCases[] = {
    { "C", 2, { "S", "M", "T", "W", "T", "F", "S" }, "February", false, "Wednesday 10 February 2016, today" },
    { "en_US", 2, { "S", "M", "T", "W", "T", "F", "S" }, "February", false, "Wednesday, February 10, 2016, today" },
    { "en_GB", 1, { "M", "T", "W", "T", "F", "S", "S" }, "February", false, "Wednesday, 10 February 2016, today" },
    { "de_DE", 1, { "M", "D", "M", "D", "F", "S", "S" }, "Februar", false, "Mittwoch, 10. Februar 2016, heute" },
    { "fr_FR", 1, { "L", "M", "M", "J", "V", "S", "D" }, "février", false, "mercredi 10 février 2016, aujourd'hui" },
    { "ja_JP", 2, { "日", "月", "火", "水", "木", "金", "土" }, "2月", false, "2016年2月10日水曜日、今日" },
    { "he_IL", 2, { "א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "ש׳" }, "פברואר", true, "יום רביעי, 10 בפברואר 2016, היום" },
    { "ar_EG", 3, { "س", "ح", "ن", "ث", "ر", "خ", "ج" }, "فبراير", true, "الأربعاء، ١٠ فبراير ٢٠١٦، اليوم" },
};

TEST(CalendarLocale, TheLocaleNamesTheMonthHeadsTheColumnsAndSetsTheDirection)
{
    for (const LocaleCase& expected : localeCases) {
        SCOPED_TRACE(expected.locale);
        const FixedToday today(2016, 2, 10);
        const UsedLocale used(expected.locale);
        const FactoryCalendar local(tenthOfFebruary);
        const Calendar& calendar = local.calendar();
        EXPECT_EQ(calendar.calCtrl().cellOf(DateValue(2, 1, 2016)), expected.cellOfTheFirst);
        // Labels are numbered from 1 and the array from 0; at() throws should the two ever differ
        // in length.
        for (int label = 1; label <= Calendar::weekdayCount; ++label)
            EXPECT_EQ(calendar.controls().weekdayLabel(label).text(), expected.heads.at(static_cast<std::size_t>(label - 1))) << label;
        // The label's text may be padded with spaces in front, so just the name itself is
        // compared.
        EXPECT_EQ(withoutLeadingSpaces(calendar.controls().monthLabel().text()), expected.month);
        // The cell shows Western digits in each of these locales, even for ar_EG, whose spoken
        // name for the same day uses Arabic ones.
        EXPECT_EQ(local.dayButton(february(10)).text(), "10");
        EXPECT_EQ(local.dayButton(february(10)).widget()->accessibleName().toStdString(), expected.tenthSpoken);
        // Right to left, the previous month's arrow lies right of the next month's.
        const int previous = calendar.controls().prevMonthButton().widget()->x(), next = calendar.controls().nextMonthButton().widget()->x();
        EXPECT_EQ(previous > next, expected.rightToLeft);
        // The 1st and 2nd lie side by side in the first row in all three week layouts, so their x
        // positions alone tell the direction.
        EXPECT_EQ(local.dayButton(february(1)).widget()->x() > local.dayButton(february(2)).widget()->x(), expected.rightToLeft);
    }
}

TEST(CalendarLocale, TheCalendarsOwnTextsComeFromTheUsersCatalog)
{
    const FixedToday today(2016, 2, 10);
    const UsedLocale used("de_DE");
    const FactoryCalendar german(tenthOfFebruary);
    EXPECT_EQ(german.calendar().controls().prevMonthButton().widget()->accessibleName(), "Vorheriger Monat");
    // The key named in the tip is translated along with the rest of the text.
    EXPECT_EQ(german.calendar().controls().nextYearButton().widget()->toolTip(), "Nächstes Jahr (Umschalt+Bild ab)");
    EXPECT_EQ(german.calendar().grid().name(), "Februar 2016");
}

TEST(CalendarLocale, TheShortDateGivesTheOrderATypedDateIsReadIn)
{
    const struct {
        const char* locale;
        const char* pattern;
        const char* shortDate; // 17 December 2026
        const char* typed; // 14 March 1985
        // What reading the locale's own short date gives: twoDigitYear where the pattern ends in
        // yy, date where it has yyyy.
        TypedDate::Verdict shortDateRead;
    } cases[] = {
        { "de_DE", "dd.MM.yy", "17.12.26", "14.03.1985", TypedDate::Verdict::twoDigitYear },
        { "en_US", "M/d/yy", "12/17/26", "3/14/1985", TypedDate::Verdict::twoDigitYear },
        { "en_GB", "dd/MM/yyyy", "17/12/2026", "14/3/1985", TypedDate::Verdict::date },
        { "ja_JP", "yyyy/MM/dd", "2026/12/17", "1985/3/14", TypedDate::Verdict::date },
        { "C", "MM-dd-yy", "12-17-26", "03-14-1985", TypedDate::Verdict::twoDigitYear },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const DateLocale locale = DateLocale::named(c.locale).value();
        EXPECT_EQ(locale.numericDatePattern(), c.pattern);
        EXPECT_EQ(locale.shortDate(DateValue(12, 17, 2026)), c.shortDate);
        const TypedDate typed(locale.numericDatePattern());
        // The pattern fixes the order of the parts, not their width: a four-digit year is read
        // under a yy pattern, and 3 without a leading zero under MM.
        EXPECT_EQ(typed.read(c.typed).date, DateValue(3, 14, 1985));
        const TypedDate::Reading own = typed.read(locale.shortDate(DateValue(12, 17, 2026)));
        EXPECT_EQ(own.verdict, c.shortDateRead);
        // A two-digit year leaves the century open, so the date is compared only where the verdict
        // is a full date.
        if (c.shortDateRead == TypedDate::Verdict::date) {
            EXPECT_EQ(own.date, DateValue(12, 17, 2026));
        }
    }
}

// Whatever the toolkit's short date looks like, quoted words, right-to-left marks or a
// month's name, the form the hints show reads back as the day.
TEST(CalendarLocale, EveryLocalesTypedFormReadsBack)
{
    // The first and last supported days, and 4 March 1985, whose day and month are both below 13:
    // read in the wrong order it would still be a valid date, but 3 April.
    const DateValue days[] = { DateValue(1, 1, 1000), DateValue(3, 4, 1985), DateValue(12, 31, 9999) };
    for (const QLocale& toolkit : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const std::optional<DateLocale> locale = DateLocale::named(toolkit.name().toStdString());
        // Stops the test on an unknown name, as the lines below dereference the optional.
        ASSERT_TRUE(locale) << toolkit.name().toStdString();
        const TypedDate typed(locale->numericDatePattern());
        for (const DateValue day : days) {
            SCOPED_TRACE(locale->name() + " " + locale->numericDatePattern() + " " + typed.localeForm(day));
            EXPECT_EQ(typed.read(typed.localeForm(day)).date, day);
        }
    }
}

TEST(CalendarLocale, RightToLeftTheArrowKeysMoveAsTheyPoint)
{
    const FixedToday today(2016, 2, 10);
    const UsedLocale used("he_IL");
    const FactoryCalendar hebrew(tenthOfFebruary);
    QWidget* tenth = hebrew.dayButton(february(10)).widget();
    // The focus may arrive only after some events, and the first key needs the 10th to have it, so
    // the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tenth->hasFocus(); }));
    QTest::keyClick(tenth, Qt::Key_Right); // towards the 9th, which lies to the right
    EXPECT_TRUE(hebrew.dayButton(february(9)).widget()->hasFocus());
    // The first Left goes back from the 9th to the 10th and the second on to the 11th, so Left is
    // checked as the step forward in time.
    QTest::keyClick(hebrew.dayButton(february(9)).widget(), Qt::Key_Left);
    QTest::keyClick(hebrew.dayButton(february(10)).widget(), Qt::Key_Left);
    EXPECT_TRUE(hebrew.dayButton(february(11)).widget()->hasFocus());
}

} // namespace
