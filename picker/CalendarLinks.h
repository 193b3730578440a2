#pragma once

class CalCtrl;
class CalReset;
class CalSelect;
class Calendar;
class CalendarControls;
class DateValue;
class FrameTitle;
class OwnedParts;

// The calendar window's 120 links, wired in this order: the layout of a month (1 to 72),
// the day presses (73 to 111), today in the title (112), the arrows (113 to 120). Where one
// notifier has several links, this order is the order in which they act. The window owns
// the links, in its parts; this only makes them.
class CalendarLinks {
public:
    CalendarLinks(OwnedParts& parts, Calendar& window, const CalendarControls& controls, CalCtrl& calCtrl,
        CalReset& calReset, CalSelect& calSelect, FrameTitle& frameTitle, const DateValue& today);

    void make();

private:
    void makeLayoutLinks();
    void makeDayPressLinks();
    void makeTitleLink();
    void makeNavigationLinks();

    OwnedParts& m_parts;
    Calendar& m_window;
    const CalendarControls& m_controls;
    CalCtrl& m_calCtrl;
    CalReset& m_calReset;
    CalSelect& m_calSelect;
    FrameTitle& m_frameTitle;
    const DateValue& m_todayDate;
};
