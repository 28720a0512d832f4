// The storage thread run on its own thread, fed through its queue, writing into a results database made from
// the template in a temporary data folder.
#include "../../libKelvo3core/framework/BlockedThread.h"
#include "../../libKelvo3core/framework/FrameworkTestSupport.h"
#include "EventWait.h"
#include "HeldEmission.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"
#include "OtherProgramWrite.h"
#include "SmallDisk.h"
#include "StorageTestSupport.h"

#include "../../libKelvo3core/batterytool/SessionLogRecords.h"

#include "database/HeldFileWait.h"
#include "database/LoadingDBThread.h"
#include "database/StorageStatements.h"
#include "paths/AppFolders.h"
#include "database/StoredForms.h"

#include "storage/QueuedResults.h"
#include "storage/ResultCRC.h"
#include "storage/StorageStack.h"
#include "storage/StorageThread.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlError>
#include <QUuid>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace storagethreadtest {

using namespace storagetest;

namespace {

class StorageRun : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        m_thread.setStorageStack(&m_stack);
        m_thread.setTransferContext(&m_context);
    }
    void TearDown() override
    {
        m_thread.wait();
        DatasFixture::TearDown();
    }
    // Pushes the objects, marks the transfer finished, runs the thread to its end and delivers its queued calls.
    void runWith(const QList<StorageObject>& objects)
    {
        m_context.setTransferFinished(false);
        m_context.setRetrievedFinished(false);
        for (const StorageObject& o : objects)
            m_stack.push(o);
        m_context.setTransferFinished(true);
        m_thread.start();
        ASSERT_TRUE(m_thread.wait(30000));
        QCoreApplication::processEvents();
    }
    int rows(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // Runs work on a connection of its own to the results database (as the transfer's) that waits for no lock.
    static void withOtherConnection(const std::function<void(QSqlQuery&)>& work)
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            work(query);
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Queues a unit of that many curves and starts the thread on it: it stays busy with them for a while.
    void startOnCurves(int count)
    {
        m_context.setTransferFinished(false);
        m_stack.push(object(9, QByteArray(), 1, 1));
        for (int i = 1; i <= count; ++i)
            m_stack.push(object(21, curve(guidHex(0xC0000 + i, 0, 0, 1), guidHex(i, 0, 0, 1)), 1, 1));
        m_thread.start();
    }
    // Whether the connection of the query (one that waits for no lock) gets the write lock at once; it gives the
    // lock back at once.
    static bool writeLockFree(QSqlQuery& query)
    {
        const bool free = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (free)
            query.exec(QStringLiteral("ROLLBACK"));
        return free;
    }
    // Asks for the write lock until it is free, or taken (by the thread), as asked; false when still not after 10 s.
    static bool untilWriteLock(QSqlQuery& query, bool free)
    {
        QElapsedTimer timer;
        timer.start();
        while (writeLockFree(query) != free) {
            if (timer.hasExpired(10000))
                return false;
        }
        return true;
    }
    // The controller "ctrl" at 10.0.0.1 with a unit of two results.
    static QList<StorageObject> twoResultsOfOneUnit()
    {
        return {object(23, QByteArrayLiteral("10.0.0.1"), -1, -1),
                object(1, QByteArrayLiteral("ctrl"), 1, -1),
                object(9, QByteArrayLiteral("unit 1"), 1, 1),
                object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 1),
                object(13, tighteningResult(2, guidHex(2, 0, 0, 1)), 1, 1),
                object(28, count(2), 1, 1)};
    }
    // Starts the thread on the objects, the transfer finished, and has the reader begin its read once the run's
    // last results are handed over: they wait in the thread's batch, written at the end of the run. The connection
    // that takes the read is returned.
    QMetaObject::Connection startReadAtTheEnd(const QList<StorageObject>& objects, apptest::HeldReadThread& reader)
    {
        const QMetaObject::Connection take = QObject::connect(
            &m_thread, &StorageThread::sg_setResultRetrievedCount, &m_thread, [&reader] { reader.take(); },
            Qt::DirectConnection);
        for (const StorageObject& o : objects)
            m_stack.push(o);
        m_context.setTransferFinished(true);
        m_thread.start();
        return take;
    }
    static QList<sLoadInfo> summaries(const QSignalSpy& spy)
    {
        QList<sLoadInfo> list;
        for (const QList<QVariant>& args : spy)
            list << qvariant_cast<sLoadInfo>(args.at(0));
        return list;
    }

    StorageStack m_stack;
    TransferContext m_context;
    StorageThread m_thread;
};

