#include "AppTestSupport.h"
#include "CrashStates.h"

#include "database/DeferredShrink.h"
#include "database/GenericDataBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>
#include <cstring>
#include <limits>

namespace {

class DeferredShrinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"shrinking", "reader", "writer"}) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(name));
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            run(db, "PRAGMA busy_timeout = 0");
        }
        QSqlDatabase db = database("shrinking");
        // Full auto-vacuum, as the program's files: a commit that frees pages shrinks the file.
        run(db, "PRAGMA auto_vacuum = FULL");
        run(db, "CREATE TABLE kept (x)");
        run(db, "INSERT INTO kept VALUES ('kept')");
        run(db, "CREATE TABLE t (x)");
        run(db, "CREATE INDEX t_x ON t (x)");
        run(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) INSERT INTO t SELECT "
                "randomblob(3000) FROM n");
    }
    void TearDown() override
    {
        for (const char* name : {"shrinking", "reader", "writer"})
            QSqlDatabase::removeDatabase(QLatin1String(name));
    }
    static QSqlDatabase database(const char* name) { return QSqlDatabase::database(QLatin1String(name), false); }
    QString file() const { return m_folder.file(QStringLiteral("shrunk.db")); }
    qint64 fileBytes() const { return QFileInfo(file()).size(); }
    static void run(QSqlDatabase db, const char* statement)
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QLatin1String(statement)))
            << statement << ": " << query.lastError().text().toStdString();
    }
    static qint64 value(QSqlDatabase db, const char* statement)
    {
        QSqlQuery query(db);
        if (!query.exec(QLatin1String(statement)) || !query.next())
            return -1;
        return query.value(0).toLongLong();
    }
    static qint64 imageBytes(QSqlDatabase db)
    {
        return value(db, "SELECT (SELECT page_count FROM pragma_page_count()) * (SELECT page_size FROM "
                         "pragma_page_size())");
    }
    // Commits the deletion with its shrink held and never cut, as a kill between the commit and the steps leaves
    // it; whether the shrink was held.
    static bool commitLeavingATail(QSqlDatabase db, const char* deletion)
    {
        run(db, "BEGIN");
        run(db, deletion);
        DeferredShrink shrink(db);
        run(db, "COMMIT");
        return shrink.held();
    }
    static QString integrity(QSqlDatabase db)
    {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() ? query.value(0).toString()
                                                                                    : query.lastError().text();
    }

    apptest::DataFolder m_folder;
};

} // namespace

// The commit that frees nearly the whole file leaves the file as large as it was: its header tells the smaller
// size, and every reader reads it whole. The steps after cut the tail at most a step at a time, each in a
// transaction that keeps another writer out and lets readers read, down to the header's size.
TEST_F(DeferredShrinkTest, AHeldCommitLeavesATailThatTheStepsCutWhileReadersRead)
{
    QSqlDatabase db = database("shrinking");
    const qint64 before = fileBytes();
    ASSERT_GT(before, 2000000);
    run(db, "BEGIN");
    run(db, "DELETE FROM t");
    DeferredShrink shrink(db);
    run(db, "COMMIT");
    EXPECT_TRUE(shrink.held());
    EXPECT_EQ(fileBytes(), before) << "the commit cut the file";
    const qint64 image = imageBytes(database("reader"));
    EXPECT_LT(image, before / 10);
    EXPECT_EQ(value(database("reader"), "SELECT COUNT(*) FROM t"), 0);
    EXPECT_EQ(integrity(database("reader")), QStringLiteral("ok"));

    const qint64 step = 256 << 10;
    QList<qint64> cuts;
    QStringList refusedReads;
    int writerRefusals = 0;
    EXPECT_TRUE(shrink.shrink(step, [&](qint64 bytes) {
        cuts << bytes;
        EXPECT_EQ(fileBytes(), bytes);
        QSqlQuery reader(database("reader"));
        if (!reader.exec(QStringLiteral("SELECT x FROM kept")) || !reader.next())
            refusedReads << reader.lastError().text();
        QSqlQuery writer(database("writer"));
        if (!writer.exec(QStringLiteral("BEGIN IMMEDIATE")))
            ++writerRefusals;
        else
            writer.exec(QStringLiteral("ROLLBACK"));
    }));
    EXPECT_EQ(refusedReads, QStringList());
    EXPECT_EQ(writerRefusals, cuts.size());
    ASSERT_GE(cuts.size(), 4);
    qint64 last = before;
    for (qint64 cut : cuts) {
        EXPECT_LT(cut, last);
        EXPECT_LE(last - cut, step);
        EXPECT_GE(cut, image);
        last = cut;
    }
    EXPECT_EQ(cuts.last(), image);
    EXPECT_EQ(fileBytes(), image);
    EXPECT_EQ(integrity(db), QStringLiteral("ok"));
    // Nothing is left to hold or cut, and the file takes writes as before.
    EXPECT_TRUE(shrink.shrink(step));
    run(db, "INSERT INTO t VALUES (1)");
    EXPECT_EQ(value(database("reader"), "SELECT COUNT(*) FROM t"), 1);
}

