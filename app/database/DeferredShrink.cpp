#include "DeferredShrink.h"

#include "GenericDataBase.h"
#include "utils/FileCacheDrop.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file whose shrinks are held: its own methods, the same as SQLite's but for the truncation.
struct Hold {
    const sqlite3_io_methods* original = nullptr;
    sqlite3_io_methods methods{};
    std::string journal;
    bool held = false;
};

std::mutex& holdsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<sqlite3_file*, std::unique_ptr<Hold>>& holds()
{
    static std::map<sqlite3_file*, std::unique_ptr<Hold>> files;
    return files;
}

quint32 bigEndian32(const unsigned char* bytes)
{
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

int holdingTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    Hold* hold = nullptr;
    {
        std::lock_guard<std::mutex> lock(holdsMutex());
        const auto found = holds().find(file);
        if (found != holds().end())
            hold = found->second.get();
    }
    if (!hold)
        return SQLITE_IOERR_TRUNCATE;
    // Only a commit's shrink: SQLite deletes the journal once the commit is whole, and truncates after. A
    // rollback's truncation comes while its journal is still there, and the page it restores may tell no size.
    sqlite3_int64 current = 0;
    unsigned char header[100];
    errno = 0;
    if (size > 0 && ::access(hold->journal.c_str(), F_OK) != 0 && errno == ENOENT
        && hold->original->xFileSize(file, &current) == SQLITE_OK && size < current
        && hold->original->xRead(file, header, sizeof header, 0) == SQLITE_OK
        && DeferredShrink::headerTellsSize(header, size)) {
        hold->held = true;
        return SQLITE_OK;
    }
    return hold->original->xTruncate(file, size);
}

// A connection whose commits cut a tail left past its file's pages: its own methods, the same as SQLite's but for
// the locks, which tell when a write transaction ended and the connection lets the file go.
struct TailCut {
    const sqlite3_io_methods* original = nullptr;
    sqlite3_io_methods methods{};
    std::string journal;
    std::string wal;
    qint64 stepBytes = DeferredShrink::kStepBytes;
    bool wrote = false;
};

// The files whose tail a shrink's steps are cutting (the commits of those steps cut nothing themselves).
std::map<sqlite3_file*, int>& cutsInSteps()
{
    static std::map<sqlite3_file*, int> files;
    return files;
}

std::map<sqlite3_file*, std::unique_ptr<TailCut>>& tailCuts()
{
    static std::map<sqlite3_file*, std::unique_ptr<TailCut>> files;
    return files;
}

TailCut* tailCutOf(sqlite3_file* file)
{
    std::lock_guard<std::mutex> lock(holdsMutex());
    const auto found = tailCuts().find(file);
    return found != tailCuts().end() ? found->second.get() : nullptr;
}

bool absentOrEmpty(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 ? errno == ENOENT : info.st_size == 0;
}

// After a write transaction, as the connection lets the file go: a step of the tail is cut under the file's
// reserved lock (no other writer grows the file meanwhile, and readers never read past the pages the header
// tells), when no other writer holds the file, no journal waits to be played and no held shrink cuts it itself.
void cutAfterCommit(sqlite3_file* file, const TailCut& cut)
{
    {
        std::lock_guard<std::mutex> lock(holdsMutex());
        if (holds().count(file) || cutsInSteps().count(file))
            return;
    }
    if (cut.original->xLock(file, SQLITE_LOCK_RESERVED) != SQLITE_OK)
        return;
    sqlite3_int64 current = 0;
    unsigned char header[100];
    if (absentOrEmpty(cut.journal) && absentOrEmpty(cut.wal) && cut.original->xFileSize(file, &current) == SQLITE_OK
        && cut.original->xRead(file, header, sizeof header, 0) == SQLITE_OK) {
        const qint64 image = DeferredShrink::sizeInHeader(header);
        if (image > 0 && current > image)
            cut.original->xTruncate(file, std::max<qint64>(image, current - cut.stepBytes));
    }
    cut.original->xUnlock(file, SQLITE_LOCK_SHARED);
}

int cuttingLock(sqlite3_file* file, int level)
{
    TailCut* cut = tailCutOf(file);
    if (!cut)
        return SQLITE_IOERR_LOCK;
    const int rc = cut->original->xLock(file, level);
    if (rc == SQLITE_OK && level >= SQLITE_LOCK_RESERVED)
        cut->wrote = true;
    return rc;
}

