/*
 * Writes small SQLite files with runSql, opens them through the params and results export classes,
 * and checks how tables are sorted by unit, which identity each kind accepts and which error code
 * a missing, incomplete or damaged file leaves. Both classes take a folder and look for a file of
 * a fixed name in it, so a test has to create the file before it constructs the object. The later
 * tests work on the opened connection itself, to check that it refuses writes and values above a
 * size limit.
 */
#include "AppTestSupport.h"

#include "database/Kelvo3ParamsDataBase.h"
#include "database/Kelvo3ResultsDataBase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

using apptest::DataFolder;

// Creates the table without a row: a test that needs an identity inserts one, and the empty table
// is a case of its own in ErrorCodes.
const QString kIdentity = QStringLiteral(
    "CREATE TABLE Identity (CtrlName TEXT, CtrlType TEXT, MacAddress TEXT, SerialNumber TEXT, Version TEXT)");

QString folderOf(const DataFolder& folder)
{
    return folder.path() + QLatin1Char('/');
}

TEST(ControllerExport, ParamsTablesAreSortedByUnitInNameOrder)
{
    DataFolder folder;
    // The names cover a one-digit and a two-digit unit, two units in one name, a unit that is no
    // number, no unit part, another prefix and a name that needs quoting.
    apptest::runSql(folder.file(QStringLiteral("Kelvo3params.db")),
                    {kIdentity, QStringLiteral("INSERT INTO Identity VALUES ('', '3', 'AA:BB', 'SN9', '2.1')"),
                     QStringLiteral("CREATE TABLE PSet_TU1 (x)"), QStringLiteral("CREATE TABLE PSet_TU10 (x)"),
                     QStringLiteral("CREATE TABLE PSet_TU2 (x)"), QStringLiteral("CREATE TABLE PSetSteps_TU1_TU5 (x)"),
                     QStringLiteral("CREATE TABLE PSet_TUx (x)"), QStringLiteral("CREATE TABLE PSetNoUnit (x)"),
                     QStringLiteral("CREATE TABLE AP_TU1 (x)"), QStringLiteral("CREATE TABLE \"PSet_TU3; DROP\" (x)")});
    Kelvo3ParamsDataBase params(folderOf(folder));
    EXPECT_EQ(params.getErrorCode(), 0);
    ASSERT_TRUE(params.isValid());
    // Units stand in the order in which the sorted names first give them, so 10 comes before 2:
    // PSetSteps_TU1_TU5 and PSet_TU1 give 1, then follow PSet_TU10, PSet_TU2 and PSet_TUx.
    EXPECT_EQ(params.getTighteningUnits(), (QList<int>{1, 10, 2, 0}));
    // The first unit in a name counts, so PSetSteps_TU1_TU5 belongs to 1 and not to 5. It sorts
    // ahead of PSet_TU1 because 'S' comes before '_'.
    EXPECT_EQ(params.getPsetTables().value(1),
              (QStringList{QStringLiteral("PSetSteps_TU1_TU5"), QStringLiteral("PSet_TU1")}));
    // A unit that is no number falls to 0, while PSetNoUnit, with no _TU part, is not listed
    // there.
    EXPECT_EQ(params.getPsetTables().value(0), QStringList{QStringLiteral("PSet_TUx")});
    EXPECT_FALSE(params.getPsetTables().contains(3)); // a name that is no plain identifier is ignored
    // A parameters identity needs the MAC address and the serial number only.
    EXPECT_TRUE(params.loadControllerInfos());
    EXPECT_EQ(params.getMacAddress(), QStringLiteral("AA:BB"));
    EXPECT_EQ(params.getControllerVersion(), QStringLiteral("2.1"));
}

