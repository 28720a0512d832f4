// The making of an archive's indexes on a real file of many results: what it tells while one index statement runs
// (the share of it done, from SQLite's steps) at any row ids of its table, and its stop in the middle of one or while
// it takes a table's rows.
#include "AppTestSupport.h"

#include "maintenance/OptnDbArchiveIndexes.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

const QString kConnection = QStringLiteral("indexes");

// Results enough for SQLite to ask the connection's handler hundreds of times in each index statement on them; half
// of them with a program (the partial index's rows).
constexpr int kResults = 60000;

class OptnDbArchiveIndexesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = m_folder.file(QStringLiteral("archive.db"));
        apptest::copyTemplate(file);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(OptnDbArchiveIndexes::drop(db, QStringLiteral("main")));
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(
            QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                           "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                           "res_cUniqueIdentifier, res_tuID, res_psetGUIDFirstPart, res_psetNum, res_date, "
                           "res_status, res_type) SELECT 'g' || x, 's', x, x % 3, x % 7, CASE WHEN x % 2 = 0 THEN "
                           "'p' END, x % 5, strftime('%Y-%m-%dT%H:%M:%S', 1700000000 + x * 37, 'unixepoch'), x % 2, "
                           "0 FROM n")
                .arg(kResults)));
        ASSERT_TRUE(OptnDbArchiveIndexes::missing(db, QStringLiteral("main"), m_missing));
        ASSERT_GT(m_missing.filter(QStringLiteral(" ON Result_table ")).size(), 5);
    }
    void TearDown() override { QSqlDatabase::removeDatabase(kConnection); }
    QSqlDatabase database() const { return QSqlDatabase::database(kConnection, false); }

    apptest::DataFolder m_folder;
    QStringList m_missing; // the statements of the indexes made
};

// What make() told, in its order: an index's end (percent -1) or a share of the index after made.
struct Told {
    int made;
    int total;
    int percent;
    qint64 atMs;
};

} // namespace

// While an index statement runs, the share of it done is told, rising, between the index's start and its end and
// never past it; an index of the results gets near its end before it is told made (a partial one too: its rows
// are those of its WHERE clause). A stop within an index ends it there: nothing of that index is made, those before
// it are. A share comes at least the least time given after what was told before it.
TEST_F(OptnDbArchiveIndexesTest, TheShareOfAnIndexIsToldWhileItIsMadeAndAStopEndsIt)
{
    const struct {
        const char* what;
        int everyMs;
        int stopIn; // the index within which a stop comes, once a share of it past 30 % is told (-1: none)
        int leastShares; // told within each index of the results (all of them at every step)
    } cases[] = {{"every share", 0, -1, 50}, {"stopped within an index", 0, 2, 0}, {"a few a second", 250, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSqlDatabase db = database();
        ASSERT_TRUE(OptnDbArchiveIndexes::drop(db, QStringLiteral("main")));
        std::vector<Told> told;
        QElapsedTimer clock;
        clock.start();
        bool stop = false;
        const OptnDbArchiveIndexes::Made made = OptnDbArchiveIndexes::make(
            db, QStringLiteral("main"),
            [&](int done, int total) {
                told.push_back({done, total, -1, clock.elapsed()});
            },
            [&] { return stop; }, nullptr,
            [&](int done, int total, int percent) {
                told.push_back({done, total, percent, clock.elapsed()});
                stop = stop || (done == c.stopIn && percent > 30);
            },
            c.everyMs);
        EXPECT_EQ(made, c.stopIn < 0 ? OptnDbArchiveIndexes::Made::ALL : OptnDbArchiveIndexes::Made::STOPPED);
        const int total = m_missing.size();
        ASSERT_FALSE(told.empty());
        int index = -1; // the last index told made
        int last = 0; // the share of the next one last told
        int shares = 0;
        for (std::size_t i = 0; i < told.size(); ++i) {
            const Told& t = told[i];
            EXPECT_EQ(t.total, total);
            if (i > 0 && t.percent >= 0) {
                EXPECT_GE(t.atMs - told[i - 1].atMs, c.everyMs) << "a share at least everyMs after what came before";
            }
            if (t.percent < 0) {
                EXPECT_EQ(t.made, index + 1) << i;
                const bool ofResults = index >= 0 && m_missing.at(index).contains(QStringLiteral(" ON Result_table "));
                if (ofResults && c.leastShares > 0) {
                    EXPECT_GE(shares, c.leastShares) << m_missing.at(index).toStdString();
                    EXPECT_GE(last, 90) << m_missing.at(index).toStdString();
                }
                index = t.made;
                last = 0;
                shares = 0;
                continue;
            }
            EXPECT_EQ(t.made, index) << "a share of the index after those made";
            EXPECT_GT(t.percent, last) << i;
            EXPECT_LE(t.percent, 99) << i;
            last = t.percent;
            ++shares;
        }
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                                              "NULL")));
        ASSERT_TRUE(query.next());
        if (c.stopIn < 0) {
            EXPECT_EQ(index, total);
            EXPECT_EQ(query.value(0).toInt(), total);
        } else {
            EXPECT_EQ(index, c.stopIn) << "the stop ended the index it came in";
            EXPECT_EQ(told.back().made, c.stopIn);
            EXPECT_GT(told.back().percent, 30);
            EXPECT_EQ(query.value(0).toInt(), c.stopIn);
        }
    }
}

