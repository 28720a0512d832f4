#include "StatisticsTestSupport.h"

#include "report/StatisticsFilters.h"
#include "report/StatisticsStatements.h"

#include <QSemaphore>

#include <atomic>

namespace statsquerytest {

using reporttest::ReportThreadFixture;
using reporttest::Selection;

namespace {

// The selections the page is handed: every kind but 7 and 9, which the controllers tree reports as 5.
QList<Selection> pageSelections(const QString& file)
{
    QList<Selection> list;
    for (const Selection& selection : reporttest::selections(file))
        if (selection.kind != 7 && selection.kind != 9)
            list << selection;
    return list;
}

Selection selectionOfKind(const QString& file, int kind)
{
    for (const Selection& selection : reporttest::selections(file))
        if (selection.kind == kind)
            return selection;
    ADD_FAILURE() << "no selection of kind " << kind;
    return {};
}

using StatisticsQueryTest = ReportThreadFixture;

} // namespace

// The statuses counted for every kind of selection equal the distinct results the sqlite3 program counts (the made
// file holds several tool rows per result and twins of the same GUID halves under other numbers).
TEST_F(StatisticsQueryTest, StatusCountsOfEveryKindEqualSqlite3)
{
    StatisticsQueryThread thread;
    const QList<Selection> selections = pageSelections(m_file);
    ASSERT_EQ(selections.size(), 9);
    for (const Selection& selection : selections) {
        bool ok = false;
        const StatisticsQueryThread::StatusCounts counts = statstest::countResults(thread, selection.kind,
                                                                                   selection.values, {}, ok);
        ASSERT_TRUE(ok) << selection.name.toStdString();
        const QMap<int, int> expected = statstest::sqlite3StatusCounts(m_file, selection);
        EXPECT_EQ(statstest::asMap(counts), expected) << selection.name.toStdString();
        EXPECT_GT(expected.value(1) + expected.value(-1), 0) << selection.name.toStdString();
    }
}

// Per PSet of every kind of selection: its number, version, name and OK and NOK results equal the sqlite3 program's.
TEST_F(StatisticsQueryTest, PsetCountsOfEveryKindEqualSqlite3)
{
    StatisticsQueryThread thread;
    for (const Selection& selection : pageSelections(m_file)) {
        bool ok = false;
        const QList<StatisticsQueryThread::PsetCounts> psets = statstest::countPsets(thread, selection.kind,
                                                                                     selection.values, {}, ok);
        ASSERT_TRUE(ok) << selection.name.toStdString();
        const QMap<QString, QString> expected = statstest::sqlite3PsetCounts(m_file, selection);
        EXPECT_FALSE(expected.isEmpty()) << selection.name.toStdString();
        EXPECT_EQ(statstest::asMap(psets), expected) << selection.name.toStdString();
        EXPECT_EQ(psets.size(), expected.size()) << "each PSet once: " << selection.name.toStdString();
        // A unit runs three PSets: each has its own counts (the PSet GUID text column is empty in every row).
        if (selection.kind < 10) {
            EXPECT_GE(psets.size(), 3) << selection.name.toStdString();
        }
        for (const StatisticsQueryThread::PsetCounts& pset : psets)
            EXPECT_TRUE(pset.date.isValid()) << selection.name.toStdString();
    }
}

// The date, time-of-day and PSet-number filters restrict the counts as the same conditions do in the sqlite3
// program: the time alone whatever the date, both together, after a WHERE of the statement or of its
// sub-select, the PSet tab's on the PSet's date; a range and a list of PSet numbers. The results and PSets of a
// copy of the made file are spread over days and hours first.
TEST(StatisticsQueryFiltersTest, FiltersRestrictTheCountsAsSqlite3Does)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = statstest::copyOfMade(folder);
    statstest::sqlite3Exec(
        file,
        QStringLiteral("UPDATE Result_table SET res_date=strftime('%Y-%m-%dT%H:%M:%S.000Z', '2026-01-01', '+' || "
                       "(res_resNum % 9) || ' days', '+' || ((res_resNum * 97) % 1440) || ' minutes'); "
                       "UPDATE PsetInfo_table SET Pset_date=strftime('%Y-%m-%dT%H:%M:%S.000Z', '2026-01-01', '+' || "
                       "(Pset_Num * 3 + Pset_tuID) || ' days', '+' || (Pset_Num * 300) || ' minutes');"));
    const QDate firstDay(2026, 1, 3), lastDay(2026, 1, 7);
    const QTime fromTime(6, 0), toTime(13, 30);
    const QString days = QStringLiteral("date(r.res_date) BETWEEN '2026-01-03' AND '2026-01-07'");
    const QString times = QStringLiteral("time(r.res_date) BETWEEN '06:00:00' AND '13:30:00'");
    const QString psetDays = QStringLiteral("date(p.Pset_date) BETWEEN '2026-01-03' AND '2026-01-07'");
    const QString psetTimes = QStringLiteral("time(p.Pset_date) BETWEEN '06:00:00' AND '13:30:00'");
    const Selection controller = selectionOfKind(file, 4);
    const Selection spindle = selectionOfKind(file, 6);
    const Selection pset = selectionOfKind(file, 11);
    const struct {
        const char* name;
        Selection selection;
        bool date;
        bool time;
        QString results;
        QString psets;
    } cases[] = {
        {"date of a controller", controller, true, false, days, psetDays},
        {"time alone", controller, false, true, times, psetTimes},
        {"date and time", controller, true, true, days + QStringLiteral(" AND ") + times,
         psetDays + QStringLiteral(" AND ") + psetTimes},
        {"date of a spindle (after the sub-select)", spindle, true, false, days, psetDays},
        {"time of a PSet (after its WHERE)", pset, false, true, times, psetTimes},
    };
    Datas::getInstance(file);
    {
        StatisticsQueryThread thread;
        for (const auto& c : cases) {
            const Filter filter = StatisticsFilters::dateTimeFilter(c.date, firstDay, lastDay, c.time, fromTime,
                                                                    toTime);
            const QMap<int, int> expected = statstest::sqlite3StatusCounts(file, c.selection, c.results);
            const QMap<int, int> all = statstest::sqlite3StatusCounts(file, c.selection);
            EXPECT_GT(expected.value(1), 0) << c.name;
            EXPECT_LT(expected.value(1) + expected.value(-1), all.value(1) + all.value(-1)) << "restricts: " << c.name;
            bool ok = false;
            EXPECT_EQ(statstest::asMap(statstest::countResults(thread, c.selection.kind, c.selection.values,
                                                               {{QStringLiteral("res_date"), filter}}, ok)),
                      expected)
                << c.name;
            EXPECT_TRUE(ok) << c.name;
            EXPECT_EQ(statstest::asMap(statstest::countPsets(thread, c.selection.kind, c.selection.values,
                                                             {{QStringLiteral("Pset_date"), filter}}, ok)),
                      statstest::sqlite3PsetCounts(file, c.selection, c.psets))
                << c.name;
            EXPECT_TRUE(ok) << c.name;
        }
        // Some PSets of the controller fall in the PSet interval, some do not.
        const int inDays = statstest::sqlite3PsetCounts(file, controller, psetDays).size();
        EXPECT_GT(inDays, 0);
        EXPECT_LT(inDays, 6);

        const struct {
            const char* text;
            const char* condition;
        } numberCases[] = {
            {"2", "r.res_psetNum=2"},
            {"2-3", "r.res_psetNum BETWEEN 2 AND 3"},
            {"3-", "r.res_psetNum>=3"},
            {"1; 3", "r.res_psetNum IN (1,3)"},
        };
        for (const auto& c : numberCases) {
            bool ok = false;
            const QMap<QString, QString> expected = statstest::sqlite3PsetCounts(file, controller,
                                                                                 QLatin1String(c.condition));
            EXPECT_FALSE(expected.isEmpty()) << c.text;
            EXPECT_EQ(
                statstest::asMap(statstest::countPsets(
                    thread, controller.kind, controller.values,
                    {{QStringLiteral("res_psetNum"), StatisticsFilters::numberFilter(QLatin1String(c.text))}}, ok)),
                expected)
                << c.text;
            EXPECT_TRUE(ok) << c.text;
        }
    }
    Datas::deleteInstance();
}

