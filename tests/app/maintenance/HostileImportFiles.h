// Import files for the import tests, good and hostile: a copy of the results database template holding one
// controller (id 7, "ImportedCtrl") with a tightening unit, a tool, a PSet, a curve, an assembly process and two
// results with their tool rows, then changed by a case's statements. Cases whose file is not a database at all
// write raw bytes instead.
#pragma once

#include "AppTestSupport.h"

#include "maintenance/ImportFileCheck.h"

#include <QFile>
#include <QStringList>

#include <functional>

namespace hostile {

// Rows of the good import file.
inline QStringList goodRows()
{
    return {
        QStringLiteral("INSERT INTO Factory_table VALUES ('F', '')"),
        QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('F', 'L', '')"),
        QStringLiteral("INSERT INTO WorkingArea_table VALUES ('F', 'L', 'W', '')"),
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                       "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) "
                       "VALUES (7, 'F', 'L', 'W', '00:11:22:33:44:55', 'SN-7', 'ImportedCtrl', '10.0.0.7', 1)"),
        QStringLiteral("INSERT INTO TighteningUnits_table VALUES (7, 1, 'unit 1')"),
        QStringLiteral("INSERT INTO ControllerTool_table VALUES (7, 1, 1, 'T-1')"),
        QStringLiteral("INSERT INTO PsetInfo_table (Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
                       "Pset_GUIDSecondPart, Pset_name) VALUES (7, 1, 1, '11', '12', 'pset')"),
        QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                       "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier, curve_tuID, "
                       "curve_spindleID, curve_markup) VALUES ('21', '22', '31', '32', 7, 1, 1, x'0102')"),
        QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num, "
                       "ap_cUniqueIdentifier, ap_name) VALUES ('41', '42', 1, 7, 'ap')"),
        QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                       "res_cUniqueIdentifier, res_tuID, res_date, res_markup) "
                       "VALUES ('31', '32', 1, 7, 1, '2026-03-01T10:00:00', x'0304')"),
        QStringLiteral(
            "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
            "res_cUniqueIdentifier, res_tuID, res_date) VALUES ('31', '33', 2, 7, 1, '2026-03-01T10:00:01')"),
        QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                       "tools_cUniqueIdentifier, tools_tuID, tools_spindleID) VALUES ('31', '32', 1, 7, 1, 1)"),
        QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                       "tools_cUniqueIdentifier, tools_tuID, tools_spindleID) VALUES ('31', '33', 2, 7, 1, 1)"),
    };
}

// Statements that give a copied table other columns: the table is renamed away, made again with the columns,
// filled with the old rows' values of those columns that it still has, and the old one dropped.
inline QStringList remakeTable(const QString& table, const QString& columns, const QString& copiedColumns)
{
    return {QStringLiteral("ALTER TABLE %1 RENAME TO old_table").arg(table),
            QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns),
            QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM old_table").arg(table, copiedColumns),
            QStringLiteral("DROP TABLE old_table")};
}

// Statements of a file whose Tools_table lacks one column (the rest kept).
inline QStringList toolsWithout(const QString& dropped)
{
    const QStringList all{
        "tools_resGUIDFirstPart", "tools_resGUIDSecondPart", "tools_resNum", "tools_cUniqueIdentifier", "tools_tuID",
        "tools_spindleID",        "tools_spindleSerial"};
    QStringList kept = all;
    kept.removeAll(dropped);
    return remakeTable(QStringLiteral("Tools_table"), kept.join(QStringLiteral(", ")), kept.join(QStringLiteral(", ")));
}

struct FileCase {
    const char* name;
    // Statements run on the good file (ignored when bytes is set).
    QStringList sql;
    int verdict;
    // Raw content for files that are no database; null for a database file.
    std::function<QByteArray(const QByteArray& goodFile)> bytes;
};

// A database file of the case: the template, the good rows, then the case's statements; or the case's bytes,
// made from the good file's.
inline void makeFile(const QString& path, const FileCase& fileCase)
{
    apptest::copyTemplate(path);
    apptest::runSql(path, goodRows());
    if (fileCase.bytes) {
        QFile good(path);
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        const QByteArray content = fileCase.bytes(good.readAll());
        good.close();
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(content), content.size());
        return;
    }
    if (!fileCase.sql.isEmpty())
        apptest::runSql(path, fileCase.sql);
}

