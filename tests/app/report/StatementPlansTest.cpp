// The plans SQLite gives the statements of the result list, the report and the statistics, over every selection
// kind of the controllers tree and every filter a user sets on them (none, status, PSet list and range, date,
// time of day, date and time, and their pairs), each built by the program's own builders, on a made file of the
// hierarchy of a real one (10 controllers in 3 places, 4 units each, 2 tools a unit, 3 PSets a unit) at 20,000
// results. KELVO_PLAN_FILE names another results file of that hierarchy to run the same matrix on (the
// benchmarks' million- or ten-million-result file, say); its statements' times are then printed, not judged, and
// KELVO_PLAN_ROWS may bound the rows each is run to.
//
// What is judged, from EXPLAIN QUERY PLAN, and why:
// - No nested walk of a whole index or table per outer row. A loop that comes after another loop of the same
//   select, or stands in a correlated subquery, runs once per outer row: it must not SCAN Result_table or
//   Tools_table, and its SEARCH of them must be by the identity of the outer row's result (the GUID halves of
//   the primary key or of IDX_TOOLS_RESULT, or a row id). A search by controller, unit or spindle alone walks
//   all the rows of that unit or tool for each outer row: at a million results a tool's report under a date
//   filter went that way (76,010 results times 89,640 tool rows) and never ended.
// - No sort of the whole filtered set where an index gives the order, nor of the rows of each of its steps (the
//   date order indexes hold the day and the stored date: with the day alone, a page by date sorted a whole day's
//   results at each end). A page of the list in the result-number or date order may sort only what an index
//   search on a date or date-time window found (the window is the user's and does not grow with the file).
//   Sorting everything else, e.g. what the time-of-day index finds (the same hours of every day, a fixed share of
//   the file), costs the whole selection before the first row; only a window that holds at most the bound of
//   TimeWindowChoice of the file's results (a few minutes at night), counted here in full, may be searched on
//   IDX_RESULT_TIME and sorted: the list's row thread counts it so, at most one past the bound, and takes that
//   road only then. The last page, the row statement read from its end, is judged as its first page. A
//   spindle's or a tool's page by result number is judged so too: it walks its tool rows in that order (by date
//   and in the curve form it sorts what its tool rows name, which no index orders).
// - A tool's walk that needs no order of its own (its count, its curve form) searches its serial on Tools_table, not
//   only tests it: on a spindle that several tools have served, the walk of the whole spindle's rows cost a tool's
//   count 2.3 times its own rows' (400,000 tool rows on the spindle, 10,000 of the tool).
// - No statement far out of line: each is run to its last row and timed; one slower than ten walks of every
//   result with its tool rows, timed on the same file just before (and timed again, each time right after a walk,
//   before it counts: out of line beside every one of them), is a plan gone wrong that the rules above do not
//   name. Times are judged on the made file only, and not in a build with a sanitizer.
#include "ReportTestSupport.h"
#include "SanitizedBuild.h"

#include "database/Datas.h"
#include "filtermenus/MakeFilters.h"
#include "maintenance/OptnDbUpdate.h"
#include "report/ReportFilters.h"
#include "report/ReportRequestThread.h"
#include "report/ReportStatements.h"
#include "report/StatisticsFilters.h"
#include "report/StatisticsQueryThread.h"
#include "report/StatisticsStatements.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/TimeWindowChoice.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace statementplanstest {

// The report threads' own preparation of a filtered statement.
class ReportBuilder : public ReportRequestThread {
public:
    using ReportRequestThread::prepareFiltered;
};

struct Planned {
    QString name;
    QString text;
    QMap<QString, QVariant> binds;
    // A page of the list in an order that an index gives for the selection's results.
    bool ordered = false;
    // Under a time-of-day window: the results of the file in the window, counted in full, and the most for which
    // the list searches it (TimeWindowChoice::bound); -1 without a window.
    qint64 timeWindowRows = -1;
    qint64 timeWindowBound = -1;
    // A tool's statement whose tool rows need no order: they are searched by the serial.
    bool serialSearched = false;
    // A statement under a window that holds at most the bound of the file's results: it searches the window.
    bool windowSearched = false;
};

// One row of a query plan: its id, its parent's and its text.
struct PlanRow {
    int id;
    int parent;
    QString detail;
};

// The selection the statements are built for: the first controller of the file, its unit 1, spindle 1 and
// that spindle's first tool, the unit's first PSet (number and GUID halves).
struct Selection {
    QString factory, line, area, toolSerial, psetGuid1, psetGuid2;
    qlonglong controller = 0;
    int unit = 1, spindle = 1, psetNumber = 0;
    // The filters' window: the middle third of the file's days (its one day when it spans one), and of its
    // date-times.
    QDate firstDay, lastDay;
    QDateTime from, to;

    // The values in the order the controllers tree fills them; at 5 the spindle or the PSet number, at 6 the
    // tool's serial or the PSet's first GUID half.
    QVariantList values(bool pset) const
    {
        QVariantList list{factory, line, area, controller, unit};
        if (pset)
            list << psetNumber << psetGuid1 << psetGuid2;
        else
            list << spindle << toolSerial;
        return list;
    }
};

// The filter columns of a profile and what each is set to (a status, PSet numbers, dates, times of day).
struct ProfileFilter {
    const char* name;
    Enum_ProfileColumn column;
    QVariant value;
};

QList<ProfileFilter> profileFilters(const Selection& selection)
{
    return {{"status", PROFILE_COL_RESULT_STATUS, 1},
            {"PSet list", PROFILE_COL_PSET_NUMBER, QStringLiteral("1;2")},
            {"PSet range", PROFILE_COL_PSET_NUMBER, QStringLiteral("1-2")},
            {"date", PROFILE_COL_RESULT_DATE, QVariantList{selection.firstDay, selection.lastDay}},
            {"time of day", PROFILE_COL_RESULT_TIME, QVariantList{QTime(6, 0), QTime(12, 0)}},
            {"date and time", PROFILE_COL_RESULT_DATE_TIME, QVariantList{selection.from, selection.to}}};
}

// No filter, each filter alone and every pair of filters of different columns.
QList<QPair<QString, QMap<Enum_ProfileColumn, struct_FilterConfiguration>>> profiles(const Selection& selection)
{
    QList<QPair<QString, QMap<Enum_ProfileColumn, struct_FilterConfiguration>>> made{{QStringLiteral("none"), {}}};
    const QList<ProfileFilter> filters = profileFilters(selection);
    const auto configuration = [](const ProfileFilter& filter) {
        struct_FilterConfiguration stored;
        stored.value = filter.value;
        return stored;
    };
    for (int i = 0; i < filters.size(); ++i) {
        made.append({QLatin1String(filters[i].name), {{filters[i].column, configuration(filters[i])}}});
        for (int j = i + 1; j < filters.size(); ++j)
            if (filters[i].column != filters[j].column)
                made.append(
                    {QLatin1String(filters[i].name) + QStringLiteral(" + ") + QLatin1String(filters[j].name),
                     {{filters[i].column, configuration(filters[i])}, {filters[j].column, configuration(filters[j])}}});
    }
    return made;
}

QMap<QString, QVariant> bindMap(const ResultToolRowHybridFilterFactory::Binds& binds)
{
    QMap<QString, QVariant> map;
    for (const auto& bind : binds)
        map.insert(bind.first, bind.second);
    return map;
}

bool bindAll(QSqlQuery& query, const QString& text, const QMap<QString, QVariant>& binds)
{
    query.setForwardOnly(true);
    if (!query.prepare(text))
        return false;
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}

// Whether the profile is the window of dates and times alone that few results fall in (ten minutes).
bool fewDatesAndTimes(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& profile)
{
    const auto window = profile.constFind(PROFILE_COL_RESULT_DATE_TIME);
    if (profile.size() != 1 || window == profile.constEnd())
        return false;
    const QVariantList bounds = window.value().value.toList();
    return bounds.size() == 2 && bounds[0].toDateTime().secsTo(bounds[1].toDateTime()) <= 600;
}

