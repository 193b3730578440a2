// Both windows under the fonts desktops give: every text fits its control, measured with the
// control's own font, and the windows keep their proportions.
#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "picker/DateEntry.h"
#include "platform/DateLocale.h"
#include "platform/IWindow.h"
#include "platform/PushButton.h"
#include "platform/Translation.h"
#include "platform/FontFit.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"
#include "support/FixedToday.h"
#include "support/CutTexts.h"
#include "support/FactoryCalendar.h"
#include "support/GuiHelpers.h"
#include "support/MainWindowDriver.h"
#include "support/UsedLocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the application's font, the calendar's locale and the program's language, and the
// windows' scale as start-up works it out; undoes it all afterwards.
struct Desktop {
    QFont before = QApplication::font();
    std::optional<UsedLocale> used;

    Desktop(const QString& family, int points, const std::string& locale)
    {
        QApplication::setFont(QFont(family, points));
        used.emplace(locale, UsedLocale::Scale::startUp);
    }
    ~Desktop()
    {
        used.reset();
        QApplication::setFont(before);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

struct FontCase {
    const char* family;
    int points;
    const char* locale;
};

TEST(FontSize, EveryTextFitsItsControlInBothWindowsAtAnyFont)
{
    std::vector<FontCase> cases;
    for (const char* family : { "DejaVu Sans", "Cantarell" }) {
        ASSERT_TRUE(QFontDatabase::families().contains(family)) << family << " is not installed";
        for (const int points : { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24 }) {
            for (const char* locale : { "en_US", "de_DE", "he_IL" })
                cases.push_back({ family, points, locale });
        }
    }
    const FixedToday today(2026, 9, 23); // September: a long month name in most languages
    for (const FontCase& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.points) + " pt, " + c.locale);
        const Desktop desktop(c.family, c.points, c.locale);
        MainWindowDriver mainWindow;
        CalendarDriver& open = mainWindow.selectDate();
        Calendar* const calendar = &open.calendar();
        EXPECT_EQ(cutTexts(*calendar->widget()), std::vector<std::string> {}) << "in the calendar";
        if (c.points <= 20) {
            const IRectangle frame = calendar->frameRect();
            EXPECT_LE(frame.width(), 1280);
            EXPECT_LE(frame.height(), 800) << "the calendar fits a 1280x800 screen";
        }
        // What --pick may add, and a typed date refused with its reason.
        calendar->showWeekNumbers().setPrompt(
            "Choose the day of the delivery. The depot is closed on Sundays and on public holidays.");
        ASSERT_TRUE(open.waitForKeyboard());
        open.type("2026-02-30");
        open.press(Qt::Key_Return);
        ASSERT_TRUE(calendar->typedDate().isOpen());
        EXPECT_EQ(cutTexts(*calendar->widget()), std::vector<std::string> {}) << "with week numbers, a prompt, a reason";
        open.press(Qt::Key_Escape);
        click(open.dayButton(DateValue(9, 28, 2026)));
        EXPECT_EQ(cutTexts(*mainWindow->widget()), std::vector<std::string> {}) << "in the main window";
    }
}

// Start-up leaves the calendar's bold texts until a calendar opens: the main window still
// starts at the scale every text of both windows gives, and the calendar opens at it.
TEST(FontSize, TheMainWindowStartsAtTheScaleOfEveryTextOfBothWindows)
{
    const FixedToday today(2026, 9, 23);
    for (const char* family : { "DejaVu Sans", "Cantarell" }) {
        for (const int points : { 8, 9, 11, 14, 18, 24 }) {
            for (const char* locale : { "en_US", "de_DE", "he_IL" }) {
                SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt, " + locale);
                const Desktop desktop(family, points, locale);
                std::vector<FontFit::Text> texts = Calendar::textsToFit(DateLocale::current());
                const std::vector<FontFit::Text> mainTexts = Dorvex::textsToFit();
                texts.insert(texts.end(), mainTexts.begin(), mainTexts.end());
                const SizeScale every = FontFit::scaleFor(texts);
                EXPECT_EQ(IWindow::sizeScale(), every);
                const FactoryCalendar open(DateValue(9, 23, 2026));
                EXPECT_EQ(IWindow::sizeScale(), every);
            }
        }
    }
}

// What start-up left for the calendar belongs to the scale it set: once another has been set,
// a calendar opens at that one.
TEST(FontSize, ACalendarKeepsAScaleSetAfterStartUp)
{
    const FixedToday today(2026, 9, 23);
    {
        const Desktop large("DejaVu Sans", 18, "en_US");
        ASSERT_GT(IWindow::sizeScale().factor(), 1.5);
    } // the design's scale again
    const FactoryCalendar open(DateValue(9, 23, 2026));
    EXPECT_EQ(IWindow::sizeScale(), SizeScale());
}

// At the design's font the windows are exactly as designed, in the languages with a catalog
// too; a larger font grows both by one factor, which keeps their proportions.
TEST(FontSize, TheDesignFontKeepsTheDesignAndALargerOneScalesItWhole)
{
    const FixedToday today(2026, 12, 17);
    const QFont design = QApplication::font();
    ASSERT_EQ(design.pointSizeF(), 9.0) << "the tests run at Qt's default font";
    for (const char* locale : { "en_US", "de_DE" }) {
        SCOPED_TRACE(locale);
        const Desktop desktop(design.family(), 9, locale);
        EXPECT_EQ(IWindow::sizeScale().factor(), 1.0);
    }
    const Desktop larger("DejaVu Sans", 18, "en_US");
    const double factor = IWindow::sizeScale().factor();
    EXPECT_GE(factor, 2.0);
    MainWindowDriver mainWindow;
    const Calendar& calendar = mainWindow.selectDate().calendar();
    const QSize calendarClient = calendar.widget()->size(), mainClient = mainWindow->widget()->size();
    EXPECT_NEAR(calendarClient.width(), 295 * factor, 1);
    EXPECT_NEAR(calendarClient.height(), 290 * factor, 1);
    EXPECT_NEAR(mainClient.width(), 373 * factor, 1);
    EXPECT_NEAR(mainClient.height(), 209 * factor, 1);
    const QRect firstDay = calendar.controls().buttonForCell(1).widget()->geometry();
    EXPECT_NEAR(firstDay.width(), 42 * factor, 1);
    EXPECT_NEAR(firstDay.height(), 30 * factor, 1);
    // Grown, it still opens wholly on the screen.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(calendar.widget()->frameGeometry()))
        << calendar.widget()->frameGeometry().x() << "," << calendar.widget()->frameGeometry().y();
    mainWindow->close();
}

} // namespace
