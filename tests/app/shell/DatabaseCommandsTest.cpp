// The Database menu of the main window over a real start-up in a temporary data folder: choosing the loaded file
// again, the size warning and the refused import, the archive menu, the recent files after a load, databases of
// older versions updated through a copy or converted, files with triggers of their own refused, the abort wait
// dialog of a cancelled conversion, the backup, and the archive configuration; a file beside a journal that is not
// its own refused.
#include "CrashedTransaction.h"
#include "DatabaseCommandsFixture.h"
#include "EventWait.h"
#include "SanitizedBuild.h"
#include "StartedStatements.h"
#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"
#include "../transfer/OldDatabaseFile.h"

#include "database/BackupDBThread.h"
#include "discovery/LoaderWindow.h"
#include "maintenance/OptnDbArchive.h"
#include "paths/AppFolders.h"
#include "shell/MainWindowForm.h"
#include "transfer/Transfer.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/LoadingWheel.h"

#include <QAction>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

class DatabaseCommandsTest : public DatabaseCommandsFixture {};

// The text of a key of the main window as shown in the language of the settings.
QString mw(const char* key)
{
    return QCoreApplication::translate("MainWindow", key);
}

using shelltest::ExclusiveLock;

// A timer of the window's thread ticking every 20 ms from construction to stop(): a tick comes only while the window
// answers.
class WindowTicks {
public:
    WindowTicks()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (++m_count == m_atCount && m_at)
                m_at();
        });
        m_timer.start(20);
    }
    void stop() { m_timer.stop(); }
    qint64 elapsed() const { return m_clock.elapsed(); }
    int count() const { return m_count; }
    // Runs at, on the window, once it has ticked as many more times.
    void after(int ticks, std::function<void()> at)
    {
        m_atCount = m_count + ticks;
        m_at = std::move(at);
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    int m_count = 0;
    int m_atCount = -1;
    std::function<void()> m_at;
};

TEST_F(DatabaseCommandsTest, ChoosingTheLoadedFileAgainDoesNothingVisible)
{
    MainWindow& w = window();
    const QString current = loaded();
    ASSERT_TRUE(StartupDatabases::samePath(current, defaultPath()));
    const QString viaParent = dataBases() + QStringLiteral("/../DataBases/datas.db");
    QFile::link(dataBases(), m_folder.file(QStringLiteral("linked")));
    const QString viaLink = m_folder.file(QStringLiteral("linked/datas.db"));

    QSignalSpy loads(Datas::getInstance(), &Datas::userDBLoaded);
    w.onLoadDefaultDatabase();
    for (const QString& path : {current, viaParent, viaLink}) {
        m_script.files.push_back(path);
        w.onLoadDataBase();
        QAction recent(path, nullptr);
        QObject::connect(&recent, &QAction::triggered, &w, &MainWindow::onRecentFile);
        recent.trigger();
    }
    QTest::qWait(50);
    EXPECT_EQ(loads.count(), 0);
    // The dialog does not offer the settings database that lives beside the results databases.
    ASSERT_FALSE(m_script.hiddenFileNames.isEmpty());
    for (const QStringList& hidden : qAsConst(m_script.hiddenFileNames))
        EXPECT_EQ(hidden, QStringList{QStringLiteral("settings.db")});
    EXPECT_EQ(m_script.boxCount(), 0) << m_script.criticals.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());
    EXPECT_EQ(loaded(), current);

    // Paths compare exactly: another letter case names another file (none here), which cannot be loaded.
    const QString otherCase = dataBases() + QStringLiteral("/DATAS.db");
    m_script.files.push_back(otherCase);
    ASSERT_TRUE(checkedAfter([&] { w.onLoadDataBase(); }));
    ASSERT_EQ(m_script.criticals.size(), 1);
    EXPECT_TRUE(m_script.criticals.first().endsWith(otherCase)) << m_script.criticals.first().toStdString();
}

