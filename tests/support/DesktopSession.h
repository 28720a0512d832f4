// A desktop of its own for tests that run programs on a real display: Xvfb on a free display with openbox on it,
// a probe of the display, the environment the programs there are given, and a run of this test program again on
// the display. Ends the window manager and the server when it goes. GUI thread only.
#pragma once

#include "DisplayInput.h"
#include "XvfbDesktop.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QRect>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <memory>

namespace XvfbTest {

// The system's environment with the settings, cache and runtime folders under home.
inline QProcessEnvironment privateEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    return environment;
}

// The variable that tells a run of this test program as a child (DesktopSession::runThisProgram) its own time limit,
// in milliseconds from its start: when its parent ends it.
constexpr const char kChildLimitVariable[] = "KELVO_TEST_CHILD_LIMIT_MS";

class DesktopSession {
public:
    // What a run of a program on the display came to.
    struct Run {
        bool ended = false;
        int exitCode = -1;
        QString said;
    };

    DesktopSession() = default;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    ~DesktopSession() { stop(); }

    static bool serverInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // Starts the server with the further options, then openbox, and waits until openbox has taken the screen.
    // The programs on the display, openbox too, get the environment given, on this display with the xcb
    // platform. False with the reason in error.
    bool start(const QProcessEnvironment& environment, QString& error, const QStringList& serverOptions = {})
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
            error = QStringLiteral("openbox is missing: scripts/install-deps installs it");
            return false;
        }
        itsDisplay = startServer(itsServer, serverOptions, error);
        if (itsDisplay.isEmpty())
            return false;
        itsEnvironment = environment;
        itsEnvironment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(itsDisplay));
        itsEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        itsProbe = std::make_unique<DisplayProbe>(itsDisplay);
        if (!itsProbe->connected()) {
            error = QStringLiteral("no connection to the display ") + QString::fromLatin1(itsDisplay);
            return false;
        }
        return startWindowManager(itsWindowManager, itsEnvironment, *itsProbe, error);
    }

    // Ends the window manager, then the server.
    void stop()
    {
        itsProbe.reset();
        endProcess(itsWindowManager);
        endProcess(itsServer);
    }

    const QByteArray& display() const { return itsDisplay; }
    const QProcessEnvironment& environment() const { return itsEnvironment; }
    DisplayProbe& probe() { return *itsProbe; }

    // Runs this test program again on the display, for the tests the filter picks, with the further variables,
    // and waits at most timeoutMs for it to end; a child still running then is ended, and what it said until its
    // end is kept.
    Run runThisProgram(const QString& filter, const QProcessEnvironment& variables, int timeoutMs)
    {
        QProcessEnvironment environment = itsEnvironment;
        for (const QString& name : variables.keys())
            environment.insert(name, variables.value(name));
        environment.insert(QString::fromLatin1(kChildLimitVariable), QString::number(timeoutMs));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        Run run;
        if (!child.waitForStarted(kWaitMs)) {
            run.said = QStringLiteral("the child did not start: ") + child.errorString();
            return run;
        }
        run.ended = child.waitForFinished(timeoutMs);
        QByteArray said = child.readAll();
        endProcess(child);
        said += child.readAll();
        run.said = QString::fromLocal8Bit(said);
        run.exitCode = child.exitCode();
        return run;
    }

private:
    QProcess itsServer;
    QProcess itsWindowManager;
    QByteArray itsDisplay;
    QProcessEnvironment itsEnvironment;
    std::unique_ptr<DisplayProbe> itsProbe;
};

// When this test program began: ctest's time limit runs from then.
inline const QElapsedTimer kProgramClock = [] {
    QElapsedTimer clock;
    clock.start();
    return clock;
}();

// How much of its time limit the running test has spent: ctest runs each test in a program of its own, whose
// limit runs from the program's start; a run of several tests in one program gives each its limit from its own
// start.
inline qint64 testElapsedMs()
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestInfo* test = unit->current_test_info();
    if (!test || unit->test_to_run_count() <= 1)
        return kProgramClock.elapsed();
    return QDateTime::currentMSecsSinceEpoch() - test->result()->start_timestamp();
}

// The time a wait of the running test, or a child run of this program, is given: wantedMs, but never so long that
// the test's time limit would end this program first, its words (and its child's) untold. The limit is ctest's
// (KELVO_TEST_TIME_LIMIT_S, when the program has one), or in a child run the one its parent ends it at. Enough is
// kept for ending what the test started (a child, the analyzer, the window manager and the server) and for telling.
inline int withinTestLimitMs(int wantedMs)
{
    constexpr qint64 kKeptMs = 20000;
    bool child = false;
    qint64 limitMs = qEnvironmentVariableIntValue(kChildLimitVariable, &child);
    if (!child) {
#ifdef KELVO_TEST_TIME_LIMIT_S
        limitMs = qint64(KELVO_TEST_TIME_LIMIT_S) * 1000;
#else
        return wantedMs;
#endif
    }
    return static_cast<int>(qBound(qint64(0), limitMs - testElapsedMs() - kKeptMs, qint64(wantedMs)));
}