// A result with two tool rows of the selected spindle (and tool) is counted once, not once per tool row.
TEST(StatisticsQueryToolRowsTest, ResultOfTwoToolRowsOfTheSpindleCountsOnce)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = statstest::copyOfMade(folder);
    // Every tool row of spindle 1 (the second tool) of controller 1, unit 1, again.
    statstest::sqlite3Exec(file, QStringLiteral("INSERT INTO Tools_table SELECT * FROM Tools_table WHERE "
                                                "tools_cUniqueIdentifier=1 AND tools_tuID=1 AND tools_spindleID=1"));
    Datas::getInstance(file);
    {
        StatisticsQueryThread thread;
        for (const int kind : {6, 8}) {
            const Selection selection = selectionOfKind(file, kind);
            bool ok = false;
            const QMap<int, int> expected = statstest::sqlite3StatusCounts(file, selection);
            EXPECT_GT(expected.value(1), 0);
            EXPECT_EQ(statstest::asMap(statstest::countResults(thread, kind, selection.values, {}, ok)), expected)
                << kind;
            EXPECT_EQ(statstest::asMap(statstest::countPsets(thread, kind, selection.values, {}, ok)),
                      statstest::sqlite3PsetCounts(file, selection))
                << kind;
        }
    }
    Datas::deleteInstance();
}

