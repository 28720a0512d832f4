#include "AppTestSupport.h"

#include "HeldReadBesideACommit.h"
#include "PollingWriter.h"
#include "SlowReads.h"
#include "database/ConcurrentRowCounts.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>

namespace {

class ConcurrentRowCountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("counted"));
        db.setDatabaseName(file());
        ASSERT_TRUE(db.open());
        for (const char* statement :
             {"CREATE TABLE a (x)", "CREATE TABLE b (x)",
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO a SELECT i "
              "FROM n",
              "INSERT INTO b VALUES (1), (2), (3), (4), (5)",
              // A view that SQLite takes minutes to count.
              "CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
              "4000000000) SELECT i FROM n"}) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QLatin1String(statement))) << query.lastError().text().toStdString();
        }
    }
    void TearDown() override { QSqlDatabase::removeDatabase(QStringLiteral("counted")); }
    QSqlDatabase database() const { return QSqlDatabase::database(QStringLiteral("counted"), false); }
    QString file() const { return m_folder.file(QStringLiteral("counted.db")); }

    static void waitForCount(const ConcurrentRowCounts& counts, const QString& table)
    {
        QElapsedTimer waited;
        waited.start();
        while (counts.count(table) < 0 && waited.elapsed() < 60000)
            QThread::msleep(5);
    }

    apptest::DataFolder m_folder;
};

} // namespace

// Beside a writer that has emptied a table and not committed yet, the counts are the committed rows, in the order
// given; a table that cannot be counted stays unknown and the next one is still counted. Once stopped, the counts
// hold no lock: the writer commits at once.
TEST_F(ConcurrentRowCountsTest, CountsTheCommittedRowsBesideAWriterThatEmptiedThem)
{
    QSqlQuery writer(database());
    ASSERT_TRUE(writer.exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    ASSERT_TRUE(writer.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(writer.exec(QStringLiteral("DELETE FROM a")));
    ASSERT_TRUE(writer.exec(QStringLiteral("DELETE FROM b")));
    ConcurrentRowCounts counts(file(), {QStringLiteral("a"), QStringLiteral("missing"), QStringLiteral("b")});
    waitForCount(counts, QStringLiteral("b"));
    EXPECT_EQ(counts.count(QStringLiteral("a")), 3000);
    EXPECT_EQ(counts.count(QStringLiteral("missing")), -1);
    EXPECT_EQ(counts.count(QStringLiteral("b")), 5);
    // Once counted, the rows counted so far are the count; none of a table that could not be counted.
    EXPECT_EQ(counts.countedSoFar(QStringLiteral("a")), 3000);
    EXPECT_EQ(counts.countedSoFar(QStringLiteral("missing")), 0);
    EXPECT_EQ(counts.count(QStringLiteral("endless")), -1) << "not asked for";
    counts.stop();
    counts.stop();
    EXPECT_TRUE(writer.exec(QStringLiteral("COMMIT"))) << writer.lastError().text().toStdString();
    EXPECT_EQ(counts.count(QStringLiteral("a")), 3000) << "the figures stay after the stop";
}

// A table is counted through the index named for it where that index counts every row; a missing index, or one
// over some of the rows, leaves the count to SQLite's own choice: the figure is the table's rows each time.
TEST_F(ConcurrentRowCountsTest, ATableCountedThroughAnIndexNamedForItHasAllItsRowsWhateverTheIndex)
{
    QSqlQuery query(database());
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE INDEX a_x ON a (x)")));
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE INDEX a_few ON a (x) WHERE x < 10")));
    for (const char* index : {"a_x", "a_few", "missing", ""}) {
        ConcurrentRowCounts counts(file(), {QStringLiteral("a"), QStringLiteral("b")},
                                   {{QStringLiteral("a"), QLatin1String(index)}});
        waitForCount(counts, QStringLiteral("b"));
        EXPECT_EQ(counts.count(QStringLiteral("a")), 3000) << index;
        EXPECT_EQ(counts.count(QStringLiteral("b")), 5) << index;
    }
}

// A stop gives up the count that runs (here one of minutes) and the ones after it, and returns; so does an end
// without a stop, and a stop before the connection is open.
TEST_F(ConcurrentRowCountsTest, AStopGivesUpTheCountThatRunsAndTheRest)
{
    {
        ConcurrentRowCounts counts(file(), {QStringLiteral("endless"), QStringLiteral("b")});
        QThread::msleep(100);
        counts.stop();
        EXPECT_EQ(counts.count(QStringLiteral("endless")), -1);
        EXPECT_EQ(counts.count(QStringLiteral("b")), -1);
    }
    {
        ConcurrentRowCounts counts(file(), {QStringLiteral("endless")});
        QThread::msleep(100);
    }
    ConcurrentRowCounts counts(file(), {QStringLiteral("endless"), QStringLiteral("b")});
    counts.stop();
    EXPECT_EQ(counts.count(QStringLiteral("b")), -1);
}

// Beside the count of a table whose whole read takes twice a writer's busy time-out (measured in this run,
// as the count read it in one statement), that writer commits all along and is never refused: the count reads it a
// few thousand rows a statement, and the writer's commit passes between two. The count is the table's rows.
TEST_F(ConcurrentRowCountsTest, AWriterWhoseBusyTimeOutIsShorterThanAWholeReadOfTheTableIsNeverRefusedBesideItsCount)
{
    {
        QSqlQuery query(database());
        for (const char* statement : {"CREATE TABLE InfoBase_table (info_name TEXT PRIMARY KEY, info_value TEXT)",
                                      "CREATE TABLE big (x INTEGER, y TEXT)"})
            ASSERT_TRUE(query.exec(QLatin1String(statement))) << query.lastError().text().toStdString();
    }
    // The whole read, as one statement stepped row by row: the time a commit beside it would wait.
    const auto wholeRead = [this](int& read) {
        sqlite3* reader = nullptr;
        sqlite3_stmt* whole = nullptr;
        QElapsedTimer timer;
        read = -1;
        if (sqlite3_open(file().toUtf8().constData(), &reader) == SQLITE_OK
            && sqlite3_prepare_v2(reader, "SELECT 1 FROM big", -1, &whole, nullptr) == SQLITE_OK) {
            timer.start();
            read = 0;
            while (sqlite3_step(whole) == SQLITE_ROW)
                ++read;
        }
        const qint64 ms = timer.isValid() ? timer.elapsed() : 0;
        sqlite3_finalize(whole);
        sqlite3_close(reader);
        return ms;
    };
    // Half of it is the writer's busy time-out, which must outlast a few of the count's short reads and the writer's
    // own commit. The file's reads pause 4 ms every 128 pages, so that the whole read (some 4000 pages of the index)
    // lasts long enough for that on a machine of any speed, loaded or not (a million and a half rows read in under
    // 30 ms on a fast one), while a short read (a dozen pages) meets one pause at most.
    const qint64 leastWholeMs = 60;
    const int rows = 1500000;
    {
        // The index made once over all the rows: written into it one by one, they took several times as long.
        QSqlQuery query(database());
        for (const QString& statement :
             {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT "
                             "INTO big SELECT i % 1000, 'y' FROM n")
                  .arg(rows),
              QStringLiteral("CREATE INDEX big_x ON big (x)")})
            ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    const apptest::SlowReads slow(file(), 128, 4);
    ASSERT_TRUE(slow.installed());
    int read = 0;
    const qint64 wholeMs = wholeRead(read);
    ASSERT_EQ(read, rows);
    ASSERT_GE(wholeMs, leastWholeMs) << rows << " rows read whole in " << wholeMs << " ms";
    const int busyMs = int(wholeMs / 2);

    // The writer's commits counted from the count's thread, between its reads, on a connection of its own.
    sqlite3* look = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &look), SQLITE_OK);
    sqlite3_busy_timeout(look, 30000);
    const auto written = [look] {
        sqlite3_stmt* value = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(look, "SELECT info_value FROM InfoBase_table WHERE info_name = 'other writer'", -1,
                               &value, nullptr)
                == SQLITE_OK
            && sqlite3_step(value) == SQLITE_ROW)
            n = sqlite3_column_int(value, 0);
        sqlite3_finalize(value);
        return n;
    };
    apptest::PollingWriter writer(file(), 1, busyMs);
    writer.start();
    // The writer has committed once before the count starts.
    QElapsedTimer waited;
    waited.start();
    while (written() < 1 && waited.elapsed() < 30000)
        QThread::msleep(1);
    int writtenAtFirstStep = -1;
    int writtenAtEnd = -1;
    {
        ConcurrentRowCounts counts(file(), {QStringLiteral("big"), QStringLiteral("b")}, {},
                                   [&](const QString& table, qint64, bool last) {
                                       if (table != QLatin1String("big"))
                                           return;
                                       if (writtenAtFirstStep < 0)
                                           writtenAtFirstStep = written();
                                       if (last)
                                           writtenAtEnd = written();
                                   });
        waitForCount(counts, QStringLiteral("b"));
        writer.stop();
        EXPECT_EQ(counts.count(QStringLiteral("big")), rows);
        EXPECT_EQ(counts.count(QStringLiteral("b")), 5);
    }
    sqlite3_close(look);
    std::cout << "[ count    ] whole read of " << rows << " rows " << wholeMs << " ms, the writer's busy time-out "
              << busyMs << " ms: " << writer.commits << " commits, " << writer.refused << " refused, the longest wait "
              << writer.longestWaitMs << " ms" << std::endl;
    EXPECT_EQ(writer.refused, 0);
    EXPECT_GT(writtenAtEnd, writtenAtFirstStep) << "no commit while the table was counted";
}

