#include "maintenance/OptnDbArchiveMove.h"

#include "maintenance/OptnDbArchive.h"

#include "database/DatabaseCopy.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/LockedRename.h"
#include "database/OpenDatabaseFiles.h"
#include "database/TransactionGuard.h"
#include "maintenance/OptnDbArchive.h"
#include "maintenance/OptnDbArchiveIndexes.h"
#include "maintenance/OptnDbArchiveLock.h"
#include "maintenance/OptnDbArchiveMovedRows.h"
#include "maintenance/OptnDbArchivePace.h"
#include "maintenance/OptnDbArchiveRemoval.h"
#include "maintenance/OptnDbArchiveSlices.h"
#include "maintenance/OptnDbImportExport.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "utils/AppLog.h"
#include "utils/FreeDisk.h"
#include "utils/UncleanedPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const char* const kOptnDbArchiveMoveUnit = "OptnDbArchiveMove";

// A new archive file is written under this name until its move is committed: hidden, and not named as a database.
const QString kUnfinishedPrefix = QStringLiteral(".");
const QString kUnfinishedSuffix = QStringLiteral(".partial");
// Held by the move of an archive file from before its creation to its end: the in-use mark that another analyzer
// sharing the folder respects (a dead holder's lock is taken over).
const QString kLockSuffix = QStringLiteral(".lock");
// Beside the archive file while results may be in both files: it names the results file they come from.
const QString kMovingSuffix = QStringLiteral(".moving");

// The file that db has open, by SQLite's own full name of it: a ".." after a link to a folder in the connection's
// name leads above the link's target, which a cleaned path of that name misses. The name itself where SQLite tells
// none.
QString openedFile(const QSqlDatabase& db)
{
    sqlite3* handle = GenericDataBase::sqliteHandle(db);
    const char* name = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    return name && *name ? QString::fromUtf8(name) : db.databaseName();
}

// A name beside the archive, in the folder the system resolves the archive's name to: two programs that spell one
// folder differently (through a link and "..", or not) name one lock there.
QString besideName(const QString& fileName, const QString& suffix)
{
    return UncleanedPath::beside(fileName, kUnfinishedPrefix, suffix);
}

// The real path of the folder that holds path's last name, where the system resolves it (empty when it is not there).
QString resolvedFolder(const QString& path)
{
    return QFileInfo(UncleanedPath::folder(path)).canonicalFilePath();
}

// The folder on whose disk the archive is written: that of the file a link at the archive's name leads to (one the
// user moved to another disk, leaving a link in its place), where SQLite writes the file and its journal; the
// archive's own folder for a file still to be made there.
QString writtenFolder(const QString& fileName)
{
    return UncleanedPath::folder(QFileInfo::exists(fileName) ? UncleanedPath::throughLinks(fileName) : fileName);
}

// The name the system resolves path to: the real path of its folder and its last name, one for every spelling of the
// name, also of a file that is not there (an archive under its unfinished name); the absolute name when its folder is
// not there either.
QString resolvedName(const QString& path)
{
    const QString folder = resolvedFolder(path);
    return folder.isEmpty() ? UncleanedPath::absolute(path) : QDir(folder).filePath(QFileInfo(path).fileName());
}

// What tells a results file from another one under the same name (one that the start-up's update made, a copy put
// in its place): its inode and its time of birth, where the system knows them.
QString fileIdentity(const QString& file)
{
    qulonglong inode = 0;
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) == 0)
        inode = static_cast<qulonglong>(info.st_ino);
#endif
    const QDateTime birth = QFileInfo(file).birthTime();
    return QString::number(inode) + QLatin1Char(' ')
           + (birth.isValid() ? QString::number(birth.toMSecsSinceEpoch()) : QStringLiteral("-"));
}

// Whether the identity a marker holds is the file's now: each part known to both is the same (a marker of an
// earlier version holds none).
bool sameIdentity(const QString& marked, const QString& now)
{
    if (marked.isEmpty())
        return true;
    const QStringList a = marked.split(QLatin1Char(' '));
    const QStringList b = now.split(QLatin1Char(' '));
    if (a.size() != 2 || b.size() != 2)
        return false;
    for (int part = 0; part < 2; ++part) {
        const bool known = a.at(part) != QLatin1String("-") && a.at(part) != QLatin1String("0")
                           && b.at(part) != QLatin1String("-") && b.at(part) != QLatin1String("0");
        if (known && a.at(part) != b.at(part))
            return false;
    }
    return true;
}

// Whether two paths are one file (the same device and inode).
bool sameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat first = {};
    struct stat second = {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
#else
    return !a.isEmpty() && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
#endif
}

// The name under which a move notes its token in the results file's InfoBase_table, beside its marker: a
// finishing acts only on a results file that holds the marker's token (the file the marker was written for, or a
// copy of it with the same bytes), never on another one under that name.
const QString kMoveTokenName = QStringLiteral("ArchiveMove");

// The token a results file holds (empty when none), read over a connection of its own; false when the file could
// not be read for now (another program holding it locked past the busy time-out).
bool moveTokenOf(const QString& resultsFile, QString& token)
{
    token.clear();
    const QString connection
        = QStringLiteral("ArchiveToken-%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    bool read = true;
    {
        const OpenDatabaseFiles::Hold held(resultsFile);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(resultsFile);
        db.setConnectOptions(GenericDataBase::connectOptions());
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name = :name"));
            query.bindValue(QStringLiteral(":name"), kMoveTokenName);
            if (query.exec() && query.next())
                token = query.value(0).toString();
            const QString code = query.lastError().nativeErrorCode();
            read = code != QLatin1String("5") && code != QLatin1String("6");
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return read;
}

// The results file a marker is finished against: the one it names while it lies where it was written, else the one
// at the same place beside it (empty when the marker does not say).
QString markedSource(const QString& marker, const QString& marked, const QString& writtenIn, const QString& relative)
{
    const QString markerFolder = resolvedFolder(marker);
    if (writtenIn.isEmpty() || markerFolder == writtenIn)
        return marked;
    return relative.isEmpty() ? QString() : QDir::cleanPath(markerFolder + QLatin1Char('/') + relative);
}

// Whether source is the results file the marker was written for: it holds the marker's token (or, for a marker of
// an earlier version, has its identity). unknown: the file could not be read to tell (it is then not the file).
bool isMarkedFile(const QString& source, const QString& identity, const QString& token, bool& unknown)
{
    unknown = false;
    if (source.isEmpty() || !QFileInfo::exists(source))
        return false;
    if (token.isEmpty())
        return sameIdentity(identity, fileIdentity(source));
    QString held;
    unknown = !moveTokenOf(source, held);
    return !unknown && held == token;
}

// The results file whose move the marker of archive names, when it is there and is that file; empty otherwise.
QString markedResultsFile(const QString& archive)
{
    QFile file(besideName(archive, kMovingSuffix));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines;
    for (int line = 0; line < 7; ++line)
        lines << QString::fromUtf8(file.readLine()).trimmed();
    const QString source = markedSource(file.fileName(), lines.at(0), lines.at(5), lines.at(6));
    // A file that cannot be read now is taken as the marker's: the finishing then waits for it or leaves it for later.
    bool unknown = false;
    return isMarkedFile(source, lines.at(3), lines.at(4), unknown) || unknown ? source : QString();
}

// The time a slice's copy aims at: a batch ends after the slice that takes it past kBatchAimMs.
const qint64 kSliceAimMs = 100;
const int kMinSliceResults = 100;
const int kFirstSliceResults = 250;
// The time a batch's copy aims at. Its writes into the archive hold nothing of the results database, and the
// fewer the archive's commits, the fewer times the randomly ordered pages of the archive's indexes are written and
// synced (also beside a deletion's sync of the results database). The first batch is the deletions' first size
// and each next one twice the one before, up to OptnDbArchiveSlices::kMaxBatchResults (the first steps are told
// soon). A stop waits for no batch: the one in copy is not written, and what the deletions have not taken yet at
// the end of the one in progress leaves the archive again.
const qint64 kBatchAimMs = 2000;
// A read of the move's own on db beside the deletions, told to them as it begins and ends: a deletion's commit may
// wait for it, and such a wait is no other program's. A statement of it that waits for a lock (as long as, and
// looking as often as, the connection's busy time-out) holds none of the file meanwhile: it is told as beginning
// again at each look, so that a deletion's commit that keeps it waiting, itself waiting for another program, is
// told within about a second all the same.
template <typename Read>
auto readBeside(QSqlDatabase& db, OptnDbArchiveRemoval& removal, const Read& read)
{
    GenericDataBase::LockWaits waits;
    waits.timeoutMs = GenericDataBase::busyTimeoutOf(db);
    waits.steppedAsSQLite = true;
    waits.looking = [&removal] {
        removal.setOwnRead(true);
        return true;
    };
    const bool watched = GenericDataBase::watchLockWaits(db, &waits);
    removal.setOwnRead(true);
    const auto result = read();
    removal.setOwnRead(false);
    if (watched)
        GenericDataBase::swapBusyTimeout(db, waits.timeoutMs);
    return result;
}

// The rollback-journal modes, which an archive file is kept in (an older reader of the file knows no other).
bool atomicJournalMode(const QString& mode)
{
    const QString lower = mode.toLower();
    return lower == QLatin1String("delete") || lower == QLatin1String("truncate") || lower == QLatin1String("persist");
}

// The page cache of each file while the move runs, in KiB: the copy fills the archive's indexes and the deletion
// thins the results database's, and a cache of SQLite's default size spills and rereads their pages. A cache
// spills its changed pages into its file only beyond kMoveSpillKiB: a spill of the results database takes the
// file's exclusive lock, which its readers would then wait for until the commit, and one of the archive writes
// pages that the batch changes again.
const int kMoveCacheKiB = 65536;
// The share of the archive's cache (in percent) that a batch's pages aim at: the rest holds the pages the batch
// reads.
const qint64 kBatchCacheShare = 75;
const int kMoveSpillKiB = 262144;

QString journalMode(QSqlDatabase& db, const QString& schema)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".journal_mode")) || !query.next()) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return QString();
    }
    return query.value(0).toString();
}

