// The controls: thin wrappers that put a Qt widget on a parent's surface.
#include "platform/Canvas.h"
#include "platform/ControlGroup.h"
#include "platform/PictureButton.h"
#include "platform/NumberField.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/qt/ButtonWidget.h"
#include "platform/qt/ClickableLabel.h"
#include "platform/qt/FocusLossWatch.h"
#include "platform/qt/Surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <map>
#include <string_view>

namespace {
// Builds the Qt widgets behind the controls and carries calls and events between the two. A
// constructor creates the widget and hands it to IWindow; later methods fetch it with widget() and
// cast it back to the type the constructor made, so creation and casts must change together. Later
// calls test for null, because a control can outlast its widget. User actions travel the other
// way, from a Qt signal or a callback to signal() with an id defined here. PushButton and
// StaticText keep their text in m_text, since the widget may show something different; the fields
// read theirs from the widget.
constexpr char buttonPressedText[] = "PushButton::buttonPressed";
constexpr char pointerEnteredText[] = "PushButton::pointerEntered";
constexpr char shiftPressedText[] = "PushButton::shiftPressed";
constexpr char clickedText[] = "StaticText::clicked";
constexpr char focusLostText[] = "TextField::focusLost";
constexpr char valueChangedText[] = "NumberField::valueChanged";
constexpr char numberFocusLostText[] = "NumberField::focusLost";

// Without a parent the result is null, and Qt makes a widget that has no parent a window of its
// own.
QWidget* parentWidget(IWindow* parent)
{
    return parent ? parent->widget() : nullptr;
}

// The text of a control, whichever Qt widget shows it; a gone widget reads as empty.
template <class Widget>
void setWidgetText(const IWindow& control, const char* text)
{
    // Nothing checks this cast: Widget has to be the class that the control's constructor created.
    if (auto* widget = static_cast<Widget*>(control.widget()))
        widget->setText(QString::fromUtf8(text));
}

template <class Widget>
std::string widgetText(const IWindow& control)
{
    const auto* widget = static_cast<const Widget*>(control.widget());
    return widget ? widget->text().toStdString() : std::string();
}
} // namespace

// The texts above are compile-time constants, so they are ready before these objects are
// constructed at start-up.
const NotificationId PushButton::buttonPressedId { buttonPressedText };
const NotificationId PushButton::pointerEnteredId { pointerEnteredText };
const NotificationId PushButton::shiftPressedId { shiftPressedText };
const NotificationId StaticText::clickedId { clickedText };
const NotificationId TextField::focusLostId { focusLostText };
const NotificationId NumberField::valueChangedId { valueChangedText };
const NotificationId NumberField::focusLostId { numberFocusLostText };

Canvas::Canvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new Surface(parentWidget(parent)))
{
}

// The box can be deleted before the group is. QPointer turns null when that happens, which is what
// the methods below test for.
class ControlGroup::Handle {
public:
    QPointer<GroupWidget> box;
};

// The handle is made first, so that a canvas without a widget leaves a group with a null box:
// setters do nothing and name() is empty.
ControlGroup::ControlGroup(Canvas& canvas, const std::vector<IWindow*>& members)
    : m_handle(std::make_unique<Handle>())
{
    auto* surface = static_cast<Surface*>(canvas.widget());
    if (!surface)
        return;
    std::vector<QWidget*> widgets;
    for (const IWindow* member : members)
        widgets.push_back(member->widget());
    m_handle->box = surface->group(widgets);
}

ControlGroup::~ControlGroup()
{
    // Deleting null does nothing, so this also holds when the box has already gone.
    delete m_handle->box.data();
}

ControlGroup& ControlGroup::setName(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // An unchanged name is not set again, so that repeating it gives nothing to announce.
    if (m_handle->box && m_handle->box->accessibleName() != text)
        m_handle->box->setAccessibleName(text);
    return *this;
}

ControlGroup& ControlGroup::setDescription(const std::string& description)
{
    if (m_handle->box)
        m_handle->box->setAccessibleDescription(QString::fromStdString(description));
    return *this;
}

std::string ControlGroup::name() const
{
    return m_handle->box ? m_handle->box->accessibleName().toStdString() : std::string();
}

PushButton::PushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new ButtonWidget(parentWidget(parent)))
{
    // A focused button is disabled only once it loses the focus, so the toolkit may still
    // press it by key: such a press is no press.
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (isEnabled())
            signal(buttonPressedId);
    });
    // Pointer and shift events are passed on without the isEnabled() test that a press has to
    // pass.
    static_cast<ButtonWidget*>(button())->setOnPointerEntered([this] { signal(pointerEnteredId); });
    static_cast<ButtonWidget*>(button())->setOnShiftPress([this] { signal(shiftPressedId); });
}

QPushButton* PushButton::button() const
{
    return static_cast<QPushButton*>(widget());
}

