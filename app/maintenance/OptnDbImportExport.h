// OptnDbImportExport: copies controllers, each with every record that belongs to it, from one results database
// into another of the same schema. One object serves one job, in one of three modes:
// - import: the first controller of a user's file into the loaded results database, under the factory, assembly
//   line and working area chosen for it (the file's kind and header are checked first, then SQLite copies the
//   file into a private one beside the results file (DatabaseCopy), which ImportFileCheck checks whole and the job
//   opens read-only: the copy is what is imported);
// - export: one controller of the loaded database into a new file made from the template; the file is built
//   beside the chosen one under a temporary name, committed, checked and only then renamed over the chosen file,
//   so that a failed export leaves a file already there as it was;
// - archive: a list of controllers, with their results and tool rows older than m_archiveDate, into an archive
//   file (a new one is made from the template and marked "Archive"); the factory, assembly line and working area
//   rows of the archived controllers are merged into those already in the file.
// The loaded database itself (under any of its names) is never the file of a job.
// A controller of the destination is the same controller when its MAC address and serial number match; a new
// one takes the next id (0 in an empty table). Rows are found again in the destination by the key columns of
// their table; an import asks through sg_overwriteRequest() whether an existing row may be replaced.
// The whole job is one transaction on the destination: any failure rolls it back; a stop commits what was
// copied so far and ends with status OVERWRITE_CANCEL and success true. The end tells which came first: a job that
// failed (or was done) before a stop was asked tells that end, the stop changing nothing (a failure counts from the
// moment the job meets it: the statement, file or check that failed, not the job's end); a stop asked first ends
// the job with status OVERWRITE_CANCEL, whatever failed after it; nothing set after a stop (the start of the job
// it came before, an answer to a question standing) undoes it. An import keeps the pages it changes in its
// connection's cache until the commit (capped): a page written out sooner would wait for every reader of the
// results file. Its transaction takes the file's write lock first (it reads the file before it writes), waiting for
// another program's write transaction kWriteLockBusyTimeouts busy time-outs at most, and its commit waits for
// another program that reads the file until it lets go, as long at most (HeldFileWait, both told by
// sg_resultsFileHeld, each busy time-out that passes in the log); a stop meanwhile, or a wait past the bound, ends
// the wait, the import rolled back. The copy of the imported file is made before anything of the results file is
// held, so that no wait for another program holding the imported file ever keeps the results file's write lock: it
// waits one busy time-out at most, told by sg_importFileHeld and ended by a stop, and the job then fails with nothing
// imported. A question is never waited for with a
// lock of either file held (the user may take minutes, and meanwhile every other writer of the file would be
// refused): the transaction is rolled back, every read of the source ended, the question asked, and the copy
// done again from its start, the answers given so far applied to their rows again without asking. The source of
// an import or an export is read in pages along its row ids (kSourcePageRows, fewer past kSourcePageBytes), each
// page's statement ended before its rows are written: a write that waits for the destination keeps no lock of the
// source.
// Every column name of a source row is checked against the destination table's columns and quoted as an
// identifier; values, names and dates are bound; table names come only from the job's fixed list.
//
// Starting a job: create it without parent, move it to a QThread of its own, start the thread, then reach the
// job slot by a queued call. The worker uses its thread's own connection to the loaded database (Datas), held from
// the job's checks to its end (a file loaded meanwhile leaves the job on the file it began with, and that file is
// not erased under it), and a GenericDataBase of its own for the file. The overwrite question: sg_overwriteRequest(text) reaches the GUI
// queued; the GUI's answer must call onOverwriteAnswer() directly (a direct connection or a plain call on the
// GUI thread): the worker waits for it on a condition variable, without an event loop. onStopRequest() is
// called directly from any thread. A question still waiting when the thread is asked to stop
// (QThread::requestInterruption) is taken as Cancel.
//
// The archive's move uses copyAttached() / copyOldResultsAttached(): the same copy on one connection, the
// archive file attached to it as a schema, inside the transaction the caller holds; there a table's rows go
// over in one statement where every row is written and none of the same key must be removed first.
// An object runs one job of the slots (its end and its stop are that job's); the attached copies may run many times.
// Thread-safe: onOverwriteAnswer(), onStopRequest() and setEndHook() may be called from any thread, failureReason()
// from any thread once the job has told its end; everything else runs on the job's thread.
#pragma once

