#include "DatasFixture.h"
#include "EventWait.h"
#include "ExclusiveHoldRun.h"
#include "HeldFileLock.h"
#include "HeldReadBesideACommit.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "OtherProgramTransaction.h"
#include "OtherProgramWrite.h"
#include "PeakMemory.h"
#include "PollingWriter.h"
#include "SanitizedBuild.h"
#include "SlowReads.h"
#include "SmallDisk.h"

#include "database/ConcurrentRowCounts.h"
#include "database/CtxtOptnDbDeleteTable.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/LoadingDBThread.h"
#include "database/OptnDbDeleteControllers.h"
#include "database/OptnDbDeleteTableFull.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

// The tables below a controller, with the column of its identifier.
const char* const kControllerChildTables[][2] = {
    {"TighteningUnits_table", "tUnint_cUniqueIdentifier"},
    {"ControllerTool_table", "ctools_cUniqueIdentifier"},
    {"AssemblyProcessResults_table", "ap_cUniqueIdentifier"},
    {"PsetInfo_table", "Pset_cUniqueIdentifier"},
    {"CurvesResults_table", "curve_cUniqueIdentifier"},
    {"Tools_table", "tools_cUniqueIdentifier"},
    {"Result_table", "res_cUniqueIdentifier"},
};

// Factory F, line L, areas A1 (controllers 1, 2) and A2 (controller 3); factory G, line M, area B (controller 4);
// controller 5 stands in a working area that no longer exists. Every controller has one row in each child table.
// Triggers of the fixture log every deleted row, in order, as "table/controller".
QStringList deletionHierarchyRows()
{
    QStringList sql{
        "INSERT INTO Factory_table (fact_name) VALUES ('F'), ('G')",
        "INSERT INTO AssemblyLine_table (as_factory, as_name) VALUES ('F', 'L'), ('G', 'M')",
        "INSERT INTO WorkingArea_table (wka_factory, wka_assemblyLine, wka_name) VALUES ('F', 'L', 'A1'), "
        "('F', 'L', 'A2'), ('G', 'M', 'B')",
        "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea) "
        "VALUES (1, 'F', 'L', 'A1'), (2, 'F', 'L', 'A1'), (3, 'F', 'L', 'A2'), (4, 'G', 'M', 'B'), (5, 'G', 'M', 'Gone')",
        "CREATE TABLE deletion_log (n INTEGER PRIMARY KEY, what TEXT)",
    };
    for (int ctrl = 1; ctrl <= 5; ++ctrl)
        for (const auto& table : kControllerChildTables)
            sql << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(QLatin1String(table[0]), QLatin1String(table[1]))
                       .arg(ctrl);
    QList<QPair<QString, QString>> logged;
    for (const auto& table : kControllerChildTables)
        logged << qMakePair(QString::fromLatin1(table[0]), QStringLiteral("old.") + QLatin1String(table[1]));
    logged << qMakePair(QStringLiteral("Controllers_table"), QStringLiteral("old.ctrl_uniqueIdentifier"))
           << qMakePair(QStringLiteral("WorkingArea_table"), QStringLiteral("old.wka_name"))
           << qMakePair(QStringLiteral("AssemblyLine_table"), QStringLiteral("old.as_name"))
           << qMakePair(QStringLiteral("Factory_table"), QStringLiteral("old.fact_name"));
    for (const auto& table : logged)
        sql << QStringLiteral("CREATE TRIGGER log_%1 AFTER DELETE ON %1 BEGIN INSERT INTO deletion_log (what) "
                              "VALUES ('%1/' || %2); END")
                   .arg(table.first, table.second);
    return sql;
}

// The eight deletions of one controller, child tables first.
QStringList deletedChainOf(int ctrl)
{
    QStringList chain;
    for (int i = 6; i >= 0; --i)
        chain << QStringLiteral("%1/%2").arg(QLatin1String(kControllerChildTables[i][0])).arg(ctrl);
    chain << QStringLiteral("Controllers_table/%1").arg(ctrl);
    return chain;
}

sSelectionItem treeItem(int level, const QVariantList& path)
{
    sSelectionItem selection;
    selection.iType = level;
    selection.vPath = path;
    return selection;
}

// What another program (the sqlite3 shell) does inside its transaction: a write, or a read.
const char* const kOtherProgramWrite = "INSERT INTO Factory_table (fact_name) VALUES ('Other')";
const char* const kOtherProgramRead = "SELECT COUNT(*) FROM Controllers_table";

// The lines of a job's log that tell a busy time-out passed in a bounded wait for another program.
int busyTimeoutsTold(const std::string& log)
{
    std::istringstream lines(log);
    int told = 0;
    for (std::string line; std::getline(lines, line);)
        told += line.find("still holds") != std::string::npos ? 1 : 0;
    return told;
}

// Waits for a job's thread beside the shell's transaction; bounded: the transaction ends when the job did not end by
// itself.
void joinBesideTheShell(QThread& worker, apptest::OtherProgramTransaction& other)
{
    EXPECT_TRUE(worker.wait(120000));
    other.end(QStringLiteral("ROLLBACK"));
    ASSERT_TRUE(worker.wait(120000));
}

// Brings a worker's end signal to the test's thread.
class DeleteJobRelay : public QObject {
    Q_OBJECT
signals:
    void sg_done(bool success);
};

class OptnDbDeleteControllersTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        sql(deletionHierarchyRows());
    }

    // Runs the job on a worker thread of its own, as the controllers tree does. stopAt: the number of reported
    // deletions after which the worker itself asks the job to stop (0: never). Returns the reported outcome.
    // deletedAny: whether the job told that it committed a deletion.
    bool run(Enum_DeleteType type, const sSelectionItem& selection, int stopAt = 0, QList<int>* reports = nullptr,
             int* total = nullptr, bool* deletedAny = nullptr)
    {
        auto* thread = new QThread;
        auto* job = new OptnDbDeleteControllers;
        job->init(type, selection, true);
        job->moveToThread(thread);
        DeleteJobRelay relay;
        auto seen = std::make_shared<QList<int>>();
        auto counted = std::make_shared<int>(-1);
        QObject::connect(thread, &QThread::started, job, &OptnDbDeleteControllers::processDelete);
        QObject::connect(
            job, &OptnDbDeleteControllers::sg_recordCount, job, [counted](int n) { *counted = n; },
            Qt::DirectConnection);
        QObject::connect(
            job, &OptnDbDeleteControllers::sg_recordDeleted, job,
            [job, seen, stopAt](int n) {
                *seen << n;
                if (seen->size() == stopAt)
                    job->onStopRequest();
            },
            Qt::DirectConnection);
        auto committed = std::make_shared<bool>(false);
        QObject::connect(
            job, &OptnDbDeleteControllers::sg_deleteTerminated, job,
            [job, committed] { *committed = job->deletedAny(); }, Qt::DirectConnection);
        QObject::connect(job, &OptnDbDeleteControllers::sg_deleteTerminated, &relay, &DeleteJobRelay::sg_done);
        // quit() is thread-safe: called on the worker itself, it cannot wait behind the test's own events, where
        // a queued call could still be pending when the wait below begins.
        QObject::connect(job, &OptnDbDeleteControllers::sg_deleteTerminated, thread, &QThread::quit,
                         Qt::DirectConnection);
        QObject::connect(thread, &QThread::finished, job, &QObject::deleteLater);
        QSignalSpy terminated(&relay, &DeleteJobRelay::sg_done);
        thread->start();
        EXPECT_TRUE(terminated.wait(10000));
        EXPECT_TRUE(thread->wait(10000));
        delete thread;
        if (reports)
            *reports = *seen;
        if (total)
            *total = *counted;
        if (deletedAny)
            *deletedAny = *committed;
        return terminated.count() == 1 && terminated.first().first().toBool();
    }

    // The database made anew from the template, with the deletion's hierarchy.
    void freshHierarchy()
    {
        Datas::deleteInstance();
        apptest::copyTemplate(defaultPath());
        loaded();
        sql(deletionHierarchyRows());
    }
    QStringList log() const { return texts(QStringLiteral("SELECT what FROM deletion_log ORDER BY n")); }
    QStringList controllers() const
    {
        return texts(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table ORDER BY 1"));
    }
    // Results whose row ids span twice their number, as an archive leaves them: about 15 MB, read page by page by the
    // clearing (the fixture's triggers make SQLite delete them row by row).
    int spreadResults() const
    {
        sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                            "INSERT INTO Result_table (res_cUniqueIdentifier, res_date, res_resNum, res_psetGUID) "
                            "SELECT 1, '2026-01-01T00:00:00', i, printf('%.400c', 'x') FROM n"),
             QStringLiteral("DELETE FROM Result_table WHERE res_resNum % 2 = 0")});
        return 30000 + 5;
    }
    // Controllers that still have a row in a child table.
    QStringList controllersWithRows() const
    {
        QStringList parts;
        for (const auto& table : kControllerChildTables)
            parts << QStringLiteral("SELECT %2 FROM %1").arg(QLatin1String(table[0]), QLatin1String(table[1]));
        return texts(QStringLiteral("SELECT DISTINCT * FROM (") + parts.join(QStringLiteral(" UNION "))
                     + QStringLiteral(") ORDER BY 1"));
    }
    // Drops the fixture's log of every deleted row, which would have SQLite delete the rows one by one (and the
    // purge with it, in one transaction).
    void untrigger() const
    {
        QStringList untriggered;
        for (const QString& trigger : texts(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")))
            untriggered << QStringLiteral("DROP TRIGGER ") + trigger;
        sql(untriggered);
    }
    // The rows of every table the purge empties, and of the tables it keeps, in one text.
    QStringList tableRows() const
    {
        return texts(QStringLiteral(
                   "SELECT name || ' ' || (SELECT COUNT(*) FROM pragma_table_info(name)) FROM sqlite_master WHERE type = "
                   "'table' ORDER BY name"))
               + texts(QStringLiteral(
                   "SELECT COUNT(*) FROM Result_table UNION ALL SELECT COUNT(*) FROM Tools_table UNION ALL SELECT "
                   "COUNT(*) FROM CurvesResults_table UNION ALL SELECT COUNT(*) FROM PsetInfo_table UNION ALL SELECT "
                   "COUNT(*) FROM AssemblyProcessResults_table UNION ALL SELECT COUNT(*) FROM ControllerTool_table "
                   "UNION ALL SELECT COUNT(*) FROM TighteningUnits_table UNION ALL SELECT COUNT(*) FROM "
                   "Controllers_table UNION ALL SELECT COUNT(*) FROM Factory_table UNION ALL SELECT COUNT(*) FROM "
                   "deletion_log"));
    }
    QStringList texts(const QString& statement) const
    {
        QStringList out;
        for (const QVariant& v : column(statement))
            out << v.toString();
        return out;
    }
};

struct DeleteBranchCase {
    const char* name;
    Enum_DeleteType type;
    sSelectionItem selection;
    int total;
    int lastReported;
    QStringList left;
};

TEST_F(OptnDbDeleteControllersTest, DeletesABranchAndSweepsControllersWithoutWorkingArea)
{
    // The counts: eight rows per controller, one per controller-list match (never reported), one per hierarchy row.
    const QList<DeleteBranchCase> cases{
        {"controller", DeleteController, treeItem(4, {"F", "L", "A1", 1}), 8, 8, {"2", "3", "4"}},
        {"working area", DeleteWorkingArea, treeItem(3, {"F", "L", "A1"}), 16 + 2 + 1, 17, {"3", "4"}},
        {"assembly line", DeleteAssemblyLine, treeItem(2, {"F", "L"}), 24 + 3 + 2 + 1, 27, {"4"}},
        {"factory", DeleteFactory, treeItem(1, {"F"}), 24 + 3 + 2 + 1 + 1, 28, {"4"}},
    };
    for (const DeleteBranchCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshHierarchy();
        QList<int> reports;
        int total = -1;
        EXPECT_TRUE(run(c.type, c.selection, 0, &reports, &total));
        EXPECT_EQ(total, c.total);
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.last(), c.lastReported);
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        // Controller 5's working area is gone: every deletion sweeps it.
        EXPECT_EQ(controllers(), c.left);
        EXPECT_EQ(controllersWithRows(), c.left);
    }
}

