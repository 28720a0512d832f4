// ResultRowMakerThread: the requests, the loop and its three loads. The conversion of one row is in
// ResultRowMakerThreadMarkup.cpp.
#include "resultmodels/ResultRowMakerThread.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/SplitCount.h"
#include "database/StatementCancel.h"
#include "resultmodels/FirstRowsAhead.h"
#include "resultmodels/KeyedPage.h"
#include "resultmodels/KeysetPages.h"
#include "resultmodels/NumberWalkPage.h"
#include "resultmodels/NamedIndexes.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/SortedPages.h"
#include "resultmodels/TimeWindowChoice.h"
#include "utils/AppLog.h"
#include "utils/ThreadJoin.h"

#include "serialization/factory/SerializerFactory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

const char* const kResultRowMakerThreadUnit = "ResultRowMakerThread";
// An interval within this many of its pages of the query's end is read from the end: the last page and the pages
// a step or a few back from it, whatever the length of the query.
const int kResultRowMakerThreadPagesFromTheEnd = 4;
// A row more than this many pages beyond the one the row query stands on, and farther than the rows before that
// one, is reached by running the statement again from it (a page chosen far into a list of millions: a query that
// can be positioned keeps every row it has read, gigabytes of them).
const int kResultRowMakerThreadPagesRunFrom = 4;
// The column of a page's row that carries its stored result.
const char* const kResultRowMakerThreadStoredColumn = "rowStoredMarkup";
// A load into a result sink reads a page of rows for at least this long before it lets the file go.
const qint64 kResultRowMakerThreadPageMs = 250;
// A sorted load's read of its part's stored results from the file lasts at most this.
const qint64 kResultRowMakerThreadSortedPartMs = 100;

// The markup statements, prepared once per connection and re-bound per row.
const char* const kResultRowMakerThreadPsetStatement
    = "SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUIDFirstPart=:GUID1 AND Pset_GUIDSecondPart=:GUID2";
} // namespace

// A stored value larger than any result record can be is not handed over (NULL instead): length() reads only the
// size of a blob, so such a value never leaves the file.
const QString& ResultRowMakerThread::storedResultStatement()
{
    static const QString statement
        = QStringLiteral("SELECT CASE WHEN length(res_markup) <= %1 THEN res_markup END FROM Result_table WHERE "
                         "res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2 AND res_resNum=:resNum")
              .arg(ResultRowMakerThread::kMaxStoredResultBytes);
    return statement;
}

// The same value read at the row id that the row query named with the result (no search of the key), and only if
// the row there still holds that result's key: the key is unique, so a row found is the very row of the key's
// search, and none (the result deleted, its row id taken by another or renumbered by a VACUUM) sends the read to
// the key's search.
const QString& ResultRowMakerThread::storedResultAtRowStatement()
{
    static const QString statement
        = QStringLiteral("SELECT CASE WHEN length(res_markup) <= %1 THEN res_markup END FROM Result_table WHERE "
                         "rowid=:rowid AND res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2 AND "
                         "res_resNum=:resNum")
              .arg(ResultRowMakerThread::kMaxStoredResultBytes);
    return statement;
}

namespace {

void resultRowMakerThreadRegisterTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<RowLoadingMode>("RowLoadingMode");
        qRegisterMetaType<RowLoadReply>("RowLoadReply");
        return true;
    }();
    Q_UNUSED(registered);
}

// Prepares the rows of statement from the one at offset on, at most rows of them: for a statement that sorts, its
// keys alone sorted where it is one KeyedPage reads; else (or where that form is refused, told in the log) the
// statement itself with its LIMIT and OFFSET. The same rows in the same order either way. Nothing is told once the
// watch's wait was stopped: the file's keys were then not read, no fault of the statement.
bool resultRowMakerThreadPreparePage(const HeldLockWatch& watch, const QSqlDatabase* database, QSqlQuery& query,
                                     const QString& statement, qint64 rows, qint64 offset, bool sorts = true)
{
    QString refused;
    const QString keyed = sorts && database != nullptr
                              ? KeyedPage::statement(*database, statement, rows, offset, &refused)
                              : QString();
    if (!keyed.isEmpty() && !query.prepare(keyed))
        refused = query.lastError().text();
    else if (!keyed.isEmpty())
        return true;
    if (!refused.isEmpty() && !watch.waitStopped())
        APP_WARNING(kResultRowMakerThreadUnit,
                    QStringLiteral("Page of sorted keys refused, read as written: ") + refused);
    return query.prepare(statement + QStringLiteral(" LIMIT ") + QString::number(rows)
                         + (offset > 0 ? QStringLiteral(" OFFSET ") + QString::number(offset) : QString()));
}

// Rows that may not be one a row id of the order's last term are read as the statement is written, from its first
// row: after a row's order values, the rows of the same values would be left out. Told in the log unless the watch's
// wait was stopped.
bool resultRowMakerThreadRowsMayRepeat(const HeldLockWatch& watch, const QSqlDatabase& database,
                                       const QString& statement)
{
    QString why;
    if (!KeyedPage::rowsMayRepeat(database, statement, &why))
        return false;
    if (!watch.waitStopped())
        APP_WARNING(kResultRowMakerThreadUnit, QStringLiteral("Pages after a row refused, read as written: ") + why);
    return true;
}

// A merge whose keys alone can be sorted (KeyedPage), from its text and the file's keys (no plan read).
bool resultRowMakerThreadKeyedForm(const QSqlDatabase& database, const QString& statement)
{
    return statement.contains(QLatin1String(" UNION ALL ")) && !KeyedPage::statement(database, statement, 1).isEmpty();
}

// Such a merge whose arms sort their rows (wholly, or those of equal first order values): its arms then read their
// keys on their index, no whole row sorted. Its plan is read only where the text takes that form.
bool resultRowMakerThreadKeyedMerge(QSqlDatabase& database, const QString& statement,
                                    const ResultRowMakerThread::Binds& binds)
{
    return resultRowMakerThreadKeyedForm(database, statement) && SortedPages::sortsRows(database, statement, binds);
}

// A row far on: more rows ahead than a few pages and than the rows passed to stand where the query stands (which a run
// from the first row would pass again).
bool resultRowMakerThreadFarOn(qint64 ahead, qint64 passed, int pageSize)
{
    return ahead > kResultRowMakerThreadPagesRunFrom * static_cast<qint64>(std::max(1, pageSize)) && ahead > passed;
}

// A result without a number (NULL; QtSql gives an empty blob as a null one too, which is a number and counted).
bool resultRowMakerThreadNoNumber(const QVariant& number)
{
    return number.isNull() && number.userType() != QMetaType::QByteArray;
}

// Whether the file holds a result without a number (its index of the numbers tells at once); a read that fails tells
// that it may (the roads that leave them out give the same rows where there are none).
bool resultRowMakerThreadNumbersMayLack(QSqlDatabase& database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    return !query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Result_table WHERE res_resNum IS NULL)"))
           || !query.next() || query.value(0).toBool();
}

// The statement's rows that have a number, in its order: those without one show nothing and take no place among the
// list's rows (its count counts the numbers). A statement of one SELECT gets the condition beside its own, only
// tested (no index taken for it), so that its plan stays and its keys can still be sorted alone (KeyedPage); a
// compound is read through. Empty for a statement with a LIMIT or a grouping of its own.
QString resultRowMakerThreadNumberedRows(const QString& statement)
{
    const auto at = [&statement](const char* word) {
        return KeysetPages::outsideParentheses(statement, QLatin1String(word));
    };
    static const QString numbered = QStringLiteral("+res_resNum IS NOT NULL");
    if (at(" LIMIT ") >= 0 || at(" GROUP BY ") >= 0)
        return QString();
    if (at(" UNION ") >= 0)
        return QStringLiteral("SELECT * FROM (") + statement + QStringLiteral(") WHERE ") + numbered;
    const int order = at(" ORDER BY ");
    const int end = order < 0 ? statement.size() : order;
    const int where = at(" WHERE ");
    if (where < 0 || where > end)
        return statement.left(end) + QStringLiteral(" WHERE ") + numbered + statement.mid(end);
    const int from = where + static_cast<int>(qstrlen(" WHERE "));
    return statement.left(from) + numbered + QStringLiteral(" AND (") + statement.mid(from, end - from)
           + QLatin1Char(')') + statement.mid(end);
}

} // namespace

ResultRowMakerThread::ResultRowMakerThread(const int& selectionKind, ProfileResultTreeModel* model,
                                           const QList<QVariant>& selection, QObject* parent)
    : QThread(parent),
      m_heldWatch(kResultRowMakerThreadUnit),
      m_iSelectionKind(selectionKind),
      m_selection(selection),
      m_model(model)
{
    resultRowMakerThreadRegisterTypes();
    m_heldWatch.setTell([this](bool held, quint64 token) { emit sg_fileHeld(held, token); });
    // A wait for another connection's lock ends at its next look once the load is stopped (stopLoading, the end of
    // the thread), replaced by a later request, or given up by its sink's owner: the owner that waits for the
    // thread never waits for another program.
    m_heldWatch.setStopped([this] { return loadGivenUp(); });
    // The stored results are read back through the process's serialisers.
    SerializerFactory::ensureInstance();
    ThreadJoin::markEnd(*this);
    if (QCoreApplication::instance() != nullptr)
        m_bDeveloperMode = hasDeveloperOption(QCoreApplication::arguments());
}

ResultRowMakerThread::~ResultRowMakerThread()
{
    APP_DEBUG(kResultRowMakerThreadUnit, QString());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
        m_bHasRequest = false;
        ++m_token;
        m_bStop = true;
    }
    m_wake.notify_all();
    // The load in hand ends after its current row; the loop then lets its statements go before the thread
    // ends, and Datas takes the thread's connection back.
    ThreadJoin::join(*this);
    m_bRunning = false;
}

bool ResultRowMakerThread::hasDeveloperOption(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("-dev"), Qt::CaseSensitive);
}

bool ResultRowMakerThread::convertAsALoad(const QSqlDatabase& database)
{
    m_iLoopSelectionKind = m_iSelectionKind;
    m_loopSelection = m_selection;
    m_psetCache.clear();
    m_usedPsets.clear();
    m_sDatabaseFile = database.databaseName();
    m_pPsetQuery.reset(new QSqlQuery(database));
    m_pPsetQuery->setForwardOnly(true);
    if (m_pPsetQuery->prepare(QString::fromLatin1(kResultRowMakerThreadPsetStatement)))
        return true;
    m_pPsetQuery.reset();
    return false;
}

void ResultRowMakerThread::setDeveloperMode(bool developerMode)
{
    m_bDeveloperMode = developerMode;
}

void ResultRowMakerThread::setPageSize(const int& pageSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iPageSize = pageSize;
    // Not counted: the count stands for one page, of the new size.
    if (m_bQuerySet && !m_bCountKnown) {
        m_iRecordCount = pageSize;
        if (!m_bHasRequest && m_loadingMode.mode == RowLoadingMode::MODE_FIRST_PAGE)
            m_loadingMode = firstPage(pageSize);
    }
}

void ResultRowMakerThread::setRowCheck(const RowCheck& check)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rowCheck = check;
}

void ResultRowMakerThread::setResultScan(bool resultScan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bResultScan = resultScan;
    ++m_resultScanVersion;
}

bool ResultRowMakerThread::isResultScan() const
{
    return m_bResultScan;
}

int ResultRowMakerThread::recordCount() const
{
    return m_iRecordCount;
}

bool ResultRowMakerThread::isAllLoaded() const
{
    return m_bAllIsLoaded;
}

bool ResultRowMakerThread::isStopRequested() const
{
    return m_bStop;
}

bool ResultRowMakerThread::isLoading() const
{
    return m_bRunning;
}

quint64 ResultRowMakerThread::currentToken() const
{
    return m_token;
}

bool ResultRowMakerThread::isCurrentCount(quint64 token) const
{
    return token > m_countFloor && token <= m_token;
}