// Kind 0, a kind without statement and a selection short of values answer with nothing counted.
TEST_F(StatisticsQueryTest, NoStatementOrMissingValuesCountNothing)
{
    StatisticsQueryThread thread;
    const Selection unit = selectionOfKind(m_file, 5);
    const struct {
        const char* name;
        int kind;
        QVariantList values;
    } cases[] = {
        {"nothing selected", 0, {}},
        {"kind 7", 7, unit.values},
        {"unit without its id", 5, unit.values.mid(0, 4)},
        {"PSet without its GUID", 11, unit.values},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(statstest::asMap(statstest::countResults(thread, c.kind, c.values, {}, ok)),
                  statstest::asMap(StatisticsQueryThread::StatusCounts()))
            << c.name;
        EXPECT_TRUE(ok) << c.name;
        EXPECT_TRUE(statstest::countPsets(thread, c.kind, c.values, {}, ok).isEmpty()) << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
}

// Per kind of request the newest wins: a run overtaken by a newer request of its kind answers nothing, one of the
// other kind still answers; after stop() nothing answers.
TEST_F(StatisticsQueryTest, NewestRequestOfEachKindWinsAndStopAnswersNothing)
{
    StatisticsQueryThread thread;
    const Selection controller = selectionOfKind(m_file, 4);
    QSemaphore held, release;
    std::atomic<quint64> holdToken{0};
    thread.setRowHook([&](StatisticsQueryThread::Kind, quint64 token, qint64 row) {
        if (token == holdToken.load() && row == 1) {
            held.release();
            release.acquire();
        }
    });
    statstest::StatisticsReplies replies(thread);
    const auto& results = replies.results;
    const auto& psets = replies.psets;
    const StatisticsQueryThread::Request stale{thread.nextToken(), controller.kind, controller.values, {}};
    holdToken = stale.token;
    thread.request(StatisticsQueryThread::ResultsByStatus, stale);
    ASSERT_TRUE(held.tryAcquire(1, 30000));
    const StatisticsQueryThread::Request pset{thread.nextToken(), controller.kind, controller.values, {}};
    const StatisticsQueryThread::Request newest{thread.nextToken(), controller.kind, controller.values, {}};
    thread.request(StatisticsQueryThread::ResultsByPset, pset);
    thread.request(StatisticsQueryThread::ResultsByStatus, newest);
    release.release();
    ASSERT_TRUE(EventWait::until([&] { return !results.isEmpty() && !psets.isEmpty(); }, 30000));
    ASSERT_TRUE(thread.wait(30000));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.at(0).first, newest.token);
    ASSERT_EQ(psets.size(), 1);
    EXPECT_EQ(psets.at(0).first, pset.token);

    // Stopped while it reads: no answer.
    const StatisticsQueryThread::Request stopped{thread.nextToken(), controller.kind, controller.values, {}};
    holdToken = stopped.token;
    thread.request(StatisticsQueryThread::ResultsByStatus, stopped);
    ASSERT_TRUE(held.tryAcquire(1, 30000));
    thread.stop();
    release.release();
    ASSERT_TRUE(thread.wait(30000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(results.size(), 1);
}

// The statements keep their heads (the type beside the status, which the counts read together); the PSet one
// selects the PSet's GUID halves after its own columns.
TEST(StatisticsStatementsTest, StatementTextsAndBoundValues)
{
    const QVariantList values = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 4, 2, 3, 123u, 456u};
    const StatisticsStatements::Statement controller = StatisticsStatements::results(4, values);
    EXPECT_EQ(
        controller.text,
        QStringLiteral("SELECT res_status, res_type, res_date FROM Result_table WHERE res_cUniqueIdentifier=:cid"));
    EXPECT_EQ(controller.boundValues, (QMap<QString, QVariant>{{":cid", 4}}));
    EXPECT_TRUE(controller.hasWhere);
    const StatisticsStatements::Statement area = StatisticsStatements::psets(3, values);
    EXPECT_EQ(area.text,
              QStringLiteral("SELECT res_status, res_type, res_psetGUID,res_psetNum,Pset_date,Pset_version,Pset_name,"
                             "res_psetGUIDFirstPart,res_psetGUIDSecondPart, Result_table.rowid AS res_rowid "
                             "FROM (Result_table JOIN PsetInfo_table ON res_psetGUIDFirstPart=Pset_GUIDFirstPart AND "
                             "res_psetGUIDSecondPart=Pset_GUIDSecondPart) WHERE res_cUniqueIdentifier IN (SELECT "
                             "ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_factory=:fact AND "
                             "ctrl_assemblyLine=:asLine AND ctrl_workingArea=:workingArea)"));
    EXPECT_EQ(area.boundValues.keys(), (QStringList{":asLine", ":fact", ":workingArea"}));
    // The GUID halves are bound as the text they are stored as.
    const StatisticsStatements::Statement guid = StatisticsStatements::results(11, values);
    EXPECT_EQ(guid.boundValues.value(":psetGUID1").type(), QVariant::String);
    EXPECT_EQ(guid.boundValues.value(":psetGUID2"), QVariant(QStringLiteral("456")));
    // The spindle's results are those of the row ids its tool rows name: the filters join the outer WHERE.
    EXPECT_TRUE(StatisticsStatements::results(6, values).hasWhere);
    EXPECT_TRUE(StatisticsStatements::psets(8, values).hasWhere);
    for (const int kind : {0, 7, 9, 12})
        EXPECT_TRUE(StatisticsStatements::results(kind, values).text.isEmpty()) << kind;
}

// The counts on a small file of known rows: a status that is NULL or counted nowhere, a loosening and batch
// results, a result of no PSet or of a PSet not stored, a PSet of NOK results only, one of a NULL status only,
// two versions of one PSet number (in the order their first results were stored, each with the number of its
// first stored result), a controller without results and a PSet without results; with and without filters.
TEST(StatisticsQueryCountsTest, CountsOfKnownRows)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("known.db"));
    apptest::copyTemplate(file);
    // res_resNum, PSet halves ("" for none), res_psetNum, res_status; all of controller 1, unit 0, the even
    // numbers on the second day, the odd ones on the first.
    const char* const rows[][4] = {
        {"1", "7:2", "5", "-1"},    {"2", "7:1", "6", "1"},   {"3", "7:1", "5", "1"},  {"4", "7:1", "5", "-1"},
        {"5", "7:1", "5", "NULL"},  {"6", "7:1", "5", "0"},   {"7", "7:1", "5", "-2"}, {"8", "7:1", "5", "3"},
        {"9", "7:1", "5", "4"},     {"10", "7:2", "5", "-1"}, {"11", "", "0", "1"},    {"12", "9:9", "8", "1"},
        {"13", "8:1", "2", "NULL"},
    };
    QString statements = QStringLiteral(
        "INSERT INTO PsetInfo_table (Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
        "Pset_GUIDSecondPart, Pset_version, Pset_name, Pset_date) VALUES (1, 0, 5, '7', '1', '1', 'P5', "
        "'2026-01-02T03:04:05.000Z'), (1, 0, 5, '7', '2', '2', 'P5', '2026-02-02T03:04:05.000Z'), (1, 0, 2, '8', "
        "'1', '1', 'P2', '2026-03-02T03:04:05.000Z'), (1, 0, 3, '8', '2', '1', 'P3', '2026-04-02T03:04:05.000Z');");
    for (const auto& row : rows) {
        const int number = QString::fromLatin1(row[0]).toInt();
        const QStringList halves = QString::fromLatin1(row[1]).split(QLatin1Char(':'));
        const QString pset = halves.size() == 2 ? QStringLiteral("'%1', '%2'").arg(halves.at(0), halves.at(1))
                                                : QStringLiteral("NULL, NULL");
        statements += QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                     "res_cUniqueIdentifier, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, "
                                     "res_psetNum, res_date, res_status) VALUES ('r%1', 'r', %1, 1, 0, %2, %3, "
                                     "'2026-01-0%4T10:00:00.000Z', %5);")
                          .arg(QString::number(number), pset, QLatin1String(row[2]), QString::number(2 - number % 2),
                               QLatin1String(row[3]));
    }
    statstest::sqlite3Exec(file, statements);
    const QVariantList controller1 = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 1};
    const QVariantList controller2 = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 2};
    const auto psetOf = [](const char* first, const char* second) {
        return QVariantList{QVariant(),
                            QVariant(),
                            QVariant(),
                            QVariant(),
                            QVariant(),
                            QVariant(),
                            QString::fromLatin1(first),
                            QString::fromLatin1(second)};
    };
    // The results tab on the second day alone, the PSet tab on PSet number 5 alone.
    const QMap<QString, Filter> secondDay = {
        {QStringLiteral("res_date"),
         StatisticsFilters::dateTimeFilter(true, QDate(2026, 1, 2), QDate(2026, 1, 2), false, QTime(), QTime())}};
    const QMap<QString, Filter> numberFive = {{QStringLiteral("res_psetNum"), StatisticsFilters::numberFilter("5")}};
    const struct {
        const char* name;
        int kind;
        QVariantList values;
        bool filtered;
        QMap<int, int> statuses;
        // "first:second number|version|name|ok|nok" in the page's order
        QStringList psets;
    } cases[] = {
        {"a controller's results",
         4,
         controller1,
         false,
         {{1, 4}, {-1, 3}, {-2, 1}, {3, 1}, {4, 1}},
         {"7:2 5|2|P5|0|2", "7:1 6|1|P5|2|1", "8:1 2|1|P2|0|0"}},
        {"a controller's results, filtered",
         4,
         controller1,
         true,
         {{1, 2}, {-1, 2}, {-2, 0}, {3, 1}, {4, 0}},
         {"7:2 5|2|P5|0|2", "7:1 5|1|P5|1|1"}},
        {"a controller without results", 4, controller2, false, {{1, 0}, {-1, 0}, {-2, 0}, {3, 0}, {4, 0}}, {}},
        {"a PSet of NOK results only",
         11,
         psetOf("7", "2"),
         false,
         {{1, 0}, {-1, 2}, {-2, 0}, {3, 0}, {4, 0}},
         {"7:2 5|2|P5|0|2"}},
        {"a PSet without results", 11, psetOf("8", "2"), false, {{1, 0}, {-1, 0}, {-2, 0}, {3, 0}, {4, 0}}, {}},
    };
    Datas::getInstance(file);
    {
        StatisticsQueryThread thread;
        for (const auto& c : cases) {
            bool ok = false;
            EXPECT_EQ(statstest::asMap(statstest::countResults(thread, c.kind, c.values,
                                                               c.filtered ? secondDay : QMap<QString, Filter>(), ok)),
                      c.statuses)
                << c.name;
            EXPECT_TRUE(ok) << c.name;
            QStringList psets;
            for (const StatisticsQueryThread::PsetCounts& pset :
                 statstest::countPsets(thread, c.kind, c.values, c.filtered ? numberFive : QMap<QString, Filter>(), ok))
                psets << QStringLiteral("%1 %2|%3|%4|%5|%6")
                             .arg(pset.key, pset.number.toString(), pset.version.toString(), pset.name.toString())
                             .arg(pset.ok)
                             .arg(pset.nok);
            EXPECT_TRUE(ok) << c.name;
            EXPECT_EQ(psets, c.psets) << c.name;
        }
    }
    Datas::deleteInstance();
}

