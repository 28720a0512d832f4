// A connection closed on one thread while another thread's connection takes the same file's lock: the close
// drops no lock of the other connection (the close of any descriptor of a file drops every POSIX lock the process
// holds on it). The moment between SQLite's look at the file's locks and its close is held open by a hook in
// SQLite's own close call, until the other thread has its lock (or a bound passes, the lock kept out meanwhile).
#include "database/LockCloseVfs.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The other thread's transaction, the statement that ends it, and the bytes of the file its lock covers (in
// rollback mode: the shared lock a read lock of 510 bytes, the write lock a write lock of the byte before them).
struct TakenLock {
    const char* begin;
    const char* end;
    off_t first;
    off_t bytes;
};
const TakenLock kTakenLocks[] = {
    {"BEGIN; SELECT x FROM t", "COMMIT", 0x40000002, 510},
    {"BEGIN IMMEDIATE", "ROLLBACK", 0x40000001, 1},
};

struct CloseHook {
    std::mutex mutex;
    std::condition_variable changed;
    ino_t inode = 0;
    bool armed = false;
    bool closing = false;
    bool locked = false;
};
CloseHook g_hook;

// SQLite's close of a descriptor: the armed one of the file waits for the other thread's lock first.
int heldClose(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) == 0) {
        std::unique_lock<std::mutex> lock(g_hook.mutex);
        if (g_hook.armed && info.st_ino == g_hook.inode) {
            g_hook.armed = false;
            g_hook.closing = true;
            g_hook.changed.notify_all();
            // A lock that the close keeps out is not waited for past this.
            g_hook.changed.wait_for(lock, std::chrono::seconds(2), [] { return g_hook.locked; });
        }
    }
    return ::close(fd);
}

// Whether a lock of this process covers the bytes of the file that taken locks, asked of the system through a lock of
// the open file description fd (such a lock meets the process's own record locks).
bool lockHeld(int fd, const TakenLock& taken)
{
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = taken.first;
    probe.l_len = taken.bytes;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

TEST(LockCloseVfs, AConnectionClosedWhileAnotherThreadTakesTheFilesLockLeavesThatLockHeld)
{
    ASSERT_TRUE(LockCloseVfs::install());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("f.db")));
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "CREATE TABLE t(x); INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    // Opened before any connection and closed after the last one: its close drops nothing of theirs.
    const int probe = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    struct stat info = {};
    ASSERT_EQ(::fstat(probe, &info), 0);
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    ASSERT_NE(unix, nullptr);
    ASSERT_EQ(unix->xSetSystemCall(unix, "close", reinterpret_cast<sqlite3_syscall_ptr>(&heldClose)), SQLITE_OK);
    for (const TakenLock& taken : kTakenLocks) {
        SCOPED_TRACE(taken.begin);
        sqlite3* other = nullptr;
        sqlite3* closed = nullptr;
        ASSERT_EQ(sqlite3_open(path.constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_open(path.constData(), &closed), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(closed, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            std::lock_guard<std::mutex> lock(g_hook.mutex);
            g_hook.inode = info.st_ino;
            g_hook.armed = true;
            g_hook.closing = false;
            g_hook.locked = false;
        }
        int began = SQLITE_ERROR;
        std::thread otherThread([&] {
            {
                std::unique_lock<std::mutex> lock(g_hook.mutex);
                g_hook.changed.wait(lock, [] { return g_hook.closing; });
            }
            // The transaction takes its lock and keeps it until it ends.
            began = sqlite3_exec(other, taken.begin, nullptr, nullptr, nullptr);
            std::lock_guard<std::mutex> lock(g_hook.mutex);
            g_hook.locked = true;
            g_hook.changed.notify_all();
        });
        sqlite3_close(closed);
        otherThread.join();

        EXPECT_TRUE(g_hook.closing);
        EXPECT_EQ(began, SQLITE_OK);
        EXPECT_TRUE(lockHeld(probe, taken)) << "the other connection's lock was dropped by the close";
        EXPECT_EQ(sqlite3_exec(other, taken.end, nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(lockHeld(probe, taken));
        sqlite3_close(other);
    }
    unix->xSetSystemCall(unix, "close", nullptr);
    ::close(probe);
}

} // namespace
