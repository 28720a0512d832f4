#include "widgets/ExportSaveFile.h"

#include "maintenance/ProgramDatabaseFiles.h"
#include "utils/AppLog.h"
#include "utils/FileRename.h"
#include "utils/LockedTemporaryFile.h"
#include "utils/UncleanedPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

const char* const kExportSaveFileUnit = "ExportSaveFile";
// Has the folder of path keep its new name on the disk. The file is in place whatever the folder's sync tells (it
// is read under its name from then on, and the file it replaced is gone): a failure is logged only.
void syncFolderOf(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path)
#else
    const QString folder = UncleanedPath::folder(path);
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0)
        APP_WARNING(kExportSaveFileUnit, QStringLiteral("cannot sync the folder %1 after putting %2 in place: %3")
                                             .arg(folder, path, QString::fromLocal8Bit(std::strerror(errno))));
    if (descriptor >= 0)
        ::close(descriptor);
#endif
}

} // namespace

ExportSaveFile::ExportSaveFile(const QString& name) : QFile(name), m_target(name) {}

ExportSaveFile::~ExportSaveFile()
{
    if (isOpen())
        throwAway();
}

QString ExportSaveFile::fileName() const
{
    return m_target;
}

bool ExportSaveFile::open(OpenMode mode)
{
    if (isOpen())
        return false;
    if (heldByTheProgram(m_target)) {
        setErrorString(refusalText());
        return false;
    }
    if ((mode & (ReadOnly | Append)) != 0 || (mode & WriteOnly) == 0) {
        setErrorString(QStringLiteral("an export is only written from its start"));
        return false;
    }
    // Through a symbolic link, the file it leads to is written (and replaced), beside it: followed as the system
    // follows it, its text never cleaned (a ".." in it, or in the chosen name, after a link to a folder leads above
    // that link's target).
    m_final = UncleanedPath::throughLinks(m_target);
    const QFileInfo target(m_final);
    if (target.isDir() || (target.exists() && !target.isWritable())) {
        setErrorString(QStringLiteral("the existing file %1 cannot be written").arg(m_target));
        return false;
    }
    LockedTemporaryFile::sweep(UncleanedPath::folder(m_final));
    m_writeError = NoError;
    m_writeErrorString.clear();
    m_cancelled = false;
    m_written.clear();
    const OpenMode writing = mode & ~(Truncate | ExistingOnly | NewOnly);
    if (!LockedTemporaryFile::openUnnamedBeside(*this, m_final, writing)) {
        QString why;
        m_lock = LockedTemporaryFile::openBesideName(*this, m_final, writing, why);
        if (!m_lock) {
            setFileName(m_target);
            setErrorString(why);
            return false;
        }
        m_written = QFile::fileName();
    }
#ifndef Q_OS_WIN
    // The file that it replaces keeps its permissions; an export that cannot keep them is not written.
    struct stat existing {};
    if (::stat(QFile::encodeName(m_final).constData(), &existing) == 0
        && ::fchmod(handle(), existing.st_mode & 07777) != 0) {
        const QString why = QStringLiteral("cannot keep the permissions of %1: %2")
                                .arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
        APP_WARNING(kExportSaveFileUnit, why);
        throwAway();
        setErrorString(why);
        return false;
    }
#endif
    return true;
}

bool ExportSaveFile::nameUnnamed(QString& why)
{
#ifdef Q_OS_LINUX
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(handle());
    m_lock = LockedTemporaryFile::lockedBesideName(
        m_final,
        [&open](const QString& name, QString& failure) {
            if (::linkat(AT_FDCWD, open.constData(), AT_FDCWD, QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW)
                == 0)
                return LockedTemporaryFile::Making::MADE;
            if (errno == EEXIST)
                return LockedTemporaryFile::Making::TAKEN;
            failure = QString::fromLocal8Bit(std::strerror(errno));
            return LockedTemporaryFile::Making::FAILED;
        },
        m_written, why);
    return m_lock != nullptr;
#else
    why = QStringLiteral("no unnamed file");
    return false;
#endif
}

qint64 ExportSaveFile::writeData(const char* data, qint64 len)
{
    if (m_writeError != NoError)
        return -1;
    const qint64 written = QFile::writeData(data, len);
    keepWriteError();
    return written;
}

void ExportSaveFile::keepWriteError()
{
    if (m_writeError == NoError && error() != NoError) {
        m_writeError = error();
        m_writeErrorString = QFile::errorString();
    }
}

void ExportSaveFile::cancelWriting()
{
    if (isOpen())
        m_cancelled = true;
}

bool ExportSaveFile::commit()
{
    if (!isOpen()) {
        setErrorString(QStringLiteral("%1 is not open").arg(m_target));
        return false;
    }
    if (!flush())
        keepWriteError();
#ifndef Q_OS_WIN
    if (!m_cancelled && m_writeError == NoError && ::fsync(handle()) != 0) {
        m_writeError = WriteError;
        m_writeErrorString = QString::fromLocal8Bit(std::strerror(errno));
    }
#endif
    QString why;
    if (m_cancelled) {
        why = QStringLiteral("the writing was cancelled");
    } else if (m_writeError != NoError) {
        why = m_writeErrorString;
    } else if (m_written.isEmpty() && !nameUnnamed(why)) {
        APP_WARNING(kExportSaveFileUnit, QStringLiteral("cannot name the file written beside ") + m_target);
    } else {
        QFile::close();
        if (error() != NoError)
            why = QStringLiteral("cannot close the file written beside %1: %2").arg(m_target, QFile::errorString());
        else if (!FileRename::replacing(m_written, m_final))
            why = QStringLiteral("cannot put the file written in place of ") + m_target;
        else
            syncFolderOf(m_final);
    }
    if (!why.isEmpty()) {
        throwAway();
        setErrorString(why);
        return false;
    }
    // In place: the lock goes after the file has left its name.
    m_written.clear();
    m_lock.reset();
    setFileName(m_target);
    return true;
}

void ExportSaveFile::throwAway()
{
    if (isOpen())
        QFile::close();
    // The file goes before its lock: a file without a held lock is one that no run writes.
    if (!m_written.isEmpty() && !QFile::remove(m_written))
        APP_CRITICAL(kExportSaveFileUnit, QStringLiteral("cannot remove ") + m_written);
    m_written.clear();
    m_lock.reset();
    setFileName(m_target);
}

bool ExportSaveFile::heldByTheProgram(const QString& path)
{
    return ProgramDatabaseFiles::holds(path);
}

QString ExportSaveFile::refusalText()
{
    return QCoreApplication::translate("ExportSaveFile", "DCT_MOT_FILE_HELD_BY_THE_PROGRAM");
}
