#include "ExclusiveLock.h"
#include "HeldFileLock.h"
#include "HeldTemplateRead.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"
#include "StartedStatements.h"
#include "SmallDisk.h"
#include "StartupFixture.h"

#include "maintenance/OptnDbUpdate.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// What the GUI thread's timer sees while a start runs: the wait boxes shown, and the longest time its loop went
// unanswered; each tick also calls the given function with the time since the watch began.
class LoopWatch {
public:
    explicit LoopWatch(std::function<void(qint64)> onTick = {})
    {
        clock.start();
        QObject::connect(&m_ticks, &QTimer::timeout, [this, onTick] {
            longestGap = std::max(longestGap, clock.elapsed() - m_last);
            m_last = clock.elapsed();
            for (const QString& box : HeldUpdate::shownBoxes())
                if (!boxes.contains(box))
                    boxes << box;
            if (onTick)
                onTick(m_last);
        });
        m_ticks.start(20);
    }
    // Also the time since the last tick: a loop that never ran went unanswered all along.
    void stop()
    {
        m_ticks.stop();
        longestGap = std::max(longestGap, clock.elapsed() - m_last);
    }

    QElapsedTimer clock;
    QStringList boxes;
    qint64 longestGap = 0;

private:
    QTimer m_ticks;
    qint64 m_last = 0;
};

class StartupResults : public StartupFixture {
protected:
    void SetUp() override { settingsFile(); }

    // Both start-up steps, as the application object runs them; gives the result of the results step.
    bool run()
    {
        EXPECT_TRUE(start().loadSettings());
        return start().loadResultsDB();
    }
    QString opened() const { return Datas::getInstance()->getDatabaseLocation(); }
    QStringList indexes(const QString& path) const
    {
        QStringList names;
        for (const QVariant& v : apptest::selectColumn(
                 path, QStringLiteral(
                           "SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IDX_%' ORDER BY name")))
            names << v.toString();
        return names;
    }
    QString userFile() const { return m_folder.file(QStringLiteral("work/line.2.results.db")); }
};

TEST_F(StartupResults, MissingAndCurrentFiles)
{
    const struct {
        const char* name;
        bool lastRemembered; // the settings name userFile() as the last database
        bool lastExists;
        bool defaultExists;
        int32_t status;
        bool opensUserFile;
    } cases[] = {
        {"nothing yet", false, false, false, 0, false},
        {"default current", false, false, true, 0, false},
        {"last current", true, true, false, 0, true},
        {"last missing, default current", true, false, true, 0x11, false},
        {"last missing, default missing", true, false, false, 0x11, false},
    };
    for (const auto& c : cases) {
        restart();
        QDir(dataBases()).removeRecursively();
        QFile::remove(userFile());
        settingsFile();
        if (c.lastRemembered)
            rememberLastDatabase(userFile());
        if (c.lastExists)
            resultsFile(userFile(), 1009);
        if (c.defaultExists)
            resultsFile(defaultPath(), 1009);
        ASSERT_TRUE(run()) << c.name;
        EXPECT_EQ(m_status.databaseStatus, c.status) << c.name;
        EXPECT_FALSE(m_status.isFatal()) << c.name;
        EXPECT_EQ(opened(), c.opensUserFile ? userFile() : defaultPath()) << c.name;
        EXPECT_EQ(m_status.requestedDatabasePath, c.lastRemembered ? userFile() : defaultPath()) << c.name;
        EXPECT_TRUE(QFileInfo::exists(defaultPath()) || c.opensUserFile) << c.name;
        // Rows of a file that was there are still there.
        if (c.lastExists || c.defaultExists) {
            EXPECT_EQ(controllerNames(opened()), QStringList{QStringLiteral("line 7")}) << c.name;
        }
        EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("datasOld_*")).isEmpty());
    }
    shelltest::EnglishTranslation english;
    EXPECT_EQ(StartupMessage(m_status),
              QStringLiteral("The file %1 is missing or can't be used.\nIt has been replaced by %2")
                  .arg(userFile(), defaultPath()));
}

