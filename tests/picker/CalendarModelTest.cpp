// Seeded random runs of mouse, wheel and key input against one rule: the keyboard stands only
// on a day that can be chosen, and a choice is the date of the cell pressed, in the month
// shown, within the range.
#include "calendar/CalCtrl.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "picker/Calendar.h"
#include "platform/DateLocale.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaEnum>
#include <QTest>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Setting {
    const char* locale;
    bool ranged; // --min 2026-11-10 --max 2027-03-15
    std::chrono::weekday firstDay;
    bool rightToLeft;
};

void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.locale << (setting.ranged ? " ranged" : " whole");
}

const DateRange narrowRange { DateValue(11, 10, 2026), DateValue(3, 15, 2027) };

// Beside keys, the wheel and clicks, the direct ways to a date: a date typed in the grid and
// Enter, Ctrl+Home, a month from the list, the year's field stepped and closed.
enum class Kind { key, wheel, arrow, cell, typed, today, monthList, yearField };

struct Input {
    Kind kind;
    Qt::Key key { Qt::Key_unknown };
    Qt::KeyboardModifiers modifiers { Qt::NoModifier };
    int wheelUnits { 0 }; // 120 a notch, up positive
    int number { 0 }; // the arrow (0 to 3), the cell (1 to 37), the month (1 to 12) or the year's steps
    std::string text {}; // a typed date
    bool undo { false }; // the list or the field closed with Escape

    std::string describe() const
    {
        std::ostringstream text;
        switch (kind) {
        case Kind::key: text << "key " << QMetaEnum::fromType<Qt::Key>().valueToKey(key) << (modifiers ? "+shift" : ""); break;
        case Kind::wheel: text << "wheel " << (wheelUnits < 0 ? "down" : "up") << (modifiers ? "+shift" : ""); break;
        case Kind::arrow: text << "click arrow " << number; break;
        case Kind::cell: text << "click cell " << number; break;
        case Kind::typed: text << "type " << this->text << " and Enter"; break;
        case Kind::today: text << "Ctrl+Home"; break;
        case Kind::monthList: text << "month list " << number << (undo ? " then Escape" : ""); break;
        case Kind::yearField: text << "year field " << number << " steps" << (undo ? " then Escape" : ""); break;
        }
        return text.str();
    }
};

const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 14> keys { {
    { Qt::Key_Left, Qt::NoModifier },
    { Qt::Key_Right, Qt::NoModifier },
    { Qt::Key_Up, Qt::NoModifier },
    { Qt::Key_Down, Qt::NoModifier },
    { Qt::Key_PageUp, Qt::NoModifier },
    { Qt::Key_PageDown, Qt::NoModifier },
    { Qt::Key_PageUp, Qt::ShiftModifier },
    { Qt::Key_PageDown, Qt::ShiftModifier },
    { Qt::Key_Home, Qt::NoModifier },
    { Qt::Key_End, Qt::NoModifier },
    { Qt::Key_Tab, Qt::NoModifier },
    { Qt::Key_Backtab, Qt::ShiftModifier },
    { Qt::Key_Return, Qt::NoModifier },
    { Qt::Key_Space, Qt::NoModifier },
} };

Input randomInput(std::mt19937& random)
{
    // Weighted so that runs mostly browse, and a choice (which closes the window) comes
    // every few dozen inputs.
    std::discrete_distribution<int> kind { 14, 4, 4, 3, 1, 1, 1, 1 };
    switch (const int chosen = kind(random)) {
    case 0: {
        const auto& [key, modifiers] = keys.at(std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random));
        return { Kind::key, key, modifiers };
    }
    case 1: {
        const bool down = std::bernoulli_distribution()(random);
        const bool shift = std::bernoulli_distribution(0.3)(random);
        return { Kind::wheel, Qt::Key_unknown, shift ? Qt::ShiftModifier : Qt::NoModifier, down ? -120 : 120 };
    }
    case 2: return { Kind::arrow, Qt::Key_unknown, Qt::NoModifier, 0, std::uniform_int_distribution(0, 3)(random) };
    case 3:
        return { Kind::cell, Qt::Key_unknown, Qt::NoModifier, 0,
            std::uniform_int_distribution(1, CalCtrl::cellCount)(random) };
    case 4: {
        // Near the range and the supported dates' ends, with days a month may not have.
        const int year = std::uniform_int_distribution(0, 3)(random) == 0 ? std::uniform_int_distribution(999, 10000)(random)
                                                                         : std::uniform_int_distribution(2025, 2028)(random);
        char text[32];
        std::snprintf(text, sizeof text, "%d-%02d-%02d", year, std::uniform_int_distribution(1, 13)(random),
            std::uniform_int_distribution(1, 31)(random));
        return { Kind::typed, Qt::Key_unknown, Qt::NoModifier, 0, 0, text };
    }
    case 5: return { Kind::today };
    default:
        return { chosen == 6 ? Kind::monthList : Kind::yearField, Qt::Key_unknown, Qt::NoModifier, 0,
            chosen == 6 ? std::uniform_int_distribution(1, 12)(random) : std::uniform_int_distribution(-3, 3)(random), {},
            std::bernoulli_distribution(0.2)(random) };
    }
}

