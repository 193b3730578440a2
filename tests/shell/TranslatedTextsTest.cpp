// Every text a user sees or hears, made by the code that shows it, in each language the
// program has a catalog for: it is no longer the English text, and it still says what it
// was filled with. And where a text sits in a control of fixed size, it fits.
#include "calendar/CalCtrl.h"
#include "core/DateValue.h"
#include "core/IException.h"
#include "picker/Calendar.h"
#include "picker/DateEntry.h"
#include "picker/DoneButton.h"
#include "picker/TimeRow.h"
#include "platform/FontFit.h"
#include "platform/TextField.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/Translation.h"
#include "platform/qt/DisplayLossWatch.h"
#include "platform/qt/PlatformStartGuard.h"
#include "shell/CalendarVariable.h"
#include "shell/DatePick.h"
#include "shell/Dorvex.h"
#include "shell/Invocation.h"
#include "shell/Startup.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/LocalZone.h"
#include "support/MainWindowDriver.h"
#include "support/PickRun.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace {

struct Shown {
    std::string what;
    std::string text;
    std::vector<std::string> holds; // what the text was filled with, or must name as written
};

// The calendar's arrows and today's spoken name, on 10 February 2016.
void calendarTexts(std::vector<Shown>& shown)
{
    const FixedToday today { 2016, 2, 10 };
    const FactoryCalendar open(DateValue(2, 10, 2016));
    const Calendar& calendar = open.calendar();
    const struct {
        const char* what;
        const PictureButton& button;
    } arrows[] = {
        { "previous month", calendar.controls().prevMonthButton() },
        { "next month", calendar.controls().nextMonthButton() },
        { "previous year", calendar.controls().prevYearButton() },
        { "next year", calendar.controls().nextYearButton() },
    };
    for (const auto& arrow : arrows) {
        const std::string name = arrow.button.widget()->accessibleName().toStdString();
        shown.push_back({ std::string(arrow.what) + " arrow", name, {} });
        shown.push_back({ std::string(arrow.what) + " tooltip", arrow.button.widget()->toolTip().toStdString(), { name } });
    }
    const PushButton& tenth = open.dayButton(DateValue(2, 10, 2016));
    shown.push_back({ "today", tenth.widget()->accessibleName().toStdString(), { "10 February 2016" } });
}

// What the ways straight to a date say: the keys of the month name and the year, and two
// reasons a typed date is refused, as the entry shows them. ("week %1" is Dutch as it stands.)
struct Refusal {
    std::string typed, reason;
    int heightNeeded;
};
std::vector<Refusal> refusals()
{
    const FixedToday today { 2016, 2, 10 };
    FactoryCalendar open(DateValue(2, 10, 2016));
    const Calendar& calendar = open.calendar();
    std::vector<Refusal> found;
    // The longest text the reasons repeat, and one that names no date at all.
    for (const char* typed : { "2016-02-30", "1234567890123456" }) {
        open.type(typed); // the first key opens the entry, which the rest go to
        open.press(Qt::Key_Return);
        found.push_back({ typed, calendar.typedDate().message()->text(), calendar.typedDate().message()->heightNeeded() });
        open.press(Qt::Key_Escape);
    }
    return found;
}

void directTexts(std::vector<Shown>& shown)
{
    {
        const FixedToday today { 2016, 2, 10 };
        const FactoryCalendar open(DateValue(2, 10, 2016));
        shown.push_back({ "month name", open.calendar().controls().monthLabel().accessibleDescription(), { "Alt+M" } });
        shown.push_back({ "year", open.calendar().controls().yearLabel().accessibleDescription(), { "Alt+Y" } });
    }
    for (const Refusal& refusal : refusals())
        shown.push_back({ "refused " + refusal.typed, refusal.reason, { refusal.typed.substr(0, 10) } });
}

// What the time's row says, in Berlin on the day its clocks skip 02:00 to 03:00: the field's
// name and keys, the button, a refused time's reason and a text that says no time.
struct TimeTexts {
    std::string fieldName, fieldKeys, done, reason, noTime;
    int reasonHeight, doneWidth, doneNeeds;
};
TimeTexts timeTexts()
{
    const LocalZone zone("Europe/Berlin");
    const FixedToday today { 2026, 3, 20 };
    FactoryCalendar open(DateValue(3, 29, 2026));
    Calendar& calendar = open.calendar();
    calendar.chooseTime(TimeOfDay(2, 30), 5);
    const TimeRow& row = *calendar.timeRow();
    TimeTexts texts;
    texts.fieldName = row.field().widget()->accessibleName().toStdString();
    texts.fieldKeys = row.field().widget()->accessibleDescription().toStdString();
    texts.done = row.doneButton().text();
    texts.doneWidth = row.doneButton().widget()->width();
    texts.doneNeeds = row.doneButton().widget()->fontMetrics().horizontalAdvance(QString::fromStdString(texts.done))
        + FontFit::buttonFrame();
    texts.reason = row.message().text();
    texts.reasonHeight = row.message().heightNeeded();
    row.field().setText("25:99");
    texts.noTime = row.message().text();
    return texts;
}