// The finishing's connection to the results file: a cache that holds a deletion without spilling, as the move's.
void setFinishingCache(QSqlDatabase& db)
{
    QSqlQuery pragma(db);
    const int pageSize = pragma.exec(QStringLiteral("PRAGMA main.page_size")) && pragma.next() ? pragma.value(0).toInt()
                                                                                               : 0;
    OptnDbArchiveSlices::setDeletionCache(pragma, {QStringLiteral("main")}, kMoveCacheKiB,
                                          pageSize > 0 ? kMoveSpillKiB * 1024LL / pageSize : 0);
}

// Waits until the file can be read (another program's write waiting behind a long read refuses every new read), on
// a connection of its own that runs nothing when it opens; whether it could be read.
bool waitUntilReadable(const QString& file, const HeldFileWait::Watch& heldFile)
{
    const QString name
        = QStringLiteral("archive-readable-%1").arg(reinterpret_cast<quintptr>(QThread::currentThread()));
    bool readable = false;
    {
        const OpenDatabaseFiles::Hold held(file);
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(file);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (probe.open()) {
            QSqlQuery query(probe);
            qint64 waitedMs = 0;
            readable = HeldFileWait::run(
                probe, [&query] { return query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")); },
                [&query] { return query.lastError(); }, heldFile, waitedMs);
            if (!readable)
                APP_CRITICAL(kOptnDbArchiveMoveUnit,
                             QStringLiteral("The results file cannot be read: ") + query.lastError().text());
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return readable;
}

// What is left to delete, out of the results file in deletions sized as the move's, each committed on its own:
// the file's readers wait for a commit at most, and a kill between two leaves the rest to the next finishing.
// deleting, when given, is told after each deletion's commit how many results the deletions have taken out of the
// results file so far, and its false answer ends them there (stopped, the rest left); its deletions aim at a
// copied slice's time, so that it is told about as often as the copy tells its slices. A deletion that another
// program's hold of the file refuses is rolled back and done again until it commits (HeldFileWait, told through
// heldFile); heldFile's stopped() ends that wait, and the deletions after any of them, as deleting's false answer.
bool removeInSlices(QSqlDatabase& db, OptnDbArchiveSlices& slices, const std::function<bool(int)>& deleting,
                    const HeldFileWait::Watch& heldFile, bool& stopped)
{
    OptnDbArchivePace pace(OptnDbArchiveRemoval::kFirstBatchResults, OptnDbArchiveRemoval::kLeastBatchResults,
                           OptnDbArchiveSlices::kMaxBatchResults);
    const qint64 aimMs = deleting ? kSliceAimMs : OptnDbArchiveRemoval::kRemoveAimMs;
    QElapsedTimer timer;
    int removed = 0;
    stopped = false;
    const auto stop = [&heldFile] { return heldFile.stopped && heldFile.stopped(); };
    // A deletion that failed by itself (its wait given up, past its bound or after tries refused at once, included)
    // came before any stop that comes while its wait's end is told: the finishing failed, not stopped.
    bool failed = false;
    HeldFileWait::Watch watch = heldFile;
    watch.failed = [&failed, &heldFile] {
        failed = true;
        if (heldFile.failed)
            heldFile.failed();
    };
    for (;;) {
        timer.start();
        const int size = pace.next(aimMs, OptnDbArchiveRemoval::kCommitAimMs);
        int slice = -1;
        qint64 heldMs = 0;
        HeldFileWait::run(
            db,
            [&] {
                slice = slices.remove(size);
                return slice >= 0;
            },
            [&slices] { return slices.lastError(); }, watch, heldMs);
        if (slice < 0 && !failed && stop()) {
            stopped = true;
            return false;
        }
        if (slice <= 0)
            return slice == 0;
        pace.took(slice, timer.elapsed() - heldMs, slices.lastCommitMs());
        removed += slices.lastRemovedResults();
        if ((deleting && !deleting(removed)) || stop()) {
            stopped = true;
            return false;
        }
    }
}

// The schema, attached to the move's connection in memory, that holds the results file's tables of the controllers'
// own rows while they are copied into the archive (attached, it never stands for main's tables as temporary tables
// of the same names would).
const QString kHeadStage = QStringLiteral("archive_head");

// The tables that the copy of the listed controllers' own rows reads, as tables of kHeadStage under the same names
// and definitions (their indexes too: the copy reads their rows in the order it reads them in the results file),
// filled in one short read of the results file with the controllers' rows (the places whole, which the copy takes
// by the controllers' placement), in the order of their rows. The copy then reads nothing of the results file.
// A read that another program's lock of the file refuses is tried again as heldFile says. False (logged) when a
// statement failed or the wait was stopped.
bool stageControllerRows(QSqlDatabase& db, const QList<int>& controllers, const HeldFileWait::Watch& heldFile)
{
    QStringList listed;
    for (int controller : controllers)
        listed << QString::number(controller);
    const auto tables = OptnDbImportExport::controllerRowsTables();
    QSqlQuery query(db);
    QSqlError error;
    const auto run = [&query, &error](const QString& statement) {
        const bool done = query.exec(statement);
        if (!done) {
            error = query.lastError();
            // A refusal for another program's lock is tried again, and told.
            if (!HeldFileWait::isHeld(error))
                APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + statement.left(160)
                                                         + QStringLiteral(" : ") + error.text());
        }
        query.finish();
        return done;
    };
    // One left by a move of this connection that could not detach it goes first.
    query.exec(QStringLiteral("DETACH DATABASE ") + kHeadStage);
    query.finish();
    if (!run(QStringLiteral("ATTACH DATABASE ':memory:' AS ") + kHeadStage))
        return false;
    for (const auto& table : tables) {
        std::vector<std::pair<QString, QString>> definitions;
        if (!query.prepare(QStringLiteral("SELECT type, sql FROM main.sqlite_master WHERE tbl_name = :table COLLATE "
                                          "NOCASE AND type IN ('table', 'index') AND sql IS NOT NULL ORDER BY type = "
                                          "'index'"))) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
            return false;
        }
        query.bindValue(QStringLiteral(":table"), table.first);
        if (!query.exec()) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
            return false;
        }
        while (query.next())
            definitions.emplace_back(query.value(0).toString(), query.value(1).toString());
        query.finish();
        // SQLite keeps a definition from its "CREATE TABLE ", "CREATE INDEX " or "CREATE UNIQUE INDEX " on, the
        // object's name next without a schema; an index's table is the one of its name in the index's schema.
        if (definitions.empty() || definitions.front().first != QLatin1String("table")) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("No definition of ") + table.first);
            return false;
        }
        for (const auto& definition : definitions) {
            QString made;
            for (const char* prefix : {"CREATE TABLE ", "CREATE INDEX ", "CREATE UNIQUE INDEX "})
                if (made.isEmpty() && definition.second.startsWith(QLatin1String(prefix)))
                    made = QLatin1String(prefix) + kHeadStage + QLatin1Char('.')
                           + definition.second.mid(static_cast<int>(qstrlen(prefix)));
            if (made.isEmpty()) {
                APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Unknown definition of ") + table.first);
                return false;
            }
            if (!run(made))
                return false;
        }
    }
    qint64 waitedMs = 0;
    return HeldFileWait::run(
        db,
        [&] {
            TransactionGuard read(db);
            bool done = read.began();
            for (auto table = tables.cbegin(); done && table != tables.cend(); ++table)
                done = run(QStringLiteral("INSERT INTO ") + kHeadStage + QLatin1Char('.') + table->first
                           + QStringLiteral(" SELECT * FROM main.") + table->first
                           + (table->second.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" WHERE ") + table->second + QStringLiteral(" IN (")
                                        + listed.join(QLatin1Char(',')) + QLatin1Char(')'))
                           + QStringLiteral(" ORDER BY rowid"));
            if (done && !read.commit()) {
                error = read.lastError();
                done = false;
            }
            return done;
        },
        [&error] { return error; }, heldFile, waitedMs);
}

