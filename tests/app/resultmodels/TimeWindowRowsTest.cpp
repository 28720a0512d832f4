// A time-of-day window of the result list is tested along the walk of the list's order or, when it holds few
// results of the file, searched on IDX_RESULT_TIME and sorted (TimeWindowChoice): on a file whose dates sit at
// midnight, around a day's end and on single seconds, in the form the storage writes and in the forms older files
// and copies may hold (no milliseconds, a blank for the "T", a zone offset, no seconds, a date alone, hour 24, NULL,
// text that is no date), both roads give the same rows in the same order, those of a filter of every row by its
// time of day, from either end; the count counts them; the choice searches a rare window and walks a common one.
// The same for every selection kind, a spindle's and a tool's tool rows led by the window's results (a result named
// by several tool rows, by rows of another spindle, serial or unit, by the rows of another controller's result),
// and for a date-and-time window searched on its own index: rows, rows from the end and counts alike. A window of
// days is walked along the order of the numbers from an end of the list while it holds the file's results at that end
// (the newest going down, the oldest going up); a spindle's or a tool's is searched among its unit's results while none
// of its tool rows names a result of another unit.
#include "AppTestSupport.h"
#include "FactoryTestSupport.h"

#include "database/SplitCount.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/FirstRowsAhead.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/TimeWindowChoice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QThread>
#include <QTime>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace timewindowrowstest {

namespace {

using Factory = ResultToolRowHybridFilterFactory;

// The odd forms of a stored date-time, each written on a few moments of the windows' edges.
QStringList oddForms(const QString& day, const QString& time)
{
    return {day + QLatin1Char('T') + time,
            day + QLatin1Char(' ') + time,
            day + QLatin1Char('T') + time + QStringLiteral(".999"),
            day + QLatin1Char('T') + time + QLatin1Char('Z'),
            day + QLatin1Char('T') + time + QStringLiteral("+02:00"),
            day + QLatin1Char('T') + time + QStringLiteral("-05:30"),
            day + QLatin1Char('T') + time.left(5)};
}

// Tool rows of results: each one's key, then the given controller, unit, spindle and serial (columns of the result or
// values), for the results of the condition that follows (none: every result).
QString toolRowsOfResults(const char* place, const char* condition = "")
{
    return QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                          "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) SELECT "
                          "res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, %1 FROM Result_table%2")
        .arg(QLatin1String(place), QLatin1String(condition));
}

// A tool row of spindle 1 of unit 1, serial A, naming the first result of unit 2 on the day (away from its unit).
QString toolRowAwayOn(const char* day)
{
    return toolRowsOfResults("1, 1, 1, 'A'",
                             QStringLiteral(" WHERE rowid=(SELECT MIN(rowid) FROM Result_table WHERE res_tuID=2 AND "
                                            "date(res_date)='%1')")
                                 .arg(QLatin1String(day))
                                 .toUtf8()
                                 .constData());
}

// Spindle 1 of unit 1 of controller 1, and its tools of serial A and B.
QList<QPair<int, QList<QVariant>>> spindleAndTools()
{
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    return {{Factory::SELECTION_SPINDLE, spindle},
            {Factory::SELECTION_TOOL, QList<QVariant>(spindle) << QStringLiteral("A")},
            {Factory::SELECTION_TOOL, QList<QVariant>(spindle) << QStringLiteral("B")}};
}

// A statement that runs for minutes (until interrupted), on any connection.
const char* const kLongWalk = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000000000) "
                              "SELECT COUNT(*) FROM n";

// A second controller of the first one's place.
const char* const kSecondController
    = "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
      "ctrl_name, ctrl_type, ctrl_isWorkgroup) VALUES (2, 'Factory', 'Line 1', 'Area 1', 'Ctrl 2', 2, 0)";

class TimeWindowRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { factorytest::ensureApplication(); }

    void SetUp() override
    {
        m_path = m_folder.file(QStringLiteral("times.db"));
        apptest::copyTemplate(m_path);
        QStringList stored;
        // Every minute of two days in the storage's form (the share of a common window), then on and around
        // the windows' edges in every form.
        const QDateTime start(QDate(2024, 3, 9), QTime(0, 0, 0), Qt::UTC);
        for (int minute = 0; minute < 2 * 1440; minute += 2)
            stored << start.addSecs(minute * 60 + 30).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
        for (const char* time : {"00:00:00", "00:00:01", "23:59:59", "23:59:58", "12:00:00", "12:00:01", "11:59:59",
                                 "03:00:00", "03:00:59", "03:01:00", "02:59:59", "01:30:00", "21:30:00", "05:30:00"}) {
            for (const char* day : {"2024-03-09", "2024-03-10", "2024-02-29"}) {
                const QString at = QLatin1String(day) + QLatin1Char('T') + QLatin1String(time);
                stored << at + QStringLiteral(".000Z") << at + QStringLiteral(".999Z");
                stored << oddForms(QLatin1String(day), QLatin1String(time));
            }
        }
        stored << QStringLiteral("2024-03-09T24:00:00.000Z") << QStringLiteral("2024-03-09T24:00:00")
               << QStringLiteral("2024-03-10") << QStringLiteral("2024-03-10T03:00") << QStringLiteral("not a date")
               << QString() << QStringLiteral("2024-02-30T03:00:00.000Z") << QStringLiteral("0001-01-01T00:00:00.000Z")
               << QStringLiteral("9999-12-31T23:59:59.999Z");
        m_name = QUuid::createUuid().toString();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(m_path);
        ASSERT_TRUE(m_db.open());
        QSqlQuery insert(m_db);
        ASSERT_TRUE(insert.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(insert.exec(QStringLiteral(
            "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
            "ctrl_name, ctrl_type, ctrl_isWorkgroup) VALUES (1, 'Factory', 'Line 1', 'Area 1', 'Ctrl 1', 2, 0)")));
        ASSERT_TRUE(
            insert.exec(QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, "
                                       "tUnint_name) VALUES (1, 1, 'Unit')")));
        // The result numbers repeat (every fifth result shares its number with the one before): the row ids order
        // the equal ones, from either end. The first GUID half is the row id.
        ASSERT_TRUE(insert.prepare(QStringLiteral(
            "INSERT INTO Result_table (rowid, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
            "res_tuID, res_date, res_status, res_type) VALUES (:row, :guid, '7', :number, 1, 1, :date, 1, 1)")));
        for (int i = 0; i < stored.size(); ++i) {
            insert.bindValue(QStringLiteral(":row"), i + 1);
            insert.bindValue(QStringLiteral(":guid"), QString::number(i + 1));
            insert.bindValue(QStringLiteral(":number"), (i * 7919) % stored.size() - (i % 5 == 1 ? 1 : 0));
            insert.bindValue(QStringLiteral(":date"), stored.at(i).isNull() ? QVariant() : QVariant(stored.at(i)));
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        ASSERT_TRUE(insert.exec(QStringLiteral("COMMIT")));
    }

    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    // A second controller and unit, results of every type, and tool rows of two spindles and serials, some results
    // named twice or by another controller's rows.
    void addPlacesAndToolRows()
    {
        QSqlQuery insert(m_db);
        ASSERT_TRUE(insert.exec(QStringLiteral("BEGIN")));
        // A second controller of the same place, with a unit of the same number; a second unit of the first.
        ASSERT_TRUE(insert.exec(QLatin1String(kSecondController)));
        ASSERT_TRUE(
            insert.exec(QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, "
                                       "tUnint_name) VALUES (2, 1, 'Unit'), (1, 2, 'Unit 2')")));
        // Every seventh result to unit 2, every thirteenth to the second controller; of the other types too.
        ASSERT_TRUE(insert.exec(QStringLiteral("UPDATE Result_table SET res_tuID=2 WHERE rowid % 7 = 3")));
        ASSERT_TRUE(
            insert.exec(QStringLiteral("UPDATE Result_table SET res_cUniqueIdentifier=2 WHERE rowid % 13 = 5")));
        ASSERT_TRUE(insert.exec(QStringLiteral("UPDATE Result_table SET res_type=1 + rowid % 4 WHERE rowid % 6 = 1")));
        // The tool rows of each result on spindle 1 of its controller 1 and unit, of serial A or B; every eleventh on
        // spindle 2 instead; every fifth named twice on its spindle (once of each serial); the results of the second
        // controller named by tool rows of the first's (a file brought from elsewhere).
        ASSERT_TRUE(insert.exec(toolRowsOfResults("1, res_tuID, CASE WHEN rowid % 11 = 0 THEN 2 ELSE 1 END, CASE WHEN "
                                                  "rowid % 2 = 0 THEN 'A' ELSE 'B' END")));
        ASSERT_TRUE(insert.exec(toolRowsOfResults("1, res_tuID, 1, CASE WHEN rowid % 2 = 0 THEN 'B' ELSE 'A' END",
                                                  " WHERE rowid % 5 = 0")));
        ASSERT_TRUE(insert.exec(QStringLiteral("COMMIT")));
    }

    // Results of controller 1's unit 1 only every eighth (few of the unit in any window, many of the file), the
    // others of its unit 2 and of controller 2's units; two at the ends of the numbers. Each named by a tool row of
    // spindle 1 of its own controller and unit, of serial A or B, every fifth of unit 1 by one of each; a tool row
    // of that spindle names no result.
    void addToolRowsOfOwnUnits()
    {
        const QStringList statements{
            QLatin1String(kSecondController),
            QStringLiteral(
                "INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name) VALUES "
                "(2, 1, 'Unit'), (2, 2, 'Unit 2'), (1, 2, 'Unit 2')"),
            QStringLiteral("UPDATE Result_table SET res_tuID=2 WHERE rowid % 8 <> 0"),
            QStringLiteral("UPDATE Result_table SET res_cUniqueIdentifier=2 WHERE rowid % 8 IN (3, 6)"),
            QStringLiteral("UPDATE Result_table SET res_tuID=1 WHERE rowid % 8 = 6"),
            QStringLiteral("UPDATE Result_table SET res_type=1 + rowid % 4 WHERE rowid % 6 = 1"),
            QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                           "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_type) VALUES ('edge-high', '7', "
                           "9223372036854775807, 1, 1, '2024-03-09T10:00:00.000Z', 1, 1), ('edge-low', '7', "
                           "-9223372036854775808, 1, 1, '2024-03-10T10:00:00.000Z', 1, 1)"),
            toolRowsOfResults("res_cUniqueIdentifier, res_tuID, 1, CASE WHEN rowid % 2 = 0 THEN 'A' ELSE 'B' END"),
            toolRowsOfResults("1, 1, 1, CASE WHEN rowid % 2 = 0 THEN 'B' ELSE 'A' END",
                              " WHERE res_cUniqueIdentifier=1 AND res_tuID=1 AND rowid % 5 = 0"),
            QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                           "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) VALUES ('none', "
                           "'7', 16, 1, 1, 1, 'A')")};
        QSqlQuery insert(m_db);
        ASSERT_TRUE(insert.exec(QStringLiteral("BEGIN")));
        for (const QString& statement : statements)
            ASSERT_TRUE(insert.exec(statement)) << insert.lastError().text().toStdString();
        ASSERT_TRUE(insert.exec(QStringLiteral("COMMIT")));
    }

    // The row ids of a statement's rows in the order they come, or with explain the details of its plan.
    QStringList rowsOf(const QString& text, const Factory::Binds& binds, bool explain = false)
    {
        QStringList rows;
        QSqlQuery query(m_db);
        EXPECT_TRUE(query.prepare(explain ? QStringLiteral("EXPLAIN QUERY PLAN ") + text : text))
            << query.lastError().text().toStdString() << "\n"
            << text.toStdString();
        for (const auto& bind : binds)
            query.bindValue(bind.first, bind.second);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            rows << query.value(explain ? 3 : 0).toString();
        return rows;
    }

    // The file's units (controller, unit), in their order.
    QList<QPair<qlonglong, qlonglong>> fileUnits()
    {
        QList<QPair<qlonglong, qlonglong>> units;
        for (const QString& unit : rowsOf(QStringLiteral("SELECT tUnint_cUniqueIdentifier || '/' || tUnint_ID FROM "
                                                         "TighteningUnits_table ORDER BY 1"),
                                          {}))
            units << qMakePair(unit.section(QLatin1Char('/'), 0, 0).toLongLong(),
                               unit.section(QLatin1Char('/'), 1, 1).toLongLong());
        return units;
    }

    // The connection, each statement it runs from now on appended to ran (until its trace is ended); expanded: with
    // its bound values in its text.
    sqlite3* traced(QStringList* ran, bool expanded = false)
    {
        const QVariant handle = m_db.driver()->handle();
        EXPECT_STREQ(handle.typeName(), "sqlite3*");
        sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
        const auto plain = [](unsigned, void* context, void* statement, void*) {
            static_cast<QStringList*>(context)->append(
                QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
            return 0;
        };
        const auto withValues = [](unsigned, void* context, void* statement, void*) {
            char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            static_cast<QStringList*>(context)->append(QString::fromUtf8(text));
            sqlite3_free(text);
            return 0;
        };
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT,
                         expanded ? static_cast<int (*)(unsigned, void*, void*, void*)>(withValues)
                                  : static_cast<int (*)(unsigned, void*, void*, void*)>(plain),
                         ran);
        return connection;
    }

    // The road of a place's (from its end a controller's too) window of days in the order of the numbers where it is
    // walked from the end it is read from (its results in the window more than the bound and no fewer than those
    // beyond the window at that end, its days within the file's at least twice those beyond it, counted here on no
    // index): along the order of the numbers, a place's controllers' walks merged; otherwise other.
    QString walkedFromItsEnd(const Factory::Statement& rows, bool fromTheEnd, qint64 bound, const QString& other)
    {
        const QStringList controllers = rowsOf(Factory::placeDateWindowControllers(rows.text), rows.binds());
        const QMap<QString, QVariant> binds = rows.bindsByName();
        const QString begin = binds.value(QStringLiteral(":BeginDate")).toString();
        const QString end = binds.value(QStringLiteral(":EndDate")).toString();
        const auto counted = [&](const QString& condition) {
            return rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table NOT INDEXED WHERE res_cUniqueIdentifier IN "
                                         "(%1) AND %2")
                              .arg(controllers.join(QLatin1Char(',')), QString(condition)
                                                                           .replace(QStringLiteral("%1"), begin)
                                                                           .replace(QStringLiteral("%2"), end)),
                          {})
                .value(0)
                .toLongLong();
        };
        const qint64 inside = begin <= end ? counted(QStringLiteral("date(res_date) BETWEEN '%1' AND '%2'")) : 0;
        // The newer results lie beyond that end where a list going down is read from its start, or one going up
        // from its end.
        const bool newer = rows.text.endsWith(QLatin1String(" DESC")) != fromTheEnd;
        const qint64 beyond = counted(newer ? QStringLiteral("date(res_date)>'%2'")
                                            : QStringLiteral("date(res_date)<'%1'"));
        const QDate first = QDate::fromString(
            rowsOf(QStringLiteral("SELECT MIN(date(res_date)) FROM Result_table NOT INDEXED"), {}).value(0),
            Qt::ISODate);
        const QDate last = QDate::fromString(
            rowsOf(QStringLiteral("SELECT MAX(date(res_date)) FROM Result_table NOT INDEXED"), {}).value(0),
            Qt::ISODate);
        const QDate from = QDate::fromString(begin, Qt::ISODate);
        const QDate to = QDate::fromString(end, Qt::ISODate);
        const qint64 beyondDays = std::max<qint64>(0, newer ? to.daysTo(last) : first.daysTo(from));
        const qint64 windowDays = std::max(first, from).daysTo(std::min(last, to)) + 1;
        if (controllers.isEmpty() || windowDays <= 0 || 2 * beyondDays > windowDays || inside <= bound
            || beyond > inside)
            return other;
        const QString walked = Factory::dateWindowWalked(rows.text);
        if (rows.text.contains(QLatin1String("ctrl_uniqueIdentifier=:cid")))
            return walked;
        QList<qlonglong> ids;
        for (const QString& id : controllers)
            ids << id.toLongLong();
        return Factory::placeMerged(walked, ids);
    }

    // The same rows told by their GUID half (the row id of this file) and result number.
    static QString withRowId(QString text)
    {
        return text.replace(QStringLiteral("SELECT res_tuID, res_date,res_GUIDFirstPart,"),
                            QStringLiteral("SELECT res_GUIDFirstPart, res_date,res_GUIDFirstPart,"));
    }

    // The rows of the window, from a walk of every row that compares its time of day with the bounds as text,
    // in the list's order (result number, then row id, both newest first or both oldest first).
    QStringList filtered(const QString& begin, const QString& end, bool ascending)
    {
        std::vector<std::tuple<qlonglong, qlonglong, QString>> rows;
        QSqlQuery query(m_db);
        EXPECT_TRUE(
            query.exec(QStringLiteral("SELECT res_resNum, rowid, time(res_date) FROM Result_table NOT INDEXED")));
        while (query.next()) {
            const QString time = query.value(2).toString();
            if (!query.value(2).isNull() && begin <= end && time >= begin && time <= end)
                rows.emplace_back(query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(1).toString());
        }
        std::sort(rows.begin(), rows.end());
        if (!ascending)
            std::reverse(rows.begin(), rows.end());
        QStringList ids;
        for (const auto& row : rows)
            ids << std::get<2>(row);
        return ids;
    }

    apptest::DataFolder m_folder;
    QString m_path;
    QString m_name;
    QSqlDatabase m_db;
};

// The unit's own road of a spindle's or a tool's window of days as the choice takes it on these files, whose spindles'
// units number their results apart (at most two tool rows a number): each result's tool rows on the spindle's index.
QString ownUnitRoad(const QString& statement)
{
    const QString onSpindle = Factory::dateWindowOwnUnitSearchedOnSpindle(statement);
    return onSpindle.isEmpty() ? Factory::dateWindowOwnUnitSearched(statement) : onSpindle;
}

Factory windowFactory(Enum_ProfileColumn column, const QVariant& begin, const QVariant& end)
{
    struct_FilterConfiguration window;
    window.value = QVariantList{begin, end};
    Factory factory;
    const QMap<Enum_ProfileColumn, Filter> filters = makeFilters({{column, window}});
    for (auto it = filters.constBegin(); it != filters.constEnd(); ++it)
        factory.addFilter(it.key(), it.value());
    return factory;
}

// The rows of spindle 1 of unit 1 of controller 1 under the days 2024-03-09 and 10, newest first.
Factory::Statement spindleTwoDaysRows()
{
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    return windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 10))
        .rowStatement(Factory::SELECTION_SPINDLE, spindle, false, QStringLiteral("res_resNum"), false);
}

Factory timeFactory(const QTime& begin, const QTime& end)
{
    return windowFactory(PROFILE_COL_RESULT_TIME, begin, end);
}

} // namespace

TEST_F(TimeWindowRows, BothRoadsGiveTheRowsOfTheWindowInTheListsOrder)
{
    struct Case {
        const char* name;
        QTime begin, end;
        int atLeast; // rows the case must select, so that no case passes by selecting nothing
    };
    const std::vector<Case> cases = {
        {"midnight, one second", QTime(0, 0, 0), QTime(0, 0, 0), 10},
        {"the first minute of the day", QTime(0, 0, 0), QTime(0, 0, 59), 10},
        {"the day's last second", QTime(23, 59, 59), QTime(23, 59, 59), 10},
        {"the day's last minute", QTime(23, 59, 0), QTime(23, 59, 59), 10},
        {"one second at noon", QTime(12, 0, 0), QTime(12, 0, 0), 10},
        {"a minute at night", QTime(3, 0, 0), QTime(3, 0, 59), 10},
        {"a morning", QTime(6, 0, 0), QTime(12, 0, 0), 300},
        {"the whole day", QTime(0, 0, 0), QTime(23, 59, 59), 1400},
        {"a second that holds none", QTime(4, 0, 0), QTime(4, 0, 0), 0},
        {"a night shift as typed, the end before the begin", QTime(22, 0, 0), QTime(5, 59, 59), 0},
    };
    const QList<QVariant> factory{QStringLiteral("Factory")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Factory filter = timeFactory(c.begin, c.end);
        const QString begin = c.begin.toString(QStringLiteral("HH:mm:ss"));
        const QString end = c.end.toString(QStringLiteral("HH:mm:ss"));
        for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
            for (bool ascending : {false, true}) {
                const Factory::Statement walked = filter.rowStatement(Factory::SELECTION_FACTORY, factory, false,
                                                                      QLatin1String(sort), ascending);
                const QString searched = Factory::timeWindowSearched(walked.text);
                ASSERT_FALSE(searched.isEmpty()) << walked.text.toStdString();
                EXPECT_TRUE(rowsOf(searched, walked.binds(), true)
                                .join(QStringLiteral("; "))
                                .contains(QLatin1String("USING INDEX IDX_RESULT_TIME")));
                const QStringList got = rowsOf(withRowId(searched), walked.binds());
                EXPECT_EQ(got, rowsOf(withRowId(walked.text), walked.binds()));
                QStringList reversed = rowsOf(withRowId(Factory::reversedRowStatement(searched)), walked.binds());
                std::reverse(reversed.begin(), reversed.end());
                EXPECT_EQ(reversed, got);
                if (QLatin1String(sort) == QLatin1String("res_resNum")) {
                    EXPECT_EQ(got, filtered(begin, end, ascending));
                }
                EXPECT_GE(got.size(), c.atLeast);
                const Factory::Statement count = filter.countStatement(Factory::SELECTION_FACTORY, factory, false,
                                                                       QLatin1String(sort), ascending);
                EXPECT_EQ(rowsOf(count.text, count.binds()), QStringList{QString::number(got.size())});
            }
        }
    }
}