// One controller with two units: results, curves (one missing), a missing PSet and an assembly-process result
// land in the database; the dialog gets one summary per unit; a second run of the same objects stores nothing
// new, counts the results already stored as no error (the curves, refused by their table, as errors) and
// duplicates no tool row.
TEST_F(StorageRun, ControllerWithTwoUnitsAndASecondRun)
{
    const QString r1 = guidHex(1, 0, 0, 1);
    const QString r2 = guidHex(2, 0, 0, 1);
    AssemblyProcess process;
    process.setUiId(4);
    const QList<StorageObject> objects = {
        object(23, QByteArrayLiteral("10.0.0.1"), -1, -1),
        object(7, count(2), 1, -1),
        object(6, paths({"F", "L", "W", "ctrl"}), 1, -1),
        object(1, QByteArrayLiteral("ctrl"), 1, -1),
        object(3, count(2), 1, -1),
        object(9, QByteArrayLiteral("unit 1"), 1, 1),
        object(12, count(2), 1, 1),
        object(13, tighteningResult(1, r1, {1, 2}), 1, 1),
        object(13, tighteningResult(2, r2), 1, 1),
        object(15, count(1), 1, 1),
        object(17, QByteArray(), 1, 1),
        object(20, count(3), 1, 1),
        object(21, curve(guidHex(0xC1, 0, 0, 1), r1, 1), 1, 1),
        object(21, curve(guidHex(0xC2, 0, 0, 1), r1, 2), 1, 1),
        object(22, QByteArray(), 1, 1),
        object(10, QByteArrayLiteral("unit 2"), 1, 2),
        object(12, count(1), 1, 2),
        object(13, tighteningResult(3, guidHex(3, 0, 0, 1), {1}, 2), 1, 2),
        object(18, count(1), 1, 2),
        object(19, binaryOf(process), 1, 2),
    };
    QSignalSpy units(&m_thread, &StorageThread::sg_addUnitInfo);
    QSignalSpy errors(&m_thread, &StorageThread::sg_setErrors);
    QSignalSpy types(&m_thread, &StorageThread::sg_controllerType);
    runWith(objects);

    EXPECT_TRUE(m_context.isRetrieveFinished());
    EXPECT_TRUE(m_stack.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 3);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 4);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 2);
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("ControllerTool_table")), 3);
    EXPECT_EQ(errors.count(), 1);
    ASSERT_EQ(types.count(), 2);
    EXPECT_EQ(types.at(1).at(0).toInt(), 2);
    EXPECT_EQ(QCoreApplication::instance()->property("eControllerType").toInt(), 2);

    QList<sLoadInfo> first = summaries(units);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0).iTuId, 1);
    EXPECT_EQ(first.at(0).sAddress, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(first.at(0).sControllerName, QStringLiteral("ctrl"));
    EXPECT_EQ(first.at(0).slGivenPath, (QStringList{"F", "L", "W", "ctrl"}));
    EXPECT_EQ(first.at(0).iControllerType, 2);
    EXPECT_EQ(first.at(0).iResultsStored, 2);
    EXPECT_EQ(first.at(0).iCurvesHandled, 3);
    EXPECT_EQ(first.at(0).iCurvesMissing, 1);
    EXPECT_EQ(first.at(0).iPsetsMissing, 1);
    EXPECT_EQ(first.at(1).iTuId, 2);
    EXPECT_EQ(first.at(1).iResultsStored, 1);
    EXPECT_EQ(first.at(1).iApStored, 1);

    units.clear();
    runWith(objects);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 3);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 4);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 2);
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("ControllerTool_table")), 3);
    const QList<sLoadInfo> second = summaries(units);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second.at(0).iResultsStored, 0);
    EXPECT_EQ(second.at(0).iResultErrors, 0);
    EXPECT_EQ(second.at(0).iCurveErrors, 2);
    EXPECT_EQ(second.at(1).iApStored, 0);
    EXPECT_EQ(second.at(1).iApErrors, 1);
}

// A run finished before anything was pushed, and a run canceled with objects queued: both end, commit what
// was handled, drop the rest and set the retrieve-finished flag.
TEST_F(StorageRun, EmptyAndCanceledRunsEnd)
{
    QSignalSpy units(&m_thread, &StorageThread::sg_addUnitInfo);
    runWith({});
    EXPECT_TRUE(m_context.isRetrieveFinished());
    ASSERT_EQ(units.count(), 1);
    EXPECT_EQ(qvariant_cast<sLoadInfo>(units.at(0).at(0)).iControllerId, -1);

    m_context.setCanceled(true);
    runWith({object(9, QByteArray(), 1, 1), object(13, tighteningResult(1, guidHex(1, 0, 0, 1)))});
    EXPECT_TRUE(m_context.isRetrieveFinished());
    EXPECT_TRUE(m_stack.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
}

// A controller that ends without a record (refused before it was stored) hands over no summary: the one before
// keeps its own, under its own address.
TEST_F(StorageRun, AControllerWithoutARecordLeavesTheSummaryBeforeItAsItWas)
{
    QSignalSpy units(&m_thread, &StorageThread::sg_addUnitInfo);
    runWith({object(23, QByteArrayLiteral("/dev/ttyUSB0"), -1, -1, 1), object(1, QByteArrayLiteral("Tool A"), 5, -1, 1),
             object(23, QByteArrayLiteral("/dev/ttyUSB1"), -1, -1, 1)});
    const QList<sLoadInfo> sent = summaries(units);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).iControllerId, 5);
    EXPECT_EQ(sent.at(0).sAddress, QStringLiteral("/dev/ttyUSB0"));
}

// Download signals follow changes of source (source 2 gives none) and network or docking-station types; the
// same type twice changes nothing; a second curve target adds the curves handled since; an unknown kind
// changes nothing.
TEST_F(StorageRun, DispatchSignals)
{
    QSignalSpy network(&m_thread, &StorageThread::sg_DownloadFromNetWork);
    QSignalSpy berth(&m_thread, &StorageThread::sg_DownloadFromBerth);
    QSignalSpy types(&m_thread, &StorageThread::sg_controllerType);
    QSignalSpy targets(&m_thread, &StorageThread::sg_retrieveTarget);
    QSignalSpy tuCount(&m_thread, &StorageThread::sg_setTighteningUnitCount);
    QSignalSpy retrieved(&m_thread, &StorageThread::sg_setResultRetrievedCount);
    runWith({object(0, {}, 1, 1, 0), object(0, {}, 1, 1, 0), object(0, {}, 1, 1, 1), object(0, {}, 1, 1, 2),
             object(0, {}, 1, 1, 2), object(7, count(51), 1, 1, 2), object(7, count(51), 1, 1, 2),
             object(7, count(7), 1, 1, 2), object(3, count(258), 1, 1, 2), object(20, count(2), 1, 1, 2),
             object(22, {}, 1, 1, 2), object(22, {}, 1, 1, 2), object(20, count(3), 1, 1, 2), object(14, {}, 1, 1, 2),
             object(28, count(9), 1, 1, 2)});
    EXPECT_EQ(network.count(), 1);
    EXPECT_EQ(berth.count(), 2); // source 1, then type 51
    ASSERT_EQ(types.count(), 3); // -1 at the start, 51, 7
    EXPECT_EQ(types.at(2).at(0).toInt(), 7);
    ASSERT_EQ(targets.count(), 2);
    EXPECT_EQ(targets.at(0).at(0).toInt(), 2);
    EXPECT_EQ(targets.at(1).at(0).toInt(), 2 + 2 + 3); // two missing curves count as handled and missing
    ASSERT_EQ(tuCount.count(), 1);
    EXPECT_EQ(tuCount.at(0).at(0).toInt(), 258);
    ASSERT_EQ(retrieved.count(), 3);
    EXPECT_EQ(retrieved.at(2).at(0).toInt(), 9);
}

