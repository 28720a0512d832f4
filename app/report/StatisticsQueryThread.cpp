#include "report/StatisticsQueryThread.h"

#include "database/ControllersTreeReader.h"
#include "database/Datas.h"
#include "database/StatementCancel.h"
#include "report/ReportRequestThread.h"
#include "report/ReportStatements.h"
#include "report/StatisticsStatements.h"
#include "resultmodels/QueryFilterFactory.h"
#include "resultmodels/sFilteringQueryParameter.h"
#include "utils/AppLog.h"
#include "utils/ThreadJoin.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaMethod>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace {

const char* const kStatisticsQueryThreadUnit = "StatisticsQueryThread";

// Prepares the statement with the request's filters on query and runs it; false (logged) when the statement is
// empty or fails.
bool statsExecFiltered(QSqlQuery& query, const StatisticsStatements::Statement& statement,
                       const StatisticsQueryThread::Request& request)
{
    StatisticsQueryThread::prepareFiltered(query, statement, request.filters);
    if (statement.text.isEmpty() || !query.exec()) {
        APP_DEBUG(kStatisticsQueryThreadUnit,
                  QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
        return false;
    }
    APP_DEBUG(kStatisticsQueryThreadUnit, QStringLiteral(" Query ") + query.lastQuery());
    return true;
}

} // namespace

void StatisticsQueryThread::prepareFiltered(QSqlQuery& query, const StatisticsStatements::Statement& statement,
                                            const QMap<QString, Filter>& filters)
{
    if (statement.text.isEmpty())
        return;
    QueryFilterFactory factory;
    for (auto it = filters.constBegin(); it != filters.constEnd(); ++it)
        factory.addFilter(it.key(), it.value());
    sFilteringQueryParameter parameters;
    parameters.useSelectList = true;
    parameters.query = &query;
    parameters.boundValues = statement.boundValues;
    parameters.statement = statement.text;
    parameters.ascending = false;
    parameters.statementHasWhere = statement.hasWhere;
    parameters.enclosingHead = statement.countHead;
    parameters.enclosingTail = statement.countTail;
    factory.applyFilters(parameters);
}

void StatisticsQueryThread::StatusCounts::add(int status, int results)
{
    switch (status) {
    case 1:
        ok += results;
        break;
    case -1:
        nok += results;
        break;
    case -2:
        loosening += results;
        break;
    case 3:
        batchIncrement += results;
        break;
    case 4:
        batchDecrement += results;
        break;
    default:
        break;
    }
}

StatisticsQueryThread::StatisticsQueryThread(QObject* parent) : QThread(parent), m_heldWatch(kStatisticsQueryThreadUnit)
{
    qRegisterMetaType<StatisticsQueryThread::StatusCounts>("StatisticsQueryThread::StatusCounts");
    qRegisterMetaType<QList<StatisticsQueryThread::PsetCounts>>("QList<StatisticsQueryThread::PsetCounts>");
    m_heldWatch.setTell([this](bool held, quint64 token) { emit fileHeld(token, m_runKind, held); });
    // Told to stop and waited for before the results database closes its connections.
    Datas::getInstance()->adoptWorker(this);
    // The application's class stands above the report: its stop signal is found by name.
    if (QObject* application = QCoreApplication::instance()) {
        const int signal = application->metaObject()->indexOfSignal("stopThread()");
        const int slot = staticMetaObject.indexOfSlot("onApplicationStop()");
        if (signal >= 0 && slot >= 0)
            connect(application, application->metaObject()->method(signal), this, staticMetaObject.method(slot));
    }
}

StatisticsQueryThread::~StatisticsQueryThread()
{
    finish();
}

void StatisticsQueryThread::request(Kind kind, const Request& request)
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_pending[kind].reset(new Request(request));
        // From here on the run of that kind in progress is stale.
        m_latestToken[kind] = request.token;
        if (m_bLoopActive)
            return;
        m_bLoopActive = true;
    }
    // The thread, if it still runs, is on its way out: it saw no request waiting.
    ThreadJoin::join(*this);
    QThread::start(QThread::InheritPriority);
}

