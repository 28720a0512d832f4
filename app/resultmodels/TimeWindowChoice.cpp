#include "resultmodels/TimeWindowChoice.h"

#include "database/GenericDataBase.h"
#include "database/SplitCount.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>

namespace {

// The most controllers of a place whose rows are merged (an arm of the compound statement each).
constexpr int kMergedControllers = 64;
// What a result read at a random place of a large file costs, in results read in the order of an index (their pages
// next to each other): measured at ten million results, a time of day's search against the walk of its last page.
constexpr qint64 kSearchedRowCost = 8;
// What a result of a window searched with its table row and sorted costs, in entries of IDX_RESULT_VIEW_COUNT walked
// in the order of the numbers with the window tested on them (measured at a million results, warm; more of them
// where the file is not in memory).
constexpr qint64 kWalkedEntriesPerSearchedRow = 4;
// The least of a count's rows left to its limit that a connection of its own is opened for, where a place's sides
// are counted at once (TimeWindowChoice::setCountedPerConnection).
std::atomic<qint64> timeWindowChoiceCountedPerConnection{TimeWindowChoice::kCountedPerConnection};

// Whether a value read is a whole number (an identifier, a result number).
bool timeWindowChoiceWhole(const QVariant& value)
{
    return !value.isNull() && (value.userType() == QMetaType::LongLong || value.userType() == QMetaType::Int);
}

// The units a statement lists (controller, unit) with the values of the statement it was made of, at most most of
// them: false on an error, for more, or for an identifier that is not a whole number.
bool timeWindowChoiceUnits(QSqlDatabase& db, const QString& units, const QMap<QString, QVariant>& binds, int most,
                           QList<QPair<qlonglong, qlonglong>>& listed)
{
    listed.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(units))
        return false;
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    for (auto found = placeholder.globalMatch(units); found.hasNext();) {
        const QString name = found.next().captured();
        query.bindValue(name, binds.value(name));
    }
    if (!query.exec())
        return false;
    while (query.next()) {
        if (!timeWindowChoiceWhole(query.value(0)) || !timeWindowChoiceWhole(query.value(1)) || listed.size() >= most)
            return false;
        listed << qMakePair(query.value(0).toLongLong(), query.value(1).toLongLong());
    }
    return !query.lastError().isValid();
}

// The text prepared on query with each placeholder of it once, with the statement's value (none: NULL, which counts
// no row), but for the bounds of a count.
bool timeWindowChoicePrepared(QSqlQuery& query, const QMap<QString, QVariant>& binds, const QString& text)
{
    if (!query.prepare(text))
        return false;
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    for (auto found = placeholder.globalMatch(text); found.hasNext();) {
        const QString name = found.next().captured();
        if (name != QLatin1String(":timeWindowBound") && name != QLatin1String(":timeWindowScan"))
            query.bindValue(name, binds.value(name));
    }
    return true;
}

// The count of a text with the statement's values on query, at most limit (and its walk at most scan rows): -1 when
// it fails.
qint64 timeWindowChoiceCounted(QSqlQuery& query, const QMap<QString, QVariant>& binds, const QString& text,
                               qint64 limit, qint64 scan = 0)
{
    qint64 rows = -1;
    if (timeWindowChoicePrepared(query, binds, text)) {
        query.bindValue(QStringLiteral(":timeWindowBound"), limit);
        if (text.contains(QLatin1String(":timeWindowScan")))
            query.bindValue(QStringLiteral(":timeWindowScan"), scan);
        if (query.exec() && query.next())
            rows = query.value(0).toLongLong();
    }
    query.finish();
    return rows;
}

} // namespace

qint64 TimeWindowChoice::bound(qint64 results, int pageSize)
{
    const double page = std::max(1, pageSize);
    const double rows = static_cast<double>(std::max<qint64>(0, results));
    return std::max<qint64>(static_cast<qint64>(page), static_cast<qint64>(std::sqrt(page * rows)));
}

qint64 TimeWindowChoice::fileResults(QSqlDatabase& db)
{
    if (!db.isOpen())
        return -1;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The largest row id stands for the number of results (deleted ones only make it larger): one step down the
    // table's tree.
    if (!query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

qint64 TimeWindowChoice::fileBound(QSqlDatabase& db, int pageSize)
{
    const qint64 results = fileResults(db);
    return results < 0 ? -1 : bound(results, pageSize);
}

void TimeWindowChoice::setCountedPerConnection(qint64 rows)
{
    timeWindowChoiceCountedPerConnection = std::max<qint64>(1, rows);
}

void TimeWindowChoice::Known::clear()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_learnt.clear();
    m_endRoads.clear();
    m_windowCounts.clear();
}

bool TimeWindowChoice::fileState(QSqlDatabase& db, qint64& dataVersion, qint64& changes)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT data_version, total_changes() FROM pragma_data_version")) || !query.next())
        return false;
    dataVersion = query.value(0).toLongLong();
    changes = query.value(1).toLongLong();
    return true;
}

bool TimeWindowChoice::rowsWritten(QSqlDatabase& db, Known::Learnt& learnt, const Known::Learnt* then)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(ResultToolRowHybridFilterFactory::toolRowsWritten()))
        return false;
    query.bindValue(QStringLiteral(":toolRow"), then ? QVariant(then->toolRows) : QVariant(QVariant::LongLong));
    query.bindValue(QStringLiteral(":resultRow"), then ? QVariant(then->resultRows) : QVariant(QVariant::LongLong));
    if (!query.exec() || !query.next())
        return false;
    // An empty table's row ids start at one.
    learnt.toolRows = query.value(0).isNull() ? 0 : query.value(0).toLongLong();
    learnt.toolValues = query.value(1).toString();
    learnt.resultRows = query.value(2).isNull() ? 0 : query.value(2).toLongLong();
    learnt.resultValues = query.value(3).toString();
    return true;
}

bool TimeWindowChoice::resultEnds(QSqlDatabase& db, Known::EndRoad& ends, const Known::EndRoad* then)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(ResultToolRowHybridFilterFactory::resultEnds()))
        return false;
    query.bindValue(QStringLiteral(":lastRow"), then ? QVariant(then->lastRow) : QVariant(QVariant::LongLong));
    query.bindValue(QStringLiteral(":firstRow"), then ? QVariant(then->firstRow) : QVariant(QVariant::LongLong));
    if (!query.exec() || !query.next())
        return false;
    // An empty table's row ids start at one.
    ends.lastRow = query.value(0).isNull() ? 0 : query.value(0).toLongLong();
    ends.lastValues = query.value(1).toString();
    ends.firstRow = query.value(2).isNull() ? 0 : query.value(2).toLongLong();
    ends.firstValues = query.value(3).toString();
    ends.firstDay = query.value(4).toString();
    ends.lastDay = query.value(5).toString();
    return true;
}

bool TimeWindowChoice::onlyAppended(QSqlDatabase& db, const Known::EndRoad& then, int pageSize)
{
    // SQLite gives the next row id above the largest, but at the largest of 64 bits any free one (then below it).
    if (then.lastRow < 0 || then.lastRow == std::numeric_limits<qint64>::max())
        return false;
    Known::EndRoad now;
    if (!resultEnds(db, now, &then))
        return false;
    // The same results at both ends of then (none deleted there, none rewritten under their row ids: a purge, the
    // newest ones deleted and others written), the smallest row id still then's (an archive takes the oldest), the
    // same days (an archive, a new day: the days weigh on the road).
    if (now.lastValues != then.lastValues || now.firstValues != then.firstValues || now.firstRow != then.firstRow
        || now.lastRow < then.lastRow || now.firstDay != then.firstDay || now.lastDay != then.lastDay)
        return false;
    return (now.lastRow - then.lastRow) * kAppendedShare <= bound(then.lastRow, pageSize);
}