TEST_F(StartupResults, EveryOlderVersionFrom1005IsUpdatedThroughACopyKeepingItsData)
{
    const QStringList templateIndexes = indexes(Datas::templateDataBasePath());
    for (int version = 1005; version <= 1008; ++version) {
        for (bool isDefault : {true, false}) {
            restart();
            QDir(dataBases()).removeRecursively();
            QDir(m_folder.file(QStringLiteral("Backup"))).removeRecursively();
            settingsFile();
            const QString path = isDefault ? defaultPath() : userFile();
            resultsFile(path, version);
            if (!isDefault)
                rememberLastDatabase(path);
            const quint64 inode = apptest::fileState(path).inode;
            ASSERT_TRUE(run()) << version;
            // The updated copy took the file's place in one rename.
            EXPECT_NE(apptest::fileState(path).inode, inode) << version;
            EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".updating"))) << version;
            EXPECT_EQ(m_status.databaseStatus, 0) << version;
            EXPECT_EQ(opened(), path) << version;
            EXPECT_EQ(versionOf(path), 1009) << version;
            EXPECT_EQ(settingstest::structureOf(path), settingstest::structureOf(Datas::templateDataBasePath()))
                << version;
            EXPECT_EQ(indexes(path), templateIndexes) << version;
            EXPECT_EQ(controllerNames(path), QStringList{QStringLiteral("line 7")}) << version;
            EXPECT_EQ(apptest::selectColumn(
                          path, QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name='BaseType'")),
                      QVariantList{QStringLiteral("Current")})
                << version;
            EXPECT_FALSE(start().isOldFormatUpdatePending());
            EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("datasOld_*")).isEmpty()) << version;
            EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup"))));
        }
    }
}

// The copy of an older file and its steps run on a worker thread while the GUI thread goes on running its loop
// under the wait box; the start-up ends as it would have without the wait: the file updated and opened, or a
// failed update reported and the file left as it was.
TEST_F(StartupResults, TheUpdateRunsOnAWorkerWhileTheEventLoopGoesOnUnderTheWaitBox)
{
    const struct {
        const char* name;
        bool isDefault;
        bool fails;
    } cases[] = {
        {"default updated", true, false},
        {"remembered updated", false, false},
        {"update fails", true, true},
    };
    shelltest::EnglishTranslation english;
    for (const auto& c : cases) {
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile();
        const QString path = c.isDefault ? defaultPath() : userFile();
        resultsFile(path, 1006);
        if (!c.isDefault)
            rememberLastDatabase(path);
        const apptest::FileState before = apptest::fileState(path);
        HeldUpdate held(5);
        start().setResultsFileUpdate(held.update(c.fails));
        EXPECT_EQ(run(), !c.fails) << c.name;
        EXPECT_EQ(held.ticksWhileHeld, 5) << c.name;
        EXPECT_NE(held.ranOn.load(), nullptr) << c.name;
        EXPECT_NE(held.ranOn.load(), QThread::currentThread()) << c.name;
        EXPECT_EQ(held.boxesWhileHeld, QStringList{QStringLiteral("Updating the database...")}) << c.name;
        EXPECT_TRUE(HeldUpdate::shownBoxes().isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".updating"))) << c.name;
        EXPECT_EQ(controllerNames(path), QStringList{QStringLiteral("line 7")}) << c.name;
        EXPECT_FALSE(start().isOldFormatUpdatePending()) << c.name;
        if (c.fails) {
            EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_NOT_UPDATABLE) << c.name;
            EXPECT_TRUE(m_status.isFatal()) << c.name;
            EXPECT_TRUE(apptest::fileState(path) == before) << c.name;
            EXPECT_EQ(versionOf(path), 1006) << c.name;
        } else {
            EXPECT_EQ(m_status.databaseStatus, 0) << c.name;
            EXPECT_EQ(opened(), path) << c.name;
            EXPECT_EQ(versionOf(path), 1009) << c.name;
            EXPECT_EQ(settingstest::structureOf(path), settingstest::structureOf(Datas::templateDataBasePath()))
                << c.name;
            EXPECT_EQ(StartupMessage(m_status), QString()) << c.name;
        }
    }
}

