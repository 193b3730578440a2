// Both windows drawn under a light, a dark and a high-contrast palette, and every mark,
// picture and text measured in the pixels drawn: the canvas keeps its navy, so whatever the
// desktop's palette puts on it must still stand out.
#include "calendar/MarksFile.h"
#include "core/Contrast.h"
#include "picker/Calendar.h"
#include "platform/Canvas.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "shell/Dorvex.h"
#include "support/DesktopPalettes.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Asks the style, not the application, so the result does not depend on a palette set earlier.
QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

// The application's palette for the lifetime of the object, as a desktop theme sets it
// before the first window.
class AppPalette {
public:
    // The member below is initialised before this body runs, which is why it still gets the
    // palette from before the change.
    explicit AppPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    // Runs at the end of each palette's round, so the next round starts from the original again.
    ~AppPalette() { QApplication::setPalette(m_original); }
    AppPalette(const AppPalette&) = delete;
    AppPalette& operator=(const AppPalette&) = delete;

private:
    QPalette m_original { QApplication::palette() };
};

// Drops the alpha channel; only the colour as drawn is compared.
Rgb rgb(QColor colour)
{
    return { colour.red(), colour.green(), colour.blue() };
}

// A window's pixels, read where its controls lie.
class Picture {
public:
    // The window and its children are drawn into the image once, here, so a later change of focus
    // or text does not show: bring the window into its final state first. The initialisers rely on
    // m_canvas being declared before m_image. The widget is not owned and must outlive this object
    // for placeOf to work.
    explicit Picture(const IWindow& canvas)
        : m_canvas(canvas.widget())
        , m_image(m_canvas->grab().toImage())
    {
    }

    // The control must lie somewhere below the canvas in the widget tree, as mapTo requires. The
    // result is used directly as pixel positions, which takes a device pixel ratio of 1.
    QRect placeOf(const IWindow& control) const
    {
        const QWidget* widget = control.widget();
        return { widget->mapTo(m_canvas, QPoint()), widget->size() };
    }
    Rgb at(QPoint point) const { return rgb(m_image.pixelColor(point)); }

    // The colour that covers most of `area` (all of the window, if none is given).
    Rgb commonest(QRect area = {}) const
    {
        // A default QRect is null and stands for the whole image. Any other area is clipped, and
        // some of it must lie inside the image, as the search below needs at least one pixel
        // counted.
        area = area.isNull() ? m_image.rect() : area & m_image.rect();
        std::map<QRgb, int> counts;
        // The bottom and right of a QRect are its last row and column, not one past them, hence <=
        // in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[m_image.pixel(x, y)];
        // Of two colours that cover equally many pixels, the one with the lower QRgb value wins,
        // since the map is sorted by it and the first maximum is returned.
        const auto most = std::max_element(
            counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return rgb(QColor(most->first));
    }

    // How far what is drawn in `area` stands out from `background`: the ratio that at least
    // `pixels` of its pixels reach, so one stray pixel does not count as a picture.
    double standout(QRect area, Rgb background, std::size_t pixels) const
    {
        area &= m_image.rect();
        std::vector<double> ratios;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ratios.push_back(Contrast::ratio(at({ x, y }), background));
        // 1.0 is the ratio of two equal colours, so an area with too few pixels counts as showing
        // nothing and fails its minimum.
        if (ratios.size() < pixels)
            return 1.0;
        // Puts the ratio that ranks `pixels`-th from the top in its sorted place without sorting
        // the rest. With ratios 9, 8, 7, 5, 2 and `pixels` 4 the result is 5: three stray pixels
        // cannot raise it. `pixels` must be at least 1.
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(pixels - 1), ratios.end(), std::greater());
        return ratios[pixels - 1];
    }

private:
    QWidget* m_canvas;
    QImage m_image;
};

// Pixels a text or a picture must reach, so anti-aliased edges alone do not pass.
constexpr std::size_t textPixels = 4;
// A picture must show more pixels than a text, whose strokes may be thin and few.
constexpr std::size_t picturePixels = 8;

// One finding: what was looked at, the contrast reached and the least that passes. The measuring
// functions only collect these, and the test at the end judges them.
struct Measured {
    std::string what;
    double ratio;
    double minimum;
};

