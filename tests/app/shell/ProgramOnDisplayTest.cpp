// The analyzer program on a real X display with a window manager, as a user meets it: started on a temporary data
// folder it shows its main window (a screenshot of the screen goes to the build tree's artifacts); closed through
// the window manager it ends with 0 and packs the logs of its run into the history. Its toolbar shows its icons,
// its language menu opens with the pointer (screenshots of both go to the artifacts), and on a screen of twice the
// density its window is drawn twice as large. The main window closed through the window manager while the
// summary of a finished transfer is open ends the process; so does the main window closed through the window
// manager, or the quit shortcut, while a docking station is read (a screenshot of the progress dialog over the
// main window goes to the artifacts); the quit shortcut typed in the database archive configuration ends it too, and
// typed while the purge begun there waits for another program's lock of the results file, it ends the program
// before that program lets go, every result kept for the next start.
#include "ShellTestSupport.h"

#include "ExclusiveLock.h"

#include "../transfer/DockedTools.h"

#include "utils/AppLog.h"

#include "LoopbackTls.h"
#include "SimulatedControllerData.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "ResultsDatabaseMaker.h"
#include "TestTimeScale.h"

#include <JlCompress.h>

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

class ProgramOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbTest::DesktopSession::serverInstalled())
            GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(work());

        QProcessEnvironment environment = XvfbTest::privateEnvironment(m_dir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/share"));
        environment.remove(QStringLiteral("KELVO_DATA_DIR"));
        QString error;
        ASSERT_TRUE(m_desktop.start(environment, error)) << error.toStdString();
        m_display = m_desktop.display();
        m_environment = m_desktop.environment();
        m_probe = &m_desktop.probe();
    }
    void TearDown() override
    {
        XvfbTest::endProcess(m_analyzer);
        m_probe = nullptr;
        m_desktop.stop();
    }

    // The per-user data folder under the temporary XDG_DATA_HOME.
    QString data() const { return m_dir.path() + QStringLiteral("/share/Kelvo"); }
    QString work() const { return m_dir.path() + QStringLiteral("/work"); }
    QString results() const { return data() + QStringLiteral("/DataBases/datas.db"); }
    // The results database of the data folder made anew: the controllers in one place, each with its results.
    bool makeResults(uint32_t seed, int controllers, int resultsEach, QString& error) const
    {
        QDir().mkpath(data() + QStringLiteral("/DataBases"));
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = controllers;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 1, resultsEach);
        return ResultsDatabaseMaker::make(results(), seed, sizes, error);
    }

    // The application object in its child program, on the display, run as the arguments ask.
    void startChild(const QStringList& arguments)
    {
        m_analyzer.setProcessEnvironment(m_environment);
        m_analyzer.setWorkingDirectory(work());
        m_analyzer.start(QStringLiteral(KELVO_APP_CHILD), arguments);
        ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));
    }
    // The child transferring from the controller on port.
    void startTransferChild(quint16 port) { startChild({QStringLiteral("transfer"), QString::number(port)}); }

    // The analyzer program started as process in the work folder; whether it started.
    bool startProgram(QProcess& process) const
    {
        process.setProcessEnvironment(m_environment);
        process.setWorkingDirectory(work());
        process.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
        return process.waitForStarted(XvfbTest::kWaitMs);
    }
    // The window of process that the window manager shows, with the keyboard when asked so; 0 when none came
    // within a minute (or what the test's time limit leaves).
    quint64 windowShownBy(const QProcess& process, bool withKeyboard)
    {
        quint64 window = 0;
        const bool shown = EventWait::until(
            [&] {
                window = m_probe->shownWindowOf(process.processId());
                return window
                       && (!withKeyboard || (m_probe->activeWindow() == window && m_probe->inputFocus() == window));
            },
            XvfbTest::withinTestLimitMs(60000));
        return shown ? window : 0;
    }
    // The analyzer program started in the work folder; its main window once shown over most of the screen (0 when
    // none came within waitMs, or what the test's time limit leaves).
    quint64 startProgramToItsMainWindow(int waitMs = 120000)
    {
        if (!startProgram(m_analyzer))
            return 0;
        quint64 main = 0;
        const bool shown = EventWait::until(
            [&] {
                main = m_probe->shownWindowOf(m_analyzer.processId());
                return main && m_probe->title(main) == QStringLiteral("Kelvo Analyzer")
                       && m_probe->geometry(main).width() >= XvfbTest::kScreenWidth * 3 / 4;
            },
            XvfbTest::withinTestLimitMs(waitMs));
        return shown ? main : 0;
    }

    // Whether the screen shows something drawn inside the area, not one flat colour.
    static bool drawn(const QImage& shot, const QRect& area) { return XvfbTest::hasColours(shot, 8, 7, area); }

    QTemporaryDir m_dir;
    XvfbTest::DesktopSession m_desktop;
    QProcess m_analyzer;
    QByteArray m_display;
    QProcessEnvironment m_environment;
    XvfbTest::DisplayProbe* m_probe = nullptr;
};