void timeRowTexts(std::vector<Shown>& shown)
{
    const TimeTexts texts = timeTexts();
    shown.push_back({ "the time's field", texts.fieldName, {} });
    shown.push_back({ "the time's keys", texts.fieldKeys, { "5" } });
    shown.push_back({ "Done", texts.done, {} });
    shown.push_back({ "a skipped time", texts.reason, { "02:30", "02:00", "03:00", "2026" } });
    shown.push_back({ "no time", texts.noTime, { "14:30" } });
}

// The --pick window's title, as the window is shown.
void pickTitle(std::vector<Shown>& shown)
{
    const FixedToday today { 2016, 2, 10 };
    Invocation invocation;
    invocation.mode = Invocation::Mode::pick;
    std::string title;
    const PickRun pick(invocation, [&title](QWidget& window) { title = window.windowTitle().toStdString(); });
    shown.push_back({ "title", title, { "02-10-16" } });
}

// "Chosen: ...", said with Select Date once a day is pressed.
void chosen(std::vector<Shown>& shown)
{
    const FixedToday today { 2016, 2, 10 };
    MainWindowDriver mainWindow;
    click(mainWindow.selectDate().dayButton(DateValue(2, 9, 2016)));
    settle();
    shown.push_back({ "chosen", mainWindow->selectDateButton().accessibleDescription(), { "9 February 2016" } });
}

// Each complaint about the command line, and the format check's details.
void commandLineTexts(std::vector<Shown>& shown)
{
    const struct {
        std::vector<const char*> arguments;
        std::vector<std::string> holds;
    } cases[] = {
        { { "--bogus" }, { "'bogus'" } },
        { { "--pick", "stray" }, { "'stray'" } },
        { { "--pick", "--date" }, { "'--date'" } },
        { { "--help=yes" }, { "'--help'" } },
        { { "--pick", "--date", "2015-02-30" }, { "--date", "'2015-02-30'" } },
        { { "--min", "2016-02-01" }, { "--min", "--pick" } },
        { { "--pick", "--min", "2016-03-01", "--max", "2016-02-01" }, { "--min", "2016-03-01", "--max", "2016-02-01" } },
        { { "--pick", "--date", "2016-01-01", "--min", "2016-02-01" }, { "--date", "2016-01-01", "--min", "--max" } },
        { { "--locale", "xx_YY" }, { "--locale", "'xx_YY'" } },
        { { "--pick", "--format", "%Q" }, { "--format '%Q'", "'%Q'" } },
        { { "--pick", "--format", "%99999d" }, { "--format '%99999d'", "'%99999d'" } },
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv { "dorvex" };
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string error = "no error";
        try {
            Invocation::read(static_cast<int>(argv.size()), argv.data());
        } catch (const IException& refused) {
            error = refused.text();
        }
        std::string what = "the error for";
        for (const char* argument : c.arguments)
            what += std::string(" ") + argument;
        shown.push_back({ what, error, c.holds });
    }
    shown.push_back({ "the help", Invocation::usage(),
        { "--pick", "--date DATE", "--format, --date-format FORMAT", "--title TEXT", "--min DATE", "--max DATE", "--locale NAME", "--help", "--version",
            "-platform offscreen", "%Y%m%d" } });
    try {
        DateValue(1, 1, 10000);
    } catch (const IException& error) {
        shown.push_back({ "a year outside the calendar", error.text(), { "10000" } });
    }
}

// The lines for a platform that cannot show a window.
void platformTexts(std::vector<Shown>& shown)
{
    {
        const PlatformStartGuard guard("dorvex", "bogus");
        shown.push_back({ "a platform that did not start", guard.failureLine(""), { "dorvex: ", "'bogus'", "'-platform offscreen'" } });
    }
    const char* const argv[] = { "dorvex", "-platform", "xcb", "-display", ":97.0" };
    std::string problem = "no problem";
    try {
        Application::checkDisplay(5, argv);
    } catch (const IException& error) {
        problem = error.text();
    }
    shown.push_back({ "an X display out of reach", problem, { "':97.0'", "'-platform offscreen'" } });
    const DisplayLossWatch watch("dorvex");
    shown.push_back({ "the X server gone", watch.lineFor("The X11 connection broke (error 1). Did the X11 server die?").value_or(""), { "dorvex: ", "X" } });
    shown.push_back({ "the Wayland compositor gone", watch.lineFor("The Wayland connection broke. Did the Wayland compositor die?").value_or(""), { "dorvex: ", "Wayland" } });
}

