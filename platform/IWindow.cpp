/*
 * Wraps a Qt widget in a window object that may outlive it. The widget is held through guarded
 * pointers in a shared handle, and methods fetch it anew through widget() and do nothing, or
 * return an empty value, once it is gone. Rectangles are stored unconverted and multiplied by one
 * process-wide scale just before they reach Qt, so that scale has to be set before windows are
 * built. Showing a hidden top-level window is put off until pending notifications have been
 * delivered, while hiding and showing children take effect at once.
 */
#include "platform/IWindow.h"

#include <QTextDocument>

#include "core/NotifierBase.h"

#include "platform/qt/DisableOnFocusOut.h"
#include "platform/qt/Surface.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>

namespace {
constexpr char textChangedText[] = "IWindow::textChanged";
constexpr char windowDestroyedText[] = "IWindow::windowDestroyed";

QColor toQt(Color color)
{
    switch (color.value()) {
    case Color::white:
        return Qt::white;
    case Color::darkBlue:
        return QColor(0, 0, 128);
    case Color::paleGray:
        return QColor(204, 204, 204);
    }
    // Reached by a value with no case above, which is therefore drawn black.
    return Qt::black;
}

// The desktop: parent of every frame, with the primary screen's size and no widget.
class DesktopWindow final : public IWindow {
public:
    // Id 0, no parent and no widget: size() recognises this object by its address, and the walk in
    // frame() ends here with null.
    DesktopWindow()
        : IWindow(0, nullptr, nullptr, {}, nullptr)
    {
    }
};
} // namespace

const NotificationId IWindow::textChangedId { textChangedText };
const NotificationId IWindow::windowDestroyedId { windowDestroyedText };

// Guards the widget: Qt deletes children with their parent, and this object may outlive it.
class IWindow::Handle {
public:
    explicit Handle(QWidget* widget)
        : widget(widget)
    {
    }
    // At most one of the two pointers is set: retireWidget() moves the widget from the first to
    // the second. Both turn null by themselves when Qt deletes the widget.
    QPointer<QWidget> widget;
    QPointer<QWidget> retired;
    bool showPending { false };
};

namespace {
// Changing this re-places nothing: an existing window meets the new scale at its next setRect() or
// setMinimumSize().
SizeScale currentScale;
} // namespace

void IWindow::setSizeScale(SizeScale scale)
{
    currentScale = scale;
}

SizeScale IWindow::sizeScale()
{
    return currentScale;
}

IWindow::IWindow(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect, QWidget* widget)
    : m_id(id)
    , m_parent(parent)
    , m_owner(owner)
    , m_rect(rect)
    , m_handle(std::make_shared<Handle>(widget))
{
    if (!widget || !parent || !parent->widget())
        return; // a frame: shown only when asked
    // A parent widget that is not a Surface leaves the child where Qt put it. m_rect keeps the
    // unscaled rectangle, so rect() returns what was passed in.
    if (auto* surface = dynamic_cast<Surface*>(parent->widget()))
        surface->place(widget, currentScale(rect));
    widget->show(); // children show with their frame
}

IWindow& IWindow::setRect(const IRectangle& rect)
{
    m_rect = rect;
    QWidget* const w = widget();
    // The cast yields null for a window without widget or parent, and for a frame on the desktop,
    // which has no widget; then the stored rectangle alone changes.
    if (auto* surface = w && m_parent ? dynamic_cast<Surface*>(m_parent->widget()) : nullptr)
        surface->place(w, currentScale(rect));
    return *this;
}

IWindow::~IWindow()
{
    // Either pointer may be null, because Qt has already deleted the widget with its parent, and
    // deleting null does nothing. Deleting a retired widget here also drops its queued
    // deleteLater().
    delete m_handle->widget.data();
    delete m_handle->retired.data();
}

QWidget* IWindow::widget() const
{
    return m_handle->widget.data();
}

void IWindow::retireWidget()
{
    QWidget* const retiring = widget();
    if (!retiring)
        return;
    // The pointers change before hide(), so code that runs while the widget is hiding already
    // finds widget() null. A second call returns above.
    m_handle->retired = retiring;
    m_handle->widget = nullptr;
    retiring->hide();
    retiring->deleteLater();
}

IWindow* IWindow::desktopWindow()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static DesktopWindow desktop;
    return &desktop;
}

ISize IWindow::size() const
{
    if (QWidget* w = widget())
        return { w->width(), w->height() };
    // Read from the primary screen at each call, so a changed resolution shows up; without a
    // screen the size is empty.
    if (this == desktopWindow()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? ISize { screen->geometry().width(), screen->geometry().height() } : ISize {};
    }
    return {};
}

IWindow& IWindow::enable(bool enable)
{
    if (QWidget* w = widget()) {
        if (enable)
            DisableOnFocusOut::enable(*w);
        else
            DisableOnFocusOut::disable(*w);
    }
    return *this;
}

bool IWindow::isEnabled() const
{
    const QWidget* w = widget();
    // A control whose disabling is still pending counts as disabled already, though Qt has it
    // enabled for now.
    return w && w->isEnabled() && !DisableOnFocusOut::isPending(*w);
}

