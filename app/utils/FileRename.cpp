/*
 * Each function asks the system for a plain rename, which fails across volumes instead of copying.
 * They differ in what happens to an existing target: toFreeName() refuses it, replacing()
 * overwrites it.
 */
#include "utils/FileRename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#endif

bool FileRename::toFreeName(const QString& from, const QString& to, QString* error)
{
#ifdef Q_OS_WIN
    // No MOVEFILE_COPY_ALLOWED: a move to another volume fails instead of copying.
    const bool renamed = MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                                     MOVEFILE_WRITE_THROUGH)
                         != 0;
    if (!renamed && error)
        *error = QStringLiteral("error %1").arg(GetLastError());
    return renamed;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // RENAME_NOREPLACE makes the test and the rename one step, so a file that another process
    // creates meanwhile is not overwritten.
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    // A file system that cannot refuse to replace: the name is looked at first.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // exists() follows a link and is false for a dangling one, which rename would replace;
        // isSymLink() catches it. Setting errno while result stays non-zero makes this refusal
        // report the same error as the system's own.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            errno = EEXIST;
        else
            result = std::rename(source.constData(), target.constData());
    }
    // Reads the errno of the last failed step, or the EEXIST set above.
    if (result != 0 && error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return result == 0;
#endif
}

bool FileRename::replacing(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // Without MOVEFILE_REPLACE_EXISTING the call would fail on an existing target;
    // MOVEFILE_WRITE_THROUGH makes it return only once the move is on the disk.
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    // When both names are already links to the same file, rename does nothing and returns 0, so
    // from is then still there.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}