TEST_F(TimeWindowRows, EverySelectionGivesTheSameRowsAndCountOnBothRoads)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const qint64 bound = TimeWindowChoice::bound(
        rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong(), 50);
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    struct Selected {
        int kind;
        QList<QVariant> values;
    };
    const std::vector<Selected> selections = {
        {Factory::SELECTION_FACTORY, spindle.mid(0, 1)},
        {Factory::SELECTION_WORKING_AREA, spindle.mid(0, 3)},
        {Factory::SELECTION_CONTROLLER, spindle.mid(0, 4)},
        {Factory::SELECTION_UNIT, spindle.mid(0, 5)},
        {Factory::SELECTION_SPINDLE, spindle},
        {Factory::SELECTION_TOOL, QList<QVariant>(spindle) << QStringLiteral("A")},
        {Factory::SELECTION_TOOL, QList<QVariant>(spindle) << QStringLiteral("B")}};
    struct Window {
        const char* name;
        Enum_ProfileColumn column;
        QVariant begin, end;
        int atLeast; // of the factory's rows
    };
    const QDateTime day(QDate(2024, 3, 9), QTime(0, 0), Qt::UTC);
    const std::vector<Window> windows = {
        {"a minute at night", PROFILE_COL_RESULT_TIME, QTime(3, 0, 0), QTime(3, 0, 59), 10},
        {"a morning", PROFILE_COL_RESULT_TIME, QTime(6, 0, 0), QTime(12, 0, 0), 300},
        {"a night shift as typed", PROFILE_COL_RESULT_TIME, QTime(22, 0, 0), QTime(5, 59, 59), 0},
        {"an hour around 03:00", PROFILE_COL_RESULT_DATE_TIME, day.addSecs(2 * 3600 + 1800),
         day.addSecs(3 * 3600 + 1800), 30},
        {"the two days", PROFILE_COL_RESULT_DATE_TIME, day, day.addDays(2).addSecs(-1), 1400},
        {"a day's last second to the next's first", PROFILE_COL_RESULT_DATE_TIME, day.addSecs(86399),
         day.addSecs(86400), 1},
        {"a window that ends before it begins", PROFILE_COL_RESULT_DATE_TIME, day.addDays(1), day, 0},
        {"a day", PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 9), 700},
        {"the leap day to the tenth", PROFILE_COL_RESULT_DATE, QDate(2024, 2, 29), QDate(2024, 3, 10), 1400},
        {"days that end before they begin", PROFILE_COL_RESULT_DATE, QDate(2024, 3, 10), QDate(2024, 3, 9), 0},
    };
    for (const Window& w : windows) {
        const Factory filter = windowFactory(w.column, w.begin, w.end);
        const bool time = w.column == PROFILE_COL_RESULT_TIME;
        const bool days = w.column == PROFILE_COL_RESULT_DATE;
        for (const Selected& selected : selections) {
            // A window of days is searched where tool rows lead, on a unit's own date index and on the controllers'
            // date index of a place above them; a controller's results form finds it by itself.
            const bool unitDays = days && selected.kind == Factory::SELECTION_UNIT;
            const bool placeDays = days && selected.kind < Factory::SELECTION_CONTROLLER;
            const QString index = time ? QStringLiteral("IDX_RESULT_TIME")
                                       : (unitDays ? QStringLiteral("IDX_RESULT_UNIT_DATE_ORDER")
                                                   : (placeDays ? QStringLiteral("IDX_RESULT_CTRL_DATE")
                                                                : (days ? QStringLiteral("IDX_RESULT_DATE_ORDER")
                                                                        : QStringLiteral("IDX_RESULT_DATE_TIME_UTC"))));
            if (days && selected.kind == Factory::SELECTION_CONTROLLER) {
                const Factory::Statement rows = filter.rowStatement(selected.kind, selected.values, false,
                                                                    QStringLiteral("res_resNum"), false);
                EXPECT_TRUE(Factory::dateWindowSearched(rows.text).isEmpty()) << rows.text.toStdString();
                continue;
            }
            SCOPED_TRACE(std::string(w.name) + ", kind " + std::to_string(selected.kind) + " "
                         + selected.values.last().toString().toStdString());
            if (days) {
                // The choice: searched when the window holds no more results than the walk's tool rows; a unit's
                // when it holds at most the bound of the unit's results.
                const Factory::Statement rows = filter.rowStatement(selected.kind, selected.values, false,
                                                                    QStringLiteral("res_resNum"), false);
                const QString begin = w.begin.toDate().toString(Qt::ISODate);
                const QString end = w.end.toDate().toString(Qt::ISODate);
                const qint64 window = begin <= end ? rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                                           "date(res_date) BETWEEN '%1' AND '%2'%3")
                                                                .arg(begin, end,
                                                                     unitDays ? QStringLiteral(
                                                                         " AND res_cUniqueIdentifier=1 AND res_tuID=1")
                                                                              : QString()),
                                                            {})
                                                         .value(0)
                                                         .toLongLong()
                                                   : 0;
                if (unitDays) {
                    // Or where more of the unit's results are newer than it (read first, newest first) than in it.
                    const qint64 newer = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date)"
                                                               ">'%1' AND res_cUniqueIdentifier=1 AND res_tuID=1")
                                                    .arg(end),
                                                {})
                                             .value(0)
                                             .toLongLong();
                    EXPECT_EQ(TimeWindowChoice::statementFor(m_db, rows.text, rows.bindsByName(), 50),
                              window <= bound || newer > window ? Factory::unitDateWindowSearched(rows.text)
                                                                : rows.text)
                        << window << " results of the unit's window, " << newer << " newer, bound " << bound;
                }
                const QString serial
                    = selected.values.size() > 6
                          ? QStringLiteral(" AND tools_spindleSerial='%1'").arg(selected.values.last().toString())
                          : QString();
                const qint64 toolRows = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE "
                                                              "tools_cUniqueIdentifier=1 AND tools_tuID=1 AND "
                                                              "tools_spindleID=1")
                                                   + serial,
                                               {})
                                            .value(0)
                                            .toLongLong();
                if (placeDays) {
                    EXPECT_EQ(TimeWindowChoice::statementFor(m_db, rows.text, rows.bindsByName(), 50),
                              walkedFromItsEnd(rows, false, bound, Factory::placeDateWindowSearched(rows.text)));
                } else if (!unitDays) {
                    EXPECT_EQ(TimeWindowChoice::statementFor(m_db, rows.text, rows.bindsByName(), 50),
                              window <= toolRows ? Factory::dateWindowSearched(rows.text)
                                                 : Factory::dateWindowOwnResultsFirst(rows.text))
                        << window << " results of the window, " << toolRows << " tool rows";
                }
            }
            for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
                for (bool ascending : {false, true}) {
                    // The statement searched, read through the window's index.
                    const auto searchedOf = [&](const Factory::Statement& statement) {
                        const QString text
                            = time
                                  ? Factory::timeWindowSearched(statement.text)
                                  : (unitDays ? Factory::unitDateWindowSearched(statement.text)
                                              : (placeDays ? Factory::placeDateWindowSearched(statement.text)
                                                           : (days ? Factory::dateWindowSearched(statement.text)
                                                                   : Factory::dateTimeWindowSearched(statement.text))));
                        EXPECT_TRUE(rowsOf(text.isEmpty() ? statement.text : text, statement.binds(), true)
                                        .join(QStringLiteral("; "))
                                        .contains(QStringLiteral("USING INDEX ") + index + QLatin1Char(' ')))
                            << text.toStdString();
                        return text;
                    };
                    const Factory::Statement walked = filter.rowStatement(selected.kind, selected.values, false,
                                                                          QLatin1String(sort), ascending);
                    // A place's rows in the order of the days walk the date index in that order, unsorted.
                    const bool sorted = !placeDays || QLatin1String(sort) == QLatin1String("res_resNum");
                    const QString searched = sorted ? searchedOf(walked) : walked.text;
                    if (!sorted) {
                        EXPECT_TRUE(Factory::placeDateWindowSearched(walked.text).isEmpty());
                    }
                    ASSERT_FALSE(searched.isEmpty()) << walked.text.toStdString();
                    const QStringList got = rowsOf(withRowId(searched), walked.binds());
                    EXPECT_EQ(got, rowsOf(withRowId(walked.text), walked.binds()));
                    // A result's earlier tool rows looked for by its key alone, as the statement did before.
                    QString byKey = walked.text;
                    byKey.replace(QStringLiteral("toolsBefore INDEXED BY IDX_TOOLS_SPINDLE_NUM WHERE"),
                                  QStringLiteral("toolsBefore WHERE"));
                    for (const char* column : {"tools_cUniqueIdentifier", "tools_tuID", "tools_spindleID"})
                        byKey.replace(QStringLiteral(" toolsBefore.") + QLatin1String(column),
                                      QStringLiteral(" +toolsBefore.") + QLatin1String(column));
                    if (byKey != walked.text) {
                        EXPECT_EQ(rowsOf(withRowId(byKey), walked.binds()), got);
                    }
                    QStringList reversed = rowsOf(withRowId(Factory::reversedRowStatement(searched)), walked.binds());
                    std::reverse(reversed.begin(), reversed.end());
                    EXPECT_EQ(reversed, got);
                    if (selected.kind == Factory::SELECTION_FACTORY
                        || (days && selected.kind == Factory::SELECTION_SPINDLE)) {
                        EXPECT_GE(got.size(), w.atLeast / (days ? 2 : 1));
                    }
                    const Factory::Statement count = filter.countStatement(selected.kind, selected.values, false,
                                                                           QLatin1String(sort), ascending);
                    const QString counted = searchedOf(count);
                    ASSERT_FALSE(counted.isEmpty()) << count.text.toStdString();
                    EXPECT_EQ(rowsOf(counted, count.binds()), QStringList{QString::number(got.size())});
                    EXPECT_EQ(rowsOf(count.text, count.binds()), QStringList{QString::number(got.size())});
                }
            }
        }
    }
}

// A spindle's or a tool's window of days walked with each tool row's result looked for among its own unit's results
// first: the rows of the plain walk in its order from either end, and its count, the results named by tool rows of
// another controller's or unit's results among them.
TEST_F(TimeWindowRows, ASpindlesWindowOfDaysWalkedFindsEachResultAmongItsUnitsFirst)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const QList<QPair<int, QList<QVariant>>> selections = spindleAndTools();
    int foreign = 0;
    for (const QPair<QDate, QDate>& days :
         {qMakePair(QDate(2024, 3, 9), QDate(2024, 3, 9)), qMakePair(QDate(2024, 2, 29), QDate(2024, 3, 10)),
          qMakePair(QDate(2024, 3, 10), QDate(2024, 3, 9))}) {
        const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, days.first, days.second);
        for (const auto& selected : selections) {
            SCOPED_TRACE(days.first.toString(Qt::ISODate).toStdString() + ", kind " + std::to_string(selected.first)
                         + " " + selected.second.last().toString().toStdString());
            for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
                for (bool ascending : {false, true}) {
                    const Factory::Statement walked = filter.rowStatement(selected.first, selected.second, false,
                                                                          QLatin1String(sort), ascending);
                    const QString own = Factory::dateWindowOwnResultsFirst(walked.text);
                    ASSERT_FALSE(own.isEmpty()) << walked.text.toStdString();
                    const QString plan = rowsOf(own, walked.binds(), true).join(QStringLiteral("; "));
                    EXPECT_TRUE(plan.contains(QLatin1String("SEARCH Result_table USING INTEGER PRIMARY KEY"))
                                && plan.contains(QLatin1String("USING INDEX IDX_RESULT_UNIT_NUM")))
                        << plan.toStdString();
                    const QStringList got = rowsOf(withRowId(own), walked.binds());
                    EXPECT_EQ(got, rowsOf(withRowId(walked.text), walked.binds()));
                    QStringList reversed = rowsOf(withRowId(Factory::reversedRowStatement(own)), walked.binds());
                    std::reverse(reversed.begin(), reversed.end());
                    EXPECT_EQ(reversed, got);
                    for (const QString& row : got)
                        foreign += row.toInt() % 13 == 5 || row.toInt() % 7 == 3 ? 1 : 0;
                    const Factory::Statement count = filter.countStatement(selected.first, selected.second, false,
                                                                           QLatin1String(sort), ascending);
                    const QString counted = Factory::dateWindowOwnResultsFirst(count.text);
                    ASSERT_FALSE(counted.isEmpty()) << count.text.toStdString();
                    EXPECT_EQ(rowsOf(counted, count.binds()), QStringList{QString::number(got.size())});
                }
            }
        }
    }
    EXPECT_GT(foreign, 0);
}

// A spindle's or a tool's window of days on the roads the choice takes, against its statement as built (which walks
// every tool row and finds each one's result by its key): the same rows in the same order from either end and the
// same count, on a file whose tool rows all name results of their own unit (the unit's results in the window are
// then searched on its own index of days) and on the same file with one tool row of the selection naming a result
// stored under another unit, in the window or out of it, numbered like a result of the unit or at the end of the
// numbers (then never).
TEST_F(TimeWindowRows, ASpindlesWindowOfDaysIsSearchedAmongItsUnitsResultsOnlyWhileEachToolRowNamesOneOfThem)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    const QList<QPair<int, QList<QVariant>>> selections = spindleAndTools();
    // Each case's tool row of spindle 1 of unit 1 (of its serial) names a result stored under another unit.
    const QString toolRow = toolRowsOfResults("1, 1, 1, '%1'", " WHERE %2");
    const QString result = QStringLiteral(
        "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, "
        "res_date, res_status, res_type) VALUES ('away', '7', %1, '%2', 1, 1)");
    struct Away {
        const char* name;
        QStringList statements;
        QString serial; // of the tool row away from its unit (none: no such row)
    };
    const std::vector<Away> cases = {
        {"every tool row names a result of its own unit", {}, QString()},
        {"a result of another unit of the controller, in the window",
         {toolRow.arg(QStringLiteral("A"), QStringLiteral("rowid=(SELECT MIN(rowid) FROM Result_table WHERE "
                                                          "res_cUniqueIdentifier=1 AND res_tuID=2 AND "
                                                          "date(res_date)='2024-03-09')"))},
         QStringLiteral("A")},
        {"a result of another controller numbered like one of the unit",
         {result.arg(QStringLiteral("(SELECT MIN(res_resNum) FROM Result_table WHERE res_cUniqueIdentifier=1 AND "
                                    "res_tuID=1 AND res_resNum > 0), 2, 1"),
                     QStringLiteral("2024-03-10T12:00:00.000Z")),
          toolRow.arg(QStringLiteral("B"), QStringLiteral("res_GUIDFirstPart='away'"))},
         QStringLiteral("B")},
        {"a result of another unit, out of the windows",
         {result.arg(QStringLiteral("5, 1, 2"), QStringLiteral("2023-01-01T12:00:00.000Z")),
          toolRow.arg(QStringLiteral("A"), QStringLiteral("res_GUIDFirstPart='away'"))},
         QStringLiteral("A")},
        {"a result of another unit at the end of the numbers",
         {result.arg(QStringLiteral("9223372036854775807, 2, 2"), QStringLiteral("2024-03-09T23:59:59.999Z")),
          toolRow.arg(QStringLiteral("B"), QStringLiteral("res_GUIDFirstPart='away'"))},
         QStringLiteral("B")},
    };
    struct Days {
        const char* name;
        QDate begin, end;
        // Whether the file's results in it are enough for the tool rows away from their unit to be counted (else
        // only a count kept from a window before, in the same state of the file, leads to the unit's index).
        bool counted;
    };
    const std::vector<Days> windows = {
        {"the two days", QDate(2024, 3, 9), QDate(2024, 3, 10), true},
        {"the leap day to the tenth", QDate(2024, 2, 29), QDate(2024, 3, 10), true},
        {"a day", QDate(2024, 3, 10), QDate(2024, 3, 10), true},
        {"before every result", QDate(2023, 1, 1), QDate(2023, 1, 1), false},
        {"the file's first day", QDate(1, 1, 1), QDate(1, 1, 1), false},
        {"the file's last day", QDate(9999, 12, 31), QDate(9999, 12, 31), false},
        {"days that end before they begin", QDate(2024, 3, 10), QDate(2024, 3, 9), false},
    };
    // One for every case: a change of the file through this connection counts anew.
    TimeWindowChoice::Known known;
    int unitRoads = 0;
    for (const Away& c : cases) {
        QSqlQuery change(m_db);
        ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
        for (const QString& statement : c.statements)
            ASSERT_TRUE(change.exec(statement)) << change.lastError().text().toStdString();
        for (const Days& w : windows) {
            const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, w.begin, w.end);
            for (const auto& selected : selections) {
                const bool away = !c.serial.isEmpty()
                                  && (selected.first == Factory::SELECTION_SPINDLE
                                      || selected.second.last().toString() == c.serial);
                SCOPED_TRACE(std::string(c.name) + ", " + w.name + ", kind " + std::to_string(selected.first) + " "
                             + selected.second.last().toString().toStdString());
                for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
                    for (bool ascending : {false, true}) {
                        const Factory::Statement rows = filter.rowStatement(selected.first, selected.second, false,
                                                                            QLatin1String(sort), ascending);
                        const Factory::Statement count = filter.countStatement(selected.first, selected.second, false,
                                                                               QLatin1String(sort), ascending);
                        const QStringList expected = rowsOf(withRowId(rows.text), rows.binds());
                        ASSERT_EQ(rowsOf(count.text, count.binds()), QStringList{QString::number(expected.size())});
                        for (TimeWindowChoice::Known* kept : {&known, static_cast<TimeWindowChoice::Known*>(nullptr)}) {
                            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, rows.text,
                                                                                          rows.bindsByName(), 50, kept);
                            EXPECT_EQ(rowsOf(withRowId(forward), rows.binds()), expected) << forward.toStdString();
                            const QString end = TimeWindowChoice::endStatementFor(m_db, rows.text, rows.bindsByName(),
                                                                                  50, forward, 0, kept);
                            QStringList reversed = rowsOf(withRowId(Factory::reversedRowStatement(end)), rows.binds());
                            std::reverse(reversed.begin(), reversed.end());
                            EXPECT_EQ(reversed, expected) << end.toStdString();
                            const QString counted = TimeWindowChoice::statementFor(m_db, count.text,
                                                                                   count.bindsByName(), 50, kept);
                            EXPECT_EQ(rowsOf(counted, count.binds()), QStringList{QString::number(expected.size())})
                                << counted.toStdString();
                            // The unit's own index of days, for the unit's few results in the window, never with
                            // a tool row away from its unit.
                            const bool expectUnit = !away && (kept || w.counted);
                            const QString plan = rowsOf(forward, rows.binds(), true).join(QStringLiteral("; "));
                            const bool unitRoad = plan.contains(
                                QLatin1String("USING INDEX IDX_RESULT_UNIT_DATE_ORDER"));
                            EXPECT_EQ(unitRoad, expectUnit) << plan.toStdString();
                            EXPECT_EQ(rowsOf(counted, count.binds(), true)
                                          .join(QStringLiteral("; "))
                                          .contains(QLatin1String("USING INDEX IDX_RESULT_UNIT_DATE_ORDER")),
                                      expectUnit);
                            unitRoads += unitRoad ? 1 : 0;
                        }
                        if (c.serial.isEmpty() && w.counted) {
                            EXPECT_FALSE(expected.isEmpty());
                        }
                    }
                }
            }
        }
        ASSERT_TRUE(change.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_GT(unitRoads, 0);
}