TEST_F(ProgramOnDisplay, ShowsItsMainWindowAndEndsWithZeroWhenTheWindowManagerClosesIt)
{
    m_analyzer.setProcessEnvironment(m_environment);
    m_analyzer.setWorkingDirectory(work());
    m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));

    // The main window: managed, shown, maximised over most of the screen and drawn.
    quint64 window = 0;
    QImage shot;
    const bool shown = EventWait::until(
        [&] {
            window = m_probe->shownWindowOf(m_analyzer.processId());
            if (!window || m_probe->title(window) != QStringLiteral("Kelvo Analyzer"))
                return false;
            const QRect place = m_probe->geometry(window);
            if (place.width() < XvfbTest::kScreenWidth * 3 / 4 || place.height() < XvfbTest::kScreenHeight * 3 / 4)
                return false;
            shot = m_probe->screenshot();
            return !shot.isNull() && drawn(shot, place);
        },
        XvfbTest::withinTestLimitMs(120000));
    ASSERT_TRUE(shown) << "no drawn main window; the analyzer said: "
                       << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(artifacts));
    EXPECT_TRUE(shot.save(artifacts + QStringLiteral("/analyzer-main-window.png")));

    // The window manager asks the window to close, as its title bar's close button does.
    m_probe->requestClose(window);
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; },
                                 XvfbTest::withinTestLimitMs(120000)))
        << "the analyzer did not end";
    EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_analyzer.exitCode(), 0) << "the analyzer said: "
                                        << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();

    // The run's logs are packed into the history and gone from the data folder; what follows the packing (the
    // application object's last line) is the only log left.
    const QStringList archives = shelltest::filesIn(data() + QStringLiteral("/logHistory"),
                                                    QStringLiteral("oldLog_*.zip"));
    ASSERT_EQ(archives.size(), 1);
    const QString archive = data() + QStringLiteral("/logHistory/") + archives.first();
    EXPECT_EQ(JlCompress::getFileList(archive), QStringList{QStringLiteral("KelvoAnalyzer.log")});
    const QString extracted = JlCompress::extractFile(archive, QStringLiteral("KelvoAnalyzer.log"),
                                                      m_dir.path() + QStringLiteral("/packed.log"));
    const QString packed = QString::fromUtf8(shelltest::readAll(extracted));
    for (const char* line : {"APPLICATION START", "Load application stylesheet", "APPLICATION ENDED : 0"})
        EXPECT_TRUE(packed.contains(QLatin1String(line))) << line;
    const QString left = QString::fromUtf8(shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log")));
    EXPECT_TRUE(left.contains(QStringLiteral("APPLICATION END"))) << left.toStdString();
    EXPECT_FALSE(left.contains(QStringLiteral("APPLICATION START"))) << left.toStdString();
    EXPECT_EQ(shelltest::filesIn(data(), QStringLiteral("*.log")), QStringList{QStringLiteral("KelvoAnalyzer.log")});
    EXPECT_TRUE(shelltest::filesIn(work()).isEmpty()) << "nothing in the working folder";
}