std::vector<Shown> textsAUserMeets()
{
    std::vector<Shown> shown;
    for (const auto& gather : { calendarTexts, directTexts, timeRowTexts, pickTitle, chosen, commandLineTexts, platformTexts })
        gather(shown);
    return shown;
}

// The language of each catalog, and English again afterwards.
void forEachLanguage(const std::function<void(const std::string&)>& check)
{
    for (const std::string& language : Translation::catalogs()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Translation::useLanguage(language));
        check(language);
    }
    Translation::useLanguage({});
}

TEST(TranslatedTexts, EveryTextAUserMeetsIsInTheLanguageWithWhatItWasFilledWith)
{
    const std::vector<Shown> english = textsAUserMeets();
    for (const Shown& text : english) {
        for (const std::string& held : text.holds)
            EXPECT_NE(text.text.find(held), std::string::npos) << text.what << ": " << text.text << " lacks " << held;
    }
    forEachLanguage([&](const std::string&) {
        const std::vector<Shown> shown = textsAUserMeets();
        ASSERT_EQ(shown.size(), english.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NE(shown[i].text, english[i].text) << shown[i].what << " is still English";
            for (const std::string& held : shown[i].holds)
                EXPECT_NE(shown[i].text.find(held), std::string::npos) << shown[i].what << ": " << shown[i].text << " lacks " << held;
        }
    });
}

// A window manager's title bar gives the title the window's width less its buttons: a window
// menu, minimise and close (the calendar asks for no maximise), about 24 pixels each, and a
// margin at either end. Qt's own bar on Wayland draws a maximise all the same (README).
constexpr int titleBarButtonsWidth = 3 * 24 + 2 * 8;

// The calendar's width as it is shown, at whatever size the font gives it.
int calendarWidth()
{
    const FactoryCalendar open(DateValue(2, 10, 2016));
    return open.calendar().widget()->width();
}

TEST(TranslatedTexts, TheLongestTitleFitsTheCalendarsTitleBar)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true); // as title bars draw it
    const QFontMetrics metrics(titleFont);
    std::string longest;
    forEachLanguage([&](const std::string&) {
        std::vector<Shown> shown;
        pickTitle(shown);
        if (metrics.horizontalAdvance(QString::fromStdString(shown.front().text)) > metrics.horizontalAdvance(QString::fromStdString(longest)))
            longest = shown.front().text;
    });
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(longest)), calendarWidth() - titleBarButtonsWidth) << longest;
}

TEST(TranslatedTexts, ATypedDatesReasonFitsItsTwoLines)
{
    const auto fits = [](const std::string&) {
        for (const Refusal& refusal : refusals())
            EXPECT_LE(refusal.heightNeeded, CalendarLayout::entryMessage.height()) << refusal.reason;
    };
    fits("en");
    forEachLanguage(fits);
}

TEST(TranslatedTexts, ASkippedTimesReasonFitsItsLinesAndDoneItsButton)
{
    const auto fits = [](const std::string&) {
        const TimeTexts texts = timeTexts();
        EXPECT_LE(texts.reasonHeight, CalendarLayout::timeMessage.height()) << texts.reason;
        EXPECT_LE(texts.doneNeeds, texts.doneWidth) << texts.done;
    };
    fits("en");
    forEachLanguage(fits);
}

// The message boxes size themselves to their texts: each button shows its whole name, and the
// box stays on the screen.
TEST(TranslatedTexts, TheMessageBoxesButtonsShowTheirWholeNames)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const auto inspect = [&screen](const std::string& language) {
        QTimer::singleShot(0, [&screen, language] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr) << language;
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << language;
            const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
            EXPECT_FALSE(buttons.isEmpty());
            for (QAbstractButton* button : buttons) {
                const QString name = QString(button->text()).remove('&');
                EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(name)) << language << ": " << name.toStdString();
            }
            box->close();
        });
    };
    forEachLanguage([&](const std::string& language) {
        inspect(language);
        MessageBox(nullptr).show(IException(translated("Dorvex",
            "Today's date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.")));
        inspect(language);
        MessageBox(nullptr).inform(translated("DateValue", "The local time is not available."));
    });
}

} // namespace
