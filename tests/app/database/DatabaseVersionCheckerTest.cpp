/*
 * Puts pairs of small SQLite files and version texts through DatabaseVersionChecker and checks its
 * result codes, its judgement of the structures and its CSV report. Pair writes two files and
 * holds them open on their own connections for one comparison. compare() has to run before the
 * structure judgements, the common fields and the report, which answer from what it read. The last
 * test stores unusual version numbers and checks that three readers refuse what they cannot
 * represent and leave the file unchanged.
 */
#include "AppTestSupport.h"
#include "IndependentCsvReader.h"

#include "database/DatabaseVersionChecker.h"
#include "database/GenericDataBase.h"
#include "database/OldResultsDatabase.h"
#include "database/StoredVersion.h"

#include <QFile>

#include <memory>

namespace {

using apptest::DataFolder;

// INTEGER is only an affinity in SQLite: a text such as 'x' or a real such as 5.5 is stored as it
// is, which the StoredVersion cases rely on.
const QString kVersionTable = QStringLiteral(
    "CREATE TABLE BDDVersion_table (vers_firstDigit INTEGER, vers_secondDigit INTEGER, vers_thirdDigit INTEGER, "
    "vers_fourthDigit INTEGER)");

// The digits go into VALUES as raw SQL, so a case can also hold quoted texts, reals or NULL.
QStringList versioned(const char* digits)
{
    return {kVersionTable, QStringLiteral("INSERT INTO BDDVersion_table VALUES (%1)").arg(QLatin1String(digits))};
}

// Two small database files opened on connections of their own for one comparison.
class Pair {
public:
    Pair(const DataFolder& folder, const QStringList& first, const QStringList& second)
    {
        // Shared by the Pairs of a run, so that neither file nor connection names repeat when a
        // test makes several pairs in one folder.
        static int n = 0;
        for (int i = 0; i < 2; ++i) {
            // The counter rises once per file, not per pair: the first pair gets p1_0 and p2_1,
            // and the connection names below follow with pair1_0 and pair2_1.
            const QString path = folder.file(QStringLiteral("p%1_%2.db").arg(++n).arg(i));
            apptest::runSql(path, i == 0 ? first : second);
            m_names[i] = QStringLiteral("pair%1_%2").arg(n).arg(i);
            m_db[i] = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_names[i]);
            m_db[i].setDatabaseName(path);
            m_db[i].open();
        }
    }
    ~Pair()
    {
        for (int i = 0; i < 2; ++i) {
            m_db[i].close();
            // Drops the last handle to the connection before its name is removed, as
            // removeDatabase requires.
            m_db[i] = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_names[i]);
        }
    }
    QSqlDatabase& first() { return m_db[0]; }
    QSqlDatabase& second() { return m_db[1]; }

private:
    QSqlDatabase m_db[2];
    QString m_names[2];
};

TEST(DatabaseVersionChecker, CompareCodesOfDatabasePairs)
{
    DataFolder folder;
    const QStringList empty{QStringLiteral("CREATE TABLE t (x INTEGER)")};
    // Code 0 means equal, 6 first newer, 7 first older; 1, 2 and 3 mean that the first, the second
    // or both versions cannot be read. A version table without a row is still readable and counts
    // as older, hence 6, whereas a missing table gives 2.
    const struct {
        const char* name;
        QStringList first;
        QStringList second;
        int code;
    } table[] = {
        {"same version", versioned("1,0,0,9"), versioned("1,0,0,9"), 0},
        {"first newer", versioned("1,0,0,9"), versioned("1,0,0,8"), 6},
        {"digits compare as numbers", versioned("1,0,1,0"), versioned("1,0,0,10"), 6},
        {"first older", versioned("1,0,0,7"), versioned("1,0,1,0"), 7},
        {"version table without row", versioned("1,0,0,9"), {kVersionTable}, 6},
        {"second unreadable", versioned("1,0,0,9"), empty, 2},
        {"first unreadable", empty, versioned("1,0,0,9"), 1},
        {"both unreadable", empty, empty, 3},
    };
    for (const auto& row : table) {
        Pair pair(folder, row.first, row.second);
        // A new checker for each row keeps the tables and versions of one comparison out of the
        // next.
        DatabaseVersionChecker checker;
        EXPECT_EQ(checker.compare(pair.first(), pair.second()), row.code) << row.name;
    }
    // A closed handle cannot list its tables.
    Pair pair(folder, versioned("1,0,0,9"), versioned("1,0,0,9"));
    // Only this handle is closed; the connection stays registered, so compare() gets a database
    // that exists but answers no query.
    pair.second().close();
    DatabaseVersionChecker checker;
    EXPECT_EQ(checker.compare(pair.first(), pair.second()), DatabaseVersionChecker::DB_TABLES_UNREADABLE);
}