int cuttingUnlock(sqlite3_file* file, int level)
{
    TailCut* cut = tailCutOf(file);
    if (!cut)
        return SQLITE_IOERR_UNLOCK;
    // Only once the connection has ended its read too: its next read learns the file's size again.
    if (level == SQLITE_LOCK_NONE && cut->wrote) {
        cut->wrote = false;
        cutAfterCommit(file, *cut);
    }
    return cut->original->xUnlock(file, level);
}

int cuttingClose(sqlite3_file* file)
{
    const sqlite3_io_methods* original = nullptr;
    {
        std::lock_guard<std::mutex> lock(holdsMutex());
        const auto found = tailCuts().find(file);
        if (found == tailCuts().end())
            return SQLITE_IOERR_CLOSE;
        original = found->second->original;
        tailCuts().erase(found);
    }
    return original->xClose(file);
}

} // namespace

void DeferredShrink::cutTailsAfterCommits(QSqlDatabase& database, qint64 stepBytes)
{
    sqlite3* connection = GenericDataBase::sqliteHandle(database);
    sqlite3_file* file = nullptr;
    const char* name = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!name || !*name || sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK
        || !file || !file->pMethods)
        return;
    auto cut = std::make_unique<TailCut>();
    cut->original = file->pMethods;
    cut->methods = *file->pMethods;
    cut->methods.xLock = cuttingLock;
    cut->methods.xUnlock = cuttingUnlock;
    cut->methods.xClose = cuttingClose;
    cut->journal = std::string(name) + "-journal";
    cut->wal = std::string(name) + "-wal";
    cut->stepBytes = std::max<qint64>(stepBytes, 1);
    std::lock_guard<std::mutex> lock(holdsMutex());
    if (holds().count(file) || tailCuts().count(file))
        return;
    file->pMethods = &cut->methods;
    tailCuts().emplace(file, std::move(cut));
}

DeferredShrink::DeferredShrink(QSqlDatabase& database) : m_database(database)
{
    sqlite3* connection = GenericDataBase::sqliteHandle(database);
    if (!connection)
        return;
    // Only in the journal mode whose commit deletes the journal before it truncates.
    QSqlQuery mode(database);
    if (!mode.exec(QStringLiteral("PRAGMA journal_mode")) || !mode.next()
        || mode.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return;
    mode.finish();
    sqlite3_file* file = nullptr;
    const char* name = sqlite3_db_filename(connection, "main");
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods || !name || !*name)
        return;
    auto hold = std::make_unique<Hold>();
    hold->original = file->pMethods;
    hold->methods = *file->pMethods;
    hold->methods.xTruncate = holdingTruncate;
    hold->journal = std::string(name) + "-journal";
    std::lock_guard<std::mutex> lock(holdsMutex());
    if (holds().count(file))
        return;
    file->pMethods = &hold->methods;
    holds().emplace(file, std::move(hold));
    m_pFile = file;
}

DeferredShrink::~DeferredShrink()
{
    release();
}

bool DeferredShrink::held() const
{
    std::lock_guard<std::mutex> lock(holdsMutex());
    const auto found = m_pFile ? holds().find(m_pFile) : holds().end();
    return found != holds().end() ? found->second->held : m_bHeld;
}

void DeferredShrink::release()
{
    if (!m_pFile)
        return;
    std::lock_guard<std::mutex> lock(holdsMutex());
    const auto found = holds().find(m_pFile);
    if (found != holds().end()) {
        m_pFile->pMethods = found->second->original;
        m_bHeld = found->second->held;
        holds().erase(found);
    }
    m_pFile = nullptr;
}

bool DeferredShrink::shrink(qint64 stepBytes, const std::function<void(qint64 fileBytes)>& afterStep,
                            const HeldFileWait::Watch* heldFile, int letGoMs)
{
    sqlite3_file* file = m_pFile;
    release();
    if (!m_bHeld || !file)
        return true;
    return cutSteps(m_database, file, stepBytes, afterStep, heldFile, letGoMs, &m_iLongestStepMs);
}

