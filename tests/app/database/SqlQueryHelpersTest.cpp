/*
 * Checks the helpers that quote an identifier, bind values, run a statement and give its text for
 * the log. The first test sends awkward values through a table with a quote in its name and reads
 * them back; the second compares the logged text of a statement with hard-to-separate
 * placeholders. Both use a named connection, removed only after the block that holds its database
 * and query objects has ended.
 */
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
        // The text would end the statement early if it were pasted into the SQL; bound, it must
        // come back character for character.
        const QVariant values[] = {42, QStringLiteral("it's \"quoted\"'); DROP TABLE x; --"), 2.5};
        for (const QVariant& value : values) {
            bindQuotedValue(&query, QStringLiteral(":v"), value, QSql::In);
            EXPECT_TRUE(execSqlQuery(&query, QStringLiteral("test")));
        }
        EXPECT_FALSE(execSqlQuery(nullptr, QStringLiteral("test")));
        // The statement was last run with 2.5, so that value stands in the logged text.
        EXPECT_TRUE(getLastExecutedQuery(query).endsWith(QStringLiteral("VALUES (2.5)")));
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT v, typeof(v) FROM %1").arg(table)));
        for (const QVariant& value : values) {
            ASSERT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toString(), value.toString());
        }
        // The column has no declared type, so SQLite converts nothing: a 42 stored as text
        // wouldn't equal the number, and no row would be found.
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT typeof(v) FROM %1 WHERE v = 42").arg(table)) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("integer"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("helpers"));
}

// The log text of a statement whose placeholder names begin with one another (":g1", ":g10"), with 20-digit values
// and a text that looks like a placeholder: each value in its own place, as it is.
TEST(SqlQueryHelpers, TheLastStatementShowsEachBoundValueWhole)
{
    const QString connection = QStringLiteral("helpers-log");
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(memory.open());
        QSqlQuery query(memory);
        ASSERT_TRUE(query.prepare(QStringLiteral("SELECT :g1 = 0 OR :g10 = 0 OR :g1_0 = 0 OR :g11 = ''")));
        query.bindValue(QStringLiteral(":g1"), QVariant(static_cast<qulonglong>(18446744073709551615ull)));
        query.bindValue(QStringLiteral(":g10"), QVariant(static_cast<qulonglong>(10000000000000000000ull)));
        // Written as a subtraction because 9223372036854775808 doesn't fit a signed 64-bit
        // literal.
        query.bindValue(QStringLiteral(":g1_0"), QVariant(static_cast<qlonglong>(-9223372036854775807ll - 1)));
        // Replacing the names one after another over the whole text could take this value for the
        // placeholder :g10 and put the 20-digit number in its place.
        query.bindValue(QStringLiteral(":g11"), QStringLiteral(":g10"));
        ASSERT_TRUE(query.exec());
        EXPECT_EQ(getLastExecutedQuery(query), QStringLiteral("SELECT 18446744073709551615 = 0 OR 10000000000000000000 "
                                                              "= 0 OR -9223372036854775808 = 0 OR :g10 = ''"));
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace
