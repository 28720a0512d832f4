// A small disk of its own mounted over a folder (a tmpfs of a given size, as root), that a test fills to leave only
// so many bytes free and frees again, to meet a really full disk: SQLite's own refusals, not a stand-in. Where the
// machine cannot mount (not root, no tmpfs), mounted() is false with the reason, for GTEST_SKIP.
// Not thread-safe: fill and free from one thread (the test's, or a timer of its event loop).
#pragma once

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace apptest {

class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 sizeBytes) : m_sFolder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(sizeBytes);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0)
            m_bMounted = true;
        else
            m_sReason = QStringLiteral("a tmpfs cannot be mounted here: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk()
    {
        free();
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_sFolder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_bMounted; }
    const QString& reason() const { return m_sReason; }
    qint64 freeBytes() const { return QStorageInfo(m_sFolder).bytesAvailable(); }

    // Takes the disk's room (beside what is taken already) but about leftBytes, at once (within 4 KiB when
    // leftBytes is 0, however the file system rounds); false when more is left.
    bool fill(qint64 leftBytes)
    {
        for (qint64 chunk = 64LL << 20; chunk >= 4096; chunk /= 4) {
            for (;;) {
                const qint64 room = freeBytes() - leftBytes;
                if (room < 4096 || !allocate(qMin(chunk, room)))
                    break;
            }
        }
        return freeBytes() - leftBytes < 4096;
    }
    // Gives back every room fill took.
    void free()
    {
        for (; m_iFillers > 0; --m_iFillers)
            QFile::remove(filler(m_iFillers));
    }

private:
    bool allocate(qint64 bytes)
    {
        const int fd = ::open(QFile::encodeName(filler(m_iFillers + 1)).constData(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        const bool taken = ::posix_fallocate(fd, 0, bytes) == 0;
        ::close(fd);
        if (taken)
            ++m_iFillers;
        else
            QFile::remove(filler(m_iFillers + 1));
        return taken;
    }
    QString filler(int index) const { return m_sFolder + QStringLiteral("/filler-%1").arg(index); }

    QString m_sFolder;
    QString m_sReason;
    bool m_bMounted = false;
    int m_iFillers = 0;
};

} // namespace apptest
