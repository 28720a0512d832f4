// The automatic archive on real results databases: the due check (beside a file another program holds too), the question and its answers, the run's
// signals, the archive file (name, type, contents), the date boundary, appending to an archive file, the
// journal-mode checks, and the rollback over both files when the deletion fails or the move is stopped.
#include "DatasFixture.h"
#include "ExclusiveLock.h"
#include "EventWait.h"
#include "FixedArchivePace.h"
#include "ForeignJournal.h"
#include "HeldFileLock.h"
#include "HeldTemplateRead.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "MoveStatementHolds.h"
#include "OtherProgramTransaction.h"
#include "ExclusiveHoldRun.h"
#include "OtherProgramWriteAtWait.h"
#include "PollingReader.h"
#include "PollingWriter.h"
#include "SanitizedBuild.h"
#include "ScriptedStart.h"
#include "SmallDisk.h"
#include "SlowReads.h"

#include "database/ArchivedNewest.h"
#include "database/Datas.h"
#include "database/DatabaseVersionChecker.h"
#include "database/OptnDbDeleteControllers.h"
#include "database/GenericDataBase.h"
#include "database/OpenDatabaseFiles.h"
#include "database/RollbackJournal.h"
#include "database/HeldFileWait.h"
#include "database/TransactionGuard.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"
#include "maintenance/OptnDbArchive.h"
#include "maintenance/OptnDbArchiveLock.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/OptnDbArchivePace.h"
#include "maintenance/OptnDbArchiveRemoval.h"
#include "maintenance/OptnDbArchiveSlices.h"
#include "maintenance/OptnDbImportExport.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "utils/ThreadJoin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

namespace {

const QString kIso = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// Sends a move its work by a queued signal, as the run does.
class MoveSender : public QObject {
    Q_OBJECT
signals:
    void sg_processController(ListInt p_ctrlList, QString sDBFileName);
};

class OptnDbArchiveTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        registerMaintenanceMetaTypes();
        loaded();
        m_archives = m_folder.file(QStringLiteral("archives"));
        QDir().mkpath(m_archives);
        // Controller 1 in F1/L1/A1, controller 2 in F2/L2/A2.
        QStringList rows;
        for (int c = 1; c <= 2; ++c)
            rows << QStringLiteral("INSERT INTO Factory_table VALUES ('F%1', 'factory %1')").arg(c)
                 << QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('F%1', 'L%1', 'line %1')").arg(c)
                 << QStringLiteral("INSERT INTO WorkingArea_table VALUES ('F%1', 'L%1', 'A%1', 'area %1')").arg(c)
                 << QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, "
                                   "ctrl_assemblyLine, ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name) VALUES "
                                   "(%1, 'F%1', 'L%1', 'A%1', '00:1B:C5:00:00:0%1', 'SN%1', 'C%1')")
                        .arg(c)
                 << QStringLiteral("INSERT INTO TighteningUnits_table VALUES (%1, 1, 'unit')").arg(c);
        sql(rows);
    }

    // One result of the controller at the date, with a tool row and a curve.
    void result(int number, int controller, const QDateTime& date) { result(number, controller, date.toString(kIso)); }
    void result(int number, int controller, const QString& date)
    {
        sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                            "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('g%1', '18446744073709551615', %1, "
                            "%2, 1, '%3')")
                 .arg(number)
                 .arg(controller)
                 .arg(date),
             QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                            "tools_cUniqueIdentifier, tools_tuID, tools_spindleID) VALUES ('g%1', "
                            "'18446744073709551615', %1, %2, 1, 1)")
                 .arg(number)
                 .arg(controller),
             QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                            "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier) VALUES "
                            "('k%1', 'k', 'g%1', '18446744073709551615', %2)")
                 .arg(number)
                 .arg(controller)});
    }

    // Each of old results in one file only (archived in the archive, left in the results file), with its tool
    // rows, both files whole and no move left to finish.
    void expectEachResultInOneFile(const QStringList& archived, const QStringList& left, int old)
    {
        EXPECT_TRUE(
            (QSet<QString>(archived.begin(), archived.end()) & QSet<QString>(left.begin(), left.end())).isEmpty());
        EXPECT_EQ(archived.size() + left.size(), old);
        EXPECT_EQ(tools(archiveFile()), archived);
        EXPECT_EQ(tools(defaultPath()), left);
        EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok"));
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
        EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(m_archives), QStringList());
    }

    // A move of controller 1's old results into the archive, stopped once its progress has told moved results
    // deleted: it fails and says it was stopped.
    void expectStoppedOnceMoved(const QDateTime& keep, int moved)
    {
        OptnDbArchiveMove move(keep);
        move.setCountStepMs(0);
        QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, [&](TypeImportExportTable table, int count) {
            if (table == TABLE_RESULTS && count >= moved)
                move.onStopRequest();
        });
        LogCapture quiet;
        EXPECT_FALSE(move.moveOldResults({1}, archiveFile()));
        EXPECT_TRUE(move.wasStopped());
    }

    // Results 1 to count of controller 1, dated 2024-01-01, each with a tool row, and with a curve of markupBytes
    // when that is above 0.
    void oldResults(int count, int markupBytes = 0)
    {
        const QString numbers = QStringLiteral(
                                    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ")
                                    .arg(count);
        QStringList rows{
            QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                           "res_cUniqueIdentifier, res_tuID, res_date) ")
                + numbers
                + QStringLiteral("SELECT 'g' || x, '18446744073709551615', x, 1, 1, '2024-01-01T00:00:00' FROM n"),
            QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                           "tools_cUniqueIdentifier, tools_tuID, tools_spindleID) ")
                + numbers + QStringLiteral("SELECT 'g' || x, '18446744073709551615', x, 1, 1, 1 FROM n")};
        if (markupBytes > 0)
            rows << QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                                   "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier, "
                                   "curve_markup) ")
                        + numbers
                        + QStringLiteral("SELECT 'k' || x, 'k', 'g' || x, '18446744073709551615', 1, randomblob(%1) "
                                         "FROM n")
                              .arg(markupBytes);
        sql(rows);
    }

    // What a kill after a batch's commit in a new archive leaves: the old results (as oldResults makes them) moved
    // into the archive, which keeps its unfinished name, and all of them in the results file again, the marker
    // beside the archive naming the results file.
    void killedBatch(int count, int markupBytes = 0)
    {
        const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
        oldResults(count, markupBytes);
        {
            LogCapture quiet;
            ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
        }
        ASSERT_EQ(results(archiveFile()).size(), count);
        oldResults(count, markupBytes);
        ASSERT_TRUE(QFile::rename(archiveFile(), OptnDbArchiveMove::unfinishedName(archiveFile())));
        QFile marker(OptnDbArchiveMove::movingName(archiveFile()));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(QFileInfo(defaultPath()).absoluteFilePath().toUtf8() + '\n');
    }

    // What killedBatch() of 3000 results leaves, and another program's read of the results file taken (read): the
    // results in the batch.
    int killedBatchBesideAHeldRead(apptest::HeldReadThread& read)
    {
        const int count = 3000;
        killedBatch(count);
        if (!HasFatalFailure())
            read.take();
        return count;
    }

    // The results of a file as "first/second/number", and its tool rows in the same form, sorted.
    static QStringList results(const QString& file)
    {
        return texts(file, "res_GUIDFirstPart || '/' || res_GUIDSecondPart || '/' || res_resNum FROM Result_table");
    }
    // A wait told and its end told, in that order. Under a busy time-out shortened for the test, a loaded machine can
    // make one of the move's own steps outlast it as well; that wait is told the same way, so the list holds one pair
    // or more.
    static void expectHeldThenFree(const QStringList& told, const char* what = "")
    {
        EXPECT_FALSE(told.isEmpty()) << what;
        EXPECT_EQ(told.size() % 2, 0) << what << told.join(QLatin1Char(' ')).toStdString();
        for (int i = 0; i < told.size(); ++i)
            EXPECT_EQ(told.at(i), i % 2 == 0 ? QStringLiteral("held") : QStringLiteral("free"))
                << what << told.join(QLatin1Char(' ')).toStdString();
    }
    // An empty archive folder and no result in the results file, for the next case.
    void noArchivesNorResults()
    {
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});
    }
    // The indexes of a file as "name: statement" (those of primary keys with none), sorted.
    static QStringList indexes(const QString& file)
    {
        return texts(file, "name || ': ' || IFNULL(sql, '') FROM sqlite_master WHERE type = 'index'");
    }
    // What a kill while the move's end made the template's indexes leaves in the file: the first kept of them.
    static void keepIndexes(const QString& file, int kept)
    {
        QList<QPair<QString, QString>> all;
        ASSERT_TRUE(Datas::templateIndexes(all));
        QStringList drops;
        for (int i = kept; i < all.size(); ++i)
            drops << QStringLiteral("DROP INDEX ") + all.at(i).first;
        apptest::runSql(file, drops);
    }
    static QStringList tools(const QString& file)
    {
        return texts(file, "tools_resGUIDFirstPart || '/' || tools_resGUIDSecondPart || '/' || tools_resNum "
                           "FROM Tools_table");
    }
    static QStringList texts(const QString& file, const char* from)
    {
        QStringList out;
        for (const QVariant& v : apptest::selectColumn(file, QStringLiteral("SELECT ") + QLatin1String(from)
                                                                 + QStringLiteral(" ORDER BY 1")))
            out << v.toString();
        return out;
    }
    static QStringList names(std::initializer_list<int> numbers)
    {
        QStringList out;
        for (int n : numbers)
            out << QStringLiteral("g%1/18446744073709551615/%1").arg(n);
        out.sort();
        return out;
    }
    QString archiveFile(const char* name = "Archive_test_01_01_2024_00_00_00.db") const
    {
        return m_archives + QLatin1Char('/') + QLatin1String(name);
    }
    // Another program's write into file (a transfer's, on a connection of its own with the scope's busy
    // time-out): whether it committed.
    static bool writeBeside(const QString& file)
    {
        const QString name = QStringLiteral("archive-test-writer");
        bool written = false;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(file);
            other.setConnectOptions(GenericDataBase::connectOptions());
            QSqlQuery query(other);
            written = other.open()
                      && query.exec(QStringLiteral("INSERT OR REPLACE INTO InfoBase_table (info_name, info_value) "
                                                   "VALUES ('writer beside', 'x')"));
            query.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
        return written;
    }
    static QString integrity(const QString& file)
    {
        return apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")).value(0).toString();
    }

    // One move on a worker thread of its own, as the run starts it; stopAfterCount stops it from the worker's
    // thread when the first counted rows of a table are reported. The outcome, with the status reported.
    struct MoveOutcome {
        bool success = false;
        int status = -1;
        bool stopped = false;
        int turns = -1; // the turns the deletions left to other writers
        int deletions = -1;
        qint64 longestDeletionMs = -1; // the longest deletion, its commit included
    };
    // prepare, when given, is handed the move before it starts (to connect to its signals); meanwhile runs on the
    // test's thread while the move runs.
    MoveOutcome move(const QDateTime& keep, const QList<int>& controllers, const QString& file,
                     bool stopAfterCount = false, const std::function<void()>& told = {}, qint64 quietAfterMs = -1,
                     const std::function<void(OptnDbArchiveMove&)>& prepare = {},
                     const std::function<void()>& meanwhile = {})
    {
        auto* thread = new QThread;
        auto* worker = new OptnDbArchiveMove(keep);
        worker->setQuietAfterMs(quietAfterMs);
        if (prepare)
            prepare(*worker);
        worker->moveToThread(thread);
        MoveOutcome outcome;
        // The move's own counts are read on its thread as it ends (the move is deleted once its thread ends,
        // before the queued outcome comes through).
        QObject::connect(
            worker, &OptnDbArchiveMove::controllerExportTerminated, worker,
            [&outcome, worker] {
                outcome.turns = worker->turnsLeftToOthers();
                outcome.deletions = worker->deletionsDone();
                outcome.longestDeletionMs = worker->longestDeletionMs();
            },
            Qt::DirectConnection);
        QObject::connect(worker, &OptnDbArchiveMove::controllerExportTerminated, &m_sender,
                         [&outcome](Enum_data_import_overwrite_status status, bool success) {
                             outcome.success = success;
                             outcome.status = status;
                             outcome.stopped = status == OVERWRITE_CANCEL;
                         });
        if (stopAfterCount)
            QObject::connect(worker, &OptnDbArchiveMove::sg_nbDataChange, worker, &OptnDbArchiveMove::onStopRequest,
                             Qt::DirectConnection);
        // told, when given, at each count of rows handled, on the worker's thread.
        if (told)
            QObject::connect(worker, &OptnDbArchiveMove::sg_nbDataChange, worker, told, Qt::DirectConnection);
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        ThreadJoin::markEnd(*thread);
        thread->start();
        ListInt list;
        list.append(controllers);
        // As the run does: the connection that hands the work over is removed at once.
        QObject::connect(&m_sender, &MoveSender::sg_processController, worker, &OptnDbArchiveMove::onArchiveController);
        emit m_sender.sg_processController(list, file);
        QObject::disconnect(&m_sender, nullptr, nullptr, nullptr);
        if (meanwhile)
            meanwhile();
        // The move ends its thread itself.
        EXPECT_TRUE(ThreadJoin::join(*thread));
        QCoreApplication::sendPostedEvents();
        delete thread;
        return outcome;
    }

    // An archive attached as "assembly" to the results file's connection, with an assembly-process table of its
    // own; held names the assembly processes (all numbered 'x', 7) and the schema ("main" or "assembly") holding
    // each. The connection's handle, for a trace of its statements.
    sqlite3* attachAssemblyArchive(const std::vector<std::pair<const char*, const char*>>& held)
    {
        const QString archive = m_folder.file(QStringLiteral("assembly-archive.db"));
        QStringList statements{QStringLiteral("ATTACH DATABASE '%1' AS assembly").arg(archive),
                               QStringLiteral("CREATE TABLE assembly.AssemblyProcessResults_table (ap_GUIDFirstPart, "
                                              "ap_GUIDSecondPart, ap_num)")};
        for (const auto& [name, schema] : held)
            statements << QStringLiteral("INSERT INTO %1.AssemblyProcessResults_table (ap_GUIDFirstPart, "
                                         "ap_GUIDSecondPart, ap_num) VALUES ('%2', 'x', 7)")
                              .arg(QLatin1String(schema), QLatin1String(name));
        QSqlDatabase& db = *Datas::getInstance()->getDataBase();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
        const QVariant handle = db.driver()->handle();
        EXPECT_STREQ(handle.typeName(), "sqlite3*");
        return *static_cast<sqlite3* const*>(handle.constData());
    }
    // A profile callback adding each statement's steps of SQLite's machine into the qint64 it is given.
    static int addSteps(unsigned, void* context, void* statement, void*)
    {
        *static_cast<qint64*>(context) += sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement),
                                                              SQLITE_STMTSTATUS_VM_STEP, 0);
        return 0;
    }

    // Runs a whole archive job with the given answer to its question; the names of the signals it emitted, in
    // order (the progress signals, counts and rows handled, as one "progress").
    QStringList runJob(OptnDbArchive& job, bool answer, bool* success = nullptr, int* terminated = nullptr)
    {
        QStringList order;
        auto note = [&order](const char* name) {
            if (order.isEmpty() || order.last() != QLatin1String(name))
                order << QLatin1String(name);
        };
        QObject::connect(&job, &OptnDbArchive::sg_doArchiveRequest, [&] { note("request"); });
        QObject::connect(
            &job, &OptnDbArchive::sg_doArchiveRequest, &job, [&job, answer] { job.onDoArchiveAnswer(answer); },
            Qt::QueuedConnection);
        QObject::connect(&job, &OptnDbArchive::sg_doArchiveAnswer, [&] { note("answer"); });
        QObject::connect(&job, &OptnDbArchive::sg_processController, [&] { note("process"); });
        QObject::connect(&job, &OptnDbArchive::sg_nbDataCountChange, [&] { note("progress"); });
        QObject::connect(&job, &OptnDbArchive::sg_nbDataChange, [&] { note("progress"); });
        QObject::connect(&job, &OptnDbArchive::sg_optnTerminated, [&] { note("optnTerminated"); });
        QObject::connect(&job, &OptnDbArchive::sg_archiveFailed, [&] { note("failed"); });
        QSignalSpy ended(&job, &OptnDbArchive::sg_archiveTerminated);
        job.m_param.m_bActivateEnableTrigger = true;
        job.m_param.m_sArchiveDirectory = m_archives;
        job.processArchive();
        EXPECT_TRUE(EventWait::until([&] { return !ended.isEmpty(); }, 20000));
        // A late second end would show here.
        QTest::qWait(50);
        if (success)
            *success = !ended.isEmpty() && ended.first().first().toBool();
        if (terminated)
            *terminated = ended.count();
        for (const auto& e : ended)
            (void)e, order << QStringLiteral("terminated");
        return order;
    }

    QStringList archiveFiles() const { return QDir(m_archives).entryList(QDir::Files | QDir::Hidden); }

    void TearDown() override
    {
        m_batch.reset();
        DatasFixture::TearDown();
    }

    // The old results (as oldResults makes them, old of them) copied in one batch into an empty archive file
    // attached to the results file's connection as "archive" (with a cache that holds a deletion, as the move's
    // does: a spill would lock the readers out), all left to delete by the slices returned (detachArchive() ends
    // them).
    // A new archive from the template, attached as "archive" to the loaded database's connection.
    QSqlDatabase& attachedNewArchive()
    {
        apptest::copyTemplate(archiveFile());
        QSqlDatabase& db = *Datas::getInstance()->getDataBase();
        QSqlQuery attach(db);
        attach.prepare(QStringLiteral("ATTACH DATABASE :file AS archive"));
        attach.bindValue(QStringLiteral(":file"), archiveFile());
        EXPECT_TRUE(attach.exec());
        return db;
    }
    // Whether a new read of the file is refused at once, as while a writer waiting to commit holds its pending lock
    // (asked of SQLite on a connection of its own).
    static bool aNewReadIsRefused(const QString& file)
    {
        sqlite3* db = nullptr;
        bool refused = false;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            refused = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_BUSY;
        sqlite3_close(db);
        return refused;
    }
    // A deletion of count results whose commit waits 400 ms for another program's read of the results file: the
    // read is let go of 400 ms after the commit is seen waiting for it (the pending lock it holds meanwhile).
    void removeWithASlowCommit(OptnDbArchiveSlices& slices, int count)
    {
        const QString file = defaultPath();
        apptest::HeldReadThread read(file);
        read.take();
        std::thread release;
        std::atomic<bool> seenWaiting{false};
        EXPECT_EQ(slices.remove(count,
                                [&](int) {
                                    if (!release.joinable())
                                        release = std::thread([&read, &seenWaiting, file] {
                                            QElapsedTimer looking;
                                            looking.start();
                                            while (!aNewReadIsRefused(file) && looking.elapsed() < 60000)
                                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                            seenWaiting = aNewReadIsRefused(file);
                                            std::this_thread::sleep_for(std::chrono::milliseconds(400));
                                            read.release();
                                        });
                                }),
                  count);
        if (release.joinable())
            release.join();
        EXPECT_TRUE(seenWaiting) << "the commit was not seen waiting for the read within a minute";
        EXPECT_GE(slices.lastCommitMs(), 350);
    }
    // A deletion of count results with an aim that ends after its first part (firstPart, when given, called once
    // that part is deleted).
    void removeOnlyTheFirstPart(OptnDbArchiveSlices& slices, int count, qint64 aimMs,
                                const std::function<void()>& firstPart = {})
    {
        const int part = count / OptnDbArchiveSlices::kAimedParts;
        std::vector<int> parts;
        const auto deleted = [&](int results) {
            if (parts.empty() && firstPart)
                firstPart();
            parts.push_back(results);
        };
        EXPECT_EQ(slices.remove(count, deleted, aimMs), part);
        EXPECT_EQ(parts, std::vector<int>{part});
    }
    OptnDbArchiveSlices& archivedBatch(int old, int markupBytes = 0)
    {
        oldResults(old, markupBytes);
        QSqlDatabase& db = attachedNewArchive();
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA main.cache_size=-65536")));
        m_batch.emplace(db, QStringLiteral("archive"));
        copyOldResults(*m_batch, old);
        return *m_batch;
    }
    void detachArchive()
    {
        m_batch.reset();
        QSqlQuery(*Datas::getInstance()->getDataBase()).exec(QStringLiteral("DETACH DATABASE archive"));
    }
    void copyOldResults(OptnDbArchiveSlices& slices, int old)
    {
        int count = 0;
        const QDateTime limit = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
        ASSERT_TRUE(slices.countOldResults({1}, limit, count));
        ASSERT_EQ(count, old);
        ASSERT_TRUE(slices.prepare({{1, 1}}, limit, true));
        ASSERT_TRUE(slices.beginBatch());
        int tools = 0;
        for (int picked = 0; picked < old;) {
            const int slice = slices.pick(OptnDbArchiveSlices::kMaxSliceResults);
            ASSERT_GT(slice, 0);
            ASSERT_TRUE(slices.copy(tools));
            picked += slice;
        }
        ASSERT_TRUE(slices.endBatch(true));
    }
    // What is left to delete of such a batch (rows), the archive detached again.
    void copiedBatch(int old, OptnDbArchiveSlices::SliceRows& rows)
    {
        OptnDbArchiveSlices& slices = archivedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(slices.takeLeft(rows));
        detachArchive();
        ASSERT_EQ(rows.size(), static_cast<size_t>(old));
    }

    QString m_archives;
    MoveSender m_sender;
    std::optional<OptnDbArchiveSlices> m_batch;
};

// Dates of results that are not all dates, or not in the program's form, and those about the limits of the tests.
const char* const kHostileDates[] = {"NULL",
                                     "20240101",
                                     "1.5",
                                     "-1",
                                     "''",
                                     "'not a date'",
                                     "'2025-03-01T12:00:00'",
                                     "'2025-03-01T11:59:59'",
                                     "'2025-03-01T11:59:59.999'",
                                     "'2025-03-01T12:00:00.000'",
                                     "'2025-03-01 11:00:00'",
                                     "'2025-03-01T11:00:00Z'",
                                     "'2025-03-01T13:00:00+02:00'",
                                     "'2025-3-1T00:00:00'",
                                     "' 2025-03-01T11:00:00'",
                                     "'2025-03-02T01:00:00+05:00'",
                                     "'2025-02-28T23:00:00-14:00'",
                                     "'2460735.5'",
                                     "'0001-01-01T00:00:00'",
                                     "'9999-12-31T23:59:59'",
                                     "x'00'",
                                     "'2024-12-31T23:59:59'"};

// The plans of the statements read indexes' entries alone: no look at a result's row or at its tool rows or curves,
// no read of a whole table or of the results by their row ids, no sort of their own (a scan of a subquery's rows as
// its search yields them reads no table).
void expectIndexEntriesOnly(sqlite3* connection, const QStringList& statements)
{
    ASSERT_FALSE(statements.isEmpty());
    for (const QString& statement : statements) {
        sqlite3_stmt* plan = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection, ("EXPLAIN QUERY PLAN " + statement.toStdString()).c_str(), -1, &plan,
                                     nullptr),
                  SQLITE_OK)
            << statement.toStdString();
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString step = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            EXPECT_FALSE(step.contains(QLatin1String("CORRELATED")) || step.contains(QLatin1String(" USING INDEX "))
                         || step.contains(QLatin1String("PRIMARY KEY")) || step.contains(QLatin1String("TEMP B-TREE"))
                         || (step.startsWith(QLatin1String("SCAN")) && !step.contains(QLatin1String("CONSTANT ROW"))
                             && !step.startsWith(QLatin1String("SCAN (subquery-"))))
                << step.toStdString() << " in " << statement.toStdString();
        }
        sqlite3_finalize(plan);
    }
}

// A count of a file read on a connection of its own (-1 when it cannot be read).
int countOf(const QString& file, const char* statement)
{
    sqlite3* probe = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &probe, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            probe, statement,
            [](void* into, int, char** values, char**) {
                *static_cast<int*>(into) = values[0] ? std::atoi(values[0]) : -1;
                return 0;
            },
            &count, nullptr);
    sqlite3_close(probe);
    return count;
}

TEST_F(OptnDbArchiveTest, DueWhenOneResultIsOlderThanTheArchiveMonths)
{
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        const char* what;
        quint32 archiveMonths;
        QDateTime oldest; // invalid: no result
        bool due;
    };
    const Case cases[] = {
        {"no result", 12, QDateTime(), false},
        {"a day newer than the archive date", 12, now.addMonths(-12).addDays(1), false},
        {"a minute older", 12, now.addMonths(-12).addSecs(-60), true},
        {"0 months: a result of a minute ago", 0, now.addSecs(-60), true},
        {"a year old, 13 months", 13, now.addMonths(-12), false},
    };
    int number = 0;
    for (const Case& c : cases) {
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM CurvesResults_table"),
             QStringLiteral("DELETE FROM Result_table")});
        if (c.oldest.isValid()) {
            result(++number, 1, c.oldest);
            result(++number, 2, now);
        }
        OptnDbArchive job;
        job.m_param.m_uiResultArchive = c.archiveMonths;
        EXPECT_EQ(job.getIsResultToArchive(), c.due) << c.what;
    }
}

// Another program (the sqlite3 shell) holds the results file exclusively when the due check opens its thread's
// connection: the opening tells the hold (sg_resultsFileHeld) and logs it while it waits. Let go once told, the check
// answers as without the hold; stopped once told, or held past one busy time-out, it answers false while the file is
// still held, and never tries to set the file's mode.
TEST_F(OptnDbArchiveTest, TheDueChecksOpeningBesideAFileAnotherProgramHoldsTellsTheHold)
{
    result(1, 1, QDateTime::currentDateTime().addMonths(-14));
    for (const apptest::ExclusiveHoldCase& c : apptest::kExclusiveHoldCases) {
        SCOPED_TRACE(c.what);
        OptnDbArchive job;
        job.m_param.m_uiResultArchive = 12;
        std::atomic<bool> due{false};
        LogCapture log;
        const apptest::ExclusiveHoldRun run = apptest::runBesideAnExclusiveHold(
            Datas::getInstance()->getDatabaseLocation(), c,
            [&job](std::function<void(bool)> told) {
                QObject::connect(&job, &OptnDbArchive::sg_resultsFileHeld, &job, told, Qt::DirectConnection);
            },
            [] { QThread::currentThread()->requestInterruption(); }, [&] { due = job.getIsResultToArchive(); });
        ASSERT_TRUE(run.held);
        EXPECT_EQ(due, c.letGo);
        EXPECT_FALSE(log.contains("auto_vacuum = FULL")) << log.text();
        // The hold outlasts the opening's time to tell it.
        if (c.stop || c.letGo) {
            EXPECT_GE(run.told, 1);
            EXPECT_EQ(run.ended, run.told);
            EXPECT_TRUE(log.contains("Another program holds the file")) << log.text();
        }
        if (!c.stop && !c.letGo) {
            EXPECT_TRUE(log.contains("holds the results file")) << log.text();
        }
    }
}

// A results file loaded on the loading thread while the due check's opening waits for another program (the sqlite3
// shell) that holds the results file leaves the check on the connection it opened: it answers for the file it
// opened (an old result is due there, none in the file loaded).
TEST_F(OptnDbArchiveTest, AFileLoadedWhileTheDueChecksOpeningWaitsLeavesTheCheckOnItsFile)
{
    result(1, 1, QDateTime::currentDateTime().addMonths(-14));
    const QString results = Datas::getInstance()->getDatabaseLocation();
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    const apptest::ExclusiveHoldCase letGo{"let go once told", 600000, false, true};
    OptnDbArchive job;
    job.m_param.m_uiResultArchive = 12;
    std::atomic<bool> due{false};
    std::atomic<bool> switched{false};
    const apptest::ExclusiveHoldRun run = apptest::runBesideAnExclusiveHold(
        results, letGo,
        [&](std::function<void(bool)> told) {
            QObject::connect(
                &job, &OptnDbArchive::sg_resultsFileHeld, &job,
                [&switched, told, other](bool held) {
                    if (held && !switched.exchange(true))
                        loadMeanwhile(other);
                    told(held);
                },
                Qt::DirectConnection);
        },
        [] {}, [&] { due = job.getIsResultToArchive(); });
    ASSERT_TRUE(run.held);
    ASSERT_TRUE(switched);
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    EXPECT_TRUE(due);
}

// The due check's read on a connection opened before another program locks the results file (readers too): it waits
// and tells the hold; let go once told, the check answers as without it; held past the wait's bound of busy time-outs
// (shortened here), the check gives up, false, the hold's end told, the give-up logged (the run then says the file
// was held, never "nothing due").
TEST_F(OptnDbArchiveTest, TheDueChecksReadBesideALockedFileWaitsAndGivesUpPastItsBound)
{
    apptest::BusyTimeoutScope timeout(100);
    result(1, 1, QDateTime::currentDateTime().addMonths(-14));
    const struct {
        const char* what;
        bool letGo;
    } cases[] = {{"let go once told", true}, {"held past the bound", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OptnDbArchive job;
        job.m_param.m_uiResultArchive = 12;
        std::atomic<bool> due{false};
        std::atomic<int> told{0};
        std::atomic<int> ended{0};
        QSemaphore opened;
        QSemaphore locked;
        QSemaphore toldHeld;
        QObject::connect(
            &job, &OptnDbArchive::sg_resultsFileHeld, &job,
            [&](bool held) {
                if (!held) {
                    ++ended;
                    return;
                }
                ++told;
                toldHeld.release();
            },
            Qt::DirectConnection);
        LogCapture log;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            Datas::getInstance()->getDataBase();
            opened.release();
            locked.acquire();
            due = job.getIsResultToArchive();
        }));
        Datas::getInstance()->adoptWorker(worker.get());
        worker->start();
        ASSERT_TRUE(opened.tryAcquire(1, 60000));
        shelltest::ExclusiveLock lock(defaultPath());
        EXPECT_TRUE(lock.held()) << lock.said();
        QElapsedTimer sinceLocked;
        sinceLocked.start();
        locked.release();
        EXPECT_TRUE(toldHeld.tryAcquire(1, 60000));
        // The first try is refused after one busy time-out: how much later this run told the hold shows how late
        // its waits end.
        const double lateness = std::max(1.0, double(sinceLocked.elapsed()) / GenericDataBase::busyTimeoutMs());
        if (c.letGo) {
            EXPECT_TRUE(lock.release());
        }
        // The test's own limit, twice the bound tested as late as this run is: a wait without a bound ends at the
        // interruption.
        const qint64 boundMs = qint64(OptnDbArchiveMove::kHeldFileBusyTimeouts) * GenericDataBase::busyTimeoutMs();
        if (!worker->wait(static_cast<unsigned long>(2 * boundMs * lateness)))
            worker->requestInterruption();
        EXPECT_TRUE(worker->wait(60000));
        lock.release();
        EXPECT_EQ(due, c.letGo);
        EXPECT_GE(told, 1);
        EXPECT_EQ(ended, told);
        EXPECT_EQ(
            log.contains("held past " + std::to_string(OptnDbArchiveMove::kHeldFileBusyTimeouts) + " busy time-outs"),
            !c.letGo)
            << log.text();
    }
}

