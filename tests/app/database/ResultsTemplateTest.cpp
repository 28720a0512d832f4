// The built results database template against the schema every part of the program reads and writes.
#include "AppTestSupport.h"

#include "database/DatabaseVersionChecker.h"
#include "database/GenericDataBase.h"
#include "database/SqlStatements.h"
#include "database/StoredForms.h"

#include <QRegularExpression>
#include <QSqlRecord>

#include <limits>
#include <memory>

namespace {

using apptest::DataFolder;

// The table name and the column lines are compared as plain text, so a type must be spelled the
// way DatabaseVersionChecker::fieldTypeName() spells it, for example "BOOL" or "DOUBLE".
struct TableSchema {
    const char* table;
    QStringList columns; // "name TYPE", in column order
};

QStringList cols(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c);
    return out;
}

// Gives the ten columns prefix1 to prefix10: "ap_tightCode" and "TEXT" make "ap_tightCode1 TEXT"
// up to "ap_tightCode10 TEXT".
QStringList numbered(const char* prefix, const char* type)
{
    QStringList out;
    for (int n = 1; n <= 10; ++n)
        out << QStringLiteral("%1%2 %3").arg(QString::fromLatin1(prefix)).arg(n).arg(QString::fromLatin1(type));
    return out;
}

// The tables stand in the order of structure.keys(), since the schema test compares the two name
// lists position by position. Capitals sort before small letters there, so "ControllerTool_table"
// comes before "Controllers_table". A new table must be put in at its sorted place, not at the
// end.
const QList<TableSchema>& expectedTables()
{
    // Long rows are joined from pieces with +, and the order of the pieces is the column order.
    // Result_table, for instance, is 16 named columns, the 10 numbered ones and 4 more, 30 in the
    // end.
    static const QList<TableSchema> tables = {
        {"AssemblyLine_table", cols({"as_factory TEXT", "as_name TEXT", "as_description TEXT"})},
        {"AssemblyProcessResults_table",
         cols({"ap_GUIDFirstPart TEXT", "ap_GUIDSecondPart TEXT", "ap_num INTEGER", "ap_cUniqueIdentifier INTEGER",
               "ap_name TEXT", "ap_date TEXT", "ap_status INTEGER"})
             + numbered("ap_tightCode", "TEXT") + cols({"ap_markup BLOB"})},
        {"BDDVersion_table", cols({"vers_firstDigit INTEGER", "vers_secondDigit INTEGER", "vers_thirdDigit INTEGER",
                                   "vers_fourthDigit INTEGER"})},
        {"ControllerTool_table", cols({"ctools_cUniqueIdentifier INTEGER", "ctools_tuID INTEGER",
                                       "ctools_spindleID INTEGER", "ctools_spindleSerial TEXT"})},
        {"Controllers_table",
         cols({"ctrl_uniqueIdentifier INTEGER", "ctrl_factory TEXT", "ctrl_assemblyLine TEXT", "ctrl_workingArea TEXT",
               "ctrl_MAC TEXT", "ctrl_serial TEXT", "ctrl_name TEXT", "ctrl_IP TEXT", "ctrl_type INTEGER",
               "ctrl_softVers TEXT", "ctrl_isWorkgroup BOOL", "ctrl_displayOrder INTEGER"})},
        {"CurvesResults_table",
         cols({"curve_GUIDFirstPart TEXT", "curve_GUIDSecondPart TEXT", "curve_resGUIDFirstPart TEXT",
               "curve_resGUIDecondPart TEXT", "curve_cUniqueIdentifier INTEGER", "curve_tuID INTEGER",
               "curve_spindleID INTEGER", "curve_markup BLOB"})},
        {"Factory_table", cols({"fact_name TEXT", "fact_description TEXT"})},
        {"InfoBase_table", cols({"info_name TEXT", "info_value TEXT"})},
        {"PsetInfo_table", cols({"Pset_cUniqueIdentifier INTEGER", "Pset_tuID INTEGER", "Pset_Num INTEGER",
                                 "Pset_GUIDFirstPart TEXT", "Pset_GUIDSecondPart TEXT", "Pset_version TEXT",
                                 "Pset_nbStep INTEGER", "Pset_name TEXT", "Pset_date TEXT", "Pset_markup BLOB"})},
        {"Result_table", cols({"res_GUIDFirstPart TEXT", "res_GUIDSecondPart TEXT", "res_resNum INTEGER",
                               "res_cUniqueIdentifier INTEGER", "res_tuID INTEGER", "res_psetGUIDFirstPart TEXT",
                               "res_psetGUIDSecondPart TEXT", "res_psetNum INTEGER", "res_psetGUID TEXT",
                               "res_apGUIDFirstPart TEXT", "res_apGUIDSecondPart TEXT", "res_apNum INTEGER",
                               "res_date TEXT", "res_status INTEGER", "res_type INTEGER", "res_stopReason INTEGER"})
                             + numbered("res_tightCode", "TEXT")
                             + cols({"res_lastStepNo INTEGER", "res_spindleCount INTEGER", "res_markup BLOB",
                                     "res_GUIDCreatedByAnalyzer BOOL"})},
        {"TighteningUnits_table", cols({"tUnint_cUniqueIdentifier INTEGER", "tUnint_ID INTEGER", "tUnint_name TEXT"})},
        {"Tools_table",
         cols({"tools_resGUIDFirstPart TEXT", "tools_resGUIDSecondPart TEXT", "tools_resNum INTEGER",
               "tools_cUniqueIdentifier INTEGER", "tools_tuID INTEGER", "tools_spindleID INTEGER",
               "tools_spindleSerial TEXT", "tools_psetGUIDFirstPart TEXT", "tools_psetGUIDSecondPart TEXT",
               "tools_psetNum INTEGER", "tools_apGUIDFirstPart TEXT", "tools_apGUIDSecondPart TEXT",
               "tools_lastTorqueValue DOUBLE", "tools_lastTorqueOffset DOUBLE", "tools_lastAngleValue DOUBLE",
               "tools_lastTorqueTrend INTEGER", "tools_lastAngleTrend INTEGER", "tools_lastStepNo INTEGER",
               "tools_stopReason INTEGER"})},
        {"WorkingArea_table",
         cols({"wka_factory TEXT", "wka_assemblyLine TEXT", "wka_name TEXT", "wka_description TEXT"})},
    };
    return tables;
}

