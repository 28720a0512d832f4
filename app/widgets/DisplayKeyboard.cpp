/*
 * Asks the X server two things, which window has the input focus and which one the window manager
 * marks as active, and combines the answers. The constructor sets the members only once every step
 * has succeeded, so a non-null connection means that the root, the atom and the client bits are
 * valid too.
 */
#include "widgets/DisplayKeyboard.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

DisplayKeyboard::DisplayKeyboard()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The display the program's windows are on (Qt takes it from DISPLAY too, unless given -display).
    const QByteArray display = qgetenv("DISPLAY");
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb_connect() returns an object even on failure, and it has to be released as well.
        xcb_disconnect(connection);
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const char name[] = "_NET_ACTIVE_WINDOW";
    // The 1 asks for the atom only if it already exists; if it does not, the holder stays Unknown.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        std::free(atom);
        xcb_disconnect(connection);
        return;
    }
    itsConnection = connection;
    itsRoot = xcb_setup_roots_iterator(setup).data->root;
    itsActiveAtom = atom->atom;
    // With a mask of 0x001fffff, windows 0x02a00007 and 0x02a00031 both give 0x02a00000: the same
    // client.
    itsClientBits = ~setup->resource_id_mask;
    std::free(atom);
}

DisplayKeyboard::~DisplayKeyboard()
{
    if (itsConnection)
        xcb_disconnect(itsConnection);
}

DisplayKeyboard::Holder DisplayKeyboard::holder(quintptr window)
{
    if (!itsConnection || xcb_connection_has_error(itsConnection))
        return Holder::Unknown;
    const auto own = static_cast<xcb_window_t>(window);
    // Both requests are sent before either reply is awaited, which saves a round trip.
    const xcb_get_input_focus_cookie_t focusCookie = xcb_get_input_focus(itsConnection);
    const xcb_get_property_cookie_t activeCookie = xcb_get_property(itsConnection, 0, itsRoot, itsActiveAtom,
                                                                    XCB_ATOM_WINDOW, 0, 1);
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(itsConnection, focusCookie, nullptr);
    xcb_get_property_reply_t* active = xcb_get_property_reply(itsConnection, activeCookie, nullptr);
    Holder holder = Holder::Unknown;
    if (focus && active) {
        xcb_window_t activeWindow = XCB_WINDOW_NONE;
        if (active->format == 32 && xcb_get_property_value_length(active) == 4)
            std::memcpy(&activeWindow, xcb_get_property_value(active), sizeof activeWindow);
        // The focus is tested first, so it outweighs an active window that says otherwise.
        if (focus->focus == own)
            holder = Holder::Window;
        else if (activeWindow != XCB_WINDOW_NONE && (activeWindow & itsClientBits) != (own & itsClientBits))
            holder = Holder::OtherProgram;
        else
            holder = Holder::NoOtherProgram;
    }
    std::free(focus);
    std::free(active);
    return holder;
}
