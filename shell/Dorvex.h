#pragma once

#include "platform/IFrameWindow.h"
#include "platform/NotificationId.h"

#include <memory>
#include <string>

class Canvas;
class PushButton;
class StaticText;
class TextField;

// The main window, "Calendar Application": a "Select Date" button and the two fields
// that show the chosen date as "MM-DD-YY" and "YYYYMMDD".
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

private:
    std::unique_ptr<Canvas> m_clientCanvas;
    std::unique_ptr<TextField> m_dateField;
    std::unique_ptr<TextField> m_yyyymmddField;
    std::unique_ptr<PushButton> m_selectDateButton;
    std::unique_ptr<StaticText> m_dateLabel;
    std::unique_ptr<StaticText> m_yyyymmddLabel;
};