#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QSqlError;
class QSqlQuery;
class QSqlRecord;
class LockedTemporaryFile;

class OptnDbImportExport : public QObject {
    Q_OBJECT

public:
    // A WHERE (or JOIN) clause over the source table and the values bound to its placeholders.
    using Bindings = QList<QPair<QString, QVariant>>;

    // The rows of a source table read by one statement when the source is another connection's file, and the
    // bytes of their values after which the statement ends sooner (a row of large values is a page of its own).
    static constexpr int kSourcePageRows = 128;
    static constexpr qint64 kSourcePageBytes = 8 * 1024 * 1024;
    // The busy time-outs of the connections that an import's transaction waits at most for another program's write
    // transaction on the results file, and its commit for another program's read, before it fails, nothing imported.
    static constexpr int kWriteLockBusyTimeouts = 3;

    OptnDbImportExport();
    ~OptnDbImportExport() override;

    // The archive limit: only results (and their tool rows) dated strictly before it are archived. Set by the
    // archive before it requests the job.
    QDateTime m_archiveDate;

    // The counters of the job, by table type: rows to copy (-1 = not counted) and rows handled.
    int rowsToCopy(TypeImportExportTable table) const { return m_nbDataCount[table]; }
    int rowsHandled(TypeImportExportTable table) const { return m_nbData[table]; }
    // Why the last job failed, where the log has a plain cause of it (a file it could not make or put in place, the
    // results file held by another program past the wait); empty otherwise, and after a job that did not fail.
    const QString& failureReason() const { return m_sFailure; }
    Enum_data_import_overwrite_status overwriteStatus() const
    {
        return static_cast<Enum_data_import_overwrite_status>(m_eOverwriteStatus.load());
    }

    // The archive copy on one connection: for each listed controller of db's "main" schema, its controller row
    // (merged by MAC address and serial number), its factory, assembly line and working area rows (merged:
    // existing rows of other controllers stay), its units, controller tools, PSets, assembly-process results and
    // curves whole, and its results and tool rows dated strictly before limitDate (bound as
    // "yyyy-MM-ddThh:mm:ss" text) are written into the attached schema destSchema, replacing rows with the
    // same key. Runs inside the transaction the caller holds on db and opens none of its own; emits the job's
    // progress signals (sg_nbDataCountChange / sg_nbDataChange; a table whose rows go over in one statement
    // reports them at once). Stops between tables (between rows where rows go one by one) when onStopRequest()
    // was called; the result is then true and overwriteStatus() OVERWRITE_CANCEL.
    // destSchema must be a schema attached to db under a plain name. False (logged) when a statement failed.
    // sourceSchema, when given, is read instead of "main": one of db's schemas with tables of the same names.
    bool copyAttached(QSqlDatabase& db, const QString& destSchema, const QList<int>& controllers,
                      const QDateTime& limitDate, const QString& sourceSchema = QStringLiteral("main"));
    // The same through a job object of its own, which emits nothing. When status is given it is read between
    // rows: OVERWRITE_CANCEL (5) stops the copy (true is returned, what was copied stays in the transaction),
    // and it receives the final status of the copy.
    static bool copyOldResultsAttached(QSqlDatabase& db, const QString& destSchema, const QList<int>& controllers,
                                       const QDateTime& limitDate, std::atomic<int>* status = nullptr);
    // The part of copyAttached() that the archive's slices do not move: each listed controller's controller,
    // placement, unit, controller tool, PSet and assembly-process rows, without its results, tool rows and curves.
    // destControllerIds() then maps each listed controller to its identifier in the destination. sourceSchema as
    // for copyAttached().
    bool copyControllerRowsAttached(QSqlDatabase& db, const QString& destSchema, const QList<int>& controllers,
                                    const QString& sourceSchema = QStringLiteral("main"));
    // The tables that copyControllerRowsAttached() reads, each with the column of its rows' controller (empty: the
    // places, whose rows it takes by the controllers' placement).
    static QList<QPair<QString, QString>> controllerRowsTables();
    const QMap<int, int>& destControllerIds() const { return m_destCtrlIds; }

signals:
    void sg_overwriteConfirmation();
    void sg_overwriteRequest(QString question);
    void controllerImportTerminated(Enum_data_import_overwrite_status status, bool success);
    void controllerExportTerminated(Enum_data_import_overwrite_status status, bool success);
    void sg_nbDataCountChange(TypeImportExportTable table, int count);
    void sg_nbDataChange(TypeImportExportTable table, int count);
    // An import's commit waits for another program that holds the results file (true), or that wait ended (false).
    void sg_resultsFileHeld(bool held);
    // An import's copy of its file waits for another program that holds the file (true), or that wait ended (false).
    void sg_importFileHeld(bool held);

public slots:
    void onImportController(QString p_sImportFileName, QStringList p_sDestPath);
    void onExportController(int iControllerId, QString p_sExportFileName);
    void onArchiveController(ListInt p_ctrlList, QString p_sExportFileName);
    // Direct call from the answering thread; wakes the waiting job.
    void onOverwriteAnswer(int iOverwriteState);
    void onStopRequest();

