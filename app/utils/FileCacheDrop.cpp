/*
 * The path is resolved to a device and inode, the process's descriptors are searched for the same
 * pair, and the first match carries the advice to the system.
 */
#include "utils/FileCacheDrop.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

bool FileCacheDrop::drop(const QString& path, qint64 offset, qint64 length)
{
    // The same file, whatever name it was opened by: its device and inode.
    struct stat wanted {};
    if (::stat(QFile::encodeName(path).constData(), &wanted) != 0)
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int fd = entry.toInt(&number);
        struct stat open {};
        // A descriptor listed a moment ago may be closed by now; fstat then fails and the entry is
        // skipped.
        if (!number || ::fstat(fd, &open) != 0 || open.st_dev != wanted.st_dev || open.st_ino != wanted.st_ino)
            continue;
        // One descriptor is enough, as the cached pages belong to the file. posix_fadvise returns
        // the error number itself, so 0 is success.
        return offset >= 0 && length >= 0
               && ::posix_fadvise(fd, off_t(offset), off_t(length), POSIX_FADV_DONTNEED) == 0;
    }
    return false;
}