TEST_F(OptnDbDeleteControllersTest, DeletesEachControllerChildTablesFirstThenTheHierarchy)
{
    EXPECT_TRUE(run(DeleteFactory, treeItem(1, {"F"})));
    const QStringList expected = deletedChainOf(1) + deletedChainOf(2) + deletedChainOf(3)
                                 + QStringList{"WorkingArea_table/A1", "WorkingArea_table/A2", "AssemblyLine_table/L",
                                               "Factory_table/F"}
                                 + deletedChainOf(5);
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(texts(QStringLiteral("SELECT fact_name FROM Factory_table")), QStringList{"G"});
}

TEST_F(OptnDbDeleteControllersTest, AMissingControllerIsNothingToDelete)
{
    QList<int> reports;
    int total = -1;
    EXPECT_TRUE(run(DeleteController, treeItem(4, {"F", "L", "A1", 99}), 0, &reports, &total));
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(OptnDbDeleteControllersTest, AStoppedFactoryDeletionKeepsCommittedControllersAndReportsTheAbort)
{
    // Stopped in the middle of controller 2: controller 1 was committed when controller 2 started; controller 2,
    // the rest of the factory and the sweep are rolled back; the run is reported as failed, having deleted.
    QList<int> reports;
    bool deletedAny = false;
    EXPECT_FALSE(run(DeleteFactory, treeItem(1, {"F"}), 8 + 3, &reports, nullptr, &deletedAny));
    EXPECT_TRUE(deletedAny);
    EXPECT_EQ(reports.size(), 8 + 3);
    EXPECT_EQ(log(), deletedChainOf(1));
    EXPECT_EQ(controllers(), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(controllersWithRows(), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(texts(QStringLiteral("SELECT wka_name FROM WorkingArea_table ORDER BY 1")),
              (QStringList{"A1", "A2", "B"}));
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

TEST_F(OptnDbDeleteControllersTest, AFailedChildTableFailsTheRunAndKeepsItsController)
{
    // Controller 2's results cannot be deleted: its controller row must not go without them, and the run is
    // reported as failed; controller 1, committed when controller 2 began, stays deleted, and the run tells so.
    sql({QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Result_table WHEN OLD.res_cUniqueIdentifier=2 "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END")});
    bool deletedAny = false;
    EXPECT_FALSE(run(DeleteFactory, treeItem(1, {"F"}), 0, nullptr, nullptr, &deletedAny));
    EXPECT_TRUE(deletedAny);
    EXPECT_EQ(controllers(), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(controllersWithRows(), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// The sweep of controllers without a working area fails on controller 5's results: the run is reported as failed
// and controller 5 stays whole.
TEST_F(OptnDbDeleteControllersTest, AFailedSweepOfAControllerWithoutWorkingAreaFailsTheRun)
{
    sql({QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Result_table WHEN OLD.res_cUniqueIdentifier=5 "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END")});
    EXPECT_FALSE(run(DeleteController, treeItem(4, {"F", "L", "A1", 1})));
    EXPECT_TRUE(controllers().contains(QStringLiteral("5")));
    EXPECT_TRUE(controllersWithRows().contains(QStringLiteral("5")));
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

TEST_F(OptnDbDeleteControllersTest, ADeletionWhoseTransactionDoesNotBeginDeletesNothingAndReportsFailure)
{
    // The job's connection is inside a transaction of its caller's, so its own BEGIN fails: the job must
    // neither delete outside a transaction of its own nor commit (or roll back) the caller's work.
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    ASSERT_TRUE(db->transaction());
    ASSERT_TRUE(QSqlQuery(*db).exec(QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Caller')")));
    OptnDbDeleteControllers job;
    job.init(DeleteController, treeItem(4, {"F", "L", "A1", 1}), true);
    QSignalSpy terminated(&job, &OptnDbDeleteControllers::sg_deleteTerminated);
    EXPECT_FALSE(job.processDelete());
    ASSERT_EQ(terminated.count(), 1);
    EXPECT_FALSE(terminated.first().first().toBool());
    // The caller's transaction is still open and still its own to undo.
    EXPECT_TRUE(db->rollback()) << db->lastError().text().toStdString();
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(texts(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")), (QStringList{"F", "G"}));
}

TEST_F(OptnDbDeleteControllersTest, ADeletionWhoseCommitIsRefusedReportsFailureAndKeepsWhatItCouldNotCommit)
{
    // A reader on another connection holds the file, so each commit of the deletion waits out the busy time-out
    // and is refused: the run must say so, and nothing of it is deleted (nor told as deleted).
    apptest::BusyTimeoutScope timeout(150);
    bool deletedAny = true;
    const QString name = QStringLiteral("deletion_reader");
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(reader.open());
        QSqlQuery read(reader);
        ASSERT_TRUE(read.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")) && read.next());
        EXPECT_FALSE(run(DeleteFactory, treeItem(1, {"F"}), 0, nullptr, nullptr, &deletedAny));
        EXPECT_FALSE(deletedAny);
        read.finish();
        EXPECT_TRUE(reader.rollback());
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(controllersWithRows(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// Another program holds a read of the file across several busy time-outs (shortened here): the purge's commit waits
// it out and says so meanwhile, then the purge ends as it would alone; stopped while it waits, it deletes nothing
// (a stop is no failure to explain). A purge that fails says why.
TEST_F(OptnDbDeleteControllersTest, APurgeBesideAHeldReadWaitsItOutOrIsStoppedWhileItWaits)
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    // The job's connection, opened before, waits a second at a lock, as the ones opened in the scope: the read is
    // let go past that first busy time-out, well within the wait's bound.
    apptest::BusyTimeoutScope timeout(1000);
    const int busyTimeoutMs = GenericDataBase::swapBusyTimeout(*db, 1000);
    const QStringList all{"1", "2", "3", "4", "5"};
    struct Case {
        const char* what;
        bool stop;
        bool purged;
    };
    // The stop first: it leaves every row for the purge after it.
    const Case cases[] = {{"stopped while it waits", true, false}, {"waits the read out", false, true}};
    for (const Case& c : cases) {
        apptest::HeldReadThread read(db->databaseName());
        read.take();
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        QStringList told;
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
            [&](bool held) {
                told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                if (!held)
                    return;
                if (c.stop) {
                    job.onStopRequest();
                    return;
                }
                QThread::msleep(500);
                read.release();
            },
            Qt::DirectConnection);
        bool purged = false;
        {
            LogCapture quiet;
            purged = job.processDelete();
        }
        EXPECT_EQ(purged, c.purged) << c.what;
        EXPECT_EQ(told, (QStringList{"held", "free"})) << c.what;
        EXPECT_TRUE(job.failureReason().isEmpty()) << c.what << job.failureReason().toStdString();
        EXPECT_EQ(controllersWithRows(), c.purged ? QStringList() : all) << c.what;
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"}) << c.what;
    }

    // It fails, and says why: its transaction cannot begin (the connection is inside its caller's), or a table
    // refuses to be emptied.
    sql(deletionHierarchyRows().mid(5, 35));
    struct Failure {
        const char* what;
        QStringList setUp;
        QStringList undo;
        bool callersTransaction;
        const char* reason;
    };
    const Failure failures[] = {
        {"no transaction", {}, {}, true, "transaction"},
        {"a refused deletion",
         {QStringLiteral("CREATE TRIGGER keep_tools BEFORE DELETE ON Tools_table BEGIN SELECT RAISE(ABORT, "
                         "'tool rows kept'); END")},
         {QStringLiteral("DROP TRIGGER keep_tools")},
         false,
         "tool rows kept"},
    };
    for (const Failure& f : failures) {
        sql(f.setUp);
        if (f.callersTransaction) {
            ASSERT_TRUE(db->transaction());
        }
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        {
            LogCapture quiet;
            EXPECT_FALSE(job.processDelete()) << f.what;
        }
        if (f.callersTransaction) {
            EXPECT_TRUE(db->rollback());
        }
        sql(f.undo);
        EXPECT_TRUE(job.failureReason().contains(QLatin1String(f.reason)))
            << f.what << job.failureReason().toStdString();
        EXPECT_FALSE(controllersWithRows().isEmpty()) << f.what;
    }
    GenericDataBase::swapBusyTimeout(*db, busyTimeoutMs);
}

// The purge's other statements that another program's hold of the file refuses wait too, told as its commit's wait:
// its first deletion and the steps of the file's cut beside another program's write transaction, the VACUUM after the
// commit beside a read (held past a busy time-out, shortened here, and let go well within the wait's bound). A stop
// during the cut's or the VACUUM's wait leaves the purge done.
TEST_F(OptnDbDeleteControllersTest, APurgesFirstDeletionItsCutAndItsVacuumWaitForAFileAnotherProgramHolds)
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    apptest::BusyTimeoutScope timeout(1000);
    const int busyTimeoutMs = GenericDataBase::swapBusyTimeout(*db, 1000);
    enum When { BeforeThePurge, OnceCommitted, AtTheCut };
    struct Case {
        const char* what;
        apptest::HeldFileLock::Kind kind;
        When when;
        bool stop;
    };
    const Case cases[] = {
        {"a write transaction before the first deletion", apptest::HeldFileLock::Write, BeforeThePurge, false},
        {"a write transaction before the cut's first step", apptest::HeldFileLock::Write, AtTheCut, false},
        {"a write transaction before the cut's first step, stopped while it waits", apptest::HeldFileLock::Write,
         AtTheCut, true},
        {"a read before the VACUUM", apptest::HeldFileLock::Read, OnceCommitted, false},
        {"a read before the VACUUM, stopped while it waits", apptest::HeldFileLock::Read, OnceCommitted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(deletionHierarchyRows().mid(5, 35));
        const QString location = db->databaseName();
        // A file that its cut takes several steps to give back.
        if (c.when == AtTheCut)
            sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                "INSERT INTO Result_table (res_cUniqueIdentifier, res_GUIDFirstPart, res_resNum) "
                                "SELECT 1, randomblob(3000), i FROM n")});
        apptest::HeldReadThread held(location, c.kind);
        if (c.when == BeforeThePurge)
            held.take();
        OptnDbDeleteControllers job;
        // The cut without the VACUUM after it, which would write the whole file anew.
        job.initFullDelete(c.when != AtTheCut);
        job.setShrinkStepBytes(2LL << 20);
        QStringList told;
        // The step that tells every row deleted comes once the purge is committed, the cut's first before its first
        // step.
        int total = -1;
        QString at = QStringLiteral("before");
        QObject::connect(&job, &OptnDbDeleteControllers::sg_recordCount, &job, [&](int count) { total = count; });
        QObject::connect(&job, &OptnDbDeleteControllers::sg_recordDeleted, &job, [&](int deleted) {
            if (deleted < total || at != QLatin1String("before"))
                return;
            at = QStringLiteral("committed");
            if (c.when == OnceCommitted)
                held.take();
        });
        int cuts = 0;
        QObject::connect(&job, &OptnDbDeleteControllers::sg_fileCut, &job, [&](qint64) {
            at = QStringLiteral("cut");
            if (cuts++ == 0 && c.when == AtTheCut)
                held.take();
        });
        QObject::connect(&job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job, [&](bool isHeld) {
            told << at + (isHeld ? QStringLiteral(" held") : QStringLiteral(" free"));
            if (!isHeld)
                return;
            if (c.stop) {
                job.onStopRequest();
                return;
            }
            QThread::msleep(500);
            held.release();
        });
        bool purged = false;
        bool failed = false;
        {
            LogCapture log;
            purged = job.processDelete();
            // A refusal logged as an error (the wait's own lines, which name what it waits for, are warnings).
            std::istringstream lines(log.text());
            for (std::string line; std::getline(lines, line);)
                failed = failed
                         || ((line.rfind("CRITICAL", 0) == 0 || line.rfind("ERROR", 0) == 0)
                             && line.find("database is locked") != std::string::npos);
            failed = failed && !c.stop;
        }
        EXPECT_TRUE(purged);
        EXPECT_FALSE(failed);
        const QString when = QLatin1String(c.when == BeforeThePurge ? "before"
                                           : c.when == AtTheCut     ? "cut"
                                                                    : "committed");
        EXPECT_EQ(told, (QStringList{when + QStringLiteral(" held"), when + QStringLiteral(" free")}));
        EXPECT_TRUE(controllersWithRows().isEmpty());
        // Stopped, the cut leaves its tail for the next opening.
        if (c.when == AtTheCut && !c.stop) {
            EXPECT_GE(cuts, 3);
            EXPECT_EQ(QFileInfo(location).size(), GenericDataBase::databaseBytes(location));
        } else if (c.when == AtTheCut) {
            EXPECT_GT(QFileInfo(location).size(), GenericDataBase::databaseBytes(location));
        }
    }
    GenericDataBase::swapBusyTimeout(*db, busyTimeoutMs);
}

// Another program (the sqlite3 shell) holds the results file exclusively when a purge starts on a thread of its own:
// the opening of the job's connection tells the hold (sg_resultsFileHeld) while its first wait lasts. Stopped then,
// the purge deletes nothing and ends as stopped; held past one busy time-out, it fails, says the file is held, and
// never tries to set the file's mode; let go once told, it runs to its end as without the hold.
TEST_F(OptnDbDeleteControllersTest, APurgeOpenedBesideAFileAnotherProgramHoldsTellsTheHoldAndRunsOnceLetGo)
{
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const QStringList before = tableRows();
    for (const apptest::ExclusiveHoldCase& c : apptest::kExclusiveHoldCases) {
        SCOPED_TRACE(c.what);
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        std::atomic<bool> purged{false};
        LogCapture log;
        const apptest::ExclusiveHoldRun run = apptest::runBesideAnExclusiveHold(
            location, c,
            [&job](std::function<void(bool)> told) {
                QObject::connect(&job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job, told, Qt::DirectConnection);
            },
            [&job] { job.onStopRequest(); }, [&] { purged = job.processDelete(); });
        ASSERT_TRUE(run.held);
        EXPECT_FALSE(log.contains("auto_vacuum = FULL")) << log.text();
        EXPECT_EQ(purged, c.letGo);
        if (c.letGo) {
            EXPECT_GE(run.told, 1);
            EXPECT_TRUE(controllersWithRows().isEmpty());
            EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4"}));
            EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        } else {
            EXPECT_EQ(tableRows(), before);
            EXPECT_EQ(job.wasAborted(), c.stop);
            EXPECT_EQ(job.failureReason().contains(QLatin1String("holds the results file")), !c.stop)
                << job.failureReason().toStdString();
        }
    }
}

// Another program (the sqlite3 shell) has written into the results file in a write transaction it keeps open when
// the purge comes to its write of what stays: each try of the write waits for the file's write lock, told, for a few
// busy time-outs at most. Committed once the purge has tried more often than a wait that gives up on tries refused
// at once would have, the purge runs to its end and the other program's row stays; held past the bound, the purge
// fails, says the file is held, tells each busy time-out in the log and has deleted nothing; stopped once told, it
// ends as stopped.
TEST_F(OptnDbDeleteControllersTest, APurgesWriteBesideAnotherProgramsWriteTransactionWaitsForItToEnd)
{
    untrigger();
    const QString location = Datas::getInstance()->getDatabaseLocation();
    struct Case {
        const char* what;
        int busyTimeoutMs;
        bool stop;
        bool commit;
    };
    // The bound is far from the commit's (ten minutes a busy time-out), and a few seconds where it is met.
    const Case cases[] = {
        {"held past the bound", 1000, false, false},
        {"stopped once told", 600000, true, false},
        {"committed after more tries than those refused at once", 600000, false, true},
    };
    // The first try, one that waited, then the tries refused at once, and more.
    const int pastAtOnceTries = HeldFileWait::kAtOnceTries + 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(deletionHierarchyRows().mid(5, 35));
        const QStringList before = tableRows();
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        apptest::OtherProgramTransaction other(
            location, {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other')")},
            QStringLiteral("BEGIN IMMEDIATE"));
        ASSERT_TRUE(other.inside()) << other.said();
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        std::atomic<int> tries{0};
        job.setBeforePurgeWrite([&tries] { ++tries; });
        // Read once the job's thread has ended.
        QStringList told;
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
            [&](bool held) {
                told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                if (held && c.stop)
                    job.onStopRequest();
            },
            Qt::DirectConnection);
        std::atomic<bool> purged{false};
        std::atomic<bool> ended{false};
        LogCapture log;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            purged = job.processDelete();
            ended = true;
        }));
        worker->start();
        if (c.commit) {
            EXPECT_TRUE(EventWait::until([&] { return ended || tries >= pastAtOnceTries; }, 120000));
            EXPECT_FALSE(ended) << "the purge gave up the wait after " << tries << " tries";
            EXPECT_TRUE(other.end(QStringLiteral("COMMIT")));
        }
        joinBesideTheShell(*worker, other);
        EXPECT_EQ(told, (QStringList{"held", "free"}));
        EXPECT_EQ(purged, c.commit);
        EXPECT_EQ(job.wasAborted(), c.stop);
        if (c.commit) {
            EXPECT_TRUE(job.failureReason().isEmpty()) << job.failureReason().toStdString();
            EXPECT_TRUE(controllersWithRows().isEmpty());
            EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4"}));
            EXPECT_EQ(texts(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")),
                      (QStringList{"F", "G", "Other"}));
            EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        } else {
            EXPECT_EQ(tableRows(), before);
            EXPECT_EQ(job.failureReason().contains(QLatin1String("holds the results file")), !c.stop)
                << job.failureReason().toStdString();
        }
        if (!c.stop && !c.commit) {
            EXPECT_EQ(busyTimeoutsTold(log.text()), OptnDbDeleteControllers::kWriteWaitBusyTimeouts) << log.text();
        }
    }
}

// Another program (the sqlite3 shell) holds the results file when the controllers tree deletes a factory: its write
// transaction keeps the deletion's write lock out, its read keeps the commit of the first controller out. The
// deletion tells the wait (sg_resultsFileHeld) and waits for a few busy time-outs at most: let go once told, it runs
// to its end and the other program's write stays; held past the bound, it fails, says the file is held, tells each
// busy time-out in the log and has deleted nothing; stopped once told (Abort, or the program's quit), it ends as
// stopped, nothing deleted.
TEST_F(OptnDbDeleteControllersTest, ATreeDeletionBesideAnotherProgramsHoldWaitsToldAndBounded)
{
    const QString location = Datas::getInstance()->getDatabaseLocation();
    struct Case {
        const char* what;
        const char* begin;
        const char* statement;
        int busyTimeoutMs;
        bool stop;
        bool letGo;
        // The stop is the program's quit (its thread asked to end), not Abort.
        bool quit = false;
    };
    const char* const write = kOtherProgramWrite;
    const char* const read = kOtherProgramRead;
    // The bound is far from the let-go's (ten minutes a busy time-out), and a few seconds where it is met.
    const Case cases[] = {
        {"a write transaction held past the bound", "BEGIN IMMEDIATE", write, 1000, false, false},
        {"a write transaction, stopped once told", "BEGIN IMMEDIATE", write, 600000, true, false},
        {"a write transaction, the program quitting once told", "BEGIN IMMEDIATE", write, 600000, true, false, true},
        {"a write transaction committed once told", "BEGIN IMMEDIATE", write, 600000, false, true},
        {"a read held past the bound", "BEGIN", read, 1000, false, false},
        {"a read let go once told", "BEGIN", read, 600000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshHierarchy();
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        apptest::OtherProgramTransaction other(location, {QString::fromLatin1(c.statement)},
                                               QString::fromLatin1(c.begin));
        ASSERT_TRUE(other.inside()) << other.said();
        OptnDbDeleteControllers job;
        job.init(DeleteFactory, treeItem(1, {"F"}), false);
        QSemaphore toldHeld;
        // Read once the job's thread has ended.
        QStringList told;
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
            [&](bool held) {
                told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                if (held && c.stop && c.quit)
                    QThread::currentThread()->requestInterruption();
                else if (held && c.stop)
                    job.onStopRequest();
                if (held)
                    toldHeld.release();
            },
            Qt::DirectConnection);
        std::atomic<bool> deleted{false};
        LogCapture capture;
        std::unique_ptr<QThread> worker(QThread::create([&] { deleted = job.processDelete(); }));
        worker->start();
        if (c.letGo) {
            EXPECT_TRUE(toldHeld.tryAcquire(1, 60000));
            EXPECT_TRUE(other.end(QStringLiteral("COMMIT")));
        }
        joinBesideTheShell(*worker, other);
        EXPECT_EQ(told, (QStringList{"held", "free"}));
        EXPECT_EQ(deleted, c.letGo);
        EXPECT_EQ(job.wasAborted(), c.stop);
        if (c.letGo) {
            EXPECT_TRUE(job.failureReason().isEmpty()) << job.failureReason().toStdString();
            EXPECT_EQ(controllers(), (QStringList{"4"}));
            EXPECT_EQ(controllersWithRows(), (QStringList{"4"}));
            EXPECT_EQ(texts(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")),
                      c.statement == write ? (QStringList{"G", "Other"}) : (QStringList{"G"}));
        } else {
            EXPECT_TRUE(log().isEmpty());
            EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4", "5"}));
            EXPECT_EQ(job.failureReason().contains(QLatin1String("holds the results file")), !c.stop)
                << job.failureReason().toStdString();
        }
        if (!c.stop && !c.letGo) {
            EXPECT_EQ(busyTimeoutsTold(capture.text()), OptnDbDeleteControllers::kWriteWaitBusyTimeouts)
                << capture.text();
        }
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
}

// A stop that comes once a step of the run has failed (the job held after its run, before its end is settled; and
// where the step is a wait for the file another program holds past its bound, at once as the give-up is told, before
// the step has returned) leaves the failure told, with the reason it had, and what stays as the same run without a
// stop leaves it: a tree's deletion whose rows are refused or whose file another program holds past the wait, and a
// purge that fails, or whose write another program's write transaction holds past the wait.
TEST_F(OptnDbDeleteControllersTest, AStopAfterAFailedStepLeavesTheFailureTold)
{
    const QString location = Datas::getInstance()->getDatabaseLocation();
    struct Case {
        const char* what;
        bool purge;
        QStringList sql; // before the job
        bool held; // another program's write transaction on the file, held past the wait
        const char* reason; // in the failure's reason
    };
    const Case cases[] = {
        {"a controller's rows refused",
         false,
         {"CREATE TRIGGER keep BEFORE DELETE ON Result_table WHEN OLD.res_cUniqueIdentifier=2 BEGIN "
          "SELECT RAISE(ABORT, 'kept'); END"},
         false,
         ""},
        {"the file held past the wait", false, {}, true, "holds the results file"},
        {"a purged table missing", true, {"DROP TABLE Tools_table"}, false, ""},
        {"the purge's write held past the wait", true, {}, true, "holds the results file"},
    };
    // When the stop comes.
    enum Stop { kNoStop, kAtTheRunsEnd, kAsTheGiveUpIsTold };
    apptest::BusyTimeoutScope timeout(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Told {
            bool deleted = true;
            bool aborted = true;
            QString reason;
            QStringList controllers;
        };
        const auto run = [&](Stop stop) {
            freshHierarchy();
            sql(c.sql);
            std::unique_ptr<apptest::OtherProgramTransaction> other;
            if (c.held) {
                other = std::make_unique<apptest::OtherProgramTransaction>(
                    location, QStringList{QString::fromLatin1(kOtherProgramWrite)}, QStringLiteral("BEGIN IMMEDIATE"));
                EXPECT_TRUE(other->inside()) << other->said();
            }
            OptnDbDeleteControllers job;
            if (c.purge)
                job.initFullDelete(false);
            else
                job.init(DeleteFactory, treeItem(1, {"F"}), false);
            int hooked = 0;
            job.setRunEndHook([&] {
                ++hooked;
                if (stop == kAtTheRunsEnd)
                    job.onStopRequest();
            });
            QObject::connect(
                &job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
                [&](bool held) {
                    if (!held && stop == kAsTheGiveUpIsTold)
                        job.onStopRequest();
                },
                Qt::DirectConnection);
            Told told;
            std::unique_ptr<QThread> worker(QThread::create([&] { told.deleted = job.processDelete(); }));
            worker->start();
            if (other)
                joinBesideTheShell(*worker, *other);
            else
                EXPECT_TRUE(worker->wait(120000));
            EXPECT_EQ(hooked, 1);
            told.aborted = job.wasAborted();
            told.reason = job.failureReason();
            told.controllers = controllers();
            return told;
        };
        const Told alone = run(kNoStop);
        EXPECT_FALSE(alone.deleted);
        EXPECT_FALSE(alone.aborted);
        EXPECT_TRUE(alone.reason.contains(QLatin1String(c.reason))) << alone.reason.toStdString();
        for (const Stop stop : {kAtTheRunsEnd, kAsTheGiveUpIsTold}) {
            if (stop == kAsTheGiveUpIsTold && !c.held)
                continue;
            SCOPED_TRACE(stop == kAtTheRunsEnd ? "stopped at the run's end" : "stopped as the give-up is told");
            const Told stopped = run(stop);
            EXPECT_FALSE(stopped.deleted);
            EXPECT_FALSE(stopped.aborted) << "the failure was told as a stop";
            EXPECT_EQ(stopped.reason, alone.reason);
            EXPECT_EQ(stopped.controllers, alone.controllers);
        }
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
}

// Abort pressed before the job's thread has begun its run (the tree's box shows it from the start): the run deletes
// nothing and ends as stopped. The same job run again without a stop starts clean and deletes.
TEST_F(OptnDbDeleteControllersTest, AStopAskedBeforeTheRunBeginsStopsItAndTheNextRunStartsClean)
{
    for (const bool purge : {false, true}) {
        SCOPED_TRACE(purge ? "purge" : "tree deletion");
        freshHierarchy();
        const QStringList all = controllersWithRows();
        OptnDbDeleteControllers job;
        const auto init = [&] {
            if (purge)
                job.initFullDelete(false);
            else
                job.init(DeleteFactory, treeItem(1, {"F"}), false);
        };
        init();
        job.onStopRequest();
        {
            LogCapture quiet;
            EXPECT_FALSE(job.processDelete());
        }
        EXPECT_TRUE(job.wasAborted());
        EXPECT_TRUE(job.failureReason().isEmpty()) << job.failureReason().toStdString();
        EXPECT_EQ(controllersWithRows(), all);
        init();
        EXPECT_TRUE(job.processDelete()) << job.failureReason().toStdString();
        EXPECT_FALSE(job.wasAborted());
        EXPECT_EQ(controllersWithRows(), purge ? QStringList() : QStringList{"4"});
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
}

// Another file loaded while a tree deletion or a purge runs on its thread (from its first deletion on): the job goes
// on in the file it began with, to its VACUUM (which ran on a connection gone under it before), and nothing of it lands
// in the file loaded meanwhile.
TEST_F(OptnDbDeleteControllersTest, AnotherFileLoadedDuringAJobLeavesItOnTheFileItBeganWith)
{
    struct Case {
        const char* name;
        bool purge;
        QVariantList controllersLeft;
        QVariantList resultsLeft;
    };
    const Case cases[] = {
        {"a factory's deletion", false, {4}, {1}},
        {"the purge", true, {1, 2, 3, 4}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            Datas::deleteInstance();
            SetUp();
        }
        const QString first = defaultPath();
        const QString other = m_folder.file(QStringLiteral("other.db"));
        apptest::copyTemplate(other);
        apptest::runSql(other,
                        {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, "
                                        "ctrl_assemblyLine, ctrl_workingArea) VALUES (9, 'O', 'X', 'Y')"),
                         QStringLiteral("INSERT INTO Result_table (res_cUniqueIdentifier, res_resNum) VALUES (9, 1)")});
        std::atomic<bool> switched{false};
        bool done = false;
        // The job lives on its thread, as the tree panel's and the purge's do.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            OptnDbDeleteControllers job;
            if (c.purge)
                job.initFullDelete(true);
            else
                job.init(DeleteFactory, treeItem(1, {"F"}), true);
            QObject::connect(
                &job, &OptnDbDeleteControllers::sg_recordDeleted, &job,
                [&](int) {
                    if (switched.exchange(true))
                        return;
                    Datas::getInstance()->loadUserDataBaseInBackground(other);
                    Datas::getInstance()->getLoadingDBThread()->wait();
                },
                Qt::DirectConnection);
            done = job.processDelete();
        }));
        LogCapture log;
        worker->start();
        ASSERT_TRUE(worker->wait(120000));
        ASSERT_TRUE(switched);
        EXPECT_TRUE(done);
        // Its VACUUM too ran on its connection to that file, nothing refused.
        EXPECT_FALSE(log.contains("CRITICAL")) << log.text();
        EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
        EXPECT_EQ(apptest::selectColumn(first, QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table "
                                                              "ORDER BY 1")),
                  c.controllersLeft);
        EXPECT_EQ(apptest::selectColumn(first, QStringLiteral("SELECT COUNT(*) FROM Result_table")), c.resultsLeft);
        EXPECT_EQ(apptest::selectColumn(other, QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")),
                  (QVariantList{9}));
        EXPECT_EQ(apptest::selectColumn(other, QStringLiteral("SELECT COUNT(*) FROM Result_table")), (QVariantList{1}));
    }
}

TEST_F(OptnDbDeleteControllersTest, APurgeEmptiesTheResultTablesAndKeepsTheHierarchy)
{
    // The rows the purge deletes: its count, and what its steps say they deleted.
    int rows = 0;
    for (const QString& count : texts(QStringLiteral(
             "SELECT COUNT(*) FROM Result_table UNION ALL SELECT COUNT(*) FROM Tools_table UNION ALL SELECT COUNT(*) "
             "FROM CurvesResults_table UNION ALL SELECT COUNT(*) FROM PsetInfo_table UNION ALL SELECT COUNT(*) FROM "
             "AssemblyProcessResults_table UNION ALL SELECT COUNT(*) FROM ControllerTool_table UNION ALL SELECT "
             "COUNT(*) FROM TighteningUnits_table")))
        rows += count.toInt();
    ASSERT_GT(rows, 7);
    OptnDbDeleteControllers job;
    job.initFullDelete(true);
    QSignalSpy counted(&job, &OptnDbDeleteControllers::sg_recordCount);
    QSignalSpy deleted(&job, &OptnDbDeleteControllers::sg_recordDeleted);
    QSignalSpy terminated(&job, &OptnDbDeleteControllers::sg_deleteTerminated);
    EXPECT_TRUE(job.processDelete());
    ASSERT_EQ(counted.count(), 1);
    EXPECT_EQ(counted.first().first().toInt(), rows);
    ASSERT_GE(deleted.count(), 1);
    int before = 0;
    for (const QList<QVariant>& step : deleted) {
        EXPECT_GE(step.first().toInt(), before);
        before = step.first().toInt();
    }
    EXPECT_EQ(before, rows);
    EXPECT_GT(job.neededBytes(), 0);
    ASSERT_EQ(terminated.count(), 1);
    EXPECT_TRUE(terminated.first().first().toBool());
    EXPECT_TRUE(controllersWithRows().isEmpty());
    EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(texts(QStringLiteral("SELECT COUNT(*) FROM Factory_table UNION ALL SELECT COUNT(*) FROM "
                                   "AssemblyLine_table UNION ALL SELECT COUNT(*) FROM WorkingArea_table")),
              (QStringList{"2", "2", "3"}));

    // The purge of the database access layer is the same operation. Without the compaction after it, the file
    // is still cut to its pages (after the commit, in steps).
    sql(deletionHierarchyRows().mid(5, 35));
    sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
                        "Result_table (res_cUniqueIdentifier, res_GUIDFirstPart) SELECT 1, randomblob(3000) FROM n")});
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const qint64 filled = QFileInfo(location).size();
    EXPECT_TRUE(Datas::getInstance()->deleteAllResults(false));
    EXPECT_TRUE(controllersWithRows().isEmpty());
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    const QStringList pages = texts(QStringLiteral("SELECT (SELECT page_count FROM pragma_page_count()) * (SELECT "
                                                   "page_size FROM pragma_page_size())"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_LT(pages.first().toLongLong(), filled);
    EXPECT_EQ(QFileInfo(location).size(), pages.first().toLongLong());
}

// The purge's total is told before anything is read at length: never below the rows there are, within an int
// whatever the row ids (holes, the ends of their range); its steps tell the rows really deleted.
TEST_F(OptnDbDeleteControllersTest, APurgeTellsATotalNoLowerThanItsRowsAndStepsOfTheRowsDeleted)
{
    const struct {
        const char* rowids;
        int results;
    } cases[] = {
        {"", 5},
        {"(10), (1000000)", 7},
        {"(-9223372036854775808), (9223372036854775807)", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowids);
        TearDown();
        SetUp();
        if (*c.rowids)
            sql({QStringLiteral("INSERT INTO Result_table (rowid) VALUES %1").arg(QLatin1String(c.rowids))});
        // The fixture's rows: five in each table below the controllers.
        const int rows = 6 * 5 + c.results;
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        QSignalSpy counted(&job, &OptnDbDeleteControllers::sg_recordCount);
        QSignalSpy deleted(&job, &OptnDbDeleteControllers::sg_recordDeleted);
        EXPECT_TRUE(job.processDelete());
        ASSERT_EQ(counted.count(), 1);
        EXPECT_GE(counted.first().first().toInt(), rows);
        ASSERT_FALSE(deleted.isEmpty());
        EXPECT_EQ(deleted.last().first().toInt(), rows);
        EXPECT_TRUE(controllersWithRows().isEmpty());
    }
}

// A reader beside a purge reads the file as it was until the commit, even on a connection whose cache is far too
// small for the pages the purge changes: the run's cache holds them, none is written out before the commit (that
// would lock the reader out until then). The step that tells the whole purge's rows comes after the commit, and
// the reader then reads the purged file. The connection's own cache size is given back.
TEST_F(OptnDbDeleteControllersTest, AReaderBesideAPurgeReadsUntilTheCommitWhateverTheCacheOfTheConnection)
{
    sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO "
                        "Result_table (res_cUniqueIdentifier, res_date, res_resNum) SELECT 1, "
                        "'2026-01-01T00:00:00', i FROM n")});
    QSqlQuery pragma(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA cache_size=10")));
    const QString name = QStringLiteral("purge_reader");
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
        reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(reader.open());
        OptnDbDeleteControllers job;
        job.initFullDelete(true);
        QStringList reads;
        QObject::connect(&job, &OptnDbDeleteControllers::sg_recordDeleted, &job, [&](int) {
            QSqlQuery read(reader);
            reads << (read.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table")) && read.next()
                          ? read.value(0).toString()
                          : read.lastError().text());
        });
        EXPECT_TRUE(job.processDelete());
        // The last step, the rows of the whole purge, is told once they are committed.
        ASSERT_GE(reads.size(), 2);
        EXPECT_EQ(reads.takeLast(), QStringLiteral("0"));
        for (const QString& read : reads)
            EXPECT_EQ(read, QStringLiteral("3005"));
        EXPECT_TRUE(controllersWithRows().isEmpty());
    }
    QSqlDatabase::removeDatabase(name);
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA cache_size")) && pragma.next());
    EXPECT_EQ(pragma.value(0).toInt(), 10);
}

// Before its commit shrinks the file, the purge drops the pages its clearing read from the system's cache: its last
// table tells steps meanwhile, below its end, which then tells the rows deleted as before.
TEST_F(OptnDbDeleteControllersTest, APurgesLastTableTellsStepsBelowItsEndWhileTheCachedPagesAreDropped)
{
    const int rows = 6 * 5 + 5;
    OptnDbDeleteControllers job;
    job.initFullDelete(true);
    // No step while a table is cleared.
    job.setUnderwayPeriodMs(3600 * 1000);
    QList<int> steps;
    QObject::connect(&job, &OptnDbDeleteControllers::sg_recordDeleted, &job, [&](int n) { steps << n; });
    EXPECT_TRUE(job.processDelete());
    // Seven tables' ends, the last one's steps before it (the fixture's file is below a slice: one step).
    ASSERT_EQ(steps.size(), 8);
    for (int i = 1; i < steps.size(); ++i)
        EXPECT_GE(steps[i], steps[i - 1]) << i;
    EXPECT_EQ(steps[6], rows - 1);
    EXPECT_EQ(steps.last(), rows);
    EXPECT_TRUE(controllersWithRows().isEmpty());
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// Keeps the steps of a deletion tree in their order: a node's end with its table, a step while a table is cleared
// (told on another thread, where the sender is not known) with none.
class DeleteNodeSteps : public QObject {
    Q_OBJECT
public:
    QList<QPair<QString, int>> m_steps;
public slots:
    void onUnderway(int rows) { record(QString(), rows); }
    void onDone(int rows)
    {
        const auto* node = qobject_cast<const OptnDbDeleteTable*>(sender());
        record(node ? node->tableName() : QStringLiteral("?"), rows);
    }

private:
    void record(const QString& table, int rows)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps << qMakePair(table, rows);
    }
    std::mutex m_mutex;
};

// Clears the tree in one transaction beside the counts, as the purge does (its cache holds what the clearing changes:
// a spill would wait for the counts' read), a step told every millisecond into steps; cleared runs before the commit.
// Whether it was committed.
bool clearBeside(OptnDbDeleteTableFull& root, ConcurrentRowCounts& counts, DeleteNodeSteps& steps,
                 const std::function<void()>& cleared = {})
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    QSqlQuery pragma(*db);
    if (!pragma.exec(QStringLiteral("PRAGMA cache_size")) || !pragma.next())
        return false;
    const int cacheSize = pragma.value(0).toInt();
    pragma.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    root.connectDeleteUnderway(&steps, SLOT(onUnderway(int)));
    root.connectDeleteDone(&steps, SLOT(onDone(int)));
    CtxtOptnDbDeleteTable context(db);
    context.beginClearing(QFileInfo(db->databaseName()).size());
    context.setUnderwayPeriodMs(1);
    context.setRowCounts(&counts);
    const bool deleted = context.begin() && root.doDelete(context);
    if (cleared)
        cleared();
    context.setRowCounts(nullptr);
    const bool committed = context.end(deleted);
    pragma.exec(QStringLiteral("PRAGMA cache_size=%1").arg(cacheSize));
    return deleted && committed;
}

// While SQLite clears a table, its rows as counted beside the clearing are told in proportion to the bytes read:
// steps rising, never above the rows its end then tells, though the table's span of row ids is twice its rows.
TEST_F(OptnDbDeleteControllersTest, AClearedTableTellsStepsFromItsRowsCountedBesideItNeverAboveItsEnd)
{
    const int results = spreadResults();
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    OptnDbDeleteTableFull root(db, nullptr);
    QVariantList none;
    root.init(DeleteTighteningUnits, none);
    std::atomic<bool> abort{false};
    int total = 0;
    ASSERT_TRUE(root.count(abort, total));
    EXPECT_GT(total, 2 * results - 100) << "the span, not the count";
    QStringList tables;
    root.deletionOrder(tables);
    ASSERT_EQ(tables.size(), 7);
    EXPECT_EQ(tables.first(), QStringLiteral("Result_table"));
    EXPECT_EQ(tables.last(), QStringLiteral("TighteningUnits_table"));
    ConcurrentRowCounts counts(db->databaseName(), tables);
    QElapsedTimer waited;
    waited.start();
    while (counts.count(tables.last()) < 0 && waited.elapsed() < 60000)
        QThread::msleep(5);
    ASSERT_EQ(counts.count(QStringLiteral("Result_table")), results);
    EXPECT_EQ(counts.count(QStringLiteral("Tools_table")), 5);

    DeleteNodeSteps steps;
    ASSERT_TRUE(clearBeside(root, counts, steps));

    // The results are cleared first: their steps, then their end.
    QList<int> resultSteps;
    int ends = 0;
    for (const auto& step : steps.m_steps) {
        if (!step.first.isEmpty()) {
            if (ends++ == 0) {
                EXPECT_EQ(step, qMakePair(QStringLiteral("Result_table"), results));
            }
        } else if (ends == 0) {
            resultSteps << step.second;
        }
    }
    EXPECT_EQ(ends, 7);
    ASSERT_FALSE(resultSteps.isEmpty()) << "no step while the results were cleared";
    for (int i = 0; i < resultSteps.size(); ++i) {
        EXPECT_GT(resultSteps[i], i > 0 ? resultSteps[i - 1] : 0) << i;
        EXPECT_LE(resultSteps[i], results - 1 - results / 10) << i;
    }
    EXPECT_TRUE(controllersWithRows().isEmpty());
}

// The count beside the clearing reads a whole index, at a big file for seconds: while it still runs, the clearing
// tells steps from the rows it has counted so far (the box moves from the start), never above them.
TEST_F(OptnDbDeleteControllersTest, AClearedTableTellsStepsWhileItsCountBesideItStillRuns)
{
    const int results = spreadResults();
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    OptnDbDeleteTableFull root(db, nullptr);
    QVariantList none;
    root.init(DeleteTighteningUnits, none);
    QStringList tables;
    root.deletionOrder(tables);
    // The count of the results is held after its first rows until the clearing has ended.
    QSemaphore counting;
    QSemaphore cleared;
    std::atomic<qint64> heldAt{-1};
    ConcurrentRowCounts counts(db->databaseName(), tables,
                               {{QStringLiteral("Result_table"), QStringLiteral("IDX_RESULT_NUM")}},
                               [&](const QString& table, qint64 rows, bool last) {
                                   if (table != QLatin1String("Result_table") || last || heldAt >= 0)
                                       return;
                                   heldAt = rows;
                                   counting.release();
                                   cleared.tryAcquire(1, 60000);
                               });
    ASSERT_TRUE(counting.tryAcquire(1, 60000));
    EXPECT_EQ(heldAt, ConcurrentRowCounts::kStepRows);
    EXPECT_EQ(counts.count(QStringLiteral("Result_table")), -1);
    EXPECT_EQ(counts.countedSoFar(QStringLiteral("Result_table")), ConcurrentRowCounts::kStepRows);

    DeleteNodeSteps steps;
    ASSERT_TRUE(clearBeside(root, counts, steps, [&] {
        cleared.release();
        counts.stop();
    }));

    QList<int> resultSteps;
    for (const auto& step : steps.m_steps) {
        if (!step.first.isEmpty())
            break;
        resultSteps << step.second;
    }
    ASSERT_FALSE(steps.m_steps.isEmpty());
    ASSERT_FALSE(resultSteps.isEmpty()) << "no step while the results were cleared";
    for (int i = 0; i < resultSteps.size(); ++i) {
        EXPECT_GT(resultSteps[i], i > 0 ? resultSteps[i - 1] : 0) << i;
        EXPECT_LT(resultSteps[i], ConcurrentRowCounts::kStepRows) << i;
    }
    EXPECT_EQ(steps.m_steps.at(resultSteps.size()), qMakePair(QStringLiteral("Result_table"), results));
    EXPECT_TRUE(controllersWithRows().isEmpty());
}

// A purge of such results: every step it tells, on whatever thread, rises and stays below what comes after it; the
// rows of the results are never told above their end, and the last step is every row deleted. The cached pages
// leave once the big tables are cleared, with steps of the table that ends them.
TEST_F(OptnDbDeleteControllersTest, APurgeOfResultsSpreadOverTwiceTheirRowIdsNeverTellsMoreThanItDeleted)
{
    const int results = spreadResults();
    const int rows = 6 * 5 + results;
    OptnDbDeleteControllers job;
    job.initFullDelete(true);
    job.setUnderwayPeriodMs(1);
    QList<int> steps;
    std::mutex stepsMutex;
    QObject::connect(
        &job, &OptnDbDeleteControllers::sg_recordDeleted, &job,
        [&](int n) {
            std::lock_guard<std::mutex> lock(stepsMutex);
            steps << n;
        },
        Qt::DirectConnection);
    EXPECT_TRUE(job.processDelete());
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.last(), rows);
    const int resultsEnd = int(steps.indexOf(results));
    ASSERT_GT(resultsEnd, 0);
    // The results are nearly all the clearing reads: their end drops the cached pages, its steps up to one below.
    EXPECT_EQ(steps[resultsEnd - 1], results - 1);
    for (int i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(steps[i], steps[i - 1]) << i;
        }
        if (i < resultsEnd) {
            EXPECT_LT(steps[i], results) << i;
        }
    }
    EXPECT_TRUE(controllersWithRows().isEmpty());
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// The rows told while a table is cleared, at the edges of the figures.
TEST(OptnDbDeleteTableFullRows, AreToldInProportionToAllThatIsLeftAndStayBelowNineTenthsOfTheTablesRows)
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    const struct {
        qint64 rowCount;
        qint64 read;
        qint64 left;
        int rows;
    } cases[] = {
        {1000, 0, 4096, 0},
        {1000, 1024, 4096, 250},
        {1000, 3686, 4096, 899},
        {1000, 4095, 4096, 899},
        {1000, 4096, 4096, 899},
        {1000, 8192, 4096, 899},
        {1000, 1024, 0, 0},
        {1000, -1, 4096, 0},
        {-1, 1024, 4096, 0},
        {0, 1024, 4096, 0},
        {1, 1024, 4096, 0},
        {INT_MAX, largest / 2, largest, INT_MAX / 2},
        {INT_MAX, largest, largest, INT_MAX - 1 - INT_MAX / 10},
        {INT_MAX, largest, 1, INT_MAX - 1 - INT_MAX / 10},
        {largest, largest / 2, largest, INT_MAX / 2},
        {largest, largest, 1, INT_MAX - 1 - INT_MAX / 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptnDbDeleteTableFull::underwayRows(c.rowCount, c.read, c.left), c.rows)
            << c.rowCount << " " << c.read << " " << c.left;
}

