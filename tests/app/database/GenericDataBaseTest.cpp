/*
 * Runs GenericDataBase against real SQLite files that every test makes in a DataFolder of its own.
 * The order is the same throughout: construct with a path and driver, set options, call
 * loadDataBase to register a Qt connection name, then connection to open the file, and only then
 * query. Closing, disconnection or destruction gives the name back. The names live in
 * QSqlDatabase's registry, which the whole process shares, so several tests check the registry
 * itself and not just the object. Expected file contents are compared through separate helpers
 * once the tested connections are gone.
 */
#include "AppTestSupport.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "OtherProgramTransaction.h"

#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/StoredVersion.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlTableModel>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using apptest::DataFolder;
using apptest::runSql;

// With no statements given, the file gets a single empty table t, so a caller that only needs a
// valid database can pass just a name.
QString makeFile(const DataFolder& folder, const QString& relative, const QStringList& statements = {})
{
    const QString path = folder.file(relative);
    // SQLite creates a missing file but not a missing folder, so names such as f0/datas.db need
    // their parent made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    runSql(path, statements.isEmpty() ? QStringList{QStringLiteral("CREATE TABLE t (x INTEGER)")} : statements);
    return path;
}

TEST(GenericDataBase, SameFileNamesGetSuffixedConnectionNamesAndBareNamesStayWhole)
{
    DataFolder folder;
    // The objects stay alive in the vector so that their names remain taken while the next one
    // registers.
    std::vector<std::unique_ptr<GenericDataBase>> dbs;
    const QStringList expected{QStringLiteral("datas.db"), QStringLiteral("datas.db0"), QStringLiteral("datas.db1")};
    for (int i = 0; i < 3; ++i) {
        // The folders differ but the file name does not. As the connection name comes from the
        // file name alone, the second and third object meet a name in use and get the suffixes 0
        // and 1.
        const QString path = makeFile(folder, QStringLiteral("f%1/datas.db").arg(i));
        dbs.emplace_back(new GenericDataBase(path, QStringLiteral("QSQLITE")));
        ASSERT_TRUE(dbs.back()->loadDataBase());
        EXPECT_EQ(dbs.back()->connectionName(), expected.at(i));
        EXPECT_TRUE(QSqlDatabase::contains(expected.at(i)));
    }
    // The suffix goes on the unsuffixed base: a freed first name is taken again.
    dbs.front()->closeConnection();
    // At this point datas.db is free while datas.db0 and datas.db1 are still registered, so the
    // plain name has to be found by trying it first, not by counting.
    GenericDataBase again(folder.file(QStringLiteral("f0/datas.db")), QStringLiteral("QSQLITE"));
    ASSERT_TRUE(again.loadDataBase());
    EXPECT_EQ(again.connectionName(), QStringLiteral("datas.db"));
    again.closeConnection();

    // The name is readable from construction on, without loadDataBase, and a path that has no
    // folder part is used in full.
    EXPECT_EQ(GenericDataBase(QStringLiteral("plain.db"), QStringLiteral("QSQLITE")).connectionName(),
              QStringLiteral("plain.db"));
    // Objects that registered without opening free their names when they go.
    dbs.clear();
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("datas.db0")));
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("datas.db1")));
}