// Only a commit's shrink in the journal mode that deletes its journal first is held: a rollback's truncation (its
// journal still there) and a commit in another journal mode cut the file at once, as SQLite does; a tail left by a
// hold on a connection that then ends without the steps is cut by the next commit that shrinks the file.
TEST_F(DeferredShrinkTest, OnlyACommitAfterItsJournalIsGoneIsHeldAndALeftTailIsCutByALaterCommit)
{
    QSqlDatabase db = database("shrinking");
    const qint64 before = fileBytes();
    {
        // A cache too small for the rows: they are written into the file before the rollback.
        run(db, "PRAGMA cache_size = 10");
        run(db, "BEGIN");
        run(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO t SELECT "
                "randomblob(3000) FROM n");
        ASSERT_GT(fileBytes(), before);
        DeferredShrink shrink(db);
        run(db, "ROLLBACK");
        EXPECT_FALSE(shrink.held());
        EXPECT_EQ(fileBytes(), before);
    }
    {
        run(db, "PRAGMA journal_mode = TRUNCATE");
        run(db, "BEGIN");
        run(db, "DELETE FROM t WHERE rowid <= 300");
        DeferredShrink shrink(db);
        run(db, "COMMIT");
        EXPECT_FALSE(shrink.held());
        EXPECT_EQ(fileBytes(), imageBytes(db));
        EXPECT_LT(fileBytes(), before);
        run(db, "PRAGMA journal_mode = DELETE");
    }
    const qint64 kept = fileBytes();
    EXPECT_TRUE(commitLeavingATail(db, "DELETE FROM t WHERE rowid <= 500"));
    EXPECT_EQ(fileBytes(), kept) << "no steps: the tail stays";
    EXPECT_EQ(integrity(database("reader")), QStringLiteral("ok"));
    run(database("writer"), "DELETE FROM t");
    EXPECT_EQ(fileBytes(), imageBytes(db));
    EXPECT_EQ(integrity(database("reader")), QStringLiteral("ok"));
}

// A tail that a stopped shrink left (a kill after the commit, before the steps) is not counted as the database's,
// and the next opening of the file for writing cuts it in the steps of a shrink; one whose writer another
// connection keeps out leaves it to a later opening.
TEST_F(DeferredShrinkTest, TheNextOpeningCutsATailThatAStoppedShrinkLeft)
{
    QSqlDatabase db = database("shrinking");
    const qint64 before = fileBytes();
    ASSERT_TRUE(commitLeavingATail(db, "DELETE FROM t"));
    const qint64 image = imageBytes(database("reader"));
    ASSERT_EQ(fileBytes(), before);
    ASSERT_LT(image, before / 10);
    EXPECT_EQ(GenericDataBase::databaseBytes(file()), image);

    const auto open = [this] {
        GenericDataBase opened(file(), QStringLiteral("QSQLITE"));
        EXPECT_TRUE(opened.loadDataBase() && opened.connection());
        opened.disconnection();
    };
    run(database("writer"), "BEGIN IMMEDIATE");
    open();
    EXPECT_EQ(fileBytes(), before) << "another writer holds the file";
    run(database("writer"), "ROLLBACK");
    open();
    EXPECT_EQ(fileBytes(), image);
    EXPECT_EQ(integrity(database("reader")), QStringLiteral("ok"));
    EXPECT_EQ(value(database("reader"), "SELECT COUNT(*) FROM kept"), 1);
}

