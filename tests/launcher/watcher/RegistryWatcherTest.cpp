#include "LauncherTestSupport.h"
#include "RegistryWatcher.h"

#include <QSignalSpy>

using LauncherTest::runShell;
using LauncherTest::storeFile;
using LauncherTest::waitUntil;

namespace {

// The watcher's reports, received in the test's thread. The watcher emits from its own thread: a QSignalSpy
// records there (a direct connection) while the test reads its list, so the two would race.
class Reports : public QObject {
public:
    explicit Reports(RegistryWatcher& watcher)
    {
        connect(
            &watcher, &RegistryWatcher::keyChange, this, [this](const QString& key) { keys << key; },
            Qt::QueuedConnection);
    }

    bool isEmpty() const { return keys.isEmpty(); }
    int count() const { return keys.size(); }
    void clear() { keys.clear(); }
    QString first() const { return keys.first(); }

private:
    QStringList keys;
};

class RegistryWatcherTest : public LauncherTest::LauncherTestCase {
protected:
    void SetUp() override
    {
        LauncherTestCase::SetUp();
        LauncherTest::writeStoreFile("[General]\nPosition=0\n");
    }

    // Starts the watcher and waits until its watch is armed: an edit is repeated, once in a while, until
    // one is seen. Each edit is one completed write, so no report of an earlier one can follow.
    void startWatching(RegistryWatcher& watcher, Reports& changes)
    {
        watcher.start();
        int round = 0;
        ASSERT_TRUE(waitUntil([&] {
            runShell(QStringLiteral("printf 'Round=%1\\n' >> '%2'").arg(++round).arg(storeFile()));
            return waitUntil([&] { return !changes.isEmpty(); }, 200);
        }));
        changes.clear();
    }
};

TEST_F(RegistryWatcherTest, AnotherProcessEditingTheStoreIsReported)
{
    RegistryWatcher watcher(QStringLiteral("KelvoLauncher"));
    Reports changes(watcher);
    startWatching(watcher, changes);

    struct Edit {
        const char* name;
        QString command;
    };
    const QString file = storeFile();
    const Edit edits[] = {
        {"value appended in place", QStringLiteral("printf 'KelvoConfig_path=/opt/a\\n' >> '%1'").arg(file)},
        {"file replaced by rename",
         QStringLiteral("printf '[General]\\nX=1\\n' > '%1.new' && mv '%1.new' '%1'").arg(file)},
        {"value in a subkey", QStringLiteral("printf '[Sub]\\nInner=2\\n' >> '%1'").arg(file)},
        {"file removed", QStringLiteral("rm '%1'").arg(file)},
        {"file created again", QStringLiteral("printf '[General]\\n' > '%1'").arg(file)},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        changes.clear();
        runShell(edit.command);
        ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
        EXPECT_EQ(changes.first(), QStringLiteral("KelvoLauncher"));
    }
}

TEST_F(RegistryWatcherTest, WritesThroughTheSettingsLayerAreReported)
{
    RegistryWatcher watcher(QStringLiteral("KelvoLauncher"));
    Reports changes(watcher);
    startWatching(watcher, changes);
    {
        QSettings store(storeFile(), QSettings::IniFormat);
        store.setValue(QStringLiteral("KelvoMonitor_path"), QStringLiteral("/opt/kelvo3monitor"));
    }
    ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
}

TEST_F(RegistryWatcherTest, ChangesMadeBeforeStopAreReportedOnlyForTheKeysFile)
{
    const QString folder = LauncherPaths::userFolder();
    struct Case {
        const char* name;
        QString command;
        int reports;
    };
    const Case cases[] = {
        {"another file of the folder", QStringLiteral("printf 'Lang=fr-FR\\n' > '%1/kelvoBarSettings.ini'").arg(folder),
         0},
        {"a file renamed to another name",
         QStringLiteral("printf 'x' > '%1/KelvoLauncher.ini.tmp' && mv '%1/KelvoLauncher.ini.tmp' '%1/other.ini'")
             .arg(folder),
         0},
        {"the key's file", QStringLiteral("printf 'Last=1\\n' >> '%1'").arg(storeFile()), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegistryWatcher watcher(QStringLiteral("KelvoLauncher"));
        Reports changes(watcher);
        startWatching(watcher, changes);
        runShell(c.command);
        // Changes made before the stop request are still reported before the thread ends.
        watcher.stop();
        ASSERT_TRUE(watcher.wait(15000));
        QCoreApplication::processEvents();
        EXPECT_EQ(changes.count(), c.reports);
    }
}

TEST_F(RegistryWatcherTest, AMissingKeyGivesErrorAndTheThreadEnds)
{
    QFile::remove(storeFile());
    RegistryWatcher watcher(QStringLiteral("KelvoLauncher"));
    // Received in this thread, like the key changes: a spy would record on the watcher's thread.
    QObject receiver;
    int errors = 0;
    QObject::connect(
        &watcher, &RegistryWatcher::error, &receiver, [&errors] { ++errors; }, Qt::QueuedConnection);
    Reports changes(watcher);
    watcher.start();
    ASSERT_TRUE(watcher.wait(15000));
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, 1);
    LauncherTest::writeStoreFile("[General]\nPosition=1\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(RegistryWatcherTest, StopWakesTheWaitingThread)
{
    RegistryWatcher watcher(QStringLiteral("KelvoLauncher"));
    Reports changes(watcher);
    startWatching(watcher, changes);
    ASSERT_TRUE(watcher.isRunning());
    watcher.stop();
    EXPECT_TRUE(watcher.wait(15000));
}

TEST_F(RegistryWatcherTest, StopBeforeTheThreadRunsStillEndsIt)
{
    RegistryWatcher watcher(QStringLiteral("KelvoLauncher"));
    watcher.stop();
    watcher.start();
    EXPECT_TRUE(watcher.wait(15000));
}

TEST_F(RegistryWatcherTest, DestroyingARunningWatcherEndsItsThread)
{
    auto watcher = std::make_unique<RegistryWatcher>(QStringLiteral("KelvoLauncher"));
    Reports changes(*watcher);
    // (made before the thread starts: a spy made while its signal may be emitted races with the emission)
    QSignalSpy finished(watcher.get(), &QThread::finished);
    startWatching(*watcher, changes);
    watcher.reset();
    EXPECT_EQ(finished.count(), 1);
}

}
