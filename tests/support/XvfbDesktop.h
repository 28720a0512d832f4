// An X server of its own for tests that run programs on a real display: Xvfb on a free display, the openbox
// window manager, and a direct look at the display (window places, managed windows, the screen's pixels, the
// window manager's close). GUI thread only.
#pragma once

#include "EventWait.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace XvfbTest {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kWaitMs = 20000;

// Ends a process of ours: politely first, then for good.
inline void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Whether the part of shot inside area (the whole shot when null) holds at least colours distinct colours among
// the pixels on a grid of step pixels: a window that drew something, not an empty or single-coloured screen.
inline bool hasColours(const QImage& shot, int colours, int step, const QRect& area = QRect())
{
    const QRect inside = area.isNull() ? shot.rect() : area.intersected(shot.rect());
    QSet<QRgb> seen;
    for (int y = inside.top(); y <= inside.bottom() && seen.size() < colours; y += step)
        for (int x = inside.left(); x <= inside.right() && seen.size() < colours; x += step)
            seen.insert(shot.pixel(x, y));
    return seen.size() >= colours;
}

// A direct look at the X display: window places and the screen's pixels.
class DisplayProbe {
public:
    explicit DisplayProbe(const QByteArray& display) : connection(xcb_connect(display.constData(), nullptr))
    {
        if (!xcb_connection_has_error(connection))
            root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }
    ~DisplayProbe() { xcb_disconnect(connection); }

    bool connected() const { return root != 0; }

    // Whether a window manager announces itself on the root window.
    bool windowManagerRuns()
    {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            return false;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool present = reply && xcb_get_property_value_length(reply) == 4;
        std::free(reply);
        std::free(atom);
        return present;
    }

    QRect geometry(quint64 window)
    {
        QRect rect;
        const auto id = static_cast<xcb_window_t>(window);
        xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
        if (size && place)
            rect = QRect(place->dst_x, place->dst_y, size->width, size->height);
        std::free(size);
        std::free(place);
        return rect;
    }

    // The window's place with its frame on the display: empty until the window manager manages it and has told the
    // frame's edges on it. (Qt's own frame geometry may hold a frame it read while the window manager was still
    // making it, 1 px wide, until the window moves again.)
    QRect framedGeometry(quint64 window)
    {
        const QVector<uint32_t> edges = items(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        if (edges.size() != 4 || !stackingOrder().contains(static_cast<uint32_t>(window)))
            return QRect();
        return geometry(window).adjusted(-static_cast<int>(edges.at(0)), -static_cast<int>(edges.at(2)),
                                         static_cast<int>(edges.at(1)), static_cast<int>(edges.at(3)));
    }

    // The framed place once the window is framed (waiting for that), empty when it never is.
    QRect framedGeometryOnceFramed(quint64 window)
    {
        QRect frame;
        EventWait::until([&] { return !(frame = framedGeometry(window)).isEmpty(); }, kWaitMs);
        return frame;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    // The 32-bit items of a window's property, empty when it has none.
    QVector<uint32_t> items(quint64 window, const char* name, xcb_atom_t type)
    {
        QVector<uint32_t> values;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom(name), type, 0, 1 << 20), nullptr);
        if (reply && reply->format == 32 && reply->type == type) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            values = QVector<uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    // The window's title as the window manager shows it (or another of its texts: the one the manager writes on
    // the window, _NET_WM_VISIBLE_NAME, once it has read a new title).
    QString title(quint64 window, const char* name = "_NET_WM_NAME")
    {
        QString text;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom(name), atom("UTF8_STRING"), 0,
                             1024),
            nullptr);
        if (reply)
            text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                     xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

    // Where the open pop-up menus are: mapped windows that say they are one.
    QList<QRect> openMenus() { return shownOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU"); }
    // Where the open lists of combo boxes are.
    QList<QRect> openComboLists() { return shownOfType("_NET_WM_WINDOW_TYPE_COMBO"); }

    // Where the mapped top-level windows of that window type are.
    QList<QRect> shownOfType(const char* windowType)
    {
        QList<QRect> menus;
        const xcb_atom_t popupMenu = atom(windowType);
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (!tree)
            return menus;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            if (viewable(children[i]) && items(children[i], "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM).contains(popupMenu))
                menus << geometry(children[i]);
        std::free(tree);
        return menus;
    }

    bool viewable(quint64 window)
    {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window)), nullptr);
        const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return mapped;
    }

