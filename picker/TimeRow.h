#pragma once

#include "core/DateValue.h"
#include "core/IObserver.h"
#include "core/LocalDateTime.h"
#include "core/TimeOfDay.h"
#include "platform/ClockLocale.h"
#include "platform/IFrameWindow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Calendar;
class DoneButton;
class PushButton;
class StaticText;
class TextField;

// A time of day chosen with the day, in a row below the calendar: the time's field in the
// locale's clock, typed or stepped with Up and Down, the Done button, and a line saying what
// the choice is, or why it cannot be. A pressed day is the time's day and sends the keyboard
// to the field; before any, the day the calendar opened on. One confirmation ends the choice
// (Enter in the field, Done, or Ctrl+Enter anywhere): the time is taken on the local clock,
// the first of two where the clocks go back over it, and refused where they skip it.
class TimeRow : public IObserver {
public:
    // Makes the row's controls in `calendar`, whose geometry has the row; `chosen` runs once
    // a time has been taken.
    TimeRow(Calendar& calendar, TimeOfDay start, int minuteStep, std::function<void()> chosen);
    ~TimeRow() override;
    TimeRow(const TimeRow&) = delete;
    TimeRow& operator=(const TimeRow&) = delete;

    TextField& field() const { return *m_field; }
    PushButton& doneButton() const;
    StaticText& message() const { return *m_message; }
    // The day the time goes with.
    DateValue day() const { return m_day; }
    // The day and time taken; none until confirmed.
    const std::optional<LocalDateTime>& chosen() const { return m_chosen; }

    // A day has been pressed and chosen: it is the time's day now.
    void dayChosen(DateValue day);
    // Ctrl+Enter, and Up, Down and Enter in the field; whether the key was one of them.
    bool keyPressed(const IFrameWindow::KeyPress& key);
    // Takes the day and the time shown, or says in place why not.
    void confirm();

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    // What the field says now: a time, or none.
    std::optional<TimeOfDay> typed() const;
    // Moves the time to the step before or after, as Up and Down do.
    void step(int direction);
    void showTime(TimeOfDay time);
    // The line under the field for the day and the text as they are; whether they make a
    // time that can be taken.
    bool describe();

    Calendar& m_calendar;
    ClockLocale m_clock;
    int m_minuteStep;
    std::function<void()> m_chosenAction;
    TextField* m_field;
    std::unique_ptr<DoneButton> m_done;
    StaticText* m_message;
    DateValue m_day;
    TimeOfDay m_lastTime;
    std::optional<LocalDateTime> m_chosen;
};
