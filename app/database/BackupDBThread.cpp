#include "database/BackupDBThread.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "utils/AppLog.h"
#include "utils/FileRename.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {
const char* const kBackupDBThreadUnit = "BackupDBThread";
// The pages of the copy that stay in memory before they are written to it: the copy is written as it goes.
const char* const kCopyPragmas = "PRAGMA journal_mode = OFF; PRAGMA cache_size = 16";

std::atomic<int> s_checkConnections{0};

struct ConnectionClose {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionClose>;

// A connection of its own to the file at path; null (told) when it cannot be opened.
Connection openConnection(const QString& path, int flags, const QString& told)
{
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    Connection connection(handle);
    if (opened != SQLITE_OK) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     told + QStringLiteral(" : ")
                         + QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(opened)));
        connection.reset();
    }
    return connection;
}

// Whether the file at path is a whole database: PRAGMA integrity_check on a connection of its own. (Not opened
// read-only: a copy of a database in WAL mode is in WAL mode too, and a read-only connection would leave its log
// and index files behind; the last connection to close removes them.)
bool integrityOk(const QString& path)
{
    const QString name = QStringLiteral("BackupDBThread-check-%1").arg(++s_checkConnections);
    bool ok = false;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()) {
                const QString first = query.value(0).toString();
                ok = first == QLatin1String("ok") && !query.next();
                if (!ok)
                    failure = first;
            } else {
                failure = query.lastError().text();
            }
        } else {
            failure = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok)
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("the copy is not whole : ") + failure);
    return ok;
}
} // namespace

int BackupDBThread::percentageOf(qint64 copied, qint64 total)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(qBound<qint64>(0, copied * 100 / total, 100));
}

bool BackupDBThread::copyDatabase(const QString& source, const QString& target)
{
    // Read-write, so that a journal another program's crash left is rolled back as any reader does; nothing is
    // written through it.
    const Connection from = openConnection(source, SQLITE_OPEN_READWRITE, QStringLiteral("cannot read ") + source);
    if (!from)
        return false;
    const Connection to = openConnection(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                         QStringLiteral("cannot write ") + m_sBackupPath);
    if (!to)
        return false;
    // A copy that fails is thrown away: no journal is written for it.
    if (sqlite3_exec(to.get(), kCopyPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error : ") + QString::fromUtf8(sqlite3_errmsg(to.get())));
        return false;
    }
    // Another program's lock is looked at again after each short wait, up to the busy time-out in all.
    sqlite3_busy_timeout(from.get(), HeldFileWait::kRetryBusyTimeoutMs);
    const int busyTries = std::max(1, GenericDataBase::busyTimeoutMs() / HeldFileWait::kRetryBusyTimeoutMs);
    int refused = 0; // the tries in a row refused for another's lock
    // Whether a try that failed with rc is made again: refused for a lock, within the tries; told otherwise.
    const auto tryAgain = [&](int rc, const QString& error) {
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error : ") + error);
            return false;
        }
        if (++refused >= busyTries) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("the database stays locked : ") + source);
            return false;
        }
        if (refused == 1)
            APP_WARNING(kBackupDBThreadUnit, QStringLiteral("backup waits for a lock of ") + source);
        // SQLITE_LOCKED is no lock of the file: the busy time-out did not wait for it.
        if (rc == SQLITE_LOCKED)
            sqlite3_sleep(HeldFileWait::kRetryBusyTimeoutMs);
        return true;
    };
    int pageSize = 0;
    for (;;) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(from.get(), "PRAGMA page_size", -1, &statement, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW)
            pageSize = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        if (pageSize > 0)
            break;
        if (!tryAgain(rc, QString::fromUtf8(sqlite3_errmsg(from.get()))))
            return false;
    }
    refused = 0;
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error : ") + QString::fromUtf8(sqlite3_errmsg(to.get())));
        return false;
    }
    const int chunkPages = static_cast<int>(std::max<qint64>(1, kChunkBytes / pageSize));
    Progress progress(0);
    int passes = 0;
    int copied = 0; // the pages of this pass copied so far
    bool completed = false;
    bool failed = false;
    while (!completed && !failed) {
        if (isInterruptionRequested()) {
            APP_WARNING(kBackupDBThreadUnit, QStringLiteral("backup stopped : ") + m_sBackupPath);
            failed = true;
            break;
        }
        const bool chunked = passes < kChunkedPasses;
        const int rc = sqlite3_backup_step(backup, chunked ? chunkPages : -1);
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            // The step's code: neither connection's last error tells a failed write of the copy.
            failed = !tryAgain(rc, QString::fromUtf8(sqlite3_errstr(rc)));
            continue;
        }
        refused = 0;
        const int pages = sqlite3_backup_pagecount(backup);
        const int done = pages - sqlite3_backup_remaining(backup);
        // Each step of a pass copies pages past the ones before; a step that did not began the copy again, from
        // the first page, after another connection's commit.
        const bool begun = passes == 0 || done <= copied;
        if (begun) {
            if (passes > 0)
                APP_WARNING(kBackupDBThreadUnit, QStringLiteral("backup begun again after a commit into ") + source);
            ++passes;
            copied = 0;
            progress = Progress(qint64(pages) * pageSize);
        }
        if (progress.read(qint64(done - copied) * pageSize))
            emit sendPercentage(progress.percentage(), 100);
        copied = done;
        if (rc == SQLITE_DONE) {
            // The read that finds the end.
            if (progress.read(0))
                emit sendPercentage(progress.percentage(), 100);
            completed = true;
        }
    }
    const int finished = sqlite3_backup_finish(backup);
    if (completed && finished != SQLITE_OK) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error : ") + QString::fromUtf8(sqlite3_errstr(finished)));
        return false;
    }
    return completed;
}

