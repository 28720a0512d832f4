/*
 * Runs report requests one at a time on a worker thread and divides their counts into parts. A
 * request enters through one guarded slot, run() takes it out, gets the thread's database
 * connection and passes both to the subclass's compute(), while an atomic token tells each step
 * whether its run is still the newest. Statements are run either with the request's filters,
 * written by QueryFilterFactory, or plain with their own bound values. countParts() chooses the
 * division: by ranges of result numbers, by days, or none.
 */
#include "report/ReportRequestThread.h"

#include "database/Datas.h"
#include "database/StatementCancel.h"
#include "resultmodels/QueryFilterFactory.h"
#include "resultmodels/sFilteringQueryParameter.h"
#include "utils/AppLog.h"
#include "utils/ThreadJoin.h"

#include <QCoreApplication>
#include <QDate>
#include <QMetaMethod>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {

const char* const kReportRequestThreadUnit = "ReportRequestThread";

} // namespace

ReportRequestThread::ReportRequestThread(QObject* parent) : QThread(parent), m_heldWatch(kReportRequestThreadUnit)
{
    // The watch reports the state first and the token second; the signal takes them the other way
    // round.
    m_heldWatch.setTell([this](bool held, quint64 token) { emit fileHeld(token, held); });
    // A queued signal copies its arguments by their registered type, so these types have to be
    // known before a signal carrying them crosses threads.
    qRegisterMetaType<ReportRequest>("ReportRequest");
    qRegisterMetaType<QMap<int, int>>("QMap<int,int>");
    qRegisterMetaType<QMap<int, double>>("QMap<int,double>");
    // Told to stop and waited for before the results database closes its connections.
    Datas::getInstance()->adoptWorker(this);
    followStopSignal(QCoreApplication::instance());
}

ReportRequestThread::~ReportRequestThread()
{
    // The subclass is already gone here and compute() is pure virtual again, so a run has to be
    // ended by the subclass's own call of finish() before this point.
    finish();
}

void ReportRequestThread::followStopSignal(QObject* source)
{
    // The application's class stands above the report: its signal is found by name.
    if (!source)
        return;
    // Both indexes are -1 when the name is not found, and then nothing is connected. The
    // connection is automatic, so the slot runs in the thread this object lives in, not in run()'s
    // thread, which could not join itself.
    const int signal = source->metaObject()->indexOfSignal("stopThread()");
    const int slot = staticMetaObject.indexOfSlot("onApplicationStop()");
    if (signal >= 0 && slot >= 0)
        connect(source, source->metaObject()->method(signal), this, staticMetaObject.method(slot));
}

// The token must not be 0: isCancelled() takes 0 as stopped, and such a request would be dropped
// before compute().
void ReportRequestThread::setRequest(const ReportRequest& request)
{
    // Request and token change under one lock. If the token were stored after the lock was
    // released, run() could take the new request, compare it with the old token and drop it as
    // stale.
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_pendingRequest.reset(new ReportRequest(request));
    // From here on the run in progress is stale.
    m_latestToken = request.token;
}

// QThread::start() is not virtual, so a call through a QThread pointer would bypass this check of
// the waiting request.
void ReportRequestThread::start()
{
    {
        // run() clears the flag in the same locked step in which it finds no request. So either
        // the running loop will still see the new request, or the flag is already false here and
        // the thread is started again; no request falls between the two.
        std::lock_guard<std::mutex> lock(m_requestMutex);
        if (!m_pendingRequest || m_bLoopActive)
            return;
        m_bLoopActive = true;
    }
    // The thread, if it still runs, is on its way out: it saw no request waiting.
    ThreadJoin::join(*this);
    // QThread::start() does nothing on a thread that still runs, which is why the join has to come
    // first.
    QThread::start(QThread::InheritPriority);
}

void ReportRequestThread::stop()
{
    std::lock_guard<std::mutex> lock(m_requestMutex);
    // No run has token 0 as a valid one, so this makes isCancelled() true for the run in progress
    // whatever its token.
    m_latestToken = 0;
    m_pendingRequest.reset();
}

