// ResultRowMakerThread: reads the rows of the row query of one result view off the GUI thread, reads the
// stored markup of each result back into a result object, turns it into the lines of the result and builds the
// ResultTreeData its model shows, a page, an interval or everything left at a time, and hands them to the model
// by a queued signal (RowLoadReply). It never touches the model: only the GUI thread changes the model.
// Requests: each entry point that asks for a load or changes the query takes a new token; the latest request
// wins (a load in progress is cancelled after the row in hand and the new one runs), and every reply carries
// the token of its request, so that the model drops replies of a request that is no longer the current one.
// The thread works on a connection of its own to the loaded results database (Datas gives it, and takes it back when
// the thread ends); the row query and the two markup statements are prepared on it once per query and connection and
// only re-bound per row; the row query's read ends between loads (an open read would keep other connections from
// committing) and is taken up again where it stood: after the row it stood on, by that row's order values
// (KeysetPages), where the order can be read so, else run again from its first row; a page before the first row a
// load read, within two pages of it or nearer to it than to the query's first row, is read upwards from that row (the
// statement in the reverse order); one farther back, and a far page on, after the row before it that the statement's
// OFFSET finds on its rows' keys alone (that of the statement as built where the query runs a road of it that passes
// over no fewer rows: farRowStatement). A statement that sorts its rows (an order no index gives) sorts their keys alone
// and fetches the page's rows after by row id (KeyedPage), the row before a far page too, as does a merge whose arms
// sort theirs (wholly or in part), its last rows too; a page
// before the first row read is then taken from the rows read upwards, not from a sort of the rows after the row before
// it. A statement whose rows may not be one a row id is read as written (KeyedPage::rowsMayRepeat). When the loaded
// file changes, the next load prepares and runs them again on the new file; a load under way when the file changes
// stops without a reply (sg_aborted tells it).
// A query handed over with its count statement instead of its count is counted on the loop after its first page
// (before it for a load of everything): the count is the query's, so a later request of the same query keeps it,
// while a new query or a stop voids it and gives up a count in hand. It comes by sg_recordCount; one that failed
// comes as -1 and the count stays unknown (the stand-in of one page, which never ends a load).
// A statement of a load or a count that waits for another connection's lock (another program holding the file, a
// commit waiting for a long read) tells so by sg_fileHeld once it has waited HeldLockWatch::kTellHeldAfterMs, and again when the
// wait ends; the wait itself lasts the connection's busy time-out at most, as without the note, and nothing is run
// for it while no lock is met.
// The thread's loop runs from the first request until destruction, which cancels the load in hand and waits.
// Thread-safe: the entry points run on the owner's thread (and setQuery on the models-maker thread); the
// state they share with the loop is guarded by one mutex or atomic; the loop's own state is its own.
#pragma once

#include "database/GenericDataBase.h"
#include "database/HeldLockWatch.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultitems/GUIDData.h"
#include "resultmodels/PsetRecordCache.h"
#include "resultmodels/ResultToolRow.h"
#include "resultmodels/ResultTreeData.h"
#include "resultmodels/RowLoadReply.h"
#include "resultmodels/RowLoadingMode.h"
#include "resultmodels/TimeWindowChoice.h"
#include "utils/LocalTimeConverter.h"

#include <QHash>
#include <QPair>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class KeysetPages;
class ProfileResultTreeModel;
class QSqlDatabase;
class QSqlQuery;
class Result;
class SortedPages;
struct PsetDataStruct;

class ResultRowMakerThread : public QThread {
    Q_OBJECT

public:
    // The model's row check of one line: false when a row-side filter rejects it. Called on the thread, so it
    // works on a copy of the model's filters.
    using RowCheck = std::function<bool(ResultToolRow&)>;
    // A statement and the values of its placeholders, by name.
    using Binds = QMap<QString, QVariant>;

    // A stored result larger than this is refused unread. The largest result record, a tightening result of the
    // controller's 40 steps on each of its spindles with the results by step and by spindle, takes well under a
    // mebibyte in the binary form; the bound leaves more than ten times that.
    static constexpr quint32 kMaxStoredResultBytes = 16u * 1024u * 1024u;
    // The reads of one stored result (NULL for a value over kMaxStoredResultBytes): by the key of the result
    // (:GUID1, :GUID2, :resNum), and at the row id its row names (:rowid) with the key checked.
    static const QString& storedResultStatement();
    static const QString& storedResultAtRowStatement();
    // How long a statement waits for another connection's lock before the wait is told (sg_fileHeld).