// Two starts at once: the one that lost the data folder's lock shows its "already running" box at once, and the
// other's main window, shown later while it loads, opens over the screen. The box stays above that main window,
// where the user sees it, and closed it ends its start with -1.
TEST_F(ProgramOnDisplay, TwoStartsAtOnceShowTheAlreadyRunningBoxAboveTheMainWindow)
{
    // The lock held here stands for the start that took it first and still loads.
    ASSERT_TRUE(QDir().mkpath(data()));
    QLockFile lock(data() + QStringLiteral("/KelvoAnalyzer.lock"));
    ASSERT_TRUE(lock.tryLock(0));
    QProcess second;
    ASSERT_TRUE(startProgram(second));
    const quint64 box = windowShownBy(second, false);
    ASSERT_NE(box, 0u) << "the second start shows no box";

    lock.unlock();
    const quint64 main = startProgramToItsMainWindow();
    ASSERT_NE(main, 0u);
    // The main window's start goes on once it is shown: it is judged once the start is whole, so that a raise of
    // the main window on the way is caught too.
    ASSERT_TRUE(EventWait::until(
        [&] { return shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log")).contains("START-UP WHOLE"); },
        XvfbTest::withinTestLimitMs(60000)))
        << "the start of the main window did not end";
    // Both are judged once the window manager has stacked them: a window not in its list stands nowhere.
    QVector<uint32_t> stacking;
    ASSERT_TRUE(EventWait::until(
        [&] {
            stacking = m_probe->stackingOrder();
            return stacking.contains(static_cast<uint32_t>(box)) && stacking.contains(static_cast<uint32_t>(main));
        },
        XvfbTest::withinTestLimitMs(20000)))
        << "the window manager did not stack both windows";
    EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box)), stacking.indexOf(static_cast<uint32_t>(main)))
        << "the box stands below the main window";
    const QImage shot = m_probe->screenshot();
    EXPECT_TRUE(drawn(shot, m_probe->geometry(box)));
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(artifacts));
    EXPECT_TRUE(shot.save(artifacts + QStringLiteral("/analyzer-two-starts.png")));

    m_probe->requestClose(box);
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second start did not end";
    EXPECT_EQ(second.exitCode(), 255); // -1
    EXPECT_EQ(m_analyzer.state(), QProcess::Running);
    XvfbTest::endProcess(second);
}

TEST_F(ProgramOnDisplay, ShowsItsToolbarIconsAndALanguageMenuOfTheInstalledLanguages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    m_analyzer.setProcessEnvironment(m_environment);
    m_analyzer.setWorkingDirectory(work());
    m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));
    quint64 window = 0;
    QRect place;
    QImage shot;
    ASSERT_TRUE(EventWait::until(
        [&] {
            window = m_probe->shownWindowOf(m_analyzer.processId());
            if (!window || m_probe->title(window) != QStringLiteral("Kelvo Analyzer"))
                return false;
            place = m_probe->geometry(window);
            shot = m_probe->screenshot();
            return place.width() >= XvfbTest::kScreenWidth * 3 / 4 && !shot.isNull() && drawn(shot, place);
        },
        XvfbTest::withinTestLimitMs(120000)));
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(artifacts));

    // The view toolbar below the menu bar: its buttons draw their pictures (a blank bar is one grey).
    const QRect toolBar(place.x(), place.y() + 22, 160, 44);
    EXPECT_TRUE(drawn(shot, toolBar)) << "the toolbar's buttons show no icons";
    EXPECT_TRUE(
        shot.copy(QRect(place.topLeft(), QSize(640, 160))).save(artifacts + QStringLiteral("/analyzer-toolbar.png")));

    // The Language menu, opened with the pointer as a user does: its popup covers the window below the title.
    const QRect below(place.x() + 45, place.y() + 60, 150, 400);
    const QImage before = shot.copy(below);
    QProcess click;
    click.setProcessEnvironment(m_environment);
    click.start(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(place.x() + 75), QString::number(place.y() + 10),
                 QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(click.waitForFinished(XvfbTest::kWaitMs));
    ASSERT_TRUE(EventWait::until(
        [&] {
            shot = m_probe->screenshot();
            return !shot.isNull() && shot.copy(below) != before && drawn(shot, below);
        },
        30000))
        << "the language menu did not open";
    EXPECT_TRUE(shot.copy(QRect(place.topLeft(), QSize(520, 560)))
                    .save(artifacts + QStringLiteral("/analyzer-language-menu.png")));
}

// How many pixels of the screen show the pie chart's green, the colour of the report button's icon.
int greenPixels(const QImage& shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            if (qAbs(qRed(line[x]) - 46) < 12 && qAbs(qGreen(line[x]) - 139) < 12 && qAbs(qBlue(line[x]) - 87) < 12)
                ++count;
    }
    return count;
}

// The green of a screen, once two screenshots in a row agree on it (the window is drawn and settled).
int settledGreen(XvfbTest::DisplayProbe& probe)
{
    int last = -1;
    int settled = 0;
    EventWait::until(
        [&] {
            const QImage shot = probe.screenshot();
            const int green = shot.isNull() ? 0 : greenPixels(shot);
            const bool same = green > 0 && green == last;
            last = green;
            if (same)
                settled = green;
            return same;
        },
        XvfbTest::withinTestLimitMs(120000));
    return settled;
}

