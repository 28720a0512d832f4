#include "DatasFixture.h"

#include "database/GenericDataBase.h"
#include "maintenance/OptnDbUpdate.h"

#include <QSignalSpy>

namespace {

// A results database at path as a program of the given schema version (1005 .. 1009) left it, with one
// controller row.
void resultsFile(const QString& path, int version)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    apptest::copyTemplate(path);
    QStringList sql{QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name) VALUES (7, 'line 7')")};
    if (version <= 1008)
        for (const char* index : {"IDX_CTRL_UNIQ_ID", "IDX_CURVES_GUID", "IDX_RESULT_GUID", "IDX_RESULT_ID",
                                  "IDX_RESULT_TYPE", "IDX_TU_ID"})
            sql << QStringLiteral("DROP INDEX %1").arg(QLatin1String(index));
    if (version <= 1007)
        sql << QStringLiteral("ALTER TABLE Result_table DROP COLUMN res_GUIDCreatedByAnalyzer");
    if (version <= 1006)
        sql << QStringLiteral("DROP TABLE InfoBase_table");
    if (version <= 1005)
        sql << QStringLiteral("ALTER TABLE Controllers_table DROP COLUMN ctrl_displayOrder");
    sql << QStringLiteral("UPDATE BDDVersion_table SET vers_thirdDigit=%1, vers_fourthDigit=%2")
               .arg((version / 10) % 10)
               .arg(version % 10);
    apptest::runSql(path, sql);
}

int versionOf(const QString& path)
{
    const QVariantList v = apptest::selectColumn(
        path, QStringLiteral("SELECT vers_firstDigit*1000 + vers_secondDigit*100 + vers_thirdDigit*10 + vers_fourthDigit "
                             "FROM BDDVersion_table"));
    return v.isEmpty() ? -1 : v.first().toInt();
}

class OptnDbUpdateTest : public DatasFixture {
protected:
    QString userFile() const { return m_folder.file(QStringLiteral("work/line.results.db")); }
    QString backup(const QString& name) const { return m_folder.file(QStringLiteral("Backup/") + name); }
};

TEST_F(OptnDbUpdateTest, UserFileOfEveryOlderVersionIsKeptInBackupUpdatedAndLoaded)
{
    Datas* datas = loaded();
    int copies = 0;
    for (int version = 1005; version <= 1009; ++version) {
        resultsFile(userFile(), version);
        QSignalSpy done(datas, &Datas::userDBLoaded);
        OptnDbUpdate update;
        ASSERT_TRUE(update.processDb(userFile(), true)) << version;
        ASSERT_TRUE(done.wait(30000)) << version;
        EXPECT_TRUE(done.first().at(0).toBool());
        EXPECT_EQ(datas->getDatabaseLocation(), userFile());
        EXPECT_EQ(versionOf(userFile()), 1009) << version;
        EXPECT_EQ(apptest::selectColumn(userFile(), QStringLiteral("SELECT ctrl_name FROM Controllers_table")),
                  QVariantList{QStringLiteral("line 7")});
        // The copy taken first is the file as it was.
        const QString copy = copies == 0 ? backup(QStringLiteral("line_Updated.db"))
                                         : backup(QStringLiteral("line_Updated_%1.db").arg(copies));
        EXPECT_EQ(versionOf(copy), version) << version;
        ++copies;
    }
}

TEST_F(OptnDbUpdateTest, FailingStepIsReportedAndNotLoaded)
{
    Datas* datas = loaded();
    resultsFile(userFile(), 1006);
    apptest::runSql(userFile(), {QStringLiteral("CREATE TABLE InfoBase_table (info_name TEXT)")});
    QSignalSpy done(datas, &Datas::userDBLoaded);
    OptnDbUpdate update;
    EXPECT_FALSE(update.processDb(userFile(), true));
    EXPECT_EQ(versionOf(userFile()), 1006);
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
    EXPECT_FALSE(done.wait(200));
}

TEST_F(OptnDbUpdateTest, IndexStepRunsEveryStatementAndKeepsTheVersionWhenOneFails)
{
    resultsFile(userFile(), 1008);
    apptest::runSql(userFile(), {QStringLiteral("CREATE INDEX IDX_RESULT_TYPE ON Result_table (res_type)")});
    GenericDataBase db(userFile(), QStringLiteral("QSQLITE"));
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    OptnDbUpdate update;
    EXPECT_FALSE(update.update1008To1009(db));
    db.disconnection();
    EXPECT_EQ(versionOf(userFile()), 1008);
    EXPECT_EQ(apptest::selectColumn(userFile(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IDX_%'"))
                  .value(0).toInt(),
              6);
}

} // namespace