// The check whether results are due gives up its wait for a results file that another program holds locked (the
// opening of its connection, past one busy time-out), and the user stops the run as the end of that wait is told: the
// run fails, told why (the hold), not as stopped, and asks nothing.
TEST_F(OptnDbArchiveTest, AStopAfterTheDueCheckGaveUpItsWaitLeavesTheHoldTold)
{
    // The wait is told after about a second, well before this time-out.
    apptest::BusyTimeoutScope timeout(3000);
    result(1, 1, QDateTime::currentDateTime().addMonths(-14));
    shelltest::ExclusiveLock lock(defaultPath());
    ASSERT_TRUE(lock.held()) << lock.said();
    OptnDbArchive job;
    job.m_param.m_uiResultArchive = 12;
    std::atomic<bool> endTold{false};
    QObject::connect(
        &job, &OptnDbArchive::sg_resultsFileHeld, &job,
        [&](bool held) {
            if (held)
                return;
            endTold = true;
            job.onStopRequest();
        },
        Qt::DirectConnection);
    bool success = true;
    QStringList order;
    {
        LogCapture quiet;
        order = runJob(job, true, &success);
    }
    lock.release();
    ASSERT_TRUE(endTold) << "the wait's end was not told";
    EXPECT_FALSE(success);
    EXPECT_FALSE(job.wasStopped());
    EXPECT_EQ(job.failureReason(), QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_CHECK_FILE_HELD"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("failed"), QStringLiteral("terminated")}));
}

TEST_F(OptnDbArchiveTest, AcceptedRunMovesTheResultsOlderThanTheKeptMonthsIntoANewArchive)
{
    const QDateTime now = QDateTime::currentDateTime();
    result(1, 1, now.addMonths(-13));
    result(2, 1, now.addMonths(-7));
    result(3, 1, now.addMonths(-5));
    result(4, 2, now.addMonths(-8));
    result(5, 2, now.addMonths(-1));
    const QString loadedFile = Datas::getInstance()->getDatabaseLocation();

    OptnDbArchive job;
    bool success = false;
    int terminated = 0;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QStringList order = runJob(job, true, &success, &terminated);
    EXPECT_TRUE(success);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(order, (QStringList{"request", "answer", "process", "progress", "optnTerminated", "terminated"}));

    // Archive_<base name>_<start time>.db in the archive folder, marked "Archive".
    ASSERT_EQ(archiveFiles().size(), 1) << archiveFiles().join(' ').toStdString();
    const QString file = m_archives + QLatin1Char('/') + archiveFiles().first();
    EXPECT_EQ(file, job.archiveFileName());
    EXPECT_TRUE(archiveFiles().first().startsWith(QStringLiteral("Archive_datas_")));
    const QDateTime stamp = OptnDbArchive::archiveDateFromFileName(file);
    EXPECT_TRUE(stamp >= before && stamp <= QDateTime::currentDateTime()) << file.toStdString();
    EXPECT_EQ(Datas::getDbTypeFromFile(file), TYPE_DATABASE_ARCHIVE);
    EXPECT_EQ(Datas::getDbTypeFromFile(loadedFile), TYPE_DATABASE_CURRENT);

    EXPECT_EQ(results(file), names({1, 2, 4}));
    EXPECT_EQ(tools(file), names({1, 2, 4}));
    EXPECT_EQ(results(loadedFile), names({3, 5}));
    EXPECT_EQ(tools(loadedFile), names({3, 5}));
    // Both controllers with their places, and the curves of the archived results (those of kept results stay).
    EXPECT_EQ(texts(file, "ctrl_MAC || ' ' || ctrl_factory || '/' || ctrl_workingArea FROM Controllers_table"),
              (QStringList{"00:1B:C5:00:00:01 F1/A1", "00:1B:C5:00:00:02 F2/A2"}));
    EXPECT_EQ(texts(file, "wka_factory || '/' || wka_name FROM WorkingArea_table"), (QStringList{"F1/A1", "F2/A2"}));
    EXPECT_EQ(texts(file, "curve_GUIDFirstPart FROM CurvesResults_table"), (QStringList{"k1", "k2", "k4"}));
    // The archived results' curves leave the results database with them: none is left without its result.
    EXPECT_EQ(texts(loadedFile, "curve_GUIDFirstPart FROM CurvesResults_table"), (QStringList{"k3", "k5"}));
    EXPECT_EQ(integrity(file), QStringLiteral("ok"));
    EXPECT_EQ(integrity(loadedFile), QStringLiteral("ok"));
}

// A results file loaded by a name with a ".." after a link to a folder (SQLite opens the file above the link's
// target): the old results leave that file for the archive, and no file is made under the name in the link's own
// folder.
TEST_F(OptnDbArchiveTest, AResultsFileLoadedThroughALinkAndDotDotIsTheFileTheResultsLeave)
{
    const QDateTime now = QDateTime::currentDateTime();
    result(1, 1, now.addMonths(-13));
    result(2, 1, now.addMonths(-1));
    const QFileInfo real(defaultPath());
    ASSERT_TRUE(QDir().mkpath(real.absolutePath() + QStringLiteral("/inner")));
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("d"))));
    ASSERT_TRUE(
        QFile::link(real.absolutePath() + QStringLiteral("/inner"), m_folder.file(QStringLiteral("d/linkdir"))));
    const QString cleaned = m_folder.file(QStringLiteral("d/")) + real.fileName();
    ASSERT_TRUE(
        Datas::getInstance()->loadUserDataBase(m_folder.file(QStringLiteral("d/linkdir/../")) + real.fileName()));

    OptnDbArchive job;
    bool success = false;
    runJob(job, true, &success);
    EXPECT_TRUE(success);
    ASSERT_EQ(archiveFiles().size(), 1) << archiveFiles().join(' ').toStdString();
    const QString file = m_archives + QLatin1Char('/') + archiveFiles().first();
    EXPECT_EQ(results(file), names({1}));
    EXPECT_EQ(results(real.filePath()), names({2}));
    EXPECT_FALSE(QFileInfo::exists(cleaned));
    EXPECT_EQ(integrity(real.filePath()), QStringLiteral("ok"));
}

// An archive named in a folder spelled with a ".." after a link to a folder: the system (and SQLite) resolves it above
// the link's target, in the archive folder, where the archive lands. Its lock, its unfinished file and its marker
// are there too: another analyzer naming the archive plainly holds the same lock and keeps the move out, and no file
// is made in the link's own folder.
TEST_F(OptnDbArchiveTest, AnArchiveNamedThroughALinkAndDotDotIsLockedWhereItLies)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 1, QStringLiteral("2026-01-01T00:00:00"));
    ASSERT_TRUE(QDir().mkpath(m_archives + QStringLiteral("/inner")));
    const QString linkFolder = m_folder.file(QStringLiteral("d"));
    ASSERT_TRUE(QDir().mkpath(linkFolder));
    ASSERT_TRUE(QFile::link(m_archives + QStringLiteral("/inner"), linkFolder + QStringLiteral("/linkdir")));
    const QString spelled = linkFolder + QStringLiteral("/linkdir/../Archive_linked.db");
    const QString plain = archiveFile("Archive_linked.db");
    const auto inLinkFolder = [&linkFolder] {
        return QDir(linkFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    for (const auto name :
         {&OptnDbArchiveMove::lockName, &OptnDbArchiveMove::unfinishedName, &OptnDbArchiveMove::movingName}) {
        QFile made(name(spelled));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << made.fileName().toStdString();
        made.close();
        EXPECT_TRUE(QFileInfo::exists(name(plain))) << made.fileName().toStdString();
        EXPECT_TRUE(made.remove());
    }
    {
        QLockFile other(OptnDbArchiveMove::lockName(plain));
        ASSERT_TRUE(other.tryLock(0));
        LogCapture quiet;
        EXPECT_FALSE(move(keep, {1}, spelled).success);
    }
    EXPECT_EQ(results(defaultPath()), names({1, 2}));
    EXPECT_FALSE(QFileInfo::exists(plain));
    EXPECT_TRUE(move(keep, {1}, spelled).success);
    EXPECT_EQ(results(plain), names({1}));
    EXPECT_EQ(results(defaultPath()), names({2}));
    EXPECT_EQ(integrity(plain), QStringLiteral("ok"));
    EXPECT_EQ(inLinkFolder(), QStringList{QStringLiteral("linkdir")});
}

// A move into an archive named through a link and "..", killed while results are in both files (the archive under its
// unfinished name, its marker beside it, the results file's archive lock naming it): it is finished by whatever
// comes next, the finishing of the archive folder named plainly (another analyzer's start) or the next move of the
// results file into another folder (which finishes it first). Each result is then in one file.
TEST_F(OptnDbArchiveTest, AMoveKilledIntoAnArchiveNamedThroughALinkAndDotDotIsFinishedByAnyNameOfIt)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    // Deeper than the archive folder: the way from it to the results file is another one.
    const QString linkFolder = m_folder.file(QStringLiteral("d/e"));
    ASSERT_TRUE(QDir().mkpath(linkFolder));
    ASSERT_TRUE(QFile::link(m_archives + QStringLiteral("/inner"), linkFolder + QStringLiteral("/linkdir")));
    const QString spelled = linkFolder + QStringLiteral("/linkdir/../Archive_linked.db");
    const QString plain = archiveFile("Archive_linked.db");
    const QString next = m_folder.file(QStringLiteral("other/Archive_next.db"));
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("other"))));
    const QString sourceLock = OptnDbArchiveLock::lockFileFor(defaultPath());
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    };
    for (const bool nextMove : {false, true}) {
        SCOPED_TRACE(nextMove ? "the next move into another folder" : "the folder's finishing by its plain name");
        noArchivesNorResults();
        sql({QStringLiteral("DELETE FROM CurvesResults_table")});
        QFile::remove(next);
        ASSERT_TRUE(QDir().mkpath(m_archives + QStringLiteral("/inner")));
        oldResults(3);
        QByteArray marked;
        QByteArray locked;
        ASSERT_TRUE(move(keep, {1}, spelled, false, [&] {
                        QFile marker(OptnDbArchiveMove::movingName(plain));
                        QFile lock(sourceLock);
                        if (marked.isEmpty() && marker.open(QIODevice::ReadOnly) && lock.open(QIODevice::ReadOnly)) {
                            marked = marker.readAll();
                            locked = lock.readAll();
                        }
                    }).success);
        ASSERT_FALSE(marked.isEmpty());
        oldResults(3);
        ASSERT_TRUE(QFile::rename(plain, OptnDbArchiveMove::unfinishedName(plain)));
        ASSERT_TRUE(write(OptnDbArchiveMove::movingName(plain), marked));
        ASSERT_TRUE(write(sourceLock, locked));
        result(4, 1, QStringLiteral("2024-06-01T00:00:00"));
        {
            LogCapture quiet;
            if (nextMove)
                EXPECT_TRUE(move(keep, {1}, next).success);
            else
                OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
        }
        ASSERT_TRUE(QFileInfo::exists(plain));
        EXPECT_EQ(results(plain), names({1, 2, 3}));
        EXPECT_EQ(integrity(plain), QStringLiteral("ok"));
        EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(plain)));
        EXPECT_EQ(results(defaultPath()), nextMove ? QStringList() : names({4}));
        EXPECT_EQ(QFileInfo::exists(next) ? results(next) : QStringList(), nextMove ? names({4}) : QStringList());
    }
}

// Two moves of one results file killed into new archives in two folders (each under its unfinished name, its marker
// beside it), the results file's archive lock naming the later one: the finishing of the earlier one's folder (a
// start) leaves the later one named, and the next move into a third folder finishes it first. Each result is then
// in one file.
TEST_F(OptnDbArchiveTest, TheFinishingOfAnotherKilledArchiveKeepsTheLaterOneNamedForTheNextMove)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const QString earlierFolder = m_folder.file(QStringLiteral("earlier"));
    const QString earlier = earlierFolder + QStringLiteral("/Archive_earlier.db");
    const QString later = archiveFile("Archive_later.db");
    const QString next = m_folder.file(QStringLiteral("other/Archive_next.db"));
    ASSERT_TRUE(QDir().mkpath(earlierFolder));
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("other"))));
    const QString sourceLock = OptnDbArchiveLock::lockFileFor(defaultPath());
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    };
    // A move into archive killed with its results in both files: what it wrote put back as the kill left it, the lock
    // naming it when named.
    const auto killedMove = [&](const QString& archive, bool named, const std::function<void()>& storeAgain) {
        QByteArray marked;
        QByteArray locked;
        const bool moved = move(keep, {1}, archive, false, [&] {
                               QFile marker(OptnDbArchiveMove::movingName(archive));
                               QFile lock(sourceLock);
                               if (marked.isEmpty() && marker.open(QIODevice::ReadOnly)
                                   && lock.open(QIODevice::ReadOnly)) {
                                   marked = marker.readAll();
                                   locked = lock.readAll();
                               }
                           }).success;
        storeAgain();
        return moved && !marked.isEmpty() && QFile::rename(archive, OptnDbArchiveMove::unfinishedName(archive))
               && write(OptnDbArchiveMove::movingName(archive), marked) && (!named || write(sourceLock, locked));
    };
    // The earlier move's results are in its archive alone, its marker as an earlier version wrote it (the results
    // file's identity, no token: the later move's token does not make it another file's); the lock names the later
    // move's.
    oldResults(2);
    ASSERT_TRUE(killedMove(earlier, false, [] {}));
    {
        QFile marker(OptnDbArchiveMove::movingName(earlier));
        ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
        const QByteArray lines = marker.readAll();
        marker.close();
        ASSERT_TRUE(write(marker.fileName(), lines.split('\n').mid(0, 4).join('\n') + '\n'));
    }
    const auto laterResults = [this] {
        result(3, 1, QStringLiteral("2024-06-01T00:00:00"));
        result(4, 1, QStringLiteral("2024-06-01T00:00:00"));
    };
    laterResults();
    ASSERT_TRUE(killedMove(later, true, laterResults));
    {
        LogCapture quiet;
        OptnDbArchiveMove::finishUnfinishedArchives(earlierFolder);
    }
    ASSERT_TRUE(QFileInfo::exists(earlier));
    ASSERT_FALSE(QFileInfo::exists(later));
    bool moved = false;
    {
        LogCapture quiet;
        moved = move(keep, {1}, next).success;
    }
    EXPECT_TRUE(moved);
    const auto held = [](const QString& file) { return QFileInfo::exists(file) ? results(file) : QStringList(); };
    EXPECT_EQ(held(later), names({3, 4}));
    EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(later)));
    EXPECT_EQ(results(earlier), names({1, 2}));
    EXPECT_EQ(results(defaultPath()), QStringList());
    EXPECT_EQ(held(next), QStringList());
}

// The program quits right after a move starts: the database shuts down and waits for the move's thread, which the
// move ends itself (the run, on the GUI thread, gets the report only later). Every result is in one file exactly,
// both files sound, and the run still ends once.
TEST_F(OptnDbArchiveTest, AMoveStillRunningWhenTheDatabaseShutsDownIsWaitedFor)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int n = 1; n <= 6; ++n)
        result(n, 1 + n % 2, now.addMonths(-14));
    const QString loadedFile = Datas::getInstance()->getDatabaseLocation();

    OptnDbArchive job;
    job.m_param.m_bActivateEnableTrigger = true;
    job.m_param.m_sArchiveDirectory = m_archives;
    QSignalSpy ended(&job, &OptnDbArchive::sg_archiveTerminated);
    // The question comes once the check on its thread has found old results.
    QSignalSpy asked(&job, &OptnDbArchive::sg_doArchiveRequest);
    job.processArchive();
    ASSERT_TRUE(asked.wait(10000));
    job.onDoArchiveAnswer(true);
    ASSERT_FALSE(job.archiveFileName().isEmpty());
    Datas::deleteInstance();

    QStringList all = results(loadedFile);
    if (QFileInfo::exists(job.archiveFileName())) {
        EXPECT_EQ(integrity(job.archiveFileName()), QStringLiteral("ok"));
        all += results(job.archiveFileName());
    }
    all.sort();
    EXPECT_EQ(all, names({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(integrity(loadedFile), QStringLiteral("ok"));
    EXPECT_TRUE(EventWait::until([&] { return !ended.isEmpty(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(OptnDbArchiveTest, RunsThatArchiveNothing)
{
    const QDateTime now = QDateTime::currentDateTime();
    result(1, 1, now.addMonths(-13));
    struct Case {
        const char* what;
        bool archiveDatabase;
        bool answer;
        const char* log;
        QStringList order;
    };
    const Case cases[] = {
        {"refused", false, false, "Archive refused by user.", {"request", "answer", "terminated"}},
        {"an archive database", true, true, "Nothing to archive.", {"terminated"}},
    };
    LogLevelScope level(Loggable::DEBUG1);
    for (const Case& c : cases) {
        if (c.archiveDatabase) {
            ASSERT_TRUE(Datas::setDbType(Datas::getInstance()->getDatabaseLocation(), TYPE_DATABASE_ARCHIVE));
        }
        OptnDbArchive job;
        bool success = false;
        QStringList order;
        bool logged = false;
        {
            LogCapture log;
            order = runJob(job, c.answer, &success);
            logged = log.contains(c.log);
        }
        EXPECT_TRUE(success) << c.what;
        EXPECT_TRUE(logged) << c.what;
        EXPECT_EQ(order, c.order) << c.what;
        EXPECT_TRUE(archiveFiles().isEmpty()) << c.what;
        EXPECT_EQ(results(Datas::getInstance()->getDatabaseLocation()), names({1})) << c.what;
    }
}

TEST_F(OptnDbArchiveTest, AnAnswerNobodyWaitsForStartsNothing)
{
    result(1, 1, QDateTime::currentDateTime().addMonths(-13));
    OptnDbArchive job;
    QSignalSpy processed(&job, &OptnDbArchive::sg_processController);
    QSignalSpy ended(&job, &OptnDbArchive::sg_archiveTerminated);
    job.onDoArchiveAnswer(true);
    EXPECT_TRUE(processed.isEmpty());
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(job.currentOptn(), -1);
}

TEST_F(OptnDbArchiveTest, AResultAtTheKeepDateStays)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-06-15T12:00:00"), Qt::ISODate).addMSecs(700);
    result(1, 1, QStringLiteral("2025-06-15T11:59:59"));
    result(2, 1, QStringLiteral("2025-06-15T12:00:00"));
    result(3, 2, QStringLiteral("2025-06-15T12:00:01"));
    result(4, 2, QStringLiteral("2024-01-01T00:00:00"));
    const MoveOutcome outcome = move(keep, {1, 2}, archiveFile());
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.status, OVERWRITE_YES_TO_ALL);
    EXPECT_EQ(results(archiveFile()), names({1, 4}));
    EXPECT_EQ(tools(archiveFile()), names({1, 4}));
    EXPECT_EQ(results(defaultPath()), names({2, 3}));
    EXPECT_EQ(tools(defaultPath()), names({2, 3}));
}

TEST_F(OptnDbArchiveTest, TheDefaultFolderIsMadeAnotherOneMustExist)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 2, QStringLiteral("2024-01-01T00:00:00"));

    const QString missing = m_folder.file(QStringLiteral("gone/Archive_test_01_01_2024_00_00_00.db"));
    {
        LogCapture quiet;
        EXPECT_FALSE(move(keep, {1}, missing).success);
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).absolutePath()));
    EXPECT_EQ(results(defaultPath()), names({1, 2}));

    const QString folder = ParamOptnDbArchive::defaultArchiveDirectory();
    ASSERT_FALSE(QFileInfo::exists(folder));
    bool warned = false;
    {
        LogCapture log;
        EXPECT_TRUE(move(keep, {1, 2}, folder + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db")).success);
        warned = log.contains("does not exist");
    }
    EXPECT_TRUE(warned);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Archive_test_01_01_2024_00_00_00.db"});
    EXPECT_TRUE(results(defaultPath()).isEmpty());
}

TEST_F(OptnDbArchiveTest, AppendingToAnArchiveKeepsWhatItHeldAndMergesThePlaces)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 2, QStringLiteral("2024-02-01T00:00:00"));
    ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
    // A place of the archive that the loaded database no longer has.
    apptest::runSql(archiveFile(), {QStringLiteral("INSERT INTO Factory_table VALUES ('Old', 'closed')"),
                                    QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Old', 'OL', '')"),
                                    QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Old', 'OL', 'OA', '')")});

    ASSERT_TRUE(move(keep, {2}, archiveFile()).success);
    EXPECT_EQ(results(archiveFile()), names({1, 2}));
    EXPECT_EQ(tools(archiveFile()), names({1, 2}));
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_EQ(texts(archiveFile(), "fact_name FROM Factory_table"), (QStringList{"F1", "F2", "Old"}));
    EXPECT_EQ(texts(archiveFile(), "wka_factory || '/' || wka_assemblyLine || '/' || wka_name FROM WorkingArea_table"),
              (QStringList{"F1/L1/A1", "F2/L2/A2", "Old/OL/OA"}));
    EXPECT_EQ(Datas::getDbTypeFromFile(archiveFile()), TYPE_DATABASE_ARCHIVE);
}

// The results of a slice are copied and committed in the archive before they leave the results database: a
// deletion that fails takes the slice out of the archive again, and a stop before a slice moves nothing of it.
// A new archive is made from the template by SQLite: a read of the template by another connection of the program
// keeps its lock meanwhile, and another program still cannot write the template.
TEST_F(OptnDbArchiveTest, AMoveIntoANewArchiveLeavesTheLockOfAReadOfTheTemplateHeld)
{
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    const apptest::HeldTemplateRead read(m_folder.file(QStringLiteral("held")), QStringLiteral("datas.db"));
    ASSERT_TRUE(
        move(QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate), {1}, archiveFile()).success);
    EXPECT_FALSE(read.othersWrite()) << "the copy released the read's lock of the template";
    EXPECT_EQ(results(archiveFile()), names({1}));
}

TEST_F(OptnDbArchiveTest, AFailedOrStoppedMoveLeavesBothFilesAsTheyWere)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 2, QStringLiteral("2024-02-01T00:00:00"));
    result(3, 2, QStringLiteral("2024-03-01T00:00:00"));
    ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
    const QStringList heldBefore = results(archiveFile());

    struct Case {
        const char* what;
        QStringList mainSql; // undone after the case
        QStringList undoSql;
        bool stop;
        int status;
    };
    const Case cases[] = {
        {"the deletion fails",
         {QStringLiteral("CREATE TRIGGER keep_results BEFORE DELETE ON Result_table BEGIN SELECT RAISE(ABORT, "
                         "'kept'); END")},
         {QStringLiteral("DROP TRIGGER keep_results")},
         false,
         OVERWRITE_YES_TO_ALL},
        {"stopped during the copy", {}, {}, true, OVERWRITE_CANCEL},
    };
    for (const Case& c : cases) {
        sql(c.mainSql);
        const QStringList toolsBefore = tools(archiveFile());
        MoveOutcome outcome;
        {
            LogCapture quiet;
            outcome = move(keep, {2}, archiveFile(), c.stop);
        }
        sql(c.undoSql);
        EXPECT_FALSE(outcome.success) << c.what;
        EXPECT_EQ(outcome.stopped, c.stop) << c.what;
        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_EQ(results(defaultPath()), names({2, 3})) << c.what;
        EXPECT_EQ(tools(defaultPath()), names({2, 3})) << c.what;
        EXPECT_EQ(results(archiveFile()), heldBefore) << c.what;
        EXPECT_EQ(tools(archiveFile()), toolsBefore) << c.what;
        EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(archiveFile()).fileName()})
            << c.what;
        EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok")) << c.what;
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok")) << c.what;
    }

    // Into a new file: the file made for the move is removed again.
    const QString fresh = archiveFile("Archive_test_02_01_2024_00_00_00.db");
    {
        LogCapture quiet;
        EXPECT_TRUE(move(keep, {2}, fresh, true).stopped);
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(archiveFiles(), QStringList{QFileInfo(archiveFile()).fileName()});
}

// A deletion that fails after the batches before it were deleted: those stay moved, and what was copied and not
// deleted (the failed batch, and the one copied beside it) leaves the archive again: no result is in both files.
TEST_F(OptnDbArchiveTest, AFailedDeletionAfterSeveralBatchesLeavesNoResultInBothFiles)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    // The batches grow from the first size at most twofold: the refused result is in the fourth batch or later.
    const int old = 8 * OptnDbArchiveRemoval::kFirstBatchResults;
    const int refused = 5 * OptnDbArchiveRemoval::kFirstBatchResults;
    oldResults(old);
    sql({QStringLiteral("CREATE TRIGGER keep_one BEFORE DELETE ON Result_table WHEN old.res_resNum = %1 BEGIN SELECT "
                        "RAISE(ABORT, 'kept'); END")
             .arg(refused)});
    MoveOutcome outcome;
    {
        LogCapture quiet;
        outcome = move(keep, {1}, archiveFile());
    }
    sql({QStringLiteral("DROP TRIGGER keep_one")});
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.stopped);
    const QStringList archived = results(archiveFile());
    const QStringList left = results(defaultPath());
    EXPECT_GE(archived.size(), 2 * OptnDbArchiveRemoval::kFirstBatchResults) << "the batches deleted before stay moved";
    EXPECT_TRUE(left.contains(names({refused}).first()));
    expectEachResultInOneFile(archived, left, old);
}

// An archive onto a disk of its own that is too small for it: where the first check passes on too low a figure (the
// results file has a gap of millions of row ids, as earlier archives and deletions leave), where another program
// fills the disk during the move, and where the archive gone on into is a link in the archive folder (with room to
// spare) to a file on that disk, where SQLite writes it. The move fails, told as the first check tells a disk without
// room, of the disk's folder; each result is in one file, both files whole; with room again the real program starts
// on what is left and leaves no unfinished archive. The margin is made small, so that a disk of a few MB meets it.
TEST_F(OptnDbArchiveTest, AnArchiveOntoADiskTooSmallForItEndsToldWithEachResultInOneFile)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const QString folder = ParamOptnDbArchive::defaultArchiveDirectory();
    const QString file = folder + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
    const qint64 margin = 1 << 20;
    // About 12 MB in the archive; the disk left with room for the archive's empty file and 3 MB more.
    const int old = 3000;
    const int markupBytes = 4000;
    const qint64 leftBytes = margin + QFileInfo(Datas::templateDataBasePath()).size() + (3 << 20);
    struct Case {
        const char* what;
        bool gaps;
        bool linked; // the disk is not the archive folder's: the archive's name is a link to a file on it
    };
    for (const Case& c :
         {Case{"a results file with a gap of row ids", true, false}, Case{"a disk filled meanwhile", false, false},
          Case{"an archive linked to a file on that disk", false, true}}) {
        SCOPED_TRACE(c.what);
        sql({QStringLiteral("DELETE FROM CurvesResults_table"), QStringLiteral("DELETE FROM Tools_table"),
             QStringLiteral("DELETE FROM Result_table")});
        oldResults(old, markupBytes);
        // A result kept, of the other controller, far above the old ones.
        result(old + 1, 2, QStringLiteral("2026-06-01T00:00:00"));
        if (c.gaps)
            sql({QStringLiteral("UPDATE Result_table SET rowid = 5000000 WHERE res_resNum = %1").arg(old + 1)});
        const QStringList all = results(defaultPath());
        const QString diskFolder = c.linked ? m_folder.file(QStringLiteral("disk")) : folder;
        apptest::SmallDisk disk(diskFolder, 32 << 20);
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason().toStdString();
        if (c.linked) {
            // An archive that the user moved onto the disk, leaving a link in its place.
            const QString moved = diskFolder + QStringLiteral("/moved.db");
            ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), moved));
            QFile::setPermissions(moved, QFile::ReadOwner | QFile::WriteOwner);
            ASSERT_TRUE(Datas::setDbType(moved, TYPE_DATABASE_ARCHIVE));
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(QFile::link(moved, file));
        }
        if (c.gaps || c.linked) {
            ASSERT_TRUE(disk.fill(leftBytes));
        }
        OptnDbArchiveMove move(keep);
        move.setCountStepMs(0);
        move.setDiskMarginBytes(margin);
        bool filled = false;
        QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, [&](TypeImportExportTable table, int count) {
            if (!c.gaps && !c.linked && !filled && table == TABLE_RESULTS && count > 0)
                filled = disk.fill(0);
        });
        bool moved = true;
        {
            LogCapture quiet;
            moved = move.moveOldResults({1}, file);
        }
        EXPECT_FALSE(moved);
        EXPECT_FALSE(move.wasStopped());
        EXPECT_TRUE(c.gaps || c.linked || filled);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^The archive needs [0-9]+ MB of free disk in %1; [0-9]+ MB are "
                                                      "free\\.$")
                                           .arg(QRegularExpression::escape(QDir::toNativeSeparators(diskFolder))))
                        .match(move.failureReason())
                        .hasMatch())
            << move.failureReason().toStdString();
        disk.free();
        const auto expectEachInOneFile = [&](const char* when) {
            const QString archive = QFileInfo::exists(file) ? file : OptnDbArchiveMove::unfinishedName(file);
            const QStringList archived = QFileInfo::exists(archive) ? results(archive) : QStringList();
            const QStringList left = results(defaultPath());
            EXPECT_TRUE(
                (QSet<QString>(archived.begin(), archived.end()) & QSet<QString>(left.begin(), left.end())).isEmpty())
                << when;
            QStringList both = archived + left;
            both.sort();
            EXPECT_EQ(both, all) << when;
            EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok")) << when;
            if (QFileInfo::exists(archive)) {
                EXPECT_EQ(integrity(archive), QStringLiteral("ok")) << when;
            }
            return archived.size();
        };
        EXPECT_EQ(expectEachInOneFile("after the move"), move.movedResults());
        EXPECT_LT(move.movedResults(), old);
        const apptest::ScriptedStart program = apptest::startAnalyzer(QStringLiteral(KELVO_ANALYZER_PROGRAM),
                                                                      m_folder.path());
        EXPECT_TRUE(program.finished);
        EXPECT_FALSE(program.crashed);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_EQ(expectEachInOneFile("after the program's start"), move.movedResults());
        EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(folder), QStringList());
    }
}