TimeWindowChoice::CountParts TimeWindowChoice::countParts(QSqlDatabase& db, const QString& road,
                                                          const QString& statement,
                                                          const QMap<QString, QVariant>& binds)
{
    using Factory = ResultToolRowHybridFilterFactory;
    CountParts split;
    const QString units = Factory::placeDateWindowCountedUnits(statement);
    const QString arm = Factory::placeDateWindowUnitsCountedArm(statement);
    const QList<int> types = Factory::placeDateWindowTypes(statement);
    if (road.isEmpty() || road != Factory::placeDateWindowUnitsCounted(statement) || units.isEmpty() || arm.isEmpty()
        || types.isEmpty() || !db.isOpen())
        return split;
    QList<QPair<qlonglong, qlonglong>> listed;
    if (!timeWindowChoiceUnits(db, units, binds, kMostCountArms / static_cast<int>(types.size()), listed))
        return split;
    QList<QMap<QString, QVariant>> arms;
    for (const auto& unit : listed)
        for (const int type : types)
            arms.append({{QStringLiteral(":armController"), unit.first},
                         {QStringLiteral(":armUnit"), unit.second},
                         {QStringLiteral(":armType"), type}});
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Each arm's numbers, from its smallest to its largest (two steps down the index): an arm without any counts
    // none. Whole numbers only (a text, a real or the largest number of 64 bits at an end: not split).
    struct Numbers {
        qint64 from;
        qint64 to;
    };
    QList<QPair<QMap<QString, QVariant>, Numbers>> numbered;
    if (!query.prepare(Factory::placeDateWindowArmNumbers()))
        return split;
    for (const QMap<QString, QVariant>& values : arms) {
        for (auto value = values.constBegin(); value != values.constEnd(); ++value)
            query.bindValue(value.key(), value.value());
        if (!query.exec() || !query.next())
            return split;
        const QVariant from = query.value(0);
        const QVariant to = query.value(1);
        query.finish();
        if (from.isNull() && to.isNull())
            continue;
        if (!timeWindowChoiceWhole(from) || !timeWindowChoiceWhole(to)
            || to.toLongLong() == std::numeric_limits<qint64>::max())
            return split;
        numbered.append(qMakePair(values, Numbers{from.toLongLong(), to.toLongLong()}));
    }
    if (numbered.isEmpty())
        return split;
    // Each arm cut into ranges of its numbers, of about as many of them (the numbers of a unit's results follow each
    // other): kCountRanges in all, so that the connections are each given a few of about the same length, whatever
    // the share of each unit and type.
    const quint64 wanted = static_cast<quint64>((kCountRanges + numbered.size() - 1) / numbered.size());
    for (const auto& arm : numbered) {
        const quint64 span = static_cast<quint64>(arm.second.to) - static_cast<quint64>(arm.second.from) + 1;
        const quint64 ranges = std::max<quint64>(1, std::min(wanted, span));
        const quint64 step = span / ranges;
        for (quint64 range = 0; range < ranges; ++range) {
            QMap<QString, QVariant> values = arm.first;
            values.insert(QStringLiteral(":armFrom"),
                          static_cast<qint64>(static_cast<quint64>(arm.second.from) + step * range));
            values.insert(QStringLiteral(":armTo"),
                          range + 1 == ranges
                              ? arm.second.to + 1
                              : static_cast<qint64>(static_cast<quint64>(arm.second.from) + step * (range + 1)));
            split.parts.append(values);
        }
    }
    if (split.parts.size() < 2) {
        split.parts.clear();
        return split;
    }
    split.text = arm;
    return split;
}

TimeWindowChoice::CountParts TimeWindowChoice::rowsAhead(QSqlDatabase& db, const QString& road,
                                                         const QString& statement, const QMap<QString, QVariant>& binds,
                                                         int rows)
{
    using Factory = ResultToolRowHybridFilterFactory;
    CountParts ahead;
    const QString units = Factory::placeDateWindowUnits(statement);
    const QString arm = Factory::placeDateWindowUnitsWalkedAhead(statement);
    const QList<int> types = Factory::placeDateWindowTypes(statement);
    // A walk of the arms is a compound statement on that index (no listing for another road).
    if (!road.contains(QLatin1String(" UNION ALL ")) || !road.contains(QLatin1String("IDX_RESULT_VIEW_COUNT"))
        || units.isEmpty() || arm.isEmpty() || types.isEmpty() || rows <= 0 || !db.isOpen())
        return ahead;
    QList<QPair<qlonglong, qlonglong>> listed;
    if (!timeWindowChoiceUnits(db, units, binds, Factory::kMostUnitsWalkArms, listed))
        return ahead;
    // Only the walk as chosen (the same units, the same arms).
    if (road != Factory::placeDateWindowUnitsWalked(statement, listed) || listed.size() * types.size() < 2)
        return ahead;
    for (const auto& unit : listed)
        for (const int type : types)
            ahead.parts.append({{QStringLiteral(":armController"), unit.first},
                                {QStringLiteral(":armUnit"), unit.second},
                                {QStringLiteral(":armType"), type},
                                {QStringLiteral(":armRows"), rows}});
    ahead.text = arm;
    return ahead;
}

QString TimeWindowChoice::toolsWalked(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                      int pageSize, bool fromTheEnd, int rows)
{
    using Factory = ResultToolRowHybridFilterFactory;
    const QString probe = Factory::dateWindowToolsWalkProbe(statement, fromTheEnd);
    const qint64 most = probe.isEmpty() || !db.isOpen() ? -1 : fileBound(db, pageSize);
    if (most < 0)
        return QString();
    // The walk from the newest end where the order it reads in is descending.
    const bool fromNewest = probe.contains(QLatin1String(" ORDER BY tools_resNum DESC "));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // At most the bound of the file's results beyond the window at that end, and more than twice the bound of the
    // unit's results in it: the window's searches read at least those (each with its table row and tool rows) and
    // sort them, the probe and the walk at most the bound of tool rows each.
    const qint64 beyond = timeWindowChoiceCounted(
        query, binds, fromNewest ? Factory::dateWindowNewer() : Factory::dateWindowOlder(), most + 1);
    if (beyond < 0 || beyond > most
        || timeWindowChoiceCounted(query, binds, Factory::unitDateWindowCount(), 2 * most + 1) <= 2 * most)
        return QString();
    const qint64 page = std::max(1, rows > 0 ? rows : pageSize);
    if (timeWindowChoiceCounted(query, binds, probe, page, most) < page)
        return QString();
    return Factory::dateWindowOwnResultsFirst(statement);
}

QString TimeWindowChoice::forwardStatementFor(QSqlDatabase& db, const QString& statement,
                                              const QMap<QString, QVariant>& binds, int pageSize, Known* known)
{
    const QString tools = toolsWalked(db, statement, binds, pageSize, false, 0);
    if (!tools.isEmpty())
        return tools;
    const QString walked = ResultToolRowHybridFilterFactory::dateWindowWalked(statement);
    const qint64 most = walked.isEmpty() ? -1 : fileBound(db, pageSize);
    if (most >= 0) {
        // The results beyond the window at the end the list starts from: the newer ones going down, the older ones
        // going up (its walk reads them first).
        const bool descending = statement.endsWith(QLatin1String(" DESC"));
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const qint64 beyond = timeWindowChoiceCounted(query, binds,
                                                      descending ? ResultToolRowHybridFilterFactory::dateWindowNewer()
                                                                 : ResultToolRowHybridFilterFactory::dateWindowOlder(),
                                                      most + 1);
        if (beyond >= 0 && beyond <= most)
            return chosen(db, statement, binds, pageSize, false, 0, known, true);
    }
    return statementFor(db, statement, binds, pageSize, known);
}

QString TimeWindowChoice::statementFor(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                       int pageSize, Known* known, const std::function<bool()>& cancelled,
                                       Counted* counted)
{
    return chosen(db, statement, binds, pageSize, false, 0, known, false, cancelled, counted);
}