void ReportRequestThread::finish()
{
    // The order matters: the run is told to give up before the caller blocks in the join, which
    // would otherwise wait for the whole run and for a request still in the slot.
    stop();
    ThreadJoin::join(*this);
}

void ReportRequestThread::onApplicationStop()
{
    finish();
}

int ReportRequestThread::percentOf(qint64 row, qint64 expected)
{
    // Also covers the -1 that countFiltered() and countUnfiltered() return on failure: the
    // percentage then stays 0.
    if (expected <= 0 || row <= 0)
        return 0;
    // Multiplying as double avoids an overflow of row * 100. Rounding down keeps 100 for the end:
    // 999 of 1000 rows give 99, and 1200 rows of an expected 1000 are held to 100.
    const double percent = static_cast<double>(row) * 100.0 / static_cast<double>(expected);
    return percent >= 100.0 ? 100 : static_cast<int>(std::floor(percent));
}

bool ReportRequestThread::isCancelled(quint64 token) const
{
    // The test for 0 is needed beside the comparison, because after stop() the latest token is 0
    // too and would match.
    return token == 0 || token != m_latestToken.load() || isInterruptionRequested() || m_heldWatch.timedOut();
}

void ReportRequestThread::run()
{
    // The connection this thread opens waits for a lock as its busy time-out would, each look watched.
    m_heldWatch.watchOpenings();
    // One pass serves one request. Requests set during a pass overwrite each other in the slot, so
    // the next pass finds only the last of them.
    for (;;) {
        std::unique_ptr<ReportRequest> request;
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            request = std::move(m_pendingRequest);
            // An interruption ends the loop even with a request in hand; that request is dropped
            // with the local pointer.
            if (!request || isInterruptionRequested()) {
                m_bLoopActive = false;
                HeldLockWatch::stopWatchingOpenings();
                return;
            }
        }
        const quint64 token = request->token;
        m_heldWatch.begin(token, Datas::getInstance()->getDatabaseLocation());
        // A wait for a lock ends as soon as the request is replaced.
        m_heldWatch.setStopped([this, token] { return isCancelled(token); });
        // The request may have been replaced or stopped since the lock was released; checking here
        // spares taking a connection for it.
        if (isCancelled(token))
            continue;
        // The thread's own connection, opened by Datas outside any lock of this thread.
        QSqlDatabase* database = Datas::getInstance()->getDataBase();
        if (!database) {
            APP_CRITICAL(kReportRequestThreadUnit, QStringLiteral("no connection to the results database"));
            continue;
        }
        // Also where Datas opened the connection before this thread watched its openings.
        GenericDataBase::watchLockWaits(*database, m_heldWatch.lockWaits());
        // -1 differs from every percentage, so the first row of the run emits progress even at 0.
        m_iLastPercent = -1;
        {
            // A statement in progress gives up too when the run is given up.
            const StatementCancel cancel(*database, [this, token] { return isCancelled(token); });
            compute(*request, *database);
        }
        // The end of a wait comes before the answer of a failure.
        m_heldWatch.end();
        // isCancelled() cannot be used here, since it is true for the time-out itself. The token
        // and the interruption are checked apart, so that a replaced or stopped run does not
        // answer.
        if (m_heldWatch.timedOut() && token == m_latestToken.load() && !isInterruptionRequested())
            emit heldFailed(token);
    }
}

void ReportRequestThread::rowRead(quint64 token, qint64 row, qint64 expected)
{
    // The hook comes before the check below, so a request replaced while a test holds the run here
    // emits no further progress.
    if (m_rowHook)
        m_rowHook(token, row);
    const int percent = percentOf(row, expected);
    // With 1000 rows expected, row 1 emits 0, rows 2 to 9 emit nothing and row 10 emits 1, so the
    // number of signals does not grow with the number of rows.
    if (percent != m_iLastPercent && !isCancelled(token)) {
        m_iLastPercent = percent;
        emit progress(percent);
    }
}

void ReportRequestThread::rowsDone(quint64 token)
{
    // With 1000 rows expected and 990 read, the last percentage is 99 and 100 is emitted here; a
    // second call then does nothing.
    if (m_iLastPercent >= 0 && m_iLastPercent < 100 && !isCancelled(token)) {
        m_iLastPercent = 100;
        emit progress(100);
    }
}