// A stop once the deletions have begun: none begins after the one in progress, the batch in copy is not written,
// and what is copied and not deleted leaves the archive again, so that the stop waits for no batch: each result
// is in one file, and the next archive moves the rest into the same file. The move is
// sized by count, so that the deletion of a batch runs beside the copy of the next one at the same steps in
// every run.
TEST_F(OptnDbArchiveTest, AStopEndsTheDeletionsAfterTheOneInProgressAndTakesTheRestOutOfTheArchiveAgain)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int size = OptnDbArchiveRemoval::kFirstBatchResults;
    const int old = 8 * size;
    oldResults(old);
    const FixedArchivePace pace(size);
    // A result is told once its deletion has committed: the first batch's is told before the third batch is
    // committed in the archive, and so before the deletion of the second begins (a move sized by count deletes a
    // batch once the next one is committed).
    expectStoppedOnceMoved(keep, size);
    const QStringList archived = results(archiveFile());
    const QStringList left = results(defaultPath());
    EXPECT_EQ(archived.size(), size) << "the stop waited for the deletion of the batches copied";
    expectEachResultInOneFile(archived, left, old);

    OptnDbArchiveMove next(keep);
    EXPECT_TRUE(next.moveOldResults({1}, archiveFile()));
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(results(defaultPath()), QStringList());
    EXPECT_EQ(tools(archiveFile()).size(), old);
}

// Results stored one unit after the other leave in the order of their dates, their batches and deletions taking
// rows from both halves of the file (in the order of their rows from a file without the index of the dates): a stop
// in the middle of the move leaves each result in one file, the first in that order in the archive and the others
// where they were, and the next archive moves the rest into the same file.
TEST_F(OptnDbArchiveTest, AStopInAMoveOfResultsWhoseDatesAreNotInTheirRowOrderLeavesEachInOneFile)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int size = OptnDbArchiveRemoval::kFirstBatchResults;
    const int half = 4 * size;
    QStringList byDate;
    QStringList byRow;
    for (int minute = 0; minute < 2 * half; ++minute) {
        byDate << names({minute % 2 == 0 ? minute / 2 + 1 : half + (minute + 1) / 2});
        byRow << names({minute + 1});
    }
    const struct {
        const char* what;
        QStringList before;
        const QStringList& order;
    } cases[] = {{"the dates indexed", {}, byDate},
                 {"no index of the dates", {QStringLiteral("DROP INDEX IDX_RESULT_DATE_TIME")}, byRow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        sql(c.before);
        // Rows 1 to half dated every other minute, the second half's rows on the minutes between.
        oldResults(2 * half);
        sql({QStringLiteral("UPDATE Result_table SET res_date = strftime('%Y-%m-%dT%H:%M:%S', '2024-01-01T00:00:00', "
                            "'+' || (CASE WHEN res_resNum <= %1 THEN 2 * (res_resNum - 1) ELSE 2 * (res_resNum - %1) "
                            "- 1 END) || ' minutes')")
                 .arg(half)});
        const FixedArchivePace pace(size);
        expectStoppedOnceMoved(keep, size);
        const QStringList archived = results(archiveFile());
        const QStringList left = results(defaultPath());
        ASSERT_EQ(archived.size(), size);
        expectEachResultInOneFile(archived, left, 2 * half);
        QStringList first = c.order.mid(0, size);
        first.sort();
        EXPECT_EQ(archived, first);

        OptnDbArchiveMove next(keep);
        EXPECT_TRUE(next.moveOldResults({1}, archiveFile()));
        QStringList all = byDate;
        all.sort();
        EXPECT_EQ(results(archiveFile()), all);
        EXPECT_EQ(tools(archiveFile()), all);
        EXPECT_EQ(results(defaultPath()), QStringList());
        EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok"));
    }
}

// The progress of a move tells what it has moved: the results whose deletion from the results file has committed,
// the tool rows and curves moved with them, and their totals by a third of the move at the latest (the tally keeps
// ahead of the copy); no figure ever falls or passes its total, and each ends at its total.
TEST_F(OptnDbArchiveTest, TheProgressTellsTheRowsMovedAndTheirTotalsEarly)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 40000;
    oldResults(old, 8);
    struct Line {
        int total = -1;
        int told = 0;
        bool fell = false;
        bool past = false;
    };
    std::map<TypeImportExportTable, Line> lines;
    int archivedAtTotals = -1;
    OptnDbArchiveMove move(keep);
    QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataCountChange, [&](TypeImportExportTable table, int count) {
        if (table == TABLE_TOOLS && count >= 0 && archivedAtTotals < 0)
            archivedAtTotals = countOf(OptnDbArchiveMove::unfinishedName(archiveFile()),
                                       "SELECT COUNT(*) FROM Result_table");
        lines[table].total = count;
    });
    QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, [&](TypeImportExportTable table, int count) {
        Line& line = lines[table];
        line.fell = line.fell || count < line.told;
        line.past = line.past || (line.total >= 0 && count > line.total);
        line.told = count;
    });
    bool moved = false;
    {
        LogCapture quiet;
        moved = move.moveOldResults({1}, archiveFile());
    }
    EXPECT_TRUE(moved);
    EXPECT_GE(archivedAtTotals, 0) << "the totals of the tool rows never came";
    EXPECT_LE(archivedAtTotals, old / 3) << "the totals came late";
    for (const TypeImportExportTable table : {TABLE_RESULTS, TABLE_TOOLS, TABLE_CURVES_RESULTS}) {
        SCOPED_TRACE(table);
        const Line& line = lines[table];
        EXPECT_EQ(line.total, old);
        EXPECT_EQ(line.told, old);
        EXPECT_FALSE(line.fell);
        EXPECT_FALSE(line.past);
    }
    EXPECT_EQ(results(archiveFile()).size(), old);
}

// A move stopped as it moves, or while a deletion waits for another program's read of the results file (the copy
// goes on meanwhile), ends with the figures its progress told last: the results it then says it moved (those in the
// archive), with their tool rows and curves; none of them fell meanwhile.
TEST_F(OptnDbArchiveTest, AStoppedMoveSaysItMovedWhatItsProgressToldLast)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const struct {
        const char* what;
        bool held; // another program's read begins once the first results are moved; the stop comes with its wait
    } cases[] = {{"stopped as it moves", false}, {"stopped while it waits for another program", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& file : archiveFiles())
            QFile::remove(m_archives + QLatin1Char('/') + file);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table"),
             QStringLiteral("DELETE FROM CurvesResults_table")});
        oldResults(old, 8);
        apptest::HeldReadThread read(defaultPath());
        OptnDbArchiveMove move(keep);
        std::map<TypeImportExportTable, int> told;
        bool fell = false;
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_nbDataChange, &move,
            [&](TypeImportExportTable table, int count) {
                fell = fell || count < told[table];
                told[table] = count;
                if (table != TABLE_RESULTS || count == 0)
                    return;
                if (!c.held)
                    move.onStopRequest();
                else
                    read.take();
            },
            Qt::DirectConnection);
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_resultsFileHeld, &move,
            [&](bool held) {
                if (held)
                    move.onStopRequest();
            },
            Qt::DirectConnection);
        bool moved = true;
        {
            LogCapture quiet;
            moved = move.moveOldResults({1}, archiveFile());
        }
        read.release();
        EXPECT_FALSE(moved);
        EXPECT_TRUE(move.wasStopped());
        const int archived = results(archiveFile()).size();
        EXPECT_GT(archived, 0);
        EXPECT_LT(archived, old);
        EXPECT_EQ(move.movedResults(), archived);
        EXPECT_EQ(told[TABLE_RESULTS], archived) << "the progress told another figure than the stop";
        EXPECT_EQ(told[TABLE_TOOLS], tools(archiveFile()).size());
        EXPECT_EQ(told[TABLE_CURVES_RESULTS], countOf(archiveFile(), "SELECT COUNT(*) FROM CurvesResults_table"));
        EXPECT_FALSE(fell);
        expectEachResultInOneFile(results(archiveFile()), results(defaultPath()), old);
    }
}

// Another program holds a read of the results file across several busy time-outs (shortened here), from before the
// first slice or from after some results have left the file: the archive waits it out and says so meanwhile, and
// moves every old result once. Stopped while it waits, or failed after some results were moved, it keeps what it
// moved in its archive, the rest in the results file, and tells how many, where, and how many are left; the next
// archive goes on into that file.
TEST_F(OptnDbArchiveTest, AnArchiveBesideAHeldReadWaitsItOutAndAStoppedOrFailedOneTellsWhatItMoved)
{
    apptest::BusyTimeoutScope timeout(100);
    // The texts told, in the program's English.
    QTranslator english;
#ifdef KELVO_APP_QM
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    const int old = 3000;
    const int refused = 2500;
    struct Case {
        const char* what;
        bool holdFirst; // held before the first slice; otherwise once results have left the file
        bool stop; // stopped while it waits, otherwise the read ends after several busy time-outs
        bool refuse; // a deletion of a later batch fails, no read held
    };
    const Case cases[] = {
        {"held before the first slice", true, false, false},
        {"held after some slices", false, false, false},
        {"stopped while held after some slices", false, true, false},
        {"a later deletion fails", false, false, true},
    };
    for (const Case& c : cases) {
        for (const QString& file : archiveFiles())
            QFile::remove(m_archives + QLatin1Char('/') + file);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});
        oldResults(old);
        if (c.refuse)
            sql({QStringLiteral("CREATE TRIGGER keep_one BEFORE DELETE ON Result_table WHEN old.res_resNum = %1 "
                                "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                     .arg(refused)});
        apptest::HeldReadThread read(defaultPath());
        if (c.holdFirst)
            read.take();
        OptnDbArchive job;
        QStringList held;
        QObject::connect(&job, &OptnDbArchive::sg_resultsFileHeld, &job, [&](bool isHeld) {
            held << (isHeld ? QStringLiteral("held") : QStringLiteral("free"));
            if (!isHeld)
                return;
            if (c.stop) {
                job.onStopRequest();
                return;
            }
            // Several busy time-outs, then the read ends.
            QTest::qWait(5 * 100);
            read.release();
        });
        if (!c.holdFirst && !c.refuse)
            QObject::connect(&job, &OptnDbArchive::sg_nbDataChange, &job, [&](TypeImportExportTable table, int) {
                if (table == TABLE_RESULTS && !read.taken() && results(defaultPath()).size() < old)
                    read.take();
            });
        bool success = false;
        {
            LogCapture quiet;
            runJob(job, true, &success);
        }
        if (c.refuse)
            sql({QStringLiteral("DROP TRIGGER keep_one")});
        const QString file = job.archiveFileName();
        const QStringList archived = results(file);
        const QStringList left = results(defaultPath());
        EXPECT_EQ(archived.size() + left.size(), old) << c.what;
        EXPECT_TRUE(
            (QSet<QString>(archived.begin(), archived.end()) & QSet<QString>(left.begin(), left.end())).isEmpty())
            << c.what;
        EXPECT_EQ(tools(file), archived) << c.what;
        EXPECT_EQ(tools(defaultPath()), left) << c.what;
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok")) << c.what;
        if (!c.refuse) {
            expectHeldThenFree(held, c.what);
        }
        if (!c.stop && !c.refuse) {
            EXPECT_TRUE(success) << c.what;
            EXPECT_EQ(archived.size(), old) << c.what;
            EXPECT_TRUE(job.partialOutcomeText().isEmpty()) << c.what;
            continue;
        }
        EXPECT_FALSE(success) << c.what;
        EXPECT_EQ(job.wasStopped(), c.stop) << c.what;
        EXPECT_GT(archived.size(), 0) << c.what;
        EXPECT_GT(left.size(), 0) << c.what;
        EXPECT_EQ(job.movedResults(), archived.size()) << c.what;
        EXPECT_EQ(job.leftResults(), left.size()) << c.what;
        EXPECT_EQ(archiveFiles(), QStringList{QFileInfo(file).fileName()}) << c.what;
        const QString told = job.partialOutcomeText();
#ifdef KELVO_APP_QM
        EXPECT_TRUE(told.startsWith(c.stop ? QStringLiteral("The archive was stopped after")
                                           : QStringLiteral("The archive of the database failed after")))
            << c.what << told.toStdString();
#endif
        EXPECT_TRUE(told.contains(QString::number(archived.size()))) << c.what << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file))) << c.what << told.toStdString();
        EXPECT_TRUE(told.contains(QString::number(left.size()))) << c.what << told.toStdString();

        // The next archive goes on into the same file.
        read.release();
        OptnDbArchive next;
        next.goOnInto(file);
        {
            LogCapture quiet;
            runJob(next, true, &success);
        }
        EXPECT_TRUE(success) << c.what;
        EXPECT_EQ(next.archiveFileName(), file) << c.what;
        EXPECT_EQ(results(file).size(), old) << c.what;
        EXPECT_TRUE(results(defaultPath()).isEmpty()) << c.what;
        EXPECT_EQ(archiveFiles(), QStringList{QFileInfo(file).fileName()}) << c.what;
    }
}

// Another program locks the results file (readers too) at the move's first read of a slice, or from before the move:
// the read waits for it as the move's other statements do, and says so. Let go, every old result moves; held past
// the wait's bound of busy time-outs (shortened here), the move gives up, failed and not stopped, its reason naming
// the held file, each result in one file; a stop asked as the given-up wait's end is told leaves that failure told.
TEST_F(OptnDbArchiveTest, AMoveWaitsForALockedResultsFileAtEachReadAndGivesUpPastItsBound)
{
    apptest::BusyTimeoutScope timeout(100);
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    const int busyTimeoutMs = GenericDataBase::swapBusyTimeout(*db, 100);
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    // More than a piece of the tally: the tally ends, and tells its totals, just before the first slice is read.
    const int old = 3000;
    const struct {
        const char* what;
        bool beforeMove; // locked before the move; otherwise as the tally tells its totals, before the first slice
        bool letGo; // let go once the move tells that it waits
        bool stopAtTheEnd; // a stop asked as the end of the wait is told
    } cases[] = {{"locked at the first slice, let go", false, true, false},
                 {"locked at the first slice, held past the bound", false, false, false},
                 {"locked before the move, held past the bound", true, false, false},
                 {"locked at the first slice, held past the bound, then stopped", false, false, true},
                 {"locked before the move, held past the bound, then stopped", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& file : archiveFiles())
            QFile::remove(m_archives + QLatin1Char('/') + file);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});
        oldResults(old);
        std::unique_ptr<shelltest::ExclusiveLock> lock;
        if (c.beforeMove) {
            lock = std::make_unique<shelltest::ExclusiveLock>(defaultPath());
            ASSERT_TRUE(lock->held()) << lock->said();
        }
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        OptnDbArchiveMove move(keep, stop);
        QThread* moveThread = QThread::currentThread();
        QStringList held;
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_nbDataCountChange, &move,
            [&](TypeImportExportTable table, int count) {
                if (table == TABLE_TOOLS && count >= 0 && !lock) {
                    lock = std::make_unique<shelltest::ExclusiveLock>(defaultPath());
                    EXPECT_TRUE(lock->held()) << lock->said();
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_resultsFileHeld, &move,
            [&](bool isHeld) {
                // The move's own wait, not a deletion's (none is handed yet).
                if (QThread::currentThread() != moveThread)
                    return;
                held << (isHeld ? QStringLiteral("held") : QStringLiteral("free"));
                if (isHeld && c.letGo && lock)
                    lock->release();
                if (!isHeld && c.stopAtTheEnd)
                    *stop = true;
            },
            Qt::DirectConnection);
        // The test's own limit: a wait without a bound ends as stopped.
        std::atomic<bool> ended{false};
        std::thread limit([&] {
            for (int i = 0; i < 2000 && !ended; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            *stop = true;
        });
        bool moved = false;
        {
            LogCapture quiet;
            moved = move.moveOldResults({1}, archiveFile());
        }
        ended = true;
        limit.join();
        lock.reset();
        ASSERT_FALSE(held.isEmpty()) << "the wait was not told";
        EXPECT_EQ(held.first(), QStringLiteral("held"));
        EXPECT_EQ(held.last(), QStringLiteral("free"));
        EXPECT_FALSE(move.wasStopped());
        // Given up before the archive was made, the results file holds every result.
        const bool made = QFileInfo::exists(archiveFile());
        const QStringList archived = made ? results(archiveFile()) : QStringList();
        if (made)
            expectEachResultInOneFile(archived, results(defaultPath()), old);
        else
            EXPECT_EQ(results(defaultPath()).size(), old);
        if (c.letGo) {
            EXPECT_TRUE(moved);
            EXPECT_EQ(archived.size(), old);
            continue;
        }
        EXPECT_FALSE(moved);
        EXPECT_EQ(move.movedResults(), archived.size());
        EXPECT_TRUE(move.failureReason().contains(QDir::toNativeSeparators(QFileInfo(defaultPath()).fileName())))
            << move.failureReason().toStdString();
    }
    GenericDataBase::swapBusyTimeout(*db, busyTimeoutMs);
}

// Another program reading the archive file that a move appends to (a database browser, a copy of it) across several
// busy time-outs (shortened here), from before the move or once results have moved: the move's commits into the
// archive wait it out and say so, and every old result moves once. Stopped while it waits, the move keeps each result
// in one file. While a commit into the archive waits, the first one (of the controllers' own rows) or a batch's,
// another program writes the results file (a transfer with a short busy time-out): the move holds no lock of it.
TEST_F(OptnDbArchiveTest, AMoveIntoAnArchiveThatAnotherProgramReadsWaitsForItAndSaysSo)
{
    // The move's connection, opened before, waits 100 ms at a lock, as the ones opened in the scope.
    apptest::BusyTimeoutScope timeout(100);
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    const int busyTimeoutMs = GenericDataBase::swapBusyTimeout(*db, 100);
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const struct {
        const char* what;
        bool holdFirst; // held before the move; otherwise once results have moved
        bool stop;
    } cases[] = {{"held before the move", true, false},
                 {"held once results have moved", false, false},
                 {"stopped while it waits", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});
        oldResults(old);
        ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), archiveFile()));
        QFile::setPermissions(archiveFile(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Datas::setDbType(archiveFile(), TYPE_DATABASE_ARCHIVE));
        apptest::HeldReadThread read(archiveFile());
        if (c.holdFirst)
            read.take();
        OptnDbArchiveMove move(keep);
        QStringList told;
        bool resultsFileWritable = false;
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_archiveFileHeld, &move,
            [&](bool held) {
                told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                if (!held)
                    return;
                if (c.stop) {
                    move.onStopRequest();
                    return;
                }
                QThread::msleep(5 * 100);
                resultsFileWritable = writeBeside(defaultPath());
                read.release();
            },
            Qt::DirectConnection);
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_nbDataChange, &move,
            [&](TypeImportExportTable table, int count) {
                if (table == TABLE_RESULTS && count > 0 && !read.taken())
                    read.take();
            },
            Qt::DirectConnection);
        bool moved = false;
        {
            LogCapture quiet;
            moved = move.moveOldResults({1}, archiveFile());
        }
        expectHeldThenFree(told);
        if (!c.stop) {
            EXPECT_TRUE(resultsFileWritable) << "another program could not write the results file meanwhile";
        }
        const QStringList archived = results(archiveFile());
        const QStringList left = results(defaultPath());
        EXPECT_EQ(archived.size() + left.size(), old);
        EXPECT_TRUE(
            (QSet<QString>(archived.begin(), archived.end()) & QSet<QString>(left.begin(), left.end())).isEmpty());
        EXPECT_EQ(moved, !c.stop);
        EXPECT_EQ(move.wasStopped(), c.stop);
        EXPECT_EQ(archived.size(), c.stop ? 0 : old);
        EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(archiveFile())));
        EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok"));
    }
    GenericDataBase::swapBusyTimeout(*db, busyTimeoutMs);
}

// Another program (the sqlite3 shell) reads the archive that a move appends to while nobody else writes the results
// file (the larger deletions, whose commits wait for the archive's): its read begins while a deletion runs, before
// the copy writes the next batch into the archive, and keeps that batch's commit waiting while another program
// writes the results file several times with a short busy time-out. The deletion, held before its transaction or
// in it until the archive's wait is told, neither begins meanwhile nor waits for the archive with the results file
// locked (it gives way, rolled back): each of those writes commits, the wait is logged as one for the archive, and
// once the read ends the move goes on and every old result is in the archive alone.
TEST_F(OptnDbArchiveTest, AReadOfTheArchiveKeepingItsCommitWaitingKeepsNoWriterOutOfTheResultsFile)
{
    using Deletion = apptest::MoveStatementHolds::Deletion;
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const int writes = 5;
    const struct {
        const char* what;
        Deletion held;
    } cases[] = {{"the deletion held before its transaction", Deletion::BeforeItsTransaction},
                 {"the deletion held in its transaction", Deletion::InItsTransaction}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table"),
             QStringLiteral("DELETE FROM CurvesResults_table"),
             QStringLiteral("DELETE FROM InfoBase_table WHERE info_name LIKE 'writer beside %'")});
        oldResults(old, 16);
        ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), archiveFile()));
        QFile::setPermissions(archiveFile(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Datas::setDbType(archiveFile(), TYPE_DATABASE_ARCHIVE));
        QProcess shell;
        shell.start(QStringLiteral(KELVO_SQLITE3_PROGRAM), {QStringLiteral("-batch"), archiveFile()});
        ASSERT_TRUE(shell.waitForStarted(10000));
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(defaultPath()).constData(), &writer), SQLITE_OK);
        sqlite3_busy_timeout(writer, 300);

        std::mutex toldMutex;
        QStringList told;
        std::atomic<bool> archiveHeld{false};
        int refused = 0;
        apptest::MoveStatementHolds& holds = apptest::MoveStatementHolds::arm(c.held);
        const auto prepare = [&](OptnDbArchiveMove& worker) {
            QObject::connect(
                &worker, &OptnDbArchiveMove::sg_archiveFileHeld, &worker,
                [&](bool held) {
                    std::lock_guard<std::mutex> lock(toldMutex);
                    told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                    archiveHeld = archiveHeld || held;
                },
                Qt::DirectConnection);
        };
        const auto meanwhile = [&] {
            const auto step = [&](bool done, const char* what) {
                if (!done)
                    ADD_FAILURE() << what;
                return done;
            };
            QByteArray said;
            const bool read = step(holds.deletionHeld(60000), "no deletion of the second batch")
                              && step(holds.copyHeld(60000), "no copy of the next batch")
                              && step(shell.write("BEGIN;\nSELECT 'held' FROM sqlite_master LIMIT 1;\n") > 0,
                                      "the shell took nothing")
                              && step(EventWait::until(
                                          [&] {
                                              said += shell.readAllStandardOutput();
                                              return said.contains("held\n");
                                          },
                                          20000),
                                      "the shell read nothing");
            holds.letCopyGo();
            const bool waits = read
                               && step(EventWait::until([&] { return archiveHeld.load(); }, 60000),
                                       "the archive's wait was not told");
            if (waits)
                holds.letDeletionGo();
            // A deletion in its transaction holds the results file's write lock until it gives way (or, waiting for
            // the archive in it, longer).
            if (waits && c.held == Deletion::InItsTransaction)
                holds.deletionRolledBack(20000);
            if (waits) {
                for (int i = 0; i < writes; ++i) {
                    const std::string statement = "BEGIN IMMEDIATE; INSERT OR REPLACE INTO InfoBase_table "
                                                  "(info_name, info_value) VALUES ('writer beside "
                                                  + std::to_string(i) + "', 'x'); COMMIT";
                    if (sqlite3_exec(writer, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                        ++refused;
                        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
                    }
                    QThread::msleep(100);
                }
            }
            holds.disarm();
            shell.write("COMMIT;\n.quit\n");
            shell.closeWriteChannel();
            shell.waitForFinished(20000);
        };
        MoveOutcome outcome;
        LogCapture log;
        outcome = move(keep, {1}, archiveFile(), false, {}, 0, prepare, meanwhile);
        const std::string logged = log.text();
        sqlite3_close(writer);

        EXPECT_EQ(refused, 0) << "another program's write into the results file waited for the archive";
        EXPECT_EQ(texts(defaultPath(), "COUNT(*) FROM InfoBase_table WHERE info_name LIKE 'writer beside %'"),
                  QStringList{QString::number(writes)});
        EXPECT_TRUE(outcome.success);
        {
            std::lock_guard<std::mutex> lock(toldMutex);
            EXPECT_EQ(told, (QStringList{"held", "free"}));
        }
        EXPECT_NE(logged.find("let go of " + archiveFile().toStdString()), std::string::npos) << logged;
        EXPECT_EQ(logged.find("let go of " + defaultPath().toStdString()), std::string::npos) << logged;
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_TRUE(results(defaultPath()).isEmpty());
        EXPECT_EQ(tools(archiveFile()), results(archiveFile()));
        EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok"));
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
    }
}

// The controllers' own rows, which a move reads out of the results file before it writes them into the archive,
// reach the archive as the copy writes them in one transaction over both files: the same rows, values of the same
// types, in the same row order, merged the same way into an archive that holds a controller of the same address and
// serial, places of the same names and a unit; a controller that is not moved and its rows stay out.
TEST_F(OptnDbArchiveTest, TheControllersOwnRowsReachTheArchiveAsTheCopyOverBothFilesWritesThem)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                        "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type, ctrl_softVers, "
                        "ctrl_isWorkgroup, ctrl_displayOrder) VALUES (3, 'F1', 'L1', 'A1', '00:1B:C5:00:00:03', 'SN3', "
                        "x'00ff', NULL, 2.5, 'v''1', 1, -9223372036854775808)"),
         // Units written out of their key's order, tools and PSets of controllers 1 to 3, assembly processes.
         QStringLiteral(
             "INSERT INTO TighteningUnits_table VALUES (3, 9, 'nine'), (3, 2, x'01'), (1, 7, 7), (2, 5, 'u')"),
         QStringLiteral("INSERT INTO ControllerTool_table VALUES (3, 9, 2, 'S2'), (1, 1, 1, 'S1'), (3, 2, 1, NULL), "
                        "(2, 1, 1, 'S0'), (3, 9, 2, 'S2')"),
         QStringLiteral(
             "INSERT INTO PsetInfo_table (Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
             "Pset_GUIDSecondPart, Pset_name, Pset_markup) VALUES (3, 9, 4, 'pz', 'p', 'four', x'0102'), (1, "
             "1, 1, 'pa', 'p', 1.25, NULL), (2, 1, 1, 'pb', 'p', 'two', NULL), (3, 2, 1, 'pc', 'p', '', "
             "zeroblob(3))"),
         QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num, "
                        "ap_cUniqueIdentifier, ap_name, ap_date, ap_status) VALUES ('az', 'a', 1, 3, 'z', "
                        "'2024-01-01T00:00:00', 1), ('aa', 'a', 2, 1, NULL, 20240101, '1'), ('ab', 'a', 1, 2, 'b', "
                        "NULL, 0)")});
    oldResults(3);
    result(10, 3, QStringLiteral("2024-02-01T00:00:00"));
    // The archive holds controller 2's twin under its first id, the first place under other words, and a unit.
    const QString expected = m_folder.file(QStringLiteral("expected.db"));
    for (const QString& file : {archiveFile(), expected}) {
        ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Datas::setDbType(file, TYPE_DATABASE_ARCHIVE));
        apptest::runSql(file, {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_MAC, "
                                              "ctrl_serial, ctrl_name) VALUES (0, '00:1B:C5:00:00:03', 'SN3', 'old')"),
                               QStringLiteral("INSERT INTO Factory_table VALUES ('F1', 'other words')"),
                               QStringLiteral("INSERT INTO TighteningUnits_table VALUES (0, 2, 'kept')")});
    }
    // What the copy writes in one transaction over both files.
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    {
        QSqlQuery attach(db);
        ASSERT_TRUE(attach.exec(QStringLiteral("ATTACH DATABASE '%1' AS expected").arg(expected)));
        OptnDbImportExport copy;
        TransactionGuard transaction(db);
        ASSERT_TRUE(transaction.began() && copy.copyControllerRowsAttached(db, QStringLiteral("expected"), {1, 3})
                    && transaction.commit());
        ASSERT_TRUE(attach.exec(QStringLiteral("DETACH DATABASE expected")));
    }
    const MoveOutcome outcome = move(keep, {1, 3}, archiveFile());
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(results(archiveFile()).size(), 4);
    const QString name = QStringLiteral("archive-test-compare");
    {
        QSqlDatabase compare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        compare.setDatabaseName(archiveFile());
        ASSERT_TRUE(compare.open());
        QSqlQuery query(compare);
        ASSERT_TRUE(query.exec(QStringLiteral("ATTACH DATABASE '%1' AS expected").arg(expected)));
        for (const auto& table : OptnDbImportExport::controllerRowsTables()) {
            SCOPED_TRACE(table.first.toStdString());
            QStringList columns{QStringLiteral("rowid")};
            ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table.first)));
            while (query.next())
                columns << query.value(1).toString() << QStringLiteral("typeof(%1)").arg(query.value(1).toString());
            const QString rows = QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ");
            for (const QString& statement :
                 {rows + QStringLiteral("main.") + table.first + QStringLiteral(" EXCEPT ") + rows
                      + QStringLiteral("expected.") + table.first,
                  rows + QStringLiteral("expected.") + table.first + QStringLiteral(" EXCEPT ") + rows
                      + QStringLiteral("main.") + table.first}) {
                ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM (") + statement + QLatin1Char(')'))
                            && query.next());
                EXPECT_EQ(query.value(0).toInt(), 0) << statement.toStdString();
            }
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM main.%1), (SELECT COUNT(*) FROM "
                                                  "expected.%1)")
                                       .arg(table.first))
                        && query.next());
            EXPECT_EQ(query.value(0).toInt(), query.value(1).toInt());
            EXPECT_GT(query.value(0).toInt(), 0);
        }
        query.finish();
        compare.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Controller 2's rows stayed out; controller 3 took its twin's id.
    EXPECT_EQ(apptest::selectColumn(archiveFile(), QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table WHERE "
                                                                  "Pset_name = 'two' OR Pset_GUIDFirstPart = 'pb'"))
                  .value(0)
                  .toInt(),
              0);
    EXPECT_EQ(apptest::selectColumn(archiveFile(), QStringLiteral("SELECT ctrl_name FROM Controllers_table WHERE "
                                                                  "ctrl_uniqueIdentifier = 0"))
                  .value(0)
                  .toByteArray(),
              QByteArray::fromHex("00ff"));
}