ResultRowMakerThread::QueryCopy ResultRowMakerThread::queryCopy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QueryCopy copy;
    copy.statement = m_sStatement;
    copy.binds = m_binds;
    copy.selectionKind = m_iSelectionKind;
    copy.selection = m_selection;
    copy.rowCheck = m_rowCheck;
    copy.recordCount = m_bCountKnown ? m_iRecordCount.load() : -1;
    copy.countStatement = m_sCountStatement;
    copy.countBinds = m_countBinds;
    return copy;
}

void ResultRowMakerThread::waitForLoading()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_bBusy && !m_bHasRequest; });
}

int ResultRowMakerThread::lockedPageSize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iPageSize;
}

int ResultRowMakerThread::firstPageRows(int recordCount) const
{
    return std::min(recordCount, m_iPageSize);
}

RowLoadingMode ResultRowMakerThread::firstPage(int recordCount) const
{
    return RowLoadingMode(RowLoadingMode::MODE_FIRST_PAGE, firstPageRows(recordCount), 0, 0, 0);
}

void ResultRowMakerThread::takeStatement(QSqlQuery* query, QString& statement, Binds& binds) const
{
    statement.clear();
    binds.clear();
    if (query == nullptr)
        return;
    // The caller's query is read on the caller's thread; the loop prepares the text on its own connection.
    statement = query->lastQuery();
    binds = query->boundValues();
}

void ResultRowMakerThread::installQuery(const QString& statement, const Binds& binds, const int& recordCount)
{
    // Under m_mutex.
    m_sStatement = statement;
    m_binds = binds;
    m_sCountStatement.clear();
    m_countBinds.clear();
    ++m_statementVersion;
    ++m_freshVersion;
    m_bQuerySet = true;
    m_bAllIsLoaded = false;
    m_iRecordCount = recordCount;
    m_bCountKnown = true;
    m_loadingMode = firstPage(recordCount);
    // Whatever was requested for the previous query is void, and so is its count.
    m_bHasRequest = false;
    m_countFloor = ++m_token;
}

void ResultRowMakerThread::installCountedQuery(QSqlQuery* query, QSqlQuery* countQuery)
{
    QString statement;
    Binds binds;
    takeStatement(query, statement, binds);
    QString countStatement;
    Binds countBinds;
    takeStatement(countQuery, countStatement, countBinds);
    std::lock_guard<std::mutex> lock(m_mutex);
    installCountedQuery(statement, binds, countStatement, countBinds);
}

void ResultRowMakerThread::installCountedQuery(const QString& statement, const Binds& binds,
                                               const QString& countStatement, const Binds& countBinds)
{
    // Under m_mutex. Until the loop has counted, the first page is a full page and the count is that of one page.
    installQuery(statement, binds, m_iPageSize);
    m_sCountStatement = countStatement;
    m_countBinds = countBinds;
    m_bCountKnown = false;
}

quint64 ResultRowMakerThread::setQuery(QSqlQuery* query, const int& selectionKind, const QList<QVariant>& selection,
                                       const int& recordCount)
{
    QString statement;
    Binds binds;
    takeStatement(query, statement, binds);
    return setQuery(statement, binds, selectionKind, selection, recordCount);
}

quint64 ResultRowMakerThread::setQuery(const QString& statement, const Binds& binds, const int& selectionKind,
                                       const QList<QVariant>& selection, const int& recordCount)
{
    stopLoading();
    quint64 token = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_selection = selection;
        m_iSelectionKind = selectionKind;
        installQuery(statement, binds, recordCount);
        token = m_token;
    }
    m_bRunning = false;
    emit clearModel();
    return token;
}

quint64 ResultRowMakerThread::setQuery(const QString& statement, const Binds& binds, const int& selectionKind,
                                       const QList<QVariant>& selection, const QString& countStatement,
                                       const Binds& countBinds)
{
    stopLoading();
    quint64 token = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_selection = selection;
        m_iSelectionKind = selectionKind;
        installCountedQuery(statement, binds, countStatement, countBinds);
        token = m_token;
    }
    m_bRunning = false;
    emit clearModel();
    return token;
}

quint64 ResultRowMakerThread::resetQuery(QSqlQuery* query, const int& recordCount)
{
    QString statement;
    Binds binds;
    takeStatement(query, statement, binds);
    quint64 token = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        installQuery(statement, binds, recordCount);
        token = m_token;
    }
    emit clearModel();
    return token;
}

quint64 ResultRowMakerThread::resetQuery(QSqlQuery* query, QSqlQuery* countQuery)
{
    installCountedQuery(query, countQuery);
    const quint64 token = currentToken();
    emit clearModel();
    return token;
}

void ResultRowMakerThread::startLoop()
{
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bStarted && !m_bQuit) {
            m_bStarted = true;
            start = true;
        }
    }
    if (start)
        QThread::start(QThread::InheritPriority);
}

quint64 ResultRowMakerThread::request(const RowLoadingMode& loadMode)
{
    quint64 token = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The latest request wins: a load in hand sees the new token and ends after its current row.
        m_loadingMode = loadMode;
        token = ++m_token;
        m_bHasRequest = true;
        m_bStop = false;
        m_bRunning = true;
    }
    m_wake.notify_all();
    startLoop();
    return token;
}

quint64 ResultRowMakerThread::startFrom(RowLoadingMode loadMode)
{
    return request(loadMode);
}

quint64 ResultRowMakerThread::restart()
{
    RowLoadingMode mode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bQuerySet)
            return m_token;
        m_bAllIsLoaded = false;
        ++m_rewindVersion;
        ++m_freshVersion;
        mode = firstPage(m_iRecordCount);
    }
    emit clearModel();
    return request(mode);
}

quint64 ResultRowMakerThread::startWithQueryExec(QSqlQuery* query, int iRecordCount)
{
    QString statement;
    Binds binds;
    takeStatement(query, statement, binds);
    RowLoadingMode mode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        installQuery(statement, binds, iRecordCount);
        mode = m_loadingMode;
    }
    return request(mode);
}

quint64 ResultRowMakerThread::startWithQueryExec(QSqlQuery* query, QSqlQuery* countQuery)
{
    installCountedQuery(query, countQuery);
    RowLoadingMode mode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        mode = m_loadingMode;
    }
    return request(mode);
}

quint64 ResultRowMakerThread::loadNext()
{
    APP_DEBUG(kResultRowMakerThreadUnit, QString());
    RowLoadingMode mode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        mode = m_loadingMode;
    }
    return request(mode);
}

quint64 ResultRowMakerThread::loadAll(const bool& inThread)
{
    APP_DEBUG(kResultRowMakerThreadUnit, QString());
    // The rows are always read on this thread's own connection: a load "in the caller's thread" is the same
    // request, waited for.
    const quint64 token = loadNext();
    if (!inThread)
        waitForLoading();
    return token;
}

void ResultRowMakerThread::stopLoading()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_bHasRequest = false;
        // A count sent before the stop is dropped too.
        m_countFloor = ++m_token;
    }
    m_bRunning = false;
    waitForLoading();
    emit sg_aborted();
    m_bRunning = false;
    m_bResultScan = false;
}

// ---- The loop ----

void ResultRowMakerThread::run()
{
    // A reader into a sink reads every row in pages, and a writer beside it commits between them: the next page
    // waits for that commit, looking at the lock often (as long as the connections' busy time-out), so that a page
    // starts as soon as the commit ends. The other loads wait as the busy time-out would. Either way each look at a
    // lock is watched, so that a long wait for another program is told, from the opening of the connection on.
    m_heldWatch.setLookingOften(static_cast<bool>(m_resultSink));
    m_heldWatch.watchOpenings();
    for (;;) {
        Load load;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bQuit || m_bHasRequest; });
            if (m_bQuit)
                break;
            m_bHasRequest = false;
            m_bBusy = true;
            load.token = m_token;
            load.loadMode = m_loadingMode;
            load.statement = m_sStatement;
            load.binds = m_binds;
            load.statementVersion = m_statementVersion;
            load.countStatement = m_sCountStatement;
            load.countBinds = m_countBinds;
            load.rewindVersion = m_rewindVersion;
            load.freshVersion = m_freshVersion;
            load.selectionKind = m_iSelectionKind;
            load.selection = m_selection;
            load.rowCheck = m_rowCheck;
            load.resultScan = m_bResultScan;
            load.resultScanVersion = m_resultScanVersion;
        }
        m_loopToken = load.token;
        m_heldWatch.begin(load.token, Datas::getInstance()->getDatabaseLocation());
        runLoad(load);
        parkQuery();
        m_heldWatch.end();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bBusy = false;
            // Idle unless a request came meanwhile (a load cancelled by a new query without a new request
            // ends idle too).
            if (!m_bHasRequest) {
                m_bRunning = false;
                m_idle.notify_all();
            }
        }
    }
    HeldLockWatch::stopWatchingOpenings();
    // Before the thread ends (and Datas closes its connection): the statements of the connection go first.
    dropStatements();
    m_psetCache.clear();
    m_usedPsets.clear();
    m_controllerRecord.reset();
    m_handedControllers.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bBusy = false;
    m_idle.notify_all();
}

bool ResultRowMakerThread::loadGivenUp() const
{
    return m_bStop || m_loopToken != m_token || (m_sinkStopped && m_sinkStopped());
}

bool ResultRowMakerThread::waitStopped() const
{
    return m_heldWatch.waitStopped();
}

void ResultRowMakerThread::tellFailed(const QSqlQuery& query) const
{
    if (!waitStopped())
        APP_CRITICAL(kResultRowMakerThreadUnit,
                     QStringLiteral("SQL Error ") + query.lastQuery() + QStringLiteral(" ") + query.lastError().text());
}

bool ResultRowMakerThread::cancelled(const Load& load) const
{
    return m_bStop || load.fileChanged || load.token != m_token;
}

void ResultRowMakerThread::dropStatements()
{
    m_pQuery.reset();
    m_pPsetQuery.reset();
    m_pResultQuery.reset();
    m_pResultAtRowQuery.reset();
    m_sConnectionName.clear();
    m_roadsKnown.clear();
    m_bRestToPrepare = false;
    m_loopStatementVersion = 0;
    m_bQueryParked = false;
    m_pRowPages.reset();
    m_pRowPagesAfter.reset();
    m_iRowBase = 0;
    m_sOffsetBase.clear();
    m_bParkedRowKept = false;
}

