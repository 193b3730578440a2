#pragma once

class GridKeyboard;
class IWindow;

// A field that stands in a label's place while in use, as the typed date stands in the month
// name's and the year's field in the year's. Opening hides the label and gives the field the
// keyboard; closing hands the keyboard back to the grid's day (if the field still has it,
// before the field goes, so the focus passes nowhere on the way), hides the field and shows
// the label. Closing a closed one does nothing: the focus leaving the field closes it again.
class StandInField {
public:
    StandInField(IWindow& label, GridKeyboard& keyboard);

    // The field, made when first needed.
    void setField(IWindow& field) { m_field = &field; }
    bool isOpen() const { return m_open; }
    void open();
    // Whether it was open.
    bool close();

private:
    IWindow& m_label;
    GridKeyboard& m_keyboard;
    IWindow* m_field { nullptr };
    bool m_open { false };
};
