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
        run(QStringLiteral("CREATE TABLE Pair_table (p INTEGER UNIQUE)"));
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
        QStringLiteral(" FROM Result_table CROSS JOIN (SELECT * FROM Pair_table WHERE p IS NOT NULL) AS pairs ON "
                       "Result_table.a = pairs.p"),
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
                    const QString keyed = KeyedPage::statement(QSqlDatabase::database(m_name), statement, page.first,
                                                               page.second);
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
                EXPECT_EQ(ids(KeyedPage::among(QSqlDatabase::database(m_name), statement, given)), inWhole);
            }
        }
    }
}

// A statement whose rows may not be one a row of the table whose row id ends its order is refused, and its pages are
// those of the statement as written: joins that may give a result several rows (a key that is not unique, an outer or
// a comma join, a unique key whose values SQLite converts for the comparison, a file's unique key hidden by a temporary
// table of its name, a key unique only in part or compared under a collation of the join's own, a view, a join's term
// under OR, a part in parentheses of chosen columns), distinct and grouped rows, an aggregate. Each page read as the
// caller reads it (keyed where given, else with LIMIT and OFFSET) is that of the statement read at once. A statement
// of a spindle's tool rows, several a result, is keyed on the tool rows' row ids where they lead its joins, and never
// read among the results' row ids.
TEST_F(KeyedPageTest, AStatementWhoseRowsMayNotBeOneARowIdIsReadAsWritten)
{
    run(QStringLiteral("CREATE TABLE Many_table (m INTEGER)"));
    run(QStringLiteral("INSERT INTO Many_table SELECT a FROM Result_table WHERE a IS NOT NULL UNION ALL SELECT 1"));
    // Unique, of no affinity: 1 and '1' both equal a text '1' of b.
    run(QStringLiteral("CREATE TABLE Loose_table (q UNIQUE)"));
    run(QStringLiteral("INSERT INTO Loose_table VALUES (1), ('1'), ('x'), (x'00ff')"));
    run(QStringLiteral("UPDATE Result_table SET b='1' WHERE rowid % 9 = 0"));
    // Unique only in part (a partial index, an index on an expression, a key of two columns), and a unique text
    // whose values are two a row under NOCASE.
    run(QStringLiteral("CREATE TABLE Part_table (p INTEGER, half INTEGER, t TEXT)"));
    run(QStringLiteral("INSERT INTO Part_table SELECT DISTINCT m, m % 2, 'k' || m FROM Many_table"));
    run(QStringLiteral("INSERT INTO Part_table SELECT DISTINCT m, 2, 'K' || m FROM Many_table"));
    run(QStringLiteral("CREATE UNIQUE INDEX IDX_PART_HALF ON Part_table (p) WHERE half < 2"));
    run(QStringLiteral("CREATE UNIQUE INDEX IDX_PART_EXPR ON Part_table (p + 0, half)"));
    run(QStringLiteral("CREATE UNIQUE INDEX IDX_PART_TWO ON Part_table (p, t)"));
    run(QStringLiteral("CREATE UNIQUE INDEX IDX_PART_TEXT ON Part_table (t)"));
    run(QStringLiteral("UPDATE Result_table SET c = 'k' || a"));
    // A temporary table of the name comes before the file's, whose key it has not.
    run(QStringLiteral("CREATE TABLE Shadow_table (p INTEGER UNIQUE)"));
    run(QStringLiteral("CREATE TEMP TABLE Shadow_table (p INTEGER)"));
    run(QStringLiteral("INSERT INTO temp.Shadow_table SELECT m FROM Many_table"));
    run(QStringLiteral("CREATE VIEW Pair_view AS SELECT p FROM Pair_table UNION ALL SELECT p FROM Pair_table"));
    run(QStringLiteral("CREATE TABLE Tools_table (r INTEGER, s)"));
    run(QStringLiteral("INSERT INTO Tools_table SELECT rowid, 1 FROM Result_table UNION ALL SELECT rowid, 2 FROM "
                       "Result_table WHERE rowid % 3 = 0"));
    const QSqlDatabase db = QSqlDatabase::database(m_name);
    const QString head = QStringLiteral("SELECT a, b, Result_table.rowid AS id");
    const QString order = QStringLiteral(" ORDER BY b%1,Result_table.rowid%1");
    struct Case {
        const char* body;
        bool refused; // else keyed
    };
    const Case cases[] = {
        {" FROM Result_table JOIN Many_table ON m = Result_table.a", true},
        {" FROM Result_table JOIN Shadow_table ON p = Result_table.a", true},
        {" FROM Result_table JOIN Part_table ON p = Result_table.a", true},
        {" FROM Result_table JOIN Part_table ON t = Result_table.c COLLATE NOCASE", true},
        {" FROM Result_table JOIN Part_table ON t = Result_table.c", false},
        {" FROM Result_table LEFT JOIN Pair_table ON p = Result_table.a", true},
        {" FROM Result_table, Pair_table WHERE p = Result_table.a", true},
        {" FROM Result_table JOIN Loose_table ON q = Result_table.b", true},
        {" FROM Result_table JOIN Pair_view ON p = Result_table.a", true},
        {" FROM Result_table JOIN Pair_table ON p = Result_table.a OR p = Result_table.c", true},
        {" FROM Result_table JOIN (SELECT p FROM Pair_table) ON p = Result_table.a", true},
        {" FROM Result_table JOIN Pair_table ON p = Result_table.a GROUP BY Result_table.rowid", true},
        {" FROM Result_table JOIN Pair_table ON p = Result_table.a JOIN Many_table ON m = p", true},
        {" FROM Result_table JOIN Pair_table AS first ON first.p = Result_table.a JOIN Pair_table ON "
         "Pair_table.p = first.p",
         false},
    };
    const std::pair<qint64, qint64> pages[] = {{4, 0}, {4, 3}, {7, 20}, {3, 41}, {5, 90}, {2, 1}};
    for (const Case& c : cases) {
        for (const char* direction : {" ASC", " DESC"}) {
            for (const QString& select : {head, QStringLiteral("SELECT DISTINCT a, b, Result_table.rowid AS id"),
                                          QStringLiteral("SELECT a, count(*) AS b, Result_table.rowid AS id")}) {
                const QString statement = select + QLatin1String(c.body) + order.arg(QLatin1String(direction));
                SCOPED_TRACE(statement.toStdString());
                const std::vector<qint64> whole = ids(statement);
                ASSERT_FALSE(whole.empty());
                const bool refused = c.refused || select != head;
                EXPECT_EQ(KeyedPage::rowsMayRepeat(db, statement), refused);
                for (const auto& page : pages) {
                    const QString keyed = KeyedPage::statement(db, statement, page.first, page.second);
                    EXPECT_EQ(keyed.isEmpty(), refused) << keyed.toStdString();
                    const std::vector<qint64> read = ids(
                        keyed.isEmpty()
                            ? statement + QStringLiteral(" LIMIT %1 OFFSET %2").arg(page.first).arg(page.second)
                            : keyed);
                    const auto from = whole.begin() + std::min<qint64>(page.second, whole.size());
                    EXPECT_EQ(read, std::vector<qint64>(from, from + std::min<qint64>(page.first, whole.end() - from)))
                        << page.first << " rows from " << page.second;
                }
            }
        }
    }
    // A spindle's tool rows: keyed on theirs.
    const QString tools = QStringLiteral(
        "SELECT a, b, Result_table.rowid AS id FROM Tools_table CROSS JOIN Result_table "
        "ON Result_table.rowid = r ORDER BY b DESC,Tools_table.rowid DESC");
    const std::vector<qint64> whole = ids(tools);
    for (const auto& page : pages) {
        const QString keyed = KeyedPage::statement(db, tools, page.first, page.second);
        ASSERT_TRUE(keyed.contains(QLatin1String("Tools_table.rowid IN ("))) << keyed.toStdString();
        const auto from = whole.begin() + std::min<qint64>(page.second, whole.size());
        EXPECT_EQ(ids(keyed), std::vector<qint64>(from, from + std::min<qint64>(page.first, whole.end() - from)));
    }
    EXPECT_TRUE(KeyedPage::among(db, tools, {1, 2, 3}).isEmpty());
    // Led by the results (their walk first), the tool rows are not fetched by row id: read as written.
    const QString led = QStringLiteral("SELECT a, b, Result_table.rowid AS id FROM Result_table CROSS JOIN Tools_table "
                                       "ON r = Result_table.rowid ORDER BY b DESC,Tools_table.rowid DESC");
    EXPECT_TRUE(KeyedPage::statement(db, led, 4, 3).isEmpty());
    EXPECT_FALSE(KeyedPage::rowsMayRepeat(db, led));
}