    // For tests: called on the job's thread once a job has ended, before its end is told (a job is held there).
    static void setEndHook(std::function<void()> hook);

private:
    // The status the end of the job tells, once the job has ended: a stop asked before stays a stop.
    Enum_data_import_overwrite_status endStatus();

    bool doTransfert(const QString& fileName);
    // Keeps the refusal of the results file's transaction as the failure's reason when another program held the file
    // past the wait (not when a stop ended the wait).
    void keepHeldFailure(const QSqlError& error);
    // Settles the job's end as a failure unless a stop came first: the failure is then told, whatever stop comes
    // after it. Whether it did.
    bool failedFirst();
    // A failure met by a job of the slots: failedFirst() unless a stop ended the wait that failed.
    void failedHere();
    // Whether the job is to stop (a stop asked, a Cancel answer, or the end of its thread asked); noted as a stop
    // that ended a wait of the job. For the waits' watches.
    bool waitStopped();
    // The imported file copied by SQLite into a new private file in the folder of the results file (results), its
    // lock held and the file removed with the object; its waits for another program's lock told by sg_importFileHeld
    // and ended by a stop. Null (logged) when the copy failed, was stopped, or the file stayed held past the busy
    // time-out.
    std::unique_ptr<LockedTemporaryFile> copyImportFile(const QString& fileName, const QString& results);
    // Enlarges the page cache of db so that the pages an import of a file of sourceBytes changes stay in it until
    // the commit (capped); the cache_size it had, to be given back after, or none when it was left as it was.
    static QVariant holdWritesInCache(QSqlDatabase& db, qint64 sourceBytes);
    bool transferController();
    bool copyController(const QSqlRecord& row);
    bool insertOrUpdateCtrlRecord(const QSqlRecord& row, int& destId);
    int getNextCtrlId(const QSqlDatabase& db);
    bool copyAllRecord(const QString& table, const QString& condition, const Bindings& bindings = Bindings());
    bool insertOrUpdateRecord(const QString& table, const QSqlRecord& row, bool& write);
    bool requestExistingRecord(const QString& table, const QSqlRecord& row, bool& exists);
    // The answer to the question of the row: one given before (the copy done again), or, inside the destination's
    // transaction, none yet (false, the question kept for waitForAnswer() once the transaction is gone), else the
    // user's.
    bool askOverwrite(const QString& table, const QSqlRecord& row);
    // Asks the question and waits for the answer, which becomes the status; false when it is Cancel.
    bool waitForAnswer(const QString& question);
    // The row's place among the questions: its table and the values of its key columns.
    QString answerKey(const QString& table, const QSqlRecord& row) const;
    // Back to where the copy stood before its transaction began, for a copy done again after a question.
    void restartCopy();
    bool countItems(const QString& table, const QString& condition, const Bindings& bindings = Bindings());
    bool getFirstRecord(QSqlDatabase& db, const QString& table, const QString& condition, QSqlRecord& row,
                        const Bindings& bindings = Bindings());
    bool cleanTable(QSqlDatabase& db, const QString& table);
    bool cleanPlacementTables(QSqlDatabase& db);
    void setCurrentTable(const QString& table);
    void clearCounters(int from);
    void countHandledRecord();