// Threads that open the same file at once each get a name of their own: a name taken twice would remove the
// first thread's connection under it.
TEST(GenericDataBase, ThreadsOpeningTheSameFileAtOnceKeepConnectionsOfTheirOwn)
{
    DataFolder folder;
    const QString path = makeFile(folder, QStringLiteral("datas.db"));
    constexpr int kThreads = 8;
    // Whether two threads pick a name at the same moment depends on scheduling, so the race is
    // repeated: 25 rounds of 8 threads make 200 openings.
    for (int round = 0; round < 25; ++round) {
        // One counter serves two meeting points: it reaches 8 when all objects are constructed and
        // 16 when all have tried to open. The waits test for "less than", so a thread that is
        // already past the first point does not hold up a slower one.
        std::atomic<int> ready{0};
        std::atomic<int> working{0};
        std::mutex namesMutex;
        QStringList names;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                // Qt allows a connection to be used only in the thread that created it, so the
                // object is built, opened, queried and destroyed inside the thread.
                GenericDataBase db(path, QStringLiteral("QSQLITE"));
                ++ready;
                while (ready.load() < kThreads) {}
                // The result is stored rather than acted on: a thread that left here on failure
                // would never raise the counter again, and the other seven would spin forever.
                const bool opened = db.loadDataBase() && db.connection();
                ++ready;
                // All are registered before any goes: a name given twice is then seen.
                while (ready.load() < 2 * kThreads) {}
                // Declared after db, the query is destroyed before it and so never outlives its
                // connection.
                QSqlQuery query(*db.getDataBase());
                if (opened && query.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && query.next())
                    ++working;
                // QStringList is not made for concurrent changes, so the appends take turns.
                std::lock_guard<std::mutex> lock(namesMutex);
                names << db.connectionName();
            });
        for (std::thread& thread : threads)
            thread.join();
        ASSERT_EQ(working.load(), kThreads) << round;
        // removeDuplicates changes the list in place. Working on a copy keeps the full list of
        // names for the failure message.
        QStringList distinct = names;
        distinct.removeDuplicates();
        ASSERT_EQ(distinct.size(), kThreads) << names.join(QLatin1Char(',')).toStdString();
    }
}

TEST(GenericDataBase, MissingFileRegistersNothingAndConnectionThenReportsTheUntranslatedKey)
{
    DataFolder folder;
    GenericDataBase db(folder.file(QStringLiteral("missing.db")), QStringLiteral("QSQLITE"));
    // Argument 0 of the recorded signal is the error code, argument 1 the text.
    QSignalSpy errors(&db, &GenericDataBase::onError);
    EXPECT_FALSE(db.loadDataBase());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("missing.db")));
    EXPECT_FALSE(db.connection());
    // The two failed calls raise two errors between them, code 1 first and then code 2.
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(0).at(0).toInt(), 1);
    EXPECT_EQ(errors.at(1).at(0).toInt(), 2);
    EXPECT_EQ(errors.at(1).at(1).toString(), QStringLiteral("DCT_MOT_CANNOT_LOAD_DATABASE"));
    // Without an open handle the accessors give neutral values, a null pointer, 0 or the unknown
    // mode, so callers must check pointers before use.
    EXPECT_EQ(db.createQuery(false), nullptr);
    EXPECT_EQ(db.createTableModel(), nullptr);
    EXPECT_EQ(db.getVersion(), 0);
    EXPECT_EQ(db.getJournalMode(), SQLITE_JOURNAL_MODE_UNKNOWN);
    EXPECT_EQ(db.getDataBaseSize(), 0);
}

TEST(GenericDataBase, ExplicitNameReplacesAnEarlierRegistrationAndClosingRemovesIt)
{
    DataFolder folder;
    const QString first = makeFile(folder, QStringLiteral("a.db"));
    const QString second = makeFile(folder, QStringLiteral("b.db"));
    // Held by pointer so that it can be destroyed in mid-test while b lives on.
    std::unique_ptr<GenericDataBase> a(new GenericDataBase(first, QStringLiteral("QSQLITE")));
    GenericDataBase b(second, QStringLiteral("QSQLITE"));
    ASSERT_TRUE(a->loadDataBase(first, QStringLiteral("DBToTest")));
    ASSERT_TRUE(b.loadDataBase(second, QStringLiteral("DBToTest")));
    // The false keeps Qt from opening the connection during the lookup. The database name shows
    // whose registration stands under the shared name.
    EXPECT_EQ(QSqlDatabase::database(QStringLiteral("DBToTest"), false).databaseName(), second);
    // The replaced object does not take the registration of the other one with it.
    a.reset();
    EXPECT_TRUE(QSqlDatabase::contains(QStringLiteral("DBToTest")));
    // The static call goes by name alone and removes the registration even though b still exists.
    GenericDataBase::closeAndRemoveConnection(QStringLiteral("DBToTest"));
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("DBToTest")));
}

