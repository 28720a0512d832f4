#include "utils/LockedTemporaryFile.h"

#include "utils/AppLog.h"
#include "utils/UncleanedPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <vector>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
const char* const kLockedTemporaryFileUnit = "LockedTemporaryFile";
// Named for this program: another program's lock beside a file of the same form is never taken for one of these.
const QString kLockSuffix = QStringLiteral(".kelvo.lock");
// The random part of a name: six letters or digits, as the program's temporary files have always had.
const char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kRandomLength = 6;
// The names tried before the folder is taken for one where no such file can be made.
constexpr int kNameTries = 64;
// What SQLite may keep beside a database file, named after it.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

// A hidden temporary file's name, and one that an export writes beside its name (made by each caller: a thread
// matches with an object of its own).
QRegularExpression temporaryName()
{
    return QRegularExpression(QStringLiteral("^\\..+\\.[A-Za-z0-9]{%1}$").arg(kRandomLength));
}
QRegularExpression besideName()
{
    return QRegularExpression(QStringLiteral("^.+\\.[A-Za-z0-9]{%1}$").arg(kRandomLength));
}
// The start of a private folder's name, and the name.
const QString kFolderPrefix = QStringLiteral("temp-");
QRegularExpression folderName()
{
    return QRegularExpression(QStringLiteral("^%1[A-Za-z0-9]{%2}$").arg(kFolderPrefix).arg(kRandomLength));
}

QString randomPart()
{
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += QLatin1Char(kNameLetters[QRandomGenerator::global()->bounded(int(sizeof(kNameLetters) - 1))]);
    return part;
}

// The lock of a temporary file, never taken over on its age: only a dead holder's lock is stale.
std::unique_ptr<QLockFile> lockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(LockedTemporaryFile::lockFileOf(path));
    lock->setStaleLockTime(0);
    return lock;
}

// Why no lock can be made at path, as the file system tells it (a missing folder, a name too long): the lock's own
// error does not say. Its making is tried once more.
QString lockRefusal(const QString& path)
{
    QFile lock(path);
    if (lock.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        lock.close();
        lock.remove();
        return QStringLiteral("cannot make a lock at ") + path;
    }
    return lock.errorString();
}

// Holds lock to the process's end: never destroyed, so its file stays on the disk once the process is gone.
void keptToTheEnd(std::unique_ptr<QLockFile> lock)
{
    static QMutex mutex;
    static auto* const kept = new std::vector<std::unique_ptr<QLockFile>>();
    const QMutexLocker locker(&mutex);
    kept->push_back(std::move(lock));
}

// Removes the leftover at path and what SQLite kept beside it (its lock taken over); the bytes it held, or -1 when
// a file could not be removed (logged).
qint64 removeLeftover(const QString& path)
{
    qint64 bytes = 0;
    const QFileInfo leftoverInfo(path);
    if (leftoverInfo.isDir() && !leftoverInfo.isSymLink()) {
        QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            bytes += files.fileInfo().size();
        }
        if (!QDir(path).removeRecursively()) {
            APP_CRITICAL(kLockedTemporaryFileUnit, QStringLiteral("cannot remove the folder ") + path);
            return -1;
        }
        return bytes;
    }
    bool removed = true;
    for (const QString& file : {path, path + QLatin1String(kCompanions[0]), path + QLatin1String(kCompanions[1]),
                                path + QLatin1String(kCompanions[2])}) {
        const QFileInfo info(file);
        if (!info.exists())
            continue;
        bytes += info.size();
        QFile leftover(file);
        if (!leftover.remove()) {
            APP_CRITICAL(kLockedTemporaryFileUnit,
                         QStringLiteral("cannot remove ") + file + QStringLiteral(" : ") + leftover.errorString());
            removed = false;
        }
    }
    return removed ? bytes : -1;
}
} // namespace

LockedTemporaryFile::LockedTemporaryFile(const QString& fileName, std::unique_ptr<QLockFile> lock)
    : m_fileName(fileName), m_lock(std::move(lock))
{
}