bool ReportRequestThread::prepareFiltered(QSqlQuery& query, const ReportStatements::Statement& statement,
                                          const ReportRequest& request)
{
    if (!statement.isValid()) {
        APP_DEBUG(kReportRequestThreadUnit, QStringLiteral("no statement for the selection kind ")
                                                + QString::number(request.selectionKind) + QStringLiteral(" of ")
                                                + QString::number(request.selectionValues.size())
                                                + QStringLiteral(" values"));
        return false;
    }
    QueryFilterFactory factory;
    QueryFilterFactory toolRowFactory;
    const QString mark = ReportStatements::toolRowFiltersMark();
    // The driver is needed below to create a second query; without one, all the filters go to the
    // end of the statement.
    const bool toolRowsInside = statement.text.contains(mark) && query.driver();
    for (auto it = request.filters.constBegin(); it != request.filters.constEnd(); ++it) {
        if (toolRowsInside && it.key().startsWith(QLatin1String("tools_")))
            toolRowFactory.addFilter(it.key(), it.value());
        else
            factory.addFilter(it.key(), it.value());
    }
    sFilteringQueryParameter parameters;
    parameters.query = &query;
    parameters.boundValues = statement.boundValues;
    parameters.statement = statement.text;
    parameters.statementHasWhere = true;
    if (toolRowsInside) {
        // The filters on the tool rows, written on a statement of the tool rows alone (their placeholders, of the
        // tool-row columns' names, are none of the statement's), go at the statement's marks.
        static const QString toolRows = QStringLiteral("SELECT 1 FROM Tools_table WHERE 1");
        // A scratch query on the same driver, used for its text and bound values and never
        // executed, so the caller's query is left untouched.
        QSqlQuery written(query.driver()->createResult());
        sFilteringQueryParameter toolRowParameters;
        toolRowParameters.query = &written;
        toolRowParameters.statement = toolRows;
        toolRowParameters.statementHasWhere = true;
        toolRowFactory.applyFilters(toolRowParameters);
        // The written text starts with toolRows, so what follows that length is the added
        // conditions alone, and they replace every mark. If nothing was added, the marks simply
        // disappear.
        parameters.statement.replace(mark, written.lastQuery().mid(toolRows.size()));
        const QMap<QString, QVariant> values = written.boundValues();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            parameters.boundValues.insert(it.key(), it.value());
    }
    // Comes last because it needs the finished text and the tool-row values. The true returned
    // after it says that the statement was valid, not that the database accepted it; the caller
    // learns that when it prepares or runs.
    factory.applyFilters(parameters);
    return true;
}

bool ReportRequestThread::execWrapped(QSqlQuery& query, QSqlDatabase& database,
                                      const ReportStatements::Statement& statement, const ReportRequest& request,
                                      const std::function<QString(const QString&)>& wrap)
{
    // Never executed: it only lends its filtered text and bound values. The wrapped text keeps the
    // same named placeholders, so the values can be bound again by name.
    QSqlQuery filtered(database);
    if (!prepareFiltered(filtered, statement, request))
        return false;
    // The filtered statement and every value bound to it, wrapped.
    if (!query.prepare(wrap(filtered.lastQuery()))) {
        logFailure(query);
        return false;
    }
    const QMap<QString, QVariant> values = filtered.boundValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        logFailure(query);
        return false;
    }
    return true;
}

qint64 ReportRequestThread::countFiltered(QSqlDatabase& database, const ReportStatements::Statement& statement,
                                          const ReportRequest& request)
{
    QSqlQuery count(database);
    if (!execWrapped(count, database, statement, request, &ReportStatements::countOf))
        return -1;
    // A count gives one row even when it counts nothing, so a missing row is a failure and must
    // not be read as 0.
    if (!count.next()) {
        logFailure(count);
        return -1;
    }
    return count.value(0).toLongLong();
}

