#include "maintenance/OptnDbArchiveLock.h"

#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    m_sFailure.clear();
    // Every name of the results file (another path, a hard link) and every user meet in the lock of the file
    // itself; the file beside it holds the holder's text.
    if (!lockResultsFile(resultsFile))
        return false;
    const QByteArray path = QFile::encodeName(lockFileFor(resultsFile));
    // An existing lock file is opened without O_CREAT (a world-writable sticky folder refuses that on another
    // user's file); a new one is made writable by every user, whatever the umask, so that another user's archive
    // takes it too.
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            ::fchmod(fd, 0666);
        else if (errno == EEXIST)
            fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    }
    if (fd < 0) {
        m_sFailure = QStringLiteral("The archive lock %1 cannot be opened (%2); the folder and the file must be "
                                    "writable by the user who archives")
                         .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(errno)));
        APP_CRITICAL(kOptnDbArchiveLockUnit, m_sFailure);
        releaseResultsFile();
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
    const int lockError = errno;
    if (!locked && lockError != EAGAIN && lockError != EACCES && lockError != EWOULDBLOCK) {
        m_sFailure = QStringLiteral("The archive lock %1 cannot be taken (%2)")
                         .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(lockError)));
        APP_CRITICAL(kOptnDbArchiveLockUnit, m_sFailure);
        ::close(fd);
        releaseResultsFile();
        return false;
    }
    // "<holder>\n<archive file>\n", or nothing once let go.
    QByteArray text(kHolderBytes, '\0');
    const ssize_t read = ::pread(fd, text.data(), static_cast<size_t>(text.size()), 0);
    const QStringList lines = QString::fromUtf8(text.left(qMax<ssize_t>(0, read))).split(QLatin1Char('\n'));
    if (!locked) {
        m_sHolder = lines.value(0).trimmed();
        ::close(fd);
        releaseResultsFile();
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
    releaseResultsFile();
}

namespace {
// The descriptors of results files that locks of this process opened: not closed while the file may be open in
// SQLite, as a close would let go the locks SQLite holds on the file for this process; one that no lock uses
// serves the next lock of that file.
std::mutex s_resultsFilesMutex;
std::vector<std::pair<std::pair<unsigned long, unsigned long>, int>> s_idleResultsFiles;

// Whether a descriptor of this process other than fd is open on the file (device, inode): read from the process's
// table of descriptors, without opening the file.
bool openElsewhere(int fd, dev_t device, ino_t inode)
{
    DIR* table = ::opendir("/proc/self/fd");
    if (!table)
        return true;
    const int tableFd = ::dirfd(table);
    bool found = false;
    while (dirent* entry = ::readdir(table)) {
        char* end = nullptr;
        const long other = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || other == fd || other == tableFd)
            continue;
        struct stat info = {};
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        if (::stat(link.c_str(), &info) == 0 && info.st_dev == device && info.st_ino == inode) {
            found = true;
            break;
        }
    }
    ::closedir(table);
    return found;
}

// Closes the idle descriptors of results files that were deleted and that no other descriptor of this process
// holds: no SQLite connection has such a file open, and none can open it again, so no lock is lost; else each
// would keep a deleted file's space taken for as long as the process lives. Called with s_resultsFilesMutex held.
void closeGoneResultsFiles()
{
    for (auto it = s_idleResultsFiles.begin(); it != s_idleResultsFiles.end();) {
        struct stat info = {};
        if (::fstat(it->second, &info) == 0 && info.st_nlink == 0
            && !openElsewhere(it->second, info.st_dev, info.st_ino)) {
            ::close(it->second);
            it = s_idleResultsFiles.erase(it);
        } else {
            ++it;
        }
    }
}

// A byte far past those SQLite locks (from 1 GiB on): the archive's own.
const off_t kArchiveLockByte = off_t(1) << 62;

bool setArchiveByte(int fd, short type)
{
    struct flock byte = {};
    byte.l_type = type;
    byte.l_whence = SEEK_SET;
    byte.l_start = kArchiveLockByte;
    byte.l_len = 1;
#ifdef F_OFD_SETLK
    return ::fcntl(fd, F_OFD_SETLK, &byte) == 0;
#else
    return ::fcntl(fd, F_SETLK, &byte) == 0;
#endif
}
} // namespace

bool OptnDbArchiveLock::lockResultsFile(const QString& resultsFile)
{
    const QByteArray path = QFile::encodeName(resultsFile);
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0) {
        // A results file that is not there yet has no other name to meet on.
        if (errno == ENOENT)
            return true;
        m_sFailure = QStringLiteral("The results file %1 cannot be read (%2)")
                         .arg(resultsFile, QString::fromLocal8Bit(strerror(errno)));
        APP_CRITICAL(kOptnDbArchiveLockUnit, m_sFailure);
        return false;
    }
    const std::pair<unsigned long, unsigned long> key{static_cast<unsigned long>(info.st_dev),
                                                      static_cast<unsigned long>(info.st_ino)};
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(s_resultsFilesMutex);
        closeGoneResultsFiles();
        for (auto it = s_idleResultsFiles.begin(); it != s_idleResultsFiles.end(); ++it) {
            if (it->first == key) {
                fd = it->second;
                s_idleResultsFiles.erase(it);
                break;
            }
        }
    }
    if (fd < 0)
        fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        m_sFailure = QStringLiteral("The results file %1 cannot be written by this user (%2)")
                         .arg(resultsFile, QString::fromLocal8Bit(strerror(errno)));
        APP_CRITICAL(kOptnDbArchiveLockUnit, m_sFailure);
        return false;
    }
    m_resultsFileKey = key;
    m_iResultsFd = fd;
    if (setArchiveByte(fd, F_WRLCK))
        return true;
    const int error = errno;
    releaseResultsFile();
    if (error != EAGAIN && error != EACCES) {
        m_sFailure = QStringLiteral("The archive lock of %1 cannot be taken (%2)")
                         .arg(resultsFile, QString::fromLocal8Bit(strerror(error)));
        APP_CRITICAL(kOptnDbArchiveLockUnit, m_sFailure);
        return false;
    }
    // Held by another: its holder is read from the file beside it.
    const QByteArray beside = QFile::encodeName(lockFileFor(resultsFile));
    QByteArray text(kHolderBytes, '\0');
    const int besideFd = ::open(beside.constData(), O_RDONLY | O_CLOEXEC);
    if (besideFd >= 0) {
        const ssize_t read = ::pread(besideFd, text.data(), static_cast<size_t>(text.size()), 0);
        m_sHolder = QString::fromUtf8(text.left(qMax<ssize_t>(0, read))).section(QLatin1Char('\n'), 0, 0).trimmed();
        ::close(besideFd);
    }
    return false;
}

void OptnDbArchiveLock::releaseResultsFile()
{
    if (m_iResultsFd < 0)
        return;
    setArchiveByte(m_iResultsFd, F_UNLCK);
    std::lock_guard<std::mutex> lock(s_resultsFilesMutex);
    s_idleResultsFiles.emplace_back(m_resultsFileKey, m_iResultsFd);
    m_iResultsFd = -1;
    closeGoneResultsFiles();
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
