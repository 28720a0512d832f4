// KeyedPage against the statement it reads, run with LIMIT and OFFSET: over a table of empty, equal, mixed and hostile
// order values and row ids at the edges of 64 bits, statements of a WHERE with OR at its top, texts and subqueries
// holding FROM, WHERE and ORDER BY, an index chosen, a value bound twice, a join of one row a result, in both orders,
// pages from the first row, inside the table, at and past its end; and the rows among given row ids in the order.
#include "resultmodels/KeyedPage.h"

#include "OrderValuesTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace keyedpagetest {

class KeyedPageTest : public OrderValuesTable {
protected:
    void SetUp() override
    {
        OrderValuesTable::SetUp();
        run(QStringLiteral("INSERT INTO Result_table (rowid, a, b) VALUES (9223372036854775807, 1, 'x'), "
                           "(-9223372036854775807-1, 1, 'x')"));
        run(QStringLiteral("CREATE INDEX IDX_B ON Result_table (b)"));
        // A row of each value of a but NULL: a join of each result's one row.
        run(QStringLiteral("CREATE TABLE Pair_table (p UNIQUE)"));
        run(QStringLiteral("INSERT INTO Pair_table SELECT DISTINCT a FROM Result_table WHERE a IS NOT NULL"));
    }

    // The ids (column id) of a statement read at once, with :low bound to 1.
    std::vector<qint64> ids(const QString& statement)
    {
        std::vector<qint64> rows;
        QSqlQuery query(QSqlDatabase::database(m_name));
        EXPECT_TRUE(query.prepare(statement))
            << query.lastError().text().toStdString() << ": " << statement.toStdString();
        if (statement.contains(QLatin1String(":low")))
            query.bindValue(QStringLiteral(":low"), 1);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            rows.push_back(query.value(QStringLiteral("id")).toLongLong());
        return rows;
    }
};

TEST_F(KeyedPageTest, APageHoldsTheStatementsRowsAtItsOffset)
{
    const QString head = QStringLiteral("SELECT a, b, ' FROM x WHERE y ORDER BY z' AS t, Result_table.rowid AS id");
    const QStringList bodies{
        QStringLiteral(" FROM Result_table WHERE a > :low OR b IS NULL OR c = 'x'"),
        QStringLiteral(" FROM Result_table WHERE b <> ' WHERE (' AND b <> ') ORDER BY a' AND (a < 3 OR a > 3)"),
        QStringLiteral(" FROM Result_table WHERE a IN (SELECT a FROM Result_table WHERE c IS NOT NULL ORDER BY a "
                       "DESC LIMIT 40) OR c IN (SELECT c FROM Result_table AS other WHERE other.a = :low)"),
        QStringLiteral(" FROM Result_table INDEXED BY IDX_B WHERE b > :low AND c <> :low"),
        QStringLiteral(" FROM Result_table"),
        QStringLiteral(" FROM Result_table JOIN Pair_table ON p = Result_table.a WHERE a IS NOT :low"),
    };
    for (const QString& body : bodies) {
        for (const char* order : {"b%1,a%1,Result_table.rowid%1", "length(c)%1,Result_table.rowid%1"}) {
            for (const char* direction : {" ASC", " DESC"}) {
                const QString statement = head + body + QStringLiteral(" ORDER BY ")
                                          + QString::fromLatin1(order).arg(QLatin1String(direction));
                SCOPED_TRACE(statement.toStdString());
                const std::vector<qint64> whole = ids(statement);
                const qint64 size = static_cast<qint64>(whole.size());
                ASSERT_GT(size, 3);
                const std::pair<qint64, qint64> pages[] = {{1, 0},        {4, 0},       {4, 3},         {7, size - 5},
                                                           {3, size - 1}, {5, size},    {5, size + 90}, {size, 0},
                                                           {1, size - 1}, {2, size / 2}};
                for (const auto& page : pages) {
                    const QString keyed = KeyedPage::statement(statement, page.first, page.second);
                    ASSERT_FALSE(keyed.isEmpty());
                    EXPECT_EQ(ids(keyed),
                              ids(statement + QStringLiteral(" LIMIT %1 OFFSET %2").arg(page.first).arg(page.second)))
                        << page.first << " rows from " << page.second;
                }
                // The rows among row ids given in any order come in the statement's.
                const std::vector<qint64> some(whole.begin() + 2, whole.begin() + 4);
                QList<qint64> given{some.rbegin(), some.rend()};
                given << (given.contains(9223372036854775807LL) ? 0 : 9223372036854775807LL);
                std::vector<qint64> inWhole;
                std::copy_if(whole.begin(), whole.end(), std::back_inserter(inWhole),
                             [&](qint64 id) { return given.contains(id); });
                EXPECT_EQ(ids(KeyedPage::among(statement, given)), inWhole);
            }
        }
    }
}

} // namespace keyedpagetest
