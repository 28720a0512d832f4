// The indexes of the result views: a file the update walk brings from 1.0.0.8 holds the same indexes as the
// template, and on both every statement the views run (as the result-row filter factory writes them) reads
// Result_table and Tools_table through an index; the first pages newest first read them in order.
#include "DatasFixture.h"
#include "FactoryTestSupport.h"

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
    // The program's tests share one QApplication, made before anything makes a core application.
    static void SetUpTestSuite() { factorytest::ensureApplication(); }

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
    for (const char* needed : {"IDX_RESULT_DATE_ORDER", "IDX_RESULT_CTRL_DATE_ORDER", "IDX_RESULT_UNIT_DATE_ORDER",
                               "IDX_TOOLS_RESULT", "IDX_TOOLS_SPINDLE"})
        EXPECT_TRUE(all.contains(QLatin1String(needed))) << needed;
}

// The sets of indexes that earlier builds' templates of this version had.
enum EarlierIndexes {
    FIRST_SET, // the first 1.0.0.9 set
    BEFORE_VIEW_ORDER, // the set before the count and order indexes
    DAY_DATES, // the date indexes on the day alone, whose pages by date sorted the day at each end
};

// A file of the template's version made by an earlier build: with the indexes that build's template had.
void earlierBuildsIndexes(const QString& path, EarlierIndexes set)
{
    QStringList sql;
    if (set == DAY_DATES) {
        // This build's set, the date indexes as they were.
        for (const char* index : {"IDX_RESULT_DATE_ORDER", "IDX_RESULT_CTRL_DATE_ORDER", "IDX_RESULT_UNIT_DATE_ORDER"})
            sql << QStringLiteral("DROP INDEX ") + QLatin1String(index);
        sql << QStringLiteral("CREATE INDEX IDX_RESULT_DATE ON Result_table (date(res_date))")
            << QStringLiteral("CREATE INDEX IDX_RESULT_UNIT_DATE ON Result_table (res_cUniqueIdentifier, res_tuID, "
                              "date(res_date))");
        apptest::runSql(path, sql);
        return;
    }
    for (const QVariant& v : apptest::selectColumn(
             path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL")))
        sql << QStringLiteral("DROP INDEX ") + v.toString();
    if (set == FIRST_SET) {
        sql << QStringLiteral("CREATE INDEX IDX_CTRL_UNIQ_ID ON Controllers_table (ctrl_uniqueIdentifier)")
            << QStringLiteral(
                   "CREATE INDEX IDX_CURVES_GUID ON CurvesResults_table (curve_resGUIDFirstPart, curve_resGUIDecondPart)")
            << QStringLiteral("CREATE INDEX IDX_RESULT_GUID ON Result_table (res_GUIDFirstPart, res_GUIDSecondPart)")
            << QStringLiteral("CREATE INDEX IDX_RESULT_ID ON Result_table (res_tuID, res_cUniqueIdentifier)")
            << QStringLiteral("CREATE INDEX IDX_RESULT_TYPE ON Result_table (res_type)")
            << QStringLiteral("CREATE INDEX IDX_TU_ID ON TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID)");
    } else {
        sql << QStringLiteral("CREATE INDEX IDX_RESULT_DATE ON Result_table (date(res_date))")
            << QStringLiteral("CREATE INDEX IDX_TOOLS_SPINDLE ON Tools_table (tools_cUniqueIdentifier, tools_tuID, "
                              "tools_spindleID, tools_spindleSerial)")
            << QStringLiteral(
                   "CREATE INDEX IDX_RESULT_COUNT ON Result_table (res_cUniqueIdentifier, res_tuID, res_type, "
                   "res_resNum, res_date)");
    }
    apptest::runSql(path, sql);
}

// Opened as the default or a user's database, or taken through the update walk, such a file ends with the
// template's indexes, its data kept; a file of an older version is left to the walk's steps.
TEST_F(ViewIndexes, FilesOfThisVersionFromEarlierBuildsGetTheTemplatesIndexes)
{
    const QString made = m_folder.file(QStringLiteral("new.db"));
    apptest::copyTemplate(made);
    const QStringList expected = indexesOf(made);
    const QString row = QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                       "res_date) VALUES ('1', '2', 3, '2024-01-02T03:04:05.000Z')");
    const QString resultCount = QStringLiteral("SELECT COUNT(*) FROM Result_table");
    for (const EarlierIndexes set : {FIRST_SET, BEFORE_VIEW_ORDER, DAY_DATES}) {
        SCOPED_TRACE(set == FIRST_SET ? "first 1.0.0.9 indexes"
                                      : (set == BEFORE_VIEW_ORDER ? "earlier view indexes" : "date indexes by day"));
        // As the default database at start-up.
        earlierBuildsIndexes(defaultPath(), set);
        apptest::runSql(defaultPath(), {row});
        ASSERT_NE(indexesOf(defaultPath()), expected);
        loaded();
        EXPECT_EQ(indexesOf(defaultPath()), expected);
        EXPECT_EQ(apptest::selectColumn(defaultPath(), resultCount).value(0).toInt(), 1);
        // As a user's database.
        const QString user = m_folder.file(QStringLiteral("user.db"));
        apptest::copyTemplate(user);
        earlierBuildsIndexes(user, set);
        EXPECT_TRUE(Datas::getInstance()->loadUserDataBase(user));
        EXPECT_EQ(indexesOf(user), expected);
        Datas::deleteInstance();
        // Through the update walk.
        const QString walked = m_folder.file(QStringLiteral("walked.db"));
        apptest::copyTemplate(walked);
        earlierBuildsIndexes(walked, set);
        EXPECT_TRUE(OptnDbUpdate::updateThroughCopy(walked));
        EXPECT_EQ(indexesOf(walked), expected);
        apptest::copyTemplate(defaultPath());
    }
    // A file of 1.0.0.8 is not touched at open: the walk's steps make its indexes.
    const QString older = m_folder.file(QStringLiteral("older.db"));
    apptest::copyTemplate(older);
    earlierBuildsIndexes(older, FIRST_SET);
    apptest::runSql(older, {QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=8")});
    const QStringList before = indexesOf(older);
    {
        GenericDataBase db(older, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(db.loadDataBase() && db.connection());
        EXPECT_TRUE(Datas::updateIndexes(db));
        db.disconnection();
    }
    EXPECT_EQ(indexesOf(older), before);
}

// No statement scans Result_table or Tools_table, none searches the results by type (every result is of one
// of the four types asked for), and the first pages newest first that start from the results read them in
// date order, so that the first page comes without sorting them all. The tool selections sort the results of
// one spindle.
TEST_F(ViewIndexes, EveryViewStatementReadsThroughIndexes)
{
    const QString made = m_folder.file(QStringLiteral("new.db"));
    apptest::copyTemplate(made);
    const QString one = QStringLiteral("1");
    const QList<resultviews::Statement> firstPages = resultviews::firstPageStatements(one, QStringLiteral("2"), 1);
    const QList<resultviews::Statement> all = resultviews::viewStatements(one, QStringLiteral("2"), 1,
                                                                          QStringLiteral("T1-1"))
                                              + firstPages;
    ASSERT_GT(all.size(), 200);
    for (const QString& path : {made, walkedFile()}) {
        for (const resultviews::Statement& statement : all) {
            const QStringList plan = planOf(path, statement);
            const QString text = plan.join(QStringLiteral("; "));
            ASSERT_FALSE(plan.isEmpty()) << statement.name;
            for (const QString& line : plan) {
                EXPECT_FALSE(line.startsWith(QLatin1String("SCAN Result_table"))
                             && !line.contains(QLatin1String(" INDEX ")))
                    << statement.name << ": " << text.toStdString();
                EXPECT_FALSE(line.startsWith(QLatin1String("SCAN Tools_table"))
                             && !line.contains(QLatin1String(" INDEX ")))
                    << statement.name << ": " << text.toStdString();
                EXPECT_FALSE(line.contains(QLatin1String("(res_type=?)")))
                    << statement.name << ": " << text.toStdString();
            }
        }
        for (const resultviews::Statement& statement : firstPages) {
            if (statement.text.startsWith(resultviews::rowColumns())
                && !statement.text.contains(QLatin1String("Tools_table"))) {
                const QString plan = planOf(path, statement).join(QLatin1Char(';'));
                EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")))
                    << statement.name << ": " << plan.toStdString() << "\n"
                    << statement.text.toStdString();
            }
        }
    }
}

} // namespace
} // namespace viewindexestest
