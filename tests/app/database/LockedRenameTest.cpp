#include "AppTestSupport.h"
#include "LogCapture.h"
#include "SqliteShell.h"

#include "database/DatabaseCopy.h"
#include "database/LockedRename.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <sqlite3.h>

#include <functional>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Set in the copy of the test program that runs in a pid namespace of its own.
const char* const kOwnPidNamespace = "KELVO_LOCKED_RENAME_OWN_PID_NAMESPACE";

// A file in WAL mode that another program keeps open, its last commits in the log (the file's pages without them).
class WalFileHeldOpen {
public:
    explicit WalFileHeldOpen(const QString& file) : m_file(file)
    {
        apptest::application();
        apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE r(x)")});
        m_shell.reset(new apptest::SqliteShell(file));
        m_committed = m_shell->run(QStringLiteral("INSERT INTO r VALUES (1);\nINSERT INTO r VALUES (2);"));
    }
    // Whether the commits are in the log, which the other program's connection keeps.
    bool inTheLog() const { return m_committed && QFileInfo(m_file + QStringLiteral("-wal")).size() > 0; }
    apptest::SqliteShell& shell() { return *m_shell; }
    bool end() { return m_shell->end(); }

private:
    QString m_file;
    std::unique_ptr<apptest::SqliteShell> m_shell;
    bool m_committed = false;
};

void makeOtherFile(const QString& file)
{
    apptest::runSql(file, {QStringLiteral("CREATE TABLE fresh(y)"), QStringLiteral("INSERT INTO fresh VALUES (7)")});
}

// Checked against SQLite itself. A file in WAL mode that another program still has open stays where it is, told as
// held: that program goes on writing its log under the name, which whatever took the name would read as its own
// (its pages those of the other file, given to it at its last close, the other program's later commits lost). Once
// that program is gone (killed, its last commits in the log alone), the file goes with every commit of its log, and
// what takes its name reads as itself.
TEST(LockedRename, AFileInWalModeGoesWithItsLogsCommitsOnlyOnceNoOtherProgramHasItOpen)
{
    const struct {
        const char* name;
        bool keptAside;
        std::function<LockedRename::Outcome(const QString& file, const QString& other)> rename;
    } cases[] = {
        {"renamed, a new file made under its name", true,
         [](const QString& file, const QString& other) {
             const LockedRename::Outcome outcome = LockedRename::toFreeName(file, other, 200);
             if (outcome == LockedRename::RENAMED)
                 makeOtherFile(file);
             return outcome;
         }},
        {"replaced by another file", false,
         [](const QString& file, const QString& other) {
             makeOtherFile(other);
             return LockedRename::replacing(other, file, 200);
         }},
    };
    for (const auto& c : cases) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (killed ? ", the other program killed" : ", the other program on it"));
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("results.db"));
            const QString other = folder.filePath(QStringLiteral("other.db"));
            WalFileHeldOpen held(file);
            ASSERT_TRUE(held.inTheLog()) << held.shell().said();
            if (killed)
                held.shell().kill();
            const LockedRename::Outcome outcome = c.rename(file, other);
            if (!killed) {
                EXPECT_EQ(outcome, LockedRename::HELD);
                ASSERT_TRUE(held.shell().run(QStringLiteral("INSERT INTO r VALUES (3);"))) << held.shell().said();
                ASSERT_TRUE(held.end()) << held.shell().said();
                EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT x FROM r ORDER BY x")),
                          (QVariantList{1, 2, 3}));
                EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
                if (c.keptAside) {
                    EXPECT_FALSE(QFileInfo::exists(other));
                } else {
                    EXPECT_EQ(apptest::selectColumn(other, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
                }
                continue;
            }
            ASSERT_EQ(outcome, LockedRename::RENAMED);
            EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
            EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA journal_mode")), QVariantList{"delete"});
            EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
            if (c.keptAside) {
                EXPECT_EQ(apptest::selectColumn(other, QStringLiteral("SELECT x FROM r ORDER BY x")),
                          (QVariantList{1, 2}));
            }
        }
    }
}