TEST_F(ProgramOnDisplay, OnAHighDensityScreenTheWindowIsScaledUp)
{
    // The same program on a screen of the usual density, then on one of twice that density: its pictures
    // take twice the width and twice the height there, so four times the pixels.
    m_analyzer.setProcessEnvironment(m_environment);
    m_analyzer.setWorkingDirectory(work());
    m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));
    const int usual = settledGreen(*m_probe);
    ASSERT_GT(usual, 100);
    XvfbTest::endProcess(m_analyzer);

    QProcess dense;
    QString error;
    const QByteArray display = XvfbTest::startServer(dense, {QStringLiteral("-dpi"), QStringLiteral("192")}, error);
    ASSERT_FALSE(display.isEmpty()) << error.toStdString();
    XvfbTest::DisplayProbe denseProbe(display);
    ASSERT_TRUE(denseProbe.connected());
    QProcessEnvironment environment = m_environment;
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    QProcess analyzer;
    analyzer.setProcessEnvironment(environment);
    analyzer.setWorkingDirectory(work());
    analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(analyzer.waitForStarted(XvfbTest::kWaitMs));
    const int scaled = settledGreen(denseProbe);
    XvfbTest::endProcess(analyzer);
    XvfbTest::endProcess(dense);
    EXPECT_GT(scaled, usual * 5 / 2) << "usual " << usual << ", dense " << scaled;
}

TEST_F(ProgramOnDisplay, TheWindowManagerClosingTheMainWindowWithTheSummaryOpenEndsTheProcess)
{
    ASSERT_TRUE(loopbacktls::certificates() != nullptr);
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/config/Kelvo")));
    loopbacktls::tlsSettings().save(m_dir.path() + QStringLiteral("/config/Kelvo/KelvoAnalyzer.ini"));
    const auto sizes = SimulatedControllerData::Sizes::resultsOnly(1, 1, 10);
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(29u, sizes));
    loopbacktls::listenTls(controller);

    // The application object in its child program, on the display: a transfer that ends with its summary.
    QByteArray output;
    startTransferChild(controller.port());
    const qint64 pid = m_analyzer.processId();
    quint64 mainWindow = 0;
    const bool summary = EventWait::until(
        [&] {
            output += m_analyzer.readAllStandardOutput();
            if (!output.split('\n').contains("summary shown"))
                return false;
            int shown = 0;
            for (uint32_t window : m_probe->clientWindows())
                if (m_probe->processOf(window) == pid && m_probe->viewable(window)) {
                    ++shown;
                    if (m_probe->title(window) == QStringLiteral("Kelvo Analyzer"))
                        mainWindow = window;
                }
            return mainWindow != 0 && shown >= 2;
        },
        XvfbTest::withinTestLimitMs(60000));
    ASSERT_TRUE(summary) << "no summary beside the main window; the child said: " << output.toStdString()
                         << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();

    m_probe->requestClose(mainWindow);
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 10000 * kTestTimeScale))
        << "the process " << pid << " still runs with the summary open";
    EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_analyzer.exitCode(), 0) << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
}

