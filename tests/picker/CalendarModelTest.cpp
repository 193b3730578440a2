// Seeded random runs of every input a calendar window takes, each step held to the rule that
// the date chosen is the date shown (see support/ChosenIsShownRule.h), in locales of both
// first days and both directions, over all dates and within a narrow range, with and without
// closed days; and picks of a range or a set held besides to what they showed as chosen
// (support/DaysShownRule.h).
#include "calendar/DayAvailability.h"
#include "calendar/DayRules.h"
#include "calendar/MarksFile.h"
#include "core/DateFormats.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "picker/Calendar.h"
#include "platform/DateLocale.h"
#include "support/CalendarInput.h"
#include "support/ChosenIsShownRule.h"
#include "support/DaysShownRule.h"
#include "calendar/CalendarSystem.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Setting {
    const char* locale;
    bool ranged; // --min 2026-11-10 --max 2027-03-15
    std::chrono::weekday firstDay;
    bool rightToLeft;
    DaySelection::Mode mode { DaySelection::Mode::single };
    bool closing { false }; // the days closingRules() closes
    bool withTime { false }; // --time=09:00 --minute-step 15
    // The calendar system shown, as --calendar-system names it; the Gregorian when none.
    const char* system { nullptr };
};

const char* modeName(DaySelection::Mode mode)
{
    switch (mode) {
    case DaySelection::Mode::range: return "_range";
    case DaySelection::Mode::multiple: return "_multiple";
    case DaySelection::Mode::single: break;
    }
    return "";
}

void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.locale << (setting.ranged ? " ranged" : " whole") << modeName(setting.mode) << (setting.closing ? " closing" : "")
         << (setting.withTime ? " with a time" : "") << (setting.system ? " " : "")
         << (setting.system ? setting.system : "");
}

