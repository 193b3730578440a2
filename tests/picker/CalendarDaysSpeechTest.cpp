// What a screen reader hears of a pick of a range or a set: the result when it ends, the count
// at each press, in English and in the languages whose plurals the texts are phrased around.
#include "picker/Calendar.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"
#include "support/Recorder.h"
#include "support/UsedLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Mode = DaySelection::Mode;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers { Qt::NoModifier };
};

struct SpeechCase {
    const char* locale; // the program's own, English, when none
    Mode mode;
    std::vector<Key> keys;
    std::string beforeEnd; // heard after the last key but one
    std::string atEnd; // heard as the pick ends
};

TEST(DaysSpeech, TheResultIsHeardAsThePickEnds)
{
    const FixedToday today(2026, 12, 16);
    const Key enter { Qt::Key_Return }, left { Qt::Key_Left }, right { Qt::Key_Right }, done { Qt::Key_Return, Qt::ControlModifier };
    const std::vector<Key> sixBack { enter, left, left, left, left, left, left, enter };
    const std::vector<SpeechCase> cases {
        { nullptr, Mode::range, sixBack, "", "From Friday 18 December 2026 to Thursday 24 December 2026, 7 days" },
        { nullptr, Mode::range, { enter, enter }, "", "Thursday 24 December 2026, one day" },
        { nullptr, Mode::multiple, { enter, right, enter, right, enter, done }, "3 days chosen", "3 days chosen" },
        { nullptr, Mode::multiple, { enter, enter, right, enter, done }, "1 day chosen", "1 day chosen" },
        { "de_DE", Mode::range, sixBack, "", "Von Freitag, 18. Dezember 2026 bis Donnerstag, 24. Dezember 2026, 7 Tage" },
        { "ru_RU", Mode::multiple, { enter, right, enter, done }, "Выбрано дней: 2", "Выбрано дней: 2" },
    };
    for (const SpeechCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale ? c.locale : "the program's own locale") + ", the " + std::to_string(c.keys.size()) + " keys");
        const std::optional<UsedLocale> used = c.locale ? std::make_optional<UsedLocale>(c.locale) : std::nullopt;
        FactoryCalendar open(DateValue(12, 24, 2026), {}, c.mode);
        Calendar& calendar = open.calendar();
        std::string heard;
        Recorder end;
        end.onEvent = [&](const INotificationEvent& event) {
            if (event.notificationId() == Calendar::CalDaysChosen)
                heard = calendar.lastAnnouncement();
        };
        end.startWatchingFor(calendar, Calendar::CalDaysChosen);
        for (std::size_t i = 0; i + 1 < c.keys.size(); ++i)
            open.press(c.keys[i].key, c.keys[i].modifiers);
        if (!c.beforeEnd.empty()) {
            EXPECT_EQ(calendar.lastAnnouncement(), c.beforeEnd);
        }
        open.press(c.keys.back().key, c.keys.back().modifiers);
        EXPECT_EQ(heard, c.atEnd);
    }
}

} // namespace