// The summary of a transfer closed with Return gives the keyboard back to the main window, where the user left
// it (the controllers tree), while the tree is read again: the first Ctrl+U typed then opens "Add a system".
// Four transfers in a row, each summary closed so, each Ctrl+U the first one typed after it.
TEST_F(ProgramOnDisplay, AfterTheSummaryClosesTheFirstShortcutReachesTheMainWindow)
{
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    XvfbTest::DisplayInput input(m_environment);
    ASSERT_TRUE(loopbacktls::certificates() != nullptr);
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/config/Kelvo")));
    loopbacktls::tlsSettings().save(m_dir.path() + QStringLiteral("/config/Kelvo/KelvoAnalyzer.ini"));
    SimulatedController controller;
    controller.setData(
        std::make_unique<SimulatedControllerData>(31u, SimulatedControllerData::Sizes::resultsOnly(1, 1, 5)));
    loopbacktls::listenTls(controller);
    // A results database whose controller stands in a working area: "Add a system" has a place to add to.
    {
        QString error;
        ASSERT_TRUE(makeResults(57, 1, 3, error)) << error.toStdString();
        apptest::runSql(results(), shelltest::placesOfMadeControllers());
    }

    QByteArray output;
    startTransferChild(controller.port());
    const qint64 pid = m_analyzer.processId();
    const auto said = [&] {
        output += m_analyzer.readAllStandardOutput();
        return output.toStdString() + QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
    };
    // The child's answer to the line word ("window", "keyboard"): what it printed after "word: " (empty when
    // no answer came within 10 s).
    const auto ask = [&](const QByteArray& word) {
        const QByteArray told = word + ": ";
        const int asked = output.count(told);
        m_analyzer.write(word + '\n');
        const auto answer = [&] { return output.mid(output.lastIndexOf(told) + told.size()); };
        const bool answered = EventWait::until(
            [&] {
                output += m_analyzer.readAllStandardOutput();
                return output.count(told) > asked && answer().contains('\n');
            },
            10000);
        return answered ? answer().left(answer().indexOf('\n')) : QByteArray();
    };
    // The windows of the child that the window manager shows.
    const auto shown = [&] {
        QVector<quint64> windows;
        for (uint32_t window : m_probe->clientWindows())
            if (m_probe->processOf(window) == pid && m_probe->viewable(window))
                windows << window;
        return windows;
    };
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(artifacts));
    for (int round = 1; round <= 4; ++round) {
        // The summary, shown above the main window, with the keyboard.
        quint64 mainWindow = 0;
        quint64 summary = 0;
        const bool summed = EventWait::until(
            [&] {
                output += m_analyzer.readAllStandardOutput();
                if (output.count("summary shown\n") < round)
                    return false;
                for (quint64 window : shown())
                    if (m_probe->title(window) == QStringLiteral("Kelvo Analyzer"))
                        mainWindow = window;
                const quint64 active = m_probe->activeWindow();
                summary = active != mainWindow && shown().contains(active) ? active : 0;
                return mainWindow != 0 && summary != 0;
            },
            XvfbTest::withinTestLimitMs(60000));
        ASSERT_TRUE(summed) << "round " << round << ": no summary with the keyboard; the child said: " << said();
        // Return typed once the program sends the keys to the summary too.
        const QByteArray summaryTitle = m_probe->title(summary).toUtf8();
        ASSERT_TRUE(EventWait::until([&] { return ask("window") == summaryTitle; }, XvfbTest::withinTestLimitMs(30000)))
            << "round " << round << ": the program's keys go elsewhere than the summary \"" << summaryTitle.constData()
            << "\"; the child said: " << said();
        // The summary closed; once it is gone from the screen, the shortcut typed at once, as the tree of the
        // main window is read again.
        ASSERT_TRUE(input.keys({QStringLiteral("Return")})) << round;
        if (!EventWait::until([&] { return !shown().contains(summary); }, 10000)) {
            // Where the key went: the display server's keyboard, the window manager's active window and the
            // program's window for keys.
            const QByteArray window = ask("window");
            FAIL() << "round " << round << ": the summary did not close; the display server's keyboard is at \""
                   << m_probe->title(m_probe->inputFocus()).toStdString() << "\", the active window is \""
                   << m_probe->title(m_probe->activeWindow()).toStdString()
                   << "\", the program's window: " << (window.isEmpty() ? "no answer" : window.constData());
        }
        ASSERT_TRUE(input.keys({QStringLiteral("ctrl+u")})) << round;
        quint64 adding = 0;
        const bool opened = EventWait::until(
            [&] {
                for (quint64 window : shown())
                    if (window != mainWindow && window != summary)
                        adding = window;
                return adding != 0 && m_probe->activeWindow() == adding;
            },
            5000);
        EXPECT_TRUE(opened) << "round " << round
                            << ": the first Ctrl+U after the summary was lost; the keyboard is at \""
                            << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
        if (round == 1) {
            EXPECT_TRUE(
                m_probe->screenshot().save(artifacts + QStringLiteral("/analyzer-add-system-after-summary.png")));
        }
        if (!opened)
            break;
        const QVector<uint32_t> stacking = m_probe->stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(adding)), stacking.indexOf(static_cast<uint32_t>(mainWindow)))
            << round;
        // Escape closes it; the keyboard is back where the user left it before the summary (from the second
        // round on, the tree), and the next transfer follows.
        ASSERT_TRUE(input.keys({QStringLiteral("Escape")})) << round;
        ASSERT_TRUE(EventWait::until([&] { return !shown().contains(adding); }, 10000))
            << "round " << round << ": \"Add a system\" did not close";
        if (round > 1) {
            const QByteArray keyboard = ask("keyboard");
            ASSERT_FALSE(keyboard.isEmpty()) << "round " << round << ": no answer";
            EXPECT_EQ(keyboard, QByteArray("trVControllers")) << "round " << round;
        }
        if (round < 4) {
            // The user picks the working area in the tree, which takes the keyboard, and starts the next transfer.
            // The next transfer is started once the click is handled.
            const QByteArray clicked = QByteArray::number(ask("clicks").toInt() + 1);
            ASSERT_TRUE(input.click(QPoint(91, 252))) << round;
            ASSERT_TRUE(EventWait::until([&] { return ask("clicks") == clicked; }, 30000))
                << "round " << round << ": the click on the tree was not handled";
            m_analyzer.write("again\n");
            ASSERT_TRUE(m_analyzer.waitForBytesWritten(5000));
        }
    }
    m_analyzer.write("quit\n");
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 30000)) << said();
    EXPECT_EQ(m_analyzer.exitCode(), 0) << said();
}

