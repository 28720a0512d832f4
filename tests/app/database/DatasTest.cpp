#include "DatasFixture.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"

#include "database/BackupDBThread.h"
#include "database/GenericDataBase.h"
#include "database/LoadingDBThread.h"
#include "settings/Settings.h"
#include "utils/ThreadJoin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace {

using Datas_ = DatasFixture;

TEST_F(Datas_, LoadingRestoresAMissingDefaultFileFromTheTemplate)
{
    QDir(AppFolders::dataBasesFolder()).removeRecursively();
    Datas* datas = Datas::getInstance();
    EXPECT_EQ(Datas::getInstance(QStringLiteral("/elsewhere/other.db")), datas);
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
    ASSERT_TRUE(datas->loadDataBase());
    ASSERT_TRUE(datas->connectDataBase());
    EXPECT_TRUE(QFileInfo::exists(defaultPath()));
    EXPECT_EQ(datas->getVersion(), 1009);
    EXPECT_EQ(datas->getCurrentDbType(), TYPE_DATABASE_CURRENT);
}

TEST_F(Datas_, MissingFilesAreReportedAndNothingIsCreated)
{
    QDir(AppFolders::dataBasesFolder()).removeRecursively();
    QTemporaryDir noTemplates;
    AppFolders::setResourceFolder(noTemplates.path());
    {
        Datas* datas = Datas::getInstance();
        QSignalSpy errors(datas, &Datas::onError);
        EXPECT_FALSE(datas->loadDataBase());
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toInt(), 1);
        EXPECT_FALSE(QFileInfo::exists(AppFolders::dataBasesFolder()));
        bool created = true;
        EXPECT_FALSE(Datas::createResultDBIfNotExists(created));
        EXPECT_FALSE(created);
        EXPECT_FALSE(QFileInfo::exists(defaultPath()));
    }
    AppFolders::setResourceFolder(QString());
    Datas::deleteInstance();

    // Another configured file that is missing: the default file is restored, the load still fails.
    Datas* datas = Datas::getInstance(m_folder.file(QStringLiteral("other.db")));
    EXPECT_FALSE(datas->loadDataBase());
    EXPECT_TRUE(QFileInfo::exists(defaultPath()));
    EXPECT_FALSE(datas->connectDataBase());
}

TEST_F(Datas_, AUserFileThatIsNoDatabaseLeavesTheLoadedOneInPlace)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    const QString junk = m_folder.file(QStringLiteral("junk.db"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'j'));
    file.close();
    QSignalSpy errors(datas, &Datas::onError);
    EXPECT_FALSE(datas->loadUserDataBase(junk));
    EXPECT_FALSE(datas->loadUserDataBase(m_folder.file(QStringLiteral("absent.db"))));
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(0).at(0).toInt(), 5);
    EXPECT_EQ(errors.at(0).at(1).toString(), QString());
    EXPECT_EQ(errors.at(1).at(0).toInt(), 1);
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("F")});
}

TEST_F(Datas_, ABackgroundLoadSwitchesEveryThreadToTheNewFile)
{
    Datas* datas = loaded();
    const QString user = m_folder.file(QStringLiteral("user.db"));
    apptest::copyTemplate(user);
    apptest::runSql(user, {QStringLiteral("INSERT INTO Factory_table VALUES ('UserFactory', '')")});
    QSignalSpy loadedSpy(datas, &Datas::userDBLoaded);
    QSignalSpy changes(datas, &Datas::dataBaseChange);
    datas->loadUserDataBaseInBackground(user);
    ASSERT_TRUE(loadedSpy.wait(20000));
    EXPECT_TRUE(loadedSpy.at(0).at(0).toBool());
    EXPECT_EQ(loadedSpy.at(0).at(1).toString(), user);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(datas->getDatabaseLocation(), user);
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("UserFactory")});
    EXPECT_EQ(datas->getDataBase()->databaseName(), user);

    QStringList seenByWorker;
    QString workerConnection;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        seenByWorker = Datas::getInstance()->getFactoryList();
        workerConnection = Datas::getInstance()->getDataBase()->connectionName();
    }));
    ThreadJoin::markEnd(*worker);
    worker->start();
    ThreadJoin::join(*worker);
    EXPECT_EQ(seenByWorker, QStringList{QStringLiteral("UserFactory")});
    EXPECT_NE(workerConnection, datas->getDataBase()->connectionName());

    // A failed background load reports false and keeps the file.
    datas->loadUserDataBaseInBackground(m_folder.file(QStringLiteral("absent.db")));
    ASSERT_TRUE(loadedSpy.wait(20000));
    EXPECT_FALSE(loadedSpy.at(1).at(0).toBool());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(datas->getDatabaseLocation(), user);
}