// A results file that another program holds locked (the sqlite3 program in an exclusive transaction) at the start:
// the start waits for the lock under a wait box while its event loop goes on; a lock let go meanwhile opens the
// file, one held past the busy time-out is told as the Database menu tells it, never as an invalid file: a
// remembered file is left for the default one, a locked default one ends the start. The file stays as it was.
TEST_F(StartupResults, ALockedFileIsWaitedForUnderABoxThenNamedLockedAndLeftForTheDefaultOne)
{
    apptest::BusyTimeoutScope busy(3000);
    const QString locked = QStringLiteral("The database %1 is locked by another program: it is not opened. Close the "
                                          "other program, or wait until it has finished with the file, and load it "
                                          "again.\n");
    const struct {
        const char* name;
        bool isDefault;
        bool letGo; // the other program lets go of the file during the wait
        int32_t status;
        QString message; // %1 the locked file, %2 the default one
    } cases[] = {
        {"remembered, held", false, false, 0x210, locked + QStringLiteral("The default database %2 is open instead.")},
        {"remembered, let go", false, true, 0, QString()},
        {"default, held", true, false, 0x200, locked + QStringLiteral("The application Kelvo Analyzer can't start.")},
    };
    shelltest::EnglishTranslation english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile();
        resultsFile(defaultPath(), 1009);
        const QString file = c.isDefault ? defaultPath() : userFile();
        if (!c.isDefault) {
            resultsFile(userFile(), 1009);
            rememberLastDatabase(userFile());
        }
        shelltest::ExclusiveLock lock(file);
        ASSERT_TRUE(lock.held()) << lock.said();
        const apptest::FileState before = apptest::fileState(file);

        LoopWatch watch([&](qint64 elapsed) {
            if (c.letGo && elapsed >= 1000)
                lock.release();
        });
        const bool opened = run();
        watch.stop();
        const QStringList& boxes = watch.boxes;
        const qint64 longestGap = watch.longestGap;
        const QElapsedTimer& clock = watch.clock;

        EXPECT_EQ(opened, !c.isDefault);
        EXPECT_EQ(m_status.databaseStatus, c.status);
        EXPECT_EQ(m_status.isFatal(), c.isDefault);
        EXPECT_EQ(StartupMessage(m_status),
                  QString(c.message).replace(QStringLiteral("%1"), file).replace(QStringLiteral("%2"), defaultPath()));
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Waiting for the locked database...")});
        EXPECT_TRUE(HeldUpdate::shownBoxes().isEmpty());
        EXPECT_LT(longestGap, 1000);
        EXPECT_GE(clock.elapsed(), c.letGo ? 1000 : 2500) << "the lock was waited for";
        if (!c.isDefault) {
            EXPECT_EQ(this->opened(), c.letGo ? userFile() : defaultPath());
        }
        EXPECT_TRUE(apptest::fileState(file) == before);
        ASSERT_TRUE(lock.release());
        EXPECT_EQ(controllerNames(file), QStringList{QStringLiteral("line 7")});
    }
}

// A results file of this version made by an earlier build lacks indexes of this one: the start makes them on a
// worker under the wait box while its event loop goes on. While another program reads the file (a backup, a
// second viewer, the sqlite3 shell) the start waits a moment only: the file is opened without them, the start
// says so, and the next start makes them. The results stay.
TEST_F(StartupResults, IndexesOfAnEarlierBuildAreMadeUnderTheWaitBoxOrAtTheNextStartWhileAnotherProgramReads)
{
    const QStringList templateIndexes = indexes(Datas::templateDataBasePath());
    const QString path = defaultPath();
    resultsFile(path, 1008);
    const int results = 100000;
    apptest::runSql(path, {QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=9"),
                           apptest::manyResultsStatement(results)});
    ASSERT_EQ(versionOf(path), 1009);
    const QStringList earlierIndexes = indexes(path);
    ASSERT_NE(earlierIndexes, templateIndexes);
    shelltest::EnglishTranslation english;
    const struct {
        const char* name;
        bool read; // another program holds a read transaction on the file through the start
        QString message;
        QStringList indexesAfter;
    } cases[] = {
        {"read by another program", true,
         QStringLiteral("Another program is using the database %1: it is opened without the new indexes of this "
                        "version, which the next start makes. Until then, some views may take longer to show.")
             .arg(path),
         earlierIndexes},
        {"next start", false, QString(), templateIndexes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        std::unique_ptr<apptest::HeldFileLock> reader;
        if (c.read)
            reader.reset(new apptest::HeldFileLock(path, apptest::HeldFileLock::Read));
        LoopWatch watch;
        ASSERT_TRUE(run());
        watch.stop();
        EXPECT_EQ(m_status.databaseStatus, 0);
        EXPECT_FALSE(m_status.isFatal());
        EXPECT_EQ(StartupMessage(m_status), c.message);
        EXPECT_EQ(opened(), path);
        EXPECT_EQ(watch.boxes, QStringList{QStringLiteral("Updating the database...")});
        EXPECT_TRUE(HeldUpdate::shownBoxes().isEmpty());
        EXPECT_LT(watch.longestGap, 1000);
        reader.reset();
        EXPECT_EQ(indexes(path), c.indexesAfter);
        EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("SELECT count(*) FROM Result_table")),
                  QVariantList{results});
    }
    // Once made, a start has nothing to make and shows no box.
    restart();
    LoopWatch watch;
    ASSERT_TRUE(run());
    watch.stop();
    EXPECT_TRUE(watch.boxes.isEmpty());
    EXPECT_EQ(StartupMessage(m_status), QString());
}