// A calendar as --pick opens one, watched for its choice and its end. Today is the day it
// starts on, so the far years open without a thousand steps.
class Picker {
public:
    Picker(DateValue start, const DateRange& range)
        : m_today(start.year(), start.month(), start.day())
        , m_calendar(*m_factory.create())
    {
        m_calendar.showDay(range.clamp(start));
        m_calendar.setRange(range);
        m_watch.onEvent = [this](const INotificationEvent& event) {
            if (event.notificationId() == Calendar::CalDateSelected)
                m_choices.push_back(m_calendar.chosenDate());
            else if (event.notificationId() == NotifierBase::deletingId)
                m_gone = true;
        };
        m_watch.startWatching(m_calendar);
        m_calendar.widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_calendar.widget(); }));
    }
    ~Picker()
    {
        if (!m_gone && !m_calendar.isClosed())
            m_calendar.close();
        settle();
    }
    Picker(const Picker&) = delete;
    Picker& operator=(const Picker&) = delete;

    bool isOpen() const { return !m_gone && !m_calendar.isClosed(); }
    Calendar& calendar() const { return m_calendar; }
    const std::vector<std::optional<DateValue>>& choices() const { return m_choices; }

    // The day button with the keyboard's focus; 0 for none.
    int focusedCell() const
    {
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
            if (m_calendar.buttonForCell(cell).hasFocus())
                return cell;
        }
        return 0;
    }
    // The date a cell shows, read from the window as a user reads it: the day on the button,
    // the year under the grid, the month the grid is named by; none for a blank cell.
    std::optional<DateValue> shownDate(int cell) const
    {
        const std::string text = m_calendar.buttonForCell(cell).text();
        const DateValue month = m_calendar.calCtrl().date();
        if (text.find_first_not_of(' ') == std::string::npos
            || m_calendar.yearLabel().text() != std::to_string(month.year()))
            return std::nullopt;
        return DateValue(month.month(), std::stoi(text), month.year());
    }

    void send(const Input& input)
    {
        switch (input.kind) {
        case Kind::key: press(input.key, input.modifiers); break;
        case Kind::wheel: turnWheel(m_calendar, input.wheelUnits, input.modifiers); break;
        case Kind::arrow: {
            const std::array<PictureButton*, 4> arrows { &m_calendar.prevMonthButton(), &m_calendar.nextMonthButton(),
                &m_calendar.prevYearButton(), &m_calendar.nextYearButton() };
            click(*arrows.at(static_cast<std::size_t>(input.number)));
            break;
        }
        case Kind::cell: click(m_calendar.buttonForCell(input.number)); break;
        case Kind::typed:
            for (const char c : input.text)
                QTest::keyClicks(QApplication::focusWidget(), QString(QChar(c)));
            press(Qt::Key_Return);
            break;
        case Kind::today: press(Qt::Key_Home, Qt::ControlModifier); break;
        case Kind::monthList:
            click(m_calendar.monthLabel());
            if (QWidget* list = QApplication::activePopupWidget()) {
                // From the month shown, up or down to the one wanted; a disabled one is passed over.
                const int shown = m_calendar.calCtrl().date().month();
                for (int i = 0; i < std::abs(input.number - shown); ++i)
                    QTest::keyClick(list, input.number < shown ? Qt::Key_Up : Qt::Key_Down);
                QTest::keyClick(list, input.undo ? Qt::Key_Escape : Qt::Key_Return);
                settle();
            }
            break;
        case Kind::yearField:
            press(Qt::Key_Y, Qt::AltModifier);
            for (int i = 0; i < std::abs(input.number); ++i)
                press(input.number < 0 ? Qt::Key_Down : Qt::Key_Up);
            press(input.undo ? Qt::Key_Escape : Qt::Key_Return);
            break;
        }
    }

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_calendar.widget(), key, modifiers);
    }

    FixedToday m_today;
    DorvexCalendarFactoryFactory m_factory { 15000 };
    Calendar& m_calendar;
    Recorder m_watch;
    std::vector<std::optional<DateValue>> m_choices;
    bool m_gone { false };
};

DateValue startOf(std::mt19937& random, bool ranged)
{
    // Month ends, a leap day and the supported dates' ends, or any day of the range.
    static const DateValue starts[] = { DateValue(12, 31, 2026), DateValue(1, 31, 2027), DateValue(2, 29, 2024),
        DateValue(3, 31, 2027), DateValue(11, 10, 2026), DateValue(12, 17, 2026), DateValue(1, 5, 1000),
        DateValue(12, 20, 9999) };
    if (ranged && std::bernoulli_distribution()(random)) {
        DateValue day = narrowRange.first;
        day.addDays(std::uniform_int_distribution(0, 125)(random));
        return day;
    }
    // A range's calendar opens clamped to it, stepped there from today: not from the far years.
    const std::size_t last = std::size(starts) - (ranged ? 3 : 1);
    return starts[std::uniform_int_distribution<std::size_t>(0, last)(random)];
}