// The list's row statements of a first page (newest first by result number, the profile's default, and by date as
// the date column's title sorts), of its last page (the same read from its end) and its count, per selection kind
// and profile. The row statements as the row thread runs them on this file (TimeWindowChoice).
QList<Planned> listStatements(const Selection& selection, QSqlDatabase& db)
{
    static const char* const kinds[] = {"factory", "line", "area",        "controller", "unit",
                                        "spindle", "tool", "PSet number", "PSet GUID"};
    static const char* const sorts[] = {"res_resNum", " date(res_date), res_date"};
    QList<Planned> statements;
    // And a time of day that ends before it begins (a night shift as a user types it), which holds no result.
    struct_FilterConfiguration night;
    night.value = QVariantList{QTime(22, 0), QTime(5, 59, 59)};
    auto listed = profiles(selection);
    listed.append({QStringLiteral("night time of day"), {{PROFILE_COL_RESULT_TIME, night}}});
    // And a window that few results fall in, alone and under a date: a minute at night.
    struct_FilterConfiguration rare;
    rare.value = QVariantList{QTime(3, 0), QTime(3, 0, 59)};
    struct_FilterConfiguration days;
    days.value = QVariantList{selection.firstDay, selection.lastDay};
    listed.append({QStringLiteral("rare time of day"), {{PROFILE_COL_RESULT_TIME, rare}}});
    listed.append({QStringLiteral("date + rare time of day"),
                   {{PROFILE_COL_RESULT_DATE, days}, {PROFILE_COL_RESULT_TIME, rare}}});
    // And ten minutes long ago: a window of dates and times that few results fall in.
    struct_FilterConfiguration rareDateTime;
    rareDateTime.value = QVariantList{selection.from, selection.from.addSecs(600)};
    listed.append({QStringLiteral("rare date and time"), {{PROFILE_COL_RESULT_DATE_TIME, rareDateTime}}});
    QSqlQuery query(db);
    const qint64 bound = query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) && query.next()
                             ? TimeWindowChoice::bound(query.value(0).toLongLong(), 50)
                             : -1;
    query.finish();
    QMap<QString, qint64> windowCounts;
    for (const auto& profile : listed) {
        ResultToolRowHybridFilterFactory factory;
        const QMap<Enum_ProfileColumn, Filter> filters = makeFilters(profile.second);
        for (auto it = filters.constBegin(); it != filters.constEnd(); ++it)
            factory.addFilter(it.key(), it.value());
        for (int kind = ResultToolRowHybridFilterFactory::SELECTION_FACTORY;
             kind <= ResultToolRowHybridFilterFactory::SELECTION_PSET; ++kind) {
            const bool pset = kind >= ResultToolRowHybridFilterFactory::SELECTION_PSET_NUMBER;
            const QList<QVariant> values = selection.values(pset);
            const QString name = QStringLiteral("list %1, %2: ").arg(QLatin1String(kinds[kind]), profile.first);
            // A spindle's or a tool's page walks its tool rows in the order of their result numbers and finds each
            // result by its key. By date, and in the curve form (whose tool rows match by the GUID alone), its
            // results are sorted: the tool rows hold no date, and the sort is bounded by the tool's own rows.
            const bool tool = kind == ResultToolRowHybridFilterFactory::SELECTION_TOOL;
            const bool throughTools = kind == ResultToolRowHybridFilterFactory::SELECTION_SPINDLE || tool;
            qint64 windowRows = -1;
            for (const char* sort : sorts) {
                const bool ordered = !throughTools || sort == sorts[0];
                const auto built = factory.rowStatement(kind, values, false, QLatin1String(sort), false);
                const QMap<QString, QVariant> binds = bindMap(built.binds());
                const QString run = TimeWindowChoice::statementFor(db, built.text, binds, 50);
                windowRows = -1;
                if (profile.second.contains(PROFILE_COL_RESULT_TIME)) {
                    // Every result of the file in the window, on no index (counted once a window: the same for
                    // every selection and order).
                    const QVariant begin = binds.value(QStringLiteral(":BeginTime"));
                    const QVariant end = binds.value(QStringLiteral(":EndTime"));
                    const QString window = begin.toString() + QLatin1Char('/') + end.toString();
                    if (!windowCounts.contains(window)) {
                        EXPECT_TRUE(bindAll(query,
                                            QStringLiteral("SELECT COUNT(*) FROM Result_table NOT INDEXED WHERE "
                                                           "time(res_date)>=time(:b) AND time(res_date)<=time(:e)"),
                                            {{QStringLiteral(":b"), begin}, {QStringLiteral(":e"), end}})
                                    && query.next());
                        windowCounts.insert(window, query.value(0).toLongLong());
                        query.finish();
                    }
                    windowRows = windowCounts.value(window);
                }
                // A window of dates and times alone that holds at most the bound is searched, both ends of it.
                // So is a time-of-day window of at most the bound, under a date as well.
                const bool searched = fewDatesAndTimes(profile.second) || (windowRows >= 0 && windowRows <= bound);
                statements.append({name + QStringLiteral("rows by ") + QLatin1String(sort).trimmed(), run, binds,
                                   ordered, windowRows, bound, false, searched});
                // The last page, read from the statement's end as the row thread reads it.
                statements.append(
                    {name + QStringLiteral("last page by ") + QLatin1String(sort).trimmed(),
                     ResultToolRowHybridFilterFactory::reversedRowStatement(run) + QStringLiteral(" LIMIT 50"), binds,
                     ordered, windowRows, bound, false, searched});
                // A spindle's or a tool's window of days, searched as the row thread does when it holds fewer results
                // than the tool rows (a day of a busy spindle): both ends.
                // A window of days at the newest end, walked along the order of the numbers as the row thread reads
                // it from its first row: no sort at all.
                const QString walkedDays = ResultToolRowHybridFilterFactory::dateWindowWalked(built.text);
                if (!walkedDays.isEmpty())
                    statements.append({name + QStringLiteral("days walked, rows by ") + QLatin1String(sort).trimmed(),
                                       walkedDays, binds, true});
                const QString days = ResultToolRowHybridFilterFactory::dateWindowSearched(built.text);
                if (!days.isEmpty()) {
                    statements.append({name + QStringLiteral("days searched, rows by ") + QLatin1String(sort).trimmed(),
                                       days, binds, true, -1, bound, false, true});
                    statements.append(
                        {name + QStringLiteral("days searched, last page by ") + QLatin1String(sort).trimmed(),
                         ResultToolRowHybridFilterFactory::reversedRowStatement(days) + QStringLiteral(" LIMIT 50"),
                         binds, true, -1, bound, false, true});
                }
                // The same among the unit's results on its own index of days, as the row thread does while no tool
                // row of the selection names a result of another unit.
                const QString unitDays = ResultToolRowHybridFilterFactory::dateWindowOwnUnitSearched(built.text);
                if (!unitDays.isEmpty()) {
                    statements.append(
                        {name + QStringLiteral("unit's days searched, rows by ") + QLatin1String(sort).trimmed(),
                         unitDays, binds, true, -1, bound, false, true});
                    statements.append(
                        {name + QStringLiteral("unit's days searched, last page by ") + QLatin1String(sort).trimmed(),
                         ResultToolRowHybridFilterFactory::reversedRowStatement(unitDays) + QStringLiteral(" LIMIT 50"),
                         binds, true, -1, bound, false, true});
                }
            }
            if (throughTools) {
                const auto curves = factory.rowStatement(kind, values, true, QLatin1String(sorts[0]), false);
                Planned curveRows{name + QStringLiteral("curve rows"), curves.text, bindMap(curves.binds()), false};
                curveRows.serialSearched = tool;
                statements.append(curveRows);
            }
            // The count as the row thread runs it, its window searched as its rows are (TimeWindowChoice).
            const auto count = factory.countStatement(kind, values, false, QLatin1String(sorts[0]), false);
            const QMap<QString, QVariant> countBinds = bindMap(count.binds());
            Planned counted{name + QStringLiteral("count"),
                            TimeWindowChoice::statementFor(db, count.text, countBinds, 50), countBinds, false};
            counted.windowSearched = fewDatesAndTimes(profile.second) || (windowRows >= 0 && windowRows <= bound);
            counted.serialSearched = tool && !counted.windowSearched;
            statements.append(counted);
            const QString days = ResultToolRowHybridFilterFactory::dateWindowSearched(count.text);
            if (!days.isEmpty())
                statements.append(
                    {name + QStringLiteral("days searched, count"), days, countBinds, false, -1, bound, false, true});
            const QString unitDays = ResultToolRowHybridFilterFactory::dateWindowOwnUnitSearched(count.text);
            if (!unitDays.isEmpty())
                statements.append({name + QStringLiteral("unit's days searched, count"), unitDays, countBinds, false,
                                   -1, bound, false, true});
        }
    }
    return statements;
}

// The text and values of a statement as the query prepared it.
Planned preparedOf(const QString& name, const QSqlQuery& query)
{
    return {name, query.lastQuery(), query.boundValues(), false};
}

// The report's statements per selection kind and profile: the pie's count by status, the NOK results the
// monitoring reads, the stop sources' tool rows and their unfiltered estimate.
QList<Planned> reportStatements(const Selection& selection, QSqlDatabase& db)
{
    static const char* const kinds[] = {"",        "factory",      "line", "area",         "controller",  "unit",
                                        "spindle", "tools folder", "tool", "PSets folder", "PSet number", "PSet"};
    QList<Planned> statements;
    for (const auto& profile : profiles(selection)) {
        for (int kind = 1; kind <= 11; ++kind) {
            ReportRequest request;
            request.selectionKind = kind;
            request.selectionValues = selection.values(kind >= 10);
            request.filters = ReportFilters::fromProfile(profile.second);
            const QString name = QStringLiteral("report %1, %2: ").arg(QLatin1String(kinds[kind]), profile.first);
            QSqlQuery query(db);
            if (!ReportBuilder::prepareFiltered(query, ReportStatements::statuses(kind, request.selectionValues),
                                                request)) {
                ADD_FAILURE() << name.toStdString() << "no statement";
                continue;
            }
            Planned pie = preparedOf(name + QStringLiteral("pie"), query);
            pie.text = ReportStatements::countByStatusOf(pie.text);
            statements.append(pie);
            EXPECT_TRUE(ReportBuilder::prepareFiltered(
                query, ReportStatements::resultRows(kind, request.selectionValues, -1), request));
            statements.append(preparedOf(name + QStringLiteral("monitoring"), query));
            EXPECT_TRUE(ReportBuilder::prepareFiltered(
                query, ReportStatements::stopSources(kind, request.selectionValues), request));
            statements.append(preparedOf(name + QStringLiteral("stop sources"), query));
            if (kind == 4 || kind == 5) {
                // The pie of a controller or a unit counted in parts: a range of a unit's numbers, its null numbers.
                const QVariant unit = kind == 4 ? QVariant(1) : QVariant();
                const ReportStatements::Statement statuses = ReportStatements::statuses(kind, request.selectionValues);
                for (const bool nullNumbers : {false, true}) {
                    EXPECT_TRUE(ReportBuilder::prepareFiltered(
                        query, ReportStatements::numberPart(statuses, unit, nullNumbers, 100.0, 4196.0), request));
                    Planned part = preparedOf(name + QStringLiteral("pie's part"), query);
                    part.text = ReportStatements::countByStatusOf(part.text);
                    statements.append(part);
                }
            }
            if ((kind == 4 || kind == 5) && profile.second.contains(PROFILE_COL_RESULT_DATE)) {
                // The pie of a controller or a unit under a window of days counted in parts: a sub-window of its
                // days, and the bounds of the days it holds.
                QList<QMap<QString, Filter>> windows;
                EXPECT_TRUE(ReportBuilder::dayParts(db, request.selectionValues.value(3), kind == 5,
                                                    request.selectionValues.value(4), request.filters, 3, windows));
                ReportRequest part = request;
                part.filters = windows.value(windows.size() / 2);
                EXPECT_TRUE(ReportBuilder::prepareFiltered(
                    query, ReportStatements::statuses(kind, request.selectionValues), part));
                Planned days = preparedOf(name + QStringLiteral("pie's part of days"), query);
                days.text = ReportStatements::countByStatusOf(days.text);
                statements.append(days);
                ReportStatements::Statement bounds = ReportStatements::dayBounds(
                    request.selectionValues.value(3), kind == 5, request.selectionValues.value(4));
                bounds.boundValues.insert(QStringLiteral(":first"), QStringLiteral("2000-01-01"));
                bounds.boundValues.insert(QStringLiteral(":last"), QStringLiteral("2999-12-31"));
                statements.append({name + QStringLiteral("pie's days"), bounds.text, bounds.boundValues});
            }
            if (profile.second.isEmpty()) {
                if (kind == 4) {
                    const QVariant controller = request.selectionValues.value(3);
                    for (const auto& listed :
                         {ReportStatements::resultUnits(controller), ReportStatements::numberBounds(controller, 1)})
                        statements.append({name + QStringLiteral("pie's parts"), listed.text, listed.boundValues});
                }
                const auto estimate = ReportStatements::stopSourceEstimate(kind, request.selectionValues);
                statements.append({name + QStringLiteral("stop-source estimate"), estimate.text, estimate.boundValues});
            }
        }
    }
    return statements;
}

