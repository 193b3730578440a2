#pragma once

#include <memory>
#include <string>

class Calendar;
class CalendarGeometry;
class ScrollPane;
class StaticText;

// A script's prompt above the calendar, wrapped to the window's width; the window grows to
// hold its lines, as far as the screen leaves room, and the lines scroll beyond that.
class CalendarPrompt {
public:
    // Makes the prompt's pane in the window, and its lines in the pane.
    explicit CalendarPrompt(Calendar& calendar);
    ~CalendarPrompt();
    CalendarPrompt(const CalendarPrompt&) = delete;
    CalendarPrompt& operator=(const CalendarPrompt&) = delete;

    StaticText& label() const { return *m_label; }
    ScrollPane& pane() const { return *m_pane; }
    void setText(const std::string& text);
    // Tells `geometry` the height the lines take at the width it gives them.
    void measure(CalendarGeometry& geometry) const;
    // The pane has been placed: the lines fill it, or scroll within it.
    void placed() const;

private:
    ScrollPane* m_pane;
    std::unique_ptr<StaticText> m_label;
};
