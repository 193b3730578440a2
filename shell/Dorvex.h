#pragma once

#include "core/NotificationId.h"
#include "parts/ArgumentConnection.h"
#include "parts/AttributeConnection.h"
#include "parts/EventConnection.h"
#include "parts/OwnedParts.h"
#include "platform/FontFit.h"
#include "platform/IFrameWindow.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class CalendarVariable;
class Canvas;
class DorvexCalendarFactoryFactory;
class PushButton;
class StaticText;
class TextField;

// The main window, "Calendar Application": a "Select Date" button that opens a calendar,
// and the two fields that show the date chosen there as "MM-DD-YY" and "YYYYMMDD".
class Dorvex : public IFrameWindow {
public:
    using SelectDateLink = EventConnection<DorvexCalendarFactoryFactory>;
    using OwnerLink = AttributeConnection<Canvas, CalendarVariable>;
    using NewCalendarLink = EventConnection<CalendarVariable>;
    using DateCopy = ArgumentConnection<CalendarVariable, TextField>;

    // The id start-up gives the main window.
    static constexpr unsigned long mainWindowId = 15000;
    // Fixed by the first Dorvex constructed; every later one takes its ids from it.
    static inline unsigned long partWindowId = 0;
    static const NotificationId readyId;

    static IRectangle defaultFramingSpec();
    static Style defaultStyle() { return IFrameWindow::defaultStyle(); }
    static std::string defaultTitle() { return "Calendar Application"; }
    // What the user is told when "Select Date" could open no calendar: that today's date lies
    // outside the calendar's dates, where the clock says so, else that the calendar could not
    // be opened, and `error`.
    static std::string calendarFailure(const std::exception& error);
    // Its texts in their controls, for the windows' scale.
    static std::vector<FontFit::Text> textsToFit();

    Dorvex(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
        const std::string& title);
    ~Dorvex() override;

    virtual Dorvex& initializePart();
    bool makeConnections();

    // The controls, for the wiring and for tests.
    Canvas& clientCanvas() const { return *m_clientCanvas; }
    TextField& dateField() const { return *m_dateField; }
    TextField& yyyymmddField() const { return *m_yyyymmddField; }
    PushButton& selectDateButton() const { return *m_selectDateButton; }
    StaticText& dateLabel() const { return *m_dateLabel; }
    StaticText& yyyymmddLabel() const { return *m_yyyymmddLabel; }
    CalendarVariable& calendarVariable() const { return *m_calendarVariable; }
    DorvexCalendarFactoryFactory& calendarFactory() const { return *m_calendarFactory; }
    // The five links, also in wiring order in connections().
    SelectDateLink& selectDateConnection() const { return *m_selectDateConnection; }
    OwnerLink& ownerConnection() const { return *m_ownerConnection; }
    NewCalendarLink& newCalendarConnection() const { return *m_newCalendarConnection; }
    DateCopy& dateConnection() const { return *m_dateConnection; }
    DateCopy& yyyymmddConnection() const { return *m_yyyymmddConnection; }
    const std::vector<std::unique_ptr<Connection>>& connections() const { return m_parts.links(); }

protected:
    // Ctrl+Q ends the program, as closing the window does.
    bool keyPressed(const KeyPress& key) override;

private:
    // Framed around the client `squeeze` leaves, its controls placed through it.
    Dorvex(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, const SpacingSqueeze& squeeze,
        Style style, const std::string& title);
    // Tells a screen reader, with "Select Date", which day was chosen last.
    void describeChoice();

    // Owns every subpart and link, in creation order; the members below only point into it.
    OwnedParts m_parts;
    Canvas* m_clientCanvas { nullptr };
    TextField* m_dateField { nullptr };
    TextField* m_yyyymmddField { nullptr };
    PushButton* m_selectDateButton { nullptr };
    StaticText* m_dateLabel { nullptr };
    StaticText* m_yyyymmddLabel { nullptr };
    CalendarVariable* m_calendarVariable { nullptr };
    DorvexCalendarFactoryFactory* m_calendarFactory { nullptr };
    SelectDateLink* m_selectDateConnection { nullptr };
    OwnerLink* m_ownerConnection { nullptr };
    NewCalendarLink* m_newCalendarConnection { nullptr };
    DateCopy* m_dateConnection { nullptr };
    DateCopy* m_yyyymmddConnection { nullptr };
};
