#include "AppTestSupport.h"

#include "database/SqlQueryHelpers.h"

namespace {

TEST(SqlQueryHelpers, ValuesAreBoundAsTheyAreAndNamesQuotedAsIdentifiers)
{
    apptest::DataFolder folder;
    const QString path = folder.file(QStringLiteral("q.db"));
    apptest::runSql(path, {QStringLiteral("CREATE TABLE \"odd \"\"name\" (v)")});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("helpers"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        const QString table = quoteSqlIdentifier(QStringLiteral("odd \"name"));
        EXPECT_EQ(table, QStringLiteral("\"odd \"\"name\""));
        ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO %1 VALUES (:v)").arg(table)));
        const QVariant values[] = {42, QStringLiteral("it's \"quoted\"'); DROP TABLE x; --"), 2.5};
        for (const QVariant& value : values) {
            bindQuotedValue(&query, QStringLiteral(":v"), value, QSql::In);
            EXPECT_TRUE(execSqlQuery(&query, QStringLiteral("test")));
        }
        EXPECT_FALSE(execSqlQuery(nullptr, QStringLiteral("test")));
        EXPECT_TRUE(getLastExecutedQuery(query).endsWith(QStringLiteral("VALUES (2.5)")));
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT v, typeof(v) FROM %1").arg(table)));
        for (const QVariant& value : values) {
            ASSERT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toString(), value.toString());
        }
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT typeof(v) FROM %1 WHERE v = 42").arg(table)) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("integer"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("helpers"));
}

} // namespace