// While the thread waits for work it holds no write lock for long: another connection, as the transfer's,
// can write its unit row while the storage thread's unit is still open.
TEST_F(StorageRun, AnotherConnectionWritesWhileTheThreadWaits)
{
    m_context.setTransferFinished(false);
    m_thread.start();
    m_stack.push(object(9, QByteArray(), 1, 1));
    m_stack.push(object(21, curve(guidHex(0xC1, 0, 0, 1), guidHex(1, 0, 0, 1)), 1, 1));

    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        ASSERT_TRUE(db.open());
        // Wait until the curve is there (committed), then write as the transfer does.
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(db);
        while (timer.elapsed() < 10000) {
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")) && query.next()
                && query.value(0).toInt() == 1)
                break;
            query.finish();
            QThread::msleep(20);
        }
        query.finish();
        // The transfer goes on until this write has been answered: a thread that kept its write lock until its end
        // would keep the write out past its busy time-out.
        EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO TighteningUnits_table VALUES (1, 2, 'unit 2')")))
            << query.lastError().text().toStdString();
        EXPECT_TRUE(m_thread.isRunning());
    }
    QSqlDatabase::removeDatabase(name);
    m_stack.push(object(10, QByteArray(), 1, 2));
    m_stack.push(object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 2));
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("TighteningUnits_table")), 1);
}

// A transaction of the thread that has written more than SQLite's default page cache holds (some megabytes of
// curves) keeps the file readable: while it is open, the transfer's reads on their own connection (the stored
// results whose curves or PSets are missing, the curves already stored) are answered at once instead of after
// its commit.
TEST_F(StorageRun, ALargeOpenTransactionLeavesTheFileReadable)
{
    constexpr int kCurves = 400;
    QRandomGenerator random(3);
    m_context.setTransferFinished(false);
    m_stack.push(object(9, QByteArray(), 1, 1));
    for (int i = 1; i <= kCurves; ++i) {
        Curve c;
        c.getSCurveGUID().setFromHexString(guidHex(0xC0000 + i, 0, 0, 1).toStdString().c_str());
        c.getSResultGUID().setFromHexString(guidHex(i, 0, 0, 1).toStdString().c_str());
        c.setUiCurveSpindleId(1);
        // Values that do not compress: each curve keeps some kilobytes in its row.
        for (int point = 0; point < 400; ++point)
            c.addCurvePoint(random.generateDouble(), random.generateDouble(), random.generateDouble(),
                            random.generateDouble(), random.generateDouble(), random.generateDouble(), 0, 0,
                            random.generateDouble(), random.generateDouble());
        m_stack.push(object(21, binaryOf(c), 1, 1));
    }
    m_thread.start();
    QElapsedTimer timer;
    timer.start();
    while (!m_stack.isEmpty() && timer.elapsed() < 20000)
        QThread::msleep(1);
    ASSERT_TRUE(m_stack.isEmpty());
    // Within the thread's idle wait before it commits.
    QThread::msleep(20);
    withOtherConnection([](QSqlQuery& query) {
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")))
            << query.lastError().text().toStdString();
    });
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), kCurves);
}

// The transfer writes the row of its next unit while the previous unit's objects are still queued: announced,
// the write gets the lock at once (the thread commits what it holds and waits) instead of once everything queued
// is stored; then the thread stores the rest.
TEST_F(StorageRun, AnAnnouncedTransferWriteDoesNotWaitForTheQueue)
{
    constexpr int kCurves = 4000;
    // Held with its first curve written: the write lock is the thread's and the other curves are queued.
    HeldEmission storing(m_thread, &StorageThread::sg_resultRetrieveCount, [](int) { return true; });
    startOnCurves(kCurves);
    withOtherConnection([&](QSqlQuery& query) {
        ASSERT_TRUE(storing.entered());
        // The thread holds its write lock: this connection's write transaction is refused at once.
        EXPECT_FALSE(writeLockFree(query));
        ASSERT_FALSE(m_stack.isEmpty());
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA busy_timeout = 5000")));
        m_context.setTransferWriteWaiting(true);
        EXPECT_TRUE(storing.open());
        // Answered while curves are still queued: the write did not wait for the queue to be stored.
        EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO TighteningUnits_table VALUES (1, 2, 'unit 2')")))
            << query.lastError().text().toStdString();
        // The thread waits while the transfer writes: what is left stays queued.
        EXPECT_FALSE(m_stack.isEmpty());
        m_context.setTransferWriteWaiting(false);
    });
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), kCurves);
    EXPECT_EQ(rows(QStringLiteral("TighteningUnits_table")), 1);
}

// The transfer announces and ends its writes from its own thread as fast as it can while the thread waits: the
// thread's waits for work and for the transfer's writes begin and end by the thousand while the signals that end
// them are on their way, and the run still stores what comes next and ends. (Under the leak checker: no wait
// leaves anything of its connections behind.)
TEST_F(StorageRun, TransferWritesAnnouncedFromAnotherThreadWhileTheThreadWaits)
{
    constexpr int kAnnouncingMs = 500;
    m_context.setTransferFinished(false);
    m_thread.start();
    int writes = 0;
    std::thread transfer([this, &writes] {
        QElapsedTimer timer;
        timer.start();
        while (!timer.hasExpired(kAnnouncingMs)) {
            m_context.setTransferWriteWaiting(true);
            m_context.setTransferWriteWaiting(false);
            ++writes;
        }
    });
    transfer.join();
    EXPECT_EQ(m_context.transferWriteTurn(), writes);
    m_stack.push(object(9, QByteArray(), 1, 1));
    m_stack.push(object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 1));
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 1);
}

// The end of a transfer's write that reaches the thread while it is busy (the write it ends was over before the
// thread got to it) does not end the thread's wait for the next write: the thread holds no lock until that one
// is done.
TEST_F(StorageRun, AnEarlierWriteEndDoesNotEndTheWaitForTheNextWrite)
{
    constexpr int kCurves = 4000;
    // Held with its first curve written, the other curves queued, while the earlier write's end is told.
    std::atomic<pid_t> storageThread{0};
    HeldEmission storing(m_thread, &StorageThread::sg_resultRetrieveCount, [&storageThread](int) {
        storageThread = fwtest::currentThreadId();
        return true;
    });
    startOnCurves(kCurves);
    withOtherConnection([&](QSqlQuery& query) {
        ASSERT_TRUE(storing.entered());
        EXPECT_FALSE(writeLockFree(query));
        emit m_context.sg_transferWriteDone();
        m_context.setTransferWriteWaiting(true);
        EXPECT_TRUE(storing.open());
        ASSERT_TRUE(untilWriteLock(query, true));
        ASSERT_FALSE(m_stack.isEmpty());
        // Given way to: the lock stays free while the write is announced, also once the thread, in its wait, has
        // heard the earlier write's end (queued to it before the wait began) and waits for more.
        EXPECT_TRUE(fwtest::waitUntil([&] { return fwtest::waitsForEvents(storageThread.load()); }));
        EXPECT_TRUE(writeLockFree(query));
        EXPECT_FALSE(m_stack.isEmpty());
        m_context.setTransferWriteWaiting(false);
    });
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), kCurves);
}

// A commit refused while another connection still reads (the busy time-out passed) keeps its transaction: the
// rows go with a later commit once the reader is done, and the next objects are stored too.
TEST_F(StorageRun, ARefusedCommitIsDoneLater)
{
    const int busy = GenericDataBase::busyTimeoutMs();
    // Short, and the hold below, which ends as soon as the refusal is told, far within the commit's bound of
    // kHeldFileBusyTimeouts of them, however loaded the machine.
    GenericDataBase::setBusyTimeoutMs(1000);
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(reader.open());
        QSqlQuery read(reader);
        // A read transaction: its shared lock stays until it ends, and no commit of another connection passes it.
        ASSERT_TRUE(read.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")) && read.next());
        read.finish();
        m_context.setTransferFinished(false);
        m_thread.start();
        m_stack.push(object(9, QByteArray(), 1, 1));
        m_stack.push(object(21, curve(guidHex(0xC1, 0, 0, 1), guidHex(1, 0, 0, 1)), 1, 1));
        // Past the idle commit and its busy time-out: the refused commit waits, told.
        EXPECT_TRUE(EventWait::until([this] { return m_context.isResultsFileHeld(); }, 60000));
        EXPECT_TRUE(read.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(name);
    m_stack.push(object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 1));
    m_stack.push(object(10, QByteArray(), 1, 1));
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    GenericDataBase::setBusyTimeoutMs(busy);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 1);
}

// Another program begins a read of the results file once the run's last results are handed over, and holds it
// for longer than the run's end commit waits for it (kHeldFileBusyTimeouts busy time-outs; held until the run has
// ended): the wait is given up, the results the commit held are rolled back, counted as not stored and told so,
// naming the file, and the transfer is stopped; no row lands, so the newest stored number an update asks from
// stays below them. The next run, the file free, stores them.
TEST_F(StorageRun, AnEndCommitHeldPastItsBoundStoresNothingAndTellsIt)
{
    const apptest::BusyTimeoutScope busy(100);
    const QList<StorageObject> objects = twoResultsOfOneUnit();
    QSignalSpy units(&m_thread, &StorageThread::sg_addUnitInfo);
    {
        apptest::HeldReadThread reader(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Read);
        const QMetaObject::Connection take = startReadAtTheEnd(objects, reader);
        // A wait that is never given up lasts until the reader lets go: the watchdog cancels it.
        const bool ended = m_thread.wait(120000);
        if (!ended)
            m_context.setCanceled(true);
        EXPECT_TRUE(ended);
        reader.release();
        ASSERT_TRUE(m_thread.wait(30000));
        EXPECT_TRUE(reader.taken());
        QObject::disconnect(take);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    EXPECT_TRUE(m_context.isCanceled());
    QStringList notStored;
    bool heldTold = false;
    for (const ContextError& error : m_context.getTransferErrors()) {
        if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
            notStored << error.getValue().toString();
        heldTold = heldTold || error.getCode() == TRANSFER_WARNING_RESULTS_FILE_HELD;
    }
    ASSERT_EQ(notStored.size(), 1);
    EXPECT_TRUE(notStored.first().contains(QFileInfo(Datas::getInstance()->getDatabaseLocation()).fileName()))
        << notStored.first().toStdString();
    EXPECT_TRUE(heldTold);
    const QList<sLoadInfo> told = summaries(units);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last().iTuId, 1);
    EXPECT_EQ(told.last().iResultsStored, 0);

    m_context.setCanceled(false);
    m_context.clearErrors();
    units.clear();
    runWith(objects);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 2);
    ASSERT_FALSE(summaries(units).isEmpty());
    EXPECT_EQ(summaries(units).last().iResultsStored, 2);
    EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
}

