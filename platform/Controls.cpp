// The controls: thin wrappers that put a Qt widget on a parent's surface.
#include "platform/Canvas.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/qt/Surface.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <map>

namespace {
constexpr char buttonPressedText[] = "PushButton::buttonPressed";

QWidget* parentWidget(IWindow* parent)
{
    return parent ? parent->widget() : nullptr;
}

// Loading a style's icon reads and decodes image files; every calendar shows the same four,
// so they are made once and kept until the application object goes.
std::map<QStyle::StandardPixmap, QIcon>* iconCache = nullptr;

QIcon standardIcon(QStyle::StandardPixmap pixmap)
{
    if (!iconCache) {
        iconCache = new std::map<QStyle::StandardPixmap, QIcon>;
        qAddPostRoutine([] {
            delete iconCache;
            iconCache = nullptr;
        });
    }
    auto found = iconCache->find(pixmap);
    if (found == iconCache->end())
        found = iconCache->emplace(pixmap, QApplication::style()->standardIcon(pixmap)).first;
    return found->second;
}
} // namespace

const NotificationId PushButton::buttonPressedId { buttonPressedText };

Canvas::Canvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new Surface(parentWidget(parent)))
{
}

PushButton::PushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new QPushButton(parentWidget(parent)))
{
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { signal(buttonPressedId); });
}

QPushButton* PushButton::button() const
{
    return static_cast<QPushButton*>(widget());
}

PushButton& PushButton::setText(const char* text)
{
    if (QPushButton* b = button())
        b->setText(QString::fromUtf8(text));
    signal(textChangedId);
    return *this;
}

std::string PushButton::text() const
{
    const QPushButton* b = button();
    return b ? b->text().toStdString() : std::string();
}

PictureButton::PictureButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : PushButton(id, parent, owner, rect)
{
}

PictureButton& PictureButton::setPicture(unsigned char picture)
{
    m_picture = picture;
    // Single arrows step a month, double arrows a year.
    QStyle::StandardPixmap pixmap {};
    switch (picture) {
    case previousMonth:
        pixmap = QStyle::SP_ArrowLeft;
        break;
    case nextMonth:
        pixmap = QStyle::SP_ArrowRight;
        break;
    case previousYear:
        pixmap = QStyle::SP_MediaSeekBackward;
        break;
    case nextYear:
        pixmap = QStyle::SP_MediaSeekForward;
        break;
    default:
        if (QPushButton* b = button())
            b->setIcon({});
        return *this;
    }
    if (QPushButton* b = button())
        b->setIcon(standardIcon(pixmap));
    return *this;
}

StaticText::StaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new QLabel(parentWidget(parent)))
{
}

StaticText& StaticText::setText(const char* text)
{
    if (auto* label = static_cast<QLabel*>(widget()))
        label->setText(QString::fromUtf8(text));
    signal(textChangedId);
    return *this;
}

std::string StaticText::text() const
{
    const auto* label = static_cast<const QLabel*>(widget());
    return label ? label->text().toStdString() : std::string();
}

TextField::TextField(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new QLineEdit(parentWidget(parent)))
{
    auto* field = static_cast<QLineEdit*>(widget());
    QObject::connect(field, &QLineEdit::textEdited, field, [this] { signal(textChangedId); });
}

TextField& TextField::setText(const char* text)
{
    if (auto* field = static_cast<QLineEdit*>(widget()))
        field->setText(QString::fromUtf8(text));
    signal(textChangedId);
    return *this;
}

std::string TextField::text() const
{
    const auto* field = static_cast<const QLineEdit*>(widget());
    return field ? field->text().toStdString() : std::string();
}
