#pragma once

#include "core/IObserver.h"
#include "picker/StandInField.h"
#include "platform/IFrameWindow.h"

class Calendar;
class GridKeyboard;
class RangeLimits;
class StaticText;
class TextField;

// A date typed straight into the calendar. A digit typed while a day has the keyboard opens
// an entry in place of the month name, with a line over the weekday heads that names the
// forms it reads; Enter shows the date typed, with the keyboard on it, or says why it cannot;
// Escape goes back to the days. Losing the focus only closes it. The entry and its line are
// made when first opened.
class DateEntry : public IObserver {
public:
    DateEntry(Calendar& calendar, GridKeyboard& keyboard, const RangeLimits& limits);
    ~DateEntry() override;
    DateEntry(const DateEntry&) = delete;
    DateEntry& operator=(const DateEntry&) = delete;

    bool isOpen() const { return m_standIn.isOpen(); }
    // Null until first opened.
    TextField* field() const { return m_field; }
    StaticText* message() const { return m_message; }
    // While open, every key the entry leaves but the one that quits; closed, a digit typed
    // in the grid, which opens it.
    bool keyPressed(const IFrameWindow::KeyPress& key);

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    void make();
    void open(char first);
    // Reads the entry: a date shows its month and closes the entry; anything else stays,
    // with the reason.
    void take();
    void close();

    Calendar& m_calendar;
    GridKeyboard& m_keyboard;
    const RangeLimits& m_limits;
    TextField* m_field { nullptr };
    StaticText* m_message { nullptr };
    StandInField m_standIn;
};
