/*
 * Checks a style that wraps another and lets buttons that look alike share one palette. A
 * recording style underneath notes the palette that reaches each button bevel, which shows whether
 * buttons from separate windows arrive with the same cache key. A second test compares images to
 * make sure the sharing changes nothing on screen.
 */
#include "platform/qt/SharedPaletteStyle.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The style underneath: writes down the palette each button bevel is drawn with.
class BevelRecorder : public QProxyStyle {
public:
    struct Drawn {
        qint64 cacheKey;
        QPalette::ColorGroup group;
        QColor window;
    };
    // A pointer, because drawPrimitive() is const yet has to add entries. It must be set before
    // the first button is drawn.
    std::vector<Drawn>* drawn { nullptr };

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand)
            drawn->push_back({ option->palette.cacheKey(), option->palette.currentColorGroup(),
                option->palette.color(QPalette::Window) });
        // Every primitive is passed on, recorded or not, so the button is still painted.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// A navy surface holding one button, as every calendar window has many.
struct Surface {
    std::unique_ptr<QWidget> canvas = std::make_unique<QWidget>();
    // The canvas owns the button as its parent, and must be declared first because the button is
    // built from it.
    QPushButton* button = new QPushButton("7", canvas.get());

    Surface(QStyle* style, bool enabled)
    {
        QPalette palette = canvas->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 128));
        canvas->setPalette(palette);
        // setStyle() does not take ownership, so the style has to outlive the surface. The tests
        // declare it earlier for that reason.
        button->setStyle(style);
        button->setEnabled(enabled);
        button->resize(42, 30);
    }
};

TEST(SharedPaletteStyle, ButtonsThatLookAlikeAreDrawnWithOnePaletteWhateverWindowTheyAreIn)
{
    std::vector<BevelRecorder::Drawn> drawn;
    auto* recorder = new BevelRecorder;
    recorder->drawn = &drawn;
    SharedPaletteStyle style(recorder);

    const Surface first(&style, true);
    const Surface second(&style, true);
    const Surface blank(&style, false);
    // Equal keys at this point would make the comparisons below prove nothing.
    ASSERT_NE(first.button->palette().cacheKey(), second.button->palette().cacheKey())
        << "Qt gives each window's buttons palettes of their own";

    // The order of grabbing fixes the indexes below: 0 and 1 are the enabled buttons, 2 the
    // disabled one.
    for (const Surface* surface : { &first, &second, &blank })
        surface->button->grab();

    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].cacheKey, drawn[1].cacheKey);
    EXPECT_EQ(drawn[0].cacheKey, drawn[2].cacheKey);
    // Same colours, and each button keeps its own state.
    EXPECT_EQ(drawn[1].window, QColor(0, 0, 128));
    // Not compared with Active, since an enabled button may also be drawn as Inactive when its
    // window lacks the focus.
    EXPECT_NE(drawn[0].group, QPalette::Disabled);
    EXPECT_EQ(drawn[2].group, QPalette::Disabled);
}

TEST(SharedPaletteStyle, DrawsExactlyWhatTheStyleUnderneathDraws)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    SharedPaletteStyle style(QStyleFactory::create("Fusion"));
    for (const bool enabled : { true, false }) {
        const Surface plain(fusion.get(), enabled);
        const Surface shared(&style, enabled);
        EXPECT_EQ(shared.button->grab().toImage(), plain.button->grab().toImage()) << "enabled " << enabled;
    }
}

} // namespace