qint64 TimeWindowChoice::stillCounted(QSqlDatabase& db, const Counted& counted)
{
    qint64 dataVersion = -1;
    qint64 changes = -1;
    if (counted.rows < 0 || !fileState(db, dataVersion, changes) || dataVersion != counted.dataVersion
        || changes != counted.changes)
        return -1;
    return counted.rows;
}

QString TimeWindowChoice::endStatementFor(QSqlDatabase& db, const QString& statement,
                                          const QMap<QString, QVariant>& binds, int pageSize, const QString& forward,
                                          int rows, Known* known)
{
    // Only a walked window of days, a lead of the results by day and a time of day of the results form read their
    // two ends on roads of their own.
    using Factory = ResultToolRowHybridFilterFactory;
    // A spindle's or a tool's window of days walked from the end its list starts from: its other end walked where a
    // page stands there too, else chosen for it.
    const bool toolsFromTheStart = !Factory::dateWindowToolsWalkProbe(statement, true).isEmpty()
                                   && forward == Factory::dateWindowOwnResultsFirst(statement);
    // A unit's window of days in the order of the numbers: weighed at its end too (what lies beyond it there).
    const bool unitNumbers = !Factory::unitDateWindowSearched(statement).isEmpty()
                             && statement.contains(QLatin1String(" ORDER BY res_resNum "));
    if (forward != Factory::dateWindowWalked(statement) && Factory::datesLed(statement).isEmpty()
        && Factory::controllersDateWindowLed(statement).isEmpty() && !toolsFromTheStart && !unitNumbers
        && (Factory::timeWindowSearched(statement).isEmpty()
            || !statement.startsWith(QLatin1String(SQL_RESULT_ROWS_FROM_RESULTS))))
        return forward;
    // A place's window of days without a time of day: its end's road weighs what lies beyond the window and in it,
    // not the rows read, so the road chosen for the list's opening holds for its last rows while the file is as it
    // was then, or holds only a few results more, appended (the state and the ends read before the counts: a change
    // while they ran is weighed anew). Each click weighs what was added since the opening's choice, not since the
    // click before.
    QString key;
    Known::EndRoad state;
    // The same for a spindle's or a tool's end, walked or chosen apart from its start, while the file is as it was
    // then (what was written since may hold a tool row away from its unit: the road is then chosen anew).
    const bool place = !Factory::controllersDateWindowLed(statement).isEmpty();
    if (known && (place || toolsFromTheStart) && Factory::timeWindowSearched(statement).isEmpty()
        && Factory::placeTimeWindowWalkProbe(statement, true).isEmpty()
        && fileState(db, state.dataVersion, state.changes)) {
        key = db.connectionName() + QLatin1Char('\n') + db.databaseName() + QLatin1Char('\n')
              + QString::number(pageSize) + QLatin1Char('\n') + statement;
        for (auto bind = binds.constBegin(); bind != binds.constEnd(); ++bind)
            key += QLatin1Char('\n') + bind.key()
                   + (bind.value().isNull() ? QStringLiteral(" NULL") : QLatin1Char('=') + bind.value().toString());
        Known::EndRoad kept;
        bool found = false;
        {
            const std::lock_guard<std::mutex> lock(known->m_mutex);
            const auto at = known->m_endRoads.constFind(key);
            found = rows > 0 && at != known->m_endRoads.constEnd();
            if (found)
                kept = *at;
        }
        if (found
            && ((kept.dataVersion == state.dataVersion && kept.changes == state.changes)
                || (place && onlyAppended(db, kept, pageSize))))
            return kept.road;
        if (!place || !resultEnds(db, state, nullptr))
            state.lastRow = -1;
    }
    // Where none is kept: a spindle's or a tool's other end walked where a page stands there too, else chosen.
    if (toolsFromTheStart)
        state.road = toolsWalked(db, statement, binds, pageSize, true, rows);
    if (state.road.isEmpty())
        state.road = chosen(db, statement, binds, pageSize, true, rows > 0 ? rows : pageSize, known);
    if (!key.isEmpty()) {
        const std::lock_guard<std::mutex> lock(known->m_mutex);
        known->m_endRoads.insert(key, state);
    }
    return state.road;
}