TEST_F(DatabaseCommandsTest, SizeWarningFromOneGibibyteOnWithSizeAndLimitTexts)
{
    MainWindow& w = window();
    struct Case {
        qint64 size;
        const char* sizeText; // null: no warning
    };
    const Case cases[] = {
        {1073741823, nullptr}, {1073741824, "1024.0"}, {1610612736, "1536.0"}, {1074266112, "1024.5"}};
    for (const Case& c : cases) {
        const QString file = m_folder.file(QStringLiteral("big_%1.db").arg(c.size));
        {
            QFile sparse(file);
            ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(c.size));
        }
        m_script.acknowledged.clear();
        w.onDatabaseSizeWarning(file, MainWindow::kMaxDatabaseSize);
        if (!c.sizeText) {
            EXPECT_TRUE(m_script.acknowledged.isEmpty()) << c.size;
            continue;
        }
        ASSERT_EQ(m_script.acknowledged.size(), 1) << c.size;
        EXPECT_EQ(m_script.acknowledged.first(),
                  mw("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ") + mw("DCT_MOT_DB_FILE_IS") + QLatin1Char(' ')
                      + QLatin1String(c.sizeText) + mw("DCT_MOT_MEGA_BYTES") + QStringLiteral("\n (")
                      + mw("DCT_MOT_OVER") + QStringLiteral(" 1024.0") + mw("DCT_MOT_MEGA_BYTES")
                      + QStringLiteral(")\n ") + mw("DCT_MOT_CONFIGURE_BACKUP"));
    }
    w.onDatabaseSizeWarning(m_folder.file(QStringLiteral("missing.db")), MainWindow::kMaxDatabaseSize);

    // Chosen through the load command, the warning comes first; this file then cannot be used.
    m_script.acknowledged.clear();
    m_script.files.push_back(m_folder.file(QStringLiteral("big_1610612736.db")));
    ASSERT_TRUE(checkedAfter([&] { w.onLoadDataBase(); }));
    EXPECT_EQ(m_script.acknowledged.size(), 1);
    EXPECT_EQ(m_script.criticals.size(), 1);
}

TEST_F(DatabaseCommandsTest, ImportIsRefusedFromOneGibibyteOnWithTheBackupAndPurgeOffer)
{
    MainWindow& w = window();
    QSignalSpy imports(&w, &MainWindow::loadKelvo3DB);
    const QStringList files{QStringLiteral("/tmp/controller.db")};
    w.onLoadKelvo3DB(files);
    ASSERT_EQ(imports.count(), 1);
    EXPECT_EQ(imports.first().first().toStringList(), files);

    // The loaded database grows to the limit.
    apptest::growDatabasePages(loaded(), 1073741824);
    // No, then Yes with no backup file chosen: the import is not done either way, and the user is told so.
    m_script.yesAnswers = {false, true};
    w.onLoadKelvo3DB(files);
    w.onLoadKelvo3DB(files);
    EXPECT_EQ(imports.count(), 1);
    ASSERT_EQ(m_script.questions.size(), 2);
    EXPECT_EQ(m_script.questions.first(), mw("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ") + mw("DCT_MOT_DB_FILE_IS")
                                              + QStringLiteral(" 1024.0") + mw("DCT_MOT_MEGA_BYTES") + QLatin1Char('\n')
                                              + mw("DCT_MOT_AUTHORIZED_LIMIT_IS") + QStringLiteral(" 1024.0")
                                              + mw("DCT_MOT_MEGA_BYTES") + QLatin1Char('\n')
                                              + mw("DCT_MOT_BACKUP_AND_PURGE_QUESTION"));
    const QString notDone = mw("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ")
                            + QCoreApplication::translate("DatabaseSizeGate", "DCT_MOT_IMPORT_NOT_DONE");
    EXPECT_EQ(m_script.acknowledged, QStringList({notDone, notDone}));
    // Only the accepted offer asks where the backup goes (none chosen here: nothing is copied).
    ASSERT_EQ(m_script.fileDialogs.size(), 1);
    EXPECT_TRUE(m_script.fileDialogs.first().startsWith(mw("DCT_MOT_BACKUP") + QStringLiteral(" Database (*.db) ")));
}

