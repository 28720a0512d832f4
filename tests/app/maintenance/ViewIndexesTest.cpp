// The indexes of the result views: a file the update walk brings from 1.0.0.8 holds the same indexes as the
// template, and on both every first-page statement of the views reads its rows through an index, in order.
#include "DatasFixture.h"

#include "ResultViewStatements.h"
#include "database/GenericDataBase.h"
#include "maintenance/OptnDbUpdate.h"

namespace viewindexestest {

namespace {

// name, table and statement (without blanks) of every index of the program's own, by name.
QStringList indexesOf(const QString& path)
{
    QStringList found;
    for (const QVariant& v : apptest::selectColumn(
             path, QStringLiteral("SELECT name || ' ' || tbl_name || ' ' || replace(sql, ' ', '') FROM sqlite_master "
                                  "WHERE type='index' AND sql IS NOT NULL ORDER BY name")))
        found << v.toString();
    return found;
}

// The detail lines of the statement's query plan.
QStringList planOf(const QString& path, const resultviews::Statement& statement)
{
    QStringList lines;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement.text))
            << statement.name << ": " << query.lastError().text().toStdString();
        for (const auto& bind : statement.binds)
            query.bindValue(bind.first, bind.second);
        EXPECT_TRUE(query.exec()) << statement.name;
        while (query.next())
            lines << query.value(3).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

class ViewIndexes : public DatasFixture {
protected:
    // A file as a 1.0.0.8 program left it (no index of its own), brought to the template's version by the walk.
    QString walkedFile()
    {
        const QString path = m_folder.file(QStringLiteral("old.db"));
        apptest::copyTemplate(path);
        QStringList sql;
        for (const QVariant& v : apptest::selectColumn(
                 path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL")))
            sql << QStringLiteral("DROP INDEX ") + v.toString();
        sql << QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=8");
        apptest::runSql(path, sql);
        EXPECT_TRUE(indexesOf(path).isEmpty());
        {
            GenericDataBase db(path, QStringLiteral("QSQLITE"));
            EXPECT_TRUE(db.loadDataBase() && db.connection());
            EXPECT_TRUE(OptnDbUpdate::updateInPlace(db, path));
            db.disconnection();
        }
        return path;
    }
};

TEST_F(ViewIndexes, TheUpdateWalkGivesAnOldFileTheTemplatesIndexes)
{
    const QString made = m_folder.file(QStringLiteral("new.db"));
    apptest::copyTemplate(made);
    const QStringList expected = indexesOf(made);
    EXPECT_EQ(indexesOf(walkedFile()), expected);
    // None repeats a primary key, and the views' orders have their indexes.
    const QString all = expected.join(QLatin1Char('\n'));
    for (const char* gone : {"IDX_CTRL_UNIQ_ID", "IDX_RESULT_GUID", "IDX_TU_ID", "IDX_RESULT_TYPE"})
        EXPECT_FALSE(all.contains(QLatin1String(gone))) << gone;
    for (const char* needed : {"IDX_RESULT_DATE", "IDX_RESULT_CTRL_DATE", "IDX_RESULT_UNIT_DATE", "IDX_TOOLS_RESULT",
                               "IDX_TOOLS_SPINDLE"})
        EXPECT_TRUE(all.contains(QLatin1String(needed))) << needed;
}

// No statement scans Result_table or Tools_table, none searches the results by type (every result is of one
// of the four types asked for), and the statements that start from the results read them in date order, so
// that the first page comes without sorting them all. The tool selections sort the results of one spindle.
TEST_F(ViewIndexes, FirstPageStatementsReadThroughIndexesInOrder)
{
    const QString made = m_folder.file(QStringLiteral("new.db"));
    apptest::copyTemplate(made);
    for (const QString& path : {made, walkedFile()}) {
        for (const resultviews::Statement& statement :
             resultviews::firstPageStatements(QStringLiteral("1"), QStringLiteral("2"), 1)) {
            const QStringList plan = planOf(path, statement);
            const QString text = plan.join(QStringLiteral("; "));
            ASSERT_FALSE(plan.isEmpty()) << statement.name;
            for (const QString& line : plan) {
                EXPECT_FALSE(line == QLatin1String("SCAN Result_table") || line == QLatin1String("SCAN Tools_table"))
                    << statement.name << ": " << text.toStdString();
                EXPECT_FALSE(line.contains(QLatin1String("(res_type=?)"))) << statement.name << ": " << text.toStdString();
            }
            if (statement.text.startsWith(resultviews::rowColumns()) && !statement.text.contains(QLatin1String("Tools_table"))) {
                EXPECT_FALSE(text.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))) << statement.name << ": "
                                                                                        << text.toStdString();
            }
        }
    }
}

} // namespace
} // namespace viewindexestest
