// The watch of a thread's reads, on a real file: what it tells while the thread reads, from its own thread, only
// the watched thread's reads, and nothing once stopped.
#include "utils/ThreadReadWatch.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

QString fileOf(const QTemporaryDir& folder, int bytes)
{
    const QString name = folder.filePath(QStringLiteral("read.bin"));
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(bytes, 'r'));
    return name;
}

// Reads the whole file once with pread, a page at a time; the bytes read.
qint64 readOnce(int fd, int bytes)
{
    char page[4096];
    qint64 read = 0;
    for (off_t at = 0; at < bytes; at += sizeof page) {
        const ssize_t n = ::pread(fd, page, sizeof page, at);
        if (n <= 0)
            break;
        read += n;
    }
    return read;
}

} // namespace

TEST(ThreadReadWatch, TellsFromItsOwnThreadTheGrowingBytesTheWatchedThreadReadsAndNothingOnceStopped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int size = 1 << 20;
    const QString name = fileOf(folder, size);
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The kernel keeps the count here.
    ASSERT_GE(ThreadReadWatch(1, nullptr).stop(), 0);

    std::atomic<int> calls{0};
    std::atomic<qint64> last{0};
    std::atomic<bool> shrank{false};
    std::atomic<bool> onTheWatchedThread{false};
    const std::thread::id watched = std::this_thread::get_id();
    qint64 read = 0;
    qint64 told = 0;
    {
        ThreadReadWatch watch(1, [&](qint64 bytes) {
            if (bytes <= last)
                shrank = true;
            if (std::this_thread::get_id() == watched)
                onTheWatchedThread = true;
            last = bytes;
            ++calls;
        });
        // Reads until the watch has told three growing figures: the test waits on what the watch tells, not on a
        // time (the deadline only keeps a broken watch from hanging the run).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (calls < 3 && std::chrono::steady_clock::now() < deadline)
            read += readOnce(fd, size);
        told = watch.stop();
        const int callsAtStop = calls;
        read += readOnce(fd, size);
        EXPECT_EQ(calls, callsAtStop);
        EXPECT_EQ(watch.stop(), told);
    }
    ::close(fd);
    EXPECT_GE(calls, 3);
    EXPECT_FALSE(shrank);
    EXPECT_FALSE(onTheWatchedThread);
    EXPECT_GE(told, read - size);
    EXPECT_GE(told, last.load());
    EXPECT_LT(told, read + 64 * 1024);
}

TEST(ThreadReadWatch, AnotherThreadsReadsAreNotTheWatchedThreads)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int size = 1 << 20;
    const QString name = fileOf(folder, size);
    std::atomic<int> calls{0};
    ThreadReadWatch watch(1, [&](qint64) { ++calls; });
    std::thread other([&] {
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY);
        if (fd >= 0) {
            for (int i = 0; i < 4; ++i)
                readOnce(fd, size);
            ::close(fd);
        }
    });
    other.join();
    const qint64 told = watch.stop();
    EXPECT_GE(told, 0);
    EXPECT_LT(told, 64 * 1024);
}