qint64 ReportRequestThread::countUnfiltered(QSqlDatabase& database, const ReportStatements::Statement& statement)
{
    if (!statement.isValid())
        return -1;
    QSqlQuery count(database);
    if (!execUnfiltered(count, statement))
        return -1;
    if (!count.next()) {
        logFailure(count);
        return -1;
    }
    return count.value(0).toLongLong();
}

bool ReportRequestThread::placeControllers(QSqlDatabase& database, int kind, const QVariantList& values,
                                           QVariantList& controllers)
{
    // Cleared first, so false leaves an empty list. In countParts() false, for another kind or a
    // failed query, leads on to the cases that are not divided by controller.
    controllers.clear();
    const ReportStatements::Statement statement = ReportStatements::placeControllers(kind, values);
    if (!statement.isValid())
        return false;
    QSqlQuery query(database);
    if (!execUnfiltered(query, statement))
        return false;
    while (query.next())
        controllers.append(query.value(0));
    return true;
}

bool ReportRequestThread::execUnfiltered(QSqlQuery& query, const ReportStatements::Statement& statement)
{
    // Has to be set before the statement is executed; the rows are read once, in order, and need
    // not be cached.
    query.setForwardOnly(true);
    bool done = query.prepare(statement.text);
    for (auto it = statement.boundValues.constBegin(); done && it != statement.boundValues.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    // Skipped after a failed prepare, so that the error logged is the first one.
    done = done && query.exec();
    if (!done)
        logFailure(query);
    return done;
}

bool ReportRequestThread::unitParts(QSqlDatabase& database, const ReportStatements::Statement& statuses,
                                    const QVariant& controller, const QVariant& unit, const QVariant& partUnit,
                                    QList<ReportStatements::Statement>& parts)
{
    QSqlQuery bounds(database);
    if (!execUnfiltered(bounds, ReportStatements::numberBounds(controller, unit)))
        return false;
    // Null bounds mean that there are no numbers to divide; the span is then 0 and one part
    // results.
    const bool found = bounds.next() && !bounds.value(0).isNull() && !bounds.value(1).isNull();
    const double lowest = found ? bounds.value(0).toDouble() : 0.0;
    const double span = found ? bounds.value(1).toDouble() - lowest : 0.0;
    // A span of 10000 gives 10000 / 4096 = 2.44, rounded up to 3 ranges. From 64 x 4096 = 262144
    // on, the number stays at 64 and the ranges grow instead. The finite check keeps infinity and
    // NaN out of the conversion to int.
    const int ranges = std::isfinite(span) ? static_cast<int>(
                           std::min<double>(kMostNumberRanges, std::max(1.0, std::ceil(span / kNumbersAPart))))
                                           : 1;
    if (ranges <= 1) {
        parts.append(ReportStatements::numberPart(statuses, partUnit, false, QVariant(), QVariant()));
        return true;
    }
    // The null numbers, then the ranges: every number below the first bound, from each bound to the next, and
    // from the last up (texts included), so that each result is in one part whatever its number.
    parts.append(ReportStatements::numberPart(statuses, partUnit, true, QVariant(), QVariant()));
    for (int range = 0; range < ranges; ++range) {
        // The lower bound of a range and the upper bound of the one before come from the same
        // expression, so they are the same double and leave neither gap nor overlap. The outer
        // ends stay open, so a result numbered beyond the bounds read above still falls in a part.
        const QVariant from = range == 0 ? QVariant() : QVariant(lowest + span * range / ranges);
        const QVariant below = range + 1 == ranges ? QVariant() : QVariant(lowest + span * (range + 1) / ranges);
        parts.append(ReportStatements::numberPart(statuses, partUnit, false, from, below));
    }
    return true;
}

bool ReportRequestThread::resultUnits(QSqlDatabase& database, const QVariant& controller, QVariantList& units)
{
    QSqlQuery query(database);
    if (!execUnfiltered(query, ReportStatements::resultUnits(controller)))
        return false;
    // A null of a type: bound as NULL, and a unit condition all the same.
    units = {QVariant(QVariant::LongLong)};
    // Stops at one entry above the limit, which is enough to know that there are too many. The
    // null unit counts too, so at most 63 stored units are divided.
    while (units.size() <= kMostUnitParts && query.next())
        units.append(query.value(0));
    // next() returns false at the end and on an error alike; without this check a list cut short
    // would pass as complete and results would go uncounted.
    if (query.lastError().isValid()) {
        logFailure(query);
        return false;
    }
    if (units.size() > kMostUnitParts)
        units.clear();
    return true;
}

bool ReportRequestThread::controllerParts(QSqlDatabase& database, const ReportStatements::Statement& statuses,
                                          const QVariant& controller, QList<ReportStatements::Statement>& parts)
{
    QVariantList each;
    if (!resultUnits(database, controller, each))
        return false;
    if (each.isEmpty())
        parts.append(statuses);
    for (const QVariant& unit : qAsConst(each)) {
        // The unit is passed twice: to find its number bounds, and as the condition of each part,
        // since the controller's statement covers all its units.
        if (!unitParts(database, statuses, controller, unit, unit, parts))
            return false;
    }
    return true;
}

bool ReportRequestThread::timesOfDayOnly(const QMap<QString, Filter>& filters)
{
    const auto dates = filters.constFind(QStringLiteral("res_date"));
    if (dates == filters.constEnd() || dates->values.isEmpty())
        return false;
    // One term with another function is enough for false: its dates would still limit the days.
    for (auto it = dates->values.constBegin(); it != dates->values.constEnd(); ++it)
        if (dates->functions.value(it.key()) != QLatin1String("time"))
            return false;
    return true;
}

bool ReportRequestThread::dayParts(QSqlDatabase& database, const QVariant& controller, bool ofUnit,
                                   const QVariant& unit, const QMap<QString, Filter>& filters, int ranges,
                                   QList<QMap<QString, Filter>>& parts)
{
    // The filters whole, unless they are split below.
    parts = {filters};
    const auto dates = filters.constFind(QStringLiteral("res_date"));
    if (dates == filters.constEnd())
        return true;
    // Under any other connector a result outside the window could match through another term, and
    // narrowing the window would not divide the results properly.
    for (const QString& connector : dates->connectors)
        if (connector != QLatin1String("AND"))
            return true;
    // The window's terms: one from a day, one up to a day, both through date(), their days as the filter binds them.
    QString fromKey, toKey;
    QDate first, last;
    for (auto it = dates->values.constBegin(); it != dates->values.constEnd(); ++it) {
        // Terms with another function, such as a time of day, are not part of the window; each
        // part keeps them in its copy of the filters.
        if (dates->functions.value(it.key()) != QLatin1String("date"))
            continue;
        const int type = it.value().userType();
        const QDate day = type == QMetaType::QDate || type == QMetaType::QDateTime ? it.value().toDate() : QDate();
        const QString op = dates->operators.value(it.key());
        QString& key = op == QLatin1String(">=") ? fromKey : toKey;
        // Leaves the filters whole for a value that is not a date, for another operator and for a
        // second term in the same direction, where it would be unclear which one to move.
        if (!day.isValid() || (op != QLatin1String(">=") && op != QLatin1String("<=")) || !key.isEmpty())
            return true;
        key = it.key();
        (op == QLatin1String(">=") ? first : last) = day;
    }
    if (fromKey.isEmpty() || toKey.isEmpty() || first > last)
        return true;
    ReportStatements::Statement statement = ReportStatements::dayBounds(controller, ofUnit, unit);
    statement.boundValues.insert(QStringLiteral(":first"), first.toString(Qt::ISODate));
    statement.boundValues.insert(QStringLiteral(":last"), last.toString(Qt::ISODate));
    QSqlQuery bounds(database);
    if (!execUnfiltered(bounds, statement))
        return false;
    if (!bounds.next()) {
        logFailure(bounds);
        return false;
    }
    const QDate lowest = QDate::fromString(bounds.value(0).toString(), Qt::ISODate);
    const QDate highest = QDate::fromString(bounds.value(1).toString(), Qt::ISODate);
    // Null bounds, when the window holds no result, become invalid dates and end here with the
    // filters whole.
    if (!lowest.isValid() || !highest.isValid() || lowest > highest)
        return true;
    const qint64 days = lowest.daysTo(highest) + 1;
    // No more parts than days, so that no sub-window is empty of days, and at least one even if
    // ranges is 0 or less.
    const qint64 count = std::max<qint64>(1, std::min<qint64>(ranges, days));
    parts.clear();
    // Ten days in 3 ranges start at offsets 0, 10 * 1 / 3 = 3 and 10 * 2 / 3 = 6: days 1 to 3, 4
    // to 6 and 7 to 10. The whole-number division spreads the remainder.
    for (qint64 range = 0; range < count; ++range) {
        QMap<QString, Filter> part = filters;
        Filter& window = part[QStringLiteral("res_date")];
        if (range > 0)
            window.values[fromKey] = lowest.addDays(days * range / count);
        if (range + 1 < count) {
            // The bound is the first day of the next part, hence "<" in place of "<=": with the
            // old operator that day would be counted twice. The last part keeps the window's own
            // end.
            window.values[toKey] = lowest.addDays(days * (range + 1) / count);
            window.operators[toKey] = QStringLiteral("<");
        }
        parts.append(part);
    }
    return true;
}

bool ReportRequestThread::windowParts(QSqlDatabase& database, const ReportStatements::Statement& statuses,
                                      const QVariant& controller, bool ofUnit, const QVariant& unit,
                                      const ReportRequest& request, QList<CountPart>& parts)
{
    QList<QMap<QString, Filter>> windows;
    if (!dayParts(database, controller, ofUnit, unit, request.filters, kMostDayRanges, windows))
        return false;
    // The statement is the same in each part; only the filters differ, the reverse of the division
    // by numbers.
    for (const QMap<QString, Filter>& window : qAsConst(windows))
        parts.append({statuses, window});
    return true;
}

bool ReportRequestThread::countParts(QSqlDatabase& database, const ReportRequest& request, QList<CountPart>& parts)
{
    parts.clear();
    const int kind = request.selectionKind;
    const QVariantList& values = request.selectionValues;
    // Days are preferred only when a date filter limits them; times of day alone leave every day
    // in, so numbers still divide the work well.
    const bool byNumbers = !request.filters.contains(QStringLiteral("res_date")) || timesOfDayOnly(request.filters);
    QList<ReportStatements::Statement> statements;
    // Pairs the collected statements with the request's full filters. It runs only after all of
    // them were built, so on failure parts stays empty rather than half filled.
    const auto filtered = [&parts, &statements, &request] {
        for (const ReportStatements::Statement& statement : qAsConst(statements))
            parts.append({statement, request.filters});
        return true;
    };
    QVariantList controllers;
    if (placeControllers(database, kind, values, controllers)) {
        for (const QVariant& controller : qAsConst(controllers)) {
            // Each controller of a place is counted as a selection of kind 4, the same kind a
            // controller selected by itself has below.
            const ReportStatements::Statement statuses = ReportStatements::statuses(
                4, ReportStatements::controllerValues(values, controller));
            if (!byNumbers)
                statements.append(statuses);
            else if (!controllerParts(database, statuses, controller, statements))
                return false;
        }
        return filtered();
    }
    const ReportStatements::Statement statuses = ReportStatements::statuses(kind, values);
    // An invalid statement is passed on as a part as well; prepareFiltered() is where it is
    // refused and logged.
    if (!statuses.isValid() || (kind != 4 && kind != 5 && kind != 7 && kind != 9)) {
        statements.append(statuses);
        return filtered();
    }
    // value() gives an invalid QVariant when the list is too short, where at() would go out of
    // range.
    const QVariant controller = values.value(3);
    if (!byNumbers)
        return windowParts(database, statuses, controller, kind != 4, values.value(4), request, parts);
    if (kind == 4)
        return controllerParts(database, statuses, controller, statements) && filtered();
    return unitParts(database, statuses, controller, values.value(4), QVariant(), statements) && filtered();
}

void ReportRequestThread::logFailure(const QSqlQuery& query)
{
    // Logs the text with its placeholders, not the bound values. The error belongs to the query's
    // last action, so this has to be called before the query is used again.
    APP_DEBUG(kReportRequestThreadUnit,
              QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
}

#include "moc_ReportRequestThread.cpp"