// Another writer of the results file (a second analyzer's transfer, committing every 100 ms) beside a move: the move
// leaves it the file between its transactions, so that it is never refused, commits between most two of the move's
// deletions (its commits that found the file's data version moved since its commit before, against the deletions
// the move committed: counts, which a loaded machine does not change) and waits for the others' locks no longer than
// the move's longest deletion (and one of the move's short reads), not for a batch's copy and deletion: a disk that
// stalls a deletion's commit makes both as long.
TEST_F(OptnDbArchiveTest, AWriterBesideAMoveCommitsBetweenItsTransactions)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 40000;
    oldResults(old, 256);
    // Sized by count, in eight batches: each one deletion at least, however fast the machine deletes.
    const FixedArchivePace pace(old / 8);
    apptest::PollingWriter writer(defaultPath(), 100);
    QElapsedTimer clock;
    clock.start();
    writer.start();
    const MoveOutcome outcome = move(keep, {1}, archiveFile());
    writer.stop();
    const qint64 wholeMs = clock.elapsed();
    std::cout << "[ writer   ] " << old << " results moved in " << wholeMs << " ms, " << outcome.deletions
              << " deletions; the writer committed " << writer.commits << " times, " << writer.between
              << " of them between two of the move's commits, refused " << writer.refused << ", waited "
              << writer.longestWaitMs << " ms at most, " << writer.longestLockWaitMs
              << " ms of it for the others' locks; the longest deletion " << outcome.longestDeletionMs << " ms"
              << std::endl;
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(writer.refused, 0);
    // Several deletions, or there is nothing to come between.
    EXPECT_GE(outcome.deletions, 6);
    EXPECT_GE(writer.between * 2, outcome.deletions)
        << "the writer came between " << writer.between << " of " << outcome.deletions << " deletions";
    if (!kSanitizedBuild) {
        const qint64 shortReadMs = 100;
        EXPECT_LE(writer.longestLockWaitMs, outcome.longestDeletionMs + shortReadMs)
            << writer.longestLockWaitMs << " ms against the longest deletion's " << outcome.longestDeletionMs << " ms";
    }
}

// The deletions leave the file to other writers after each of them only while another connection writes it: alone,
// a move leaves no turn once nobody has written for the time set (here 200 ms; each turn a deletion's 150 ms
// otherwise); beside a writer that commits every 100 ms, the deletions are followed by turns.
TEST_F(OptnDbArchiveTest, AMoveLeavesTurnsToOtherWritersOnlyWhileTheyWrite)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 80000;
    oldResults(old);
    QTemporaryDir keptFolder;
    const QString kept = keptFolder.filePath(QStringLiteral("kept.db"));
    ASSERT_TRUE(QFile::copy(defaultPath(), kept));
    const qint64 quietAfterMs = 200;
    const int firstTurns = static_cast<int>(quietAfterMs / OptnDbArchiveRemoval::kOtherWritersTurnMs) + 1;
    MoveOutcome alone;
    {
        // Sized by count, in eight batches: each one deletion at least, however fast the machine deletes.
        const FixedArchivePace pace(old / 8);
        alone = move(keep, {1}, archiveFile(), false, {}, quietAfterMs);
    }
    EXPECT_TRUE(alone.success);
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_LE(alone.turns, firstTurns);
    EXPECT_GT(alone.deletions, 2 * firstTurns);

    // The same move again, beside a writer.
    Datas::deleteInstance();
    ASSERT_TRUE(QFile::remove(defaultPath()) && QFile::copy(kept, defaultPath()));
    const QString second = archiveFile("Archive_test_02_01_2024_00_00_00.db");
    Datas* datas = Datas::getInstance();
    ASSERT_TRUE(datas->loadDataBase() && datas->connectDataBase() && datas->initialize());
    apptest::PollingWriter writer(defaultPath(), 100);
    writer.start();
    const MoveOutcome beside = move(keep, {1}, second);
    writer.stop();
    EXPECT_TRUE(beside.success);
    EXPECT_EQ(results(second).size(), old);
    EXPECT_EQ(writer.refused, 0);
    std::cout << "[ turns    ] alone " << alone.turns << " after " << alone.deletions << " deletions, beside a writer "
              << beside.turns << " after " << beside.deletions << " (its " << writer.commits << " commits, "
              << writer.longestWaitMs << " ms at most)" << std::endl;
    EXPECT_GT(beside.turns * 2, beside.deletions);
}

// Nobody writing beside it, a move leaves one turn to other writers at most, whatever its quiet time (here the
// removal's own, longer than the first deletions take): the run begins as though another connection wrote, and a
// turn in which none commits shows that nobody waits. The move is sized by count, in eight batches: each batch is
// one deletion at least, however fast the machine deletes (sized by time, a faster one deletes in fewer).
TEST_F(OptnDbArchiveTest, AMoveNobodyWritesBesideLeavesOneTurnAtMost)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 40000;
    oldResults(old);
    const FixedArchivePace pace(old / 8);
    const MoveOutcome alone = move(keep, {1}, archiveFile());
    EXPECT_TRUE(alone.success);
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_GE(alone.deletions, 8);
    EXPECT_LE(alone.turns, 1) << "after " << alone.deletions << " deletions";
}

// A move sized by count takes the same steps on a machine of any speed: with the results file's reads made slow
// (each deletion's statements far past the time a deletion aims at), every deletion is still one batch whole.
TEST_F(OptnDbArchiveTest, AMoveSizedByCountIsNeverCutAtADeletionsAimHoweverSlowItsReads)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 2000;
    oldResults(old);
    const FixedArchivePace pace(old / 4);
    const apptest::SlowReads slow(defaultPath(), 2, 10);
    ASSERT_TRUE(slow.installed());
    const MoveOutcome outcome = move(keep, {1}, archiveFile());
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_EQ(outcome.deletions, 4) << slow.pauses() << " pauses";
}

// A move that fails before its first batch (here its marker cannot be written, a folder being in its place) ends
// at once, and leaves the results file as it was, without a new archive.
TEST_F(OptnDbArchiveTest, AMoveThatCannotWriteItsMarkerEndsAndLeavesTheResultsAsTheyWere)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 1, QStringLiteral("2026-01-01T00:00:00"));
    const QString marker = OptnDbArchiveMove::movingName(archiveFile());
    ASSERT_TRUE(QDir().mkpath(marker));
    MoveOutcome outcome;
    {
        LogCapture quiet;
        outcome = move(keep, {1}, archiveFile());
    }
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(results(defaultPath()), names({1, 2}));
    EXPECT_EQ(tools(defaultPath()), names({1, 2}));
    EXPECT_FALSE(QFileInfo::exists(archiveFile()));
    EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::unfinishedName(archiveFile())));
    EXPECT_TRUE(QDir(marker).removeRecursively());
}

// A new archive is written under its unfinished name and takes its name once its move is committed. What a killed
// move left under such a name is finished at the next move into the folder (and at the next start): a file whose
// move was committed (the kill came before the rename) gets its name with what it holds, one whose move was rolled
// back is removed, one that another connection is writing is left alone.
TEST_F(OptnDbArchiveTest, UnfinishedArchivesAreNamedWhenWholeRemovedWhenEmptyAndLeftWhenInUse)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 2, QStringLiteral("2024-02-01T00:00:00"));
    const QString committed = archiveFile("Archive_test_03_01_2024_00_00_00.db");
    ASSERT_TRUE(move(keep, {1}, committed).success);
    EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::unfinishedName(committed)));
    const QStringList held = results(committed);
    ASSERT_EQ(held, names({1}));
    ASSERT_TRUE(QFile::rename(committed, OptnDbArchiveMove::unfinishedName(committed)));
    const QString empty = archiveFile("Archive_test_04_01_2024_00_00_00.db");
    ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), OptnDbArchiveMove::unfinishedName(empty)));
    QFile::setPermissions(OptnDbArchiveMove::unfinishedName(empty), QFile::ReadOwner | QFile::WriteOwner);
    const QString inUse = archiveFile("Archive_test_05_01_2024_00_00_00.db");
    ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), OptnDbArchiveMove::unfinishedName(inUse)));
    QFile::setPermissions(OptnDbArchiveMove::unfinishedName(inUse), QFile::ReadOwner | QFile::WriteOwner);
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("move in use"));
        writer.setDatabaseName(OptnDbArchiveMove::unfinishedName(inUse));
        ASSERT_TRUE(writer.open());
        QSqlQuery write(writer);
        ASSERT_TRUE(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
        {
            LogCapture quiet;
            ASSERT_TRUE(move(keep, {2}, archiveFile()).success);
        }
        write.exec(QStringLiteral("ROLLBACK"));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("move in use"));
    EXPECT_EQ(results(committed), held);
    EXPECT_EQ(results(archiveFile()), names({2}));
    EXPECT_EQ(archiveFiles(), (QStringList{QFileInfo(OptnDbArchiveMove::unfinishedName(inUse)).fileName(),
                                           QFileInfo(archiveFile()).fileName(), QFileInfo(committed).fileName()}));
    OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    EXPECT_EQ(archiveFiles(), (QStringList{QFileInfo(archiveFile()).fileName(), QFileInfo(committed).fileName()}));
}

// An unfinished archive that holds the only copy of its results (their deletion from the results file committed, the
// move killed before the file's rename) and that another program holds when the next move into the same archive
// comes is left by the finishing: that move does not make a new file over it, it fails and leaves both files as they
// are. Once the program let go, the finishing names the archive with those results and a move appends to it.
TEST_F(OptnDbArchiveTest, AMoveIntoAnArchiveWhoseUnfinishedFileIsHeldKeepsThatFilesResults)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 2, QStringLiteral("2024-02-01T00:00:00"));
    ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
    const QString unfinished = OptnDbArchiveMove::unfinishedName(archiveFile());
    ASSERT_TRUE(QFile::rename(archiveFile(), unfinished));
    ASSERT_EQ(results(unfinished), names({1}));
    {
        apptest::OtherProgramTransaction other(unfinished, {QStringLiteral("SELECT COUNT(*) FROM Result_table")},
                                               QStringLiteral("BEGIN IMMEDIATE"));
        ASSERT_TRUE(other.inside()) << other.said();
        MoveOutcome outcome;
        {
            LogCapture quiet;
            outcome = move(keep, {2}, archiveFile());
        }
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK"))) << other.said();
    }
    EXPECT_EQ(results(unfinished), names({1}));
    EXPECT_EQ(results(defaultPath()), names({2}));
    EXPECT_FALSE(QFileInfo::exists(archiveFile()));
    {
        LogCapture quiet;
        OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    }
    EXPECT_EQ(results(archiveFile()), names({1}));
    ASSERT_TRUE(move(keep, {2}, archiveFile()).success);
    EXPECT_EQ(results(archiveFile()), names({1, 2}));
    EXPECT_EQ(archiveFiles(), QStringList{QFileInfo(archiveFile()).fileName()});
}

// A move that an unfinished archive holds up (another program holds that file while it would be finished, or the file
// is no database at all, which no finishing ends) fails, leaves that file as it is, and says which file holds it up:
// the user can act on it, the move refuses until then.
TEST_F(OptnDbArchiveTest, AMoveHeldUpByAnUnfinishedArchiveNamesItsFile)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const QString unfinished = OptnDbArchiveMove::unfinishedName(archiveFile());
    const struct {
        const char* what;
        bool held; // the unfinished file holds result 1, another program holds the file; else it is no database
    } cases[] = {{"held by another program", true}, {"no database", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& file : archiveFiles())
            QFile::remove(m_archives + QLatin1Char('/') + file);
        sql({QStringLiteral("DELETE FROM CurvesResults_table"), QStringLiteral("DELETE FROM Tools_table"),
             QStringLiteral("DELETE FROM Result_table")});
        result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
        result(2, 2, QStringLiteral("2024-02-01T00:00:00"));
        const QByteArray notADatabase("not a database, written by someone else\n");
        if (c.held) {
            ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
            ASSERT_TRUE(QFile::rename(archiveFile(), unfinished));
        } else {
            QFile file(unfinished);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(notADatabase), notADatabase.size());
        }
        std::unique_ptr<apptest::OtherProgramTransaction> other;
        if (c.held) {
            other = std::make_unique<apptest::OtherProgramTransaction>(
                unfinished, QStringList{QStringLiteral("SELECT COUNT(*) FROM Result_table")},
                QStringLiteral("BEGIN IMMEDIATE"));
            ASSERT_TRUE(other->inside()) << other->said();
        }
        OptnDbArchiveMove move(keep, std::make_shared<std::atomic<bool>>(false));
        bool moved = true;
        {
            LogCapture quiet;
            moved = move.moveOldResults({2}, archiveFile());
        }
        if (other) {
            EXPECT_TRUE(other->end(QStringLiteral("ROLLBACK"))) << other->said();
        }
        EXPECT_FALSE(moved);
        EXPECT_TRUE(move.failureReason().contains(QDir::toNativeSeparators(unfinished)))
            << move.failureReason().toStdString();
        EXPECT_FALSE(QFileInfo::exists(archiveFile()));
        EXPECT_EQ(results(defaultPath()), c.held ? names({2}) : names({1, 2}));
        if (c.held) {
            EXPECT_EQ(results(unfinished), names({1}));
        } else {
            QFile file(unfinished);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), notADatabase);
        }
    }
}

// An unfinished archive beside a journal that cannot be its own (another file's, as a copy of the archive put back
// after a crash leaves it) is left as it is, both files: finished, SQLite would play that journal onto the archive.
TEST_F(OptnDbArchiveTest, AnUnfinishedArchiveBesideAJournalNotItsOwnIsLeftAsItIs)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    const QString committed = archiveFile("Archive_test_03_01_2024_00_00_00.db");
    ASSERT_TRUE(move(keep, {1}, committed).success);
    const QString unfinished = OptnDbArchiveMove::unfinishedName(committed);
    ASSERT_TRUE(QFile::rename(committed, unfinished));
    const QByteArray journal = apptest::foreignJournalBeside(unfinished, m_archives + QStringLiteral("/other"));
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_EQ(RollbackJournal::judge(unfinished, unfinished + QStringLiteral("-journal")),
              RollbackJournal::JOURNAL_NOT_ITS_OWN);
    const QByteArray archive = bytes(unfinished);
    OptnDbArchiveMove::FinishedArchives finished;
    {
        LogCapture quiet;
        finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    }
    EXPECT_TRUE(finished.completed.isEmpty());
    EXPECT_EQ(finished.journalNotItsOwn, QStringList{unfinished});
    EXPECT_FALSE(QFileInfo::exists(committed));
    EXPECT_EQ(bytes(unfinished), archive);
    EXPECT_EQ(bytes(unfinished + QStringLiteral("-journal")), journal);
}

// Another program writes the new archive file, without the archive's lock file, from the move's last deletion on, and
// dies inside its transaction: the move does not name the file under that transaction, so that the journal the
// program left goes by the name of the file it was written for; the finishing plays it back and names the archive,
// whole, with every moved result and nothing of that program's.
TEST_F(OptnDbArchiveTest, AProgramWritingTheNewArchiveAtTheMovesEndKeepsItUnderItsUnfinishedNameForTheFinishing)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    oldResults(300);
    const QString hidden = OptnDbArchiveMove::unfinishedName(archiveFile());
    QSemaphore reached;
    QSemaphore begun;
    std::atomic<bool> once{false};
    std::optional<apptest::OtherProgramTransaction> other;
    MoveOutcome outcome;
    {
        LogCapture quiet;
        outcome = move(
            keep, {1}, archiveFile(), false, {}, -1,
            [&](OptnDbArchiveMove& worker) {
                // On the move's thread, once every result is told moved (all committed in the archive).
                QObject::connect(
                    &worker, &OptnDbArchiveMove::sg_nbDataChange, &worker,
                    [&](TypeImportExportTable table, int count) {
                        if (table == TABLE_RESULTS && count == 300 && !once.exchange(true)) {
                            reached.release();
                            begun.tryAcquire(1, 120000);
                        }
                    },
                    Qt::DirectConnection);
            },
            [&] {
                if (reached.tryAcquire(1, 120000))
                    other.emplace(hidden,
                                  QStringList{QStringLiteral("CREATE TABLE intruder (x)"),
                                              QStringLiteral("INSERT INTO intruder VALUES (1)")},
                                  QStringLiteral("BEGIN IMMEDIATE"));
                begun.release();
            });
    }
    ASSERT_TRUE(other.has_value());
    ASSERT_TRUE(other->inside()) << other->said();
    other->kill();
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(QFileInfo::exists(hidden));
    OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    EXPECT_EQ(archiveFiles(), QStringList{QFileInfo(archiveFile()).fileName()});
    EXPECT_EQ(results(archiveFile()).size(), 300);
    EXPECT_EQ(countOf(archiveFile(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'intruder'"), 0);
    EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok"));
    EXPECT_TRUE(results(defaultPath()).isEmpty());
}

// Another file loaded, or an erase of the results file, between two of a move's transactions (while it finishes
// what a killed move left, or once its deletions have committed): the move goes on in the file it began with, every
// old result moved out of it and nothing of it in the file loaded meanwhile; the erase is refused.
TEST_F(OptnDbArchiveTest, AnotherFileLoadedOrAnEraseBetweenTheMovesTransactionsLeavesItOnTheFileItBeganWith)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    enum Meanwhile { LOAD, ERASE };
    struct Case {
        const char* name;
        Meanwhile meanwhile;
        bool killedBefore; // a killed move's batch left to finish first
    };
    const Case cases[] = {
        {"another file loaded during the finishing", LOAD, true},
        {"an erase after the deletions", ERASE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            Datas::deleteInstance();
            QDir(m_archives).removeRecursively();
            SetUp();
        }
        if (c.killedBefore)
            killedBatch(300);
        else
            oldResults(300);
        result(1000, 1, QStringLiteral("2026-06-01T00:00:00"));
        result(1001, 1, QStringLiteral("2024-06-01T00:00:00"));
        const QString other = m_folder.file(QStringLiteral("other.db"));
        apptest::copyTemplate(other);
        QSemaphore reached;
        QSemaphore done;
        std::atomic<bool> once{false};
        bool erased = true;
        MoveOutcome outcome;
        {
            LogCapture quiet;
            outcome = move(
                keep, {1}, archiveFile(), false, {}, -1,
                [&](OptnDbArchiveMove& worker) {
                    worker.setListsControllers(true);
                    // On the move's thread, after a deletion's commit.
                    QObject::connect(
                        &worker, &OptnDbArchiveMove::sg_nbDataChange, &worker,
                        [&](TypeImportExportTable table, int count) {
                            if (table == TABLE_RESULTS && count > 0 && !once.exchange(true)) {
                                reached.release();
                                done.tryAcquire(1, 120000);
                            }
                        },
                        Qt::DirectConnection);
                },
                [&] {
                    if (reached.tryAcquire(1, 120000)) {
                        if (c.meanwhile == LOAD)
                            EXPECT_TRUE(Datas::getInstance()->loadUserDataBase(other));
                        else
                            erased = Datas::getInstance()->eraseDBFile();
                    }
                    done.release();
                });
        }
        ASSERT_TRUE(once);
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), c.meanwhile == LOAD ? other : defaultPath());
        if (c.meanwhile == ERASE) {
            EXPECT_FALSE(erased);
        }
        EXPECT_EQ(results(defaultPath()), names({1000}));
        EXPECT_EQ(results(archiveFile()).size(), 301);
        EXPECT_TRUE(results(archiveFile()).contains(names({1001}).first()));
        EXPECT_TRUE(results(other).isEmpty());
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
        EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(m_archives), QStringList());
    }
}

// Two analyzers sharing the archive folder: a move holds the lock file beside its archive from before the file is
// made, and another's tidy-up leaves that archive alone, even between the move's transactions. A slice left in
// both files by a kill (the marker names the results file) leaves the results file at the finishing, and the
// archive takes its name with it.
TEST_F(OptnDbArchiveTest, AnotherMovesArchiveIsLeftAloneAndAKilledSliceIsFinished)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 1, QStringLiteral("2024-02-01T00:00:00"));
    result(3, 2, QStringLiteral("2026-02-01T00:00:00"));
    const QString other = archiveFile("Archive_other_01_01_2024_00_00_00.db");
    const QString partial = OptnDbArchiveMove::unfinishedName(other);
    // The other analyzer's move: its lock held, its file made from the template and not written yet.
    {
        QLockFile lock(OptnDbArchiveMove::lockName(other));
        ASSERT_TRUE(lock.tryLock(0));
        ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), partial));
        QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
        {
            LogCapture quiet;
            OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
        }
        EXPECT_TRUE(QFileInfo::exists(partial));
    }
    // The killed move's slice: copied into its archive, still in the results file.
    {
        LogCapture quiet;
        ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
    }
    ASSERT_EQ(results(archiveFile()), names({1, 2}));
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 1, QStringLiteral("2024-02-01T00:00:00"));
    ASSERT_TRUE(QFile::rename(archiveFile(), partial));
    QFile::remove(OptnDbArchiveMove::lockName(other));
    {
        QFile marker(OptnDbArchiveMove::movingName(other));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(QFileInfo(defaultPath()).absoluteFilePath().toUtf8() + '\n');
    }
    OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    EXPECT_EQ(results(defaultPath()), names({3}));
    EXPECT_EQ(results(other), names({1, 2}));
    EXPECT_EQ(tools(other), names({1, 2}));
    EXPECT_TRUE(tools(defaultPath()) == names({3}));
    EXPECT_EQ(archiveFiles(), QStringList{QFileInfo(other).fileName()});
    EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(other).fileName()});
}

// The assembly-process results leave the results file with the last result there that names them, whatever batch
// or controller named them: after a move into a new archive, into an archive already there, and after the start's
// finishing of a move killed once its last deletion was committed (its list of them gone with it; the results
// that named them are then deeper in the archive than the newest batches that a finishing takes out again), the
// results file holds those that a kept result names, the archive those that the moved results named.
TEST_F(OptnDbArchiveTest, AssemblyProcessesThatOnlyMovedResultsNameLeaveTheResultsFile)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const struct {
        const char* what;
        bool existing;
        bool killed;
        bool edgeRows;
    } cases[] = {{"into a new archive", false, false, false},
                 {"into an archive already there", true, false, false},
                 {"killed after its deletions, finished at the start", false, true, false},
                 {"the kept results in the first and last rows there can be", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        // The result, its controller, whether it is old, and the assembly process it names: one named by an old
        // result only, one by old results of both controllers, one by an old and a kept result, one by a kept one.
        const struct {
            int number;
            int controller;
            bool old;
            const char* process;
        } rows[] = {{1, 1, true, "pOld"},   {2, 1, true, "pTwo"},    {3, 2, true, "pTwo"},
                    {4, 1, true, "pMixed"}, {5, 1, false, "pMixed"}, {6, 2, false, "pKept"}};
        QStringList statements{QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table"),
                               QStringLiteral("DELETE FROM CurvesResults_table"),
                               QStringLiteral("DELETE FROM AssemblyProcessResults_table")};
        sql(statements);
        for (const auto& row : rows) {
            result(row.number, row.controller,
                   row.old ? QStringLiteral("2024-01-01T00:00:00") : QStringLiteral("2026-02-01T00:00:00"));
            sql({QStringLiteral("UPDATE Result_table SET res_apGUIDFirstPart = '%1', res_apGUIDSecondPart = 'x', "
                                "res_apNum = 7 WHERE res_resNum = %2")
                     .arg(QLatin1String(row.process))
                     .arg(row.number)});
        }
        const auto process = [](const char* name, int controller) {
            return QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, "
                                  "ap_num, ap_cUniqueIdentifier) VALUES ('%1', 'x', 7, %2)")
                .arg(QLatin1String(name))
                .arg(controller);
        };
        if (c.edgeRows)
            sql({QStringLiteral("UPDATE Result_table SET rowid = CASE res_resNum WHEN 5 THEN 9223372036854775807 ELSE "
                                "-9223372036854775808 END WHERE res_resNum IN (5, 6)")});
        const QStringList onlyMoved{process("pOld", 1), process("pTwo", 2)};
        sql(onlyMoved + QStringList{process("pMixed", 1), process("pKept", 2)});
        if (c.killed)
            sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                "res_cUniqueIdentifier, res_tuID, res_date) WITH RECURSIVE n(x) AS (SELECT 1 UNION "
                                "ALL SELECT x + 1 FROM n WHERE x < %1) SELECT 'f' || x, 'x', x, 1, 1, "
                                "'2024-06-01T00:00:00' FROM n")
                     .arg(OptnDbArchiveSlices::kMaxTailResults)});
        if (c.existing) {
            ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), archiveFile()));
            QFile::setPermissions(archiveFile(), QFile::ReadOwner | QFile::WriteOwner);
            ASSERT_TRUE(Datas::setDbType(archiveFile(), TYPE_DATABASE_ARCHIVE));
        }
        const qint64 endRow = column(QStringLiteral("SELECT MAX(rowid) FROM Result_table")).value(0).toLongLong();
        ASSERT_TRUE(move(keep, {1, 2}, archiveFile()).success);
        if (c.killed) {
            // What the kill left: the deletions committed, the assembly processes not yet deleted, the archive under
            // its unfinished name and the marker beside it.
            sql({QStringLiteral("DELETE FROM AssemblyProcessResults_table WHERE ap_GUIDFirstPart IN ('pOld', "
                                "'pTwo')")});
            sql(onlyMoved);
            ASSERT_TRUE(QFile::rename(archiveFile(), OptnDbArchiveMove::unfinishedName(archiveFile())));
            QFile marker(OptnDbArchiveMove::movingName(archiveFile()));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write(QFileInfo(defaultPath()).absoluteFilePath().toUtf8() + "\n0\n" + QByteArray::number(endRow)
                         + '\n');
            marker.close();
            OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
        }
        EXPECT_EQ(results(defaultPath()), (QStringList{"g5/18446744073709551615/5", "g6/18446744073709551615/6"}));
        EXPECT_EQ(texts(defaultPath(), "ap_GUIDFirstPart FROM AssemblyProcessResults_table"),
                  (QStringList{"pKept", "pMixed"}));
        const QStringList archived = texts(archiveFile(), "ap_GUIDFirstPart FROM AssemblyProcessResults_table");
        EXPECT_TRUE(archived.contains(QStringLiteral("pOld")) && archived.contains(QStringLiteral("pTwo")))
            << archived.join(' ').toStdString();
        EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(archiveFile()).fileName()});
    }
}

// The look at the results left for the assembly processes they still name reads each result once, however many
// ranges of rows it takes: its steps of SQLite's machine stay within a few reads of the whole table (a range bounded
// from below beside another condition read the table from its first row each time: at a million results left, the
// end of an archive was silent for ten seconds). The rows at the 64-bit ends are looked at too.
TEST_F(OptnDbArchiveTest, TheAssemblyProcessesLeftAreFoundInOneReadOfTheResults)
{
    const qint64 kept = 8 * OptnDbArchiveSlices::kAssemblyScanRows;
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID, res_date, res_apGUIDFirstPart, res_apGUIDSecondPart, "
                        "res_apNum) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                        "SELECT 'n' || x, 'n', x, 1, 1, '2026-01-01T00:00:00', 'pNone', 'x', 7 FROM n")
             .arg(kept),
         QStringLiteral("UPDATE Result_table SET rowid = -9223372036854775808, res_apGUIDFirstPart = 'pFirst' WHERE "
                        "res_resNum = 1"),
         QStringLiteral("UPDATE Result_table SET rowid = 9223372036854775807, res_apGUIDFirstPart = 'pLast' WHERE "
                        "res_resNum = 2")});
    // The candidates, in the archive and in the results file: the first and the last row name theirs.
    std::vector<std::pair<const char*, const char*>> held;
    for (const char* name : {"pFirst", "pLast", "pGone"})
        for (const char* schema : {"main", "assembly"})
            held.emplace_back(name, schema);
    sqlite3* connection = attachAssemblyArchive(held);
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    QSqlQuery query(db);
    qint64 steps = 0;
    const auto profile = &OptnDbArchiveTest::addSteps;
    {
        OptnDbArchiveSlices slices(db, QStringLiteral("assembly"));
        ASSERT_TRUE(slices.prepareFinishing());
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO temp.archive_assembly SELECT ap_GUIDFirstPart, "
                                              "ap_GUIDSecondPart, ap_num FROM assembly.AssemblyProcessResults_table")));
        query.finish();
        sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, profile, &steps);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(res_apGUIDFirstPart) FROM main.Result_table WHERE "
                                              "res_apGUIDFirstPart IS NOT NULL")));
        query.finish();
        const qint64 wholeRead = steps;
        steps = 0;
        const bool removed = slices.removeAssemblyProcesses();
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        EXPECT_TRUE(removed);
        EXPECT_GT(wholeRead, kept);
        EXPECT_LT(steps, 4 * wholeRead) << "one read of the results takes " << wholeRead;
    }
    ASSERT_TRUE(query.exec(QStringLiteral("DETACH DATABASE assembly")));
    EXPECT_EQ(texts(defaultPath(), "ap_GUIDFirstPart FROM AssemblyProcessResults_table"),
              (QStringList{"pFirst", "pLast"}));
}

// The commit of the assembly processes' deletion waits for another program's read of the results file with nothing
// of the archive held: meanwhile another program writing the archive on a short busy time-out gets in.
TEST_F(OptnDbArchiveTest, TheAssemblyProcessesCommitWaitsWithTheArchiveFree)
{
    sqlite3* connection = attachAssemblyArchive({{"pBoth", "main"}, {"pBoth", "assembly"}});
    const QString archive = m_folder.file(QStringLiteral("assembly-archive.db"));
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    QSqlQuery query(db);
    apptest::HeldReadThread reader(defaultPath());
    reader.take();
    // While the commit waits for the reader, the other program writes the archive, then the reader lets go.
    apptest::OtherProgramWriteAtWait wait(archive, reader);
    wait.install(connection);
    bool removed = false;
    {
        OptnDbArchiveSlices slices(db, QStringLiteral("assembly"));
        ASSERT_TRUE(slices.prepareFinishing());
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO temp.archive_assembly VALUES ('pBoth', 'x', 7)")));
        query.finish();
        removed = slices.removeAssemblyProcesses();
    }
    sqlite3_busy_timeout(connection, GenericDataBase::busyTimeoutMs());
    ASSERT_TRUE(query.exec(QStringLiteral("DETACH DATABASE assembly")));

    EXPECT_TRUE(removed);
    EXPECT_GT(wait.looks(), 0);
    EXPECT_TRUE(wait.written());
    EXPECT_EQ(texts(defaultPath(), "ap_GUIDFirstPart FROM AssemblyProcessResults_table"), QStringList{});
    EXPECT_EQ(texts(archive, "name FROM sqlite_master WHERE name = 'other_program'"), QStringList{"other_program"});
}

