#include "maintenance/OptnDbArchiveMove.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/TransactionGuard.h"
#include "maintenance/OptnDbDelete.h"
#include "maintenance/OptnDbImportExport.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
const char* const kOptnDbArchiveMoveUnit = "OptnDbArchiveMove";

// A new archive file is written under this name until its move is committed: hidden, and not named as a database.
const QString kUnfinishedPrefix = QStringLiteral(".");
const QString kUnfinishedSuffix = QStringLiteral(".partial");

// The journal modes in which a transaction over the main and an attached file commits atomically (through the
// super-journal); WAL, MEMORY and OFF do not.
bool atomicJournalMode(const QString& mode)
{
    const QString lower = mode.toLower();
    return lower == QLatin1String("delete") || lower == QLatin1String("truncate") || lower == QLatin1String("persist");
}

// The page cache of each file while the move runs, in KiB: the copy fills the archive's indexes and the deletion
// thins the results database's, and a cache of SQLite's default size spills and rereads their pages.
const int kMoveCacheKiB = 65536;

QString journalMode(QSqlDatabase& db, const QString& schema)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".journal_mode")) || !query.next()) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return QString();
    }
    return query.value(0).toString();
}
} // namespace

OptnDbArchiveMove::OptnDbArchiveMove(const QDateTime& keepDate, std::shared_ptr<std::atomic<bool>> stopFlag)
    : QObject(nullptr),
      m_keepDate(keepDate),
      m_pCopy(new OptnDbImportExport),
      m_pDelete(new OptnDbDelete),
      m_pStopRequested(stopFlag ? std::move(stopFlag) : std::make_shared<std::atomic<bool>>(false))
{
    m_pCopy->setParent(this);
    m_pDelete->setParent(this);
    m_pDelete->setLimitDate(keepDate);
    connect(m_pCopy, &OptnDbImportExport::sg_nbDataCountChange, this, &OptnDbArchiveMove::sg_nbDataCountChange,
            Qt::DirectConnection);
    connect(m_pCopy, &OptnDbImportExport::sg_nbDataChange, this, &OptnDbArchiveMove::sg_nbDataChange,
            Qt::DirectConnection);
    connect(m_pCopy, &OptnDbImportExport::sg_nbDataChange, this, &OptnDbArchiveMove::forwardStop, Qt::DirectConnection);
}

OptnDbArchiveMove::~OptnDbArchiveMove()
{
    APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("OptnDbArchiveMove"));
}

const QString& OptnDbArchiveMove::archiveSchema()
{
    static const QString schema = QStringLiteral("archive");
    return schema;
}

void OptnDbArchiveMove::onStopRequest()
{
    *m_pStopRequested = true;
}

void OptnDbArchiveMove::forwardStop()
{
    if (*m_pStopRequested || QThread::currentThread()->isInterruptionRequested())
        m_pCopy->onStopRequest();
}

bool OptnDbArchiveMove::stopSeen() const
{
    return *m_pStopRequested || m_pCopy->overwriteStatus() == OVERWRITE_CANCEL
           || QThread::currentThread()->isInterruptionRequested();
}

void OptnDbArchiveMove::onArchiveController(ListInt p_ctrlList, QString sDBFileName)
{
    const bool success = moveOldResults(p_ctrlList, sDBFileName);
    emit controllerExportTerminated(m_bStopped ? OVERWRITE_CANCEL : OVERWRITE_YES_TO_ALL, success);
    // The thread ends with the move, also when nobody is left to quit it (the application quitting).
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread())
        QThread::currentThread()->quit();
}

QString OptnDbArchiveMove::unfinishedName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.absolutePath() + QLatin1Char('/') + kUnfinishedPrefix + info.fileName() + kUnfinishedSuffix;
}

OptnDbArchiveMove::FinishedArchives OptnDbArchiveMove::finishUnfinishedArchives(const QString& folder)
{
    FinishedArchives finished;
    const QStringList names = QDir(folder).entryList({kUnfinishedPrefix + QStringLiteral("*") + kUnfinishedSuffix},
                                                     QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString file = folder + QLatin1Char('/') + name;
        const QString archive = folder + QLatin1Char('/')
                                + name.mid(kUnfinishedPrefix.size()).chopped(kUnfinishedSuffix.size());
        int results = -1;
        // A name of this thread's own: a move's thread and the start-up may each finish a folder.
        const QString connection
            = QStringLiteral("ArchiveUnfinished-%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
        // What the killed move left in the journals is rolled back first, and no journal is left beside the file.
        GenericDataBase::recoverJournal(file);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            if (db.open()) {
                // The write lock first: a move still writing the file holds it (the file is left alone), and taking
                // it rolls back what a move that died left uncommitted. A move that died after its commit left the
                // file whole.
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table")) && query.next())
                        results = query.value(0).toInt();
                    query.finish();
                    query.exec(QStringLiteral("ROLLBACK"));
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        if (results < 0) {
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Unfinished archive left as it is (in use?) ") + file);
        } else if (results == 0) {
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Unfinished archive removed ") + file);
            removeUnfinished(file);
            finished.removed << archive;
        } else if (!QFileInfo::exists(archive) && QFile::rename(file, archive)) {
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive completed under its name ") + archive);
            finished.completed << archive;
        } else {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't rename the archive ") + file);
            finished.notRenamed << file;
        }
    }
    return finished;
}

void OptnDbArchiveMove::removeUnfinished(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

bool OptnDbArchiveMove::createArchiveFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString folder = info.absolutePath();
    // Only the default folder is made; another one must exist.
    if (folder == QDir::cleanPath(ParamOptnDbArchive::defaultArchiveDirectory()) && !QDir(folder).exists()) {
        APP_WARNING(kOptnDbArchiveMoveUnit, folder + QStringLiteral(" does not exist"));
        if (!QDir().mkpath(folder))
            APP_CRITICAL(kOptnDbArchiveMoveUnit, folder + QStringLiteral(" can not be created"));
    }
    const QString partial = unfinishedName(fileName);
    removeUnfinished(partial);
    if (!QFile::copy(Datas::templateDataBasePath(), partial)) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't create archive ") + fileName);
        return false;
    }
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!Datas::setDbType(partial, TYPE_DATABASE_ARCHIVE)) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't create archive ") + fileName);
        removeUnfinished(partial);
        return false;
    }
    return true;
}

