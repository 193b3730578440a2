#pragma once

#include "core/DateRange.h"
#include "core/DateValue.h"
#include "core/IObserver.h"
#include "core/NotificationId.h"
#include "parts/OwnedParts.h"
#include "picker/CalendarLayout.h"
#include "platform/DateLocale.h"
#include "platform/FontFit.h"
#include "platform/IFrameWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CalCtrl;
class CalReset;
class CalSelect;
class Canvas;
class ChoiceList;
class ControlGroup;
class FrameTitle;
class GridFocus;
class NumberField;
class PictureButton;
class PushButton;
class StaticText;
class TextField;
class Timer;

// The date-picker window: one month as 37 day buttons under the weekday initials, the month
// name between two month buttons above, the year between two year buttons below. Pressing
// a day publishes the date (CalDateString, CalDateSelected, CalyyyymmddString, in that
// order) and closes the window. The date itself lives in calCtrl().
//
// By keyboard: the grid is one Tab stop, on the focused day (today when the window opens).
// Arrows move a day or a week, Home and End to the month's ends, Page Up and Page Down a
// month (with Shift a year); a move past the month steps it as the arrow buttons do. Enter
// or Space chooses the day, Escape closes the window. The wheel and the arrow buttons move
// the focused day as Page Up and Page Down do, and a click leaves the focus in the grid:
// the arrows take it by Tab only. A screen reader hears every day as its full date, and the
// grid by the month it shows.
//
// Straight to a date: a digit typed in the grid opens an entry in place of the month name
// (Enter shows the date typed, Escape closes it); the month name, or Alt+M, opens the list of
// months; the year, or Alt+Y, a field for the year (typed, or stepped with Up and Down);
// Ctrl+Home shows today. Each lays the new month out once, as the controller lays out today's.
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
    // A prompt above the calendar, wrapped to its width; the window grows to hold it, and a
    // screen reader hears it as the window's description.
    Calendar& setPrompt(const std::string& text);
    // Only the days of `range` can be focused and chosen: the others are disabled, and an
    // arrow that would show a month wholly outside it is disabled too.
    Calendar& setRange(const DateRange& range);
    DateRange range() const { return m_range; }

    // The chosen date, "MM-DD-YY" and "YYYYMMDD"; empty until a day is chosen. They announce
    // their changes as CalDateString and CalyyyymmddString.
    std::string calDateString() const;
    std::string calyyyymmddString() const;
    // The same choice as a date, for callers that compute with it; set by the time
    // CalDateSelected is signalled.
    std::optional<DateValue> chosenDate() const;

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
    // The ways straight to a date, each made when first opened (null until then) and hidden
    // while not in use.
    TextField* dateEntry() const { return m_dateEntry; }
    StaticText* entryMessage() const { return m_entryMessage; }
    NumberField* yearField() const { return m_yearField; }
    // Made when first opened; null until then.
    ChoiceList* monthList() const { return m_monthList.get(); }
    bool isTypingDate() const { return m_editing == Editing::date; }
    bool isTypingYear() const { return m_editing == Editing::year; }
    // Row 1 to 6's week number, and the prompt; null until shown.
    StaticText* weekNumberLabel(int row) const { return m_weekNumbers.at(static_cast<std::size_t>(row - 1)); }
    StaticText* prompt() const { return m_prompt; }
    // The days as a screen reader finds them: one group, named by the month shown.
    const ControlGroup& grid() const { return *m_grid; }
    // Link n of the wiring is links()[n - 1].
    const std::vector<std::unique_ptr<Connection>>& links() const { return m_parts.links(); }

    void assistiveTechnologyStarted() override;

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;
    bool keyPressed(const KeyPress& key) override;
    // Down a month (with Shift a year) a notch, as Page Down (Shift+Page Down) does.
    void wheelTurned(int notches, bool shift) override;

