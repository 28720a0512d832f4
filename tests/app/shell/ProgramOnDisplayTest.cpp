// The analyzer program on a real X display with a window manager, as a user meets it: started on a temporary data
// folder it shows its main window (a screenshot of the screen goes to the build tree's artifacts); closed through
// the window manager it ends with 0 and packs the logs of its run into the history.
#include "ShellTestSupport.h"
#include "XvfbDesktop.h"

#include <JlCompress.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

class ProgramOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            << "openbox is missing: scripts/install-deps installs it";
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(work());

        QString error;
        m_display = XvfbTest::startServer(m_server, {}, error);
        ASSERT_FALSE(m_display.isEmpty()) << error.toStdString();
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/share"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path() + QStringLiteral("/cache"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_environment.remove(QStringLiteral("KELVO_DATA_DIR"));
        m_probe = std::make_unique<XvfbTest::DisplayProbe>(m_display);
        ASSERT_TRUE(m_probe->connected());
        ASSERT_TRUE(XvfbTest::startWindowManager(m_windowManager, m_environment, *m_probe, error)) << error.toStdString();
    }
    void TearDown() override
    {
        XvfbTest::endProcess(m_analyzer);
        m_probe.reset();
        XvfbTest::endProcess(m_windowManager);
        XvfbTest::endProcess(m_server);
    }

    // The per-user data folder under the temporary XDG_DATA_HOME.
    QString data() const { return m_dir.path() + QStringLiteral("/share/Kelvo"); }
    QString work() const { return m_dir.path() + QStringLiteral("/work"); }

    // Whether the screen shows something drawn inside the area, not one flat colour.
    static bool drawn(const QImage& shot, const QRect& area)
    {
        const QRect inside = area.intersected(shot.rect());
        QSet<QRgb> colours;
        for (int y = inside.top(); y <= inside.bottom() && colours.size() < 8; y += 7)
            for (int x = inside.left(); x <= inside.right() && colours.size() < 8; x += 7)
                colours.insert(shot.pixel(x, y));
        return colours.size() >= 8;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_analyzer;
    QByteArray m_display;
    QProcessEnvironment m_environment;
    std::unique_ptr<XvfbTest::DisplayProbe> m_probe;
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
        120000);
    ASSERT_TRUE(shown) << "no drawn main window; the analyzer said: "
                       << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(artifacts));
    EXPECT_TRUE(shot.save(artifacts + QStringLiteral("/analyzer-main-window.png")));

    // The window manager asks the window to close, as its title bar's close button does.
    m_probe->requestClose(window);
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 120000))
        << "the analyzer did not end";
    EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_analyzer.exitCode(), 0) << "the analyzer said: "
                                        << QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString();

    // The run's logs are packed into the history and gone from the data folder; what follows the packing (the
    // application object's last line) is the only log left.
    const QStringList archives = shelltest::filesIn(data() + QStringLiteral("/logHistory"), QStringLiteral("oldLog_*.zip"));
    ASSERT_EQ(archives.size(), 1);
    const QString archive = data() + QStringLiteral("/logHistory/") + archives.first();
    EXPECT_EQ(JlCompress::getFileList(archive), QStringList{QStringLiteral("KelvoAnalyzer.log")});
    const QString extracted =
        JlCompress::extractFile(archive, QStringLiteral("KelvoAnalyzer.log"), m_dir.path() + QStringLiteral("/packed.log"));
    const QString packed = QString::fromUtf8(shelltest::readAll(extracted));
    for (const char* line : {"APPLICATION START", "Load application stylesheet", "APPLICATION ENDED : 0"})
        EXPECT_TRUE(packed.contains(QLatin1String(line))) << line;
    const QString left = QString::fromUtf8(shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log")));
    EXPECT_TRUE(left.contains(QStringLiteral("APPLICATION END"))) << left.toStdString();
    EXPECT_FALSE(left.contains(QStringLiteral("APPLICATION START"))) << left.toStdString();
    EXPECT_EQ(shelltest::filesIn(data(), QStringLiteral("*.log")), QStringList{QStringLiteral("KelvoAnalyzer.log")});
    EXPECT_TRUE(shelltest::filesIn(work()).isEmpty()) << "nothing in the working folder";
}

} // namespace
