#include "HostileImportFiles.h"

#include "maintenance/ImportFileCheck.h"

#include <QDir>
#include <QSqlDatabase>
#include <QUuid>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// A results database of the template on a connection of the test's thread, as the import's destination.
class Destination {
public:
    explicit Destination(const QString& path) : m_name(QUuid::createUuid().toString())
    {
        apptest::copyTemplate(path);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~Destination()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

class ImportFileCheckTest : public ::testing::Test {
protected:
    void SetUp() override { m_destination.reset(new Destination(m_folder.file(QStringLiteral("dest.db")))); }
    void TearDown() override { m_destination.reset(); }

    QString file(const QString& name) const { return m_folder.file(name); }
    QSqlDatabase destination() const { return m_destination->db(); }

    // Checks a file made for the case: the verdict, a reason for a refusal only, and neither file touched.
    void expectVerdict(const hostile::FileCase& fileCase, int valueLimit)
    {
        SCOPED_TRACE(fileCase.name);
        const QString path = file(QStringLiteral("import.db"));
        QFile::remove(path);
        hostile::makeFile(path, fileCase);
        const apptest::FileState before = apptest::fileState(path);
        const apptest::FileState destBefore = apptest::fileState(file(QStringLiteral("dest.db")));
        QString reason = QStringLiteral("unset");
        EXPECT_EQ(ImportFileCheck::check(path, destination(), &reason, valueLimit), fileCase.verdict) << reason.toStdString();
        if (fileCase.verdict == ImportFileCheck::FILE_ACCEPTED)
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        else
            EXPECT_FALSE(reason.isEmpty());
        EXPECT_LE(reason.size(), 200);
        EXPECT_TRUE(apptest::fileState(path) == before) << "the import file was written";
        EXPECT_TRUE(apptest::fileState(file(QStringLiteral("dest.db"))) == destBefore) << "the destination was written";
        // Nothing beside the file either (no journal, no shared-memory file left behind).
        EXPECT_EQ(apptest::filesUnder(m_folder.path()), (QStringList{"dest.db", "import.db"}));
    }

    apptest::DataFolder m_folder;
    std::unique_ptr<Destination> m_destination;
};

TEST_F(ImportFileCheckTest, AcceptsResultsDatabasesOfTheSchemaAndHarmlessDifferences)
{
    using V = ImportFileCheck::Verdict;
    const QList<hostile::FileCase> cases{
        {"the good file (the template's own computed indexes)", {}, V::FILE_ACCEPTED, nullptr},
        {"an older file without a plain column", hostile::toolsWithout(QStringLiteral("tools_spindleSerial")),
         V::FILE_ACCEPTED, nullptr},
        {"column names in other letter cases",
         hostile::remakeTable(QStringLiteral("TighteningUnits_table"),
                              QStringLiteral("TUNINT_CUNIQUEIDENTIFIER INTEGER, tunint_id INTEGER, tUnint_NAME TEXT"),
                              QStringLiteral("tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name")),
         V::FILE_ACCEPTED, nullptr},
        {"an index of its own on plain columns", {QStringLiteral("CREATE INDEX own_index ON Result_table (res_status, res_date)")},
         V::FILE_ACCEPTED, nullptr},
        {"a table of its own with quotes and brackets in its names, never read",
         {QStringLiteral("CREATE TABLE \"x\"\"); DROP TABLE Result_table; --\" ([a b] TEXT, \"c\"\"d[e]\" BLOB)"),
          QStringLiteral("INSERT INTO \"x\"\"); DROP TABLE Result_table; --\" VALUES ('a', zeroblob(10000))")},
         V::FILE_ACCEPTED, nullptr},
        {"NULL in identifying columns and text in a text key", {QStringLiteral("UPDATE Tools_table SET tools_spindleID = NULL"),
          QStringLiteral("UPDATE Result_table SET res_GUIDFirstPart = 'not a number'")},
         V::FILE_ACCEPTED, nullptr},
        {"values of exactly the limit",
         {QStringLiteral("UPDATE CurvesResults_table SET curve_markup = zeroblob(4096)"),
          QStringLiteral("UPDATE Result_table SET res_tightCode1 = hex(zeroblob(2048))")},
         V::FILE_ACCEPTED, nullptr},
    };
    for (const hostile::FileCase& fileCase : cases)
        expectVerdict(fileCase, 4096);
}

TEST_F(ImportFileCheckTest, RefusesHostileSchemasAndValuesWithoutRunningThem)
{
    for (const hostile::FileCase& fileCase : hostile::hostileDatabaseCases()) {
        expectVerdict(fileCase, 4096);
        EXPECT_TRUE(apptest::selectColumn(file(QStringLiteral("import.db")),
                                          QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'pwned'"))
                        .isEmpty())
            << fileCase.name;
    }
}

TEST_F(ImportFileCheckTest, RefusesFilesThatAreNoWholeDatabase)
{
    for (const hostile::FileCase& fileCase : hostile::notDatabaseCases())
        expectVerdict(fileCase, ImportFileCheck::kValueLimit);

    QString reason;
    EXPECT_EQ(ImportFileCheck::check(file(QStringLiteral("absent.db")), destination(), &reason),
              ImportFileCheck::FILE_MISSING);
    EXPECT_FALSE(reason.isEmpty());
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder.db")));
    EXPECT_EQ(ImportFileCheck::check(file(QStringLiteral("folder.db")), destination(), nullptr),
              ImportFileCheck::FILE_MISSING);
    // A pipe would block a reader until something writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(QStringLiteral("pipe.db"))).constData(), 0600), 0);
    EXPECT_EQ(ImportFileCheck::check(file(QStringLiteral("pipe.db")), destination(), nullptr),
              ImportFileCheck::FILE_MISSING);
}

TEST_F(ImportFileCheckTest, TheDefaultLimitRefusesAValueOfMoreThan64MiB)
{
    using V = ImportFileCheck::Verdict;
    expectVerdict({"a blob of 64 MiB", {QStringLiteral("UPDATE Result_table SET res_markup = zeroblob(67108864) WHERE res_resNum = 1")},
                   V::FILE_ACCEPTED, nullptr},
                  ImportFileCheck::kValueLimit);
    expectVerdict({"a blob of one byte more",
                   {QStringLiteral("UPDATE Result_table SET res_markup = zeroblob(67108865) WHERE res_resNum = 1")},
                   V::FILE_VALUE_TOO_LARGE, nullptr},
                  ImportFileCheck::kValueLimit);
}

TEST_F(ImportFileCheckTest, ChecksFromSeveralThreadsAtOnce)
{
    const QString good = file(QStringLiteral("good.db"));
    const QString bad = file(QStringLiteral("bad.db"));
    hostile::makeFile(good, {"good", {}, 0, nullptr});
    hostile::makeFile(bad, hostile::hostileDatabaseCases().at(3));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            Destination own(file(QStringLiteral("dest%1.db").arg(t)));
            for (int i = 0; i < 5; ++i) {
                if (ImportFileCheck::check(good, own.db(), nullptr) != ImportFileCheck::FILE_ACCEPTED)
                    ++wrong;
                if (ImportFileCheck::check(bad, own.db(), nullptr) != ImportFileCheck::FILE_UNKNOWN_COLUMN)
                    ++wrong;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
