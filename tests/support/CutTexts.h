/*
 * Measures the text of the labels, push buttons and line edits at any depth below a window, and
 * describes those that need more room than they have. Hidden widgets are measured too, and an
 * empty result means that everything fits.
 */
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <string>
#include <vector>

// Each control's text that does not fit the room its widget gives it, described.
inline std::vector<std::string> cutTexts(const QWidget& window)
{
    std::vector<std::string> cut;
    const auto check = [&](const QWidget& widget, const QString& text, const QRect& room) {
        // Blank text has nothing to cut, however small its widget.
        if (text.trimmed().isEmpty())
            return;
        const QFontMetricsF metrics(widget.font());
        const double width = metrics.horizontalAdvance(text);
        // The comparison uses fractions but the message drops them, so a text 50.4 wide in a room
        // of 50 is reported as 50 in 50.
        if (width > room.width() || metrics.height() > room.height()) {
            cut.push_back(text.toStdString() + " (" + std::to_string(static_cast<int>(width)) + "x"
                + std::to_string(static_cast<int>(metrics.height())) + " in " + std::to_string(room.width()) + "x"
                + std::to_string(room.height()) + ")");
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            check(*label, label->text(), label->contentsRect());
        } else if (label->heightForWidth(label->width()) > label->height()) {
            // A wrapped text needs the lines it breaks into.
            cut.push_back(label->text().toStdString() + " (" + std::to_string(label->heightForWidth(label->width()))
                + " high in " + std::to_string(label->height()) + ")");
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        // The style works out the contents from the option, so it must first be filled from the
        // button.
        QStyleOptionButton option;
        option.initFrom(button);
        check(*button, button->text(), button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The frame is taken off all four sides: with a frame of 2, a field 100 wide leaves 96.
        check(*field, field->text(), field->contentsRect().adjusted(frame, frame, -frame, -frame));
    }
    return cut;
}