// The purge asks for the disk that the VACUUM's copy of the kept tables takes; when their pages cannot be read (here
// a table of the file named as SQLite's page table hides it), it asks for no less than that, not for nothing.
TEST_F(OptnDbDeleteControllersTest, APurgeThatCannotReadThePagesOfTheKeptTablesAsksForNoLessDisk)
{
    const qint64 kept = texts(QStringLiteral("SELECT SUM(pgsize) FROM dbstat('main', 1) WHERE name IN "
                                             "('Factory_table', 'AssemblyLine_table', 'WorkingArea_table', "
                                             "'Controllers_table', 'InfoBase_table', 'BDDVersion_table')"))
                            .value(0)
                            .toLongLong();
    ASSERT_GT(kept, 0);
    sql({QStringLiteral("CREATE TABLE dbstat (name TEXT, pgsize INTEGER)")});
    OptnDbDeleteControllers job;
    job.initFullDelete(false);
    EXPECT_TRUE(job.processDelete());
    EXPECT_GE(job.neededBytes(), 2 * kept);
    EXPECT_TRUE(job.failureReason().isEmpty());
    EXPECT_TRUE(controllersWithRows().isEmpty());
}

// The purge asks for the free disk it writes, its journal's (and the VACUUM's after it), not a fixed room whatever
// the file: what it asks for holds every journal seen beside the file while it runs (looked at from another thread
// all along), and is a small share of a file of tens of MB, on a file with full auto-vacuum and on one without.
TEST_F(OptnDbDeleteControllersTest, APurgeAsksForTheDiskItsJournalsTake)
{
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const QString journal = location + QStringLiteral("-journal");
    untrigger();
    for (const bool autoVacuum : {true, false}) {
        for (const bool vacuum : {false, true}) {
            SCOPED_TRACE(testing::Message() << "auto-vacuum " << autoVacuum << ", VACUUM " << vacuum);
            if (!autoVacuum)
                sql({QStringLiteral("PRAGMA auto_vacuum = NONE"), QStringLiteral("VACUUM")});
            sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                                "INSERT INTO Result_table (res_cUniqueIdentifier, res_GUIDFirstPart, res_resNum) "
                                "SELECT 1 + i % 4, randomblob(3000), i FROM n")});
            const qint64 filled = QFileInfo(location).size();
            ASSERT_GT(filled, 30LL << 20);
            std::atomic<bool> done{false};
            std::atomic<qint64> peak{0};
            std::thread watch([&] {
                while (!done) {
                    peak = std::max<qint64>(peak, QFileInfo(journal).size());
                    std::this_thread::yield();
                }
            });
            // The job's connection keeps its journal once a transaction ends (its largest size stays): a journal
            // of a few milliseconds is not always seen from another thread on a loaded machine.
            QSqlQuery persist(*Datas::getInstance()->getDataBase());
            ASSERT_TRUE(persist.exec(QStringLiteral("PRAGMA journal_mode = PERSIST")));
            persist.finish();
            OptnDbDeleteControllers job;
            job.initFullDelete(vacuum);
            const bool purged = job.processDelete();
            done = true;
            watch.join();
            peak = std::max<qint64>(peak, QFileInfo(journal).size());
            ASSERT_TRUE(persist.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
            persist.finish();
            EXPECT_TRUE(purged);
            EXPECT_TRUE(controllersWithRows().isEmpty());
            EXPECT_GT(peak.load(), 0) << "no journal seen";
            EXPECT_GE(job.neededBytes(), peak.load());
            std::cout << "[ purge    ] auto-vacuum " << autoVacuum << ", VACUUM " << vacuum << ": file " << filled
                      << " bytes, journal peak " << peak.load() << ", asked for " << job.neededBytes() << std::endl;
            EXPECT_LT(job.neededBytes(), (autoVacuum || !vacuum ? filled / 8 : filled + filled / 8))
                << job.neededBytes() << " bytes asked for on a file of " << filled;
            sql(deletionHierarchyRows().mid(5, 35));
        }
    }
}

