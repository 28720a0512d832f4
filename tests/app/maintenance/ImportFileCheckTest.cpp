/*
 * Tests the import's file check by itself, without running an import: a file is made from a case,
 * checked against an open destination, and the verdict, the reason and the bytes on disk are
 * compared. Most tests share a destination opened in SetUp on the test's thread, while the
 * threaded test makes one per thread. expectVerdict() carries the table-driven cases and also
 * demands that the folder holds nothing but the two databases. The other tests build states that a
 * case can't describe, such as a log left beside the file, a held lock or a closed destination.
 */
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "HostileImportFiles.h"
#include "OtherProgramWrite.h"

#include "maintenance/ImportFileCheck.h"

#include <QDir>
#include <QRandomGenerator>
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
    // The template is copied before the connection opens, as SQLite would otherwise create an
    // empty database at the path.
    explicit Destination(const QString& path) : m_name(QUuid::createUuid().toString())
    {
        apptest::copyTemplate(path);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~Destination()
    {
        // The false keeps Qt from opening the connection again just to close it. The temporary
        // handle is gone by the end of the statement, so the removal below finds none from here.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would share the connection name, and the first of the two to go would remove the
    // connection under the other.
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    // Returns a handle to the named connection; it must not outlive this object and belongs to the
    // thread that made it.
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
        // A value no check would give: it shows that an accepted file's reason is really emptied
        // and not just left alone.
        QString reason = QStringLiteral("unset");
        EXPECT_EQ(ImportFileCheck::check(path, destination(), &reason, valueLimit), fileCase.verdict)
            << reason.toStdString();
        if (fileCase.verdict == ImportFileCheck::FILE_ACCEPTED)
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        else
            EXPECT_FALSE(reason.isEmpty());
        // Reasons have a bounded length, even where the file's own content is hostile.
        EXPECT_LE(reason.size(), 200);
        EXPECT_TRUE(apptest::fileState(path) == before) << "the import file was written";
        EXPECT_TRUE(apptest::fileState(file(QStringLiteral("dest.db"))) == destBefore) << "the destination was written";
        // Nothing beside the file either (no journal, no shared-memory file left behind).
        EXPECT_EQ(apptest::filesUnder(m_folder.path()), (QStringList{"dest.db", "import.db"}));
    }

    // Declared before the destination, so that the folder is destroyed after the connection to a
    // file in it.
    apptest::DataFolder m_folder;
    std::unique_ptr<Destination> m_destination;
};

TEST_F(ImportFileCheckTest, AcceptsResultsDatabasesOfTheSchemaAndHarmlessDifferences)
{
    for (const hostile::FileCase& fileCase : hostile::acceptedCases())
        expectVerdict(fileCase, 4096);
}

TEST_F(ImportFileCheckTest, RefusesHostileSchemasAndValuesWithoutRunningThem)
{
    for (const hostile::FileCase& fileCase : hostile::hostileDatabaseCases()) {
        // With a limit of 4096 a value is too large at 4097 bytes already, which keeps the cases
        // small.
        expectVerdict(fileCase, 4096);
        // A damaged file can't be relied on to answer the query below.
        if (fileCase.verdict == ImportFileCheck::FILE_DAMAGED)
            continue;
        // The last case's file is still in place. An object named pwned in it would mean that SQL
        // held in the file was run.
        EXPECT_TRUE(apptest::selectColumn(file(QStringLiteral("import.db")),
                                          QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'pwned'"))
                        .isEmpty())
            << fileCase.name;
    }
}

TEST_F(ImportFileCheckTest, RefusesFilesThatAreNoWholeDatabase)
{
    // These run before the folder and the pipe are made, which would upset the listing in
    // expectVerdict().
    for (const hostile::FileCase& fileCase : hostile::notDatabaseCases())
        expectVerdict(fileCase, ImportFileCheck::kValueLimit);

    QString reason;
    EXPECT_EQ(ImportFileCheck::check(file(QStringLiteral("absent.db")), destination(), &reason),
              ImportFileCheck::FILE_MISSING);
    EXPECT_FALSE(reason.isEmpty());
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder.db")));
    // The reason is optional: a null pointer still gives the verdict.
    EXPECT_EQ(ImportFileCheck::check(file(QStringLiteral("folder.db")), destination(), nullptr),
              ImportFileCheck::FILE_MISSING);
    // A pipe would block a reader until something writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(QStringLiteral("pipe.db"))).constData(), 0600), 0);
    EXPECT_EQ(ImportFileCheck::check(file(QStringLiteral("pipe.db")), destination(), nullptr),
              ImportFileCheck::FILE_MISSING);
}

// A copy checked in place of the user's file (as the import checks its hidden copy) is refused with reasons that name
// the user's file, never the copy: at the look at its header and at the opening of its connection (which a value
// limit below zero keeps from being restricted).
TEST_F(ImportFileCheckTest, TheReasonsOfACheckedCopyNameTheFileShown)
{
    const QString shown = QStringLiteral("/home/user/line 4.actrl");
    const QString copy = file(QStringLiteral(".line 4.actrl.Ab12Cd"));
    // The rows stop the check at different stages: no file to look at, a header that is wrong, and
    // a connection that can't be restricted. The second relies on the order of notDatabaseCases().
    const struct Case {
        const char* what;
        hostile::FileCase made; // none: no file
        int valueLimit;
        int verdict;
    } cases[] = {
        {"no copy", {"none", {}, 0, nullptr}, 4096, ImportFileCheck::FILE_MISSING},
        {"no database", hostile::notDatabaseCases().at(1), 4096, ImportFileCheck::FILE_NOT_DATABASE},
        {"an unrestricted connection", hostile::acceptedCases().first(), -1, ImportFileCheck::FILE_UNREADABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the former row's file, so that the row without a copy finds none.
        QFile::remove(copy);
        if (c.verdict != ImportFileCheck::FILE_MISSING)
            hostile::makeFile(copy, c.made);
        QString reason;
        EXPECT_EQ(ImportFileCheck::check(copy, destination(), &reason, c.valueLimit, shown), c.verdict);
        EXPECT_TRUE(reason.contains(shown)) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QLatin1String(".line 4"))) << reason.toStdString();
    }
}