// The statistics' statement with its filters appended as the statistics thread prepares it.
Planned statisticsStatement(const QString& name, const StatisticsStatements::Statement& statement,
                            const QMap<QString, Filter>& filters, QSqlDatabase& db)
{
    QSqlQuery query(db);
    StatisticsQueryThread::prepareFiltered(query, statement, filters);
    return preparedOf(name, query);
}

// The statistics' statements per selection kind: the results by status under the results tab's date and time of
// day, the results by PSet under the PSets tab's PSet numbers, date and time of day.
QList<Planned> statisticsStatements(const Selection& selection, QSqlDatabase& db)
{
    struct Dates {
        const char* name;
        bool date, time;
    };
    static const Dates dates[] = {
        {"no date", false, false}, {"date", true, false}, {"time of day", false, true}, {"date and time", true, true}};
    static const char* const numbers[] = {"", "1;2", "1-2"};
    static const char* const kinds[] = {"",        "factory", "line", "area", "controller",  "unit",
                                        "spindle", "",        "tool", "",     "PSet number", "PSet"};
    QList<Planned> statements;
    for (int kind : {1, 2, 3, 4, 5, 6, 8, 10, 11}) {
        const QVariantList values = selection.values(kind >= 10);
        const QString name = QStringLiteral("statistics %1, ").arg(QLatin1String(kinds[kind]));
        for (const Dates& date : dates) {
            const Filter filter = StatisticsFilters::dateTimeFilter(date.date, selection.firstDay, selection.lastDay,
                                                                    date.time, QTime(6, 0), QTime(12, 0));
            QMap<QString, Filter> results;
            if (date.date || date.time)
                results.insert(QStringLiteral("res_date"), filter);
            statements.append(statisticsStatement(name + QLatin1String(date.name) + QStringLiteral(": results"),
                                                  StatisticsStatements::results(kind, values), results, db));
            // A controller is counted one unit after the other.
            if (kind == 4)
                statements.append(statisticsStatement(
                    name + QLatin1String(date.name) + QStringLiteral(": a unit's results"),
                    StatisticsStatements::ofUnit(StatisticsStatements::results(kind, values), 1), results, db));
            for (const char* number : numbers) {
                QMap<QString, Filter> psets;
                if (*number)
                    psets.insert(QStringLiteral("res_psetNum"), StatisticsFilters::numberFilter(QLatin1String(number)));
                if (date.date || date.time)
                    psets.insert(QStringLiteral("Pset_date"), filter);
                const QString psetsName = name + QLatin1String(date.name) + QStringLiteral(", PSets ")
                                          + QLatin1String(*number ? number : "all") + QStringLiteral(": PSets");
                statements.append(statisticsStatement(psetsName, StatisticsStatements::psets(kind, values), psets, db));
                if (kind == 4)
                    statements.append(statisticsStatement(
                        psetsName + QStringLiteral(" of a unit"),
                        StatisticsStatements::ofUnit(StatisticsStatements::psets(kind, values), 1), psets, db));
            }
        }
    }
    return statements;
}

QList<PlanRow> planOf(QSqlDatabase& db, const Planned& statement)
{
    QList<PlanRow> rows;
    QSqlQuery query(db);
    if (!bindAll(query, QStringLiteral("EXPLAIN QUERY PLAN ") + statement.text, statement.binds)) {
        ADD_FAILURE() << statement.name.toStdString() << ": " << query.lastError().text().toStdString() << "\n"
                      << statement.text.toStdString();
        return rows;
    }
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toInt(), query.value(3).toString()});
    return rows;
}

QString planText(const QList<PlanRow>& plan)
{
    QStringList lines;
    for (const PlanRow& row : plan)
        lines << QStringLiteral("%1/%2 %3").arg(row.id).arg(row.parent).arg(row.detail);
    return lines.join(QStringLiteral("\n  "));
}

bool isLoop(const QString& detail)
{
    return detail.startsWith(QLatin1String("SCAN ")) || detail.startsWith(QLatin1String("SEARCH "));
}

// The table or subquery a loop walks.
QString walkedBy(const QString& detail)
{
    static const QRegularExpression walked(QStringLiteral("^(?:SCAN|SEARCH) (\\(subquery-\\d+\\)|\\w+)"));
    return walked.match(detail).captured(1);
}

// Whether the loop walks the results or the tool rows: a table that grows with the file (the hierarchy's tables and
// the PSets hold a few rows a unit), or a subquery over them. The statistics' walk of the units and PSet numbers
// that results were stored with (psetUnits) holds one row a unit and number, as the PSets do: each of its steps
// reads the first entry of IDX_RESULT_UNIT_PSET past the last one (LIMIT 1, which the plan does not show); the
// report's walk of a controller's units (resultUnits) holds one row a unit, each step the first entry past the last.
bool walksResults(const QString& detail)
{
    const QString walked = walkedBy(detail);
    return walked != QLatin1String("Controllers_table") && walked != QLatin1String("TighteningUnits_table")
           && walked != QLatin1String("PsetInfo_table") && walked != QLatin1String("psetUnits")
           && walked != QLatin1String("resultUnits");
}

// Whether the loop gives at most one row: a look-up of a primary key by equalities.
bool givesOneRow(const QString& detail)
{
    return detail.contains(QLatin1String("INTEGER PRIMARY KEY (rowid=?)"))
           || (detail.contains(QLatin1String(" INDEX sqlite_autoindex_")) && !detail.contains(QLatin1Char('>'))
               && !detail.contains(QLatin1Char('<')));
}

// Whether a search finds the rows of one result: by the GUID halves of its primary key or of IDX_TOOLS_RESULT, or
// by its row id; or the tool rows of one result number of a spindle, by the controller, unit, spindle and number
// (IDX_TOOLS_SPINDLE_NUM down to its number: a spindle's or a tool's report looks there first for the tool rows of
// each of its unit's results), or the results of one number of a unit (IDX_RESULT_UNIT_NUM down to its number: a
// spindle's or a tool's stop sources look there first for the result of each of its tool rows).
bool findsOneResult(const QString& detail)
{
    return detail.contains(QLatin1String("(rowid=?)")) || detail.contains(QLatin1String("(res_GUIDFirstPart=?"))
           || detail.contains(QLatin1String("(tools_resGUIDFirstPart=?"))
           || detail.contains(
               QLatin1String("INDEX IDX_TOOLS_SPINDLE_NUM (tools_cUniqueIdentifier=? AND tools_tuID=? AND "
                             "tools_spindleID=? AND tools_resNum=?"))
           || detail.contains(
               QLatin1String("INDEX IDX_RESULT_UNIT_NUM (res_cUniqueIdentifier=? AND res_tuID=? AND res_resNum=?)"));
}

// Whether the loop searches Result_table through the index of its time of day for a window of times.
bool searchesTimeWindow(const QString& detail)
{
    return detail.startsWith(QLatin1String("SEARCH Result_table USING INDEX IDX_RESULT_TIME ("))
           && (detail.contains(QLatin1Char('<')) || detail.contains(QLatin1Char('>')));
}

// A walk of one unit's results of one type on the views' index, in the order of their numbers.
constexpr char kUnitsTypeWalk[]
    = "SEARCH Result_table USING INDEX IDX_RESULT_VIEW_COUNT (res_cUniqueIdentifier=? AND res_tuID=? AND res_type=?)";

// Whether the loop searches Result_table through an index of its date for a window of dates.
bool searchesDateWindow(const QString& detail)
{
    static const QRegularExpression window(
        QStringLiteral("^SEARCH Result_table USING (?:COVERING )?INDEX IDX_RESULT_\\w*DATE\\w* \\(.*[<>]"));
    return window.match(detail).hasMatch();
}

