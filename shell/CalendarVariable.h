#pragma once

#include "core/PartVariableBase.h"

class Calendar;

// Designates the newest calendar window and passes its notifications on unchanged, so the
// main window's links can attach before any calendar exists. Lets go of the calendar when
// its window is destroyed.
class CalendarVariable : public PartVariableBase {
public:
    CalendarVariable() = default;
    ~CalendarVariable() override;

    // Signals the null id and then variableValueId, even when `calendar` is already held.
    CalendarVariable& setValue(Calendar* calendar);
    Calendar* heldPart() const { return m_heldPart; }
    bool designatesPart() const override { return m_heldPart != nullptr; }

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override;

private:
    void release();

    Calendar* m_heldPart { nullptr };
};
