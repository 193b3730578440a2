// Both windows on the screen the run is given (DORVEX_TEST_SCREEN_FILE, QT_FONT_DPI): wholly
// on its available area, every text whole; as designed wherever the design, grown by the
// windows' scale, fits. ctest runs this once for each screen and font DPI of its table.
#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "picker/CalendarLayout.h"
#include "picker/YearChooser.h"
#include "picker/DateEntry.h"
#include "platform/DateLocale.h"
#include "platform/Application.h"
#include "platform/IFrameWindow.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "platform/Translation.h"
#include "shell/CalendarVariable.h"
#include "shell/DatePick.h"
#include "shell/Dorvex.h"
#include "shell/Invocation.h"
#include "shell/Startup.h"
#include "support/CutTexts.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/MainWindowDriver.h"
#include "support/PickRun.h"
#include "support/UsedLocale.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <string>
#include <vector>

namespace {

constexpr IFrameWindow::Decorations decorations = IFrameWindow::nominalDecorations;

QRect available()
{
    return QApplication::primaryScreen()->availableGeometry();
}

// The frame wholly on the available area: from its corner, the client with its nominal
// decorations around it, as the windows measure their frames.
void expectOnScreen(const QWidget& client, const char* what)
{
    const QRect frame(client.frameGeometry().topLeft(),
        client.size() + QSize(decorations.left + decorations.right, decorations.top + decorations.bottom));
    EXPECT_TRUE(available().contains(frame))
        << what << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
        << " on " << available().width() << "x" << available().height();
}

// Where the designed client, grown by the scale, fits the room, the window is exactly that;
// where it does not, it gave way in that direction.
void expectDesignWhereItFits(const QWidget& window, ISize designed, const char* what)
{
    const ISize grown = IWindow::sizeScale()(designed);
    const QSize room = available().size() - QSize(decorations.left + decorations.right, decorations.top + decorations.bottom);
    const QSize client = window.size();
    if (grown.width <= room.width())
        EXPECT_EQ(client.width(), grown.width) << what << ": the design's width fits";
    else
        EXPECT_LT(client.width(), grown.width) << what;
    if (grown.height <= room.height())
        EXPECT_EQ(client.height(), grown.height) << what << ": the design's height fits";
    else
        EXPECT_LT(client.height(), grown.height) << what;
}

TEST(SmallScreen, TheMainWindowAndItsCalendarLieOnTheScreenWithEveryTextWhole)
{
    const FixedToday today(2026, 9, 23); // September: a long month name in most languages
    for (const char* locale : { "en_US", "de_DE", "he_IL" }) {
        SCOPED_TRACE(locale);
        const UsedLocale language(locale, UsedLocale::Scale::startUp);
        MainWindowDriver mainWindow;
        expectOnScreen(*mainWindow->widget(), "the main window");
        expectDesignWhereItFits(*mainWindow->widget(), { 373, 209 }, "the main window");
        EXPECT_EQ(cutTexts(*mainWindow->widget()), std::vector<std::string> {}) << "in the main window";

        CalendarDriver& open = mainWindow.selectDate();
        Calendar* const calendar = &open.calendar();
        expectOnScreen(*calendar->widget(), "its calendar");
        expectDesignWhereItFits(*calendar->widget(), { 295, 290 }, "its calendar");
        EXPECT_EQ(cutTexts(*calendar->widget()), std::vector<std::string> {}) << "in the calendar";

        // A typed date refused with its reason, then the year being typed.
        ASSERT_TRUE(open.waitForKeyboard());
        open.type("2026-02-30");
        open.press(Qt::Key_Return);
        ASSERT_TRUE(calendar->typedDate().isOpen());
        EXPECT_EQ(cutTexts(*calendar->widget()), std::vector<std::string> {}) << "with a reason";
        open.press(Qt::Key_Escape);
        open.press(Qt::Key_Y, Qt::AltModifier);
        ASSERT_TRUE(calendar->yearChooser().isOpen());
        EXPECT_EQ(cutTexts(*calendar->widget()), std::vector<std::string> {}) << "with the year's field";
        open.press(Qt::Key_Escape);

        click(open.dayButton(DateValue(9, 28, 2026)));
        EXPECT_EQ(mainWindow->yyyymmddField().text(), "20260928") << "a day still chooses";
        EXPECT_EQ(cutTexts(*mainWindow->widget()), std::vector<std::string> {}) << "showing the day";
    }
}

TEST(SmallScreen, APickWithWeekNumbersLiesOnTheScreenAndADayStillChooses)
{
    const FixedToday today(2026, 9, 23);
    for (const char* locale : { "en_US", "de_DE", "he_IL" }) {
        SCOPED_TRACE(locale);
        const UsedLocale language(locale, UsedLocale::Scale::startUp);
        IWindow::setSizeScale(windowScale(false)); // as --pick measures
        Invocation invocation;
        invocation.mode = Invocation::Mode::pick;
        invocation.weekNumbers = true;
        const PickRun pick(invocation, [](QWidget& window) {
            expectOnScreen(window, "the pick's calendar");
            expectDesignWhereItFits(window, { 295 + CalendarLayout::weekColumnWidth, 290 }, "the pick's calendar");
            EXPECT_EQ(cutTexts(window), std::vector<std::string> {}) << "with week numbers";
            // September's 28th: the one day of that number the month shows.
            QAbstractButton* day = nullptr;
            for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->text() == "28")
                    day = button;
            }
            if (day)
                QTest::mouseClick(day, Qt::LeftButton);
            else
                ADD_FAILURE() << "no day 28 to click";
        });
        EXPECT_EQ(pick.picked, DateValue(9, 28, 2026));
    }
}

} // namespace