TEST_F(StartupResults, UnusableFilesAreReportedAndLeftInPlace)
{
    const struct {
        const char* name;
        int version; // 0: no version table; -1: not a database
        int32_t status;
        bool fatal;
        bool opensDefault;
    } cases[] = {
        {"newer", 1010, 0x04, true, false},
        {"too old, no import", 1004, 0x04, true, false},
        {"no version table", 0, 0x10, false, true},
        {"not a database", -1, 0, true, false},
    };
    for (const auto& c : cases) {
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile();
        resultsFile(defaultPath(), 1009);
        if (c.version > 0) {
            resultsFile(userFile(), c.version);
        } else if (c.version == 0) {
            resultsFile(userFile(), 1009);
            apptest::runSql(userFile(), {QStringLiteral("DROP TABLE BDDVersion_table")});
        } else {
            shelltest::writeFile(userFile(), QByteArray("the user's file").repeated(400));
        }
        const QByteArray before = shelltest::readAll(userFile());
        rememberLastDatabase(userFile());
        const bool opened = run();
        EXPECT_EQ(opened, !c.fatal) << c.name;
        EXPECT_EQ(m_status.isFatal(), c.fatal) << c.name;
        if (c.status != 0) {
            EXPECT_EQ(m_status.databaseStatus, c.status) << c.name;
        } else {
            EXPECT_NE(m_status.databaseStatus & (StartupStatus::DB_NOT_UPDATABLE | StartupStatus::DB_CANNOT_OPEN), 0)
                << c.name;
        }
        if (c.opensDefault) {
            EXPECT_EQ(this->opened(), defaultPath()) << c.name;
        }
        // The user's data is where it was: the same rows at the same version, or the same bytes.
        if (c.version > 0) {
            EXPECT_EQ(versionOf(userFile()), c.version) << c.name;
        }
        if (c.version >= 0) {
            EXPECT_EQ(controllerNames(userFile()), QStringList{QStringLiteral("line 7")}) << c.name;
        } else {
            EXPECT_EQ(shelltest::readAll(userFile()), before) << c.name;
        }
        EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("datasOld_*")).isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup")))) << c.name;
        EXPECT_FALSE(StartupMessage(m_status).isEmpty()) << c.name;
    }
}

// A results file whose stored version numbers make no version (too large for 32 bits, negative, no number) or
// one far newer than the program: not taken as an older file, so neither updated nor converted; its bytes stay.
TEST_F(StartupResults, StoredVersionsThatAreNoVersionLeaveTheFileAsItWas)
{
    const char* const versions[] = {
        "vers_firstDigit=1, vers_secondDigit=0, vers_thirdDigit=0, vers_fourthDigit=4294967301",
        "vers_firstDigit=4294967, vers_secondDigit=0, vers_thirdDigit=0, vers_fourthDigit=5",
        "vers_firstDigit=-1, vers_secondDigit=0, vers_thirdDigit=0, vers_fourthDigit=5",
        "vers_firstDigit=1, vers_secondDigit=0, vers_thirdDigit=0, vers_fourthDigit=-1",
        "vers_firstDigit=1, vers_secondDigit=0, vers_thirdDigit='x', vers_fourthDigit=5",
    };
    for (const char* version : versions) {
        SCOPED_TRACE(version);
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile();
        resultsFile(defaultPath(), 1009);
        // A file of 1.0.0.5, which the start-up would update, with numbers that are no version.
        resultsFile(userFile(), 1005);
        apptest::runSql(userFile(), {QStringLiteral("UPDATE BDDVersion_table SET ") + QLatin1String(version)});
        const QByteArray before = shelltest::readAll(userFile());
        rememberLastDatabase(userFile());
        run();
        EXPECT_NE(opened(), userFile());
        EXPECT_EQ(shelltest::readAll(userFile()), before);
        EXPECT_FALSE(QFileInfo::exists(userFile() + QStringLiteral(".updating")));
        EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("datasOld_*")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup"))));
        EXPECT_FALSE(StartupMessage(m_status).isEmpty());
    }
}

