#include "AppTestSupport.h"

#include "database/ConcurrentRowCounts.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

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