TEST_F(Datas_, OpeningClosingAndTheDefaultDatabase)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("Default"), QString()));
    const QString user = m_folder.file(QStringLiteral("user.db"));
    apptest::copyTemplate(user);
    datas->openDataBase(user);
    EXPECT_EQ(datas->getDatabaseLocation(), user);
    EXPECT_TRUE(datas->getFactoryList().isEmpty());
    EXPECT_EQ(datas->setJournalMode(SQLITE_JOURNAL_MODE_TRUNCATE), SQLITE_JOURNAL_MODE_TRUNCATE);
    EXPECT_EQ(datas->getJournalMode(), SQLITE_JOURNAL_MODE_TRUNCATE);
    std::unique_ptr<QSqlTableModel> model(datas->createTableModel());
    ASSERT_NE(model, nullptr);

    QSignalSpy changes(datas, &Datas::dataBaseChange);
    EXPECT_TRUE(datas->loadDefaultDataBase());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("Default")});
    EXPECT_TRUE(datas->closeDataBase());
    EXPECT_EQ(datas->createQuery(false), nullptr);
    EXPECT_TRUE(datas->getFactoryList().isEmpty());

    QFile::remove(defaultPath());
    EXPECT_FALSE(datas->loadDefaultDataBase());
    EXPECT_EQ(changes.count(), 2); // also when it fails
    datas->openDataBase(m_folder.file(QStringLiteral("absent.db")));
    EXPECT_EQ(datas->createQuery(false), nullptr);
    EXPECT_EQ(datas->getVersion(), 0);
}

// The GUI thread reads while the storage thread keeps a write transaction open: it sees the last committed
// rows at once, neither failing nor waiting for the commit.
TEST_F(Datas_, TheGuiThreadReadsWhileAWorkerHoldsAWriteTransaction)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("Committed"), QString()));
    QSemaphore holding;
    QSemaphore release;
    std::atomic<bool> workerOk{false};
    std::unique_ptr<QThread> storage(QThread::create([&] {
        Datas* shared = Datas::getInstance();
        QSqlDatabase* db = shared->getDataBase();
        bool ok = db->transaction();
        {
            std::unique_ptr<QSqlQuery> insert(shared->createQuery(false));
            ok = ok && insert->prepare(QStringLiteral("INSERT INTO Factory_table VALUES (:n, '')"));
            for (int i = 0; ok && i < 500; ++i) {
                insert->bindValue(QStringLiteral(":n"), QStringLiteral("Pending%1").arg(i));
                ok = insert->exec();
            }
        }
        holding.release();
        release.acquire();
        workerOk = ok && db->commit();
    }));
    storage->start();
    holding.acquire();
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("Committed")});
    EXPECT_EQ(datas->controllerCount(), 0);
    release.release();
    storage->wait();
    EXPECT_TRUE(workerOk.load());
    EXPECT_EQ(datas->getFactoryList().size(), 501);
}