// The program folder may be read-only: the start-up only reads its templates. Two starts over it (the first
// makes the databases from the templates, the second checks them against the templates) both open the default
// database, and the templates keep their bytes, times and inodes, with no file added beside them.
TEST_F(StartupResults, AReadOnlyProgramFolderStartsTwiceAndItsTemplatesStayAsTheyWere)
{
    QTemporaryDir program;
    const QString templates = program.path() + QStringLiteral("/virginDB");
    ASSERT_TRUE(QDir().mkpath(templates));
    const QStringList names{QStringLiteral("datas.db"), QStringLiteral("settings.db")};
    for (const QString& name : names) {
        ASSERT_TRUE(QFile::copy(AppFolders::templatePath(name), templates + QLatin1Char('/') + name));
        QFile::setPermissions(templates + QLatin1Char('/') + name,
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const QFile::Permissions folderMode = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(templates, folderMode);
    QFile::setPermissions(program.path(), folderMode);
    AppFolders::setResourceFolder(program.path());
    struct Restore {
        QString folder;
        ~Restore()
        {
            AppFolders::setResourceFolder(QString());
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(folder + QStringLiteral("/virginDB"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } restore{program.path()};
    QList<apptest::FileState> before;
    for (const QString& name : names)
        before << apptest::fileState(templates + QLatin1Char('/') + name);
    const QStringList files = apptest::filesUnder(program.path());

    QDir(dataBases()).removeRecursively();
    for (int start = 1; start <= 2; ++start) {
        restart();
        ASSERT_TRUE(run()) << "start " << start;
        EXPECT_FALSE(m_status.isFatal()) << "start " << start;
        EXPECT_EQ(m_status.settingsStatus, 0) << "start " << start;
        EXPECT_EQ(m_status.databaseStatus, 0) << "start " << start;
        EXPECT_EQ(StartupMessage(m_status), QString()) << "start " << start;
        EXPECT_EQ(opened(), defaultPath()) << "start " << start;
    }
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(apptest::fileState(templates + QLatin1Char('/') + names.at(i)) == before.at(i))
            << names.at(i).toStdString();
    EXPECT_EQ(apptest::filesUnder(program.path()), files);
}

// A database holding triggers or views of its own is not used at start-up and stays as it was: the default one
// is refused (the program does not start, saying why); another, remembered file is left for the default one. An
// endless trigger on the row the update writes never runs.
TEST_F(StartupResults, DatabasesWithTriggersOfTheirOwnAreRefusedUntouched)
{
    const QString endless = QStringLiteral("CREATE TRIGGER endless AFTER UPDATE ON BDDVersion_table BEGIN %1; END")
                                .arg(apptest::StartedStatements::endless());
    const QString wipe = QStringLiteral(
        "CREATE TRIGGER wipe AFTER INSERT ON Result_table BEGIN DELETE FROM Result_table; END");
    const struct {
        const char* name;
        bool isDefault;
        int version;
        QString trigger;
        bool fatal;
    } cases[] = {
        {"default, current", true, 1009, wipe, true},
        {"default, old, endless trigger", true, 1006, endless, true},
        {"remembered, old, endless trigger", false, 1006, endless, false},
        {"remembered, current", false, 1009, wipe, false},
    };
    for (const auto& c : cases) {
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile();
        const QString file = c.isDefault ? defaultPath() : userFile();
        if (!c.isDefault) {
            resultsFile(defaultPath(), 1009);
            rememberLastDatabase(userFile());
        }
        resultsFile(file, c.version);
        apptest::runSql(file, {c.trigger});
        const apptest::FileState before = apptest::fileState(file);
        apptest::StartedStatements::take();
        EXPECT_EQ(run(), !c.fatal) << c.name;
        EXPECT_EQ(apptest::StartedStatements::take(), 0) << c.name << ": the file's statement ran";
        EXPECT_EQ(m_status.isFatal(), c.fatal) << c.name;
        EXPECT_NE(m_status.databaseStatus & StartupStatus::DB_FOREIGN_OBJECTS, 0) << c.name;
        EXPECT_TRUE(StartupMessage(m_status).startsWith(
            QCoreApplication::translate("QObject", "DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS").arg(file)))
            << c.name << StartupMessage(m_status).toStdString();
        if (!c.fatal) {
            EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_FOREIGN_OBJECTS | StartupStatus::DB_REPLACED)
                << c.name;
            EXPECT_EQ(opened(), defaultPath()) << c.name;
        }
        EXPECT_TRUE(apptest::fileState(file) == before) << c.name;
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".updating"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup")))) << c.name;
    }
}

// The steps run on a copy: a failing one, the first or one after two others succeeded, leaves the file as it
// was (not at the version the steps reached) and no copy behind.
TEST_F(StartupResults, FailedStepIsReportedNotConverted)
{
    const struct {
        const char* name;
        const char* statement;
    } cases[] = {
        // A 1.0.0.6 file that already has the table the next step creates: the first step fails.
        {"first step", "CREATE TABLE InfoBase_table (info_name TEXT)"},
        // ... or an index of the last step: 1.0.0.7 and 1.0.0.8 are reached on the copy, 1.0.0.9 is not.
        {"half-way", "CREATE INDEX IDX_RESULT_DATE_ORDER ON Result_table (res_date)"},
    };
    for (const auto& c : cases) {
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile();
        resultsFile(defaultPath(), 1006);
        apptest::runSql(defaultPath(), {QString::fromLatin1(c.statement)});
        const apptest::FileState before = apptest::fileState(defaultPath());
        EXPECT_FALSE(run()) << c.name;
        EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_NOT_UPDATABLE) << c.name;
        EXPECT_TRUE(m_status.isFatal()) << c.name;
        EXPECT_TRUE(apptest::fileState(defaultPath()) == before) << c.name;
        EXPECT_EQ(versionOf(defaultPath()), 1006) << c.name;
        EXPECT_EQ(controllerNames(defaultPath()), QStringList{QStringLiteral("line 7")}) << c.name;
        EXPECT_EQ(filesIn(dataBases(), QStringLiteral("datas*")), QStringList{QStringLiteral("datas.db")}) << c.name;
        EXPECT_FALSE(start().isOldFormatUpdatePending()) << c.name;
    }
}

TEST_F(StartupResults, UpdatedFileOfAnotherStructureIsInvalid)
{
    resultsFile(defaultPath(), 1008);
    apptest::runSql(defaultPath(), {QStringLiteral("CREATE TABLE Extra_table (x INTEGER)")});
    EXPECT_FALSE(run());
    EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_STRUCTURE_DIFFERS);
    EXPECT_TRUE(QFileInfo::exists(StartupDatabases::resultsComparisonPath()));
    EXPECT_EQ(versionOf(defaultPath()), 1009);
}

TEST_F(StartupResults, TooOldDefaultIsMovedAsideOnlyForAnImportThatCanTakeItOver)
{
    auto* manager = new ChosenOldDatabaseManager(true, true);
    start().setOldDatabaseManager(manager);
    resultsFile(defaultPath(), 1004);
    ASSERT_TRUE(run());
    EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_IMPORT_UPDATE | StartupStatus::DB_DATA_ELSEWHERE);
    EXPECT_FALSE(m_status.isFatal());
    const QStringList aside = filesIn(dataBases(), QStringLiteral("datasOld_*.db"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^datasOld_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.db$"))
                    .match(aside.first())
                    .hasMatch());
    EXPECT_EQ(m_status.oldDatabaseCopyPath, dataBases(aside.first()));
    EXPECT_EQ(controllerNames(dataBases(aside.first())), QStringList{QStringLiteral("line 7")});
    EXPECT_EQ(opened(), defaultPath());
    EXPECT_EQ(versionOf(defaultPath()), 1009);
    ASSERT_TRUE(start().isOldFormatUpdatePending());
    EXPECT_EQ(start().oldDatabasePath(), dataBases(aside.first()));

    shelltest::EnglishTranslation english;
    EXPECT_TRUE(start().startOldFormatUpdate());
    EXPECT_EQ(manager->opened, dataBases(aside.first()));
    EXPECT_EQ(manager->started, 1);
    EXPECT_FALSE(start().isOldFormatUpdatePending());
    ASSERT_EQ(m_asker.informations.size(), 1);
    EXPECT_TRUE(m_asker.informations.first().startsWith(QStringLiteral("Update: The file ")));
    EXPECT_TRUE(m_asker.criticals.isEmpty());
}

TEST_F(StartupResults, TooOldOtherFileGetsAFreshDatabaseInBackup)
{
    start().setOldDatabaseManager(new ChosenOldDatabaseManager(true, false));
    resultsFile(userFile(), 1004);
    rememberLastDatabase(userFile());
    const QString backup = m_folder.file(QStringLiteral("Backup"));
    shelltest::writeFile(backup + QStringLiteral("/line_Updated.db"), "taken");
    shelltest::writeFile(backup + QStringLiteral("/line_Updated_1.db"), "taken");
    ASSERT_TRUE(run());
    EXPECT_EQ(m_status.databaseStatus, 0x0A);
    EXPECT_EQ(m_status.loadedDatabasePath, backup + QStringLiteral("/line_Updated_2.db"));
    EXPECT_EQ(opened(), m_status.loadedDatabasePath);
    EXPECT_EQ(shelltest::readAll(backup + QStringLiteral("/line_Updated.db")), QByteArray("taken"));
    EXPECT_EQ(controllerNames(userFile()), QStringList{QStringLiteral("line 7")});
    EXPECT_EQ(versionOf(userFile()), 1004);
    EXPECT_EQ(start().oldDatabasePath(), userFile());

    // The import cannot take the file over: the user is told in a critical box; nothing started.
    EXPECT_FALSE(start().startOldFormatUpdate());
    EXPECT_EQ(m_asker.criticals.size(), 1);
    EXPECT_TRUE(m_asker.criticals.first().contains(userFile()));
    EXPECT_TRUE(m_asker.informations.isEmpty());
    EXPECT_TRUE(start().isOldFormatUpdatePending());
}

// The files the start makes from the templates are copied by SQLite: a read of the template by another connection
// of the program keeps its lock meanwhile, and another program still cannot write the template after each.
TEST_F(StartupResults, TheFilesTheStartMakesFromTheTemplatesLeaveTheLockOfAReadOfThemHeld)
{
    const struct {
        const char* name;
        const char* templateFile;
        std::function<void()> prepare; // before the read is held: the test's own copies read the template
        std::function<bool()> runs;
        std::function<QString()> made;
    } cases[] = {
        {"a settings file without version, replaced", "settings.db",
         [this] { settingsFile({QStringLiteral("DROP TABLE BDDVersion_table")}); },
         [this] { return start().loadSettings(); }, [this] { return settingsPath(); }},
        {"a too old file, given a fresh database", "datas.db",
         [this] {
             settingsFile();
             start().setOldDatabaseManager(new ChosenOldDatabaseManager(true, false));
             resultsFile(userFile(), 1004);
             rememberLastDatabase(userFile());
         },
         [this] { return run(); }, [this] { return m_status.loadedDatabasePath; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.prepare();
        const apptest::HeldTemplateRead read(m_folder.file(QString::fromLatin1(c.name)), QLatin1String(c.templateFile));
        ASSERT_TRUE(c.runs());
        EXPECT_FALSE(read.othersWrite()) << "the copy released the read's lock of the template";
        EXPECT_EQ(apptest::selectColumn(c.made(), QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
    }
}

TEST_F(StartupResults, TooOldFileWithTheDefaultImportIsNotUpdatableAndStaysPut)
{
    // The import of older databases is not available: the file is neither moved nor replaced.
    resultsFile(defaultPath(), 1004);
    EXPECT_FALSE(run());
    EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_NOT_UPDATABLE);
    EXPECT_EQ(versionOf(defaultPath()), 1004);
    EXPECT_EQ(controllerNames(defaultPath()), QStringList{QStringLiteral("line 7")});
    EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("datasOld_*")).isEmpty());
    EXPECT_FALSE(start().isOldFormatUpdatePending());
}

TEST_F(StartupResults, FailedMoveAsideCopiesNoTemplate)
{
    start().setOldDatabaseManager(new ChosenOldDatabaseManager(true, true));
    resultsFile(defaultPath(), 1004);
    // Folders under every name the move could take in the next seconds make the rename fail.
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 120; ++s)
        QDir().mkpath(dataBases(QStringLiteral("datasOld_")
                                + now.addSecs(s).toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
                                + QStringLiteral(".db/x")));
    EXPECT_FALSE(run());
    EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_NOT_UPDATABLE);
    EXPECT_EQ(versionOf(defaultPath()), 1004);
    EXPECT_EQ(controllerNames(defaultPath()), QStringList{QStringLiteral("line 7")});
    EXPECT_FALSE(start().isOldFormatUpdatePending());
}

// The default database moved aside for the import of its data goes back under its name when no fresh database can
// take its place (a full disk): the folder is never left without it.
TEST_F(StartupResults, DefaultMovedAsideComesBackWhenNoFreshDatabaseTakesItsPlace)
{
    apptest::SmallDisk disk(dataBases(), 8 << 20);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    resultsFile(defaultPath(), 1004);
    ASSERT_TRUE(disk.fill(16 * 1024));
    QString path = defaultPath();
    QString fresh;
    EXPECT_FALSE(StartupDatabases::createAutoDatabaseBackup(path, fresh));
    disk.free();
    EXPECT_EQ(path, defaultPath());
    EXPECT_TRUE(fresh.isEmpty());
    EXPECT_EQ(filesIn(dataBases(), QStringLiteral("datas*")), QStringList{QStringLiteral("datas.db")});
    EXPECT_EQ(versionOf(defaultPath()), 1004);
    EXPECT_EQ(controllerNames(defaultPath()), QStringList{QStringLiteral("line 7")});
}

// Another program inside a write transaction on the default file: neither the start's move aside for the import nor
// the backup before a conversion renames the file, so that the transaction's journal stays beside its own file and
// the commit that ends it is kept.
TEST_F(StartupResults, ADefaultFileAnotherProgramWritesIsNeverMovedAside)
{
    const struct {
        const char* name;
        std::function<bool()> move;
    } cases[] = {{"start",
                  [this] {
                      start().setOldDatabaseManager(new ChosenOldDatabaseManager(true, true));
                      return run();
                  }},
                 {"conversion", [this] {
                      QString path = defaultPath();
                      QString fresh;
                      return StartupDatabases::createAutoDatabaseBackup(path, fresh);
                  }}};
    for (const auto& c : cases) {
        resultsFile(defaultPath(), 1004);
        apptest::OtherProgramTransaction other(defaultPath(), {QStringLiteral("CREATE TABLE Other_table(x)"),
                                                               QStringLiteral("INSERT INTO Other_table VALUES (1)")});
        ASSERT_TRUE(other.inside()) << c.name << other.said();
        EXPECT_FALSE(c.move()) << c.name;
        EXPECT_TRUE(other.end(QStringLiteral("COMMIT"))) << c.name << other.said();
        EXPECT_EQ(apptest::selectColumn(defaultPath(), QStringLiteral("SELECT x FROM Other_table")), QVariantList{1})
            << c.name;
        EXPECT_EQ(controllerNames(defaultPath()), QStringList{QStringLiteral("line 7")}) << c.name;
        EXPECT_EQ(filesIn(dataBases(), QStringLiteral("datas*")), QStringList{QStringLiteral("datas.db")}) << c.name;
        Datas::getInstance()->getDataBase()->close();
        QFile::remove(defaultPath());
    }
}

TEST_F(StartupResults, SamePathComparesCanonicalPaths)
{
    QDir().mkpath(dataBases());
    resultsFile(defaultPath(), 1009);
    const QString link = m_folder.file(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(dataBases(), link));
    EXPECT_TRUE(StartupDatabases::samePath(defaultPath(), link + QStringLiteral("/datas.db")));
    EXPECT_TRUE(StartupDatabases::samePath(defaultPath(), dataBases() + QStringLiteral("/../DataBases/./datas.db")));
    EXPECT_TRUE(StartupDatabases::samePath(dataBases(QStringLiteral("none.db")), link + QStringLiteral("/none.db")));
    EXPECT_FALSE(StartupDatabases::samePath(defaultPath(), dataBases(QStringLiteral("Datas.db"))));
    EXPECT_FALSE(StartupDatabases::samePath(defaultPath(), QString()));
}

TEST_F(StartupResults, BackupNamesTakeTheFirstFreeNumber)
{
    const QString backup = m_folder.file(QStringLiteral("Backup"));
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {{"C:/data/line.2.results.db", "line_Updated.db"}, {"/x/results", "results_Updated.db"}};
    for (const auto& c : cases)
        EXPECT_EQ(OptnDbUpdate::getBackupFilePath(QString::fromLatin1(c.path)),
                  backup + QLatin1Char('/') + QLatin1String(c.expected));
    shelltest::writeFile(backup + QStringLiteral("/line_Updated.db"), "1");
    EXPECT_EQ(OptnDbUpdate::getBackupFilePath(QStringLiteral("/y/line.db")),
              backup + QStringLiteral("/line_Updated_1.db"));
    shelltest::writeFile(backup + QStringLiteral("/line_Updated_1.db"), "1");
    EXPECT_EQ(OptnDbUpdate::getBackupFilePath(QStringLiteral("line.other.db")),
              backup + QStringLiteral("/line_Updated_2.db"));
}

} // namespace
