#include "platform/IFrameWindow.h"

#include "platform/Application.h"
#include "platform/qt/Announcement.h"
#include "platform/qt/FrameWidget.h"
#include "platform/qt/NativeOwner.h"

#include "core/Placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
int desktopHeight()
{
    return IWindow::desktopWindow()->size().height;
}

// The designed frame as it is made: the client grown by the scale, the decorations (the
// window manager's) as they are, the top-left corner's distance from the desktop's grown too.
IRectangle scaledFrame(const IRectangle& designed)
{
    constexpr IFrameWindow::Decorations d = IFrameWindow::nominalDecorations;
    const SizeScale scale = IWindow::sizeScale();
    const ISize client = scale(ISize { designed.width() - d.left - d.right, designed.height() - d.top - d.bottom });
    const ISize frame { client.width + d.left + d.right, client.height + d.top + d.bottom };
    const int left = scale(designed.minimum().x);
    const int top = scale(desktopHeight() - designed.maximum().y);
    return IRectangle(IPoint { left, desktopHeight() - top - frame.height }, frame);
}

IFrameWindow::KeyPress toKeyPress(const QKeyEvent& event)
{
    using Key = IFrameWindow::KeyPress::Key;
    static const std::map<int, Key> keys { { Qt::Key_Left, Key::left }, { Qt::Key_Right, Key::right },
        { Qt::Key_Up, Key::up }, { Qt::Key_Down, Key::down }, { Qt::Key_PageUp, Key::pageUp },
        { Qt::Key_PageDown, Key::pageDown }, { Qt::Key_Home, Key::home }, { Qt::Key_End, Key::end },
        { Qt::Key_Return, Key::enter }, { Qt::Key_Enter, Key::enter }, { Qt::Key_Escape, Key::escape } };
    const auto found = keys.find(event.key());
    const bool quit = event.key() == Qt::Key_Q && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const Key key = quit ? Key::quit : found == keys.end() ? Key::other
                                                           : found->second;
    const int code = event.key();
    char character = 0;
    if (code >= Qt::Key_0 && code <= Qt::Key_9)
        character = static_cast<char>('0' + (code - Qt::Key_0));
    else if (code >= Qt::Key_A && code <= Qt::Key_Z)
        character = static_cast<char>('a' + (code - Qt::Key_A));
    return { key, (event.modifiers() & Qt::ShiftModifier) != 0, (event.modifiers() & Qt::ControlModifier) != 0,
        (event.modifiers() & Qt::AltModifier) != 0, character };
}
// A screen's available area (without panels) in desktop coordinates.
IRectangle availableArea(const QScreen* screen)
{
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return IRectangle(
        IPoint { area.x(), desktopHeight() - area.y() - area.height() }, ISize { area.width(), area.height() });
}
// The screen a frame at `frame` opens on: the one under its top-left corner.
const QScreen* screenOf(const IRectangle& frame)
{
    const QPoint corner(frame.minimum().x, desktopHeight() - frame.maximum().y);
    const QScreen* screen = QGuiApplication::screenAt(corner);
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

ISize IFrameWindow::clientRoom(const IRectangle& frameRect)
{
    const IRectangle area = availableArea(screenOf(scaledFrame(frameRect)));
    constexpr Decorations d = nominalDecorations;
    return { area.width() - d.left - d.right, area.height() - d.top - d.bottom };
}

IRectangle IFrameWindow::withClient(const IRectangle& frameRect, ISize client)
{
    constexpr Decorations d = nominalDecorations;
    const ISize frame { client.width + d.left + d.right, client.height + d.top + d.bottom };
    return IRectangle(IPoint { frameRect.minimum().x, frameRect.maximum().y - frame.height }, frame);
}

IFrameWindow::IFrameWindow(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& frameRect, Style /*style: every frame here has the default*/,
    const std::string& title)
    : IWindow(id, parent, nullptr, scaledFrame(frameRect), new FrameWidget)
{
    auto* frameWidget = static_cast<FrameWidget*>(widget());
    frameWidget->onClose = [this] { close(); };
    frameWidget->onKey = [this](const QKeyEvent& event) { return keyPressed(toKeyPress(event)); };
    frameWidget->onWheel = [this](int notches, bool shift) { wheelTurned(notches, shift); };
    frameWidget->setWindowTitle(QString::fromStdString(title));
    constexpr Decorations d = nominalDecorations;
    // The controls are laid out for this one size: the window manager offers no resize, and
    // no title bar (the window manager's, or Qt's own on Wayland) a maximise button.
    const IRectangle frame = rect();
    frameWidget->setFixedSize(frame.width() - d.left - d.right, frame.height() - d.top - d.bottom);
    frameWidget->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Place the outer frame, not the client. Qt's move() places the client under some window
    // managers; the native window's frame position is the outer corner everywhere.
    frameWidget->winId();
    // Wholly on the screen it was meant for, at any scale.
    m_area = availableArea(screenOf(frame));
    moveFrameTo(Placement::inside(frame, m_area));
    if (owner)
        setOwner(owner);
    Application::current().frameCreated(this);
}

IFrameWindow::~IFrameWindow()
{
    for (IFrameWindow* owned : std::vector(m_ownedFrames))
        owned->close();
    for (IFrameWindow* owned : m_ownedFrames)
        owned->m_ownerFrame = nullptr;
    if (m_ownerFrame)
        m_ownerFrame->forgetOwned(this);
    if (auto* frameWidget = static_cast<FrameWidget*>(widget())) {
        frameWidget->onClose = nullptr;
        frameWidget->onKey = nullptr;
    }
    if (Application* application = Application::instance())
        application->frameGone(this);
}

IFrameWindow& IFrameWindow::setClient(IWindow* client)
{
    m_client = client;
    if (auto* frameWidget = static_cast<FrameWidget*>(widget()); frameWidget && client && client->widget())
        frameWidget->setClient(client->widget());
    return *this;
}

IFrameWindow& IFrameWindow::setClientSize(ISize size)
{
    if (QWidget* w = widget()) {
        const ISize scaled = sizeScale()(size);
        w->setFixedSize(scaled.width, scaled.height);
    }
    return *this;
}

IFrameWindow& IFrameWindow::close()
{
    if (m_closed)
        return *this;
    m_closed = true;
    for (IFrameWindow* owned : std::vector(m_ownedFrames))
        owned->close();

    // The widgets may be inside a click handler right now: hide them at once and delete
    // them after the event has been handled.
    const bool hadFocus = widget() && widget()->isActiveWindow();
    if (auto* frameWidget = static_cast<FrameWidget*>(widget())) {
        frameWidget->onClose = nullptr;
        frameWidget->onKey = nullptr;
    }
    retireWidget();
    signal(windowDestroyedId);

    if (m_ownerFrame) {
        if (hadFocus && !m_ownerFrame->m_closed)
            m_ownerFrame->setFocus();
        m_ownerFrame->forgetOwned(this);
        m_ownerFrame = nullptr;
    }
    Application::current().frameClosed(this);
    if (m_autoDelete)
        Application::current().deleteLater(this);
    return *this;
}

IFrameWindow& IFrameWindow::closeLater()
{
    if (!m_closed)
        Application::current().closeLater(this);
    return *this;
}

IFrameWindow& IFrameWindow::setOwner(IWindow* owner)
{
    if (m_ownerFrame) {
        m_ownerFrame->forgetOwned(this);
        m_ownerFrame = nullptr;
    }
    setOwnerWindow(owner);
    IFrameWindow* ownerFrame = owner ? owner->frame() : nullptr;
    if (ownerFrame == this)
        ownerFrame = nullptr;
    if (ownerFrame && !ownerFrame->m_closed) {
        m_ownerFrame = ownerFrame;
        ownerFrame->m_ownedFrames.push_back(this);
        if (QWidget* mine = widget(), *theirs = ownerFrame->widget(); mine && theirs) {
            keepAboveOwner(*mine, *theirs);
            // Where the user looks: beside the owner, on the owner's screen.
            placeIn(availableArea(theirs->screen()));
            const IRectangle beside = Placement::nextToOwner(rect(), ownerFrame->rect(), ownerFrame->frameRect());
            moveFrameTo(Placement::inside(beside, m_area));
        }
    }
    return *this;
}

IFrameWindow& IFrameWindow::centreOnPointerScreen()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    placeIn(availableArea(screen ? screen : QGuiApplication::primaryScreen()));
    const IRectangle now = frameRect();
    moveFrameTo(Placement::centred(ISize { now.width(), now.height() }, m_area));
    return *this;
}