// The results file loaded through a link, the file on a small disk of its own without the room a purge asks for:
// the room is judged on that disk, where SQLite writes the file and its journal, not on the link's (with room to
// spare). The purge is refused before it deletes anything, told of the file's folder.
TEST_F(OptnDbDeleteControllersTest, APurgeJudgesTheRoomOnTheDiskALinkedResultsFileLeadsTo)
{
    const QString disk = m_folder.file(QStringLiteral("disk"));
    apptest::SmallDisk small(disk, 32LL << 20);
    if (!small.mounted())
        GTEST_SKIP() << small.reason().toStdString();
    apptest::copyTemplate(disk + QStringLiteral("/results.db"));
    const QString links = m_folder.file(QStringLiteral("links"));
    ASSERT_TRUE(QDir().mkpath(links));
    ASSERT_TRUE(QFile::link(QStringLiteral("../disk/results.db"), links + QStringLiteral("/results.db")));
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(links + QStringLiteral("/results.db")));
    sql(deletionHierarchyRows());
    const QStringList before = controllersWithRows();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(small.fill(0));
    OptnDbDeleteControllers job;
    job.initFullDelete(false);
    bool purged = true;
    {
        LogCapture quiet;
        purged = job.processDelete();
    }
    small.free();
    EXPECT_FALSE(purged);
    const QRegularExpressionMatch told
        = QRegularExpression(QStringLiteral("^The purge needs [0-9]+ MB of free disk in (.+); [0-9]+ MB are free\\.$"))
              .match(job.failureReason());
    ASSERT_TRUE(told.hasMatch()) << job.failureReason().toStdString();
    EXPECT_EQ(QFileInfo(told.captured(1)).canonicalFilePath(), QFileInfo(disk).canonicalFilePath());
    EXPECT_EQ(controllersWithRows(), before);
    Datas::deleteInstance();
}