    // The controller loop of a job over m_ctrlList, inside the transaction on the destination.
    bool copyControllers();
    // The schema-qualified name of a table of the source or the destination.
    QString sourceTable(const QString& table) const;
    QString destTable(const QString& table) const;
    // Whether every column of row exists in the destination's table (names checked once per table and layout).
    bool checkColumns(const QString& table, const QSqlRecord& row);
    // The write of rows of the layout into the destination's table, replacing a row with the same key; prepared
    // once per table and layout. Null (logged) when it cannot be prepared.
    struct PreparedWrite;
    PreparedWrite* preparedWrite(const QString& table, const QSqlRecord& layout);
    // The rows of copyAllRecord() in one statement, when source and destination are schemas of one connection
    // and every row is written: the columns of write, the controller column taking m_iDestCtrlId.
    bool copyAllRecordAtOnce(const QString& table, const QString& condition, const Bindings& bindings,
                             const PreparedWrite& write);
    // Writes the row; the controller column takes m_iDestCtrlId.
    bool writeRow(PreparedWrite& write, const QSqlRecord& row);
    // One row of copyAllRecord(): decided on (the question of an existing one), written and counted; false when
    // that failed or a question is to be asked.
    bool copyRow(const QString& table, const QSqlRecord& row, PreparedWrite& prepared);
    // The status, after taking a cancel from the outside status of copyOldResultsAttached().
    int status();
    void setStatus(int status);

    QString m_sFailure;
    ListInt m_ctrlList;
    int m_iSrcCtrlId = 0;
    int m_iDestCtrlId = -1;
    QSqlDatabase m_srcDb;
    QSqlDatabase m_destDb;
    QMap<QString, QStringList> m_keyColumns;
    QMap<QString, QString> m_ctrlIdColumns;
    QStringList m_srcPlacement;
    QStringList m_destPlacement;
    std::atomic<int> m_eOverwriteStatus{OVERWRITE_ASK};
    // Which came first in a job of the slots: its end (kJobEnded), a stop request (kStopAsked) or its failure with a
    // cause of its own (kJobFailed: another program's hold given up, a file it could not make or put in place);
    // kJobRunning before any.
    enum EndCause : int { kJobRunning, kStopAsked, kJobEnded, kJobFailed };
    std::atomic<int> m_endCause{kJobRunning};
    // Whether a stop ended a wait of the job (job's thread).
    bool m_bStopEnded = false;
    // Whether the object runs a job of the slots (doTransfert), whose failures settle its end.
    bool m_bJobOfSlots = false;
    int m_eMode = -1;
    int m_nbDataCount[TABLE_COUNT];
    int m_nbData[TABLE_COUNT];
    int m_eCurrentTable = -1;
    QMap<QString, int> m_countedTables;

    // Only the controllers' own rows (copyControllerRowsAttached), and the destination id each one got.
    bool m_bControllerRowsOnly = false;
    QMap<int, int> m_destCtrlIds;

    // The schemas of the source and destination tables on their connections ("main", or the attached archive).
    QString m_srcSchema;
    QString m_destSchema;
    std::atomic<int>* m_pOutsideStatus = nullptr;
    // The destination's column names per table, lower-cased, read once per job.
    QMap<QString, QStringList> m_destColumns;
    // Whether the destination's table held rows when the job first wrote to it.
    QMap<QString, bool> m_destHadRows;
    // The prepared writes of the job, per table, with the column layout they were prepared for.
    std::vector<std::unique_ptr<PreparedWrite>> m_writes;

    // The answers given, by answerKey(), and the question the copy stopped at (empty: none).
    QMap<QString, int> m_answers;
    QString m_sPendingQuestion;
    QString m_sPendingKey;

    // The pending question: the job waits for onOverwriteAnswer().
    std::mutex m_answerMutex;
    std::condition_variable m_answerCondition;
    bool m_bAnswered = false;
};
