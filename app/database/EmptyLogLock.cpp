#include "database/EmptyLogLock.h"

#include <QFile>
#include <QFileInfo>

#include "utils/AppLog.h"

#include <sqlite3.h>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

bool EmptyLogLock::logBeside(sqlite3* connection)
{
    // SQLite's own name of the log; an empty one is no log to it (its file system layer takes a file of no bytes
    // for none). Looked at by its name only: a descriptor of ours would be nothing SQLite has open.
    const char* log = sqlite3_filename_wal(sqlite3_db_filename(connection, "main"));
    return log && *log && QFileInfo(QFile::decodeName(log)).size() > 0;
}

#ifdef Q_OS_LINUX
namespace {
// Whether the connection reads its main file in WAL mode (inside a transaction: the mode it has read the file in).
bool inWalMode(sqlite3* connection)
{
    sqlite3_stmt* statement = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(connection, "PRAGMA main.journal_mode", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        wal = sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal") == 0;
    sqlite3_finalize(statement);
    return wal;
}

// This process's id as the table of locks tells it: the id in the namespace of the /proc it is read from, which a
// process of a pid namespace of its own that sees its parent's /proc (one started by unshare, some sandboxes) is not
// told by getpid(); its own locks then taken for another program's, every file in WAL mode held.
QByteArray selfInTable()
{
    char name[32];
    const ssize_t length = ::readlink("/proc/self", name, sizeof name);
    if (length > 0 && static_cast<size_t>(length) < sizeof name)
        return QByteArray(name, static_cast<int>(length));
    return QByteArray::number(static_cast<qlonglong>(::getpid()));
}
} // namespace
#endif

#ifdef Q_OS_LINUX
namespace {
// Whether a process holds a POSIX lock of the file that info tells (a process other than this one with othersOnly),
// read from the kernel's table of locks, each line "<n>: POSIX ADVISORY READ <pid> <major>:<minor>:<inode> <start>
// <end>" (a lock waited for after "->"), the device's numbers in hexadecimal; false where it cannot be told.
bool lockedInTable(const struct stat& info, bool othersOnly)
{
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly)) {
        // Without the table no other program is seen: a move goes on as it would in rollback mode, told.
        APP_WARNING("EmptyLogLock", QStringLiteral("the kernel's table of locks cannot be read (") + table.errorString()
                                        + QStringLiteral("): programs that have a file open are not seen"));
        return false;
    }
    const QByteArray id = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':'
                          + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
                          + QByteArray::number(static_cast<qulonglong>(info.st_ino));
    const QByteArray self = othersOnly ? selfInTable() : QByteArray();
    for (const QByteArray& line : table.readAll().split('\n')) {
        QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 1 && fields.at(1) == "->")
            fields.removeAt(1);
        if (fields.size() >= 6 && fields.at(1) == "POSIX" && fields.at(5) == id && fields.at(4) != self)
            return true;
    }
    return false;
}
} // namespace
#endif

bool EmptyLogLock::openElsewhere(sqlite3* connection)
{
#ifdef Q_OS_LINUX
    if (!connection || !inWalMode(connection))
        return false;
    // Every connection that has a file open in WAL mode holds the file's shared lock until it closes it.
    struct stat info;
    return ::stat(sqlite3_db_filename(connection, "main"), &info) == 0 && lockedInTable(info, true);
#else
    Q_UNUSED(connection)
    return false;
#endif
}

bool EmptyLogLock::lockedByAnyProcess(const QString& path)
{
#ifdef Q_OS_LINUX
    // Looked at by stat() only: a descriptor of ours opened and closed would drop this process's locks of the file.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && lockedInTable(info, false);
#else
    Q_UNUSED(path)
    return false;
#endif
}

QString EmptyLogLock::openElsewhereRefusal()
{
    return QStringLiteral("another program has the file open in WAL mode");
}

int EmptyLogLock::take(sqlite3* connection, QString* why, bool alone)
{
    const auto refused = [connection, why](int rc, const QString& what) {
        if (why)
            *why = what + QString::fromUtf8(sqlite3_errmsg(connection));
        return rc;
    };
    for (int tries = 0;; ++tries) {
        const int rc = sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return refused(rc, QString());
        const bool beside = logBeside(connection);
        if (!beside && alone && openElsewhere(connection)) {
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            if (why)
                *why = openElsewhereRefusal();
            return SQLITE_BUSY;
        }
        if (!beside)
            return SQLITE_OK;
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        if (tries == kTries) {
            if (why)
                *why = QStringLiteral("other connections keep committing into the file's log");
            return SQLITE_BUSY;
        }
        const int played = sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // Whatever kept the log from being emptied (a reader of an older commit all along the wait, most often), the
        // file cannot go under the lock.
        if (played != SQLITE_OK)
            return refused(SQLITE_BUSY, QStringLiteral("the file's log not played into it: "));
    }
}