TEST(ControllerExport, ResultsTablesAreSortedByKindAndUnit)
{
    DataFolder folder;
    apptest::runSql(
        folder.file(QStringLiteral("Kelvo3results.db")),
        {kIdentity, QStringLiteral("INSERT INTO Identity VALUES ('', '3', 'AA:BB', 'SN9', '2.1')"),
         QStringLiteral("CREATE TABLE APResults_TU4 (x)"), QStringLiteral("CREATE TABLE TightResults_TU4 (x)"),
         QStringLiteral("CREATE TABLE TightResults_TU12 (x)"), QStringLiteral("CREATE TABLE CurvesOK_TU3_TOOL1 (x)"),
         QStringLiteral("CREATE TABLE CurvesNOK_TU3_TOOL2 (x)"), QStringLiteral("CREATE TABLE CurvesOK_TU7 (x)"),
         QStringLiteral("CREATE TABLE Other (x)")});
    Kelvo3ResultsDataBase results(folderOf(folder));
    ASSERT_TRUE(results.isValid());
    // The whole map is compared, so a table of another kind sorted in here would show up.
    EXPECT_EQ(results.getApResultTables(),
              (ControllerExportDataBase::TableMap{{4, {QStringLiteral("APResults_TU4")}}}));
    // Keys come in numeric order, 4 before 12, although TightResults_TU12 comes first by name.
    EXPECT_EQ(results.getTighteningResultTables().keys(), (QList<int>{4, 12}));
    // OK and NOK curves share one list per unit. The _TOOL part does not affect the unit and may
    // be absent, as for unit 7.
    EXPECT_EQ(results.getCurveTables().value(3),
              (QStringList{QStringLiteral("CurvesNOK_TU3_TOOL2"), QStringLiteral("CurvesOK_TU3_TOOL1")}));
    EXPECT_EQ(results.getCurveTables().value(7), QStringList{QStringLiteral("CurvesOK_TU7")});
    // The same identity without a name is refused by the results file.
    EXPECT_FALSE(results.loadControllerInfos());
    // The serial number is filled even though the load returned false, so a filled field does not
    // prove a successful load.
    EXPECT_EQ(results.getSerialNumber(), QStringLiteral("SN9"));
}