TEST(DatabaseVersionChecker, VersionTextsAndDatabaseVersions)
{
    const struct {
        const char* first;
        const char* second;
        int code;
    } texts[] = {{"2.10.0.3 beta", "2.9.9.9", 8}, {"2.1", "2.1.0.0", 8},      {"2.1.0.0", "2.1", 9},    {"x", "y", 8},
                 {"V2.1.0.0", "2.1.0.0", 8},      {"1.0.0.9", "1.0.0.9", 10}, {"1.0.0.9", "1.0.1.0", 9}};
    DatabaseVersionChecker checker;
    for (const auto& row : texts)
        EXPECT_EQ(checker.compareSoftwareVersion(QString::fromLatin1(row.first), QString::fromLatin1(row.second)),
                  row.code)
            << row.first << " / " << row.second;

    DataFolder folder;
    Pair pair(folder, versioned("1,0,0,9"), {kVersionTable});
    const struct {
        const char* text;
        int code;
    } dbTexts[] = {{"1.0.0.9", 10}, {"1.0.0.8", 6}, {"1.0.1.0", 7}, {"1.0.9", 2}, {"1.0.0.x", 6}};
    for (const auto& row : dbTexts)
        EXPECT_EQ(checker.compareDBVersion(pair.first(), QString::fromLatin1(row.text)), row.code) << row.text;
    // Here the version table without a row gives 1, an unreadable first side, although compare()
    // above takes such a table as an older version.
    EXPECT_EQ(checker.compareDBVersion(pair.second(), QStringLiteral("1.0.0.9")), 1);

    s_version version(QStringLiteral("1.0.1.6"));
    EXPECT_FALSE(version.isNull);
    EXPECT_EQ(version.toString(), QStringLiteral("1.0.1.6"));
    EXPECT_TRUE(s_version(QStringLiteral("1.0")).isNull);
    ASSERT_TRUE(DatabaseVersionChecker::updateVersion(pair.first(), version));
    s_version read;
    ASSERT_TRUE(DatabaseVersionChecker::getDBVersion(pair.first(), read));
    EXPECT_EQ(read, version);
    EXPECT_TRUE(checker.doesTableExist(pair.first(), QStringLiteral("BDDVersion_table")));
    EXPECT_FALSE(checker.doesTableExist(pair.first(), QStringLiteral("Other")));
}