// The cut of the file to its pages after the purge's commit tells its steps: the file's size before the first and
// after each, each step at most the step's bytes, down to the size of the pages.
TEST_F(OptnDbDeleteControllersTest, ThePurgesCutOfTheFileTellsEachStep)
{
    sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) INSERT INTO "
                        "Result_table (res_cUniqueIdentifier, res_GUIDFirstPart, res_resNum) SELECT 1, "
                        "randomblob(3000), i FROM n")});
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const qint64 filled = QFileInfo(location).size();
    const qint64 step = 2LL << 20;
    ASSERT_GT(filled, 8 * step);
    OptnDbDeleteControllers job;
    job.initFullDelete(false);
    job.setShrinkStepBytes(step);
    QList<qint64> told;
    QObject::connect(
        &job, &OptnDbDeleteControllers::sg_fileCut, &job,
        [&](qint64 bytes) {
            told << bytes;
            EXPECT_EQ(QFileInfo(location).size(), bytes) << "told after the step";
        },
        Qt::DirectConnection);
    ASSERT_TRUE(job.processDelete());
    ASSERT_GE(told.size(), 5);
    EXPECT_EQ(told.first(), filled);
    for (int i = 1; i < told.size(); ++i) {
        EXPECT_LT(told.at(i), told.at(i - 1));
        EXPECT_LE(told.at(i - 1) - told.at(i), step);
    }
    EXPECT_EQ(told.last(), QFileInfo(location).size());
    EXPECT_EQ(told.last(), GenericDataBase::databaseBytes(location));
}