TEST(ControllerExport, ErrorCodes)
{
    // Each inner scope ends its object before the next step creates or overwrites a file in the
    // same folder.
    DataFolder folder;
    {
        Kelvo3ParamsDataBase missing(folderOf(folder));
        EXPECT_FALSE(missing.isValid());
        EXPECT_EQ(missing.getErrorCode(), 1);
        // Checked while the object still lives: the failed opening itself must leave no connection
        // registered under the file name.
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Kelvo3params.db")));
    }
    apptest::runSql(folder.file(QStringLiteral("Kelvo3params.db")), {QStringLiteral("CREATE TABLE PSet_TU1 (x)")});
    {
        Kelvo3ParamsDataBase noIdentity(folderOf(folder));
        EXPECT_FALSE(noIdentity.isValid());
        EXPECT_EQ(noIdentity.getErrorCode(), 2);
    }
    apptest::runSql(folder.file(QStringLiteral("Kelvo3results.db")), {kIdentity});
    {
        Kelvo3ResultsDataBase emptyIdentity(folderOf(folder));
        // Validity asks for the Identity table but not for a row in it; the missing row only shows
        // when the infos are loaded.
        ASSERT_TRUE(emptyIdentity.isValid());
        EXPECT_FALSE(emptyIdentity.loadControllerInfos());
        EXPECT_TRUE(emptyIdentity.getControllerName().isEmpty());
    }
    // A file that is not a database: the integrity check and the table list both fail.
    QFile junk(folder.file(QStringLiteral("Kelvo3results.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write(QByteArray(4096, 'q'));
    junk.close();
    Kelvo3ResultsDataBase damaged(folderOf(folder));
    EXPECT_FALSE(damaged.isValid());
    EXPECT_EQ(damaged.getErrorCode(), 2);
}

TEST(ControllerExport, ADamagedFileWithIdentityIsSortedButNotValid)
{
    DataFolder folder;
    const QString path = folder.file(QStringLiteral("Kelvo3results.db"));
    // SQLite takes the page size only before the first table is written, and the offset computed
    // below relies on 1024.
    QStringList statements{QStringLiteral("PRAGMA page_size = 1024"), kIdentity,
                           QStringLiteral("INSERT INTO Identity VALUES ('C', '3', 'AA', 'SN', '1')"),
                           QStringLiteral("CREATE TABLE TightResults_TU1 (x TEXT)"),
                           QStringLiteral("CREATE INDEX idx ON TightResults_TU1 (x)")};
    // Over 40 characters in each of 200 distinct values make more than 8000 bytes, so the index
    // needs several pages of 1024.
    for (int i = 0; i < 200; ++i)
        statements << QStringLiteral("INSERT INTO TightResults_TU1 VALUES ('%1')")
                          .arg(QString(40, QLatin1Char('a' + i % 26)) + QString::number(i));
    apptest::runSql(path, statements);
    // Spoil one page of the index so that it no longer agrees with the table.
    const QVariantList rootPage = apptest::selectColumn(
        path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='idx'"));
    ASSERT_EQ(rootPage.size(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so root page 4 would start at byte 3072. The extra 200 bytes
    // leave the page header intact, and 200 + 400 stays inside the page.
    file.seek(qint64(rootPage.at(0).toInt() - 1) * 1024 + 200);
    file.write(QByteArray(400, 'z'));
    file.close();
    Kelvo3ResultsDataBase damaged(folder.path() + QLatin1Char('/'));
    EXPECT_FALSE(damaged.isValid());
    // Code 3 means damage in a file whose Identity table is still found, unlike the 2 for the junk
    // file above.
    EXPECT_EQ(damaged.getErrorCode(), 3);
    EXPECT_EQ(damaged.getTighteningResultTables().value(1), QStringList{QStringLiteral("TightResults_TU1")});
}

TEST(ControllerExport, ExportFilesAreOnlyRead)
{
    DataFolder folder;
    const QString path = folder.file(QStringLiteral("Kelvo3params.db"));
    apptest::runSql(path, {kIdentity, QStringLiteral("INSERT INTO Identity VALUES ('C', '3', 'AA', 'SN', '1')")});
    Kelvo3ParamsDataBase params(folder.path() + QLatin1Char('/'));
    ASSERT_TRUE(params.isValid());
    // The caller owns the query. Declared after params, it is destroyed before the object whose
    // connection it uses.
    std::unique_ptr<QSqlQuery> query(params.createQuery(false));
    ASSERT_NE(query, nullptr);
    EXPECT_FALSE(query->exec(QStringLiteral("DELETE FROM Identity")));
    EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("SELECT COUNT(*) FROM Identity")), QVariantList{1});
}

// The connection to an export makes no text or blob larger than the limit, whatever the statement: a stored
// value of a table the import does not read and a computed one fail instead of filling memory; sizes are still
// told, and a value at the limit is read.
TEST(ControllerExport, NoValueLargerThanTheLimitIsMade)
{
    DataFolder folder;
    const int limit = ControllerExportDataBase::kValueLimit;
    // The inserts give rowid 1 a blob of exactly the limit and rowid 2 one byte more; the
    // statements below pick them by rowid.
    apptest::runSql(folder.file(QStringLiteral("Kelvo3results.db")),
                    {kIdentity, QStringLiteral("INSERT INTO Identity VALUES ('C', '3', 'AA', 'SN', '1')"),
                     QStringLiteral("CREATE TABLE Other (v BLOB)"),
                     QStringLiteral("INSERT INTO Other VALUES (zeroblob(%1))").arg(limit),
                     QStringLiteral("INSERT INTO Other VALUES (zeroblob(%1))").arg(limit + 1)});
    Kelvo3ResultsDataBase results(folderOf(folder));
    ASSERT_TRUE(results.isValid());
    QSqlQuery query(*results.getDataBase());
    // SQLite takes the length of a stored blob from the record's header without loading it, so the
    // oversized one can still be measured.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT length(v) FROM Other ORDER BY rowid")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), limit);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), limit + 1);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT v FROM Other WHERE rowid = 1")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toByteArray().size(), limit);
    // The last statement starts from a value that is allowed: hex() makes two characters of each
    // byte, so its result is twice the limit.
    for (const QString& statement :
         {QStringLiteral("SELECT v FROM Other WHERE rowid = 2"), QStringLiteral("SELECT zeroblob(%1)").arg(limit + 1),
          QStringLiteral("SELECT hex(v) FROM Other WHERE rowid = 1")}) {
        SCOPED_TRACE(statement.toStdString());
        // The failure may come from exec or only when the row is fetched, so either one counts.
        EXPECT_FALSE(query.exec(statement) && query.next());
        EXPECT_TRUE(query.lastError().text().contains(QLatin1String("too big")))
            << query.lastError().text().toStdString();
    }
}

} // namespace