TEST_F(DatabaseCommandsTest, BackupCopiesTheLoadedFileAndThePurgeEmptiesItAfterwards)
{
    MainWindow& w = window();
    apptest::runSql(loaded(), {QStringLiteral("INSERT INTO Factory_table VALUES ('f', '')"),
                               QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum, res_cUniqueIdentifier, res_date) VALUES ('a', 'b', 1, 7, "
                                              "'2024-01-01T00:00:00')"),
                               QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resNum) VALUES "
                                              "('a', 1)")});
    const QString backup = m_folder.file(QStringLiteral("backup.db"));
    m_script.files.push_back(backup);
    BackupDBThread* thread = Datas::getInstance()->getBackupDBThread();
    w.createDatasBackup();
    // (the thread itself is waited for: a signal spy may not be used by the emitting thread and this one at once)
    ASSERT_TRUE(thread->wait(20000));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Result_table");
    EXPECT_EQ(apptest::selectColumn(backup, count).value(0).toInt(), 1);
    EXPECT_EQ(apptest::selectColumn(loaded(), count).value(0).toInt(), 1);
    EXPECT_TRUE(eventually([&] { return w.findChildren<LoadingWheel*>().isEmpty(); }));

    const QString purged = m_folder.file(QStringLiteral("purged.db"));
    thread->setBackupParameters(purged, true);
    // The purge is told as the windows hear it: Datas relays the thread's signal queued, so that the spy records it
    // on this thread (a spy on the thread's own signal would record it on the thread).
    QSignalSpy purges(Datas::getInstance(), &Datas::dataBaseChange);
    thread->start();
    ASSERT_TRUE(thread->wait(20000));
    ASSERT_TRUE(purges.count() > 0 || purges.wait(20000));
    EXPECT_EQ(purges.count(), 1);
    EXPECT_EQ(apptest::selectColumn(purged, count).value(0).toInt(), 1);
    for (const char* table : {"Result_table", "Tools_table"})
        EXPECT_EQ(apptest::selectColumn(loaded(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                      .value(0)
                      .toInt(),
                  0)
            << table;
    EXPECT_EQ(apptest::selectColumn(loaded(), QStringLiteral("SELECT COUNT(*) FROM Factory_table")).value(0).toInt(),
              1);
}

TEST_F(DatabaseCommandsTest, BackupAndLoadOpenInTheDataFolderAndTheBackupTellsHowItEnded)
{
    MainWindow& w = window();
    w.onLoadDataBase();
    w.createDatasBackup();
    ASSERT_EQ(m_script.fileDialogPlaces.size(), 2);
    EXPECT_EQ(m_script.fileDialogPlaces.at(0), AppFolders::dataBasesFolder() + QLatin1Char('/'));
    const QFileInfo proposed(m_script.fileDialogPlaces.at(1));
    EXPECT_EQ(proposed.absolutePath(), AppFolders::dataFolder() + QStringLiteral("/Backup"));
    EXPECT_TRUE(proposed.dir().exists());
    EXPECT_TRUE(proposed.fileName().startsWith(QStringLiteral("datas_")));
    for (const QString& place : m_script.fileDialogPlaces)
        EXPECT_FALSE(place.startsWith(QCoreApplication::applicationDirPath() + QLatin1Char('/')))
            << place.toStdString();
    EXPECT_EQ(m_script.boxCount(), 0);

    BackupDBThread* thread = Datas::getInstance()->getBackupDBThread();
    const struct Case {
        QString destination;
        bool written;
    } cases[] = {{proposed.filePath(), true}, {m_folder.file(QStringLiteral("no/such/folder/backup.db")), false}};
    for (const Case& c : cases) {
        m_script.criticals.clear();
        m_script.informations.clear();
        m_script.files.push_back(c.destination);
        w.createDatasBackup();
        // (see BackupCopiesTheLoadedFileAndThePurgeEmptiesItAfterwards)
        ASSERT_TRUE(thread->wait(20000));
        ASSERT_TRUE(eventually([&] { return m_script.boxCount() > 0; })) << c.destination.toStdString();
        EXPECT_EQ(QFileInfo::exists(c.destination), c.written);
        const QStringList& told = c.written ? m_script.informations : m_script.criticals;
        ASSERT_EQ(told.size(), 1) << c.destination.toStdString();
        EXPECT_EQ(m_script.boxCount(), 1);
        const char* key = c.written ? "DCT_MOT_BACKUP_WRITTEN_PERCENT1" : "DCT_MOT_BACKUP_FAILED_PERCENT1";
        EXPECT_EQ(told.first(), mw("DCT_MOT_BACKUP") + QStringLiteral(": ") + mw(key).arg(c.destination));
    }
}

TEST_F(DatabaseCommandsTest, ArchiveMenuListsNewestFirstWithoutTheExtension)
{
    const QString folder = m_folder.file(QStringLiteral("archives"));
    QDir().mkpath(folder);
    for (const char* name : {"Archive_datas_01_02_2024_10_00_00.db", "plain.db", "Archive_datas_15_03_2024_09_30_00.db",
                             "Archive_line2_31_12_2023_23_59_59.db", "notes.txt"})
        shelltest::writeFile(folder + QLatin1Char('/') + QLatin1String(name), QByteArray("x"));
    ParamOptnDbArchive parameters;
    parameters.m_sArchiveDirectory = folder;
    m_prompts->setArchiveParameters(&parameters);

    MainWindow& w = window();
    w.onMenuArchiveAboutToShow();
    w.onMenuArchiveAboutToShow();
    QStringList texts;
    for (QAction* action : w.form()->menuLoadArchive->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Archive_datas_15_03_2024_09_30_00", "Archive_datas_01_02_2024_10_00_00",
                                  "Archive_line2_31_12_2023_23_59_59", "plain"}));

    // An entry opens its file from the archive folder (here one that is no database).
    ASSERT_TRUE(checkedAfter([&] { w.form()->menuLoadArchive->actions().last()->trigger(); }));
    ASSERT_EQ(m_script.criticals.size(), 1);
    EXPECT_TRUE(m_script.criticals.first().endsWith(folder + QStringLiteral("/plain.db")));
}