// The template's indexes that the unfinished archive file lacks, made before it is named (none in a file that holds
// no result: it is removed), on a connection of its own that takes the file at once or not at all (held: another
// program writes or reads it, left as it is). told, stopped and share as OptnDbArchiveIndexes::make()'s.
OptnDbArchiveIndexes::Made indexUnfinished(const QString& file, const std::function<void(int, int)>& told,
                                           const std::function<bool()>& stopped, bool& held,
                                           const std::function<void(int, int, int)>& share)
{
    held = false;
    OptnDbArchiveIndexes::Made made = OptnDbArchiveIndexes::Made::FAILED;
    const QString connection
        = QStringLiteral("ArchiveIndexes-%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    {
        const OpenDatabaseFiles::Hold registered(file);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            const bool read = query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Result_table)")) && query.next();
            const bool any = read && query.value(0).toBool();
            held = !read && HeldFileWait::isHeld(query.lastError());
            query.finish();
            if (read && !any) {
                made = OptnDbArchiveIndexes::Made::ALL;
            } else if (read) {
                // The sorts of the indexes in memory, as the move's.
                query.exec(QStringLiteral("PRAGMA cache_size=-%1").arg(kMoveCacheKiB));
                query.finish();
                made = OptnDbArchiveIndexes::make(db, QStringLiteral("main"), told, stopped, &held, share);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return made;
}

std::mutex s_copyStepHookMutex;
std::function<void(OptnDbArchiveMove::CopyStep, int)> s_copyStepHook;

void copyStep(OptnDbArchiveMove::CopyStep step, int batches)
{
    std::function<void(OptnDbArchiveMove::CopyStep, int)> hook;
    {
        std::lock_guard<std::mutex> lock(s_copyStepHookMutex);
        hook = s_copyStepHook;
    }
    if (hook)
        hook(step, batches);
}

// The schema of stageControllerRows(), detached.
void dropStagedControllerRows(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DETACH DATABASE ") + kHeadStage))
        APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
}
} // namespace

OptnDbArchiveMove::OptnDbArchiveMove(const QDateTime& keepDate, std::shared_ptr<std::atomic<bool>> stopFlag)
    : QObject(nullptr),
      m_keepDate(keepDate),
      m_pCopy(new OptnDbImportExport),
      m_pStopRequested(stopFlag ? std::move(stopFlag) : std::make_shared<std::atomic<bool>>(false)),
      m_iCountStepMs(OptnDbArchiveSlices::kCountStepMs)
{
    m_pCopy->setParent(this);
    // The copy writes the controllers' own rows only: its results, tool rows and curves (none) are not told, so that
    // their lines keep the move's counts.
    using Progress = void (OptnDbArchiveMove::*)(TypeImportExportTable, int);
    const auto relay = [this](void (OptnDbImportExport::*told)(TypeImportExportTable, int), Progress progress) {
        connect(
            m_pCopy, told, this,
            [this, progress](TypeImportExportTable table, int count) {
                if (table != TABLE_RESULTS && table != TABLE_TOOLS && table != TABLE_CURVES_RESULTS)
                    (this->*progress)(table, count);
            },
            Qt::DirectConnection);
    };
    relay(&OptnDbImportExport::sg_nbDataCountChange, &OptnDbArchiveMove::sg_nbDataCountChange);
    relay(&OptnDbImportExport::sg_nbDataChange, &OptnDbArchiveMove::sg_nbDataChange);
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

void OptnDbArchiveMove::tellResultsFileHeld(bool held)
{
    // Told under the lock: a beginning and an end of two threads never pass each other on their way out.
    std::lock_guard<std::mutex> lock(m_resultsHeldMutex);
    if (held ? m_iResultsHeld++ > 0 : (m_iResultsHeld == 0 || --m_iResultsHeld > 0))
        return;
    emit sg_resultsFileHeld(held);
}

bool OptnDbArchiveMove::stopSeen() const
{
    return *m_pStopRequested || m_pCopy->overwriteStatus() == OVERWRITE_CANCEL
           || QThread::currentThread()->isInterruptionRequested();
}

void OptnDbArchiveMove::setCopyStepHook(std::function<void(CopyStep, int)> hook)
{
    std::lock_guard<std::mutex> lock(s_copyStepHookMutex);
    s_copyStepHook = std::move(hook);
}

void OptnDbArchiveMove::failedHere()
{
    if (!stopSeen())
        m_bFailedFirst = true;
}

bool OptnDbArchiveMove::stoppedFirst() const
{
    return !failedFirst() && stopSeen();
}

void OptnDbArchiveMove::onArchiveController(ListInt p_ctrlList, QString sDBFileName)
{
    const bool success = moveOldResults(p_ctrlList, sDBFileName);
    if (!success && !m_sFailure.isEmpty())
        emit sg_failureReason(m_sFailure);
    emit sg_movedResults(m_iMoved, m_iLeft);
    emit controllerExportTerminated(m_bStopped ? OVERWRITE_CANCEL : OVERWRITE_YES_TO_ALL, success);
    // The thread ends with the move, also when nobody is left to quit it (the application quitting).
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread())
        QThread::currentThread()->quit();
}

QString OptnDbArchiveMove::unfinishedName(const QString& fileName)
{
    return besideName(fileName, kUnfinishedSuffix);
}

QString OptnDbArchiveMove::lockName(const QString& fileName)
{
    return besideName(fileName, kLockSuffix);
}

QString OptnDbArchiveMove::movingName(const QString& fileName)
{
    return besideName(fileName, kMovingSuffix);
}

bool OptnDbArchiveMove::finishMoving(const QString& archive, const QString& written,
                                     const std::function<bool(int)>& deleting, const QString& lockedSource,
                                     const HeldFileWait::Watch& heldFile, bool& foreign, bool& stopped)
{
    foreign = false;
    stopped = false;
    const QString marker = movingName(archive);
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly))
        return !file.exists();
    const QString marked = QString::fromUtf8(file.readLine()).trimmed();
    // The archive's last row before the move: only the rows after it are the move's; and the results file's last
    // row of the move's results: a result in a later row was stored there again during the move. A marker without
    // them (of an earlier version) leaves the archive's newest batch to take.
    bool numbered = false;
    const qint64 lastRow = QString::fromUtf8(file.readLine()).trimmed().toLongLong(&numbered);
    bool bounded = false;
    const qint64 endRow = QString::fromUtf8(file.readLine()).trimmed().toLongLong(&bounded);
    // The results file's identity when the marker was written (none in a marker of an earlier version): only that
    // file is finished against; a missing one, or another file under its name, keeps the marker.
    const QString identity = QString::fromUtf8(file.readLine()).trimmed();
    // The move's token in the results file, the marker's folder and the results file's path from it (none in a
    // marker of an earlier version): a marker that lies elsewhere than where it was written (its data folder
    // renamed, moved or copied) is finished only against the results file at the same place beside it, so that a
    // copy's marker never acts on the original's file; a file without the token is another file.
    const QString token = QString::fromUtf8(file.readLine()).trimmed();
    const QString writtenIn = QString::fromUtf8(file.readLine()).trimmed();
    const QString relative = QString::fromUtf8(file.readLine()).trimmed();
    file.close();
    const QString source = markedSource(marker, marked, writtenIn, relative);
    bool unknown = false;
    const bool itsFile = isMarkedFile(source, identity, token, unknown);
    if (QFileInfo::exists(written) && unknown) {
        APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive's move left for later, its results file ") + source
                                                + QStringLiteral(" cannot be read now: ") + archive);
        stopped = true;
        return false;
    }
    if (QFileInfo::exists(written) && !itsFile) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Archive's move left as it is: its results file ")
                                                 + (source.isEmpty() ? marked : source)
                                                 + QStringLiteral(" is not there or is another file: ") + archive);
        foreign = true;
        return false;
    }
    // One archive of a results file at a time: its finishing too, unless the caller's move holds it.
    OptnDbArchiveLock sourceLock;
    if (QFileInfo::exists(written) && OptnDbArchiveLock::lockFileFor(source) != lockedSource
        && !sourceLock.tryLock(source)) {
        APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive's move left for later, its results file is being "
                                                           "archived (")
                                                + sourceLock.holder() + QStringLiteral("): ") + archive);
        return false;
    }
    // Another archive that a killed move of the results file left stays named for the next move to finish.
    if (sourceLock.isLocked() && !sourceLock.leftArchive().isEmpty()
        && resolvedName(sourceLock.leftArchive()) != resolvedName(archive))
        sourceLock.leaveArchive(sourceLock.leftArchive());
    bool finished = true;
    if (QFileInfo::exists(written)) {
        // A name of this thread's own: a move's thread and the start-up may each finish a folder.
        const QString connection
            = QStringLiteral("ArchiveFinishing-%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
        {
            const OpenDatabaseFiles::Hold heldSource(source);
            const OpenDatabaseFiles::Hold heldArchive(written);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(source);
            db.setConnectOptions(GenericDataBase::connectOptions());
            finished = db.open();
            QSqlQuery attach(db);
            if (finished) {
                attach.prepare(QStringLiteral("ATTACH DATABASE :file AS ") + archiveSchema());
                attach.bindValue(QStringLiteral(":file"), written);
                finished = attach.exec();
            }
            if (finished) {
                // The last two batches copied may still be in the results file: whatever of the archive's newest
                // results that the move wrote is there leaves it, slice after slice. The marker stays until the last
                // one.
                setFinishingCache(db);
                OptnDbArchiveSlices slices(db, archiveSchema());
                // The assembly processes that the move's results named are candidates for leaving the results
                // file: also those of the batches deleted before the kill, whose candidates went with the move.
                finished = slices.prepareFinishing()
                           && slices.pickArchiveTail(OptnDbArchiveSlices::kMaxTailResults,
                                                     numbered ? std::optional<qint64>(lastRow) : std::nullopt)
                                  >= 0
                           && (!bounded || slices.keepStoredSince(endRow))
                           && (!numbered || slices.noteAssemblyProcessesAbove(lastRow));
                const bool removed = finished && removeInSlices(db, slices, deleting, heldFile, stopped);
                // After a stop too: the assembly processes that the deleted results named, once no result left
                // names them (the candidates are the connection's own and go with it), done again as a deletion
                // while another program holds the file.
                qint64 heldMs = 0;
                finished = (removed || stopped)
                           && HeldFileWait::run(
                               db, [&slices] { return slices.removeAssemblyProcesses(); },
                               [&slices] { return slices.lastError(); }, heldFile, heldMs)
                           && removed;
            }
            if (stopped)
                APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive's move stopped before its end, the rest "
                                                                   "left to the next finishing: ")
                                                        + archive);
            else if (!finished)
                APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't finish the archive's move from ") + source
                                                         + QStringLiteral(": ") + db.lastError().text()
                                                         + attach.lastError().text());
            attach.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    if (finished) {
        QFile::remove(marker);
        APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive's move finished ") + archive);
    }
    return finished;
}

