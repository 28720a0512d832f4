#include "BarTestSupport.h"
#include "X11DesktopWindows.h"

#include <QDesktopServices>
#include <QUrl>

using LauncherTest::waitUntil;

namespace {

// Receives the addresses the desktop's address handler is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(KelvoBarBaseName, ComesFromTheStoredPath)
{
    const char* const table[][2] = {
        {"C:\\Apps\\Tools\\kelvoconfig.exe", "kelvoconfig"},
        {"C:/Apps/Tools/kelvoconfig.exe", "kelvoconfig"},
        {"/opt/kelvo/kelvo3monitor", "kelvo3monitor"},
        {"D:\\Kelvo\\KELVOFUSION.EXE", "KELVOFUSION.EXE"},
        {"KelvoAnalyzer.exe", "KelvoAnalyzer"},
        {"kelvoconfig", "kelvoconfig"},
        {"/opt/tools.exe/kelvoconfig", "kelvoconfig"},
        {"C:\\a\\b.exe.exe", "b.exe"},
        {"", ""},
    };
    for (const auto& row : table)
        EXPECT_EQ(KelvoBar::executableBaseName(QLatin1String(row[0])), QLatin1String(row[1])) << row[0];
}

// The programs are small scripts that leave a mark when they start.
class KelvoBarLaunchTest : public KelvoBarTest {
protected:
    void SetUp() override
    {
        KelvoBarTest::SetUp();
        ASSERT_TRUE(programs.isValid());
    }

    QString program(const QString& name)
    {
        const QString path = programs.path() + QLatin1Char('/') + name;
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"$PWD\" >> '%1.started'\n").arg(path).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        return path;
    }
    // The lines a program left, one per start. The shell creates the file before it writes the line.
    static QByteArray marks(const QString& path)
    {
        QFile mark(path + QStringLiteral(".started"));
        return mark.open(QIODevice::ReadOnly) ? mark.readAll() : QByteArray();
    }
    static bool started(const QString& path) { return marks(path).endsWith('\n'); }

    QByteArray storeWith(const QString& configPath, const QString& monitorPath)
    {
        return QStringLiteral("[General]\nKelvoConfig_path=%1\nKelvoMonitor_path=%2\n")
            .arg(configPath, monitorPath)
            .toUtf8();
    }

    // Clicks a program's button whose program is running, then another whose program is not, and waits for
    // the second one to start: by then the first click is long done.
    void clickThenConfirmWithMonitor(const char* buttonName, const QString& monitor)
    {
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
        QTest::mouseClick(button("pBtnKelvoMonitor"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return started(monitor); }));
    }

    QTemporaryDir programs;
};

TEST_F(KelvoBarLaunchTest, AProgramWithoutAWindowIsStartedDetachedInTheLaunchersFolder)
{
    const QString config = program(QStringLiteral("kelvoconfig"));
    build(storeWith(config, QString()));
    QTest::mouseClick(button("pBtnKelvoPC"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return started(config); }));
    EXPECT_EQ(QString::fromUtf8(marks(config)), QDir::currentPath() + QLatin1Char('\n'));
    EXPECT_TRUE(desktop->calls.isEmpty());
}

TEST_F(KelvoBarLaunchTest, WithoutAWindowManagerNothingIsFoundAndTheProgramStarts)
{
    // The test program has no X display: the desktop's real window list is empty.
    X11DesktopWindows noDisplay;
    EXPECT_TRUE(noDisplay.topLevelWindows().isEmpty());
    const QString config = program(QStringLiteral("kelvoconfig"));
    build(storeWith(config, QString()));
    bar->setDesktopWindows(std::make_unique<X11DesktopWindows>());
    QTest::mouseClick(button("pBtnKelvoPC"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return started(config); }));
}

TEST_F(KelvoBarLaunchTest, AVisibleWindowOfTheProgramIsRestoredAndRaisedInstead)
{
    const QString config = program(QStringLiteral("kelvoconfig"));
    const QString monitor = program(QStringLiteral("kelvo3monitor"));
    build(storeWith(config, monitor));
    desktop->windows = {
        {11, 100, QStringLiteral("/usr/bin/editor"), true},
        {12, 200, QStringLiteral("/opt/kelvo/kelvoconfig"), true},
        {13, 200, QStringLiteral("/opt/kelvo/kelvoconfig"), true},
    };
    clickThenConfirmWithMonitor("pBtnKelvoPC", monitor);
    EXPECT_EQ(desktop->calls, QStringList({"show 12", "front 12"}));
    EXPECT_FALSE(started(config));
}

