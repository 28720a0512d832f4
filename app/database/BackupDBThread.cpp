#include "database/BackupDBThread.h"

#include "database/DatabaseCopy.h"
#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "database/LockedRename.h"
#include "database/OpenDatabaseFiles.h"
#include "utils/AppLog.h"
#include "utils/LockedTemporaryFile.h"
#include "utils/UncleanedPath.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {
const char* const kBackupDBThreadUnit = "BackupDBThread";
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
        const OpenDatabaseFiles::Hold held(path);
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

sqlite3* BackupDBThread::openKeeper(const QString& source)
{
    sqlite3* connection = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(source).constData(), &connection, SQLITE_OPEN_READWRITE,
                                        nullptr)
                        == SQLITE_OK;
    if (opened) {
        sqlite3_busy_timeout(connection, HeldFileWait::kRetryBusyTimeoutMs);
        return connection;
    }
    APP_WARNING(kBackupDBThreadUnit, QStringLiteral("cannot open %1 beside its backup : %2")
                                         .arg(source, QString::fromUtf8(sqlite3_errmsg(connection))));
    sqlite3_close(connection);
    return nullptr;
}

int BackupDBThread::percentageOf(qint64 copied, qint64 total)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(qBound<qint64>(0, copied * 100 / total, 100));
}

bool BackupDBThread::copyDatabase(const QString& source, const QString& target)
{
    DatabaseCopy::Watch watch;
    watch.unit = kBackupDBThreadUnit;
    watch.shownTarget = m_sBackupPath;
    watch.stopped = [this] { return isInterruptionRequested(); };
    Progress progress(0);
    qint64 copied = 0; // the bytes of this pass copied so far
    watch.stepped = [&](const DatabaseCopy::Step& step) {
        // A copy begun again counts from its start again.
        if (step.begun) {
            copied = 0;
            progress = Progress(step.totalBytes);
        }
        if (progress.read(step.doneBytes - copied))
            emit sendPercentage(progress.percentage(), 100);
        copied = step.doneBytes;
        // The copy's end, its connection still open: the keeper reads the file (in WAL mode, it holds the log
        // from then on); the versions of a copy it could not read after are not known.
        if (step.ended && m_pKeeper
            && sqlite3_exec(m_pKeeper, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
            APP_WARNING(kBackupDBThreadUnit, QStringLiteral("cannot read %1 after its backup : %2")
                                                 .arg(source, QString::fromUtf8(sqlite3_errmsg(m_pKeeper))));
            m_copiedVersions.clear();
        }
        // The read that finds the end.
        if (step.ended && progress.read(0))
            emit sendPercentage(progress.percentage(), 100);
    };
    watch.held = [this](bool held) { emit sg_fileHeld(held); };
    // The purge deletes only from the file as it was copied.
    watch.versions = m_bPurge ? &m_copiedVersions : nullptr;
    return DatabaseCopy::copy(source, target, watch);
}

bool BackupDBThread::replaceTarget(const QString& copy, const QString& destination)
{
    if (QFileInfo(copy).size() > 0 && !integrityOk(copy))
        return false;
    if (QFileInfo::exists(destination))
        QFile::setPermissions(copy, QFile::permissions(destination));
    // The rename replaces the chosen file in one step, never under another program's write transaction on it, whose
    // journal would stay beside the copy.
    QString why;
    if (LockedRename::replacing(copy, destination, Datas::kHeldFileWaitMs, &why) != LockedRename::RENAMED) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     QStringLiteral("cannot replace ") + m_sBackupPath + QStringLiteral(" : ") + why);
        return false;
    }
    return true;
}