TEST(DatabaseVersionChecker, StructuresSameSimilarCommonFieldsAndReport)
{
    DataFolder folder;
    const QStringList three{QStringLiteral("CREATE TABLE a (x INTEGER, y TEXT)"),
                            QStringLiteral("CREATE TABLE b (z BLOB)"),
                            QStringLiteral("CREATE TABLE c (flag BOOLEAN, v DOUBLE)")};
    {
        Pair pair(folder, three, three + QStringList{QStringLiteral("CREATE TABLE d (w TEXT)")});
        DatabaseVersionChecker checker;
        checker.compare(pair.first(), pair.second());
        EXPECT_FALSE(checker.haveSameStructure());
        EXPECT_EQ(checker.haveSimilarStructure(), DatabaseVersionChecker::STRUCTURE_SIMILAR); // 3 of 4
        EXPECT_EQ(checker.getCommonFields(QStringLiteral("a")),
                  (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
        // Table d is in the second database only, so there is nothing to share.
        EXPECT_TRUE(checker.getCommonFields(QStringLiteral("d")).isEmpty());
        // A record has seven columns: table, field and type of the first database, an empty one,
        // then the same three of the second. An empty record precedes each table of the first
        // database, and a table found only in the second follows at the end with its left half
        // empty. BOOLEAN is reported as BOOL.
        EXPECT_EQ(checker.getStructureReport(),
                  QStringLiteral("First database Tables;First database Attributes;type;;Second database Tables;Second "
                                 "database Attributes;type\n"
                                 ";;;;;;\na;x;INTEGER;;a;x;INTEGER\na;y;TEXT;;a;y;TEXT\n"
                                 ";;;;;;\nb;z;BLOB;;b;z;BLOB\n"
                                 ";;;;;;\nc;flag;BOOL;;c;flag;BOOL\nc;v;DOUBLE;;c;v;DOUBLE\n"
                                 ";;;;d;w;TEXT\n"));
    }
    {
        // y changes type: missing for both judgements, two report lines.
        Pair pair(folder, three, {QStringLiteral("CREATE TABLE a (x INTEGER, y INTEGER)"), three.at(1), three.at(2)});
        DatabaseVersionChecker checker;
        checker.compare(pair.first(), pair.second());
        EXPECT_FALSE(checker.haveSameStructure());
        // A field is common only when name and type both agree, so y drops out and x remains.
        EXPECT_EQ(checker.getCommonFields(QStringLiteral("a")), QStringList{QStringLiteral("x")});
        const QString report = checker.getStructureReport();
        // The two versions of y do not share a record: the first leaves the right half empty, the
        // second the left half.
        EXPECT_TRUE(report.contains(QStringLiteral("\na;y;TEXT;;;;\n;;;;a;y;INTEGER\n")));
        const QString file = folder.file(QStringLiteral("report.csv"));
        checker.writeStructureReport(file);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly | QIODevice::Text));
        // Text mode turns the platform's line ends back into \n, so the file's text can be
        // compared with the report in memory.
        EXPECT_EQ(QString::fromLocal8Bit(written.readAll()), report);
    }
    {
        Pair pair(folder, three, three);
        DatabaseVersionChecker checker;
        checker.compare(pair.first(), pair.second());
        EXPECT_TRUE(checker.haveSameStructure());
        EXPECT_EQ(checker.haveSimilarStructure(), DatabaseVersionChecker::STRUCTURE_SAME);
    }
    // Without compare() there are no tables to judge: nothing differs, so the first answer is
    // true, yet the second is not similar or same but different.
    DatabaseVersionChecker fresh;
    EXPECT_TRUE(fresh.haveSameStructure());
    EXPECT_EQ(fresh.haveSimilarStructure(), DatabaseVersionChecker::STRUCTURE_DIFFERENT);
}

// Table and field names come from the files compared: in the written report each stays one field, whole, and
// none starts a formula, as an independent CSV reader reads it.
TEST(DatabaseVersionChecker, HostileNamesStayWholeInTheReport)
{
    DataFolder folder;
    // The three names each attack one property of a CSV cell: a leading = starts a formula in a
    // spreadsheet, a separator with a quote splits a field, and a line break splits a record.
    const QString formulaTable = QStringLiteral("=cmd|' /C calc'!A0");
    const QString quoteField = QStringLiteral("a;b\"c");
    const QString lineField = QStringLiteral("two\nlines");
    // Inside a quoted SQL name a doubled quote stands for one, so the field created here is
    // exactly quoteField.
    const QStringList first{
        QStringLiteral("CREATE TABLE \"=cmd|' /C calc'!A0\" (\"a;b\"\"c\" INTEGER, \"two\nlines\" TEXT)")};
    // The second file lacks lineField, which leaves that record half empty, and adds names that
    // begin with + and @.
    const QStringList second{QStringLiteral("CREATE TABLE \"=cmd|' /C calc'!A0\" (\"a;b\"\"c\" INTEGER)"),
                             QStringLiteral("CREATE TABLE \"+1+1\" (\"@SUM(A1)\" TEXT)")};
    Pair pair(folder, first, second);
    DatabaseVersionChecker checker;
    checker.compare(pair.first(), pair.second());
    const QString file = folder.file(QStringLiteral("hostile.csv"));
    checker.writeStructureReport(file);

    const IndependentCsvRead read = readCsvIndependently(file);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // A separator or line break that was not quoted properly would change the number of fields in
    // a record.
    for (const QStringList& record : read.records)
        EXPECT_EQ(record.size(), 7) << record.join(QLatin1Char('|')).toStdString();
    // An apostrophe in front keeps a name from starting a formula; quoteField and lineField do not
    // start like one and come back unchanged.
    const QList<QStringList> expected{
        {"'+1+1", "'@SUM(A1)", "TEXT"},
        {"'" + formulaTable, quoteField, "INTEGER"},
        {"'" + formulaTable, lineField, "TEXT"},
    };
    // Collects both halves of each record as table, field and type, from column 0 and from column
    // 4. The header is skipped, and so are empty halves.
    QList<QStringList> names;
    for (const QStringList& record : read.records.mid(1))
        for (int part = 0; part < 2; ++part)
            if (record.size() == 7 && !record.at(part * 4).isEmpty())
                names << record.mid(part * 4, 3);
    for (const QStringList& name : expected)
        EXPECT_TRUE(names.contains(name)) << name.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(read.formulaCells.isEmpty()) << read.formulaCells.join(QLatin1Char('|')).toStdString();
}