    ResultRowMakerThread(const int& selectionKind, ProfileResultTreeModel* model, const QList<QVariant>& selection,
                         QObject* parent = nullptr);
    ~ResultRowMakerThread() override;

    void setPageSize(const int& pageSize);
    // Replaces the row check of the next loads (the model sets it whenever its row-side filters change).
    void setRowCheck(const RowCheck& check);
    // The lines carry the extra data of the result-scan export; cleared by stopLoading and at the end of the
    // load that reads the last row.
    void setResultScan(bool resultScan);
    bool isResultScan() const;

    int recordCount() const;
    // The row query has no row left (or no result at all).
    bool isAllLoaded() const;
    bool isStopRequested() const;
    // A load is in progress or requested (the model's busy test).
    bool isLoading() const;
    // The token of the latest request; a reply with another token is stale.
    quint64 currentToken() const;
    // Whether a count sent with this token (sg_recordCount) is of the current query: a request of the query now
    // set, made after it was set and after the last stop. A count belongs to its query, not to its request:
    // it stays true when later requests of the same query came meanwhile.
    bool isCurrentCount(quint64 token) const;
    // Called on the loop before it runs a count statement, with the token of its load; tests hold a count
    // there. Set while no load runs.
    using CountHook = std::function<void(quint64 token)>;
    void setCountHook(CountHook hook) { m_countHook = std::move(hook); }
    // Called on the loop before the rows read above a page's first row are fetched again by their row ids, with
    // those ids; tests change the file there. Set while no load runs.
    using RowsAboveHook = std::function<void(const QList<qint64>& rowIds)>;
    void setRowsAboveHook(RowsAboveHook hook) { m_rowsAboveHook = std::move(hook); }
    // Called on the loop between the pages of a load into the result sink, the page's statement ended and the file
    // let go; tests let another connection commit there. Set while no load runs.
    using PageTurnHook = std::function<void()>;
    void setPageTurnHook(PageTurnHook hook) { m_pageTurnHook = std::move(hook); }
    // Called on the loop once it has prepared its own statements on a connection it had not used, with that
    // connection, before it runs any other there; tests trace what the loop runs on it. Set while no load runs.
    using ConnectionHook = std::function<void(QSqlDatabase& connection)>;
    void setConnectionHook(ConnectionHook hook) { m_connectionHook = std::move(hook); }
    // Waits without a time limit until no load is in progress or requested.
    void waitForLoading();

    // Takes each result a load builds, on the loop, in the query's order, instead of the reply (which then
    // holds none): an export writes it and keeps nothing. Returning false ends the load there, its reply telling
    // that the query is not at its end. stopped, when given, is asked on the loop while a statement waits for
    // another connection's lock: true ends that wait, and the load, as the sink's false would. Set before the first
    // request.
    using ResultSink = std::function<bool(const ResultTreeData& result)>;
    void setResultSink(ResultSink sink, std::function<bool()> stopped = {})
    {
        m_resultSink = std::move(sink);
        m_sinkStopped = std::move(stopped);
    }
    // The row query as this thread holds it, for a second thread that is to read the same rows: its statement
    // and values, the selection, the row check, and the count (-1 while not known) or the count statement still
    // to run (empty when counted, or when the count failed).
    struct QueryCopy {
        QString statement;
        Binds binds;
        int selectionKind = -1;
        QList<QVariant> selection;
        RowCheck rowCheck;
        int recordCount = -1;
        QString countStatement;
        Binds countBinds;
    };
    QueryCopy queryCopy() const;

    // A new row query (prepared on the caller's connection: its text and bound values are taken, the query is
    // not kept), for a new selection; stops a running load first. Does not start a load. Returns the token.
    quint64 setQuery(QSqlQuery* query, const int& selectionKind, const QList<QVariant>& selection,
                     const int& recordCount);
    quint64 setQuery(const QString& statement, const Binds& binds, const int& selectionKind,
                     const QList<QVariant>& selection, const int& recordCount);
    // The same with the query's count statement instead of its count: the loop counts on its own connection
    // once the first load has handed its rows over (see resetQuery), so the first page does not wait for it.
    quint64 setQuery(const QString& statement, const Binds& binds, const int& selectionKind,
                     const QList<QVariant>& selection, const QString& countStatement, const Binds& countBinds);
    // A new text of the row query for the same selection (a sort, a result-scan load); does not start a load.
    quint64 resetQuery(QSqlQuery* query, const int& recordCount);
    // The same with the query's count statement (prepared on the caller's connection, not run there): the
    // loop counts on its own connection once the first load has handed its rows over, and sends the count
    // by sg_recordCount (a load of everything counts first).
    quint64 resetQuery(QSqlQuery* query, QSqlQuery* countQuery);