// Today (the 16th) marked, a note on the 17th, and the keyboard's ring on the 22nd.
std::vector<Measured> measureCalendar()
{
    const FixedToday today { 2026, 12, 16 };
    auto calendar = std::make_unique<Calendar>(15006, IWindow::desktopWindow(), nullptr,
        Calendar::defaultFramingSpec(), IFrameWindow::defaultStyle(), Calendar::defaultTitle());
    calendar->enableNotification();
    calendar->initializePart();
    calendar->show();
    calendar->widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(calendar->widget()));
    DayRules rules;
    rules.marks = std::make_shared<const DayMarks>(MarksFile::parse("2026-12-17 A note\n", "'m'"));
    calendar->setDayRules(rules);
    PushButton& marked = calendar->controls().buttonForCell(18);
    PushButton& noted = calendar->controls().buttonForCell(19);
    PushButton& focused = calendar->controls().buttonForCell(24);
    focused.widget()->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused.hasFocus(); })) << "the keyboard on the 22nd";
    EXPECT_TRUE(marked.isMarked());
    EXPECT_TRUE(noted.isNoted());

    const Picture picture(calendar->clientCanvas());
    const Rgb canvas = picture.commonest();
    std::vector<Measured> measured;
    const auto interior = [&](const IWindow& control, int inset) {
        return picture.placeOf(control).adjusted(inset, inset, -inset, -inset);
    };

    // Inside the ring and the mark, the face shows.
    constexpr int faceInset = 6;
    for (PushButton* day : { &marked, &focused, &calendar->controls().buttonForCell(19) }) {
        const QRect place = picture.placeOf(*day);
        const Rgb face = picture.commonest(interior(*day, faceInset));
        const std::string name = "day " + day->text();
        measured.push_back({ name + " text", picture.standout(interior(*day, faceInset), face, textPixels),
            Contrast::text });
        // Told apart by its face, or by its edge all round (the middle of its left and top sides).
        const auto edge = [&](QPoint outermost, QPoint inward) {
            return std::max(Contrast::ratio(picture.at(outermost), canvas),
                Contrast::ratio(picture.at(outermost + inward), canvas));
        };
        const double edges = std::min(edge({ place.left(), place.center().y() }, { 1, 0 }),
            edge({ place.center().x(), place.top() }, { 0, 1 }));
        measured.push_back({ name + " on canvas", std::max(Contrast::ratio(face, canvas), edges), Contrast::nonText });
    }
    {
        const QRect place = picture.placeOf(marked);
        const Rgb face = picture.commonest(interior(marked, faceInset));
        const Rgb mark = picture.at({ place.left() + 4, place.center().y() });
        measured.push_back({ "today's mark on face", Contrast::ratio(mark, face), Contrast::nonText });
    }
    {
        // The note's corner: just inside the top corner on the reading side.
        const QRect place = picture.placeOf(noted);
        const Rgb face = picture.commonest(interior(noted, faceInset));
        const Rgb sign = picture.at({ place.right() - 4, place.top() + 4 });
        measured.push_back({ "note's corner on face", Contrast::ratio(sign, face), Contrast::nonText });
    }
    {
        const QRect place = picture.placeOf(focused);
        const Rgb face = picture.commonest(interior(focused, faceInset));
        const Rgb ring = picture.at({ place.left() + 2, place.center().y() });
        measured.push_back({ "ring on face", Contrast::ratio(ring, face), Contrast::nonText });
        measured.push_back({ "ring on canvas", Contrast::ratio(ring, canvas), Contrast::nonText });
    }
    // A range's and a set's signs, inside today's frame and the ring: the bar along the foot,
    // the filled corner at a range's start and end, and a chosen day's tick.
    {
        const struct {
            int cell;
            PushButton::Sign sign;
            const char* what;
        } signed_[] = {
            { 20, PushButton::Sign::start, "start" },
            { 21, PushButton::Sign::inBand, "band" },
            { 22, PushButton::Sign::end, "end" },
            { 23, PushButton::Sign::chosen, "chosen" },
        };
        for (const auto& day : signed_)
            calendar->controls().buttonForCell(day.cell).setSign(day.sign);
        const Picture signs(calendar->clientCanvas());
        constexpr int signInset = 6, bar = 3, corner = 6;
        for (const auto& day : signed_) {
            const PushButton& button = calendar->controls().buttonForCell(day.cell);
            const QRect place = signs.placeOf(button);
            // The face as drawn before the sign, which would otherwise be the commonest colour.
            const Rgb face = picture.commonest(interior(button, faceInset));
            const QRect foot(place.left() + signInset, place.bottom() + 1 - signInset - bar, place.width() - 2 * signInset, bar);
            measured.push_back({ std::string(day.what) + "'s bar on face", signs.standout(foot, face, picturePixels),
                Contrast::nonText });
            const QRect leading(place.left() + signInset, place.top() + signInset, corner, corner);
            const QRect trailing(place.right() + 1 - signInset - corner, place.top() + signInset, corner, corner);
            const QRect mark = day.sign == PushButton::Sign::start ? leading : trailing;
            if (day.sign != PushButton::Sign::inBand) {
                measured.push_back({ std::string(day.what) + "'s corner on face", signs.standout(mark, face, textPixels),
                    Contrast::nonText });
            }
        }
    }
    const std::pair<const char*, const PictureButton*> arrows[] = {
        { "previous month", &calendar->controls().prevMonthButton() },
        { "next month", &calendar->controls().nextMonthButton() },
        { "previous year", &calendar->controls().prevYearButton() },
        { "next year", &calendar->controls().nextYearButton() },
    };
    for (const auto& [name, arrow] : arrows) {
        const Rgb face = picture.commonest(interior(*arrow, 2));
        measured.push_back({ std::string(name) + " arrow", picture.standout(interior(*arrow, 2), face, picturePixels),
            Contrast::nonText });
    }
    std::vector<std::pair<std::string, const StaticText*>> labels {
        { "month", &calendar->controls().monthLabel() },
        { "year", &calendar->controls().yearLabel() },
    };
    for (int label = 1; label <= Calendar::weekdayCount; ++label)
        labels.push_back({ "weekday " + std::to_string(label), &calendar->controls().weekdayLabel(label) });
    for (const auto& [name, label] : labels) {
        measured.push_back({ name + " label " + label->text(),
            picture.standout(picture.placeOf(*label), canvas, textPixels), Contrast::text });
    }
    calendar->close();
    return measured;
}