TEST_F(DatabaseCommandsTest, ALoadedCurrentDatabaseJoinsTheRecentFilesAndAnArchiveDoesNot)
{
    MainWindow& w = window();
    const QString other = currentFile(QStringLiteral("other.db"));
    const QString archive = currentFile(QStringLiteral("archive.db"));
    ASSERT_TRUE(Datas::setDbType(archive, TYPE_DATABASE_ARCHIVE));

    ASSERT_TRUE(loadsAfter([&] { EXPECT_TRUE(w.loadBackupDB(other)); }));
    EXPECT_EQ(loaded(), other);
    EXPECT_EQ(Settings::getInstance()->getRecentFiles(), QStringList{other});
    ASSERT_EQ(w.recentFileActions().size(), 1);
    EXPECT_EQ(w.recentFileActions().first()->text(), other);
    EXPECT_TRUE(w.form()->menuRecentFile->actions().contains(w.recentFileActions().first()));

    ASSERT_TRUE(loadsAfter([&] { EXPECT_TRUE(w.loadBackupDB(archive)); }));
    EXPECT_EQ(loaded(), archive);
    EXPECT_EQ(Settings::getInstance()->getRecentFiles(), QStringList{other});
    EXPECT_EQ(w.recentFileActions().size(), 1);

    // The default database is remembered as the last one, not as a recent file.
    ASSERT_TRUE(loadsAfter([&] { w.onLoadDefaultDatabase(); }));
    EXPECT_EQ(loaded(), defaultPath());
    EXPECT_EQ(Settings::getInstance()->getRecentFiles(), QStringList{other});
    EXPECT_TRUE(eventually([&] { return w.findChildren<LoadingWheel*>().isEmpty(); }));
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();
}

TEST_F(DatabaseCommandsTest, OlderVersionsFrom1005AreUpdatedThroughACopyAndOlderOnesConverted)
{
    MainWindow& w = window();
    const int current = versionOf(defaultPath());
    for (int version : {1005, 1006, 1007, 1008}) {
        const QString file = m_folder.file(QStringLiteral("user_%1.db").arg(version));
        resultsFile(file, version);
        ASSERT_TRUE(loadsAfter([&] { EXPECT_TRUE(w.loadBackupDB(file)); })) << version;
        EXPECT_EQ(versionOf(file), current) << version;
        EXPECT_EQ(loaded(), file) << version;
        EXPECT_EQ(controllerNames(file), QStringList{"line 7"}) << version;
    }
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();

    // Too old for the steps: a fresh database, shown before the import of the old one starts.
    const QString old = m_folder.file(QStringLiteral("user_1004.db"));
    resultsFile(old, 1004);
    EXPECT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(old)); }));
    ASSERT_EQ(m_script.acknowledged.size(), 1);
    const QString fresh = m_script.acknowledged.first().section(QLatin1Char('\n'), 1);
    EXPECT_EQ(m_script.acknowledged.first(),
              mw("DCT_MOT_UPDATE") + QStringLiteral(": ") + mw("DCT_MOT_UPDATE_BACKUP") + QLatin1Char('\n') + fresh);
    EXPECT_TRUE(fresh.endsWith(QStringLiteral("/Backup/user_1004_Updated.db"))) << fresh.toStdString();
    // Over the window it was asked from.
    EXPECT_EQ(m_script.boxParents.value(0), &w);
    EXPECT_EQ(m_manager.opened, old);
    EXPECT_EQ(m_manager.started, 1);
    // Whether the import can take the file is asked by the file's check, off the window's thread.
    EXPECT_NE(m_manager.askedOn.load(), nullptr);
    EXPECT_NE(m_manager.askedOn.load(), QThread::currentThread());
    EXPECT_EQ(loaded(), fresh);
    EXPECT_EQ(versionOf(old), 1004);
    LoaderWindow::deleteInstance();
}