// What the caller keeps of a spindle's tool rows away from their unit: that there is none while the file is
// unchanged or what was written since holds none, one found while it still names a result of another unit. A tool row of another connection that names a
// result of another unit, then its removal through this connection, each looked for anew.
TEST_F(TimeWindowRows, AKeptCountOfToolRowsAwayFromTheirUnitIsCountedAnewAfterAChange)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    const Factory::Statement rows = spindleTwoDaysRows();
    const QString own = ownUnitRoad(rows.text);
    ASSERT_FALSE(own.isEmpty());
    TimeWindowChoice::Known known;
    const auto chosen = [&] {
        return TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), 50, &known);
    };
    const QStringList before = rowsOf(withRowId(rows.text), rows.binds());
    EXPECT_EQ(chosen(), own);
    EXPECT_EQ(chosen(), own);
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(m_path);
            ASSERT_TRUE(other.open());
            QSqlQuery write(other);
            ASSERT_TRUE(
                write.exec(toolRowsOfResults("1, 1, 1, 'A'", " WHERE rowid=(SELECT MAX(rowid) FROM Result_table "
                                                             "WHERE res_tuID=2 AND date(res_date)='2024-03-10')")))
                << write.lastError().text().toStdString();
            write.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    const QString afterWrite = chosen();
    EXPECT_NE(afterWrite, own);
    const QStringList with = rowsOf(withRowId(rows.text), rows.binds());
    EXPECT_EQ(with.size(), before.size() + 1);
    EXPECT_EQ(rowsOf(withRowId(afterWrite), rows.binds()), with);
    // The tool row found away from its unit holds through other changes.
    QSqlQuery other(m_db);
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE Result_table SET res_status=0 WHERE rowid=1")));
    EXPECT_EQ(chosen(), afterWrite);
    QSqlQuery remove(m_db);
    ASSERT_TRUE(
        remove.exec(QStringLiteral("DELETE FROM Tools_table WHERE rowid=(SELECT MAX(rowid) FROM Tools_table)")));
    EXPECT_EQ(chosen(), own);
    EXPECT_EQ(rowsOf(withRowId(own), rows.binds()), before);
}

// That no tool row of a spindle names a result of another unit holds across the commits of another connection that
// only add rows of their own unit: the rows written since are looked at, not every tool row of the spindle again.
// Where the rows written since may have made one such a tool row, or the row ids may have been given again, the look
// is the whole one: a tool row away from its unit written since; a result of another unit written since with the key
// of a tool row whose result was missing; the largest tool row and the largest result written again at their row
// ids under another unit; a tool row at the largest row id, after which SQLite gives any free one.
TEST_F(TimeWindowRows, WhatWasLearntOfToolRowsAwayHoldsAcrossCommitsThatOnlyAddRowsOfTheirUnit)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    const Factory::Statement rows = spindleTwoDaysRows();
    const QString own = ownUnitRoad(rows.text);
    const QString look = Factory::toolRowAway(rows.text);
    ASSERT_FALSE(own.isEmpty());
    // The statements this connection runs.
    QStringList ran;
    sqlite3* connection = nullptr;
    ASSERT_NO_FATAL_FAILURE(connection = traced(&ran));
    TimeWindowChoice::Known known;
    const auto chosen = [&] {
        ran.clear();
        const QString text = TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), 50, &known);
        EXPECT_EQ(rowsOf(withRowId(text), rows.binds()), rowsOf(withRowId(rows.text), rows.binds()));
        return text;
    };
    const auto written = [&](const QStringList& statements) {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(m_path);
            ASSERT_TRUE(other.open());
            QSqlQuery write(other);
            ASSERT_TRUE(write.exec(QStringLiteral("BEGIN")));
            for (const QString& statement : statements)
                ASSERT_TRUE(write.exec(statement)) << write.lastError().text().toStdString() << "\n"
                                                   << statement.toStdString();
            ASSERT_TRUE(write.exec(QStringLiteral("COMMIT")));
            write.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    EXPECT_EQ(chosen(), own);
    EXPECT_TRUE(ran.contains(look));
    // A result of the unit with its tool row, in the window, and a result of another unit with its own tool row.
    const QString result = QStringLiteral(
        "INSERT INTO Result_table (%1res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, "
        "res_date, res_status, res_type) VALUES (%2'%3', '7', %4, %5, '2024-03-10T12:00:00.000Z', 1, 1)");
    const QString toolRow = QStringLiteral(
        "INSERT INTO Tools_table (%1tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
        "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) VALUES (%2'%3', '7', %4, %5, 1, "
        "'A')");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("rows of their own unit added, " + std::to_string(i));
        const QString guid = QStringLiteral("own-%1").arg(i);
        ASSERT_NO_FATAL_FAILURE(
            written({result.arg(QString(), QString(), guid, QStringLiteral("1000"), QStringLiteral("1, 1")),
                     toolRow.arg(QString(), QString(), guid, QStringLiteral("1000"), QStringLiteral("1, 1")),
                     result.arg(QString(), QString(), guid + QStringLiteral("-other"), QStringLiteral("1000"),
                                QStringLiteral("2, 1")),
                     toolRow.arg(QString(), QString(), guid + QStringLiteral("-other"), QStringLiteral("1000"),
                                 QStringLiteral("2, 1"))}));
        EXPECT_EQ(chosen(), own);
        EXPECT_FALSE(ran.contains(look));
    }
    const auto largest = [&](const char* table) {
        return rowsOf(QStringLiteral("SELECT MAX(rowid) FROM ") + QLatin1String(table), {}).value(0);
    };
    struct Hostile {
        const char* name;
        std::function<QStringList()> made;
    };
    const std::vector<Hostile> cases = {
        {"a tool row of the spindle naming a result of another unit",
         [&] {
             return QStringList{toolRow.arg(QString(), QString(), QStringLiteral("own-0-other"), QStringLiteral("1000"),
                                            QStringLiteral("1, 1"))};
         }},
        {"a result of another unit with the key of a tool row whose result is missing",
         [&] {
             return QStringList{result.arg(QString(), QString(), QStringLiteral("none"), QStringLiteral("16"),
                                           QStringLiteral("2, 1"))};
         }},
        {"the largest tool row written again at its row id, naming a result of another unit",
         [&] {
             const QString at = largest("Tools_table");
             return QStringList{QStringLiteral("DELETE FROM Tools_table WHERE rowid=") + at,
                                toolRow.arg(QStringLiteral("rowid, "), at + QStringLiteral(", "),
                                            QStringLiteral("own-1-other"), QStringLiteral("1000"),
                                            QStringLiteral("1, 1")),
                                toolRow.arg(QString(), QString(), QStringLiteral("own-2"), QStringLiteral("1000"),
                                            QStringLiteral("1, 1"))};
         }},
        {"the largest result written again at its row id under another unit, with the key of a tool row whose "
         "result is missing",
         [&] {
             const QString at = largest("Result_table");
             return QStringList{QStringLiteral("DELETE FROM Result_table WHERE rowid=") + at,
                                result.arg(QStringLiteral("rowid, "), at + QStringLiteral(", "), QStringLiteral("none"),
                                           QStringLiteral("16"), QStringLiteral("2, 1"))};
         }},
        {"a tool row at the largest row id, then one away from its unit",
         [&] {
             return QStringList{toolRow.arg(QStringLiteral("rowid, "), QStringLiteral("9223372036854775807, "),
                                            QStringLiteral("own-1"), QStringLiteral("1000"), QStringLiteral("1, 1"))};
         }},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        // Each from a state where none is away and that was learnt (the whole look where it must be).
        chosen();
        ASSERT_EQ(chosen(), own);
        const QStringList statements = c.made();
        ASSERT_NO_FATAL_FAILURE(written(statements));
        if (QLatin1String(c.name).startsWith(QLatin1String("a tool row at the largest"))) {
            // Not away itself; the next row id is any free one.
            EXPECT_EQ(chosen(), own);
            ASSERT_NO_FATAL_FAILURE(written({toolRow.arg(QString(), QString(), QStringLiteral("own-0-other"),
                                                         QStringLiteral("1000"), QStringLiteral("1, 1"))}));
        }
        EXPECT_NE(chosen(), own);
        EXPECT_TRUE(ran.contains(look) || ran.contains(Factory::toolRowAwaySince(rows.text)));
        // Undone: none away again.
        ASSERT_NO_FATAL_FAILURE(
            written({QStringLiteral("DELETE FROM Tools_table WHERE tools_cUniqueIdentifier=1 AND tools_tuID=1 AND "
                                    "tools_spindleID=1 AND tools_resGUIDFirstPart LIKE 'own-%-other'"),
                     QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart='none'")}));
        EXPECT_EQ(chosen(), own);
    }
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
}

// A unit of more results in a window of days than the bound (ten rows a page), but of fewer than the file holds in
// the window and than the spindle has tool rows: its own index of days, for the rows from either end and the count,
// while none of the spindle's tool rows names a result of another unit; with one that does, not. In the order of
// the days, once that is known, from either end without a count of the file's window or of the tool rows (the
// unit's index gives that order: a page at once, however many the window holds).
TEST_F(TimeWindowRows, ABusyUnitsWindowOfDaysIsSearchedOnItsOwnIndexWhenItHoldsFewerThanTheOtherRoadsRead)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    QStringList ran;
    sqlite3* connection = nullptr;
    ASSERT_NO_FATAL_FAILURE(connection = traced(&ran));
    constexpr int kPage = 10;
    const qint64 results = rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong();
    const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 10));
    const qint64 unitWindow = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier=1 "
                                                    "AND res_tuID=1 AND date(res_date) BETWEEN '2024-03-09' AND "
                                                    "'2024-03-10'"),
                                     {})
                                  .value(0)
                                  .toLongLong();
    const qint64 fileWindow = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date) BETWEEN "
                                                    "'2024-03-09' AND '2024-03-10'"),
                                     {})
                                  .value(0)
                                  .toLongLong();
    ASSERT_GT(unitWindow, TimeWindowChoice::bound(results, kPage));
    ASSERT_LE(unitWindow, TimeWindowChoice::bound(results, 50));
    int ownRoads = 0;
    for (const bool away : {false, true}) {
        QSqlQuery change(m_db);
        ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
        if (away) {
            ASSERT_TRUE(change.exec(toolRowsOfResults("1, 1, 1, 'A'", " WHERE rowid=(SELECT MIN(rowid) FROM "
                                                                      "Result_table WHERE res_tuID=2 AND "
                                                                      "date(res_date)='2024-03-09')")));
        }
        for (const auto& selected : spindleAndTools()) {
            SCOPED_TRACE(std::string(away ? "a tool row away, " : "") + "kind " + std::to_string(selected.first) + " "
                         + selected.second.last().toString().toStdString());
            const Factory::Statement rows = filter.rowStatement(selected.first, selected.second, false,
                                                                QStringLiteral("res_resNum"), false);
            const Factory::Statement count = filter.countStatement(selected.first, selected.second, false,
                                                                   QStringLiteral("res_resNum"), false);
            const QString own = ownUnitRoad(rows.text);
            // Its unit's window against the fewer of the file's window and the selection's tool rows.
            const bool tool = selected.first == Factory::SELECTION_TOOL;
            const qint64 toolRows = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE "
                                                          "tools_cUniqueIdentifier=1 AND tools_tuID=1 AND "
                                                          "tools_spindleID=1%1")
                                               .arg(tool ? QStringLiteral(" AND tools_spindleSerial='%1'")
                                                               .arg(selected.second.last().toString())
                                                         : QString()),
                                           {})
                                        .value(0)
                                        .toLongLong();
            const bool expectOwn = (!away || (tool && selected.second.last().toString() == QLatin1String("B")))
                                   && unitWindow <= std::min(toolRows, fileWindow);
            TimeWindowChoice::Known known;
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), kPage,
                                                                          &known);
            EXPECT_EQ(forward == own, expectOwn) << unitWindow << " of the unit, " << toolRows << " tool rows";
            ownRoads += forward == own ? 1 : 0;
            EXPECT_EQ(rowsOf(withRowId(forward), rows.binds()), rowsOf(withRowId(rows.text), rows.binds()));
            const QString end = TimeWindowChoice::endStatementFor(m_db, rows.text, rows.bindsByName(), kPage, forward,
                                                                  0, &known);
            EXPECT_EQ(end == own, expectOwn);
            EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(end)), rows.binds()),
                      rowsOf(withRowId(Factory::reversedRowStatement(rows.text)), rows.binds()));
            const QString counted = TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), kPage,
                                                                   &known);
            EXPECT_EQ(counted == ownUnitRoad(count.text), expectOwn);
            EXPECT_EQ(rowsOf(counted, count.binds()), rowsOf(count.text, count.binds()));
            const Factory::Statement byDays = filter.rowStatement(selected.first, selected.second, false,
                                                                  QStringLiteral(" date(res_date), res_date"), false);
            const QString ownByDays = ownUnitRoad(byDays.text);
            ran.clear();
            const QString daysForward = TimeWindowChoice::forwardStatementFor(m_db, byDays.text, byDays.bindsByName(),
                                                                              kPage, &known);
            const QString daysEnd = TimeWindowChoice::endStatementFor(m_db, byDays.text, byDays.bindsByName(), kPage,
                                                                      daysForward, 0, &known);
            if (expectOwn) {
                EXPECT_EQ(daysForward, ownByDays);
                EXPECT_EQ(daysEnd, ownByDays);
                EXPECT_FALSE(ran.contains(Factory::dateWindowCount())) << ran.join(QLatin1Char('\n')).toStdString();
                EXPECT_FALSE(ran.contains(Factory::toolRowsCount(byDays.text)));
            }
            EXPECT_EQ(rowsOf(withRowId(daysForward), byDays.binds()), rowsOf(withRowId(byDays.text), byDays.binds()));
            EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(daysEnd)), byDays.binds()),
                      rowsOf(withRowId(Factory::reversedRowStatement(byDays.text)), byDays.binds()));
        }
        ASSERT_TRUE(change.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_GE(ownRoads, 2);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
}

// A spindle's or a tool's window of days in the order of the numbers whose unit holds more than twice the bound in
// it, at the newest end (the file's newer results within the bound), read newest first: its tool rows walked from
// that end (a page among the first of them), with or without a tool row naming a result of another unit; its other
// end, far from the file's oldest results, on the road chosen for the window as a whole. Read oldest first, not
// walked. The same rows in the same order either way.
TEST_F(TimeWindowRows, ASpindlesWindowAtTheNewestEndIsWalkedFromThatEnd)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    constexpr int kPage = 1;
    const qint64 results = rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong();
    const qint64 bound = TimeWindowChoice::bound(results, kPage);
    int walks = 0;
    for (const bool away : {false, true}) {
        QSqlQuery change(m_db);
        ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
        if (away) {
            ASSERT_TRUE(change.exec(toolRowAwayOn("2024-03-10")));
        }
        for (const QDate& first : {QDate(2024, 3, 9), QDate(2024, 3, 10)}) {
            const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, first, QDate(2024, 3, 10));
            ASSERT_GT(rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier=1 AND "
                                            "res_tuID=1 AND date(res_date) BETWEEN '%1' AND '2024-03-10'")
                                 .arg(first.toString(Qt::ISODate)),
                             {})
                          .value(0)
                          .toLongLong(),
                      2 * bound);
            for (const auto& selected : spindleAndTools()) {
                for (const bool ascending : {false, true}) {
                    SCOPED_TRACE(
                        std::string(away ? "a tool row away, " : "") + first.toString(Qt::ISODate).toStdString()
                        + (ascending ? ", oldest first" : ", newest first") + ", kind " + std::to_string(selected.first)
                        + " " + selected.second.last().toString().toStdString());
                    const Factory::Statement rows = filter.rowStatement(selected.first, selected.second, false,
                                                                        QStringLiteral("res_resNum"), ascending);
                    const QString walk = Factory::dateWindowOwnResultsFirst(rows.text);
                    ASSERT_FALSE(walk.isEmpty());
                    TimeWindowChoice::Known known;
                    const QString whole = TimeWindowChoice::statementFor(m_db, rows.text, rows.bindsByName(), kPage,
                                                                         &known);
                    const QString forward = TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(),
                                                                                  kPage, &known);
                    EXPECT_EQ(forward, ascending ? whole : walk);
                    walks += forward == walk ? 1 : 0;
                    EXPECT_EQ(rowsOf(withRowId(forward), rows.binds()), rowsOf(withRowId(rows.text), rows.binds()));
                    for (const int read : {0, 1}) {
                        const QString end = TimeWindowChoice::endStatementFor(m_db, rows.text, rows.bindsByName(),
                                                                              kPage, forward, read, &known);
                        EXPECT_EQ(end, whole);
                        EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(end)), rows.binds()),
                                  rowsOf(withRowId(Factory::reversedRowStatement(rows.text)), rows.binds()));
                    }
                }
            }
        }
        ASSERT_TRUE(change.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_GT(walks, 0);
}

// A spindle's or a tool's window of days walked from its newest end: a click on its last page takes the road kept for
// that end while the file is as it was then, reading no table (its other end is weighed, walked or chosen, only where
// none is kept); after a commit, the road is weighed anew. Its rows are the statement's last ones either way.
TEST_F(TimeWindowRows, ASpindlesLastPageTakesTheKeptRoadWithoutCountingAgainWhileTheFileIsUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    constexpr int kPage = 1;
    const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 10));
    int walked = 0;
    for (const auto& selected : spindleAndTools()) {
        const Factory::Statement rows = filter.rowStatement(selected.first, selected.second, false,
                                                            QStringLiteral("res_resNum"), false);
        if (TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), kPage)
            != Factory::dateWindowOwnResultsFirst(rows.text))
            continue;
        ++walked;
        for (const bool committed : {false, true}) {
            SCOPED_TRACE(std::string(committed ? "a result committed since, " : "") + "kind "
                         + std::to_string(selected.first) + " " + selected.second.last().toString().toStdString());
            TimeWindowChoice::Known known;
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), kPage,
                                                                          &known);
            const QString opening = TimeWindowChoice::endStatementFor(m_db, rows.text, rows.bindsByName(), kPage,
                                                                      forward, 0, &known);
            if (committed) {
                ASSERT_TRUE(QSqlQuery(m_db).exec(
                    QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                   "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_type) VALUES "
                                   "('since', '7', 5, 1, 2, '2024-01-01T10:00:00.000Z', 1, 1)")));
            }
            QStringList ran;
            sqlite3* connection = traced(&ran);
            const QString click = TimeWindowChoice::endStatementFor(m_db, rows.text, rows.bindsByName(), kPage, forward,
                                                                    1, &known);
            sqlite3_trace_v2(connection, 0, nullptr, nullptr);
            const bool tablesRead = std::any_of(
                ran.cbegin(), ran.cend(), [](const QString& text) { return text.contains(QLatin1String("_table")); });
            EXPECT_EQ(tablesRead, committed) << ran.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(click, opening);
            EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(click)), rows.binds()),
                      rowsOf(withRowId(Factory::reversedRowStatement(rows.text)), rows.binds()));
            if (committed) {
                ASSERT_TRUE(
                    QSqlQuery(m_db).exec(QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart='since'")));
            }
        }
    }
    EXPECT_GT(walked, 0);
}

// A spindle's or a tool's window of days that holds no result of the file (a month past its end, a year between its
// first day and the others): its rows from either end in both orders and its count are the window's search, which
// reads nothing, chosen without a count of the selection's tool rows (at ten million results longer than the list's
// page); no row.
TEST_F(TimeWindowRows, ASpindlesEmptyWindowOfDaysIsSearchedWithoutCountingItsToolRows)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    struct Days {
        QDate begin, end;
    };
    for (const Days& w :
         {Days{QDate(10000, 1, 1), QDate(10000, 1, 31)}, Days{QDate(2000, 1, 1), QDate(2000, 12, 31)}}) {
        const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, w.begin, w.end);
        for (const auto& selected : spindleAndTools()) {
            for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
                SCOPED_TRACE(w.begin.toString(Qt::ISODate).toStdString() + ", kind " + std::to_string(selected.first)
                             + " " + selected.second.last().toString().toStdString() + ", " + sort);
                const Factory::Statement rows = filter.rowStatement(selected.first, selected.second, false,
                                                                    QLatin1String(sort), false);
                const Factory::Statement count = filter.countStatement(selected.first, selected.second, false,
                                                                       QLatin1String(sort), false);
                TimeWindowChoice::Known known;
                QStringList ran;
                sqlite3* connection = traced(&ran);
                const QString forward = TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), 1,
                                                                              &known);
                const QString end = TimeWindowChoice::endStatementFor(m_db, rows.text, rows.bindsByName(), 1, forward,
                                                                      0, &known);
                const QString counted = TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 1,
                                                                       &known);
                sqlite3_trace_v2(connection, 0, nullptr, nullptr);
                EXPECT_EQ(forward, Factory::dateWindowSearched(rows.text));
                EXPECT_EQ(end, Factory::dateWindowSearched(rows.text));
                EXPECT_EQ(counted, Factory::dateWindowSearched(count.text));
                EXPECT_FALSE(ran.contains(Factory::toolRowsCount(rows.text))
                             || ran.contains(Factory::toolRowsCount(count.text)))
                    << ran.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(rowsOf(forward, rows.binds()).isEmpty());
                EXPECT_TRUE(rowsOf(Factory::reversedRowStatement(end), rows.binds()).isEmpty());
                EXPECT_EQ(rowsOf(counted, count.binds()), QStringList{QStringLiteral("0")});
            }
        }
    }
}