// The faults of the plan by the rules at the top. The loops of one select are nested in the order the plan lists
// them; a correlated subquery runs inside the loops listed before it.
QStringList planFaults(const Planned& statement, const QList<PlanRow>& plan)
{
    QStringList faults;
    const auto loopsBefore = [&plan](int index) {
        QList<const PlanRow*> loops;
        for (int i = index - 1; i >= 0; --i)
            if (plan[i].parent == plan[index].parent && isLoop(plan[i].detail))
                loops.append(&plan[i]);
        return loops;
    };
    for (int i = 0; i < plan.size(); ++i) {
        const QString& detail = plan[i].detail;
        const QString walked = walkedBy(detail);
        if (!isLoop(detail) || (walked != QLatin1String("Result_table") && walked != QLatin1String("Tools_table")))
            continue;
        // The loops this one runs inside: before it in its select and, up through correlated subqueries, before
        // them in theirs.
        QList<const PlanRow*> outer = loopsBefore(i);
        for (int at = i;;) {
            int up = -1;
            for (int j = at - 1; j >= 0 && up < 0; --j)
                if (plan[j].id == plan[at].parent)
                    up = j;
            if (up < 0 || !plan[up].detail.startsWith(QLatin1String("CORRELATED")))
                break;
            outer += loopsBefore(up);
            at = up;
        }
        bool repeated = false;
        bool perResult = false;
        for (const PlanRow* loop : outer) {
            repeated = repeated || !givesOneRow(loop->detail);
            perResult = perResult || (!givesOneRow(loop->detail) && walksResults(loop->detail));
        }
        if (detail.startsWith(QLatin1String("SCAN ")) && repeated)
            faults << QStringLiteral("a whole walk per outer row: ") + detail;
        else if (detail.startsWith(QLatin1String("SEARCH ")) && perResult && !findsOneResult(detail))
            faults << QStringLiteral("a search of a whole unit's or tool's rows per outer result: ") + detail;
    }
    if (statement.serialSearched) {
        bool searched = false;
        for (const PlanRow& row : plan)
            searched = searched
                       || (row.detail.startsWith(QLatin1String("SEARCH Tools_table "))
                           && row.detail.contains(QLatin1String("tools_spindleSerial=?")));
        if (!searched)
            faults << QStringLiteral("a tool's rows walked without a search of its serial");
    }
    if (statement.windowSearched) {
        bool searched = false;
        for (const PlanRow& row : plan)
            searched = searched || searchesDateWindow(row.detail) || searchesTimeWindow(row.detail);
        if (!searched)
            faults << QStringLiteral("a window of few results not searched on its index");
    }
    if (statement.ordered) {
        bool windowFound = false;
        // A time-of-day window is a bounded set only when it holds at most the bound of the file's results.
        const bool rareTimes = statement.timeWindowRows >= 0 && statement.timeWindowRows <= statement.timeWindowBound;
        // A unit's results of one type walked in the order of their numbers: what is sorted on is the rows of one
        // number (the row ids of its ties), never more.
        bool unitsWalked = false;
        for (const PlanRow& row : plan) {
            windowFound = windowFound || searchesDateWindow(row.detail)
                          || (rareTimes && searchesTimeWindow(row.detail));
            unitsWalked = unitsWalked || row.detail.contains(QLatin1String(kUnitsTypeWalk));
        }
        for (const PlanRow& row : plan) {
            if (row.detail.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")) && !windowFound)
                faults << QStringLiteral("a sort of the whole filtered set: ") + row.detail;
            if (row.detail.contains(QLatin1String("TEMP B-TREE FOR RIGHT PART OF ORDER BY")) && !windowFound
                && !unitsWalked)
                faults << QStringLiteral("a sort of the rows of each step of the index's order: ") + row.detail;
        }
    }
    return faults;
}

// The seconds the statement takes to its last row, or to its row KELVO_PLAN_ROWS on a file named by
// KELVO_PLAN_FILE (its first page, say; 0: the statements are not run). Bound and run to its first row as the
// program runs it, then stepped on through SQLite itself: the rows are made as the statement runs, without the
// copy of every value into the query's cache (which took about a third of the time on the made file).
double secondsOf(QSqlDatabase& db, const Planned& statement)
{
    const bool capped = qEnvironmentVariableIsSet("KELVO_PLAN_ROWS");
    const int rows = qEnvironmentVariableIntValue("KELVO_PLAN_ROWS");
    if (capped && rows <= 0)
        return 0.0;
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    if (!bindAll(query, statement.text, statement.binds)) {
        ADD_FAILURE() << statement.name.toStdString() << ": " << query.lastError().text().toStdString();
        return 0.0;
    }
    if (capped) {
        for (int row = 0; row < rows && query.next(); ++row) {}
        return timer.nsecsElapsed() / 1e9;
    }
    const QVariant handle = query.result()->handle();
    sqlite3_stmt* stepped = handle.isValid() ? *static_cast<sqlite3_stmt* const*>(handle.constData()) : nullptr;
    if (stepped == nullptr) {
        ADD_FAILURE() << statement.name.toStdString() << ": no statement handle";
        return 0.0;
    }
    // exec() stepped to the first row; at none it reset the statement, which stands done.
    int step = sqlite3_stmt_busy(stepped) ? SQLITE_ROW : SQLITE_DONE;
    while (step == SQLITE_ROW)
        step = sqlite3_step(stepped);
    const double seconds = timer.nsecsElapsed() / 1e9;
    EXPECT_EQ(step, SQLITE_DONE) << statement.name.toStdString() << ": " << sqlite3_errstr(step);
    return seconds;
}

class StatementPlans : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        apptest::application();
        const QString named = qEnvironmentVariable("KELVO_PLAN_FILE");
        if (!named.isEmpty()) {
            sg_path = named;
            return;
        }
        // The made file is read only (the tests that change a file change a copy in their folder): made once for
        // the processes of this program, which each run a test.
        sg_folder.reset(new QTemporaryDir);
        ResultsDatabaseMaker::Sizes sizes = ResultsDatabaseMaker::millionSizes();
        sizes.controller.resultsPerUnit = 500;
        QString error;
        sg_path = ResultsDatabaseMaker::keptTestFile(QStringLiteral("statement-plans.db"),
                                                     ResultsDatabaseMaker::kMillionSeed, sizes, error);
        if (sg_path.isEmpty())
            std::fprintf(stderr, "file not made: %s\n", qPrintable(error));
    }
    static void TearDownTestSuite() { sg_folder.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(sg_path.isEmpty());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("statement_plans"));
        m_db.setDatabaseName(sg_path);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(m_db.open());
        holdWholeFile();
        QSqlQuery query(m_db);
        ASSERT_TRUE(query.exec(QStringLiteral(
                        "SELECT ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea FROM "
                        "Controllers_table ORDER BY ctrl_uniqueIdentifier LIMIT 1"))
                    && query.next());
        m_selection.controller = query.value(0).toLongLong();
        m_selection.factory = query.value(1).toString();
        m_selection.line = query.value(2).toString();
        m_selection.area = query.value(3).toString();
        ASSERT_TRUE(
            bindAll(query,
                    QStringLiteral("SELECT tools_spindleSerial FROM Tools_table WHERE tools_cUniqueIdentifier=:c "
                                   "AND tools_tuID=:u AND tools_spindleID=:s LIMIT 1"),
                    {{QStringLiteral(":c"), m_selection.controller},
                     {QStringLiteral(":u"), m_selection.unit},
                     {QStringLiteral(":s"), m_selection.spindle}})
            && query.next());
        m_selection.toolSerial = query.value(0).toString();
        ASSERT_TRUE(bindAll(query,
                            QStringLiteral("SELECT res_psetNum, res_psetGUIDFirstPart, res_psetGUIDSecondPart FROM "
                                           "Result_table WHERE res_cUniqueIdentifier=:c AND res_tuID=:u AND "
                                           "res_psetGUIDFirstPart IS NOT NULL LIMIT 1"),
                            {{QStringLiteral(":c"), m_selection.controller}, {QStringLiteral(":u"), m_selection.unit}})
                    && query.next());
        m_selection.psetNumber = query.value(0).toInt();
        m_selection.psetGuid1 = query.value(1).toString();
        m_selection.psetGuid2 = query.value(2).toString();
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT MIN(res_date), MAX(res_date) FROM Result_table"))
                    && query.next());
        const QDateTime first = QDateTime::fromString(query.value(0).toString(), Qt::ISODate).toUTC();
        const QDateTime last = QDateTime::fromString(query.value(1).toString(), Qt::ISODate).toUTC();
        ASSERT_TRUE(first.isValid() && last.isValid());
        const qint64 days = first.date().daysTo(last.date());
        m_selection.firstDay = first.date().addDays(days / 3);
        m_selection.lastDay = first.date().addDays(days - days / 3);
        const qint64 seconds = first.secsTo(last);
        m_selection.from = first.addSecs(seconds / 3);
        m_selection.to = first.addSecs(seconds - seconds / 3);
    }

    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("statement_plans"));
    }

    // The connection's page cache holds the whole file (some 40 MB): the statements are timed reading it from
    // memory, not through a read of the system's cache for each page (a quarter of their time with the default).
    void holdWholeFile()
    {
        QSqlQuery query(m_db);
        EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA cache_size = -262144")));
    }

    // Closes the made file and copies it to copy (anew), writable.
    void closeAndCopy(const QString& copy)
    {
        m_db.close();
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(sg_path, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }

    // What makes the selection's spindle busy on a copy: the spindle's tool rows of the next 15 units of the file,
    // with their results, moved onto its unit (each result names the controller and unit of its tool row, as the
    // storage writes them), sixteen units' tool rows on one spindle.
    QStringList busySpindle() const
    {
        const QString others = QStringLiteral(
                                   "(SELECT tUnint_cUniqueIdentifier, tUnint_ID FROM TighteningUnits_table WHERE "
                                   "NOT (tUnint_cUniqueIdentifier=%1 AND tUnint_ID=%2) ORDER BY 1, 2 LIMIT 15)")
                                   .arg(m_selection.controller)
                                   .arg(m_selection.unit);
        return {QStringLiteral("UPDATE Result_table SET res_cUniqueIdentifier=%1, res_tuID=%2 WHERE "
                               "(res_cUniqueIdentifier, res_tuID) IN %3")
                    .arg(m_selection.controller)
                    .arg(m_selection.unit)
                    .arg(others),
                QStringLiteral("UPDATE Tools_table SET tools_cUniqueIdentifier=%1, tools_tuID=%2 WHERE "
                               "tools_spindleID=%3 AND (tools_cUniqueIdentifier, tools_tuID) IN %4")
                    .arg(m_selection.controller)
                    .arg(m_selection.unit)
                    .arg(m_selection.spindle)
                    .arg(others)};
    }

    // Judges every statement's plan and time; the number of statements is printed.
    void judge(const QList<Planned>& statements)
    {
        ASSERT_FALSE(statements.isEmpty());
        std::vector<std::pair<double, int>> times;
        for (int i = 0; i < statements.size(); ++i) {
            const Planned& statement = statements.at(i);
            const QList<PlanRow> plan = planOf(m_db, statement);
            ASSERT_FALSE(plan.isEmpty()) << statement.name.toStdString();
            const QStringList faults = planFaults(statement, plan);
            if (qEnvironmentVariableIsSet("KELVO_PLAN_DUMP"))
                std::printf("== %s\n  %s\n%s\n", qPrintable(statement.name), qPrintable(planText(plan)),
                            qPrintable(statement.text));
            EXPECT_TRUE(faults.isEmpty())
                << statement.name.toStdString() << ": " << faults.join(QStringLiteral("; ")).toStdString() << "\n  "
                << planText(plan).toStdString() << "\n"
                << statement.text.toStdString();
            times.emplace_back(secondsOf(m_db, statement), i);
        }
        std::vector<double> sorted;
        for (const auto& time : times)
            sorted.push_back(time.first);
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("%d statements, median %.4f s, slowest:\n", static_cast<int>(statements.size()), median);
        for (size_t i = 0; i < times.size() && (!sg_folder || i < 5); ++i)
            std::printf("  %.4f s %s\n", times[i].first, qPrintable(statements.at(times[i].second).name));
        if (sg_folder && !kSanitizedBuild) {
            // What a statement reads at most when its plan is sound: each result once, with its tool rows found
            // by the result's identity (the fastest of three walks, the first of which warms the cache).
            const Planned walk{QStringLiteral("every result with its tool rows"),
                               QStringLiteral("SELECT * FROM Result_table JOIN Tools_table ON "
                                              "tools_resGUIDFirstPart=res_GUIDFirstPart AND "
                                              "tools_resGUIDSecondPart=res_GUIDSecondPart"),
                               {}};
            const double walkSeconds = std::min({secondsOf(m_db, walk), secondsOf(m_db, walk), secondsOf(m_db, walk)});
            const double bound = 10.0 * walkSeconds;
            std::printf("a walk of %s: %.4f s (the bound: ten of them)\n", qPrintable(walk.name), walkSeconds);
            for (const auto& time : times) {
                if (time.first <= bound)
                    break;
                // Timed again, each time right after a walk of its own: a loaded machine stretches some runs of
                // either and not others, a plan gone wrong is out of line beside every walk.
                const Planned& statement = statements.at(time.second);
                double walks = 0.0;
                double fewest = std::numeric_limits<double>::infinity();
                for (int round = 0; round < 5 && fewest > 10.0; ++round) {
                    const double walkAgain = secondsOf(m_db, walk);
                    const double ratio = secondsOf(m_db, statement) / std::max(walkAgain, 1e-6);
                    if (ratio < fewest) {
                        fewest = ratio;
                        walks = walkAgain;
                    }
                }
                EXPECT_LE(fewest, 10.0) << statement.name.toStdString() << ": " << fewest << " walks of " << walks
                                        << " s\n  " << planText(planOf(m_db, statement)).toStdString();
            }
        }
    }

    static std::unique_ptr<QTemporaryDir> sg_folder;
    static QString sg_path;
    QSqlDatabase m_db;
    Selection m_selection;
};