QStringList OptnDbArchiveMove::unfinishedArchives(const QString& folder)
{
    QStringList archives;
    // A lock file left beside an archive (its move killed) also marks it: its journal may be hot.
    for (const QString& suffix : {kUnfinishedSuffix, kMovingSuffix, kLockSuffix}) {
        const QStringList names = QDir(folder).entryList({kUnfinishedPrefix + QStringLiteral("*") + suffix},
                                                         QDir::Files | QDir::Hidden);
        for (const QString& name : names) {
            const QString archive = folder + QLatin1Char('/')
                                    + name.mid(kUnfinishedPrefix.size()).chopped(suffix.size());
            if (!archives.contains(archive))
                archives << archive;
        }
    }
    return archives;
}

OptnDbArchiveMove::FinishedArchives OptnDbArchiveMove::finishUnfinishedArchives(
    const QString& folder, const std::function<bool(int)>& deleting, const QString& lockedSource,
    const HeldFileWait::Watch& heldFile, const std::function<void(int, int)>& indexing,
    const std::function<void(int, int, int)>& indexShare)
{
    FinishedArchives finished;
    // What is told adds up over the archives; a stop ends the finishing of the folder.
    int before = 0;
    int told = 0;
    bool stopped = false;
    std::function<bool(int)> step;
    if (deleting)
        step = [&](int removed) {
            told = before + removed;
            stopped = !deleting(told);
            return !stopped;
        };
    for (const QString& archive : unfinishedArchives(folder)) {
        // A move writing the archive holds its lock from before the file's creation to its end.
        QLockFile lock(lockName(archive));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Unfinished archive left as it is (in use) ") + archive);
            continue;
        }
        const QString file = unfinishedName(archive);
        const bool unfinished = QFileInfo::exists(file);
        const QString written = unfinished ? file : archive;
        // What a killed transaction left in the archive's journal is rolled back first: a copy of the file alone is
        // then whole.
        const bool journal = QFileInfo::exists(written + QStringLiteral("-journal"));
        // A journal that cannot be the file's own (another file's, beside a copy put back) is left with the file as
        // both are: any connection that read the file would play it onto the archive.
        GenericDataBase::JournalLeft journalLeft = GenericDataBase::JOURNAL_LEFT_NONE;
        GenericDataBase::recoverJournal(written, &journalLeft);
        if (journalLeft == GenericDataBase::JOURNAL_LEFT_NOT_ITS_OWN) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Unfinished archive left as it is, its journal is not "
                                                                "its own: ")
                                                     + written);
            finished.journalNotItsOwn << written;
            continue;
        }
        const bool marked = QFileInfo::exists(movingName(archive));
        before = told;
        bool foreign = false;
        bool left = false;
        const bool moved = finishMoving(archive, written, step, lockedSource, heldFile, foreign, left);
        if (foreign)
            finished.kept << written;
        if (left || stopped) {
            finished.stopped << archive;
            break;
        }
        if (moved && !unfinished && QFileInfo::exists(archive)) {
            // An archive that was there before its move: the move's results are now in it alone, or, killed before
            // it moved any, it is as it was.
            if (marked)
                finished.appended << archive;
            else if (journal && !QFileInfo::exists(archive + QStringLiteral("-journal")))
                finished.rolledBack << archive;
        }
        if (!moved || !unfinished)
            continue;
        // What the killed move left in the journals is rolled back first, and no journal is left beside the file.
        GenericDataBase::recoverJournal(file);
        // The indexes the file lacks before its name; a stop meanwhile leaves them (and the rest of the folder) to
        // the next finishing.
        bool indexesHeld = false;
        bool indexesTold = false;
        const OptnDbArchiveIndexes::Made indexed = indexUnfinished(
            file,
            [&indexing, &indexesTold](int made, int total) {
                indexesTold = true;
                if (indexing)
                    indexing(made, total);
            },
            [&heldFile] {
                return (heldFile.stopped && heldFile.stopped()) || QThread::currentThread()->isInterruptionRequested();
            },
            indexesHeld, indexShare);
        // Stopped or failed after the first was told: none is being made any more.
        if (indexed != OptnDbArchiveIndexes::Made::ALL && indexesTold && indexing)
            indexing(0, 0);
        if (indexed == OptnDbArchiveIndexes::Made::STOPPED) {
            APP_WARNING(kOptnDbArchiveMoveUnit,
                        QStringLiteral("Unfinished archive's indexes stopped, left to the next finishing ") + file);
            finished.stopped << archive;
            break;
        }
        if (indexed == OptnDbArchiveIndexes::Made::FAILED) {
            if (indexesHeld) {
                APP_WARNING(kOptnDbArchiveMoveUnit,
                            QStringLiteral("Unfinished archive left as it is (in use?) ") + file);
            } else {
                APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't make the archive's indexes ") + file);
                finished.notRenamed << file;
            }
            continue;
        }
        switch (endUnfinished(file, archive)) {
        case UnfinishedEnd::IN_USE:
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Unfinished archive left as it is (in use?) ") + file);
            break;
        case UnfinishedEnd::REMOVED:
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Unfinished archive removed ") + file);
            finished.removed << archive;
            break;
        case UnfinishedEnd::NAMED:
            APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive completed under its name ") + archive);
            finished.completed << archive;
            break;
        case UnfinishedEnd::NOT_NAMED:
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't rename the archive ") + file);
            finished.notRenamed << file;
            break;
        }
    }
    return finished;
}