ISize IFrameWindow::clientRoom() const
{
    // The decorations are the window manager's, unscaled; the client grows by the scale.
    constexpr Decorations d = nominalDecorations;
    const double factor = sizeScale().factor();
    const auto designed = [factor](int pixels) { return std::max(0, static_cast<int>(std::floor(pixels / factor))); };
    return { designed(m_area.width() - d.left - d.right), designed(m_area.height() - d.top - d.bottom) };
}

void IFrameWindow::placeIn(const IRectangle& area)
{
    const bool changed = area != m_area;
    m_area = area;
    if (changed)
        clientRoomChanged();
}

IFrameWindow& IFrameWindow::announce(const std::string& text)
{
    m_lastAnnouncement = text;
    if (QWidget* w = widget())
        Announcement::of(*w).announce(QString::fromStdString(text));
    return *this;
}

void IFrameWindow::moveFrameTo(const IRectangle& frame)
{
    // Place the outer frame, not the client. Qt's move() places the client under some window
    // managers; the native window's frame position is the outer corner everywhere.
    QWidget* w = widget();
    if (!w)
        return;
    const QPoint corner(frame.minimum().x, desktopHeight() - frame.maximum().y);
    w->move(corner);
    if (QWindow* window = w->windowHandle())
        window->setFramePosition(corner);
}

IFrameWindow& IFrameWindow::setAutoDeleteObject(bool autoDelete)
{
    m_autoDelete = autoDelete;
    if (autoDelete && m_closed)
        Application::current().deleteLater(this);
    return *this;
}

std::string IFrameWindow::title() const
{
    const QWidget* w = widget();
    return w ? w->windowTitle().toStdString() : std::string();
}

IFrameWindow& IFrameWindow::setTitle(const std::string& title)
{
    if (QWidget* w = widget())
        w->setWindowTitle(QString::fromStdString(title));
    return *this;
}

IRectangle IFrameWindow::frameRect() const
{
    const QWidget* w = widget();
    if (!w)
        return {};
    // The frame's corner is where the window manager put it; its size is the client's plus
    // the nominal decorations, whatever the real ones are.
    constexpr Decorations d = nominalDecorations;
    const QPoint corner = w->frameGeometry().topLeft();
    const ISize size { w->width() + d.left + d.right, w->height() + d.top + d.bottom };
    return IRectangle(IPoint { corner.x(), desktopHeight() - corner.y() - size.height }, size);
}

void IFrameWindow::forgetOwned(IFrameWindow* owned)
{
    std::erase(m_ownedFrames, owned);
}
