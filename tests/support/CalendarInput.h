#pragma once

#include "calendar/CalCtrl.h"
#include "core/DateValue.h"

#include <QMetaEnum>
#include <Qt>

#include <array>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>

// One thing a user does to an open calendar window: a key, a few characters typed, a wheel
// notch over a day, or a click on a day, an arrow, the month's name, the year or an entry of
// the list of months. Each is one step, whatever is open at the time: any order of them can
// happen, so a field or the list can be left half done by any other.
struct CalendarInput {
    enum class Kind {
        key,
        typed,
        wheel,
        clickCell,
        clickArrow,
        clickMonthName,
        clickYear,
        clickListEntry,
        // With a time of day: its field and the Done button; nothing without them.
        clickTimeField,
        clickDone
    };
    static constexpr int arrowCount = 4; // previous and next month, previous and next year
    static constexpr int listEntryCount = 12;
    // The wheel turns over the middle of the grid, a cell that always holds a day.
    static constexpr int wheelCell = 18;

    Kind kind { Kind::key };
    Qt::Key key { Qt::Key_unknown };
    Qt::KeyboardModifiers modifiers { Qt::NoModifier };
    std::string text {}; // typed, without Enter
    // The cell (1 to 37), the arrow (0 to 3), the list's entry (0 to 11), or the notch (1 up, -1 down).
    int number { 0 };

    bool pressesKey(Qt::Key pressed) const { return kind == Kind::key && key == pressed; }

    std::string describe() const
    {
        std::ostringstream out;
        const char* const shift = modifiers & Qt::ShiftModifier ? "Shift+" : "";
        switch (kind) {
        case Kind::key:
            out << (modifiers & Qt::ControlModifier ? "Ctrl+" : "") << (modifiers & Qt::AltModifier ? "Alt+" : "")
                << shift << QMetaEnum::fromType<Qt::Key>().valueToKey(key) + 4; // without "Key_"
            break;
        case Kind::typed: out << "type \"" << text << "\""; break;
        case Kind::wheel: out << shift << "wheel " << (number > 0 ? "up" : "down"); break;
        case Kind::clickCell: out << "click cell " << number; break;
        case Kind::clickArrow: out << "click " << arrowNames[static_cast<std::size_t>(number)]; break;
        case Kind::clickMonthName: out << "click the month's name"; break;
        case Kind::clickYear: out << "click the year"; break;
        case Kind::clickListEntry: out << "click month " << number + 1 << " of the list"; break;
        case Kind::clickTimeField: out << "click the time's field"; break;
        case Kind::clickDone: out << "click Done"; break;
        }
        return out.str();
    }

    // An input drawn with `pick(low, high)`, which answers a number from low to high: a
    // seeded generator's for the model test, the fuzzer's bytes for the fuzzer. Weighted so
    // that a run mostly browses, opens a field or the list every ten inputs or so and leaves
    // many half done; a window lasts a dozen inputs or so, until a day is chosen or Escape
    // closes it.
    template <class Pick>
    static CalendarInput drawn(Pick&& pick)
    {
        // Keys go where the keyboard is: the grid, the date entry, the year's field or the list.
        static constexpr Letter alphabet[] = {
            { 3, Kind::key, Qt::Key_Left },
            { 3, Kind::key, Qt::Key_Right },
            { 3, Kind::key, Qt::Key_Up },
            { 3, Kind::key, Qt::Key_Down },
            { 1, Kind::key, Qt::Key_PageUp },
            { 1, Kind::key, Qt::Key_PageDown },
            { 1, Kind::key, Qt::Key_PageUp, Qt::ShiftModifier },
            { 1, Kind::key, Qt::Key_PageDown, Qt::ShiftModifier },
            { 1, Kind::key, Qt::Key_Home },
            { 1, Kind::key, Qt::Key_End },
            { 1, Kind::key, Qt::Key_Tab },
            { 1, Kind::key, Qt::Key_Backtab, Qt::ShiftModifier },
            { 2, Kind::key, Qt::Key_Return },
            { 1, Kind::key, Qt::Key_Space },
            { 1, Kind::key, Qt::Key_Escape },
            { 2, Kind::key, Qt::Key_Y, Qt::AltModifier },
            { 1, Kind::key, Qt::Key_M, Qt::AltModifier },
            { 1, Kind::key, Qt::Key_Home, Qt::ControlModifier },
            { 5, Kind::typed },
            { 3, Kind::wheel },
            { 3, Kind::clickCell },
            { 3, Kind::clickArrow },
            { 1, Kind::clickMonthName },
            { 2, Kind::clickYear },
            { 2, Kind::clickListEntry },
        };
        int totalWeight = 0;
        for (const Letter& letter : alphabet)
            totalWeight += letter.weight;
        int weight = pick(0, totalWeight - 1);
        for (const Letter& letter : alphabet) {
            if (weight >= letter.weight) {
                weight -= letter.weight;
                continue;
            }
            CalendarInput input { letter.kind, letter.key, letter.modifiers };
            switch (letter.kind) {
            case Kind::typed: input.text = typedText(pick); break;
            case Kind::wheel:
                input.number = pick(0, 1) ? 1 : -1;
                input.modifiers = pick(0, 2) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                break;
            case Kind::clickCell: input.number = pick(1, CalCtrl::cellCount); break;
            case Kind::clickArrow: input.number = pick(0, arrowCount - 1); break;
            case Kind::clickListEntry: input.number = pick(0, listEntryCount - 1); break;
            default: break;
            }
            return input;
        }
        return {};
    }