TEST_F(ProgramOnDisplay, ClosingTheMainWindowOrTheQuitShortcutDuringADockingTransferEndsTheProcess)
{
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    XvfbTest::DisplayInput input(m_environment);

    // The application object in its child program, on the display, reading the station; the request comes once
    // the progress dialog is shown over the main window and the tool's results are being read. Each way reads a
    // tool of its own that holds all its results, answering each request after a few milliseconds: at full speed
    // the whole read takes about a second, and on a loaded machine it could end before this test had seen the
    // progress dialog and 200 requests.
    for (const char* how : {"window manager", "quit shortcut"}) {
        dockedtest::DockedTools tools;
        SimulatedToolPopulation::Tool setup;
        setup.version = 57;
        setup.seed = 41u;
        setup.results = 100;
        setup.faults.replyDelayMs = 5;
        dockedtest::DockedTool* docked = tools.add(setup);
        ASSERT_NE(docked, nullptr) << how;
        QProcessEnvironment environment = m_environment;
        environment.insert(QString::fromLatin1(SerialPortInfo::kExtraPortsVariable), docked->port);
        QByteArray output;
        m_analyzer.setProcessEnvironment(environment);
        m_analyzer.setWorkingDirectory(work());
        const int before = docked->requests();
        m_analyzer.start(QStringLiteral(KELVO_APP_CHILD), {QStringLiteral("berth"), dockedtest::tablesParentFolder(),
                                                           docked->port + QLatin1Char('=') + docked->serial});
        ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs)) << how;
        const qint64 pid = m_analyzer.processId();
        quint64 mainWindow = 0;
        quint64 progress = 0;
        const bool reading = EventWait::until(
            [&] {
                output += m_analyzer.readAllStandardOutput();
                if (!output.split('\n').contains("running") || docked->requests() - before < 200)
                    return false;
                for (uint32_t window : m_probe->clientWindows())
                    if (m_probe->processOf(window) == pid && m_probe->viewable(window)) {
                        if (m_probe->title(window) == QStringLiteral("Kelvo Analyzer"))
                            mainWindow = window;
                        else
                            progress = window;
                    }
                return mainWindow != 0 && progress != 0;
            },
            XvfbTest::withinTestLimitMs(90000));
        ASSERT_TRUE(reading) << how
                             << ": no progress dialog beside the main window; the child said: " << output.toStdString()
                             << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
        if (QByteArray(how) == "window manager") {
            const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
            ASSERT_TRUE(QDir().mkpath(artifacts));
            EXPECT_TRUE(m_probe->screenshot().save(artifacts + QStringLiteral("/analyzer-docking-transfer.png")));
            m_probe->requestClose(mainWindow);
        } else {
            ASSERT_TRUE(input.keys({QStringLiteral("ctrl+q")})) << how;
        }
        ASSERT_TRUE(
            EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 30000 * kTestTimeScale))
            << how << ": the process " << pid << " still runs";
        output += m_analyzer.readAllStandardOutput();
        EXPECT_TRUE(output.split('\n').contains("quit while running")) << how << ": " << output.toStdString();
        EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit) << how;
        EXPECT_EQ(m_analyzer.exitCode(), 0)
            << how << ": " << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
        const QString database = data() + QStringLiteral("/DataBases/datas.db");
        EXPECT_EQ(apptest::selectColumn(database, QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
                  QStringLiteral("ok"))
            << how;
    }
}