    bool selectionOwned(const char* selection)
    {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom(selection)), nullptr);
        const bool owned = reply && reply->owner != XCB_NONE;
        std::free(reply);
        return owned;
    }

    // Takes a selection for a window of the probe's own, as a compositing manager or a tray would.
    void ownSelection(const char* selection)
    {
        const xcb_window_t owner = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection, owner, atom(selection), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    // Becomes the screen's system tray, as a panel that starts late would: takes the tray's selection and
    // announces it on the root window.
    void becomeTray()
    {
        ownSelection("_NET_SYSTEM_TRAY_S0");
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom("_NET_SYSTEM_TRAY_S0")), nullptr);
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = root;
        event.type = atom("MANAGER");
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = atom("_NET_SYSTEM_TRAY_S0");
        event.data.data32[2] = owner ? owner->owner : 0;
        std::free(owner);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }

    // Whether an icon has asked the tray taken by becomeTray() to dock it, among the events received so far.
    bool dockRequested()
    {
        takeEvents();
        return dockRequests > 0;
    }

    // Whether the window manager has asked a window of the probe's own to close, among the events received so far.
    bool closeRequested(quint32 window)
    {
        takeEvents();
        return closeRequests.contains(window);
    }

    // Paints the desktop beneath all windows in one colour.
    void paintDesktop(uint32_t rgb)
    {
        xcb_change_window_attributes(connection, root, XCB_CW_BACK_PIXEL, &rgb);
        xcb_clear_area(connection, 0, root, 0, 0, 0, 0);
        xcb_flush(connection);
    }

    // Asks the window manager to close a window, as its title bar's close button or a task list does.
    void requestClose(quint64 window)
    {
        // At the current time, from a pager or task list (2).
        sendToWindowManager(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
    }

    QImage screenshot()
    {
        QImage image;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, kScreenWidth, kScreenHeight, ~0u),
            nullptr);
        if (reply && xcb_get_image_data_length(reply) >= kScreenWidth * kScreenHeight * 4)
            image = QImage(xcb_get_image_data(reply), kScreenWidth, kScreenHeight, kScreenWidth * 4,
                           QImage::Format_RGB32)
                        .copy();
        std::free(reply);
        return image;
    }

    // The screen once what is inside area (the whole screen when null) has been drawn: it holds at least colours
    // distinct colours on a grid of step pixels and is the same as in one of the last looks, with this program's
    // events (its paints) handled between them; a null image when it never is within the long wait. A still window
    // looks the same twice in a row; a busy bar moves on at each step of its animation and comes back to where it was
    // after a round of them, while two looks in a row fall within one step only when the looks are quicker than the
    // steps.
    QImage drawnScreenshot(const QRect& area = QRect(), int colours = 8, int step = 5)
    {
        // More looks than the steps of a busy bar's round.
        constexpr int kLooksKept = 32;
        // What this program was asked to paint, painted first.
        QCoreApplication::sendPostedEvents();
        QImage shot;
        QList<QImage> looked;
        const bool drawn = EventWait::until(
            [&] {
                shot = screenshot();
                const QImage place = area.isNull() ? shot : shot.copy(area);
                const bool steady = !place.isNull() && looked.contains(place) && hasColours(place, colours, step);
                looked.append(place);
                if (looked.size() > kLooksKept)
                    looked.removeFirst();
                return steady;
            },
            kWaitMs);
        return drawn ? shot : QImage();
    }

    // The windows the window manager manages, oldest first.
    QVector<uint32_t> clientWindows() { return items(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW); }
    // The windows the window manager manages as it stacks them, the lowest first.
    QVector<uint32_t> stackingOrder() { return items(root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW); }

    // Makes and shows a small window of the probe's own, which takes a close request of the window manager; gives
    // its id.
    quint32 showPlainWindow()
    {
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 20, 20, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 1,
                            &deleteWindow);
        xcb_map_window(connection, window);
        xcb_flush(connection);
        return window;
    }

    // Makes and shows a window of the probe's own that no window manager looks after, and gives it the keyboard:
    // the window manager then counts no window as active, as when it has handed the keyboard to none of the
    // windows it looks after. Gives its id.
    quint32 takeKeyboardPastTheWindowManager()
    {
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                          &overrideRedirect);
        xcb_map_window(connection, window);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return window;
    }

    // Asks the window manager to give a window the keyboard, as a task list does.
    void requestActivation(quint64 window)
    {
        // Its source is a pager or task list (2), its time the current one.
        sendToWindowManager(window, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
    }

    // The major opcode of a server extension (its events' and requests' number); 0 when the server lacks it.
    uint8_t extensionOpcode(const char* name)
    {
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
            connection, xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
        std::free(reply);
        return opcode;
    }
    // The window that has the keyboard, as the window manager says.
    quint64 activeWindow() { return items(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value(0); }
    // The window that has the keyboard, as the display server holds it (the one its keys go to); 0 when none.
    quint64 inputFocus()
    {
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection),
                                                                       nullptr);
        const quint64 focus = reply ? reply->focus : 0;
        std::free(reply);
        return focus;
    }

    void destroyWindow(quint32 window)
    {
        xcb_destroy_window(connection, window);
        xcb_flush(connection);
    }

    // The process that made a window, as the window says; 0 when it does not say.
    qint64 processOf(quint64 window) { return items(window, "_NET_WM_PID", XCB_ATOM_CARDINAL).value(0); }

    // A shown window of the process, managed by the window manager; 0 when it has none.
    quint64 shownWindowOf(qint64 pid)
    {
        for (uint32_t window : clientWindows())
            if (processOf(window) == pid && viewable(window))
                return window;
        return 0;
    }