// A stop that comes while make() takes the rows of a table before its first index (the whole of that index's share)
// ends it there, before any whole read of the table: what it reads after the stop is a few pages, far fewer than one
// count(*) of the table reads on the same connection and cache (a whole index in one step of SQLite's, which no stop
// can end: seconds at ten million results). No index of that table is made, those before it are, the file is whole.
TEST_F(OptnDbArchiveIndexesTest, AStopWhileATablesRowsAreTakenEndsItBeforeAWholeReadOfThem)
{
    QSqlDatabase db = database();
    const QVariant handle = db.driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    QSqlQuery query(db);
    // A cache of a few pages: the pages a statement reads are those it misses.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA mmap_size = 0")));
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA cache_size = 10")));
    struct Seen {
        sqlite3* connection = nullptr;
        bool stop = false;
        int missedAtStop = 0;
        QStringList after; // the statements begun after the stop
    } seen;
    seen.connection = connection;
    const auto missed = [](sqlite3* on) {
        int current = 0;
        int highest = 0;
        sqlite3_db_status(on, SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 0);
        return current;
    };
    const int missedBefore = missed(connection);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM main.Result_table")) && query.next());
    ASSERT_EQ(query.value(0).toInt(), kResults);
    query.finish();
    const int countPages = missed(connection) - missedBefore;
    ASSERT_GT(countPages, 100);

    // The stop comes as the first statement on the results' table begins.
    const auto onStatement = [](unsigned, void* context, void* statement, void*) {
        auto* into = static_cast<Seen*>(context);
        const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (text == nullptr)
            return 0;
        if (into->stop) {
            into->after << QString::fromUtf8(text);
        } else if (std::strstr(text, "main.Result_table") != nullptr) {
            into->stop = true;
            int highest = 0;
            sqlite3_db_status(into->connection, SQLITE_DBSTATUS_CACHE_MISS, &into->missedAtStop, &highest, 0);
            into->after << QString::fromUtf8(text);
        }
        return 0;
    };
    std::vector<int> told;
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, onStatement, &seen);
    const OptnDbArchiveIndexes::Made made = OptnDbArchiveIndexes::make(
        db, QStringLiteral("main"), [&told](int done, int) { told.push_back(done); }, [&seen] { return seen.stop; },
        nullptr, [](int, int, int) {}, 0);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    EXPECT_EQ(made, OptnDbArchiveIndexes::Made::STOPPED);
    ASSERT_TRUE(seen.stop);
    EXPECT_LT(missed(connection) - seen.missedAtStop, countPages / 4)
        << seen.after.join(QLatin1Char('\n')).toStdString();
    int before = 0; // the indexes before the first of the results' table
    while (before < m_missing.size() && !m_missing.at(before).contains(QStringLiteral(" ON Result_table ")))
        ++before;
    ASSERT_LT(before, m_missing.size());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), before);
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), before);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("ok"));
}