// A cancel of a running conversion stands the abort wait dialog over the window (once, however often the user
// stops) until the import reports its end; then the dialog and the import's threads are gone. Idle, a cancel
// shows nothing.
TEST_F(DatabaseCommandsTest, ACancelledConversionShowsTheAbortWheelUntilItsEnd)
{
    MainWindow& w = window();
    // The hook that holds the conversion at its controller (below) waits on these from the import's thread: they
    // outlive the manager, which joins that thread, on every road out of the test.
    QSemaphore atController;
    QSemaphore goOn;
    TransferManagerOldDatabase manager;
    w.setOldDatabaseManager(&manager);
    const QString old = m_folder.file(QStringLiteral("user_old.db"));
    const oldtest::OldDatabaseFile file(old, oldtest::schemaBefore1005());
    file.insert(QStringLiteral("Controllers_table"), oldtest::schemaBefore1005().at(3).second,
                {"F1", "L1", "W1", "00:0A:0B:0C:0D:0E", "SA", "Press A", "10.0.0.1", 2, "1.5.0", false});

    manager.onCancel();
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());

    // The conversion is held at its controller until the cancels have been made: it runs then, however soon a
    // fast machine would have converted so small a file.
    QObject::connect(
        manager.transfer(), &Transfer::sg_connectionAck, manager.transfer(),
        [&] {
            atController.release();
            goOn.acquire();
        },
        Qt::DirectConnection);
    struct LetGo {
        QSemaphore& held;
        ~LetGo() { held.release(1000); }
    } letGo{goOn};
    QSignalSpy ended(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
    ASSERT_TRUE(checkedAfter([&] { ASSERT_TRUE(w.loadBackupDB(old)); }));
    ASSERT_TRUE(atController.tryAcquire(1, 30000));
    ASSERT_TRUE(manager.isRunning());
    manager.onCancel();
    manager.onCancel();
    const QList<LoadingWheel*> wheels = w.findChildren<LoadingWheel*>();
    ASSERT_EQ(wheels.size(), 1);
    const QPointer<LoadingWheel> wheel = wheels.first();
    EXPECT_TRUE(wheel->isVisible());
    EXPECT_EQ(wheel->messageLabel()->text(), QCoreApplication::translate("QObject", "DCT_MOT_ABORT"));
    EXPECT_FALSE(wheel->abortButton()->isVisibleTo(wheel));

    goOn.release(1000);
    ASSERT_TRUE(ended.count() > 0 || ended.wait(30000));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_TRUE(wheel.isNull());
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());
    EXPECT_TRUE(manager.context()->isCanceled());
    EXPECT_TRUE(eventually([&] {
        return !manager.isRunning() && !manager.storageThread()->isRunning()
               && !manager.transfer()->thread()->isRunning();
    }));
    w.setOldDatabaseManager(&m_manager);
    LoaderWindow::deleteInstance();
}

TEST_F(DatabaseCommandsTest, AnOldDefaultDatabaseIsCheckedBeforeAnythingIsMoved)
{
    MainWindow& w = window();
    const QString other = currentFile(QStringLiteral("other.db"));
    ASSERT_TRUE(loadsAfter([&] { w.loadBackupDB(other); }));
    resultsFile(defaultPath(), 1004);

    m_manager.setAnswers(false, true);
    ASSERT_TRUE(checkedAfter([&] { w.onLoadDefaultDatabase(); }));
    ASSERT_EQ(m_script.criticals.size(), 1);
    EXPECT_EQ(versionOf(defaultPath()), 1004);
    EXPECT_EQ(controllerNames(defaultPath()), QStringList{"line 7"});
    EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("datasOld_*")).isEmpty());
    EXPECT_EQ(loaded(), other);

    m_manager.setAnswers(true, true);
    ASSERT_TRUE(checkedAfter([&] { w.onLoadDefaultDatabase(); }));
    const QStringList aside = filesIn(dataBases(), QStringLiteral("datasOld_*"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(m_manager.opened, dataBases(aside.first()));
    EXPECT_EQ(controllerNames(dataBases(aside.first())), QStringList{"line 7"});
    EXPECT_EQ(loaded(), defaultPath());
    EXPECT_EQ(versionOf(defaultPath()), versionOf(Datas::templateDataBasePath()));
    LoaderWindow::deleteInstance();
}

// File > Load database checks the chosen file read-only first: one that holds triggers or views of its own (one
// that would delete every result of the next transfer, one whose endless statement would run on the update of
// an old file) is refused with a box that names them once its check has ended, and stays as it was; the loaded
// database stays.
TEST_F(DatabaseCommandsTest, AFileWithTriggersOfItsOwnIsRefusedWithTheReasonAndLeftAsItWas)
{
    MainWindow& w = window();
    const struct {
        const char* name;
        int version;
        const char* statement;
        const char* object;
    } cases[] = {
        {"deletes the results of the next transfer", 1009,
         "CREATE TRIGGER wipe AFTER INSERT ON Result_table BEGIN DELETE FROM Result_table; END", "trigger wipe"},
        {"endless on the update of an old file", 1006,
         "CREATE TRIGGER endless AFTER UPDATE ON BDDVersion_table BEGIN %1; END", "trigger endless"},
    };
    for (const auto& c : cases) {
        m_script.criticals.clear();
        const QString file = m_folder.file(QStringLiteral("outside_%1.db").arg(c.version));
        resultsFile(file, c.version);
        apptest::runSql(file, {QString::fromLatin1(c.statement).arg(apptest::StartedStatements::endless())});
        const apptest::FileState before = apptest::fileState(file);
        apptest::StartedStatements::take();
        EXPECT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(file)); })) << c.name;
        EXPECT_EQ(apptest::StartedStatements::take(), 0) << c.name << ": the file's statement ran";
        EXPECT_EQ(m_script.criticals, QStringList{mw("DCT_MOT_CANT_LOAD_DATABASE") + QStringLiteral(": ")
                                                  + mw("DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS").arg(file)
                                                  + QLatin1Char('\n') + QLatin1String(c.object)})
            << c.name;
        QTest::qWait(50);
        EXPECT_EQ(loaded(), defaultPath()) << c.name;
        EXPECT_TRUE(apptest::fileState(file) == before) << c.name;
        EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup")))) << c.name;
    }
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());
}

