/*
 * Lists, inspects and raises other programs' windows over an X connection of its own, opened at
 * the first need. The public methods that talk to X begin with connected() and fall back to an
 * empty list, 0, false or -1 without it. Reads go through property(), which resolves the name with
 * atom() and waits for the server's reply. Requests that change a window are only sent and
 * flushed, so their success is not known here.
 */
#include "X11DesktopWindows.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
constexpr uint32_t kStateNormal = 1;
constexpr uint32_t kStateIconic = 3;
// Source indication of an activation request sent on the user's behalf by a pager-like program.
constexpr uint32_t kSourcePager = 2;
}

X11DesktopWindows::X11DesktopWindows(const QByteArray& displayName)
    : displayName(displayName), connection(nullptr), root(0)
{
}

X11DesktopWindows::~X11DesktopWindows()
{
    disconnect();
}

// True means that connection and root are set. A connection that broke since the last call is
// dropped and a new one tried in the same call, so the object recovers when the X server comes
// back.
bool X11DesktopWindows::connected()
{
    if (connection && xcb_connection_has_error(connection))
        disconnect();
    if (connection)
        return true;
    const char* name = displayName.isEmpty() ? std::getenv("DISPLAY") : displayName.constData();
    if (!name || !*name)
        return false;
    int screenNumber = 0;
    connection = xcb_connect(name, &screenNumber);
    // xcb_connect() never returns null: a failed attempt also yields an object, which has to be
    // released with xcb_disconnect().
    if (xcb_connection_has_error(connection)) {
        disconnect();
        return false;
    }
    // The screen number comes from the display name: ":0.1" gives 1, so the loop moves one screen
    // on. When rem reaches 0, the server has no such screen.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        disconnect();
        return false;
    }
    root = it.data->root;
    return true;
}

void X11DesktopWindows::disconnect()
{
    if (connection)
        xcb_disconnect(connection);
    // Cleared so that connected() opens anew and the destructor does not release the connection
    // twice.
    connection = nullptr;
    root = 0;
}

uint32_t X11DesktopWindows::atom(const char* name)
{
    // The 0 lets the server create an unknown atom, so XCB_ATOM_NONE here means that the request
    // failed. The reply belongs to the caller; free() accepts a null one.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const uint32_t value = reply ? reply->atom : static_cast<uint32_t>(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

QList<uint32_t> X11DesktopWindows::property(uint32_t window, const char* name, uint32_t type, uint32_t maxItems)
{
    QList<uint32_t> items;
    const uint32_t nameAtom = atom(name);
    if (nameAtom == XCB_ATOM_NONE)
        return items;
    // The length limit counts 32-bit units, so it equals maxItems; a longer property is cut there.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, nameAtom, type, 0, maxItems), nullptr);
    // A missing property answers with format 0, and one of another type with its real type and no
    // data; both end as an empty list.
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes are 2 items.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i)
            items.append(values[i]);
    }
    std::free(reply);
    return items;
}

QList<quint64> X11DesktopWindows::topLevelWindows()
{
    QList<quint64> windows;
    if (!connected())
        return windows;
    for (uint32_t window : property(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 65536))
        windows.append(window);
    return windows;
}

qint64 X11DesktopWindows::processOf(quint64 window)
{
    if (!connected())
        return 0;
    const QList<uint32_t> pid = property(static_cast<uint32_t>(window), "_NET_WM_PID", XCB_ATOM_CARDINAL, 1);
    return pid.isEmpty() ? 0 : static_cast<qint64>(pid.first());
}

QString X11DesktopWindows::moduleFileName(qint64 processId)
{
    // Takes the 0 that processOf() returns for a window without a process id.
    if (processId <= 0)
        return QString();
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(processId));
}

int X11DesktopWindows::windowState(quint64 window)
{
    if (!connected())
        return -1;
    // The property WM_STATE has a type of the same name, so this atom serves as the type. Its two
    // items are the state and the icon window; only the first is used.
    const uint32_t type = atom("WM_STATE");
    if (type == XCB_ATOM_NONE)
        return -1;
    const QList<uint32_t> state = property(static_cast<uint32_t>(window), "WM_STATE", type, 2);
    return state.isEmpty() ? -1 : static_cast<int>(state.first());
}

bool X11DesktopWindows::isVisible(quint64 window)
{
    const int state = windowState(window);
    // The manager's state decides first: a minimised window (3) is unmapped but counts as visible,
    // a withdrawn one (0) does not. Only a window without a state is judged by whether it is
    // mapped.
    if (state >= 0)
        return state == kStateNormal || state == kStateIconic;
    // Needed again, since -1 above can also mean that there is no connection.
    if (!connected())
        return false;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, static_cast<uint32_t>(window)), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

void X11DesktopWindows::showNoActivate(quint64 window)
{
    if (!connected())
        return;
    // Mapping an iconic window asks its manager to restore it where it was.
    if (windowState(window) == static_cast<int>(kStateIconic))
        xcb_map_window(connection, static_cast<uint32_t>(window));
    // xcb buffers requests; without the flush the mapping could wait until some later call.
    xcb_flush(connection);
}

void X11DesktopWindows::bringToForeground(quint64 window)
{
    if (!connected())
        return;
    // Activation is a request to the window manager: the message names the window but goes to the
    // root, with the two event masks under which managers listen there. Zeroing the event first
    // leaves the unused data fields at 0.
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<uint32_t>(window);
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = kSourcePager;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Also asks for the window to be put on top of the stack, which works without a manager that
    // knows the activation message.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, static_cast<uint32_t>(window), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection);
}

quint64 X11DesktopWindows::activeWindow()
{
    if (!connected())
        return 0;
    const QList<uint32_t> active = property(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, 1);
    return active.isEmpty() ? 0 : active.first();
}