std::unique_ptr<QTemporaryDir> StatementPlans::sg_folder;
QString StatementPlans::sg_path;

TEST_F(StatementPlans, ResultListStatements)
{
    judge(listStatements(m_selection, m_db));
}

// The row thread's reads of a page's stored results find one row each: at the row id the page's row names, or
// by the result's whole key.
TEST_F(StatementPlans, StoredResultReadsFindOneRow)
{
    QMap<QString, QVariant> key{{QStringLiteral(":GUID1"), QStringLiteral("1")},
                                {QStringLiteral(":GUID2"), QStringLiteral("2")},
                                {QStringLiteral(":resNum"), 3}};
    const Planned byKey{QStringLiteral("stored result by its key"), ResultRowMakerThread::storedResultStatement(), key};
    key.insert(QStringLiteral(":rowid"), 4);
    const Planned atRow{QStringLiteral("stored result at its row id"),
                        ResultRowMakerThread::storedResultAtRowStatement(), key};
    const auto details = [this](const Planned& statement) {
        QStringList lines;
        for (const PlanRow& row : planOf(m_db, statement))
            lines << row.detail;
        return lines;
    };
    EXPECT_EQ(details(atRow), QStringList{QStringLiteral("SEARCH Result_table USING INTEGER PRIMARY KEY (rowid=?)")});
    EXPECT_EQ(details(byKey),
              QStringList{QStringLiteral("SEARCH Result_table USING INDEX sqlite_autoindex_Result_table_1 "
                                         "(res_GUIDFirstPart=? AND res_GUIDSecondPart=? AND res_resNum=?)")});
}

TEST_F(StatementPlans, ReportStatements)
{
    judge(reportStatements(m_selection, m_db));
}

// The statuses and NOK results of every kind under a window of dates (alone or with another filter) read no whole
// Result_table: joined over the tool rows, the rows of a place came in the order of the row ids, which made their
// DISTINCT free, and the planner read every result rather than the window's through a date index (at a million
// results a factory's pie of a day took seven times as long).
TEST_F(StatementPlans, ReportUnderADateWindowReadsNoWholeResultTable)
{
    int judged = 0;
    for (const Planned& statement : reportStatements(m_selection, m_db)) {
        const QString profile = statement.name.section(QStringLiteral(", "), 1).section(QStringLiteral(": "), 0, 0);
        if (!profile.contains(QLatin1String("date"))
            || !(statement.name.endsWith(QLatin1String(": pie"))
                 || statement.name.endsWith(QLatin1String(": monitoring"))))
            continue;
        const QList<PlanRow> plan = planOf(m_db, statement);
        for (const PlanRow& row : plan)
            EXPECT_FALSE(row.detail.startsWith(QLatin1String("SCAN Result_table")))
                << statement.name.toStdString() << "\n  " << planText(plan).toStdString();
        ++judged;
    }
    EXPECT_EQ(judged, 11 * 11 * 2);
}

// A spindle's and a tool's requests, each with its name: without a filter, under a date and a time of day, each
// with and without a filter of the tool rows' serial.
QList<QPair<QString, ReportRequest>> spindleAndToolRequests(const Selection& selection)
{
    Filter serial;
    serial.values.insert(QStringLiteral("Value"), selection.values(false).value(6));
    const QList<QPair<QString, QMap<QString, Filter>>> filters = {
        {QStringLiteral("none"), {}}, {QStringLiteral("serial"), {{QStringLiteral("tools_spindleSerial"), serial}}}};
    QList<QPair<QString, ReportRequest>> requests;
    for (const auto& profile : profiles(selection)) {
        if (profile.first != QLatin1String("none") && profile.first != QLatin1String("date")
            && profile.first != QLatin1String("time of day"))
            continue;
        for (const auto& toolFilter : filters) {
            for (const int kind : {6, 8}) {
                ReportRequest request;
                request.selectionKind = kind;
                request.selectionValues = selection.values(false);
                request.filters = ReportFilters::fromProfile(profile.second);
                request.filters.insert(toolFilter.second);
                requests.append(
                    {QStringLiteral("kind %1, %2 + %3").arg(QString::number(kind), profile.first, toolFilter.first),
                     request});
            }
        }
    }
    return requests;
}

// The loops of the plan over the results and their tool rows, each by its first five words.
QStringList resultWalks(const QList<PlanRow>& plan)
{
    QStringList walks;
    for (const PlanRow& row : plan)
        if (isLoop(row.detail) && walksResults(row.detail))
            walks << row.detail.section(QLatin1Char(' '), 0, 4);
    return walks;
}

// A spindle's and a tool's statuses and NOK results, without a filter, under a date, a time of day and a filter of
// the tool rows' serial, walk their unit's results and look for each one's tool rows first among those of the
// result's own unit and number (IDX_TOOLS_SPINDLE_NUM), and by the result's identity only after them: probing every
// result's tool rows by its GUID reads a random page of IDX_TOOLS_RESULT per result.
TEST_F(StatementPlans, SpindleAndToolReportsLookAtTheirOwnUnitsToolRowsFirst)
{
    int judged = 0;
    for (const auto& named : spindleAndToolRequests(m_selection)) {
        const ReportRequest& request = named.second;
        const int kind = request.selectionKind;
        for (const bool nok : {false, true}) {
            QSqlQuery query(m_db);
            ASSERT_TRUE(
                ReportBuilder::prepareFiltered(query,
                                               nok ? ReportStatements::resultRows(kind, request.selectionValues, -1)
                                                   : ReportStatements::statuses(kind, request.selectionValues),
                                               request));
            const Planned planned = preparedOf(
                named.first + (nok ? QStringLiteral(", monitoring") : QStringLiteral(", pie")), query);
            const QList<PlanRow> plan = planOf(m_db, planned);
            const QStringList walks = resultWalks(plan);
            const QString text = planText(plan);
            SCOPED_TRACE(
                (planned.name + QStringLiteral("\n  ") + text + QLatin1Char('\n') + planned.text).toStdString());
            ASSERT_EQ(walks.size(), 3);
            EXPECT_TRUE(walks[0].startsWith(QLatin1String("SEARCH Result_table USING INDEX")));
            EXPECT_TRUE(
                plan.size() > 0
                && text.contains(QRegularExpression(QStringLiteral(
                    "Result_table USING (?:COVERING )?INDEX \\w+ \\(res_cUniqueIdentifier=\\? AND res_tuID=\\?"))));
            EXPECT_EQ(walks[1], QStringLiteral("SEARCH Tools_table USING INDEX IDX_TOOLS_SPINDLE_NUM"));
            EXPECT_EQ(walks[2], QStringLiteral("SEARCH Tools_table USING INDEX IDX_TOOLS_RESULT"));
            EXPECT_TRUE(planFaults(planned, plan).isEmpty());
            EXPECT_EQ(planned.text.count(QStringLiteral("tools_spindleSerial=")),
                      (kind == 8 ? 2 : 0) + (request.filters.contains(QStringLiteral("tools_spindleSerial")) ? 2 : 0));
            ++judged;
        }
    }
    EXPECT_EQ(judged, 24);
}

// A spindle's and a tool's stop sources, under the same filters, walk the spindle's tool rows and look for each
// one's result first among the results of its own unit and number (IDX_RESULT_UNIT_NUM) and by its key only after
// them: finding every tool row's result by its key reads a random page of the key's index per tool row.
TEST_F(StatementPlans, SpindleAndToolStopSourcesLookAtTheirOwnUnitsResultsFirst)
{
    int judged = 0;
    for (const auto& named : spindleAndToolRequests(m_selection)) {
        const ReportRequest& request = named.second;
        QSqlQuery query(m_db);
        ASSERT_TRUE(ReportBuilder::prepareFiltered(
            query, ReportStatements::stopSources(request.selectionKind, request.selectionValues), request));
        const Planned planned = preparedOf(named.first + QStringLiteral(", stop sources"), query);
        const QList<PlanRow> plan = planOf(m_db, planned);
        const QStringList walks = resultWalks(plan);
        const QString text = planText(plan);
        SCOPED_TRACE((planned.name + QStringLiteral("\n  ") + text + QLatin1Char('\n') + planned.text).toStdString());
        ASSERT_EQ(walks.size(), 4);
        EXPECT_TRUE(walks[0].startsWith(QLatin1String("SEARCH Tools_table USING INDEX IDX_TOOLS_SPINDLE")));
        EXPECT_EQ(walks[1], QStringLiteral("SEARCH Result_table USING INTEGER PRIMARY"));
        EXPECT_TRUE(text.contains(QLatin1String("SEARCH Result_table USING INDEX IDX_RESULT_UNIT_NUM "
                                                "(res_cUniqueIdentifier=? AND res_tuID=? AND res_resNum=?)")));
        EXPECT_TRUE(text.contains(QLatin1String("SEARCH Result_table USING COVERING INDEX "
                                                "sqlite_autoindex_Result_table_1 (res_GUIDFirstPart=?")));
        EXPECT_TRUE(planFaults(planned, plan).isEmpty());
        ++judged;
    }
    EXPECT_EQ(judged, 12);
}