bool OptnDbArchiveMove::attachArchive(QSqlDatabase& db, const QString& fileName)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("ATTACH DATABASE :file AS ") + archiveSchema());
    query.bindValue(QStringLiteral(":file"), fileName);
    if (!query.exec()) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    QString mode = journalMode(db, archiveSchema());
    if (!atomicJournalMode(mode)) {
        // An archive file in WAL mode goes back to the rollback journal; nothing else uses it.
        QSqlQuery change(db);
        if (change.exec(QStringLiteral("PRAGMA ") + archiveSchema() + QStringLiteral(".journal_mode=DELETE"))
            && change.next())
            mode = change.value(0).toString();
    }
    if (!atomicJournalMode(mode)) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Archive journal mode ") + mode
                                                 + QStringLiteral(" can not be changed: ") + fileName);
        query.exec(QStringLiteral("DETACH DATABASE ") + archiveSchema());
        return false;
    }
    return true;
}

bool OptnDbArchiveMove::moveOldResults(const QList<int>& controllers, const QString& fileName)
{
    m_bStopped = false;
    if (stopSeen()) {
        m_bStopped = true;
        return false;
    }
    Datas* datas = Datas::getInstance();
    QSqlDatabase* db = datas->getDataBase();
    if (db == nullptr || !db->isOpen()) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("No results database"));
        return false;
    }
    const QString mainMode = journalMode(*db, QStringLiteral("main"));
    if (!atomicJournalMode(mainMode)) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Results database in journal mode ") + mainMode
                                                 + QStringLiteral(": an archive would not be atomic, refused"));
        return false;
    }

    // What an earlier move left unfinished in the folder is finished first (its name is free again for this one).
    finishUnfinishedArchives(QFileInfo(fileName).absolutePath());
    bool created = false;
    // The file written: the archive itself, or a new one under its unfinished name until the move is committed.
    QString written = fileName;
    if (QFileInfo::exists(fileName)) {
        // An existing file is appended to only when it is an archive holding no triggers or views of its own.
        if (Datas::getDbTypeFromFile(fileName) != TYPE_DATABASE_ARCHIVE || !Datas::holdsOnlyOwnObjects(fileName)) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Not an archive database : ") + fileName);
            return false;
        }
    } else {
        if (!createArchiveFile(fileName))
            return false;
        created = true;
        written = unfinishedName(fileName);
    }
    if (!attachArchive(*db, written)) {
        if (created)
            removeUnfinished(written);
        return false;
    }

    QSqlQuery pragma(*db);
    const QVariant mainCache = pragma.exec(QStringLiteral("PRAGMA main.cache_size")) && pragma.next() ? pragma.value(0)
                                                                                                      : QVariant();
    for (const QString& schema : {QStringLiteral("main"), archiveSchema()})
        pragma.exec(QStringLiteral("PRAGMA %1.cache_size=-%2").arg(schema).arg(kMoveCacheKiB));
    pragma.finish();

    bool ok = false;
    {
        // Ends before the archive is detached, which cannot happen inside a transaction.
        TransactionGuard transaction(
            *db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ")));
        ok = transaction.began();
        if (ok && !stopSeen())
            ok = m_pCopy->copyAttached(*db, archiveSchema(), controllers, m_keepDate);
        if (ok && !stopSeen())
            ok = m_pDelete->deleteOldResults(controllers);
        m_bStopped = stopSeen();
        if (ok && !m_bStopped)
            ok = transaction.commit();
        if (!ok || m_bStopped) {
            if (m_bStopped)
                APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive stopped - Rollback"));
            else
                APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Error during archive - Rollback"));
            ok = false;
        }
    }
    if (mainCache.isValid())
        pragma.exec(QStringLiteral("PRAGMA main.cache_size=%1").arg(mainCache.toInt()));
    QSqlQuery detach(*db);
    if (!detach.exec(QStringLiteral("DETACH DATABASE ") + archiveSchema()))
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + detach.lastError().text());
    if (created && !ok) {
        removeUnfinished(written);
    } else if (created && !QFile::rename(written, fileName)) {
        // The results are in the file already (and no longer in the results database): the next archive or start
        // gives it its name.
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't rename the archive ") + written);
        ok = false;
    }
    return ok;
}

#include "moc_OptnDbArchiveMove.cpp"