// Beside another program's read with a commit waiting behind it (its pending lock keeps every new read out), the
// counts know since when they wait, and count nothing meanwhile; once the commit has passed, they count, and no wait
// is known.
TEST_F(ConcurrentRowCountsTest, ACountKeptOutByACommitWaitingForAReadKnowsSinceWhenItWaits)
{
    {
        QSqlQuery query(database());
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Factory_table (fact_name TEXT PRIMARY KEY, fact_info "
                                              "TEXT)")));
    }
    apptest::HeldReadBesideACommit held(file());
    held.begin();
    const auto before = std::chrono::steady_clock::now();
    ConcurrentRowCounts counts(file(), {QStringLiteral("a"), QStringLiteral("b")});
    std::optional<std::chrono::steady_clock::time_point> since;
    QElapsedTimer waited;
    waited.start();
    while (!(since = counts.lockWaitSince()) && waited.elapsed() < 20000)
        QThread::msleep(1);
    ASSERT_TRUE(since.has_value());
    EXPECT_GE(*since, before);
    EXPECT_EQ(counts.countedSoFar(QStringLiteral("a")), 0);
    held.release();
    EXPECT_TRUE(held.finish());
    waitForCount(counts, QStringLiteral("b"));
    EXPECT_EQ(counts.count(QStringLiteral("a")), 3000);
    counts.stop();
    EXPECT_FALSE(counts.lockWaitSince().has_value());
}