bool ResultRowMakerThread::prepareStatements(Load& load, bool fromTheEnd)
{
    // A load asked for before any row query was set reads nothing.
    if (load.statement.isEmpty())
        return false;
    Datas* datas = Datas::getInstance();
    const QString file = datas->getDatabaseLocation();
    // Another file was loaded: the statements of the old connection go before Datas replaces it.
    if (file != m_sDatabaseFile)
        dropStatements();
    QSqlDatabase* database = datas->getDataBase();
    if (database == nullptr || !database->isOpen()) {
        APP_WARNING(kResultRowMakerThreadUnit, QStringLiteral("No results database"));
        dropStatements();
        return false;
    }
    if (database->connectionName() != m_sConnectionName)
        dropStatements();
    if (!m_pResultQuery) {
        // The connection waits for a lock as the loop set it (run), also where Datas opened it before.
        GenericDataBase::watchLockWaits(*database, m_heldWatch.lockWaits());
        m_pResultQuery.reset(new QSqlQuery(*database));
        m_pResultAtRowQuery.reset(new QSqlQuery(*database));
        m_pPsetQuery.reset(new QSqlQuery(*database));
        m_pResultQuery->setForwardOnly(true);
        m_pResultAtRowQuery->setForwardOnly(true);
        m_pPsetQuery->setForwardOnly(true);
        if (!m_pResultQuery->prepare(storedResultStatement())
            || !m_pResultAtRowQuery->prepare(storedResultAtRowStatement())
            || !m_pPsetQuery->prepare(QString::fromLatin1(kResultRowMakerThreadPsetStatement))) {
            // A wait for a held file that the stop ended is no fault of the file.
            if (!loadGivenUp())
                APP_CRITICAL(kResultRowMakerThreadUnit, QStringLiteral("SQL Error ") + m_pResultQuery->lastQuery()
                                                            + QStringLiteral(" ") + m_pResultQuery->lastError().text()
                                                            + QStringLiteral(" ")
                                                            + m_pResultAtRowQuery->lastError().text()
                                                            + QStringLiteral(" ") + m_pPsetQuery->lastError().text());
            dropStatements();
            return false;
        }
        m_sConnectionName = database->connectionName();
        m_sDatabaseFile = file;
        ++m_iMarkupPreparations;
        // A new connection: the PSet records of the old file may not be this file's.
        m_psetCache.clear();
        if (m_connectionHook)
            m_connectionHook(*database);
    }
    if (m_loopFreshVersion != load.freshVersion) {
        m_loopFreshVersion = load.freshVersion;
        m_psetCache.clear();
        m_controllerRecord.reset();
    }
    if (!m_pQuery || m_loopStatementVersion != load.statementVersion) {
        m_loopStatementVersion = load.statementVersion;
        m_loopRewindVersion = load.rewindVersion;
        m_pQuery.reset(new QSqlQuery(*database));
        // A query whose results go to a sink is read once from its start: forward only, so that the rows read
        // are not kept (a query that can be positioned keeps every row it has read).
        if (m_resultSink)
            m_pQuery->setForwardOnly(true);
        m_bQueryParked = false;
        m_countedOut.clear();
        m_countedNotShown.clear();
        m_noResultRows.clear();
        m_noNumberRows.clear();
        m_pageOfResult.clear();
        // A count handed over with the query was taken just before it.
        m_iCountDataVersion = m_bCountKnown ? dataVersion(database) : -1;
        // A window that few results fall in is searched on its index (TimeWindowChoice); the rows are the same, and
        // the last pages are read from the end of the same text, but for a window of days walked along the order
        // from the end the list starts at (its last pages are read from the end of the window searched) and a spindle's or a
        // tool's rows in the order of the days, whose road is chosen for each end.
        const int pageSize = lockedPageSize();
        m_sBuiltStatement = load.statement;
        m_sLoopStatement = TimeWindowChoice::forwardStatementFor(*database, load.statement, load.binds, pageSize,
                                                                 &m_roadsKnown);
        m_sForwardStatement = m_sLoopStatement;
        // As the file's indexes let it run (NamedIndexes): the same rows. The end's road waits for the first page
        // (prepareTheRest).
        m_sLoopStatement = NamedIndexes::runnable(*database, m_sLoopStatement, load.statement);
        m_sEndStatement.clear();
        m_bRestToPrepare = true;
        // A query whose results go to a sink is read in pages, each after the last row of the one before, so
        // that the file's shared lock is let go between them (see loadAllRowsInPages).
        m_pages.reset();
        qint64 rowIdBound = -1;
        if (m_resultSink) {
            // Every row is read: a road that only finds the first rows sooner (a place's merge of its controllers'
            // rows) gives way to the statement as built where that can be read in pages.
            const KeysetPages road(m_sLoopStatement);
            if ((!road.isPaged() || road.isMerge()) && KeysetPages(load.statement).isPaged())
                m_sLoopStatement = NamedIndexes::runnable(*database, load.statement);
            m_pages.reset(new KeysetPages(m_sLoopStatement));
            if (m_pages->isPaged() && !resultRowMakerThreadRowsMayRepeat(m_heldWatch, *database, m_sLoopStatement)) {
                rowIdBound = highestResultRowId(database);
                m_pages->setRowIdBound(rowIdBound);
            } else {
                m_pages.reset();
            }
        }
        // A page's statement that would sort (an order no index gives) holds the file through its sort: its rows are
        // gathered and sorted apart instead (SortedPages).
        m_pSortedPages.reset();
        if (m_pages && !m_pages->isMerge())
            m_pSortedPages = SortedPages::make(*database, m_sLoopStatement, m_pages->statement(), pageBinds(load),
                                               rowIdBound);
        // Read in pages, each row carries its stored result, as one statement reads it: no read of its own a row
        // (the sorted road reads the stored results of a part at once, its gathered rows kept small).
        m_iStoredMarkupAt = -1;
        if (m_pages && !m_pSortedPages && !m_pages->isMerge()) {
            const QString carried = carryingStoredResults(m_sLoopStatement);
            if (!carried.isEmpty()) {
                m_pages.reset(new KeysetPages(carried));
                m_pages->setRowIdBound(rowIdBound);
            }
        }
        // A page statement read as it is that still sorts (one the sorted road does not take) holds the file
        // through its sort at each page: its pages last longer (loadAllRowsInPages).
        m_bPageSorts = m_pages && !m_pSortedPages
                       && SortedPages::sorts(*database, m_pages->statement(), pageBinds(load));
        // The list's next page goes on after the row shown last instead of reading every row before it again.
        m_pRowPages.reset();
        m_pRowPagesAfter.reset();
        m_pRowPagesBefore.reset();
        m_bRowPagesSort = false;
        m_bRowPagesSortKnown = true;
        m_bRowPagesKeyedForm = false;
        m_bRowPagesKeyedMerge = false;
        m_sEndKeyedFor.clear();
        m_iFirstReadAt = -1;
        m_iFirstReadVersion = -1;
        m_iRowBase = 0;
        m_sOffsetBase.clear();
        m_bParkedRowKept = false;
        m_loopBinds = load.binds;
        // A statement of distinct rows keeps running again: the order's values beside its columns could part rows
        // it gives as one.
        if (!m_resultSink && !m_sLoopStatement.startsWith(QLatin1String("SELECT DISTINCT "))) {
            m_pRowPages.reset(new KeysetPages(m_sLoopStatement));
            if (!m_pRowPages->isPaged() || resultRowMakerThreadRowsMayRepeat(m_heldWatch, *database, m_sLoopStatement))
                m_pRowPages.reset();
            // A merge's pages sort is looked up by rowPagesSort: before its first page where its keys alone can be
            // sorted (that page's road depends on it), else once its first page is handed over.
            m_sRowPagesFirst = m_pRowPages ? m_pRowPages->statement() : QString();
            m_bRowPagesSortKnown = !m_pRowPages || !m_pRowPages->isMerge();
            m_bRowPagesKeyedForm = !m_bRowPagesSortKnown && resultRowMakerThreadKeyedForm(*database, m_sRowPagesFirst);
            m_bRowPagesSort = m_pRowPages && m_bRowPagesSortKnown
                              && SortedPages::sorts(*database, m_sRowPagesFirst, m_loopBinds);
        }
        // A place's window of days walked on its units' and types' ranges of the index, whose walk steps into each
        // arm one after the other to its first row: where that takes longer than a walk of a file in memory does
        // (FirstRowsAhead::kAfter), each arm's first rows are read ahead at once, on read-only connections of their
        // own, while it runs, so that it finds their pages in the system's cache (its rows are its own); the reads
        // ahead stop once it has stepped to its first row.
        // Once every arm is read ahead, a walk that has not stepped to its first row goes again with each arm
        // bounded where the reads found its first row (FirstRowsAhead::walk): the same rows, without stepping over
        // the results before them again.
        m_bQueryBounded = false;
        bool done = false;
        if (m_pages) {
            // The sorted road runs statements of its own: the page's statement is not run (it would sort).
            done = m_pSortedPages || execPage(load);
        } else {
            FirstRowsAhead ahead;
            // A merge whose arms sort their rows has its keys alone sorted from its first page on: its arms read only
            // their index, none of their rows read ahead.
            const bool keyedMerge = m_bRowPagesKeyedForm && rowPagesSort() && m_bRowPagesKeyedMerge;
            const TimeWindowChoice::CountParts arms = !keyedMerge && !m_resultSink
                                                              && QFileInfo(database->databaseName()).isFile()
                                                              && !GenericDataBase::isInTransaction(*database)
                                                          ? TimeWindowChoice::rowsAhead(*database, m_sLoopStatement,
                                                                                        load.statement, load.binds,
                                                                                        pageSize)
                                                          : TimeWindowChoice::CountParts();
            const RowLoadingMode& mode = load.loadMode;
            if (arms.text.isEmpty() && sortsFromFirstRow()) {
                // The rows the load reads (those up to its position, then its own), the others once they are asked.
                done = runFromFirstRow(
                    static_cast<qint64>(std::max(0, mode.rowCount))
                    + (mode.mode == RowLoadingMode::MODE_INTERVAL ? std::max(0, mode.firstQueryRow + 1) : 0));
            } else {
                done = ahead.walk(
                    *database, arms, load.binds, [this, &load] { return cancelled(load); },
                    m_pRowPages ? m_pRowPages->statement() : m_sLoopStatement,
                    [this, &load](const QString& text) { return execRowQuery(text, load.binds); });
                m_bQueryBounded = ahead.walkedBounded();
            }
        }
        if (!done) {
            tellFailed(*m_pQuery);
            m_pQuery.reset();
            return false;
        }
    }
    load.statement = m_sLoopStatement;
    if (m_loopRewindVersion != load.rewindVersion) {
        m_loopRewindVersion = load.rewindVersion;
        if (m_bQueryParked)
            return unparkQuery(QSql::BeforeFirstRow);
        return seekQuery(QSql::BeforeFirstRow);
    } else if (m_bQueryParked) {
        // A load that positions the query itself needs it run again to its position: on from the row it stood on
        // where that lies before the position, else from its first row on.
        const RowLoadingMode& mode = load.loadMode;
        const bool positions = mode.mode == RowLoadingMode::MODE_INTERVAL
                               || (mode.mode == RowLoadingMode::MODE_ALL && mode.firstQueryRow != -1);
        if (positions && !fromTheEnd)
            return unparkQuery(queryRowOf(mode.firstQueryRow));
        if (fromTheEnd)
            return true;
        // A query that stood at its end has nothing more to read: it stays parked.
        if (m_iParkedAt != QSql::AfterLastRow)
            return unparkQuery(m_iParkedAt);
    }
    return true;
}

bool ResultRowMakerThread::execRowQuery(const QString& statement, const Binds& binds)
{
    return !waitStopped() && m_pQuery->prepare(statement) && execPrepared(binds);
}

bool ResultRowMakerThread::execPrepared(const Binds& binds)
{
    // A load whose wait a stop ended tries no other statement: it would only fail the same way.
    if (waitStopped())
        return false;
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
        m_pQuery->bindValue(it.key(), it.value());
    return m_pQuery->exec();
}

ResultRowMakerThread::Binds ResultRowMakerThread::rowPageBinds() const
{
    Binds binds = m_loopBinds;
    const Binds keys = m_pRowPagesAfter->binds();
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        binds.insert(it.key(), it.value());
    return binds;
}

ResultRowMakerThread::Binds ResultRowMakerThread::pageBinds(const Load& load) const
{
    Binds binds = load.binds;
    const Binds keys = m_pages->binds();
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        binds.insert(it.key(), it.value());
    return binds;
}

bool ResultRowMakerThread::execPage(const Load& load)
{
    const Binds binds = pageBinds(load);
    // The run steps to the first row: a statement that sorts has sorted by then.
    QElapsedTimer run;
    run.start();
    const bool done = execRowQuery(m_pages->statement(), binds);
    m_iPageRunMs = run.elapsed();
    return done;
}

QString ResultRowMakerThread::carryingStoredResults(const QString& statement)
{
    // The result's row by its table's own name (its row id read as res_rowid): a statement of distinct rows is left
    // as it is (the stored values would be compared).
    static const QString select = QStringLiteral("SELECT ");
    if (!statement.startsWith(select) || statement.startsWith(QLatin1String("SELECT DISTINCT "))
        || !statement.contains(QLatin1String("Result_table.rowid AS res_rowid")))
        return QString();
    return select
           + QStringLiteral("CASE WHEN length(Result_table.res_markup) <= %1 THEN Result_table.res_markup END AS %2,")
                 .arg(kMaxStoredResultBytes)
                 .arg(QLatin1String(kResultRowMakerThreadStoredColumn))
           + statement.mid(select.size());
}