private:
    // A request about a window to the window manager, with its first two data words.
    void sendToWindowManager(quint64 window, const char* type, uint32_t first, uint32_t second)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(window);
        event.type = atom(type);
        event.data.data32[0] = first;
        event.data.data32[1] = second;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }

    // Reads the events received so far: the tray's dock requests and the close requests to the probe's windows.
    void takeEvents()
    {
        const xcb_atom_t opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == opcode && message->data.data32[1] == 0)
                    dockRequests++;
                if (message->type == protocols && message->data.data32[0] == deleteWindow)
                    closeRequests << message->window;
            }
            std::free(event);
        }
    }

    xcb_connection_t* connection;
    xcb_window_t root = 0;
    int dockRequests = 0;
    QList<quint32> closeRequests;
};

// Starts an X server of its own on a free display, with a screen of kScreenWidth x kScreenHeight and a black
// desktop; gives the display's name (":N"), or an empty name with the reason in error.
inline QByteArray startServer(QProcess& server, const QStringList& options, QString& error)
{
    server.start(QStringLiteral("Xvfb"),
                 QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                             QStringLiteral("-br"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-noreset")}
                     + options);
    if (!server.waitForStarted(kWaitMs)) {
        error = QStringLiteral("Xvfb did not start");
        return QByteArray();
    }
    // The server writes the number of the display it chose once it accepts connections.
    QByteArray number;
    EventWait::until(
        [&] {
            number += server.readAllStandardOutput();
            return number.endsWith('\n') || server.state() == QProcess::NotRunning;
        },
        kWaitMs);
    if (server.state() != QProcess::Running || !number.endsWith('\n')) {
        error = QStringLiteral("Xvfb ended or chose no display: ")
                + QString::fromLocal8Bit(server.readAllStandardError());
        return QByteArray();
    }
    return ':' + number.trimmed();
}

// Starts openbox on the probe's display and waits until it is ready for input; false with the reason in error.
// openbox announces itself on the root window before it reads its configuration and grabs its key and mouse
// bindings; only then does it take over the windows already shown. A window shown before it starts is thus in
// its list only once a key such as Alt+F4 reaches it. The first key sent through XTest on a new server then
// switches the server's keyboard to the XTest device, and openbox, told that the keyboard map changed, lets go
// of its key bindings and grabs them again: a key that comes meanwhile reaches the focused window instead of
// openbox. So that no test's key comes then, that first key is sent here, to that early window, as Alt+F4 until
// openbox asks the window to close (it does so after it has grabbed its bindings again); the window is then
// taken away.
inline bool startWindowManager(QProcess& windowManager, const QProcessEnvironment& environment, DisplayProbe& probe,
                               QString& error)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        error = QStringLiteral("xdotool is missing: scripts/install-deps installs it");
        return false;
    }
    const quint32 early = probe.showPlainWindow();
    windowManager.setProcessEnvironment(environment);
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager.waitForStarted(kWaitMs)) {
        error = QStringLiteral("openbox did not start");
        return false;
    }
    if (!EventWait::until([&] { return probe.windowManagerRuns(); }, kWaitMs)) {
        error = QStringLiteral("openbox did not take the screen");
        return false;
    }
    if (!EventWait::until([&] { return probe.clientWindows().contains(early); }, kWaitMs)) {
        error = QStringLiteral("openbox did not take over the windows shown before it");
        return false;
    }
    probe.requestActivation(early);
    if (!EventWait::until([&] { return probe.activeWindow() == early; }, kWaitMs)) {
        error = QStringLiteral("openbox did not give the early window the keyboard");
        return false;
    }
    // Each round waits a while for the close request; a key lost while openbox grabs its bindings again is sent
    // once more.
    const bool closed = EventWait::until(
        [&] {
            QProcess tool;
            tool.setProcessEnvironment(environment);
            tool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
            tool.waitForFinished(kWaitMs);
            return EventWait::until([&] { return probe.closeRequested(early); }, 1000);
        },
        kWaitMs);
    if (!closed) {
        error = QStringLiteral("openbox did not take Alt+F4");
        return false;
    }
    probe.destroyWindow(early);
    if (!EventWait::until([&] { return !probe.clientWindows().contains(early); }, kWaitMs)) {
        error = QStringLiteral("openbox kept a window that is gone");
        return false;
    }
    return true;
}
}