// The candidates that one of the files does not hold cost no read of the results left (a results file whose results
// name assembly processes it does not hold, as the checks' million-result file), and a stop between two ranges of
// that read ends it at once, nothing deleted.
TEST_F(OptnDbArchiveTest, TheEndReadsNoResultForCandidatesNoFileHoldsAndAStopEndsItsRead)
{
    const qint64 kept = 4 * OptnDbArchiveSlices::kAssemblyScanRows;
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID, res_date, res_apGUIDFirstPart, res_apGUIDSecondPart, "
                        "res_apNum) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                        "SELECT 'n' || x, 'n', x, 1, 1, '2026-01-01T00:00:00', 'pNone', 'x', 7 FROM n")
             .arg(kept)});
    // pMain only in the results file, pArchive only in the archive, pBoth in both (and named by no result).
    sqlite3* connection = attachAssemblyArchive(
        {{"pMain", "main"}, {"pArchive", "assembly"}, {"pBoth", "main"}, {"pBoth", "assembly"}});
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    QSqlQuery query(db);
    const auto profile = &OptnDbArchiveTest::addSteps;
    const struct {
        const char* what;
        QStringList candidates;
        bool stop;
        bool removed;
        QStringList left; // the results file's assembly processes after
    } cases[] = {
        {"none held by both files", {"pNone", "pMain", "pArchive"}, false, true, {"pBoth", "pMain"}},
        {"one held by both, stopped", {"pNone", "pBoth"}, true, false, {"pBoth", "pMain"}},
        {"one held by both", {"pNone", "pBoth"}, false, true, {"pMain"}},
    };
    std::vector<qint64> caseSteps;
    for (const auto& c : cases) {
        OptnDbArchiveSlices slices(db, QStringLiteral("assembly"));
        ASSERT_TRUE(slices.prepareFinishing()) << c.what;
        for (const QString& candidate : c.candidates)
            ASSERT_TRUE(query.exec(
                QStringLiteral("INSERT OR IGNORE INTO temp.archive_assembly VALUES ('%1', 'x', 7)").arg(candidate)))
                << c.what;
        query.finish();
        qint64 steps = 0;
        int looks = 0;
        sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, profile, &steps);
        const bool removed = slices.removeAssemblyProcesses([&] { return !(c.stop && ++looks > 1); });
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        EXPECT_EQ(removed, c.removed) << c.what;
        caseSteps.push_back(steps);
        if (c.candidates.contains(QStringLiteral("pBoth"))) {
            EXPECT_GT(steps, c.stop ? 0 : kept) << c.what;
        } else {
            EXPECT_LT(steps, kept / 10) << c.what << ": no result read";
        }

        EXPECT_EQ(texts(defaultPath(), "ap_GUIDFirstPart FROM AssemblyProcessResults_table"), c.left) << c.what;
    }
    // The stopped read took one range of the four.
    ASSERT_EQ(caseSteps.size(), std::size(cases));
    EXPECT_LT(2 * caseSteps[1], caseSteps[2]) << caseSteps[1] << " stopped, " << caseSteps[2] << " whole";
    ASSERT_TRUE(query.exec(QStringLiteral("DETACH DATABASE assembly")));
}

// The count of the old results reads the dates' index alone when all the file's results are of the listed
// controllers: no statement looks a result's row up, nor its tool rows or curves (those are tallied beside the
// move); on hostile dates and rows it gives the figures of one statement over the results.
TEST_F(OptnDbArchiveTest, TheCountOfTheListedControllersOnlyReadsTheDatesIndex)
{
    const auto& dates = kHostileDates;
    QStringList inserts;
    int number = 0;
    for (const char* date : dates)
        for (int controller : {1, 2}) {
            ++number;
            inserts << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                      "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('h%1', 'h', %1, %2, 1, %3)")
                           .arg(number)
                           .arg(controller)
                           .arg(QLatin1String(date));
        }
    inserts << QStringLiteral("UPDATE Result_table SET rowid = 9223372036854775807 WHERE rowid = 3")
            << QStringLiteral("UPDATE Result_table SET rowid = -9223372036854775808 WHERE rowid = 4");
    sql(inserts);
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    QStringList read;
    const auto traced = [](unsigned, void* context, void* statement, void*) {
        static_cast<QStringList*>(context)->append(
            QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
        return 0;
    };
    const QDateTime limit = QDateTime::fromString(QStringLiteral("2025-03-01T12:00:00"), Qt::ISODate);
    OptnDbArchiveSlices slices(db, QStringLiteral("archive"));
    int count = -1;
    sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, traced, &read);
    const bool counted = slices.countOldResults({2, 1}, limit, count);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    ASSERT_TRUE(counted);
    const QVariantList whole = column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier "
                                                     "IN (1, 2) AND res_date < '2025-03-01T12:00:00' UNION ALL SELECT "
                                                     "MAX(rowid) FROM Result_table WHERE res_cUniqueIdentifier IN (1, "
                                                     "2) AND res_date < '2025-03-01T12:00:00'"));
    ASSERT_EQ(whole.size(), 2);
    EXPECT_EQ(count, whole.at(0).toInt());
    EXPECT_EQ(slices.endRow(), whole.at(1).toLongLong());
    expectIndexEntriesOnly(connection, read);
    // A result of another controller: its rows are looked at, and the count is the same.
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('o', 'h', 1, 3, 1, '2020-01-01')")});
    int again = -1;
    ASSERT_TRUE(slices.countOldResults({1, 2}, limit, again));
    EXPECT_EQ(again, count);
}

// A marker is finished only against the results file it was written for. A killed move's marker (as the move wrote
// it) whose results file is not there any more, or is another file under its name now (one without the move's
// token in it), is kept with its archive, which keeps its unfinished name, and told; nothing leaves the file under the marker's name. A move into an archive whose marker is kept so is refused
// and leaves the marker as it was.
TEST_F(OptnDbArchiveTest, AMarkerWhoseResultsFileIsMissingOrAnotherOneIsKeptAndTold)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "results file missing" : "another results file under its name");
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        sql({QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table")});
        oldResults(3);
        // The move's marker as it was while results were in both files.
        QByteArray marked;
        ASSERT_TRUE(move(keep, {1}, archiveFile(), false, [this, &marked] {
                        QFile marker(OptnDbArchiveMove::movingName(archiveFile()));
                        if (marked.isEmpty() && marker.open(QIODevice::ReadOnly))
                            marked = marker.readAll();
                    }).success);
        ASSERT_FALSE(marked.isEmpty());
        ASSERT_EQ(results(archiveFile()), names({1, 2, 3}));
        oldResults(3);
        const QString partial = OptnDbArchiveMove::unfinishedName(archiveFile());
        ASSERT_TRUE(QFile::rename(archiveFile(), partial));
        QString resultsFile = defaultPath();
        if (missing) {
            resultsFile = m_folder.file(QStringLiteral("moved-away.db"));
            marked.replace(QFileInfo(defaultPath()).canonicalFilePath().toUtf8(), resultsFile.toUtf8());
        } else {
            const QString aside = defaultPath() + QStringLiteral(".aside");
            ASSERT_TRUE(QFile::copy(defaultPath(), aside));
            ASSERT_TRUE(QFile::remove(defaultPath()));
            ASSERT_TRUE(QFile::copy(aside, defaultPath()));
            // Another database under the name: it does not hold the move's token (a copy with the same bytes does,
            // and is finished as the file itself).
            sql({QStringLiteral("DELETE FROM InfoBase_table WHERE info_name = 'ArchiveMove'")});
        }
        {
            QFile marker(OptnDbArchiveMove::movingName(archiveFile()));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write(marked);
        }
        OptnDbArchiveMove::FinishedArchives finished;
        {
            LogCapture quiet;
            finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
        }
        EXPECT_EQ(finished.kept, QStringList{partial});
        EXPECT_TRUE(finished.completed.isEmpty() && finished.removed.isEmpty());
        EXPECT_EQ(results(defaultPath()), names({1, 2, 3}));
        EXPECT_EQ(results(partial), names({1, 2, 3}));
        // The next move into that archive (given its name again) leaves the marker as it is.
        ASSERT_TRUE(QFile::rename(partial, archiveFile()));
        {
            LogCapture quiet;
            EXPECT_FALSE(move(keep, {1}, archiveFile()).success);
        }
        QFile marker(OptnDbArchiveMove::movingName(archiveFile()));
        ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
        EXPECT_EQ(marker.readAll(), marked);
        EXPECT_EQ(results(defaultPath()), names({1, 2, 3}));
        if (!missing)
            Datas::deleteInstance(), loaded();
    }
}

// A move commits a batch of several slices in the archive before it deletes any of them: a kill during the
// deletions leaves more than a slice in both files, and the finishing takes the whole of it out of the results file.
TEST_F(OptnDbArchiveTest, AKilledBatchOfSeveralSlicesIsFinishedWhole)
{
    const int old = OptnDbArchiveSlices::kMaxSliceResults + 2000;
    ASSERT_LE(old, OptnDbArchiveSlices::kMaxBatchResults);
    result(old + 1, 1, QStringLiteral("2026-02-01T00:00:00"));
    // The batch in both files, the archive unfinished.
    killedBatch(old);
    ASSERT_FALSE(HasFatalFailure());
    OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    EXPECT_EQ(results(defaultPath()), names({old + 1}));
    EXPECT_EQ(tools(defaultPath()), names({old + 1}));
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(tools(archiveFile()).size(), old);
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
    EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(archiveFile()).fileName()});
}

// A new archive takes its results without the template's indexes and gets them at the move's end, told one by one,
// while it still has its unfinished name: named, it has exactly the indexes of a new results file. A stop while they
// are made, or a failure of one (another program reads the file: taken at once or not at all), leaves it under that
// name, each result in one file, told as that step ends that none is being made any more, and the finishing makes the
// rest and names it; a stop during the copy lets them be made, the archive named with what moved.
TEST_F(OptnDbArchiveTest, ANewArchiveGetsItsIndexesAtTheMovesEndAndAStopWhileTheyAreMadeLeavesThemToTheFinishing)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3 * OptnDbArchiveRemoval::kFirstBatchResults;
    const QString hidden = OptnDbArchiveMove::unfinishedName(archiveFile());
    const QStringList schema = indexes(Datas::templateDataBasePath());
    ASSERT_GT(schema.filter(QStringLiteral("CREATE INDEX")).size(), 5);
    const struct {
        const char* what;
        int stopAtIndex; // a stop once that many are made (-1: none)
        bool stopInCopy; // a stop once the first results are moved
        bool read; // another program reads the unfinished file from the first told on: the first one fails
    } cases[] = {{"whole", -1, false, false},
                 {"stopped while they are made", 1, false, false},
                 {"stopped in the copy", -1, true, false},
                 {"failed while they are made", -1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        noArchivesNorResults();
        oldResults(old);
        std::unique_ptr<apptest::HeldReadThread> read;
        if (c.read)
            read = std::make_unique<apptest::HeldReadThread>(hidden);
        std::vector<std::pair<int, int>> told;
        QStringList atFirst; // the unfinished file's indexes when the first is told
        bool namedMeanwhile = false;
        bool stopped = false;
        bool moved = true;
        {
            const FixedArchivePace pace(OptnDbArchiveRemoval::kFirstBatchResults);
            OptnDbArchiveMove move(keep);
            QObject::connect(
                &move, &OptnDbArchiveMove::sg_archiveIndexes, &move,
                [&](int made, int total) {
                    if (told.empty())
                        atFirst = indexes(hidden);
                    namedMeanwhile = namedMeanwhile || QFileInfo::exists(archiveFile());
                    told.emplace_back(made, total);
                    if (made == c.stopAtIndex)
                        move.onStopRequest();
                    if (read)
                        read->take();
                },
                Qt::DirectConnection);
            QObject::connect(
                &move, &OptnDbArchiveMove::sg_nbDataChange, &move,
                [&](TypeImportExportTable table, int count) {
                    if (c.stopInCopy && table == TABLE_RESULTS && count > 0)
                        move.onStopRequest();
                },
                Qt::DirectConnection);
            LogCapture quiet;
            moved = move.moveOldResults({1}, archiveFile());
            stopped = move.wasStopped();
        }
        read.reset();
        EXPECT_EQ(moved, c.stopAtIndex < 0 && !c.stopInCopy && !c.read);
        EXPECT_EQ(stopped, c.stopAtIndex >= 0 || c.stopInCopy);
        EXPECT_FALSE(namedMeanwhile);
        EXPECT_EQ(atFirst, schema.filter(QStringLiteral("sqlite_autoindex"))) << "the batches wrote the indexes";
        ASSERT_FALSE(told.empty());
        const int total = told.front().second;
        EXPECT_EQ(total, schema.size() - atFirst.size());
        // Made one by one up to the stop or the failure, whose end tells that none is being made any more.
        const bool cut = c.stopAtIndex >= 0 || c.read;
        std::vector<std::pair<int, int>> expected;
        for (int made = 0; made <= (c.stopAtIndex >= 0 ? c.stopAtIndex : c.read ? 0 : total); ++made)
            expected.emplace_back(made, total);
        if (cut)
            expected.emplace_back(0, 0);
        EXPECT_EQ(told, expected);
        if (cut) {
            EXPECT_FALSE(QFileInfo::exists(archiveFile()));
            const QStringList archived = results(hidden);
            EXPECT_EQ(archived.size(), old);
            EXPECT_EQ(results(defaultPath()), QStringList());
            const OptnDbArchiveMove::FinishedArchives finished = OptnDbArchiveMove::finishUnfinishedArchives(
                m_archives);
            EXPECT_EQ(finished.completed, QStringList{archiveFile()});
            EXPECT_EQ(results(archiveFile()), archived);
        }
        EXPECT_EQ(indexes(archiveFile()), schema);
        EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(archiveFile()).fileName()});
        expectEachResultInOneFile(results(archiveFile()), results(defaultPath()), old);
    }
}

// The program's end while a move stopped in its copy makes its new archive's indexes leaves the archive unfinished,
// the results it did not move still in the results file: the next archive goes on into it, its finishing giving it
// the rest of its indexes and its name.
TEST_F(OptnDbArchiveTest, AnArchiveLeftUnfinishedAtItsIndexesIsTheOneTheNextArchiveGoesOnInto)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3 * OptnDbArchiveRemoval::kFirstBatchResults;
    oldResults(old);
    MoveOutcome first;
    {
        const FixedArchivePace pace(OptnDbArchiveRemoval::kFirstBatchResults);
        LogCapture quiet;
        first = move(keep, {1}, archiveFile(), false, {}, -1, [](OptnDbArchiveMove& worker) {
            QObject::connect(
                &worker, &OptnDbArchiveMove::sg_nbDataChange, &worker,
                [&worker](TypeImportExportTable table, int count) {
                    if (table == TABLE_RESULTS && count > 0)
                        worker.onStopRequest();
                },
                Qt::DirectConnection);
            QObject::connect(
                &worker, &OptnDbArchiveMove::sg_archiveIndexes, &worker,
                [](int made, int) {
                    if (made == 1)
                        QThread::currentThread()->requestInterruption();
                },
                Qt::DirectConnection);
        });
    }
    EXPECT_TRUE(first.stopped);
    ASSERT_FALSE(QFileInfo::exists(archiveFile()));
    const int archived = results(OptnDbArchiveMove::unfinishedName(archiveFile())).size();
    ASSERT_GT(archived, 0);
    ASSERT_LT(archived, old);
    OptnDbArchive next;
    next.goOnInto(archiveFile());
    bool success = false;
    {
        LogCapture quiet;
        runJob(next, true, &success);
    }
    EXPECT_TRUE(success);
    EXPECT_EQ(next.archiveFileName(), archiveFile());
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(indexes(archiveFile()), indexes(Datas::templateDataBasePath()));
    EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(archiveFile()).fileName()});
}

// The archive a stopped run left, named through a link in the archive folder and "..", lies in the folder above the
// link's target: the next run into the archive folder makes a new archive there instead of going on into it.
TEST_F(OptnDbArchiveTest, TheNextRunGoesOnOnlyIntoAnArchiveThatLiesInTheArchiveFolder)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString real = m_folder.file(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/inner")));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/inner"), m_archives + QStringLiteral("/linkdir")));
    const QString left = m_archives + QStringLiteral("/linkdir/../Archive_left.db");
    result(1, 1, now.addMonths(-13));
    {
        LogCapture quiet;
        ASSERT_TRUE(move(now.addMonths(-12), {1}, left).success);
    }
    ASSERT_TRUE(QFileInfo::exists(real + QStringLiteral("/Archive_left.db")));
    result(2, 1, now.addMonths(-13));
    OptnDbArchive next;
    next.goOnInto(left);
    bool success = false;
    {
        LogCapture quiet;
        runJob(next, true, &success);
    }
    EXPECT_TRUE(success);
    EXPECT_EQ(QFileInfo(next.archiveFileName()).absolutePath(), m_archives);
    EXPECT_EQ(results(real + QStringLiteral("/Archive_left.db")), names({1}));
    EXPECT_EQ(results(next.archiveFileName()), names({2}));
}

// A kill at the move's end (once every result is in the archive alone, before its indexes or between two of them),
// or with a batch still in both files, leaves the archive unfinished without some of the template's indexes: the
// finishing makes them before it names the archive, every result in one file.
TEST_F(OptnDbArchiveTest, TheFinishingOfAKilledMoveMakesTheIndexesTheArchiveLacksBeforeItsName)
{
    const int old = 500;
    const QStringList schema = indexes(Datas::templateDataBasePath());
    const struct {
        const char* what;
        int kept; // the template's indexes made before the kill
        bool inBoth; // a batch in both files, its marker beside the archive
    } cases[] = {{"killed after the copy, before the indexes", 0, false},
                 {"killed between two indexes", 3, false},
                 {"killed with a batch in both files", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        noArchivesNorResults();
        if (c.inBoth) {
            killedBatch(old);
        } else {
            oldResults(old);
            LogCapture quiet;
            ASSERT_TRUE(
                move(QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate), {1}, archiveFile())
                    .success);
            ASSERT_TRUE(QFile::rename(archiveFile(), OptnDbArchiveMove::unfinishedName(archiveFile())));
        }
        ASSERT_FALSE(HasFatalFailure());
        keepIndexes(OptnDbArchiveMove::unfinishedName(archiveFile()), c.kept);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(indexes(OptnDbArchiveMove::unfinishedName(archiveFile())), schema);
        std::vector<std::pair<int, int>> told;
        // While its indexes are made, the file is among those the program holds open (no export replaces it).
        const QString unfinished = QFileInfo(OptnDbArchiveMove::unfinishedName(archiveFile())).absoluteFilePath();
        int toldUnheld = 0;
        OptnDbArchiveMove::FinishedArchives finished;
        {
            LogCapture quiet;
            finished = OptnDbArchiveMove::finishUnfinishedArchives(
                m_archives, {}, QString(), {}, [&told, &toldUnheld, &unfinished](int made, int total) {
                    told.emplace_back(made, total);
                    if (!OpenDatabaseFiles::files().contains(unfinished))
                        ++toldUnheld;
                });
        }
        EXPECT_EQ(toldUnheld, 0);
        EXPECT_EQ(finished.completed, QStringList{archiveFile()});
        EXPECT_EQ(indexes(archiveFile()), schema);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back().first, told.back().second);
        EXPECT_EQ(told.back().second + c.kept, schema.filter(QStringLiteral("CREATE INDEX")).size());
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_EQ(results(defaultPath()), QStringList());
        EXPECT_EQ(integrity(archiveFile()), QStringLiteral("ok"));
        EXPECT_EQ(QDir(m_archives).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(archiveFile()).fileName()});
    }
}

// Another program writing the archive a killed move left refuses its indexes: the finishing leaves it as it is, and
// what it told of them ends on none being made (the box's note of them goes); the next finishing names it.
TEST_F(OptnDbArchiveTest, AFinishingWhoseIndexesAreRefusedEndsOnNoneBeingMade)
{
    const QString unfinished = OptnDbArchiveMove::unfinishedName(archiveFile());
    oldResults(500);
    {
        LogCapture quiet;
        ASSERT_TRUE(move(QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate), {1}, archiveFile())
                        .success);
    }
    ASSERT_TRUE(QFile::rename(archiveFile(), unfinished));
    keepIndexes(unfinished, 0);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::pair<int, int>> told;
    OptnDbArchiveMove::FinishedArchives finished;
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("archive written"));
        writer.setDatabaseName(unfinished);
        ASSERT_TRUE(writer.open());
        QSqlQuery write(writer);
        ASSERT_TRUE(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
        {
            LogCapture quiet;
            finished = OptnDbArchiveMove::finishUnfinishedArchives(
                m_archives, {}, QString(), {}, [&told](int made, int total) { told.emplace_back(made, total); });
        }
        write.exec(QStringLiteral("ROLLBACK"));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("archive written"));
    EXPECT_EQ(finished.completed, QStringList());
    EXPECT_EQ(finished.notRenamed, QStringList()) << "held, not failed";
    EXPECT_TRUE(QFileInfo::exists(unfinished));
    ASSERT_FALSE(told.empty());
    EXPECT_GT(told.front().second, 0) << "the indexes were begun";
    EXPECT_GE(told.back().first, told.back().second) << "none is told as being made at the end";
    {
        LogCapture quiet;
        finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
    }
    EXPECT_EQ(finished.completed, QStringList{archiveFile()});
    EXPECT_EQ(indexes(archiveFile()), indexes(Datas::templateDataBasePath()));
}

// Another program holds a read of the results file across several busy time-outs (shortened here) while the start,
// or the next move into the folder, finishes what a killed move left: the finishing waits it out, says so meanwhile,
// and every result ends in one file, the marker gone. Stopped while it waits, it leaves the rest with its marker,
// told, and the next finishing ends it.
TEST_F(OptnDbArchiveTest, AFinishingBesideAHeldReadWaitsItOutOrIsStoppedWhileItWaits)
{
    apptest::BusyTimeoutScope timeout(100);
    const int old = 3000;
    enum Road { AtTheStart, StoppedAtTheStart, ByTheNextMove };
    for (const Road road : {AtTheStart, StoppedAtTheStart, ByTheNextMove}) {
        const bool stop = road == StoppedAtTheStart;
        SCOPED_TRACE(road == AtTheStart ? "waits the read out" : stop ? "stopped while it waits" : "by the next move");
        QDir(m_archives).removeRecursively();
        QDir().mkpath(m_archives);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table"),
             QStringLiteral("DELETE FROM CurvesResults_table")});
        killedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        result(old + 1, 1, QStringLiteral("2026-02-01T00:00:00"));
        apptest::HeldReadThread read(defaultPath());
        read.take();
        std::atomic<bool> stopped{false};
        std::mutex toldMutex;
        QStringList told;
        HeldFileWait::Watch watch;
        watch.stopped = [&stopped] { return stopped.load(); };
        watch.told = [&](bool held) {
            {
                std::lock_guard<std::mutex> lock(toldMutex);
                told << (held ? QStringLiteral("held") : QStringLiteral("free"));
            }
            if (!held)
                return;
            if (stop) {
                stopped = true;
                return;
            }
            // Several busy time-outs, then the read ends.
            QThread::msleep(5 * 100);
            read.release();
        };
        OptnDbArchiveMove::FinishedArchives finished;
        if (road == ByTheNextMove) {
            OptnDbArchiveMove next(QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate));
            QObject::connect(&next, &OptnDbArchiveMove::sg_resultsFileHeld, &next, watch.told, Qt::DirectConnection);
            LogCapture quiet;
            EXPECT_TRUE(next.moveOldResults({1}, archiveFile("Archive_test_01_01_2025_00_00_00.db")));
        } else {
            LogCapture quiet;
            std::unique_ptr<QThread> finishing(QThread::create(
                [&] { finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives, {}, QString(), watch); }));
            finishing->start();
            ASSERT_TRUE(finishing->wait(60000));
        }
        EXPECT_EQ(told.mid(0, 2), (QStringList{"held", "free"}));
        const QString written = stop ? OptnDbArchiveMove::unfinishedName(archiveFile()) : archiveFile();
        EXPECT_EQ(results(written).size(), old);
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
        if (!stop) {
            EXPECT_EQ(finished.completed, road == AtTheStart ? QStringList{archiveFile()} : QStringList());
            EXPECT_EQ(results(defaultPath()), names({old + 1}));
            EXPECT_EQ(tools(defaultPath()), names({old + 1}));
            EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(m_archives), QStringList());
            continue;
        }
        // Nothing left the results file while it waited: the rest stays for the next finishing, which ends it.
        EXPECT_EQ(finished.stopped, QStringList{archiveFile()});
        EXPECT_TRUE(finished.completed.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archiveFile())));
        EXPECT_EQ(results(defaultPath()).size(), old + 1);
        read.release();
        {
            LogCapture quiet;
            finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
        }
        EXPECT_EQ(finished.completed, QStringList{archiveFile()});
        EXPECT_EQ(results(defaultPath()), names({old + 1}));
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(m_archives), QStringList());
    }
}

// SQL's test_step() on the connections opened while a TestStep lives: it calls the test's step on the statement's
// thread, whose true answer refuses the statement at once as busy (as SQLite refuses a lock that waiting cannot end).
std::function<bool()> s_testStep;

void testStep(sqlite3_context* context, int, sqlite3_value**)
{
    if (s_testStep && s_testStep()) {
        sqlite3_result_error(context, "database is locked", -1);
        sqlite3_result_error_code(context, SQLITE_BUSY);
        return;
    }
    sqlite3_result_null(context);
}

int addTestStep(sqlite3* db, char**, const sqlite3_api_routines*)
{
    return sqlite3_create_function(db, "test_step", 0, SQLITE_UTF8, nullptr, testStep, nullptr, nullptr);
}

// Set before the threads that run the statements start, and taken away after they have ended.
class TestStep {
public:
    explicit TestStep(std::function<bool()> step)
    {
        s_testStep = std::move(step);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&addTestStep));
    }
    ~TestStep()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&addTestStep));
        s_testStep = nullptr;
    }
    TestStep(const TestStep&) = delete;
    TestStep& operator=(const TestStep&) = delete;
};

// A finishing whose deletion cannot pass gives its wait up: beside another program's read of the results file held
// past the wait's bound of busy time-outs (shortened here), naming the file, or after tries refused at once; a stop
// asked as the end of that wait is told leaves the give-up the finishing's end (the archive is not told stopped),
// the rest left with its marker for the next finishing.
TEST_F(OptnDbArchiveTest, AStopAfterTheFinishingGaveUpItsWaitLeavesTheGiveUpItsEnd)
{
    const struct {
        const char* what;
        bool atOnce;
        int busyTimeoutMs; // the bound: 30 of them
    } cases[] = {
        {"held past the bound", false, 100},
        {"refused at once", true, 1000},
    };
    // Each deletion of a result refused at once, in the rows where it is.
    const TestStep refusing([] { return true; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        noArchivesNorResults();
        std::optional<apptest::HeldReadThread> read;
        int old = 3000;
        if (c.atOnce)
            killedBatch(old);
        else
            old = killedBatchBesideAHeldRead(read.emplace(defaultPath()));
        ASSERT_FALSE(HasFatalFailure());
        if (c.atOnce)
            sql({QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Result_table BEGIN SELECT test_step(); END")});
        std::atomic<bool> stopped{false};
        QString gaveUpOn;
        HeldFileWait::Watch watch;
        watch.stopped = [&stopped] { return stopped.load(); };
        watch.mostBusyTimeouts = OptnDbArchiveMove::kHeldFileBusyTimeouts;
        watch.gaveUp = [&gaveUpOn](const QString& file) { gaveUpOn = file; };
        watch.told = [&stopped](bool held) {
            if (!held)
                stopped = true;
        };
        OptnDbArchiveMove::FinishedArchives finished;
        {
            LogCapture quiet;
            std::unique_ptr<QThread> finishing(QThread::create(
                [&] { finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives, {}, QString(), watch); }));
            finishing->start();
            ASSERT_TRUE(finishing->wait(60000));
        }
        if (read)
            read->release();
        if (c.atOnce)
            sql({QStringLiteral("DROP TRIGGER refuse")});
        EXPECT_TRUE(stopped);
        if (c.atOnce)
            EXPECT_EQ(gaveUpOn, QString());
        else
            EXPECT_TRUE(gaveUpOn.contains(QFileInfo(defaultPath()).fileName())) << gaveUpOn.toStdString();
        EXPECT_EQ(finished.stopped, QStringList());
        EXPECT_EQ(finished.completed, QStringList());
        EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archiveFile())));
        EXPECT_EQ(results(defaultPath()).size(), old);
        {
            LogCapture quiet;
            finished = OptnDbArchiveMove::finishUnfinishedArchives(m_archives);
        }
        EXPECT_EQ(finished.completed, QStringList{archiveFile()});
        EXPECT_TRUE(results(defaultPath()).isEmpty());
        EXPECT_EQ(results(archiveFile()).size(), old);
    }
}

// A move whose finishing of another archive gave up its wait for a held results file (that archive left to the next
// finishing) goes on; a stop of its own count after that is told as a stop, not as the finishing's give-up.
TEST_F(OptnDbArchiveTest, AStopAfterTheFinishingGaveUpItsWaitIsToldAsAStop)
{
    apptest::BusyTimeoutScope timeout(100);
    apptest::HeldReadThread read(defaultPath());
    const int old = killedBatchBesideAHeldRead(read);
    ASSERT_FALSE(HasFatalFailure());
    OptnDbArchiveMove next(QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate));
    next.setCountStepMs(0);
    // Held past the bound of the finishing's wait, then let go: the move goes on to its count, stopped there.
    QObject::connect(
        &next, &OptnDbArchiveMove::sg_resultsFileHeld, &next,
        [&read](bool held) {
            if (!held)
                read.release();
        },
        Qt::DirectConnection);
    bool countTold = false;
    QObject::connect(&next, &OptnDbArchiveMove::sg_nbDataCountChange, [&](TypeImportExportTable table, int count) {
        if (table == TABLE_RESULTS && count >= 0) {
            countTold = true;
            next.onStopRequest();
        }
    });
    const QString written = archiveFile("Archive_test_01_01_2025_00_00_00.db");
    bool moved = true;
    {
        LogCapture quiet;
        moved = next.moveOldResults({1}, written);
    }
    ASSERT_TRUE(countTold) << "the move ended before its count";
    EXPECT_FALSE(moved);
    EXPECT_TRUE(next.wasStopped());
    EXPECT_EQ(next.failureReason(), QString());
    EXPECT_FALSE(QFileInfo::exists(written));
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archiveFile())));
    EXPECT_EQ(results(OptnDbArchiveMove::unfinishedName(archiveFile())).size(), old);
    EXPECT_EQ(results(defaultPath()).size(), old);
}

