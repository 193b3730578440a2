#pragma once

#include "core/DateValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

// What the presses of a pick have chosen so far, without any window: one day, the two ends of
// a range (a first end pressed, a second end that follows the focused or pointed day until it
// is pressed too), or a set of days that each press adds to or takes from. Days are kept
// whatever month is shown, so a band or a set lasts while the months are browsed.
class DaySelection {
public:
    enum class Mode {
        single,
        range,
        multiple
    };
    // What a press did.
    enum class Press {
        finished, // the pick is complete: one day, or a range's second end
        firstEnd, // a range's first end
        added,
        removed,
        refused // a range's second end beyond a closed day, while ranges are kept open
    };
    // Where a day stands in what is shown as chosen.
    enum class Sign {
        none,
        start, // a range's first day in date order
        end, // its last
        startAndEnd, // a range of one day
        inBand, // between the two
        chosen // one of a set
    };

    explicit DaySelection(Mode mode = Mode::single);

    Mode mode() const { return m_mode; }
    // From now on no range runs across a day `isClosed` names: the moving end stops short of
    // one, and a second end beyond one is refused.
    void keepRangesOpen(std::function<bool(DateValue)> isClosed) { m_isClosed = std::move(isClosed); }
    Press press(DateValue day);
    // A range's second end follows `day` while only the first is pressed; else nothing.
    void follow(DateValue day);
    // A range's first end at `day`, unless one is pressed already (Shift starts a range where
    // the focus stands).
    void anchorAt(DateValue day);
    // Drops a range's first end; whether there was one.
    bool dropFirstEnd();

    std::optional<DateValue> firstEnd() const { return m_first; }
    bool isComplete() const { return m_complete; }
    Sign signOf(DateValue day) const;
    // The days a pick ends with, in date order: a range's two ends (the same day twice for a
    // range of one day), a set's days, or the one day; empty while incomplete.
    std::vector<DateValue> result() const;
    // The days from the first end to the second, both counted; 0 without a first end.
    int bandLength() const;
    // How many days a set holds.
    int chosenCount() const { return static_cast<int>(m_chosen.size()); }
    // The band's ends in date order; none without a first end.
    std::optional<std::pair<DateValue, DateValue>> band() const;

private:
    // `day`, or the last day before it, counted from the first end, ahead of a closed day.
    DateValue openTowards(DateValue day) const;

    Mode m_mode;
    std::function<bool(DateValue)> m_isClosed;
    std::optional<DateValue> m_first;
    std::optional<DateValue> m_second;
    bool m_complete { false };
    std::set<std::uint32_t> m_chosen; // Julian day numbers, so the set is in date order
    std::optional<DateValue> m_single;
};