// A tail left while the program's connection is open (a purge's cut stopped, an opening's cut given up beside
// another writer) is cut by that connection's next write transaction as it ends, not only at the next opening;
// not while a held shrink of its own is to cut the file itself.
TEST_F(DeferredShrinkTest, TheNextCommitOfAnOpenConnectionCutsATailLeftWhileItWasOpen)
{
    GenericDataBase program(file(), QStringLiteral("QSQLITE"));
    ASSERT_TRUE(program.loadDataBase() && program.connection());
    QSqlDatabase own = *program.getDataBase();
    const qint64 before = fileBytes();
    ASSERT_TRUE(commitLeavingATail(database("shrinking"), "DELETE FROM t WHERE rowid > 100"));
    ASSERT_EQ(fileBytes(), before);
    ASSERT_LT(imageBytes(database("reader")), before);

    // Its own purge: the commit's shrink held, the tail left to the steps.
    run(own, "BEGIN");
    run(own, "DELETE FROM t WHERE rowid > 50");
    {
        DeferredShrink shrink(own);
        run(own, "COMMIT");
        EXPECT_TRUE(shrink.held());
        EXPECT_EQ(fileBytes(), before) << "the held shrink's own steps cut the file";
    }
    // (the hold gone without its steps, as a stopped purge leaves it)
    EXPECT_EQ(fileBytes(), before);
    run(own, "INSERT INTO kept VALUES ('later')");
    EXPECT_EQ(fileBytes(), imageBytes(database("reader")));
    EXPECT_EQ(integrity(database("reader")), QStringLiteral("ok"));
    EXPECT_EQ(value(database("reader"), "SELECT COUNT(*) FROM kept"), 2);
    EXPECT_EQ(value(database("reader"), "SELECT COUNT(*) FROM t"), 50);
    own = QSqlDatabase();
    program.disconnection();
}

// Another program's commit that shrinks the file, killed at each of its steps (a tail left once its journal is gone
// among them): the program's opening leaves the rows SQLite's own playback reads, a whole file, and no byte past
// the pages its header tells.
TEST_F(DeferredShrinkTest, AnOpeningAfterAShrinkingCommitKilledAtEachStepReadsWhatSQLitesPlaybackReads)
{
    // Each opening syncs the files: in memory when the system has a file system there.
    const QTemporaryDir inMemory(QStringLiteral("/dev/shm/kelvo-shrink-XXXXXX"));
    const QString folder = inMemory.isValid() ? inMemory.path() : m_folder.file(QStringLiteral("steps"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/r.db");
    ASSERT_TRUE(apptest::sqliteRuns(
        path, {QStringLiteral("PRAGMA page_size = 1024"), QStringLiteral("PRAGMA auto_vacuum = FULL"),
               QStringLiteral("CREATE TABLE t (x)"),
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) INSERT "
                              "INTO t SELECT randomblob(900) FROM n")}));
    const std::vector<apptest::FolderFiles> states = apptest::crashStates(
        path, {QStringLiteral("PRAGMA cache_size = 5"), QStringLiteral("DELETE FROM t WHERE rowid > 20")});
    ASSERT_GT(states.size(), 5u);
    int tails = 0;
    for (size_t step = 0; step < states.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(states.size()));
        apptest::putBack(folder, states[step]);
        const QList<int> played = apptest::rowsOfEach({path}, {QStringLiteral("t")});
        ASSERT_TRUE(played == QList<int>{120} || played == QList<int>{20}) << played.value(0);
        apptest::putBack(folder, states[step]);
        tails += !QFileInfo::exists(path + QStringLiteral("-journal"))
                 && QFileInfo(path).size() > GenericDataBase::databaseBytes(path);
        {
            GenericDataBase opened(path, QStringLiteral("QSQLITE"));
            ASSERT_TRUE(opened.loadDataBase() && opened.connection());
            QSqlDatabase db = *opened.getDataBase();
            EXPECT_EQ(integrity(db), QStringLiteral("ok"));
            EXPECT_EQ(value(db, "SELECT COUNT(*) FROM t"), played.value(0));
            EXPECT_EQ(QFileInfo(path).size(), imageBytes(db));
            db = QSqlDatabase();
            opened.disconnection();
        }
        EXPECT_EQ(apptest::rowsOfEach({path}, {QStringLiteral("t")}), played);
    }
    EXPECT_GT(tails, 0) << "no step left a tail";
}

