// The launcher under an X server of its own with a window manager: the fixture, and a direct look at the
// display. GUI thread only.
#pragma once

#include "KelvoBar.h"
#include "LaunchButton.h"
#include "LauncherTestSupport.h"
#include "X11DesktopWindows.h"

#include <QImage>
#include <QStandardPaths>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <memory>
#include <xcb/xcb.h>

namespace XvfbTest {

using LauncherTest::waitUntil;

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

// A direct look at the X display: window places and the screen's pixels.
class DisplayProbe {
public:
    explicit DisplayProbe(const QByteArray& display)
        : connection(xcb_connect(display.constData(), nullptr))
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
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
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
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom(name), type, 0, 1 << 20), nullptr);
        if (reply && reply->format == 32 && reply->type == type) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            values = QVector<uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    // The window's title as the window manager shows it.
    QString title(quint64 window)
    {
        QString text;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024),
            nullptr);
        if (reply)
            text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

    // Where the open pop-up menus are: mapped windows that say they are one.
    QList<QRect> openMenus()
    {
        QList<QRect> menus;
        const xcb_atom_t popupMenu = atom("_NET_WM_WINDOW_TYPE_POPUP_MENU");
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
        xcb_get_selection_owner_reply_t* reply
            = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom(selection)), nullptr);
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
        const xcb_atom_t opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == opcode && message->data.data32[1] == 0)
                    dockRequests++;
            }
            std::free(event);
        }
        return dockRequests > 0;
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
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(window);
        event.type = atom("_NET_CLOSE_WINDOW");
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = 2;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }

    QImage screenshot()
    {
        QImage image;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, kScreenWidth, kScreenHeight, ~0u), nullptr);
        if (reply && xcb_get_image_data_length(reply) >= kScreenWidth * kScreenHeight * 4)
            image = QImage(xcb_get_image_data(reply), kScreenWidth, kScreenHeight, kScreenWidth * 4, QImage::Format_RGB32).copy();
        std::free(reply);
        return image;
    }

private:
    xcb_connection_t* connection;
    xcb_window_t root = 0;
    int dockRequests = 0;
};

}

// An X server of its own with a window manager, the launcher under it and the programs it starts.
class XvfbLauncherTest : public LauncherTest::LauncherTestCase {
protected:
    using DisplayProbe = XvfbTest::DisplayProbe;
    static constexpr int kScreenWidth = XvfbTest::kScreenWidth;
    static constexpr int kScreenHeight = XvfbTest::kScreenHeight;
    static constexpr int kWaitMs = XvfbTest::kWaitMs;
    static void endProcess(QProcess& process) { XvfbTest::endProcess(process); }
    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
    {
        return LauncherTest::waitUntil(condition, timeoutMs);
    }

    // Further options of the X server, for a fixture that needs another screen.
    virtual QStringList serverOptions() const { return {}; }

