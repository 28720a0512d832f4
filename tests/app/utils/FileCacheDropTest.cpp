// The drop of a file's cached pages, on a real file: through a descriptor the process holds, and only then.
#include "utils/FileCacheDrop.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// The file's pages that the system holds in its cache (mapped only for the count, then unmapped: a mapped page
// is one the system does not drop).
int cachedPages(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const long page = ::sysconf(_SC_PAGESIZE);
    const size_t size = size_t(file.size());
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, file.handle(), 0);
    if (map == MAP_FAILED)
        return -1;
    std::vector<unsigned char> resident((size + page - 1) / page);
    int count = -1;
    if (::mincore(map, size, resident.data()) == 0) {
        count = 0;
        for (unsigned char r : resident)
            count += r & 1;
    }
    ::munmap(map, size);
    return count;
}

} // namespace

TEST(FileCacheDrop, DropsTheCachedPagesThroughADescriptorTheProcessHoldsAndOnlyThen)
{
    // A file in memory has no cache to drop: the tests' temporary folder may be one, the system's other one seldom.
    std::unique_ptr<QTemporaryDir> onDisk;
    for (const QString& place : {QDir::tempPath(), QStringLiteral("/var/tmp")}) {
        struct statfs disk {};
        if (::statfs(QFile::encodeName(place).constData(), &disk) == 0 && disk.f_type != TMPFS_MAGIC) {
            onDisk = std::make_unique<QTemporaryDir>(place + QStringLiteral("/cache-drop-XXXXXX"));
            break;
        }
    }
    if (!onDisk)
        GTEST_SKIP() << "no temporary folder on a disk";
    QTemporaryDir& folder = *onDisk;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("cached.db"));
    const int pages = 256;
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(pages * int(::sysconf(_SC_PAGESIZE)), 'c')),
                  qint64(pages) * ::sysconf(_SC_PAGESIZE));
        file.flush();
        // On disk: pages not yet written stay in the cache whatever is asked.
        ASSERT_EQ(::fsync(file.handle()), 0);
    }
    auto readWhole = [&] {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) && file.readAll().size() > 0;
    };
    ASSERT_TRUE(readWhole());
    ASSERT_GT(cachedPages(name), pages / 2);

    // Not open in the process: nothing is done (the file is not opened for it).
    EXPECT_FALSE(FileCacheDrop::drop(name));
    EXPECT_GT(cachedPages(name), pages / 2);
    EXPECT_FALSE(FileCacheDrop::drop(folder.filePath(QStringLiteral("none.db"))));

    // Open, under another name of the same file: dropped, and the file is as it was.
    const QString link = folder.filePath(QStringLiteral("link.db"));
    ASSERT_TRUE(QFile::link(name, link));
    QFile held(name);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    EXPECT_TRUE(FileCacheDrop::drop(link));
    EXPECT_LT(cachedPages(name), pages / 4);
    EXPECT_EQ(held.readAll(), QByteArray(pages * int(::sysconf(_SC_PAGESIZE)), 'c'));

    // A part of it: the first half goes, the second stays.
    ASSERT_GT(cachedPages(name), pages * 3 / 4);
    EXPECT_TRUE(FileCacheDrop::drop(name, 0, qint64(pages / 2) * ::sysconf(_SC_PAGESIZE)));
    const int left = cachedPages(name);
    EXPECT_GT(left, pages / 4);
    EXPECT_LT(left, pages * 3 / 4);
    EXPECT_FALSE(FileCacheDrop::drop(name, -1, 0));
}