    // Whether batch-decrement results are shown: the command line holds "-dev" (compared case-sensitively
    // with each argument). Read from the application's arguments when the thread is made.
    static bool hasDeveloperOption(const QStringList& arguments);
    void setDeveloperMode(bool developerMode);
    bool isDeveloperMode() const { return m_bDeveloperMode; }

    // The conversion of one stored result (the bytes of res_markup) with the columns of its query row, on the
    // calling thread and without reading the database (no PSet is looked up but after convertAsALoad): fills the
    // common part and the lines as a load does; false when the result is skipped. For the tests and the fuzz
    // target; not while a load runs.
    bool convertStoredResult(const QByteArray& storedMarkup, const QSqlRecord& row);
    // Makes convertStoredResult convert as a load of this object's selection does: each result's PSet looked up in
    // database (an open connection of the calling thread, which outlives this object), each PSet read once, and
    // only a selected spindle's lines visible. False when the PSet statement does not prepare (no PSet is looked
    // up then).
    bool convertAsALoad(const QSqlDatabase& database);
    // The row statement the loop last prepared (a time-of-day window's road chosen then); read while no load runs.
    const QString& preparedStatement() const { return m_sLoopStatement; }
    // The statement the row query ran last (a page after a row: bounded by that row's order values); read while no
    // load runs.
    QString rowQueryStatement() const;
    // How many times the loop prepared the markup statements (once per connection).
    int markupPreparations() const { return m_iMarkupPreparations; }
    // How many stored results the loop read by the search of their key (a row named no row id, or its row id no
    // longer held the result).
    int markupKeySearches() const { return m_iMarkupKeySearches; }
    // How many stored results the loop read in statements of their own (at a row id, or by the key's search).
    int storedReadsApart() const { return m_iStoredReadsApart; }
    // How many times the loop prepared what a row query's first page does not need (prepareTheRest): once per row
    // query and connection, after its first page or before the first load that needs it.
    int restPreparations() const { return m_iRestPreparations; }
    const CommonResultDataStruct& commonData() const { return m_commonData; }
    const QList<ResultToolRow>& rows() const { return m_rows; }
    const ControllerDataStruct& controllerData() const { return m_controllerData; }

public slots:
    // Each returns the token of its request.
    quint64 startFrom(RowLoadingMode loadMode);
    quint64 restart();
    // Executes the row query of the given text again (the filter factory rebuilt it) with a new record count,
    // then loads the first page.
    quint64 startWithQueryExec(QSqlQuery* query, int iRecordCount);
    // The same, counted by the loop after the first page (see resetQuery).
    quint64 startWithQueryExec(QSqlQuery* query, QSqlQuery* countQuery);
    quint64 loadNext();
    quint64 loadAll(const bool& inThread);
    // Cancels the load in hand and any request, waits for the loop to be idle, emits sg_aborted().
    void stopLoading();

signals:
    void clearModel();
    void loadingStopped();
    // The results of a finished load; emitted before the signals of its mode.
    void sg_rowsLoaded(RowLoadReply reply);
    void updated(ProfileResultTreeModel* model, quint64 token);
    void loadingPercentage(int value, int maxValue);
    void sg_allIsLoaded(quint64 token);
    void sg_pageLoaded(int iPage, quint64 token);
    void sg_missingResultLoaded(quint64 token);
    // The count of the query (less the results that yield no line); -1 when the count statement failed, and
    // the count stays unknown.
    void sg_recordCount(int count, quint64 token);
    void sg_aborted();
    // The load or count of the request of token waits for another connection's lock (held), or that wait ended.
    // Each true is followed by a false of the same token, once the statement has its lock or has failed.
    void sg_fileHeld(bool held, quint64 token);

protected:
    void run() override;

private:
    // A cached PSet: the record the results point to and its markup text.
    struct CachedPset {
        QSharedPointer<const PsetDataStruct> record;
        QString markup;
    };
    // One load as the loop takes it: the request and what it works on (a copy, so that the owner may change
    // the shared state meanwhile).
    struct Load {
        quint64 token = 0;
        RowLoadingMode loadMode;
        QString statement;
        Binds binds;
        quint64 statementVersion = 0;
        // The count statement still to run for this row query (empty when the count is known).
        QString countStatement;
        Binds countBinds;
        quint64 rewindVersion = 0;
        quint64 freshVersion = 0;
        int selectionKind = -1;
        QList<QVariant> selection;
        RowCheck rowCheck;
        // The result-scan flag as the load took it, and the count of its settings then: the end of the load
        // clears the flag only when it was not set again meanwhile.
        bool resultScan = false;
        quint64 resultScanVersion = 0;
        // The loaded file changed under the load.
        bool fileChanged = false;
        // The result sink refused a result: the load ends there.
        bool sinkRefused = false;
        RowLoadReply reply;
        // The key of each result of the reply (resultKey), in its order.
        QStringList resultKeys;
    };