// The quit shortcut typed while the database archive configuration is open, above the main window with the
// keyboard, after the database has been purged from it (its question answered with Return), ends the program as it
// does without it.
TEST_F(ProgramOnDisplay, TheQuitShortcutWithTheArchiveConfigurationOpenEndsTheProcess)
{
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    XvfbTest::DisplayInput input(m_environment);
    startChild({QStringLiteral("archive")});
    const qint64 pid = m_analyzer.processId();
    QByteArray output;
    quint64 mainWindow = 0;
    quint64 dialog = 0;
    const bool shown = EventWait::until(
        [&] {
            output += m_analyzer.readAllStandardOutput();
            if (!output.split('\n').contains("archive dialog shown"))
                return false;
            for (uint32_t window : m_probe->clientWindows())
                if (m_probe->processOf(window) == pid && m_probe->viewable(window)
                    && m_probe->title(window) == QStringLiteral("Kelvo Analyzer"))
                    mainWindow = window;
            const quint64 active = m_probe->activeWindow();
            dialog = active != mainWindow && m_probe->processOf(static_cast<uint32_t>(active)) == pid ? active : 0;
            return mainWindow != 0 && dialog != 0;
        },
        XvfbTest::withinTestLimitMs(90000));
    ASSERT_TRUE(shown) << "no archive configuration with the keyboard; the child said: " << output.toStdString()
                       << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
    // Purge the database: the question over the dialog, answered with Return; the dialog has the keyboard again.
    m_analyzer.write("purge\n");
    ASSERT_TRUE(EventWait::until(
        [&] {
            const quint64 active = m_probe->activeWindow();
            return active != dialog && active != mainWindow && m_probe->processOf(active) == pid;
        },
        30000))
        << "no question over the dialog";
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    // The purge's end is told before its wait box goes, which keeps the keys from the dialog while it is shown:
    // the box gone too, and the keyboard at the dialog, as the window manager says and where the display server
    // sends the keys.
    const auto othersShown = [&] {
        for (uint32_t window : m_probe->clientWindows())
            if (m_probe->processOf(window) == pid && m_probe->viewable(window) && window != mainWindow
                && window != dialog)
                return true;
        return false;
    };
    ASSERT_TRUE(EventWait::until(
        [&] {
            output += m_analyzer.readAllStandardOutput();
            return output.split('\n').contains("purge finished") && !othersShown() && m_probe->activeWindow() == dialog
                   && m_probe->inputFocus() == dialog;
        },
        30000))
        << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString()
        << "\" after the purge (active " << m_probe->activeWindow() << ", focus " << m_probe->inputFocus()
        << ", dialog " << dialog << ", main " << mainWindow << ", others shown " << othersShown()
        << "); the child said: " << output.toStdString();
    const QVector<uint32_t> stacking = m_probe->stackingOrder();
    EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(dialog)), stacking.indexOf(static_cast<uint32_t>(mainWindow)));

    ASSERT_TRUE(input.keys({QStringLiteral("ctrl+q")}));
    const quint64 typedAt = m_probe->inputFocus();
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 30000 * kTestTimeScale))
        << "the process " << pid << " still runs; the keys went to \"" << m_probe->title(typedAt).toStdString()
        << "\", the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
    EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_analyzer.exitCode(), 0) << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
    const QString log = QString::fromUtf8(shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("APPLICATION END"))) << log.toStdString();
}

// The quit shortcut typed while a purge begun from the database archive configuration waits for another program
// (the sqlite3 shell) to let go of the results file ends the program while that program holds the file still; the
// program started again on what it left opens the file whole, with every result.
TEST_F(ProgramOnDisplay, TheQuitShortcutDuringAPurgeThatWaitsForAHeldFileEndsTheProcess)
{
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    XvfbTest::DisplayInput input(m_environment);
    const auto said = [&] { return QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString(); };
    QString error;
    ASSERT_TRUE(makeResults(61, 2, 20, error)) << error.toStdString();
    const auto count = [this] {
        return apptest::selectColumn(results(), QStringLiteral("SELECT COUNT(*) FROM Result_table"))
            .value(0, -1)
            .toInt();
    };
    const int stored = count();
    ASSERT_GT(stored, 0);

    // Every wait of the test draws on what its time limit leaves, however slow the machine, enough kept to end the
    // programs and tell the failure.
    const auto left = [] { return XvfbTest::withinTestLimitMs(120000 * kTestTimeScale); };
    startChild({QStringLiteral("archive")});
    const qint64 pid = m_analyzer.processId();
    QByteArray output;
    const auto told = [&](const char* line) {
        output += m_analyzer.readAllStandardOutput();
        return output.split('\n').contains(line);
    };
    // The window of the child that has the keyboard, as the window manager says and where the display server sends
    // the keys; 0 while none has it.
    const auto keyboardAt = [&]() -> quint64 {
        const quint64 active = m_probe->activeWindow();
        return active && m_probe->inputFocus() == active && m_probe->processOf(static_cast<uint32_t>(active)) == pid
                       && m_probe->viewable(static_cast<uint32_t>(active))
                   ? active
                   : 0;
    };
    // The child tells the dialog once it is shown, before the window manager gives it the keyboard: the dialog is
    // the child's window with the keyboard that is not its main window.
    quint64 dialog = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            if (!told("archive dialog shown"))
                return false;
            dialog = keyboardAt();
            return dialog && m_probe->title(dialog) != QStringLiteral("Kelvo Analyzer");
        },
        left()))
        << "no archive configuration with the keyboard; the child said: " << output.toStdString() << said();
    // Another program holds the file from now on: the purge waits for it.
    shelltest::ExclusiveLock other(results());
    ASSERT_TRUE(other.held()) << other.said();
    m_analyzer.write("purge\n");
    quint64 question = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            question = keyboardAt();
            return question && question != dialog;
        },
        left()))
        << "no question over the dialog with the keyboard";
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    // (the purge's opening tells the hold within about a second) The wait box has the keyboard for the shortcut.
    quint64 box = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            box = keyboardAt();
            return told("purge waits") && box && box != dialog && box != question;
        },
        left()))
        << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString()
        << "\" while the purge waits; the child said: " << output.toStdString() << said();

    ASSERT_TRUE(input.keys({QStringLiteral("ctrl+q")}));
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, left()))
        << "the process " << pid << " still runs while the other program holds the file";
    EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_analyzer.exitCode(), 0) << said();
    EXPECT_FALSE(told("purge finished")) << output.toStdString();

    // Started again once the other program has let go: its main window shows, and it ends as asked.
    ASSERT_TRUE(other.release());
    const quint64 main = startProgramToItsMainWindow(left());
    ASSERT_NE(main, 0u) << "the program started again shows no main window; it said: " << said();
    m_probe->requestClose(main);
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, left()))
        << "the program started again did not end";
    EXPECT_EQ(m_analyzer.exitCode(), 0) << said();
    EXPECT_EQ(apptest::selectColumn(results(), QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
              QStringLiteral("ok"));
    EXPECT_EQ(count(), stored);
}