TEST(GenericDataBase, DisconnectionLeavesARegisteredButClosedHandleAloneAndUndoesAnOpenOne)
{
    DataFolder folder;
    const QString path = makeFile(folder, QStringLiteral("d.db"));
    GenericDataBase db(path, QStringLiteral("QSQLITE"));
    QSignalSpy removed(&db, &GenericDataBase::sg_removeDB);
    ASSERT_TRUE(db.loadDataBase());
    // loadDataBase has registered the name but opened nothing, so this call keeps the registration
    // and sends no signal.
    db.disconnection();
    EXPECT_TRUE(QSqlDatabase::contains(QStringLiteral("d.db")));
    EXPECT_EQ(removed.count(), 0);

    ASSERT_TRUE(db.connection());
    EXPECT_EQ(db.getDataBaseSize(), QFileInfo(path).size());
    EXPECT_GT(db.getDataBaseSize(), 0);
    std::unique_ptr<QSqlTableModel> model(db.createTableModel());
    ASSERT_NE(model, nullptr);
    model->setTable(QStringLiteral("t"));
    EXPECT_TRUE(model->select());
    // The model uses the connection, so it has to go before disconnection removes that connection
    // from the registry.
    model.reset();
    // A query made with true stays with the database object, which deletes it, so it is held by a
    // plain pointer. Those made with false are the caller's to delete.
    QSqlQuery* kept = db.createQuery(true);
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->exec(QStringLiteral("SELECT x FROM t")));
    db.releaseQueries();
    // A fresh query is fetched because the earlier pointer is no longer usable after
    // releaseQueries.
    kept = db.createQuery(true);
    ASSERT_TRUE(kept->exec(QStringLiteral("SELECT x FROM t")));
    db.disconnection(); // deletes the kept query before the handle goes
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("d.db")));
    EXPECT_EQ(db.createQuery(true), nullptr);
}

