#pragma once

#include "platform/IFrameWindow.h"
#include "platform/NotificationId.h"

#include <array>
#include <memory>
#include <string>

class CalendarVariable;
class Canvas;
class Connection;
class DorvexCalendarFactoryFactory;
class PushButton;
class StaticText;
class TextField;

// The main window, "Calendar Application": a "Select Date" button that opens a calendar,
// and the two fields that show the date chosen there as "MM-DD-YY" and "YYYYMMDD".
class Dorvex : public IFrameWindow {
public:
    // Fixed by the first Dorvex constructed; every later one takes its ids from it.
    static inline unsigned long partWindowId = 0;
    static const NotificationId readyId;

    static IRectangle defaultFramingSpec();
    static Style defaultStyle() { return IFrameWindow::defaultStyle(); }
    static std::string defaultTitle() { return "Calendar Application"; }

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
    // The five links in wiring order.
    std::array<Connection*, 5> connections() const;

private:
    std::unique_ptr<Canvas> m_clientCanvas;
    std::unique_ptr<TextField> m_dateField;
    std::unique_ptr<TextField> m_yyyymmddField;
    std::unique_ptr<PushButton> m_selectDateButton;
    std::unique_ptr<StaticText> m_dateLabel;
    std::unique_ptr<StaticText> m_yyyymmddLabel;
    std::unique_ptr<CalendarVariable> m_calendarVariable;
    std::unique_ptr<DorvexCalendarFactoryFactory> m_calendarFactory;
    std::unique_ptr<Connection> m_selectDateConnection;
    std::unique_ptr<Connection> m_ownerConnection;
    std::unique_ptr<Connection> m_newCalendarConnection;
    std::unique_ptr<Connection> m_dateConnection;
    std::unique_ptr<Connection> m_yyyymmddConnection;
};
