#pragma once

#include "calendar/DaySelection.h"
#include "core/DateValue.h"
#include "core/IObserver.h"
#include "platform/IFrameWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Calendar;
class DoneButton;
class StaticText;

// A pick of more than one day, shown on the day buttons: a range's ends and the band between
// them (the second end follows the focused day, or the day under the pointer, until it is
// pressed), or a set of days, with a line that counts them and "Done". Each day's sign is
// drawn by its button, so it shows by more than colour, and heard in its name.
class PickSelection : public IObserver {
public:
    // `onChanged` runs after the signs have changed (the days' names follow); `onFinished`
    // once the pick is complete, its days in result().
    // Unless `acrossClosedDays`, a range's end stops short of a day that cannot be chosen.
    PickSelection(Calendar& calendar, DaySelection::Mode mode, bool acrossClosedDays, std::function<void()> onChanged,
        std::function<void()> onFinished);
    ~PickSelection() override;
    PickSelection(const PickSelection&) = delete;
    PickSelection& operator=(const PickSelection&) = delete;

    const DaySelection& selection() const { return m_selection; }
    std::vector<DateValue> result() const { return m_selection.result(); }
    // A day was pressed, as the controller took it.
    void pressed(DateValue day);
    // Escape with a range's first end, Shift with a move of the grid, Ctrl+Enter: whether the
    // key is used up here (a move goes on to the grid's keyboard).
    bool keyPressed(const IFrameWindow::KeyPress& key, bool inGrid, DateValue focused);
    // The grid's focus now stands on `day`.
    void follow(DateValue day);
    void monthLaidOut();
    // What a screen reader hears after the day's name: ", start of range" and the like.
    std::string spokenSign(DateValue day) const;
    // The count line and "Done"; null but for a set.
    StaticText* countLine() const { return m_countLine; }
    DoneButton* doneButton() const { return m_done.get(); }

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    void showSigns();
    void showCount();
    void finish();
    std::string countText() const;

    Calendar& m_calendar;
    DaySelection m_selection;
    std::function<void()> m_onChanged;
    std::function<void()> m_onFinished;
    StaticText* m_countLine { nullptr };
    std::unique_ptr<DoneButton> m_done;
};