// A merge of arms read apart (the compound's order naming their columns, the row id as res_rowid) is keyed where its
// arms are of the same columns and joins: its keys alone merged, read on the arm's own index (covering), then the
// page's rows fetched by row id. Its pages are those of the merge read with LIMIT and OFFSET: arms of disjoint and
// of shared rows (a row given twice), an empty arm, a join, a value bound in several arms, in both orders; and the rows
// it gave among their row ids. Arms of other columns or joins, or an order term named by a column of the merge's own,
// are read as written.
TEST_F(KeyedPageTest, AMergesPageSortsItsArmsKeysAloneAndFetchesItsRows)
{
    const QSqlDatabase db = QSqlDatabase::database(m_name);
    const QString head = QStringLiteral("SELECT a, b, Result_table.rowid AS id, Result_table.rowid AS res_rowid");
    const QString order = QStringLiteral(" ORDER BY b%1,res_rowid%1");
    const QStringList arms{
        QStringLiteral(" FROM Result_table INDEXED BY IDX_B WHERE a > :low"),
        QStringLiteral(" FROM Result_table INDEXED BY IDX_B WHERE a <= :low"),
        QStringLiteral(" FROM Result_table INDEXED BY IDX_B WHERE a IS NULL OR typeof(a) <> 'integer' OR a = 2"),
        QStringLiteral(" FROM Result_table INDEXED BY IDX_B WHERE a = 'none'"),
    };
    const QString joined = QStringLiteral(" FROM Result_table JOIN Pair_table ON p = Result_table.a WHERE ");
    const QStringList merges{arms.join(QStringLiteral(" UNION ALL ") + head),
                             joined + QStringLiteral("a > :low UNION ALL ") + head + joined
                                 + QStringLiteral("b > 'a'")};
    const std::pair<qint64, qint64> pages[] = {{1, 0}, {4, 0}, {4, 3}, {7, 20}, {3, 140}, {5, 150}, {5, 400}, {200, 0}};
    for (const QString& arm : merges) {
        for (const char* direction : {" ASC", " DESC"}) {
            const QString statement = head + arm + order.arg(QLatin1String(direction));
            SCOPED_TRACE(statement.toStdString());
            ASSERT_GT(ids(statement).size(), 10u);
            for (const auto& page : pages) {
                const QString keyed = KeyedPage::statement(db, statement, page.first, page.second);
                ASSERT_TRUE(keyed.contains(QLatin1String(" AS keyedPage CROSS JOIN Result_table NOT INDEXED")))
                    << keyed.toStdString();
                EXPECT_EQ(ids(keyed),
                          ids(statement + QStringLiteral(" LIMIT %1 OFFSET %2").arg(page.first).arg(page.second)))
                    << page.first << " rows from " << page.second;
            }
            // The rows it gave among their row ids given in any order, in its order; a row id given twice is not.
            const std::vector<qint64> whole = ids(statement);
            std::vector<qint64> some;
            std::copy_if(whole.begin() + 3, whole.end(), std::back_inserter(some),
                         [&](qint64 id) { return some.size() < 6 && std::count(whole.begin(), whole.end(), id) == 1; });
            ASSERT_EQ(some.size(), 6u);
            EXPECT_EQ(ids(KeyedPage::among(db, statement, {some.rbegin(), some.rend()})), some);
            EXPECT_TRUE(KeyedPage::among(db, statement, {some[0], some[1], some[0]}).isEmpty());
        }
    }
    // Arms of other columns or joins, a term of the merge's own columns.
    const QStringList written{
        head + arms[0]
            + QStringLiteral(" UNION ALL SELECT a, c, Result_table.rowid AS id, Result_table.rowid AS "
                             "res_rowid")
            + arms[1],
        head + arms[0] + QStringLiteral(" UNION ALL ") + head + joined + QStringLiteral("a > :low"),
        QStringLiteral("SELECT a, c AS b, Result_table.rowid AS id, Result_table.rowid AS res_rowid") + arms[0]
            + QStringLiteral(" UNION ALL SELECT a, c AS b, Result_table.rowid AS id, Result_table.rowid AS res_rowid")
            + arms[1]};
    for (const QString& statement : written)
        EXPECT_TRUE(KeyedPage::statement(db, statement + order.arg(QLatin1String(" ASC")), 4, 2).isEmpty())
            << statement.toStdString();
}

} // namespace keyedpagetest