bool DeferredShrink::cutTail(QSqlDatabase& database, qint64 stepBytes, int waitMs,
                             const std::function<void(qint64 fileBytes)>& afterStep)
{
    sqlite3* connection = GenericDataBase::sqliteHandle(database);
    sqlite3_file* file = nullptr;
    if (!connection || sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    sqlite3_int64 current = 0;
    if (file->pMethods->xFileSize(file, &current) != SQLITE_OK)
        return false;
    // Most openings find no tail: a look at the file's size and its header, without a lock (a file that another
    // program holds locked is not waited for). A header read while a commit writes it is looked at again under the
    // steps' lock.
    unsigned char header[100];
    if (current <= 0 || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return true;
    const qint64 image = sizeInHeader(header);
    if (image <= 0 || current <= image)
        return true;
    const int busy = GenericDataBase::swapBusyTimeout(database, waitMs);
    const bool cut = cutSteps(database, file, stepBytes, afterStep, nullptr);
    GenericDataBase::swapBusyTimeout(database, busy);
    return cut;
}

bool DeferredShrink::cutSteps(QSqlDatabase& database, sqlite3_file* file, qint64 stepBytes,
                              const std::function<void(qint64 fileBytes)>& afterStep,
                              const HeldFileWait::Watch* heldFile, int letGoMs, qint64* longestStepMs)
{
    const qint64 step = std::max<qint64>(stepBytes, 1);
    // The steps' own commits leave the cut to the steps.
    struct InSteps {
        sqlite3_file* file;
        explicit InSteps(sqlite3_file* cut) : file(cut)
        {
            std::lock_guard<std::mutex> lock(holdsMutex());
            ++cutsInSteps()[file];
        }
        ~InSteps()
        {
            std::lock_guard<std::mutex> lock(holdsMutex());
            if (--cutsInSteps()[file] <= 0)
                cutsInSteps().erase(file);
        }
        InSteps(const InSteps&) = delete;
        InSteps& operator=(const InSteps&) = delete;
    } inSteps(file);
    for (;;) {
        if (letGoMs > 0)
            dropStepFromCache(database, file, step);
        QSqlQuery query(database);
        // Keeps other writers out, not readers: none of them grows the file meanwhile, and none reads past the size
        // the header tells.
        const auto begin = [&query] { return query.exec(QStringLiteral("BEGIN IMMEDIATE")); };
        qint64 waitedMs = 0;
        if (!(heldFile ? HeldFileWait::run(
                  database, begin, [&query] { return query.lastError(); }, *heldFile, waitedMs)
                       : begin()))
            return false;
        QElapsedTimer held;
        held.start();
        sqlite3_int64 current = 0;
        qint64 image = -1;
        if (query.exec(QString::fromLatin1(kPagesBytesStatement)) && query.next())
            image = query.value(0).toLongLong();
        query.finish();
        int rc = image > 0 ? file->pMethods->xFileSize(file, &current) : SQLITE_ERROR;
        const bool left = rc == SQLITE_OK && current > image;
        if (left) {
            const qint64 target = current - image > step ? current - step : image;
            rc = file->pMethods->xTruncate(file, target);
            if (afterStep)
                afterStep(target);
        }
        // A step whose end fails is undone, so that it keeps no lock out of other writers' way.
        if (!query.exec(QStringLiteral("COMMIT"))) {
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        if (longestStepMs)
            *longestStepMs = std::max<qint64>(*longestStepMs, held.elapsed());
        if (rc != SQLITE_OK)
            return false;
        if (!left)
            return true;
        if (letGoMs > 0 && current - image > step)
            std::this_thread::sleep_for(std::chrono::milliseconds(letGoMs));
    }
}

void DeferredShrink::dropStepFromCache(QSqlDatabase& database, sqlite3_file* file, qint64 stepBytes)
{
    // Without a lock: the tail past the pages the header tells is read by no one, and a header read while a commit
    // writes it tells no size, or one the step under the lock checks again.
    sqlite3_int64 current = 0;
    unsigned char header[100];
    if (file->pMethods->xFileSize(file, &current) != SQLITE_OK
        || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return;
    const qint64 image = sizeInHeader(header);
    if (image <= 0 || current <= image)
        return;
    const qint64 from = std::max<qint64>(image, current - stepBytes);
    FileCacheDrop::drop(database.databaseName(), from, current - from);
}

bool DeferredShrink::headerTellsSize(const unsigned char* header, qint64 bytes)
{
    return bytes > 0 && sizeInHeader(header) == bytes;
}

qint64 DeferredShrink::sizeInHeader(const unsigned char* header)
{
    static const char kMagic[] = "SQLite format 3";
    if (!header || memcmp(header, kMagic, sizeof kMagic) != 0)
        return -1;
    // The page size: a power of two from 512 to 65536, the last written as 1.
    const quint32 written = (quint32(header[16]) << 8) | header[17];
    const quint32 pageSize = written == 1 ? 65536 : written;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return -1;
    // The page count holds only when the file's change counter is the one it was written for.
    if (memcmp(header + 24, header + 92, 4) != 0)
        return -1;
    const quint32 pages = bigEndian32(header + 28);
    return pages > 0 ? qint64(pages) * qint64(pageSize) : -1;
}