// The four columns become the decimal places of one number: 1,0,0,9 gives 1009 and 2,0,0,1 gives
// 2001. A column of 10 would spill into the next place and is reported as kNotAVersion, while a
// missing row or table gives 0.
TEST(GenericDataBase, VersionIsTheFourDigitsAsOneNumber)
{
    struct Case {
        const char* name;
        QStringList statements;
        int version;
    };
    const QString table = QStringLiteral(
        "CREATE TABLE BDDVersion_table (vers_firstDigit INTEGER, vers_secondDigit INTEGER, vers_thirdDigit INTEGER,"
        " vers_fourthDigit INTEGER)");
    const Case cases[] = {
        {"1.0.0.9", {table, QStringLiteral("INSERT INTO BDDVersion_table VALUES (1,0,0,9)")}, 1009},
        {"1.0.1.6", {table, QStringLiteral("INSERT INTO BDDVersion_table VALUES (1,0,1,6)")}, 1016},
        // Packed, it would read as 1.0.1.0: no version of this form.
        {"1.0.0.10",
         {table, QStringLiteral("INSERT INTO BDDVersion_table VALUES (1,0,0,10)")},
         StoredVersion::kNotAVersion},
        {"first row counts",
         {table, QStringLiteral("INSERT INTO BDDVersion_table VALUES (2,0,0,1)"),
          QStringLiteral("INSERT INTO BDDVersion_table VALUES (3,0,0,0)")},
         2001},
        {"no row", {table}, 0},
        {"no table", {QStringLiteral("CREATE TABLE other (x)")}, 0},
    };
    DataFolder folder;
    int i = 0;
    for (const Case& c : cases) {
        const QString path = makeFile(folder, QStringLiteral("v%1.db").arg(i++), c.statements);
        GenericDataBase db(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(db.loadDataBase() && db.connection()) << c.name;
        EXPECT_EQ(db.getVersion(), c.version) << c.name;
    }
}

TEST(GenericDataBase, JournalModesMapBothWaysAndTheModeInForceIsReported)
{
    // The spellings mix upper and lower case on purpose, since the match ignores case. An unknown
    // word and empty text both map to the unknown mode.
    const struct {
        const char* text;
        SQLITE_JOURNAL_MODE mode;
    } table[] = {{"DELETE", SQLITE_JOURNAL_MODE_DELETE},    {"truncate", SQLITE_JOURNAL_MODE_TRUNCATE},
                 {"Persist", SQLITE_JOURNAL_MODE_PERSIST},  {"memory", SQLITE_JOURNAL_MODE_MEMORY},
                 {"wal", SQLITE_JOURNAL_MODE_WAL},          {"OFF", SQLITE_JOURNAL_MODE_OFF},
                 {"rollback", SQLITE_JOURNAL_MODE_UNKNOWN}, {"", SQLITE_JOURNAL_MODE_UNKNOWN}};
    for (const auto& row : table)
        EXPECT_EQ(GenericDataBase::journalModeFromString(QString::fromLatin1(row.text)), row.mode) << row.text;
    EXPECT_EQ(GenericDataBase::journalModeToString(SQLITE_JOURNAL_MODE_WAL), QStringLiteral("WAL"));
    // A value with no name gives empty text and not some default mode.
    EXPECT_EQ(GenericDataBase::journalModeToString(static_cast<SQLITE_JOURNAL_MODE>(9)), QString());

    DataFolder folder;
    GenericDataBase db(makeFile(folder, QStringLiteral("j.db")), QStringLiteral("QSQLITE"));
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    // DELETE is what SQLite uses for a new file when nothing else is set.
    EXPECT_EQ(db.getJournalMode(), SQLITE_JOURNAL_MODE_DELETE);
    // The setter returns a mode that the following read confirms, so a caller can compare it with
    // the one requested.
    EXPECT_EQ(db.setJournalMode(SQLITE_JOURNAL_MODE_WAL), SQLITE_JOURNAL_MODE_WAL);
    EXPECT_EQ(db.getJournalMode(), SQLITE_JOURNAL_MODE_WAL);
    // A value outside the known modes is answered with the unknown mode, and the connection still
    // accepts a valid change afterwards.
    EXPECT_EQ(db.setJournalMode(static_cast<SQLITE_JOURNAL_MODE>(7)), SQLITE_JOURNAL_MODE_UNKNOWN);
    EXPECT_EQ(db.setJournalMode(SQLITE_JOURNAL_MODE_DELETE), SQLITE_JOURNAL_MODE_DELETE);
}

// Foreign keys are on for every connection. One that may compact does so only when more than a quarter of the
// file is free pages; the compaction also brings the full auto-vacuum that an existing file gets only that way.
TEST(GenericDataBase, OpeningTurnsForeignKeysOnAndCompactsOnlyWhenAskedAndAQuarterOfTheFileIsFree)
{
    // kept and freed set how much of the file is free: 100 and 100 leave about half, 180 and 20
    // about a tenth. compacted is the expected outcome.
    struct Case {
        const char* what;
        bool compact;
        int kept;
        int freed;
        bool compacted;
    };
    const Case cases[] = {
        {"not asked, half free", false, 100, 100, false},
        {"asked, a tenth free", true, 180, 20, false},
        {"asked, half free", true, 100, 100, true},
    };
    DataFolder folder;
    int i = 0;
    for (const Case& c : cases) {
        const QString path = makeFile(folder, QStringLiteral("c%1.db").arg(i++));
        apptest::leaveFreePages(path, c.kept, c.freed);
        const apptest::PageCounts before = apptest::pageCounts(path);
        // Checks the prepared file before the class is tested: only the cases with 100 freed may
        // lie above a quarter, otherwise the expectations below would prove nothing.
        ASSERT_EQ(before.freeShare() > 0.25, c.freed == 100) << c.what << ": " << before.free << "/" << before.total;
        {
            // The inner scope closes the connection before the pages are counted again.
            GenericDataBase db(path, QStringLiteral("QSQLITE"));
            // Has to be set before connection, as the compaction takes place during the opening.
            db.setCompactOnOpen(c.compact);
            ASSERT_TRUE(db.loadDataBase() && db.connection()) << c.what;
            // Stays true only where space is worth reclaiming and was not reclaimed: the half-free
            // file that was not asked to compact. The file with a tenth free has nothing due, and
            // the compacted one is done.
            EXPECT_EQ(db.compactionDue(), before.freeShare() > 0.25 && !c.compacted) << c.what;
            std::unique_ptr<QSqlQuery> query(db.createQuery(false));
            ASSERT_TRUE(query->exec(QStringLiteral("PRAGMA foreign_keys")) && query->next());
            EXPECT_EQ(query->value(0).toInt(), 1) << c.what;
            ASSERT_TRUE(query->exec(QStringLiteral("PRAGMA auto_vacuum")) && query->next());
            // SQLite reports 1 for full auto-vacuum and 0 for none.
            EXPECT_EQ(query->value(0).toInt(), c.compacted ? 1 : 0) << c.what;
        }
        const apptest::PageCounts after = apptest::pageCounts(path);
        EXPECT_EQ(after.free, c.compacted ? 0 : before.free) << c.what;
        // The bound is loose because a rebuilt file also packs its pages differently: it must lose
        // more than half as many pages as were free.
        if (c.compacted)
            EXPECT_LT(after.total, before.total - before.free / 2) << c.what;
        else
            EXPECT_EQ(after.total, before.total) << c.what;
    }
}

// A read-only connection leaves the file as it was, compaction asked or not, refuses writes of its own and of a
// writer in the same process, and reads as any other.
TEST(GenericDataBase, AReadOnlyOpenReadsAndWritesNothing)
{
    DataFolder folder;
    // Auto-vacuum has to be chosen before the first table exists. Set here, it leaves the later
    // read-write opening nothing to change.
    const QString path = makeFile(folder, QStringLiteral("ro.db"),
                                  {QStringLiteral("PRAGMA auto_vacuum = FULL"), QStringLiteral("CREATE TABLE t (x)"),
                                   QStringLiteral("INSERT INTO t VALUES (1)")});
    const apptest::FileState before = apptest::fileState(path);
    {
        // The writer is opened first and stays open, which shows that the refusal belongs to the
        // read-only connection even with a writable one beside it.
        GenericDataBase writer(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(writer.loadDataBase() && writer.connection());
        GenericDataBase db(path, QStringLiteral("QSQLITE"));
        db.setReadOnly(true);
        db.setCompactOnOpen(true);
        ASSERT_TRUE(db.loadDataBase() && db.connection());
        std::unique_ptr<QSqlQuery> query(db.createQuery(false));
        ASSERT_TRUE(query->exec(QStringLiteral("SELECT count(*) FROM t")) && query->next());
        EXPECT_EQ(query->value(0).toInt(), 1);
        // Both a row and a schema change are tried, and the count at the end of the test shows
        // that neither refused insert nor anything else added a row.
        EXPECT_FALSE(query->exec(QStringLiteral("INSERT INTO t VALUES (2)")));
        EXPECT_FALSE(query->exec(QStringLiteral("CREATE TABLE u (y)")));
        db.disconnection();
        writer.disconnection();
    }
    // (the read-write open above finds full auto-vacuum already set and writes nothing either)
    const apptest::FileState afterWriter = apptest::fileState(path);
    EXPECT_EQ(afterWriter.bytes, before.bytes);
    {
        GenericDataBase db(path, QStringLiteral("QSQLITE"));
        db.setReadOnly(true);
        db.setCompactOnOpen(true);
        ASSERT_TRUE(db.loadDataBase() && db.connection());
        EXPECT_EQ(db.getVersion(), 0);
        db.disconnection();
    }
    EXPECT_TRUE(apptest::fileState(path) == afterWriter);
    EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("SELECT count(*) FROM t")).value(0).toInt(), 1);
    // The folder listing also rules out a journal or other side file left by the openings.
    EXPECT_EQ(apptest::filesUnder(folder.path()), QStringList{QStringLiteral("ro.db")});
}