// The name a file left (renamed or removed) keeps neither the file's log nor its shared memory, which a connection of
// this program still has open and commits into (another program's is refused, above): the file made next under the
// name reads as itself, checked against SQLite.
TEST(LockedRename, TheNameAFileLeftKeepsNeitherItsLogNorItsSharedMemory)
{
    apptest::application();
    const struct {
        const char* name;
        std::function<LockedRename::Outcome(const QString& file, const QString& other)> leave;
    } cases[] = {
        {"renamed",
         [](const QString& file, const QString& other) { return LockedRename::toFreeName(file, other, 2000); }},
        {"removed", [](const QString& file, const QString&) { return LockedRename(file, 2000).removed(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("results.db"));
        apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE r(x)"),
                               QStringLiteral("INSERT INTO r VALUES (1)")});
        sqlite3* ours = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &ours, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(ours, "INSERT INTO r VALUES (2)", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(c.leave(file, folder.filePath(QStringLiteral("other.db"))), LockedRename::RENAMED);
        for (const char* beside : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(beside))) << beside;
        makeOtherFile(file);
        EXPECT_EQ(sqlite3_exec(ours, "INSERT INTO r VALUES (3)", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA journal_mode")), QVariantList{"delete"});
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
        sqlite3_close(ours);
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
    }
}

// Against SQLite itself: another program's commits into a file in WAL mode and its checkpoint as it closes, the
// program killed at each of its writes (a tracer kills it at the n-th, n = 1, 2, ... until it ends whole). The file
// goes with the rows that SQLite reads from what the kill left (its own recovery of the log), and what takes its
// name reads as itself.
TEST(LockedRename, AFileInWalModeKilledAtEachWriteGoesWithTheRowsSQLiteReadsFromIt)
{
    apptest::application();
    const QString tracer = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (tracer.isEmpty())
        GTEST_SKIP() << "no strace";
    const QString rows = QStringLiteral("SELECT group_concat(x) FROM (SELECT x FROM r ORDER BY x)");
    int killed = 0;
    bool whole = false;
    for (int n = 1; n <= 400 && !whole; ++n) {
        SCOPED_TRACE("killed at write " + std::to_string(n));
        QTemporaryDir folder;
        QTemporaryDir played;
        const QString file = folder.filePath(QStringLiteral("results.db"));
        apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE r(x, y)"),
                               QStringLiteral("INSERT INTO r VALUES (1, randomblob(2000))")});
        QProcess writer;
        writer.start(tracer,
                     {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                      QStringLiteral("-e"), QStringLiteral("trace=pwrite64"), QStringLiteral("-e"),
                      QStringLiteral("inject=pwrite64:signal=SIGKILL:when=%1").arg(n),
                      QStringLiteral(KELVO_SQLITE3_PROGRAM), QStringLiteral("-batch"), file,
                      QStringLiteral("INSERT INTO r VALUES (2, randomblob(2000)); INSERT INTO r SELECT x + 10, "
                                     "randomblob(3000) FROM r; UPDATE r SET y = randomblob(100) WHERE x = 1;")});
        ASSERT_TRUE(writer.waitForFinished(apptest::SqliteShell::kWaitMs));
        whole = writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
        killed += !whole;
        apptest::putBack(played.path(), apptest::folderFiles(folder.path()));
        const QVariantList expected = apptest::selectColumn(played.filePath(QStringLiteral("results.db")), rows);
        ASSERT_EQ(expected.size(), 1);
        const auto text = [](const QVariantList& values) { return values.value(0).toString().toStdString(); };
        const QString aside = folder.filePath(QStringLiteral("aside.db"));
        QString why;
        ASSERT_EQ(LockedRename::toFreeName(file, aside, 200, &why), LockedRename::RENAMED) << why.toStdString();
        EXPECT_EQ(text(apptest::selectColumn(aside, rows)), text(expected));
        EXPECT_EQ(apptest::selectColumn(aside, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
        for (const char* beside : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(beside))) << beside;
        makeOtherFile(file);
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
    }
    EXPECT_TRUE(whole);
    EXPECT_GT(killed, 5);
}

// A read of the other program's that keeps the log from being played into the file: the file stays under its name
// with its log, told as held.
TEST(LockedRename, AFileWhoseLogCannotBeEmptiedStaysWhereItIs)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("results.db"));
    const QString aside = folder.filePath(QStringLiteral("aside.db"));
    WalFileHeldOpen held(file);
    ASSERT_TRUE(held.inTheLog()) << held.shell().said();
    ASSERT_TRUE(held.shell().run(QStringLiteral("BEGIN;\nSELECT count(*) FROM r;"))) << held.shell().said();
    QString why;
    EXPECT_EQ(LockedRename::toFreeName(file, aside, 200, &why), LockedRename::HELD);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(aside));
    ASSERT_TRUE(held.shell().run(QStringLiteral("COMMIT;"))) << held.shell().said();
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT x FROM r ORDER BY x")), (QVariantList{1, 2}));
    ASSERT_TRUE(held.end()) << held.shell().said();
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT x FROM r ORDER BY x")), (QVariantList{1, 2}));
}