bool BackupDBThread::backup(const QString& source)
{
    // The loaded database, any other file the program holds open and the journal, log or shared-memory file beside
    // one (under any of their names) are never a backup's destination: the copy would replace a file that
    // connections have open, and the check of the chosen file before it would open one (the close of a descriptor of
    // a shared-memory file drops the locks that the connections in WAL mode hold in it).
    if (OpenDatabaseFiles::holds(m_sBackupPath) || OpenDatabaseFiles::names({source}, m_sBackupPath, true)) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     QStringLiteral("the backup file is a database the program has open or a file SQLite keeps beside "
                                    "one : ")
                         + m_sBackupPath);
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot open ") + source);
        return false;
    }
    // The copy goes to a temporary file beside the destination and replaces it only once it is whole and
    // checked: a copy that fails half-way leaves the file that was there as it was. Through a symbolic link, the
    // destination is the file the link leads to (the link stays), as a file opened for writing by its name is.
    const QString destination = UncleanedPath::throughLinks(m_sBackupPath);
    QString why;
    const std::unique_ptr<LockedTemporaryFile> out = DatabaseCopy::newFileBeside(destination, why);
    if (!out) {
        APP_CRITICAL(kBackupDBThreadUnit,
                     QStringLiteral("cannot write ") + m_sBackupPath + QStringLiteral(" : ") + why);
        return false;
    }
    // An empty file (and no log beside it) holds an empty database: its copy is an empty file, and tells no
    // percentage.
    const bool empty = QFileInfo(source).size() == 0 && QFileInfo(source + QStringLiteral("-wal")).size() == 0;
    const bool copied = empty || copyDatabase(source, out->fileName());
    if (!copied || !replaceTarget(out->fileName(), destination))
        return false;
    out->setAutoRemove(false);
    return true;
}

void BackupDBThread::run()
{
    m_bSucceeded = false;
    m_bPurgeFailed = false;
    m_copiedVersions.clear();
    APP_DEBUG(kBackupDBThreadUnit, QStringLiteral("BackupDBThread"));
    Datas* datas = Datas::getInstance();
    const QString source = datas->getDatabaseLocation();
    // With the purge, a connection of the thread's own, open from before the copy to the purge's end, reads the
    // file at the copy's end: in WAL mode it keeps the log from being dropped, and its index begun anew, by the close
    // of the last other connection (the copy's own among them), which would give a file committed into since the
    // copy the versions the copy read.
    OpenDatabaseFiles::Hold keeperHeld;
    if (m_bPurge && !source.isEmpty())
        keeperHeld = OpenDatabaseFiles::Hold(source);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> keeper(
        m_bPurge && !source.isEmpty() ? openKeeper(source) : nullptr, sqlite3_close);
    m_pKeeper = keeper.get();
    const auto forget = qScopeGuard([this] { m_pKeeper = nullptr; });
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
        const auto held = [this](bool waits) { emit sg_purgeFileHeld(waits); };
        // The purge deletes from the file just copied, on this thread's connection, held on that file from here to
        // the purge's end; another file loaded since the copy began has no backup and is not purged.
        HeldFileWait::Watch opening;
        opening.told = held;
        opening.stopped = [this] { return isInterruptionRequested(); };
        HeldFileWait::watchOpening(opening, [datas] { datas->holdThreadConnection(); });
        const auto release = qScopeGuard([datas] { datas->releaseThreadConnection(); });
        QSqlDatabase* connection = datas->getDataBase();
        const bool copied = connection && QFileInfo(connection->databaseName()) == QFileInfo(source);
        if (!copied)
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("not purged, another file was loaded after the backup "
                                                             "of ")
                                                  + source);
        // A result committed since the copy's last step is in no backup: the purge refuses a file that changed
        // since (versions that could not be told refuse it too), nothing deleted, and the failure is told.
        const bool known = keeper && !m_copiedVersions.isEmpty();
        if (copied && !known)
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("not purged, which commit of %1 the backup holds is not "
                                                             "known")
                                                  .arg(source));
        if (copied && known && datas->deleteAllResults(true, deleting, held, &m_copiedVersions)) {
            emit databasePurged();
        } else {
            m_bPurgeFailed = true;
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("purge failed : ") + source);
            emit sg_purgeFailed();
        }
    }
}

#include "moc_BackupDBThread.cpp"