QString TimeWindowChoice::chosen(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                 int pageSize, bool fromTheEnd, int endRows, Known* known, bool startWalked,
                                 const std::function<bool()>& cancelled, Counted* wholeCount)
{
    using Factory = ResultToolRowHybridFilterFactory;
    // A date-and-time window first: it is the narrower one where both are set (a window of days and hours).
    struct Road {
        QString searched;
        QString count;
    };
    const Road roads[] = {{Factory::dateTimeWindowSearched(statement), Factory::dateTimeWindowCount()},
                          {Factory::timeWindowSearched(statement), Factory::timeWindowCount()},
                          {Factory::unitDateWindowSearched(statement), Factory::unitDateWindowCount()}};
    const QString days = Factory::dateWindowSearched(statement);
    const QString led = Factory::datesLed(statement);
    const QString place = Factory::placeControllers(statement);
    const QString placeDays = Factory::placeDateWindowSearched(statement);
    // A controller's too: its wide window counted on its units' results, its last rows walked.
    const QString controllersDays = Factory::controllersDateWindowLed(statement);
    const QString walkedDays = Factory::dateWindowWalked(statement);
    if (!db.isOpen()
        || (std::all_of(std::begin(roads), std::end(roads), [](const Road& road) { return road.searched.isEmpty(); })
            && days.isEmpty() && led.isEmpty() && place.isEmpty() && controllersDays.isEmpty() && !startWalked))
        return startWalked ? walkedDays : statement;
    const qint64 results = fileResults(db);
    if (results < 0)
        return startWalked ? walkedDays : statement;
    // Whether the end the rows are read from holds the newest results: the start of a list going down, the end of one
    // going up.
    const bool descending = statement.endsWith(QLatin1String(" DESC"));
    const bool newerFirst = descending != fromTheEnd;
    const qint64 most = bound(results, pageSize);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The text prepared with each placeholder of it once, with the statement's value (none: NULL, which counts no
    // row), but for the bounds of a count.
    const auto prepared = [&query, &binds](const QString& text) {
        return timeWindowChoicePrepared(query, binds, text);
    };
    // The count of a statement with its values, at most limit (and its walk at most scan rows): -1 when it fails.
    const auto counted = [&query, &binds](const QString& text, qint64 limit, qint64 scan = 0) {
        return timeWindowChoiceCounted(query, binds, text, limit, scan);
    };
    // A window of days walked along the order of the numbers (of a place: each of its controllers' results walked on
    // its own number index, merged, as the place's list without a window: the file's number index holds every other
    // controller's results between the place's, and a place whose controllers number apart from the others' walked
    // all of theirs first), at most 64 controllers.
    const auto walkedAlong = [&]() {
        QList<qlonglong> controllers;
        if (!placeDays.isEmpty() && prepared(Factory::placeDateWindowControllers(statement)) && query.exec())
            while (query.next() && controllers.size() <= kMergedControllers)
                controllers << query.value(0).toLongLong();
        query.finish();
        const QString merged = controllers.isEmpty() || controllers.size() > kMergedControllers
                                   ? QString()
                                   : Factory::placeMerged(walkedDays, controllers);
        return merged.isEmpty() ? walkedDays : merged;
    };
    // At the end the list starts from (at most the bound of the file's results beyond it there, forwardStatementFor):
    // walked where the selection holds at least a page of results in it. Where it holds fewer, the walk reads every
    // result of the selection before it ends (a window past the file's end read the whole file for no row), its
    // search no more than the page.
    if (startWalked && !walkedDays.isEmpty()) {
        const qint64 page = std::max(1, pageSize);
        const QString inside = !controllersDays.isEmpty() ? Factory::placeDateWindowCount(statement, 0)
                               : !Factory::unitDateWindowSearched(statement).isEmpty() ? Factory::unitDateWindowCount()
                                                                                       : Factory::dateWindowCount();
        const qint64 rows = counted(inside, page);
        if (rows < 0 || rows >= page)
            return walkedAlong();
    }
    // The rows of the list's end of a time of day are few (its last page), its walk from that end finds them after
    // about rows*R/W results read in the order of an index; the search reads the window's W results at random
    // places of the file, each about kSearchedRowCost of the walk's: the search within the bound of that.
    const bool timeFromTheEnd = fromTheEnd && statement.startsWith(QLatin1String(SQL_RESULT_ROWS_FROM_RESULTS));
    // The unit's results in its window, counted whole by a choice before on this file as it is now (a list's two
    // ends are chosen one after the other): -1 where none is known. What is counted whole here is kept for the next.
    // None inside a transaction of db: its writes rolled back leave the file's state as it was with them.
    qint64 unitWindowRows = -1;
    QString unitWindowKey;
    Known::WindowCount unitWindowState;
    if (known && !roads[2].searched.isEmpty() && !GenericDataBase::isInTransaction(db)
        && fileState(db, unitWindowState.dataVersion, unitWindowState.changes)) {
        // Each text led by its length, so that no two sets of texts join alike (a text may hold any character).
        const auto part = [&unitWindowKey](const QString& text) {
            unitWindowKey += QString::number(text.size()) + QLatin1Char(':') + text;
        };
        part(db.connectionName());
        part(db.databaseName());
        part(roads[2].count);
        // Each value of the count with its type (a number and a text of the same digits compare apart).
        static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
        for (auto found = placeholder.globalMatch(roads[2].count); found.hasNext();) {
            const QString name = found.next().captured();
            const QVariant value = binds.value(name);
            part(name);
            unitWindowKey += QString::number(value.userType()) + QLatin1Char(value.isNull() ? '-' : '=');
            if (!value.isNull())
                part(value.toString());
        }
        const std::lock_guard<std::mutex> lock(known->m_mutex);
        const auto at = known->m_windowCounts.constFind(unitWindowKey);
        if (at != known->m_windowCounts.constEnd() && at->dataVersion == unitWindowState.dataVersion
            && at->changes == unitWindowState.changes)
            unitWindowRows = at->rows;
    }
    // The unit's window counted to at most limit (-1 when the count fails).
    const auto unitWindowCounted = [&](qint64 limit) {
        if (unitWindowRows >= 0)
            return std::min(unitWindowRows, limit);
        const qint64 rows = counted(roads[2].count, limit);
        if (rows >= 0 && rows < limit) {
            unitWindowRows = rows;
            if (!unitWindowKey.isEmpty()) {
                Known::WindowCount kept = unitWindowState;
                kept.rows = rows;
                const std::lock_guard<std::mutex> lock(known->m_mutex);
                known->m_windowCounts.insert(unitWindowKey, kept);
            }
        }
        return rows;
    };
    for (const Road& road : roads) {
        if (road.searched.isEmpty())
            continue;
        const qint64 limit = timeFromTheEnd && &road == &roads[1] ? bound(results / kSearchedRowCost, endRows) : most;
        const qint64 rows = &road == &roads[2] ? unitWindowCounted(limit + 1) : counted(road.count, limit + 1);
        if (rows >= 0 && rows <= limit)
            return road.searched;
    }
    // A unit's window of more than the bound of its results, in the order of the numbers, read from either end (its
    // first rows or its last ones; the count keeps its road): its walk reads the unit's results beyond the window at
    // that end, each with its table row, before the window's; the search reads
    // the window's and sorts them. Searched where those beyond it outnumber the window's, both counted on the unit's
    // date index in rounds: what lies beyond to the limit the window is known to pass (the bound first: a window with
    // few beyond it costs no count of its own), then the window to four times that limit, what lies beyond to one
    // past the window's where it is within it. What is counted stays within about twice what the cheaper road reads.
    if (!roads[2].searched.isEmpty() && statement.contains(QLatin1String(" ORDER BY res_resNum "))) {
        // The newer results lie beyond it where a list going down is read from its start, or one going up from its end.
        const QString beyond = Factory::unitDateWindowBeyond(newerFirst);
        for (qint64 limit = most; limit > 0 && limit < results; limit *= 4) {
            // With the window's count known, the round it falls in needs only what lies beyond, to past both that
            // round's limit and the window (counted once): the same answer as the rounds, never more read.
            if (unitWindowRows >= 0) {
                if (unitWindowRows > 4 * limit)
                    continue;
                const qint64 outside = counted(beyond, std::max(limit, unitWindowRows) + 1);
                if (outside > limit && outside > unitWindowRows)
                    return roads[2].searched;
                break;
            }
            const qint64 outside = counted(beyond, limit + 1);
            if (outside < 0 || outside <= limit)
                break;
            const qint64 in = unitWindowCounted(4 * limit + 1);
            if (in < 0)
                break;
            if (in <= 4 * limit) {
                if (counted(beyond, in + 1) > in)
                    return roads[2].searched;
                break;
            }
        }
    }
    // A factory, line or area under a window of days: its controllers' results of the window (the newest day is
    // walked before this, forwardStatementFor); a controller's on the planner's own road; but for a wide window.
    if (!controllersDays.isEmpty()) {
        // Its rows from either end (the first page, the last one), of a window whose results beyond it at that end
        // are at most kWalkedEntriesPerSearchedRow times those in it: each unit's results walked from that end on
        // their own range of IDX_RESULT_VIEW_COUNT, the window tested on the index (the search reads every result of
        // the window with its table row and sorts them before the first row: a year of an area of ten million
        // results, 1.6 million of them; the walk of the numbers reads the table row of each result beyond it).
        // Counted in rounds, what lies beyond the window to four times the limit of the one before, the window to a
        // share of it: what is counted stays a share of what the cheaper road reads. Each side counted controller by
        // controller (two to kMergedControllers of them), what each one holds kept (its whole count, or at least
        // what it was counted to), those known to hold the fewest counted first: a round reads again only the
        // controllers the one before stopped in, where a count of the place reads every controller's results again
        // from the first (a month a twelfth into a factory's days at ten million results: 1.6 million entries read
        // for the 0.8 million beyond it). The same counts.
        const QString units = Factory::placeDateWindowUnits(statement);
        if (!units.isEmpty()) {
            const int side = newerFirst ? 1 : -1;
            const QString beyond = Factory::placeDateWindowCount(statement, side);
            const QString inside = Factory::placeDateWindowCount(statement, 0);
            QList<qlonglong> sideControllers;
            struct SideTally {
                QString text;
                QString ofOne;
                QVector<qint64> least;
                QVector<bool> whole;
            };
            SideTally beyondTally{beyond, Factory::placeDateWindowCount(statement, side, true), {}, {}};
            SideTally insideTally{inside, Factory::placeDateWindowCount(statement, 0, true), {}, {}};
            // The side's count to at most limit, as counted gives it (-1 when a count fails).
            const auto tallied = [&](SideTally& tally, qint64 limit) {
                if (sideControllers.isEmpty() || tally.ofOne.isEmpty())
                    return counted(tally.text, limit);
                if (tally.least.isEmpty()) {
                    tally.least = QVector<qint64>(sideControllers.size(), 0);
                    tally.whole = QVector<bool>(sideControllers.size(), false);
                }
                // What the controllers hold at least; those not counted whole counted, the least known first, each
                // to what the others leave to the limit.
                qint64 sum = std::accumulate(tally.least.cbegin(), tally.least.cend(), qint64(0));
                QVector<int> order;
                for (int at = 0; at < sideControllers.size(); ++at)
                    if (!tally.whole[at])
                        order << at;
                std::stable_sort(order.begin(), order.end(),
                                 [&tally](int one, int other) { return tally.least[one] < tally.least[other]; });
                for (const int at : order) {
                    if (sum >= limit)
                        break;
                    const qint64 needed = limit - (sum - tally.least[at]);
                    qint64 rows = -1;
                    if (prepared(tally.ofOne)) {
                        query.bindValue(QStringLiteral(":countedController"), sideControllers[at]);
                        query.bindValue(QStringLiteral(":timeWindowBound"), needed);
                        if (query.exec() && query.next())
                            rows = query.value(0).toLongLong();
                    }
                    query.finish();
                    if (rows < 0)
                        return qint64(-1);
                    sum += rows - tally.least[at];
                    tally.least[at] = rows;
                    tally.whole[at] = rows < needed;
                }
                return std::min(sum, limit);
            };
            // Weighed on the file's days first: a window of fewer than half the days beyond it is not walked; one of
            // at least as many days as lie beyond it is, where it holds a page of the place's results (the walk of a
            // window of fewer reads every result beyond its other end), without a count of what lies beyond it.
            bool walk = false;
            bool counts = true;
            if (prepared(Factory::windowDaysInFile()) && query.exec() && query.next() && !query.value(0).isNull()
                && !query.value(2).isNull()) {
                const double windowDays = query.value(2).toDouble();
                const double beyondDays = query.value(newerFirst ? 1 : 0).toDouble();
                walk = windowDays > 0 && beyondDays <= 2 * windowDays;
                counts = beyondDays > windowDays;
            }
            query.finish();
            const qint64 page = std::max(1, pageSize);
            if (walk && !counts)
                walk = counted(inside, page) >= page;
            if (walk && counts && prepared(Factory::placeDateWindowControllers(statement)) && query.exec())
                while (query.next() && sideControllers.size() <= kMergedControllers)
                    sideControllers << query.value(0).toLongLong();
            query.finish();
            if (sideControllers.size() < 2 || sideControllers.size() > kMergedControllers)
                sideControllers.clear();
            for (qint64 limit = 4 * most; walk && counts && limit > 0; limit *= 4) {
                walk = false;
                const qint64 outside = tallied(beyondTally, limit + 1);
                if (outside < 0)
                    break;
                if (outside <= limit) {
                    // At least a page in it: the walk of a window of fewer reads every result beyond its other end.
                    const qint64 needed = std::max(page, (outside + kWalkedEntriesPerSearchedRow - 1)
                                                             / kWalkedEntriesPerSearchedRow);
                    const qint64 in = tallied(insideTally, needed);
                    walk = in >= 0 && in >= needed;
                    break;
                }
                // More beyond it than the limit: searched where the window holds no more than a share of that.
                const qint64 in = tallied(insideTally, limit / kWalkedEntriesPerSearchedRow + 1);
                if (in < 0 || in <= limit / kWalkedEntriesPerSearchedRow || limit >= results)
                    break;
                walk = true;
            }
            QList<QPair<qlonglong, qlonglong>> listed;
            if (walk && prepared(units) && query.exec())
                // One unit past the walk's most arms is enough to know it is not taken.
                while (query.next() && listed.size() <= Factory::kMostUnitsWalkArms) {
                    const QVariant unit = query.value(1);
                    if (unit.isNull()
                        || (unit.userType() != QMetaType::LongLong && unit.userType() != QMetaType::Int)) {
                        listed.clear();
                        break;
                    }
                    listed << qMakePair(query.value(0).toLongLong(), unit.toLongLong());
                }
            query.finish();
            const QString walked = Factory::placeDateWindowUnitsWalked(statement, listed);
            if (!walked.isEmpty())
                return walked;
        }
        // Its last rows, of a window that holds the file's results at the list's end (at most the bound beyond it
        // there: the oldest results going down, the newest going up) and more than the bound of the place's: walked
        // from that end, as forwardStatementFor walks its start.
        if (fromTheEnd && !walkedDays.isEmpty()) {
            const qint64 beyond = counted(newerFirst ? Factory::dateWindowNewer() : Factory::dateWindowOlder(),
                                          most + 1);
            if (beyond >= 0 && beyond <= most && counted(Factory::placeDateWindowCount(statement, 0), most + 1) > most)
                return walkedAlong();
        }
        // A controller's first rows, of a window that holds more than the bound of its results and at least as many
        // as it holds beyond the window at the list's start: walked from that end on its own index of the numbers (the
        // planner's road reads the window's results with their table rows and sorts them).
        if (!fromTheEnd && placeDays.isEmpty() && !walkedDays.isEmpty()) {
            const qint64 inside = counted(Factory::placeDateWindowCount(statement, 0), results);
            const qint64 beyond = inside > most ? counted(Factory::placeDateWindowCount(statement, newerFirst ? 1 : -1),
                                                          inside + 1)
                                                : -1;
            if (beyond >= 0 && beyond <= inside)
                return walkedDays;
        }
        // A place's rows from either end (a controller's last rows), of a window that spans at least twice the file's
        // days beyond it at that end and holds more than the bound of its results and no fewer than lie beyond it:
        // walked from that end along the order of the numbers (the search reads the window's results with their table
        // rows and sorts them before the first row; the walk reads those beyond it, each with its table row, then the
        // page: at a million results the walk of half as many took a third of the search's time, of as many more
        // than it). Weighed on the file's days first, then counted, what lies beyond the window in rounds, each to
        // four times the limit of the one before, then the window to as many: what is counted stays a share of what
        // the walk reads, and nothing is where the days already tell the search.
        if ((!placeDays.isEmpty() || fromTheEnd) && !walkedDays.isEmpty() && prepared(Factory::windowDaysInFile())
            && query.exec() && query.next() && !query.value(0).isNull() && !query.value(2).isNull()) {
            const double beyondDays = query.value(newerFirst ? 1 : 0).toDouble();
            const double windowDays = query.value(2).toDouble();
            query.finish();
            bool walk = false;
            if (windowDays > 0 && 2 * beyondDays <= windowDays) {
                const QString beyond = Factory::placeDateWindowCount(statement, newerFirst ? 1 : -1);
                for (qint64 limit = 4 * most; limit > 0; limit *= 4) {
                    const qint64 outside = counted(beyond, limit + 1);
                    if (outside < 0 || (outside > limit && limit >= results))
                        break;
                    if (outside > limit)
                        continue;
                    const qint64 inside = counted(Factory::placeDateWindowCount(statement, 0),
                                                  std::max(outside, most + 1));
                    walk = inside > most && inside >= outside;
                    break;
                }
            }
            if (walk)
                return walkedAlong();
        }
        query.finish();
        // A count of a window of a few of the file's days (at the file's share of results a day, at most ten bounds
        // of them): the statement's own count first, on the place's index of days, every condition of it tested, to
        // ten bounds. Within them it is the count itself, read once: handed to the caller with the state of the file
        // it was read in, the road that reads it the same, nothing more weighed. Otherwise weighed as any window.
        // A window of at most a tenth of the file's days whose share is past ten bounds (a month of a year, at ten
        // million results) is counted so too, to twice its share and four times ten bounds at most: the weighing
        // below gives its count to the same road on a file of even days, after reading about as much as the count.
        const QString ownCount = wholeCount ? Factory::placeDateWindowOwnCount(statement) : QString();
        if (!ownCount.isEmpty() && prepared(Factory::windowDaysInFile()) && query.exec() && query.next()
            && !query.value(0).isNull() && !query.value(2).isNull() && query.value(2).toDouble() > 0) {
            const double windowDays = query.value(2).toDouble();
            const double fileDays = query.value(0).toDouble() + query.value(1).toDouble() + windowDays;
            query.finish();
            const double share = static_cast<double>(results) * windowDays / fileDays;
            qint64 limit = 10 * most;
            if (share > static_cast<double>(limit) && 10 * windowDays <= fileDays
                && 2 * share <= 4 * static_cast<double>(limit))
                limit = static_cast<qint64>(std::ceil(2 * share));
            Counted read;
            if (share <= static_cast<double>(limit) && fileState(db, read.dataVersion, read.changes)
                && prepared(ownCount)) {
                query.bindValue(QStringLiteral(":timeWindowBound"), limit);
                if (query.exec() && query.next() && query.value(0).toLongLong() < limit) {
                    read.rows = query.value(1).toLongLong();
                    *wholeCount = read;
                    query.finish();
                    return placeDays;
                }
            }
        }
        query.finish();
        // Its count, of a window that holds more than the bound and a fifth of the place's results: each unit's
        // results read on an index that holds their days (several of them a window's result read with its table row),
        // instead of the window's results each looked up in the table. Its results in the window counted first, to
        // ten bounds, then those outside it to four times as many; while both are at their limit, again to four
        // times the limit (what is read for the choice stays a share of what the count reads). Counted controller by
        // controller (a few of them), what each one holds kept (its whole count, or at least its limit): a round
        // reads only what the one before did not, but for the controllers at their limit in it. Past the first
        // count (a window of at most the bound ends there), the slices of the controllers' days are counted at once on
        // read-only connections of their own (SplitCount, one for each kCountedPerConnection rows left to the limit,
        // at least two), each to the rows left to the limit beside what the others are known to hold, none handed out
        // once they add up to it (those under way then counted to their end, kept for the next round instead of
        // counted again): a file not in the system's cache is read at several places at a time. Not for a
        // database in memory or a connection in a transaction (the others would not see what it wrote), nor where
        // no connection opens (then on db, one after the other).
        const QString unitsCounted = Factory::placeDateWindowUnitsCounted(statement);
        QList<qlonglong> countedControllers;
        if (!unitsCounted.isEmpty() && prepared(Factory::placeDateWindowControllers(statement)) && query.exec())
            while (query.next() && countedControllers.size() <= kMergedControllers)
                countedControllers << query.value(0).toLongLong();
        query.finish();
        if (countedControllers.size() > kMergedControllers)
            countedControllers.clear();
        bool atOnce = !countedControllers.isEmpty() && QFileInfo(db.databaseName()).isFile()
                      && !GenericDataBase::isInTransaction(db);
        bool firstCount = true;
        // Of each side (before, in, after the window): its slices, each a controller's days from one day to before
        // another as the index holds them (the side's days cut into about as many days each, between the file's
        // first and last day: together every day of the side, a text from the empty one on, any before a blob),
        // where counted at once and the window's days are days; otherwise each a controller whole. Of each slice:
        // the rows it holds at least, and whether that is all of them.
        struct Slice {
            int controller;
            QVariant from;
            QVariant to;
        };
        struct Tally {
            QList<Slice> slices;
            QList<qint64> least;
            QList<bool> whole;
            // Counted at once in a round before: what is left of the side is too (which slices a round counted
            // whole depends on which ended first once they added up to enough).
            bool split = false;
        };
        Tally tallies[3];
        QString ends[4];
        bool daysCut = false;
        if (atOnce && prepared(Factory::windowDayEnds()) && query.exec() && query.next()) {
            for (int end = 0; end < 4; ++end)
                ends[end] = query.value(end).isNull() ? QString() : query.value(end).toString();
            const auto day = [](const QString& text) {
                return text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
            };
            daysCut = day(ends[0]).isValid() && day(ends[1]).isValid();
            // A side's days from from to before to, cut at the days between first and last into cuts slices.
            const auto cut = [&](const QVariant& from, const QVariant& to, const QDate& first, const QDate& last,
                                 int cuts) {
                QList<QVariant> points{from};
                const qint64 span = first.isValid() && last.isValid() ? first.daysTo(last) + 1 : 0;
                for (int at = 1; at < cuts && span > cuts; ++at) {
                    const QString point = first.addDays(span * at / cuts).toString(Qt::ISODate);
                    if (point > points.last().toString()
                        && (to.userType() == QMetaType::QByteArray || point < to.toString()))
                        points << point;
                }
                points << to;
                return points;
            };
            const int cuts = std::max(1, std::min(8, 32 / static_cast<int>(countedControllers.size())));
            const QDate begin = day(ends[0]);
            const QDate end = day(ends[1]);
            const QString afterEnd = ends[1] + QChar(0);
            const QList<QVariant> sides[3] = {
                cut(QString(QLatin1String("")), ends[0], day(ends[2]), begin.addDays(-1), cuts),
                cut(ends[0], afterEnd, begin, end, cuts),
                cut(afterEnd, QByteArray(1, '\0'), end.addDays(1), day(ends[3]), cuts)};
            // A side beyond the file's first or last day holds no result: not read.
            const bool none[3] = {ends[2].isNull() || ends[2] >= ends[0], false,
                                  ends[3].isNull() || ends[3] <= ends[1]};
            for (int side = 0; daysCut && side < 3; ++side)
                for (int controller = 0; controller < countedControllers.size() && !none[side]; ++controller)
                    for (int slice = 0; slice + 1 < sides[side].size(); ++slice)
                        tallies[side].slices << Slice{controller, sides[side].at(slice), sides[side].at(slice + 1)};
        }
        query.finish();
        for (Tally& tally : tallies) {
            if (!daysCut) {
                tally.slices.clear();
                for (int controller = 0; controller < countedControllers.size(); ++controller)
                    tally.slices << Slice{controller, QVariant(), QVariant()};
            }
            for (int slice = 0; slice < tally.slices.size(); ++slice) {
                tally.least << 0;
                tally.whole << false;
            }
        }
        // The side's results, at most limit (-1 when a count fails).
        const auto tallied = [&](int side, qint64 limit) -> qint64 {
            if (countedControllers.isEmpty())
                return counted(Factory::placeDateWindowCount(statement, side), limit);
            Tally& tally = tallies[side + 1];
            const auto held = [&tally] {
                qint64 sum = 0;
                for (const qint64 rows : tally.least)
                    sum += rows;
                return sum;
            };
            // A slice counted to at least the rows left to the limit beside the others is counted again by a round
            // of a larger one.
            const auto left = [&](int slice) { return limit - (held() - tally.least.at(slice)); };
            const auto keep = [&](int slice, qint64 rows, qint64 most) {
                tally.whole[slice] = rows < most;
                tally.least[slice] = std::max(tally.least.at(slice), rows);
            };
            const QString text = daysCut ? Factory::placeDateWindowDaysCount(statement)
                                         : Factory::placeDateWindowCount(statement, side, true);
            const auto values = [&](int slice, qint64 most) {
                SplitCount::Binds part{
                    {QStringLiteral(":countedController"), countedControllers.at(tally.slices.at(slice).controller)},
                    {QStringLiteral(":timeWindowBound"), most}};
                if (daysCut) {
                    part.insert(QStringLiteral(":daysFrom"), tally.slices.at(slice).from);
                    part.insert(QStringLiteral(":daysTo"), tally.slices.at(slice).to);
                }
                return part;
            };
            QList<int> open;
            for (int slice = 0; slice < tally.slices.size(); ++slice)
                if (!tally.whole.at(slice))
                    open << slice;
            qint64 whole = 0;
            for (int slice = 0; slice < tally.slices.size(); ++slice)
                if (tally.whole.at(slice))
                    whole += tally.least.at(slice);
            const qint64 connections = std::min<qint64>(
                SplitCount::kMostConnections,
                std::max<qint64>(tally.split ? 2 : 0, (limit - whole) / timeWindowChoiceCountedPerConnection));
            if (held() < limit && (open.size() > 1 || (tally.split && !open.isEmpty())) && atOnce && !firstCount
                && connections > 1) {
                tally.split = true;
                SplitCount::Binds shared;
                static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
                for (auto found = placeholder.globalMatch(text); found.hasNext();) {
                    const QString name = found.next().captured();
                    if (name != QLatin1String(":timeWindowBound") && name != QLatin1String(":countedController")
                        && name != QLatin1String(":daysFrom") && name != QLatin1String(":daysTo"))
                        shared.insert(name, binds.value(name));
                }
                QList<SplitCount::Binds> parts;
                for (const int slice : open)
                    parts.append(values(slice, left(slice)));
                SplitCount each(db.databaseName(), text, shared, parts);
                each.setEnough(limit - whole, true);
                const SplitCount::Outcome outcome = each.run(static_cast<int>(connections), cancelled);
                if (outcome == SplitCount::Outcome::Counted) {
                    const QList<qint64> counts = each.partCounts();
                    for (int part = 0; part < open.size(); ++part)
                        if (counts.at(part) >= 0)
                            keep(open.at(part), counts.at(part),
                                 parts.at(part).value(QStringLiteral(":timeWindowBound")).toLongLong());
                    return std::min(held(), limit);
                }
                if (outcome != SplitCount::Outcome::NotOpened)
                    return -1;
                atOnce = false;
            }
            firstCount = false;
            if (held() < limit && !open.isEmpty() && !prepared(text))
                return -1;
            for (const int slice : open) {
                if (held() >= limit)
                    break;
                const qint64 most = left(slice);
                const SplitCount::Binds part = values(slice, most);
                for (auto bind = part.constBegin(); bind != part.constEnd(); ++bind)
                    query.bindValue(bind.key(), bind.value());
                const qint64 rows = query.exec() && query.next() ? query.value(0).toLongLong() : -1;
                query.finish();
                if (rows < 0)
                    return -1;
                keep(slice, rows, most);
            }
            return std::min(held(), limit);
        };
        for (qint64 limit = 10 * most; !unitsCounted.isEmpty() && limit > 0; limit *= 4) {
            const qint64 inside = tallied(0, limit);
            if (inside <= most)
                break;
            const qint64 before = tallied(-1, 4 * inside + 1);
            const qint64 after = before >= 0 && before <= 4 * inside ? tallied(1, 4 * inside - before + 1) : -1;
            if (after >= 0 && before + after <= 4 * inside)
                return unitsCounted;
            if (inside < limit || limit >= results)
                break;
        }
        if (!placeDays.isEmpty())
            return placeDays;
    }
    // A factory, line or area in the order of the numbers: its controllers' rows merged (a few arms at most).
    if (!place.isEmpty()) {
        QList<qlonglong> controllers;
        if (prepared(place) && query.exec())
            while (query.next() && controllers.size() <= kMergedControllers)
                controllers << query.value(0).toLongLong();
        query.finish();
        if (controllers.isEmpty() || controllers.size() > kMergedControllers)
            return statement;
        // Its last rows under a time of day not searched above: each controller's walk of the merge reads past the
        // page to its next result of the window, which the window's results gathered at one time of each day put up
        // to a day of the controller's results away (the file's results of a day and a controller, from its first
        // and last day and its controllers); the walk of the file's number index reads only to the page's last row.
        // Where the window holds at most the bound of the merge's rows, that walk is taken when it finds the rows
        // within half the results the cheaper of the merge and the search reads (each result of the search
        // kSearchedRowCost of the walk's; the file's results lie farther apart than a controller's; its walk looks
        // each one up in the time index first, reading a result's row only in the window), otherwise the search
        // where it costs no more than the merge.
        const QString walkProbe = timeFromTheEnd ? Factory::placeTimeWindowWalkProbe(statement, true) : QString();
        const qint64 arms = controllers.size();
        const qint64 windowMost = bound(results, endRows + static_cast<int>(arms));
        const qint64 window = walkProbe.isEmpty() ? -1 : counted(Factory::timeWindowCount(), windowMost + 1);
        if (window > 0 && window <= windowMost) {
            // In doubles: the file's largest row id may be the largest of 64 bits.
            double dayRows = 0;
            if (query.exec(Factory::fileDaysAndControllers()) && query.next() && query.value(0).toDouble() >= 1
                && query.value(1).toLongLong() > 0)
                dayRows = static_cast<double>(results) / query.value(0).toDouble() / query.value(1).toDouble();
            query.finish();
            const double mergeRows = std::min(static_cast<double>(results),
                                              endRows * (static_cast<double>(results) / window + 1)
                                                  + static_cast<double>(arms) * dayRows);
            const qint64 searchRows = kSearchedRowCost * window;
            const qint64 scan = static_cast<qint64>(std::min(mergeRows, static_cast<double>(searchRows)) / 2);
            if (counted(walkProbe, endRows, scan) >= endRows)
                return statement;
            if (static_cast<double>(searchRows) <= mergeRows && !roads[1].searched.isEmpty())
                return roads[1].searched;
        }
        return Factory::placeMerged(statement, controllers);
    }
    // The tool rows that a spindle's or a tool's walk reads (at most a hundred bounds of them counted).
    const QString toolRows = Factory::toolRowsCount(statement);
    if (toolRows.isEmpty())
        return statement;
    // A window of days of a spindle or a tool: its unit's results in it searched on the unit's index of days when
    // they are within the bound and no tool row of the selection names a result stored under another unit (then
    // they are its results). Otherwise searched when it holds fewer results of the file than the tool rows its walk
    // would read to the window; otherwise walked, each tool row's result found among its unit's first.
    const QString walk = days.isEmpty() ? statement : Factory::dateWindowOwnResultsFirst(statement);
    if (!days.isEmpty()) {
        // Each result's tool rows by its number on the spindle's index, where the spindle's newest number has at most
        // two tool rows (its units number their results apart), else by its key.
        QString ownUnit = Factory::dateWindowOwnUnitSearched(statement);
        const QString onSpindle = Factory::dateWindowOwnUnitSearchedOnSpindle(statement);
        if (!onSpindle.isEmpty()) {
            const qint64 rows = counted(Factory::spindleNumberRows(statement), 3);
            if (rows >= 0 && rows <= 2)
                ownUnit = onSpindle;
        }
        qint64 unitWindow = ownUnit.isEmpty() ? -1 : counted(Factory::unitDateWindowCount(), most + 1);
        const QString away = ownUnit.isEmpty() ? QString() : Factory::toolRowAway(statement);
        // What was learnt of the selection's tool rows (the statement's values with the text): a tool row found away
        // from its unit holds while it still is (one look at it); none found, while the file is as it was then or
        // what was written since (the rows above the row ids of then, while those rows are the same) holds none.
        // Learnt of the whole selection, or of the window's results alone (its key with the window's days): that
        // none of the selection's tool rows names a result of another unit among them.
        Known::Learnt kept;
        QString key;
        QString selectionKey;
        QString windowKey;
        bool awayKnown = false;
        if (!away.isEmpty() && known) {
            selectionKey = db.connectionName() + QLatin1Char('\n') + db.databaseName() + QLatin1Char('\n') + away;
            for (const char* name : {":cid", ":tuID", ":spID", ":toolSerial"}) {
                const QVariant value = binds.value(QLatin1String(name));
                selectionKey += QLatin1Char('\n')
                                + (value.isNull() ? QStringLiteral("NULL") : QLatin1Char('=') + value.toString());
            }
            windowKey = selectionKey;
            for (const char* name : {":BeginDate", ":EndDate"}) {
                const QVariant value = binds.value(QLatin1String(name));
                windowKey += QLatin1Char('\n')
                             + (value.isNull() ? QStringLiteral("NULL") : QLatin1Char('=') + value.toString());
            }
            key = selectionKey;
            {
                const std::lock_guard<std::mutex> lock(known->m_mutex);
                kept = known->m_learnt.value(selectionKey);
                if (!kept.found && kept.dataVersion < 0 && known->m_learnt.contains(windowKey)) {
                    kept = known->m_learnt.value(windowKey);
                    key = windowKey;
                }
            }
            if (kept.found && prepared(Factory::toolRowStillAway(statement))) {
                query.bindValue(QStringLiteral(":awayToolRow"), kept.row);
                awayKnown = query.exec() && query.next();
                query.finish();
            }
        }
        const auto learn = [&known, &key](const Known::Learnt& learnt) {
            if (key.isEmpty())
                return;
            const std::lock_guard<std::mutex> lock(known->m_mutex);
            known->m_learnt.insert(key, learnt);
        };
        // Whether none kept holds (then learnt anew for the file as it is now).
        const auto noneHolds = [&]() {
            if (key.isEmpty() || kept.found || kept.dataVersion < 0)
                return false;
            Known::Learnt now;
            if (!fileState(db, now.dataVersion, now.changes))
                return false;
            if (now.dataVersion == kept.dataVersion && now.changes == kept.changes)
                return true;
            // The rows of the row ids of then must be the same rows and no row id above them may have been given
            // before (SQLite gives the next one above the largest, but at the largest row id any free one).
            constexpr qint64 largest = std::numeric_limits<qint64>::max();
            Known::Learnt then;
            if (!rowsWritten(db, then, &kept) || then.toolValues != kept.toolValues
                || then.resultValues != kept.resultValues || then.toolRows < kept.toolRows
                || then.resultRows < kept.resultRows || kept.toolRows == largest || kept.resultRows == largest
                || !rowsWritten(db, now, nullptr))
                return false;
            // A tool row written since that is away from its unit (then kept while it still is), or a result written
            // since that a tool row of the selection names under another unit (then looked for anew).
            bool held = false;
            if (prepared(Factory::toolRowAwaySince(statement))) {
                query.bindValue(QStringLiteral(":checkedToolRow"), kept.toolRows);
                if (query.exec()) {
                    now.found = query.next();
                    now.row = now.found ? query.value(0).toLongLong() : 0;
                    held = !now.found;
                }
            }
            query.finish();
            if (held && prepared(Factory::resultNamedAwaySince(statement))) {
                query.bindValue(QStringLiteral(":checkedResultRow"), kept.resultRows);
                held = query.exec() && !query.next();
            }
            query.finish();
            if (held || now.found)
                learn(now);
            awayKnown = now.found;
            return held;
        };
        const bool ownWithin = unitWindow >= 0 && unitWindow <= most;
        if (ownWithin && noneHolds())
            return ownUnit;
        // A window that holds no result of the file (past its end; looked at where it holds none of the unit's): the
        // roads below end on its search, which reads nothing, after counting the selection's tool rows (at ten
        // million results longer than the list's page).
        if (unitWindow <= 0 && counted(Factory::dateWindowCount(), 1) == 0)
            return days;
        // In the order of the days the unit's own index of days gives the rows in the list's order from either end,
        // however many results the window holds: taken at once for a known selection (none of its tool rows away
        // from its unit) where a page of it stands among the first bound of the unit's results of the window at the
        // end read first. The counts below weigh the roads that read the whole window (the order of the numbers).
        if (!led.isEmpty() && unitWindow > most && !awayKnown && !key.isEmpty() && !kept.found
            && kept.dataVersion >= 0) {
            const qint64 page = std::max(1, pageSize);
            if (counted(Factory::datesLedProbe(statement, fromTheEnd, true), page, most) >= page && noneHolds())
                return ownUnit;
        }
        // A busy unit of a known selection, its window to a few bounds: what the walk's tool rows and the file's
        // window hold is counted only to as many (the count of every tool row of a spindle of a large file took as
        // long as the page).
        if (!ownWithin && unitWindow > most && !awayKnown && !key.isEmpty() && !kept.found && kept.dataVersion >= 0) {
            const qint64 unitRows = counted(Factory::unitDateWindowCount(), 16 * most + 1);
            if (unitRows > most && unitRows <= 16 * most && counted(toolRows, unitRows) >= unitRows
                && counted(Factory::dateWindowCount(), unitRows) >= unitRows && noneHolds())
                return ownUnit;
        }
        const qint64 walked = counted(toolRows, 100 * most);
        // A busy unit of a known selection: its window against the walk's tool rows, then the file's window only to
        // as many results as the unit's (what was learnt stands for the look).
        if (!ownWithin && unitWindow > most && walked > most && !awayKnown && !key.isEmpty() && !kept.found
            && kept.dataVersion >= 0) {
            const qint64 unitRows = counted(Factory::unitDateWindowCount(), walked + 1);
            if (unitRows >= 0 && unitRows <= walked && counted(Factory::dateWindowCount(), unitRows) >= unitRows
                && noneHolds())
                return ownUnit;
        }
        // The tool rows away from their unit are looked for where the unit's own road is the cheaper one: a walk of
        // the tool rows with their results (to the first one found) where the walk or the search of the file's window
        // costs at least half as much, as a list runs its count and its pages on the same road; or, where the file's
        // window holds more than the bound and fewer results than two thirds of the tool rows, the window's results
        // of other units, each looked up among the tool rows by its key (about one and a half of a tool row walked):
        // no more than the search of the window reads. The window counted to twice the tool rows.
        const bool lookForAway = !away.isEmpty() && !awayKnown && walked > 0;
        const qint64 window = walked >= 0 ? counted(Factory::dateWindowCount(), (lookForAway ? 2 : 1) * walked + 1)
                                          : -1;
        // A unit of more results in the window than the bound: its own index of days where it holds fewer of them
        // than the other roads read (the file's window or the walk's tool rows), counted to that many.
        bool ownCheaper = ownWithin;
        if (lookForAway && !ownWithin && unitWindow > most && window >= 0) {
            const qint64 cheaper = std::min(walked, window);
            unitWindow = cheaper > most ? counted(Factory::unitDateWindowCount(), cheaper + 1) : -1;
            ownCheaper = unitWindow >= 0 && unitWindow <= cheaper;
            if (ownCheaper && noneHolds())
                return ownUnit;
        }
        const QString inWindow = Factory::toolRowAwayInWindow(statement);
        const bool windowed = !inWindow.isEmpty() && window > most && 3 * window < 2 * walked;
        if (ownCheaper && lookForAway && !awayKnown && window >= 0 && (windowed || walked <= 2 * window)) {
            if (!selectionKey.isEmpty())
                key = windowed ? windowKey : selectionKey;
            // The state and the rows written before the look, so that a change while it runs is looked at next time.
            Known::Learnt state;
            const bool stateRead = !key.isEmpty() && fileState(db, state.dataVersion, state.changes)
                                   && rowsWritten(db, state, nullptr);
            if (!prepared(windowed ? inWindow : away))
                return statement;
            const bool looked = query.exec();
            state.found = looked && query.next();
            state.row = state.found ? query.value(0).toLongLong() : 0;
            query.finish();
            if (looked && stateRead)
                learn(state);
            if (looked && !state.found)
                return ownUnit;
        }
        if (window >= 0 && window <= walked)
            return days;
    }
    // In the order of the days, a spindle or tool of more tool rows than the bound (whose walk sorts them all
    // before its first row) is led by the results in that order when a page of them stands among the first of
    // its tool rows' number (at most four bounds) of results at the end read first: the page is then found
    // within as many results as the walk reads tool rows. Otherwise (a selection used long ago, read from its
    // newest end) the walk.
    if (led.isEmpty())
        return walk;
    const qint64 walked = counted(toolRows, 4 * most);
    if (walked <= most)
        return walk;
    const qint64 page = std::max(1, pageSize);
    return counted(Factory::datesLedProbe(statement, fromTheEnd), page, walked) >= page ? led : walk;
}