qint64 ResultRowMakerThread::highestResultRowId(QSqlDatabase* database)
{
    QSqlQuery query(*database);
    query.setForwardOnly(true);
    // An empty table, or a read that fails (the page's statement then fails too): no bound.
    if (!query.exec(QStringLiteral("SELECT max(rowid) FROM Result_table")) || !query.next() || query.value(0).isNull())
        return -1;
    return query.value(0).toLongLong();
}

void ResultRowMakerThread::parkQuery()
{
    // Between loads the row query's read is ended: an unfinished read holds the file's shared lock, under
    // which no other connection (the storage of new results) can commit. Its position is kept.
    // The order's values of the row it stands on are kept, so that the next read goes on after that row.
    if (!m_pQuery || !m_pQuery->isActive())
        return;
    const int at = m_pQuery->at();
    if (at >= 0 && m_pRowPages) {
        m_parkedRow = m_pQuery->record();
        m_bParkedRowKept = true;
    } else if (at == QSql::BeforeFirstRow && m_iRowBase > 0 && m_pRowPagesAfter) {
        // Before the first row of a statement that goes on after a row, the query stands on that row still (each
        // road that runs one keeps it as the parked row).
        m_bParkedRowKept = true;
    } else {
        // Before the first row of one run from a row far on (OFFSET), on a row it never read.
        m_bParkedRowKept = false;
    }
    m_iParkedAt = queryAt();
    m_iParkedVersion = m_iPositionsVersion;
    m_pQuery->finish();
    m_bQueryParked = true;
}

QString ResultRowMakerThread::rowQueryStatement() const
{
    return m_pQuery ? m_pQuery->lastQuery() : QString();
}

int ResultRowMakerThread::queryAt() const
{
    const int at = m_pQuery->at();
    if (at >= 0)
        return m_iRowBase + at;
    return at == QSql::BeforeFirstRow ? m_iRowBase - 1 : at;
}

bool ResultRowMakerThread::unparkQuery(int position)
{
    m_bQueryParked = false;
    const int from = m_iParkedAt;
    // Past the row the query stood on, its position counts the rows as they were when it was read: after another
    // connection's commit (rows removed or stored before it) the rows after it are no longer at the positions that
    // count on from it, and the row at position is found as the file is now. The page right after it goes on after it.
    const auto positionsHold = [&] {
        if (position == from)
            return true;
        const qint64 version = dataVersion(Datas::getInstance()->getDataBase());
        return version >= 0 && version == m_iParkedVersion;
    };
    const bool onFromRow = m_pRowPages && m_bParkedRowKept && from >= 0 && position >= from && positionsHold();
    // Each road below prepares a statement of its own but a run again of the one prepared.
    const bool bounded = m_bQueryBounded;
    m_bQueryBounded = false;
    bool done = false;
    m_pRowPagesAfter.reset();
    // Far on: the row at position found by its offset on its keys alone (in a statement that sorts, the keys alone
    // sorted), instead of the rows after the one the query stood on read (or sorted) up to it and then, in a statement
    // that sorts, every row after it (seekQuery).
    const bool farOn = onFromRow
                       && resultRowMakerThreadFarOn(static_cast<qint64>(position) - from, from + 1, lockedPageSize());
    if (farOn && runFarQueryAt(position, done)) {
        // Read on after it.
    } else if (onFromRow) {
        // The rows after the one the query stood on: their statement bounds the order from that row's values on.
        m_iPositionsVersion = m_iParkedVersion;
        m_pRowPagesAfter.reset(new KeysetPages(*m_pRowPages));
        m_pRowPagesAfter->take(m_parkedRow);
        done = execRowPage(rowsThrough(position - static_cast<qint64>(from)));
        m_iRowBase = from + 1;
    } else if (runQueryBefore(position, done)) {
        // Read upwards from the first row the last load read.
    } else if (runFarQueryAt(position, done)) {
        // A row far on: found by its OFFSET on its keys alone.
    } else if (sortsFromFirstRow()) {
        // A statement that sorts, from its first row: for the rows through the position and two pages.
        done = runFromFirstRow(static_cast<qint64>(std::max(position, -1)) + 1);
    } else if (m_pRowPages && m_iRowBase != 0) {
        done = execRowQuery(m_pRowPages->statement(), m_loopBinds);
        m_iRowBase = 0;
    } else if (bounded) {
        // The bounds of a walk's arms held for the file as it was then: the walk as it is written.
        done = execRowQuery(m_pRowPages ? m_pRowPages->statement() : m_sLoopStatement, m_loopBinds);
        m_iRowBase = 0;
    } else if (!m_sOffsetBase.isEmpty()) {
        // Run from a row far on before: from its first row again.
        done = execRowQuery(m_sOffsetBase, m_loopBinds);
        m_iRowBase = 0;
    } else {
        done = !waitStopped() && m_pQuery->exec();
        m_iRowBase = 0;
    }
    m_sOffsetBase.clear();
    if (!done) {
        tellFailed(*m_pQuery);
        m_pQuery.reset();
        return false;
    }
    if (position - m_iRowBase >= 0)
        seekQuery(position);
    return true;
}

bool ResultRowMakerThread::runQueryBefore(int position, bool& done)
{
    // Rows from the first one read up to position (a previous page, a page chosen some pages back, and rows that show
    // no result among them), where they are at most two pages or fewer than the rows a run from the first row passes
    // to stand on position; any farther is read from the first row on. Only while no other connection has committed
    // since that row was read: the rows above it are then still those the positions count.
    const qint64 rows = static_cast<qint64>(m_iFirstReadAt) - position;
    const qint64 near = 2 * static_cast<qint64>(std::max(1, lockedPageSize()));
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    prepareTheRest();
    // Rows without a number among those above would take places there that no result takes: where the file holds
    // one, the row at position is found among the numbered rows (runFarQueryAt), or from the first row on.
    if (!m_pRowPagesBefore || position < 0 || rows < 1 || (rows > near && rows > position)
        || m_firstReadRow.indexOf(QStringLiteral("rowPageKey0")) < 0 || database == nullptr || !database->isOpen()
        || m_iFirstReadVersion < 0 || dataVersion(database) != m_iFirstReadVersion
        || resultRowMakerThreadNumbersMayLack(*database))
        return false;
    KeysetPages before(*m_pRowPagesBefore);
    before.take(m_firstReadRow);
    // Read apart, ended before the row query runs: the row query keeps its statement where this fails.
    const auto runUp = [&](QSqlQuery& up, const QString& statement, qint64 limit, qint64 offset, const Binds& more) {
        if (waitStopped())
            return false;
        up.setForwardOnly(true);
        // A statement that sorts keeps the keys of its rows alone (KeyedPage).
        if (!resultRowMakerThreadPreparePage(m_heldWatch, database, up, statement, limit, offset, rowPagesSort()))
            return false;
        Binds binds = m_loopBinds;
        const Binds keys = before.binds();
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            binds.insert(it.key(), it.value());
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            binds.insert(it.key(), it.value());
        for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
            up.bindValue(it.key(), it.value());
        return up.exec();
    };
    QSqlRecord last;
    qint64 read = 0;
    bool more = true;
    // A statement that sorts reads the rows above at once, upwards, the keys alone sorted (KeyedPage): the page's rows
    // are then those, looked up by their row ids, not the rows after the row at position sorted again.
    // (As many as a walk of the numbers reads at most: farther, the row at position is found by its OFFSET.)
    const bool readAbove = rowPagesSort() && rows <= NumberWalkPage::kMostRows
                           && m_firstReadRow.indexOf(QStringLiteral("res_rowid")) >= 0;
    QList<qint64> above;
    while (more && read < rows) {
        // The row at position at once, the statement passing over the rows after it: in the order of the numbers
        // where a statement that sorts finds it among the results that follow the first row on their index
        // (NumberWalkPage), else by the statement itself.
        const qint64 offset = rows - read - 1;
        Binds walkBinds;
        const QString walked = read == 0 && rowPagesSort()
                                   ? NumberWalkPage::statement(before.statement(), m_firstReadRow, rows, walkBinds)
                                   : QString();
        if (!walked.isEmpty()) {
            QSqlQuery up(*database);
            if (runUp(up, walked, 1, offset, walkBinds) && up.next()) {
                last = up.record();
                read = rows;
                break;
            }
        }
        if (!readAbove) {
            QSqlQuery up(*database);
            const bool ran = runUp(up, before.statement(), 1, offset, Binds());
            if (ran && up.next()) {
                last = up.record();
                read = rows;
                break;
            }
            if (!ran || up.lastError().isValid()) {
                if (!waitStopped())
                    APP_WARNING(kResultRowMakerThreadUnit,
                                QStringLiteral("The row statement cannot be read upwards: ") + up.lastError().text());
                return false;
            }
        }
        // The statement holds fewer: its rows one by one, so that the next one goes on after its last.
        QSqlQuery up(*database);
        bool ran = runUp(up, before.statement(), rows - read, 0, Binds());
        while (ran && read < rows && up.next()) {
            last = up.record();
            // A row met twice: the file changed under the read.
            if (!before.take(last))
                return false;
            above << last.value(QStringLiteral("res_rowid")).toLongLong();
            ++read;
        }
        if (!ran || up.lastError().isValid()) {
            if (!waitStopped())
                APP_WARNING(kResultRowMakerThreadUnit,
                            QStringLiteral("The row statement cannot be read upwards: ") + up.lastError().text());
            return false;
        }
        // Going down, the rows whose first order value is empty follow the others in a statement of their own.
        more = read < rows && before.turnToEmptyFirstKeys();
    }
    // Fewer rows above than positions, or a commit of another connection during the reads: the positions are read
    // from the first row.
    if (read < rows || dataVersion(database) != m_iFirstReadVersion)
        return false;
    m_pRowPagesAfter.reset(new KeysetPages(*m_pRowPages));
    m_pRowPagesAfter->take(last);
    m_parkedRow = last;
    // The row at position stands before the rows asked for.
    if (above.size() == rows)
        above.removeLast();
    done = above.size() == rows - 1 && !above.isEmpty() ? execRowPageAmong(above) : execRowPage(rowsThrough(0));
    m_iRowBase = position + 1;
    return true;
}

QString ResultRowMakerThread::farRowStatement(QSqlDatabase& database, bool& sorts)
{
    sorts = rowPagesSort();
    if (sorts)
        return m_pRowPages->statement();
    // The statement as built, where the row query runs it or a road of it that reads no fewer rows before a far one:
    // a place's merge of its controllers' rows, or a spindle's or tool's tool rows led by the results in the order of
    // the days where no window of days or of dates and times bounds them (the road would walk the window alone, where
    // every tool row's keys would be sorted). The same rows in the same order, each row found on it taken by the road's
    // pages after it. Only where its rows are one a row id, and, where it sorts, where its keys alone are sorted
    // (KeyedPage): a sort of its whole rows is no quicker than the road.
    using Factory = ResultToolRowHybridFilterFactory;
    const QString& road = m_sForwardStatement;
    bool roadOfBuilt = road == m_sBuiltStatement;
    if (!roadOfBuilt && road == Factory::datesLed(m_sBuiltStatement)) {
        static const QRegularExpression window(QStringLiteral(":(Begin|End)Date(Time)?\\b"));
        roadOfBuilt = !m_sBuiltStatement.contains(window);
    } else if (!roadOfBuilt && road.contains(QLatin1String(" UNION ALL "))) {
        // The controllers of the merge's arms, in its order.
        QList<qlonglong> controllers;
        static const QLatin1String arm(" AND res_cUniqueIdentifier=");
        for (const QString& part :
             road.left(road.lastIndexOf(QLatin1String(" ORDER BY "))).split(QStringLiteral(" UNION ALL "))) {
            bool ok = false;
            controllers << part.mid(part.lastIndexOf(arm) + arm.size()).toLongLong(&ok);
            if (!ok || part.lastIndexOf(arm) < 0)
                return QString();
        }
        roadOfBuilt = road == Factory::placeMerged(m_sBuiltStatement, controllers);
    }
    const QString built = NamedIndexes::runnable(database, m_sBuiltStatement);
    const KeysetPages pages(built);
    if (!roadOfBuilt || !pages.isPaged() || pages.isMerge() || KeyedPage::rowsMayRepeat(database, built))
        return QString();
    sorts = SortedPages::sorts(database, pages.statement(), m_loopBinds);
    if (sorts && KeyedPage::statement(database, pages.statement(), 1).isEmpty())
        return QString();
    return pages.statement();
}

