#pragma once

#include "core/DateValue.h"
#include "core/IObserver.h"
#include "core/NotificationId.h"
#include "parts/OwnedParts.h"
#include "platform/IFrameWindow.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CalCtrl;
class CalReset;
class CalSelect;
class Canvas;
class ControlGroup;
class FrameTitle;
class PictureButton;
class PushButton;
class StaticText;

// The date-picker window: one month as 37 day buttons under the weekday initials, the month
// name between two month buttons above, the year between two year buttons below. Pressing
// a day publishes the date (CalDateString, CalDateSelected, CalyyyymmddString, in that
// order) and closes the window. The date itself lives in calCtrl().
//
// By keyboard: the grid is one Tab stop, on the focused day (today when the window opens).
// Arrows move a day or a week, Home and End to the month's ends, Page Up and Page Down a
// month (with Shift a year); a move past the month steps it as the arrow buttons do. Enter
// or Space chooses the day, Escape closes the window. A screen reader hears every day as its
// full date, and the grid by the month it shows.
class Calendar : public IFrameWindow, public IObserver {
public:
    static constexpr int dayButtonCount = 37;
    static constexpr int weekdayCount = 7;

    // Fixed by the first Calendar constructed; every later one takes its ids from it.
    static inline unsigned long partWindowId = 0;
    static const NotificationId readyId;
    static const NotificationId CalDateSelected;
    static const NotificationId CalDateString;
    static const NotificationId CalyyyymmddString;

    static IRectangle defaultFramingSpec();
    static std::string defaultTitle() { return "Calendar"; }

    Calendar(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
        const std::string& title);
    ~Calendar() override;
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    virtual Calendar& initializePart();
    bool makeConnections();

    // Shows `day`'s month, stepped to with the arrow buttons as a user would, and puts the
    // grid's focus on `day`.
    Calendar& showDay(DateValue day);

    // The chosen date, "MM-DD-YY" and "YYYYMMDD"; empty until a day is chosen. They announce
    // their changes as CalDateString and CalyyyymmddString.
    std::string calDateString() const;
    std::string calyyyymmddString() const;

    // The parts, for the wiring and tests. Day buttons are numbered in creation order (1 to
    // 37), which is not the order of the cells they show.
    CalCtrl& calCtrl() const { return *m_calCtrl; }
    CalSelect& calSelect() const { return *m_calSelect; }
    CalReset& calReset() const { return *m_calReset; }
    FrameTitle& frameTitle() const { return *m_frameTitle; }
    Canvas& clientCanvas() const { return *m_clientCanvas; }
    PushButton& dayButton(int number) const { return *m_dayButtons.at(static_cast<std::size_t>(number - 1)); }
    // The button that shows cell `cell` (1 to 37, row by row, Sunday first).
    PushButton& buttonForCell(int cell) const;
    StaticText& weekdayLabel(int number) const { return *m_weekdayLabels.at(static_cast<std::size_t>(number - 1)); }
    StaticText& monthLabel() const { return *m_monthLabel; }
    StaticText& yearLabel() const { return *m_yearLabel; }
    PictureButton& prevMonthButton() const { return *m_prevMonthButton; }
    PictureButton& nextMonthButton() const { return *m_nextMonthButton; }
    PictureButton& prevYearButton() const { return *m_prevYearButton; }
    PictureButton& nextYearButton() const { return *m_nextYearButton; }
    DateValue todayDate() const { return m_todayDate; }
    // The days as a screen reader finds them: one group, named by the month shown.
    const ControlGroup& grid() const { return *m_grid; }
    // Link n of the wiring is links()[n - 1].
    const std::vector<std::unique_ptr<Connection>>& links() const { return m_parts.links(); }

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;
    bool keyPressed(const KeyPress& key) override;

private:
    template <class Control>
    Control* makeControl(unsigned long idOffset, const IRectangle& place);
    void makeLinks();
    void describeControls();
    // Every layout starts with the month name: marks, names and the grid's Tab stop follow it.
    void layoutStarted();
    // The day the grid's focus stands on, in the month shown.
    DateValue focusDate() const;
    PushButton& focusButton() const;
    bool gridHasFocus() const;
    // Moves the grid's focus to `day`, stepping to its month first.
    void moveFocusTo(DateValue day);
    // The focused day number (or the month's last day) `months` months away; nothing when
    // that lies outside the supported dates.
    std::optional<DateValue> sameDayMonthsAway(int months) const;

    // Owns every subpart and link, in creation order; the members below only point into it.
    OwnedParts m_parts;
    Canvas* m_clientCanvas { nullptr };
    std::array<PushButton*, dayButtonCount> m_dayButtons {};
    std::array<StaticText*, weekdayCount> m_weekdayLabels {};
    StaticText* m_monthLabel { nullptr };
    StaticText* m_yearLabel { nullptr };
    PictureButton* m_prevMonthButton { nullptr };
    PictureButton* m_nextMonthButton { nullptr };
    PictureButton* m_prevYearButton { nullptr };
    PictureButton* m_nextYearButton { nullptr };
    CalCtrl* m_calCtrl { nullptr };
    CalReset* m_calReset { nullptr };
    CalSelect* m_calSelect { nullptr };
    FrameTitle* m_frameTitle { nullptr };
    DateValue m_todayDate;
    std::unique_ptr<ControlGroup> m_grid;
    // The day number of the grid's Tab stop; kept within the shown month.
    int m_focusDay;
};