// A window of days in the order of the result numbers, walked along that order instead of searched on a date index:
// the same rows in the same order from either end; the forward road walks it only while at most the bound of the
// file's results lie beyond the window at the list's start (newer than the newest day going down, older than the
// oldest going up: the walk reads them first), and otherwise takes the statement's own road.
TEST_F(TimeWindowRows, AWindowOfDaysIsWalkedOnlyFromAnEndThatFewResultsLieBeyond)
{
    QSqlQuery query(m_db);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) && query.next());
    const qint64 bound = TimeWindowChoice::bound(query.value(0).toLongLong(), 50);
    query.finish();
    const QList<QVariant> unit{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1};
    struct Window {
        QDate begin, end;
    };
    int controllerWalks = 0;
    int unitWideSearches = 0;
    for (const Window& w :
         {Window{QDate(2024, 3, 10), QDate(2024, 3, 10)}, Window{QDate(2024, 3, 9), QDate(2024, 3, 10)},
          Window{QDate(2024, 3, 9), QDate(2024, 3, 9)}, Window{QDate(2024, 2, 29), QDate(2024, 3, 9)},
          Window{QDate(9999, 12, 31), QDate(9999, 12, 31)}, Window{QDate(2024, 3, 10), QDate(2024, 3, 9)}}) {
        SCOPED_TRACE(w.begin.toString(Qt::ISODate).toStdString() + " to " + w.end.toString(Qt::ISODate).toStdString());
        const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, w.begin, w.end);
        const qint64 newer = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date)>'%1'")
                                        .arg(w.end.toString(Qt::ISODate)),
                                    {})
                                 .value(0)
                                 .toLongLong();
        const qint64 older = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date)<'%1'")
                                        .arg(w.begin.toString(Qt::ISODate)),
                                    {})
                                 .value(0)
                                 .toLongLong();
        const qint64 window = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date) BETWEEN "
                                                    "'%1' AND '%2'")
                                         .arg(w.begin.toString(Qt::ISODate), w.end.toString(Qt::ISODate)),
                                     {})
                                  .value(0)
                                  .toLongLong();
        const qint64 unitWindow = w.begin <= w.end
                                      ? rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date) "
                                                              "BETWEEN '%1' AND '%2' AND res_cUniqueIdentifier=1 AND "
                                                              "res_tuID=1")
                                                   .arg(w.begin.toString(Qt::ISODate), w.end.toString(Qt::ISODate)),
                                               {})
                                            .value(0)
                                            .toLongLong()
                                      : 0;
        // The unit's results beyond the window: newer, older.
        qint64 unitBeyond[2] = {};
        for (int side = 0; side < 2; ++side)
            unitBeyond[side] = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE date(res_date)%1'%2' "
                                                     "AND res_cUniqueIdentifier=1 AND res_tuID=1")
                                          .arg(side == 0 ? QStringLiteral(">") : QStringLiteral("<"),
                                               (side == 0 ? w.end : w.begin).toString(Qt::ISODate)),
                                      {})
                                   .value(0)
                                   .toLongLong();
        for (int kind : {Factory::SELECTION_FACTORY, Factory::SELECTION_CONTROLLER, Factory::SELECTION_UNIT}) {
            for (bool ascending : {false, true}) {
                const Factory::Statement built = filter.rowStatement(
                    kind, unit.mid(0, kind == Factory::SELECTION_FACTORY ? 1 : kind + 1), false,
                    QStringLiteral("res_resNum"), ascending);
                const QString walked = Factory::dateWindowWalked(built.text);
                ASSERT_FALSE(walked.isEmpty()) << built.text.toStdString();
                EXPECT_FALSE(
                    rowsOf(walked, built.binds(), true).join(QStringLiteral("; ")).contains(QLatin1String("DATE")));
                const QStringList got = rowsOf(withRowId(walked), built.binds());
                EXPECT_EQ(got, rowsOf(withRowId(built.text), built.binds()));
                EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(walked)), built.binds()),
                          rowsOf(withRowId(Factory::reversedRowStatement(built.text)), built.binds()));
                // Not walked: the statement's own road, a unit's window of at most the bound of its results searched
                // on its date index, a factory's on its controllers'. From the end: that road too (the walk's end is
                // the window's oldest result). From either end, a unit's window of more where more of its results lie
                // beyond it at that end than in it (the walk from there reads those first).
                const auto ownFrom = [&](bool fromTheEnd) {
                    const bool newerFirst = !ascending != fromTheEnd;
                    return kind == Factory::SELECTION_FACTORY
                               ? Factory::placeDateWindowSearched(built.text)
                               : (kind == Factory::SELECTION_UNIT
                                          && (unitWindow <= bound || unitBeyond[newerFirst ? 0 : 1] > unitWindow)
                                      ? Factory::unitDateWindowSearched(built.text)
                                      : built.text);
                };
                const QString own = ownFrom(false);
                ASSERT_FALSE(own.isEmpty());
                const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, built.bindsByName(),
                                                                              50);
                // A factory's walk: its controllers' walks merged.
                QList<qlonglong> controllers;
                if (kind == Factory::SELECTION_FACTORY)
                    for (const QString& id : rowsOf(Factory::placeDateWindowControllers(built.text), built.binds()))
                        controllers << id.toLongLong();
                const QString along = kind == Factory::SELECTION_FACTORY ? Factory::placeMerged(walked, controllers)
                                                                         : walked;
                ASSERT_FALSE(along.isEmpty());
                EXPECT_EQ(rowsOf(withRowId(along), built.binds()), got);
                EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(along)), built.binds()),
                          rowsOf(withRowId(Factory::reversedRowStatement(built.text)), built.binds()));
                // At the end the list starts from (the newest going down, the oldest going up) where the selection
                // holds at least a page in the window (all of this file's results are the controller's); a place's or
                // a controller's too where its window holds more than the bound and no fewer than lie beyond it there.
                const qint64 selected = kind == Factory::SELECTION_UNIT ? unitWindow : window;
                const qint64 beforeStart = ascending ? older : newer;
                const qint64 beyondEnd = ascending ? newer : older;
                const QString other = kind == Factory::SELECTION_FACTORY ? walkedFromItsEnd(built, false, bound, own)
                                      : kind == Factory::SELECTION_CONTROLLER && window > bound && beforeStart <= window
                                          ? walked
                                          : own;
                EXPECT_EQ(forward, beforeStart <= bound && selected >= 50 ? along : other)
                    << beforeStart << " results before its start, " << selected
                    << " of the selection in the window, bound " << bound;
                controllerWalks += kind == Factory::SELECTION_CONTROLLER && beforeStart > bound && forward == walked
                                       ? 1
                                       : 0;
                // A place's or a controller's window that holds the file's results at the list's end and more than
                // the bound is walked from that end too, as one that holds no fewer than lie beyond it there.
                const bool endWalked = kind != Factory::SELECTION_UNIT && beyondEnd <= bound && window > bound;
                EXPECT_EQ(TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 50, forward),
                          endWalked ? along
                                    : (kind == Factory::SELECTION_UNIT ? ownFrom(true)
                                                                       : walkedFromItsEnd(built, true, bound, own)))
                    << beyondEnd << " results beyond its end, " << window << " in the window, bound " << bound;
                // The unit's wide window searched from its end: the statement's own last rows.
                const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 50,
                                                                      forward);
                if (kind == Factory::SELECTION_UNIT && unitWindow > bound
                    && end == Factory::unitDateWindowSearched(built.text)) {
                    ++unitWideSearches;
                    EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(end)), built.binds()),
                              rowsOf(withRowId(Factory::reversedRowStatement(built.text)), built.binds()));
                }
            }
        }
        // Not by date, and not where tool rows lead.
        EXPECT_TRUE(Factory::dateWindowWalked(filter
                                                  .rowStatement(Factory::SELECTION_FACTORY, unit.mid(0, 1), false,
                                                                QStringLiteral(" date(res_date), res_date"), false)
                                                  .text)
                        .isEmpty());
        EXPECT_TRUE(Factory::dateWindowWalked(filter
                                                  .rowStatement(Factory::SELECTION_SPINDLE, QList<QVariant>(unit) << 1,
                                                                false, QStringLiteral("res_resNum"), false)
                                                  .text)
                        .isEmpty());
        // A place's window of days is not searched on its controllers' index beside a window of dates and times or
        // a range of result numbers (whose own indexes may find fewer results), nor a controller's (the planner
        // takes that index for it).
        Filter days;
        filter.getFilter(PROFILE_COL_RESULT_DATE, days);
        Factory hours = windowFactory(PROFILE_COL_RESULT_DATE_TIME, QDateTime(w.begin, QTime(2, 0), Qt::UTC),
                                      QDateTime(w.begin, QTime(3, 0), Qt::UTC));
        hours.addFilter(PROFILE_COL_RESULT_DATE, days);
        Factory numbers = filter;
        numbers.addFilter(PROFILE_COL_RESULT_NUMBER, FilterNumberMenu::createFilter(QStringLiteral("10-20"), 0));
        for (const Factory* other : {&hours, &numbers}) {
            EXPECT_TRUE(Factory::placeDateWindowSearched(other
                                                             ->rowStatement(Factory::SELECTION_FACTORY, unit.mid(0, 1),
                                                                            false, QStringLiteral("res_resNum"), false)
                                                             .text)
                            .isEmpty());
            EXPECT_TRUE(
                Factory::placeDateWindowSearched(other
                                                     ->countStatement(Factory::SELECTION_FACTORY, unit.mid(0, 1), false,
                                                                      QStringLiteral("res_resNum"), false)
                                                     .text)
                    .isEmpty());
        }
        EXPECT_TRUE(Factory::placeDateWindowSearched(filter
                                                         .rowStatement(Factory::SELECTION_CONTROLLER, unit.mid(0, 4),
                                                                       false, QStringLiteral("res_resNum"), false)
                                                         .text)
                        .isEmpty());
    }
    EXPECT_GT(controllerWalks, 0);
    EXPECT_GT(unitWideSearches, 0);
}

// A spindle's or a tool's rows in the order of the days, led by the results walked in that order instead of sorted
// from its tool rows: the same rows in the same order from either end (a result named by several tool rows of the
// selection comes once; results of one stored moment, of every odd date form, in the order of their tool rows),
// alone and under a window of days or hours; the choice leads a selection of more tool rows than the bound at each
// end where a page of it stands among its first results, and walks the rest (a spindle of few rows, a tool used
// only on the oldest results read from the newest end).
TEST_F(TimeWindowRows, ASpindleInTheOrderOfTheDaysIsLedByItsResultsAtEachEnd)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    QSqlQuery change(m_db);
    // Every ninth result stored at the very moment of the one before it (a text equal to the letter).
    ASSERT_TRUE(change.exec(QStringLiteral("UPDATE Result_table SET res_date=(SELECT before.res_date FROM Result_table "
                                           "AS before WHERE before.rowid=Result_table.rowid-1) WHERE rowid % 9 = 4")));
    const qint64 bound = TimeWindowChoice::bound(
        rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong(), 50);
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    const QList<QVariant> sparse = QList<QVariant>(spindle.mid(0, 5)) << 2;
    const auto toolRows = [this](const QList<QVariant>& selected) {
        return rowsOf(
                   QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE tools_cUniqueIdentifier=1 AND tools_tuID=1 "
                                  "AND tools_spindleID=%1%2")
                       .arg(selected.value(5).toInt())
                       .arg(selected.size() > 6
                                ? QStringLiteral(" AND tools_spindleSerial='%1'").arg(selected.value(6).toString())
                                : QString()),
                   {})
            .value(0)
            .toLongLong();
    };
    struct Window {
        const char* name;
        Enum_ProfileColumn column;
        QVariant begin, end;
    };
    const std::vector<Window> windows = {{"no window", PROFILE_COL_RESULT_NUMBER, QVariant(), QVariant()},
                                         {"a day", PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 9)},
                                         {"a morning", PROFILE_COL_RESULT_TIME, QTime(6, 0, 0), QTime(12, 0, 0)}};
    const QString byDay = QStringLiteral(" date(res_date), res_date");
    for (const Window& w : windows) {
        const Factory filter = w.begin.isValid() ? windowFactory(w.column, w.begin, w.end) : Factory();
        for (const QList<QVariant>& selected : {spindle, QList<QVariant>(spindle) << QStringLiteral("A"),
                                                QList<QVariant>(spindle) << QStringLiteral("B"), sparse}) {
            SCOPED_TRACE(std::string(w.name) + ", " + selected.mid(5).value(0).toString().toStdString() + " "
                         + selected.mid(6).value(0).toString().toStdString());
            const int kind = selected.size() > 6 ? Factory::SELECTION_TOOL : Factory::SELECTION_SPINDLE;
            for (bool ascending : {false, true}) {
                const Factory::Statement walked = filter.rowStatement(kind, selected, false, byDay, ascending);
                const QString led = Factory::datesLed(walked.text);
                ASSERT_FALSE(led.isEmpty()) << walked.text.toStdString();
                const QString plan = rowsOf(led, walked.binds(), true).join(QStringLiteral("; "));
                EXPECT_TRUE(plan.contains(QLatin1String("Result_table USING INDEX IDX_RESULT_DATE_ORDER")))
                    << plan.toStdString();
                EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))) << plan.toStdString();
                const QStringList got = rowsOf(withRowId(led), walked.binds());
                EXPECT_EQ(got, rowsOf(withRowId(walked.text), walked.binds()));
                EXPECT_GE(got.size(), selected == sparse ? 5 : 50);
                QStringList reversed = rowsOf(withRowId(Factory::reversedRowStatement(led)), walked.binds());
                std::reverse(reversed.begin(), reversed.end());
                EXPECT_EQ(reversed, got);
                if (w.begin.isValid())
                    continue;
                // The choice, from the first row and from the last: a selection of few tool rows is walked.
                const bool dense = toolRows(selected) > bound;
                const QString forward = TimeWindowChoice::forwardStatementFor(m_db, walked.text, walked.bindsByName(),
                                                                              50);
                EXPECT_EQ(forward, dense ? led : walked.text) << toolRows(selected) << " tool rows, bound " << bound;
                EXPECT_EQ(TimeWindowChoice::endStatementFor(m_db, walked.text, walked.bindsByName(), 50, forward),
                          dense ? led : walked.text);
            }
            // Not in the order of the numbers, nor the count or the curve form.
            EXPECT_TRUE(
                Factory::datesLed(filter.rowStatement(kind, selected, false, QStringLiteral("res_resNum"), false).text)
                    .isEmpty());
            EXPECT_TRUE(Factory::datesLed(filter.countStatement(kind, selected, false, byDay, false).text).isEmpty());
            EXPECT_TRUE(Factory::datesLed(filter.rowStatement(kind, selected, true, byDay, false).text).isEmpty());
        }
    }
    // A tool used only on the oldest results (before noon of the first day, and every odd date before it): more tool
    // rows than the bound, none among the newest results. Newest first, its first page is walked from its tool rows,
    // its last page led from the oldest result on; oldest first, the other way round.
    ASSERT_TRUE(change.exec(QStringLiteral(
        "UPDATE Tools_table SET tools_spindleSerial='C' WHERE tools_spindleID=1 AND tools_resGUIDFirstPart IN (SELECT "
        "res_GUIDFirstPart FROM Result_table WHERE res_date IS NULL OR date(res_date) IS NULL OR res_date<'2024-03-09T12')")));
    const QList<QVariant> older = QList<QVariant>(spindle) << QStringLiteral("C");
    ASSERT_GT(toolRows(older), bound);
    for (bool ascending : {false, true}) {
        const Factory::Statement walked = Factory().rowStatement(Factory::SELECTION_TOOL, older, false, byDay,
                                                                 ascending);
        const QString led = Factory::datesLed(walked.text);
        const QString forward = TimeWindowChoice::forwardStatementFor(m_db, walked.text, walked.bindsByName(), 50);
        EXPECT_EQ(forward, ascending ? led : walked.text);
        EXPECT_EQ(TimeWindowChoice::endStatementFor(m_db, walked.text, walked.bindsByName(), 50, forward),
                  ascending ? walked.text : led);
        EXPECT_EQ(rowsOf(withRowId(led), walked.binds()), rowsOf(withRowId(walked.text), walked.binds()));
    }
}

// A factory's, line's or area's rows in the order of the numbers, as the merge of its controllers' rows: the same
// rows in the same order from either end (numbers repeated within a controller and across them, results of a unit
// not stored, a controller of another place and one without results), alone and under a filter of the results, of
// the controllers, of the units and a common time of day; the choice takes it for every place, with its controllers
// in the order of their identifiers.
TEST_F(TimeWindowRows, APlaceInTheOrderOfTheNumbersMergesItsControllersRows)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    QSqlQuery change(m_db);
    // A third controller of another area and line, whose results number from ten thousand on; of the first area a
    // controller without results and one with some, at the edges of the identifiers; results of a unit that is not
    // stored.
    for (const char* statement :
         {"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
          "ctrl_name, ctrl_type, ctrl_isWorkgroup) VALUES (3, 'Factory', 'Line 2', 'Area 2', 'Ctrl 3', 2, 0), "
          "(9223372036854775807, 'Factory', 'Line 1', 'Area 1', 'Ctrl 4', 2, 0), (-9223372036854775808, 'Factory', "
          "'Line 1', 'Area 1', 'Ctrl 5', 2, 0)",
          "INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name) VALUES (3, 1, 'Unit'), "
          "(-9223372036854775808, 1, 'Unit')",
          "UPDATE Result_table SET res_cUniqueIdentifier=3, res_resNum=res_resNum + 10000 WHERE rowid % 17 = 2",
          "UPDATE Result_table SET res_cUniqueIdentifier=-9223372036854775808 WHERE rowid % 23 = 7",
          "UPDATE Result_table SET res_tuID=9 WHERE rowid % 19 = 6"})
        ASSERT_TRUE(change.exec(QLatin1String(statement))) << change.lastError().text().toStdString();
    struct_FilterConfiguration status;
    status.value = 1;
    struct_FilterConfiguration name;
    name.value = QStringLiteral("Ctrl");
    struct_FilterConfiguration morning;
    morning.value = QVariantList{QTime(6, 0, 0), QTime(12, 0, 0)};
    const std::vector<std::pair<const char*, QMap<Enum_ProfileColumn, Filter>>> profiles = {
        {"no filter", {}},
        {"status", makeFilters({{PROFILE_COL_RESULT_STATUS, status}})},
        {"controller name", makeFilters({{PROFILE_COL_CONTROLLER_NAME, name}})},
        {"a morning", makeFilters({{PROFILE_COL_RESULT_TIME, morning}})},
        {"unit 1 (shown as 2)",
         {{PROFILE_COL_TIGHTENING_UNIT, FilterNumberMenu::createFilter(QStringLiteral("2"), -1)}}}};
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    for (const auto& profile : profiles) {
        Factory filter;
        for (auto it = profile.second.constBegin(); it != profile.second.constEnd(); ++it)
            filter.addFilter(it.key(), it.value());
        for (int kind :
             {Factory::SELECTION_FACTORY, Factory::SELECTION_ASSEMBLY_LINE, Factory::SELECTION_WORKING_AREA}) {
            SCOPED_TRACE(std::string(profile.first) + ", kind " + std::to_string(kind));
            for (bool ascending : {false, true}) {
                const Factory::Statement walked = filter.rowStatement(kind, area.mid(0, kind + 1), false,
                                                                      QStringLiteral("res_resNum"), ascending);
                const qlonglong lowest = std::numeric_limits<qlonglong>::min();
                const qlonglong highest = std::numeric_limits<qlonglong>::max();
                const QList<qlonglong> controllers = kind == Factory::SELECTION_FACTORY
                                                         ? QList<qlonglong>{lowest, 1, 2, 3, highest}
                                                         : QList<qlonglong>{lowest, 1, 2, highest};
                const QString merged = Factory::placeMerged(walked.text, controllers);
                ASSERT_FALSE(merged.isEmpty()) << walked.text.toStdString();
                EXPECT_EQ(TimeWindowChoice::statementFor(m_db, walked.text, walked.bindsByName(), 50), merged);
                const QString plan = rowsOf(merged, walked.binds(), true).join(QStringLiteral("; "));
                EXPECT_TRUE(plan.contains(QLatin1String("MERGE (UNION ALL)"))) << plan.toStdString();
                EXPECT_TRUE(plan.contains(QLatin1String("SEARCH Result_table USING INDEX IDX_RESULT_CTRL_NUM "
                                                        "(res_cUniqueIdentifier=?)")))
                    << plan.toStdString();
                EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << plan.toStdString();
                const QStringList got = rowsOf(withRowId(merged), walked.binds());
                EXPECT_EQ(got, rowsOf(withRowId(walked.text), walked.binds()));
                EXPECT_GE(got.size(), profile.second.isEmpty() ? 1000 : 100);
                QStringList reversed = rowsOf(
                    withRowId(Factory::reversedRowStatement(merged)) + QStringLiteral(" LIMIT 2000"), walked.binds());
                std::reverse(reversed.begin(), reversed.end());
                EXPECT_EQ(reversed, got);
            }
            // Not by date, nor under a window of days, nor the count.
            EXPECT_TRUE(Factory::placeControllers(filter
                                                      .rowStatement(kind, area.mid(0, kind + 1), false,
                                                                    QStringLiteral(" date(res_date), res_date"), false)
                                                      .text)
                            .isEmpty());
            EXPECT_TRUE(
                Factory::placeControllers(
                    filter.countStatement(kind, area.mid(0, kind + 1), false, QStringLiteral("res_resNum"), false).text)
                    .isEmpty());
        }
    }
    const Factory days = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 9));
    EXPECT_TRUE(Factory::placeControllers(days.rowStatement(Factory::SELECTION_FACTORY, area.mid(0, 1), false,
                                                            QStringLiteral("res_resNum"), false)
                                              .text)
                    .isEmpty());
}

