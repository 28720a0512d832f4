// KeysetPages against the one statement it pages: over a table whose order values are empty (NULL), equal, of
// mixed types and hostile texts, every order read a row or a few rows a page gives the same rows in the same order
// as the statement read at once, also when rows are stored between the pages (those are not read); a row that
// comes again ends the reading.
#include "resultmodels/KeysetPages.h"

#include "OrderValuesTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace keysetpagestest {

class KeysetPagesTest : public OrderValuesTable {
protected:
    // The row ids of the statement read at once.
    QList<qint64> whole(const QString& statement)
    {
        QList<qint64> rows;
        QSqlQuery query(QSqlDatabase::database(m_name));
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        while (query.next())
            rows << query.value(QStringLiteral("id")).toLongLong();
        return rows;
    }

    // The same read a few rows a page, the statement ended between pages; between runs after each page. Counts
    // the reads of the rows whose first order value is empty, read apart at the end (emptyFirstReads).
    QList<qint64> paged(const QString& statement, int pageRows, const std::function<void()>& between = {})
    {
        QList<qint64> rows;
        emptyFirstReads = 0;
        KeysetPages pages(statement);
        EXPECT_TRUE(pages.isPaged());
        QSqlQuery bound(QSqlDatabase::database(m_name));
        EXPECT_TRUE(bound.exec(QStringLiteral("SELECT max(rowid) FROM Result_table")) && bound.next());
        pages.setRowIdBound(bound.value(0).toLongLong());
        for (int page = 0; page < 1000; ++page) {
            QSqlQuery query(QSqlDatabase::database(m_name));
            query.setForwardOnly(true);
            EXPECT_TRUE(query.prepare(pages.statement())) << query.lastError().text().toStdString();
            const KeysetPages::Binds binds = pages.binds();
            for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
                query.bindValue(it.key(), it.value());
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
            int read = 0;
            while (read < pageRows && query.next()) {
                rows << query.value(QStringLiteral("id")).toLongLong();
                EXPECT_TRUE(pages.take(query.record())) << "row " << rows.last() << " again";
                ++read;
            }
            query.finish();
            if (between)
                between();
            if (read < pageRows && !pages.turnToEmptyFirstKeys())
                return rows;
            if (read < pageRows)
                ++emptyFirstReads;
        }
        ADD_FAILURE() << "no end";
        return rows;
    }

    int emptyFirstReads = 0;
};

TEST_F(KeysetPagesTest, EveryOrderReadInPagesIsTheStatementsRowsOnce)
{
    const QString head = QStringLiteral("SELECT Result_table.rowid AS id, a, b FROM Result_table WHERE ");
    // The conditions and orders, and the rows the condition keeps. A window's own bound of the first term on the
    // pages' side is narrowed to the last row's value; beside an OR, or on a column (whose comparison takes its
    // affinity), the pages bound the term apart.
    const struct {
        const char* where;
        const char* order;
        int rows;
    } orders[] = {
        {"1", "a ASC,Result_table.rowid ASC", 150},
        {"1", "a DESC,Result_table.rowid DESC", 150},
        {"1", "b ASC,a ASC,Result_table.rowid ASC", 150},
        {"1", "c DESC,b DESC,a DESC,Result_table.rowid DESC", 150},
        {"1", "c ASC,lower(b) ASC,Result_table.rowid ASC", 150},
        {"1", "length(b) DESC,a DESC,Result_table.rowid DESC", 150},
        {"length(b)<=4 AND 1", "length(b) DESC,a DESC,Result_table.rowid DESC", 108},
        {"1 AND lower(b)>=lower('b')", "lower(b) ASC,a ASC,Result_table.rowid ASC", 22},
        {"lower(b)<=lower('x') AND length(b)>=1", "lower(b) DESC,c DESC,Result_table.rowid DESC", 106},
        {"length(b)<=4 OR c=1", "length(b) DESC,a DESC,Result_table.rowid DESC", 112},
        {"b<='x' AND 1", "b DESC,a DESC,Result_table.rowid DESC", 96},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.where) + " " + order.order);
        const QString statement = head + QLatin1String(order.where) + QStringLiteral(" ORDER BY ")
                                  + QLatin1String(order.order);
        const QList<qint64> expected = whole(statement);
        ASSERT_EQ(expected.size(), order.rows);
        for (const int pageRows : {1, 4, 1000})
            EXPECT_EQ(paged(statement, pageRows), expected) << pageRows << " rows a page";
        // Rows stored between the pages, with every order value, before and after the rows read: none is read.
        int stored = 0;
        EXPECT_EQ(paged(statement, 3,
                        [&] {
                            if (stored++ % 5 == 0 && stored < 100)
                                run(QStringLiteral("INSERT INTO Result_table SELECT a, b, c FROM Result_table WHERE "
                                                   "rowid % 37 = %1")
                                        .arg(stored % 37));
                        }),
                  expected);
        run(QStringLiteral("DELETE FROM Result_table WHERE rowid > 150"));
    }
    // A merge of rows read apart (arms of one compound, the row id by its own name), either way: each arm goes on
    // after the last row, and the compound's order merges them.
    const QString arm = QStringLiteral("SELECT Result_table.rowid AS id, a, b, Result_table.rowid AS res_rowid FROM "
                                       "Result_table WHERE ");
    for (const char* direction : {"ASC", "DESC"}) {
        SCOPED_TRACE(direction);
        const QString statement = arm + QStringLiteral("c=1 UNION ALL ") + arm + QStringLiteral("c IS NOT 1 UNION ALL ")
                                  + arm + QStringLiteral("0 ORDER BY a %1,res_rowid %1").arg(QLatin1String(direction));
        const QList<qint64> expected = whole(statement);
        ASSERT_EQ(expected.size(), 150);
        for (const int pageRows : {1, 4, 1000})
            EXPECT_EQ(paged(statement, pageRows), expected) << pageRows << " rows a page";
    }
}