// The run's end commit gives up on a results file another program holds, and the user stops the run as the wait's end
// is told (the thread held there, before it stops the storage): the give-up ended the run first, the stop comes after
// it, and the results not stored are told.
TEST_F(StorageRun, AStopAsTheGivenUpWaitIsToldOverComesAfterTheGiveUp)
{
    const apptest::BusyTimeoutScope busy(100);
    const QList<StorageObject> objects = twoResultsOfOneUnit();
    std::atomic<bool> over{false};
    HeldEmission toldOver(m_context, &TransferContext::sg_resultsFileHeld, [&over](bool held) {
        if (!held)
            over = true;
        return !held;
    });
    {
        apptest::HeldReadThread reader(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Read);
        const QMetaObject::Connection take = startReadAtTheEnd(objects, reader);
        const bool told = EventWait::until([&over] { return over.load(); }, 120000);
        const bool held = told && toldOver.entered();
        // What the progress dialog's Stop calls (AnalyzerTransferManager::onCancel).
        EXPECT_FALSE(m_context.stopFirst());
        EXPECT_TRUE(toldOver.open());
        EXPECT_TRUE(held);
        EXPECT_TRUE(m_thread.wait(120000));
        reader.release();
        ASSERT_TRUE(m_thread.wait(30000));
        QObject::disconnect(take);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    int notStored = 0;
    for (const ContextError& error : m_context.getTransferErrors())
        notStored += error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED ? 1 : 0;
    EXPECT_EQ(notStored, 1);
}

// While the run's end commit waits for another program's read of the results file, a look-up of the transfer for
// the same controller, kept out by that commit, gives up on the held file first (its bound shorter here): the run
// ends, the storage thread rolls back what its commit held, and the results not stored are told once for the
// controller, not once by each.
TEST_F(StorageRun, ALookUpAndTheEndCommitGivingUpOnOneHeldFileTellTheResultsNotStoredOnce)
{
    // The commit's own bound (kHeldFileBusyTimeouts of them) lasts well past the look-up's.
    const apptest::BusyTimeoutScope busy(1000);
    m_context.setCurrentController(QStringLiteral("ctrl"), QStringLiteral("10.0.0.1"));
    const QList<StorageObject> objects = twoResultsOfOneUnit();
    {
        apptest::HeldReadThread reader(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Read);
        const QMetaObject::Connection take = startReadAtTheEnd(objects, reader);
        EXPECT_TRUE(EventWait::until([this] { return m_context.isResultsFileHeld(); }, 60000));
        // The look-up, on a connection of its own, waits as the retrievers' do (ItemRetriever::execWaitingForTheFile).
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
            ASSERT_TRUE(db.open());
            QSqlQuery lookUp(db);
            HeldFileWait::Watch watch = m_context.resultsFileWatch();
            watch.mostBusyTimeouts = 1;
            qint64 waitedMs = 0;
            EXPECT_FALSE(HeldFileWait::run(
                db, [&lookUp] { return lookUp.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table")); },
                [&lookUp] { return lookUp.lastError(); }, watch, waitedMs));
            EXPECT_GT(waitedMs, 0) << "the look-up did not wait";
            EXPECT_TRUE(m_context.isCanceled());
        }
        QSqlDatabase::removeDatabase(name);
        EXPECT_TRUE(m_thread.wait(120000));
        reader.release();
        ASSERT_TRUE(m_thread.wait(30000));
        QObject::disconnect(take);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    QStringList notStored;
    for (const ContextError& error : m_context.getTransferErrors())
        if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
            notStored << error.getControllerAddress() + QLatin1Char(' ') + error.getValue().toString();
    ASSERT_EQ(notStored.size(), 1) << notStored.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(notStored.first().startsWith(QStringLiteral("10.0.0.1 ")));
    EXPECT_TRUE(notStored.first().contains(QFileInfo(Datas::getInstance()->getDatabaseLocation()).fileName()))
        << notStored.first().toStdString();
}

// The marks of a controller's start (the next controller, the controller, its address, its count of units) write
// nothing, and the thread takes no write lock for them: another program writes into the file while the thread is
// at the last of them. The unit's result after them is stored.
TEST_F(StorageRun, TheMarksOfAControllersStartLeaveTheFileToOtherPrograms)
{
    const QString file = Datas::getInstance()->getDatabaseLocation();
    int writes = 0;
    bool written = false;
    const QMetaObject::Connection write = QObject::connect(
        &m_thread, &StorageThread::sg_setTighteningUnitCount, &m_thread,
        [&] {
            ++writes;
            written = apptest::otherProgramWrites(file, QStringLiteral("CREATE TABLE other_program (x)"));
        },
        Qt::DirectConnection);
    runWith({object(23, QByteArrayLiteral("10.0.0.1"), -1, -1), object(1, QByteArrayLiteral("ctrl"), 1, -1),
             object(25, QByteArrayLiteral("10.0.0.1"), 1, -1), object(3, count(1), 1, -1),
             object(9, QByteArrayLiteral("unit 1"), 1, 1), object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 1)});
    QObject::disconnect(write);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(written);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'other_program'")).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 1);
}

// A results file named by a link to a file on a small disk of its own, short of the room a run keeps: the room is
// judged on the disk SQLite writes to, not on the link's (with room to spare), and the stop names the file's folder.
TEST_F(StorageRun, TheRoomIsJudgedOnTheDiskALinkedResultsFileLeadsTo)
{
    const QString disk = m_folder.file(QStringLiteral("disk"));
    apptest::SmallDisk small(disk, StorageThread::kDiskMarginBytes + (16LL << 20));
    if (!small.mounted())
        GTEST_SKIP() << small.reason().toStdString();
    const QString file = disk + QStringLiteral("/results.db");
    apptest::copyTemplate(file);
    const QString link = m_folder.file(QStringLiteral("results-link.db"));
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(link));
    ASSERT_TRUE(small.fill(1 << 20));
    runWith(twoResultsOfOneUnit());
    small.free();
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    EXPECT_TRUE(m_context.isCanceled());
    const QString cause = m_thread.stopCause();
    EXPECT_TRUE(cause.startsWith(QStringLiteral("The transfer needs "))) << cause.toStdString();
    EXPECT_TRUE(cause.contains(QStringLiteral(" in %1;").arg(QFileInfo(disk).canonicalFilePath())))
        << cause.toStdString();
    m_thread.wait();
    Datas::deleteInstance();
}

