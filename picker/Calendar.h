#pragma once

#include "calendar/DaySelection.h"
#include "calendar/DayRules.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "core/IObserver.h"
#include "core/LocalDateTime.h"
#include "core/TimeOfDay.h"
#include "core/NotificationId.h"
#include "parts/OwnedParts.h"
#include "picker/CalendarControls.h"
#include "picker/CalendarGeometry.h"
#include "picker/CalendarLayout.h"
#include "platform/Canvas.h"
#include "platform/DateLocale.h"
#include "platform/FontFit.h"
#include "platform/IFrameWindow.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CalCtrl;
class CalReset;
class CalendarSystem;
class CalSelect;
class CalendarPrompt;
class CalendarSpeech;
class ControlGroup;
class DateEntry;
class FrameTitle;
class GregorianDateLine;
class GridKeyboard;
class MarkedDays;
class MonthChooser;
class PickSelection;
class PictureButton;
class PushButton;
class RangeLimits;
class ScrollPane;
class StaticText;
class TimeRow;
class TodayMark;
class WeekNumberColumn;
class YearChooser;

// The date-picker window: one month as 37 day buttons under the weekday initials, the month
// name between two month buttons above, the year between two year buttons below. Pressing
// a day publishes the date (CalDateString, CalDateSelected, CalyyyymmddString, in that
// order) and closes the window. The date itself lives in calCtrl().
//
// The window owns its controls, its parts and their 120 links, and hands each layout of a
// month to the collaborators that keep the rest, in this order: the grid's keyboard
// (GridKeyboard), today's mark (TodayMark), the week numbers (WeekNumberColumn), the range
// (RangeLimits) and what a screen reader hears (CalendarSpeech). The ways straight to a date
// (DateEntry, MonthChooser, YearChooser) and the prompt (CalendarPrompt) keep their own
// controls; none of them shares state with another.
//
// The locale current when the window is made (DateLocale::current()) names the months, heads
// the weekday columns, gives the grid's first column and, right to left, mirrors the window.
class Calendar : public IFrameWindow, public IObserver {
public:
    static constexpr int dayButtonCount = CalendarLayout::dayButtonCount;
    static constexpr int weekdayCount = CalendarLayout::weekdayCount;

    // Fixed by the first Calendar constructed; every later one takes its ids from it.
    static inline unsigned long partWindowId = 0;
    static const NotificationId readyId;
    static const NotificationId CalDateSelected;
    static const NotificationId CalDateString;
    static const NotificationId CalyyyymmddString;
    // A pick of a range or a set is complete: its days are in chosenDays().
    static const NotificationId CalDaysChosen;
    // With a time of day: the day and the time have been confirmed, just before the window closes.
    static const NotificationId CalTimeChosen;

    static IRectangle defaultFramingSpec();
    static std::string defaultTitle() { return "Calendar"; }
    // The texts a calendar made under `locale` shows, in their controls, for the windows' scale.
    static std::vector<FontFit::Text> textsToFit(const DateLocale& locale);

    Calendar(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
        const std::string& title);
    ~Calendar() override;
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    virtual Calendar& initializePart();
    bool makeConnections();

    // Shows `day`'s month in one layout (a reset, then the controller's) and puts the grid's
    // focus on `day`, or on the range's day nearest to it.
    Calendar& showDay(DateValue day);
    // The ISO 8601 week of each row, in a column before the grid, which the window grows by.
    Calendar& showWeekNumbers();
    // A row below the year, for a set's count line and "Done"; placed at once.
    Calendar& showSelectionRow();
    // A prompt above the calendar, wrapped to its width; the window grows to hold it, as far
    // as its screen leaves the calendar whole, and the prompt scrolls beyond that (Tab reaches
    // it then). A screen reader hears it whole as the window's description.
    Calendar& setPrompt(const std::string& text);
    // The months, names and digits of `system` from now on (none: the Gregorian calendar's),
    // the focused day kept.
    Calendar& setCalendarSystem(std::shared_ptr<const CalendarSystem> system);
    // Only the days of `range` can be focused and chosen: the others are disabled, and an
    // arrow that would show a month wholly outside it is disabled too.
    Calendar& setRange(const DateRange& range);
    DateRange range() const;
    // The marks of a file on the days (a sign, the notes as a tooltip and in the day's name)
    // and the days that cannot be chosen besides the range: they are disabled like the days
    // outside it, the grid's keys pass over them and the focus moves to the nearest day that
    // can be chosen.
    Calendar& setDayRules(const DayRules& rules);
    // Whether `day` can be chosen: within the range and closed by no rule. Every path asks this.
    bool canChoose(DateValue day) const;
    // Whether `day` lies within the range but a rule closes it.
    bool isUnavailable(DateValue day) const;
    const MarkedDays& markedDays() const { return *m_marks; }
    // A time of day is chosen with the day, in a row below the calendar that the window grows
    // by (TimeRow), from `start` and by steps of `minuteStep` minutes: a pressed day no longer
    // closes the window, one confirmation of both does, after CalTimeChosen.
    Calendar& chooseTime(TimeOfDay start, int minuteStep);
    // The time's row; null without one.
    TimeRow* timeRow() const { return m_timeRow.get(); }
    // The day and the time confirmed; none until then.
    std::optional<LocalDateTime> chosenTime() const;