void StatisticsQueryThread::stop()
{
    std::lock_guard<std::mutex> lock(m_requestMutex);
    for (int kind = 0; kind < 2; ++kind) {
        m_latestToken[kind] = 0;
        m_pending[kind].reset();
    }
}

void StatisticsQueryThread::finish()
{
    stop();
    ThreadJoin::join(*this);
}

void StatisticsQueryThread::onApplicationStop()
{
    finish();
}

bool StatisticsQueryThread::isCancelled(Kind kind, quint64 token) const
{
    return token == 0 || token != m_latestToken[kind].load() || isInterruptionRequested() || m_heldWatch.timedOut();
}

void StatisticsQueryThread::run()
{
    // The connection this thread opens waits for a lock as its busy time-out would, each look watched.
    m_heldWatch.watchOpenings();
    for (;;) {
        std::unique_ptr<Request> request;
        Kind kind = ResultsByStatus;
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            if (!m_pending[ResultsByStatus])
                kind = ResultsByPset;
            request = std::move(m_pending[kind]);
            if (!request || isInterruptionRequested()) {
                m_bLoopActive = false;
                HeldLockWatch::stopWatchingOpenings();
                return;
            }
        }
        const quint64 token = request->token;
        m_runKind = kind;
        m_heldWatch.begin(token, Datas::getInstance()->getDatabaseLocation());
        // A wait for a lock ends as soon as the request is replaced.
        m_heldWatch.setStopped([this, kind, token] { return isCancelled(kind, token); });
        if (isCancelled(kind, token))
            continue;
        // The thread's own connection, opened by Datas outside any lock of this thread.
        QSqlDatabase* database = Datas::getInstance()->getDataBase();
        if (!database) {
            APP_CRITICAL(kStatisticsQueryThreadUnit, QStringLiteral("no connection to the results database"));
            continue;
        }
        // Also where Datas opened the connection before this thread watched its openings.
        GenericDataBase::watchLockWaits(*database, m_heldWatch.lockWaits());
        {
            // A statement in progress gives up too when its run is given up.
            const StatementCancel cancel(*database, [this, kind, token] { return isCancelled(kind, token); });
            if (kind == ResultsByStatus)
                countResults(*request, *database);
            else
                countPsets(*request, *database);
        }
        // The end of a wait comes before the answer of a failure.
        m_heldWatch.end();
        if (m_heldWatch.timedOut() && token == m_latestToken[kind].load() && !isInterruptionRequested())
            emit heldFailed(token, kind);
    }
}

QList<StatisticsStatements::Statement> StatisticsQueryThread::parts(Kind kind, const Request& request,
                                                                    QSqlDatabase& database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const bool psetIndex = ControllersTreeReader::hasPsetIndex(query);
    const auto statement = [kind, psetIndex](int selectionKind, const QVariantList& values) {
        return kind == ResultsByStatus ? StatisticsStatements::results(selectionKind, values, psetIndex)
                                       : StatisticsStatements::psets(selectionKind, values, psetIndex);
    };
    // A place's results are its controllers' together, each result one controller's, and a controller's those of
    // its units (and of none), each result one unit's.
    QVariantList controllers;
    const bool place = ReportRequestThread::placeControllers(database, request.selectionKind, request.selectionValues,
                                                             controllers);
    if (!place && request.selectionKind != 4)
        return {statement(request.selectionKind, request.selectionValues)};
    if (!place)
        controllers = {request.selectionValues.value(3)};
    QList<StatisticsStatements::Statement> statements;
    for (const QVariant& controller : qAsConst(controllers)) {
        const StatisticsStatements::Statement whole = statement(
            4, ReportStatements::controllerValues(request.selectionValues, controller));
        QVariantList units;
        if (!ReportRequestThread::resultUnits(database, controller, units))
            return {StatisticsStatements::Statement()};
        if (units.isEmpty())
            statements.append(whole);
        for (const QVariant& unit : qAsConst(units))
            statements.append(StatisticsStatements::ofUnit(whole, unit));
    }
    return statements;
}