// A place's count of its units' results split into its arms, one for each unit of its controllers and type shown,
// each cut into ranges of its numbers, counted at once on connections of their own: they add up to the statement's
// count, for a factory, a line, an area and a controller of one unit, under windows that hold every result, one day,
// none (one past the file's end, one that ends before it begins), with and without the batch decrements, a status
// beside the window; a unit without results, a result of a unit the file does not list, one without a number and one
// of the smallest number among them. Each part reads its range of the index alone. A place of as many units as the
// most arms take is split, of one more not; nor is an arm whose largest number is a text or the largest of 64 bits.
TEST_F(TimeWindowRows, APlacesUnitsCountAddsUpFromItsArmsCountedAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    {
        QSqlQuery insert(m_db);
        ASSERT_TRUE(
            insert.exec(QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, "
                                       "tUnint_name) VALUES (1, 3, 'Unit 3')")));
        ASSERT_TRUE(insert.exec(QStringLiteral(
            "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
            "res_tuID, res_date, res_status, res_type) VALUES ('unlisted', '7', 5, 1, 9, '2024-03-09T10:00:00.000Z', 1, "
            "1), ('no number', '7', NULL, 1, 1, '2024-03-09T10:00:00.000Z', 1, 2), ('smallest', '7', "
            "-9223372036854775808, 1, 2, '2024-03-10T10:00:00.000Z', 1, 1)")))
            << insert.lastError().text().toStdString();
    }
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    struct Case {
        const char* name;
        int kind;
        QList<QVariant> place;
        // The units of the place's controllers.
        int units;
        QDate begin;
        QDate end;
        bool decrements;
        bool status;
    };
    const QDate first(2024, 3, 9);
    const QDate last(2024, 3, 10);
    const Case cases[] = {
        {"an area, every day", Factory::SELECTION_WORKING_AREA, area, 4, QDate(2024, 2, 1), last, true, false},
        {"a factory, one day", Factory::SELECTION_FACTORY, area.mid(0, 1), 4, first, first, false, false},
        {"a line, a status", Factory::SELECTION_ASSEMBLY_LINE, area.mid(0, 2), 4, first, last, false, true},
        {"a controller of one unit", Factory::SELECTION_CONTROLLER, QList<QVariant>(area) << 2, 1, first, last, true,
         false},
        {"a controller, past the end", Factory::SELECTION_CONTROLLER, QList<QVariant>(area) << 1, 3, QDate(2024, 4, 1),
         QDate(2024, 4, 30), false, false},
        {"an area, a window that ends before it begins", Factory::SELECTION_WORKING_AREA, area, 4, last, first, true,
         false},
    };
    const auto split = [&](const Factory::Statement& count) {
        return TimeWindowChoice::countParts(m_db, Factory::placeDateWindowUnitsCounted(count.text), count.text,
                                            count.bindsByName());
    };
    bool someCounted = false;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, test.begin, test.end);
        filter.setBatchDecrementsShown(test.decrements);
        if (test.status)
            filter.addFilter(PROFILE_COL_RESULT_STATUS, FilterStatusMenu::createFilter(1));
        const Factory::Statement count = filter.countStatement(test.kind, test.place, false,
                                                               QStringLiteral("res_resNum"), false);
        const TimeWindowChoice::CountParts parts = split(count);
        ASSERT_FALSE(parts.text.isEmpty()) << count.text.toStdString();
        QSet<QString> arms;
        for (const QMap<QString, QVariant>& part : parts.parts)
            arms.insert(QStringLiteral("%1/%2/%3")
                            .arg(part.value(QStringLiteral(":armController")).toLongLong())
                            .arg(part.value(QStringLiteral(":armUnit")).toLongLong())
                            .arg(part.value(QStringLiteral(":armType")).toInt()));
        EXPECT_LE(arms.size(), test.units * (test.decrements ? 4 : 3));
        EXPECT_GE(parts.parts.size(), TimeWindowChoice::kCountRanges);
        // Another road is not split.
        EXPECT_TRUE(TimeWindowChoice::countParts(m_db, count.text, count.text, count.bindsByName()).text.isEmpty());
        const qint64 whole = rowsOf(count.text, count.binds()).value(0).toLongLong();
        someCounted = someCounted || whole > 0;
        for (const int connections : {1, 3, SplitCount::kMostConnections}) {
            SplitCount arms(m_path, parts.text, count.bindsByName(), parts.parts);
            ASSERT_EQ(arms.run(connections, {}), SplitCount::Outcome::Counted) << arms.error().toStdString();
            EXPECT_EQ(arms.count(), whole) << connections;
        }
        Factory::Binds armBinds = count.binds();
        for (auto value = parts.parts.first().constBegin(); value != parts.parts.first().constEnd(); ++value)
            armBinds.append(qMakePair(value.key(), value.value()));
        EXPECT_TRUE(rowsOf(parts.text, armBinds, true)
                        .join(QStringLiteral("; "))
                        .contains(QLatin1String("SEARCH Result_table USING COVERING INDEX IDX_RESULT_VIEW_COUNT "
                                                "(res_cUniqueIdentifier=? AND res_tuID=? AND res_type=?")))
            << rowsOf(parts.text, armBinds, true).join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_TRUE(someCounted);
    Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, first, last);
    filter.setBatchDecrementsShown(false);
    QSqlQuery insert(m_db);
    const Factory::Statement areaCount = filter.countStatement(Factory::SELECTION_WORKING_AREA, area, false,
                                                               QStringLiteral("res_resNum"), false);
    EXPECT_FALSE(split(areaCount).text.isEmpty());
    for (const char* number : {"'text'", "9223372036854775807"}) {
        ASSERT_TRUE(
            insert.exec(QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                       "res_resNum, res_cUniqueIdentifier, res_tuID, res_date, res_status, "
                                       "res_type) VALUES ('end', '7', %1, 1, 1, '2024-03-09T10:00:00.000Z', 1, 1)")
                            .arg(QLatin1String(number))));
        EXPECT_TRUE(split(areaCount).text.isEmpty()) << number;
        ASSERT_TRUE(insert.exec(QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart='end'")));
    }
    // Controller 2 of as many units as the most arms take (of three types), then of one more.
    const Factory::Statement count = filter.countStatement(Factory::SELECTION_CONTROLLER, QList<QVariant>(area) << 2,
                                                           false, QStringLiteral("res_resNum"), false);
    ASSERT_TRUE(insert.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(insert.prepare(QStringLiteral(
        "INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name) VALUES (2, :id, 'More')")));
    for (int unit = 2; unit <= TimeWindowChoice::kMostCountArms / 3; ++unit) {
        insert.bindValue(QStringLiteral(":id"), unit + 100);
        ASSERT_TRUE(insert.exec());
    }
    ASSERT_TRUE(insert.exec(QStringLiteral("COMMIT")));
    EXPECT_FALSE(split(count).text.isEmpty());
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, "
                                           "tUnint_name) VALUES (2, 99, 'One more')")));
    EXPECT_TRUE(split(count).text.isEmpty());
}

// A place's window of days walked on its units' and types' ranges of the index is read ahead arm by arm: each arm's
// first rows of a page in the walk's order, merged in that order, are the walk's first page (the statement's), from
// either end, of every result, of one day, of none; only the walk of the units listed is read ahead.
TEST_F(TimeWindowRows, APlacesWalkedWindowIsReadAheadArmByArm)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    const int page = 7;
    for (const QPair<QDate, QDate>& days :
         {qMakePair(QDate(2024, 2, 1), QDate(2024, 3, 10)), qMakePair(QDate(2024, 3, 10), QDate(2024, 3, 10)),
          qMakePair(QDate(2024, 4, 1), QDate(2024, 4, 2))}) {
        for (const bool ascending : {false, true}) {
            SCOPED_TRACE(days.first.toString(Qt::ISODate).toStdString() + (ascending ? ", ascending" : ""));
            Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, days.first, days.second);
            filter.setBatchDecrementsShown(false);
            const Factory::Statement built = filter.rowStatement(Factory::SELECTION_WORKING_AREA, area, false,
                                                                 QStringLiteral("res_resNum"), ascending);
            const QList<QPair<qlonglong, qlonglong>> units = fileUnits();
            const QString walked = Factory::placeDateWindowUnitsWalked(built.text, units);
            ASSERT_FALSE(walked.isEmpty());
            const TimeWindowChoice::CountParts ahead = TimeWindowChoice::rowsAhead(m_db, walked, built.text,
                                                                                   built.bindsByName(), page);
            ASSERT_FALSE(ahead.text.isEmpty());
            EXPECT_EQ(ahead.parts.size(), units.size() * 3);
            EXPECT_TRUE(
                TimeWindowChoice::rowsAhead(m_db, built.text, built.text, built.bindsByName(), page).text.isEmpty());
            // Each arm's first rows, then all of them in the walk's order.
            QList<QPair<qint64, qint64>> read;
            const QString rows = QStringLiteral("SELECT res_resNum, res_rowid")
                                 + ahead.text.mid(ahead.text.indexOf(QLatin1String(" FROM (")));
            for (const QMap<QString, QVariant>& part : ahead.parts) {
                Factory::Binds binds = built.binds();
                for (auto value = part.constBegin(); value != part.constEnd(); ++value)
                    binds.append(qMakePair(value.key(), value.value()));
                QSqlQuery query(m_db);
                ASSERT_TRUE(query.prepare(rows)) << query.lastError().text().toStdString();
                for (const auto& bind : binds)
                    query.bindValue(bind.first, bind.second);
                ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
                while (query.next())
                    read << qMakePair(query.value(0).toLongLong(), query.value(1).toLongLong());
            }
            std::sort(read.begin(), read.end());
            if (!ascending)
                std::reverse(read.begin(), read.end());
            QStringList merged;
            for (const auto& row : read.mid(0, page))
                merged << QString::number(row.second);
            const QStringList firstRowIds = rowsOf(
                QStringLiteral("SELECT res_rowid FROM (%1 LIMIT %2)").arg(built.text).arg(page), built.binds());
            EXPECT_EQ(merged, firstRowIds);
            EXPECT_EQ(firstRowIds, rowsOf(QStringLiteral("SELECT res_rowid FROM (%1 LIMIT %2)").arg(walked).arg(page),
                                          built.binds()));
        }
    }
}

// A walk given up once its arms are all read ahead goes again with each arm bounded where its first row of the window
// was found: every row of the plain statement in its order, from either end, an arm with a result without a number
// or with a number that is not whole walked unbounded, an arm without a row in the window left out; a result another
// connection commits meanwhile (before the number found first of its arm, going down) has the walk go again as it
// is written, that result in it.
TEST_F(TimeWindowRows, AWalkGivenUpOnceItsArmsAreReadAheadGoesOnFromEachArmsFirstRow)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    QSqlQuery insert(m_db);
    ASSERT_TRUE(insert.exec(QStringLiteral(
        "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, "
        "res_date, res_status, res_type) VALUES ('no number', '7', NULL, 1, 2, '2024-03-09T10:00:00.000Z', 1, 1), "
        "('a text', '7', 'x12', 2, 1, '2024-03-10T10:00:00.000Z', 1, 1), ('a real', '7', 2.5, 1, 1, "
        "'2024-03-09T11:00:00.000Z', 1, 2)")));
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    const QList<QPair<qlonglong, qlonglong>> units = fileUnits();
    for (const QPair<QDate, QDate>& days :
         {qMakePair(QDate(2024, 2, 1), QDate(2024, 3, 10)), qMakePair(QDate(2024, 3, 10), QDate(2024, 3, 10)),
          qMakePair(QDate(2024, 2, 29), QDate(2024, 2, 29))}) {
        for (const bool ascending : {false, true}) {
            for (const bool written : {false, true}) {
                SCOPED_TRACE(days.first.toString(Qt::ISODate).toStdString() + (ascending ? ", ascending" : "")
                             + (written ? ", a result written meanwhile" : ""));
                Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, days.first, days.second);
                filter.setBatchDecrementsShown(false);
                const Factory::Statement built = filter.rowStatement(Factory::SELECTION_WORKING_AREA, area, false,
                                                                     QStringLiteral("res_resNum"), ascending);
                const QString walked = Factory::placeDateWindowUnitsWalked(built.text, units);
                const TimeWindowChoice::CountParts arms = TimeWindowChoice::rowsAhead(m_db, walked, built.text,
                                                                                      built.bindsByName(), 3);
                ASSERT_FALSE(arms.text.isEmpty());
                QStringList read;
                QStringList ran;
                FirstRowsAhead ahead;
                const bool done = ahead.walk(m_db, arms, built.bindsByName(), {}, walked, [&](const QString& text) {
                    ran << text;
                    if (ran.size() == 1) {
                        // The walk given up once the reads are done (a file in memory walks too quickly): a
                        // statement of billions of steps stands for it, interrupted by them.
                        EXPECT_FALSE(QSqlQuery(m_db).exec(QLatin1String(kLongWalk)));
                        EXPECT_TRUE(ahead.ready()) << "the walk ended before the arms were read ahead";
                        if (written) {
                            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                                           m_name + QStringLiteral("-writer"));
                            other.setDatabaseName(m_path);
                            EXPECT_TRUE(other.open());
                            QSqlQuery write(other);
                            EXPECT_TRUE(write.exec(
                                QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                               "res_resNum, res_cUniqueIdentifier, res_tuID, res_date, "
                                               "res_status, res_type) VALUES ('meanwhile', '7', %1, 1, 1, "
                                               "'%2T10:30:00.000Z', 1, 1)")
                                    .arg(ascending ? -100 : 100000)
                                    .arg(days.second.toString(Qt::ISODate))))
                                << write.lastError().text().toStdString();
                            write.finish();
                            other.close();
                        }
                        return false;
                    }
                    read.clear();
                    QSqlQuery query(m_db);
                    if (!query.prepare(text))
                        return false;
                    for (const auto& bind : built.binds())
                        query.bindValue(bind.first, bind.second);
                    if (!query.exec())
                        return false;
                    while (query.next())
                        read << query.value(QStringLiteral("res_rowid")).toString();
                    return true;
                });
                if (written)
                    QSqlDatabase::removeDatabase(m_name + QStringLiteral("-writer"));
                ASSERT_TRUE(done);
                EXPECT_EQ(ahead.walkedBounded(), !written);
                ASSERT_GE(ran.size(), 2);
                EXPECT_NE(ran.at(1), walked);
                EXPECT_EQ(ran.last() == walked, written);
                EXPECT_EQ(read, rowsOf(QStringLiteral("SELECT res_rowid FROM (%1)").arg(built.text), built.binds()));
                if (written) {
                    ASSERT_TRUE(
                        insert.exec(QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart='meanwhile'")));
                }
            }
        }
    }
}

// A walk that fails on its own or is cancelled once its arms are read ahead is not run again, bounded or not: only a
// walk given up for the reads is, so that a cancel in that short time is heard at once.
TEST_F(TimeWindowRows, AWalkThatFailsOnItsOwnOnceItsArmsAreReadAheadIsNotRunAgain)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    const QList<QPair<qlonglong, qlonglong>> units = fileUnits();
    Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 2, 1), QDate(2024, 3, 10));
    filter.setBatchDecrementsShown(false);
    const Factory::Statement built = filter.rowStatement(Factory::SELECTION_WORKING_AREA, area, false,
                                                         QStringLiteral("res_resNum"), false);
    const QString walked = Factory::placeDateWindowUnitsWalked(built.text, units);
    const TimeWindowChoice::CountParts arms = TimeWindowChoice::rowsAhead(m_db, walked, built.text, built.bindsByName(),
                                                                          3);
    ASSERT_FALSE(arms.text.isEmpty());
    const struct {
        const char* name;
        // The first run given up for the reads (else it fails on its own once they are done).
        bool givenUp;
        int runs;
    } cases[] = {{"given up for the reads", true, 2}, {"cancelled once the arms are read", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> cancelled{false};
        QStringList ran;
        FirstRowsAhead ahead;
        const bool done = ahead.walk(
            m_db, arms, built.bindsByName(), [&cancelled] { return cancelled.load(); }, walked,
            [&](const QString& text) {
                ran << text;
                if (ran.size() > 1)
                    return !cancelled;
                if (c.givenUp) {
                    EXPECT_FALSE(QSqlQuery(m_db).exec(QLatin1String(kLongWalk)));
                } else {
                    for (int look = 0; look < 60000 && !ahead.ready(); ++look)
                        QThread::msleep(1);
                    cancelled = true;
                }
                EXPECT_TRUE(ahead.ready());
                return false;
            });
        EXPECT_EQ(done, c.givenUp);
        EXPECT_EQ(ran.size(), c.runs);
        EXPECT_EQ(ahead.walkedBounded(), c.givenUp);
    }
}

// A walk's arms are read ahead only where the walk has not stepped to its first row within the wait: a walk stopped
// before opens no connection; one stopped after the reads began interrupts them, each on a connection of its own, in
// the middle of arms that would not end by themselves.
TEST_F(TimeWindowRows, AWalksArmsAreReadAheadOnlyWhileItTakesLong)
{
    TimeWindowChoice::CountParts endless;
    endless.text = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE :endless) "
                                  "SELECT COUNT(*) FROM n");
    for (int part = 0; part < 3; ++part)
        endless.parts.append({{QStringLiteral(":endless"), 1}});
    {
        FirstRowsAhead ahead;
        ahead.start(m_path, endless, {}, {}, std::chrono::hours(1));
        ahead.stop();
        EXPECT_FALSE(ahead.began());
        EXPECT_EQ(ahead.opened(), 0);
    }
    FirstRowsAhead ahead;
    ahead.start(m_path, endless, {}, {}, std::chrono::milliseconds(0));
    for (int look = 0; look < 60000 && !ahead.began(); ++look)
        QThread::msleep(1);
    ASSERT_TRUE(ahead.began());
    ahead.stop();
    EXPECT_EQ(ahead.opened(), 3);
}