bool ResultRowMakerThread::runFarQueryAt(int position, bool& done)
{
    // Nearer to the first row, the statement run from there is positioned on it (seekQuery).
    const qint64 pageSize = std::max(1, lockedPageSize());
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (!m_pRowPages || position < 0
        || static_cast<qint64>(position) + 1 <= kResultRowMakerThreadPagesRunFrom * pageSize || database == nullptr
        || !database->isOpen())
        return false;
    bool sorts = false;
    QString found = farRowStatement(*database, sorts);
    // Where the file holds results without a number, the row is found among the numbered rows alone: those before it
    // that no read met take no place there (the rows known before it are its place, less those without a number).
    const bool numbersMayLack = !found.isEmpty() && resultRowMakerThreadNumbersMayLack(*database);
    if (numbersMayLack)
        found = resultRowMakerThreadNumberedRows(found);
    if (found.isEmpty())
        return false;
    const qint64 offset = numbersMayLack ? numberedRowsBefore(position) : position;
    // Where the statement's keys are sorted, the rows of the page after the row come from the same sort (their row ids,
    // those of the order's last term): the row query reads them by those and goes on after the last of them as after
    // a page, instead of the rows after the row sorted (or read on the road) again.
    const int pageRows = sorts && !m_bLoadReadsAll ? rowsThrough(0) : 0;
    QList<qint64> pageIds;
    // Positions count the rows as they are now: the row is read and the statement run after it with no commit of
    // another connection between.
    const qint64 version = dataVersion(database);
    QSqlRecord row;
    {
        QSqlQuery at(*database);
        at.setForwardOnly(true);
        bool ran = !waitStopped()
                   && resultRowMakerThreadPreparePage(m_heldWatch, database, at, found, 1 + pageRows, offset, sorts);
        for (auto it = m_loopBinds.constBegin(); ran && it != m_loopBinds.constEnd(); ++it)
            at.bindValue(it.key(), it.value());
        ran = ran && at.exec();
        if (!ran || !at.next()) {
            if ((!ran || at.lastError().isValid()) && !waitStopped())
                APP_WARNING(kResultRowMakerThreadUnit,
                            QStringLiteral("The row statement cannot run from a row on: ") + at.lastError().text());
            return false;
        }
        row = at.record();
        int last = 0;
        while (row.indexOf(QStringLiteral("rowPageKey%1").arg(last + 1)) >= 0)
            ++last;
        const QString key = QStringLiteral("rowPageKey%1").arg(last);
        while (pageIds.size() < pageRows && at.next())
            pageIds << at.value(key).toLongLong();
        // Fewer: the list ends there (the rows after it left for a statement of their own are the road's).
        if (at.lastError().isValid() || pageIds.size() < pageRows)
            pageIds.clear();
    }
    if (version < 0 || dataVersion(database) != version)
        return false;
    std::unique_ptr<KeysetPages> after(new KeysetPages(*m_pRowPages));
    if (!after->take(row))
        return false;
    m_pRowPagesAfter = std::move(after);
    m_parkedRow = row;
    const QString page = pageIds.isEmpty() ? QString() : KeyedPage::amongKeyed(*database, found, pageIds);
    if (!page.isEmpty() && !waitStopped() && m_pQuery->prepare(page)) {
        m_iRowPageRows = pageIds.size();
        done = execPrepared(m_loopBinds);
        // Another connection's commit since: the road itself after the row.
        if (done && dataVersion(database) != version)
            done = execRowPage(rowsThrough(0));
    } else {
        done = execRowPage(rowsThrough(0));
    }
    m_iRowBase = position + 1;
    forgetNoNumberRowsFrom(m_iRowBase);
    return true;
}

int ResultRowMakerThread::rowsThrough(qint64 rows)
{
    const qint64 through = std::max<qint64>(0, rows) + 2 * static_cast<qint64>(std::max(1, lockedPageSize()));
    return static_cast<int>(std::min<qint64>(through, std::numeric_limits<int>::max() / 2));
}

bool ResultRowMakerThread::execRowPage(int rows, bool walk)
{
    if (waitStopped())
        return false;
    const Binds binds = rowPageBinds();
    // Without a LIMIT the sort orders every row after the one taken before it gives the first (the rest of a day, of
    // a unit's results), with one it keeps only the rows asked for. A load of every row left reads them at once.
    m_iRowPageRows = rowPagesSort() && rows > 0 && !m_bLoadReadsAll ? rows : 0;
    QString statement = m_pRowPagesAfter->statement();
    const QString limit = QStringLiteral(" LIMIT ") + QString::number(m_iRowPageRows);
    // In the order of the numbers, the rows first looked for among the results that follow the row taken on their
    // index (NumberWalkPage): taken where they are all there, else the statement sorts.
    KeysetPages::Binds walkBinds;
    const QString walked = m_iRowPageRows > 0 && walk
                               ? NumberWalkPage::statement(statement, m_parkedRow, m_iRowPageRows, walkBinds)
                               : QString();
    if (!walked.isEmpty()) {
        Binds both = binds;
        for (auto it = walkBinds.constBegin(); it != walkBinds.constEnd(); ++it)
            both.insert(it.key(), it.value());
        if (execRowQuery(walked + limit, both) && m_pQuery->seek(m_iRowPageRows - 1)) {
            m_pQuery->seek(QSql::BeforeFirstRow);
            return true;
        }
    }
    if (m_iRowPageRows <= 0)
        return execRowQuery(statement, binds);
    // The sort keeps the keys of the rows alone; the page's rows are fetched after (KeyedPage).
    return resultRowMakerThreadPreparePage(m_heldWatch, Datas::getInstance()->getDataBase(), *m_pQuery, statement,
                                           m_iRowPageRows, 0)
           && execPrepared(binds);
}

bool ResultRowMakerThread::execRowPageAmong(const QList<qint64>& rowIds)
{
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    const QString among = m_bLoadReadsAll || database == nullptr
                              ? QString()
                              : KeyedPage::among(*database, m_pRowPagesAfter->statement(), rowIds);
    if (among.isEmpty() || !m_pQuery->prepare(among))
        return execRowPage(rowsThrough(0));
    // Read on after the last of them as after a page of as many rows.
    m_iRowPageRows = rowIds.size();
    if (m_rowsAboveHook)
        m_rowsAboveHook(rowIds);
    if (!execPrepared(rowPageBinds()))
        return false;
    // Those rows are the page only while no other connection has committed since they were read (none of them gone,
    // none come between them): else the statement itself reads on after the row at position.
    if (dataVersion(Datas::getInstance()->getDataBase()) == m_iFirstReadVersion)
        return true;
    return execRowPage(rowsThrough(0));
}

bool ResultRowMakerThread::sortsFromFirstRow() const
{
    return m_pRowPages && m_bRowPagesSort && (!m_pRowPages->isMerge() || m_bRowPagesKeyedMerge);
}

bool ResultRowMakerThread::rowPagesSort()
{
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (!m_bRowPagesSortKnown && m_pRowPages && database != nullptr && database->isOpen()
        && database->connectionName() == m_sConnectionName) {
        m_bRowPagesSortKnown = true;
        // One plan tells both: whether the arms sort their rows (wholly or in part) and whether the merge sorts.
        const SortedPages::Sorting sorting = SortedPages::sorting(*database, m_sRowPagesFirst, m_loopBinds);
        m_bRowPagesKeyedMerge = m_bRowPagesKeyedForm && sorting.rows;
        m_bRowPagesSort = m_bRowPagesKeyedMerge || sorting.whole;
    }
    return m_bRowPagesSort;
}

bool ResultRowMakerThread::endKeyedMerge(QSqlDatabase& database, const QString& reversed, const Binds& binds)
{
    if (reversed != m_sEndKeyedFor) {
        m_sEndKeyedFor = reversed;
        m_bEndKeyed = resultRowMakerThreadKeyedMerge(database, reversed, binds);
    }
    return m_bEndKeyed;
}

void ResultRowMakerThread::prepareTheRest()
{
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (!m_bRestToPrepare || database == nullptr || !database->isOpen()
        || database->connectionName() != m_sConnectionName)
        return;
    m_bRestToPrepare = false;
    ++m_iRestPreparations;
    m_sEndStatement = NamedIndexes::runnable(*database,
                                             TimeWindowChoice::endStatementFor(*database, m_sBuiltStatement,
                                                                               m_loopBinds, lockedPageSize(),
                                                                               m_sForwardStatement, 0, &m_roadsKnown),
                                             m_sBuiltStatement);
    if (!m_pRowPages)
        return;
    rowPagesSort();
    // A previous page is read upwards from the first row shown (the same rows in the reverse order).
    const QString reversed = ResultToolRowHybridFilterFactory::reversedRowStatement(m_sLoopStatement);
    if (!reversed.isEmpty()) {
        m_pRowPagesBefore.reset(new KeysetPages(reversed));
        if (!m_pRowPagesBefore->isPaged())
            m_pRowPagesBefore.reset();
    }
}

bool ResultRowMakerThread::runFromFirstRow(qint64 rows)
{
    m_iRowBase = 0;
    // No row taken yet: its statement is the one from the first row, and goes on after the last row it gives.
    m_pRowPagesAfter.reset(new KeysetPages(*m_pRowPages));
    // No walk of the numbers: it goes on after a row taken, and none is (m_parkedRow may be a row of an earlier read).
    return execRowPage(rowsThrough(rows), false);
}

bool ResultRowMakerThread::readOnIntoEmptyFirstKeys(bool& failed)
{
    failed = false;
    if (!m_pRowPagesAfter)
        return false;
    // A statement run for fewer rows than there are that gave them all goes on after its last row, for twice as
    // many (a page of rows that show no result, a seek farther on). Going down after a row, the rows whose first
    // order value is empty (last in the order) are read apart.
    const int ranFor = m_iRowPageRows;
    const int rows = m_pQuery->last() ? m_pQuery->at() + 1 : 0;
    const bool gaveAll = ranFor > 0 && rows >= ranFor;
    // A row taken before: the file changed under the read, which ends here.
    if ((gaveAll && !m_pRowPagesAfter->take(m_pQuery->record()))
        || (!gaveAll && !m_pRowPagesAfter->turnToEmptyFirstKeys())) {
        // Back past the last row, where the read ended.
        if (rows > 0)
            m_pQuery->next();
        return false;
    }
    // The statement of those goes on after the last row of this one.
    if (rows > 0)
        m_parkedRow = m_pQuery->record();
    if (!execRowPage(gaveAll && ranFor < std::numeric_limits<int>::max() / 2 ? 2 * ranFor : ranFor, gaveAll)) {
        tellFailed(*m_pQuery);
        failed = true;
        return false;
    }
    m_iRowBase += rows;
    return true;
}

