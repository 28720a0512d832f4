// Whether a results database of an older program version can be taken over (its version record, its tables and
// columns) and the schema step from 1.0.0.5 to 1.0.0.6, on database files made by the tests.
#include "LogCapture.h"
#include "OldDatabaseFile.h"

#include "database/GenericDataBase.h"
#include "transfer/TransferOldDB.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlRecord>

using namespace oldtest;

namespace {

// The tables and columns an old database must have, below 1.0.0.5 and from 1.0.0.5 on.
const QList<QPair<QString, QStringList>> kRequiredBefore1005 = {
    {"Controllers_table",
     {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", "ctrl_MAC", "ctrl_serial", "ctrl_name", "ctrl_IP",
      "ctrl_type", "ctrl_softVers"}},
    {"TighteningUnits_table", {"tUnint_ID", "tUnint_name", "tUnint_cSerial", "tUnint_cMAC"}},
    {"CurvesResults_table", {"curve_markup", "curve_cMAC", "curve_cSerial", "curve_tuID"}},
    {"Result_table", {"res_markup", "res_cMAC", "res_cSerial", "res_tuID"}},
    {"PsetInfo_table", {"Pset_markup", "Pset_GUID"}}};
const QList<QPair<QString, QStringList>> kRequiredFrom1005 = {
    {"Controllers_table", kRequiredBefore1005.first().second},
    {"TighteningUnits_table", {"tUnint_ID", "tUnint_cUniqueIdentifier", "tUnint_name"}},
    {"CurvesResults_table", {"curve_markup", "curve_cUniqueIdentifier", "curve_tuID"}},
    {"Result_table", {"res_markup", "res_tuID", "res_cUniqueIdentifier"}},
    {"PsetInfo_table", {"Pset_markup", "Pset_GUIDFirstPart", "Pset_GUIDSecondPart"}}};

Schema without(Schema schema, const QString& table, const QString& column = QString())
{
    for (int i = 0; i < schema.size(); ++i) {
        if (schema[i].first != table)
            continue;
        if (column.isEmpty())
            schema.removeAt(i);
        else
            schema[i].second.removeAll(column);
        break;
    }
    return schema;
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class OldDatabaseCheck : public ::testing::Test {
protected:
    bool updatable(const QString& path)
    {
        LogCapture capture;
        return m_transfer.isUpdatable(path);
    }
    QString file(const QString& name) const { return m_folder.file(name + QStringLiteral(".db")); }

    apptest::DataFolder m_folder;
    TransferOldDB m_transfer{nullptr, nullptr, nullptr, nullptr};
};

// Every required table and column of both forms: each one missing refuses the file; complete files are taken
// up to 1.0.0.5 only.
TEST_F(OldDatabaseCheck, AcceptanceTableOfTablesAndColumns)
{
    struct Case {
        QString name;
        Schema schema;
        QList<int> version;
        bool accepted;
    };
    QList<Case> cases = {
        {"1.0.0.4 complete", schemaBefore1005(), {1, 0, 0, 4}, true},
        {"1.0.0.0 without workgroup column", schemaBefore1005(false), {1, 0, 0, 0}, true},
        {"1.0.0.4 without AP results", without(schemaBefore1005(), "AssemblyProcessResults_table"), {1, 0, 0, 4}, true},
        {"1.0.0.5 complete", schemaFrom1005(), {1, 0, 0, 5}, true},
        {"1.0.0.5 with the older columns", schemaBefore1005(), {1, 0, 0, 5}, false},
        {"1.0.0.4 with the newer columns", schemaFrom1005(), {1, 0, 0, 4}, false},
        // Newer files have later schema steps of their own; the conversion could not read them.
        {"1.0.0.9 complete", schemaFrom1005(), {1, 0, 0, 9}, false},
        {"1.1.0.0 complete", schemaFrom1005(), {1, 1, 0, 0}, false},
    };
    for (const auto& form : {std::make_pair(kRequiredBefore1005, QList<int>{1, 0, 0, 4}),
                             std::make_pair(kRequiredFrom1005, QList<int>{1, 0, 0, 5})}) {
        const Schema complete = form.second.last() < 5 ? schemaBefore1005() : schemaFrom1005();
        for (const auto& table : form.first) {
            cases.append({table.first + " missing", without(complete, table.first), form.second, false});
            for (const QString& column : table.second)
                cases.append({table.first + "." + column + " missing", without(complete, table.first, column),
                              form.second, false});
        }
    }
    int index = 0;
    for (const Case& c : cases) {
        const QString path = file(QStringLiteral("case%1").arg(index++));
        OldDatabaseFile db(path, c.schema, c.version);
        const QByteArray before = digest(path);
        EXPECT_EQ(updatable(path), c.accepted) << c.name.toStdString();
        EXPECT_EQ(digest(path), before) << c.name.toStdString() << ": the check changed the file";
    }
    EXPECT_EQ(index, 8 + (5 + 23) + (5 + 21));
}

// An old file with a trigger or a view of its own (here an endless one, named like a table the import reads) is
// refused at once and left as it was.
TEST_F(OldDatabaseCheck, TriggersAndViewsOfTheFileItselfRefuseIt)
{
    const QString endless = QStringLiteral(
        "SELECT (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c)");
    const struct {
        const char* name;
        QString table; // left out of the schema
        QString statement;
    } cases[] = {
        {"trigger", QString(),
         QStringLiteral("CREATE TRIGGER endless AFTER UPDATE ON BDDVersion_table BEGIN %1; END").arg(endless)},
        {"view in place of a table", QStringLiteral("AssemblyProcessResults_table"),
         QStringLiteral("CREATE VIEW AssemblyProcessResults_table AS %1 AS x").arg(endless)},
    };
    for (const auto& c : cases) {
        const QString path = file(QString::fromLatin1(c.name).section(QLatin1Char(' '), 0, 0));
        OldDatabaseFile db(path, c.table.isEmpty() ? schemaBefore1005() : without(schemaBefore1005(), c.table),
                           {1, 0, 0, 4});
        apptest::runSql(path, {c.statement});
        const QByteArray before = digest(path);
        EXPECT_FALSE(updatable(path)) << c.name;
        EXPECT_EQ(digest(path), before) << c.name;
    }
}

// A complete old file whose version numbers make no version (packed, they would wrap below 1.0.0.5; negative;
// no number; too large): not taken as an older file to convert, and left as it was.
TEST_F(OldDatabaseCheck, VersionsThatAreNoVersionAreRefusedUntouched)
{
    const char* const versions[] = {
        "vers_firstDigit=4294967, vers_fourthDigit=5",
        "vers_fourthDigit=-1",
        "vers_firstDigit=-1",
        "vers_thirdDigit='x'",
        "vers_firstDigit=2147483",
        "vers_fourthDigit=4294967300",
        "vers_thirdDigit=10",
    };
    int index = 0;
    for (const char* version : versions) {
        const QString path = file(QStringLiteral("noVersion%1").arg(index++));
        OldDatabaseFile db(path, schemaBefore1005(), {1, 0, 0, 4});
        apptest::runSql(path, {QStringLiteral("UPDATE BDDVersion_table SET ") + QLatin1String(version)});
        const QByteArray before = digest(path);
        EXPECT_FALSE(updatable(path)) << version;
        EXPECT_EQ(digest(path), before) << version;
    }
}

TEST_F(OldDatabaseCheck, VersionRecordMissing)
{
    const QString noTable = file("noTable");
    OldDatabaseFile(noTable, schemaBefore1005());
    apptest::runSql(noTable, {QStringLiteral("DROP TABLE BDDVersion_table")});
    const QString noRow = file("noRow");
    OldDatabaseFile(noRow, schemaBefore1005(), {});
    {
        LogCapture capture;
        EXPECT_FALSE(m_transfer.isUpdatable(noTable));
        EXPECT_FALSE(capture.contains("CRITICAL")) << capture.text();
    }
    {
        LogCapture capture;
        EXPECT_FALSE(m_transfer.isUpdatable(noRow));
        EXPECT_TRUE(capture.contains("No version found for this database")) << capture.text();
    }
    EXPECT_FALSE(updatable(file("neverMade")));
    // Text that is not a database.
    QFile junk(file("junk"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_FALSE(updatable(junk.fileName()));
}

// The step adds the display order and moves a fourth digit 5 to 6; a database that has the column keeps its
// version, and one of another fourth digit gets the column only.
TEST_F(OldDatabaseCheck, SchemaStepFrom1005)
{
    struct Case {
        const char* name;
        int fourthDigit;
        bool hasColumn;
        bool versionLocked;
        bool result;
        int version;
        bool columnAfter;
    };
    // A version row that refuses the update undoes the added column too: the file stays as it was.
    const QList<Case> cases = {{"1.0.0.5", 5, false, false, true, 1006, true},
                               {"1.0.0.5 with the column", 5, true, false, false, 1005, true},
                               {"1.0.0.7", 7, false, false, true, 1007, true},
                               {"1.0.0.5, version locked", 5, false, true, false, 1005, false}};
    for (const Case& c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        Schema schema = schemaFrom1005();
        if (c.hasColumn)
            schema[3].second << QStringLiteral("ctrl_displayOrder");
        OldDatabaseFile(path, schema, {1, 0, 0, c.fourthDigit});
        if (c.versionLocked)
            apptest::runSql(path, {QStringLiteral("CREATE TRIGGER lockVersion BEFORE UPDATE ON BDDVersion_table "
                                                  "BEGIN SELECT RAISE(ABORT, 'locked'); END")});
        GenericDataBase database(QString(), QStringLiteral("QSQLITE"));
        ASSERT_TRUE(database.loadDataBase(path));
        ASSERT_TRUE(database.connection());
        {
            LogCapture capture;
            EXPECT_EQ(TransferOldDB::update1005To1006(database), c.result) << c.name;
        }
        EXPECT_EQ(database.getVersion(), c.version) << c.name;
        EXPECT_EQ(database.getDataBase()->record(QStringLiteral("Controllers_table")).indexOf("ctrl_displayOrder") >= 0,
                  c.columnAfter)
            << c.name;
    }
}

} // namespace
