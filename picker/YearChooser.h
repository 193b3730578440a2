#pragma once

#include "core/DateValue.h"
#include "core/IObserver.h"
#include "picker/StandInField.h"
#include "platform/IFrameWindow.h"

class Calendar;
class CalendarSystem;
class GridKeyboard;
class NumberField;
class RangeLimits;

// The year typed or stepped: a click on the year, or Alt+Y, opens a field in its place. Each
// whole year within the range shows its month at once, as typed or stepped with Up and Down,
// so the field never holds a year that is not shown. Escape goes back to the month the field
// opened on; Enter, Tab or a click elsewhere only closes it. Made when first opened.
class YearChooser : public IObserver {
public:
    YearChooser(Calendar& calendar, GridKeyboard& keyboard, const RangeLimits& limits);
    ~YearChooser() override;
    YearChooser(const YearChooser&) = delete;
    YearChooser& operator=(const YearChooser&) = delete;

    bool isOpen() const { return m_standIn.isOpen(); }
    // Null until first opened.
    NumberField* field() const { return m_field; }
    // While open, every key the field leaves but the one that quits; closed, Alt+Y.
    bool keyPressed(const IFrameWindow::KeyPress& key);

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    void make();
    void open();
    void showYear();
    void showSystemYear(const CalendarSystem& system, int year);

    Calendar& m_calendar;
    GridKeyboard& m_keyboard;
    const RangeLimits& m_limits;
    NumberField* m_field { nullptr };
    StandInField m_standIn;
    // The focused day when the field opened, for Escape.
    DateValue m_openedOn { 1, 1, DateValue::minimumYear };
};