// Going down, the rows whose first order value is empty are read apart at the end (after a row of another value),
// but for a WHERE that compares that value with another as one of its own terms, which no empty value passes: the
// same rows all the same.
TEST_F(KeysetPagesTest, AWhereThatComparesTheFirstTermReadsNoEmptyFirstValuesApart)
{
    const QString head = QStringLiteral("SELECT Result_table.rowid AS id, a, b FROM Result_table WHERE ");
    const struct {
        const char* where;
        const char* order;
        bool apart;
    } orders[] = {
        {"length(b)<=4 AND 1", "length(b) DESC,a DESC,Result_table.rowid DESC", false},
        {"1 AND length(b)>=1", "length(b) DESC,a DESC,Result_table.rowid DESC", false},
        {"b<='x' AND 1", "b DESC,a DESC,Result_table.rowid DESC", false},
        {"a>=-9223372036854775808 AND c IS NOT 1", "a DESC,Result_table.rowid DESC", false},
        {"a!=9223372036854775807", "a DESC,b DESC,Result_table.rowid DESC", false},
        // Empty first values pass: the comparison tested as a whole, beside an OR, or another term compared.
        {"length(b)<=4 IS NOT 0 AND 1", "length(b) DESC,a DESC,Result_table.rowid DESC", true},
        {"length(b)<=4 OR c=1", "length(b) DESC,a DESC,Result_table.rowid DESC", true},
        {"coalesce(c,0)<=1 AND 1", "c DESC,Result_table.rowid DESC", true},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.where) + " " + order.order);
        const QString statement = head + QLatin1String(order.where) + QStringLiteral(" ORDER BY ")
                                  + QLatin1String(order.order);
        const QList<qint64> expected = whole(statement);
        ASSERT_GT(expected.size(), 0);
        for (const int pageRows : {1, 4, 1000}) {
            EXPECT_EQ(paged(statement, pageRows), expected) << pageRows << " rows a page";
            // A row a page: the page after a row of a value leaves the empty ones out.
            if (!order.apart || pageRows == 1) {
                EXPECT_EQ(emptyFirstReads, order.apart ? 1 : 0) << pageRows << " rows a page";
            }
        }
    }
}

// A row met again (its row id, at the edges of its type too) is refused: the reading ends there, never a loop.
TEST_F(KeysetPagesTest, ARowTakenAgainIsRefused)
{
    run(QStringLiteral("INSERT INTO Result_table (rowid, a) VALUES (-9223372036854775808, 1), (0, 2), "
                       "(9223372036854775807, 3), (268435456, 4)"));
    const QString statement = QStringLiteral(
        "SELECT Result_table.rowid AS id, a FROM Result_table WHERE 1 ORDER BY a ASC,Result_table.rowid ASC");
    KeysetPages pages(statement);
    QSqlQuery query(QSqlDatabase::database(m_name));
    ASSERT_TRUE(query.exec(pages.statement())) << query.lastError().text().toStdString();
    QList<QSqlRecord> records;
    while (query.next())
        records << query.record();
    ASSERT_EQ(records.size(), 154);
    for (const QSqlRecord& record : records)
        EXPECT_TRUE(pages.take(record)) << record.value(0).toLongLong();
    for (const QSqlRecord& record : records)
        EXPECT_FALSE(pages.take(record)) << record.value(0).toLongLong();
}

TEST_F(KeysetPagesTest, AStatementWithoutARowIdLastOrOneDirectionIsNotPaged)
{
    bool ascending = false;
    for (const char* statement :
         {"SELECT a FROM Result_table WHERE 1", "SELECT a FROM Result_table WHERE 1 ORDER BY a ASC",
          "SELECT a FROM Result_table WHERE 1 ORDER BY a ASC,Result_table.rowid DESC"}) {
        SCOPED_TRACE(statement);
        EXPECT_FALSE(KeysetPages(QLatin1String(statement)).isPaged());
        EXPECT_TRUE(KeysetPages::orderTerms(QLatin1String(statement), ascending).isEmpty());
    }
    EXPECT_EQ(KeysetPages::orderTerms(QStringLiteral("SELECT DISTINCT a FROM Result_table WHERE 1 ORDER BY "
                                                     "date(a) DESC,tools_x DESC,Tools_table.rowid DESC"),
                                      ascending),
              (QStringList{QStringLiteral("date(a)"), QStringLiteral("tools_x"), QStringLiteral("Tools_table.rowid")}));
    EXPECT_FALSE(ascending);
}

} // namespace keysetpagestest