// A run with nothing to store (a controller without units) ends without waiting for another program that holds
// the file, reading it or writing it, and tells no failure.
TEST_F(StorageRun, ARunWithNothingToStoreLeavesAHeldFileAlone)
{
    const apptest::BusyTimeoutScope busy(100);
    const QList<StorageObject> objects = {object(23, QByteArrayLiteral("10.0.0.1"), -1, -1),
                                          object(1, QByteArrayLiteral("ctrl"), 1, -1),
                                          object(25, QByteArrayLiteral("10.0.0.1"), 1, -1), object(3, count(0), 1, -1)};
    for (const char* begin : {"BEGIN", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(begin);
        m_context.setCanceled(false);
        m_context.clearErrors();
        apptest::OtherProgramTransaction other(Datas::getInstance()->getDatabaseLocation(),
                                               {QStringLiteral("SELECT count(*) FROM Controllers_table")},
                                               QLatin1String(begin));
        ASSERT_TRUE(other.inside()) << other.said();
        runWith(objects);
        EXPECT_FALSE(m_context.isCanceled());
        EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    }
}

// Another file loaded while the thread is inside its transaction, with a unit committed before and rows waiting:
// the run goes on in the file it began with, all of its results stored and counted there, nothing told as lost,
// and nothing of it lands in the file loaded meanwhile.
TEST_F(StorageRun, AnotherFileLoadedDuringTheRunLeavesItsResultsInTheFileItBeganWith)
{
    const QString first = Datas::getInstance()->getDatabaseLocation();
    const QString other = AppFolders::dataBasesFolder() + QStringLiteral("/other.db");
    apptest::copyTemplate(other);
    bool switched = false;
    // Right after the thread wrote a curve into its open transaction, on its own thread: the load ends before the
    // thread's next statement.
    QObject::connect(
        &m_thread, &StorageThread::sg_setResultRetrievedCount, &m_thread,
        [&] {
            if (switched)
                return;
            switched = true;
            Datas::getInstance()->loadUserDataBaseInBackground(other);
            Datas::getInstance()->getLoadingDBThread()->wait();
        },
        Qt::DirectConnection);
    QSignalSpy units(&m_thread, &StorageThread::sg_addUnitInfo);
    runWith({
        object(23, QByteArrayLiteral("10.0.0.1"), -1, -1),
        object(1, QByteArrayLiteral("ctrl"), 1, -1),
        object(9, QByteArrayLiteral("unit 1"), 1, 1),
        object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 1),
        object(10, QByteArrayLiteral("unit 2"), 1, 2),
        object(13, tighteningResult(2, guidHex(2, 0, 0, 1)), 1, 2),
        object(21, curve(guidHex(0xC1, 0, 0, 1), guidHex(1, 0, 0, 1)), 1, 2),
        object(13, tighteningResult(3, guidHex(3, 0, 0, 1)), 1, 2),
    });
    ASSERT_TRUE(switched);
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
    EXPECT_FALSE(m_context.isCanceled());
    EXPECT_EQ(apptest::selectColumn(first, QStringLiteral("SELECT res_resNum FROM Result_table ORDER BY 1")),
              (QVariantList{1, 2, 3}));
    EXPECT_EQ(apptest::selectColumn(first, QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")),
              (QVariantList{1}));
    for (const QString& table : {QStringLiteral("Result_table"), QStringLiteral("CurvesResults_table")})
        EXPECT_EQ(apptest::selectColumn(other, QStringLiteral("SELECT COUNT(*) FROM ") + table), (QVariantList{0}))
            << table.toStdString();
    int stored = 0;
    for (const sLoadInfo& unit : summaries(units))
        stored += unit.iResultsStored;
    EXPECT_EQ(stored, 3);
}

// An erase of the results file between two transactions of a run (a unit committed, the thread waiting for the
// next object) is refused, told as the file held by another connection: the run goes on in the file, and all of its
// results are stored there, nothing told as lost.
TEST_F(StorageRun, AnEraseBetweenTwoTransactionsOfARunIsRefused)
{
    const QString file = Datas::getInstance()->getDatabaseLocation();
    m_context.setTransferFinished(false);
    m_thread.start();
    m_stack.push(object(23, QByteArrayLiteral("10.0.0.1"), -1, -1));
    m_stack.push(object(1, QByteArrayLiteral("ctrl"), 1, -1));
    m_stack.push(object(9, QByteArrayLiteral("unit 1"), 1, 1));
    m_stack.push(object(13, tighteningResult(1, guidHex(1, 0, 0, 1)), 1, 1));
    m_stack.push(object(10, QByteArrayLiteral("unit 2"), 1, 2));
    const auto results = [&file] {
        return apptest::selectColumn(file, QStringLiteral("SELECT res_resNum FROM Result_table ORDER BY 1"));
    };
    QElapsedTimer waited;
    waited.start();
    while (results().isEmpty() && !waited.hasExpired(10000))
        QThread::msleep(10);
    ASSERT_EQ(results(), (QVariantList{1}));
    // Refused as a file another connection writes into: the emptying tells the user so.
    bool held = false;
    EXPECT_FALSE(Datas::getInstance()->eraseDBFile(Datas::kHeldFileWaitMs, &held));
    EXPECT_TRUE(held);
    m_stack.push(object(13, tighteningResult(2, guidHex(2, 0, 0, 1)), 1, 2));
    m_context.setTransferFinished(true);
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), file);
    EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
    EXPECT_EQ(results(), (QVariantList{1, 2}));
}

// The markups stored through the thread are qCompress's bytes at level 9, whoever compressed them (the
// compression stage ahead of the thread, or the thread itself when it got there first). A cancel while the stage
// still holds forms to make keeps every result the thread counted as stored, with those bytes, and drops what was
// still queued, as a cancel does without the stage; a finished transfer stores everything queued.
TEST_F(StorageRun, StoredMarkupsAreQCompressBytesAndACancelKeepsWhatWasCounted)
{
    constexpr int kResults = 300;
    struct Case {
        const char* name;
        // The first result number and the count of stored results at which the transfer is canceled (0: never).
        quint32 first;
        int cancelAt;
    };
    const Case cases[] = {{"finished", 1000, 0}, {"canceled", 2000, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QHash<quint32, QByteArray> results;
        QHash<QString, QByteArray> curves;
        m_context.setCanceled(false);
        m_stack.push(object(9, QByteArray(), 1, 1));
        for (quint32 n = c.first; n < c.first + kResults; ++n) {
            results.insert(n, tighteningResult(n, guidHex(n, 0, 0, 1), {1, 2}));
            m_stack.push(object(13, results.value(n), 1, 1));
        }
        for (quint32 n = c.first; n < c.first + kResults; ++n) {
            const QString guid = guidHex(n, 0xC, 0, 1);
            quint64 first = 0;
            quint64 second = 0;
            splitGUID(guid, first, second);
            curves.insert(QString::number(first), curve(guid, guidHex(n, 0, 0, 1)));
            m_stack.push(object(21, curves.value(QString::number(first)), 1, 1));
        }
        int counted = 0;
        bool curvesStarted = false;
        const QMetaObject::Connection counting = QObject::connect(
            &m_thread, &StorageThread::sg_resultRetrieveCount, &m_thread,
            [&](int count) {
                // Results and then curves give their counts through this signal.
                curvesStarted = curvesStarted || count < counted;
                if (!curvesStarted)
                    counted = count;
                if (c.cancelAt > 0 && count == c.cancelAt)
                    m_context.setCanceled(true);
            },
            Qt::DirectConnection);
        runWith({});
        QObject::disconnect(counting);

        const QString since = QString::number(c.first);
        const int stored = rows(QStringLiteral("Result_table WHERE res_resNum >= ") + since);
        if (c.cancelAt > 0) {
            EXPECT_EQ(counted, c.cancelAt);
            EXPECT_EQ(stored, counted);
        } else {
            EXPECT_EQ(stored, kResults);
            EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), kResults);
        }
        EXPECT_TRUE(m_stack.isEmpty());
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        ASSERT_TRUE(
            query.exec(QStringLiteral("SELECT res_resNum, res_markup FROM Result_table WHERE res_resNum >= ") + since));
        int compared = 0;
        while (query.next()) {
            ASSERT_EQ(query.value(1).toByteArray(), qCompress(results.value(query.value(0).toUInt()), 9));
            ++compared;
        }
        EXPECT_EQ(compared, stored);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT curve_GUIDFirstPart, curve_markup FROM CurvesResults_table")));
        while (query.next()) {
            const QString key = query.value(0).toString();
            if (curves.contains(key)) {
                ASSERT_EQ(query.value(1).toByteArray(), qCompress(curves.value(key), 9));
            }
        }
    }
}

