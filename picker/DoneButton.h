#pragma once

#include "core/IObserver.h"
#include "platform/IFrameWindow.h"

#include <functional>

class Calendar;
class PushButton;

// "Done": the button that ends a pick made of more than one press, and its key, Ctrl+Enter.
// While it is off, neither the button nor the key ends anything.
class DoneButton : public IObserver {
public:
    // Made at window-id offset `idOffset` of `calendar`; `onDone` runs on a press while on.
    DoneButton(Calendar& calendar, unsigned long idOffset, std::function<void()> onDone);
    ~DoneButton() override;
    DoneButton(const DoneButton&) = delete;
    DoneButton& operator=(const DoneButton&) = delete;

    static bool isItsKey(const IFrameWindow::KeyPress& key)
    {
        return key.key == IFrameWindow::KeyPress::Key::enter && key.control && !key.alt;
    }
    // Ctrl+Enter: ends as a press does, while on; whether the key was its own.
    bool keyPressed(const IFrameWindow::KeyPress& key);
    void setOn(bool on);
    PushButton& button() const { return m_button; }

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    PushButton& m_button;
    std::function<void()> m_onDone;
};