    quint64 request(const RowLoadingMode& loadMode);
    void takeStatement(QSqlQuery* query, QString& statement, Binds& binds) const;
    void installQuery(const QString& statement, const Binds& binds, const int& recordCount);
    void installCountedQuery(QSqlQuery* query, QSqlQuery* countQuery);
    void installCountedQuery(const QString& statement, const Binds& binds, const QString& countStatement,
                             const Binds& countBinds);
    // The page size, read under the mutex (by the thread's loop).
    int lockedPageSize();
    int firstPageRows(int recordCount) const;
    RowLoadingMode firstPage(int recordCount) const;
    void startLoop();

    // The loop.
    bool cancelled(const Load& load) const;
    // Whether the load in hand is stopped, replaced or given up by the sink's owner (a wait for a lock then ends).
    bool loadGivenUp() const;
    // Whether a stop ended a wait of the load for a held file: its statement failed as busy, which is no error, and
    // the load runs no statement more.
    bool waitStopped() const;
    // Logs a failed statement as an SQL error, unless a stop ended its wait for a held file.
    void tellFailed(const QSqlQuery& query) const;
    void runLoad(Load& load);
    // fromTheEnd: the load reads its interval from the query's end (a parked query stays parked).
    bool prepareStatements(Load& load, bool fromTheEnd);
    void dropStatements();
    // Ends the row query's read between loads (keeping its position and the order's values of the row there), and
    // runs it again to a position: on from the row it stood on where the position lies at or after it and the order
    // can be read on from a row (KeysetPages), upwards from the first row the last load read where the position lies
    // before it and nearer to it (runQueryBefore), else from its first row.
    void parkQuery();
    bool unparkQuery(int position);
    // The row query's position among the rows of the whole query (its statement may start after a row).
    int queryAt() const;
    // Positions the row query on a row of the whole query (QSql::BeforeFirstRow before its first); false on an
    // SQL error.
    bool seekQuery(int position);
    // Runs the row query's statement again from the row at position of the whole query on (its OFFSET), so that the
    // rows before it are neither read into the query nor kept by it; it is run after the row before position instead
    // where that row is found by its keys alone (runFarQueryAt), not every row before it read (or sorted) whole.
    // False where that statement cannot be run (the query then runs from its first row, as before).
    bool runQueryFrom(int position);
    // Runs the row query's statement from the row after position on where position lies before the first row the
    // last load read, at most two pages or fewer rows before it than from the query's first row (a previous page, or
    // a page chosen some pages back, far into a list): the row at position read upwards (the reversed statement,
    // after the first row's order values, passing over the rows between), then the statement after that row (done:
    // it ran). False where that cannot be (no order read so, an SQL error, fewer rows there than positions, a commit
    // of another connection since that first row was read): the row query is left as it was, for the other roads.
    bool runQueryBefore(int position, bool& done);
    // Runs the row query's statement from the row after position on where position lies farther from its first row
    // than a run from there positions the query: the row at position found alone (farRowStatement with LIMIT 1 OFFSET,
    // a sort keeping its keys only), then the row query's statement after that row, instead of the statement run from
    // its first row passing over every row before position (a sort of all of them whole where it sorts). False where
    // that cannot be (no order read so, an SQL error, fewer rows than positions, a commit of another connection
    // meanwhile): the row query is left as it was, for the other roads.
    bool runFarQueryAt(int position, bool& done);
    // The statement (from its first row, as m_pRowPages reads it) whose row at a position is the row query's: the
    // row query's own where it sorts (sorts), else the statement as built where the row query runs a road of it of the
    // same order and its row is found by its keys alone (a walk of an index, or a sort of the keys: KeyedPage); empty
    // where there is none.
    QString farRowStatement(QSqlDatabase& database, bool& sorts);
    // Runs the row query after the row m_pRowPagesAfter took. A statement that sorts is run for the next rows rows
    // only (its sort then keeps those alone, not every row after the one taken); none (0), or a load of every row
    // left: for all of them. walk: such a page in the order of the numbers is first read from the results that follow
    // that row on their index (NumberWalkPage; m_parkedRow is the row taken), not where the rows of an empty number
    // follow, nor from the first row (no row taken).
    bool execRowPage(int rows = 0, bool walk = true);
    // The same for the rows of the row ids given alone (read above the first row a load read), each looked up by its
    // row id (KeyedPage::among), read on after the last of them as execRowPage reads on.
    bool execRowPageAmong(const QList<qint64>& rowIds);
    // Runs the row query's statement, which sorts its rows (sortsFromFirstRow), from its first row for its first rows
    // rows and two pages only (its sort keeps those alone, not every row of the list), read on after the last of them
    // as a page after a row is (for all of them where the load reads them all).
    bool runFromFirstRow(qint64 rows);
    // The row statement sorts its rows and can be read on after a row (runFromFirstRow runs it for a few rows): one
    // statement, or a merge whose keys alone are sorted (m_bRowPagesKeyedMerge).
    bool sortsFromFirstRow() const;
    // The row query's statement sorts its rows (m_bRowPagesSort), looked up on first use for a merge: a merge sorts
    // where its arms sort their rows wholly, or in part where its keys alone can be (KeyedPage: the better plan, no
    // whole row sorted; m_bRowPagesKeyedMerge). One read of the merge's plan tells both.
    bool rowPagesSort();
    // The end's road, read upwards (reversed), is a merge whose arms sort their rows and whose keys alone can be sorted
    // (KeyedPage); known for one text at a time.
    bool endKeyedMerge(QSqlDatabase& database, const QString& reversed, const Binds& binds);
    // What the first page does not need of the statements' preparation, done once its rows are handed over or
    // before a load that needs it: the end's road (m_sEndStatement), the road upwards from a row (m_pRowPagesBefore)
    // and whether a merge's pages sort.
    void prepareTheRest();
    // The rows a load reads after a row: the rows passed over to its position, and two pages.
    int rowsThrough(qint64 rows);
    // At the end of a statement read after a row: runs on after its last row where it ran for fewer rows than there
    // are (it gave all it was run for), or, going down, the one of the rows whose first order value is empty, which
    // follow; false when there is none to run (failed: its run failed).
    bool readOnIntoEmptyFirstKeys(bool& failed);
    // Moves to the next query row; false at the end of the query (ended) or on a cancel.
    bool nextRow(Load& load, bool& ended);
    // A row's stored result as read ahead of its conversion: read (no SQL error), and found.
    struct StoredRead {
        QByteArray bytes;
        bool read = false;
        bool found = false;
    };
    // Takes a row of the query: true when a result was built into the reply; displayed tells whether it has a
    // displayed tool group. Its stored result is read from the file, or taken from stored where given.
    bool takeRow(Load& load, const QSqlRecord& row, bool& displayed, const StoredRead* stored = nullptr);
    // Counts a row's result out of the query's count (it shows no line), once.
    void countOut(const QSqlRecord& row);
    // Reads and takes rows until limit of them are shown, the query ends or the load is cancelled, telling the
    // progress against total after each row; returns how many were shown.
    int takeRows(Load& load, int limit, int total);
    int loadNextRows(Load& load, int count);
    void loadAllRows(Load& load);
    // A load into the result sink: reads its rows in pages (m_pages), the statement ended between them.
    void loadAllRowsInPages(Load& load);
    // The same where the page's statement sorts (the sort itself would hold the file): the rows' order gathered and
    // sorted apart (m_pSortedPages), the rows then read in that order, a short statement per part of it; a part's
    // stored results are read from the file at once, then converted and handed over with the file let go.
    void loadAllRowsSorted(Load& load);
    // Reads the stored results of rows from first on in one read of the file (a transaction of the connection),
    // until the rows end or a sorted part's time has passed; returns how many it read, into stored.
    int readStoredResults(QSqlDatabase& database, const QVector<QSqlRecord>& rows, int first,
                          std::vector<StoredRead>& stored);
    // Prepares the row query with the statement and its values and runs it; false on an SQL error, or at once once a
    // stop ended a wait of the load (waitStopped).
    bool execRowQuery(const QString& statement, const Binds& binds);
    // Runs the row query as prepared with the values (not once a stop ended a wait of the load).
    bool execPrepared(const Binds& binds);
    // The row statement's values and those of the row m_pRowPagesAfter took.
    Binds rowPageBinds() const;
    bool execPage(const Load& load);
    // The row statement's binds and the page's.
    Binds pageBinds(const Load& load) const;
    // The highest row id of Result_table; -1 for none.
    static qint64 highestResultRowId(QSqlDatabase* database);
    // The row statement with each row's stored result as its first column (read as storedResultAtRowStatement
    // reads it), for the pages of a load into a sink; empty where it cannot carry it.
    static QString carryingStoredResults(const QString& statement);
    void loadResultFromInterval(Load& load);
    // The number of results from an interval's first one to the query's end when the interval is read from the
    // end (it lies near the end of a counted query, nearer than to its start); -1 when it is read by positioning
    // the query.
    int rowsFromTheEnd(const Load& load);
    // Reads those results with the row statement in the reverse order (a few pages, however long the query) and
    // takes them in the query's order, as a positioned read would; the row query is then parked where that read
    // would have left it. False (nothing taken): the end holds too many rows without a result, the interval is
    // to be read by positioning the query.
    bool loadIntervalFromTheEnd(Load& load, int rows);
    // The key of a row's result (GUID halves and number).
    static QString resultKey(const QSqlRecord& row);
    // A row of the query (its position) that gave no result of the view: no line (none of the view's spindle
    // among them), unreadable, no number (noNumber: kept apart too). False where it was known.
    bool keepNoResultRow(int queryRow, bool noNumber = false);
    // The rows with a number before the query row (those without one take no place among the rows a row far on is
    // found by: they show nothing, and the count leaves them out).
    qint64 numberedRowsBefore(int queryRow) const;
    // Forgets the rows without a number known from the query row on: the row query read from a row far on meets
    // those after it again (or, leaving them out, none), at the places of this read.
    void forgetNoNumberRowsFrom(int queryRow);
    // The query row of the result at a position among the results of the view (the rows before it that gave
    // none, as far as the loads met them, take no place); a negative position as it is.
    int queryRowOf(int position) const;
    // A result that an interval of the query gave to another page is not given again: a page read from the end
    // before the list's results it cannot show were met may reach one result into its neighbour.
    void keepEachResultInOnePage(Load& load);
    // PRAGMA data_version of the loop's connection, -1 when it cannot be read.
    static qint64 dataVersion(QSqlDatabase* database);
    void finishLoad(Load& load);
    // Runs the load's pending count on the loop's connection; false on a cancel or an error (logged). A count
    // is given up only when its query is replaced, the load stopped or the file switched, not for a later
    // request of the same query.
    bool countRecords(Load& load);
    // Whether the query of the load was replaced, the load stopped or the file switched.
    bool queryGone(const Load& load) const;
    // Makes count (-1: unknown) the count of the load's query and ends its pending count; false when the query
    // is gone.
    bool takeCount(const Load& load, int count);