// A place's stop sources read by its controllers, and their estimate, without a filter, read the tool rows of its
// controllers alone, a range of a tool-row index by controller: joined on the names of the place's controllers, they
// scanned every tool row of the file (a line of a million-result file in 2.3 times the time of its controllers' tool
// rows).
TEST_F(StatementPlans, APlacesStopSourcesReadOnlyItsControllersToolRows)
{
    for (int kind = 1; kind <= 3; ++kind) {
        const QVariantList values = m_selection.values(false);
        QSqlQuery query(m_db);
        ASSERT_TRUE(
            ReportBuilder::prepareFiltered(query, ReportStatements::stopSources(kind, values, true), ReportRequest()));
        const ReportStatements::Statement estimate = ReportStatements::stopSourceEstimate(kind, values);
        for (const Planned& planned : {preparedOf(QStringLiteral("stop sources of kind %1").arg(kind), query),
                                       Planned{QStringLiteral("stop-source estimate of kind %1").arg(kind),
                                               estimate.text, estimate.boundValues}}) {
            const QList<PlanRow> plan = planOf(m_db, planned);
            const QStringList walks = resultWalks(plan);
            const QString text = planText(plan);
            SCOPED_TRACE(
                (planned.name + QStringLiteral("\n  ") + text + QLatin1Char('\n') + planned.text).toStdString());
            ASSERT_FALSE(walks.isEmpty());
            EXPECT_TRUE(walks[0].startsWith(QLatin1String("SEARCH Tools_table USING")));
            EXPECT_TRUE(text.contains(
                QRegularExpression(QStringLiteral("SEARCH Tools_table USING (?:COVERING )?INDEX IDX_TOOLS_SPINDLE\\w* "
                                                  "\\(tools_cUniqueIdentifier=\\?\\)"))));
            EXPECT_FALSE(text.contains(QLatin1String("SCAN Tools_table")));
            EXPECT_TRUE(planFaults(planned, plan).isEmpty());
        }
    }
}

TEST_F(StatementPlans, StatisticsStatements)
{
    judge(statisticsStatements(m_selection, m_db));
}

// The statistics of a spindle and of a tool, under every filter of their tabs, read their results by row id (from an
// ordered list of them, in the order of the file): the spindle's tool rows find their results in their own unit
// first (IDX_RESULT_UNIT_NUM) and by the key's index only after it, never reading a result's row through it. Read in
// the order of their GUIDs, a file larger than the memory reads a random page per result.
TEST_F(StatementPlans, StatisticsReadTheirResultsInTheOrderOfTheirRows)
{
    static const QRegularExpression judged(QStringLiteral("^statistics (?:spindle|tool), "));
    int count = 0;
    for (const Planned& planned : statisticsStatements(m_selection, m_db)) {
        if (!judged.match(planned.name).hasMatch())
            continue;
        const QList<PlanRow> plan = planOf(m_db, planned);
        const QString text = planText(plan);
        SCOPED_TRACE((planned.name + QStringLiteral("\n  ") + text + QLatin1Char('\n') + planned.text).toStdString());
        const QStringList walks = resultWalks(plan);
        ASSERT_FALSE(walks.isEmpty());
        EXPECT_EQ(walks[0], QStringLiteral("SEARCH Result_table USING INTEGER PRIMARY"));
        EXPECT_FALSE(text.contains(QLatin1String("Result_table USING INDEX sqlite_autoindex_Result_table_1")));
        EXPECT_TRUE(text.contains(QLatin1String("SEARCH Result_table USING INDEX IDX_RESULT_UNIT_NUM "
                                                "(res_cUniqueIdentifier=? AND res_tuID=? AND res_resNum=?)")));
        EXPECT_TRUE(planFaults(planned, plan).isEmpty());
        ++count;
    }
    // Spindle and tool: four date filters, each of the results and of three PSet filters.
    EXPECT_EQ(count, 2 * 4 * 4);
}

// The roads the row thread takes at each end of a list where the planner's own walks a whole selection for one page:
// on a copy of the made file whose spindle holds sixteen units' tool rows (a busy spindle) and a tool used only on
// the oldest half of them, and at a unit's newest day. A busy spindle's page by date walks the results in the order
// of the days (IDX_RESULT_DATE_ORDER) and sorts only the tool rows of one stored moment, from either end, where its
// tool rows' walk sorted all of them before its first row; the older tool too from its oldest end, and from its
// newest end it walks its tool rows (no result of it there). A unit's window of days, newest first by number, is
// walked from its newest end and read from its oldest on the unit's date index (IDX_RESULT_UNIT_DATE_ORDER), where
// the unit's number index was walked from its oldest result to the window; and a day long ago from both ends.
TEST_F(StatementPlans, ABusySpindleByDateAndAUnitsDaysAreReadOnTheirDateIndexesAtEachEnd)
{
    if (!sg_folder)
        GTEST_SKIP() << "a named file is judged as it is";
    using Factory = ResultToolRowHybridFilterFactory;
    // The plan of the statement read from its first row (or from its last), and its first loop over the results
    // or the tool rows.
    const auto planned = [this](const QString& name, const QString& text, const QMap<QString, QVariant>& binds,
                                bool fromTheEnd) {
        const Planned statement{name,
                                fromTheEnd ? Factory::reversedRowStatement(text) + QStringLiteral(" LIMIT 50")
                                           : text + QStringLiteral(" LIMIT 50"),
                                binds};
        const QList<PlanRow> plan = planOf(m_db, statement);
        EXPECT_TRUE(planFaults(statement, plan).isEmpty())
            << name.toStdString() << "\n  " << planText(plan).toStdString();
        const QStringList walks = resultWalks(plan);
        return std::make_pair(planText(plan), walks.value(0));
    };
    // A unit's newest day and a day long ago, newest first by number.
    const QString newest = apptest::selectColumn(sg_path,
                                                 QStringLiteral("SELECT MAX(date(res_date)) FROM Result_table"))
                               .value(0)
                               .toString();
    for (const QString& day : {newest, m_selection.firstDay.toString(Qt::ISODate)}) {
        SCOPED_TRACE(day.toStdString());
        struct_FilterConfiguration window;
        window.value = QVariantList{QDate::fromString(day, Qt::ISODate), QDate::fromString(day, Qt::ISODate)};
        Factory factory;
        const QMap<Enum_ProfileColumn, Filter> filters = makeFilters({{PROFILE_COL_RESULT_DATE, window}});
        factory.addFilter(PROFILE_COL_RESULT_DATE, filters.value(PROFILE_COL_RESULT_DATE));
        const auto built = factory.rowStatement(Factory::SELECTION_UNIT, m_selection.values(false).mid(0, 5), false,
                                                QStringLiteral("res_resNum"), false);
        const QMap<QString, QVariant> binds = bindMap(built.binds());
        const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, binds, 50);
        const auto first = planned(QStringLiteral("unit's day"), forward, binds, false);
        const auto last = planned(QStringLiteral("unit's day"),
                                  TimeWindowChoice::endStatementFor(m_db, built.text, binds, 50, forward), binds, true);
        const QString unitDays = QStringLiteral("SEARCH Result_table USING INDEX IDX_RESULT_UNIT_DATE_ORDER "
                                                "(res_cUniqueIdentifier=? AND res_tuID=? AND <expr>>? AND <expr><?)");
        EXPECT_TRUE(last.first.contains(unitDays)) << last.first.toStdString();
        if (day == newest)
            EXPECT_EQ(forward, Factory::dateWindowWalked(built.text));
        else
            EXPECT_TRUE(first.first.contains(unitDays)) << first.first.toStdString();
    }
    const QString copy = sg_folder->filePath(QStringLiteral("busy.db"));
    ASSERT_NO_FATAL_FAILURE(closeAndCopy(copy));
    const QString spindleRows = QStringLiteral("tools_cUniqueIdentifier=%1 AND tools_tuID=%2 AND tools_spindleID=%3")
                                    .arg(m_selection.controller)
                                    .arg(m_selection.unit)
                                    .arg(m_selection.spindle);
    ASSERT_NO_FATAL_FAILURE(apptest::runSql(
        copy, busySpindle()
                  << QStringLiteral(
                         "UPDATE Tools_table SET tools_spindleSerial='older' WHERE rowid IN (SELECT Tools_table.rowid "
                         "FROM Tools_table JOIN Result_table ON res_GUIDFirstPart=tools_resGUIDFirstPart AND "
                         "res_GUIDSecondPart=tools_resGUIDSecondPart AND res_resNum=tools_resNum WHERE %1 ORDER BY "
                         "res_date LIMIT (SELECT COUNT(*) / 2 FROM Tools_table WHERE %1))")
                         .arg(spindleRows)));
    m_db.setDatabaseName(copy);
    ASSERT_TRUE(m_db.open());
    const qint64 bound = TimeWindowChoice::bound(
        apptest::selectColumn(copy, QStringLiteral("SELECT MAX(rowid) FROM Result_table")).value(0).toLongLong(), 50);
    ASSERT_GT(apptest::selectColumn(copy, QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE ") + spindleRows)
                  .value(0)
                  .toLongLong(),
              4 * bound);
    const QVariantList spindle = m_selection.values(false).mid(0, 6);
    struct Case {
        const char* name;
        QVariantList selection;
        bool ascending;
        // The first loop from the first row and from the last one.
        const char* first;
        const char* last;
    };
    const char* const led = "SCAN Result_table USING INDEX";
    const char* const walked = "SEARCH Tools_table USING INDEX";
    for (const Case& c :
         {Case{"busy spindle, newest first", spindle, false, led, led},
          Case{"busy spindle, oldest first", spindle, true, led, led},
          Case{"older tool, newest first", QVariantList(spindle) << QStringLiteral("older"), false, walked, led},
          Case{"older tool, oldest first", QVariantList(spindle) << QStringLiteral("older"), true, led, walked}}) {
        SCOPED_TRACE(c.name);
        const int kind = c.selection.size() > 6 ? Factory::SELECTION_TOOL : Factory::SELECTION_SPINDLE;
        const auto built = Factory().rowStatement(kind, c.selection, false, QStringLiteral(" date(res_date), res_date"),
                                                  c.ascending);
        const QMap<QString, QVariant> binds = bindMap(built.binds());
        const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, binds, 50);
        for (const bool fromTheEnd : {false, true}) {
            const auto plan = planned(
                QLatin1String(c.name),
                fromTheEnd ? TimeWindowChoice::endStatementFor(m_db, built.text, binds, 50, forward) : forward, binds,
                fromTheEnd);
            SCOPED_TRACE(plan.first.toStdString());
            EXPECT_TRUE(plan.second.startsWith(QLatin1String(fromTheEnd ? c.last : c.first)));
            if (plan.second.startsWith(QLatin1String(led))) {
                EXPECT_EQ(plan.second, QStringLiteral("SCAN Result_table USING INDEX IDX_RESULT_DATE_ORDER"));
                EXPECT_FALSE(plan.first.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")));
            }
        }
    }
}