OptnDbArchiveMove::UnfinishedEnd OptnDbArchiveMove::endUnfinished(const QString& file, const QString& archive)
{
    // Taken at once or not at all: nothing of the archive's own waits for it, and the caller holds the archive's
    // lock file. Taking it rolls back what a move that died left uncommitted.
    LockedRename locked(file, 0);
    if (locked.held())
        return UnfinishedEnd::IN_USE;
    int results = -1;
    // A name of this thread's own: a move's thread and the start-up may each finish a folder.
    const QString connection
        = QStringLiteral("ArchiveUnfinished-%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    {
        const OpenDatabaseFiles::Hold held(file);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0;QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table")) && query.next())
                results = query.value(0).toInt();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    // A file that is not read as an archive (no lock of SQLite's taken on it) is left as it is.
    if (results < 0)
        return UnfinishedEnd::IN_USE;
    if (results == 0)
        return locked.removed() == LockedRename::RENAMED ? UnfinishedEnd::REMOVED : UnfinishedEnd::NOT_NAMED;
    if (QFileInfo::exists(archive))
        return UnfinishedEnd::NOT_NAMED;
    return locked.toFreeName(archive) == LockedRename::RENAMED ? UnfinishedEnd::NAMED : UnfinishedEnd::NOT_NAMED;
}

void OptnDbArchiveMove::removeUnfinished(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

bool OptnDbArchiveMove::createArchiveFile(const QString& fileName)
{
    const QString partial = unfinishedName(fileName);
    // A journal left without its file (the move refuses a file left under this name).
    removeUnfinished(partial);
    if (!DatabaseCopy::toNewFile(Datas::templateDataBasePath(), partial, DatabaseCopy::Watch())) {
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

bool OptnDbArchiveMove::checkDisk(QSqlDatabase& db, int results, const QString& fileName)
{
    QSqlQuery query(db);
    const qint64 moved = results;
    qint64 all = 0;
    qint64 used = 0;
    // Two seeks: MAX(rowid) - MIN(rowid) in one aggregate reads a whole index.
    bool ok = query.exec(QStringLiteral("SELECT (SELECT MAX(rowid) FROM Result_table) - (SELECT MIN(rowid) FROM "
                                        "Result_table) + 1"))
              && query.next();
    if (ok) {
        all = qMax<qint64>(1, query.value(0).toLongLong());
        ok = query.exec(QStringLiteral("SELECT (SELECT page_count FROM pragma_page_count()) - (SELECT freelist_count "
                                       "FROM pragma_freelist_count()), (SELECT page_size FROM pragma_page_size())"))
             && query.next();
    }
    if (!ok) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    used = query.value(0).toLongLong() * query.value(1).toLongLong();
    // The archive takes about the moved results' share of the results file. On the same disk the results file
    // gives its pages back as the slices leave it, and the peak is a batch's journals beyond what the archive's
    // fuller pages take; on another disk the archive needs its whole size there.
    // A file with gaps in its row ids gives too low a figure here: the move checks again before each batch, at the
    // bytes a result that the archive has taken so far.
    const qint64 archiveBytes = used / all * qMin(moved, all) + QFileInfo(Datas::templateDataBasePath()).size();
    QString text;
    const bool room = hasRoom(archiveBytes, writtenFolder(fileName), QFileInfo(openedFile(db)).absolutePath(),
                              m_iNeededBytes, text);
    APP_DEBUG(kOptnDbArchiveMoveUnit, QStringLiteral("%1 results to move: ").arg(moved) + text);
    if (!room) {
        m_sFailure = text;
        APP_CRITICAL(kOptnDbArchiveMoveUnit, m_sFailure);
    }
    return room;
}

bool OptnDbArchiveMove::hasRoom(qint64 archiveBytes, const QString& archiveFolder, const QString& resultsFolder,
                                qint64& neededBytes, QString& text) const
{
    const bool sameDisk = QStorageInfo(archiveFolder).device() == QStorageInfo(resultsFolder).device();
    neededBytes = m_iDiskMarginBytes + (sameDisk ? archiveBytes / 4 : archiveBytes);
    return FreeDisk::hasRoom(QStringLiteral("archive"), archiveFolder, neededBytes, text)
           && (sameDisk || FreeDisk::hasRoom(QStringLiteral("archive"), resultsFolder, m_iDiskMarginBytes, text));
}

QString OptnDbArchiveMove::heldFileReason(const QString& file)
{
    return QStringLiteral("Another program held %1 past %2 busy time-outs: the archive stopped waiting for it.")
        .arg(QDir::toNativeSeparators(file))
        .arg(kHeldFileBusyTimeouts);
}

bool OptnDbArchiveMove::moveOldResults(const QList<int>& controllers, const QString& fileName)
{
    m_bStopped = false;
    m_bFailedFirst = false;
    m_sFailure.clear();
    m_iMoved = 0;
    m_iLeft = 0;
    m_iDeletionPages = 0;
    m_iDeletionJournalPages = 0;
    m_iArchivePages = 0;
    if (stopSeen()) {
        m_bStopped = true;
        return false;
    }
    // The move's waits for a results file that another program holds are told (sg_resultsFileHeld()), end on a
    // stop and are given up after kHeldFileBusyTimeouts busy time-outs (the move then fails, naming the file); its
    // deletions let the file go between their tries.
    const auto gaveUp = [this](const QString& file) {
        if (m_sFailure.isEmpty())
            m_sFailure = heldFileReason(file);
    };
    HeldFileWait::Watch finishingHeld;
    finishingHeld.told = [this](bool held) { tellResultsFileHeld(held); };
    finishingHeld.stopped = [this] { return stopSeen(); };
    finishingHeld.mostBusyTimeouts = kHeldFileBusyTimeouts;
    finishingHeld.gaveUp = gaveUp;
    finishingHeld = HeldFileWait::soonToldLettingGo(finishingHeld);
    // The move's own statements, not the finishing's of what earlier moves left: a try that fails by itself is noted
    // where it fails, before the end of a wait for the file is told (a stop asked as that end is told comes after it).
    HeldFileWait::Watch ownHeld = finishingHeld;
    ownHeld.failed = [this] { failedHere(); };
    Datas* datas = Datas::getInstance();
    // This thread's connection reads the file as it opens, with no word: the file is first waited for, told.
    if (!waitUntilReadable(datas->getDatabaseLocation(), ownHeld)) {
        m_bStopped = stoppedFirst();
        return false;
    }
    // The move's transactions, and what it reads between them, stay on the file it began with, whatever file is
    // loaded meanwhile; that file is not erased under the move.
    datas->holdThreadConnection();
    const auto release = qScopeGuard([datas] { datas->releaseThreadConnection(); });
    QSqlDatabase* db = datas->getDataBase();
    if (db == nullptr || !db->isOpen()) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("No results database"));
        return false;
    }
    // A step before the move's first slice: the results' line tells what is true so far, the tool rows' line no
    // total (they are not counted); a stop ends the move there.
    const auto step = [this](int total, int handled) {
        emit sg_nbDataCountChange(TABLE_TOOLS, -1);
        emit sg_nbDataCountChange(TABLE_CURVES_RESULTS, -1);
        emit sg_nbDataCountChange(TABLE_RESULTS, total);
        emit sg_nbDataChange(TABLE_RESULTS, handled);
        return !stopSeen();
    };
    // One archive of a results file at a time, whatever program or data folder starts it: this move holds the
    // results file's archive lock from here to its end, the finishing of what an earlier move left included.
    OptnDbArchiveLock sourceLock;
    if (!sourceLock.tryLock(db->databaseName(), UncleanedPath::absolute(fileName))) {
        m_sFailure = !sourceLock.failure().isEmpty()
                         ? sourceLock.failure() + QLatin1Char('.')
                         : QStringLiteral("Another program is archiving this results database (%1); try again once it "
                                          "has ended.")
                               .arg(sourceLock.holder().isEmpty() ? QStringLiteral("unknown") : sourceLock.holder());
        APP_CRITICAL(kOptnDbArchiveMoveUnit, m_sFailure);
        return false;
    }
    // What an earlier move left unfinished in the folder is finished first (its name is free again for this one,
    // and what it still had in the results file is not counted again), its results told as they leave the
    // results file (no total); after a stop what is left stays for the next finishing.
    // A move of this results file killed into another folder (another data folder's) is finished first too: its
    // last batches would otherwise be moved again, into both archives.
    // Its deletions wait for a results file that another program holds, as the move's, and the box says so.
    const QString lockedSource = OptnDbArchiveLock::lockFileFor(db->databaseName());
    // The indexes that the finishing makes in an archive a killed move left are told as the move's own.
    const auto indexing = [this](int made, int total) { emit sg_archiveIndexes(made, total); };
    const auto indexShare = [this](int made, int total, int percent) {
        emit sg_archiveIndexShare(made, total, percent);
    };
    // A left archive whose marker is not this results file's (the lock file came with a copy of the data folder,
    // or the file it names is another one now) is no business of this move: it neither finishes nor blocks it.
    QString leftArchive = sourceLock.leftArchive();
    if (!leftArchive.isEmpty() && QFileInfo::exists(movingName(leftArchive))
        && !sameFile(markedResultsFile(leftArchive), db->databaseName())) {
        APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("An unfinished archive of another results file is left to "
                                                           "it: ")
                                                + leftArchive);
        leftArchive.clear();
    }
    const QString leftFolder = UncleanedPath::folder(leftArchive);
    if (!leftArchive.isEmpty() && QFileInfo(leftFolder).isDir()
        && resolvedFolder(leftArchive) != resolvedFolder(fileName))
        finishUnfinishedArchives(
            leftFolder, [&step](int removed) { return step(-1, removed); }, lockedSource, finishingHeld, indexing,
            indexShare);
    if (!stopSeen())
        finishUnfinishedArchives(
            UncleanedPath::folder(fileName), [&step](int removed) { return step(-1, removed); }, lockedSource,
            finishingHeld, indexing, indexShare);
    if (stopSeen()) {
        m_bStopped = true;
        return false;
    }
    if (!leftArchive.isEmpty() && QFileInfo::exists(movingName(leftArchive))) {
        m_sFailure = QStringLiteral("An archive of this results database that was stopped is not finished yet: %1.")
                         .arg(QDir::toNativeSeparators(leftArchive));
        APP_CRITICAL(kOptnDbArchiveMoveUnit, m_sFailure);
        sourceLock.leaveArchive(leftArchive);
        return false;
    }
    // An earlier move's marker that its finishing kept names results that may be in both files: this move would
    // write its own over it.
    if (QFileInfo::exists(movingName(fileName))) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit,
                     QStringLiteral("An earlier move into the archive is unfinished : ") + fileName);
        return false;
    }
    // A wait of the finishing given up (another archive left to the next finishing) is no failure of this move, which
    // goes on: a stop or a failure of its own steps is told as it comes.
    m_sFailure.clear();
    QList<int> listed;
    if (m_bListsControllers && !OptnDbArchive::controllersWithResultsBefore(m_keepDate, listed, ownHeld)) {
        m_bStopped = stoppedFirst();
        return false;
    }
    const QList<int>& toMove = m_bListsControllers ? listed : controllers;
    OptnDbArchiveSlices slices(*db, archiveSchema());
    int total = 0;
    // While the old results are counted, the results' line tells the count so far (none moved yet).
    const auto counting = [&step](int counted) { return step(counted, 0); };
    if (!slices.countOldResults(toMove, m_keepDate, total, counting, m_iCountStepMs)) {
        m_bStopped = stoppedFirst();
        return false;
    }
    if (!checkDisk(*db, total, fileName))
        return false;
    const QString folder = UncleanedPath::folder(fileName);
    // Only the default folder is made; another one must exist.
    if (QDir::cleanPath(folder) == QDir::cleanPath(ParamOptnDbArchive::defaultArchiveDirectory())
        && !QDir(folder).exists()) {
        APP_WARNING(kOptnDbArchiveMoveUnit, folder + QStringLiteral(" does not exist"));
        if (!QDir().mkpath(folder))
            APP_CRITICAL(kOptnDbArchiveMoveUnit, folder + QStringLiteral(" can not be created"));
    }
    if (!QDir(folder).exists()) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't create archive ") + fileName);
        return false;
    }
    // The archive is this move's from before its file exists to the end: no other move or tidy-up touches it.
    QLockFile lock(lockName(fileName));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        APP_CRITICAL(kOptnDbArchiveMoveUnit,
                     QStringLiteral("The archive is being written by another move : ") + fileName);
        return false;
    }
    // Held open from here to the move's end: the archive, and the unfinished file that takes its name at the end.
    const OpenDatabaseFiles::Hold heldArchive(fileName);
    const OpenDatabaseFiles::Hold heldUnfinished(unfinishedName(fileName));
    bool created = false;
    // The file written: the archive itself, or a new one under its unfinished name until the move has ended.
    QString written = fileName;
    if (QFileInfo::exists(fileName)) {
        // An existing file is appended to only when it is an archive holding no triggers or views of its own.
        if (Datas::getDbTypeFromFile(fileName) != TYPE_DATABASE_ARCHIVE || !Datas::holdsOnlyOwnObjects(fileName)) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Not an archive database : ") + fileName);
            return false;
        }
    } else if (QFileInfo::exists(unfinishedName(fileName))) {
        // What the finishing left under the unfinished name (another program held it, or it could not be finished)
        // may hold results that are in no other file any more: a new file is not made over it, and the user is told
        // which file holds the archive up.
        m_sFailure = QStringLiteral("An earlier archive into %1 is not finished, its file is left as it is: %2.")
                         .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(unfinishedName(fileName)));
        APP_CRITICAL(kOptnDbArchiveMoveUnit, m_sFailure);
        return false;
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
    // A new archive takes its batches without the template's indexes: they are made once, at the move's end.
    if (created && !OptnDbArchiveIndexes::drop(*db, archiveSchema())) {
        QSqlQuery detach(*db);
        detach.exec(QStringLiteral("DETACH DATABASE ") + archiveSchema());
        detach.finish();
        removeUnfinished(written);
        return false;
    }

    QSqlQuery pragma(*db);
    const auto value = [&pragma](const QString& statement) {
        return pragma.exec(statement) && pragma.next() ? pragma.value(0) : QVariant();
    };
    const QVariant mainCache = value(QStringLiteral("PRAGMA main.cache_size"));
    const QVariant secureDelete = value(QStringLiteral("PRAGMA main.secure_delete"));
    const QVariant cacheSpill = value(QStringLiteral("PRAGMA main.cache_spill"));
    const QVariant pageSize = value(QStringLiteral("PRAGMA main.page_size"));
    const qint64 spillPages = pageSize.toInt() > 0 ? kMoveSpillKiB * 1024LL / pageSize.toInt() : 0;
    // The results file gives the pages a slice frees back to the disk at each commit.
    OptnDbArchiveSlices::setDeletionCache(pragma, {QStringLiteral("main"), archiveSchema()}, kMoveCacheKiB, spillPages);
    pragma.finish();

    int moved = 0;
    bool ok = false;
    bool markerLeft = false;
    // Another program reading the archive (a database browser, a copy) keeps its commits waiting: they wait until it
    // is free, and say so, or until the move is stopped.
    HeldFileWait::Watch archiveHeld;
    archiveHeld.told = [this](bool held) { emit sg_archiveFileHeld(held); };
    archiveHeld.stopped = [this] { return stopSeen(); };
    // Told as a wait for the archive: the commit's connection is the results file's.
    archiveHeld.file = written;
    // A commit keeps its transaction between its tries: only told sooner.
    archiveHeld.firstTryBusyMs = HeldFileWait::kTellWithinMs;
    archiveHeld.mostBusyTimeouts = kHeldFileBusyTimeouts;
    archiveHeld.gaveUp = gaveUp;
    // A commit that fails by itself after its wait (the batches' too) is noted before the wait's end is told.
    archiveHeld.failed = ownHeld.failed;
    {
        // The controllers' own rows first: read out of the results file into tables in memory, then written into
        // the archive in a transaction that reads only those and the archive (while another program's read of the
        // archive keeps its commit waiting, no lock of the results file is held, and other programs write it).
        ok = stageControllerRows(*db, toMove, ownHeld);
        if (ok) {
            TransactionGuard head(
                *db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ")));
            qint64 waitedMs = 0;
            ok = head.began() && m_pCopy->copyControllerRowsAttached(*db, archiveSchema(), toMove, kHeadStage)
                 && head.commit(archiveHeld, waitedMs);
        }
        dropStagedControllerRows(*db);
    }
    qint64 lastRow = 0;
    ok = ok && slices.prepare(m_pCopy->destControllerIds(), m_keepDate, created) && slices.archiveLastRow(lastRow);
    // The totals of the tool rows and curves are told once the tally beside the move has reached the last old
    // result (the box tells the rows moved alone until then); the copy goes no further than the tally.
    bool totalsTold = false;
    // The deletions beside the tally, once they run: a deletion's commit waits for a piece of it, which is no other
    // program's hold of the file.
    OptnDbArchiveRemoval* beside = nullptr;
    const auto tally = [&] {
        // A piece that another program's lock refuses is tried again, as the slices' reads are.
        qint64 waitedMs = 0;
        const bool tallied = HeldFileWait::run(
            *db,
            [&] { return beside ? readBeside(*db, *beside, [&] { return slices.tallyOld(); }) : slices.tallyOld(); },
            [&slices] { return slices.lastError(); }, ownHeld, waitedMs);
        if (!tallied)
            return false;
        if (slices.tallied() && !totalsTold) {
            totalsTold = true;
            emit sg_nbDataCountChange(TABLE_TOOLS, slices.oldTools());
            emit sg_nbDataCountChange(TABLE_CURVES_RESULTS, slices.oldCurves());
        }
        return true;
    };
    if (ok) {
        emit sg_nbDataCountChange(TABLE_RESULTS, total);
        emit sg_nbDataCountChange(TABLE_TOOLS, -1);
        emit sg_nbDataCountChange(TABLE_CURVES_RESULTS, -1);
        ok = tally();
        emit sg_nbDataChange(TABLE_RESULTS, 0);
        emit sg_nbDataChange(TABLE_TOOLS, 0);
        emit sg_nbDataChange(TABLE_CURVES_RESULTS, 0);
        // From the first copied slice on, results may be in both files until their deletion: the marker names
        // the results file, the archive's last row before the move and the results file's last row of the
        // results to move, so that a later start or move finishes what a kill left, and only that.
        QSaveFile marker(movingName(fileName));
        // And the results file's real path and its identity: the finishing is only for that file.
        const QFileInfo results(db->databaseName());
        const QString resultsPath = results.canonicalFilePath().isEmpty() ? results.absoluteFilePath()
                                                                          : results.canonicalFilePath();
        // The move's token, committed in the results file before the marker names it: one statement of its own
        // (a refused commit rolls it back and lets the file go, so that others read on between the tries).
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (ok) {
            QSqlQuery note(*db);
            qint64 waitedMs = 0;
            ok = note.prepare(QStringLiteral("INSERT OR REPLACE INTO main.InfoBase_table (info_name, info_value) "
                                             "VALUES (:name, :token)"));
            note.bindValue(QStringLiteral(":name"), kMoveTokenName);
            note.bindValue(QStringLiteral(":token"), token);
            ok = ok
                 && HeldFileWait::run(
                     *db,
                     [&note] {
                         const bool done = note.exec();
                         note.finish();
                         return done;
                     },
                     [&note] { return note.lastError(); }, ownHeld, waitedMs);
            if (!ok)
                APP_CRITICAL(kOptnDbArchiveMoveUnit,
                             QStringLiteral("SQL Error : the move's token: ") + note.lastError().text());
        }
        const QString markerFolder = resolvedFolder(movingName(fileName));
        ok = ok && marker.open(QIODevice::WriteOnly)
             && marker.write(resultsPath.toUtf8() + '\n' + QByteArray::number(lastRow) + '\n'
                             + QByteArray::number(slices.endRow()) + '\n' + fileIdentity(resultsPath).toUtf8() + '\n'
                             + token.toUtf8() + '\n' + markerFolder.toUtf8() + '\n'
                             + QDir(markerFolder).relativeFilePath(resultsPath).toUtf8() + '\n')
                    > 0
             && marker.commit();
        if (!ok)
            APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Can't write ") + movingName(fileName));
    }
    // The told counts are those moved: the results whose deletion from the results database has committed (from
    // then on in the archive alone; what is copied and not deleted yet leaves the archive again after a stop), and
    // the tool rows and curves moved with them. So the box tells what a stop or a failure then says was moved.
    qint64 copied = 0;
    qint64 told = 0;
    OptnDbArchiveMovedRows movedRows;
    const auto tell = [&] {
        const OptnDbArchiveMovedRows::Rows rows = movedRows.of(told);
        // The told results stay moved: their slices are not asked for again.
        movedRows.moved(told);
        emit sg_nbDataChange(TABLE_TOOLS, static_cast<int>(qMin<qint64>(rows.tools, INT_MAX)));
        emit sg_nbDataChange(TABLE_CURVES_RESULTS, static_cast<int>(qMin<qint64>(rows.curves, INT_MAX)));
        emit sg_nbDataChange(TABLE_RESULTS, static_cast<int>(told));
    };
    OptnDbArchivePace copyPace(kFirstSliceResults, kMinSliceResults, OptnDbArchiveSlices::kMaxSliceResults);
    // Each batch is deleted from the results database on a connection of its own while the next one is copied.
    OptnDbArchiveRemoval removal(openedFile(*db), written, archiveSchema(), kMoveCacheKiB, spillPages);
    // A deletion that waits for another program's lock of the results file ends its wait on a stop.
    QThread* moveThread = QThread::currentThread();
    removal.setStopped(
        [stop = m_pStopRequested, moveThread] { return *stop || moveThread->isInterruptionRequested(); });
    if (m_iQuietAfterMs >= 0)
        removal.setQuietAfterMs(m_iQuietAfterMs);
    // Told from the removal's thread: this one may meanwhile wait in a piece of the tally for the deletion's commit.
    removal.setTold([this](bool held) { tellResultsFileHeld(held); });
    beside = &removal;
    ok = ok && removal.start();
    // The copy's reads of the results file, beside the deletion of the batch before.
    const auto ownRead = [&](const auto& read) { return readBeside(*db, removal, read); };
    // A read of a slice (read: its count, -1 when it failed) that another program's lock refuses is tried again,
    // as the move's other statements are (ownHeld). No transaction of the connection is open meanwhile: the
    // archive's is only open in a batch's end, which reads nothing of the results file, so no lock of the archive
    // is held while the results file is waited for. Each try is a read beside the deletions of its own.
    const auto readWaiting = [&](const std::function<int()>& read) {
        int count = -1;
        qint64 waitedMs = 0;
        HeldFileWait::run(
            *db,
            [&] {
                count = ownRead(read);
                return count >= 0;
            },
            [&slices] { return slices.lastError(); }, ownHeld, waitedMs);
        return count;
    };
    const auto tellRemoved = [&] {
        if (removal.committed() != told) {
            told = removal.committed();
            tell();
        }
    };
    // The tally stays ahead of the copy by a batch and by twice the results copied, mostly while the batch before
    // is deleted (it only reads the results file: a deletion's commit waits for one piece of it at most). A piece
    // reads two index entries a result, far less than a result's copy: the totals come by about a third of the
    // copy at the latest.
    const auto tallyAhead = [&] {
        bool tallied = true;
        while (tallied && !slices.tallied()
               && slices.talliedResults() < copied + qMax<qint64>(OptnDbArchiveSlices::kMaxBatchResults, 2 * copied)
               && !stopSeen())
            tallied = tally();
        return tallied;
    };
    // A batch's commit that waits for another program's read of the archive lets no deletion wait for it with the
    // results file locked: the deletions learn of that wait at its first look.
    HeldFileWait::Watch batchHeld = archiveHeld;
    batchHeld.lockWaiting = [&removal](std::chrono::steady_clock::time_point) { removal.setArchiveWaits(); };
    batchHeld.told = [this, &removal](bool held) {
        if (held)
            removal.setArchiveWaits();
        emit sg_archiveFileHeld(held);
    };
    QElapsedTimer timer;
    QElapsedTimer batchTimer;
    qint64 copyMs = 0;
    qint64 roomMs = 0;
    qint64 longestEndMs = 0;
    qint64 longestBatchCommitMs = 0;
    qint64 mostBatchPages = 0;
    qint64 batchPages = 0;
    // The copy's steps: its picks, its reads out of the results file, the tally beside them, the batches' ends.
    qint64 pickMs = 0;
    qint64 readMs = 0;
    qint64 tallyMs = 0;
    qint64 endMs = 0;
    QElapsedTimer stepTimer;
    const qint64 archiveCachePages = pageSize.toInt() > 0 ? kMoveCacheKiB * 1024LL / pageSize.toInt() : 0;
    int batches = 0;
    bool allPicked = false;
    bool notHanded = false;
    int nextBatch = OptnDbArchiveRemoval::kFirstBatchResults;
    // The room for the results not copied yet, at the bytes a result that the archive's file has grown by with the
    // batches committed so far (rounded up; none before the first): false with the free-disk text in text.
    const QString archiveFolder = writtenFolder(fileName);
    const QString resultsFolder = QFileInfo(openedFile(*db)).absolutePath();
    const qint64 archiveStartBytes = QFileInfo(written).size();
    qint64 committed = 0;
    const auto roomForTheRest = [&](QString& text) {
        const qint64 grown = qMax<qint64>(0, QFileInfo(written).size() - archiveStartBytes);
        const qint64 rest = qMax<qint64>(0, total - committed);
        const qint64 aResult = committed > 0 ? grown / committed + 1 : 0;
        qint64 needed = 0;
        return hasRoom(aResult * rest, archiveFolder, resultsFolder, needed, text);
    };
    while (ok && !allPicked && !(m_bStopped = stopSeen())) {
        stepTimer.start();
        ok = ok && tallyAhead();
        tallyMs += stepTimer.elapsed();
        // The copy of a batch begins once the batch before the last one is deleted: at most two are in both files.
        QElapsedTimer room;
        room.start();
        ok = ok && removal.waitForRoom(tellRemoved);
        roomMs += room.elapsed();
        if (!ok)
            break;
        // The first check's figure is too low on a results file with gaps in its row ids (left by earlier archives
        // and deletions): the room is checked again before each batch, and a disk without it for the rest ends the
        // move here, told as the first check tells it, before the disk is full. What moved stays moved.
        QString roomText;
        if (committed > 0 && !roomForTheRest(roomText)) {
            m_sFailure = roomText;
            APP_CRITICAL(kOptnDbArchiveMoveUnit, m_sFailure);
            ok = false;
            break;
        }
        // A move sized by count takes batches of its size.
        const int batchSize = OptnDbArchivePace::fixedSize() > 0 ? removal.batchSize() : nextBatch;
        nextBatch = qMin(2 * nextBatch, OptnDbArchiveSlices::kMaxBatchResults);
        int pending = 0;
        ok = slices.beginBatch();
        batchTimer.start();
        while (ok) {
            timer.start();
            // A batch's first slice is the smallest: the step before it came ahead of the batch before's commit
            // in the archive and of the deletion's commit that the copy waited for.
            const bool first = pending == 0;
            const int size = qMin(first ? kMinSliceResults : copyPace.next(kSliceAimMs), batchSize - pending);
            stepTimer.start();
            int picked = readWaiting([&] { return slices.pick(size); });
            while (picked == 0 && !slices.tallied() && (ok = tally()))
                picked = readWaiting([&] { return slices.pick(size); });
            pickMs += stepTimer.elapsed();
            stepTimer.start();
            int copiedTools = 0;
            ok = ok && picked >= 0
                 && (picked == 0 || readWaiting([&] { return slices.copy(copiedTools) ? 1 : -1; }) > 0);
            readMs += stepTimer.elapsed();
            allPicked = picked == 0;
            if (!ok || allPicked)
                break;
            pending += picked;
            copied += picked;
            movedRows.copied(picked, copiedTools, slices.lastCopiedCurves());
            if (!first)
                copyPace.took(picked, timer.elapsed());
            tellRemoved();
            // A deletion beside the copy that failed ends the move at once: the batch in progress is not written
            // (it would only leave the archive again), and the failure is told without waiting for its end.
            copyStep(CopyStep::SLICE_COPIED, batches + 1);
            if (removal.failed()) {
                ok = false;
                break;
            }
            stepTimer.start();
            ok = tallyAhead();
            tallyMs += stepTimer.elapsed();
            if (!ok)
                break;
            const bool timeUp = OptnDbArchivePace::fixedSize() == 0 && batchTimer.elapsed() >= kBatchAimMs;
            if (pending >= batchSize || timeUp || stopSeen())
                break;
        }
        // The deletion beside it is told while the batch is written into the archive; a stop writes none of it.
        QElapsedTimer endTimer;
        endTimer.start();
        // The deletion in progress ends before the archive's commit (the two take turns): what it takes meanwhile
        // is told, and what it took before that commit, which tells nothing.
        ok = slices.endBatch(ok && !stopSeen(), &batchHeld, tellRemoved, [&](bool committing) {
            // A deletion that failed while the commit waited for it: the batch is not committed either.
            if (committing)
                copyStep(CopyStep::BATCH_COMMITTING, batches + 1);
            const bool goOn = removal.setArchiveWriting(committing, tellRemoved);
            if (committing)
                tellRemoved();
            return goOn;
        });
        endMs += endTimer.elapsed();
        if (ok)
            committed = copied;
        longestEndMs = std::max(longestEndMs, endTimer.elapsed());
        longestBatchCommitMs = std::max(longestBatchCommitMs, slices.lastBatchCommitMs());
        mostBatchPages = std::max(mostBatchPages, slices.lastBatchPages());
        batchPages += slices.lastBatchWrites();
        // The next batch changes no more of the archive's pages than its cache holds at the last batch's pages a
        // result: the archive grows, its indexes' pages with it, and a batch's pages beyond the cache would stay
        // in memory until the commit (the more, the larger the archive).
        if (pending > 0 && slices.lastBatchPages() > 0 && archiveCachePages > 0)
            nextBatch = static_cast<int>(
                std::clamp<qint64>(archiveCachePages * kBatchCacheShare / 100 * pending / slices.lastBatchPages(),
                                   OptnDbArchiveRemoval::kLeastBatchResults, nextBatch));
        // While others write the results file, the next batch's commit aims at a deletion's (the others' commits
        // sync behind the archive's on the disk), the batch no smaller than a deletion (which takes from one batch).
        if (pending > 0 && removal.othersWrite() && slices.lastBatchCommitMs() > OptnDbArchiveRemoval::kCommitAimMs)
            nextBatch = static_cast<int>(
                std::clamp<qint64>(OptnDbArchiveRemoval::kCommitAimMs * pending / slices.lastBatchCommitMs(),
                                   std::min(removal.batchSize(), nextBatch), nextBatch));
        copyMs += batchTimer.elapsed();
        ++batches;
        // Committed in the archive: from here to the deletion's commit the batch is in both files.
        if (ok && pending > 0) {
            copyStep(CopyStep::BATCH_COMMITTED, batches);
            OptnDbArchiveSlices::SliceRows rows;
            ok = slices.takeLeft(rows);
            notHanded = !ok;
            if (ok)
                removal.hand(std::move(rows));
        }
        // What the deletion took meanwhile is told before the next batch's first slice: the archive's commit and
        // that slice would otherwise pass in one step.
        tellRemoved();
    }
    // A step of the copy that failed (or the deletions, which the copy waited for) before any stop: the move
    // failed, whatever stop comes while the deletions end and the archive is put back.
    if (!ok)
        failedHere();
    copyStep(CopyStep::COPY_ENDED, batches);
    // What was handed is deleted. What a failed or stopped deletion left (and a batch not handed) leaves the
    // archive again; only when that fails too is it in both files until the finishing.
    OptnDbArchiveSlices::SliceRows left;
    const bool allRemoved = removal.finish(left, tellRemoved);
    if (!removal.heldFileGivenUp().isEmpty())
        gaveUp(removal.heldFileGivenUp());
    // A deletion that failed before any stop (the copy may have seen the stop first): the move failed.
    if (removal.failedBeforeStop())
        m_bFailedFirst = true;
    moved = static_cast<int>(removal.committed());
    m_iTurns = removal.turnsLeft();
    m_iDeletions = removal.deletions();
    const OptnDbArchiveRemoval::Deletion longest = removal.longestDeletion();
    m_iLongestDeletionMs = longest.ms;
    m_iDeletionPages = removal.commitPages();
    m_iDeletionJournalPages = removal.journalPages();
    m_iArchivePages = batchPages;
    m_sPace = QStringLiteral(
                  "%1 batches copied in %2 ms, %3 deletions in %4 ms (commits %5 ms, the longest "
                  "%6 ms; %7 cut at their aim; the longest %8 ms of %9 results, its commit %10 ms of %22 pages, "
                  "at %11 s; the longest wait for a batch %12 ms), %13 turns (%21 made longer after a slow "
                  "commit), the copy waited %14 ms for the deletions, the longest batch's end into the archive "
                  "%15 ms (its commit %16 ms; the deletions waited %17 ms for those commits, %18 gave way to one "
                  "that waited for another program; the most archive pages a batch changed %19, its cache %20); "
                  "the copy's steps: picks %23 ms, reads %24 ms, tally %25 ms, batch ends %26 ms; pages written: "
                  "deletions %27 (their journals %29), batches %28")
                  .arg(batches)
                  .arg(copyMs)
                  .arg(removal.deletions())
                  .arg(removal.deletionMs())
                  .arg(removal.commitMs())
                  .arg(removal.longestCommitMs())
                  .arg(removal.cutDeletions())
                  .arg(longest.ms)
                  .arg(longest.results)
                  .arg(longest.commitMs)
                  .arg(longest.atMs / 1000.0, 0, 'f', 1)
                  .arg(removal.longestIdleMs())
                  .arg(m_iTurns)
                  .arg(roomMs)
                  .arg(longestEndMs)
                  .arg(longestBatchCommitMs)
                  .arg(removal.apartMs())
                  .arg(removal.gaveWay())
                  .arg(mostBatchPages)
                  .arg(archiveCachePages)
                  .arg(removal.diskGaps())
                  .arg(longest.commitPages)
                  .arg(pickMs)
                  .arg(readMs)
                  .arg(tallyMs)
                  .arg(endMs)
                  .arg(m_iDeletionPages)
                  .arg(m_iArchivePages)
                  .arg(m_iDeletionJournalPages);
    // A commit tells nothing while it runs: its length is in the log, for a progress that was silent meanwhile.
    APP_DEBUG(kOptnDbArchiveMoveUnit, QStringLiteral("The move's pace: ") + m_sPace);
    // The last deletion may end between two looks of the wait: its results are told here.
    tellRemoved();
    beside = nullptr;
    if (!allRemoved || notHanded) {
        ok = false;
        markerLeft = removal.leftUnknown() || !slices.putLeft(left) || !slices.undoCopy();
    }
    ok = ok && removal.assemblyProcessesRemoved();
    // Stopped: the copy ended by a stop, or a deletion (or its wait for the results file) ended by one; never after a
    // failure that came first.
    m_bStopped = !failedFirst() && (m_bStopped || (!ok && stopSeen()));
    // A failure on a disk that has filled meanwhile (another program wrote it full, or a batch took more than the
    // margin) is told as the check tells it.
    if (!ok && !m_bStopped && m_sFailure.isEmpty()) {
        QString roomText;
        if (!roomForTheRest(roomText)) {
            m_sFailure = roomText;
            APP_CRITICAL(kOptnDbArchiveMoveUnit, m_sFailure);
        }
    }
    m_iMoved = moved;
    m_iLeft = qMax(0, total - moved);
    if (!markerLeft)
        QFile::remove(movingName(fileName));
    else
        // The next archive of the results file, from whatever folder, finishes this one first.
        sourceLock.leaveArchive(UncleanedPath::absolute(fileName));
    // A new archive whose results are in it alone gets the template's indexes before its name, told index by
    // index. A stop while they are made leaves the file under its unfinished name for the finishing (the next start
    // or move into the folder makes the rest and names it); a stop that came before lets them be made, so that the
    // archive has its name with what moved (the next archive goes on into it). The program's end stops them too.
    bool indexed = true;
    if (created && !markerLeft) {
        const bool stoppedBefore = stopSeen();
        const auto stopped = [this, stoppedBefore] {
            return (!stoppedBefore && stopSeen()) || QThread::currentThread()->isInterruptionRequested();
        };
        // Taken at once or not at all, as the name: another program writing or reading the file keeps it under its
        // unfinished name for the finishing.
        const int busyTimeoutMs = GenericDataBase::swapBusyTimeout(*db, 0);
        bool indexesTold = false;
        const OptnDbArchiveIndexes::Made made = OptnDbArchiveIndexes::make(
            *db, archiveSchema(),
            [this, &indexesTold](int done, int all) {
                indexesTold = true;
                emit sg_archiveIndexes(done, all);
            },
            stopped, nullptr,
            [this](int done, int all, int percent) { emit sg_archiveIndexShare(done, all, percent); });
        GenericDataBase::swapBusyTimeout(*db, busyTimeoutMs);
        indexed = made == OptnDbArchiveIndexes::Made::ALL;
        // Stopped or failed after the first was told: none is being made any more, told as the step ends (not
        // left to the move's end).
        if (!indexed && indexesTold)
            emit sg_archiveIndexes(0, 0);
        if (made == OptnDbArchiveIndexes::Made::STOPPED) {
            // After a failure the move stays failed: the stop only ended the indexes.
            m_bStopped = !failedFirst();
            APP_WARNING(kOptnDbArchiveMoveUnit,
                        QStringLiteral("Archive stopped while its indexes were made, left to the finishing: ")
                            + written);
        } else if (!indexed) {
            ok = false;
            APP_CRITICAL(kOptnDbArchiveMoveUnit,
                         QStringLiteral("Can't make the archive's indexes, left to the finishing: ") + written);
        }
    }
    if (m_bStopped)
        APP_WARNING(kOptnDbArchiveMoveUnit, QStringLiteral("Archive stopped after %1 results").arg(moved));
    else if (!ok)
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("Error during archive after %1 results").arg(moved));
    if (mainCache.isValid())
        pragma.exec(QStringLiteral("PRAGMA main.cache_size=%1").arg(mainCache.toInt()));
    if (cacheSpill.isValid())
        OptnDbArchiveSlices::setCacheSpill(pragma, {QStringLiteral("main")}, cacheSpill.toLongLong());
    if (secureDelete.isValid())
        pragma.exec(QStringLiteral("PRAGMA main.secure_delete=%1").arg(secureDelete.toInt()));
    pragma.finish();
    QSqlQuery detach(*db);
    if (!detach.exec(QStringLiteral("DETACH DATABASE ") + archiveSchema()))
        APP_CRITICAL(kOptnDbArchiveMoveUnit, QStringLiteral("SQL Error : ") + detach.lastError().text());
    if (created && !markerLeft && indexed) {
        // Renamed or removed under the file's write lock: a program writing the file without the archive's lock
        // file keeps it under its unfinished name (its journal goes by that name), for the next finishing.
        const UnfinishedEnd end = endUnfinished(written, fileName);
        if (end == UnfinishedEnd::IN_USE || end == UnfinishedEnd::NOT_NAMED) {
            APP_CRITICAL(kOptnDbArchiveMoveUnit,
                         QStringLiteral("Can't rename the archive ")
                             + (end == UnfinishedEnd::IN_USE ? QStringLiteral("(in use) ") : QString()) + written);
            ok = false;
        }
    }
    // With a marker left, a slice may be in both files: the next start or move finishes it, then names the archive.
    return ok && !m_bStopped;
}

#include "moc_OptnDbArchiveMove.cpp"