// A second start while the first shows no main window (the first holds the data folder with no window yet, or waits
// at its start for another program's lock of the results file, its wait box shown): the second's "already running"
// box stands on top with the keyboard, Return or Escape typed closes it and ends that start with -1, and the first's
// wait box has the keyboard again.
TEST_F(ProgramOnDisplay, TheAlreadyRunningBoxOfASecondStartHasTheKeyboard)
{
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    XvfbTest::DisplayInput input(m_environment);
    QString error;
    ASSERT_TRUE(makeResults(67, 1, 5, error)) << error.toStdString();
    for (const bool firstWaits : {false, true}) {
        SCOPED_TRACE(firstWaits ? "the first waits for the results file" : "the first holds the folder");
        QLockFile folder(data() + QStringLiteral("/KelvoAnalyzer.lock"));
        std::unique_ptr<shelltest::ExclusiveLock> other;
        quint64 first = 0;
        if (firstWaits) {
            other = std::make_unique<shelltest::ExclusiveLock>(results());
            ASSERT_TRUE(other->held()) << other->said();
            ASSERT_TRUE(startProgram(m_analyzer));
            first = windowShownBy(m_analyzer, true);
            ASSERT_NE(first, 0u) << "the first start shows no wait box with the keyboard";
        } else {
            ASSERT_TRUE(folder.tryLock(0));
        }
        for (const char* key : {"Return", "Escape"}) {
            SCOPED_TRACE(key);
            QProcess second;
            ASSERT_TRUE(startProgram(second));
            const quint64 box = windowShownBy(second, true);
            ASSERT_NE(box, 0u) << "the box has not the keyboard: it is at \""
                               << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
            const QVector<uint32_t> stacking = m_probe->stackingOrder();
            if (first) {
                EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box)), stacking.indexOf(static_cast<uint32_t>(first)));
            }
            ASSERT_TRUE(input.keys({QString::fromLatin1(key)}));
            ASSERT_TRUE(second.waitForFinished(30000)) << "the box did not close";
            EXPECT_EQ(second.exitCode(), 255); // -1
            if (first) {
                EXPECT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == first; }, 20000))
                    << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
            }
        }
        if (firstWaits) {
            // The file let go, the first start goes on to its main window, and ends as asked.
            ASSERT_TRUE(other->release());
            quint64 main = 0;
            ASSERT_TRUE(EventWait::until(
                [&] {
                    main = m_probe->shownWindowOf(m_analyzer.processId());
                    return main && m_probe->title(main) == QStringLiteral("Kelvo Analyzer");
                },
                XvfbTest::withinTestLimitMs(120000)));
            m_probe->requestClose(main);
            ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; },
                                         XvfbTest::withinTestLimitMs(120000)));
            EXPECT_EQ(m_analyzer.exitCode(), 0);
        }
    }
}

} // namespace
