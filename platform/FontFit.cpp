/*
 * Finds how far the windows must grow for their texts to fit in the application's font. The
 * constructor fixes the font and a starting factor, fit() raises that factor and records the
 * needs, and scale() then searches upward from it. Since the factor only rises, the order of the
 * texts does not matter.
 */
#include "platform/FontFit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <cmath>

int FontFit::buttonFrame()
{
    return 2 * (QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1);
}

// m_font has to stay declared before m_factor, which reads it. A 12 point font starts the factor
// at 12 / 9, about 1.33.
FontFit::FontFit()
    : m_font(std::make_unique<QFont>(QApplication::font()))
    , m_frameOfButton(buttonFrame())
    // A font given in pixels has no point size: its pixels say it.
    , m_factor(QFontInfo(*m_font).pointSizeF() / designPointSize)
{
}

// Defaulted here, where QFont is a complete type, as the unique_ptr needs.
FontFit::~FontFit() = default;
FontFit::FontFit(FontFit&&) noexcept = default;
FontFit& FontFit::operator=(FontFit&&) noexcept = default;

FontFit& FontFit::fit(const std::vector<Text>& texts)
{
    for (const Text& text : texts) {
        // Stored without the frame, so a button and a label can share one measurement.
        auto [measured, added] = m_measured.try_emplace({ text.text, text.bold });
        if (added) {
            QFont shown = *m_font;
            shown.setBold(text.bold);
            const QFontMetricsF metrics(shown);
            measured->second = { static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text.text)))),
                static_cast<int>(std::ceil(metrics.height())) };
        }
        const int frame = text.button ? m_frameOfButton : 0;
        const ISize size { measured->second.width + frame, measured->second.height + frame };
        m_needs.push_back({ text.place, size });
        // The place must have a width and height above zero. A need of 56 in a place 40 wide asks
        // for 1.4.
        m_factor = std::max({ m_factor, static_cast<double>(size.width) / text.place.width(),
            static_cast<double>(size.height) / text.place.height() });
    }
    return *this;
}

SizeScale FontFit::scale() const
{
    // Scaled edges round, and may take a pixel from a control: grow a little more until none is short.
    const auto fits = [&](const SizeScale& scale) {
        return std::all_of(m_needs.begin(), m_needs.end(), [&](const SpacingSqueeze::Room& need) {
            const IRectangle room = scale(need.place);
            return room.width() >= need.need.width && room.height() >= need.need.height;
        });
    };
    SizeScale scale(m_factor);
    // With no texts taken, this ends at once with the font's own factor.
    while (!fits(scale))
        scale = SizeScale(scale.factor() + 0.005);
    return scale;
}

SizeScale FontFit::scaleFor(const std::vector<Text>& texts)
{
    return FontFit().fit(texts).scale();
}
