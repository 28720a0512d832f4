#include "maintenance/OptnDbArchiveLock.h"

#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace {
const char* const kOptnDbArchiveLockUnit = "OptnDbArchiveLock";

const QString kArchivingSuffix = QStringLiteral(".archiving");
// The most of the holder's text read back.
const int kHolderBytes = 512;

QString archiveHolderText()
{
    return QSysInfo::machineHostName() + QStringLiteral(", process ")
           + QString::number(QCoreApplication::applicationPid());
}
} // namespace

OptnDbArchiveLock::~OptnDbArchiveLock()
{
    unlock();
}

QString OptnDbArchiveLock::lockFileFor(const QString& resultsFile)
{
    const QFileInfo given(resultsFile);
    const QString real = given.canonicalFilePath();
    const QFileInfo info(real.isEmpty() ? given.absoluteFilePath() : real);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + kArchivingSuffix;
}

#ifdef Q_OS_UNIX

bool OptnDbArchiveLock::isLocked() const
{
    return m_iFd >= 0;
}

bool OptnDbArchiveLock::tryLock(const QString& resultsFile, const QString& archive)
{
    unlock();
    m_sHolder.clear();
    m_sLeftArchive.clear();
    const QByteArray path = QFile::encodeName(lockFileFor(resultsFile));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        APP_CRITICAL(kOptnDbArchiveLockUnit, QStringLiteral("Can't open the archive lock ") + QFile::decodeName(path)
                                                 + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // A lock of the open file, not of the process: another job of this process is refused as another program is.
#ifdef F_OFD_SETLK
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const bool locked = ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
#else
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#endif
    // "<holder>\n<archive file>\n", or nothing once let go.
    QByteArray text(kHolderBytes, '\0');
    const ssize_t read = ::pread(fd, text.data(), static_cast<size_t>(text.size()), 0);
    const QStringList lines = QString::fromUtf8(text.left(qMax<ssize_t>(0, read))).split(QLatin1Char('\n'));
    if (!locked) {
        m_sHolder = lines.value(0).trimmed();
        ::close(fd);
        return false;
    }
    m_sLeftArchive = lines.value(1).trimmed();
    m_iFd = fd;
    m_bLeaveText = false;
    writeText(archive);
    return true;
}

void OptnDbArchiveLock::writeText(const QString& archive)
{
    const QByteArray holder = archiveHolderText().toUtf8() + '\n' + archive.toUtf8() + '\n';
    if (::ftruncate(m_iFd, 0) != 0 || ::pwrite(m_iFd, holder.constData(), static_cast<size_t>(holder.size()), 0) < 0)
        APP_WARNING(kOptnDbArchiveLockUnit, QStringLiteral("Can't write the archive lock's holder"));
}

void OptnDbArchiveLock::leaveArchive(const QString& archive)
{
    if (m_iFd < 0)
        return;
    writeText(archive);
    m_bLeaveText = true;
}

void OptnDbArchiveLock::unlock()
{
    if (m_iFd < 0)
        return;
    // The holder's text goes first: a later refusal names no holder that has gone.
    if (!m_bLeaveText && ::ftruncate(m_iFd, 0) != 0)
        APP_WARNING(kOptnDbArchiveLockUnit, QStringLiteral("Can't empty the archive lock"));
    ::close(m_iFd);
    m_iFd = -1;
}

#else

bool OptnDbArchiveLock::isLocked() const
{
    return m_pLock && m_pLock->isLocked();
}

bool OptnDbArchiveLock::tryLock(const QString& resultsFile, const QString&)
{
    unlock();
    m_sHolder.clear();
    m_sLeftArchive.clear();
    m_pLock = std::make_unique<QLockFile>(lockFileFor(resultsFile));
    // A dead holder's lock is taken over.
    m_pLock->setStaleLockTime(0);
    if (m_pLock->tryLock(0))
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_pLock->getLockInfo(&pid, &host, &application))
        m_sHolder = host + QStringLiteral(", process ") + QString::number(pid);
    m_pLock.reset();
    return false;
}

void OptnDbArchiveLock::unlock()
{
    m_pLock.reset();
}

void OptnDbArchiveLock::leaveArchive(const QString&) {}

#endif