    // For a pick of a range or a set: now and then Shift with a move of the grid (which starts
    // a range's end) or Ctrl+Enter ("Done"), else any input drawn().
    template <class Pick>
    static CalendarInput drawnForDays(Pick&& pick)
    {
        static constexpr Qt::Key moves[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
            Qt::Key_End };
        switch (pick(0, 9)) {
        case 0: return { Kind::key, moves[pick(0, static_cast<int>(std::size(moves)) - 1)], Qt::ShiftModifier };
        case 1: return pick(0, 2) == 0 ? CalendarInput { Kind::key, Qt::Key_Return, Qt::ControlModifier } : drawn(pick);
        default: return drawn(pick);
        }
    }

    // An input for a calendar with a time of day: mostly one of drawn()'s; else a click on
    // the time's field or on Done, Ctrl+Enter, or a time typed (one of 24 hours, of 12, or no time).
    template <class Pick>
    static CalendarInput drawnWithTime(Pick&& pick)
    {
        switch (pick(0, 11)) {
        case 0: return { Kind::clickTimeField };
        case 1: return { pick(0, 2) == 0 ? Kind::clickDone : Kind::clickTimeField };
        case 2: return { Kind::key, Qt::Key_Return, Qt::ControlModifier };
        case 3: {
            char text[32];
            const int form = pick(0, 3);
            const int hour = pick(0, form == 3 ? 30 : 23), minute = pick(0, 59);
            if (form == 2)
                std::snprintf(text, sizeof text, "%d:%02d %s", hour % 12 + 1, minute, pick(0, 1) ? "PM" : "am");
            else
                std::snprintf(text, sizeof text, form == 0 ? "%02d:%02d" : "%d%02d", hour, minute);
            return { Kind::typed, Qt::Key_unknown, Qt::NoModifier, text };
        }
        default: return drawn(pick);
        }
    }

private:
    struct Letter {
        int weight;
        Kind kind;
        Qt::Key key { Qt::Key_unknown };
        Qt::KeyboardModifiers modifiers { Qt::NoModifier };
    };
    static constexpr std::array<const char*, arrowCount> arrowNames { "the previous month's arrow",
        "the next month's arrow", "the previous year's arrow", "the next year's arrow" };

    // A digit or a dash, a year, or a whole date (ISO or digits only): years near the ones the
    // tests open on and near the supported dates' ends, days a month may not have, a
    // thirteenth month.
    template <class Pick>
    static std::string typedText(Pick& pick)
    {
        const auto year = [&pick] {
            switch (pick(0, 3)) {
            case 0: return pick(DateValue::minimumYear - 1, DateValue::maximumYear + 1);
            case 1: return pick(0, 1) ? pick(DateValue::minimumYear, DateValue::minimumYear + 2)
                                      : pick(DateValue::maximumYear - 2, DateValue::maximumYear);
            default: return pick(2025, 2028);
            }
        };
        const int form = pick(0, 8);
        if (form <= 2)
            return std::string(1, static_cast<char>('0' + pick(0, 9)));
        if (form == 3)
            return "-";
        // Drawn one by one: the order of a call's arguments is the compiler's.
        const int y = year();
        char text[32];
        if (form <= 5) {
            std::snprintf(text, sizeof text, "%d", y);
            return text;
        }
        const int month = pick(1, form <= 7 ? 13 : 12);
        const int day = pick(1, 31);
        std::snprintf(text, sizeof text, form <= 7 ? "%d-%02d-%02d" : "%d%02d%02d", y, month, day);
        return text;
    }
};