// The write lock keeps no reader out: a program that opens the file in WAL mode after the lock was taken, before the
// rename, keeps it where it is (told as held), with what it commits after.
TEST(LockedRename, AFileInWalModeThatAnotherProgramOpensUnderTheLockStaysWhereItIs)
{
    const struct {
        const char* name;
        std::function<LockedRename::Outcome(LockedRename&, const QString& other, QString* why)> rename;
    } cases[] = {
        {"renamed", [](LockedRename& lock, const QString& other, QString* why) { return lock.toFreeName(other, why); }},
        {"removed", [](LockedRename& lock, const QString&, QString* why) { return lock.removed(why); }},
    };
    apptest::application();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("results.db"));
        const QString other = folder.filePath(QStringLiteral("other.db"));
        apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE r(x)"),
                               QStringLiteral("INSERT INTO r VALUES (1)")});
        QString why;
        {
            LockedRename lock(file, 200);
            ASSERT_FALSE(lock.held()) << lock.refusal().toStdString();
            apptest::SqliteShell shell(file);
            ASSERT_TRUE(shell.run(QStringLiteral("SELECT count(*) FROM r;"))) << shell.said();
            EXPECT_EQ(c.rename(lock, other, &why), LockedRename::HELD);
            lock.letGo();
            ASSERT_TRUE(shell.run(QStringLiteral("INSERT INTO r VALUES (2);"))) << shell.said();
            ASSERT_TRUE(shell.end()) << shell.said();
        }
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(other));
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT x FROM r ORDER BY x")), (QVariantList{1, 2}));
    }
}

// The program's own connections to a file in WAL mode are not another program's (the program closes them itself),
// one opened on another thread either, nor where the program runs in a pid namespace of its own that sees its
// parent's /proc (the table of locks there tells its parent's ids): the file is renamed, whole.
TEST(LockedRename, AFileInWalModeThatOnlyThisProgramHasOpenIsRenamed)
{
    apptest::application();
    const bool inChild = qEnvironmentVariableIsSet(kOwnPidNamespace);
    for (const bool ownNamespace : {false, true}) {
        SCOPED_TRACE(ownNamespace ? "in a pid namespace of its own" : "as started");
        if (ownNamespace && !inChild) {
            if (QProcess::execute(QStringLiteral("unshare"),
                                  {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("true")})
                != 0) {
                std::cout << "[ NOTE     ] no pid namespace of its own can be made here\n";
                continue;
            }
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(kOwnPidNamespace), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(
                QStringLiteral("unshare"),
                {QStringLiteral("--pid"), QStringLiteral("--fork"), QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=LockedRename.AFileInWalModeThatOnlyThisProgramHasOpenIsRenamed")});
            ASSERT_TRUE(child.waitForFinished(120000));
            const QByteArray told = child.readAll();
            EXPECT_EQ(child.exitCode(), 0) << told.toStdString();
            EXPECT_TRUE(told.contains("[  PASSED  ] 1 test")) << told.toStdString();
            continue;
        }
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("results.db"));
        const QString aside = folder.filePath(QStringLiteral("aside.db"));
        apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE r(x)"),
                               QStringLiteral("INSERT INTO r VALUES (1)")});
        sqlite3* ours = nullptr;
        int read = SQLITE_ERROR;
        std::thread([&] {
            if (sqlite3_open_v2(QFile::encodeName(file).constData(), &ours, SQLITE_OPEN_READWRITE, nullptr)
                == SQLITE_OK)
                read = sqlite3_exec(ours, "SELECT count(*) FROM r", nullptr, nullptr, nullptr);
        }).join();
        ASSERT_EQ(read, SQLITE_OK);
        QString why;
        EXPECT_EQ(LockedRename::toFreeName(file, aside, 200, &why), LockedRename::RENAMED) << why.toStdString();
        sqlite3_close(ours);
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_EQ(apptest::selectColumn(aside, QStringLiteral("SELECT x FROM r")), QVariantList{1});
        if (inChild)
            break;
    }
}

} // namespace

