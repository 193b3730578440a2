#include "platform/qt/NativeOwner.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t { XCB_WINDOW_NONE };
}

// Qt writes WM_TRANSIENT_FOR only for dialog-like windows, and only when they are mapped;
// an owner given later, to a plain window, never reaches the window manager. So on X11 the
// hints are written here (ICCCM, EWMH).
void tellX11WindowManager(xcb_connection_t* connection, xcb_window_t owned, xcb_window_t owner, bool mapped)
{
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, owned, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (!mapped) {
        // Read by the window manager when the window is mapped; Qt keeps what is there.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, owned, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    } else {
        // A mapped window's state belongs to the window manager: ask it.
        constexpr std::uint32_t add = 1, normalApplication = 1;
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = owned;
        message.type = state;
        message.data.data32[0] = add;
        message.data.data32[1] = skipTaskbar;
        message.data.data32[3] = normalApplication;
        xcb_send_event(connection, 0, rootOf(connection, owned),
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
}

} // namespace

void keepAboveOwner(QWidget& owned, QWidget& owner)
{
    // A window not yet shown becomes its owner's dialog: as it maps it, Qt then tells the
    // window system of the owner itself (WM_TRANSIENT_FOR on X11, set_parent on Wayland).
    // For a plain window Qt deletes WM_TRANSIENT_FOR at every show.
    // Minimised with its owner, it offers no minimise button of its own.
    if (!owned.isVisible() && owned.windowType() != Qt::Dialog) {
        owned.setWindowFlags(
            (owned.windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowMinimizeButtonHint)) | Qt::Dialog);
        owned.winId(); // the new type needs a new native window
    }
    QWindow* const ownedWindow = owned.windowHandle();
    QWindow* const ownerWindow = owner.windowHandle();
    if (!ownedWindow || !ownerWindow)
        return;
    ownedWindow->setTransientParent(ownerWindow);
    // The offscreen platform answers as X11 too, but without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        tellX11WindowManager(connection, static_cast<xcb_window_t>(ownedWindow->winId()),
            static_cast<xcb_window_t>(ownerWindow->winId()), owned.isVisible());
    }
}