    void SetUp() override
    {
        LauncherTestCase::SetUp();
        ASSERT_TRUE(work.isValid());
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is missing: scripts/install-deps installs it";

        server.start(QStringLiteral("Xvfb"), QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                 QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                                                 QStringLiteral("-br"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                 QStringLiteral("-noreset")} + serverOptions());
        ASSERT_TRUE(server.waitForStarted(kWaitMs)) << "Xvfb did not start";
        QByteArray number;
        ASSERT_TRUE(waitUntil([&] {
            number += server.readAllStandardOutput();
            return number.endsWith('\n') || server.state() == QProcess::NotRunning;
        }, kWaitMs));
        ASSERT_EQ(server.state(), QProcess::Running) << "Xvfb ended: " << server.readAllStandardError().toStdString();
        display = ':' + number.trimmed();

        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), work.path() + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("KELVO_TEST_WINDOW"), startLog());
        // The screen alone decides the launcher's scaling.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                 "QT_ENABLE_HIGHDPI_SCALING", "QT_DEVICE_PIXEL_RATIO", "QT_FONT_DPI"})
            environment.remove(QLatin1String(name));

        probe = std::make_unique<DisplayProbe>(display);
        ASSERT_TRUE(probe->connected());
        windows = std::make_unique<X11DesktopWindows>(display);

        windowManager.setProcessEnvironment(environment);
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(windowManager.waitForStarted(kWaitMs));
        ASSERT_TRUE(waitUntil([&] { return probe->windowManagerRuns(); }, kWaitMs)) << "openbox did not take the screen";

        // The started program: a copy of this test program under the configuration program's name.
        QDir().mkpath(work.path() + QStringLiteral("/bin"));
        program = work.path() + QStringLiteral("/bin/kelvoconfig");
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }

    void TearDown() override
    {
        // The launcher first, so that it starts nothing more; then every process still running the
        // program's file, which lies in this test's own folder: only this test started them.
        endProcess(launcher);
        if (!program.isEmpty()) {
            for (const ProgramProcess& process : programProcesses())
                ::kill(static_cast<pid_t>(process.pid), SIGKILL);
            EXPECT_TRUE(waitUntil([&] { return programProcesses().isEmpty(); }, kWaitMs))
                << "copies of the program outlived the test";
        }
        windows.reset();
        probe.reset();
        endProcess(windowManager);
        endProcess(server);
        LauncherTestCase::TearDown();
    }

    QString startLog() const { return work.path() + QStringLiteral("/started.log"); }

    QList<qint64> startedPrograms() const
    {
        QList<qint64> pids;
        QFile log(startLog());
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    pids << line.trimmed().toLongLong();
        return pids;
    }

    struct ProgramProcess {
        qint64 pid;
        qint64 parent;
    };

    // Living processes whose executable is the started program's file, with their parents.
    QList<ProgramProcess> programProcesses() const
    {
        QList<ProgramProcess> found;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isPid = false;
            const qint64 pid = entry.toLongLong(&isPid);
            if (!isPid || QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(entry)) != program)
                continue;
            // "pid (name) state parent ...": the name may hold blanks and brackets, the last ")" ends it.
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
            if (fields.size() > 1)
                found.append({pid, fields.at(1).toLongLong()});
        }
        return found;
    }

    // Copies of the program that were started as programs. A copy forks helpers of its own (its session
    // bus start-up runs a child that still runs the copy's file until its exec): those are not copies.
    int runningCopies() const
    {
        const QList<ProgramProcess> processes = programProcesses();
        QList<qint64> pids;
        for (const ProgramProcess& process : processes)
            pids << process.pid;
        int copies = 0;
        for (const ProgramProcess& process : processes)
            copies += pids.contains(process.parent) ? 0 : 1;
        return copies;
    }

    void writeStore(int position)
    {
        QSettings store(work.path() + QStringLiteral("/config/Kelvo/KelvoLauncher.ini"), QSettings::IniFormat);
        store.setValue(QStringLiteral("Position"), position);
        store.setValue(QStringLiteral("ShowForeground"), true);
        store.setValue(QStringLiteral("KelvoConfig_path"), program);
    }

    void startLauncher()
    {
        launcher.setProcessEnvironment(environment);
        launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        launcher.start(QStringLiteral(KELVO_LAUNCHER_EXE), QStringList());
        ASSERT_TRUE(launcher.waitForStarted(kWaitMs));
    }

    // The visible top-level window of a process, or 0.
    quint64 windowOf(qint64 pid)
    {
        for (quint64 window : windows->topLevelWindows())
            if (windows->processOf(window) == pid && windows->isVisible(window))
                return window;
        return 0;
    }

    // Waits for the bar's window to stand at place; gives its window.
    quint64 waitForBarAt(const QPoint& place)
    {
        quint64 bar = 0;
        const bool placed = waitUntil([&] {
            bar = windowOf(launcher.processId());
            return bar && probe->geometry(bar).topLeft() == place;
        }, kWaitMs);
        EXPECT_TRUE(placed) << "bar window " << bar << " at " << probe->geometry(bar).x() << ","
                            << probe->geometry(bar).y() << ", expected " << place.x() << "," << place.y();
        return placed ? bar : 0;
    }

    // Where a widget of the bar lies inside it, from a bar built the same way in this process.
    static QPoint centreInBar(const char* widget, int position)
    {
        KelvoBar model;
        void (KelvoBar::*const dock[])() = {&KelvoBar::onSetRightPos, &KelvoBar::onSetLeftPos, &KelvoBar::onSetTopPos,
            &KelvoBar::onSetBottomPos};
        (model.*dock[position])();
        model.show();
        QCoreApplication::processEvents();
        auto* target = model.findChild<QWidget*>(QLatin1String(widget));
        return target->mapTo(&model, target->rect().center());
    }

    void click(const QPoint& at)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        // A synchronous move waits for the pointer to move: it first goes to a corner no click aims at.
        tool.start(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(tool.waitForFinished(kWaitMs));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    void minimise(quint64 window)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)});
        ASSERT_TRUE(tool.waitForFinished(kWaitMs));
        ASSERT_EQ(tool.exitCode(), 0);
    }

    // Runs xdotool on the test's display and waits for it.
    void xdotool(const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(tool.waitForFinished(kWaitMs));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        if (output)
            *output = tool.readAllStandardOutput();
    }

    // Presses keys, as the user does, on whatever window has the keyboard.
    void keys(const QStringList& names) { xdotool(QStringList{QStringLiteral("key")} + names); }

    // A synchronous move waits for the pointer to move: it first goes to a corner nothing aims at.
    static QStringList moveTo(const QPoint& at)
    {
        return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())};
    }

    void rightClick(const QPoint& at) { xdotool(moveTo(at) << QStringLiteral("click") << QStringLiteral("3")); }

    // The window the pointer finds at a place of the screen: the one a click there reaches.
    quint64 windowUnderPointer(const QPoint& at)
    {
        QByteArray output;
        xdotool(moveTo(at) << QStringLiteral("getmouselocation") << QStringLiteral("--shell"), &output);
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("WINDOW="))
                return line.mid(7).toULongLong();
        return 0;
    }

    // Properties of a window as xprop prints them.
    QString xprop(quint64 window, const QStringList& properties)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xprop"), QStringList{QStringLiteral("-id"), QString::number(window)} + properties);
        EXPECT_TRUE(tool.waitForFinished(kWaitMs));
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    // A shown top-level window of the launcher with the given title, or 0.
    quint64 launcherWindowTitled(const QString& title)
    {
        for (quint64 window : windows->topLevelWindows())
            if (windows->processOf(window) == launcher.processId() && windows->isVisible(window)
                && probe->title(window) == title)
                return window;
        return 0;
    }

    QString lockFile() const { return work.path() + QStringLiteral("/config/Kelvo/{KELVOLAUNCHER}.lock"); }

    // Waits for the launcher to end by itself; true when it ended normally with exit code 0.
    bool launcherEndsWithZero()
    {
        if (!waitUntil([&] { return launcher.state() == QProcess::NotRunning; }, kWaitMs))
            return false;
        return launcher.exitStatus() == QProcess::NormalExit && launcher.exitCode() == 0;
    }

    // Pixels of a part of the screen that have a clear colour rather than a shade of grey.
    static int colouredPixels(const QImage& shot, const QRect& area)
    {
        int coloured = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                const int high = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
                const int low = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
                coloured += high - low > 60 ? 1 : 0;
            }
        return coloured;
    }

    QTemporaryDir work;
    QProcess server;
    QProcess windowManager;
    QProcess launcher;
    QByteArray display;
    QProcessEnvironment environment;
    std::unique_ptr<DisplayProbe> probe;
    std::unique_ptr<X11DesktopWindows> windows;
    QString program;
};
