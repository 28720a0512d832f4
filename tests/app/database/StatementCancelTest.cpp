#include "AppTestSupport.h"

#include "database/StatementCancel.h"

#include <QSqlDriver>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// A count that SQLite takes minutes over.
const char* const kLongCount
    = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 4000000000) SELECT COUNT(*) FROM n";

class StatementCancelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cancel"));
        db.setDatabaseName(m_folder.file(QStringLiteral("c.db")));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override { QSqlDatabase::removeDatabase(QStringLiteral("cancel")); }
    QSqlDatabase database() const { return QSqlDatabase::database(QStringLiteral("cancel"), false); }

    apptest::DataFolder m_folder;
};

} // namespace

// A long statement gives up when its test says so, raised before it runs or by another thread while it runs; a
// statement whose test stays false runs to its end, and once the object is gone nothing is asked any more.
TEST_F(StatementCancelTest, TheStatementGivesUpWhenTheTestSaysSo)
{
    std::atomic<bool> cancelled{true};
    int asked = 0;
    {
        StatementCancel cancel(database(), [&] {
            ++asked;
            return cancelled.load();
        });
        ASSERT_TRUE(cancel.isActive());
        QSqlQuery query(database());
        EXPECT_FALSE(query.exec(QLatin1String(kLongCount)));
        EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("9")) << query.lastError().text().toStdString();

        cancelled = false;
        std::thread raiser([&] {
            QThread::msleep(100);
            cancelled = true;
        });
        EXPECT_FALSE(query.exec(QLatin1String(kLongCount)));
        raiser.join();
        EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("9"));

        cancelled = false;
        ASSERT_TRUE(query.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE "
                                              "x < 100000) SELECT COUNT(*) FROM n")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 100000);
    }
    EXPECT_GT(asked, 0);
    const int before = asked;
    cancelled = true;
    QSqlQuery query(database());
    ASSERT_TRUE(query.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < "
                                          "100000) SELECT COUNT(*) FROM n")));
    EXPECT_EQ(asked, before);
}

// No SQLite connection, or no test: nothing is installed.
TEST_F(StatementCancelTest, NothingWithoutAConnectionOrATest)
{
    EXPECT_FALSE(StatementCancel(QSqlDatabase(), [] { return true; }).isActive());
    EXPECT_FALSE(StatementCancel(database(), nullptr).isActive());
}