// A busy spindle's day, on a copy of the made file whose spindle holds sixteen units' tool rows and whose results are
// spread over twenty days: the file's day holds more than the bound (ten rows a page) and fewer results than half
// the spindle's tool rows, its unit's day fewer still. Where none of the spindle's tool rows names a result of
// another unit in that day, its rows (by number from either end, by date, its count) are its unit's results of the day
// on the unit's index of days, each one's tool rows found by its key (in the order of the numbers and for the count),
// the same rows as the statement's own, where the file's day was searched; the look for
// such tool rows reads the day's results on the date index with their tool rows by key (no walk of the tool rows).
// One such tool row in the day keeps the file's day; one on another day does not.
TEST_F(StatementPlans, ABusySpindlesDayIsReadAmongItsUnitsResultsWhereNoToolRowInItIsAway)
{
    if (!sg_folder)
        GTEST_SKIP() << "a named file is judged as it is";
    using Factory = ResultToolRowHybridFilterFactory;
    const QString copy = sg_folder->filePath(QStringLiteral("busy-days.db"));
    ASSERT_NO_FATAL_FAILURE(closeAndCopy(copy));
    ASSERT_NO_FATAL_FAILURE(apptest::runSql(
        copy, busySpindle() << QStringLiteral("UPDATE Result_table SET res_date=strftime('%Y-%m-%dT%H:%M:%fZ', "
                                              "res_date, '+' || (rowid % 20) || ' days')")));
    m_db.setDatabaseName(copy);
    ASSERT_TRUE(m_db.open());
    constexpr int kPage = 10;
    const QString day = apptest::selectColumn(copy, QStringLiteral("SELECT MIN(date(res_date)) FROM Result_table"))
                            .value(0)
                            .toString();
    const auto countOf = [&copy](const QString& where) {
        return apptest::selectColumn(copy, QStringLiteral("SELECT COUNT(*) FROM ") + where).value(0).toLongLong();
    };
    const QString inDay = QStringLiteral(" date(res_date)='%1'").arg(day);
    const qint64 bound = TimeWindowChoice::bound(countOf(QStringLiteral("Result_table")), kPage);
    const qint64 dayResults = countOf(QStringLiteral("Result_table WHERE") + inDay);
    const qint64 toolRows = countOf(
        QStringLiteral("Tools_table WHERE tools_cUniqueIdentifier=%1 AND tools_tuID=%2 AND tools_spindleID=%3")
            .arg(m_selection.controller)
            .arg(m_selection.unit)
            .arg(m_selection.spindle));
    ASSERT_GT(dayResults, bound);
    ASSERT_LT(2 * dayResults, toolRows);
    struct_FilterConfiguration window;
    window.value = QVariantList{QDate::fromString(day, Qt::ISODate), QDate::fromString(day, Qt::ISODate)};
    Factory factory;
    const QMap<Enum_ProfileColumn, Filter> filters = makeFilters({{PROFILE_COL_RESULT_DATE, window}});
    factory.addFilter(PROFILE_COL_RESULT_DATE, filters.value(PROFILE_COL_RESULT_DATE));
    // The keys of a statement's rows in their order (a count: its one value).
    const auto keysOf = [this](const QString& text, const QMap<QString, QVariant>& binds) {
        QSqlQuery query(m_db);
        QStringList keys;
        EXPECT_TRUE(bindAll(query, text, binds) && query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            keys << query.value(query.record().count() - 1).toString() + QLatin1Char('/') + query.value(0).toString();
        return keys;
    };
    const QString unitDays = QStringLiteral("SEARCH Result_table USING INDEX IDX_RESULT_UNIT_DATE_ORDER");
    const QVariantList spindle = m_selection.values(false).mid(0, 6);
    struct Away {
        const char* name;
        // The tool row written on the spindle, naming a result of another unit (none: no such row).
        const char* result;
        bool unitRoad;
    };
    const QString otherUnit = QStringLiteral("NOT (res_cUniqueIdentifier=%1 AND res_tuID=%2)")
                                  .arg(m_selection.controller)
                                  .arg(m_selection.unit);
    for (const Away& c : {Away{"no tool row away from its unit", nullptr, true},
                          Away{"a tool row naming a result of another unit on another day", "<>", true},
                          Away{"a tool row naming a result of another unit in the day", "=", false}}) {
        SCOPED_TRACE(c.name);
        if (c.result) {
            ASSERT_NO_FATAL_FAILURE(apptest::runSql(
                copy, {QStringLiteral("DELETE FROM Tools_table WHERE tools_spindleSerial='away'"),
                       QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                      "tools_resNum, tools_cUniqueIdentifier, tools_tuID, tools_spindleID, "
                                      "tools_spindleSerial) SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                      "%1, %2, %3, 'away' FROM Result_table WHERE %4 AND date(res_date)%5'%6' AND "
                                      "res_type=1 LIMIT 1")
                           .arg(m_selection.controller)
                           .arg(m_selection.unit)
                           .arg(m_selection.spindle)
                           .arg(otherUnit, QLatin1String(c.result), day)}));
        }
        TimeWindowChoice::Known known;
        for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
            SCOPED_TRACE(sort);
            const auto built = factory.rowStatement(Factory::SELECTION_SPINDLE, spindle, false, QLatin1String(sort),
                                                    false);
            const QMap<QString, QVariant> binds = bindMap(built.binds());
            const QStringList expected = keysOf(built.text, binds);
            ASSERT_GT(expected.size(), 2 * kPage);
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, binds, kPage, &known);
            const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, binds, kPage, forward, 0, &known);
            EXPECT_EQ(keysOf(forward, binds), expected);
            QStringList reversed = keysOf(Factory::reversedRowStatement(end), binds);
            std::reverse(reversed.begin(), reversed.end());
            EXPECT_EQ(reversed, expected);
            for (const QString& chosen : {forward, end}) {
                const QString plan = planText(planOf(m_db, {QStringLiteral("busy spindle's day"), chosen, binds}));
                EXPECT_EQ(plan.contains(unitDays), c.unitRoad) << plan.toStdString();
                // Each of the unit's results' tool rows found by its key, not among every unit's of its number.
                const bool byKey = plan.contains(QLatin1String("SEARCH Tools_table USING INDEX IDX_TOOLS_RESULT"));
                EXPECT_TRUE(byKey || !c.unitRoad || std::string(sort) != "res_resNum") << plan.toStdString();
            }
        }
        const auto count = factory.countStatement(Factory::SELECTION_SPINDLE, spindle, false,
                                                  QStringLiteral("res_resNum"), false);
        const QMap<QString, QVariant> countBinds = bindMap(count.binds());
        const QString counted = TimeWindowChoice::statementFor(m_db, count.text, countBinds, kPage, &known);
        EXPECT_EQ(keysOf(counted, countBinds), keysOf(count.text, countBinds));
        const QString plan = planText(planOf(m_db, {QStringLiteral("busy spindle's day, count"), counted, countBinds}));
        EXPECT_EQ(plan.contains(unitDays), c.unitRoad) << plan.toStdString();
        EXPECT_TRUE(!c.unitRoad || plan.contains(QLatin1String("SEARCH Tools_table USING INDEX IDX_TOOLS_RESULT")))
            << plan.toStdString();
        // The look itself: the day's results on the date index, each one's tool rows by its key.
        const QString look = Factory::toolRowAwayInWindow(count.text);
        const QString lookPlan = planText(planOf(m_db, {QStringLiteral("the look"), look, countBinds}));
        EXPECT_TRUE(lookPlan.contains(QLatin1String("SEARCH Result_table USING INDEX IDX_RESULT_DATE_ORDER")))
            << lookPlan.toStdString();
        EXPECT_TRUE(lookPlan.contains(QLatin1String("SEARCH Tools_table USING INDEX IDX_TOOLS_RESULT")))
            << lookPlan.toStdString();
        EXPECT_FALSE(lookPlan.contains(QLatin1String("SCAN"))) << lookPlan.toStdString();
    }
}

// A place of several controllers in the order of the numbers, on a copy of the made file where the other places'
// controllers number their results from a million on (their numbers stand above all of the place's): its first and
// last pages merge its controllers' rows, each walked on IDX_RESULT_CTRL_NUM, where the walk of IDX_RESULT_NUM read
// every result of the other controllers before the place's first, with and without a filter of the results.
TEST_F(StatementPlans, APlaceOfSeveralControllersMergesTheirRowsAtEachEnd)
{
    if (!sg_folder)
        GTEST_SKIP() << "a named file is judged as it is";
    const QString copy = sg_folder->filePath(QStringLiteral("apart.db"));
    ASSERT_NO_FATAL_FAILURE(closeAndCopy(copy));
    const QString others = QStringLiteral("(SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE NOT "
                                          "(ctrl_factory='%1' AND ctrl_assemblyLine='%2' AND ctrl_workingArea='%3'))")
                               .arg(m_selection.factory, m_selection.line, m_selection.area);
    ASSERT_NO_FATAL_FAILURE(apptest::runSql(
        copy,
        {QStringLiteral("UPDATE Result_table SET res_resNum=res_resNum + 1000000 WHERE res_cUniqueIdentifier IN ")
             + others,
         QStringLiteral("UPDATE Tools_table SET tools_resNum=tools_resNum + 1000000 WHERE tools_cUniqueIdentifier IN ")
             + others}));
    m_db.setDatabaseName(copy);
    ASSERT_TRUE(m_db.open());
    ASSERT_GE(
        apptest::selectColumn(
            copy, QStringLiteral("SELECT COUNT(*) FROM Controllers_table WHERE ctrl_uniqueIdentifier NOT IN ") + others)
            .value(0)
            .toInt(),
        2);
    struct_FilterConfiguration status;
    status.value = 1;
    for (const bool filtered : {false, true}) {
        ResultToolRowHybridFilterFactory factory;
        if (filtered)
            factory.addFilter(PROFILE_COL_RESULT_STATUS,
                              makeFilters({{PROFILE_COL_RESULT_STATUS, status}}).value(PROFILE_COL_RESULT_STATUS));
        for (const bool ascending : {false, true}) {
            const auto built = factory.rowStatement(ResultToolRowHybridFilterFactory::SELECTION_WORKING_AREA,
                                                    m_selection.values(false).mid(0, 3), false,
                                                    QStringLiteral("res_resNum"), ascending);
            const QMap<QString, QVariant> binds = bindMap(built.binds());
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, binds, 50);
            const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, binds, 50, forward);
            for (const QString& text :
                 {forward + QStringLiteral(" LIMIT 50"),
                  ResultToolRowHybridFilterFactory::reversedRowStatement(end) + QStringLiteral(" LIMIT 50")}) {
                const Planned planned{QStringLiteral("area"), text, binds};
                const QList<PlanRow> plan = planOf(m_db, planned);
                const QString shown = planText(plan);
                SCOPED_TRACE((shown + QLatin1Char('\n') + text).toStdString());
                EXPECT_TRUE(shown.contains(QLatin1String("MERGE (UNION ALL)")));
                EXPECT_EQ(shown.count(QStringLiteral("SEARCH Result_table USING INDEX IDX_RESULT_CTRL_NUM "
                                                     "(res_cUniqueIdentifier=?)")),
                          apptest::selectColumn(copy, QStringLiteral("SELECT COUNT(*) FROM Controllers_table WHERE "
                                                                     "ctrl_uniqueIdentifier NOT IN ")
                                                          + others)
                              .value(0)
                              .toInt());
                EXPECT_FALSE(shown.contains(QLatin1String("IDX_RESULT_NUM")));
                EXPECT_FALSE(shown.contains(QLatin1String("TEMP B-TREE")));
                EXPECT_TRUE(planFaults(planned, plan).isEmpty());
            }
        }
    }
}

