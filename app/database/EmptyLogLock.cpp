#include "database/EmptyLogLock.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

bool EmptyLogLock::logBeside(sqlite3* connection)
{
    // SQLite's own name of the log; an empty one is no log to it (its file system layer takes a file of no bytes
    // for none). Looked at by its name only: a descriptor of ours would be nothing SQLite has open.
    const char* log = sqlite3_filename_wal(sqlite3_db_filename(connection, "main"));
    return log && *log && QFileInfo(QFile::decodeName(log)).size() > 0;
}

int EmptyLogLock::take(sqlite3* connection, QString* why)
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
        if (!logBeside(connection))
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