// A step of the move that fails by itself, with a stop asked after the failure (while the deletions end and what they
// left is taken out of the archive again, or while the copy has the next batch in hand): the failure is told, not a
// stop, and each result is in one file. The steps: a statement of the move (the results file refuses the move's
// token), a deletion the results file refuses, and a deletion whose wait for another program's write lock of the
// results file is given up past its bound (the stop asked once the give-up is told, before the copy looks again), a
// deletion the results file refuses once that lock is let go (the stop asked as the wait's end is told), the move's
// token refused once that lock, held from the move's start, is let go (the stop asked as the wait's end is told), and
// a commit into the archive (the controllers' rows' or a batch's) refused once another program's read of the archive
// that it waited for is let go (the stop asked as the wait's end is told).
TEST_F(OptnDbArchiveTest, AStopAfterAFailureOfTheMoveOrOfItsDeletionsLeavesTheFailureTold)
{
    apptest::BusyTimeoutScope timeout(100);
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    enum class Fails {
        TOKEN,
        DELETION,
        WAIT_GIVEN_UP,
        DELETION_AFTER_WAIT,
        TOKEN_AFTER_WAIT,
        CONTROLLERS_COMMIT_AFTER_WAIT,
        BATCH_COMMIT_AFTER_WAIT
    };
    const struct {
        const char* what;
        Fails fails;
        const char* trigger;
    } cases[] = {
        {"the move's token refused", Fails::TOKEN,
         "CREATE TRIGGER refuse BEFORE INSERT ON InfoBase_table WHEN new.info_name = 'ArchiveMove' BEGIN SELECT "
         "RAISE(ABORT, 'refused'); END"},
        // In the second batch (the first one holds 250 at most): the copy of the last batch waits for its deletion.
        {"a later deletion refused", Fails::DELETION,
         "CREATE TRIGGER refuse BEFORE DELETE ON Result_table WHEN old.res_resNum = 300 BEGIN SELECT RAISE(ABORT, "
         "'refused'); END"},
        {"a deletion's wait given up", Fails::WAIT_GIVEN_UP, nullptr},
        {"a deletion refused after its wait", Fails::DELETION_AFTER_WAIT,
         "CREATE TRIGGER refuse BEFORE DELETE ON Result_table WHEN old.res_resNum = 1 BEGIN SELECT RAISE(ABORT, "
         "'refused'); END"},
        // The token is the move's first write into the results file.
        {"the move's token refused after its wait", Fails::TOKEN_AFTER_WAIT,
         "CREATE TRIGGER refuse BEFORE INSERT ON InfoBase_table WHEN new.info_name = 'ArchiveMove' BEGIN SELECT "
         "RAISE(ABORT, 'refused'); END"},
        // Into an archive there before the move that another program reads (from the start, or once the first
        // batch is written into it): the commit waits for that read, and once it is let go the commit's next try is
        // refused by itself (the connection's commit hook vetoes it).
        {"the controllers' rows' commit into the archive refused after its wait", Fails::CONTROLLERS_COMMIT_AFTER_WAIT,
         nullptr},
        {"a batch's commit into the archive refused after its wait", Fails::BATCH_COMMIT_AFTER_WAIT, nullptr},
    };
    const auto unhook = qScopeGuard([] { OptnDbArchiveMove::setCopyStepHook(nullptr); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        noArchivesNorResults();
        oldResults(old);
        if (c.trigger)
            sql({QLatin1String(c.trigger)});
        OptnDbArchiveMove* worker = nullptr;
        QString reason;
        // The waits: another program takes the results file's write lock once the first batch is in the archive,
        // before the deletions are handed it (or before the move, for its token); the stop comes once the deletion's
        // wait is told given up, or, the lock let go once the wait is told, as its end is told.
        const bool locked = c.fails == Fails::WAIT_GIVEN_UP || c.fails == Fails::DELETION_AFTER_WAIT;
        const bool afterWait = c.fails == Fails::DELETION_AFTER_WAIT || c.fails == Fails::TOKEN_AFTER_WAIT;
        const bool archiveCommit = c.fails == Fails::CONTROLLERS_COMMIT_AFTER_WAIT
                                   || c.fails == Fails::BATCH_COMMIT_AFTER_WAIT;
        std::unique_ptr<apptest::HeldReadThread> archiveRead;
        if (archiveCommit) {
            apptest::copyTemplate(archiveFile());
            ASSERT_TRUE(Datas::setDbType(archiveFile(), TYPE_DATABASE_ARCHIVE));
            archiveRead = std::make_unique<apptest::HeldReadThread>(archiveFile());
            if (c.fails == Fails::CONTROLLERS_COMMIT_AFTER_WAIT)
                archiveRead->take();
        }
        QSemaphore firstCommitted;
        QSemaphore lockTaken;
        QSemaphore gaveUp;
        QSemaphore waitTold;
        std::unique_ptr<shelltest::ExclusiveLock> lock;
        if (c.fails == Fails::TOKEN_AFTER_WAIT) {
            lock = std::make_unique<shelltest::ExclusiveLock>(defaultPath(), false);
            EXPECT_TRUE(lock->held()) << lock->said();
        }
        OptnDbArchiveMove::setCopyStepHook([&](OptnDbArchiveMove::CopyStep step, int batches) {
            if (archiveCommit) {
                if (c.fails == Fails::BATCH_COMMIT_AFTER_WAIT && step == OptnDbArchiveMove::CopyStep::BATCH_COMMITTING
                    && batches == 1)
                    archiveRead->take();
                return;
            }
            if (c.fails == Fails::TOKEN_AFTER_WAIT)
                return;
            if (!locked) {
                if (step == OptnDbArchiveMove::CopyStep::COPY_ENDED)
                    worker->onStopRequest();
                return;
            }
            if (step != OptnDbArchiveMove::CopyStep::BATCH_COMMITTED)
                return;
            if (batches == 1) {
                firstCommitted.release();
                EXPECT_TRUE(lockTaken.tryAcquire(1, 60000));
            } else if (batches == 2 && c.fails == Fails::WAIT_GIVEN_UP) {
                EXPECT_TRUE(gaveUp.tryAcquire(1, 60000)) << "the deletion's wait was not given up";
                worker->onStopRequest();
            }
        });
        MoveOutcome outcome;
        {
            LogCapture quiet;
            outcome = move(
                keep, {1}, archiveFile(), false, {}, -1,
                [&](OptnDbArchiveMove& m) {
                    worker = &m;
                    QObject::connect(
                        &m, &OptnDbArchiveMove::sg_failureReason, &m, [&reason](const QString& r) { reason = r; },
                        Qt::DirectConnection);
                    // Its end told: the wait given up, or ended by the refused deletion (nothing else of the move
                    // waits for the file meanwhile); its beginning lets the lock go.
                    QObject::connect(
                        &m, &OptnDbArchiveMove::sg_resultsFileHeld, &m,
                        [&](bool held) {
                            gaveUp.release(held ? 0 : 1);
                            if (!afterWait)
                                return;
                            if (held)
                                waitTold.release();
                            else
                                worker->onStopRequest();
                        },
                        Qt::DirectConnection);
                    // On the move's thread, whose connection's commit waits: its next try is vetoed and the read let
                    // go; the stop comes as the wait's end is told.
                    QObject::connect(
                        &m, &OptnDbArchiveMove::sg_archiveFileHeld, &m,
                        [&](bool held) {
                            if (!archiveCommit)
                                return;
                            const QVariant handle = Datas::getInstance()->getDataBase()->driver()->handle();
                            sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
                            if (held) {
                                sqlite3_commit_hook(
                                    connection, [](void*) { return 1; }, nullptr);
                                archiveRead->release();
                                return;
                            }
                            sqlite3_commit_hook(connection, nullptr, nullptr);
                            worker->onStopRequest();
                        },
                        Qt::DirectConnection);
                },
                [&] {
                    if (c.fails == Fails::TOKEN_AFTER_WAIT) {
                        EXPECT_TRUE(waitTold.tryAcquire(1, 60000)) << "the token's wait was not told";
                        lock.reset();
                        return;
                    }
                    if (!locked || !firstCommitted.tryAcquire(1, 60000))
                        return;
                    lock = std::make_unique<shelltest::ExclusiveLock>(defaultPath(), false);
                    EXPECT_TRUE(lock->held()) << lock->said();
                    lockTaken.release();
                    if (c.fails != Fails::DELETION_AFTER_WAIT)
                        return;
                    EXPECT_TRUE(waitTold.tryAcquire(1, 60000)) << "the deletion's wait was not told";
                    lock.reset();
                });
        }
        lock.reset();
        archiveRead.reset();
        if (c.trigger)
            sql({QStringLiteral("DROP TRIGGER refuse")});
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.status, OVERWRITE_YES_TO_ALL) << "the failure was told as a stop";
        if (c.fails == Fails::WAIT_GIVEN_UP)
            EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(QFileInfo(defaultPath()).fileName())))
                << reason.toStdString();
        else
            EXPECT_EQ(reason, QString());
        // Only the refused deletion comes after deletions that moved results.
        if (c.fails != Fails::DELETION) {
            EXPECT_EQ(archiveFiles(), archiveCommit ? QStringList{QFileInfo(archiveFile()).fileName()} : QStringList());
            if (archiveCommit) {
                EXPECT_EQ(results(archiveFile()), QStringList());
            }
            EXPECT_EQ(results(defaultPath()).size(), old);
            EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
            continue;
        }
        const QStringList archived = results(archiveFile());
        EXPECT_GT(archived.size(), 0);
        expectEachResultInOneFile(archived, results(defaultPath()), old);
    }
}

// The deletions' statements held where a test asks (hold_here(), on every connection opened while a Hold lives): the
// function tells that it is reached, and returns once let go (or after a minute).
struct StatementHold {
    QSemaphore reached;
    QSemaphore letGo;
};
StatementHold* s_statementHold = nullptr;

void holdHere(sqlite3_context* context, int, sqlite3_value**)
{
    s_statementHold->reached.release();
    s_statementHold->letGo.tryAcquire(1, 60000);
    sqlite3_result_null(context);
}

int addHoldHere(sqlite3* db, char**, const sqlite3_api_routines*)
{
    return sqlite3_create_function(db, "hold_here", 0, SQLITE_UTF8, nullptr, holdHere, nullptr, nullptr);
}

// A deletion that fails beside the copy of the next batch ends the move at the copy's next step: that batch is not
// committed into the archive (to be taken out of it again), and the failure is told without waiting for it. The
// deletion is held in its statement until the copy has reached its step (otherwise it may fail before the second
// batch begins, which the copy's wait for room tells): the first slice of the second batch, held until the deletion
// has failed, and the second batch's commit waiting for the deletion, which fails once that wait begins.
TEST_F(OptnDbArchiveTest, AFailedDeletionEndsTheCopyOfTheNextBatchAtItsNextStep)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const struct {
        const char* what;
        OptnDbArchiveMove::CopyStep heldAt;
    } cases[] = {
        {"failed during the copy", OptnDbArchiveMove::CopyStep::SLICE_COPIED},
        {"failed while the commit waits", OptnDbArchiveMove::CopyStep::BATCH_COMMITTING},
    };
    StatementHold hold;
    s_statementHold = &hold;
    const auto addHold = reinterpret_cast<void (*)()>(&addHoldHere);
    sqlite3_auto_extension(addHold);
    const auto unhook = qScopeGuard([addHold] {
        OptnDbArchiveMove::setCopyStepHook(nullptr);
        OptnDbArchiveRemoval::setFailureHook(nullptr);
        sqlite3_cancel_auto_extension(addHold);
        s_statementHold = nullptr;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        noArchivesNorResults();
        oldResults(old);
        sql({QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Result_table BEGIN SELECT hold_here(); "
                            "SELECT RAISE(ABORT, 'refused'); END")});
        std::mutex mutex;
        QStringList told;
        const auto tell = [&](const QString& what) {
            std::lock_guard<std::mutex> lock(mutex);
            told << what;
        };
        QSemaphore failed;
        std::atomic<bool> held{false};
        OptnDbArchiveRemoval::setFailureHook([&] {
            tell(QStringLiteral("deletion failed"));
            failed.release();
        });
        OptnDbArchiveMove::setCopyStepHook([&](OptnDbArchiveMove::CopyStep step, int batches) {
            if (step == OptnDbArchiveMove::CopyStep::BATCH_COMMITTED)
                tell(QStringLiteral("batch %1 committed").arg(batches));
            else if (step == OptnDbArchiveMove::CopyStep::COPY_ENDED)
                tell(QStringLiteral("copy ended"));
            if (step != c.heldAt || batches != 2 || held.exchange(true))
                return;
            // The deletion is in its statement (at the commit, which waits for it): let go, it fails.
            EXPECT_TRUE(hold.reached.tryAcquire(1, 60000)) << "the deletion did not begin";
            hold.letGo.release();
            if (step == OptnDbArchiveMove::CopyStep::SLICE_COPIED) {
                EXPECT_TRUE(failed.tryAcquire(1, 60000)) << "the deletion did not fail";
            }
        });
        MoveOutcome outcome;
        QString reason;
        {
            LogCapture quiet;
            outcome = move(keep, {1}, archiveFile(), false, {}, -1, [&reason](OptnDbArchiveMove& m) {
                QObject::connect(
                    &m, &OptnDbArchiveMove::sg_failureReason, &m, [&reason](const QString& r) { reason = r; },
                    Qt::DirectConnection);
            });
        }
        sql({QStringLiteral("DROP TRIGGER refuse")});
        EXPECT_TRUE(held);
        EXPECT_EQ(told, QStringList({QStringLiteral("batch 1 committed"), QStringLiteral("deletion failed"),
                                     QStringLiteral("copy ended")}));
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.status, OVERWRITE_YES_TO_ALL) << "the failure was told as a stop";
        EXPECT_EQ(reason, QString());
        EXPECT_EQ(archiveFiles(), QStringList());
        EXPECT_EQ(results(defaultPath()).size(), old);
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
    }
}