// One seed's run of `inputCount` inputs; a new calendar opens whenever one closes. Answers
// the first break of the rule, with the inputs that led to it.
std::optional<std::string> brokenRule(unsigned seed, const Setting& setting, int inputCount)
{
    std::mt19937 random(seed);
    const DateRange range = setting.ranged ? narrowRange : DateRange();
    std::vector<std::string> history;
    auto picker = std::make_unique<Picker>(startOf(random, setting.ranged), range);
    for (int step = 0; step < inputCount; ++step) {
        const Input input = randomInput(random);
        history.push_back(input.describe());
        const auto fail = [&](const std::string& what) {
            std::string text = "seed " + std::to_string(seed) + ", input " + std::to_string(step + 1) + ": " + what
                + "\n  last inputs:";
            for (std::size_t i = history.size() > 8 ? history.size() - 8 : 0; i < history.size(); ++i)
                text += " [" + history[i] + "]";
            return text;
        };

        // What the input presses, if it presses a day: the cell clicked, or the focused one
        // for Enter and Space.
        int pressedCell = input.kind == Kind::cell ? input.number : 0;
        if (input.kind == Kind::key && (input.key == Qt::Key_Return || input.key == Qt::Key_Space))
            pressedCell = picker->focusedCell();
        std::optional<DateValue> pressedDate = pressedCell ? picker->shownDate(pressedCell) : std::nullopt;
        const bool choosable = pressedDate && range.contains(*pressedDate)
            && picker->calendar().buttonForCell(pressedCell).isEnabled();

        picker->send(input);

        const auto& choices = picker->choices();
        if (choices.size() > 1)
            return fail("one press made " + std::to_string(choices.size()) + " choices");
        if (choices.size() == 1) {
            const std::optional<DateValue> chosen = choices.front();
            if (!choosable)
                return fail("chose " + (chosen ? chosen->asString() : "nothing") + " from a cell that holds no day to choose");
            if (chosen != pressedDate)
                return fail("chose " + (chosen ? chosen->asString() : "nothing") + " from the cell of " + pressedDate->asString());
        } else if (choosable) {
            return fail("pressing " + pressedDate->asString() + " chose nothing");
        }
        if (!picker->isOpen()) {
            picker = std::make_unique<Picker>(startOf(random, setting.ranged), range);
            continue;
        }
        if (!choices.empty())
            return fail("chose and stayed open");

        if (const int cell = picker->focusedCell()) {
            const std::optional<DateValue> day = picker->shownDate(cell);
            if (!day)
                return fail("the keyboard is on blank cell " + std::to_string(cell));
            if (!picker->calendar().buttonForCell(cell).isEnabled())
                return fail("the keyboard is on disabled " + day->asString());
            if (!range.contains(*day))
                return fail("the keyboard is on " + day->asString() + ", outside the range");
        }
    }
    return std::nullopt;
}

class CalendarModel : public testing::TestWithParam<Setting> {
protected:
    void SetUp() override
    {
        DateLocale::setCurrent(DateLocale::named(GetParam().locale).value());
        // The table covers both first days and both directions.
        ASSERT_EQ(DateLocale::current().firstDayOfWeek(), GetParam().firstDay);
        ASSERT_EQ(DateLocale::current().isRightToLeft(), GetParam().rightToLeft);
    }
    void TearDown() override { DateLocale::setCurrent(DateLocale()); }
};

TEST_P(CalendarModel, EveryInputKeepsTheChosenDateTheShownDate)
{
    constexpr unsigned seeds = 40;
    constexpr int inputsPerSeed = 200;
    int failed = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        if (const auto broken = brokenRule(seed, GetParam(), inputsPerSeed)) {
            if (++failed <= 3)
                ADD_FAILURE() << *broken;
        }
    }
    EXPECT_EQ(failed, 0) << "of " << seeds << " seeds";
}

using std::chrono::Monday;
using std::chrono::Sunday;

INSTANTIATE_TEST_SUITE_P(Settings, CalendarModel,
    testing::Values(Setting { "en_US", false, Sunday, false }, Setting { "en_US", true, Sunday, false },
        Setting { "de_DE", false, Monday, false }, Setting { "de_DE", true, Monday, false },
        Setting { "he_IL", false, Sunday, true }, Setting { "he_IL", true, Sunday, true },
        Setting { "ar_MA", false, Monday, true }, Setting { "ar_MA", true, Monday, true }),
    [](const testing::TestParamInfo<Setting>& info) {
        return std::string(info.param.locale) + (info.param.ranged ? "_ranged" : "_whole");
    });

} // namespace