TEST_F(ImportFileCheckTest, SeesATriggerThatOnlyTheWriteAheadLogHolds)
{
    // The file as a crash leaves it: its last changes, the trigger among them, only in its log beside it.
    const QString source = file(QStringLiteral("source.db"));
    hostile::makeFile(source, {"good", {}, 0, nullptr});
    const QString path = file(QStringLiteral("import.db"));
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        // Stops SQLite from moving the log into the main file by itself, which would put the
        // trigger where any reader finds it.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE marker (x)")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "CREATE TRIGGER fire AFTER INSERT ON Result_table BEGIN INSERT INTO marker VALUES (1); END")));
        // Copied while the connection is open: closing the last connection to a WAL database
        // normally writes the log back and deletes it.
        ASSERT_TRUE(QFile::copy(source, path));
        ASSERT_TRUE(QFile::copy(source + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QString reason;
    const int verdict = ImportFileCheck::check(path, destination(), &reason);
    EXPECT_NE(verdict, ImportFileCheck::FILE_ACCEPTED);
    // Either refusal will do: the trigger was seen through the log, or the file could not be read
    // with its log. What must not happen is acceptance on the main file alone.
    EXPECT_TRUE(verdict == ImportFileCheck::FILE_FOREIGN_OBJECT || verdict == ImportFileCheck::FILE_UNREADABLE)
        << verdict << ' ' << reason.toStdString();
}

TEST_F(ImportFileCheckTest, TheDefaultLimitRefusesAValueOfMoreThan64MiB)
{
    using V = ImportFileCheck::Verdict;
    // Exactly 64 * 1024 * 1024 bytes: the limit itself is still allowed, and the next case shows
    // that one byte more is not.
    expectVerdict({"a blob of 64 MiB",
                   {QStringLiteral("UPDATE Result_table SET res_markup = zeroblob(67108864) WHERE res_resNum = 1")},
                   V::FILE_ACCEPTED,
                   nullptr},
                  ImportFileCheck::kValueLimit);
    expectVerdict({"a blob of one byte more",
                   {QStringLiteral("UPDATE Result_table SET res_markup = zeroblob(67108865) WHERE res_resNum = 1")},
                   V::FILE_VALUE_TOO_LARGE,
                   nullptr},
                  ImportFileCheck::kValueLimit);
}

TEST_F(ImportFileCheckTest, FilesWithBytesChangedAtRandomAreCheckedWithoutHarm)
{
    // Each seed changes a few bytes of the good file anywhere past its header: the check gives a verdict (most
    // often a refusal, a change in free space or in a value may pass) and writes nothing.
    const QString path = file(QStringLiteral("import.db"));
    hostile::makeFile(path, {"good", {}, 0, nullptr});
    QFile goodFile(path);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray good = goodFile.readAll();
    goodFile.close();
    int refused = 0;
    // Fixed seeds give the same bytes on every run, so a failure can be repeated from the seed in
    // the trace.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        // Starts from the good bytes again, so changes don't pile up from seed to seed.
        QByteArray bytes = good;
        // The offset is 100 plus a number below size - 100, so it runs from 100 to the last byte.
        // Fewer than eight bytes may differ, as an offset can repeat or a byte can get its old
        // value.
        for (int i = 0; i < 8; ++i)
            bytes[100 + random.bounded(bytes.size() - 100)] = static_cast<char>(random.bounded(256));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
        // Closing flushes the bytes to disk, where the check reads them by path.
        out.close();
        QString reason;
        const int verdict = ImportFileCheck::check(path, destination(), &reason);
        EXPECT_GE(verdict, ImportFileCheck::FILE_ACCEPTED);
        EXPECT_LE(verdict, ImportFileCheck::FILE_DESTINATION_ERROR);
        // The destination is intact here, so a broken import file must not be blamed on it.
        EXPECT_NE(verdict, ImportFileCheck::FILE_DESTINATION_ERROR);
        EXPECT_EQ(reason.isEmpty(), verdict == ImportFileCheck::FILE_ACCEPTED);
        refused += verdict != ImportFileCheck::FILE_ACCEPTED;
        EXPECT_TRUE(apptest::fileState(path).bytes == bytes);
    }
    // At least one seed has to end in a refusal, or the loop would have shown nothing about
    // damaged files.
    EXPECT_GT(refused, 0);
}

TEST_F(ImportFileCheckTest, ADestinationWithoutTheResultsTablesRefusesEveryFile)
{
    const QString good = file(QStringLiteral("good.db"));
    hostile::makeFile(good, {"good", {}, 0, nullptr});
    const QString empty = file(QStringLiteral("empty.db"));
    // A valid, open database, but with none of the results tables to compare a file with.
    apptest::runSql(empty, {QStringLiteral("CREATE TABLE other (x)")});
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(empty);
        ASSERT_TRUE(db.open());
        QString reason;
        EXPECT_EQ(ImportFileCheck::check(good, db, &reason), ImportFileCheck::FILE_DESTINATION_ERROR);
        EXPECT_FALSE(reason.isEmpty());
        db.close();
        // The same good file against the connection once closed: a destination that can't be
        // queried gives the same verdict.
        EXPECT_EQ(ImportFileCheck::check(good, db, &reason), ImportFileCheck::FILE_DESTINATION_ERROR);
    }
    QSqlDatabase::removeDatabase(name);
}

