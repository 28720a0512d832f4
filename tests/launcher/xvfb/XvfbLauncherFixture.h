// The launcher under an X server of its own with a window manager (tests/support/DesktopSession.h): the fixture.
// GUI thread only.
#pragma once

#include "KelvoBar.h"
#include "LaunchButton.h"
#include "LauncherTestSupport.h"
#include "X11DesktopWindows.h"
#include "DesktopSession.h"

#include <QImage>
#include <QStandardPaths>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <memory>
#include <xcb/xcb.h>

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

        QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
        settings.insert(QStringLiteral("XDG_CONFIG_HOME"), work.path() + QStringLiteral("/config"));
        settings.insert(QStringLiteral("XDG_CACHE_HOME"), work.path() + QStringLiteral("/cache"));
        settings.insert(QStringLiteral("KELVO_TEST_WINDOW"), startLog());
        // The screen alone decides the launcher's scaling.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_DEVICE_PIXEL_RATIO", "QT_FONT_DPI"})
            settings.remove(QLatin1String(name));
        QString error;
        ASSERT_TRUE(desktop.start(settings, error, serverOptions())) << error.toStdString();
        display = desktop.display();
        environment = desktop.environment();
        probe = &desktop.probe();
        windows = std::make_unique<X11DesktopWindows>(display);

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
        probe = nullptr;
        desktop.stop();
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
        const bool placed = waitUntil(
            [&] {
                bar = windowOf(launcher.processId());
                return bar && probe->geometry(bar).topLeft() == place;
            },
            kWaitMs);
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
                    QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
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
        return {QStringLiteral("mousemove"), QStringLiteral("--sync"),    QStringLiteral("1"),
                QStringLiteral("1"),         QStringLiteral("mousemove"), QStringLiteral("--sync"),
                QString::number(at.x()),     QString::number(at.y())};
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
    XvfbTest::DesktopSession desktop;
    QProcess launcher;
    QByteArray display;
    QProcessEnvironment environment;
    DisplayProbe* probe = nullptr;
    std::unique_ptr<X11DesktopWindows> windows;
    QString program;
};
