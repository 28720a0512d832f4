// What the statistics tests share: a copy of the made results file that a test may change with the sqlite3
// program, the statistics worker asked and waited for, and the independent counts of a selection by the sqlite3
// program.
#pragma once

#include "ReportTestSupport.h"

#include "EventWait.h"

#include "report/StatisticsQueryThread.h"

#include <QFile>
#include <QMap>
#include <QPair>

namespace statstest {

// Runs the statements on the file with the sqlite3 program, writing; a failure is added when it fails.
inline void sqlite3Exec(const QString& file, const QString& statements)
{
    apptest::SqliteShell sqlite(file);
    if (!sqlite.end(statements + QStringLiteral("\n;")))
        ADD_FAILURE() << "sqlite3 failed on " << statements.toStdString() << ": " << sqlite.errors();
}

// A copy of the made file in folder, for a test that changes it.
inline QString copyOfMade(const QTemporaryDir& folder)
{
    const QString copy = folder.filePath(QStringLiteral("statistics.db"));
    QFile::remove(copy);
    if (!QFile::copy(reporttest::madeResults(), copy))
        ADD_FAILURE() << "made file not copied";
    return copy;
}

// A copy of the made file whose first controller's unit 1 numbers its results a thousand apart (so that it is
// counted in several ranges of numbers), and some of that controller's results (with their tool rows) numbered at
// the edges of the 64-bit and 32-bit numbers, by a real, a text, a blob or no number, stored under no unit, a text
// unit, a unit the controller does not have or one at the 64-bit edge; the second controller's results stored
// under 66 units (too many to be counted one after the other).
inline QString hostileNumbers(const QTemporaryDir& folder)
{
    const QString file = copyOfMade(folder);
    sqlite3Exec(
        file,
        QStringLiteral(
            "UPDATE Tools_table SET tools_resNum=tools_resNum*1000-999 WHERE EXISTS (SELECT 1 FROM Result_table WHERE "
            "res_cUniqueIdentifier=1 AND res_tuID=1 AND res_GUIDFirstPart=tools_resGUIDFirstPart AND "
            "res_GUIDSecondPart=tools_resGUIDSecondPart AND res_resNum=tools_resNum); "
            "UPDATE Result_table SET res_resNum=res_resNum*1000-999 WHERE res_cUniqueIdentifier=1 AND res_tuID=1; "
            "CREATE TEMP TABLE picks(k, num, unit); INSERT INTO picks VALUES (0, 9223372036854775807, 2), "
            "(1, -9223372036854775808, 2), (2, 4294967295, 2), (3, 2147483648, 2), (4, 1.5, 1), (5, 'n7', 1), "
            "(6, x'00ff', 1), (7, NULL, 1), (8, 5, NULL), (9, 6, 'u'), (10, 7, 99), (11, 8, 9223372036854775807), "
            "(12, -9223372036854775807, -1), (13, 0, 2); "
            "CREATE TEMP TABLE ranked AS SELECT rowid AS rid, ROW_NUMBER() OVER (ORDER BY rowid) - 1 AS k FROM "
            "Result_table WHERE res_cUniqueIdentifier=1; "
            "CREATE TEMP TABLE chosen AS SELECT p.num AS num, p.unit AS unit, r.rowid AS rid, r.res_GUIDFirstPart AS "
            "g1, r.res_GUIDSecondPart AS g2, r.res_resNum AS n FROM picks p JOIN ranked ON ranked.k=p.k*3+1 JOIN "
            "Result_table r ON r.rowid=ranked.rid; "
            "UPDATE Tools_table SET tools_resNum=(SELECT num FROM chosen WHERE g1=tools_resGUIDFirstPart AND "
            "g2=tools_resGUIDSecondPart AND n=tools_resNum) WHERE EXISTS (SELECT 1 FROM chosen WHERE "
            "g1=tools_resGUIDFirstPart AND g2=tools_resGUIDSecondPart AND n=tools_resNum); "
            "UPDATE Result_table SET res_resNum=(SELECT num FROM chosen WHERE rid=Result_table.rowid), "
            "res_tuID=(SELECT unit FROM chosen WHERE rid=Result_table.rowid) WHERE rowid IN (SELECT rid FROM "
            "chosen); UPDATE Result_table SET res_tuID=100+rowid%66 WHERE res_cUniqueIdentifier=2;"));
    return file;
}

// hostileNumbers' file whose first controller's results are dated on the forty days from 2026-03-01 (each at a
// time of day of its own), some of them at the edges of the window from 2026-03-05 to 2026-03-30 (its first and
// last thousandth of a second, and those just outside it), at midnight (where a part of days may begin) and at the
// same second written in three forms, with an offset that moves their day into or out of the window, at the first
// and the last day a date can name, and with an empty, a text or no date.
inline QString hostileDays(const QTemporaryDir& folder)
{
    const QString file = hostileNumbers(folder);
    sqlite3Exec(
        file,
        QStringLiteral(
            "CREATE TEMP TABLE ranked AS SELECT rowid AS rid, ROW_NUMBER() OVER (ORDER BY rowid) - 1 AS k FROM "
            "Result_table WHERE res_cUniqueIdentifier=1; "
            "UPDATE Result_table SET res_date=(SELECT strftime('%Y-%m-%dT%H:%M:%S.000Z', '2026-03-01', (k % 40) || "
            "' days', ((k * 7919) % 86400) || ' seconds') FROM ranked WHERE rid=Result_table.rowid) WHERE "
            "res_cUniqueIdentifier=1; "
            "CREATE TEMP TABLE picks(k, day); INSERT INTO picks VALUES (0, '2026-03-05T00:00:00.000Z'), "
            "(2, '2026-03-04T23:59:59.999Z'), (4, '2026-03-30T23:59:59.999Z'), (6, '2026-03-31T00:00:00.000Z'), "
            "(8, '2026-03-12T00:00:00.000Z'), (10, '2026-03-12T00:00:00Z'), (12, '2026-03-12 00:00:00'), "
            "(14, '2026-03-11T23:59:59.999Z'), (16, '2026-03-05T02:00:00+05:00'), (18, '2026-03-29T22:00:00-05:00'), "
            "(20, '2026-03-30T22:00:00-05:00'), (22, '0001-01-01T00:00:00.000Z'), (24, '9999-12-31T23:59:59.999Z'), "
            "(26, ''), (28, 'n/a'), (30, NULL), (32, '2026-03-20T06:00:00.000Z'), (34, '2026-03-20T13:59:59.000Z'), "
            "(1, '2026-03-05T00:00:00.000Z'), (3, '2026-03-30T23:59:59.999Z'), (5, '2026-03-12T00:00:00.000Z'), "
            "(7, ''), (9, 'n/a'), (11, NULL), (13, '2026-03-05T02:00:00+05:00'); "
            "UPDATE Result_table SET res_date=(SELECT day FROM picks JOIN ranked ON ranked.k=picks.k * 3 + 2 WHERE "
            "rid=Result_table.rowid) WHERE rowid IN (SELECT rid FROM picks JOIN ranked ON ranked.k=picks.k * 3 + 2);"));
    return file;
}

// The worker's answers, taken on the test's thread (queued), as the page takes them.
class StatisticsReplies : public QObject {
public:
    explicit StatisticsReplies(StatisticsQueryThread& thread)
    {
        connect(
            &thread, &StatisticsQueryThread::resultsCounted, this,
            [this](quint64 token, StatisticsQueryThread::StatusCounts counts) {
                results.append({token, counts});
            },
            Qt::QueuedConnection);
        connect(
            &thread, &StatisticsQueryThread::psetsCounted, this,
            [this](quint64 token, QList<StatisticsQueryThread::PsetCounts> counted) {
                psets.append({token, counted});
            },
            Qt::QueuedConnection);
    }
    QList<QPair<quint64, StatisticsQueryThread::StatusCounts>> results;
    QList<QPair<quint64, QList<StatisticsQueryThread::PsetCounts>>> psets;
};

// The request of that kind answered by the worker (30 s at most); ok false when no answer came.
inline StatisticsQueryThread::StatusCounts countResults(StatisticsQueryThread& thread, int kind,
                                                        const QVariantList& values,
                                                        const QMap<QString, Filter>& filters, bool& ok)
{
    StatisticsReplies replies(thread);
    StatisticsQueryThread::Request request{thread.nextToken(), kind, values, filters};
    thread.request(StatisticsQueryThread::ResultsByStatus, request);
    ok = EventWait::until([&replies] { return !replies.results.isEmpty(); }, 30000)
         && replies.results.first().first == request.token;
    return ok ? replies.results.first().second : StatisticsQueryThread::StatusCounts();
}

inline QList<StatisticsQueryThread::PsetCounts> countPsets(StatisticsQueryThread& thread, int kind,
                                                           const QVariantList& values,
                                                           const QMap<QString, Filter>& filters, bool& ok)
{
    StatisticsReplies replies(thread);
    StatisticsQueryThread::Request request{thread.nextToken(), kind, values, filters};
    thread.request(StatisticsQueryThread::ResultsByPset, request);
    ok = EventWait::until([&replies] { return !replies.psets.isEmpty(); }, 30000)
         && replies.psets.first().first == request.token;
    return ok ? replies.psets.first().second : QList<StatisticsQueryThread::PsetCounts>();
}

// The results of the selection by status, each once, as the sqlite3 program counts them; extra: a further
// condition on the result r.
inline QMap<int, int> sqlite3StatusCounts(const QString& file, const reporttest::Selection& selection,
                                          const QString& extra = QString())
{
    QMap<int, int> counts;
    for (const int status : {1, -1, -2, 3, 4})
        counts[status] = reporttest::sqlite3Rows(file, reporttest::selectedResults(selection, status, extra)).size();
    return counts;
}

inline QMap<int, int> asMap(const StatisticsQueryThread::StatusCounts& counts)
{
    return {{1, counts.ok},
            {-1, counts.nok},
            {-2, counts.loosening},
            {3, counts.batchIncrement},
            {4, counts.batchDecrement}};
}

// PSet GUID halves ("first:second") -> "number|version|name|ok|nok" of the selection's results whose PSet is stored, as the sqlite3
// program counts them; extra: a further condition on the result r or its PSet p.
inline QMap<QString, QString> sqlite3PsetCounts(const QString& file, const reporttest::Selection& selection,
                                                const QString& extra = QString())
{
    QMap<QString, QString> psets;
    const QString statement
        = QStringLiteral(
              "SELECT r.res_psetGUIDFirstPart || ':' || r.res_psetGUIDSecondPart, r.res_psetNum, p.Pset_version, p.Pset_name, SUM(r.res_status=1), "
              "SUM(r.res_status=-1) FROM Result_table r JOIN Controllers_table c ON "
              "c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier JOIN PsetInfo_table p ON "
              "p.Pset_GUIDFirstPart=r.res_psetGUIDFirstPart AND p.Pset_GUIDSecondPart=r.res_psetGUIDSecondPart "
              "WHERE %1 AND EXISTS (SELECT 1 FROM Tools_table t WHERE t.tools_resGUIDFirstPart=r.res_GUIDFirstPart "
              "AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum%2)%3 "
              "GROUP BY r.res_psetGUIDFirstPart, r.res_psetGUIDSecondPart")
              .arg(selection.onResult,
                   selection.onResultTool.isEmpty() ? QString() : QStringLiteral(" AND ") + selection.onResultTool,
                   extra.isEmpty() ? QString() : QStringLiteral(" AND ") + extra);
    for (const QString& row : reporttest::sqlite3Rows(file, statement)) {
        const int bar = row.indexOf(QLatin1Char('|'));
        psets.insert(row.left(bar), row.mid(bar + 1));
    }
    return psets;
}

inline QMap<QString, QString> asMap(const QList<StatisticsQueryThread::PsetCounts>& psets)
{
    QMap<QString, QString> map;
    for (const StatisticsQueryThread::PsetCounts& pset : psets)
        map.insert(pset.key, QStringLiteral("%1|%2|%3|%4|%5")
                                 .arg(pset.number.toString(), pset.version.toString(), pset.name.toString())
                                 .arg(pset.ok)
                                 .arg(pset.nok));
    return map;
}

} // namespace statstest