// An empty text or one of spaces only makes the button blank: flat, without a caption and out of
// reach of the focus. After setText("  ") the widget shows nothing, yet text() still returns the
// two spaces. m_blank must be set before updateFocusPolicy(), which reads it. Listeners are told
// even when the text is the same as before.
PushButton& PushButton::setText(const char* text)
{
    m_text = text;
    m_blank = m_text.find_first_not_of(' ') == std::string::npos;
    if (QPushButton* b = button()) {
        b->setText(m_blank ? QString() : QString::fromStdString(m_text));
        b->setFlat(m_blank);
    }
    updateFocusPolicy();
    signal(textChangedId);
    return *this;
}

// Goes through Qt's own click, so it reaches buttonPressedId by the same path as the user's press,
// before this call returns. A disabled button ignores it.
PushButton& PushButton::click()
{
    if (QPushButton* b = button())
        b->click();
    return *this;
}

PushButton& PushButton::cancelPress()
{
    // A button that is no longer down ignores the release that would have clicked it.
    if (QPushButton* b = button(); b && b->isDown())
        b->setDown(false);
    return *this;
}

PushButton& PushButton::setTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    updateFocusPolicy();
    return *this;
}

PushButton& PushButton::setFocusOnClick(bool focusOnClick)
{
    m_focusOnClick = focusOnClick;
    updateFocusPolicy();
    return *this;
}

// Works the policy out anew from three flags, so the setters may be called in any order. Blank
// wins over the other two. Otherwise they add up: tab stop and focus on click together give
// StrongFocus, one alone gives TabFocus or ClickFocus, and neither gives NoFocus.
void PushButton::updateFocusPolicy()
{
    QPushButton* b = button();
    if (!b)
        return;
    if (m_blank)
        b->setFocusPolicy(Qt::NoFocus);
    else if (m_tabStop)
        b->setFocusPolicy(m_focusOnClick ? Qt::StrongFocus : Qt::TabFocus);
    else
        b->setFocusPolicy(m_focusOnClick ? Qt::ClickFocus : Qt::NoFocus);
}

PushButton& PushButton::setMarked(bool marked)
{
    if (auto* b = static_cast<ButtonWidget*>(button()))
        b->setMarked(marked);
    return *this;
}

PushButton& PushButton::setSign(Sign sign)
{
    m_sign = sign;
    if (auto* b = static_cast<ButtonWidget*>(button()))
        b->setSign(static_cast<int>(sign));
    return *this;
}

PushButton& PushButton::setLeavesControlEnter(bool leaves)
{
    if (auto* b = static_cast<ButtonWidget*>(button()))
        b->setLeavesControlEnter(leaves);
    return *this;
}

bool PushButton::isMarked() const
{
    const auto* b = static_cast<const ButtonWidget*>(button());
    return b && b->isMarked();
}

PushButton& PushButton::setNoted(bool noted)
{
    if (auto* b = static_cast<ButtonWidget*>(button()))
        b->setNoted(noted);
    return *this;
}

bool PushButton::isNoted() const
{
    const auto* b = static_cast<const ButtonWidget*>(button());
    return b && b->isNoted();
}

PushButton& PushButton::setStruck(bool struck)
{
    if (QPushButton* b = button(); b && b->font().strikeOut() != struck) {
        // The change is made on a copy of the button's current font, so its family, size and
        // weight stay as they are.
        QFont font = b->font();
        font.setStrikeOut(struck);
        b->setFont(font);
    }
    return *this;
}

bool PushButton::isStruck() const
{
    const QPushButton* b = button();
    return b && b->font().strikeOut();
}

std::string PushButton::text() const
{
    return widget() ? m_text : std::string();
}

PictureButton::PictureButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : PushButton(id, parent, owner, rect)
{
}

PictureButton& PictureButton::setPicture(unsigned char picture)
{
    // Single arrows step a month, double arrows a year; an unknown number shows nothing.
    // Right to left, what comes before points right. The program draws them itself, in the
    // button's text colour: a theme's icons may be grey on a grey face.
    struct Pointing {
        ArrowPicture::Shape leftToRight, rightToLeft;
    };
    static const std::map<unsigned char, Pointing> pictures {
        { previousMonth, { ArrowPicture::left, ArrowPicture::right } },
        { nextMonth, { ArrowPicture::right, ArrowPicture::left } },
        { previousYear, { ArrowPicture::doubleLeft, ArrowPicture::doubleRight } },
        { nextYear, { ArrowPicture::doubleRight, ArrowPicture::doubleLeft } },
    };
    const auto found = pictures.find(picture);
    if (auto* b = static_cast<ButtonWidget*>(button())) {
        if (found == pictures.end())
            b->setArrow(ArrowPicture::none);
        else
            b->setArrow(b->isRightToLeft() ? found->second.rightToLeft : found->second.leftToRight);
    }
    return *this;
}

StaticText::StaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new ClickableLabel(parentWidget(parent)))
{
    // Shown as written: a prompt from the command line is no markup to interpret.
    static_cast<QLabel*>(widget())->setTextFormat(Qt::PlainText);
}

StaticText& StaticText::setClickable(bool clickable)
{
    if (auto* label = static_cast<ClickableLabel*>(widget()))
        label->setOnClick(clickable ? std::function<void()>([this] { signal(clickedId); }) : nullptr);
    return *this;
}