bool ResultRowMakerThread::seekQuery(int position)
{
    int at = position < 0 ? static_cast<int>(QSql::BeforeFirstRow) : position;
    // A position before the statement's first row: the query is run again from its first row.
    if (at - m_iRowBase < -1) {
        m_iParkedAt = QSql::BeforeFirstRow;
        m_bParkedRowKept = false;
        if (!unparkQuery(at))
            return false;
    }
    if (at - m_iRowBase < 0) {
        m_pQuery->seek(QSql::BeforeFirstRow);
        return true;
    }
    // A row past those whose values the query can keep (its rows' values counted in an int) is never sought in it.
    const auto beyondKept = [this, at] {
        return (static_cast<qint64>(at) - m_iRowBase + 1) * std::max(1, m_pQuery->record().count())
               > std::numeric_limits<int>::max();
    };
    const int stands = m_pQuery->at();
    if (stands != QSql::AfterLastRow) {
        const qint64 ahead = static_cast<qint64>(at) - m_iRowBase - std::max(stands, -1);
        if ((resultRowMakerThreadFarOn(ahead, static_cast<qint64>(m_iRowBase) + std::max(stands, -1) + 1,
                                       lockedPageSize())
             || beyondKept())
            && !runQueryFrom(at))
            return false;
    }
    if (beyondKept()) {
        APP_WARNING(kResultRowMakerThreadUnit, QStringLiteral("The row query cannot be positioned on row %1").arg(at));
        return false;
    }
    // Forward, a row at a time: a row without a number that no read met before takes no place among the results, and
    // the row asked for (the place of a result) stands one further on.
    const int numberAt = m_pQuery->record().indexOf(QStringLiteral("res_resNum"));
    bool failed = false;
    for (;;) {
        const int stands = m_pQuery->at();
        if (numberAt >= 0 && stands != QSql::AfterLastRow && at - m_iRowBase > std::max(stands, -1)) {
            if (m_pQuery->next()) {
                if (resultRowMakerThreadNoNumber(m_pQuery->value(numberAt)) && keepNoResultRow(queryAt(), true))
                    ++at;
                continue;
            }
        } else if (m_pQuery->seek(at - m_iRowBase)) {
            break;
        }
        if (m_pQuery->lastError().isValid())
            break;
        // Past the statement's rows: on into the rows it left for a statement of their own, or at the end.
        if (!readOnIntoEmptyFirstKeys(failed))
            return !failed;
    }
    return !m_pQuery->lastError().isValid();
}

bool ResultRowMakerThread::runQueryFrom(int position)
{
    // The row before position found by its offset on its keys alone (a statement that sorts: the keys alone sorted,
    // KeyedPage), and the rows from position on read after it as the next pages are, not every row before position
    // read (or every row after it sorted) whole.
    bool done = false;
    if (position > 0 && runFarQueryAt(position - 1, done) && done) {
        m_bQueryBounded = false;
        m_sOffsetBase.clear();
        return true;
    }
    // The statement from its first row: the one the query ran (a walk whose arms were bounded as written).
    const QString base = !m_sOffsetBase.isEmpty() ? m_sOffsetBase
                         : m_pRowPages            ? m_pRowPages->statement()
                         : m_bQueryBounded        ? m_sLoopStatement
                                                  : m_pQuery->lastQuery();
    m_bQueryBounded = false;
    m_pRowPagesAfter.reset();
    // Where the file holds results without a number, the rows with one alone, from the one at position among them
    // (as runFarQueryAt finds it).
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    const QString numbered = database != nullptr && database->isOpen() && resultRowMakerThreadNumbersMayLack(*database)
                                 ? resultRowMakerThreadNumberedRows(base)
                                 : QString();
    const qint64 offset = numbered.isEmpty() ? position : numberedRowsBefore(position);
    if (execRowQuery((numbered.isEmpty() ? base : numbered) + QStringLiteral(" LIMIT -1 OFFSET ")
                         + QString::number(offset),
                     m_loopBinds)) {
        m_sOffsetBase = base;
        m_iRowBase = position;
        forgetNoNumberRowsFrom(position);
        return true;
    }
    if (!waitStopped())
        APP_WARNING(kResultRowMakerThreadUnit,
                    QStringLiteral("The row statement cannot run from a row on: ") + m_pQuery->lastError().text());
    m_sOffsetBase.clear();
    m_iRowBase = 0;
    if (execRowQuery(base, m_loopBinds))
        return true;
    tellFailed(*m_pQuery);
    return false;
}

bool ResultRowMakerThread::nextRow(Load& load, bool& ended)
{
    ended = false;
    if (cancelled(load))
        return false;
    // A load whose file was switched meanwhile stops: its rows would be the old file's.
    if (Datas::getInstance()->getDatabaseLocation() != m_sDatabaseFile) {
        APP_WARNING(kResultRowMakerThreadUnit, QStringLiteral("Database changed during the load"));
        load.fileChanged = true;
        return false;
    }
    bool more = !m_bQueryParked && m_pQuery->next();
    bool failed = false;
    while (!more && !m_bQueryParked && !m_pQuery->lastError().isValid() && readOnIntoEmptyFirstKeys(failed))
        more = m_pQuery->next();
    // A row read (or the read's end): any wait for the file before it is over.
    m_heldWatch.end();
    if (failed) {
        load.reply.readFailed = true;
        ended = true;
        return false;
    }
    if (!more) {
        ended = true;
        // A read that broke off (the disk, a damaged page) is not the end of the rows.
        if (!m_bQueryParked && m_pQuery->lastError().isValid()) {
            tellFailed(*m_pQuery);
            load.reply.readFailed = true;
        }
        return false;
    }
    return !cancelled(load);
}

QString ResultRowMakerThread::resultKey(const QSqlRecord& row)
{
    return row.value(QStringLiteral("res_GUIDFirstPart")).toString() + QLatin1Char('/')
           + row.value(QStringLiteral("res_GUIDSecondPart")).toString() + QLatin1Char('/')
           + row.value(QStringLiteral("res_resNum")).toString();
}

bool ResultRowMakerThread::takeRow(Load& load, const QSqlRecord& row, bool& displayed, const StoredRead* stored)
{
    displayed = false;
    m_rows.clear();
    if (!m_controllerRecord)
        setControllerData(row, load);
    if (!setCustomResults(row, stored)) {
        if (m_bStoredResultUnreadable) {
            const QString number = row.value(QStringLiteral("res_resNum")).toString();
            if (!load.reply.unreadableResults.contains(number))
                load.reply.unreadableResults.append(number);
        }
        // Counted (it has a number; QtSql gives an empty blob as a null one, NULL as a null text) and not shown:
        // it takes no place among the results of the view.
        const QVariant number = row.value(QStringLiteral("res_resNum"));
        if (!cancelled(load) && !resultRowMakerThreadNoNumber(number))
            m_countedNotShown.insert(resultKey(row));
        return false;
    }
    if (cancelled(load))
        return false;
    if (m_rows.isEmpty()) {
        countOut(row);
        APP_WARNING(kResultRowMakerThreadUnit, QStringLiteral("Results has no step or no tool"));
        return false;
    }
    // What the model's row check makes of the lines, as the model would when it appends the result.
    QVector<bool> visible;
    visible.reserve(m_rows.size());
    for (ResultToolRow& line : m_rows) {
        line.psCommonResultPart = &m_commonData;
        visible.append(line.isVisible);
        if (load.rowCheck) {
            const bool passes = load.rowCheck(line);
            line.isVisible = line.isVisible && passes;
        }
    }
    // A result that shows no line whatever the row check (its lines all of another spindle than the view's: a
    // tool row of the spindle that names a result of another unit) is counted out, as one without a line.
    const auto showsNoLineOfTheView = [&] {
        QList<ResultToolRow> unchecked = m_rows;
        for (int i = 0; i < unchecked.size(); ++i)
            unchecked[i].isVisible = visible.at(i);
        m_bShowsNoLineOfTheView
            = ResultTreeData(m_controllerRecord.data(), m_commonData, unchecked).displayedToolCount() == 0;
        if (m_bShowsNoLineOfTheView)
            countOut(row);
    };
    m_bShowsNoLineOfTheView = false;
    if (m_resultSink) {
        const ResultTreeData result(m_controllerRecord.data(), m_commonData, m_rows);
        displayed = result.displayedToolCount() > 0;
        if (!displayed)
            showsNoLineOfTheView();
        if (!m_resultSink(result))
            load.sinkRefused = true;
        if (displayed)
            ++load.reply.displayedCount;
        return true;
    }
    load.reply.results.append(ResultTreeData(m_controllerRecord.data(), m_commonData, m_rows));
    load.resultKeys.append(resultKey(row));
    displayed = load.reply.results.last().displayedToolCount() > 0;
    if (!displayed)
        showsNoLineOfTheView();
    if (displayed)
        ++load.reply.displayedCount;
    return true;
}

void ResultRowMakerThread::countOut(const QSqlRecord& row)
{
    // Counted out once per query: reading the same rows again (a restart, a page loaded anew) leaves the count as
    // it is.
    const QString key = resultKey(row);
    if (!m_countedOut.contains(key)) {
        m_countedOut.insert(key);
        --m_iRecordCount;
    }
}

int ResultRowMakerThread::takeRows(Load& load, int limit, int total)
{
    int displayed = 0;
    bool first = true;
    while (displayed < limit && !cancelled(load) && !load.sinkRefused) {
        bool ended = false;
        if (!nextRow(load, ended)) {
            if (ended)
                m_bAllIsLoaded = true;
            break;
        }
        const QSqlRecord row = m_pQuery->record();
        // The load's first row: a page before it is read upwards from its order's values.
        if (first && (m_pRowPagesBefore || (m_bRestToPrepare && m_pRowPages))) {
            m_firstReadRow = row;
            m_iFirstReadAt = queryAt();
            m_iFirstReadVersion = m_iLoadDataVersion;
        }
        first = false;
        bool shown = false;
        if (takeRow(load, row, shown)) {
            // A result that shows no line of the view (whatever the row check) takes no place among its results.
            if (shown)
                ++displayed;
            else if (m_bShowsNoLineOfTheView && !cancelled(load))
                keepNoResultRow(queryAt());
        } else if (!cancelled(load)) {
            keepNoResultRow(queryAt(), resultRowMakerThreadNoNumber(row.value(QStringLiteral("res_resNum"))));
        }
        emit loadingPercentage(displayed, total);
    }
    return displayed;
}

bool ResultRowMakerThread::keepNoResultRow(int queryRow, bool noNumber)
{
    const auto at = std::lower_bound(m_noResultRows.begin(), m_noResultRows.end(), queryRow);
    if (at != m_noResultRows.end() && *at == queryRow)
        return false;
    m_noResultRows.insert(at, queryRow);
    if (noNumber)
        m_noNumberRows.insert(std::lower_bound(m_noNumberRows.begin(), m_noNumberRows.end(), queryRow), queryRow);
    return true;
}

qint64 ResultRowMakerThread::numberedRowsBefore(int queryRow) const
{
    return queryRow
           - (std::lower_bound(m_noNumberRows.begin(), m_noNumberRows.end(), queryRow) - m_noNumberRows.begin());
}

void ResultRowMakerThread::forgetNoNumberRowsFrom(int queryRow)
{
    const auto from = std::lower_bound(m_noNumberRows.begin(), m_noNumberRows.end(), queryRow);
    for (auto it = from; it != m_noNumberRows.end(); ++it) {
        const auto kept = std::lower_bound(m_noResultRows.begin(), m_noResultRows.end(), *it);
        if (kept != m_noResultRows.end() && *kept == *it)
            m_noResultRows.erase(kept);
    }
    m_noNumberRows.erase(from, m_noNumberRows.end());
}

int ResultRowMakerThread::queryRowOf(int position) const
{
    if (position < 0)
        return position;
    int row = position;
    for (const int noResult : m_noResultRows) {
        if (noResult > row)
            break;
        ++row;
    }
    return row;
}

int ResultRowMakerThread::loadNextRows(Load& load, int count)
{
    emit loadingPercentage(0, -1);
    const int displayed = takeRows(load, count, count);
    // The stand-in of an uncounted query tells nothing about its end.
    if (m_bCountKnown && m_iRecordCount <= 0)
        m_bAllIsLoaded = true;
    return displayed;
}

