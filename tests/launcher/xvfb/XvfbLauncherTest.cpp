#include "KelvoBar.h"
#include "LaunchButton.h"
#include "LauncherTestSupport.h"
#include "X11DesktopWindows.h"

#include <QImage>
#include <QStandardPaths>

#include <cstdlib>
#include <signal.h>
#include <memory>
#include <xcb/xcb.h>

using LauncherTest::waitUntil;

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kWaitMs = 20000;

// Ends a process of ours: politely first, then for good.
void endProcess(QProcess& process)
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
};

// An X server of its own with a window manager, the launcher under it and the programs it starts.
class XvfbLauncherTest : public LauncherTest::LauncherTestCase {
protected:
    void SetUp() override
    {
        LauncherTestCase::SetUp();
        ASSERT_TRUE(work.isValid());
        for (const char* tool : {"Xvfb", "openbox", "xdotool"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is missing: scripts/install-deps installs it";

        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                 QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                                                 QStringLiteral("-br"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                 QStringLiteral("-noreset")});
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

TEST_F(XvfbLauncherTest, AClickStartsTheProgramOnceAndASecondClickRaisesItsWindow)
{
    writeStore(0);
    startLauncher();
    const QPoint docked(kScreenWidth - 110, (kScreenHeight - 320) / 2);
    ASSERT_NE(waitForBarAt(docked), 0u);
    const QPoint button = docked + centreInBar("pBtnKelvoPC", 0);
    const QPoint tab = docked + centreInBar("pBtnOpenClose", 0);

    click(button);
    quint64 programWindow = 0;
    ASSERT_TRUE(waitUntil([&] {
        const QList<qint64> started = startedPrograms();
        programWindow = started.size() == 1 ? windowOf(started.first()) : 0;
        return programWindow && windows->windowState(programWindow) == 1;
    }, kWaitMs)) << "the program did not start with a window";
    EXPECT_EQ(runningCopies(), 1);

    minimise(programWindow);
    ASSERT_TRUE(waitUntil([&] { return windows->windowState(programWindow) == 3; }, kWaitMs));

    click(button);
    EXPECT_TRUE(waitUntil([&] {
        return windows->windowState(programWindow) == 1 && windows->activeWindow() == programWindow;
    }, kWaitMs)) << "the running program's window was not restored and raised";

    // The tab's slide comes after the second click in the launcher's queue: once the bar has folded,
    // that click has been handled.
    click(tab);
    ASSERT_TRUE(waitUntil([&] { return probe->geometry(windowOf(launcher.processId())).topLeft() == docked + QPoint(70, 0); },
        kWaitMs));
    EXPECT_EQ(startedPrograms().size(), 1);
    EXPECT_EQ(runningCopies(), 1);

    // The started program does not belong to the launcher: it runs on when the launcher ends.
    endProcess(launcher);
    EXPECT_EQ(runningCopies(), 1);
}

TEST_F(XvfbLauncherTest, TheBarOnEachEdge)
{
    struct Edge {
        const char* name;
        int code;
        QRect place;
    };
    const Edge edges[] = {
        {"right", 0, {kScreenWidth - 110, (kScreenHeight - 320) / 2, 110, 320}},
        {"left", 1, {0, (kScreenHeight - 320) / 2, 110, 320}},
        {"top", 2, {(kScreenWidth - 320) / 2, 0, 320, 110}},
        {"bottom", 3, {(kScreenWidth - 320) / 2, kScreenHeight - 110, 320, 110}},
    };
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        writeStore(edge.code);
        startLauncher();
        const quint64 bar = waitForBarAt(edge.place.topLeft());
        ASSERT_NE(bar, 0u);
        EXPECT_EQ(probe->geometry(bar).size(), edge.place.size());

        // The screen is black but for what the bar paints.
        QImage shot;
        auto paintedInBar = [&] {
            int painted = 0;
            for (int y = edge.place.top(); y <= edge.place.bottom(); y += 2)
                for (int x = edge.place.left(); x <= edge.place.right(); x += 2)
                    painted += (shot.pixel(x, y) & 0xffffff) ? 1 : 0;
            return painted;
        };
        EXPECT_TRUE(waitUntil([&] {
            shot = probe->screenshot();
            return !shot.isNull() && paintedInBar() > 200;
        }, kWaitMs)) << "the bar is not drawn at its edge";
        EXPECT_TRUE(shot.save(artifacts + QStringLiteral("/bar-%1.png").arg(QLatin1String(edge.name))));
        endProcess(launcher);
    }
}

}