LockedTemporaryFile::~LockedTemporaryFile()
{
    // The file goes before its lock: a file without a held lock is one that no run writes.
    if (m_autoRemove && QFileInfo::exists(m_fileName) && !QFile::remove(m_fileName))
        APP_CRITICAL(kLockedTemporaryFileUnit, QStringLiteral("cannot remove ") + m_fileName);
}

QString LockedTemporaryFile::lockFileOf(const QString& path)
{
    return path + kLockSuffix;
}

std::unique_ptr<QLockFile> LockedTemporaryFile::lockedBesideName(
    const QString& path, const std::function<Making(const QString&, QString&)>& make, QString& name, QString& why)
{
    return lockedName(path + QLatin1Char('.'), path, make, name, why);
}

std::unique_ptr<QLockFile> LockedTemporaryFile::lockedName(const QString& start, const QString& path,
                                                           const std::function<Making(const QString&, QString&)>& make,
                                                           QString& name, QString& why)
{
    for (int tries = 0; tries < kNameTries; ++tries) {
        const QString candidate = start + randomPart();
        // The lock first: the file never exists without it.
        std::unique_ptr<QLockFile> lock = lockOf(candidate);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue;
            why = lockRefusal(lockFileOf(candidate));
            return nullptr;
        }
        switch (make(candidate, why)) {
        case Making::MADE:
            name = candidate;
            return lock;
        case Making::TAKEN:
            continue;
        case Making::FAILED:
            return nullptr;
        }
    }
    why = QStringLiteral("no free name beside ") + path;
    return nullptr;
}

