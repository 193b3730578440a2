/*
 * Swaps a label for a field and back; m_open changes before focus or visibility does, so calls set
 * off by those changes see the new state.
 */
#include "picker/StandInField.h"

#include "picker/GridKeyboard.h"
#include "platform/IWindow.h"

StandInField::StandInField(IWindow& label, GridKeyboard& keyboard)
    : m_label(label)
    , m_keyboard(keyboard)
{
}

// setField() must come first, as m_field starts out null.
void StandInField::open()
{
    m_open = true;
    m_label.show(false);
    m_field->show();
    m_field->setFocus();
}

bool StandInField::close()
{
    if (!m_open)
        return false;
    m_open = false; // first: the focus leaving the field calls again
    if (m_field->hasFocus())
        m_keyboard.takeFocus();
    m_field->show(false);
    m_label.show();
    return true;
}