// Files that differ from the good one in ways that do not matter to the import: accepted (the values at the limit
// are so for the tests' limit of 4096 bytes, and far below the default one).
inline QList<FileCase> acceptedCases()
{
    using V = ImportFileCheck::Verdict;
    return {
        {"the good file (the template's own computed indexes)", {}, V::FILE_ACCEPTED, nullptr},
        {"an older file without a plain column", toolsWithout(QStringLiteral("tools_spindleSerial")), V::FILE_ACCEPTED,
         nullptr},
        {"column names in other letter cases",
         remakeTable(QStringLiteral("TighteningUnits_table"),
                     QStringLiteral("TUNINT_CUNIQUEIDENTIFIER INTEGER, tunint_id INTEGER, tUnint_NAME TEXT"),
                     QStringLiteral("tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name")),
         V::FILE_ACCEPTED, nullptr},
        {"an index of its own on plain columns",
         {QStringLiteral("CREATE INDEX own_index ON Result_table (res_status, res_date)")},
         V::FILE_ACCEPTED,
         nullptr},
        {"a table of its own with quotes and brackets in its names, never read",
         {QStringLiteral("CREATE TABLE \"x\"\"); DROP TABLE Result_table; --\" ([a b] TEXT, \"c\"\"d[e]\" BLOB)"),
          QStringLiteral("INSERT INTO \"x\"\"); DROP TABLE Result_table; --\" VALUES ('a', zeroblob(10000))")},
         V::FILE_ACCEPTED,
         nullptr},
        {"NULL in identifying columns and text in a text key",
         {QStringLiteral("UPDATE Tools_table SET tools_spindleID = NULL"),
          QStringLiteral("UPDATE Result_table SET res_GUIDFirstPart = 'not a number'")},
         V::FILE_ACCEPTED,
         nullptr},
        {"controller ids at the ends of 32 bits",
         {QStringLiteral("UPDATE CurvesResults_table SET curve_cUniqueIdentifier = 2147483647"),
          QStringLiteral("UPDATE TighteningUnits_table SET tUnint_cUniqueIdentifier = -2147483648")},
         V::FILE_ACCEPTED,
         nullptr},
        {"values of exactly the limit",
         {QStringLiteral("UPDATE CurvesResults_table SET curve_markup = zeroblob(4096)"),
          QStringLiteral("UPDATE Result_table SET res_tightCode1 = hex(zeroblob(2048))")},
         V::FILE_ACCEPTED,
         nullptr},
    };
}