// A file that another program writes (its lock held past the busy time-out) is told locked, not damaged, and left
// as it is; once the lock is gone the same file is accepted.
TEST_F(ImportFileCheckTest, AFileAnotherProgramHoldsIsLockedNotDamaged)
{
    // Shortens the wait for a lock, so that the check below gives up soon.
    const apptest::BusyTimeoutScope busy(50);
    const QString path = file(QStringLiteral("import.db"));
    hostile::makeFile(path, hostile::acceptedCases().first());
    {
        // The lock lasts until the end of this block; the check after it runs on the freed file.
        const apptest::HeldFileLock writer(path, apptest::HeldFileLock::Exclusive);
        const apptest::FileState before = apptest::fileState(path);
        QString reason;
        EXPECT_EQ(ImportFileCheck::check(path, destination(), &reason), ImportFileCheck::FILE_LOCKED)
            << reason.toStdString();
        EXPECT_TRUE(reason.startsWith(QStringLiteral("locked by another program"))) << reason.toStdString();
        EXPECT_TRUE(apptest::fileState(path) == before);
        // Read without letting the holder's lock go (the holder is a connection of this process here).
        EXPECT_FALSE(apptest::otherProgramWrites(path, QStringLiteral("SELECT 1"))) << "the check let the lock go";
    }
    EXPECT_EQ(ImportFileCheck::check(path, destination(), nullptr), ImportFileCheck::FILE_ACCEPTED);
}

TEST_F(ImportFileCheckTest, ChecksFromSeveralThreadsAtOnce)
{
    const QString good = file(QStringLiteral("good.db"));
    const QString bad = file(QStringLiteral("bad.db"));
    hostile::makeFile(good, {"good", {}, 0, nullptr});
    // Picked by position: the fourth hostile case must be the one with an unknown column, as the
    // threads expect that verdict.
    hostile::makeFile(bad, hostile::hostileDatabaseCases().at(3));
    // Threads only count mismatches here, and the one assertion is made on the test's thread after
    // they end.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Made inside the thread, since a Qt database connection may be used only by the
            // thread that created it. The number gives each thread a file of its own, dest0.db to
            // dest3.db, while good.db and bad.db are shared by all.
            Destination own(file(QStringLiteral("dest%1.db").arg(t)));
            for (int i = 0; i < 5; ++i) {
                if (ImportFileCheck::check(good, own.db(), nullptr) != ImportFileCheck::FILE_ACCEPTED)
                    ++wrong;
                if (ImportFileCheck::check(bad, own.db(), nullptr) != ImportFileCheck::FILE_UNKNOWN_COLUMN)
                    ++wrong;
            }
        });
    // The threads hold references to locals of this test, so they must end before it returns and
    // before the count is read. By then 4 * 5 * 2 = 40 checks have run.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