namespace {

// The roads that give a name that no file has a file, each true when it did, why telling what kept it otherwise.
struct Giver {
    const char* name;
    std::function<bool(const QString& made, const QString& file, QString* why)> give;
};

const std::vector<Giver>& givers()
{
    static const std::vector<Giver> all{
        {"a copy into a new file", [](const QString& made, const QString& file,
                                      QString* why) { return DatabaseCopy::toNewFile(made, file, {}, why); }},
        {"a rename to a free name",
         [](const QString& made, const QString& file, QString* why) {
             return LockedRename::toFreeName(made, file, 200, why) == LockedRename::RENAMED;
         }},
        {"a replacement of no file",
         [](const QString& made, const QString& file, QString* why) {
             return LockedRename::replacing(made, file, 200, why) == LockedRename::RENAMED;
         }},
    };
    return all;
}

// A file of its own that a giver gives the name, read back by expectReadsAsMade().
QString makeFactoryFile(const QTemporaryDir& folder)
{
    const QString made = folder.filePath(QStringLiteral("made.db"));
    apptest::runSql(
        made, {QStringLiteral("CREATE TABLE factory(name)"), QStringLiteral("INSERT INTO factory VALUES ('own')")});
    return made;
}

// Another program's SQLite reads file as the one makeFactoryFile() made, nothing of another file's in it.
void expectReadsAsMade(const QString& file)
{
    apptest::SqliteShell reader(file, {QStringLiteral("-noheader")});
    EXPECT_TRUE(reader.run(QStringLiteral("SELECT group_concat(name) FROM sqlite_master;\nSELECT name FROM "
                                          "factory;\nPRAGMA integrity_check;")))
        << reader.said();
    EXPECT_EQ(reader.printed(), (QStringList{QStringLiteral("factory"), QStringLiteral("own"), QStringLiteral("ok")}));
    EXPECT_TRUE(reader.end()) << reader.said();
}

} // namespace

// Against SQLite itself: a file moved away (as a user moves it) from beside what another program killed in its
// transaction left under its name, a log with its commits or a hot journal, both of which reach past the first page.
// A file that a copy, a rename or a replacement then gives that name reads as itself in another program's SQLite,
// which would otherwise play that journal onto it or read that log's pages in place of its own; the removal is told.
TEST(LockedRename, AFileGivenANameThatOnlyAKilledWritersLeftoversHaveReadsAsItself)
{
    apptest::application();
    const QString grow = QStringLiteral("INSERT INTO gone SELECT randomblob(2000) FROM (WITH RECURSIVE c(i) AS (SELECT "
                                        "1 UNION ALL SELECT i + 1 FROM c WHERE i < 200) SELECT i FROM c);");
    const struct {
        const char* name;
        const char* beside;
        QStringList before;
        QString killedIn;
    } leftovers[] = {
        {"a log with commits",
         "-wal",
         {QStringLiteral("PRAGMA journal_mode=WAL")},
         QStringLiteral("CREATE TABLE gone(x);\n") + grow + QStringLiteral("\nCREATE TABLE later(y);")},
        {"a hot journal",
         "-journal",
         {QStringLiteral("CREATE TABLE gone(x)"), QStringLiteral("INSERT INTO gone VALUES (1)")},
         QStringLiteral("PRAGMA cache_size=2;\nBEGIN;\nCREATE TABLE later(y);\n") + grow},
    };
    for (const auto& leftover : leftovers) {
        for (const Giver& giver : givers()) {
            SCOPED_TRACE(std::string(giver.name) + " beside " + leftover.name);
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("results.db"));
            const QString left = file + QLatin1String(leftover.beside);
            apptest::runSql(file, leftover.before);
            apptest::SqliteShell writer(file);
            ASSERT_TRUE(writer.run(leftover.killedIn)) << writer.said();
            writer.kill();
            ASSERT_GT(QFileInfo(left).size(), 0);
            ASSERT_TRUE(QFile::rename(file, folder.filePath(QStringLiteral("moved.db"))));
            const QString made = makeFactoryFile(folder);
            {
                LogCapture log;
                ASSERT_TRUE(giver.give(made, file, nullptr));
                EXPECT_TRUE(log.contains("removed " + left.toStdString())) << log.text();
            }
            EXPECT_FALSE(QFileInfo::exists(left));
            expectReadsAsMade(file);
        }
    }
}