// The hostile files that change the schema or the values of a database file. The marker table "pwned" would be
// made by any statement of the file that ran.
inline QList<FileCase> hostileDatabaseCases()
{
    using V = ImportFileCheck::Verdict;
    return {
        {"a key column missing", toolsWithout(QStringLiteral("tools_spindleID")), V::FILE_MISSING_COLUMN, nullptr},
        {"the controller column missing", toolsWithout(QStringLiteral("tools_cUniqueIdentifier")),
         V::FILE_MISSING_COLUMN, nullptr},
        {"a copied table missing",
         {QStringLiteral("DROP TABLE TighteningUnits_table")},
         V::FILE_MISSING_TABLE,
         nullptr},
        {"an extra column",
         {QStringLiteral("ALTER TABLE Result_table ADD COLUMN res_extra TEXT")},
         V::FILE_UNKNOWN_COLUMN,
         nullptr},
        {"a column named like a statement",
         {QStringLiteral("ALTER TABLE Result_table ADD COLUMN \"x); DROP TABLE Result_table; --\" TEXT")},
         V::FILE_UNKNOWN_COLUMN,
         nullptr},
        {"quotes in a column name",
         {QStringLiteral(
             "ALTER TABLE Tools_table ADD COLUMN \"tools_tuID\"\" = 1; CREATE TABLE pwned(x); --\" INTEGER")},
         V::FILE_UNKNOWN_COLUMN,
         nullptr},
        // (The schema text stays under the tests' value limit of 4096 bytes, which it must fit too.)
        {"a column name of 3000 characters",
         {QStringLiteral("ALTER TABLE TighteningUnits_table ADD COLUMN \"%1\" TEXT")
              .arg(QString(3000, QLatin1Char('n')))},
         V::FILE_UNKNOWN_COLUMN,
         nullptr},
        {"brackets in a column name",
         {QStringLiteral("ALTER TABLE Controllers_table ADD COLUMN \"[ctrl_name]\" TEXT")},
         V::FILE_UNKNOWN_COLUMN,
         nullptr},
        {"text in a controller column",
         {QStringLiteral(
             "UPDATE Result_table SET res_cUniqueIdentifier = '7; DROP TABLE Result_table' WHERE res_resNum = 2")},
         V::FILE_WRONG_TYPE,
         nullptr},
        {"text in an integer key column",
         {QStringLiteral("UPDATE Tools_table SET tools_resNum = 'two' WHERE tools_resNum = 2")},
         V::FILE_WRONG_TYPE,
         nullptr},
        {"a controller id beyond 32 bits",
         {QStringLiteral("UPDATE Controllers_table SET ctrl_uniqueIdentifier = 4294967303")},
         V::FILE_WRONG_TYPE,
         nullptr},
        {"a row's controller beyond 32 bits",
         {QStringLiteral("UPDATE CurvesResults_table SET curve_cUniqueIdentifier = -2147483649")},
         V::FILE_WRONG_TYPE,
         nullptr},
        {"a real number in an integer key column",
         {QStringLiteral("UPDATE TighteningUnits_table SET tUnint_ID = 1.5")},
         V::FILE_WRONG_TYPE,
         nullptr},
        {"a trigger on a copied table",
         {QStringLiteral(
             "CREATE TRIGGER t AFTER INSERT ON Result_table BEGIN INSERT INTO Factory_table VALUES ('x', ''); END")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        {"a trigger on a table of its own",
         {QStringLiteral("CREATE TABLE log_table (x)"),
          QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON log_table BEGIN SELECT 1; END")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        {"a view named like a copied table",
         {QStringLiteral("ALTER TABLE PsetInfo_table RENAME TO real_psets"),
          QStringLiteral("CREATE VIEW PsetInfo_table AS SELECT * FROM real_psets")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        {"a view of its own", {QStringLiteral("CREATE VIEW extra_view AS SELECT 1")}, V::FILE_FOREIGN_OBJECT, nullptr},
        {"a virtual table of its own",
         {QStringLiteral("CREATE VIRTUAL TABLE notes USING fts4(a)")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        {"a virtual table standing in for a copied table",
         {QStringLiteral("DROP TABLE TighteningUnits_table"),
          QStringLiteral(
              "CREATE VIRTUAL TABLE TighteningUnits_table USING fts4(tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name)")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        // SQLite itself takes a schema row whose type does not match its statement for damage.
        {"a trigger disguised as an index in the schema table",
         {QStringLiteral("CREATE TRIGGER disguised AFTER INSERT ON Result_table BEGIN SELECT 1; END"),
          QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET type = 'index' WHERE name = 'disguised'"),
          QStringLiteral("PRAGMA writable_schema = OFF")},
         V::FILE_DAMAGED,
         nullptr},
        {"a generated column",
         remakeTable(QStringLiteral("TighteningUnits_table"),
                     QStringLiteral("tUnint_cUniqueIdentifier INTEGER, tUnint_ID INTEGER, "
                                    "tUnint_name TEXT AS (upper(tUnint_ID))"),
                     QStringLiteral("tUnint_cUniqueIdentifier, tUnint_ID")),
         V::FILE_FOREIGN_OBJECT, nullptr},
        {"an index computing its keys",
         {QStringLiteral("CREATE INDEX own_index ON Result_table (length(zeroblob(100000000 + res_resNum)))")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        {"a partial index",
         {QStringLiteral("CREATE INDEX own_index ON Result_table (res_date) WHERE res_status = 1")},
         V::FILE_FOREIGN_OBJECT,
         nullptr},
        {"a text larger than the limit",
         {QStringLiteral("UPDATE Result_table SET res_tightCode1 = hex(zeroblob(2049)) WHERE res_resNum = 2")},
         V::FILE_VALUE_TOO_LARGE,
         nullptr},
        {"a blob larger than the limit",
         {QStringLiteral("UPDATE CurvesResults_table SET curve_markup = zeroblob(4097)")},
         V::FILE_VALUE_TOO_LARGE,
         nullptr},
    };
}

// Files that are no database, or not a whole one.
inline QList<FileCase> notDatabaseCases()
{
    using V = ImportFileCheck::Verdict;
    return {
        {"an empty file", {}, V::FILE_NOT_DATABASE, [](const QByteArray&) { return QByteArray(); }},
        {"a text file",
         {},
         V::FILE_NOT_DATABASE,
         [](const QByteArray&) { return QByteArray("CREATE TABLE pwned (x);\nDROP TABLE Result_table;\n"); }},
        {"a zip archive",
         {},
         V::FILE_NOT_DATABASE,
         [](const QByteArray&) {
             return QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + QByteArray(200, '\x01');
         }},
        {"the header alone", {}, V::FILE_NOT_DATABASE, [](const QByteArray& good) { return good.left(60); }},
        {"truncated to its first pages",
         {},
         V::FILE_DAMAGED,
         [](const QByteArray& good) { return good.left(good.size() / 2); }},
        {"a page overwritten",
         {},
         V::FILE_DAMAGED,
         [](const QByteArray& good) {
             QByteArray damaged = good;
             const int pageSize = (static_cast<unsigned char>(good.at(16)) << 8)
                                  | static_cast<unsigned char>(good.at(17));
             // Every page after the schema page: their headers no longer say what kind of page they are.
             for (int page = 1; (page + 1) * pageSize <= damaged.size(); ++page)
                 damaged.replace(page * pageSize, 12, QByteArray(12, '\x7f'));
             return damaged;
         }},
    };
}

} // namespace hostile