TEST_F(KelvoBarLaunchTest, WindowsThatDoNotNameTheProgramAreNotRaised)
{
    struct Case {
        const char* name;
        FakeDesktopWindows::Window window;
    };
    const Case cases[] = {
        {"only window hidden", {21, 300, QStringLiteral("/opt/kelvo/kelvoconfig"), false}},
        {"another program in a folder of that name", {22, 301, QStringLiteral("/opt/kelvoconfig/editor"), true}},
        {"a longer name holding the base name", {23, 302, QStringLiteral("/opt/kelvoconfig-old"), true}},
        {"another case", {24, 303, QStringLiteral("/opt/KELVOCONFIG.EXE"), true}},
        {"unreadable process", {25, 304, QString(), true}},
        {"no process", {26, 0, QStringLiteral("/opt/kelvo/kelvoconfig"), true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(programs.path()).removeRecursively();
        QDir().mkpath(programs.path());
        const QString config = program(QStringLiteral("kelvoconfig"));
        build(storeWith(config, QString()));
        desktop->windows = {c.window};
        QTest::mouseClick(button("pBtnKelvoPC"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return started(config); }));
        EXPECT_TRUE(desktop->calls.isEmpty());
        bar.reset();
    }
}

TEST_F(KelvoBarLaunchTest, AWindowsStyleExecutableNameMatchesItsBaseName)
{
    const QString monitor = program(QStringLiteral("kelvo3monitor"));
    build(storeWith(program(QStringLiteral("kelvoconfig.exe")), monitor));
    desktop->windows = {{31, 400, QStringLiteral("/srv/wine/kelvoconfig.exe"), true}};
    clickThenConfirmWithMonitor("pBtnKelvoPC", monitor);
    EXPECT_EQ(desktop->calls, QStringList({"show 31", "front 31"}));
}

TEST_F(KelvoBarLaunchTest, APathSetOrChangedAfterStartEnablesTheButtonAndNamesTheProgramToFind)
{
    const QString config = program(QStringLiteral("myconfig"));
    const QString renamed = program(QStringLiteral("newconfig"));
    const QString monitor = program(QStringLiteral("kelvo3monitor"));
    build(storeWith(QString(), monitor));
    ASSERT_FALSE(button("pBtnKelvoPC")->isEnabled());
    EXPECT_NE(button("pBtnKelvoPC")->toolTip(), QStringLiteral("Kelvo Config")) << "a greyed button says why";
    ASSERT_TRUE(changeUntil(
        [&](int round) {
            QSettings other(LauncherTest::storeFile(), QSettings::IniFormat);
            other.setValue(QStringLiteral("KelvoConfig_path"), config);
            other.setValue(QStringLiteral("Round"), round);
        },
        [&] { return button("pBtnKelvoPC")->isEnabled(); }));
    desktop->windows = {
        {41, 500, QStringLiteral("/opt/kelvo/kelvoconfig"), true},
        {42, 501, config, true},
    };
    clickThenConfirmWithMonitor("pBtnKelvoPC", monitor);
    EXPECT_EQ(desktop->calls, QStringList({"show 42", "front 42"}));
    EXPECT_FALSE(started(config));
    EXPECT_EQ(button("pBtnKelvoPC")->toolTip(), QStringLiteral("Kelvo Config"));

    // Changed again, through the settings window's apply as well: the search follows the new name.
    {
        QSettings other(LauncherTest::storeFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("KelvoConfig_path"), renamed);
    }
    bar->onApplySetting();
    desktop->calls.clear();
    desktop->windows << FakeDesktopWindows::Window{43, 502, renamed, true};
    QTest::mouseClick(button("pBtnKelvoPC"), Qt::LeftButton);
    EXPECT_EQ(desktop->calls, QStringList({"show 43", "front 43"}));

    // Cleared: the button is disabled and the search falls back to the program's usual name.
    {
        QSettings other(LauncherTest::storeFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("KelvoConfig_path"), QString());
    }
    bar->onRegistryChange();
    EXPECT_FALSE(button("pBtnKelvoPC")->isEnabled());
}

TEST_F(KelvoBarLaunchTest, AStartThatFailsIsLoggedWithThePathAndTheSystemsReason)
{
    // Executable files whose start the system refuses: one gone after the button was enabled, one whose
    // interpreter does not exist, one that is no program at all.
    const QString gone = program(QStringLiteral("kelvoconfig"));
    const QString noInterpreter = program(QStringLiteral("kelvo3monitor"));
    const QString noProgram = program(QStringLiteral("KelvoAnalyzer"));
    const QString fusion = program(QStringLiteral("kelvofusion"));
    build(QStringLiteral(
              "[General]\nKelvoConfig_path=%1\nKelvoMonitor_path=%2\nKelvoAnalyzer_path=%3\nKelvoFusion_path=%4\n")
              .arg(gone, noInterpreter, noProgram, fusion)
              .toUtf8());
    for (const char* name : {"pBtnKelvoPC", "pBtnKelvoMonitor", "pBtnKelvoAnalyzer"})
        ASSERT_TRUE(button(name)->isEnabled()) << name;
    ASSERT_TRUE(QFile::remove(gone));
    {
        QFile script(noInterpreter);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/nonexistent/interpreter\n");
    }
    {
        QFile binary(noProgram);
        ASSERT_TRUE(binary.open(QIODevice::WriteOnly | QIODevice::Truncate));
        binary.write(QByteArray(64, '\x7f'));
    }

    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    const struct {
        const char* button;
        QString path;
        QString reason;
    } cases[] = {
        {"pBtnKelvoPC", gone, qt_error_string(ENOENT)},
        {"pBtnKelvoMonitor", noInterpreter, qt_error_string(ENOENT)},
        {"pBtnKelvoAnalyzer", noProgram, qt_error_string(ENOEXEC)},
    };
    for (const auto& c : cases) {
        warnings.clear();
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        EXPECT_EQ(warnings, QStringList(QStringLiteral("KelvoBar: cannot start \"%1\": %2").arg(c.path, c.reason)))
            << c.button;
    }
    // A start that succeeds says nothing.
    warnings.clear();
    QTest::mouseClick(button("pBtnFusion"), Qt::LeftButton);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(waitUntil([&] { return started(fusion); }));
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(KelvoBarLaunchTest, AMissingProgramStartsNothingAndADisabledButtonDoesNothing)
{
    const QString monitor = program(QStringLiteral("kelvo3monitor"));
    build(storeWith(programs.path() + QStringLiteral("/missing"), monitor));
    QTest::mouseClick(button("pBtnKelvoPC"), Qt::LeftButton);
    QTest::mouseClick(button("pBtnKelvoAnalyzer"), Qt::LeftButton);
    QTest::mouseClick(button("pBtnKelvoMonitor"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return started(monitor); }));
    EXPECT_FALSE(button("pBtnKelvoAnalyzer")->isEnabled());
}

TEST_F(KelvoBarLaunchTest, EachProgramButtonStartsItsOwnProgram)
{
    const QString config = program(QStringLiteral("kelvoconfig"));
    const QString monitor = program(QStringLiteral("kelvo3monitor"));
    const QString analyzer = program(QStringLiteral("KelvoAnalyzer"));
    const QString fusion = program(QStringLiteral("kelvofusion"));
    build(QStringLiteral(
              "[General]\nKelvoConfig_path=%1\nKelvoMonitor_path=%2\nKelvoAnalyzer_path=%3\nKelvoFusion_path=%4\n")
              .arg(config, monitor, analyzer, fusion)
              .toUtf8());
    const struct {
        const char* button;
        QString path;
    } rows[] = {{"pBtnKelvoPC", config},
                {"pBtnKelvoMonitor", monitor},
                {"pBtnKelvoAnalyzer", analyzer},
                {"pBtnFusion", fusion}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        QTest::mouseClick(button(row.button), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return started(row.path); }));
    }
}

TEST_F(KelvoBarLaunchTest, WebToolOpensItsAddressOnEveryClick)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    build("[General]\nKelvoNet_path=http://intranet/kelvonet/\n");
    QTest::mouseClick(button("pBtnKelvoNet"), Qt::LeftButton);
    QTest::mouseClick(button("pBtnKelvoNet"), Qt::LeftButton);
    EXPECT_EQ(recorder.urls, QList<QUrl>({QUrl(QStringLiteral("http://intranet/kelvonet/")),
                                          QUrl(QStringLiteral("http://intranet/kelvonet/"))}));

    // Cleared from outside: the button stays enabled until the settings are applied, and opens nothing.
    {
        QSettings other(LauncherTest::storeFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("KelvoNet_path"), QString());
    }
    bar->onRegistryChange();
    EXPECT_TRUE(button("pBtnKelvoNet")->isEnabled());
    QTest::mouseClick(button("pBtnKelvoNet"), Qt::LeftButton);
    EXPECT_EQ(recorder.urls.size(), 2);
    bar->onApplySetting();
    EXPECT_FALSE(button("pBtnKelvoNet")->isEnabled());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

}

#include "KelvoBarLaunchTest.moc"
