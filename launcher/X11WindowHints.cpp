/*
 * Sets window manager properties on the bar's window and looks for a compositor, over one
 * connection separate from Qt's. display() opens it at the first call; when that fails,
 * compositorRuns() returns false and the other function does nothing.
 */
#include "X11WindowHints.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The display the application's windows are on, opened once for the life of the program.
struct Display {
    xcb_connection_t* connection = nullptr;
    int screenNumber = 0;

    Display()
    {
        // The platform decides, not DISPLAY, which can be set in a Wayland session too. The
        // outcome holds for the whole run, so the first call has to come after the QGuiApplication
        // is constructed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        const QByteArray name = qgetenv("DISPLAY");
        if (name.isEmpty())
            return;
        connection = xcb_connect(name.constData(), &screenNumber);
        if (xcb_connection_has_error(connection)) {
            // A failed connection is an object as well and has to be released; null then marks "no
            // display" for both functions.
            xcb_disconnect(connection);
            connection = nullptr;
        }
    }
    ~Display()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    xcb_atom_t atom(const char* atomName) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(atomName)), atomName),
            nullptr);
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }
};

Display& display()
{
    static Display theDisplay;
    return theDisplay;
}

}

bool X11WindowHints::compositorRuns()
{
    const Display& x = display();
    if (!x.connection)
        return false;
    // The selection is named per screen: screen 0 gives "_NET_WM_CM_S0". A compositor shows itself
    // by owning it, so no owner means none runs.
    const xcb_atom_t selection = x.atom(QByteArray("_NET_WM_CM_S" + QByteArray::number(x.screenNumber)).constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        x.connection, xcb_get_selection_owner(x.connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void X11WindowHints::keepOnAllWorkspacesOutOfTaskLists(quint64 window)
{
    const Display& x = display();
    if (!x.connection || window == 0)
        return;
    const auto id = static_cast<xcb_window_t>(window);

    const xcb_atom_t stateAtom = x.atom("_NET_WM_STATE");
    // The property is replaced as a whole below, so the states already set are read first. A list
    // holding only "above" grows to four entries; a second call adds nothing.
    QVector<xcb_atom_t> states;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x.connection, xcb_get_property(x.connection, 0, id, stateAtom, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            states.append(values[i]);
    }
    std::free(reply);
    for (const char* name : {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = x.atom(name);
        if (!states.contains(state))
            states.append(state);
    }
    // A manager reads this list when the window is mapped; later changes have to be asked for by
    // client message, so this works only before mapping.
    xcb_change_property(x.connection, XCB_PROP_MODE_REPLACE, id, stateAtom, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.constData());

    // The value that stands for all desktops. The sticky state alone only fixes the window's place
    // on a scrolling desktop.
    const uint32_t allDesktops = 0xFFFFFFFFu;
    xcb_change_property(x.connection, XCB_PROP_MODE_REPLACE, id, x.atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);

    // Qt maps the window on a connection of its own: the properties must be in place before.
    std::free(xcb_get_input_focus_reply(x.connection, xcb_get_input_focus(x.connection), nullptr));
}