TEST(GenericDataBase, AFileThatIsNoDatabaseFailsAnOpeningStatementWithoutError)
{
    DataFolder folder;
    const QString path = folder.file(QStringLiteral("text.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content has no SQLite header, so the file exists but cannot be read as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    GenericDataBase db(path, QStringLiteral("QSQLITE"));
    QSignalSpy errors(&db, &GenericDataBase::onError);
    // Registration succeeds because SQLite does not look at the content until the first statement
    // that needs it, which runs inside connection.
    ASSERT_TRUE(db.loadDataBase());
    EXPECT_FALSE(db.connection());
    EXPECT_EQ(errors.count(), 0);
    // A false result does not mean a closed handle: the connection remains open here and still has
    // to be closed or destroyed.
    EXPECT_TRUE(db.getDataBase()->isOpen());
}

// Another program (the sqlite3 shell) holds the file exclusively: the opening's read of the auto-vacuum mode waits for
// it once, is refused, and fails the opening with that refusal, logged as the hold; the mode is never set on the
// strength of a read that told nothing. Once the file is free, the same opening passes.
TEST(GenericDataBase, AnOpeningBesideAFileAnotherProgramHoldsWaitsOnceAndFailsWithTheRefusal)
{
    DataFolder folder;
    const QString path = makeFile(folder, QStringLiteral("held.db"));
    apptest::BusyTimeoutScope timeout(300);
    // The watcher is handed over by address, so this object must stay alive until the watch is
    // ended with nullptr.
    GenericDataBase::LockWaits waits;
    waits.openingOnly = true;
    int waited = 0;
    waits.met = [&waited] { ++waited; };
    GenericDataBase::watchLockWaitsOfOpenings(&waits);
    {
        // An exclusive transaction shuts out readers as well as writers, so even the first read of
        // the opening is refused. The SELECT 1 itself touches no table.
        apptest::OtherProgramTransaction other(path, {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(other.inside()) << other.said();
        GenericDataBase db(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(db.loadDataBase());
        // Capturing begins after loadDataBase, so the text checked below comes from the opening
        // and what follows it.
        LogCapture log;
        EXPECT_FALSE(db.connection());
        EXPECT_TRUE(HeldFileWait::isHeld(db.openingError())) << db.openingError().text().toStdString();
        EXPECT_EQ(waited, 1);
        EXPECT_TRUE(log.contains("held by another program")) << log.text();
        // The absence of this statement in the log shows that the opening stopped at the refused
        // read and did not go on to change the mode.
        EXPECT_FALSE(log.contains("auto_vacuum = FULL")) << log.text();
        db.closeConnection();
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    }
    GenericDataBase db(path, QStringLiteral("QSQLITE"));
    ASSERT_TRUE(db.loadDataBase());
    EXPECT_TRUE(db.connection());
    EXPECT_FALSE(db.openingError().isValid());
    GenericDataBase::watchLockWaitsOfOpenings(nullptr);
    db.closeConnection();
}

// Two connections of the process opened with the program's options: while one holds an uncommitted write the
// other reads the last committed state at once (each connection has a cache of its own).
TEST(GenericDataBase, ReadersSeeCommittedRowsWhileAnotherConnectionWrites)
{
    DataFolder folder;
    const QString path = makeFile(
        folder, QStringLiteral("s.db"),
        {QStringLiteral("CREATE TABLE t (x INTEGER)"), QStringLiteral("INSERT INTO t VALUES (1)")});
    GenericDataBase writer(path, QStringLiteral("QSQLITE"));
    GenericDataBase reader(path, QStringLiteral("QSQLITE"));
    ASSERT_TRUE(writer.loadDataBase() && writer.connection());
    ASSERT_TRUE(reader.loadDataBase() && reader.connection());
    // The insert takes a lock that keeps out other writers but still admits readers, so the reader
    // gets the committed count of 1 and not 2.
    ASSERT_TRUE(writer.getDataBase()->transaction());
    std::unique_ptr<QSqlQuery> write(writer.createQuery(false));
    ASSERT_TRUE(write->exec(QStringLiteral("INSERT INTO t VALUES (2)")));
    std::unique_ptr<QSqlQuery> read(reader.createQuery(false));
    ASSERT_TRUE(read->exec(QStringLiteral("SELECT COUNT(*) FROM t")) && read->next())
        << "the reader is locked out: " << read->lastError().text().toStdString();
    EXPECT_EQ(read->value(0).toInt(), 1);
    // A SELECT that has not been finished keeps its read lock, and the commit needs the file to
    // itself. Dropping the query first lets the commit through.
    read.reset();
    ASSERT_TRUE(writer.getDataBase()->commit());
    // A new statement starts a new read and therefore sees the committed second row.
    read.reset(reader.createQuery(false));
    ASSERT_TRUE(read->exec(QStringLiteral("SELECT COUNT(*) FROM t")) && read->next());
    EXPECT_EQ(read->value(0).toInt(), 2);
}

} // namespace