// In a move sized by count a deletion takes a batch in one part: its wait for another program's write lock of the
// results file (taken once the first batch is in the archive, let go once the wait is told) is told over as soon as
// the deletion holds the lock, before the first result leaves, not once the whole part is deleted: the wait of its
// first try, or that of the try after the first was refused (a busy time-out shorter than the time the wait is told
// within). A try that holds the lock and whose commit is then refused for another program's read (taken as the
// first result leaves, let go once told) is told waiting again. While that read keeps the commits of the tries after
// it waiting (let go only as the third try that holds the lock deletes), the wait stays told: a try that holds the
// lock after a refused commit does not tell it over.
TEST_F(OptnDbArchiveTest, InAMoveSizedByCountADeletionsWaitIsToldOverOnceItHoldsTheResultsFile)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const int batch = old / 3;
    const FixedArchivePace pace(batch);
    const struct {
        const char* what;
        int busyTimeoutMs;
        // The commits refused for the read, one try after the other.
        int commitsRefused;
    } cases[] = {
        // The first try waits out the lock, however long the test takes to let it go.
        {"the first try's wait", 60000, 0},
        {"the wait of the try after a refused one", 300, 0},
        {"that try's commit refused for a read", 300, 1},
        {"the commits of two tries refused for a read", 300, 2},
    };
    const auto unhook = qScopeGuard([] { OptnDbArchiveMove::setCopyStepHook(nullptr); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        noArchivesNorResults();
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        oldResults(old);
        sql({QStringLiteral("CREATE TRIGGER note BEFORE DELETE ON Result_table BEGIN SELECT test_step(); END")});
        std::mutex mutex;
        QStringList told;
        std::optional<QStringList> toldAtFirstDeletion;
        // Let go by itself after a minute at most, should its wait not be told.
        apptest::HeldReadThread read(defaultPath(), apptest::HeldFileLock::Read, 60000);
        // The results deleted by the tries that held the lock, each try deleting the whole batch.
        int deleted = 0;
        const TestStep deleting([&] {
            bool first = false;
            {
                std::lock_guard<std::mutex> lock(mutex);
                first = !toldAtFirstDeletion;
                if (first)
                    toldAtFirstDeletion = told;
                ++deleted;
            }
            if (first && c.commitsRefused > 0)
                read.take();
            if (c.commitsRefused > 1 && deleted == c.commitsRefused * batch + 1)
                read.release();
            return false;
        });
        QSemaphore firstCommitted;
        QSemaphore lockTaken;
        QSemaphore waitTold;
        std::unique_ptr<shelltest::ExclusiveLock> lock;
        OptnDbArchiveMove::setCopyStepHook([&](OptnDbArchiveMove::CopyStep step, int batches) {
            if (step != OptnDbArchiveMove::CopyStep::BATCH_COMMITTED || batches != 1)
                return;
            firstCommitted.release();
            EXPECT_TRUE(lockTaken.tryAcquire(1, 60000));
        });
        MoveOutcome outcome;
        {
            LogCapture quiet;
            outcome = move(
                keep, {1}, archiveFile(), false, {}, -1,
                [&](OptnDbArchiveMove& m) {
                    QObject::connect(
                        &m, &OptnDbArchiveMove::sg_resultsFileHeld, &m,
                        [&](bool held) {
                            bool again = false;
                            {
                                std::lock_guard<std::mutex> lock(mutex);
                                told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                                again = held && toldAtFirstDeletion.has_value() && c.commitsRefused < 2;
                            }
                            if (again)
                                read.release();
                            else if (held)
                                waitTold.release();
                        },
                        Qt::DirectConnection);
                },
                [&] {
                    if (!firstCommitted.tryAcquire(1, 60000))
                        return;
                    lock = std::make_unique<shelltest::ExclusiveLock>(defaultPath(), false);
                    EXPECT_TRUE(lock->held()) << lock->said();
                    lockTaken.release();
                    EXPECT_TRUE(waitTold.tryAcquire(1, 60000)) << "the deletion's wait was not told";
                    lock.reset();
                });
        }
        lock.reset();
        EXPECT_FALSE(read.letGoByItself()) << "the refused commit's wait was not told";
        read.release();
        sql({QStringLiteral("DROP TRIGGER note")});
        EXPECT_TRUE(outcome.success);
        ASSERT_TRUE(toldAtFirstDeletion);
        EXPECT_EQ(*toldAtFirstDeletion, QStringList({QStringLiteral("held"), QStringLiteral("free")}));
        expectHeldThenFree(told);
        if (c.commitsRefused > 0) {
            EXPECT_GE(told.size(), 4) << told.join(QLatin1Char(' ')).toStdString();
        }
        if (c.commitsRefused > 1) {
            EXPECT_EQ(told.size(), 4) << "the wait was told over while the read kept the commits waiting: "
                                      << told.join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_TRUE(results(defaultPath()).isEmpty());
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
    }
}

// The finishing of the largest batch a kill can leave in both files deletes it from the results file in slices,
// each committed on its own with a cache that holds it: a reader beside (another program's connection, refused at
// once by any lock) sees the results leave in several commits, is kept out by none of them for long against the
// finishing's whole time, and sees the batch gone at the end.
TEST_F(OptnDbArchiveTest, TheFinishingOfTheLargestBatchLetsAReaderBesideReadAllAlong)
{
    const int old = OptnDbArchiveSlices::kMaxBatchResults;
    killedBatch(old, 512);
    ASSERT_FALSE(HasFatalFailure());
    result(old + 1, 1, QStringLiteral("2026-02-01T00:00:00"));
    apptest::PollingReader reader(defaultPath(), QStringLiteral("Result_table"), 5);
    reader.start();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QThread> finishing(
        QThread::create([this] { OptnDbArchiveMove::finishUnfinishedArchives(m_archives); }));
    finishing->start();
    EXPECT_TRUE(EventWait::until([&] { return finishing->isFinished(); }, 120000));
    finishing->wait();
    const qint64 wholeMs = clock.elapsed();
    EventWait::until([&] { return reader.last == 1; }, 5000);
    reader.stop();
    EXPECT_EQ(reader.first, old + 1);
    EXPECT_EQ(reader.last, 1);
    std::cout << "[ finished ] " << old << " results in " << wholeMs << " ms, " << reader.commits
              << " commits seen, the reader kept out " << reader.longestLockMs << " ms at most" << std::endl;
    EXPECT_GE(reader.commits, 3) << "the deletion in one transaction";
    if (!kSanitizedBuild) {
        EXPECT_LT(reader.longestLockMs * 3, wholeMs)
            << "the reader was kept out " << reader.longestLockMs << " ms of the finishing's " << wholeMs << " ms";
    }
    EXPECT_EQ(results(defaultPath()), names({old + 1}));
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(texts(archiveFile(), "COUNT(*) FROM CurvesResults_table"), QStringList{QString::number(old)});
    EXPECT_EQ(texts(defaultPath(), "curve_GUIDFirstPart FROM CurvesResults_table"),
              QStringList{QStringLiteral("k%1").arg(old + 1)});
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// A deletion of a batch from the results file tells each of its parts as it is deleted, so that the progress moves
// on during a long deletion, and the results file's readers see the parts go only at the deletion's one commit.
TEST_F(OptnDbArchiveTest, ADeletionTellsEachPartAndCommitsThemAtOnce)
{
    const int old = 2 * OptnDbArchiveSlices::kRemovePartResults + 500;
    ASSERT_LE(old, OptnDbArchiveSlices::kMaxBatchResults);
    {
        OptnDbArchiveSlices& slices = archivedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<int> parts;
        std::vector<int> seen;
        EXPECT_EQ(slices.remove(old,
                                [&](int part) {
                                    parts.push_back(part);
                                    seen.push_back(results(defaultPath()).size());
                                }),
                  old);
        const std::vector<int> expected{OptnDbArchiveSlices::kRemovePartResults,
                                        OptnDbArchiveSlices::kRemovePartResults, 500};
        EXPECT_EQ(parts, expected);
        EXPECT_EQ(seen, std::vector<int>(3, old));
    }
    detachArchive();
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_TRUE(tools(defaultPath()).isEmpty());
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(tools(archiveFile()).size(), old);
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// A deletion with an aim goes in smaller parts and ends after the part in which its statements passed the aim
// (here the file's pages come slowly after the first part): that part leaves the results file with its unit's
// newest result kept only once that result leaves, and the rest stays to delete, the next deletion taking it.
TEST_F(OptnDbArchiveTest, ADeletionPastItsAimEndsWithThePartInProgressAndLeavesTheRestToTheNext)
{
    const int old = OptnDbArchiveSlices::kRemovePartResults;
    const int part = old / OptnDbArchiveSlices::kAimedParts;
    const auto newestKept = [&] { return texts(defaultPath(), "arn_resNum FROM ArchivedNewest_table"); };
    {
        OptnDbArchiveSlices& slices = archivedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<int> parts;
        const auto slowPages = [&](int deleted) {
            parts.push_back(deleted);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        EXPECT_EQ(slices.remove(old, slowPages, 1), part);
        EXPECT_EQ(parts, std::vector<int>{part});
        EXPECT_EQ(results(defaultPath()).size(), old - part);
        EXPECT_EQ(texts(defaultPath(), "MIN(res_resNum) FROM Result_table"), QStringList{QString::number(part + 1)});
        EXPECT_TRUE(newestKept().isEmpty());
        // An aim not reached: the rest in parts, all of it.
        parts.clear();
        EXPECT_EQ(slices.remove(
                      old, [&](int deleted) { parts.push_back(deleted); }, 60000),
                  old - part);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), old - part);
        EXPECT_GE(parts.size(), static_cast<size_t>(OptnDbArchiveSlices::kAimedParts));
        EXPECT_EQ(slices.remove(old), 0);
    }
    detachArchive();
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_TRUE(tools(defaultPath()).isEmpty());
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(newestKept(), QStringList{QString::number(old)});
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// A deletion with an aim counts in the commit that its parts need, at the pace of the last deletion's commit: the
// write lock is held about the aim, commit included. Here the first deletion's commit waits 400 ms for a read of
// the results file (4 ms a result at least), so the next one ends after its first part, whose commit would take
// longer than the aim; once commits are quick again, a deletion takes all that is left.
TEST_F(OptnDbArchiveTest, ADeletionCountsTheCommitItsPartsNeedAtTheLastCommitsPace)
{
    const int first = 100;
    const int old = first + 8 * 200 + 100;
    {
        OptnDbArchiveSlices& slices = archivedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        removeWithASlowCommit(slices, first);
        const int rest = old - first;
        const int part = rest / OptnDbArchiveSlices::kAimedParts;
        removeOnlyTheFirstPart(slices, rest, OptnDbArchiveRemoval::kRemoveAimMs);
        EXPECT_EQ(results(defaultPath()).size(), rest - part);
        EXPECT_EQ(slices.remove(rest, {}, 60000), rest - part);
    }
    detachArchive();
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// A deletion with an aim does no part that would take it past its aim at the pace of its longest part so far: the
// write lock is held within the aim rather than up to a part beyond it. Here the first part takes 600 ms of an aim
// of 1000 ms (the file's pages came slowly), and the parts after it, quick or not, are left to the next deletion.
TEST_F(OptnDbArchiveTest, ADeletionDoesNoPartThatItsLongestPartWouldTakePastItsAim)
{
    const int old = OptnDbArchiveSlices::kRemovePartResults;
    const int part = old / OptnDbArchiveSlices::kAimedParts;
    {
        OptnDbArchiveSlices& slices = archivedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        removeOnlyTheFirstPart(slices, old, 1000, [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
        EXPECT_EQ(results(defaultPath()).size(), old - part);
        EXPECT_EQ(slices.remove(old, {}, 600000), old - part);
    }
    detachArchive();
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// A deletion counts its commit at the slowest pace of the last few commits, not at the last one's: a quick commit
// right after a slow one (the disk's stalls come and go) does not size the next deletion by itself. Here the first
// deletion's commit waits 400 ms for a read of the results file (4 ms a result at least), the second one's does
// not, and the third still ends after its first part.
TEST_F(OptnDbArchiveTest, ADeletionCountsItsCommitAtTheSlowestOfTheLastCommits)
{
    const int first = 100;
    const int old = 2 * first + 8 * 200 + 100;
    {
        OptnDbArchiveSlices& slices = archivedBatch(old);
        ASSERT_FALSE(HasFatalFailure());
        removeWithASlowCommit(slices, first);
        EXPECT_EQ(slices.remove(first), first);
        const int rest = old - 2 * first;
        const int part = rest / OptnDbArchiveSlices::kAimedParts;
        removeOnlyTheFirstPart(slices, rest, OptnDbArchiveRemoval::kRemoveAimMs);
        EXPECT_EQ(results(defaultPath()).size(), rest - part);
    }
    detachArchive();
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// What a deletion reads of the archive before its transaction may wait for the archive (the copy of the next batch
// commits there on another connection); meanwhile it holds no read of the results file, so another program's
// commit into the results file does not wait for the archive. Here the archive is held from the moment the
// deletion begins to read the curves, as long as another program's write with a short busy time-out takes.
TEST_F(OptnDbArchiveTest, ADeletionWaitingForTheArchiveKeepsNoOtherProgramsCommitIntoTheResultsFileWaiting)
{
    const int old = 300;
    OptnDbArchiveSlices& slices = archivedBatch(old, 16);
    ASSERT_FALSE(HasFatalFailure());
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();

    struct Hold {
        sqlite3* archive = nullptr;
        QString resultsFile;
        std::thread other;
        bool written = false;
    } hold;
    hold.resultsFile = defaultPath();
    ASSERT_EQ(sqlite3_open(QFile::encodeName(archiveFile()).constData(), &hold.archive), SQLITE_OK);
    const auto onStatement = [](unsigned, void* context, void* statement, void*) {
        Hold& h = *static_cast<Hold*>(context);
        const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        if (h.other.joinable() || !text.contains(QLatin1String("CurvesResults_table"))
            || !text.contains(QLatin1String("archive_held_curves")))
            return 0;
        sqlite3_exec(h.archive, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        h.other = std::thread([&h] {
            // The deletion's statement is under way meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            sqlite3* results = nullptr;
            sqlite3_open(QFile::encodeName(h.resultsFile).constData(), &results);
            sqlite3_busy_timeout(results, 300);
            h.written = sqlite3_exec(results,
                                     "BEGIN IMMEDIATE; INSERT OR REPLACE INTO InfoBase_table (info_name, info_value) "
                                     "VALUES ('other', 'x'); COMMIT",
                                     nullptr, nullptr, nullptr)
                        == SQLITE_OK;
            sqlite3_exec(results, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(results);
            sqlite3_exec(h.archive, "COMMIT", nullptr, nullptr, nullptr);
        });
        return 0;
    };
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, onStatement, &hold);
    const int taken = slices.remove(old);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    ASSERT_TRUE(hold.other.joinable()) << "the curves were not read";
    hold.other.join();
    sqlite3_close(hold.archive);
    EXPECT_EQ(taken, old);
    EXPECT_TRUE(hold.written) << "another program's commit waited for the archive";
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_TRUE(texts(defaultPath(), "curve_GUIDFirstPart FROM CurvesResults_table").isEmpty());
    EXPECT_EQ(texts(defaultPath(), "info_value FROM InfoBase_table WHERE info_name = 'other'"), QStringList{"x"});
}

// While others write the results file (as a move begins), a deletion and the archive's commit of a batch take
// turns: no deletion begins while the archive commits, and the deletions go on once it has committed.
TEST_F(OptnDbArchiveTest, NoDeletionBeginsWhileTheArchiveCommitsABatchBesideOtherWriters)
{
    const int old = 400;
    OptnDbArchiveSlices::SliceRows rows;
    copiedBatch(old, rows);
    ASSERT_FALSE(HasFatalFailure());
    OptnDbArchiveRemoval removal(defaultPath(), archiveFile(), QStringLiteral("archive"), 65536, 65536);
    QSemaphore waitsForArchive;
    removal.setWaitingForArchive([&waitsForArchive] { waitsForArchive.release(); });
    ASSERT_TRUE(removal.start());
    ASSERT_TRUE(removal.othersWrite());
    removal.setArchiveWriting(true);
    removal.hand(std::move(rows));
    ASSERT_TRUE(waitsForArchive.tryAcquire(1, 20000)) << "the deletion never waited for the archive's commit";
    // The archive's commit goes on a while with the deletion waiting: that time counts as kept apart.
    QElapsedTimer held;
    held.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(removal.removed(), 0);
    EXPECT_EQ(results(defaultPath()).size(), old);
    const qint64 heldMs = held.elapsed();
    removal.setArchiveWriting(false);
    OptnDbArchiveSlices::SliceRows left;
    EXPECT_TRUE(removal.finish(left, {}));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(removal.removed(), old);
    EXPECT_GE(removal.apartMs(), heldMs);
    EXPECT_TRUE(results(defaultPath()).isEmpty());
}

// Beside other writers, the archive's commit of a batch begins only once the writer that waited for the deletion
// in progress has committed (the others' turn after it): the archive's syncs would slow that writer's. Here a read
// keeps the deletion's commit waiting while a writer waits for the deletion's lock and the archive's commit for the
// deletion; once the read ends, the archive's commit finds the writer's row in the results file.
TEST_F(OptnDbArchiveTest, BesideOtherWritersTheArchivesCommitWaitsForTheWriterAfterADeletion)
{
    const int old = 400;
    OptnDbArchiveSlices::SliceRows rows;
    copiedBatch(old, rows);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray file = QFile::encodeName(defaultPath());
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.constData(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM Result_table", nullptr, nullptr, nullptr), SQLITE_OK);
    OptnDbArchiveRemoval removal(defaultPath(), archiveFile(), QStringLiteral("archive"), 65536, 65536);
    ASSERT_TRUE(removal.start());
    ASSERT_TRUE(removal.othersWrite());
    removal.hand(std::move(rows));
    // The deletion's transaction runs (its first part told); its commit waits for the read.
    ASSERT_TRUE(EventWait::until([&] { return removal.removed() > 0; }, 20000));
    std::atomic<bool> writerWaits{false};
    std::atomic<bool> written{false};
    std::thread writer([&] {
        sqlite3* db = nullptr;
        sqlite3_open(file.constData(), &db);
        // Looks at the lock every 10 ms, as another program's busy time-out does.
        sqlite3_busy_handler(
            db,
            [](void* waits, int looks) {
                static_cast<std::atomic<bool>*>(waits)->store(true);
                sqlite3_sleep(10);
                return looks < 2000 ? 1 : 0;
            },
            &writerWaits);
        written = sqlite3_exec(db,
                               "BEGIN IMMEDIATE; INSERT OR REPLACE INTO InfoBase_table (info_name, info_value) VALUES "
                               "('other', 'x'); COMMIT",
                               nullptr, nullptr, nullptr)
                  == SQLITE_OK;
        sqlite3_close(db);
    });
    ASSERT_TRUE(EventWait::until([&] { return writerWaits.load(); }, 20000));
    std::atomic<bool> archiveWaits{false};
    QStringList seen;
    std::thread archive([&] {
        removal.setArchiveWriting(true, [&] { archiveWaits = true; });
        seen = texts(defaultPath(), "info_value FROM InfoBase_table WHERE info_name = 'other'");
        removal.setArchiveWriting(false);
    });
    ASSERT_TRUE(EventWait::until([&] { return archiveWaits.load(); }, 20000));
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    writer.join();
    archive.join();
    OptnDbArchiveSlices::SliceRows left;
    EXPECT_TRUE(removal.finish(left, {}));
    EXPECT_TRUE(written);
    EXPECT_EQ(seen, QStringList{"x"}) << "the archive's commit began before the waiting writer's";
    EXPECT_TRUE(results(defaultPath()).isEmpty());
}

// Beside other writers, a deletion whose commit ran far past its aim (the disk came slowly) leaves the results file
// and the disk to the others for as long as it overran, the longest gap at most, before the archive's commit (or
// the next deletion) writes. Here a read keeps the deletion's commit waiting over a second, and the archive's
// commit, asked for meanwhile, begins that gap after the read ends, not a turn after it.
TEST_F(OptnDbArchiveTest, ACommitFarPastItsAimLeavesTheDiskAGapBeforeTheArchivesCommit)
{
    const int old = 400;
    OptnDbArchiveSlices::SliceRows rows;
    copiedBatch(old, rows);
    ASSERT_FALSE(HasFatalFailure());
    apptest::HeldReadThread read(defaultPath());
    read.take();
    OptnDbArchiveRemoval removal(defaultPath(), archiveFile(), QStringLiteral("archive"), 65536, 65536);
    ASSERT_TRUE(removal.start());
    ASSERT_TRUE(removal.othersWrite());
    removal.hand(std::move(rows));
    ASSERT_TRUE(EventWait::until([&] { return removal.removed() > 0; }, 20000));
    // The commit waits past its aim by more than the longest gap: the gap is the longest whatever the machine.
    std::this_thread::sleep_for(
        std::chrono::milliseconds(OptnDbArchiveRemoval::kCommitAimMs + OptnDbArchiveRemoval::kDiskGapMostMs + 250));
    std::atomic<bool> archiveWaits{false};
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> readEnded{0};
    std::atomic<qint64> waitedMs{-1};
    std::thread archive([&] {
        removal.setArchiveWriting(true, [&] { archiveWaits = true; });
        waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                       Clock::now() - Clock::time_point(Clock::duration(readEnded.load())))
                       .count();
        removal.setArchiveWriting(false);
    });
    ASSERT_TRUE(EventWait::until([&] { return archiveWaits.load(); }, 20000));
    readEnded = Clock::now().time_since_epoch().count();
    read.release();
    archive.join();
    OptnDbArchiveSlices::SliceRows left;
    EXPECT_TRUE(removal.finish(left, {}));
    EXPECT_GE(removal.longestCommitMs(), 1000);
    EXPECT_GE(waitedMs, OptnDbArchiveRemoval::kDiskGapMostMs);
    EXPECT_TRUE(results(defaultPath()).isEmpty());
}

// A batch tells the archive pages it changed, which the connection's cache holds until the commit (the move sizes
// its next batch by them): the pages the commit writes, into a new archive and into one that holds results.
TEST_F(OptnDbArchiveTest, ABatchTellsTheArchivePagesItsCommitWrites)
{
    const int old = 3000;
    oldResults(old, 256);
    QSqlDatabase& db = attachedNewArchive();
    ASSERT_FALSE(HasFailure());
    QSqlQuery attach(db);
    ASSERT_TRUE(attach.exec(QStringLiteral("PRAGMA archive.cache_size=-65536")));
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    {
        OptnDbArchiveSlices slices(db, QStringLiteral("archive"));
        int count = 0;
        const QDateTime limit = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
        ASSERT_TRUE(slices.countOldResults({1}, limit, count));
        ASSERT_EQ(count, old);
        ASSERT_TRUE(slices.prepare({{1, 1}}, limit, true));
        for (int batch = 0; batch < 2; ++batch) {
            ASSERT_TRUE(slices.beginBatch());
            int tools = 0;
            for (int picked = 0; picked < old / 2;) {
                const int slice = slices.pick(std::min(500, old / 2 - picked));
                ASSERT_GT(slice, 0);
                ASSERT_TRUE(slices.copy(tools));
                picked += slice;
            }
            // The pages written by the commit alone.
            int before = 0;
            int written = 0;
            ASSERT_TRUE(slices.endBatch(true, nullptr, {}, [&](bool committing) {
                int current = 0;
                int highest = 0;
                sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0);
                (committing ? before : written) = current;
                return true;
            }));
            written -= before;
            ASSERT_GT(written, 10) << batch;
            EXPECT_GE(slices.lastBatchPages(), written * 9 / 10) << batch;
            EXPECT_LE(slices.lastBatchPages(), written * 11 / 10 + 2) << batch;
        }
        OptnDbArchiveSlices::SliceRows left;
        ASSERT_TRUE(slices.takeLeft(left));
        EXPECT_EQ(left.size(), static_cast<size_t>(old));
    }
    attach.exec(QStringLiteral("DETACH DATABASE archive"));
    EXPECT_EQ(results(archiveFile()).size(), old);
}

// A deletion tells the pages its commit writes into the results file (the move adds them up for its figures), as
// SQLite counts them, and the records of its journal: about a record for each page written (a page added at the
// file's end has none), and one for each page the deletion emptied, which is not written (the last deletion empties
// the tables).
TEST_F(OptnDbArchiveTest, ADeletionTellsThePagesItsCommitWrites)
{
    const int old = 3000;
    oldResults(old, 256);
    QSqlDatabase& db = attachedNewArchive();
    ASSERT_FALSE(HasFailure());
    QSqlQuery pragma(db);
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA main.cache_size=-65536")));
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    const auto cacheWrites = [connection] {
        int current = 0;
        int highest = 0;
        sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0);
        return current;
    };
    {
        OptnDbArchiveSlices slices(db, QStringLiteral("archive"));
        int count = 0;
        const QDateTime limit = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
        ASSERT_TRUE(slices.countOldResults({1}, limit, count));
        ASSERT_TRUE(slices.prepare({{1, 1}}, limit, true));
        ASSERT_TRUE(slices.beginBatch());
        int tools = 0;
        for (int picked = 0; picked < old;) {
            const int slice = slices.pick(std::min(1000, old - picked));
            ASSERT_GT(slice, 0);
            ASSERT_TRUE(slices.copy(tools));
            picked += slice;
        }
        ASSERT_TRUE(slices.endBatch(true));
        for (const int size : {1, 400, old}) {
            int before = 0;
            const int taken = slices.remove(size, {}, 0, {}, [&] {
                before = cacheWrites();
                return true;
            });
            ASSERT_GT(taken, 0) << size;
            const int written = cacheWrites() - before;
            ASSERT_GT(written, 0) << size;
            EXPECT_EQ(slices.lastCommitWrites(), written) << size;
            if (size < old) {
                EXPECT_GE(slices.lastCommitPages(), written * 9 / 10 - 2) << size;
                EXPECT_LE(slices.lastCommitPages(), written * 11 / 10 + 2) << size;
            } else {
                EXPECT_GT(slices.lastCommitPages(), 2 * written) << size;
            }
        }
    }
    pragma.exec(QStringLiteral("DETACH DATABASE archive"));
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_EQ(results(archiveFile()).size(), old);
}

// The archive's commit waits for the deletion in progress, while its transaction may hold the archive (a spill of
// its pages takes the archive's exclusive lock): a deletion that still reads the archive then is not one it waits
// for. Here the archive is held while the deletion reads it and the archive's commit begins: it begins at once,
// and once the archive is free and committed the deletion goes on and takes every result.
TEST_F(OptnDbArchiveTest, TheArchivesCommitDoesNotWaitForADeletionThatReadsTheArchiveItHolds)
{
    const int old = 400;
    OptnDbArchiveSlices::SliceRows rows;
    copiedBatch(old, rows);
    ASSERT_FALSE(HasFatalFailure());
    sqlite3* archive = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(archiveFile()).constData(), &archive), SQLITE_OK);
    OptnDbArchiveRemoval removal(defaultPath(), archiveFile(), QStringLiteral("archive"), 65536, 65536);
    ASSERT_TRUE(removal.start());
    ASSERT_TRUE(removal.othersWrite());
    ASSERT_EQ(sqlite3_exec(archive, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    removal.hand(std::move(rows));
    // The deletion waits for the archive meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The archive is held until the archive's commit has begun: one that waited for the deletion would wait until
    // it was held no longer (told about every 200 ms meanwhile).
    int waits = 0;
    removal.setArchiveWriting(true, [&] {
        if (++waits == 25) {
            sqlite3_exec(archive, "COMMIT", nullptr, nullptr, nullptr);
        }
    });
    EXPECT_EQ(waits, 0) << "the archive's commit waited for the deletion that waited for the archive";
    sqlite3_exec(archive, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(archive);
    removal.setArchiveWriting(false);
    OptnDbArchiveSlices::SliceRows left;
    EXPECT_TRUE(removal.finish(left, {}));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(removal.removed(), old);
    EXPECT_TRUE(results(defaultPath()).isEmpty());
}

// A deletion's commit that waits for a read of the move's own (a piece of its tally, here held as long as another
// program's read) is not told as another program's hold; once that read is no longer the move's while the file
// stays held, the wait is told about a second later, and once the file is free the deletion commits and every
// result leaves the results file.
TEST_F(OptnDbArchiveTest, ADeletionWaitingForTheMovesOwnReadIsNotToldAsAnotherProgramsHold)
{
    const int old = 400;
    OptnDbArchiveSlices::SliceRows rows;
    copiedBatch(old, rows);
    ASSERT_FALSE(HasFatalFailure());

    OptnDbArchiveRemoval removal(defaultPath(), archiveFile(), QStringLiteral("archive"), 65536, 65536);
    std::mutex toldMutex;
    QStringList told;
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> toldAt{0};
    removal.setTold([&](bool held) {
        std::lock_guard<std::mutex> lock(toldMutex);
        told << (held ? QStringLiteral("held") : QStringLiteral("free"));
        if (held && toldAt == 0)
            toldAt = Clock::now().time_since_epoch().count();
    });
    const auto toldNow = [&] {
        std::lock_guard<std::mutex> lock(toldMutex);
        return told;
    };
    LogCapture quiet;
    ASSERT_TRUE(removal.start());
    apptest::HeldReadThread read(defaultPath());
    removal.setOwnRead(true);
    read.take();
    // The first half is deleted once the second is handed: its parts go, its commit waits for the read.
    removal.hand(OptnDbArchiveSlices::SliceRows(rows.begin(), rows.begin() + old / 2));
    removal.hand(OptnDbArchiveSlices::SliceRows(rows.begin() + old / 2, rows.end()));
    QElapsedTimer clock;
    clock.start();
    while (removal.removed() < old / 2 && clock.elapsed() < 60000)
        QThread::msleep(5);
    ASSERT_EQ(removal.removed(), old / 2);
    QThread::msleep(1500);
    EXPECT_EQ(removal.committed(), 0) << "the commit did not wait for the read";
    EXPECT_TRUE(toldNow().isEmpty()) << "a wait for the move's own read was told";
    const Clock::time_point ownEnded = Clock::now();
    removal.setOwnRead(false);
    while (toldAt == 0 && Clock::now() - ownEnded < std::chrono::seconds(15))
        QThread::msleep(5);
    ASSERT_NE(toldAt, 0) << "the wait was never told";
    const qint64 toldMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              Clock::time_point(Clock::duration(toldAt)) - ownEnded)
                              .count();
    EXPECT_GE(toldMs, HeldFileWait::kTellWithinMs);
    read.release();
    OptnDbArchiveSlices::SliceRows left;
    EXPECT_TRUE(removal.finish(left, {}));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(removal.committed(), old);
    EXPECT_EQ(toldNow(), (QStringList{"held", "free"}));
    // Told by the first try's own look at its wait, before that try's busy time-out refused the commit (whose
    // refusal would tell the hold too, but only as late as the time-out).
    const std::string& logged = quiet.text();
    const std::size_t looked = logged.find("A deletion waits for another program to let go of");
    ASSERT_NE(looked, std::string::npos) << logged;
    EXPECT_LT(looked, logged.find("Waiting for another program to let go of")) << logged;
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_TRUE(tools(defaultPath()).isEmpty());
    EXPECT_EQ(results(archiveFile()).size(), old);
    EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
}

// Another program begins a long read of the results file as the move writes its second batch into the archive, the
// deletions of the batches before done; the deletion of that batch commits as the move's next read of the results
// file has begun but before it has read anything: the deletion's commit waits for the other program, the move's
// read for the deletion's commit. The wait is told while the other program's read is held, whether others write
// the file (short deletions) or nobody does (the larger ones). The first try's busy time-out is made to outlast
// the read, which lets go once the wait is told, or after a bound far past the second within which it is to be
// told. Every old result then moves once.
TEST_F(OptnDbArchiveTest, AWaitForAnotherProgramIsToldWhileTheMovesOwnReadWaitsForTheDeletion)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const int readBoundMs = 30000;
    apptest::BusyTimeoutScope timeout(2 * readBoundMs);
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    const int ownTimeout = GenericDataBase::swapBusyTimeout(db, 2 * readBoundMs);
    const QVariant handle = db.driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    const struct {
        const char* what;
        qint64 quietAfterMs;
    } cases[] = {{"others write", 24 * 3600 * 1000LL}, {"nobody else writes", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& file : archiveFiles())
            QFile::remove(m_archives + QLatin1Char('/') + file);
        sql({QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});
        oldResults(old);
        apptest::HeldReadThread read(defaultPath());
        // On the move's connection: the second batch's write into the archive (once what the archive holds has
        // left the results file, the other program's read begins), then the move's next read of the results file,
        // held before its first step until the deletion waits to commit (a read is then refused at once).
        struct Moment {
            apptest::HeldReadThread* read = nullptr;
            QString results;
            QString archive;
            int old = 0;
            int batches = 0;
            bool readTaken = false;
            bool caughtUp = false;
            bool held = false;
            bool committing = false;
        } moment{&read, defaultPath(), OptnDbArchiveMove::unfinishedName(archiveFile()), old};
        const auto trace = [](unsigned, void* context, void* statement, void*) {
            auto* at = static_cast<Moment*>(context);
            const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
            const std::string sqlText = text ? text : "";
            QElapsedTimer bound;
            bound.start();
            if (!at->readTaken && sqlText.find("INTO archive.Result_table") != std::string::npos
                && ++at->batches == 2) {
                while (!at->caughtUp && bound.elapsed() < 30000) {
                    at->caughtUp = countOf(at->results, "SELECT COUNT(*) FROM Result_table")
                                       + countOf(at->archive, "SELECT COUNT(*) FROM Result_table")
                                   == at->old;
                    if (!at->caughtUp)
                        QThread::msleep(5);
                }
                at->read->take();
                at->readTaken = true;
            } else if (at->readTaken && !at->held && sqlText.find("main.Result_table") != std::string::npos) {
                at->held = true;
                while (!at->committing && bound.elapsed() < 30000) {
                    at->committing = countOf(at->results, "SELECT COUNT(*) FROM sqlite_master") == -1;
                    if (!at->committing)
                        QThread::msleep(5);
                }
            }
            return 0;
        };
        OptnDbArchiveMove move(keep);
        move.setQuietAfterMs(c.quietAfterMs);
        std::mutex toldMutex;
        QStringList held;
        bool toldWhileRead = false;
        std::atomic<bool> readLetGo{false};
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_resultsFileHeld, &move,
            [&](bool isHeld) {
                std::lock_guard<std::mutex> lock(toldMutex);
                held << (isHeld ? QStringLiteral("held") : QStringLiteral("free"));
                if (isHeld && !readLetGo.exchange(true)) {
                    toldWhileRead = true;
                    read.release();
                }
            },
            Qt::DirectConnection);
        // The bound: the read lets go, told or not.
        std::thread bound([&] {
            QElapsedTimer waited;
            waited.start();
            while (!readLetGo && waited.elapsed() < readBoundMs)
                QThread::msleep(20);
            if (!readLetGo.exchange(true))
                read.release();
        });
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, trace, &moment);
        bool moved = false;
        {
            LogCapture quiet;
            moved = move.moveOldResults({1}, archiveFile());
        }
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        readLetGo = true;
        bound.join();
        ASSERT_TRUE(moment.caughtUp) << "the deletions never caught up with the archive";
        ASSERT_TRUE(moment.committing) << "the deletion never waited to commit";
        EXPECT_TRUE(toldWhileRead) << "the wait was not told while the read was held";
        EXPECT_EQ(held, (QStringList{"held", "free"}));
        EXPECT_TRUE(moved);
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_TRUE(results(defaultPath()).isEmpty());
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
    }
    GenericDataBase::swapBusyTimeout(db, ownTimeout);
}

// The count of the old results tells what it has counted so far before its end (here at every look), each time
// with nothing moved yet, and never a lower total after it; the total told last is what the move then moves. A
// stop while it counts ends the move before anything is written.
TEST_F(OptnDbArchiveTest, TheCountTellsItsStepsBeforeItsEndAndAStopEndsIt)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    oldResults(old);
    result(old + 1, 1, QStringLiteral("2026-01-01T00:00:00"));
    result(old + 2, 2, QStringLiteral("2024-01-01T00:00:00"));
    for (const bool stop : {true, false}) {
        OptnDbArchiveMove move(keep);
        move.setCountStepMs(0);
        // The totals told of the results, each with whether anything of them was told moved before it.
        std::vector<std::pair<int, bool>> totals;
        bool anyMoved = false;
        int told = 0;
        QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataCountChange, [&](TypeImportExportTable table, int count) {
            if (table == TABLE_RESULTS)
                totals.emplace_back(count, anyMoved);
        });
        QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, [&](TypeImportExportTable table, int count) {
            if (table != TABLE_RESULTS)
                return;
            anyMoved = anyMoved || count > 0;
            told = count;
            if (stop && totals.size() >= 2)
                move.onStopRequest();
        });
        const bool moved = move.moveOldResults({1}, archiveFile());
        ASSERT_FALSE(totals.empty());
        int steps = 0;
        for (std::size_t i = 0; i < totals.size(); ++i) {
            EXPECT_FALSE(totals[i].second) << "a total told after a result moved";
            EXPECT_GE(totals[i].first, i > 0 ? totals[i - 1].first : 0) << "a lower total told after a higher one";
            EXPECT_LE(totals[i].first, old);
            steps += totals[i].first > 0 && totals[i].first < old;
        }
        if (stop) {
            EXPECT_FALSE(moved);
            EXPECT_TRUE(move.wasStopped());
            EXPECT_LT(totals.back().first, old);
            EXPECT_TRUE(archiveFiles().isEmpty()) << archiveFiles().join(' ').toStdString();
            EXPECT_EQ(results(defaultPath()).size(), old + 2);
            continue;
        }
        EXPECT_TRUE(moved);
        EXPECT_GE(steps, 2) << "the count told nothing before its end";
        EXPECT_EQ(totals.back().first, old);
        EXPECT_EQ(told, old);
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_EQ(results(defaultPath()), names({old + 1, old + 2}));
    }
}

// A move into a folder where a killed move left a batch in both files finishes it first, and tells its steps
// meanwhile: the results' line tells the results deleted from the results file so far (no total), never fewer,
// all before the count's first step. A stop during the finishing ends the move between two of its deletions,
// before the count: the marker stays and nothing is lost; the next move finishes the rest, and every result is then
// in one file only.
TEST_F(OptnDbArchiveTest, AMoveTellsTheFinishingOfAKilledBatchAndAStopLeavesTheRestToTheNext)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = OptnDbArchiveSlices::kMaxSliceResults + 2000;
    killedBatch(old);
    ASSERT_FALSE(HasFatalFailure());
    const QString killed = OptnDbArchiveMove::unfinishedName(archiveFile());
    result(old + 1, 1, QStringLiteral("2024-06-01T00:00:00"));
    result(old + 2, 1, QStringLiteral("2026-02-01T00:00:00"));
    const QString next = archiveFile("Archive_test_01_01_2025_00_00_00.db");
    QStringList all;
    for (int n = 1; n <= old + 2; ++n)
        all << names({n});
    all.sort();
    int deleted = 0;
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped during the finishing" : "the rest finished");
        OptnDbArchiveMove move(keep);
        move.setCountStepMs(0);
        // The results' line before the first result moved: the finishing's steps (no total), then the count's.
        std::vector<int> finishing;
        int counted = 0;
        bool lateFinishing = false;
        int total = 0;
        QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataCountChange, [&](TypeImportExportTable table, int count) {
            if (table == TABLE_RESULTS)
                total = count;
        });
        QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, [&](TypeImportExportTable table, int count) {
            if (table != TABLE_RESULTS)
                return;
            if (total >= 0) {
                counted += count == 0;
                return;
            }
            lateFinishing = lateFinishing || counted > 0;
            finishing.push_back(count);
            if (stop && finishing.size() == 2)
                move.onStopRequest();
        });
        const bool moved = move.moveOldResults({1}, next);
        EXPECT_FALSE(lateFinishing) << "a step of the finishing after the count's";
        ASSERT_GE(finishing.size(), 2U) << "the finishing told no step";
        EXPECT_TRUE(std::is_sorted(finishing.begin(), finishing.end()));
        EXPECT_GT(finishing.back(), finishing.front());
        deleted += finishing.back();
        QStringList held;
        // (A file is only read where it is: a read would make it.)
        for (const QString& file : {defaultPath(), killed, archiveFile(), next})
            held += QFileInfo::exists(file) ? results(file) : QStringList();
        held.removeDuplicates();
        held.sort();
        EXPECT_EQ(held, all) << "a result lost";
        if (stop) {
            EXPECT_FALSE(moved);
            EXPECT_TRUE(move.wasStopped());
            EXPECT_EQ(counted, 0) << "the count ran after the stop";
            EXPECT_EQ(finishing.size(), 2U) << "the finishing went on after the stop";
            EXPECT_EQ(results(defaultPath()).size(), old + 2 - deleted);
            EXPECT_LT(deleted, old) << "the stop waited for the finishing's end";
            EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archiveFile())));
            EXPECT_EQ(results(killed).size(), old);
            EXPECT_FALSE(QFileInfo::exists(next));
            continue;
        }
        EXPECT_TRUE(moved);
        EXPECT_GT(counted, 0) << "the count told nothing";
        EXPECT_EQ(deleted, old);
        EXPECT_EQ(results(defaultPath()), names({old + 2}));
        EXPECT_EQ(tools(defaultPath()), names({old + 2}));
        EXPECT_EQ(results(archiveFile()).size(), old);
        EXPECT_EQ(results(next), names({old + 1}));
        EXPECT_EQ(integrity(defaultPath()), QStringLiteral("ok"));
        EXPECT_EQ(archiveFiles(), (QStringList{QFileInfo(archiveFile()).fileName(), QFileInfo(next).fileName()}));
    }
}

// Before its first slice is told copied, no statement of the run (the controllers to archive) or of the move
// reads a whole table or index of the results file (at ten million results each such read takes seconds without
// a step): its steps in full scans, as SQLite counts them for each statement, stay far below the file's results.
TEST_F(OptnDbArchiveTest, NoStatementBeforeTheFirstSliceReadsAWholeIndex)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 4000;
    oldResults(old);
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    const QVariant handle = db.driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    struct Seen {
        bool copying = false;
        QStringList scans; // the statements before the first slice, each with its full-scan steps
        int most = 0;
    } seen;
    const auto profile = [](unsigned, void* context, void* statement, void*) {
        auto* into = static_cast<Seen*>(context);
        auto* stmt = static_cast<sqlite3_stmt*>(statement);
        const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
        if (!into->copying && steps > 0) {
            into->most = std::max(into->most, steps);
            into->scans << QStringLiteral("%1: %2").arg(steps).arg(QString::fromUtf8(sqlite3_sql(stmt)));
        }
        return 0;
    };
    sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, profile, &seen);
    QList<int> controllers;
    EXPECT_TRUE(OptnDbArchive::controllersWithResultsBefore(keep, controllers));
    EXPECT_EQ(controllers, QList<int>{1});
    OptnDbArchiveMove move(keep);
    QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, [&seen](TypeImportExportTable table, int count) {
        seen.copying = seen.copying || (table == TABLE_RESULTS && count > 0);
    });
    const bool moved = move.moveOldResults({1}, archiveFile());
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(seen.copying);
    EXPECT_LT(seen.most, old / 4) << seen.scans.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(results(archiveFile()).size(), old);
}

// The count of the old results reads the results database a piece at a time, so that another program's commit
// waits for one piece at most (one statement over every old result kept them waiting for seconds at a million):
// no statement of the count takes more than half of its steps of SQLite's machine, and it counts every old result
// once, with their tool rows.
TEST_F(OptnDbArchiveTest, TheCountOfTheOldResultsReadsThemAPieceAtATime)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = static_cast<int>(3 * OptnDbArchiveSlices::kCountRows + 7);
    oldResults(old);
    result(old + 1, 1, QStringLiteral("2026-01-01T00:00:00"));
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    const QVariant handle = db.driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    struct Steps {
        qint64 all = 0;
        qint64 most = 0;
    } steps;
    const auto profile = [](unsigned, void* context, void* statement, void*) {
        auto* into = static_cast<Steps*>(context);
        const qint64 taken = sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_VM_STEP, 0);
        into->all += taken;
        into->most = std::max(into->most, taken);
        return 0;
    };
    OptnDbArchiveSlices slices(db, QStringLiteral("unused"));
    int count = 0;
    sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, profile, &steps);
    const bool counted = slices.countOldResults({1}, keep, count);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    EXPECT_TRUE(counted);
    EXPECT_EQ(count, old);
    // The tool rows are tallied after the count, a piece at a time too.
    int pieces = 0;
    while (!slices.tallied() && pieces < old) {
        ASSERT_TRUE(slices.tallyOld());
        ++pieces;
    }
    EXPECT_EQ(pieces, old / OptnDbArchiveSlices::kTallyRows + 1);
    EXPECT_EQ(slices.talliedResults(), old);
    EXPECT_EQ(slices.oldTools(), old);
    EXPECT_EQ(slices.endRow(), column(QStringLiteral("SELECT MAX(rowid) FROM Result_table WHERE res_date < "
                                                     "'2025'"))
                                   .value(0)
                                   .toLongLong());
    EXPECT_LT(2 * steps.most, steps.all) << steps.most << " of " << steps.all;
}

