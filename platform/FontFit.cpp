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

SizeScale FontFit::scaleFor(const std::vector<Text>& texts)
{
    const QFont font = QApplication::font();
    // A font given in pixels has no point size: its pixels say it.
    const double points = QFontInfo(font).pointSizeF();
    const int frameOfButton = buttonFrame();

    struct Need {
        IRectangle place;
        ISize text; // with the frame around it
    };
    std::vector<Need> needs;
    double factor = points / designPointSize;
    for (const Text& text : texts) {
        QFont shown = font;
        shown.setBold(text.bold);
        const QFontMetricsF metrics(shown);
        const int frame = text.button ? frameOfButton : 0;
        const ISize size { static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text.text)))) + frame,
            static_cast<int>(std::ceil(metrics.height())) + frame };
        needs.push_back({ text.place, size });
        factor = std::max({ factor, static_cast<double>(size.width) / text.place.width(),
            static_cast<double>(size.height) / text.place.height() });
    }
    // Scaled edges round, and may take a pixel from a control: grow a little more until none is short.
    const auto fits = [&](const SizeScale& scale) {
        return std::all_of(needs.begin(), needs.end(), [&](const Need& need) {
            const IRectangle room = scale(need.place);
            return room.width() >= need.text.width && room.height() >= need.text.height;
        });
    };
    SizeScale scale(factor);
    while (!fits(scale))
        scale = SizeScale(scale.factor() + 0.005);
    return scale;
}