// A factory's, line's or area's window of days in the order of the numbers and its count, read on its controllers'
// date index: the controllers lead, each one's results of the window a range of the index (a status beside the window
// made the planner scan the whole index), the rows of the plain statement in its order from either end, its count.
TEST_F(TimeWindowRows, APlacesWindowOfDaysIsReadOnItsControllersDates)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    for (const QPair<QDate, QDate>& days :
         {qMakePair(QDate(2024, 3, 9), QDate(2024, 3, 9)), qMakePair(QDate(2024, 2, 29), QDate(2024, 3, 10)),
          qMakePair(QDate(2024, 3, 10), QDate(2024, 3, 9))}) {
        // The place's results in the window against those before and after it (its controllers are the file's).
        const auto placeResults = [&](const char* controllers, const char* condition) {
            return rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier IN (%1) AND ")
                                  .arg(QLatin1String(controllers))
                              + QString::fromLatin1(condition).arg(days.first.toString(Qt::ISODate),
                                                                   days.second.toString(Qt::ISODate)),
                          {})
                .value(0)
                .toLongLong();
        };
        const auto wideFor = [&](const char* controllers) {
            const qint64 inside = placeResults(controllers, "date(res_date) BETWEEN '%1' AND '%2'");
            return inside > TimeWindowChoice::bound(
                       rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong(), 50)
                   && placeResults(controllers, "(date(res_date)<'%1' OR date(res_date)>'%2')") <= 4 * inside;
        };
        const bool wide = wideFor("1, 2");
        // A controller's count the same way (its rows on the planner's own road).
        {
            const Factory::Statement count = windowFactory(PROFILE_COL_RESULT_DATE, days.first, days.second)
                                                 .countStatement(Factory::SELECTION_CONTROLLER,
                                                                 QList<QVariant>(area) << 1, false,
                                                                 QStringLiteral("res_resNum"), false);
            const QString unitsCounted = Factory::placeDateWindowUnitsCounted(count.text);
            ASSERT_FALSE(unitsCounted.isEmpty()) << count.text.toStdString();
            EXPECT_EQ(TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 50),
                      wideFor("1") ? unitsCounted : count.text);
            EXPECT_EQ(rowsOf(unitsCounted, count.binds()), rowsOf(count.text, count.binds()));
        }
        for (const bool status : {false, true}) {
            Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, days.first, days.second);
            if (status)
                filter.addFilter(PROFILE_COL_RESULT_STATUS, FilterStatusMenu::createFilter(1));
            for (int kind :
                 {Factory::SELECTION_FACTORY, Factory::SELECTION_ASSEMBLY_LINE, Factory::SELECTION_WORKING_AREA}) {
                SCOPED_TRACE(days.first.toString(Qt::ISODate).toStdString() + ", kind " + std::to_string(kind)
                             + (status ? ", a status" : ""));
                const QList<QVariant> place = area.mid(0, kind + 1);
                for (bool ascending : {false, true}) {
                    const Factory::Statement built = filter.rowStatement(kind, place, false,
                                                                         QStringLiteral("res_resNum"), ascending);
                    const Factory::Statement count = filter.countStatement(kind, place, false,
                                                                           QStringLiteral("res_resNum"), ascending);
                    for (const Factory::Statement* statement : {&built, &count}) {
                        const QString searched = Factory::placeDateWindowSearched(statement->text);
                        ASSERT_FALSE(searched.isEmpty()) << statement->text.toStdString();
                        // The count of a window that holds more than the bound and a fifth of the place's results:
                        // each unit's results on the index that holds their days, the window tested on it alone.
                        const QString unitsCounted = Factory::placeDateWindowUnitsCounted(statement->text);
                        ASSERT_EQ(unitsCounted.isEmpty(), statement == &built);
                        // The rows of a window that holds more than the bound and no fewer than are newer: walked.
                        EXPECT_EQ(TimeWindowChoice::statementFor(m_db, statement->text, statement->bindsByName(), 50),
                                  statement == &count
                                      ? (wide ? unitsCounted : searched)
                                      : walkedFromItsEnd(
                                          built, false,
                                          TimeWindowChoice::bound(rowsOf(QStringLiteral("SELECT MAX(rowid) FROM "
                                                                                        "Result_table"),
                                                                         {})
                                                                      .value(0)
                                                                      .toLongLong(),
                                                                  50),
                                          searched));
                        if (statement == &count) {
                            EXPECT_EQ(rowsOf(unitsCounted, count.binds()), rowsOf(count.text, count.binds()));
                            EXPECT_TRUE(rowsOf(unitsCounted, count.binds(), true)
                                            .join(QStringLiteral("; "))
                                            .contains(QLatin1String("USING COVERING INDEX IDX_RESULT_VIEW_COUNT")));
                        }
                        const QString plan = rowsOf(searched, statement->binds(), true).join(QStringLiteral("; "));
                        EXPECT_TRUE(plan.startsWith(QLatin1String("SCAN Controllers_table; SEARCH Result_table USING "
                                                                  "INDEX IDX_RESULT_CTRL_DATE (res_cUniqueIdentifier=? "
                                                                  "AND <expr>>? AND <expr><?)")))
                            << plan.toStdString();
                        EXPECT_EQ(rowsOf(withRowId(searched), statement->binds()),
                                  rowsOf(withRowId(statement->text), statement->binds()));
                    }
                    const QString searched = Factory::placeDateWindowSearched(built.text);
                    EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(searched)), built.binds()),
                              rowsOf(withRowId(Factory::reversedRowStatement(built.text)), built.binds()));
                    if (days.first <= days.second) {
                        EXPECT_GE(rowsOf(built.text, built.binds()).size(), 100);
                    }
                }
            }
        }
    }
}

// A factory's, area's or controller's window of days holding about as many of its results as lie beyond it at the
// end read first (the file's days those of the window and the day after it): its first rows and its last ones walked
// from that end on each unit's and type's range of IDX_RESULT_VIEW_COUNT, the window tested on the index, merged (no
// sort of the window's results before the first row); going up, its first rows (no result older than the window)
// walked along the order of the numbers on each controller's own index, as a newest day going down; the rows of the
// statement as built, in its order, with a status beside the window too and in both orders. A window past the file's
// days is not walked (it would read every result).
TEST_F(TimeWindowRows, APlacesWindowOfDaysIsWalkedOnItsUnitsNumbersFromEitherEnd)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    QSqlQuery change(m_db);
    ASSERT_TRUE(change.exec(QStringLiteral("DELETE FROM Result_table WHERE date(res_date) NOT BETWEEN '2024-03-09' "
                                           "AND '2024-03-10'")));
    const QList<QVariant> controller{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1};
    for (const bool status : {false, true}) {
        Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 9));
        if (status)
            filter.addFilter(PROFILE_COL_RESULT_STATUS, FilterStatusMenu::createFilter(1));
        for (const int kind :
             {Factory::SELECTION_FACTORY, Factory::SELECTION_WORKING_AREA, Factory::SELECTION_CONTROLLER}) {
            for (const bool ascending : {false, true}) {
                SCOPED_TRACE(std::string("kind ") + std::to_string(kind) + (ascending ? ", ascending" : "")
                             + (status ? ", a status" : ""));
                const Factory::Statement built = filter.rowStatement(kind, controller.mid(0, kind + 1), false,
                                                                     QStringLiteral("res_resNum"), ascending);
                TimeWindowChoice::Known known;
                const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, built.bindsByName(), 10,
                                                                              &known);
                const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 10,
                                                                      forward, 0, &known);
                // The newer day beyond the window read first going down and last going up; none before it.
                for (const QString* road : {&forward, &end}) {
                    const QString plan = rowsOf(*road, built.binds(), true).join(QStringLiteral("; "));
                    const bool along = ascending && road == &forward;
                    EXPECT_TRUE(plan.contains(
                        along ? QLatin1String(
                            "SEARCH Result_table USING INDEX IDX_RESULT_CTRL_NUM (res_cUniqueIdentifier=?)")
                              : QLatin1String("SEARCH Result_table USING INDEX IDX_RESULT_VIEW_COUNT "
                                              "(res_cUniqueIdentifier=? AND res_tuID=? AND res_type=?)")))
                        << plan.toStdString();
                    EXPECT_FALSE(plan.contains(QLatin1String("USE TEMP B-TREE FOR ORDER BY"))) << plan.toStdString();
                }
                const QStringList rows = rowsOf(withRowId(built.text), built.binds());
                EXPECT_GE(rows.size(), status ? 100 : 300);
                EXPECT_EQ(rowsOf(withRowId(forward), built.binds()), rows);
                QStringList reversed = rowsOf(withRowId(Factory::reversedRowStatement(end)), built.binds());
                std::reverse(reversed.begin(), reversed.end());
                EXPECT_EQ(reversed, rows);
            }
        }
        const Factory past = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 4, 1), QDate(2024, 4, 30));
        const Factory::Statement empty = past.rowStatement(Factory::SELECTION_WORKING_AREA, controller.mid(0, 3), false,
                                                           QStringLiteral("res_resNum"), false);
        EXPECT_FALSE(TimeWindowChoice::statementFor(m_db, empty.text, empty.bindsByName(), 10)
                         .contains(QLatin1String("IDX_RESULT_VIEW_COUNT")));
    }
}

// A factory's wide window of days oldest first, its results beyond the window counted controller by controller: the
// first page is walked on its units' numbers only where what lies beyond it is within the rounds' limits as the
// place's own count finds it (a thousand results: the bound 100, its first round 400, the next 1600), whichever
// controller holds them, with controllers of no results beside them (2, 64 of them, and 65, counted as one place).
TEST_F(TimeWindowRows, APlacesWideWindowIsWalkedAsItsWholeCountOfWhatLiesBeyondTells)
{
    QSqlQuery change(m_db);
    ASSERT_TRUE(change.exec(QStringLiteral("DELETE FROM Result_table")));
    ASSERT_TRUE(change.exec(QLatin1String(kSecondController)));
    ASSERT_TRUE(change.exec(QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, "
                                           "tUnint_name) VALUES (2, 1, 'Unit')")));
    ASSERT_TRUE(change.exec(QStringLiteral(
        "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
        "ctrl_name, ctrl_type, ctrl_isWorkgroup) VALUES (9, 'Other', 'Line 1', 'Area 1', 'Ctrl 9', 2, 0)")));
    const Factory::Statement built = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 1), QDate(2024, 3, 10))
                                         .rowStatement(Factory::SELECTION_FACTORY, {QStringLiteral("Factory")}, false,
                                                       QStringLiteral("res_resNum"), true);
    const QString walked = Factory::placeDateWindowUnitsWalked(built.text, {{1, 1}, {2, 1}});
    ASSERT_FALSE(walked.isEmpty());
    struct Case {
        const char* name;
        int firstBeyond, secondBeyond, firstInside, secondInside;
        bool walked;
    };
    for (const Case& c : {
             Case{"the first holds few beyond it", 5, 935, 30, 30, false},
             Case{"the second holds few beyond it", 935, 5, 30, 30, false},
             Case{"the first round's limit, the window a quarter of it", 200, 200, 50, 50, true},
             Case{"one past the first round's limit", 200, 201, 50, 50, false},
             Case{"a second round, the window short of a quarter", 5, 595, 70, 70, false},
             Case{"a second round, the window a quarter", 5, 595, 75, 75, true},
         }) {
        for (const int empty : {0, 62, 63}) {
            SCOPED_TRACE(std::string(c.name) + ", controllers of no results: " + std::to_string(empty));
            ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
            ASSERT_TRUE(change.exec(QStringLiteral("DELETE FROM Result_table")));
            ASSERT_TRUE(change.exec(QStringLiteral("DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier>=10")));
            ASSERT_TRUE(change.exec(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i+1 FROM n WHERE i<%1) INSERT INTO "
                    "Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
                    "ctrl_name, ctrl_type, ctrl_isWorkgroup) SELECT i, 'Factory', 'Line 1', 'Area 1', 'Ctrl ' || i, "
                    "2, 0 FROM n WHERE %2")
                    .arg(10 + empty - 1)
                    .arg(empty > 0 ? 1 : 0)));
            // The results of each controller beyond the window (its first one on the file's first day), then in it,
            // the rest of the thousand another factory's in it (its last on the window's and the file's last day).
            const int a = c.firstBeyond, b = a + c.secondBeyond, d = b + c.firstInside, e = d + c.secondInside;
            ASSERT_TRUE(change.exec(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1000) INSERT INTO "
                    "Result_table (rowid, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                    "res_tuID, res_date, res_status, res_type) SELECT i, i, '7', i, CASE WHEN i<=%1 OR (i>%2 AND "
                    "i<=%3) THEN 1 WHEN i<=%4 THEN 2 ELSE 9 END, 1, CASE WHEN i IN (1, %1+1) THEN "
                    "'2024-02-15T08:00:00.000Z' WHEN i<=%2 THEN '2024-02-20T08:00:00.000Z' WHEN i<1000 THEN "
                    "'2024-03-05T08:00:00.000Z' ELSE '2024-03-10T08:00:00.000Z' END, 1, 1 FROM n")
                    .arg(a)
                    .arg(b)
                    .arg(d)
                    .arg(e)))
                << change.lastError().text().toStdString();
            ASSERT_TRUE(change.exec(QStringLiteral("COMMIT")));
            EXPECT_EQ(TimeWindowChoice::statementFor(m_db, built.text, built.bindsByName(), 10) == walked, c.walked);
        }
    }
}

// A place's last rows of a window of days take the road its list's opening chose for that end while the file is as it
// was then or holds only a few results appended since, through the list's connection or committed by another (its
// choice reads no result again but the two ends of the row ids); after more of them, a result of a new day, a deletion
// at either end of the row ids (an archive, the newest deleted and its row id given again, a purge), and under a time
// of day (the rows read weigh on that road), the road is chosen anew. Either way its rows are the last ones of the
// statement read whole, those written since among them.
TEST_F(TimeWindowRows, APlacesLastRowsTakeTheRoadOfTheOpeningWhileTheFileIsUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    // Results numbered below every other one: the first of the list's last rows (the order of the numbers, down).
    const QString added = QStringLiteral(
        "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
        "res_tuID, res_date, res_status, res_type) WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < %2) SELECT 'added-' || i, '7', -i, 1, 1, '%3', 1, 1 FROM n");
    const QString inWindow = QStringLiteral("2024-03-09T10:00:00.000Z");
    const qint64 share = TimeWindowChoice::bound(
                             rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong(),
                             10)
                         / TimeWindowChoice::kAppendedShare;
    ASSERT_GE(share, 3);
    const struct {
        const char* name;
        bool anotherConnection;
        // Deleted before the list's opening (through its connection), after it.
        const char* deletedBefore;
        const char* deleted;
        qint64 appended;
        bool newDay;
        bool timeOfDay;
        bool chosenAnew;
    } cases[] = {{"unchanged", false, nullptr, nullptr, 0, false, false, false},
                 {"a few written through the list's connection", false, nullptr, nullptr, 2, false, false, false},
                 {"a few committed by another connection", true, nullptr, nullptr, 2, false, false, false},
                 {"more than a share committed", true, nullptr, nullptr, 2 * share + 1, false, false, true},
                 {"a result of a new day", true, "date(res_date)>'2024-12-31'", nullptr, 1, true, false, true},
                 {"under a time of day", false, nullptr, nullptr, 0, false, true, true},
                 {"the oldest result archived", true, nullptr, "rowid=(SELECT MIN(rowid) FROM Result_table)", 0, false,
                  false, true},
                 {"the newest result deleted, its row id given again", false, nullptr,
                  "rowid=(SELECT MAX(rowid) FROM Result_table)", 1, false, false, true},
                 {"purged, then a few written", true, nullptr, "1", 3, false, false, true}};
    qint64 written = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> windows;
        windows[PROFILE_COL_RESULT_DATE].value = QVariantList{QDate(2024, 3, 9), QDate(2024, 3, 10)};
        if (c.timeOfDay)
            windows[PROFILE_COL_RESULT_TIME].value = QVariantList{QTime(8, 0, 0), QTime(20, 0, 0)};
        Factory filter;
        const QMap<Enum_ProfileColumn, Filter> filters = makeFilters(windows);
        for (auto it = filters.constBegin(); it != filters.constEnd(); ++it)
            filter.addFilter(it.key(), it.value());
        const Factory::Statement built = filter.rowStatement(Factory::SELECTION_WORKING_AREA, area, false,
                                                             QStringLiteral("res_resNum"), false);
        ASSERT_FALSE(Factory::controllersDateWindowLed(built.text).isEmpty());
        if (c.deletedBefore) {
            ASSERT_TRUE(QSqlQuery(m_db).exec(QStringLiteral("DELETE FROM Result_table WHERE %1").arg(c.deletedBefore)));
        }
        TimeWindowChoice::Known known;
        const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, built.bindsByName(), 10,
                                                                      &known);
        const QString opening = TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 10, forward, 0,
                                                                  &known);
        QStringList changes;
        if (c.deleted)
            changes << QStringLiteral("DELETE FROM Result_table WHERE %1").arg(QLatin1String(c.deleted));
        if (c.appended > 0)
            changes << added.arg(written + 1)
                           .arg(written + c.appended)
                           .arg(c.newDay ? QStringLiteral("2030-01-01T10:00:00.000Z") : inWindow);
        written += c.appended;
        if (c.anotherConnection) {
            const QString name = m_name + QStringLiteral("-writer");
            {
                QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                writer.setDatabaseName(m_path);
                ASSERT_TRUE(writer.open());
                for (const QString& change : changes)
                    ASSERT_TRUE(QSqlQuery(writer).exec(change)) << change.toStdString();
                writer.close();
            }
            QSqlDatabase::removeDatabase(name);
        } else {
            for (const QString& change : changes)
                ASSERT_TRUE(QSqlQuery(m_db).exec(change)) << change.toStdString();
        }
        QStringList ran;
        sqlite3* connection = traced(&ran);
        const QString click = TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 10, forward, 3,
                                                                &known);
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        // The results read but for the ends of the row ids.
        const bool resultsRead = std::any_of(ran.cbegin(), ran.cend(), [](const QString& text) {
            return text.contains(QLatin1String("Result_table")) && text != Factory::resultEnds();
        });
        EXPECT_EQ(resultsRead, c.chosenAnew) << ran.join(QLatin1Char('\n')).toStdString();
        if (!c.chosenAnew) {
            EXPECT_EQ(click, opening);
        }
        QStringList whole = rowsOf(withRowId(built.text), built.binds());
        ASSERT_GE(whole.size(), 3);
        std::reverse(whole.begin(), whole.end());
        EXPECT_EQ(rowsOf(withRowId(Factory::reversedRowStatement(click)) + QStringLiteral(" LIMIT 3"), built.binds()),
                  whole.mid(0, 3));
        if (c.appended > 0 && !c.newDay) {
            EXPECT_EQ(whole.value(0), QStringLiteral("added-%1").arg(written));
        }
    }
}

// A spindle's or a tool's window of days searched among its unit's results finds each result's tool rows on the
// spindle's index by its number where the spindle's units number their results apart (the key's index has each at a
// random place of a large file), by its key where a busy spindle's newest number has the tool rows of several units;
// the same rows in the same order either way, its count too.
TEST_F(TimeWindowRows, AUnitsSearchedWindowFindsItsToolRowsOnTheSpindlesIndexUnlessItsNumbersAreShared)
{
    ASSERT_NO_FATAL_FAILURE(addToolRowsOfOwnUnits());
    const Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 10));
    for (const bool shared : {false, true}) {
        QSqlQuery change(m_db);
        ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
        // Three more tool rows of the spindle's newest number, of results of another unit stored under its own.
        if (shared) {
            ASSERT_TRUE(change.exec(QStringLiteral(
                "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                "res_tuID, res_date, res_status, res_type) SELECT 'shared-' || n, '7', (SELECT MAX(tools_resNum) FROM "
                "Tools_table WHERE tools_cUniqueIdentifier=1 AND tools_tuID=1 AND tools_spindleID=1), 1, 1, "
                "'2024-03-10T12:00:00.000Z', 1, 1 FROM (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3)")));
            ASSERT_TRUE(change.exec(toolRowsOfResults("1, 1, 1, 'A'", " WHERE res_GUIDFirstPart LIKE 'shared-%'")));
        }
        for (const auto& selected : spindleAndTools()) {
            SCOPED_TRACE(std::string(shared ? "shared numbers, " : "") + "kind " + std::to_string(selected.first));
            const Factory::Statement rows = filter.rowStatement(selected.first, selected.second, false,
                                                                QStringLiteral("res_resNum"), false);
            const QString onSpindle = Factory::dateWindowOwnUnitSearchedOnSpindle(rows.text);
            ASSERT_FALSE(onSpindle.isEmpty()) << rows.text.toStdString();
            TimeWindowChoice::Known known;
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, rows.text, rows.bindsByName(), 50,
                                                                          &known);
            if (forward == onSpindle || forward == Factory::dateWindowOwnUnitSearched(rows.text)) {
                EXPECT_EQ(forward == onSpindle, !shared);
                const QString plan = rowsOf(forward, rows.binds(), true).join(QStringLiteral("; "));
                EXPECT_EQ(plan.contains(QLatin1String("SEARCH Tools_table USING INDEX IDX_TOOLS_SPINDLE_NUM")), !shared)
                    << plan.toStdString();
            }
            EXPECT_EQ(rowsOf(withRowId(onSpindle), rows.binds()), rowsOf(withRowId(rows.text), rows.binds()));
            const Factory::Statement count = filter.countStatement(selected.first, selected.second, false,
                                                                   QStringLiteral("res_resNum"), false);
            const QString countOnSpindle = Factory::dateWindowOwnUnitSearchedOnSpindle(count.text);
            if (!countOnSpindle.isEmpty()) {
                EXPECT_EQ(rowsOf(countOnSpindle, count.binds()), rowsOf(count.text, count.binds()));
            }
        }
        ASSERT_TRUE(change.exec(QStringLiteral("ROLLBACK")));
    }
}