// Sundays, a run of December days and a yearly closed event; the marks of some days closed.
DayRules closingRules(bool closing)
{
    DayRules rules;
    if (!closing)
        return rules;
    rules.disabled.addWeekdays(DisabledDays::weekdaysFrom("sun"));
    rules.disabled.addDates(DisabledDays::datesFrom("2026-12-24,2026-12-25,2026-12-26,2026-12-31,9999-12-30"));
    rules.marks = std::make_shared<const DayMarks>(MarksFile::parse(
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Stocktaking\r\nCATEGORIES:CLOSED\r\n"
        "DTSTART;VALUE=DATE:10000101\r\nDTEND;VALUE=DATE:10000103\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:Open day\r\nDTSTART;VALUE=DATE:20261217\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        "'rules'"));
    return rules;
}

DayAvailability availability(const DateRange& range, const DayRules& rules)
{
    DayAvailability days(range);
    days.setDisabled(rules.disabled);
    days.setMarks(rules.marks);
    return days;
}

std::shared_ptr<const CalendarSystem> systemOf(const Setting& setting)
{
    if (!setting.system)
        return nullptr;
    return std::make_shared<const CalendarSystem>(CalendarSystem::kindNamed(setting.system).value(), setting.locale);
}

const DateRange narrowRange { DateValue(11, 10, 2026), DateValue(3, 15, 2027) };

// A calendar as --pick opens one, worked by a user and held to the rule. Today is the day it
// starts on, so the far years open without a thousand steps.
class Picker {
public:
    Picker(DateValue start, const DateRange& range, DaySelection::Mode mode = DaySelection::Mode::single,
        const DayRules& rules = {}, bool withTime = false, std::shared_ptr<const CalendarSystem> system = nullptr)
        : m_today(start.year(), start.month(), start.day())
        , m_open(range.clamp(start), range, rules, mode, std::move(system))
        , m_rule((withTime ? m_open.calendar().chooseTime(TimeOfDay(9, 0), 15) : m_open.calendar()),
              availability(range, rules), mode == DaySelection::Mode::single)
    {
        if (mode != DaySelection::Mode::single)
            m_days = std::make_unique<DaysShownRule>(m_open.calendar(), mode, availability(range, rules));
    }

    bool isOpen() const { return m_open.isOpen(); }
    // Sends `input` and answers the first break of the rule it caused.
    std::optional<std::string> step(const CalendarInput& input)
    {
        m_rule.expect(m_open, input);
        if (m_days)
            m_days->expect(m_open, input);
        m_open.send(input);
        if (auto broken = m_rule.check(m_open))
            return broken;
        return m_days ? m_days->check(m_open, m_rule.choices()) : std::nullopt;
    }

private:
    FixedToday m_today;
    FactoryCalendar m_open;
    ChosenIsShownRule m_rule;
    std::unique_ptr<DaysShownRule> m_days;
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

// One seed's walk of `inputCount` inputs; a new calendar opens whenever one closes. Answers
// the first break of the rule, with the inputs to that window that led to it.
std::optional<std::string> brokenRule(unsigned seed, const Setting& setting, int inputCount)
{
    std::mt19937 random(seed);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const DateRange range = setting.ranged ? narrowRange : DateRange();
    const DayRules rules = closingRules(setting.closing);
    std::vector<std::string> history;
    std::unique_ptr<Picker> picker;
    const auto open = [&] {
        picker.reset(); // one window at a time
        const DateValue start = startOf(random, setting.ranged);
        picker = std::make_unique<Picker>(start, range, setting.mode, rules, setting.withTime, systemOf(setting));
        history = { "opened on " + start.formatted(DateFormats::isoDate) };
    };
    open();
    for (int step = 0; step < inputCount; ++step) {
        const CalendarInput input = setting.withTime     ? CalendarInput::drawnWithTime(pick)
            : setting.mode == DaySelection::Mode::single ? CalendarInput::drawn(pick)
                                                         : CalendarInput::drawnForDays(pick);
        history.push_back(input.describe());
        if (const auto broken = picker->step(input)) {
            std::string text = "seed " + std::to_string(seed) + ", input " + std::to_string(step + 1) + ": " + *broken
                + "\n  inputs:";
            for (std::size_t i = history.size() > 10 ? history.size() - 10 : 0; i < history.size(); ++i)
                text += " [" + history[i] + "]";
            return text;
        }
        if (!picker->isOpen())
            open();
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
    constexpr int inputsPerSeed = 300;
    int failed = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        if (const auto broken = brokenRule(seed, GetParam(), inputsPerSeed)) {
            if (++failed <= 3)
                ADD_FAILURE() << *broken;
        }
    }
    EXPECT_EQ(failed, 0) << "of " << seeds << " seeds";
}

// Inputs that broke the rule once, replayed from the window they broke in.
struct Replay {
    const char* name;
    DateValue start;
    bool ranged;
    std::vector<CalendarInput> inputs;
    bool closing { false };
};

void PrintTo(const Replay& replay, std::ostream* out)
{
    *out << replay.name;
}

CalendarInput press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { CalendarInput::Kind::key, key, modifiers };
}
CalendarInput type(const char* text)
{
    return { CalendarInput::Kind::typed, Qt::Key_unknown, Qt::NoModifier, text };
}
CalendarInput act(CalendarInput::Kind kind, int number = 0, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { kind, Qt::Key_unknown, modifiers, {}, number };
}

using Kind = CalendarInput::Kind;
const CalendarInput altY = press(Qt::Key_Y, Qt::AltModifier);

class CalendarReplay : public testing::TestWithParam<Replay> { };

TEST_P(CalendarReplay, KeepsTheChosenDateTheShownDate)
{
    const Replay& replay = GetParam();
    const DateRange range = replay.ranged ? narrowRange : DateRange();
    Picker picker(replay.start, range, DaySelection::Mode::single, closingRules(replay.closing));
    for (std::size_t step = 0; step < replay.inputs.size() && picker.isOpen(); ++step) {
        const auto broken = picker.step(replay.inputs[step]);
        ASSERT_FALSE(broken) << "input " << step + 1 << ", " << replay.inputs[step].describe() << ": " << *broken;
    }
}

INSTANTIATE_TEST_SUITE_P(FoundFaults, CalendarReplay,
    testing::Values(
        // 18 December 2026 in cell 20; December 1985 lays out its 20th there.
        Replay { "YearTypedThenDayClicked", DateValue(12, 17, 2026), false, { altY, type("1985"), act(Kind::clickCell, 20) } },
        Replay { "YearTypedThenWheel", DateValue(12, 31, 2026), false, { altY, type("1985"), act(Kind::wheel, -1) } },
        Replay { "YearTypedThenArrow", DateValue(12, 31, 2026), false, { act(Kind::clickYear), type("1985"), act(Kind::clickArrow, 1) } },
        Replay { "YearTypedThenBacktab", DateValue(1, 3, 2027), true, { altY, type("2026"), press(Qt::Key_Backtab, Qt::ShiftModifier) } },
        // Opened on a closed Sunday, moved to 1 February; December kept the day number, 1,
        // whose nearest open day lay in another month, and the focus fell on a blank cell.
        Replay { "ClosedOpeningDayThenPreviousMonth", DateValue(1, 31, 2027), false, { act(Kind::clickArrow, 0) }, true }),
    [](const testing::TestParamInfo<Replay>& info) { return std::string(info.param.name); });

using std::chrono::Monday;
using std::chrono::Sunday;

INSTANTIATE_TEST_SUITE_P(Settings, CalendarModel,
    testing::Values(Setting { "en_US", false, Sunday, false }, Setting { "en_US", true, Sunday, false },
        Setting { "de_DE", false, Monday, false }, Setting { "de_DE", true, Monday, false },
        Setting { "he_IL", false, Sunday, true }, Setting { "he_IL", true, Sunday, true },
        Setting { "ar_MA", false, Monday, true }, Setting { "ar_MA", true, Monday, true },
        Setting { "en_US", false, Sunday, false, DaySelection::Mode::range },
        Setting { "de_DE", true, Monday, false, DaySelection::Mode::range },
        Setting { "he_IL", false, Sunday, true, DaySelection::Mode::range },
        Setting { "en_US", true, Sunday, false, DaySelection::Mode::multiple },
        Setting { "de_DE", false, Monday, false, DaySelection::Mode::multiple },
        Setting { "ar_MA", true, Monday, true, DaySelection::Mode::multiple },
        Setting { "en_US", false, Sunday, false, DaySelection::Mode::single, true },
        Setting { "de_DE", true, Monday, false, DaySelection::Mode::single, true },
        Setting { "he_IL", true, Sunday, true, DaySelection::Mode::single, true },
        Setting { "en_US", false, Sunday, false, DaySelection::Mode::range, true },
        Setting { "de_DE", true, Monday, false, DaySelection::Mode::range, true },
        Setting { "he_IL", false, Sunday, true, DaySelection::Mode::multiple, true },
        Setting { "en_US", false, Sunday, false, DaySelection::Mode::single, false, true },
        Setting { "de_DE", true, Monday, false, DaySelection::Mode::single, false, true },
        Setting { "he_IL", true, Sunday, true, DaySelection::Mode::single, false, true },
        Setting { "fa_IR", false, std::chrono::Saturday, true, DaySelection::Mode::single, false, false, "persian" },
        Setting { "fa_IR", true, std::chrono::Saturday, true, DaySelection::Mode::single, false, false, "persian" },
        Setting { "he_IL", false, Sunday, true, DaySelection::Mode::single, false, false, "hebrew" },
        Setting { "he_IL", true, Sunday, true, DaySelection::Mode::single, false, false, "hebrew" },
        Setting { "ar_SA", false, Sunday, true, DaySelection::Mode::single, false, false, "islamic-umalqura" },
        Setting { "en_US", false, Sunday, false, DaySelection::Mode::single, false, false, "islamic-civil" },
        Setting { "th_TH", false, Sunday, false, DaySelection::Mode::single, false, false, "buddhist" },
        Setting { "ja_JP", false, Sunday, false, DaySelection::Mode::single, false, false, "japanese" },
        Setting { "fa_IR", false, std::chrono::Saturday, true, DaySelection::Mode::range, true, false, "persian" },
        Setting { "fa_IR", false, std::chrono::Saturday, true, DaySelection::Mode::single, true, false, "persian" },
        Setting { "he_IL", true, Sunday, true, DaySelection::Mode::multiple, false, false, "hebrew" }),
    [](const testing::TestParamInfo<Setting>& info) {
        std::string system = info.param.system ? std::string("_") + info.param.system : std::string();
        std::erase(system, '-');
        return std::string(info.param.locale) + (info.param.ranged ? "_ranged" : "_whole") + modeName(info.param.mode)
            + (info.param.closing ? "_closing" : "") + (info.param.withTime ? "_time" : "") + system;
    });

} // namespace
