#include "database/BackupDBThread.h"

#include "database/Datas.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {
const char* const kBackupDBThreadUnit = "BackupDBThread";
// How often the read of the file is retried when a commit came between the WAL checkpoint and the read.
constexpr int kCheckpointAttempts = 3;

std::atomic<int> s_checkConnections{0};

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

// Writes what the file holds to the disk.
bool syncToDisk(QFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Renames from over to, replacing to in one step.
bool replaceFile(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// Whether the write-ahead log of the database at source holds nothing.
bool walEmpty(const QString& source)
{
    const QFileInfo wal(source + QStringLiteral("-wal"));
    return !wal.exists() || wal.size() == 0;
}
} // namespace

int BackupDBThread::percentageOf(qint64 copied, qint64 total)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(qBound<qint64>(0, copied * 100 / total, 100));
}

bool BackupDBThread::copyFile(const QString& source, QTemporaryFile& out)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     QStringLiteral("cannot read ") + source + QStringLiteral(" : ") + in.errorString());
        return false;
    }
    if (!out.open()) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     QStringLiteral("cannot write ") + m_sBackupPath + QStringLiteral(" : ") + out.errorString());
        return false;
    }
    const qint64 total = in.size();
    std::vector<char> buffer(static_cast<size_t>(kChunkBytes));
    Progress progress(total);
    for (;;) {
        if (isInterruptionRequested()) {
            APP_WARNING(kBackupDBThreadUnit, QStringLiteral("backup stopped : ") + m_sBackupPath);
            return false;
        }
        const qint64 count = in.read(buffer.data(), kChunkBytes);
        if (count < 0) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("read failed : ") + in.errorString());
            return false;
        }
        if (count > 0 && out.write(buffer.data(), count) != count) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("write failed : ") + out.errorString());
            return false;
        }
        if (progress.read(count))
            emit sendPercentage(progress.percentage(), 100);
        if (count == 0)
            break;
    }
    if (progress.copied() != total) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("copied %1 bytes of %2").arg(progress.copied()).arg(total));
        return false;
    }
    if (!out.flush()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("write failed : ") + out.errorString());
        return false;
    }
    if (!syncToDisk(out)) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot write ") + m_sBackupPath);
        return false;
    }
    out.close();
    return true;
}

bool BackupDBThread::replaceTarget(QTemporaryFile& out, qint64 size)
{
    if (size > 0 && !integrityOk(out.fileName()))
        return false;
    if (QFileInfo::exists(m_sBackupPath))
        QFile::setPermissions(out.fileName(), QFile::permissions(m_sBackupPath));
    // The rename replaces the chosen file in one step.
    if (!replaceFile(out.fileName(), m_sBackupPath)) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot replace ") + m_sBackupPath);
        return false;
    }
    out.setAutoRemove(false);
    return true;
}

bool BackupDBThread::checkpointed(const QString& source)
{
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    // The pages the log holds go into the file, and the log is emptied: the copy of the file is then the whole
    // database. A reader or writer of another connection that stays past the busy time-out leaves it incomplete.
    if (!query || !query->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !query->next()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error : ")
                                              + (query ? query->lastError().text() : QStringLiteral("no connection")));
        return false;
    }
    const int busy = query->value(0).toInt();
    query->finish();
    if (busy != 0) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("WAL checkpoint incomplete : ") + source);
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
    Datas* datas = Datas::getInstance();
    QSqlDatabase* db = datas->getDataBase();
    std::unique_ptr<QSqlQuery> query(datas->createQuery(false));
    if (!db || !query || !db->isOpen()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot open ") + source);
        return false;
    }
    const bool wal = datas->getJournalMode() == SQLITE_JOURNAL_MODE_WAL;
    std::optional<TransactionGuard> read;
    for (int attempt = 1;; ++attempt) {
        if (wal && !checkpointed(source))
            return false;
        read.emplace(*db, TRANSACTION_LOG(Loggable::CRITICAL, kBackupDBThreadUnit, QStringLiteral("SQL Error : ")));
        if (!read->began())
            return false;
        // A read inside the transaction takes the shared lock that keeps the file still during the copy (in WAL
        // mode: that keeps any checkpoint from writing into it).
        if (!query->exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error : ") + query->lastError().text());
            return false;
        }
        query->finish();
        // In WAL mode the file holds the whole database only when nothing was committed into the log between
        // the checkpoint and the read.
        if (!wal || walEmpty(source))
            break;
        read.reset();
        if (attempt == kCheckpointAttempts) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("WAL checkpoint incomplete : ") + source);
            return false;
        }
    }
    // The copy goes to a temporary file beside the destination and replaces it only once it is whole and
    // checked: a copy that fails half-way leaves the file that was there as it was.
    const QFileInfo target(m_sBackupPath);
    QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const bool copied = copyFile(source, out);
    // The check of the copy runs after the read ended, so that writers wait for the copy only.
    read->commit();
    return copied && replaceTarget(out, QFileInfo(out.fileName()).size());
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
        // The wait dialog's bar goes on with the rows deleted out of those counted.
        const auto deleting = [this](int deleted, int total) {
            emit sendPercentage(std::min(deleted, total), std::max(total, 1));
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