// An old database whose version record makes no version (a negative number, a text, a fraction or a blob where a
// number goes, a number beyond one digit) is refused with that reason once its check
// has ended, neither updated nor converted, and left as it was; the loaded database stays.
TEST_F(DatabaseCommandsTest, AnOldFileWithoutAVersionIsRefusedWithTheReasonAndLeftAsItWas)
{
    MainWindow& w = window();
    const char* const versions[] = {
        "UPDATE BDDVersion_table SET vers_fourthDigit = -1",
        "UPDATE BDDVersion_table SET vers_firstDigit = -1",
        "UPDATE BDDVersion_table SET vers_thirdDigit = 'x'",
        "UPDATE BDDVersion_table SET vers_firstDigit = 1.5",
        "UPDATE BDDVersion_table SET vers_fourthDigit = x'04'",
        "UPDATE BDDVersion_table SET vers_firstDigit = 0, vers_fourthDigit = 12",
    };
    int index = 0;
    for (const char* version : versions) {
        SCOPED_TRACE(version);
        const QString file = m_folder.file(QStringLiteral("noVersion%1.db").arg(index++));
        const oldtest::OldDatabaseFile old(file, oldtest::schemaBefore1005());
        apptest::runSql(file, {QLatin1String(version)});
        const apptest::FileState before = apptest::fileState(file);
        m_script.criticals.clear();
        m_script.acknowledged.clear();
        ASSERT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(file)); }));
        EXPECT_EQ(m_script.criticals, QStringList{mw("DCT_MOT_CANT_LOAD_DATABASE") + QStringLiteral(": ")
                                                  + mw("DCT_MOT_DB_PERCENT1_MAKES_NO_VERSION").arg(file)});
        EXPECT_TRUE(m_script.acknowledged.isEmpty());
        EXPECT_EQ(m_manager.started, 0);
        EXPECT_EQ(loaded(), defaultPath());
        EXPECT_TRUE(apptest::fileState(file) == before);
        EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup"))));
    }
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());
}

// A file beside a journal that cannot be its own (another file's, left under its name) is refused with that reason
// and the journal named; neither file is changed, and the loaded database stays.
TEST_F(DatabaseCommandsTest, AFileBesideAJournalNotItsOwnIsRefusedWithTheReasonAndLeftAsItWas)
{
    MainWindow& w = window();
    const QString file = m_folder.file(QStringLiteral("line.db"));
    apptest::copyTemplate(file);
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    apptest::runSql(other, {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other')")});
    apptest::crashedTransaction(other, m_folder.file(QStringLiteral("crashed.db")), file + QStringLiteral("-journal"));
    const apptest::FileState before = apptest::fileState(file);
    const apptest::FileState journalBefore = apptest::fileState(file + QStringLiteral("-journal"));
    ASSERT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(file)); }));
    EXPECT_EQ(m_script.criticals,
              QStringList{mw("DCT_MOT_CANT_LOAD_DATABASE") + QStringLiteral(": ")
                          + mw("DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_NOT_ITS_OWN").arg(file, file + "-journal")});
    EXPECT_EQ(loaded(), defaultPath());
    EXPECT_TRUE(apptest::fileState(file) == before);
    EXPECT_TRUE(apptest::fileState(file + QStringLiteral("-journal")) == journalBefore);
}

TEST_F(DatabaseCommandsTest, UnusableFilesAndFailedLoadsShowTheErrorBoxExceptForAFailedImport)
{
    MainWindow& w = window();
    const QString broken = m_folder.file(QStringLiteral("broken.db"));
    shelltest::writeFile(broken, QByteArray("not a database"));
    EXPECT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(broken)); }));
    w.onUserDBLoaded(false, QStringLiteral("/x/failed.db"));
    QObject::connect(&m_manager, &TransferManagerOldDatabase::sg_userDBLoaded, &w, &MainWindow::onUserDBLoaded);
    emit m_manager.sg_userDBLoaded(false, QStringLiteral("/x/import.db"));
    const QString box = mw("DCT_MOT_CANT_LOAD_DATABASE") + QStringLiteral(": ") + mw("DCT_MOT_CANT_LOAD_DATABASE")
                        + QLatin1Char('\n');
    EXPECT_EQ(m_script.criticals, (QStringList{box + broken, box + QStringLiteral("/x/failed.db")}));
    m_script.files.push_back(QString());
    w.onLoadDataBase();
    EXPECT_EQ(m_script.criticals.size(), 2);
}