// A trigger of the file's own on Result_table, on results 6 and 8 of the second of two units (four results each,
// each with a tool row and a curve): it skips them (RAISE(IGNORE)), refuses them (ABORT, FAIL) or rolls the
// transaction back (ROLLBACK). Each unit's summary counts what the file gained, no tool row and no curve is stored
// without its result, also when the same objects come again, and the trigger's text is told: in the log for a
// refused row, as the cause of the storage's stop for a rolled-back transaction (whatever words the text holds),
// whose rows are not counted as stored (the next update reads them again) while the unit committed before keeps
// its own.
TEST_F(StorageRun, ATriggerOfTheFileThatSkipsRefusesOrRollsBackResultsIsCountedAndTold)
{
    struct Case {
        const char* name;
        const char* raise;
        const char* text; // the trigger's text, told
        QVariantList inFile; // the result numbers in the file after each run
        int shownFirst; // the results (and curves) each unit's summary shows after the first run
        int shownSecond;
        bool refused; // told as a package not stored
        bool stopped; // the storage stopped, told with the trigger's text as the cause
    };
    const QVariantList kept = {1, 2, 3, 4, 5, 7};
    const Case cases[] = {
        {"skipped", "IGNORE", "", kept, 4, 2, false, false},
        {"refused", "ABORT, 'kept out by the plant'", "kept out by the plant", kept, 4, 2, true, false},
        {"failed", "FAIL, 'kept out by the plant'", "kept out by the plant", kept, 4, 2, true, false},
        {"rolled back", "ROLLBACK, 'kept out by the plant'", "kept out by the plant", {1, 2, 3, 4}, 4, 0, false, true},
        {"rolled back, a text that names a full line",
         "ROLLBACK, 'the line is full'",
         "the line is full",
         {1, 2, 3, 4},
         4,
         0,
         false,
         true},
    };
    QList<StorageObject> objects;
    for (int unit = 1; unit <= 2; ++unit) {
        objects << object(9, QByteArray(), 1, unit);
        for (quint32 n = 4 * unit - 3; n <= 4 * static_cast<quint32>(unit); ++n)
            objects << object(13, tighteningResult(n, guidHex(n, 0, 0, 1), {1}, unit), 1, unit);
        for (quint32 n = 4 * unit - 3; n <= 4 * static_cast<quint32>(unit); ++n)
            objects << object(21, curve(guidHex(n, 0xC, 0, 1), guidHex(n, 0, 0, 1)), 1, unit);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QLatin1String(c.text);
        sql({QStringLiteral("DROP TRIGGER IF EXISTS plant_rule"), QStringLiteral("DELETE FROM CurvesResults_table"),
             QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table"),
             QStringLiteral("CREATE TRIGGER plant_rule BEFORE INSERT ON Result_table WHEN NEW.res_resNum IN (6, 8) "
                            "BEGIN SELECT RAISE(%1); END")
                 .arg(QLatin1String(c.raise))});
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run == 1 ? "first run" : "the same objects again");
            m_context.clearErrors();
            m_context.setCanceled(false);
            SessionLogRecords log;
            QSignalSpy units(&m_thread, &StorageThread::sg_addUnitInfo);
            runWith(objects);

            EXPECT_EQ(column(QStringLiteral("SELECT res_resNum FROM Result_table ORDER BY 1")), c.inFile);
            EXPECT_EQ(column(QStringLiteral("SELECT tools_resNum FROM Tools_table ORDER BY 1")), c.inFile);
            EXPECT_EQ(column(QStringLiteral("SELECT curve_resGUIDFirstPart >> 32 FROM CurvesResults_table ORDER BY 1")),
                      c.inFile);
            // The summaries count what the file gained: nothing new the second time.
            const QList<sLoadInfo> sent = summaries(units);
            ASSERT_EQ(sent.size(), 2);
            for (int unit = 0; unit < 2; ++unit) {
                const sLoadInfo& info = sent.at(unit);
                const int gained = run == 2 ? 0 : unit == 0 ? c.shownFirst : c.shownSecond;
                EXPECT_EQ(info.iResultsStored - info.iResultErrors, gained) << "unit " << unit + 1;
                EXPECT_EQ(info.iCurvesHandled - info.iCurvesMissing - info.iCurveErrors, gained) << "unit " << unit + 1;
            }

            const QList<ContextError> storage = m_context.getStorageErrors();
            if (c.refused) {
                ASSERT_EQ(storage.size(), 1);
                EXPECT_EQ(storage.first().getCode(), STORAGE_ERROR_CANT_STORE_RESULT_PACKAGE);
                EXPECT_EQ(storage.first().getValue().toList(), (QVariantList{6u, 8u}));
                EXPECT_TRUE(log.contains(c.text));
            } else {
                EXPECT_TRUE(storage.isEmpty());
            }
            const QList<ContextError> transfer = m_context.getTransferErrors();
            EXPECT_EQ(m_context.isCanceled(), c.stopped);
            if (c.stopped) {
                EXPECT_TRUE(m_thread.stopCause().startsWith(QStringLiteral("the results file in ")))
                    << m_thread.stopCause().toStdString();
                EXPECT_TRUE(m_thread.stopCause().contains(text)) << m_thread.stopCause().toStdString();
                ASSERT_EQ(transfer.size(), 1);
                EXPECT_EQ(transfer.first().getCode(), TRANSFER_ERROR_RESULTS_NOT_STORED);
                EXPECT_EQ(transfer.first().getValue().toString(), m_thread.stopCause());
            } else {
                EXPECT_TRUE(m_thread.stopCause().isEmpty()) << m_thread.stopCause().toStdString();
                EXPECT_TRUE(transfer.isEmpty());
            }
        }
    }
}

