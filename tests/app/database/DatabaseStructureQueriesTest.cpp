/*
 * Runs the statements of DatabaseStructureQueries on real SQLite files to check the table list,
 * the test for one table name and the version record. OpenFile writes a file with runSql, opens it
 * on a named connection and runs the list and existence statements there. DatabaseVersionChecker
 * is asked about the same files, so its answers and the plain statements have to agree.
 */
#include "AppTestSupport.h"

#include "database/DatabaseStructureQueries.h"
#include "database/DatabaseVersionChecker.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace structurequeriestest {

using apptest::DataFolder;

// One small database file on a connection of its own.
class OpenFile {
public:
    // The name becomes both file and connection name. Two live objects of one name would clash,
    // since addDatabase replaces a connection that has the same name.
    OpenFile(const DataFolder& folder, const QString& name, const QStringList& statements)
        : m_name(QStringLiteral("structure_") + name)
    {
        const QString path = folder.file(name + QStringLiteral(".db"));
        apptest::runSql(path, statements);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~OpenFile()
    {
        m_db.close();
        // removeDatabase expects that no handle refers to the connection any more, so the member
        // is emptied first; otherwise Qt warns that the connection is still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase& db() { return m_db; }

    QStringList tables()
    {
        QSqlQuery query(m_db);
        QStringList names;
        EXPECT_TRUE(query.exec(DatabaseStructureQueries::tableList()));
        while (query.next())
            names << query.value(0).toString();
        return names;
    }
    bool exists(const QString& table)
    {
        QSqlQuery query(m_db);
        EXPECT_TRUE(query.prepare(DatabaseStructureQueries::tableExists()));
        // The name is bound and not pasted into the SQL, so a quote in it is just a character to
        // compare.
        query.bindValue(DatabaseStructureQueries::tableNamePlaceholder(), table);
        EXPECT_TRUE(query.exec());
        // Only a 1 in the first column means found; no row or another value counts as absent.
        return query.next() && query.value(0).toInt() == 1;
    }

private:
    QString m_name;
    QSqlDatabase m_db;
};

TEST(DatabaseStructureQueries, ListExistenceAndVersionOfARealFile)
{
    DataFolder folder;
    OpenFile file(folder, QStringLiteral("results"),
                  {QStringLiteral("CREATE TABLE Result_table (id INTEGER)"),
                   QStringLiteral("CREATE TABLE BDDVersion_table (vers_firstDigit INTEGER, vers_secondDigit INTEGER, "
                                  "vers_thirdDigit INTEGER, vers_fourthDigit INTEGER)"),
                   QStringLiteral("INSERT INTO BDDVersion_table VALUES (3, 1, 4, 2)"),
                   QStringLiteral("CREATE VIEW Aview AS SELECT 1"),
                   QStringLiteral("CREATE INDEX Result_index ON Result_table (id)")});
    // Tables only, in name order.
    EXPECT_EQ(file.tables(), (QStringList{QStringLiteral("BDDVersion_table"), QStringLiteral("Result_table")}));
    // Aview and Result_index do exist in the file but are no tables. The name with OR in it would
    // match if it were taken as SQL.
    const struct {
        const char* name;
        bool exists;
    } table[] = {
        {"Result_table", true},
        {"result_table", false}, // names are compared exactly
        {"RESULT_TABLE", false},
        {"Aview", false},
        {"Result_index", false},
        {"Result_table' OR '1'='1", false},
        {"", false},
    };
    DatabaseVersionChecker checker;
    for (const auto& row : table) {
        EXPECT_EQ(file.exists(QLatin1String(row.name)), row.exists) << row.name;
        EXPECT_EQ(checker.doesTableExist(file.db(), QLatin1String(row.name)), row.exists) << row.name;
    }
    QSqlQuery version(file.db());
    ASSERT_TRUE(version.exec(DatabaseStructureQueries::versionRecord()));
    ASSERT_TRUE(version.next());
    // Columns are found by name, so the test does not depend on their order in the record.
    const QSqlRecord record = version.record();
    EXPECT_EQ(version.value(record.indexOf(QStringLiteral("vers_firstDigit"))).toInt(), 3);
    EXPECT_EQ(version.value(record.indexOf(QStringLiteral("vers_fourthDigit"))).toInt(), 2);
    s_version read;
    ASSERT_TRUE(DatabaseVersionChecker::getDBVersion(file.db(), read));
    EXPECT_EQ(read.toString(), QStringLiteral("3.1.4.2"));
}

TEST(DatabaseStructureQueries, EmptyFileHasNoTables)
{
    DataFolder folder;
    // With no statements there is no schema at all, and listing must still succeed and give
    // nothing.
    OpenFile file(folder, QStringLiteral("empty"), {});
    EXPECT_TRUE(file.tables().isEmpty());
    EXPECT_FALSE(file.exists(QStringLiteral("BDDVersion_table")));
    s_version read;
    // A missing version table is reported by the return value, not as some lowest version.
    EXPECT_FALSE(DatabaseVersionChecker::getDBVersion(file.db(), read));
}

} // namespace structurequeriestest
