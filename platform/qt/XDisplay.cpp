/*
 * Tries a connection and disconnects even after an error, since xcb_connect never returns null.
 */
#include "platform/qt/XDisplay.h"

#include <xcb/xcb.h>

bool xDisplayReachable(const char* display)
{
    int screen = 0;
    xcb_connection_t* const connection = xcb_connect(display, &screen);
    const bool reached = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reached;
}