// The stored version numbers of a file from anywhere, as the three readers take them: the checker (four
// 32-bit numbers), the packed number of the schema steps and the import's record. A number that does not fit,
// a negative one and one that is no number make no version (never a wrapped, smaller one that reads as older
// and sends the file through a conversion); reading leaves the file as it was.
TEST(StoredVersion, NumbersAtAndPastTheirLimitsNegativeAndNonNumeric)
{
    const int no = StoredVersion::kNotAVersion;
    // The packed number is first * 1000 + second * 100 + third * 10 + fourth, so 1,0,1,5 gives
    // 1015 and each later number must be a single digit. The first ends at 2147482 because
    // 2147483,9,9,9 would give 2147483999, past the int limit of 2147483647. 4294967,0,0,5 would
    // give 4294967005, which wraps to -291 in 32 bits.
    const struct {
        const char* digits;
        bool checkerReads;
        int packed;
    } cases[] = {
        {"1,0,0,9", true, 1009},
        {"'1','0','1','5'", true, 1015}, // numbers stored as texts
        {"1.0,0,0,5.0", true, 1005}, // whole reals
        {"2147482,9,9,9", true, 2147482999}, // the largest packed version
        {"2147483,0,0,0", true, no}, // first number past it
        {"1,0,0,10", true, no}, // a later number past one digit
        {"4294967,0,0,5", true, no}, // packed, it would wrap below zero
        {"4294967295,0,0,0", true, no}, // the largest 32-bit number
        {"4294967296,0,0,0", false, no}, // past it
        {"1,0,0,4294967301", false, no}, // read as 32 bits, it would be 1.0.0.5
        {"-1,0,0,5", false, no},
        {"1,0,0,-1", false, no},
        {"1,0,'x',0", false, no},
        {"1,0,'',0", false, no},
        {"1,0,0,NULL", false, no},
        {"1,0,0,5.5", false, no},
        {"1,0,0,'5 beta'", false, no},
    };
    DataFolder folder;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        const QString path = folder.file(QStringLiteral("stored%1.db").arg(++n));
        apptest::runSql(path, versioned(c.digits));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Taken after the file is written and before a reader opens it, as the reference for the
        // comparison at the end.
        const QByteArray before = file.readAll();
        file.close();
        {
            GenericDataBase database(path, QStringLiteral("QSQLITE"));
            ASSERT_TRUE(database.loadDataBase() && database.connection());
            s_version version;
            EXPECT_EQ(DatabaseVersionChecker::getDBVersion(*database.getDataBase(), version), c.checkerReads);
            EXPECT_EQ(version.isNull, !c.checkerReads);
            EXPECT_EQ(database.getVersion(), c.packed);
            OldResultsDatabase::Version record;
            // The import's record accepts exactly what the packed number accepts; only the checker
            // takes more, for example 1,0,0,10.
            EXPECT_EQ(OldResultsDatabase::readVersion(*database.getDataBase(), record), c.packed != no);
            if (c.packed != no) {
                EXPECT_EQ(record.number(), c.packed);
            }
            // Disconnected before the file is read again, so that a change made by a reader would
            // be in the bytes compared.
            database.disconnection();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

} // namespace