IWindow& IWindow::show(bool visible)
{
    QWidget* const w = widget();
    if (!w)
        return *this;
    // Cancels an earlier show that is still waiting: after show() and then show(false) in one
    // notification, the callback finds the flag down and leaves the frame hidden.
    m_handle->showPending = false;
    if (!visible || !w->isWindow() || w->isVisible()) {
        w->setVisible(visible);
        return *this;
    }
    // A frame appears once the notification that shows it has run: what that notification
    // goes on to set, its owner above all, is then known to the window system when the
    // window is mapped (X11 and Wayland read it only then).
    m_handle->showPending = true;
    // The callback captures a weak handle instead of this, since the frame may be closed or
    // deleted first. A deleted frame fails the lock and a closed one has no widget; after two
    // show() calls the second callback finds the flag already cleared.
    NotifierBase::afterDeliveries([handle = std::weak_ptr(m_handle)] {
        const std::shared_ptr<Handle> frame = handle.lock();
        if (!frame || !frame->showPending || !frame->widget)
            return;
        frame->showPending = false;
        frame->widget->show();
        // A frame that appears takes the keyboard, as one opened by the user should.
        frame->widget->activateWindow();
    });
    return *this;
}

bool IWindow::isVisible() const
{
    const QWidget* w = widget();
    // A frame waiting to appear counts as visible, so a caller that has just called show() gets
    // the answer it expects.
    return w && (w->isVisible() || m_handle->showPending);
}

IWindow& IWindow::setRightToLeft(bool rightToLeft)
{
    if (QWidget* w = widget())
        w->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return *this;
}

IWindow& IWindow::setFocus()
{
    if (QWidget* w = widget()) {
        // A frame passes the focus on to the control that had it last, if any.
        if (QWidget* inside = w->isWindow() ? w->focusWidget() : nullptr)
            inside->setFocus();
        else
            w->setFocus();
        // Focus inside a window that is not active receives no keys, so a visible frame is
        // activated as well. A hidden one is activated when its delayed show runs.
        if (w->isWindow() && w->isVisible())
            w->activateWindow();
    }
    return *this;
}

IWindow& IWindow::setForegroundColor(Color color)
{
    if (QWidget* w = widget()) {
        QPalette palette = w->palette();
        // Labels draw their text with WindowText and push buttons with ButtonText, so both are set
        // to cover either kind of control.
        palette.setColor(QPalette::WindowText, toQt(color));
        palette.setColor(QPalette::ButtonText, toQt(color));
        w->setPalette(palette);
    }
    return *this;
}

IWindow& IWindow::setBackgroundColor(Color color)
{
    if (QWidget* w = widget()) {
        QPalette palette = w->palette();
        // The role a widget paints its background with differs by widget, so it is asked for.
        // Without auto-fill below, a plain child widget would let its parent show through.
        palette.setColor(w->backgroundRole(), toQt(color));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    return *this;
}

IWindow& IWindow::setMinimumSize(ISize size)
{
    if (QWidget* w = widget()) {
        const ISize scaled = currentScale(size);
        w->setMinimumSize(scaled.width, scaled.height);
    }
    return *this;
}

ISize IWindow::minimumSize() const
{
    const QWidget* w = widget();
    return w ? ISize { w->minimumWidth(), w->minimumHeight() } : ISize {};
}

bool IWindow::hasFocus() const
{
    const QWidget* w = widget();
    return w && w->hasFocus();
}

IWindow& IWindow::setAccessibleName(const std::string& name)
{
    if (QWidget* w = widget()) {
        // Qt announces every change of name, so only real changes are passed on.
        const QString text = QString::fromStdString(name);
        if (w->accessibleName() != text)
            w->setAccessibleName(text);
    }
    return *this;
}

std::string IWindow::accessibleName() const
{
    const QWidget* w = widget();
    return w ? w->accessibleName().toStdString() : std::string();
}

IWindow& IWindow::setAccessibleDescription(const std::string& description)
{
    if (QWidget* w = widget())
        w->setAccessibleDescription(QString::fromStdString(description));
    return *this;
}

std::string IWindow::accessibleDescription() const
{
    const QWidget* w = widget();
    return w ? w->accessibleDescription().toStdString() : std::string();
}

IWindow& IWindow::setToolTip(const std::string& tip)
{
    QWidget* w = widget();
    if (!w)
        return *this;
    // Always plain text: a note that begins like markup is shown as written.
    const QString text = QString::fromStdString(tip);
    // Text that Qt would take for markup is escaped and wrapped in qt tags: "<b>x" becomes
    // "<qt>&lt;b&gt;x</qt>". Escaping comes before newlines turn into br tags, or those tags would
    // be escaped too. Other text goes in unchanged, newlines included.
    w->setToolTip(Qt::mightBeRichText(text)
            ? QStringLiteral("<qt>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                + QStringLiteral("</qt>")
            : text);
    return *this;
}

std::string IWindow::toolTip() const
{
    const QWidget* w = widget();
    return w ? w->toolTip().toStdString() : std::string();
}

void IWindow::setTabOrder(IWindow& first, IWindow& second)
{
    if (first.widget() && second.widget())
        QWidget::setTabOrder(first.widget(), second.widget());
}

IWindow& IWindow::setText(const char*)
{
    return *this;
}

std::string IWindow::text() const
{
    return {};
}

IFrameWindow* IWindow::frame()
{
    // Climbs the parents until a frame, whose override returns itself, ends the walk; a chain
    // without one ends at a null parent.
    return m_parent ? m_parent->frame() : nullptr;
}