// The configuration dialog as the user leaves it: accepted with new values, or cancelled.
class ArchiveDialogWindow : public MainWindow {
public:
    int answer = 0;
    void openArchiveDialog(DbArchiveConfigurationDialog* dialog) override
    {
        dialog->findChild<QCheckBox*>(QStringLiteral("cbActivateArchiveTrigger"))->click();
        auto* keep = dialog->findChild<QLineEdit*>(QStringLiteral("edMonthKeep"));
        keep->setText(QStringLiteral("3"));
        emit keep->editingFinished();
        dialog->done(answer);
    }
};

TEST_F(DatabaseCommandsTest, ArchiveConfigurationIsStoredOnlyWhenAccepted)
{
    ArchiveDialogWindow w;
    w.setPrompts(m_prompts.get());
    w.onDatabaseArchiveConfiguration();
    EXPECT_FALSE(m_prompts->archiveParameters().m_bActivateEnableTrigger);
    EXPECT_EQ(m_prompts->archiveParameters().m_uiResultKeep, 6u);

    w.answer = 1;
    w.onDatabaseArchiveConfiguration();
    EXPECT_TRUE(m_prompts->archiveParameters().m_bActivateEnableTrigger);
    EXPECT_EQ(m_prompts->archiveParameters().m_uiResultKeep, 3u);
    ParamOptnDbArchive stored;
    ASSERT_TRUE(ParamOptnDbArchive::loadFromSettings(Settings::getInstance(), stored));
    EXPECT_TRUE(stored.m_bActivateEnableTrigger);
    EXPECT_EQ(stored.m_uiResultKeep, 3u);
    EXPECT_EQ(stored.m_uiResultArchive, 12u);
}

// A file of a newer schema version than this program reads is refused with both versions once its check, on a
// worker, has ended, and left as it was; the loaded database stays.
TEST_F(DatabaseCommandsTest, AFileOfANewerVersionIsRefusedWithItsVersionAndTheNewestRead)
{
    MainWindow& w = window();
    const QString file = m_folder.file(QStringLiteral("newer.db"));
    resultsFile(file, 1010);
    const apptest::FileState before = apptest::fileState(file);
    EXPECT_TRUE(checkedAfter([&] {
        EXPECT_TRUE(w.loadBackupDB(file));
        // The command only starts the check: the file is read on the check's worker, under the wait wheel.
        EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w.findChildren<LoadingWheel*>().size(), 1);
    }));
    EXPECT_EQ(m_script.criticals, QStringList{mw("DCT_MOT_CANT_LOAD_DATABASE") + QStringLiteral(": ")
                                              + mw("DCT_MOT_DB_PERCENT1_VERSION_PERCENT2_NEWEST_PERCENT3")
                                                    .arg(file, QStringLiteral("1.0.1.0"), QStringLiteral("1.0.0.9"))});
    QTest::qWait(50);
    EXPECT_EQ(loaded(), defaultPath());
    EXPECT_TRUE(apptest::fileState(file) == before);
    EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("Backup"))));
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());
}