class ResultsTemplate : public ::testing::Test {
protected:
    // Works on a copy of the template in the test's own folder, so the rows a test inserts don't
    // reach the template or another test. A failed ASSERT here keeps the test body from running,
    // which is why the bodies use m_db without checking it.
    void SetUp() override
    {
        m_path = m_folder.file(QStringLiteral("datas.db"));
        apptest::copyTemplate(m_path);
        m_db.reset(new GenericDataBase(m_path, QStringLiteral("QSQLITE")));
        ASSERT_TRUE(m_db->loadDataBase() && m_db->connection());
    }
    // Hands out a new query on the one open connection, so a test can keep several statements
    // prepared side by side.
    QSqlQuery query() { return QSqlQuery(*m_db->getDataBase()); }

    DataFolder m_folder;
    QString m_path;
    // Declared after m_folder, so it is destroyed first: the database object goes while the folder
    // object that holds its file still exists.
    std::unique_ptr<GenericDataBase> m_db;
};

// Rebuilds the "name TYPE" lines from the structure the checker read and compares them with the
// expected ones, table by table, then compares the table names as a whole.
TEST_F(ResultsTemplate, TablesColumnsAndTypesAreThoseOfTheSchema)
{
    DatabaseVersionChecker checker;
    // The database is compared with itself because the comparison is what fills the checker's
    // structure; the equal result only shows that it was read. The reference taken next points
    // into the checker, which must therefore outlive it.
    ASSERT_EQ(checker.compare(*m_db->getDataBase(), *m_db->getDataBase()), DatabaseVersionChecker::DB_VERSION_SAME);
    const DBStructure& structure = checker.getFirstDBStructure();
    QStringList expectedNames;
    for (const TableSchema& table : expectedTables()) {
        expectedNames << QString::fromLatin1(table.table);
        // Tested first, since value() on a missing table would give an empty structure and the
        // failure would read as missing columns.
        ASSERT_TRUE(structure.contains(QString::fromLatin1(table.table))) << table.table;
        QStringList actual;
        for (const auto& field : structure.value(QString::fromLatin1(table.table)))
            actual << field.first + QLatin1Char(' ') + DatabaseVersionChecker::fieldTypeName(field.second);
        // The lists are equal only with the same entries in the same order, so a moved column
        // fails just as a missing or retyped one does.
        EXPECT_EQ(actual, table.columns) << table.table;
    }
    // The loop above sees the expected tables only; this line is what catches a table the schema
    // doesn't name.
    EXPECT_EQ(QStringList(structure.keys()), expectedNames);
}