void ResultRowMakerThread::loadAllRows(Load& load)
{
    if (m_pages) {
        loadAllRowsInPages(load);
        return;
    }
    // A parked query stands at its end.
    const int at = m_bQueryParked ? m_iRecordCount.load() - 1 : queryAt();
    const int total = m_iRecordCount - (at >= 0 ? at + 1 : 0);
    emit loadingPercentage(0, total);
    takeRows(load, std::numeric_limits<int>::max(), total);
    if (m_bCountKnown && m_iRecordCount <= 0)
        m_bAllIsLoaded = true;
}

void ResultRowMakerThread::loadAllRowsInPages(Load& load)
{
    if (m_pSortedPages) {
        loadAllRowsSorted(load);
        return;
    }
    const int total = m_iRecordCount;
    emit loadingPercentage(0, total);
    int displayed = 0;
    QElapsedTimer page;
    page.start();
    while (!cancelled(load) && !load.sinkRefused) {
        bool ended = false;
        if (!nextRow(load, ended)) {
            if (!ended || load.reply.readFailed)
                break;
            if (!m_pages->turnToEmptyFirstKeys()) {
                m_bAllIsLoaded = true;
                break;
            }
        } else {
            const QSqlRecord row = m_pQuery->record();
            if (!m_pages->take(row)) {
                // Never a loop: an export that would write the same results again ends as a read that failed.
                APP_CRITICAL(kResultRowMakerThreadUnit,
                             QStringLiteral("The pages do not move on: a row came again ") + m_pQuery->lastQuery());
                load.reply.readFailed = true;
                break;
            }
            bool shown = false;
            // The stored result the row carries, where its statement reads it (its column found once).
            if (m_iStoredMarkupAt < 0 || m_iStoredMarkupAt >= row.count()
                || row.fieldName(m_iStoredMarkupAt) != QLatin1String(kResultRowMakerThreadStoredColumn))
                m_iStoredMarkupAt = row.indexOf(QLatin1String(kResultRowMakerThreadStoredColumn));
            StoredRead carried;
            if (m_iStoredMarkupAt >= 0) {
                carried.bytes = row.value(m_iStoredMarkupAt).toByteArray();
                carried.read = true;
                carried.found = true;
            }
            if (takeRow(load, row, shown, m_iStoredMarkupAt >= 0 ? &carried : nullptr) && shown)
                ++displayed;
            emit loadingPercentage(displayed, total);
            // A page lasts a while; one whose statement sorts, several times as long as that took to its first
            // row, so that the sort is not run again too often. A statement that walks an index holds the file no
            // longer for having waited at its start (for another connection's commit, or for the disk).
            if (page.elapsed() < (m_bPageSorts ? std::max<qint64>(kResultRowMakerThreadPageMs, 4 * m_iPageRunMs)
                                               : kResultRowMakerThreadPageMs))
                continue;
        }
        if (cancelled(load) || load.sinkRefused)
            break;
        // The next page: the statement's read ends here, and another connection may commit before it starts.
        m_pQuery->finish();
        if (m_pageTurnHook)
            m_pageTurnHook();
        if (!execPage(load)) {
            tellFailed(*m_pQuery);
            load.reply.readFailed = true;
            break;
        }
        page.restart();
    }
    // The paged statement is not the row query: a later load prepares that again.
    m_pQuery.reset();
    m_pages.reset();
}

void ResultRowMakerThread::loadAllRowsSorted(Load& load)
{
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    const int total = m_iRecordCount;
    emit loadingPercentage(0, total);
    QString error;
    const bool sorted = m_pSortedPages->sort(
        *database, load.binds, [this, &load] { return cancelled(load); }, error);
    if (!sorted) {
        if (!cancelled(load)) {
            if (!waitStopped())
                APP_CRITICAL(kResultRowMakerThreadUnit, QStringLiteral("SQL Error ") + error);
            load.reply.readFailed = true;
        }
        m_pQuery.reset();
        m_pages.reset();
        m_pSortedPages.reset();
        return;
    }
    const qint64 rows = m_pSortedPages->rows();
    const qint64 partRows = 500;
    int displayed = 0;
    qint64 next = 1;
    QVector<QSqlRecord> part;
    std::vector<StoredRead> stored;
    while (!load.reply.readFailed && !load.fileChanged && !cancelled(load) && !load.sinkRefused) {
        if (next > rows) {
            m_bAllIsLoaded = true;
            break;
        }
        // A part's rows are read from the connection's own table first, the file not held (its pages may have to
        // come from the disk)...
        if (!execRowQuery(m_pSortedPages->partStatement(next, next + partRows - 1), Binds())) {
            tellFailed(*m_pQuery);
            load.reply.readFailed = true;
            break;
        }
        part.clear();
        bool ended = false;
        while (nextRow(load, ended))
            part.append(m_pQuery->record());
        m_pQuery->finish();
        if (load.reply.readFailed || load.fileChanged || cancelled(load))
            break;
        if (part.isEmpty()) {
            APP_CRITICAL(kResultRowMakerThreadUnit, QStringLiteral("The sorted rows end before their count"));
            load.reply.readFailed = true;
            break;
        }
        // ... then their stored results in a short read of the file, and they are converted and written with the
        // file let go: another connection may commit meanwhile, whatever the writing waits for.
        for (int at = 0; at < part.size() && !cancelled(load) && !load.sinkRefused;) {
            const int read = readStoredResults(*database, part, at, stored);
            for (int i = 0; i < read && !cancelled(load) && !load.sinkRefused; ++i) {
                bool shown = false;
                if (takeRow(load, part.at(at + i), shown, &stored[static_cast<size_t>(i)]) && shown)
                    ++displayed;
                emit loadingPercentage(displayed, total);
            }
            at += read;
        }
        next += part.size();
        if (m_pageTurnHook)
            m_pageTurnHook();
    }
    SortedPages::release(*database);
    m_pQuery.reset();
    m_pages.reset();
    m_pSortedPages.reset();
}

int ResultRowMakerThread::readStoredResults(QSqlDatabase& database, const QVector<QSqlRecord>& rows, int first,
                                            std::vector<StoredRead>& stored)
{
    // One transaction: the file is taken once for the reads and let go after the last (without it each read would
    // take and let go the file itself).
    const bool held = database.transaction();
    QElapsedTimer timer;
    timer.start();
    stored.clear();
    int read = 0;
    while (first + read < rows.size()) {
        StoredRead one;
        one.read = readStoredResultOf(rows.at(first + read), one.bytes, one.found);
        stored.push_back(std::move(one));
        ++read;
        if (timer.elapsed() >= kResultRowMakerThreadSortedPartMs)
            break;
    }
    if (held)
        database.commit();
    return read;
}

void ResultRowMakerThread::loadResultFromInterval(Load& load)
{
    emit loadingPercentage(0, -1);
    // No result of the view after the position: those counted that give none were met (read from the end, their
    // place is not known) and leave none there.
    const int first = load.loadMode.firstQueryRow + 1;
    if (m_bCountKnown && first < m_iRecordCount
        && first >= m_iRecordCount - static_cast<int>(m_countedNotShown.size())) {
        m_bAllIsLoaded = true;
        return;
    }
    // A query left parked for a read from the end that gave it back (too many rows without a result there) is run
    // again to the position.
    const int at = queryRowOf(load.loadMode.firstQueryRow);
    if (m_bQueryParked ? !unparkQuery(at) : !seekQuery(at)) {
        load.reply.readFailed = true;
        return;
    }
    takeRows(load, load.loadMode.rowCount, load.loadMode.rowCount);
}

int ResultRowMakerThread::rowsFromTheEnd(const Load& load)
{
    // Only a query that was run and counted, with no commit of another connection since the count: its results
    // are the count, less those counted out of it.
    if (load.loadMode.mode != RowLoadingMode::MODE_INTERVAL || !m_bCountKnown || !m_pQuery
        || m_loopStatementVersion != load.statementVersion || m_iCountDataVersion < 0
        || dataVersion(Datas::getInstance()->getDataBase()) != m_iCountDataVersion)
        return -1;
    const int first = load.loadMode.firstQueryRow + 1;
    const int rows = m_iRecordCount - static_cast<int>(m_countedNotShown.size()) - first;
    const int most = std::max(1, load.loadMode.rowCount) * kResultRowMakerThreadPagesFromTheEnd;
    if (first <= 0 || rows <= 0 || rows > most || rows >= first)
        return -1;
    // The loop's statements are of this load's query (its version): its rows are read from the end of its own.
    prepareTheRest();
    return ResultToolRowHybridFilterFactory::reversedRowStatement(m_sEndStatement).isEmpty() ? -1 : rows;
}

void ResultRowMakerThread::keepEachResultInOnePage(Load& load)
{
    // Only the pages of intervals after the first row, of one size, are known by their number: any other load (a
    // first page, the next results, everything, an interval from the first row into an emptied model) may start
    // the model's pages anew.
    const bool paged = load.loadMode.mode == RowLoadingMode::MODE_INTERVAL && load.loadMode.firstQueryRow >= 0;
    if (!paged || load.loadMode.rowCount != m_iPageOfResultSize) {
        m_pageOfResult.clear();
        m_iPageOfResultSize = paged ? load.loadMode.rowCount : -1;
        if (!paged)
            return;
    }
    RowLoadReply& reply = load.reply;
    if (load.resultKeys.size() != reply.results.size())
        return;
    // A page read from the end counts on the results the list cannot show that it knows of; one it does not know
    // of yet, before the interval, moves the interval one result up. The pages on either side of such a shift
    // meet on a result, given to each at another place: the one given first keeps it, the other shows one line
    // fewer. A result given to another page at the same place is the same row asked for again (intervals that
    // overlap): it stays, the rows shown are those from the row asked for on.
    int place = load.loadMode.firstQueryRow + 1;
    for (int i = 0; i < reply.results.size();) {
        const bool displayed = reply.results.at(i).displayedToolCount() > 0;
        const auto given = m_pageOfResult.constFind(load.resultKeys.at(i));
        if (given != m_pageOfResult.constEnd() && given.value().first != load.loadMode.page
            && given.value().second != place) {
            if (displayed) {
                --reply.displayedCount;
                ++place;
            }
            reply.results.removeAt(i);
            load.resultKeys.removeAt(i);
            continue;
        }
        m_pageOfResult.insert(load.resultKeys.at(i), qMakePair(load.loadMode.page, place));
        if (displayed)
            ++place;
        ++i;
    }
}

qint64 ResultRowMakerThread::dataVersion(QSqlDatabase* database)
{
    if (database == nullptr || !database->isOpen())
        return -1;
    QSqlQuery query(*database);
    query.setForwardOnly(true);
    return query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
}