// A file that another program holds locked (the sqlite3 program in an exclusive transaction), chosen through File >
// Load database or from the recent files: the check waits for the lock off the GUI thread, whose timers go on
// firing meanwhile, and then the box says the file is locked. Once the other program has let go, the same file
// loads.
TEST_F(DatabaseCommandsTest, AFileLockedByAnotherProgramIsWaitedForOffTheWindowAndNamedLocked)
{
    apptest::BusyTimeoutScope busy(4000);
    const QString recent = currentFile(QStringLiteral("recent.db"));
    ASSERT_TRUE(Settings::getInstance()->addRecentFile(recent));
    MainWindow& w = window();
    ASSERT_EQ(w.recentFileActions().size(), 1);
    // The entry of a recent file, looked for when it is chosen: a file that loads makes the menu's entries anew.
    const auto chooseRecent = [&](const QString& file) {
        QAction* chosen = nullptr;
        for (QAction* action : w.recentFileActions())
            if (action->text() == file)
                chosen = action;
        ASSERT_NE(chosen, nullptr) << file.toStdString();
        chosen->trigger();
    };
    const struct {
        const char* name;
        QString file;
        std::function<void(const QString&)> command;
    } cases[] = {
        {"File > Load database", currentFile(QStringLiteral("locked.db")),
         [&](const QString& file) { EXPECT_TRUE(w.loadBackupDB(file)); }},
        {"Recent files", recent, chooseRecent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = loaded();
        m_script.criticals.clear();
        ExclusiveLock lock(c.file);
        ASSERT_TRUE(lock.held()) << lock.said();

        WindowTicks ticks;
        // A wait on the window would hold back its ticks and the command's return until it had given up on the
        // lock: the window ticks, and the command returns, while nothing is told yet.
        bool tickedDuringTheWait = false;
        ticks.after(1, [&] { tickedDuringTheWait = m_script.criticals.isEmpty(); });
        c.command(c.file);
        EXPECT_TRUE(m_script.criticals.isEmpty()) << "the command returns before the wait ends";
        EXPECT_EQ(w.findChildren<LoadingWheel*>().size(), 1);
        ASSERT_TRUE(eventually([&] { return !m_script.criticals.isEmpty(); }));
        ticks.stop();
        EXPECT_GE(ticks.elapsed(), 3500) << "the busy time-out was waited for";
        EXPECT_TRUE(tickedDuringTheWait) << ticks.count() << " ticks";
        EXPECT_EQ(m_script.criticals, QStringList{mw("DCT_MOT_CANT_LOAD_DATABASE") + QStringLiteral(": ")
                                                  + mw("DCT_MOT_DB_PERCENT1_IS_LOCKED").arg(c.file)});
        EXPECT_TRUE(eventually([&] { return w.findChildren<LoadingWheel*>().isEmpty(); }));
        EXPECT_EQ(loaded(), before);

        ASSERT_TRUE(lock.release());
        m_script.criticals.clear();
        ASSERT_TRUE(loadsAfter([&] { c.command(c.file); }));
        EXPECT_EQ(loaded(), c.file);
        EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();
    }
}

// A file that another program holds (the sqlite3 program, for as long as the test looks) is told on the load's wait
// wheel while its lock is waited for, not only when the wait has ended; once the program lets go, the file loads.
TEST_F(DatabaseCommandsTest, AFileHeldByAnotherProgramIsToldOnTheWaitWheelWhileItIsWaitedFor)
{
    apptest::BusyTimeoutScope busy(600000);
    MainWindow& w = window();
    const QString file = currentFile(QStringLiteral("held.db"));
    ExclusiveLock lock(file);
    ASSERT_TRUE(lock.held()) << lock.said();
    EXPECT_TRUE(w.loadBackupDB(file));
    const QString waiting = QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_WAITING_FOR_LOCKED_DATABASE");
    const auto wheelSays = [&w] {
        const QList<LoadingWheel*> wheels = w.findChildren<LoadingWheel*>();
        return wheels.size() == 1 ? wheels.at(0)->messageLabel()->text() : QString();
    };
    EXPECT_TRUE(eventually([&] { return wheelSays() == waiting; })) << wheelSays().toStdString();
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(lock.release());
    EXPECT_TRUE(eventually([&] { return loaded() == file && w.findChildren<LoadingWheel*>().isEmpty(); }));
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();
}

// The end of a load of a file that is not the one loaded reads that file's type off the window: while another
// program locks the file, the window goes on answering; once the lock is gone the type is read and a current
// database joins the recent files.
TEST_F(DatabaseCommandsTest, TheTypeOfAnotherLoadedFileIsReadOffTheWindow)
{
    apptest::BusyTimeoutScope busy(4000);
    MainWindow& w = window();
    const QString file = currentFile(QStringLiteral("other.db"));
    ExclusiveLock lock(file);
    ASSERT_TRUE(lock.held()) << lock.said();

    WindowTicks ticks;
    w.onUserDBLoaded(true, file);
    // The lock is let go only after the load's end has returned: a read of the type on the window would have
    // waited one busy time-out for it.
    if (!kSanitizedBuild) {
        EXPECT_LT(ticks.elapsed(), GenericDataBase::busyTimeoutMs()) << "the end of the load returns at once";
    }
    EXPECT_TRUE(w.recentFileActions().isEmpty());
    // The window lets the lock go once it has gone on ticking with the lock held: a read of the type on the window
    // keeps those ticks back until it has given up on the lock.
    bool readBeforeTheLockWent = true;
    ticks.after(25, [&] {
        readBeforeTheLockWent = !w.recentFileActions().isEmpty();
        EXPECT_TRUE(lock.release());
    });
    ASSERT_TRUE(eventually([&] { return !w.recentFileActions().isEmpty(); }));
    ticks.stop();
    EXPECT_FALSE(readBeforeTheLockWent);
    EXPECT_EQ(Settings::getInstance()->getRecentFiles(), QStringList{file});
    ASSERT_EQ(w.recentFileActions().size(), 1);
    EXPECT_EQ(w.recentFileActions().first()->text(), file);
    EXPECT_EQ(loaded(), defaultPath());
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join(QLatin1Char('|')).toStdString();
}

} // namespace