// The count of a place's window of days weighs its units' counts on its results in, before and after the window, in
// rounds of growing limits: no round counts again what a round before counted (but for the controller at which it
// reached its limit), on nine controllers of one area (at the edges of the identifiers too), for a window that
// takes the units' counts after two rounds and one that does not; the same road as a count of the file gives.
// Counted on the connection itself within a transaction of it; otherwise all but the first count on connections of
// their own (the same road, the connection reading no more than the first count's limit), which the caller's cancel
// stops: the road then as for a count that fails.
TEST_F(TimeWindowRows, APlacesCountOfAWideWindowCountsNoResultTwice)
{
    QSqlQuery change(m_db);
    ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
    const QList<qlonglong> controllers{std::numeric_limits<qlonglong>::min(), 2, 3, 4, 5, 6, 7,
                                       std::numeric_limits<qlonglong>::max()};
    for (const qlonglong controller : controllers) {
        ASSERT_TRUE(
            change.exec(QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, "
                                       "ctrl_assemblyLine, ctrl_workingArea, ctrl_name, ctrl_type, "
                                       "ctrl_isWorkgroup) VALUES (%1, 'Factory', 'Line 1', 'Area 1', 'C', 2, 0)")
                            .arg(controller)));
        ASSERT_TRUE(change.exec(QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, "
                                               "tUnint_ID, tUnint_name) VALUES (%1, 1, 'Unit')")
                                    .arg(controller)));
    }
    // Twenty days of June 2023, a thousand results a day, of the controllers in turn (the first one's are the
    // fixture's, of 2024 and the odd dates).
    ASSERT_TRUE(change.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) INSERT INTO Result_table "
        "(res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, res_date, res_status, "
        "res_type) SELECT 'june-' || i, '7', i, CASE i % 8 WHEN 0 THEN -9223372036854775808 WHEN 7 THEN "
        "9223372036854775807 ELSE 1 + i % 8 END, 1, strftime('%Y-%m-%dT%H:%M:%S.000Z', '2023-06-01', '+' || (i / "
        "1000) || ' days', '+' || ((i % 1000) * 60) || ' seconds'), 1, 1 FROM n")))
        << change.lastError().text().toStdString();
    ASSERT_TRUE(change.exec(QStringLiteral("COMMIT")));
    const qint64 results = rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong();
    // At one row a page the first round counts to ten bounds.
    const qint64 most = TimeWindowChoice::bound(results, 1);
    // A connection of its own for each bound left to a count's limit (a small file's counts at once), for this test.
    TimeWindowChoice::setCountedPerConnection(most);
    struct Reset {
        ~Reset() { TimeWindowChoice::setCountedPerConnection(TimeWindowChoice::kCountedPerConnection); }
    } reset;
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    for (const QPair<QDate, QDate>& days :
         {qMakePair(QDate(2023, 6, 7), QDate(2023, 6, 8)), qMakePair(QDate(2023, 6, 1), QDate(2023, 6, 10))}) {
        SCOPED_TRACE(days.first.toString(Qt::ISODate).toStdString());
        const auto placeResults = [&](const char* condition) {
            return rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE ")
                              + QString::fromLatin1(condition)
                                    .replace(QLatin1String("%1"), days.first.toString(Qt::ISODate))
                                    .replace(QLatin1String("%2"), days.second.toString(Qt::ISODate)),
                          {})
                .value(0)
                .toLongLong();
        };
        const qint64 inside = placeResults("date(res_date) BETWEEN '%1' AND '%2'");
        const qint64 before = placeResults("date(res_date)<'%1'");
        const qint64 after = placeResults("date(res_date)>'%2'");
        // Two rounds at least: the first one's limits reached.
        ASSERT_GT(inside, 10 * most);
        ASSERT_GT(before + after, 40 * most);
        // What the last round reads, the limits of its counts as in the rounds before.
        qint64 lastRound = 0;
        bool wide = false;
        for (qint64 limit = 10 * most;; limit *= 4) {
            const qint64 in = std::min(inside, limit);
            const qint64 older = std::min(before, 4 * in + 1);
            const qint64 newer = older <= 4 * in ? std::min(after, 4 * in - older + 1) : 0;
            lastRound = in + older + newer;
            wide = older <= 4 * in && older + newer <= 4 * in;
            if (wide || in < limit || limit >= results)
                break;
        }
        for (int kind : {Factory::SELECTION_FACTORY, Factory::SELECTION_WORKING_AREA}) {
            SCOPED_TRACE(kind);
            const Factory::Statement count = windowFactory(PROFILE_COL_RESULT_DATE, days.first, days.second)
                                                 .countStatement(kind, area.mid(0, kind + 1), false,
                                                                 QStringLiteral("res_resNum"), false);
            for (const bool held : {true, false}) {
                SCOPED_TRACE(held ? "in a transaction" : "at once");
                QStringList ran;
                sqlite3* connection = nullptr;
                ASSERT_TRUE(!held || change.exec(QStringLiteral("BEGIN")));
                ASSERT_NO_FATAL_FAILURE(connection = traced(&ran, true));
                const QString chosen = TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 1);
                sqlite3_trace_v2(connection, 0, nullptr, nullptr);
                EXPECT_EQ(chosen, wide ? Factory::placeDateWindowUnitsCounted(count.text)
                                       : Factory::placeDateWindowSearched(count.text));
                EXPECT_EQ(rowsOf(chosen, count.binds()), rowsOf(count.text, count.binds()));
                // The results its counts read: what each of them counted.
                qint64 read = 0;
                for (const QString& statement : ran)
                    if (statement.contains(QLatin1String("INDEXED BY IDX_RESULT_CTRL_DATE"))
                        && statement.startsWith(QLatin1String("SELECT COUNT(*) FROM (SELECT 1 ")))
                        read += rowsOf(statement, {}).value(0).toLongLong();
                ASSERT_TRUE(!held || change.exec(QStringLiteral("COMMIT")));
                if (!held) {
                    EXPECT_LE(read, 10 * most);
                    continue;
                }
                // Of nine controllers, a round counts again about a ninth of what the one before read.
                EXPECT_GE(read, lastRound);
                EXPECT_LE(read, lastRound + lastRound / 4) << lastRound << " read by the last round";
            }
            std::atomic<int> asked{0};
            EXPECT_EQ(TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 1, nullptr,
                                                     [&asked] {
                                                         ++asked;
                                                         return true;
                                                     }),
                      Factory::placeDateWindowSearched(count.text));
            EXPECT_GT(asked, 0);
        }
    }
    // Windows of every length through the file's days, at their edges and past them too: the same road at once as on
    // the connection alone (each side's days cut into slices that together hold all of them, the odd dates too).
    QSet<QString> roads;
    const QList<QVariant> factory = area.mid(0, 1);
    for (const QDate& first : {QDate(2023, 5, 31), QDate(2023, 6, 1), QDate(2023, 6, 4), QDate(2023, 6, 12)})
        for (const int days : {0, 1, 3, 6, 9, 19, 400}) {
            const QDate last = first.addDays(days);
            SCOPED_TRACE(first.toString(Qt::ISODate).toStdString() + " to " + last.toString(Qt::ISODate).toStdString());
            const Factory::Statement count = windowFactory(PROFILE_COL_RESULT_DATE, first, last)
                                                 .countStatement(Factory::SELECTION_FACTORY, factory, false,
                                                                 QStringLiteral("res_resNum"), false);
            const QString atOnce = TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 1);
            ASSERT_TRUE(change.exec(QStringLiteral("BEGIN")));
            EXPECT_EQ(atOnce, TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 1));
            ASSERT_TRUE(change.exec(QStringLiteral("COMMIT")));
            roads << atOnce;
        }
    // Both roads among them.
    EXPECT_GE(roads.size(), 2);
}

// The last rows of a time of day of the results form, read from the list's end: its search reads the window's
// results at random places, its walk from the end finds a short last page after a few rows of the index per row;
// a result read at random weighed as eight read in order, the window is searched for a long last page only, the
// walk (a place's merged) taken for a short one, and neither sorts. A spindle's rows are read on the search alone.
TEST_F(TimeWindowRows, AShortLastPageOfARareTimeOfDayIsWalkedToFromTheEnd)
{
    const qint64 results = rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong();
    const qint64 window
        = rowsOf(QStringLiteral(
                     "SELECT COUNT(*) FROM Result_table WHERE time(res_date) BETWEEN '03:00:00' AND '03:00:59'"),
                 {})
              .value(0)
              .toLongLong();
    const Factory filter = timeFactory(QTime(3, 0, 0), QTime(3, 0, 59));
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    struct Read {
        int rows;
        bool searched;
    };
    // The bound of a search from the end: the root of the rows times an eighth of the file's results.
    const std::vector<Read> reads = {{1, window <= TimeWindowChoice::bound(results / 8, 1)},
                                     {50, window <= TimeWindowChoice::bound(results / 8, 50)}};
    ASSERT_FALSE(reads[0].searched) << window << " results of the window";
    ASSERT_TRUE(reads[1].searched) << window << " results of the window";
    for (int kind : {Factory::SELECTION_FACTORY, Factory::SELECTION_UNIT, Factory::SELECTION_SPINDLE}) {
        for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
            SCOPED_TRACE(std::to_string(kind) + sort);
            const Factory::Statement built = filter.rowStatement(
                kind, spindle.mid(0, kind == Factory::SELECTION_FACTORY ? 1 : kind + 1), false, QLatin1String(sort),
                false);
            const QString searched = Factory::timeWindowSearched(built.text);
            const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, built.bindsByName(), 50);
            ASSERT_EQ(forward, searched);
            for (const Read& read : reads) {
                const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 50,
                                                                      forward, read.rows);
                const bool walked = !read.searched && kind != Factory::SELECTION_SPINDLE;
                const QString merged = kind == Factory::SELECTION_FACTORY ? Factory::placeMerged(built.text, {1})
                                                                          : QString();
                EXPECT_EQ(end, !walked ? searched : (merged.isEmpty() ? built.text : merged)) << read.rows << " rows";
                const QString plan = rowsOf(Factory::reversedRowStatement(end)
                                                + QStringLiteral(" LIMIT %1").arg(read.rows),
                                            built.binds(), true)
                                         .join(QStringLiteral("; "));
                EXPECT_EQ(plan.contains(QLatin1String("IDX_RESULT_TIME")), !walked) << plan.toStdString();
                if (walked) {
                    EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << plan.toStdString();
                }
                QStringList last = rowsOf(withRowId(Factory::reversedRowStatement(end))
                                              + QStringLiteral(" LIMIT %1").arg(read.rows),
                                          built.binds());
                QStringList expected = rowsOf(withRowId(built.text), built.binds()).mid(0);
                std::reverse(expected.begin(), expected.end());
                EXPECT_EQ(last, expected.mid(0, read.rows));
            }
        }
    }
}

// A place's last rows under a rare time of day, read from the list's end, where the window's results stand at one
// time of each day: the merge of its controllers' walks reads past the page to each controller's next result of
// the window, a day away. The walk of the file's number index is taken where the page stands in the window's first
// day at that end, the search where the page spans days and the search costs less than the merge, the merge where
// the walk meets the other places' results first (an area whose numbers are above theirs); the rows of the plain
// statement from that end on each road.
TEST_F(TimeWindowRows, APlacesLastRowsOfARareTimeOfDayWeighTheMergeAgainstTheWalkAndTheSearch)
{
    QSqlQuery change(m_db);
    // Six controllers, four of them in Area 1, a result every ten seconds of ten days from 02:59 on, of the
    // controllers in turn, numbered in that order.
    const QStringList statements{
        QStringLiteral("DELETE FROM Result_table"),
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                       "ctrl_workingArea, ctrl_name, ctrl_type, ctrl_isWorkgroup) VALUES (2, 'Factory', 'Line 1', "
                       "'Area 1', 'C', 2, 0), (3, 'Factory', 'Line 1', 'Area 1', 'C', 2, 0), (4, 'Factory', 'Line 1', "
                       "'Area 1', 'C', 2, 0), (5, 'Factory', 'Line 1', 'Area 2', 'C', 2, 0), (6, 'Factory', 'Line 1', "
                       "'Area 2', 'C', 2, 0)"),
        QStringLiteral("INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name) VALUES "
                       "(2, 1, 'U'), (3, 1, 'U'), (4, 1, 'U'), (5, 1, 'U'), (6, 1, 'U')"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 86399) INSERT INTO "
                       "Result_table (rowid, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                       "res_tuID, res_date, res_status, res_type) SELECT i + 1, i + 1, '7', i, 1 + i % 6, 1, "
                       "strftime('%Y-%m-%dT%H:%M:%S.000Z', '2024-01-01 02:59:00', '+' || (i * 10) || ' seconds'), 1, "
                       "1 FROM n")};
    for (const QString& statement : statements)
        ASSERT_TRUE(change.exec(statement)) << change.lastError().text().toStdString();
    const qint64 results = rowsOf(QStringLiteral("SELECT MAX(rowid) FROM Result_table"), {}).value(0).toLongLong();
    // Half an hour a day: 180 results of each day's window, 120 of them the area's.
    const Factory filter = timeFactory(QTime(3, 0, 0), QTime(3, 29, 59));
    const qint64 window = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE time(res_date) BETWEEN "
                                                "'03:00:00' AND '03:29:59'"),
                                 {})
                              .value(0)
                              .toLongLong();
    const QList<QVariant> area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    enum Road { Walked, Searched, Merged };
    struct Case {
        const char* name;
        int kind;
        int rows;
        Road road;
        // The other area's results numbered below the place's.
        bool apart;
    };
    const std::vector<Case> cases = {
        {"the area's 40 last rows, of the first day", Factory::SELECTION_WORKING_AREA, 40, Walked, false},
        {"the factory's 200 last rows, of two days", Factory::SELECTION_FACTORY, 200, Searched, false},
        {"the area's 40 last rows, the other area's results first", Factory::SELECTION_WORKING_AREA, 40, Merged, true}};
    for (const Case& read : cases) {
        SCOPED_TRACE(read.name);
        if (read.apart) {
            ASSERT_TRUE(change.exec(
                QStringLiteral("UPDATE Result_table SET res_resNum=res_resNum - 1000000 WHERE res_cUniqueIdentifier IN "
                               "(5, 6)")));
        }
        // Beyond the search that the rows alone weigh, within the bound of the merge's rows.
        ASSERT_GT(window, TimeWindowChoice::bound(results / 8, read.rows));
        ASSERT_LE(window, TimeWindowChoice::bound(results, read.rows + 6));
        const Factory::Statement built = filter.rowStatement(read.kind, area.mid(0, read.kind + 1), false,
                                                             QStringLiteral("res_resNum"), false);
        const QString forward = TimeWindowChoice::forwardStatementFor(m_db, built.text, built.bindsByName(), 50);
        const QString end = TimeWindowChoice::endStatementFor(m_db, built.text, built.bindsByName(), 50, forward,
                                                              read.rows);
        const QList<qlonglong> controllers = read.kind == Factory::SELECTION_FACTORY
                                                 ? QList<qlonglong>{1, 2, 3, 4, 5, 6}
                                                 : QList<qlonglong>{1, 2, 3, 4};
        const QString roads[] = {built.text, Factory::timeWindowSearched(built.text),
                                 Factory::placeMerged(built.text, controllers)};
        EXPECT_EQ(end, roads[read.road]);
        const QString last = Factory::reversedRowStatement(end) + QStringLiteral(" LIMIT %1").arg(read.rows);
        const QString plan = rowsOf(last, built.binds(), true).join(QStringLiteral("; "));
        if (read.road == Walked) {
            EXPECT_TRUE(plan.startsWith(QLatin1String("SCAN Result_table USING INDEX IDX_RESULT_NUM")))
                << plan.toStdString();
            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << plan.toStdString();
        }
        EXPECT_EQ(plan.contains(QLatin1String("IDX_RESULT_TIME")), read.road == Searched) << plan.toStdString();
        QStringList expected = rowsOf(withRowId(built.text), built.binds());
        std::reverse(expected.begin(), expected.end());
        ASSERT_GE(expected.size(), read.rows);
        EXPECT_EQ(rowsOf(withRowId(last), built.binds()), expected.mid(0, read.rows));
        // The walk's probe counts the plain statement's rows among the results it reads.
        const QString probe = Factory::placeTimeWindowWalkProbe(built.text, true);
        ASSERT_FALSE(probe.isEmpty());
        Factory::Binds binds = built.binds();
        binds << qMakePair(QStringLiteral(":timeWindowBound"), QVariant(results))
              << qMakePair(QStringLiteral(":timeWindowScan"), QVariant(results));
        EXPECT_EQ(rowsOf(probe, binds).value(0).toLongLong(), expected.size());
    }
}

// A spindle's and a tool's count, on the tool rows above (results named twice on the spindle, by another
// controller's rows, numbers shared by several results) and rows naming no result, a result named three times by
// one serial: each result of the selection once, as its rows give them and as a count of the results with such a
// tool row gives them, on every road (no window, a window searched), under a range of units too; and no result's
// earlier tool rows looked for, tool row by tool row (at a busy spindle every unit's rows of the number).
TEST_F(TimeWindowRows, ASpindlesCountCountsEachResultOnceWithoutASearchPerToolRow)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    ASSERT_TRUE(QSqlQuery(m_db).exec(QStringLiteral(
        "INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
        "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) SELECT res_GUIDFirstPart, "
        "CASE WHEN rowid % 2 = 0 THEN 'none' ELSE res_GUIDSecondPart END, res_resNum + rowid % 2, 1, res_tuID, 1, "
        "'A' FROM Result_table WHERE rowid % 9 = 4 UNION ALL SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
        "1, res_tuID, 1, 'A' FROM Result_table WHERE rowid % 17 = 2")));
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    const QDateTime day(QDate(2024, 3, 9), QTime(0, 0), Qt::UTC);
    struct Selected {
        QList<QVariant> values;
        const char* serial;
    };
    for (const Selected& selected :
         {Selected{spindle, ""},
          Selected{QList<QVariant>(spindle) << QStringLiteral("A"), " AND t.tools_spindleSerial='A'"},
          Selected{QList<QVariant>(spindle) << QStringLiteral("B"), " AND t.tools_spindleSerial='B'"}}) {
        for (const bool units : {false, true}) {
            for (const bool window : {false, true}) {
                SCOPED_TRACE(std::string("serial") + selected.serial + (units ? ", a range of units" : "")
                             + (window ? ", an hour searched" : ""));
                Factory filter = window ? windowFactory(PROFILE_COL_RESULT_DATE_TIME, day.addSecs(2 * 3600),
                                                        day.addSecs(3 * 3600))
                                        : Factory();
                if (units)
                    filter.addFilter(PROFILE_COL_TIGHTENING_UNIT,
                                     FilterNumberMenu::createFilter(QStringLiteral("2"), -1));
                const int kind = selected.values.size() > 6 ? Factory::SELECTION_TOOL : Factory::SELECTION_SPINDLE;
                const Factory::Statement rows = filter.rowStatement(kind, selected.values, false,
                                                                    QStringLiteral("res_resNum"), false);
                const Factory::Statement count = filter.countStatement(kind, selected.values, false,
                                                                       QStringLiteral("res_resNum"), false);
                const QString counted = window ? Factory::dateTimeWindowSearched(count.text) : count.text;
                ASSERT_FALSE(counted.isEmpty()) << count.text.toStdString();
                const QString held = QString::number(rowsOf(rows.text, rows.binds()).size());
                EXPECT_EQ(rowsOf(counted, count.binds()), QStringList{held});
                const QString results
                    = QStringLiteral("SELECT COUNT(*) FROM Result_table r WHERE r.res_type IN (1, 2, 3%3)%1 AND EXISTS "
                                     "(SELECT 1 FROM Tools_table t WHERE t.tools_resGUIDFirstPart=r.res_GUIDFirstPart "
                                     "AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND "
                                     "t.tools_resNum=r.res_resNum AND t.tools_cUniqueIdentifier=1 AND t.tools_tuID=1 "
                                     "AND t.tools_spindleID=1%2)")
                          .arg(window ? QStringLiteral(" AND replace(datetime(r.res_date), ' ', 'T') BETWEEN "
                                                       "'2024-03-09T02:00:00' AND '2024-03-09T03:00:00'")
                                      : QString(),
                               QLatin1String(selected.serial),
                               // The loosenings where the list shows them.
                               count.text.contains(QLatin1String("(res_type = 4)")) ? QStringLiteral(", 4")
                                                                                    : QString());
                EXPECT_EQ(rowsOf(results, {}), QStringList{held});
                const QString plan = rowsOf(counted, count.binds(), true).join(QStringLiteral("; "));
                EXPECT_FALSE(plan.contains(QLatin1String("CORRELATED"))) << plan.toStdString();
                EXPECT_TRUE(plan.contains(QLatin1String(window ? "SEARCH Result_table USING INDEX "
                                                                 "IDX_RESULT_DATE_TIME_UTC"
                                                               : "SEARCH Tools_table USING INDEX")))
                    << plan.toStdString();
            }
        }
    }
}