StaticText& StaticText::setWrapped(bool wrapped)
{
    if (auto* label = static_cast<QLabel*>(widget()))
        label->setWordWrap(wrapped);
    return *this;
}

// The height the text needs, in design units rather than pixels. A wrapped label is measured at
// its present width, so give it its final width and text first. The division rounds up, so that no
// row of pixels is lost: 31 pixels at a factor of 1.5 are 20.67, returned as 21.
int StaticText::heightNeeded() const
{
    const auto* label = static_cast<const QLabel*>(widget());
    if (!label)
        return 0;
    const int pixels = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    return static_cast<int>(std::ceil(pixels / sizeScale().factor()));
}

StaticText& StaticText::setText(const char* text)
{
    m_text = text;
    display();
    signal(textChangedId);
    return *this;
}

std::string StaticText::text() const
{
    return widget() ? m_text : std::string();
}

// Qt then takes an ampersand in the label's plain text as marking a shortcut key, which moves the
// focus to the buddy.
StaticText& StaticText::setBuddy(IWindow& buddy)
{
    if (auto* label = static_cast<QLabel*>(widget()))
        label->setBuddy(buddy.widget());
    return *this;
}

StaticText& StaticText::setCentred(bool centred)
{
    m_centred = centred;
    if (auto* label = static_cast<QLabel*>(widget()))
        label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Shown again because centring also decides whether the text is trimmed.
    display();
    return *this;
}

// Padding spaces would push a centred text off its middle, so they are dropped for display only: "
// May" is shown as "May", while text() keeps the spaces.
void StaticText::display()
{
    const QString text = QString::fromStdString(m_text);
    if (auto* label = static_cast<QLabel*>(widget()))
        label->setText(m_centred ? text.trimmed() : text);
}

TextField::TextField(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new QLineEdit(parentWidget(parent)))
{
    auto* field = static_cast<QLineEdit*>(widget());
    // textEdited comes from the user's editing only, not from QLineEdit::setText(). That is why
    // setText() below signals for itself, and why a change is reported once either way.
    QObject::connect(field, &QLineEdit::textEdited, field, [this] { signal(textChangedId); });
    new FocusLossWatch(field, [this] { signal(focusLostId); });
}

TextField& TextField::moveCursorToEnd()
{
    if (auto* field = static_cast<QLineEdit*>(widget())) {
        field->deselect();
        // False moves the cursor without selecting the text it passes.
        field->end(false);
    }
    return *this;
}

TextField& TextField::selectAll()
{
    if (auto* field = static_cast<QLineEdit*>(widget()))
        field->selectAll();
    return *this;
}

TextField& TextField::setText(const char* text)
{
    setWidgetText<QLineEdit>(*this, text);
    signal(textChangedId);
    return *this;
}

std::string TextField::text() const
{
    return widgetText<QLineEdit>(*this);
}

TextField& TextField::setReadOnly(bool readOnly)
{
    if (auto* field = static_cast<QLineEdit*>(widget()))
        field->setReadOnly(readOnly);
    return *this;
}

NumberField::NumberField(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new QSpinBox(parentWidget(parent)))
{
    auto* field = static_cast<QSpinBox*>(widget());
    // Up and Down are the steppers: no buttons beside a four-digit number in a small space.
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setAlignment(Qt::AlignCenter);
    // A number counts as soon as it is whole and within the range, so nothing is left
    // pending for the focus leaving to take: "1", "19" and "198" are no years yet.
    field->setKeyboardTracking(true);
    QObject::connect(field, &QSpinBox::valueChanged, field, [this] { signal(valueChangedId); });
    new FocusLossWatch(field, [this] { signal(focusLostId); });
}

NumberField& NumberField::setRange(int minimum, int maximum)
{
    if (auto* field = static_cast<QSpinBox*>(widget())) {
        // Qt moves a value outside the new range to the nearest limit: 1500 becomes 1600 when the
        // range is set to 1600 to 2100. The blocker keeps that from being reported as
        // valueChangedId, so read value() again afterwards.
        const QSignalBlocker quiet(field);
        field->setRange(minimum, maximum);
    }
    return *this;
}

// Sets the number without signalling valueChangedId, unlike TextField::setText(), which does
// signal. A listener may therefore call this without setting itself off again. A value outside the
// range is moved to the nearest limit.
NumberField& NumberField::setValue(int value)
{
    if (auto* field = static_cast<QSpinBox*>(widget())) {
        const QSignalBlocker quiet(field);
        field->setValue(value);
    }
    return *this;
}

int NumberField::value() const
{
    const auto* field = static_cast<const QSpinBox*>(widget());
    return field ? field->value() : 0;
}

// What is typed at the moment, which may be no valid number yet. With a range of 1600 to 2100 and
// 2024 shown, deleting two digits makes this "20" while value() is still 2024.
std::string NumberField::text() const
{
    const auto* field = static_cast<const QSpinBox*>(widget());
    return field ? field->cleanText().toStdString() : std::string();
}

NumberField& NumberField::selectAll()
{
    if (auto* field = static_cast<QSpinBox*>(widget()))
        field->selectAll();
    return *this;
}