// Against SQLite itself: a file moved away while another program has it open in WAL mode, reading it or in a write
// it has not finished, its commits still in the log that program keeps under the old name. A copy, a rename or a
// replacement that would give that name a file is refused, told, and removes nothing: that program's commits are
// read from that log once the file is put back, and with no program on it the name is given.
TEST(LockedRename, ANameWhoseLogAProgramOnTheMovedFileStillHoldsIsNotGiven)
{
    apptest::application();
    const struct {
        const char* name;
        const char* begun;
        const char* rows;
    } holders[] = {
        {"an open read", "BEGIN;\nSELECT count(*) FROM kept;", "2"},
        {"an unfinished write", "BEGIN;\nINSERT INTO kept VALUES (3);", "3"},
    };
    for (const auto& holder : holders) {
        for (const Giver& giver : givers()) {
            SCOPED_TRACE(std::string(giver.name) + " beside " + holder.name);
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("results.db"));
            const QString moved = folder.filePath(QStringLiteral("moved.db"));
            apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE kept(x)")});
            apptest::SqliteShell program(file, {QStringLiteral("-noheader")});
            ASSERT_TRUE(program.run(QStringLiteral("INSERT INTO kept VALUES (1);\nINSERT INTO kept VALUES (2);\n")
                                    + QLatin1String(holder.begun)))
                << program.said();
            ASSERT_GT(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
            ASSERT_TRUE(QFile::rename(file, moved));
            const QString made = makeFactoryFile(folder);
            QString why;
            EXPECT_FALSE(giver.give(made, file, &why));
            EXPECT_TRUE(why.contains(file + QStringLiteral("-shm"))) << why.toStdString();
            EXPECT_FALSE(QFileInfo::exists(file));
            for (const char* beside : {"-wal", "-shm"})
                EXPECT_TRUE(QFileInfo::exists(file + QLatin1String(beside))) << beside;
            ASSERT_TRUE(program.run(QStringLiteral("COMMIT;"))) << program.said();
            EXPECT_TRUE(program.end()) << program.said();
            // SQLite plays no log into a file moved away: its commits are read once the file is back under the name.
            ASSERT_TRUE(QFile::rename(moved, file));
            apptest::SqliteShell reader(file, {QStringLiteral("-noheader")});
            EXPECT_TRUE(reader.run(QStringLiteral("SELECT count(*) FROM kept;\nPRAGMA integrity_check;")))
                << reader.said();
            EXPECT_EQ(reader.printed(), (QStringList{QLatin1String(holder.rows), QStringLiteral("ok")}));
            EXPECT_TRUE(reader.end()) << reader.said();
            ASSERT_TRUE(QFile::rename(file, moved));
            ASSERT_TRUE(giver.give(made, file, &why)) << why.toStdString();
            expectReadsAsMade(file);
        }
    }
}

// What else may stand under the three names: each is removed as what it is (a link, never what it leads to; a log of
// no bytes or a shared memory alone, which SQLite would make anew) and the name given, or, a folder that SQLite
// could not open as any of them, the name refused with nothing removed.
TEST(LockedRename, AFreeNameIsClearedOfLinksAndEmptyLeftoversButNeverOfAFolder)
{
    apptest::application();
    const auto write = [](const QString& path, int bytes) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(QByteArray(bytes, 'x')) == bytes;
    };
    const struct {
        const char* name;
        std::function<bool(const QString& file, const QString& elsewhere)> leave;
        bool given;
        QStringList kept;
    } cases[] = {
        {"a link as the log",
         [&](const QString& file, const QString& elsewhere) {
             return QFile::link(elsewhere, file + QStringLiteral("-wal"));
         },
         true,
         {}},
        {"a log of no bytes",
         [&](const QString& file, const QString&) { return write(file + QStringLiteral("-wal"), 0); },
         true,
         {}},
        {"a shared memory alone",
         [&](const QString& file, const QString&) { return write(file + QStringLiteral("-shm"), 32768); },
         true,
         {}},
        {"a folder as the journal, a log beside it",
         [&](const QString& file, const QString&) {
             return QDir().mkdir(file + QStringLiteral("-journal")) && write(file + QStringLiteral("-wal"), 4096);
         },
         false,
         {QStringLiteral("-journal"), QStringLiteral("-wal")}},
    };
    for (const auto& c : cases) {
        for (const Giver& giver : givers()) {
            SCOPED_TRACE(std::string(giver.name) + " beside " + c.name);
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("results.db"));
            const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
            ASSERT_TRUE(write(elsewhere, 4096));
            ASSERT_TRUE(c.leave(file, elsewhere));
            const QString made = makeFactoryFile(folder);
            QString why;
            EXPECT_EQ(giver.give(made, file, &why), c.given) << why.toStdString();
            for (const char* beside : {"-journal", "-wal", "-shm"}) {
                const QFileInfo left(file + QLatin1String(beside));
                EXPECT_EQ(left.exists() || left.isSymLink(), c.kept.contains(QLatin1String(beside))) << beside;
            }
            EXPECT_EQ(QFileInfo(elsewhere).size(), 4096);
            if (c.given)
                expectReadsAsMade(file);
            else
                EXPECT_TRUE(why.contains(QStringLiteral("folder"))) << why.toStdString();
        }
    }
}