std::unique_ptr<QLockFile> LockedTemporaryFile::newFolderIn(const QString& parent, QString& folder, QString& why)
{
    sweep(parent);
    return lockedName(
        parent + QLatin1Char('/') + kFolderPrefix, parent,
        [](const QString& candidate, QString& failure) {
            if (QDir().mkdir(candidate)) {
                QFile::setPermissions(candidate, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                return Making::MADE;
            }
            if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
                return Making::TAKEN;
            failure = QStringLiteral("cannot make the folder ") + candidate;
            return Making::FAILED;
        },
        folder, why);
}

bool LockedTemporaryFile::removeFolder(const QString& folder, std::unique_ptr<QLockFile> lock)
{
    // The folder goes before its lock, as a file does.
    const bool removed = !QFileInfo::exists(folder) || QDir(folder).removeRecursively();
    if (removed) {
        lock.reset();
        return true;
    }
    // The lock stays held to the process's end, and its file on the disk after it: a dead run's lock, which has the
    // next sweep of the folder's parent remove the folder. Let go now, it would leave a folder that no sweep takes.
    APP_CRITICAL(kLockedTemporaryFileUnit,
                 QStringLiteral("cannot remove the folder %1; its lock %2 stays until the program ends")
                     .arg(folder, lockFileOf(folder)));
    if (lock)
        keptToTheEnd(std::move(lock));
    return false;
}

std::unique_ptr<QLockFile> LockedTemporaryFile::openBesideName(QFile& file, const QString& path,
                                                               QIODevice::OpenMode mode, QString& why)
{
    QString name;
    return lockedBesideName(
        path,
        [&file, mode](const QString& candidate, QString& failure) {
            file.setFileName(candidate);
            // QFile's own open: a subclass's may be the caller.
            if (file.QFile::open(mode | QIODevice::NewOnly))
                return Making::MADE;
            if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
                return Making::TAKEN;
            failure = file.errorString();
            return Making::FAILED;
        },
        name, why);
}

bool LockedTemporaryFile::openUnnamedBeside(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
#if defined(Q_OS_LINUX) && defined(O_TMPFILE)
    const QByteArray folder = QFile::encodeName(UncleanedPath::folder(path));
    const int access = (mode & QIODevice::ReadOnly) != 0 ? O_RDWR : O_WRONLY;
    const int descriptor = ::open(folder.constData(), O_TMPFILE | access | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    if (file.open(descriptor, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
#else
    Q_UNUSED(file)
    Q_UNUSED(path)
    Q_UNUSED(mode)
#endif
    return false;
}

std::unique_ptr<LockedTemporaryFile> LockedTemporaryFile::besidePath(const QString& path, QString& why)
{
    // In the folder the system resolves path's to (a ".." after a link is the system's to resolve), as the file
    // whose name it takes at the end.
    const QString folder = UncleanedPath::folder(path);
    sweep(folder);
    QString name;
    std::unique_ptr<QLockFile> lock = lockedBesideName(
        UncleanedPath::beside(path, QStringLiteral("."), QString()),
        [](const QString& candidate, QString& failure) {
            QFile file(candidate);
            // An empty file nothing else has open: its descriptor is closed at once.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                file.close();
                file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                return Making::MADE;
            }
            if (QFileInfo::exists(candidate))
                return Making::TAKEN;
            failure = file.errorString();
            return Making::FAILED;
        },
        name, why);
    if (!lock)
        return nullptr;
    return std::unique_ptr<LockedTemporaryFile>(new LockedTemporaryFile(name, std::move(lock)));
}

LockedTemporaryFile::Swept LockedTemporaryFile::sweep(const QString& folder)
{
    Swept swept;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return swept;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QSet<QString> present(names.cbegin(), names.cend());
    const QRegularExpression hidden = temporaryName();
    const QRegularExpression beside = besideName();
    const QRegularExpression privateFolder = folderName();
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!privateFolder.match(name).hasMatch())
            continue;
        present.insert(name);
        // Such a folder without its lock is an older run's, which made none.
        if (!present.contains(name + kLockSuffix))
            APP_DEBUG(kLockedTemporaryFileUnit,
                      QStringLiteral("left, no lock tells whether it is in use : ") + dir.filePath(name));
    }
    for (const QString& name : names) {
        if (!name.endsWith(kLockSuffix)) {
            // A file of this form without its lock is another program's, or an older run's that made none.
            if (hidden.match(name).hasMatch() && !present.contains(name + kLockSuffix))
                APP_DEBUG(kLockedTemporaryFileUnit,
                          QStringLiteral("left, no lock tells whether it is in use : ") + dir.filePath(name));
            continue;
        }
        const QString temporary = name.chopped(kLockSuffix.size());
        if (!beside.match(temporary).hasMatch() && !privateFolder.match(temporary).hasMatch())
            continue;
        const QString path = dir.filePath(temporary);
        std::unique_ptr<QLockFile> lock = lockOf(path);
        if (!lock->tryLock(0)) {
            qint64 pid = 0;
            QString host;
            QString application;
            const bool read = lock->getLockInfo(&pid, &host, &application);
            if (lock->error() == QLockFile::LockFailedError && read
                && (host.isEmpty() || host == QSysInfo::machineHostName())) {
                APP_DEBUG(kLockedTemporaryFileUnit, QStringLiteral("in use by process %1 : ").arg(pid) + path);
                continue;
            }
            ++swept.untold;
            APP_WARNING(kLockedTemporaryFileUnit,
                        QStringLiteral("left, its lock cannot tell whether its run is over")
                            + (read ? QStringLiteral(" (process %1 on %2)").arg(pid).arg(host) : QString())
                            + QStringLiteral(" : ") + path);
            continue;
        }
        // The run that held the lock is dead: no one writes the file any more.
        const qint64 bytes = removeLeftover(path);
        if (bytes < 0) {
            // What stays keeps its lock on the disk, for a later run's sweep.
            ++swept.untold;
            keptToTheEnd(std::move(lock));
            continue;
        }
        if (present.contains(temporary)) {
            ++swept.removed;
            APP_WARNING(kLockedTemporaryFileUnit,
                        QStringLiteral("removed what a run that ended unexpectedly left (%1 bytes) : ").arg(bytes)
                            + path);
        }
        lock->unlock();
    }
    return swept;
}