    // The conversion (the markup of one result).
    void setControllerData(const QSqlRecord& row, const Load& load);
    bool setCustomResults(const QSqlRecord& row, const StoredRead* ahead = nullptr);
    // Reads the stored result of the row: at the row id it names where that still holds the result, else by the
    // search of its key; false on an SQL error.
    bool readStoredResultOf(const QSqlRecord& row, QByteArray& stored, bool& found);
    // Reads the stored result of the row with the bound markup statement; false on an SQL error.
    bool readStoredResult(QSqlQuery& query, const QSqlRecord& row, QByteArray& stored, bool& found);
    bool convertResult(Result& result, const QSqlRecord& row);
    void fillCommonData(Result& result, const QSqlRecord& row);
    void addTighteningRows(const Result& result);
    void addLooseningRows(const Result& result);
    void addBatchIncrementRows(const Result& result);
    void addBatchDecrementRows(const Result& result);
    void findPsetData(const QString& guid);
    void loadPsetMarkup(const GUIDData& guid);
    // The record and markup text of a PSet's stored value (compressed markup); false when it does not load.
    static bool decodePset(const GUIDData& guid, const QByteArray& stored, PsetRecordCache::Entry& decoded);

    // The loop's own state (its thread; the caller's thread for convertStoredResult).
    CommonResultDataStruct m_commonData;
    // The local time of each result's stored UTC time (this thread's own).
    LocalTimeConverter m_localTime;
    // The last setCustomResults found the stored result damaged (not an SQL error, not a missing row).
    bool m_bStoredResultUnreadable = false;
    QList<ResultToolRow> m_rows;
    ControllerDataStruct m_controllerData;
    QSharedPointer<ControllerDataStruct> m_controllerRecord;
    // Every controller record handed over, kept for the thread's life: a result that a model has not let go
    // yet never points to a freed record (each is a few texts, one per query).
    QList<QSharedPointer<ControllerDataStruct>> m_handedControllers;
    // The PSets of the current row query, by GUID; a PSet first met in a query is read from the file and decoded
    // only when the process keeps no decoding of its stored value (PsetRecordCache).
    QHash<GUIDData, CachedPset> m_psetCache;
    // What the choices of the roads learnt of the file (whether a spindle's tool rows all name results of their own
    // unit): that they do, for the current query's count and pages while the file is unchanged; a tool row that
    // names another unit's result, for as long as it still does.
    TimeWindowChoice::Known m_roadsKnown;
    // The results of the current row query that were counted out (no line), each once however often read.
    QSet<QString> m_countedOut;
    // Those counted that gave no result (unreadable, not found): they stay in the count, not among the results.
    QSet<QString> m_countedNotShown;
    // The positions of the current row query's rows read in its order that gave no result, ascending; and those of
    // them without a number.
    std::vector<int> m_noResultRows;
    std::vector<int> m_noNumberRows;
    // The last result taken shows no line of the view whatever the row check.
    bool m_bShowsNoLineOfTheView = false;
    // The page each result was given to by the current row query's intervals of m_iPageOfResultSize results, and
    // its place among the query's results there.
    QHash<QString, QPair<int, int>> m_pageOfResult;
    int m_iPageOfResultSize = -1;
    QMap<GUIDData, QSharedPointer<const PsetDataStruct>> m_usedPsets;
    std::unique_ptr<QSqlQuery> m_pQuery;
    // The pages of a load into the result sink (its row query read page after page).
    std::unique_ptr<KeysetPages> m_pages;
    // The row query of the list read on from a row (none: the order cannot be, and the query is run again from its
    // first row): its statement from the first row gives the order's values of each row beside its columns.
    std::unique_ptr<KeysetPages> m_pRowPages;
    // The pages of the statement the row query runs now where it goes on after a row (none: from its first row).
    std::unique_ptr<KeysetPages> m_pRowPagesAfter;
    // The row query's statement in the reverse order, read upwards from a row (none where it cannot be).
    std::unique_ptr<KeysetPages> m_pRowPagesBefore;
    // The first row the last load read from the row query (with its order's values), its position in the whole query
    // (-1: none), and the file's data version on the loop's connection when its load began (-1: not known).
    QSqlRecord m_firstReadRow;
    int m_iFirstReadAt = -1;
    qint64 m_iFirstReadVersion = -1;
    // The file's data version on the loop's connection when the load in hand began, before its first row.
    qint64 m_iLoadDataVersion = -1;
    // The values of the row query's placeholders.
    Binds m_loopBinds;
    // The position in the whole query of the row query's first row (its statement goes on after the row before).
    int m_iRowBase = 0;
    // The statement the row query ran from its first row before it was run from a row far on (runQueryFrom); empty
    // while it runs from its first row or goes on after a row.
    QString m_sOffsetBase;
    // The row the parked query stood on (its order's values), while m_bParkedRowKept; while the row query goes on
    // after a row (m_pRowPagesAfter), that row until it has read one.
    QSqlRecord m_parkedRow;
    bool m_bParkedRowKept = false;
    // How long the last page's statement took to its first row, and whether that statement sorts.
    qint64 m_iPageRunMs = 0;
    bool m_bPageSorts = false;
    // The row query's statement (read in pages after a row) sorts its rows: a row far on is reached by LIMIT and
    // OFFSET alone (runFarQueryAt); known once m_bRowPagesSortKnown (rowPagesSort). The statement of its first
    // page.
    bool m_bRowPagesSort = false;
    bool m_bRowPagesSortKnown = true;
    // The row query's statement is a merge whose keys alone can be sorted (its text and the file's keys: KeyedPage);
    // m_bRowPagesKeyedMerge: one whose arms sort their rows too (its plan, rowPagesSort).
    bool m_bRowPagesKeyedForm = false;
    bool m_bRowPagesKeyedMerge = false;
    // The last text endKeyedMerge judged, and its answer.
    QString m_sEndKeyedFor;
    bool m_bEndKeyed = false;
    QString m_sRowPagesFirst;
    // The rows the row query was run for after a row (execRowPage; 0: all of them).
    int m_iRowPageRows = 0;
    // The load in hand reads every row left (a statement run for a few rows goes on for all the others at once).
    bool m_bLoadReadsAll = false;
    // Set where the sink's rows are read by loadAllRowsSorted: the page's statement would sort.
    std::unique_ptr<SortedPages> m_pSortedPages;
    std::unique_ptr<QSqlQuery> m_pPsetQuery;
    std::unique_ptr<QSqlQuery> m_pResultQuery;
    std::unique_ptr<QSqlQuery> m_pResultAtRowQuery;
    // Where a page's row carries its stored result (-1: found at the next row; none there: read apart).
    int m_iStoredMarkupAt = -1;
    // How the loop's connection waits for another connection's lock, each look watched: a long wait is told by
    // sg_fileHeld with the token of the load whose statement runs. Outlives the connection, which Datas closes when
    // the thread ends.
    HeldLockWatch m_heldWatch;
    QString m_sConnectionName;
    QString m_sDatabaseFile;
    quint64 m_loopStatementVersion = 0;
    // The row statement as the loop prepared it (its time-of-day window's road chosen then), and the one its rows
    // are read from the end of (the same, or its window searched where the loop walks a window of days; chosen again
    // for the rows of each read from the end); the statement as built, before any road was chosen.
    QString m_sLoopStatement;
    QString m_sEndStatement;
    QString m_sBuiltStatement;
    // The forward road as chosen, before the file's indexes were weighed; the end's road is still to be chosen
    // (prepareTheRest).
    QString m_sForwardStatement;
    bool m_bRestToPrepare = false;
    bool m_bQueryParked = false;
    // The query runs a walk whose arms were bounded as the file was when it ran (FirstRowsAhead::walk): run again, it
    // is prepared anew as written.
    bool m_bQueryBounded = false;
    int m_iParkedAt = -1;
    // The file's data version on the loop's connection as the row query's positions count the rows (-1: not known):
    // that of the load, or where the query went on after the row it stood on, that of the load that found the row.
    qint64 m_iPositionsVersion = -1;
    // The same of the parked query.
    qint64 m_iParkedVersion = -1;
    // The file's data version on the loop's connection when the row query's count was taken (-1: not known): the
    // rows are read from the end only while no other connection has committed since, so that the count still
    // gives the query's rows.
    qint64 m_iCountDataVersion = -1;
    quint64 m_loopRewindVersion = 0;
    quint64 m_loopFreshVersion = 0;
    int m_iLoopSelectionKind = -1;
    QList<QVariant> m_loopSelection;
    bool m_bLoopResultScan = false;
    // The controller type of the row being converted (the tools of battery controllers are their own).
    int m_iRowControllerType = 0;