bool ResultRowMakerThread::loadIntervalFromTheEnd(Load& load, int rows)
{
    emit loadingPercentage(0, -1);
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (database == nullptr || !database->isOpen())
        return true;
    RowLoadReply& reply = load.reply;
    const int kept = reply.results.size();
    const int keptDisplayed = reply.displayedCount;
    // The rows that give no result of the view take no place: the statement is read up from its end, as many
    // rows as results are still wanted at a time (the counted ones first met here that give none were among
    // them), each read ended before its rows are taken, until the interval's results are taken; at most twice as
    // many rows (and a page) as it has results: a tail of more rows without a result is read by positioning the
    // query.
    const int most = 2 * rows + std::max(1, load.loadMode.rowCount);
    const int countedBefore = static_cast<int>(m_countedOut.size() + m_countedNotShown.size());
    const auto wanted = [this, countedBefore, rows](int results) {
        return rows - results - (static_cast<int>(m_countedOut.size() + m_countedNotShown.size()) - countedBefore);
    };
    // The end's road for the rows it reads (a short last page under a time of day is walked to from its end).
    const QString end = NamedIndexes::runnable(*database,
                                               TimeWindowChoice::endStatementFor(*database, m_sBuiltStatement,
                                                                                 load.binds, lockedPageSize(),
                                                                                 m_sLoopStatement, rows, &m_roadsKnown),
                                               m_sBuiltStatement);
    int results = 0;
    int read = 0;
    bool queryEnded = false;
    while (!cancelled(load) && !queryEnded && wanted(results) > 0 && read < most) {
        const int limit = std::min(wanted(results), most - read);
        QList<QSqlRecord> records;
        {
            QSqlQuery query(*database);
            query.setForwardOnly(true);
            // A merge whose arms sort their rows: its keys alone sorted (KeyedPage).
            const QString reversed = ResultToolRowHybridFilterFactory::reversedRowStatement(end);
            bool done = resultRowMakerThreadPreparePage(m_heldWatch, database, query, reversed, limit, read,
                                                        endKeyedMerge(*database, reversed, load.binds));
            if (done) {
                for (auto it = load.binds.constBegin(); it != load.binds.constEnd(); ++it)
                    query.bindValue(it.key(), it.value());
                done = query.exec();
            }
            if (!done) {
                tellFailed(query);
                return true;
            }
            while (!cancelled(load) && query.next())
                records.append(query.record());
        }
        queryEnded = records.size() < limit;
        read += records.size();
        for (const QSqlRecord& record : records) {
            bool shown = false;
            if (!cancelled(load) && takeRow(load, record, shown))
                ++results;
        }
    }
    if (cancelled(load))
        return true;
    // The results from the end up, in the query's order.
    QList<ResultTreeData> taken = reply.results.mid(kept);
    QStringList takenKeys = load.resultKeys.mid(kept);
    std::reverse(taken.begin(), taken.end());
    std::reverse(takenKeys.begin(), takenKeys.end());
    reply.results.erase(reply.results.begin() + kept, reply.results.end());
    load.resultKeys.erase(load.resultKeys.begin() + kept, load.resultKeys.end());
    reply.displayedCount = keptDisplayed;
    if (wanted(results) > 0) {
        if (!queryEnded)
            return false;
        // Fewer results than counted from the interval on: the query holds fewer than its count, so none of them
        // stands as far down as the interval (a positioned read finds nothing there either).
        taken.clear();
    }
    // Taken as the positioned read takes them: until the interval's results are shown or they end.
    int placed = 0;
    int displayed = 0;
    bool ended = false;
    while (displayed < load.loadMode.rowCount) {
        if (placed == taken.size()) {
            ended = true;
            break;
        }
        load.resultKeys.append(takenKeys.at(placed));
        const ResultTreeData& result = taken.at(placed++);
        reply.results.append(result);
        if (result.displayedToolCount() > 0) {
            ++displayed;
            ++reply.displayedCount;
        }
        emit loadingPercentage(displayed, load.loadMode.rowCount);
    }
    if (m_pQuery && m_pQuery->isActive())
        m_pQuery->finish();
    // The row at the parked position was not read by the row query: a later read starts from its first row.
    m_bParkedRowKept = false;
    m_bQueryParked = true;
    m_iParkedAt = ended ? static_cast<int>(QSql::AfterLastRow) : queryRowOf(load.loadMode.firstQueryRow + placed);
    if (ended)
        m_bAllIsLoaded = true;
    return true;
}

void ResultRowMakerThread::runLoad(Load& load)
{
    m_iLoopSelectionKind = load.selectionKind;
    m_loopSelection = load.selection;
    m_bLoopResultScan = load.resultScan;
    m_usedPsets.clear();
    // Read while no statement of the loop's connection reads (before the row query runs to its first row).
    m_iLoadDataVersion = dataVersion(Datas::getInstance()->getDataBase());
    m_iPositionsVersion = m_iLoadDataVersion;
    m_bLoadReadsAll = load.loadMode.mode == RowLoadingMode::MODE_ALL;
    const int fromTheEnd = rowsFromTheEnd(load);
    if (!prepareStatements(load, fromTheEnd >= 0)) {
        // Nothing can be read: the load ends as one that found no row, and a view that shows none counts none
        // (as when its count failed before it was handed over).
        if (!cancelled(load)) {
            m_bAllIsLoaded = true;
            load.reply.readFailed = true;
            if (!load.countStatement.isEmpty())
                takeCount(load, 0);
            finishLoad(load);
        }
        return;
    }
    // A load superseded half-way sends nothing: it leaves the query where it found it, so that the next load
    // reads the rows it read again instead of going on after them.
    const int startedAt = queryAt();
    const bool atEndBefore = m_bAllIsLoaded;
    const auto leaveAsFound = [&] {
        if (m_bStop || load.fileChanged || !m_pQuery || !m_pQuery->isActive() || queryAt() == startedAt)
            return;
        if (startedAt >= 0 || startedAt == QSql::BeforeFirstRow)
            seekQuery(startedAt);
        if (!atEndBefore)
            m_bAllIsLoaded = false;
    };
    // A load of everything shows its progress against the count: it counts first.
    if (load.loadMode.mode == RowLoadingMode::MODE_ALL && !load.countStatement.isEmpty()) {
        countRecords(load);
        if (cancelled(load))
            return;
    }
    switch (load.loadMode.mode) {
    case RowLoadingMode::MODE_INTERVAL:
        if (fromTheEnd < 0 || !loadIntervalFromTheEnd(load, fromTheEnd))
            loadResultFromInterval(load);
        break;
    case RowLoadingMode::MODE_NEXT:
    case RowLoadingMode::MODE_FIRST_PAGE:
    case RowLoadingMode::MODE_MISSING:
    case RowLoadingMode::MODE_NEXT_PAGE:
        loadNextRows(load, load.loadMode.rowCount);
        break;
    case RowLoadingMode::MODE_ALL:
        if (load.loadMode.firstQueryRow != -1 && !seekQuery(queryRowOf(load.loadMode.firstQueryRow))) {
            load.reply.readFailed = true;
            break;
        }
        loadAllRows(load);
        break;
    default:
        APP_WARNING(kResultRowMakerThreadUnit, QStringLiteral("UNKNOWN MODE"));
        break;
    }
    // A stopped or superseded load sends nothing; one whose file was switched tells that it ended.
    if (load.fileChanged && !m_bStop && load.token == m_token)
        emit sg_aborted();
    if (cancelled(load)) {
        leaveAsFound();
        return;
    }
    keepEachResultInOnePage(load);
    finishLoad(load);
    // The rows are with the model: now what the first page did not need, then the count of the query.
    if (!queryGone(load))
        prepareTheRest();
    if (!load.countStatement.isEmpty())
        countRecords(load);
}

bool ResultRowMakerThread::queryGone(const Load& load) const
{
    return m_bStop || load.fileChanged || m_statementVersion != load.statementVersion;
}

bool ResultRowMakerThread::takeCount(const Load& load, int count)
{
    // Under the lock, so that a query set meanwhile keeps the stand-in of its own count.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (queryGone(load))
        return false;
    m_sCountStatement.clear();
    m_countBinds.clear();
    if (count >= 0) {
        m_iRecordCount = count;
        m_bCountKnown = true;
    }
    return true;
}

bool ResultRowMakerThread::countRecords(Load& load)
{
    if (queryGone(load))
        return false;
    if (m_countHook)
        m_countHook(load.token);
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (queryGone(load) || database == nullptr || !database->isOpen()
        || database->connectionName() != m_sConnectionName)
        return false;
    int count = -1;
    const qint64 version = dataVersion(database);
    // The count of a large view takes long: it gives up as soon as its query is replaced or the load is stopped, so
    // that neither waits for it. A later request of the same query lets it run: the count is the query's.
    const auto gone = [this, &load] { return queryGone(load); };
    const StatementCancel cancel(*database, gone);
    // A window that few results fall in is counted on its index, as its rows are read (TimeWindowChoice). A count
    // the choice read whole is taken while the file is as it was then (else counted again on its road).
    TimeWindowChoice::Counted chosen;
    const QString road = NamedIndexes::runnable(*database,
                                                TimeWindowChoice::statementFor(*database, load.countStatement,
                                                                               load.countBinds, lockedPageSize(),
                                                                               &m_roadsKnown, gone, &chosen),
                                                load.countStatement);
    const qint64 read = TimeWindowChoice::stillCounted(*database, chosen);
    bool counted = read >= 0 && read <= std::numeric_limits<int>::max();
    if (counted)
        count = static_cast<int>(read);
    // A place's wide window, counted unit by unit on its index of the units' results: its arms at once, each on a
    // read-only connection of its own (the file's pages read several at a time where it is not in memory). Where no
    // connection opens, the road on this one.
    const TimeWindowChoice::CountParts parts = counted ? TimeWindowChoice::CountParts()
                                                       : TimeWindowChoice::countParts(
                                                           *database, road, load.countStatement, load.countBinds);
    if (!parts.text.isEmpty() && QFileInfo(database->databaseName()).isFile()
        && !GenericDataBase::isInTransaction(*database)) {
        SplitCount arms(database->databaseName(), parts.text, load.countBinds, parts.parts);
        const SplitCount::Outcome outcome = arms.run(SplitCount::kMostConnections, gone);
        counted = outcome != SplitCount::Outcome::NotOpened;
        if (outcome == SplitCount::Outcome::Counted)
            count = static_cast<int>(arms.count());
        else if (outcome == SplitCount::Outcome::Failed && !queryGone(load))
            APP_CRITICAL(kResultRowMakerThreadUnit,
                         QStringLiteral("SQL Error ") + parts.text + QStringLiteral(" ") + arms.error());
    }
    if (!counted) {
        QSqlQuery query(*database);
        query.setForwardOnly(true);
        bool done = query.prepare(road);
        if (done) {
            for (auto it = load.countBinds.constBegin(); it != load.countBinds.constEnd(); ++it)
                query.bindValue(it.key(), it.value());
            done = query.exec();
        }
        if (!done) {
            if (!queryGone(load))
                tellFailed(query);
        } else if (query.next()) {
            count = query.value(0).toInt();
        } else {
            count = 0;
        }
    }
    // The results already counted out of this query stay out. A count that failed is not tried again: the
    // count stays unknown (the rows read are real, so it is not 0 either).
    const int told = count >= 0 ? std::max(0, count - static_cast<int>(m_countedOut.size())) : -1;
    if (!takeCount(load, told))
        return false;
    m_iCountDataVersion = count >= 0 ? version : -1;
    load.countStatement.clear();
    load.countBinds.clear();
    emit sg_recordCount(told, load.token);
    return count >= 0;
}

void ResultRowMakerThread::finishLoad(Load& load)
{
    // The reply comes after the end of its wait.
    m_heldWatch.end();
    RowLoadReply& reply = load.reply;
    reply.token = load.token;
    reply.loadMode = load.loadMode;
    reply.controller = m_controllerRecord;
    reply.psets = m_usedPsets;
    // Still to be counted (or a count that failed): the count follows by sg_recordCount, or stays unknown.
    const bool counted = m_bCountKnown;
    reply.recordCount = counted ? m_iRecordCount.load() : -1;
    reply.queryAtEnd = m_bAllIsLoaded;
    const quint64 token = load.token;
    const int page = load.loadMode.page;
    // The last row is read: the flag is down before the model hears of it (its replies come queued and may be
    // handled before this thread goes on), unless a result-scan load was asked for again meanwhile.
    if (reply.queryAtEnd) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_resultScanVersion == load.resultScanVersion)
            m_bResultScan = false;
    }
    emit sg_rowsLoaded(reply);
    switch (load.loadMode.mode) {
    case RowLoadingMode::MODE_INTERVAL:
    case RowLoadingMode::MODE_NEXT:
    case RowLoadingMode::MODE_NEXT_PAGE:
    case RowLoadingMode::MODE_ALL:
        emit sg_pageLoaded(page, token);
        break;
    case RowLoadingMode::MODE_FIRST_PAGE:
        emit updated(m_model, token);
        break;
    case RowLoadingMode::MODE_MISSING:
        emit sg_missingResultLoaded(token);
        break;
    default:
        break;
    }
    if (counted)
        emit sg_recordCount(reply.recordCount, token);
    if (reply.queryAtEnd)
        emit sg_allIsLoaded(token);
}

#include "moc_ResultRowMakerThread.cpp"