// The bytes of a database are its pages as SQLite counts them: without a valid page count in its header (or without
// a database) the file's size; without a file, none.
TEST_F(DeferredShrinkTest, TheBytesOfADatabaseAreItsPages)
{
    const qint64 image = imageBytes(database("reader"));
    EXPECT_EQ(GenericDataBase::databaseBytes(file()), image);
    EXPECT_EQ(GenericDataBase::databaseBytes(m_folder.file(QStringLiteral("none.db"))), 0);
    QFile text(m_folder.file(QStringLiteral("text.db")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write(QByteArray(5000, 'x')) == 5000);
    text.close();
    EXPECT_EQ(GenericDataBase::databaseBytes(text.fileName()), 5000);
    // A change counter that the page count was not written for: SQLite counts the file's pages.
    QFile copy(m_folder.file(QStringLiteral("copy.db")));
    ASSERT_TRUE(QFile::copy(file(), copy.fileName()));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite) && copy.seek(92) && copy.write("\xff\xff\xff\xff", 4) == 4
                && copy.resize(image + 8192));
    copy.close();
    EXPECT_EQ(GenericDataBase::databaseBytes(copy.fileName()), image + 8192);
    // Named with a ".." after a link to a folder: the file above the link's target, as SQLite opens it, read by its
    // pages (a tail past them), not the name in the link's own folder, where there is none.
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("e/f")))
                && QDir().mkpath(m_folder.file(QStringLiteral("d"))));
    ASSERT_TRUE(QFile::link(m_folder.file(QStringLiteral("e/f")), m_folder.file(QStringLiteral("d/linkdir"))));
    QFile tail(m_folder.file(QStringLiteral("e/tail.db")));
    ASSERT_TRUE(QFile::copy(file(), tail.fileName()));
    ASSERT_TRUE(tail.resize(image + 8192));
    EXPECT_EQ(GenericDataBase::databaseBytes(m_folder.file(QStringLiteral("d/linkdir/../tail.db"))), image);
}

// The header tells the size only with the file's magic, a page size SQLite writes, a page count written for the
// file's change counter, and exactly that many pages.
TEST(DeferredShrinkHeader, TellsTheSizeOnlyWhenEveryFieldHolds)
{
    struct Case {
        const char* what;
        quint32 pageSizeField;
        quint32 pages;
        bool counterMatches;
        bool magic;
        qint64 bytes;
        bool tells;
    };
    const qint64 kMax = std::numeric_limits<qint64>::max();
    const Case cases[] = {
        {"4096-byte pages", 4096, 44, true, true, 44 * 4096, true},
        {"one page too many", 4096, 44, true, true, 45 * 4096, false},
        {"a byte less", 4096, 44, true, true, 44 * 4096 - 1, false},
        {"65536 written as 1", 1, 3, true, true, 3 * 65536, true},
        {"the most pages of the largest size", 1, 0xFFFFFFFFu, true, true, qint64(0xFFFFFFFFu) * 65536, true},
        {"the most pages, bytes past them", 1, 0xFFFFFFFFu, true, true, kMax, false},
        {"512-byte pages", 512, 7, true, true, 7 * 512, true},
        {"page size below 512", 256, 8, true, true, 8 * 256, false},
        {"page size no power of two", 1000, 8, true, true, 8000, false},
        {"page size 0", 0, 8, true, true, 0, false},
        {"no pages", 4096, 0, true, true, 0, false},
        {"count written for another change", 4096, 44, false, true, 44 * 4096, false},
        {"no database", 4096, 44, true, false, 44 * 4096, false},
        {"no size asked", 4096, 44, true, true, -1, false},
    };
    for (const Case& c : cases) {
        std::array<unsigned char, 100> header{};
        if (c.magic)
            std::memcpy(header.data(), "SQLite format 3", 16);
        header[16] = static_cast<unsigned char>(c.pageSizeField >> 8);
        header[17] = static_cast<unsigned char>(c.pageSizeField);
        const unsigned char counter[4] = {0, 0, 1, 7};
        std::memcpy(header.data() + 24, counter, 4);
        std::memcpy(header.data() + 92, counter, 4);
        if (!c.counterMatches)
            header[95] = 8;
        for (int i = 0; i < 4; ++i)
            header[28 + i] = static_cast<unsigned char>(c.pages >> (24 - 8 * i));
        EXPECT_EQ(DeferredShrink::headerTellsSize(header.data(), c.bytes), c.tells) << c.what;
    }
    EXPECT_FALSE(DeferredShrink::headerTellsSize(nullptr, 4096));
}
