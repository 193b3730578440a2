#pragma once

#include "core/IObserver.h"
#include "platform/IFrameWindow.h"

#include <memory>

class Calendar;
class CalendarSystem;
class ChoiceList;
class GridKeyboard;
class RangeLimits;

// The month chosen from a list: a click on the month's name, or Alt+M, opens the twelve
// months of the year shown, the shown one marked, those outside the range disabled. A month
// taken is shown with the keyboard on the same day number; Escape or a click elsewhere only
// closes the list. The list is made when first opened.
class MonthChooser : public IObserver {
public:
    MonthChooser(Calendar& calendar, GridKeyboard& keyboard, const RangeLimits& limits);
    ~MonthChooser() override;
    MonthChooser(const MonthChooser&) = delete;
    MonthChooser& operator=(const MonthChooser&) = delete;

    // Null until first opened.
    ChoiceList* list() const { return m_list.get(); }
    // Alt+M.
    bool keyPressed(const IFrameWindow::KeyPress& key);

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    void open();
    void take();
    void openSystemList(const CalendarSystem& system);

    Calendar& m_calendar;
    GridKeyboard& m_keyboard;
    const RangeLimits& m_limits;
    std::unique_ptr<ChoiceList> m_list;
};
