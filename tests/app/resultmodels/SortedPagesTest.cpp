// SortedPages against the one statement it reads: over a table whose order values are empty (NULL), equal, of mixed
// types and hostile texts, a statement that sorts is gathered a few rows a read along the index it walks (the
// gather's plan searches that index as the statement does, and sorts nothing), its rows come in the statement's
// order, each once, with the statement's columns, read in parts of the sorted table; rows stored between the reads
// are not among them. A statement that does not sort is left to its own road.
#include "resultmodels/KeysetPages.h"
#include "resultmodels/SortedPages.h"

#include "OrderValuesTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <vector>

namespace sortedpagestest {

class SortedPagesTest : public OrderValuesTable {
protected:
    // g and h: the groups that two indexes search, one of a column, one of expressions.
    void SetUp() override
    {
        OrderValuesTable::SetUp();
        run(QStringLiteral("CREATE INDEX IDX_G ON Result_table (g, a)"));
        run(QStringLiteral("CREATE INDEX IDX_H ON Result_table (h, length(b), b)"));
    }
    QString extraColumns() const override { return QStringLiteral(", g, h"); }
    QString extraValues(int row) const override { return QStringLiteral(", %1, %2").arg(row % 3).arg(row % 2); }

    QSqlDatabase database() const { return QSqlDatabase::database(m_name); }

    // The row ids (column id) of a statement read at once.
    std::vector<qint64> ids(const QString& statement, const KeysetPages::Binds& binds = {})
    {
        std::vector<qint64> rows;
        QSqlQuery query(database());
        EXPECT_TRUE(query.prepare(statement)) << query.lastError().text().toStdString();
        for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            rows.push_back(query.value(QStringLiteral("id")).toLongLong());
        return rows;
    }

    // The plan's lines of a statement.
    QStringList plan(const QString& statement, const KeysetPages::Binds& binds)
    {
        QStringList lines;
        QSqlQuery query(database());
        EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement));
        for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        EXPECT_TRUE(query.exec());
        while (query.next())
            lines << query.value(3).toString();
        return lines;
    }
};

TEST_F(SortedPagesTest, ASortingStatementIsGatheredAlongItsIndexAndGivesItsRowsInItsOrder)
{
    const QString head = QStringLiteral("SELECT Result_table.rowid AS id, a, b FROM Result_table WHERE ");
    // The condition, the order (none of an index), and how the statement walks the table.
    const struct {
        const char* where;
        const char* order;
        const char* walk;
    } cases[] = {
        {"g=1", "c ASC,b ASC,Result_table.rowid ASC", "SEARCH Result_table USING INDEX IDX_G (g=?)"},
        {"g=1", "b DESC,c DESC,Result_table.rowid DESC", "SEARCH Result_table USING INDEX IDX_G (g=?)"},
        {"h=0", "c DESC,a DESC,Result_table.rowid DESC", "SEARCH Result_table USING INDEX IDX_H (h=?)"},
        {"h=1 AND length(b)>=1", "a ASC,lower(b) ASC,Result_table.rowid ASC",
         "SEARCH Result_table USING INDEX IDX_H (h=? AND <expr>>?)"},
        {"c IS NOT 1", "c ASC,a ASC,Result_table.rowid ASC", "SCAN Result_table"},
    };
    QSqlDatabase db = database();
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.where) + " " + one.order);
        const QString statement = head + QLatin1String(one.where) + QStringLiteral(" ORDER BY ")
                                  + QLatin1String(one.order);
        const std::vector<qint64> expected = ids(statement);
        ASSERT_GT(expected.size(), 40u);
        KeysetPages page(statement);
        page.setRowIdBound(150);
        const QStringList pagePlan = plan(page.statement(), page.binds());
        ASSERT_TRUE(pagePlan.contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")))
            << pagePlan.join(" | ").toStdString();
        std::unique_ptr<SortedPages> sorted = SortedPages::make(db, statement, page.statement(), page.binds(), 150);
        ASSERT_TRUE(sorted);
        // The gather reads the rows the statement reads, on its index, and sorts nothing.
        const QStringList gatherPlan = plan(sorted->gatherStatement(), page.binds());
        EXPECT_EQ(gatherPlan.value(0), QLatin1String(one.walk)) << gatherPlan.join(" | ").toStdString();
        EXPECT_FALSE(gatherPlan.join(QLatin1Char('|')).contains(QLatin1String("TEMP B-TREE")));
        // A row or a few a read; rows stored between the reads, with every value, are not read.
        sorted->setFirstReadRows(1);
        int reads = 0;
        QString error;
        ASSERT_TRUE(sorted->sort(
            db, {},
            [&] {
                if (reads++ % 2 == 1)
                    run(QStringLiteral("INSERT INTO Result_table SELECT a, b, c, g, h FROM "
                                       "Result_table WHERE rowid % 29 = %1")
                            .arg(reads % 29));
                return false;
            },
            error))
            << error.toStdString();
        EXPECT_GT(sorted->gatherReads(), 3);
        ASSERT_EQ(sorted->rows(), static_cast<qint64>(expected.size()));
        // Read in parts of a few rows: the statement's rows in its order.
        std::vector<qint64> readBack;
        for (qint64 at = 1; at <= sorted->rows(); at += 7) {
            const std::vector<qint64> rows = ids(sorted->partStatement(at, at + 6));
            readBack.insert(readBack.end(), rows.begin(), rows.end());
        }
        EXPECT_EQ(readBack, expected);
        // The rows' columns as the statement gives them (the rows stored meanwhile gone).
        run(QStringLiteral("DELETE FROM Result_table WHERE rowid > 150"));
        QSqlQuery first(db);
        ASSERT_TRUE(first.exec(sorted->partStatement(1, 1)) && first.next());
        QSqlQuery same(db);
        ASSERT_TRUE(same.exec(statement + QStringLiteral(" LIMIT 1")) && same.next());
        for (const char* column : {"id", "a", "b"})
            EXPECT_EQ(first.value(QLatin1String(column)), same.value(QLatin1String(column))) << column;
        first.finish();
        SortedPages::release(db);
    }
    // An order the index gives is read as it is.
    const QString walked = head + QStringLiteral("g=1 ORDER BY a ASC,Result_table.rowid ASC");
    KeysetPages page(walked);
    EXPECT_FALSE(SortedPages::make(db, walked, page.statement(), page.binds(), 150));
}

} // namespace sortedpagestest