// The purge of a file that SQLite can give up whole (no trigger) writes the image of what stays over it in one short
// write: places, controllers that still have their working area and every other table kept as they were, the file's
// settings too; a stop up to that write deletes nothing; a commit of another program between the image's read and
// its write is in the file afterwards (the image is read again). A stop that comes while the write runs (here while
// it waits, within SQLite, for a reader that then lets go) leaves the purge done, and its end tells that the results
// are deleted.
TEST_F(OptnDbDeleteControllersTest, APurgeWritesWhatStaysOverTheFileStoppedBeforeItDeletesNothingAndLosesNoWrite)
{
    // The reader beside the write: the write's wait for it stops the job, then the reader lets go.
    struct StopInWrite {
        OptnDbDeleteControllers* job = nullptr;
        sqlite3* reader = nullptr;
        int calls = 0;
        static int busy(void* self, int)
        {
            auto* stop = static_cast<StopInWrite*>(self);
            if (stop->calls++ == 0) {
                stop->job->onStopRequest();
                sqlite3_exec(stop->reader, "COMMIT", nullptr, nullptr, nullptr);
            }
            return 1;
        }
    };
    untrigger();
    sql({QStringLiteral("PRAGMA user_version = 77"),
         QStringLiteral("INSERT INTO deletion_log (what) VALUES ('kept')")});
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const QStringList settings{QStringLiteral("SELECT * FROM pragma_auto_vacuum UNION ALL SELECT * FROM "
                                              "pragma_page_size UNION ALL SELECT * FROM pragma_user_version")};
    const QStringList before = tableRows();
    const QStringList settingsBefore = texts(settings.first());
    struct Case {
        const char* name;
        bool stop;
        bool writeBeside;
        bool stopInWrite;
    };
    for (const Case& test :
         {Case{"stop before the write", true, false, false}, Case{"a write beside", false, true, false},
          Case{"alone", false, false, false}, Case{"stop during the write", false, false, true}}) {
        SCOPED_TRACE(test.name);
        OptnDbDeleteControllers job;
        job.initFullDelete(true);
        int tries = 0;
        StopInWrite stopInWrite;
        stopInWrite.job = &job;
        int busyTimeoutMs = -1;
        job.setBeforePurgeWrite([&] {
            if (++tries == 1 && test.writeBeside)
                apptest::runSql(location, {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('W')")});
            if (test.stop)
                job.onStopRequest();
            if (tries == 1 && test.stopInWrite) {
                ASSERT_EQ(
                    sqlite3_open_v2(location.toUtf8().constData(), &stopInWrite.reader, SQLITE_OPEN_READWRITE, nullptr),
                    SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(stopInWrite.reader, "BEGIN; SELECT COUNT(*) FROM Factory_table;", nullptr,
                                       nullptr, nullptr),
                          SQLITE_OK);
                QSqlDatabase* db = Datas::getInstance()->getDataBase();
                busyTimeoutMs = GenericDataBase::busyTimeoutOf(*db);
                sqlite3_busy_handler(GenericDataBase::sqliteHandle(*db), &StopInWrite::busy, &stopInWrite);
            }
        });
        QSignalSpy deleted(&job, &OptnDbDeleteControllers::sg_recordDeleted);
        const bool purged = job.processDelete();
        if (stopInWrite.reader) {
            sqlite3_close(stopInWrite.reader);
            GenericDataBase::swapBusyTimeout(*Datas::getInstance()->getDataBase(), busyTimeoutMs);
            EXPECT_GT(stopInWrite.calls, 0) << "the write did not wait for the reader";
        }
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        EXPECT_EQ(texts(settings.first()), settingsBefore);
        if (test.stop) {
            EXPECT_FALSE(purged);
            EXPECT_TRUE(job.wasAborted());
            EXPECT_EQ(tableRows(), before);
            EXPECT_EQ(controllersWithRows(), (QStringList{"1", "2", "3", "4", "5"}));
            continue;
        }
        EXPECT_TRUE(purged) << job.failureReason().toStdString();
        EXPECT_EQ(tries, test.writeBeside ? 2 : 1);
        EXPECT_TRUE(controllersWithRows().isEmpty());
        EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(texts(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")),
                  test.writeBeside ? QStringList({"F", "G", "W"}) : QStringList({"F", "G"}));
        EXPECT_EQ(texts(QStringLiteral("SELECT what FROM deletion_log")), QStringList{"kept"});
        ASSERT_FALSE(deleted.isEmpty());
        EXPECT_EQ(deleted.last().first().toInt(), 35);
        EXPECT_EQ(QFileInfo(location).size(), GenericDataBase::databaseBytes(location));
        sql(deletionHierarchyRows().mid(5, 35));
        sql({QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'W'")});
    }
}

// Another program writes beside the purge of a file of tens of MB, with a busy time-out far shorter than the
// deletion of its results in one transaction: none of its writes is refused, and every one it committed is in the
// file afterwards, its results too when they came after the purge's write.
TEST_F(OptnDbDeleteControllersTest, AWriterWithAShortBusyTimeOutBesideAPurgeIsNeverRefusedAndKeepsItsWrites)
{
    untrigger();
    sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15000) "
                        "INSERT INTO Result_table (res_cUniqueIdentifier, res_GUIDFirstPart, res_resNum, res_date) "
                        "SELECT 1 + i % 4, randomblob(2000), i, '2026-01-01T00:00:00' FROM n"),
         QStringLiteral("INSERT INTO Tools_table (tools_cUniqueIdentifier, tools_resNum) SELECT res_cUniqueIdentifier, "
                        "res_resNum FROM Result_table")});
    const QString location = Datas::getInstance()->getDatabaseLocation();
    ASSERT_GT(QFileInfo(location).size(), 100LL << 20);
    // The writer's busy time-out: under a third of a second, as a program that gives up soon.
    const int busyMs = 300;
    std::atomic<bool> done{false};
    std::atomic<int> refused{0};
    std::atomic<qint64> longestMs{0};
    QStringList committed;
    std::string firstRefusal;
    std::thread writer([&] {
        const QString name = QStringLiteral("writer-beside-purge");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(location);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
            ASSERT_TRUE(db.open());
            for (int i = 0; !done; ++i) {
                QElapsedTimer timer;
                timer.start();
                QSqlQuery query(db);
                const QString factory = QStringLiteral("W%1").arg(i);
                const bool ok = db.transaction()
                                && query.exec(
                                    QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('%1')").arg(factory))
                                && query.exec(QStringLiteral("INSERT INTO Result_table (res_cUniqueIdentifier, "
                                                             "res_resNum) VALUES (1, %1)")
                                                  .arg(100000 + i))
                                && db.commit();
                longestMs = std::max<qint64>(longestMs, timer.elapsed());
                if (ok) {
                    committed << factory;
                } else {
                    if (refused++ == 0)
                        firstRefusal
                            = (query.lastError().text() + QStringLiteral(" / ") + db.lastError().text()).toStdString();
                    db.rollback();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    OptnDbDeleteControllers job;
    job.initFullDelete(true);
    job.setShrinkStepBytes(8LL << 20);
    QElapsedTimer purge;
    purge.start();
    const bool purged = job.processDelete();
    const qint64 purgeMs = purge.elapsed();
    // A few writes after the purge too.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    done = true;
    writer.join();
    std::cout << "[ purge    ] " << purgeMs << " ms, " << committed.size() << " writes beside, the longest "
              << longestMs.load() << " ms" << std::endl;
    EXPECT_TRUE(purged) << job.failureReason().toStdString();
    EXPECT_EQ(refused.load(), 0) << firstRefusal;
    EXPECT_GT(committed.size(), 5);
    QStringList factories = texts(QStringLiteral("SELECT fact_name FROM Factory_table WHERE fact_name LIKE 'W%'"));
    std::sort(factories.begin(), factories.end());
    std::sort(committed.begin(), committed.end());
    EXPECT_EQ(factories, committed) << "a write of the other program is lost";
    EXPECT_LE(texts(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), committed.size());
    EXPECT_EQ(texts(QStringLiteral("SELECT COUNT(*) FROM Tools_table")), QStringList{"0"});
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// A table of the user's own, far larger than the places (here, rows of 1 KB), grown until a copy of it into memory
// on a connection of its own takes longer than minMs (or holds at least rows rows when minMs is 0): the rows it
// holds.
int growSiteNotes(const QString& location, qint64 minMs, int rows = 0)
{
    apptest::runSql(location, {QStringLiteral("CREATE TABLE IF NOT EXISTS site_notes (id INTEGER PRIMARY KEY, body "
                                              "BLOB)")});
    int held = 0;
    for (int add = 16384;; add = held) {
        apptest::runSql(location, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                  "WHERE i < %1) INSERT INTO site_notes (body) SELECT randomblob(1000) "
                                                  "FROM n")
                                       .arg(add)});
        held += add;
        if (minMs <= 0) {
            if (held >= rows)
                return held;
            continue;
        }
        const QString name = QStringLiteral("site-notes-copy");
        qint64 copyMs = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(location);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("ATTACH ':memory:' AS copy")));
            QElapsedTimer copy;
            copy.start();
            EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE copy.notes AS SELECT * FROM main.site_notes")));
            copyMs = copy.elapsed();
            query.exec(QStringLiteral("DETACH copy"));
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (copyMs > minMs || held >= (1 << 20))
            return held;
    }
}

// Another program commits every 100 ms beside the purge of a file that holds a table of the user's own whose read
// outlasts that program's busy time-out: the purge ends while the program writes, none of its writes is refused
// (the read of what stays gives way to its commits) and every one it committed is in the file, the user's table
// whole; a wait the purge told has its end told.
TEST_F(OptnDbDeleteControllersTest, APurgeBesideAWriterAndALongTableOfTheUsersEndsAndRefusesNoWrite)
{
    untrigger();
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const int busyMs = 300;
    // The file's reads pause 8 ms every 64 pages, on a machine of any speed: a read of the table's first 16 MiB
    // outlasts the busy time-out (the table grows no further), and so does the purge's read of what stays (the most
    // bytes of its image) unless made of short pieces.
    const apptest::SlowReads slow(location, 64, 8);
    ASSERT_TRUE(slow.installed());
    const int notes = growSiteNotes(location, busyMs);
    const QString notesSum = QStringLiteral("SELECT COUNT(*) || ' ' || TOTAL(id) || ' ' || TOTAL(length(body)) FROM "
                                            "site_notes");
    const QStringList notesBefore = texts(notesSum);
    apptest::PollingWriter writer(location, 100, busyMs);
    writer.start();
    auto* job = new OptnDbDeleteControllers;
    job->initFullDelete(false);
    QStringList told;
    std::mutex toldMutex;
    QObject::connect(
        job, &OptnDbDeleteControllers::sg_resultsFileHeld, job,
        [&](bool held) {
            std::lock_guard<std::mutex> lock(toldMutex);
            told << (held ? QStringLiteral("held") : QStringLiteral("free"));
        },
        Qt::DirectConnection);
    std::atomic<bool> ended{false};
    std::atomic<bool> purged{false};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        LogCapture quiet;
        purged = job->processDelete();
        ended = true;
    }));
    thread->start();
    // The writer stops after a minute at the latest, the purge's end or not.
    for (int i = 0; i < 600 && !ended; ++i)
        QThread::msleep(100);
    const bool endedBesideTheWriter = ended;
    writer.stop();
    ASSERT_TRUE(thread->wait(120000));
    EXPECT_TRUE(endedBesideTheWriter) << "the purge did not end while the other program wrote";
    EXPECT_TRUE(purged) << job->failureReason().toStdString();
    delete job;
    std::cout << "[ purge    ] " << notes << " rows of the user's, " << writer.commits << " writes beside, the longest "
              << writer.longestWaitMs << " ms" << std::endl;
    EXPECT_EQ(writer.refused, 0);
    EXPECT_GT(writer.commits, 0);
    EXPECT_EQ(texts(QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name = 'other writer'")),
              QStringList{QString::number(writer.commits)})
        << "a write of the other program is lost";
    EXPECT_EQ(texts(notesSum), notesBefore);
    EXPECT_TRUE(controllersWithRows().isEmpty());
    EXPECT_EQ(told.count(QStringLiteral("held")), told.count(QStringLiteral("free"))) << told.join(' ').toStdString();
    EXPECT_TRUE(told.isEmpty() || told.last() == QLatin1String("free")) << told.join(' ').toStdString();
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// The user's tables that the purge keeps are kept as a deletion of the results keeps them: an AUTOINCREMENT table's
// sequence (the next row takes no number of a deleted one) and the row ids of a table with a column named rowid.
TEST_F(OptnDbDeleteControllersTest, APurgeKeepsTheUsersTablesAsADeletionOfTheResultsDoes)
{
    const QStringList usersTables{
        QStringLiteral("CREATE TABLE site_log (id INTEGER PRIMARY KEY AUTOINCREMENT, what TEXT)"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) INSERT INTO "
                       "site_log (what) SELECT 'entry ' || i FROM n"),
        QStringLiteral("DELETE FROM site_log WHERE id > 7"),
        QStringLiteral("CREATE TABLE site_marks (rowid TEXT, mark TEXT)"),
        QStringLiteral("INSERT INTO site_marks VALUES ('a', 'w'), ('b', 'x'), ('c', 'y'), ('d', 'z')"),
        QStringLiteral("DELETE FROM site_marks WHERE rowid IN ('a', 'c')"),
    };
    struct Road {
        const char* name;
        bool byDeletion;
    };
    QStringList kept[2];
    for (const Road& road : {Road{"its write of what stays", false}, Road{"a deletion in one transaction", true}}) {
        SCOPED_TRACE(road.name);
        TearDown();
        SetUp();
        untrigger();
        sql(usersTables);
        QSqlQuery own(*Datas::getInstance()->getDataBase());
        // A trigger of the job's connection only, on a table the purge keeps: the purge deletes in one transaction.
        if (road.byDeletion) {
            ASSERT_TRUE(own.exec(QStringLiteral("CREATE TEMP TRIGGER purge_by_deletion AFTER INSERT ON Factory_table "
                                                "BEGIN SELECT 1; END")));
        }
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        int writes = 0;
        job.setBeforePurgeWrite([&writes] { ++writes; });
        EXPECT_TRUE(job.processDelete()) << job.failureReason().toStdString();
        EXPECT_EQ(writes > 0, !road.byDeletion);
        if (road.byDeletion) {
            EXPECT_TRUE(own.exec(QStringLiteral("DROP TRIGGER temp.purge_by_deletion")));
        }
        EXPECT_TRUE(controllersWithRows().isEmpty());
        // What stays, then the numbers the next rows take.
        sql({QStringLiteral("INSERT INTO site_log (what) VALUES ('next')"),
             QStringLiteral("INSERT INTO site_marks VALUES ('e', 'v')")});
        kept[road.byDeletion] = texts(QStringLiteral("SELECT name || '=' || seq FROM sqlite_sequence ORDER BY rowid"))
                                + texts(QStringLiteral("SELECT id || ' ' || what FROM site_log ORDER BY id"))
                                + texts(QStringLiteral("SELECT _rowid_ || ' ' || rowid || ' ' || mark FROM site_marks "
                                                       "ORDER BY _rowid_"));
        EXPECT_EQ(texts(QStringLiteral("SELECT id FROM site_log WHERE what = 'next'")), QStringList{"11"});
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
    EXPECT_EQ(kept[0], kept[1]);
    EXPECT_EQ(kept[1], (QStringList{"site_log=11", "1 entry 1", "2 entry 2", "3 entry 3", "4 entry 4", "5 entry 5",
                                    "6 entry 6", "7 entry 7", "11 next", "2 b x", "4 d z", "5 e v"}));
}

// The image of what stays never takes more memory than its bytes: a file that keeps more (a table of the user's own)
// is purged by a deletion in one transaction instead, its table kept whole; within them it is written over the file.
// The purge's write of what stays waits for the whole count of the rows it deletes, which reads each of them (seconds
// at ten million results): the rows counted so far are told meanwhile, as they are while the count is held, before
// the rows deleted, and never above them.
TEST_F(OptnDbDeleteControllersTest, APurgeTellsTheRowsCountedSoFarWhileItsWriteWaitsForTheirWholeCount)
{
    untrigger();
    const int results = int(ConcurrentRowCounts::kStepRows) * 3;
    sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO "
                        "Result_table (res_cUniqueIdentifier, res_date, res_resNum) SELECT 1, "
                        "'2026-01-01T00:00:00', i FROM n")
             .arg(results)});
    const int rows = results + 35;
    OptnDbDeleteControllers job;
    job.initFullDelete(false);
    // The count is held at its first step of the results until a figure is told, or for 30 s at most.
    QSemaphore toldWhileHeld;
    std::atomic<qint64> heldAt{-1};
    std::atomic<bool> released{false};
    job.setCountHook([&](const QString& table, qint64 counted, bool last) {
        if (table != QLatin1String("Result_table") || last || heldAt >= 0)
            return;
        heldAt = counted;
        released = toldWhileHeld.tryAcquire(1, 30000);
    });
    QStringList told;
    QObject::connect(&job, &OptnDbDeleteControllers::sg_recordCount, &job,
                     [&](int total) { told << QStringLiteral("total %1").arg(total); });
    QObject::connect(&job, &OptnDbDeleteControllers::sg_countUnderway, &job, [&](int counted) {
        // Until the hook is released, the count goes no further than its first step of the results.
        const bool held = !released && toldWhileHeld.available() == 0;
        told << QStringLiteral("counted %1%2").arg(counted).arg(held ? QStringLiteral(" (held)") : QString());
        if (held)
            toldWhileHeld.release();
    });
    QObject::connect(
        &job, &OptnDbDeleteControllers::sg_recordDeleted, &job,
        [&](int deleted) { told << QStringLiteral("deleted %1").arg(deleted); }, Qt::DirectConnection);
    ASSERT_TRUE(job.processDelete()) << job.failureReason().toStdString();
    EXPECT_TRUE(released) << told.join(QStringLiteral(", ")).toStdString();
    ASSERT_GT(heldAt, 0);
    ASSERT_GE(told.size(), 3) << told.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(told.first(), QStringLiteral("total %1").arg(rows));
    EXPECT_EQ(told.at(1), QStringLiteral("counted %1 (held)").arg(heldAt));
    EXPECT_EQ(told.last(), QStringLiteral("deleted %1").arg(rows));
    // Between them, the count's figures as they grew (once it went on), below the rows deleted.
    qint64 before = heldAt;
    for (const QString& step : told.mid(2, told.size() - 3)) {
        SCOPED_TRACE(step.toStdString());
        ASSERT_TRUE(step.startsWith(QLatin1String("counted ")));
        const qint64 counted = step.mid(8).toLongLong();
        EXPECT_GT(counted, before);
        EXPECT_LE(counted, rows);
        before = counted;
    }
    EXPECT_TRUE(controllersWithRows().isEmpty());
}