TEST_F(ResultsTemplate, IndexesVersionAndTypeRows)
{
    // Sorted by index name, as the query below returns them. The column text is written without
    // blanks, with commas between the columns, because it is compared with a joined list and with
    // SQL whose blanks are removed.
    const struct {
        const char* index;
        const char* table;
        const char* columns;
    } indexes[] = {
        {"IDX_CURVES_GUID", "CurvesResults_table", "curve_resGUIDFirstPart,curve_resGUIDecondPart"},
        {"IDX_RESULT_CTRL_DATE", "Result_table", "res_cUniqueIdentifier,date(res_date)"},
        {"IDX_RESULT_CTRL_DATE_ORDER", "Result_table", "res_cUniqueIdentifier,date(res_date),res_date"},
        {"IDX_RESULT_CTRL_NUM", "Result_table", "res_cUniqueIdentifier,res_resNum"},
        {"IDX_RESULT_DATE_ORDER", "Result_table", "date(res_date),res_date"},
        {"IDX_RESULT_DATE_TIME", "Result_table", "res_date"},
        {"IDX_RESULT_DATE_TIME_UTC", "Result_table", "replace(datetime(res_date),'','T')"},
        {"IDX_RESULT_ID", "Result_table", "res_tuID,res_cUniqueIdentifier"},
        {"IDX_RESULT_NUM", "Result_table", "res_resNum"},
        {"IDX_RESULT_TIME", "Result_table", "time(res_date)"},
        {"IDX_RESULT_UNIT_DATE_ORDER", "Result_table", "res_cUniqueIdentifier,res_tuID,date(res_date),res_date"},
        {"IDX_RESULT_UNIT_NUM", "Result_table", "res_cUniqueIdentifier,res_tuID,res_resNum"},
        {"IDX_RESULT_UNIT_PSET", "Result_table",
         "res_cUniqueIdentifier,res_tuID,res_psetNum+0,res_psetGUIDFirstPart,res_psetGUIDSecondPart,res_resNum"},
        {"IDX_RESULT_VIEW_COUNT", "Result_table",
         "res_cUniqueIdentifier,res_tuID,res_type,res_resNum,res_date,res_status"},
        {"IDX_TOOLS_RESULT", "Tools_table", "tools_resGUIDFirstPart,tools_resGUIDSecondPart,tools_resNum"},
        {"IDX_TOOLS_SPINDLE", "Tools_table", "tools_cUniqueIdentifier,tools_tuID,tools_spindleID,tools_spindleSerial"},
        {"IDX_TOOLS_SPINDLE_NUM", "Tools_table",
         "tools_cUniqueIdentifier,tools_tuID,tools_spindleID,tools_resNum,tools_spindleSerial"},
    };
    QSqlQuery q = query();
    // SQLite keeps no SQL text for the indexes it makes by itself for UNIQUE and PRIMARY KEY, so
    // this condition leaves only those created by a CREATE INDEX statement.
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY name")));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    QStringList expectedNames;
    for (const auto& index : indexes) {
        expectedNames << QString::fromLatin1(index.index);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE name='%1'").arg(QLatin1String(index.index)))
            && q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(index.table));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA index_info(%1)").arg(QLatin1String(index.index))));
        QStringList columns;
        // An expression has no column name: it stands as the table writes it (without blanks), checked in the
        // statement below. The commas between an expression's arguments part no columns.
        const QStringList expected
            = QString::fromLatin1(index.columns).split(QRegularExpression(QStringLiteral(",(?![^(]*\\))")));
        // A comma is kept inside a column where a ")" follows it before any "(". So
        // "res_cUniqueIdentifier,date(res_date),res_date" splits into three, while the commas in
        // "replace(datetime(res_date),'','T')" split nothing and the text stays one column.
        QStringList expressions;
        while (q.next()) {
            // The number of columns gathered so far is the position of this row. Past the end
            // value() gives an empty text instead of failing, so an index with too many columns
            // shows up in the joined comparison.
            const QString expression = expected.value(columns.size());
            if (q.value(2).isNull())
                expressions << expression;
            columns << (q.value(2).isNull() ? expression : q.value(2).toString());
        }
        EXPECT_EQ(columns.join(QLatin1Char(',')), QString::fromLatin1(index.columns)) << index.index;
        for (const QString& expression : expressions) {
            ASSERT_TRUE(
                q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(QLatin1String(index.index)))
                && q.next());
            // Taking out the blanks also turns a quoted blank ' ' into '', so an expected
            // expression has to write it as ''.
            EXPECT_TRUE(q.value(0).toString().remove(QLatin1Char(' ')).contains(expression)) << index.index;
        }
    }
    // Finds an index that exists in the file but isn't in the list, which the loop over the list
    // can't notice.
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(m_db->getVersion(), 1009);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM BDDVersion_table")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT info_name, info_value FROM InfoBase_table")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("BaseType"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Current"));
    // The BaseType row must be the only one in the table.
    EXPECT_FALSE(q.next());
    // 1 is SQLite's FULL mode. A file that already has tables takes a change from NONE to it only
    // with a VACUUM, so the setting belongs to how the template is built.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA auto_vacuum")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// GUID halves of the whole unsigned range are stored, found and read back exactly.
TEST_F(ResultsTemplate, GuidHalvesRoundTripThroughBindingAndComparison)
{
    // The values sit where a conversion would lose something: 0x8000000000000000 is one above the
    // largest signed 64-bit integer, and max and max - 1 become the same floating-point number.
    // Compared that way, the fourth and fifth GUIDs would match each other.
    const quint64 max = std::numeric_limits<quint64>::max();
    const struct {
        quint64 first;
        quint64 second;
    } guids[] = {{0, 0},         {1, 2},         {0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull},
                 {max, max - 1}, {max - 1, max}, {0x8000000000000001ull, 0xFEDCBA9876543210ull}};
    QSqlQuery insert = query();
    ASSERT_TRUE(insert.prepare(SQL_INSERT_CURVE));
    int n = 0;
    for (const auto& g : guids) {
        insert.bindValue(QStringLiteral(":guid1"), g.first);
        insert.bindValue(QStringLiteral(":guid2"), g.second);
        // The result GUID gets the same halves swapped, so a mix-up between the two column pairs
        // shows in the read below, where curve_resGUIDecondPart must equal the first half.
        insert.bindValue(QStringLiteral(":resGUID1"), g.second);
        insert.bindValue(QStringLiteral(":resGUID2"), g.first);
        // Numbers the rows from 1 to 6; the lookup uses this number to tell which row it found,
        // and the final read sorts by it.
        insert.bindValue(QStringLiteral(":cIdentifier"), ++n);
        insert.bindValue(QStringLiteral(":tuID"), 1);
        insert.bindValue(QStringLiteral(":spindleID"), 1u);
        insert.bindValue(QStringLiteral(":markup"), QByteArray("x"));
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    QSqlQuery find = query();
    ASSERT_TRUE(find.prepare(SQL_SELECT_CURVE_EXISTS));
    n = 0;
    for (const auto& g : guids) {
        ++n;
        find.bindValue(QStringLiteral(":guid1"), g.first);
        find.bindValue(QStringLiteral(":guid2"), g.second);
        ASSERT_TRUE(find.exec());
        ASSERT_TRUE(find.next()) << g.first << " " << g.second;
        EXPECT_EQ(find.value(0).toInt(), n);
        // A second row would mean that two different GUIDs compare as equal.
        EXPECT_FALSE(find.next()) << "a neighbour GUID matched as well";
    }
    QSqlQuery read = query();
    // Reads the stored halves without a bound value in between, so storing is checked apart from
    // comparing.
    ASSERT_TRUE(read.exec(QStringLiteral("SELECT curve_GUIDFirstPart, curve_GUIDSecondPart, curve_resGUIDecondPart "
                                         "FROM CurvesResults_table ORDER BY curve_cUniqueIdentifier")));
    for (const auto& g : guids) {
        ASSERT_TRUE(read.next());
        EXPECT_EQ(read.value(0).toULongLong(), g.first);
        EXPECT_EQ(read.value(1).toULongLong(), g.second);
        EXPECT_EQ(read.value(2).toULongLong(), g.first);
    }
    // The halves of a GUID text go the same way.
    quint64 first = 0;
    quint64 second = 0;
    // The first 16 hex digits are max - 1 and the last 16 are max, which is the fifth pair of the
    // list, hence the 5 expected below.
    splitGUID(QStringLiteral("FFFFFFFFFFFFFFFEFFFFFFFFFFFFFFFF"), first, second);
    find.bindValue(QStringLiteral(":guid1"), first);
    find.bindValue(QStringLiteral(":guid2"), second);
    ASSERT_TRUE(find.exec() && find.next());
    EXPECT_EQ(find.value(0).toInt(), 5);
}

} // namespace