// Results handed to the storage thread in a run (QueuedResults), asked beside the look-up on the results database,
// against the look-up alone once each result is committed before the next is looked up: on a stream of results
// made to collide (GUIDs shared across systems and numbers, results without GUID, a GUID equal to the one the
// storage thread makes for a result without one), read partly in earlier runs, both take the same decisions and
// leave the same rows.
struct Item {
    int system;
    quint32 number;
    QString guid; // empty: a result without GUID
    quint32 unit;
};

// What a retriever makes of a result for a new system: stored under it, under another system, or new.
enum Decision { NEW, STORED, ELSEWHERE };

class QueuedResultsRun : public StorageRun {
protected:
    static void fill(Result& result, const Item& item)
    {
        fillTighteningResult(result, item.number, item.guid, {1}, item.unit);
    }
    // The look-up on the results database, and beside it what queued holds (when given), as a retriever does it.
    static Decision decide(const Item& item, const QueuedResults* queued)
    {
        Result result;
        fill(result, item);
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(*result.getItsUid(), first, second);
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        EXPECT_TRUE(query.prepare(StorageStatements::resultControllers()));
        query.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(first));
        query.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(second));
        EXPECT_TRUE(query.exec());
        bool stored = false;
        bool elsewhere = false;
        while (query.next())
            (query.value(0).toInt() == item.system ? stored : elsewhere) = true;
        if (queued) {
            bool queuedHere = false;
            bool queuedElsewhere = false;
            queued->lookUp(first, second, item.system, queuedHere, queuedElsewhere);
            stored = stored || queuedHere;
            elsewhere = elsewhere || queuedElsewhere;
        }
        return stored ? STORED : elsewhere ? ELSEWHERE : NEW;
    }
    static StorageObject objectOf(const Item& item)
    {
        Result result;
        fill(result, item);
        return object(13, binaryOf(result), item.system, 1);
    }
    QStringList storedRows() const
    {
        QStringList out;
        for (const QVariant& row :
             column(QStringLiteral("SELECT res_cUniqueIdentifier || ' ' || res_GUIDFirstPart || ' ' || "
                                   "res_GUIDSecondPart || ' ' || res_resNum FROM Result_table ORDER BY 1")))
            out << row.toString();
        return out;
    }
};

TEST_F(QueuedResultsRun, ResultsHandedOverInARunDecideAsTheLookUpOfCommittedResultsOneAfterTheOther)
{
    // The GUIDs that the storage thread makes for the results without GUID numbered 7 and 11 of unit 2.
    const auto made = [](quint32 number) {
        Result withoutGuid;
        fillTighteningResult(withoutGuid, number, QString(), {1}, 2);
        const quint64 crc = ResultCRC(&withoutGuid).calculateCRC();
        return guidHex(static_cast<quint32>(crc & 0xFFFFFFFFu), static_cast<quint32>(crc >> 32));
    };
    const QString a = guidHex(0xA, 1, 2, 3);
    const QString b = guidHex(0xB, 1, 2, 3);
    // Read in earlier runs: a result without GUID of system 1, then collisions at random among a few GUIDs,
    // numbers, units and systems.
    std::vector<Item> items = {{1, 7, QString(), 2}};
    QRandomGenerator random(93);
    const auto randomItems = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const quint32 pick = random.bounded(5u);
            items.push_back({1 + static_cast<int>(random.bounded(3u)), 1 + random.bounded(6u),
                             pick == 0 ? QString() : guidHex(pick, 0, 0, 1), 1 + random.bounded(2u)});
        }
    };
    randomItems(15);
    const std::size_t earlier = items.size();
    // Read in one run.
    const std::vector<Item> run = {
        {1, 1, a, 1},          {2, 1, a, 1}, // one GUID and number, two systems
        {2, 2, a, 1}, // the same GUID, another number
        {1, 3, b, 1},          {1, 3, b, 1}, // the same result twice for one system
        {2, 7, QString(), 2}, // the checksum of one stored in an earlier run: not stored again
        {2, 7, made(7), 2}, // so its GUID is system 1's only
        {1, 11, QString(), 2}, {2, 11, QString(), 2}, // two of the same checksum: the second is not stored
        {2, 12, made(11), 1}, // so this GUID is system 1's only
        {3, 8, QString(), 2}, // one of another checksum
        {3, 9, made(8), 1}, // a GUID of its own equal to the one made for it
    };
    items.insert(items.end(), run.begin(), run.end());
    randomItems(45);

    // One after the other: each result committed before the next is looked up.
    std::vector<Decision> oneByOne;
    for (const Item& item : items) {
        oneByOne.push_back(decide(item, nullptr));
        if (oneByOne.back() == NEW)
            runWith({objectOf(item)});
    }
    const QStringList expected = storedRows();
    ASSERT_FALSE(expected.isEmpty());
    sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});

    // The earlier ones as before, in runs of their own; the others in one run: nothing committed until its end,
    // the results handed over asked beside the file.
    for (std::size_t i = 0; i < earlier; ++i) {
        EXPECT_EQ(decide(items[i], nullptr), oneByOne[i]) << "item " << i;
        if (oneByOne[i] == NEW)
            runWith({objectOf(items[i])});
    }
    QueuedResults queued;
    QList<StorageObject> objects;
    for (std::size_t i = earlier; i < items.size(); ++i) {
        const Decision decision = decide(items[i], &queued);
        EXPECT_EQ(decision, oneByOne[i]) << "item " << i;
        if (decision == NEW) {
            objects << objectOf(items[i]);
            Result result;
            fill(result, items[i]);
            queued.add(result, items[i].system);
        }
    }
    runWith(objects);
    EXPECT_EQ(storedRows(), expected);
    // The decisions of the run's table.
    EXPECT_EQ(std::vector<Decision>(oneByOne.begin() + earlier, oneByOne.begin() + earlier + run.size()),
              (std::vector<Decision>{NEW, ELSEWHERE, ELSEWHERE, NEW, STORED, NEW, ELSEWHERE, NEW, NEW, ELSEWHERE, NEW,
                                     STORED}));
}

} // namespace

} // namespace storagethreadtest
