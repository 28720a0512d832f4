// A connection closed on one thread while another thread's connection takes the same file's lock: the close
// drops no lock of the other connection (the close of any descriptor of a file drops every POSIX lock the process
// holds on it). The moment between SQLite's look at the file's locks and its close is held open by a hook in
// SQLite's own close call, until the other thread has its lock, or the system tells that thread waits on a mutex on
// its way to it (held there by the close), or a bound passes.
#include "../../libKelvo3core/framework/BlockedThread.h"
#include "database/LockCloseVfs.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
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

// The close held: of the file of inode, or (nameEnd given) of the file whose path ends so; with untilHeld, only
// until the other thread, on its way to its lock, waits on a mutex.
struct CloseHook {
    std::mutex mutex;
    std::condition_variable changed;
    ino_t inode = 0;
    std::string nameEnd;
    std::chrono::seconds bound{2};
    bool untilHeld = false;
    bool armed = false;
    bool closing = false;
    bool locked = false;
    bool lockedInClose = false;
    // The other thread's system id, and whether it has gone on to take its lock.
    std::atomic<pid_t> otherThread{0};
    std::atomic<bool> asking{false};
};
CloseHook g_hook;

// Whether the other thread, on its way to its lock, is waiting on a mutex (its system call now, as the system tells
// it, is a futex wait).
bool otherThreadHeld()
{
    return g_hook.asking.load() && fwtest::waitsOnAFutex(g_hook.otherThread.load());
}

bool isHeldFile(int fd)
{
    if (!g_hook.nameEnd.empty()) {
        char path[4096];
        const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
        const size_t end = g_hook.nameEnd.size();
        return length >= static_cast<ssize_t>(end) && std::string(path + length - end, end) == g_hook.nameEnd;
    }
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && info.st_ino == g_hook.inode;
}

// SQLite's close of a descriptor: the armed one waits for the other thread's lock first.
int heldClose(int fd)
{
    std::unique_lock<std::mutex> lock(g_hook.mutex);
    if (g_hook.armed && isHeldFile(fd)) {
        g_hook.armed = false;
        g_hook.closing = true;
        g_hook.changed.notify_all();
        // A lock that the close keeps out is not waited for past this; one that waits on the close is seen at once.
        const auto until = std::chrono::steady_clock::now() + g_hook.bound;
        while (!g_hook.locked && !(g_hook.untilHeld && otherThreadHeld()) && std::chrono::steady_clock::now() < until)
            g_hook.changed.wait_for(lock, std::chrono::milliseconds(1));
        g_hook.lockedInClose = g_hook.locked;
    }
    lock.unlock();
    return ::close(fd);
}

// Runs begin on other's thread once the armed close has begun; the close waits for it.
std::thread lockDuringClose(sqlite3* other, const char* begin, int& began)
{
    return std::thread([other, begin, &began] {
        g_hook.otherThread.store(fwtest::currentThreadId());
        {
            std::unique_lock<std::mutex> lock(g_hook.mutex);
            g_hook.changed.wait(lock, [] { return g_hook.closing; });
        }
        // The transaction takes its lock and keeps it until it ends.
        g_hook.asking.store(true);
        began = sqlite3_exec(other, begin, nullptr, nullptr, nullptr);
        std::lock_guard<std::mutex> lock(g_hook.mutex);
        g_hook.locked = true;
        g_hook.changed.notify_all();
    });
}

void arm(ino_t inode, const std::string& nameEnd, std::chrono::seconds bound, bool untilHeld)
{
    std::lock_guard<std::mutex> lock(g_hook.mutex);
    g_hook.inode = inode;
    g_hook.nameEnd = nameEnd;
    g_hook.bound = bound;
    g_hook.untilHeld = untilHeld;
    g_hook.asking.store(false);
    g_hook.armed = true;
    g_hook.closing = false;
    g_hook.locked = false;
    g_hook.lockedInClose = false;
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
        // The lock either comes in while the close is held, or the other thread waits for the close.
        arm(info.st_ino, std::string(), std::chrono::seconds(2), true);
        int began = SQLITE_ERROR;
        std::thread otherThread = lockDuringClose(other, taken.begin, began);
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

// The close of a journal, of a temporary file (the last close of a large deleted one frees its blocks), takes its
// time alone: another file's lock is taken meanwhile.
TEST(LockCloseVfs, AJournalsCloseKeepsNoLockOfAnotherFileWaiting)
{
    ASSERT_TRUE(LockCloseVfs::install());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    sqlite3* writer = nullptr;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.filePath(QStringLiteral("w.db"))).constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.filePath(QStringLiteral("o.db"))).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "CREATE TABLE t(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    ASSERT_NE(unix, nullptr);
    ASSERT_EQ(unix->xSetSystemCall(unix, "close", reinterpret_cast<sqlite3_syscall_ptr>(&heldClose)), SQLITE_OK);
    // Past this bound only when the other file's lock waits for the close.
    arm(0, "/w.db-journal", std::chrono::seconds(10), false);
    int began = SQLITE_ERROR;
    std::thread otherThread = lockDuringClose(other, "BEGIN IMMEDIATE", began);
    EXPECT_EQ(sqlite3_exec(writer, "INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr), SQLITE_OK);
    otherThread.join();
    unix->xSetSystemCall(unix, "close", nullptr);

    EXPECT_TRUE(g_hook.closing);
    EXPECT_EQ(began, SQLITE_OK);
    EXPECT_TRUE(g_hook.lockedInClose) << "the other file's lock waited for the journal's close";
    EXPECT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    sqlite3_close(writer);
}

} // namespace