bool BackupDBThread::replaceTarget(const QString& copy)
{
    if (QFileInfo(copy).size() > 0 && !integrityOk(copy))
        return false;
    if (QFileInfo::exists(m_sBackupPath))
        QFile::setPermissions(copy, QFile::permissions(m_sBackupPath));
    // The rename replaces the chosen file in one step.
    if (!FileRename::replacing(copy, m_sBackupPath)) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot replace ") + m_sBackupPath);
        return false;
    }
    return true;
}

bool BackupDBThread::backup(const QString& source)
{
    // The loaded database itself (under any of its names) is never a backup's destination: the copy would replace
    // the file that the connections have open.
    const QString canonicalTarget = QFileInfo(m_sBackupPath).canonicalFilePath();
    if (!canonicalTarget.isEmpty() && canonicalTarget == QFileInfo(source).canonicalFilePath()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("the backup file is the database : ") + m_sBackupPath);
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot open ") + source);
        return false;
    }
    // The copy goes to a temporary file beside the destination and replaces it only once it is whole and
    // checked: a copy that fails half-way leaves the file that was there as it was. Its descriptor is closed
    // before SQLite opens the file (the name stays the temporary file's, removed with it).
    const QFileInfo target(m_sBackupPath);
    QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     QStringLiteral("cannot write ") + m_sBackupPath + QStringLiteral(" : ") + out.errorString());
        return false;
    }
    out.close();
    // An empty file (and no log beside it) holds an empty database: its copy is an empty file, and tells no
    // percentage.
    const bool empty = QFileInfo(source).size() == 0 && QFileInfo(source + QStringLiteral("-wal")).size() == 0;
    const bool copied = empty || copyDatabase(source, out.fileName());
    if (!copied || !replaceTarget(out.fileName()))
        return false;
    out.setAutoRemove(false);
    return true;
}

void BackupDBThread::run()
{
    m_bSucceeded = false;
    m_bPurgeFailed = false;
    APP_DEBUG(kBackupDBThreadUnit, QStringLiteral("BackupDBThread"));
    Datas* datas = Datas::getInstance();
    const QString source = datas->getDatabaseLocation();
    if (m_sBackupPath.isEmpty() || source.isEmpty() || !backup(source)) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("backup failed : ") + m_sBackupPath);
        emit sg_backupFailed();
        return;
    }
    m_bSucceeded = true;
    // Only a completed backup is followed by the purge.
    if (m_bPurge) {
        // The wait dialog's bar goes on with the purge's share of the rows counted (those it counted before it
        // deletes them at once, or those deleted).
        const auto deleting = [this](int done, int total) {
            emit sendPercentage(std::min(done, total), std::max(total, 1));
        };
        if (datas->deleteAllResults(true, deleting)) {
            emit databasePurged();
        } else {
            m_bPurgeFailed = true;
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("purge failed : ") + source);
            emit sg_purgeFailed();
        }
    }
}

#include "moc_BackupDBThread.cpp"