std::vector<Measured> measureMainWindow()
{
    Dorvex window(Dorvex::mainWindowId, IWindow::desktopWindow(), nullptr, Dorvex::defaultFramingSpec(),
        Dorvex::defaultStyle(), Dorvex::defaultTitle());
    // Both fields are filled, as an empty one would have no text to measure.
    window.dateField().setText("12/16/26");
    window.yyyymmddField().setText("20261216");
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.widget()));

    const Picture picture(window.clientCanvas());
    const Rgb background = picture.commonest();
    std::vector<Measured> measured;
    for (const StaticText* label : { &window.dateLabel(), &window.yyyymmddLabel() }) {
        measured.push_back({ "caption " + label->text(),
            picture.standout(picture.placeOf(*label), background, textPixels), Contrast::text });
    }
    // The list's type is spelled out because the controls are of different classes and the
    // compiler could not settle on one by itself.
    for (const IWindow* control : std::initializer_list<const IWindow*> {
             &window.selectDateButton(), &window.dateField(), &window.yyyymmddField() }) {
        // Leaves out 3 pixels on each side, so that a frame does not pass for text. Each control
        // is then compared with its own commonest colour, not the window's.
        const QRect inside = picture.placeOf(*control).adjusted(3, 3, -3, -3);
        measured.push_back({ "text " + control->text(),
            picture.standout(inside, picture.commonest(inside), textPixels), Contrast::text });
    }
    window.close();
    return measured;
}

TEST(PaletteLegibility, EveryMarkPictureAndTextStandsOutUnderLightDarkAndHighContrastPalettes)
{
    const struct {
        const char* name;
        std::function<QPalette()> palette;
    } palettes[] = {
        { "light", lightPalette },
        { "dark", DesktopPalettes::dark },
        { "high-contrast", DesktopPalettes::highContrastInverse },
    };
    for (const auto& row : palettes) {
        SCOPED_TRACE(row.name);
        const AppPalette palette(row.palette());
        const std::vector<std::pair<const char*, std::function<std::vector<Measured>()>>> windows {
            { "calendar", measureCalendar },
            { "main window", measureMainWindow },
        };
        for (const auto& [window, measure] : windows) {
            for (const Measured& m : measure()) {
                EXPECT_GE(m.ratio, m.minimum) << window << ": " << m.what;
                // In the test report (--gtest_output), for the record of what was measured.
                std::string key = std::string(row.name) + "." + window + "." + m.what;
                std::replace_if(
                    key.begin(), key.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '.'; }, '_');
                char ratio[16];
                std::snprintf(ratio, sizeof ratio, "%.2f", m.ratio);
                RecordProperty(key, ratio);
            }
        }
    }
}

} // namespace
