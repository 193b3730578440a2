// Draws the windows offscreen into PNG files: `dorvex_screenshots <folder>`. The clock is
// pinned to 16 December 2026 so that the pictures come out the same every time.
#include "calendar/MarksFile.h"
#include "calendar/CalendarSystem.h"
#include "core/Clock.h"
#include "picker/Calendar.h"
#include "picker/MonthChooser.h"
#include "platform/Application.h"
#include "platform/ChoiceList.h"
#include "platform/StaticText.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "platform/DateLocale.h"
#include "platform/Translation.h"
#include "shell/Startup.h"
#include "support/DesktopPalettes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <cstdlib>
#include <ctime>

namespace {
bool save(const IWindow& window, const QString& path)
{
    QApplication::processEvents();
    // The pictures are committed: the tightest compression keeps them small.
    constexpr int smallestFile = 0;
    const bool saved = window.widget()->grab().save(path, "PNG", smallestFile);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

// Keys as a user types them, to whatever has the focus.
void type(const QString& keys)
{
    for (const QChar key : keys) {
        const int code = key.isDigit() ? Qt::Key_0 + key.digitValue() : key.unicode();
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
        QApplication::sendEvent(QApplication::focusWidget(), &down);
    }
    QApplication::processEvents();
}

// The window with the popup open over it, as the screen shows them together.
bool saveWithPopup(const IWindow& window, const QWidget& popup, const QString& path)
{
    QApplication::processEvents();
    QPixmap picture = window.widget()->grab();
    const QPoint offset = popup.mapToGlobal(QPoint()) - window.widget()->mapToGlobal(QPoint());
    // Grown to hold the popup where it reaches past the window; in the window's pixels, which
    // at a scale are more than its size.
    const QSize size = picture.deviceIndependentSize().toSize().expandedTo(
        QSize(offset.x() + popup.width(), offset.y() + popup.height()));
    QPixmap whole(size * picture.devicePixelRatio());
    whole.setDevicePixelRatio(picture.devicePixelRatio());
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.drawPixmap(0, 0, picture);
    painter.drawPixmap(offset, const_cast<QWidget&>(popup).grab());
    painter.end();
    constexpr int smallestFile = 0;
    const bool saved = whole.save(path, "PNG", smallestFile);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

void press(const IWindow& button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        static_cast<QAbstractButton*>(button.widget())->click();
}
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" DORVEX_SCREENSHOT_SCREEN, 0);
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::setFixedTime(1797422400); // 16 December 2026, noon UTC
    Application application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs");

    auto mainWindow = buildMainWindow();
    mainWindow->show();
    bool ok = save(*mainWindow, folder + "/main-window.png");

    press(mainWindow->selectDateButton());
    const Calendar& calendar = *mainWindow->calendarVariable().heldPart();
    ok = save(calendar, folder + "/calendar-today.png") && ok;

    // Today (the 16th) marked, and the keyboard on the 22nd.
    calendar.widget()->activateWindow();
    QApplication::setActiveWindow(calendar.widget());
    calendar.controls().buttonForCell(24).widget()->setFocus();
    ok = save(calendar, folder + "/calendar-focus.png") && ok;
    calendar.controls().buttonForCell(24).widget()->clearFocus();

    press(calendar.controls().prevYearButton(), 11);
    press(calendar.controls().prevMonthButton(), 10);
    ok = save(calendar, folder + "/calendar-february-2015.png") && ok;

    mainWindow->close();

    // The calendar as desktops set it up: GNOME's font, a 16 pt font, a dark theme and a
    // high-contrast inverse one; today marked and the keyboard on the 22nd.
    const QFont designFont = QApplication::font();
    const QPalette designPalette = QApplication::palette();
    const struct {
        const char* name;
        QFont font;
        QPalette palette;
    } looks[] = {
        { "gnome-font", QFont("Cantarell", 11), designPalette },
        { "16pt", QFont(designFont.family(), 16), designPalette },
        { "dark", QFont("Cantarell", 11), DesktopPalettes::dark() },
        { "high-contrast", designFont, DesktopPalettes::highContrastInverse() },
    };
    for (const auto& look : looks) {
        QApplication::setFont(look.font);
        QApplication::setPalette(look.palette);
        IWindow::setSizeScale(windowScale(false));
        DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
        Calendar& shown = *factory.create();
        shown.widget()->activateWindow();
        QApplication::setActiveWindow(shown.widget());
        shown.controls().buttonForCell(24).widget()->setFocus();
        ok = save(shown, folder + "/look-" + look.name + ".png") && ok;
        shown.close();
        QApplication::processEvents();
    }
    QApplication::setFont(designFont);
    QApplication::setPalette(designPalette);
    IWindow::setSizeScale(SizeScale());

    // Marks and closed days under the default and a dark look: Sundays and 24 December
    // closed, notes on three days, the keyboard on the 22nd.
    {
        DayRules rules;
        rules.disabled.addWeekdays(DisabledDays::weekdaysFrom("sun"));
        rules.disabled.addDates(DisabledDays::datesFrom("2026-12-24"));
        rules.marks = std::make_shared<const DayMarks>(MarksFile::parse(
            "2026-12-18 Report due\n2026-12-25 Christmas Day\n2026-12-31 New Year's Eve\n", "'marks'"));
        const struct {
            const char* name;
            QFont font;
            QPalette palette;
        } marked[] = {
            { "marks", designFont, designPalette },
            { "marks-dark", QFont("Cantarell", 11), DesktopPalettes::dark() },
        };
        for (const auto& look : marked) {
            QApplication::setFont(look.font);
            QApplication::setPalette(look.palette);
            IWindow::setSizeScale(windowScale(false));
            DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
            Calendar& shown = *factory.create();
            shown.setDayRules(rules);
            shown.widget()->activateWindow();
            QApplication::setActiveWindow(shown.widget());
            shown.controls().buttonForCell(24).widget()->setFocus();
            ok = save(shown, folder + "/" + look.name + ".png") && ok;
            shown.close();
            QApplication::processEvents();
        }
        QApplication::setFont(designFont);
        QApplication::setPalette(designPalette);
        IWindow::setSizeScale(SizeScale());
    }

    // The ways straight to a date, in --pick: a date being typed, the list of months, and the
    // week numbers under a prompt.
    {
        DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
        Calendar& typing = *factory.create();
        typing.widget()->activateWindow();
        QApplication::setActiveWindow(typing.widget());
        typing.controls().buttonForCell(18).widget()->setFocus();
        type("1985-03-14");
        ok = save(typing, folder + "/typed-date.png") && ok;
        typing.close();

        Calendar& listing = *factory.create();
        listing.widget()->activateWindow();
        QApplication::setActiveWindow(listing.widget());
        QWidget* monthName = listing.controls().monthLabel().widget();
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(monthName->rect().center()),
            QPointF(monthName->mapToGlobal(monthName->rect().center())), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(monthName, &click);
        // On the way to March, as the README's mouse path goes: December stays marked.
        auto& months = *static_cast<QMenu*>(listing.monthChooser().list()->widget());
        months.setActiveAction(months.actions().at(2));
        ok = saveWithPopup(listing, *listing.monthChooser().list()->widget(), folder + "/month-list.png") && ok;
        listing.monthChooser().list()->widget()->close();
        listing.close();

        Calendar& weeks = *factory.create();
        weeks.showWeekNumbers().setPrompt("Choose the day of the delivery. The depot is closed on Sundays.");
        ok = save(weeks, folder + "/week-numbers.png") && ok;
        weeks.close();
        QApplication::processEvents();
    }

    // --pick in German, Hebrew, Japanese and Arabic, on 10 February 2016.
    for (const char* locale : { "de_DE", "he_IL", "ja_JP", "ar_EG" }) {
        DateLocale::setCurrent(*DateLocale::named(locale));
        Translation::useLanguage(DateLocale::current().language());
        DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
        Calendar& picker = *factory.create();
        picker.showDay(DateValue(2, 10, 2016));
        ok = save(picker, folder + "/pick-" + locale + ".png") && ok;
        picker.close();
    }

    // Other calendar systems on 16 December 2026, as --pick shows them in their locales; the
    // Hebrew one with its leap year's 13 months listed.
    const struct {
        const char* locale;
        CalendarSystem::Kind kind;
        const char* file;
        bool list;
    } systems[] = {
        { "fa_IR", CalendarSystem::Kind::persian, "system-persian-fa_IR", false },
        { "th_TH", CalendarSystem::Kind::buddhist, "system-buddhist-th_TH", false },
        { "he_IL", CalendarSystem::Kind::hebrew, "system-hebrew-he_IL", true },
        { "ar_SA", CalendarSystem::Kind::islamicUmalqura, "system-umalqura-ar_SA", false },
    };
    for (const auto& system : systems) {
        DateLocale::setCurrent(*DateLocale::named(system.locale));
        Translation::useLanguage(DateLocale::current().language());
        DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
        Calendar& picker = *factory.create();
        picker.setCalendarSystem(std::make_shared<const CalendarSystem>(system.kind, system.locale));
        picker.showDay(DateValue(12, 16, 2026));
        if (!system.list) {
            ok = save(picker, folder + "/" + system.file + ".png") && ok;
        } else {
            picker.widget()->activateWindow();
            QApplication::setActiveWindow(picker.widget());
            QWidget* monthName = picker.controls().monthLabel().widget();
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(monthName->rect().center()),
                QPointF(monthName->mapToGlobal(monthName->rect().center())), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(monthName, &click);
            ok = saveWithPopup(picker, *picker.monthChooser().list()->widget(), folder + "/" + system.file + ".png") && ok;
            picker.monthChooser().list()->widget()->close();
        }
        picker.close();
    }
    return ok ? 0 : 1;
}