// The count cut into pieces of any size gives the one statement's count and last row of the results there at its
// start: dates shared by many results (more than a piece) and by few, cut anywhere by the pieces' ends, in rows
// that do not follow the dates; results of other controllers among them; some controllers' results over several
// days, at the ends of days and in a day of their own in another time zone or without one; controllers without old
// results; results stored with old dates between its statements by another connection (which never waits: the
// count holds no read between two of them), in rows after its start and left out; none old; all of it also on a
// file without the index of controllers and days. What it tells as counted so far never goes down nor beyond its
// end, and a stop while it counts gives it up. Its statements read indexes' entries alone (but on that file with
// other controllers' results).
TEST_F(OptnDbArchiveTest, TheCountInPiecesGivesTheOneStatementsFigures)
{
    const int rows = 3000;
    // Some 600 seconds of January shared unevenly, every 40th result on one day of June, every 9th new; the
    // controllers in turn.
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID, res_date) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
                        "SELECT x + 1 FROM n WHERE x < %1) SELECT 'p' || x, 'h', x, x % 3 + 1, 1, CASE WHEN x % 9 = 0 "
                        "THEN '2026-01-01T00:00:00' WHEN x % 40 = 0 THEN '2024-06-01T00:00:00' ELSE "
                        "printf('2024-01-01T00:%02d:%02d', (x * x * 7 + x) % 613 / 60 % 60, (x * x * 7 + x) % 613 % "
                        "60) END FROM n")
             .arg(rows)});
    // Controller 4's results over five days of March, at their ends and starts, in another time zone (a day of its
    // own for date()), without a day and without a date; controller 5's all new.
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID, res_date) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
                        "SELECT x + 1 FROM n WHERE x < 600) SELECT 'q' || x, 'h', x, CASE WHEN x % 10 = 0 THEN 5 ELSE "
                        "4 END, 1, CASE WHEN x % 10 = 0 THEN '2026-02-01T00:00:00' WHEN x % 7 = 0 THEN "
                        "'2024-03-02T01:00:00+05:00' WHEN x % 11 = 0 THEN '1999 not a date' WHEN x % 13 = 0 THEN NULL "
                        "ELSE printf('2024-03-%02dT%s', x % 5 + 1, CASE x % 3 WHEN 0 THEN '23:59:59' WHEN 1 THEN "
                        "'00:00:00' ELSE '12:00:00' END) END FROM n")});
    ASSERT_GT(column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_date = '2024-06-01T00:00:00'"))
                  .value(0)
                  .toInt(),
              64);
    const char* const old = "2025-01-01T00:00:00";
    const struct {
        const char* what;
        QList<int> controllers;
        qint64 pieceRows;
        const char* limit;
        bool storing;
        bool stop;
        bool withoutIndex = false; // from this case on, the file lacks the index of controllers and days
    } cases[] = {
        {"pieces of one entry", {1, 2, 3}, 1, old, false, false},
        {"pieces of two", {3, 1, 2}, 2, old, false, false},
        {"pieces of seven", {1, 2, 3}, 7, old, false, false},
        {"pieces of 64", {1, 2, 3}, 64, old, false, false},
        {"the program's pieces", {1, 2, 3}, OptnDbArchiveSlices::kCountRows, old, false, false},
        {"other controllers' results among them", {1, 3}, 3, old, false, false},
        {"another controller's alone", {2}, 5, old, false, false},
        {"results stored during the count", {1, 2, 3}, 3, old, true, false},
        {"results stored during the count, among others'", {1, 2}, 4, old, true, false},
        {"no old result", {1, 2, 3}, 3, "2000-01-01T00:00:00", false, false},
        {"a stop during the count", {1, 2, 3}, OptnDbArchiveSlices::kCountRows, old, false, true},
        {"some controllers over days", {4, 1}, 3, old, false, false},
        {"one controller over days in pieces of one", {4}, 1, old, false, false},
        {"one controller over days in the program's pieces", {4}, OptnDbArchiveSlices::kCountRows, old, false, false},
        {"a limit within a day", {4, 2}, 2, "2024-03-03T12:00:00", false, false},
        {"controllers without old results", {5, 6}, 3, old, false, false},
        {"results stored during the count of some controllers", {1, 4}, 4, old, true, false},
        {"a stop during the count of some controllers", {4, 1}, OptnDbArchiveSlices::kCountRows, old, false, true},
        {"without the index of controllers and days", {4, 1}, 3, old, false, false, true},
        {"without that index, results stored", {1, 4}, 4, old, true, false, true},
        {"without that index, every controller", {1, 2, 3, 4, 5}, 7, old, false, false, true},
    };
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    sqlite3* connection = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(defaultPath()).constData(), &writer, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    sqlite3_busy_timeout(writer, 0);
    int number = rows;
    bool indexed = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withoutIndex && indexed) {
            sql({QStringLiteral("DROP INDEX IDX_RESULT_CTRL_DATE_ORDER")});
            indexed = false;
        }
        QStringList listed;
        for (int controller : c.controllers)
            listed << QString::number(controller);
        const QString selection = QStringLiteral(" FROM Result_table WHERE res_cUniqueIdentifier IN (%1) AND res_date "
                                                 "< '%2'")
                                      .arg(listed.join(QLatin1Char(',')), QLatin1String(c.limit));
        const QVariantList before = column(QStringLiteral("SELECT COUNT(*)") + selection
                                           + QStringLiteral(" UNION ALL SELECT MAX(rowid)") + selection);
        ASSERT_EQ(before.size(), 2);
        // The count's statements; while storing, from its third on (after its start's last row and its look for
        // other controllers), a result of an old date before every 50th of them, by the other connection.
        struct Watch {
            QStringList statements;
            bool storing = false;
            sqlite3* writer = nullptr;
            int* number = nullptr;
            int stored = 0;
            int refused = 0;
        } watch{{}, c.storing, writer, &number};
        const auto traced = [](unsigned, void* context, void* statement, void*) {
            auto* seen = static_cast<Watch*>(context);
            seen->statements << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
            if (!seen->storing || seen->statements.size() < 3 || seen->statements.size() % 50 != 0)
                return 0;
            const char* const dates[] = {"2024-06-01T00:00:00", "2024-01-01T00:00:05", "2023-12-31T00:00:00"};
            ++*seen->number;
            const std::string insert = QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, "
                                                      "res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                                                      "res_tuID, res_date) VALUES ('p%1', 'h', %1, 1, 1, '%2')")
                                           .arg(*seen->number)
                                           .arg(QLatin1String(dates[seen->stored % 3]))
                                           .toStdString();
            if (sqlite3_exec(seen->writer, insert.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
                ++seen->stored;
            else
                ++seen->refused;
            return 0;
        };
        OptnDbArchiveSlices slices(db, QStringLiteral("archive"));
        slices.setCountRows(c.pieceRows);
        std::vector<int> told;
        int count = -1;
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, traced, &watch);
        const bool counted = slices.countOldResults(
            c.controllers, QDateTime::fromString(QLatin1String(c.limit), Qt::ISODate), count,
            [&](int so) {
                told.push_back(so);
                return !c.stop;
            },
            0);
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        if (c.stop) {
            EXPECT_FALSE(counted);
            EXPECT_EQ(told.size(), 1U) << "asked again after a stop";
            continue;
        }
        ASSERT_TRUE(counted);
        EXPECT_EQ(count, before.at(0).toInt());
        EXPECT_EQ(slices.endRow(), before.at(1).toLongLong());
        EXPECT_EQ(slices.tallied(), count == 0);
        EXPECT_LE(told.empty() ? 0 : told.back(), count);
        EXPECT_EQ(watch.refused, 0) << "a writer waited for the count between two of its statements";
        if (c.storing) {
            EXPECT_GT(watch.stored, 2);
            EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*)") + selection).value(0).toInt(),
                      before.at(0).toInt() + watch.stored);
        }
        if (!c.storing && (indexed || c.controllers.size() == 5))
            expectIndexEntriesOnly(connection, watch.statements);
    }
    sqlite3_close(writer);
}

// The controller list looks at each day of a controller's results, not at each result: a controller of many
// results none of which is old, and as many results without a controller, cost it fewer steps of SQLite's machine
// than they have results (a look at every result for an old one costs several each).
TEST_F(OptnDbArchiveTest, TheControllerListSeeksTheDaysOfAControllerWithoutOldResults)
{
    const int fresh = 4000;
    oldResults(1);
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID, res_date) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT "
                        "x + 1 FROM n WHERE x < %1) SELECT 'n' || x, 'n', x, CASE WHEN x % 2 THEN 2 END, 1, "
                        "'2026-01-0' || (1 + x % 5) || 'T12:00:00' FROM n")
             .arg(2 * fresh)});
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    const QVariant handle = db.driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    int steps = 0;
    const auto profile = [](unsigned, void* context, void* statement, void*) {
        *static_cast<int*>(context) += sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement),
                                                           SQLITE_STMTSTATUS_VM_STEP, 0);
        return 0;
    };
    sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, profile, &steps);
    QList<int> controllers;
    const bool listed = OptnDbArchive::controllersWithResultsBefore(
        QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate), controllers);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    EXPECT_TRUE(listed);
    EXPECT_EQ(controllers, QList<int>{1});
    EXPECT_GT(steps, 0);
    EXPECT_LT(steps, fresh);
}

// The count read row by row gives the one statement's count and last row, and the run's controllers found by
// seeks give the one DISTINCT's, whatever the dates (none, numbers, texts that are no dates, other forms of a
// date, a day of its own in another time zone, the limit's own second; each also the only date of a controller),
// the controllers (listed or not, none, as a text, a number with a fraction, a blob, at the 64-bit ends, one with
// new results only) and the row ids (at their 64-bit ends, negative); on the index of controllers and days, and on a
// file without it.
TEST_F(OptnDbArchiveTest, TheCountAndTheControllerListGiveTheOneStatementsFiguresOnHostileRows)
{
    const auto& dates = kHostileDates;
    const char* const controllers[] = {"1",
                                       "2",
                                       "3",
                                       "NULL",
                                       "'1'",
                                       "1.0",
                                       "'abc'",
                                       "2.5",
                                       "x'01'",
                                       "-5",
                                       "9223372036854775807",
                                       "-9223372036854775808"};
    QStringList inserts;
    int number = 0;
    for (const char* date : dates)
        for (const char* controller : controllers) {
            ++number;
            inserts << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                      "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('h%1', 'h', %1, %2, 1, %3)")
                           .arg(number)
                           .arg(QLatin1String(controller), QLatin1String(date));
        }
    // Each date also alone, with a controller of its own.
    for (std::size_t i = 0; i < std::size(dates); ++i)
        inserts << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                  "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('a%1', 'h', %1, %2, 1, %3)")
                       .arg(i)
                       .arg(1000 + i)
                       .arg(QLatin1String(dates[i]));
    inserts << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                              "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('new', 'h', 1, 77, 1, "
                              "'9999-12-31T23:59:59')");
    // Rows spread over the dates and controllers moved to the ends of the row ids, the largest last.
    const qint64 ends[] = {std::numeric_limits<qint64>::min(),
                           std::numeric_limits<qint64>::min() + 1,
                           -2,
                           -1,
                           0,
                           std::numeric_limits<int>::max() + 1LL,
                           std::numeric_limits<qint64>::max() - 1,
                           std::numeric_limits<qint64>::max()};
    for (std::size_t i = 0; i < std::size(ends); ++i)
        inserts << QStringLiteral("UPDATE Result_table SET rowid = %1 WHERE rowid = %2").arg(ends[i]).arg(11 * (i + 1));
    sql(inserts);
    ASSERT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE rowid = %1")
                         .arg(std::numeric_limits<qint64>::max()))
                  .value(0)
                  .toInt(),
              1);

    const struct {
        const char* what;
        QList<int> controllers;
        const char* limit;
    } cases[] = {
        {"one listed", {1}, "2025-03-01T12:00:00"},
        {"two listed, one unknown", {1, 2, 7}, "2025-03-01T12:00:00"},
        {"a second later", {1, 2, 3}, "2025-03-01T12:00:01"},
        {"the first year", {1, 2, 3}, "0001-01-01T00:00:00"},
        {"the last year", {1, 2, 3}, "9999-12-31T23:59:59"},
        {"none listed", {}, "2025-03-01T12:00:00"},
        {"only an unknown one", {9}, "9999-12-31T23:59:59"},
    };
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "on the index of controllers and days" : "without it");
        if (!indexed)
            sql({QStringLiteral("DROP INDEX IDX_RESULT_CTRL_DATE_ORDER")});
        for (const auto& c : cases) {
            const QDateTime limit = QDateTime::fromString(QLatin1String(c.limit), Qt::ISODate);
            QStringList listed;
            for (int controller : c.controllers)
                listed << QString::number(controller);
            QSqlQuery whole(db);
            ASSERT_TRUE(whole.prepare(
                QStringLiteral("SELECT COUNT(*), MAX(rowid) FROM main.Result_table WHERE res_cUniqueIdentifier IN (")
                + listed.join(QLatin1Char(',')) + QStringLiteral(") AND res_date < :limit")));
            whole.bindValue(QStringLiteral(":limit"), QLatin1String(c.limit));
            ASSERT_TRUE(whole.exec() && whole.next()) << c.what;
            const int expected = whole.value(0).toInt();
            const qint64 expectedRow = whole.value(1).toLongLong();
            whole.finish();
            for (const qint64 stepMs : {qint64(0), OptnDbArchiveSlices::kCountStepMs}) {
                OptnDbArchiveSlices slices(db, QStringLiteral("archive"));
                int count = -1;
                int looks = 0;
                ASSERT_TRUE(slices.countOldResults(
                    c.controllers, limit, count, [&](int) { return ++looks > 0; }, stepMs))
                    << c.what;
                EXPECT_EQ(count, expected) << c.what;
                EXPECT_EQ(slices.endRow(), expectedRow) << c.what;
            }
            QSet<int> distinct;
            ASSERT_TRUE(whole.prepare(
                QStringLiteral("SELECT DISTINCT res_cUniqueIdentifier FROM Result_table WHERE res_date < :limit")));
            whole.bindValue(QStringLiteral(":limit"), QLatin1String(c.limit));
            ASSERT_TRUE(whole.exec()) << c.what;
            while (whole.next())
                distinct.insert(whole.value(0).toInt());
            whole.finish();
            QList<int> found;
            ASSERT_TRUE(OptnDbArchive::controllersWithResultsBefore(limit, found)) << c.what;
            EXPECT_EQ(QSet<int>(found.begin(), found.end()), distinct) << c.what;
        }
    }
}

// The move sets the connection's caches for itself and gives them back as they were, also a spill threshold
// whose lowest byte is zero (SQLite reads the number as a flag too).
TEST_F(OptnDbArchiveTest, AMoveGivesTheConnectionItsCacheSettingsBack)
{
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA main.cache_spill=512")));
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA cache_spill=ON")));
    const auto settings = [&query] {
        QStringList values;
        for (const char* pragma : {"cache_spill", "cache_size", "secure_delete"})
            if (query.exec(QStringLiteral("PRAGMA main.") + QLatin1String(pragma)) && query.next())
                values << query.value(0).toString();
        return values;
    };
    const QStringList before = settings();
    ASSERT_EQ(before.value(0), QStringLiteral("512"));
    {
        LogCapture quiet;
        OptnDbArchiveMove move(QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate));
        ASSERT_TRUE(move.moveOldResults({1}, archiveFile()));
    }
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(results(archiveFile()), names({1}));
}

TEST_F(OptnDbArchiveTest, JournalModesAndFilesTheMoveRefusesOrMends)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    result(1, 1, QStringLiteral("2024-01-01T00:00:00"));
    result(2, 2, QStringLiteral("2024-02-01T00:00:00"));

    // An archive file left in WAL mode goes back to the rollback journal and takes the results.
    ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
    apptest::runSql(archiveFile(), {QStringLiteral("PRAGMA journal_mode=WAL")});
    ASSERT_TRUE(move(keep, {2}, archiveFile()).success);
    EXPECT_EQ(results(archiveFile()), names({1, 2}));
    EXPECT_EQ(apptest::selectColumn(archiveFile(), QStringLiteral("PRAGMA journal_mode")).value(0).toString(),
              QStringLiteral("delete"));

    // Refused: nothing moves, the file named stays as it was (or is not made).
    result(3, 1, QStringLiteral("2024-03-01T00:00:00"));
    const QString current = archiveFile("Archive_test_03_01_2024_00_00_00.db");
    apptest::copyTemplate(current); // a current database, not an archive
    const QString withTrigger = archiveFile("Archive_test_04_01_2024_00_00_00.db");
    apptest::copyTemplate(withTrigger);
    ASSERT_TRUE(Datas::setDbType(withTrigger, TYPE_DATABASE_ARCHIVE));
    apptest::runSql(withTrigger, {QStringLiteral("CREATE TABLE marker (x)"),
                                  QStringLiteral("CREATE TRIGGER mark AFTER INSERT ON Result_table BEGIN "
                                                 "INSERT INTO marker VALUES (1); END")});
    struct Case {
        const char* what;
        QString file;
    };
    const Case cases[] = {{"a current database", current}, {"an archive with a trigger of its own", withTrigger}};
    for (const Case& c : cases) {
        const apptest::FileState before = apptest::fileState(c.file);
        MoveOutcome outcome;
        {
            LogCapture quiet;
            outcome = move(keep, {1}, c.file);
        }
        EXPECT_FALSE(outcome.success) << c.what;
        EXPECT_EQ(apptest::fileState(c.file), before) << c.what;
        EXPECT_EQ(results(defaultPath()), names({3})) << c.what;
    }

    // The loaded database in WAL mode: each slice is a transaction of one file, as atomic there as in the journal.
    ASSERT_EQ(Datas::getInstance()->setJournalMode(SQLITE_JOURNAL_MODE_WAL), SQLITE_JOURNAL_MODE_WAL);
    const QString fresh = archiveFile("Archive_test_05_01_2024_00_00_00.db");
    EXPECT_TRUE(move(keep, {1}, fresh).success);
    EXPECT_EQ(results(fresh), names({3}));
    EXPECT_TRUE(results(defaultPath()).isEmpty());
    EXPECT_EQ(apptest::selectColumn(fresh, QStringLiteral("PRAGMA journal_mode")).value(0).toString(),
              QStringLiteral("delete"));
}

TEST_F(OptnDbArchiveTest, AFailedMoveIsAnnouncedAndAStopBeforeTheMoveEndsTheRun)
{
    const QDateTime now = QDateTime::currentDateTime();
    result(1, 1, now.addMonths(-13));
    const QString loadedFile = Datas::getInstance()->getDatabaseLocation();

    // A folder other than the default one that does not exist: the file cannot be made.
    {
        OptnDbArchive job;
        bool success = true;
        QStringList order;
        {
            LogCapture quiet;
            const QString missing = m_folder.file(QStringLiteral("no/such/folder"));
            QObject::connect(&job, &OptnDbArchive::sg_doArchiveRequest, &job,
                             [&job, missing] { job.m_param.m_sArchiveDirectory = missing; });
            order = runJob(job, true, &success);
        }
        EXPECT_FALSE(success);
        EXPECT_EQ(order, (QStringList{"request", "answer", "process", "optnTerminated", "failed", "terminated"}));
    }
    // Closing the progress dialog while the question is open.
    {
        OptnDbArchive job;
        QObject::connect(&job, &OptnDbArchive::sg_doArchiveRequest, &job, &OptnDbArchive::onStopRequest);
        bool success = true;
        bool warned = false;
        QStringList order;
        {
            LogCapture log;
            order = runJob(job, true, &success);
            warned = log.contains("Archiving is stopped during process.");
        }
        EXPECT_FALSE(success);
        EXPECT_TRUE(warned);
        EXPECT_EQ(order, (QStringList{"request", "answer", "terminated"}));
    }
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_EQ(results(loadedFile), names({1}));
}

// One archive of a results file at a time, whatever program archives it and under whatever name of the file: a
// run beside another's archive of it (its lock taken here under a link's name of the results file, by another
// open file of this process) is refused and told why and by whom, and moves nothing; once that lock is let go, the
// next run archives.
TEST_F(OptnDbArchiveTest, ARunBesideAnotherArchiveOfTheResultsFileIsRefusedAndToldWhy)
{
    result(1, 1, QDateTime::currentDateTime().addMonths(-13));
    const QString loadedFile = Datas::getInstance()->getDatabaseLocation();
    const QString link = m_folder.file(QStringLiteral("link.db"));
    ASSERT_TRUE(QFile::link(loadedFile, link));
    auto other = std::make_unique<OptnDbArchiveLock>();
    ASSERT_TRUE(other->tryLock(link));
    {
        OptnDbArchive job;
        bool success = true;
        QStringList order;
        {
            LogCapture quiet;
            order = runJob(job, true, &success);
        }
        EXPECT_FALSE(success);
        EXPECT_EQ(order, (QStringList{"request", "answer", "process", "optnTerminated", "failed", "terminated"}));
        EXPECT_TRUE(job.failureReason().startsWith(QStringLiteral("Another program is archiving this results "
                                                                  "database (")))
            << job.failureReason().toStdString();
        EXPECT_TRUE(
            job.failureReason().contains(QStringLiteral(", process %1)").arg(QCoreApplication::applicationPid())))
            << job.failureReason().toStdString();
    }
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_EQ(results(loadedFile), names({1}));
    other.reset();
    OptnDbArchive job;
    bool success = false;
    runJob(job, true, &success);
    EXPECT_TRUE(success);
    EXPECT_TRUE(results(loadedFile).isEmpty());
}

// A unit's newest result that an archive moves stays known to the results file, also to a file of an earlier build
// that has no table for it yet (the archive makes it, and the file still compares as the template's structure):
// its number is the unit's last stored one, an older result moved later does not lower it, and the deletion of
// the controller or the purge forgets it with the units.
TEST_F(OptnDbArchiveTest, TheNewestNumberOfAUnitTheArchiveEmptiedStaysUntilTheUnitGoes)
{
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    for (const char* end : {"controller deleted", "purge"}) {
        SCOPED_TRACE(end);
        sql({QStringLiteral("DROP TABLE IF EXISTS ArchivedNewest_table"), QStringLiteral("DELETE FROM Result_table"),
             QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM CurvesResults_table"),
             QStringLiteral("INSERT OR IGNORE INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, "
                            "ctrl_assemblyLine, ctrl_workingArea) VALUES (1, 'F1', 'L1', 'A1')"),
             QStringLiteral("INSERT OR IGNORE INTO TighteningUnits_table VALUES (1, 1, 'unit')"),
             QStringLiteral("INSERT OR IGNORE INTO TighteningUnits_table VALUES (2, 1, 'unit')")});
        for (int n : {5, 7})
            result(n, 1, QStringLiteral("2024-01-01T00:00:00"));
        result(9, 2, QStringLiteral("2024-01-01T00:00:00"));
        result(10, 2, QStringLiteral("2026-01-01T00:00:00"));
        {
            LogCapture quiet;
            ASSERT_TRUE(move(keep, {1, 2}, archiveFile()).success);
        }
        ASSERT_TRUE(ArchivedNewest::present(*Datas::getInstance()->getDataBase()));
        EXPECT_EQ(texts(defaultPath(), "arn_cUniqueIdentifier || '/' || arn_tuID || '/' || arn_resNum || '/' || "
                                       "arn_GUIDFirstPart || '/' || arn_date FROM ArchivedNewest_table"),
                  QStringList{"1/1/7/g7/2024-01-01T00:00:00"});
        // An older result of the unit stored again and moved by a later archive leaves the number as it is.
        result(3, 1, QStringLiteral("2024-01-01T00:00:00"));
        {
            LogCapture quiet;
            ASSERT_TRUE(move(keep, {1}, archiveFile()).success);
        }
        QMap<int, unsigned int> last;
        ASSERT_TRUE(Datas::getInstance()->getLastControllerResults(1, last));
        EXPECT_EQ(last, (QMap<int, unsigned int>{{1, 7u}}));
        ASSERT_TRUE(Datas::getInstance()->getLastControllerResults(2, last));
        EXPECT_EQ(last, (QMap<int, unsigned int>{{1, 10u}}));
        {
            GenericDataBase templateDb(Datas::templateDataBasePath(), QStringLiteral("QSQLITE"));
            templateDb.setReadOnly(true);
            ASSERT_TRUE(templateDb.loadDataBase() && templateDb.connection());
            DatabaseVersionChecker checker;
            checker.compare(*templateDb.getDataBase(), *Datas::getInstance()->getDataBase());
            EXPECT_TRUE(checker.haveSameStructure());
            templateDb.disconnection();
        }
        OptnDbDeleteControllers job;
        if (QLatin1String(end) == QLatin1String("purge")) {
            job.initFullDelete(false);
        } else {
            sSelectionItem controller;
            controller.iType = 4;
            controller.vPath = {QStringLiteral("F1"), QStringLiteral("L1"), QStringLiteral("A1"), 1};
            job.init(DeleteController, controller, false);
        }
        ASSERT_TRUE(job.processDelete());
        EXPECT_TRUE(texts(defaultPath(), "arn_resNum FROM ArchivedNewest_table").isEmpty());
        QFile::remove(archiveFile());
    }
}

// One archive lock a results file, whatever name or user reaches it: two hard links of one file in two folders
// exclude each other, another user takes the lock after the first let it go, and a folder that user cannot write
// is told as such, not as another archive holding the lock.
TEST_F(OptnDbArchiveTest, TheArchiveLockIsOneAFileWhateverLinkOrUserAndTellsWhyItFails)
{
    // In a folder of its own under /tmp, which every user may pass through: the test run's temporary folder may
    // be its owner's alone, and the other user could not even reach the files.
    QTemporaryDir reachable(QStringLiteral("/tmp/kelvo-archive-lock-XXXXXX"));
    ASSERT_TRUE(reachable.isValid());
    const QString a = reachable.filePath(QStringLiteral("a"));
    const QString b = reachable.filePath(QStringLiteral("b"));
    const QString c = reachable.filePath(QStringLiteral("c"));
    for (const QString& folder : {a, b, c})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QString first = a + QStringLiteral("/datas.db");
    const QString linked = b + QStringLiteral("/datas.db");
    const QString unwritableFolder = c + QStringLiteral("/datas.db");
    for (const QString& file : {first, unwritableFolder}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("x");
    }
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(linked).constData()), 0);
    {
        OptnDbArchiveLock one;
        OptnDbArchiveLock two;
        ASSERT_TRUE(one.tryLock(first));
        EXPECT_FALSE(two.tryLock(linked));
        // Held by another, not failed (the holder's text lies beside the other name).
        EXPECT_TRUE(two.failure().isEmpty()) << two.failure().toStdString();
        OptnDbArchiveLock three;
        EXPECT_FALSE(three.tryLock(first));
        EXPECT_FALSE(three.holder().isEmpty());
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "a child as another user needs root";
    // The other user may reach and write the results files and the first folder, not the third one.
    for (const QString& path : {reachable.path(), a, b})
        ::chmod(QFile::encodeName(path).constData(), 0777);
    ::chmod(QFile::encodeName(c).constData(), 0755);
    for (const QString& file : {first, unwritableFolder})
        ::chmod(QFile::encodeName(file).constData(), 0666);
    // 0: locked, 1: refused as held, 2: refused with a reason of its own.
    const auto asOtherUser = [](const QString& file) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            OptnDbArchiveLock lock;
            ::_exit(lock.tryLock(file) ? 0 : lock.failure().isEmpty() ? 1 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(asOtherUser(first), 0);
    EXPECT_EQ(asOtherUser(linked), 0);
    EXPECT_EQ(asOtherUser(unwritableFolder), 2);
}

// The descriptors of this process open on the file with the given identity, read from /proc/self/fd.
int descriptorsOn(const struct stat& file)
{
    int count = 0;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        struct stat info = {};
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
        if (::stat(link.constData(), &info) == 0 && info.st_dev == file.st_dev && info.st_ino == file.st_ino)
            ++count;
    }
    return count;
}

// A results file deleted after its archive keeps no descriptor of the lock open once nothing else of the process
// has it open (the next lock lets it go), and keeps it while another one still does, whose locks its close would
// drop.
TEST(OptnDbArchiveLockFiles, ADeletedResultsFileIsLetGoOnceNoOtherDescriptorHoldsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("first.db"));
    const QString second = folder.filePath(QStringLiteral("second.db"));
    for (const QString& file : {first, second}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("x");
    }
    struct stat firstFile = {};
    ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &firstFile), 0);
    // Another descriptor of the process, as a connection still open on the file would hold.
    QFile other(first);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    for (int run = 0; run < 2; ++run) {
        OptnDbArchiveLock lock;
        ASSERT_TRUE(lock.tryLock(first));
    }
    ASSERT_TRUE(QFile::remove(first));
    {
        OptnDbArchiveLock lock;
        ASSERT_TRUE(lock.tryLock(second));
    }
    EXPECT_EQ(descriptorsOn(firstFile), 2);
    other.close();
    {
        OptnDbArchiveLock lock;
        ASSERT_TRUE(lock.tryLock(second));
    }
    EXPECT_EQ(descriptorsOn(firstFile), 0);
}

TEST(OptnDbArchiveSignals, InTheirOrderWithTheFailureLast)
{
    const QMetaObject& meta = OptnDbArchive::staticMetaObject;
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
    EXPECT_EQ(signatures, (QStringList{"sg_nbDataCountChange(TypeImportExportTable,int)",
                                       "sg_nbDataChange(TypeImportExportTable,int)", "sg_optnTerminated(bool)",
                                       "sg_archiveTerminated(bool)", "sg_processController(ListInt,QString)",
                                       "sg_doArchiveRequest()", "sg_doArchiveAnswer()", "sg_stopRequest()",
                                       "sg_archiveFailed()", "sg_resultsFileHeld(bool)", "sg_archiveFileHeld(bool)",
                                       "sg_archiveIndexes(int,int)", "sg_archiveIndexShare(int,int,int)"}));
}

TEST(OptnDbArchiveFileNames, DatesReadFromNamesAndTheirOrder)
{
    EXPECT_EQ(OptnDbArchive::archiveFileNameFor(QStringLiteral("/srv/a"), QStringLiteral("/x/datas.db"),
                                                QDateTime(QDate(2024, 3, 25), QTime(14, 5, 9))),
              QStringLiteral("/srv/a/Archive_datas_25_03_2024_14_05_09.db"));
    EXPECT_EQ(OptnDbArchive::archiveFileNameFor(QStringLiteral("/a"), QStringLiteral("/x/line.2.db"),
                                                QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("/a/Archive_line_31_12_2023_23_59_59.db"));
    const struct {
        const char* name;
        QDateTime date; // invalid: none
    } cases[] = {
        {"/f/Archive_datas_25_03_2024_14_05_09.db", QDateTime(QDate(2024, 3, 25), QTime(14, 5, 9))},
        {"Archive_25_03_2024_14_05_09.db.bak", QDateTime(QDate(2024, 3, 25), QTime(14, 5, 9))},
        {"x25_03_2024_14_05_09", QDateTime(QDate(2024, 3, 25), QTime(14, 5, 9))},
        {"Archive_datas_31_02_2024_10_00_00.db", QDateTime()}, // no such day
        {"Archive_datas_25_03_2024_14_05.db", QDateTime()},
        {"plain.db", QDateTime()},
        {"", QDateTime()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptnDbArchive::archiveDateFromFileName(QLatin1String(c.name)), c.date) << c.name;

    QStringList files{"b.db", "Archive_a_01_01_2024_00_00_00.db", "Archive_z_01_01_2023_00_00_00.db", "a.db",
                      "/other/Archive_m_02_01_2024_00_00_00.db"};
    OptnDbArchive::sortArchiveFilesByDate(files);
    EXPECT_EQ(files, (QStringList{"/other/Archive_m_02_01_2024_00_00_00.db", "Archive_a_01_01_2024_00_00_00.db",
                                  "Archive_z_01_01_2023_00_00_00.db", "b.db", "a.db"}));
}

} // namespace

#include "OptnDbArchiveTest.moc"