    // The chosen date, "MM-DD-YY" and "YYYYMMDD"; empty until a day is chosen. They announce
    // their changes as CalDateString and CalyyyymmddString.
    std::string calDateString() const;
    std::string calyyyymmddString() const;
    // The same choice as a date, for callers that compute with it; set by the time
    // CalDateSelected is signalled.
    std::optional<DateValue> chosenDate() const;

    // Presses choose a range's two ends, or add to and take from a set ended by "Done",
    // instead of one day; set before the user acts. A day press then keeps the window open
    // until the pick is complete, when CalDaysChosen is signalled and the window closes. A
    // range runs across no day that cannot be chosen, unless `rangesCrossClosedDays`.
    Calendar& setSelectionMode(DaySelection::Mode mode, bool rangesCrossClosedDays = false);
    // The days of a complete range or set, in date order (a range's two ends); the one chosen
    // day otherwise.
    std::vector<DateValue> chosenDays() const;
    // The range's or set's collaborator; null for a single day.
    PickSelection* pickSelection() const { return m_selection.get(); }
    // What a screen reader hears of `day`'s place in the range or set, after its name.
    std::string spokenSelection(DateValue day) const;
    // The controller has taken a pressed day: alone, it closes the window.
    void dayTaken();
    void leaveControlEnterToWindow();

    // The parts, for the wiring and tests.
    CalCtrl& calCtrl() const { return *m_calCtrl; }
    CalSelect& calSelect() const { return *m_calSelect; }
    CalReset& calReset() const { return *m_calReset; }
    FrameTitle& frameTitle() const { return *m_frameTitle; }
    Canvas& clientCanvas() const { return *m_clientCanvas; }
    // The day buttons, the weekday heads, the month's name, the year and the arrows.
    const CalendarControls& controls() const { return m_controls; }
    DateValue todayDate() const { return m_todayDate; }
    const DateLocale& locale() const { return m_locale; }
    // The collaborators, each with what it owns: the ways straight to a date make their
    // controls when first opened.
    GridKeyboard& keyboard() const { return *m_keyboard; }
    DateEntry& typedDate() const { return *m_dateEntry; }
    YearChooser& yearChooser() const { return *m_yearChooser; }
    MonthChooser& monthChooser() const { return *m_monthChooser; }
    // Row 1 to 6's week number, and the prompt's lines and the pane they scroll in; null
    // until shown.
    StaticText* weekNumberLabel(int row) const;
    StaticText* prompt() const;
    ScrollPane* promptPane() const;
    // The days as a screen reader finds them: one group, named by the month shown.
    const ControlGroup& grid() const;
    // Link n of the wiring is links()[n - 1].
    const std::vector<std::unique_ptr<Connection>>& links() const { return m_parts.links(); }
    // Every control made so far with its window-id offset, in creation order.
    const std::vector<std::pair<unsigned long, IWindow*>>& placedControls() const { return m_placed; }

    // Makes a control at its place in the layout table (its window id is partWindowId plus
    // `idOffset`); the window owns it.
    template <class Control>
    Control& addControl(unsigned long idOffset)
    {
        auto& control
            = m_parts.make<Control>(partWindowId + idOffset, m_clientCanvas, m_clientCanvas, m_geometry.rectOf(idOffset));
        m_placed.emplace_back(idOffset, &control);
        return control;
    }

    void assistiveTechnologyStarted() override;

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;
    bool keyPressed(const KeyPress& key) override;
    // Down a month (with Shift a year) a notch, as Page Down (Shift+Page Down) does.
    void wheelTurned(int notches, bool shift) override;
    // Another screen's room: the prompt takes what it leaves.
    void clientRoomChanged() override;

private:
    // Framed around the client `geometry` gives it.
    Calendar(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, CalendarGeometry geometry,
        Style style, const std::string& title);
    // Every control at its place again, and the client sized to hold them.
    void placeControls();
    // A month is being laid out: the collaborators follow, in order.
    void layoutStarted();
    // A range's moving end follows the grid's focus.
    void followFocus();

    // Owns every subpart and link, in creation order; the members below only point into it.
    OwnedParts m_parts;
    Canvas* m_clientCanvas { nullptr };
    CalendarControls m_controls;
    CalCtrl* m_calCtrl { nullptr };
    CalReset* m_calReset { nullptr };
    CalSelect* m_calSelect { nullptr };
    FrameTitle* m_frameTitle { nullptr };
    DateValue m_todayDate;
    // The locale the calendar was made with: its names, first weekday and direction.
    DateLocale m_locale;
    CalendarGeometry m_geometry;
    std::vector<std::pair<unsigned long, IWindow*>> m_placed;
    // Shown and laid out once: later layouts are steps.
    bool m_ready { false };

    std::unique_ptr<RangeLimits> m_range;
    std::unique_ptr<GridKeyboard> m_keyboard;
    std::unique_ptr<TodayMark> m_todayMark;
    std::unique_ptr<CalendarSpeech> m_speech;
    std::unique_ptr<DateEntry> m_dateEntry;
    std::unique_ptr<MonthChooser> m_monthChooser;
    std::unique_ptr<YearChooser> m_yearChooser;
    std::unique_ptr<WeekNumberColumn> m_weekNumbers;
    std::unique_ptr<CalendarPrompt> m_prompt;
    std::unique_ptr<PickSelection> m_selection;
    std::unique_ptr<MarkedDays> m_marks;
    std::unique_ptr<TimeRow> m_timeRow;
    std::unique_ptr<GregorianDateLine> m_gregorianLine;
};
