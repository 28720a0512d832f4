#include "database/FileVersions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace {

struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, Close>;

Connection open(const QString& path)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Connection(handle);
}

bool exec(sqlite3* connection, const char* statement)
{
    return sqlite3_exec(connection, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The versions as a reader sees them, inside a read of its own.
QByteArray readUnderRead(sqlite3* connection)
{
    EXPECT_TRUE(exec(connection, "BEGIN; SELECT COUNT(*) FROM t"));
    const QByteArray versions = FileVersions::read(connection, "main");
    EXPECT_TRUE(exec(connection, "COMMIT"));
    return versions;
}

// Checked against SQLite itself: another connection's commit changes the versions, in either journal mode; what
// commits nothing (a read, a checkpoint of the log) leaves them.
TEST(FileVersions, AnotherConnectionsCommitChangesThemAndNothingElseDoes)
{
    const struct Case {
        const char* mode;
        int bytes;
    } cases[] = {{"DELETE", 16}, {"WAL", 48}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("f.db"));
        const Connection writer = open(path);
        ASSERT_TRUE(exec(writer.get(), (QByteArray("PRAGMA journal_mode = ") + c.mode).constData())) << c.mode;
        ASSERT_TRUE(exec(writer.get(), "CREATE TABLE t (x); INSERT INTO t VALUES (1)")) << c.mode;
        const Connection reader = open(path);
        const QByteArray first = readUnderRead(reader.get());
        EXPECT_EQ(first.size(), c.bytes) << c.mode;
        EXPECT_EQ(readUnderRead(reader.get()), first) << c.mode;
        // The writer's own view is the same commit.
        EXPECT_EQ(readUnderRead(writer.get()), first) << c.mode;
        ASSERT_TRUE(exec(writer.get(), "PRAGMA wal_checkpoint(PASSIVE)")) << c.mode;
        EXPECT_EQ(readUnderRead(reader.get()), first) << c.mode;
        ASSERT_TRUE(exec(writer.get(), "INSERT INTO t VALUES (2)")) << c.mode;
        const QByteArray second = readUnderRead(reader.get());
        EXPECT_EQ(second.size(), c.bytes) << c.mode;
        EXPECT_NE(second, first) << c.mode;
        // Also a commit that leaves the pages as many as they were.
        ASSERT_TRUE(exec(writer.get(), "UPDATE t SET x = 3 WHERE x = 2")) << c.mode;
        EXPECT_NE(readUnderRead(reader.get()), second) << c.mode;
        // No such schema: nothing read.
        EXPECT_TRUE(FileVersions::read(reader.get(), "nowhere").isEmpty()) << c.mode;
    }
}

} // namespace
