/*
 * Starts the built launcher as a separate process to check its single-instance lock, its exit
 * codes and its error output, and reads the style sheet within the test process. Each process test
 * has its own configuration folder, handed over through the environment before start(). Tests that
 * involve a second launcher first wait until holdsTheLock() is true for the first, since otherwise
 * the two would race for the lock.
 */
#include "LauncherMain.h"
#include "LauncherTestSupport.h"

#include <cerrno>
#include <signal.h>
#include <unistd.h>

using LauncherTest::waitUntil;

namespace {

// Runs the real launcher program offscreen, on a per-user folder of the test's own.
class LauncherProgramTest : public LauncherTest::LauncherTestCase {
protected:
    void SetUp() override
    {
        LauncherTestCase::SetUp();
        ASSERT_TRUE(home.isValid());
        // Moves the launcher's configuration into the temporary folder, away from that of the user
        // who runs the tests. start() copies the environment, so a later change affects only
        // launchers started after it.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    void TearDown() override
    {
        // A test that ends early can leave a launcher running. It is stopped here, before the
        // temporary folder it writes to is removed.
        for (auto& launcher : launchers) {
            if (launcher->state() != QProcess::NotRunning) {
                launcher->kill();
                launcher->waitForFinished(15000);
            }
        }
        LauncherTestCase::TearDown();
    }

    // The reference stays good when later launchers are added, because the vector holds pointers
    // and the process objects do not move. By default the launcher's errors go to the test's own
    // output; a test that reads them has to ask for separate channels.
    QProcess& start(QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        launchers.push_back(std::make_unique<QProcess>());
        QProcess& launcher = *launchers.back();
        launcher.setProcessEnvironment(environment);
        launcher.setProcessChannelMode(channels);
        launcher.start(QStringLiteral(KELVO_LAUNCHER_EXE), QStringList());
        // An ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(launcher.waitForStarted(15000));
        return launcher;
    }

    QString lockFile() const { return home.path() + QStringLiteral("/Kelvo/{KELVOLAUNCHER}.lock"); }

    // The launcher holds the single-instance lock and has written its store.
    bool holdsTheLock(const QProcess& launcher) const
    {
        // The first line of the lock file holds the process id of its owner. A missing file simply
        // counts as not yet, which lets waitUntil() poll this during startup.
        QFile lock(lockFile());
        if (!lock.open(QIODevice::ReadOnly))
            return false;
        return lock.readLine().trimmed().toLongLong() == launcher.processId()
               && QFile::exists(home.path() + QStringLiteral("/Kelvo/KelvoLauncher.ini"));
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> launchers;
};

TEST_F(LauncherProgramTest, ASecondLauncherEndsWithZeroAndTheFirstRunsOn)
{
    QProcess& first = start();
    ASSERT_TRUE(waitUntil([&] { return holdsTheLock(first); }));

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // The lock must still name the first process, so the second neither took it over nor removed
    // it.
    EXPECT_TRUE(holdsTheLock(first));
}

TEST_F(LauncherProgramTest, AKilledLauncherLeavesNoLockBehind)
{
    QProcess& first = start();
    ASSERT_TRUE(waitUntil([&] { return holdsTheLock(first); }));
    // kill() gives the launcher no chance to clean up, so the lock file stays with the id of a
    // dead process. The next launcher must recognise that and put its own id there.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(15000));
    ASSERT_TRUE(QFile::exists(lockFile())) << "a killed launcher cannot remove its lock";

    QProcess& next = start();
    ASSERT_TRUE(waitUntil([&] { return holdsTheLock(next); }));
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST_F(LauncherProgramTest, ASecondLauncherSaysNothing)
{
    QProcess& first = start();
    ASSERT_TRUE(waitUntil([&] { return holdsTheLock(first); }));
    // Separate channels are needed to read the output here; with the default the errors would be
    // passed on and the comparison would see nothing.
    QProcess& second = start(QProcess::SeparateChannels);
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
}

TEST_F(LauncherProgramTest, AConfigurationFolderThatCannotBeUsedIsReportedWithANonZeroExit)
{
    const QString file = home.path() + QStringLiteral("/a-file");
    {
        // The block closes the empty file. As a folder cannot be made below a file, this path
        // later gives ENOTDIR.
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    const QString blocked = home.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkpath(blocked));
    {
        QFile plain(blocked + QStringLiteral("/Kelvo"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        QString configHome;
        const char* what;
        QString reason;
    };
    QList<Case> cases = {
        {"below a plain file", file, "cannot be created", qt_error_string(ENOTDIR)},
        {"the folder is a plain file", blocked, "cannot be created", qt_error_string(ENOTDIR)},
        {"in a file system that makes no folders", QStringLiteral("/proc/kelvo-launcher-test"), "cannot be created",
         qt_error_string(ENOENT)},
    };
    // Permissions hold back every user but the superuser.
    const QString readOnly = home.path() + QStringLiteral("/read-only");
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(readOnly + QStringLiteral("/Kelvo")));
        // Reading and entering stay allowed, so the folder is found and only writing fails, with
        // EACCES.
        QFile::setPermissions(readOnly + QStringLiteral("/Kelvo"), QFile::ReadOwner | QFile::ExeOwner);
        cases.append({"a folder that cannot be written", readOnly, "cannot be written", qt_error_string(EACCES)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the value from SetUp() for this case; start() then passes it on.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), c.configHome);
        QProcess& launcher = start(QProcess::SeparateChannels);
        ASSERT_TRUE(launcher.waitForFinished(15000));
        EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit);
        // Code 1 tells this failure from the 0 of a second launcher that gives way. The whole
        // error text is compared, so one line with the folder, the step that failed and the
        // system's reason is all that may be printed.
        EXPECT_EQ(launcher.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(launcher.readAllStandardError()),
                  QStringLiteral("Kelvo Launcher: the configuration folder \"%1/Kelvo\" %2: %3\n")
                      .arg(c.configHome, QLatin1String(c.what), c.reason));
    }
    if (::geteuid() != 0)
        QFile::setPermissions(readOnly + QStringLiteral("/Kelvo"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A fixture of its own, because these checks call loadStyleSheet() directly and need no launcher
// process.
class StyleSheetTest : public LauncherTest::LauncherTestCase {};

TEST_F(StyleSheetTest, IsReadBesideTheProgramAsLatin1)
{
    QFile shipped(LauncherTest::launcherFolder() + QStringLiteral("/stylesheet.qss"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(LauncherMain::loadStyleSheet(), QString::fromLatin1(shipped.readAll()));

    QTemporaryDir folder;
    // From here on the style sheet is looked for in an empty folder, and later in the same folder
    // with a file in it.
    LauncherPaths::setProgramFolder(folder.path());
    EXPECT_EQ(LauncherMain::loadStyleSheet(), QString()) << "no style sheet: none is used";

    QFile sheet(folder.path() + QStringLiteral("/stylesheet.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    // The single byte E9 is "é" in Latin-1 but is not valid UTF-8 before a quote, so reading the
    // file as UTF-8 would not give the expected text.
    sheet.write("QLabel{font-family:\"Caf\xe9\";}");
    // Closing writes out the buffered text, which must be on disk before the sheet is loaded.
    sheet.close();
    EXPECT_EQ(LauncherMain::loadStyleSheet(), QStringLiteral("QLabel{font-family:\"Caf\u00e9\";}"));
}

}