void StatisticsQueryThread::partCounted(Kind kind, quint64 token, int part, int parts)
{
    if (!isCancelled(kind, token))
        emit progressed(token, kind, ReportRequestThread::percentOf(part, parts));
}

void StatisticsQueryThread::countResults(const Request& request, QSqlDatabase& database)
{
    StatusCounts counts;
    const QList<StatisticsStatements::Statement> statements = parts(ResultsByStatus, request, database);
    qint64 row = 0;
    for (int part = 0; part < statements.size(); ++part) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!statsExecFiltered(query, statements.at(part), request)) {
            // A part that cannot be counted leaves no count at all, as one statement of the whole does: the other
            // units' figures alone would be shown as the selection's.
            counts = StatusCounts();
            break;
        }
        // One row per stored status: the status and its results.
        while (query.next()) {
            counts.add(query.value(0).toInt(), query.value(1).toInt());
            if (m_rowHook)
                m_rowHook(ResultsByStatus, request.token, ++row);
            if (isCancelled(ResultsByStatus, request.token))
                return;
        }
        if (isCancelled(ResultsByStatus, request.token))
            return;
        partCounted(ResultsByStatus, request.token, part + 1, statements.size());
    }
    if (!isCancelled(ResultsByStatus, request.token))
        emit resultsCounted(request.token, counts);
}

void StatisticsQueryThread::countPsets(const Request& request, QSqlDatabase& database)
{
    // Each statement's rows: one per PSet in the order of its first stored result, with that result's row id.
    struct PsetRow {
        qint64 firstRow;
        PsetCounts counts;
    };
    std::vector<PsetRow> rows;
    const QList<StatisticsStatements::Statement> statements = parts(ResultsByPset, request, database);
    qint64 row = 0;
    for (int part = 0; part < statements.size(); ++part) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!statsExecFiltered(query, statements.at(part), request)) {
            // As for the statuses: no PSets rather than some controllers' ones as the place's.
            rows.clear();
            break;
        }
        // Its GUID halves (the GUID text column is left empty by the storage), that result's row id, number,
        // the PSet's date, version and name, its OK and NOK results, its unit's place and name.
        while (query.next()) {
            PsetRow read;
            read.firstRow = query.value(2).toLongLong();
            read.counts.key = query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
            read.counts.number = query.value(3);
            read.counts.date = query.value(4).toDateTime();
            read.counts.version = query.value(5);
            read.counts.name = query.value(6);
            read.counts.ok = query.value(7).toInt();
            read.counts.nok = query.value(8).toInt();
            read.counts.unitPlace = query.value(9).toInt();
            read.counts.unitName = query.value(10).toString();
            rows.push_back(read);
            if (m_rowHook)
                m_rowHook(ResultsByPset, request.token, ++row);
            if (isCancelled(ResultsByPset, request.token))
                return;
        }
        if (isCancelled(ResultsByPset, request.token))
            return;
        partCounted(ResultsByPset, request.token, part + 1, statements.size());
    }
    // The PSets of several controllers' statements in the order of their first stored results (a row id is one
    // result's, so no two rows tie); a PSet is taken from its first row, its number that of its first stored
    // result, and the OK and NOK results of its later rows (of other controllers, or of halves stored in two
    // forms of the same text, as the page keys them) added to it.
    if (statements.size() > 1)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PsetRow& a, const PsetRow& b) { return a.firstRow < b.firstRow; });
    QList<PsetCounts> psets;
    QHash<QString, int> places; // PSet GUID halves' text -> its place in psets
    for (const PsetRow& read : rows) {
        auto place = places.constFind(read.counts.key);
        if (place == places.constEnd()) {
            places.insert(read.counts.key, psets.size());
            psets.append(read.counts);
        } else {
            psets[place.value()].ok += read.counts.ok;
            psets[place.value()].nok += read.counts.nok;
        }
    }
    if (!isCancelled(ResultsByPset, request.token))
        emit psetsCounted(request.token, psets);
}

#include "moc_StatisticsQueryThread.cpp"