private:
    // Construction (Calendar.cpp): the controls from the layout tables, then their texts.
    template <class Control>
    Control* makeControl(unsigned long idOffset, const IRectangle& place)
    {
        return &m_parts.make<Control>(partWindowId + idOffset, m_clientCanvas, m_clientCanvas, place);
    }
    void makeControls();
    void showPlaceholders();

    // The links, in wiring order (CalendarLinks.cpp).
    void makeLinks();
    void makeLayoutLinks(); // 1 to 72
    void makeDayPressLinks(); // 73 to 111
    void makeTitleLink(); // 112
    void makeNavigationLinks(); // 113 to 120

    // What a screen reader and the eye find beyond the texts (CalendarMarks.cpp).
    void describeControls();
    void layoutStarted();
    // Disables the days outside the range and the arrows that would leave it, or leave the
    // supported dates.
    void applyRange();
    // Moves today's mark once the local date has changed, and looks again before the next
    // midnight, or within a minute, so a changed clock or a resumed machine is seen too.
    void watchToday();
    // The grid's one Tab stop goes to `cell`.
    void moveTabStop(int cell);
    void nameDays();

    // Straight to a date (CalendarJumps.cpp).
    void makeJumpControls();
    void describeJumps();
    void makeDateEntry();
    void makeYearField();
    // The keys of the entry, the year's field and the direct ways; whether one was used.
    bool jumpKeyPressed(const KeyPress& key);
    void jumpNotified(const INotificationEvent& event);
    // Shows `day`'s month, if not shown, in one layout, and puts the grid's Tab stop on
    // `day` (or the range's nearest day); with `takeFocus`, the focus too.
    void jumpTo(DateValue day, bool takeFocus);
    void showToday();
    void openDateEntry(char first);
    void takeTypedDate();
    void closeDateEntry();
    void openMonthList();
    void openYearField();
    void yearChanged();
    void closeYearField(bool keepYear);

    // What --pick may add (CalendarOptions.cpp).
    void showWeekNumbersOfMonth();
    // Puts the prompt, if any, above the rest and sizes the client to hold it.
    void placePrompt();
    // Where a control designed at `rect` goes: right of the week numbers, where they are shown.
    IRectangle placed(const IRectangle& rect) const;

    // The keyboard (CalendarKeys.cpp).
    GridFocus gridFocus() const;
    DateValue focusDate() const;
    PushButton& focusButton() const;
    // Focuses `day`, which lies in the month shown.
    void focusShownDay(DateValue day);
    // How the shown month is being stepped: by an arrow's own press (a click, or Space or
    // Enter on it), or by the grid's keys or the wheel, which press the arrows themselves.
    enum class Stepping { byArrow, byKeys, byWheel };
    // Runs `step` (presses of the arrow buttons), then focuses `day`; no other control takes
    // the focus on the way.
    void stepThenFocus(const std::function<void()>& step, DateValue day, Stepping stepping);
    // An arrow's press has stepped the month: the focused day follows it into the grid,
    // unless the keyboard is on that arrow.
    void arrowPressed(const PushButton& arrow);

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
    // The locale the calendar was made with: its names, first weekday and direction.
    DateLocale m_locale;
    std::unique_ptr<ControlGroup> m_grid;
    // The day number of the grid's Tab stop; kept within the shown month.
    int m_focusDay;
    // The cells marked as today and holding the Tab stop; 0 for none.
    // Shown and laid out once: later layouts are steps.
    bool m_ready { false };
    Stepping m_stepping { Stepping::byArrow };
    int m_markedCell { 0 };
    int m_tabStopCell { 0 };
    DateRange m_range;
    // The day marked as today; the title keeps m_todayDate, the day the window opened.
    DateValue m_markedToday;
    std::unique_ptr<Timer> m_todayWatch;

    TextField* m_dateEntry { nullptr };
    StaticText* m_entryMessage { nullptr };
    NumberField* m_yearField { nullptr };
    std::unique_ptr<ChoiceList> m_monthList;
    enum class Editing { nothing, date, year };
    Editing m_editing { Editing::nothing };
    // The month shown when the year's field opened, for Escape.
    DateValue m_beforeYearField { 1, 1, DateValue::minimumYear };
    std::array<StaticText*, 6> m_weekNumbers {};
    StaticText* m_prompt { nullptr };
    // The client area as designed, with the week numbers' column but without the prompt.
    ISize m_clientSize;
};