// A PSet's results are counted wherever they were stored: on the unit and number its stored row names, on another
// unit, controller or number, without a controller, unit or number; and so as well on a file without
// IDX_RESULT_UNIT_PSET, whose results are then read one by one.
TEST(StatisticsQueryCountsTest, APsetCountsItsResultsOfEveryUnitAndNumber)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("units.db"));
    apptest::copyTemplate(file);
    // res_resNum, controller, unit, PSet number, PSet halves, status
    const char* const rows[][6] = {
        {"1", "1", "0", "5", "'7', '1'", "1"},     {"2", "1", "1", "5", "'7', '1'", "1"},
        {"3", "2", "0", "6", "'7', '1'", "-1"},    {"4", "1", "NULL", "5", "'7', '1'", "1"},
        {"5", "NULL", "0", "5", "'7', '1'", "-1"}, {"6", "1", "0", "NULL", "'7', '1'", "1"},
        {"7", "1", "0", "5", "'8', '1'", "1"},     {"8", "1", "0", "NULL", "NULL, NULL", "1"},
    };
    QString statements = QStringLiteral(
        "INSERT INTO PsetInfo_table (Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
        "Pset_GUIDSecondPart, Pset_version, Pset_name, Pset_date) VALUES (1, 0, 5, '7', '1', '1', 'P5', "
        "'2026-01-02T03:04:05.000Z'), (1, 0, 5, '8', '1', '1', 'P5', '2026-02-02T03:04:05.000Z');");
    for (const auto& row : rows)
        statements += QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                     "res_cUniqueIdentifier, res_tuID, res_psetNum, res_psetGUIDFirstPart, "
                                     "res_psetGUIDSecondPart, res_date, res_status) VALUES ('r%1', 'r', %1, %2, %3, "
                                     "%4, %5, '2026-01-01T10:00:00.000Z', %6);")
                          .arg(QLatin1String(row[0]), QLatin1String(row[1]), QLatin1String(row[2]),
                               QLatin1String(row[3]), QLatin1String(row[4]), QLatin1String(row[5]));
    statstest::sqlite3Exec(file, statements);
    const QVariantList pset = {QVariant(), QVariant(), QVariant(),          QVariant(),
                               QVariant(), QVariant(), QStringLiteral("7"), QStringLiteral("1")};
    Datas::getInstance(file);
    {
        StatisticsQueryThread thread;
        for (const bool index : {true, false}) {
            if (!index)
                statstest::sqlite3Exec(file, QStringLiteral("DROP INDEX IDX_RESULT_UNIT_PSET;"));
            bool ok = false;
            EXPECT_EQ(statstest::asMap(statstest::countResults(thread, 11, pset, {}, ok)),
                      (QMap<int, int>{{1, 4}, {-1, 2}, {-2, 0}, {3, 0}, {4, 0}}))
                << index;
            EXPECT_TRUE(ok) << index;
            const QList<StatisticsQueryThread::PsetCounts> psets = statstest::countPsets(thread, 11, pset, {}, ok);
            EXPECT_TRUE(ok) << index;
            ASSERT_EQ(psets.size(), 1) << index;
            EXPECT_EQ(psets[0].key, QStringLiteral("7:1"));
            EXPECT_EQ(psets[0].number, QVariant(5));
            EXPECT_EQ(psets[0].ok, 4) << index;
            EXPECT_EQ(psets[0].nok, 2) << index;
        }
    }
    Datas::deleteInstance();
}

} // namespace statsquerytest
