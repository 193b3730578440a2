#pragma once

#include <string>

class Calendar;
class CalendarGeometry;
class StaticText;

// A script's prompt above the calendar, wrapped to the window's width; the window grows to
// hold its lines.
class CalendarPrompt {
public:
    // Makes the prompt's label in the window.
    explicit CalendarPrompt(Calendar& calendar);

    StaticText& label() const { return *m_label; }
    void setText(const std::string& text);
    // Tells `geometry` the height the lines take at the width it gives them.
    void measure(CalendarGeometry& geometry) const;

private:
    StaticText* m_label;
};