// A thread opens its connection while another thread holds a read: the opening's first statements wait for that
// read to end, and the reading thread, which needs the shared object once more before it ends its read, is not
// held up by the opening; so the opening succeeds instead of giving up on a locked database. The file's
// auto-vacuum is made incremental once the reader has opened: the opening sets it full, a write.
TEST_F(Datas_, AThreadOpeningItsConnectionDoesNotHoldUpAReadingThread)
{
    Datas* datas = loaded();
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(datas->addFactory(QLatin1String(name), QString()));
    // The mode as the file's header has it (a read first: the pragma alone tells what the connection last read).
    const auto autoVacuum = [datas] {
        std::unique_ptr<QSqlQuery> pragma(datas->createQuery(false));
        if (!pragma->exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !pragma->next())
            return -1;
        pragma->finish();
        return pragma->exec(QStringLiteral("PRAGMA auto_vacuum")) && pragma->next() ? pragma->value(0).toInt() : -1;
    };
    QSemaphore readerOpened;
    QSemaphore readerReads;
    std::atomic<bool> openerMet{false};
    QSemaphore reading;
    QSemaphore opening;
    QSemaphore openingWaits;
    std::atomic<bool> readerOk{false};
    std::atomic<bool> openerWaited{false};
    std::atomic<int> seenByOpener{0};
    std::string log;
    {
        LogCapture capture;
        std::unique_ptr<QThread> reader(QThread::create([&] {
            Datas* shared = Datas::getInstance();
            std::unique_ptr<QSqlQuery> select(shared->createQuery(false));
            readerOpened.release();
            readerReads.acquire();
            bool ok = select->exec(QStringLiteral("SELECT fact_name FROM Factory_table")) && select->next();
            reading.release();
            opening.acquire();
            // Until the other thread waits for this read in its opening, or has opened without waiting.
            openerWaited = openingWaits.tryAcquire(1, 30000);
            ok = ok && shared->getFactoryList().size() == 3;
            select->finish();
            readerOk = ok;
        }));
        std::unique_ptr<QThread> opener(QThread::create([&] {
            // The opening waits for the read as by its busy time-out, and tells when it meets the lock.
            GenericDataBase::LockWaits waits;
            waits.openingOnly = true;
            waits.steppedAsSQLite = true;
            waits.met = [&] {
                openerMet = true;
                openingWaits.release();
            };
            GenericDataBase::watchLockWaitsOfOpenings(&waits);
            reading.acquire();
            opening.release();
            seenByOpener = Datas::getInstance()->getFactoryList().size();
            GenericDataBase::watchLockWaitsOfOpenings(nullptr);
            openingWaits.release();
        }));
        reader->start();
        readerOpened.acquire();
        {
            std::unique_ptr<QSqlQuery> pragma(datas->createQuery(false));
            EXPECT_TRUE(pragma->exec(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL")));
        }
        EXPECT_EQ(autoVacuum(), 2);
        readerReads.release();
        opener->start();
        reader->wait();
        opener->wait();
        log = capture.text();
    }
    EXPECT_TRUE(openerWaited.load()) << "the opening neither waited for the read nor ended";
    EXPECT_TRUE(openerMet.load()) << "the opening did not meet the read's lock";
    EXPECT_EQ(autoVacuum(), 1);
    EXPECT_TRUE(readerOk.load());
    EXPECT_EQ(seenByOpener.load(), 3);
    EXPECT_EQ(log.find("locked"), std::string::npos) << log;
}

// Writes of the GUI thread while another thread holds a write transaction on its own connection, a kept query's
// read left open on the GUI thread's connection as the transfer leaves its reads: each write waits for the
// commit; held past the busy time-out, each gives false with a warning and leaves nothing of it applied.
TEST_F(Datas_, WritesWaitForAnotherConnectionsTransactionAndReportWhenItOutlastsTheTimeOut)
{
    struct Case {
        const char* what;
        int timeoutMs;
        int holdMs;
        bool stored;
    };
    const Case cases[] = {
        {"held shorter than the time-out", GenericDataBase::kBusyTimeoutMs, 300, true},
        {"held past the time-out", 150, 3000, false},
    };
    Datas* datas = loaded();
    for (const Case& c : cases) {
        apptest::BusyTimeoutScope timeout(c.timeoutMs);
        // Reopened: every connection of the file takes the time-out.
        ASSERT_TRUE(datas->loadUserDataBase(defaultPath()));
        sql({QStringLiteral("DELETE FROM Controllers_table"), QStringLiteral("DELETE FROM Factory_table"),
             QStringLiteral("INSERT INTO Factory_table VALUES ('Old', '')"),
             QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_isWorkgroup) "
                            "VALUES (7, 'line 7', 0)")});
        QSqlQuery* kept = datas->createQuery(true);
        ASSERT_TRUE(kept->exec(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")) && kept->next());
        bool flagged = false;
        bool added = false;
        bool renamed = false;
        std::string log;
        apptest::HeldWriteTransaction storage(c.holdMs);
        {
            LogCapture capture;
            storage.take();
            flagged = datas->setWorkgroupFlag(7, true);
            added = datas->addFactory(QStringLiteral("New"), QString());
            renamed = datas->renameTreeItem(Datas::LEVEL_FACTORY, {QStringLiteral("Old")}, QStringLiteral("Renamed"));
            log = capture.text();
        }
        EXPECT_TRUE(storage.finish()) << c.what;
        EXPECT_EQ(flagged, c.stored) << c.what << " " << log;
        EXPECT_EQ(added, c.stored) << c.what;
        EXPECT_EQ(renamed, c.stored) << c.what;
        EXPECT_EQ(column(QStringLiteral("SELECT ctrl_isWorkgroup FROM Controllers_table")),
                  QVariantList{c.stored ? 1 : 0})
            << c.what;
        QStringList factories;
        for (const QVariant& name : column(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY fact_name")))
            factories << name.toString();
        EXPECT_EQ(factories, c.stored ? QStringList({"Held", "New", "Renamed"}) : QStringList({"Held", "Old"}))
            << c.what;
        for (const char* function : {"setWorkgroupFlag", "addFactory", "changeFactoryName"})
            EXPECT_EQ(log.find(std::string(function) + " SQL Error") != std::string::npos, !c.stored)
                << c.what << " " << function << " " << log;
        EXPECT_EQ(log.find("Warning") != std::string::npos || log.find("WARNING") != std::string::npos, !c.stored)
            << c.what << " " << log;
        datas->releaseQueries();
    }
}

// Start-up opens the results database on the GUI thread and never compacts it, however much of it is free; a
// load on the loading thread compacts the file it switches to when more than a quarter of it is free pages, and
// only then.
TEST_F(Datas_, OnlyALoadOffTheGuiThreadCompactsAndOnlyAFileAQuarterFree)
{
    apptest::leaveFreePages(defaultPath(), 100, 100);
    const apptest::PageCounts atStart = apptest::pageCounts(defaultPath());
    ASSERT_GT(atStart.freeShare(), 0.25);
    Datas* datas = loaded();
    EXPECT_EQ(apptest::pageCounts(defaultPath()).free, atStart.free);

    struct Case {
        const char* what;
        int kept;
        int freed;
        bool compacted;
    };
    const Case cases[] = {{"a tenth free", 180, 20, false}, {"half free", 100, 100, true}};
    QSignalSpy loadedSpy(datas, &Datas::userDBLoaded);
    int i = 0;
    for (const Case& c : cases) {
        const QString user = m_folder.file(QStringLiteral("user%1.db").arg(i++));
        apptest::copyTemplate(user);
        apptest::leaveFreePages(user, c.kept, c.freed);
        const apptest::PageCounts before = apptest::pageCounts(user);
        ASSERT_EQ(before.freeShare() > 0.25, c.compacted) << c.what;
        datas->loadUserDataBaseInBackground(user);
        ASSERT_TRUE(loadedSpy.wait(20000)) << c.what;
        EXPECT_TRUE(loadedSpy.last().at(0).toBool()) << c.what;
        EXPECT_EQ(datas->getDatabaseLocation(), user);
        const apptest::PageCounts after = apptest::pageCounts(user);
        EXPECT_EQ(after.free, c.compacted ? 0 : before.free) << c.what;
        EXPECT_EQ(apptest::selectColumn(user, QStringLiteral("PRAGMA auto_vacuum")), QVariantList{c.compacted ? 1 : 0})
            << c.what;
    }
}

TEST_F(Datas_, TheBackupCopiesTheLoadedFileWithItsProgress)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    BackupDBThread* backup = datas->getBackupDBThread();
    ASSERT_NE(backup, nullptr);
    const QString target = m_folder.file(QStringLiteral("backup.db"));
    backup->setBackupParameters(target);
    QSignalSpy percentages(backup, &BackupDBThread::sendPercentage);
    backup->start();
    // Datas marked the thread's end: what it did is ordered before what follows, for the thread checker too.
    ThreadJoin::join(*backup);
    QCoreApplication::processEvents();
    EXPECT_TRUE(backup->succeeded());
    ASSERT_GE(percentages.count(), 1);
    EXPECT_EQ(percentages.last().at(0).toInt(), 100);
    EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("SELECT fact_name FROM Factory_table")),
              QVariantList{QStringLiteral("F")});
    // Deleting the singleton while a backup copies stops the copy and waits for it: the copy fails, told, and
    // leaves no file. The file is of more than two chunks, and the copy is held at its first percentage (sent
    // after its second chunk, the last still to come) until the singleton's end asks it to stop.
    sql({QStringLiteral("CREATE TABLE Filler (b BLOB)"),
         QStringLiteral("INSERT INTO Filler VALUES (zeroblob(3 * 1024 * 1024))")});
    const QString stopped = m_folder.file(QStringLiteral("backup2.db"));
    backup->setBackupParameters(stopped);
    struct Hold {
        std::atomic<bool> taken{false};
        std::atomic<bool> untilStop{false};
        std::atomic<bool> failed{false};
    };
    const auto hold = std::make_shared<Hold>();
    QObject::connect(
        backup, &BackupDBThread::sendPercentage, backup,
        [hold] {
            if (hold->taken.exchange(true))
                return;
            QElapsedTimer waited;
            waited.start();
            while (!QThread::currentThread()->isInterruptionRequested() && !waited.hasExpired(20000))
                QThread::msleep(1);
            hold->untilStop = QThread::currentThread()->isInterruptionRequested();
        },
        Qt::DirectConnection);
    QObject::connect(
        backup, &BackupDBThread::sg_backupFailed, backup, [hold] { hold->failed = true; }, Qt::DirectConnection);
    backup->start();
    QElapsedTimer started;
    started.start();
    while (!hold->taken && !started.hasExpired(20000))
        QThread::msleep(1);
    ASSERT_TRUE(hold->taken);
    Datas::deleteInstance();
    EXPECT_TRUE(hold->untilStop);
    EXPECT_TRUE(hold->failed);
    EXPECT_EQ(QDir(m_folder.path()).entryList({QStringLiteral("backup2*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A translator that answers every key of the context "Datas" with a prefix, standing for another language.
class PrefixTranslator : public QTranslator {
public:
    explicit PrefixTranslator(QString prefix) : m_prefix(std::move(prefix)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Datas") != 0 || !source || !*source)
            return QString();
        return m_prefix + QString::fromLatin1(source);
    }

private:
    QString m_prefix;
};

TEST_F(Datas_, ColumnLabelsFollowTheLanguage)
{
    Datas* datas = loaded();
    QMap<QString, QString> labels = datas->getAttributeTranslations();
    EXPECT_EQ(labels.size(), 84);
    const struct {
        const char* column;
        const char* label;
    } table[] = {{"ap_tightCode3", "DCT_MOT_IDENTIFIERS_SZ15 3"},
                 {"res_tightCode10", "DCT_MOT_IDENTIFIERS_SZ15 10"},
                 {"ctrl_IP", "DCT_MOT_IP_ADDRESS"},
                 {"res_time", "DCT_MOT_TIME"},
                 {"curve_cSerial", "DCT_MOT_SERIAL_NUMBER"},
                 {"res_markup", ""},
                 {"tools_resNum", "DCT_MOT_RESULTS"},
                 {"curves_selection", "DCT_MOT_MULTI_CURVES_SELECTION"}};
    for (const auto& row : table)
        EXPECT_EQ(labels.value(QString::fromLatin1(row.column), QStringLiteral("?")), QString::fromLatin1(row.label))
            << row.column;

    PrefixTranslator german(QStringLiteral("de:"));
    QCoreApplication::installTranslator(&german);
    QSignalSpy translated(datas, &Datas::attributesTranslated);
    ASSERT_TRUE(datas->initialize());
    translated.clear();
    emit Settings::getInstance()->languageChanged(); // the user picked another language
    Settings::deleteInstance();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(translated.count(), 1);
    labels = datas->getAttributeTranslations();
    EXPECT_EQ(labels.size(), 84);
    EXPECT_EQ(labels.value(QStringLiteral("ap_tightCode3")), QStringLiteral("de:DCT_MOT_IDENTIFIERS_SZ15 3"));
    EXPECT_EQ(labels.value(QStringLiteral("ctrl_factory")), QStringLiteral("de:DCT_MOT_FACTORY"));
    EXPECT_EQ(labels.value(QStringLiteral("res_markup")), QString());
}

TEST_F(Datas_, LastResultNumbersPerTighteningUnit)
{
    Datas* datas = loaded();
    QStringList statements{
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_MAC, ctrl_serial) "
                       "VALUES (7, 'AA', 'S7')"),
        QStringLiteral("INSERT INTO TighteningUnits_table VALUES (7, 1, 'a')"),
        QStringLiteral("INSERT INTO TighteningUnits_table VALUES (7, 2, 'b')"),
        QStringLiteral("INSERT INTO TighteningUnits_table VALUES (8, 1, 'other')")};
    for (int n = 1; n <= 40; ++n)
        statements << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                     "res_cUniqueIdentifier, res_tuID) VALUES ('%1', '0', %1, 7, 1)")
                          .arg(n);
    statements << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                 "res_cUniqueIdentifier, res_tuID) VALUES ('99', '0', 99, 8, 1)");
    sql(statements);
    QMap<int, unsigned int> last{{5, 5}};
    datas->getLastControllerResults(7, last);
    EXPECT_EQ(last, (QMap<int, unsigned int>{{1, 40}, {2, 0}}));
    EXPECT_EQ(datas->getLastControllerResults(QStringLiteral("AA"), QStringLiteral("S7")),
              (QMap<int, unsigned int>{{1, 40}, {2, 0}}));
    datas->getLastControllerResults(3, last);
    EXPECT_TRUE(last.isEmpty());
    last.insert(1, 1);
    sql({QStringLiteral("DROP TABLE TighteningUnits_table")});
    datas->getLastControllerResults(7, last);
    EXPECT_TRUE(last.isEmpty());
}

// A worker adopted by the results database (an archive move, a purge) is asked to stop and waited for before the
// instance and its connections go, also when it has already ended and deleted itself.
TEST_F(Datas_, AdoptedWorkersEndBeforeTheDatabaseCloses)
{
    Datas* datas = Datas::getInstance();
    ASSERT_TRUE(datas->loadDataBase() && datas->connectDataBase());
    std::atomic<bool> inside{false};
    std::atomic<bool> stopped{false};
    std::atomic<int> rows{-1};
    QThread* working = QThread::create([&] {
        inside = true;
        while (!QThread::currentThread()->isInterruptionRequested())
            QThread::msleep(5);
        // Still on its connection while the instance waits for it.
        std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
        if (query && query->exec(QStringLiteral("SELECT count(*) FROM Result_table")) && query->next())
            rows = query->value(0).toInt();
        stopped = true;
    });
    QThread* ended = QThread::create([] {});
    QObject::connect(ended, &QThread::finished, ended, &QObject::deleteLater);
    datas->adoptWorker(working);
    datas->adoptWorker(ended);
    ended->start();
    working->start();
    ASSERT_TRUE(ended->wait(5000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!inside)
        QThread::msleep(1);
    Datas::deleteInstance();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(working->isFinished());
    delete working;
}

} // namespace