TEST_F(OptnDbDeleteControllersTest, APurgeWhoseImageWouldOutgrowItsBytesDeletesInOneTransaction)
{
    untrigger();
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const int rows = growSiteNotes(location, 0, 96 * 1024);
    const QString notesSum = QStringLiteral("SELECT COUNT(*) || ' ' || TOTAL(id) FROM site_notes");
    const QStringList notesBefore = texts(notesSum);
    const qint64 tableKiB = qint64(rows) * 1000 / 1024;
    struct Case {
        const char* name;
        qint64 imageBytes;
        bool written;
    };
    for (const Case& c : {Case{"the program's bound", -1, false}, Case{"a bound above the table", 1LL << 30, true}}) {
        SCOPED_TRACE(c.name);
        sql(deletionHierarchyRows().mid(5, 35));
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        if (c.imageBytes > 0)
            job.setPurgeImageBytes(c.imageBytes);
        int writes = 0;
        job.setBeforePurgeWrite([&writes] { ++writes; });
        ASSERT_TRUE(apptest::resetPeak());
        const qint64 before = apptest::peakKiB();
        EXPECT_TRUE(job.processDelete()) << job.failureReason().toStdString();
        const qint64 grown = apptest::peakKiB() - before;
        EXPECT_EQ(writes > 0, c.written);
        // The memory of a sanitized build is not the program's.
        if (!c.written && !kSanitizedBuild) {
            EXPECT_LT(grown, tableKiB / 2) << "KiB";
        }
        EXPECT_TRUE(controllersWithRows().isEmpty());
        EXPECT_EQ(texts(notesSum), notesBefore);
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
}

// Another program commits between each read of what stays and its write (here right before each write): the purge
// reads again and again, says after about a second that it waits for the other program, and a few seconds on
// deletes the results in one transaction instead, while the other program still writes; every row it wrote stays.
TEST_F(OptnDbDeleteControllersTest, APurgeWhoseEveryWriteAnotherProgramOvertakesDeletesInOneTransactionAndTellsIt)
{
    untrigger();
    const QString location = Datas::getInstance()->getDatabaseLocation();
    OptnDbDeleteControllers job;
    job.initFullDelete(false);
    // The other program writes for half a minute: a purge that never gives up is written once it stopped.
    QElapsedTimer writing;
    writing.start();
    bool stoppedWriting = false;
    int writes = 0;
    job.setBeforePurgeWrite([&] {
        stoppedWriting = writing.elapsed() >= 30000;
        if (!stoppedWriting)
            apptest::runSql(location,
                            {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('W%1')").arg(++writes)});
    });
    QStringList told;
    QObject::connect(&job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
                     [&](bool held) { told << (held ? QStringLiteral("held") : QStringLiteral("free")); });
    bool purged = false;
    {
        LogCapture quiet;
        purged = job.processDelete();
    }
    EXPECT_TRUE(purged) << job.failureReason().toStdString();
    EXPECT_FALSE(stoppedWriting);
    EXPECT_GT(writes, 1);
    EXPECT_EQ(told, (QStringList{"held", "free"}));
    EXPECT_EQ(texts(QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name LIKE 'W%'")),
              QStringList{QString::number(writes)});
    EXPECT_TRUE(controllersWithRows().isEmpty());
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// Another program's long read with a commit of another program waiting behind it (whose pending lock keeps every
// new read out): the purge's count waits for the file, and says so before it is counted; stopped while it waits, it
// deletes nothing; waited out, the count comes once the commit passed and the purge ends as it would alone.
TEST_F(OptnDbDeleteControllersTest, APurgesCountBesideACommitWaitingForAReadTellsItsWaitFirst)
{
    untrigger();
    const QString location = Datas::getInstance()->getDatabaseLocation();
    const QStringList all{"1", "2", "3", "4", "5"};
    struct Case {
        const char* name;
        bool stop;
    };
    for (const Case& c : {Case{"stopped while it waits", true}, Case{"waits the read out", false}}) {
        SCOPED_TRACE(c.name);
        apptest::HeldReadBesideACommit held(location);
        held.begin();
        OptnDbDeleteControllers job;
        job.initFullDelete(false);
        QStringList told;
        QObject::connect(&job, &OptnDbDeleteControllers::sg_recordCount, &job,
                         [&](int) { told << QStringLiteral("count"); });
        QObject::connect(&job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job, [&](bool isHeld) {
            told << (isHeld ? QStringLiteral("held") : QStringLiteral("free"));
            if (!isHeld)
                return;
            if (c.stop)
                job.onStopRequest();
            else
                held.release();
        });
        bool purged = false;
        {
            LogCapture quiet;
            purged = job.processDelete();
        }
        held.release();
        EXPECT_TRUE(held.finish());
        EXPECT_EQ(told, c.stop ? QStringList({"held", "free"}) : QStringList({"held", "free", "count"}));
        EXPECT_EQ(purged, !c.stop);
        EXPECT_EQ(job.wasAborted(), c.stop);
        EXPECT_TRUE(job.failureReason().isEmpty()) << job.failureReason().toStdString();
        EXPECT_EQ(controllersWithRows(), c.stop ? all : QStringList());
        EXPECT_EQ(texts(QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name = 'Held'")),
                  QStringList{"1"});
        if (purged)
            sql(deletionHierarchyRows().mid(5, 35));
    }
}

// Another program (the sqlite3 shell) holds the results file past the bound of each of the purge's waits but its
// write's: its exclusive hold keeps the count out, its write transaction the first deletion and the file's cut, its
// read the commit and the VACUUM. Each wait is told on the purge's box and in the log, busy time-out by busy
// time-out, and given up after kWriteWaitBusyTimeouts of them: the purge fails and says the file is held, what it
// had not committed kept (held at the VACUUM, the results are deleted; at the cut, the purge is done and the file
// keeps its tail).
TEST_F(OptnDbDeleteControllersTest, APurgesEveryWaitForAFileAnotherProgramHoldsIsBoundedAndTold)
{
    const QString location = Datas::getInstance()->getDatabaseLocation();
    apptest::BusyTimeoutScope timeout(1000);
    enum When { BeforeThePurge, OnceCommitted, AtTheCut };
    struct Case {
        const char* what;
        const char* begin;
        const char* statement;
        When when;
        // Whether the results are deleted, and the purge says it is done.
        bool deleted;
        bool purged;
    };
    const char* const write = kOtherProgramWrite;
    const char* const read = kOtherProgramRead;
    const Case cases[] = {
        {"an exclusive hold before the count", "BEGIN EXCLUSIVE", read, BeforeThePurge, false, false},
        {"a write transaction before the first deletion", "BEGIN IMMEDIATE", write, BeforeThePurge, false, false},
        {"a read before the commit", "BEGIN", read, BeforeThePurge, false, false},
        {"a read before the VACUUM", "BEGIN", read, OnceCommitted, true, true},
        {"a write transaction before the cut's first step", "BEGIN IMMEDIATE", write, AtTheCut, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshHierarchy();
        // A file that its cut takes several steps to give back.
        if (c.when == AtTheCut)
            sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                "INSERT INTO Result_table (res_cUniqueIdentifier, res_GUIDFirstPart, res_resNum) "
                                "SELECT 1, randomblob(3000), i FROM n")});
        const QStringList before = tableRows();
        std::unique_ptr<apptest::OtherProgramTransaction> other;
        const auto hold = [&] {
            other = std::make_unique<apptest::OtherProgramTransaction>(
                location, QStringList{QString::fromLatin1(c.statement)}, QString::fromLatin1(c.begin));
            EXPECT_TRUE(other->inside()) << other->said();
        };
        OptnDbDeleteControllers job;
        // The cut without the VACUUM after it, which would write the whole file anew.
        job.initFullDelete(c.when != AtTheCut);
        job.setShrinkStepBytes(2LL << 20);
        // The job's thread asks for the hold once committed (the step that tells every row deleted), or before the
        // cut's first step, and waits until the test's thread holds the file.
        QSemaphore wanted;
        QSemaphore taken;
        const auto askForTheHold = [&] {
            wanted.release();
            EXPECT_TRUE(taken.tryAcquire(1, 60000));
        };
        int total = -1;
        bool asked = false;
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_recordCount, &job, [&](int count) { total = count; },
            Qt::DirectConnection);
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_recordDeleted, &job,
            [&](int deleted) {
                if (c.when == OnceCommitted && deleted >= total && !asked) {
                    asked = true;
                    askForTheHold();
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_fileCut, &job,
            [&](qint64) {
                if (c.when == AtTheCut && !asked) {
                    asked = true;
                    askForTheHold();
                }
            },
            Qt::DirectConnection);
        // Read once the job's thread has ended.
        QStringList told;
        QObject::connect(
            &job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
            [&](bool held) { told << (held ? QStringLiteral("held") : QStringLiteral("free")); }, Qt::DirectConnection);
        std::atomic<bool> purged{false};
        std::atomic<bool> ended{false};
        LogCapture log;
        // The job's thread opens its connection before the hold: the purge's own waits are the ones seen.
        QSemaphore opened;
        QSemaphore go;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            Datas::getInstance()->getDataBase();
            opened.release();
            EXPECT_TRUE(go.tryAcquire(1, 60000));
            purged = job.processDelete();
            ended = true;
        }));
        // The deletion's nodes tell their ends to the job on its own thread, as in the program.
        job.moveToThread(worker.get());
        worker->start();
        EXPECT_TRUE(opened.tryAcquire(1, 60000));
        if (c.when == BeforeThePurge)
            hold();
        go.release();
        if (c.when != BeforeThePurge) {
            EXPECT_TRUE(EventWait::until([&] { return wanted.available() > 0 || ended; }, 120000));
            if (wanted.tryAcquire()) {
                hold();
                taken.release();
            }
        }
        // Bounded: the hold ends when the job did not end by itself.
        EXPECT_TRUE(worker->wait(120000));
        if (other)
            other->end(QStringLiteral("ROLLBACK"));
        ASSERT_TRUE(worker->wait(120000));
        EXPECT_EQ(told, (QStringList{"held", "free"}));
        EXPECT_EQ(purged, c.purged);
        EXPECT_FALSE(job.wasAborted());
        EXPECT_EQ(busyTimeoutsTold(log.text()), OptnDbDeleteControllers::kWriteWaitBusyTimeouts) << log.text();
        EXPECT_EQ(job.failureReason().contains(QLatin1String("holds the results file")), !c.purged)
            << job.failureReason().toStdString();
        if (c.deleted) {
            EXPECT_TRUE(controllersWithRows().isEmpty());
            EXPECT_EQ(controllers(), (QStringList{"1", "2", "3", "4"}));
        } else {
            EXPECT_EQ(tableRows(), before);
        }
        if (c.when == AtTheCut) {
            EXPECT_GT(QFileInfo(location).size(), GenericDataBase::databaseBytes(location));
        }
        EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
}

// The controllers tree deletes a factory whose count reads long (its reads made slow, well past the other program's
// busy time-out all together, each short): another program (the sqlite3 shell) writes beside the count, on a short
// busy time-out, and is not refused. Its write changes the tree meanwhile (a controller of its own in the factory's
// area, a result of it, one of a controller of another factory): the deletion still deletes the whole factory, the
// newcomer with it, and keeps the rest.
TEST_F(OptnDbDeleteControllersTest, ATreeDeletionsCountLetsAnotherProgramWriteBesideIt)
{
    untrigger();
    const QString location = Datas::getInstance()->getDatabaseLocation();
    // Twenty more controllers in the factory, each with results of its own: the count reads a few pages of each.
    sql({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 119) "
                        "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                        "ctrl_workingArea) SELECT i, 'F', 'L', 'A1' FROM n"),
         QStringLiteral(
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39999) "
             "INSERT INTO Result_table (res_cUniqueIdentifier, res_resNum) SELECT 100 + i / 2000, i FROM n")});
    OptnDbDeleteControllers job;
    job.init(DeleteFactory, treeItem(1, {"F"}), false);
    std::atomic<bool> counted{false};
    QObject::connect(
        &job, &OptnDbDeleteControllers::sg_recordCount, &job, [&](int) { counted = true; }, Qt::DirectConnection);
    std::atomic<bool> deleted{false};
    bool written = false;
    {
        // Each page the job's new connection reads takes 30 ms: its count lasts seconds on any machine.
        apptest::SlowReads slow(location, 1, 30);
        ASSERT_TRUE(slow.installed());
        std::unique_ptr<QThread> worker(QThread::create([&] { deleted = job.processDelete(); }));
        worker->start();
        // Past the opening's reads of the schema, inside the count.
        EXPECT_TRUE(EventWait::until([&] { return slow.pauses() >= 40 || counted; }, 120000));
        written = apptest::otherProgramWrites(
            location,
            QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                           "ctrl_workingArea) VALUES (99, 'F', 'L', 'A1'); INSERT INTO Result_table "
                           "(res_cUniqueIdentifier, res_resNum) VALUES (99, 1), (4, 2)"),
            1000);
        // The deletion itself reads at the machine's pace.
        ASSERT_TRUE(EventWait::until([&] { return counted.load(); }, 120000));
        slow.setPauseMs(0);
        ASSERT_TRUE(worker->wait(120000));
    }
    EXPECT_TRUE(written);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(job.failureReason().isEmpty()) << job.failureReason().toStdString();
    EXPECT_EQ(controllers(), (QStringList{"4"}));
    EXPECT_EQ(texts(QStringLiteral(
                  "SELECT res_cUniqueIdentifier || '/' || COUNT(*) FROM Result_table GROUP BY res_cUniqueIdentifier")),
              (QStringList{"4/2"}));
    EXPECT_EQ(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

} // namespace

#include "OptnDbDeleteControllersTest.moc"