// The choice counts the window's entries at most one past its bound: a rare window is searched, a common one and
// the statements that the index cannot lead (the tool rows and the curves first) are walked.
TEST_F(TimeWindowRows, TheBoundedCountChoosesTheRoad)
{
    const QList<QVariant> factory{QStringLiteral("Factory")};
    const QList<QVariant> spindle{
        QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), 1, 1, 1};
    QSqlQuery query(m_db);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) && query.next());
    const qint64 bound = TimeWindowChoice::bound(query.value(0).toLongLong(), 50);
    query.finish();
    struct Case {
        QTime begin, end;
        bool searched;
    };
    for (const Case& c : {Case{QTime(3, 0, 0), QTime(3, 0, 59), true}, Case{QTime(4, 0, 0), QTime(4, 0, 0), true},
                          Case{QTime(22, 0, 0), QTime(5, 59, 59), true}, Case{QTime(6, 0, 0), QTime(12, 0, 0), false},
                          Case{QTime(0, 0, 0), QTime(23, 59, 59), false}}) {
        SCOPED_TRACE(c.begin.toString().toStdString() + " to " + c.end.toString().toStdString());
        const Factory filter = timeFactory(c.begin, c.end);
        const Factory::Statement walked = filter.rowStatement(Factory::SELECTION_FACTORY, factory, false,
                                                              QStringLiteral("res_resNum"), false);
        const QString held = c.begin <= c.end
                                 ? QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE time(res_date) BETWEEN '%1' "
                                                  "AND '%2'")
                                       .arg(c.begin.toString(QStringLiteral("HH:mm:ss")),
                                            c.end.toString(QStringLiteral("HH:mm:ss")))
                                 : QStringLiteral("SELECT 0");
        const qint64 rows = rowsOf(held, {}).value(0).toLongLong();
        EXPECT_EQ(rows <= bound, c.searched) << rows << " of the window, bound " << bound;
        EXPECT_EQ(TimeWindowChoice::statementFor(m_db, walked.text, walked.bindsByName(), 50),
                  c.searched ? Factory::timeWindowSearched(walked.text) : Factory::placeMerged(walked.text, {1}));
        // A spindle's tool rows are then led by the window's results; the curve form's curves are always walked.
        const Factory::Statement tools = filter.rowStatement(Factory::SELECTION_SPINDLE, spindle, false,
                                                             QStringLiteral("res_resNum"), false);
        EXPECT_EQ(TimeWindowChoice::statementFor(m_db, tools.text, tools.bindsByName(), 50),
                  c.searched ? Factory::timeWindowSearched(tools.text) : tools.text);
        const Factory::Statement curves = filter.rowStatement(Factory::SELECTION_SPINDLE, spindle, true,
                                                              QStringLiteral("res_resNum"), false);
        EXPECT_TRUE(Factory::timeWindowSearched(curves.text).isEmpty()) << curves.text.toStdString();
        EXPECT_EQ(TimeWindowChoice::statementFor(m_db, curves.text, curves.bindsByName(), 50), curves.text);
    }
    // At least a page; the root of a page's rows times the file's.
    EXPECT_EQ(TimeWindowChoice::bound(0, 50), 50);
    EXPECT_EQ(TimeWindowChoice::bound(1000000, 50), 7071);
    EXPECT_EQ(TimeWindowChoice::bound(1000000, 0), 1000);
}

// A factory's count of one day, beside a status or a unit filter or none: the choice reads the day once, on
// the factory's index of days with every filter of the view (a count of the day's results without them, as the
// weighing of the roads counts, is not the view's: results of a type not shown, of another status), and hands that
// count on while the file is unchanged: it is the view's count, as an independent count over the table finds it.
TEST_F(TimeWindowRows, AFactorysCountOfADayReadsTheDayOnceWithTheViewsFilters)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    // Results of the day that no view shows: of a unit not stored, of a type not shown.
    QSqlQuery change(m_db);
    ASSERT_TRUE(change.exec(QStringLiteral(
        "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
        "res_tuID, res_date, res_status, res_type) VALUES ('no unit', '7', 500, 1, 9, '2024-03-09T08:00:00.000Z', 1, "
        "1), ('no type', '7', 501, 1, 2, '2024-03-09T08:00:01.000Z', 1, 0)")));
    const QList<QVariant> factory{QStringLiteral("Factory")};
    struct Case {
        const char* name;
        Enum_ProfileColumn column;
        QString condition;
    };
    for (const Case& beside : {Case{"no other filter", PROFILE_COL_RESULT_DATE, QString()},
                               Case{"a status", PROFILE_COL_RESULT_STATUS, QStringLiteral(" AND res_status=1")},
                               Case{"a unit", PROFILE_COL_TIGHTENING_UNIT, QStringLiteral(" AND res_tuID=2")}}) {
        SCOPED_TRACE(beside.name);
        Factory filter = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 9));
        if (beside.column == PROFILE_COL_RESULT_STATUS)
            filter.addFilter(beside.column, FilterStatusMenu::createFilter(1));
        else if (beside.column == PROFILE_COL_TIGHTENING_UNIT)
            filter.addFilter(beside.column, FilterNumberMenu::createFilter(QStringLiteral("2"), 0));
        const Factory::Statement count = filter.countStatement(Factory::SELECTION_FACTORY, factory, false,
                                                               QStringLiteral("res_resNum"), false);
        QStringList types;
        for (const int type : Factory::placeDateWindowTypes(count.text))
            types << QString::number(type);
        ASSERT_FALSE(types.isEmpty());
        const qint64 truth
            = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table r NOT INDEXED WHERE res_type IN (%1) AND "
                                    "date(res_date)='2024-03-09' AND EXISTS (SELECT 1 FROM TighteningUnits_table WHERE "
                                    "tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND tUnint_ID=r.res_tuID)")
                             .arg(types.join(QStringLiteral(", ")))
                         + beside.condition,
                     {})
                  .value(0)
                  .toLongLong();
        ASSERT_GT(truth, 50);
        // The day's results of the factory as the roads' weighing counts them: not the view's count.
        QMap<QString, QVariant> binds = count.bindsByName();
        Factory::Binds bare;
        for (auto bind = binds.constBegin(); bind != binds.constEnd(); ++bind)
            bare.append({bind.key(), bind.value()});
        bare.append({QStringLiteral(":timeWindowBound"), 1000000});
        EXPECT_NE(rowsOf(Factory::placeDateWindowCount(count.text, 0), bare).value(0).toLongLong(), truth);

        QStringList ran;
        sqlite3* connection = traced(&ran, true);
        TimeWindowChoice::Known known;
        TimeWindowChoice::Counted read;
        const QString road = TimeWindowChoice::statementFor(m_db, count.text, binds, 50, &known, {}, &read);
        qint64 counted = TimeWindowChoice::stillCounted(m_db, read);
        if (counted < 0)
            counted = rowsOf(road, count.binds()).value(0).toLongLong();
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        EXPECT_EQ(counted, truth);
        EXPECT_EQ(rowsOf(road, count.binds()).value(0).toLongLong(), truth);
        // The day read once (a count of its results on any index, whole or in slices of days; not of the days before
        // or after it): by the choice, and the count is that one.
        const auto readsTheDay = [](const QString& statement) {
            return statement.contains(QLatin1String("COUNT("))
                   && (statement.contains(QLatin1String(">=date('2024-03-09')"))
                       || statement.contains(QLatin1String("BETWEEN date('2024-03-09')"))
                       || statement.contains(QLatin1String(">='2024-03-09'")));
        };
        EXPECT_EQ(std::count_if(ran.cbegin(), ran.cend(), readsTheDay), 1) << ran.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(read.rows, truth);
    }
}

// Results stored or removed after the choice read the count, by another connection or by its own: the count handed
// on no longer holds, and the count on the road chosen is the file's as it is then.
TEST_F(TimeWindowRows, ADaysCountReadByTheChoiceIsCountedAgainOnceTheFileChanged)
{
    ASSERT_NO_FATAL_FAILURE(addPlacesAndToolRows());
    const Factory::Statement count = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 3, 9), QDate(2024, 3, 9))
                                         .countStatement(Factory::SELECTION_FACTORY, {QStringLiteral("Factory")}, false,
                                                         QStringLiteral("res_resNum"), false);
    QStringList types;
    for (const int type : Factory::placeDateWindowTypes(count.text))
        types << QString::number(type);
    ASSERT_FALSE(types.isEmpty());
    const QString truth = QStringLiteral(
                              "SELECT COUNT(*) FROM Result_table r NOT INDEXED WHERE res_type IN (%1) AND "
                              "date(res_date)='2024-03-09' AND EXISTS (SELECT 1 FROM TighteningUnits_table WHERE "
                              "tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND tUnint_ID=r.res_tuID)")
                              .arg(types.join(QStringLiteral(", ")));
    const QString other = m_name + QStringLiteral("-other");
    struct Case {
        const char* name;
        bool own;
        const char* change;
    };
    for (const Case& change :
         {Case{"stored by another program", false,
               "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
               "res_tuID, res_date, res_status, res_type) VALUES ('new', '7', 5000, 1, 1, '2024-03-09T12:30:00.000Z', "
               "1, 1)"},
          Case{"removed by another program", false,
               "DELETE FROM Result_table WHERE rowid IN (SELECT rowid FROM Result_table WHERE "
               "date(res_date)='2024-03-09' LIMIT 3)"},
          Case{"removed through the same connection", true,
               "DELETE FROM Result_table WHERE rowid IN (SELECT rowid FROM Result_table WHERE "
               "date(res_date)='2024-03-09' LIMIT 2)"}}) {
        SCOPED_TRACE(change.name);
        TimeWindowChoice::Counted read;
        const QString road = TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 50, nullptr, {},
                                                            &read);
        const qint64 before = rowsOf(truth, {}).value(0).toLongLong();
        ASSERT_EQ(TimeWindowChoice::stillCounted(m_db, read), before);
        {
            QSqlDatabase writer = change.own ? m_db : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
            if (!change.own) {
                writer.setDatabaseName(m_path);
                ASSERT_TRUE(writer.open());
            }
            QSqlQuery write(writer);
            ASSERT_TRUE(write.exec(QLatin1String(change.change))) << write.lastError().text().toStdString();
            if (!change.own)
                writer.close();
        }
        if (!change.own)
            QSqlDatabase::removeDatabase(other);
        const qint64 after = rowsOf(truth, {}).value(0).toLongLong();
        ASSERT_NE(after, before);
        EXPECT_EQ(TimeWindowChoice::stillCounted(m_db, read), -1);
        EXPECT_EQ(rowsOf(road, count.binds()).value(0).toLongLong(), after);
    }
}

// A factory's count of a few days whose share of the file is past ten bounds (a month of a year, at ten million
// results): read once by the choice and handed on, where the weighing of the roads read it and the count read it
// again. Days that hold far more than their share are counted on the road chosen, as before.
TEST_F(TimeWindowRows, AFactorysCountOfAFewDaysPastTenBoundsIsReadOnce)
{
    // Thirty days of 720 results each, then three of them with 4000 more each.
    QSqlQuery insert(m_db);
    ASSERT_TRUE(insert.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(insert.exec(QStringLiteral("DELETE FROM Result_table")));
    ASSERT_TRUE(insert.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33600) INSERT INTO Result_table "
        "(rowid, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, res_date, "
        "res_status, res_type) SELECT i, 'even-' || i, '7', i, 1, 1, strftime('%Y-%m-%dT%H:%M:%S.000Z', "
        "julianday('2024-01-01') + CASE WHEN i <= 21600 THEN (i - 1) % 30 ELSE 20 + (i - 21601) % 3 END + "
        "(i % 1440) / 1440.0), CASE WHEN i % 3 = 0 THEN -1 ELSE 1 END, 1 FROM n")))
        << insert.lastError().text().toStdString();
    ASSERT_TRUE(insert.exec(QStringLiteral("COMMIT")));
    const qint64 most = TimeWindowChoice::bound(33600, 1);
    struct Case {
        const char* name;
        QDate from;
        QDate to;
        bool handed;
    };
    for (const Case& window :
         {Case{"a day", QDate(2024, 1, 5), QDate(2024, 1, 5), true},
          Case{"three days past ten bounds", QDate(2024, 1, 11), QDate(2024, 1, 13), true},
          Case{"three days of far more than their share", QDate(2024, 1, 21), QDate(2024, 1, 23), false}}) {
        SCOPED_TRACE(window.name);
        const Factory::Statement count = windowFactory(PROFILE_COL_RESULT_DATE, window.from, window.to)
                                             .countStatement(Factory::SELECTION_FACTORY, {QStringLiteral("Factory")},
                                                             false, QStringLiteral("res_resNum"), false);
        const qint64 truth = rowsOf(QStringLiteral("SELECT COUNT(*) FROM Result_table NOT INDEXED WHERE "
                                                   "date(res_date) BETWEEN '%1' AND '%2'")
                                        .arg(window.from.toString(Qt::ISODate), window.to.toString(Qt::ISODate)),
                                    {})
                                 .value(0)
                                 .toLongLong();
        if (window.from != window.to) {
            ASSERT_GT(truth, 10 * most);
        }
        QStringList ran;
        sqlite3* connection = traced(&ran, true);
        TimeWindowChoice::Counted read;
        const QString road = TimeWindowChoice::statementFor(m_db, count.text, count.bindsByName(), 1, nullptr, {},
                                                            &read);
        qint64 counted = TimeWindowChoice::stillCounted(m_db, read);
        if (counted < 0)
            counted = rowsOf(road, count.binds()).value(0).toLongLong();
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        EXPECT_EQ(counted, truth);
        EXPECT_EQ(rowsOf(road, count.binds()).value(0).toLongLong(), truth);
        EXPECT_EQ(read.rows, window.handed ? truth : -1);
        if (window.handed) {
            const QString first = QLatin1Char('\'') + window.from.toString(Qt::ISODate);
            const auto readsTheDays = [&first](const QString& statement) {
                return statement.contains(QLatin1String("COUNT(")) && statement.contains(first);
            };
            EXPECT_EQ(std::count_if(ran.cbegin(), ran.cend(), readsTheDays), 1)
                << ran.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A unit's window count kept by a choice for the next one is taken only while the file is in the state it was counted
// in and for the same values: after a commit of another connection or of its own, after its own write rolled back
// (counted inside it), for another unit at the edges of the numbers and for values whose texts join alike, the next
// choice is that of a fresh one.
TEST_F(TimeWindowRows, AUnitsKeptWindowCountIsTakenOnlyForTheSameFileAndValues)
{
    const Factory::Statement rows = windowFactory(PROFILE_COL_RESULT_DATE, QDate(2024, 2, 29), QDate(2024, 2, 29))
                                        .rowStatement(Factory::SELECTION_UNIT,
                                                      {QStringLiteral("Factory"), QStringLiteral("Line 1"),
                                                       QStringLiteral("Area 1"), 1, 1},
                                                      false, QStringLiteral("res_resNum"), true);
    ASSERT_FALSE(Factory::unitDateWindowSearched(rows.text).isEmpty());
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    // Results of a unit on the window's day: enough to pass the bound (a few hundred of this file's results).
    const auto added = [](qint64 unit) {
        return QStringLiteral(
                   "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                   "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_type) WITH RECURSIVE n(i) AS "
                   "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) SELECT 'added-' || i, '7', 6000 + "
                   "i, 1, %1, '2024-02-29T12:00:00.000Z', 1, 1 FROM n")
            .arg(unit);
    };
    const auto exec = [](QSqlDatabase& db, const QString& text) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(text)) << query.lastError().text().toStdString() << "\n" << text.toStdString();
    };
    const auto byOther = [&](const QString& text) {
        const QString name = m_name + QStringLiteral("-other");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(m_path);
            ASSERT_TRUE(other.open());
            exec(other, text);
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    const QString removed = QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart LIKE 'added-%'");
    const QMap<QString, QVariant> unit = rows.bindsByName();
    QMap<QString, QVariant> atLargest = unit;
    atLargest.insert(QStringLiteral(":tuID"), kLargest);
    QMap<QString, QVariant> atLeast = unit;
    atLeast.insert(QStringLiteral(":tuID"), std::numeric_limits<qint64>::min());
    QMap<QString, QVariant> largestAsReal = unit;
    largestAsReal.insert(QStringLiteral(":tuID"), static_cast<double>(kLargest));
    // Two sets of values whose texts joined by line ends alone meet: a last day that holds the text of the count's
    // bound after it (no day: none of the unit's results), and the last day with that text in the bound's value
    // (which the count does not read).
    QMap<QString, QVariant> dayJoined = unit;
    dayJoined.insert(QStringLiteral(":EndDate"), QStringLiteral("2024-02-29\n:timeWindowBound 10=x"));
    QMap<QString, QVariant> boundJoined = unit;
    boundJoined.insert(QStringLiteral(":EndDate"), QStringLiteral("2024-02-29"));
    boundJoined.insert(QStringLiteral(":timeWindowBound"), QStringLiteral("x\n:timeWindowBound 0 NULL"));
    struct Case {
        const char* name;
        QMap<QString, QVariant> first;
        std::function<void()> before, between, after;
        QMap<QString, QVariant> next;
    };
    const std::vector<Case> cases = {
        {"a commit of another connection", unit, [] {}, [&] { byOther(added(1)); }, [&] { byOther(removed); }, unit},
        {"a commit of its own connection", unit, [] {}, [&] { exec(m_db, added(1)); }, [&] { exec(m_db, removed); },
         unit},
        {"its own write rolled back", unit,
         [&] {
             exec(m_db, added(1));
             exec(m_db, QStringLiteral("BEGIN"));
             exec(m_db, removed);
         },
         [&] { exec(m_db, QStringLiteral("ROLLBACK")); }, [&] { exec(m_db, removed); }, unit},
        {"the largest unit, then the least", atLargest, [&] { exec(m_db, added(kLargest)); }, [] {},
         [&] { exec(m_db, removed); }, atLeast},
        {"the largest unit, then its number as a real", atLargest, [&] { exec(m_db, added(kLargest)); }, [] {},
         [&] { exec(m_db, removed); }, largestAsReal},
        {"the least unit, then the largest", atLeast, [&] { exec(m_db, added(kLargest)); }, [] {},
         [&] { exec(m_db, removed); }, atLargest},
        {"values whose texts join alike", dayJoined, [&] { exec(m_db, added(1)); }, [] {}, [&] { exec(m_db, removed); },
         boundJoined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeWindowChoice::Known known;
        c.before();
        const QString first = TimeWindowChoice::statementFor(m_db, rows.text, c.first, 50, &known);
        c.between();
        const QString fresh = TimeWindowChoice::statementFor(m_db, rows.text, c.next, 50);
        // The change matters: a fresh choice takes the other road.
        EXPECT_NE(fresh, first);
        EXPECT_EQ(TimeWindowChoice::statementFor(m_db, rows.text, c.next, 50, &known), fresh);
        c.after();
    }
}

} // namespace timewindowrowstest