// An area under a window of days in the order of the numbers, on a copy of the made file whose results of each unit
// are spread over twenty days in the order of their numbers: a window that reaches both ends of the file, and one
// that holds more of the area's results than lie beyond it at either end, are read from either end as the merge of
// the area's controllers' walks, each on IDX_RESULT_CTRL_NUM, where the walk of IDX_RESULT_NUM read every other
// controller's results between the area's (and the whole file for a window past its end) and the search of the
// window sorted all of its results before the first row; its newest fifth is merged at the newest end (the walk of
// IDX_RESULT_NUM read it there) and at its other end, with four times its results beyond it, merged or searched; a
// window past the file's end only searches the controllers' days, which hold none of it. Each end's page holds the
// rows of the statement as built.
TEST_F(StatementPlans, AnAreasWindowOfDaysIsWalkedOnItsControllersNumbersOrSearchedWhenEmpty)
{
    if (!sg_folder)
        GTEST_SKIP() << "a named file is judged as it is";
    const QString copy = sg_folder->filePath(QStringLiteral("days.db"));
    ASSERT_NO_FATAL_FAILURE(closeAndCopy(copy));
    ASSERT_NO_FATAL_FAILURE(apptest::runSql(
        copy, {QStringLiteral("UPDATE Result_table SET res_date=strftime('%Y-%m-%dT%H:%M:%fZ', julianday(res_date) + "
                              "res_resNum / 25.0)")}));
    m_db.setDatabaseName(copy);
    ASSERT_TRUE(m_db.open());
    const QVariantList area = m_selection.values(false).mid(0, 3);
    const int controllers = apptest::selectColumn(copy,
                                                  QStringLiteral("SELECT COUNT(*) FROM Controllers_table WHERE "
                                                                 "ctrl_factory='%1' AND ctrl_assemblyLine='%2' "
                                                                 "AND ctrl_workingArea='%3'")
                                                      .arg(m_selection.factory, m_selection.line, m_selection.area))
                                .value(0)
                                .toInt();
    ASSERT_GE(controllers, 2);
    const QDate first = QDate::fromString(
        apptest::selectColumn(copy, QStringLiteral("SELECT MIN(date(res_date)) FROM Result_table")).value(0).toString(),
        Qt::ISODate);
    const QDate last = QDate::fromString(
        apptest::selectColumn(copy, QStringLiteral("SELECT MAX(date(res_date)) FROM Result_table")).value(0).toString(),
        Qt::ISODate);
    ASSERT_GE(first.daysTo(last), 16);
    const qint64 span = first.daysTo(last);
    struct Case {
        const char* name;
        QDate begin, end;
        // At its newest end and at its oldest: merged (1), searched on the controllers' days (0), either (-1).
        int newest;
        int oldest;
    };
    for (const Case& c :
         {Case{"the whole file", first, last, 1, 1}, Case{"its newest fifth", last.addDays(-span / 5), last, 1, -1},
          Case{"its middle half", first.addDays(span / 4), last.addDays(-span / 4), 1, 1},
          Case{"a month past its end", last.addDays(30), last.addDays(60), 0, 0}}) {
        struct_FilterConfiguration window;
        window.value = QVariantList{c.begin, c.end};
        ResultToolRowHybridFilterFactory factory;
        factory.addFilter(PROFILE_COL_RESULT_DATE,
                          makeFilters({{PROFILE_COL_RESULT_DATE, window}}).value(PROFILE_COL_RESULT_DATE));
        for (const bool ascending : {false, true}) {
            const auto built = factory.rowStatement(ResultToolRowHybridFilterFactory::SELECTION_WORKING_AREA, area,
                                                    false, QStringLiteral("res_resNum"), ascending);
            const QMap<QString, QVariant> binds = bindMap(built.binds());
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, binds, 10);
            const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, binds, 10, forward);
            // The rows of each end's page, against those of the statement as built (its row ids, in their order).
            const auto rowIds = [this, &binds](const QString& text) {
                QSqlQuery query(m_db);
                QStringList ids;
                if (bindAll(query, text, binds))
                    while (query.next())
                        ids << query.value(QStringLiteral("res_rowid")).toString();
                return ids;
            };
            const QString reversed = ResultToolRowHybridFilterFactory::reversedRowStatement(built.text);
            EXPECT_EQ(rowIds(forward + QStringLiteral(" LIMIT 10")), rowIds(built.text + QStringLiteral(" LIMIT 10")));
            EXPECT_EQ(rowIds(ResultToolRowHybridFilterFactory::reversedRowStatement(end) + QStringLiteral(" LIMIT 10")),
                      rowIds(reversed + QStringLiteral(" LIMIT 10")));
            EXPECT_EQ(rowIds(built.text + QStringLiteral(" LIMIT 10")).size(), c.newest == 0 ? 0 : 10);
            for (const bool fromTheEnd : {false, true}) {
                const QString text = fromTheEnd ? ResultToolRowHybridFilterFactory::reversedRowStatement(end)
                                                      + QStringLiteral(" LIMIT 10")
                                                : forward + QStringLiteral(" LIMIT 10");
                // Newest first, the first rows are the newest end's.
                const int merged = ascending == fromTheEnd ? c.newest : c.oldest;
                const Planned planned{QLatin1String(c.name), text, binds};
                const QList<PlanRow> plan = planOf(m_db, planned);
                const QString shown = planText(plan);
                SCOPED_TRACE(std::string(c.name) + (ascending ? ", oldest first\n" : ", newest first\n")
                             + (shown + QLatin1Char('\n') + text).toStdString());
                EXPECT_FALSE(shown.contains(QLatin1String("IDX_RESULT_NUM")));
                EXPECT_TRUE(planFaults(planned, plan).isEmpty());
                const bool searched = shown.contains(QLatin1String(
                    "SEARCH Result_table USING INDEX IDX_RESULT_CTRL_DATE (res_cUniqueIdentifier=? AND <expr>>? AND "
                    "<expr><?)"));
                if (merged < 0) {
                    EXPECT_TRUE(searched || shown.contains(QLatin1String("MERGE (UNION ALL)")));
                } else if (merged == 1) {
                    // Each controller's results walked on its numbers, or each of its units' results of a type.
                    EXPECT_TRUE(shown.contains(QLatin1String("MERGE (UNION ALL)")));
                    const int controllersWalked = shown.count(QStringLiteral(
                        "SEARCH Result_table USING INDEX IDX_RESULT_CTRL_NUM (res_cUniqueIdentifier=?)"));
                    const int unitsWalked = shown.count(QLatin1String(kUnitsTypeWalk));
                    EXPECT_TRUE(controllersWalked == controllers
                                || (controllersWalked == 0 && unitsWalked >= controllers))
                        << controllersWalked << " controllers' walks, " << unitsWalked << " units' walks";
                    EXPECT_FALSE(shown.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")));
                } else {
                    EXPECT_TRUE(searched);
                }
            }
        }
    }
}

// The statements of the list and the report of a unit, a spindle and a tool (and the report's tools folder)
// without a filter, under a date and under a time of day: they walk the unit's results on the views' indexes and
// find their tool rows by IDX_TOOLS_RESULT or walk them on IDX_TOOLS_SPINDLE. (The other kinds' statements walk
// the same indexes of the results; their pages read most of the file here and would only add time.)
QList<Planned> openedFileStatements(const QList<Planned>& all)
{
    static const QRegularExpression kept(
        QStringLiteral("^(?:list|report) (?:unit|spindle|tool|tools folder), (?:none|date|time of day): "));
    QList<Planned> statements;
    for (const Planned& statement : all)
        if (kept.match(statement.name).hasMatch())
            statements.append(statement);
    return statements;
}

// A file that reaches the program without the views' indexes: one of the version before them, which the start-up's
// update walk brings to the template's (OptnDbUpdate::updateThroughCopy), and one of this version whose indexes
// another program dropped, which the opening gives them back (Datas::connectDataBase). Once opened so, the
// statements plan as on the made file: none of them may rely on an index that such a file lacks at its opening.
TEST_F(StatementPlans, FilesWithoutTheViewsIndexesPlanAsTheTemplateOnceOpened)
{
    if (!sg_folder)
        GTEST_SKIP() << "a named file is judged as it is";
    struct Opened {
        const char* name;
        bool olderVersion;
    };
    for (const Opened& opened : {Opened{"of the version before the views' indexes, updated", true},
                                 Opened{"of this version, its indexes dropped, opened", false}}) {
        SCOPED_TRACE(opened.name);
        const QString copy = sg_folder->filePath(QStringLiteral("opened.db"));
        ASSERT_NO_FATAL_FAILURE(closeAndCopy(copy));
        QStringList sql;
        for (const QVariant& name : apptest::selectColumn(
                 copy, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL")))
            sql << QStringLiteral("DROP INDEX ") + name.toString();
        ASSERT_FALSE(sql.isEmpty());
        if (opened.olderVersion)
            sql << QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=8");
        apptest::runSql(copy, sql);
        if (opened.olderVersion) {
            ASSERT_TRUE(OptnDbUpdate::updateThroughCopy(copy));
        } else {
            Datas* datas = Datas::getInstance(copy);
            const bool loaded = datas->loadDataBase() && datas->connectDataBase();
            Datas::deleteInstance();
            ASSERT_TRUE(loaded);
        }
        m_db.setDatabaseName(copy);
        ASSERT_TRUE(m_db.open());
        holdWholeFile();
        judge(openedFileStatements(listStatements(m_selection, m_db) + reportStatements(m_selection, m_db)));
    }
}

} // namespace statementplanstest
