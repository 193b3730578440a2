/*
 * Runs a time field under the calendar, with the field's text as the one source of the time.
 * Typing and stepping both change that text, and the change notification brings describe() to read
 * it again and rewrite the message line. confirm() asks describe() once more and only then stores
 * the day and time and runs the callback. m_lastTime keeps the last time that could be read, so
 * stepping still works when the text cannot be.
 */
#include "picker/TimeRow.h"

#include "picker/Calendar.h"
#include "picker/DoneButton.h"
#include "picker/GridKeyboard.h"
#include "platform/PictureButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/Translation.h"

#include <variant>

using Key = IFrameWindow::KeyPress::Key;

TimeRow::TimeRow(Calendar& calendar, TimeOfDay start, int minuteStep, std::function<void()> chosen)
    : m_calendar(calendar)
    , m_clock(calendar.locale())
    , m_minuteStep(minuteStep)
    , m_chosenAction(std::move(chosen))
    , m_field(&calendar.addControl<TextField>(CalendarLayout::timeFieldId))
    , m_done(std::make_unique<DoneButton>(calendar, CalendarLayout::timeDoneButtonId, [this] { confirm(); }))
    , m_message(&calendar.addControl<StaticText>(CalendarLayout::timeMessageId))
    , m_day(calendar.keyboard().focusDate())
    , m_lastTime(start)
{
    m_message->setWrapped();
    m_message->setCentred();
    m_message->setForegroundColor(Color::white);
    m_field->setAccessibleName(translated("Calendar", "Time"));
    m_field->setAccessibleDescription(filled(
        translated("Calendar", "Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice."),
        { std::to_string(minuteStep) }));
    // After the grid and the year's arrows in the Tab order, as it lies below them.
    IWindow::setTabOrder(calendar.controls().nextYearButton(), *m_field);
    IWindow::setTabOrder(*m_field, m_done->button());
    // Made after the wiring enabled the parts' notifications.
    m_field->enableNotification();
    // Watching begins before the first time is shown, so that its change of text reaches
    // describe() too.
    startWatchingFor(*m_field, IWindow::textChangedId);
    showTime(start);
}

TimeRow::~TimeRow()
{
    stopWatchingAll();
}

PushButton& TimeRow::doneButton() const { return m_done->button(); }

void TimeRow::dayChosen(DateValue day)
{
    m_day = day;
    // The same time may exist on one day and be skipped on another, so a new day needs the line
    // worked out again.
    describe();
    m_field->setFocus();
    // With the whole text selected, typing replaces the time instead of adding to it.
    m_field->selectAll();
}

bool TimeRow::keyPressed(const IFrameWindow::KeyPress& key)
{
    // Tried before the focus test, so Done's key works from anywhere; the keys below belong to the
    // field and count only without Ctrl and Alt.
    if (m_done->keyPressed(key))
        return true;
    if (!m_field->hasFocus() || key.control || key.alt)
        return false;
    if (key.key == Key::up || key.key == Key::down) {
        step(key.key == Key::up ? 1 : -1);
        return true;
    }
    if (key.key == Key::enter) {
        confirm();
        return true;
    }
    return false;
}

void TimeRow::confirm()
{
    if (!describe()) {
        // Said where the keyboard is, and heard.
        m_field->setFocus();
        m_calendar.announce(m_message->text());
        return;
    }
    // describe() has just read a time and found no gap, which is why the optional and the variant
    // are opened here without a test.
    const auto local = LocalDateTime::resolve(m_day, *typed());
    m_chosen = std::get<LocalDateTime>(local);
    m_chosenAction();
}

void TimeRow::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (event.notificationId() == IWindow::textChangedId)
        describe();
}

std::optional<TimeOfDay> TimeRow::typed() const
{
    return m_clock.read(m_field->text());
}

void TimeRow::step(int direction)
{
    // With steps of 15, 14:37 is 7 minutes off: Up gives 14:45 and Down takes the 7 away to give
    // 14:30. From 14:30, already on a step, Up gives 14:45. The step must not be 0, as it divides
    // here.
    const TimeOfDay from = typed().value_or(m_lastTime);
    // Off the steps (a time typed, or now), the first step lands on one.
    const int off = from.minutesSinceMidnight() % m_minuteStep;
    if (off != 0)
        showTime(direction > 0 ? from.roundedUpTo(m_minuteStep) : from.steppedBy(-off));
    else
        showTime(from.steppedBy(direction * m_minuteStep));
    m_field->selectAll();
}

void TimeRow::showTime(TimeOfDay time)
{
    m_field->setText(m_clock.written(time).c_str());
}

bool TimeRow::describe()
{
    const std::optional<TimeOfDay> time = typed();
    if (!time) {
        // The example time is written in the locale's own clock, so it shows the form the field
        // expects.
        m_message->setText(
            filled(translated("Calendar", "Type a time as %1."), { m_clock.written(TimeOfDay(14, 30)) }).c_str());
        return false;
    }
    // Kept before the gap test: a time the clocks skip on this day is still one to step from.
    m_lastTime = *time;
    const std::string day = m_calendar.locale().dayName(m_day);
    const auto local = LocalDateTime::resolve(m_day, *time);
    // If the clocks go from 02:00 to 03:00, a typed 02:30 ends here and is refused, with both
    // edges named.
    if (const auto* gap = std::get_if<LocalDateTime::Gap>(&local)) {
        m_message->setText(filled(translated("Calendar", "%1 does not exist on %2: the clocks go from %3 straight to %4."),
            { m_clock.written(*time), day, m_clock.written(gap->from), m_clock.written(gap->to) })
                               .c_str());
        return false;
    }
    m_message->setText(filled(translated("Dorvex", "Chosen: %1"), { day + " " + m_clock.written(*time) }).c_str());
    return true;
}