// Whether the window came on the display within the waits' bound (one that holds on a loaded machine); told, with
// the window's class and title, when it did not.
inline ::testing::AssertionResult exposed(QWidget* window)
{
    if (QTest::qWaitForWindowExposed(window, kWaitMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window->metaObject()->className() << " \""
                                         << window->windowTitle().toStdString() << "\" not on the display after "
                                         << kWaitMs / 1000 << " s";
}

inline ::testing::AssertionResult exposed(QWindow* window)
{
    if (QTest::qWaitForWindowExposed(window, kWaitMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window \"" << window->title().toStdString()
                                         << "\" not on the display after " << kWaitMs / 1000 << " s";
}

// The screen once window is on it, framed by the window manager and drawn there with its frame (drawn over
// its framed place: DisplayProbe::drawnScreenshot); a null image when it is not within the display's long wait.
inline QImage drawnScreen(QWidget* window)
{
    if (!window || !QTest::qWaitForWindowExposed(window, kWaitMs))
        return QImage();
    DisplayProbe probe(qgetenv("DISPLAY"));
    const QRect frame = probe.framedGeometryOnceFramed(window->winId());
    return frame.isEmpty() ? QImage() : probe.drawnScreenshot(frame);
}

// Puts a copy of the file from in place of to, whole: a reader of to sees the file before or the new one, never
// part of it. Without from, to is removed.
inline void replaceWhole(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        QFile::remove(to);
        return;
    }
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) != source.size() || !target.commit())
        ADD_FAILURE() << "the copy of " << from.toStdString() << " was not put in place of " << to.toStdString() << ": "
                      << target.errorString().toStdString() << " (" << source.errorString().toStdString() << ")";
}

// Runs this test program again on a desktop of its own, with its settings and temporary folders under a temporary
// folder of the run (removed with what the child left there, also when it was ended at its bound), for the one
// child test the filter picks, which saves the screenshots named into the folder the variable names (one of the
// run's own); gives the screenshots read back in the order of the names, a null image for one not saved, and
// puts a copy of each file the child saved into folder (a named shot not saved is removed there). Runs of the
// same test side by side each read their own shots. A desktop that does not start or a child that fails fails the calling test.
inline QVector<QImage> childShots(const QString& filter, const char* shotsVariable, const QString& folder,
                                  const QStringList& names, int timeoutMs)
{
    QVector<QImage> shots(names.size());
    QTemporaryDir dir;
    const QString own = dir.path() + QStringLiteral("/shots");
    // The child's temporary folders are made in the run's own, which goes with what a child ended at its bound
    // left there.
    const QString temporary = dir.path() + QStringLiteral("/tmp");
    if (!dir.isValid() || !QDir().mkpath(own) || !QDir().mkpath(temporary) || !QDir().mkpath(folder)) {
        ADD_FAILURE() << "no temporary folder or no folder " << folder.toStdString();
        return shots;
    }
    QProcessEnvironment environment = privateEnvironment(dir.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    DesktopSession desktop;
    QString error;
    if (!desktop.start(environment, error)) {
        ADD_FAILURE() << error.toStdString();
        return shots;
    }
    QProcessEnvironment variables;
    variables.insert(QString::fromLatin1(shotsVariable), own);
    const int limitMs = withinTestLimitMs(timeoutMs);
    const DesktopSession::Run child = desktop.runThisProgram(filter, variables, limitMs);
    QStringList kept = QDir(own).entryList(QDir::Files);
    for (const QString& name : names)
        if (!kept.contains(name))
            kept << name;
    for (const QString& name : kept)
        replaceWhole(own + QLatin1Char('/') + name, folder + QLatin1Char('/') + name);
    if (!child.ended) {
        ADD_FAILURE() << "the child did not end within " << limitMs / 1000 << " s (asked for " << timeoutMs / 1000
                      << " s); it said: " << child.said.toStdString();
        return shots;
    }
    EXPECT_EQ(child.exitCode, 0) << child.said.toStdString();
    EXPECT_TRUE(child.said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << child.said.toStdString();
    for (int i = 0; i < names.size(); ++i)
        shots[i] = QImage(own + QLatin1Char('/') + names.at(i));
    return shots;
}

// Why a test that runs its child on a desktop of its own and types there cannot run here (or is the child itself,
// run with shotsVariable set); null when it can.
inline const char* missingForTyping(const char* shotsVariable)
{
    if (!qEnvironmentVariableIsEmpty(shotsVariable))
        return "the child itself";
    if (!DesktopSession::serverInstalled())
        return "Xvfb is missing: scripts/install-deps installs it";
    if (!DisplayInput::installed())
        return "xdotool is missing: scripts/install-deps installs it";
    return nullptr;
}

} // namespace XvfbTest
