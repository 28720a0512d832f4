#include "AppTestSupport.h"
#include "SqliteShell.h"

#include "database/LockedRename.h"

#include <functional>
#include <memory>

namespace {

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

// The name a file left (renamed or removed) keeps neither the file's log nor its shared memory, which the other
// program still has open and commits into: the file made next under the name reads as itself, checked against
// SQLite.
TEST(LockedRename, TheNameAFileLeftKeepsNeitherItsLogNorItsSharedMemory)
{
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
        WalFileHeldOpen held(file);
        ASSERT_TRUE(held.inTheLog()) << held.shell().said();
        ASSERT_EQ(c.leave(file, folder.filePath(QStringLiteral("other.db"))), LockedRename::RENAMED);
        for (const char* beside : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(beside))) << beside;
        makeOtherFile(file);
        ASSERT_TRUE(held.shell().run(QStringLiteral("INSERT INTO r VALUES (3);"))) << held.shell().said();
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA journal_mode")), QVariantList{"delete"});
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
        ASSERT_TRUE(held.end()) << held.shell().said();
        EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT y FROM fresh")), QVariantList{7});
    }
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

} // namespace