    // Shared with the owner's thread, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_bHasRequest = false;
    bool m_bBusy = false;
    bool m_bQuit = false;
    bool m_bStarted = false;
    RowLoadingMode m_loadingMode;
    QString m_sStatement;
    Binds m_binds;
    QString m_sCountStatement;
    Binds m_countBinds;
    // Written under m_mutex; read by a running count too (to give up when its query is replaced).
    std::atomic<quint64> m_statementVersion{0};
    // The token at the last new query or stop: a count sent with a token above it is of the current query.
    std::atomic<quint64> m_countFloor{0};
    quint64 m_rewindVersion = 0;
    quint64 m_freshVersion = 0;
    int m_iSelectionKind = -1;
    QList<QVariant> m_selection;
    RowCheck m_rowCheck;
    int m_iPageSize = 10;
    bool m_bQuerySet = false;
    // Counts the settings of m_bResultScan.
    quint64 m_resultScanVersion = 0;

    ProfileResultTreeModel* m_model = nullptr;
    std::atomic<quint64> m_token{0};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bAllIsLoaded{false};
    std::atomic<bool> m_bResultScan{false};
    std::atomic<bool> m_bDeveloperMode{false};
    std::atomic<int> m_iRecordCount{0};
    // m_iRecordCount is the query's count (set with the query or counted), not the stand-in of one page that
    // stands while the count is pending or after it failed.
    std::atomic<bool> m_bCountKnown{false};
    std::atomic<int> m_iMarkupPreparations{0};
    std::atomic<int> m_iMarkupKeySearches{0};
    std::atomic<int> m_iStoredReadsApart{0};
    std::atomic<int> m_iRestPreparations{0};
    CountHook m_countHook;
    RowsAboveHook m_rowsAboveHook;
    PageTurnHook m_pageTurnHook;
    ConnectionHook m_connectionHook;
    ResultSink m_resultSink;
    std::function<bool()> m_sinkStopped;
    // The token of the load in hand, on the loop (loadGivenUp).
    quint64 m_loopToken = 0;
};