// The rows of a table are taken from its row ids, wherever they are: the share of each of its indexes rises, at most
// 99, and nears the index's end where they run without a gap (at either end of 64 bits too); an empty table, one row,
// ids at both ends (their span is more than 64 bits hold) or a wide gap tell less or nothing, and every index is made.
TEST_F(OptnDbArchiveIndexesTest, TheShareOfAnIndexHoldsAtAnyRowIdsOfItsTable)
{
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    const struct {
        const char* what;
        qint64 runs[2][2]; // the first id and the rows of each run of ids
        bool nearsItsEnd;
    } cases[] = {{"empty", {{0, 0}, {0, 0}}, false},
                 {"one row at the lowest id", {{lowest, 1}, {0, 0}}, false},
                 {"a run from the lowest id", {{lowest, kResults}, {0, 0}}, true},
                 {"a run to the highest id", {{highest - kResults + 1, kResults}, {0, 0}}, true},
                 {"both ends", {{lowest, kResults / 2}, {highest - kResults / 2 + 1, kResults / 2}}, false},
                 {"a wide gap", {{1, kResults / 2}, {1000000000000LL, kResults / 2}}, false}};
    QSqlDatabase db = database();
    QSqlQuery query(db);
    // The results' indexes on no row: the tool rows' alone take time.
    ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM Result_table")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OptnDbArchiveIndexes::drop(db, QStringLiteral("main")));
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM Tools_table")));
        for (const auto& run : c.runs) {
            if (run[1] == 0)
                continue;
            ASSERT_TRUE(query.prepare(QStringLiteral(
                "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x + 1 < :rows) "
                "INSERT INTO Tools_table (rowid, tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                "tools_resNum, tools_cUniqueIdentifier, tools_tuID, tools_spindleID, "
                "tools_spindleSerial) SELECT :first + x, 'g' || x, 's', x, x % 3, x % 7, x % 2, 'serial' "
                "FROM n")));
            query.bindValue(QStringLiteral(":rows"), run[1]);
            query.bindValue(QStringLiteral(":first"), run[0]);
            ASSERT_TRUE(query.exec());
        }
        std::vector<Told> told;
        const OptnDbArchiveIndexes::Made made = OptnDbArchiveIndexes::make(
            db, QStringLiteral("main"),
            [&](int done, int total) {
                told.push_back({done, total, -1, 0});
            },
            {}, nullptr,
            [&](int done, int total, int percent) {
                told.push_back({done, total, percent, 0});
            },
            0);
        EXPECT_EQ(made, OptnDbArchiveIndexes::Made::ALL);
        int last = 0; // the share of the index after the made ones last told
        for (const Told& t : told) {
            if (t.percent >= 0) {
                EXPECT_GT(t.percent, last);
                EXPECT_LE(t.percent, 99);
                last = t.percent;
                continue;
            }
            const bool ofTools = t.made > 0 && m_missing.at(t.made - 1).contains(QStringLiteral(" ON Tools_table "));
            if (ofTools && c.nearsItsEnd) {
                EXPECT_GE(last, 90) << m_missing.at(t.made - 1).toStdString();
            }
            last = 0;
        }
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back().made, m_missing.size());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM Tools_table INDEXED BY IDX_TOOLS_SPINDLE_NUM "
                                              "WHERE tools_cUniqueIdentifier >= 0")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toLongLong(), c.runs[0][1] + c.runs[1][1]);
        query.finish();
    }
}
