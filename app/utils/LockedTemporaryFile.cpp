#include "utils/LockedTemporaryFile.h"

#include "utils/AppLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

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

// Removes the leftover at path and what SQLite kept beside it (its lock taken over); the bytes it held, or -1 when
// a file could not be removed (logged).
qint64 removeLeftover(const QString& path)
{
    qint64 bytes = 0;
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

std::unique_ptr<QLockFile> LockedTemporaryFile::lockOfOpenFile(int descriptor)
{
#ifdef Q_OS_LINUX
    const QString open = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
    const QFileInfo file(open);
    // A file without a name (or one already removed) goes with its last descriptor.
    if (open.isEmpty() || open.endsWith(QLatin1String(" (deleted)")) || !file.exists()
        || !besideName().match(file.fileName()).hasMatch())
        return nullptr;
    std::unique_ptr<QLockFile> lock = lockOf(open);
    if (lock->tryLock(0))
        return lock;
    APP_WARNING(kLockedTemporaryFileUnit,
                QStringLiteral("no lock for ") + open + QStringLiteral(" : a run that ends unexpectedly leaves it"));
#else
    Q_UNUSED(descriptor)
#endif
    return nullptr;
}

std::unique_ptr<LockedTemporaryFile> LockedTemporaryFile::besidePath(const QString& path, QString& why)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    sweep(folder);
    for (int tries = 0; tries < kNameTries; ++tries) {
        const QString name = folder + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') + randomPart();
        // The lock first: the file never exists without it.
        std::unique_ptr<QLockFile> lock = lockOf(name);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue;
            why = QStringLiteral("cannot make a lock beside ") + path;
            return nullptr;
        }
        QFile file(name);
        // An empty file nothing else has open: its descriptor is closed at once.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            return std::unique_ptr<LockedTemporaryFile>(new LockedTemporaryFile(name, std::move(lock)));
        }
        if (!QFileInfo::exists(name)) {
            why = file.errorString();
            return nullptr;
        }
    }
    why = QStringLiteral("no free name beside ") + path;
    return nullptr;
}

LockedTemporaryFile::Swept LockedTemporaryFile::sweep(const QString& folder)
{
    Swept swept;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return swept;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QSet<QString> present(names.cbegin(), names.cend());
    const QRegularExpression hidden = temporaryName();
    const QRegularExpression beside = besideName();
    for (const QString& name : names) {
        if (!name.endsWith(kLockSuffix)) {
            // A file of this form without its lock is another program's, or an older run's that made none.
            if (hidden.match(name).hasMatch() && !present.contains(name + kLockSuffix))
                APP_DEBUG(kLockedTemporaryFileUnit,
                          QStringLiteral("left, no lock tells whether it is in use : ") + dir.filePath(name));
            continue;
        }
        const QString temporary = name.chopped(kLockSuffix.size());
        if (!beside.match(temporary).hasMatch())
            continue;
        const QString path = dir.filePath(temporary);
        const std::unique_ptr<QLockFile> lock = lockOf(path);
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
            ++swept.untold;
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
