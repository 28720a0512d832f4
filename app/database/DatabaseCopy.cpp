#include "database/DatabaseCopy.h"

#include "database/FileVersions.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/LockedRename.h"
#include "database/OpenDatabaseFiles.h"
#include "utils/AppLog.h"
#include "utils/FileRename.h"
#include "utils/LockedTemporaryFile.h"

#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {
// The pages of the copy that stay in memory before they are written to it: the copy is written as it goes. A copy
// that fails is thrown away: no journal is written for it.
const char* const kCopyPragmas = "PRAGMA journal_mode = OFF; PRAGMA cache_size = 16";

struct ConnectionClose {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionClose>;

// A connection of its own to the file at path; null (told) when it cannot be opened.
Connection openConnection(const QString& path, int flags, const char* unit, const QString& told)
{
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    Connection connection(handle);
    if (opened != SQLITE_OK) {
        APP_CRITICAL(unit, told + QStringLiteral(" : ")
                               + QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(opened)));
        connection.reset();
    }
    return connection;
}

// The pace of the steps so far, in nanoseconds a page; what one step over pages pages would last at it.
class StepPace {
public:
    void add(qint64 pages, qint64 nanoseconds)
    {
        m_pages += std::max<qint64>(0, pages);
        m_nanoseconds += std::max<qint64>(0, nanoseconds);
    }
    qint64 nanosecondsFor(qint64 pages) const
    {
        return m_pages > 0 ? static_cast<qint64>(double(m_nanoseconds) * double(pages) / double(m_pages)) : 0;
    }

private:
    qint64 m_pages = 0;
    qint64 m_nanoseconds = 0;
};

constexpr qint64 kNsPerMs = 1000000;
} // namespace

bool DatabaseCopy::copy(const QString& source, const QString& target, const Watch& watch)
{
    const char* const unit = watch.unit;
    if (watch.versions)
        watch.versions->clear();
    if (watch.lockedError)
        watch.lockedError->clear();
    const QString shown = watch.shownTarget.isEmpty() ? target : watch.shownTarget;
    // Both files are held open until the connections below have closed them.
    const OpenDatabaseFiles::Hold heldSource(source);
    const OpenDatabaseFiles::Hold heldTarget(target);
    // Read-write unless told otherwise, so that a journal another program's crash left is rolled back as any reader
    // does; nothing is written through it.
    const Connection from = openConnection(source, watch.sourceReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                                           unit, QStringLiteral("cannot read ") + source);
    if (!from)
        return false;
    const Connection to = openConnection(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, unit,
                                         QStringLiteral("cannot write ") + shown);
    if (!to)
        return false;
    if (sqlite3_exec(to.get(), kCopyPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
        APP_CRITICAL(unit, QStringLiteral("SQL Error : ") + QString::fromUtf8(sqlite3_errmsg(to.get())));
        return false;
    }
    // Another program's lock is looked at again after each short wait, up to the busy time-out in all.
    const int busyMs = GenericDataBase::busyTimeoutMs();
    const int busyTries = std::max(1, busyMs / HeldFileWait::kRetryBusyTimeoutMs);
    // SQLite's busy handler counts its waits over the connection's life, and only a statement begins that count
    // again: the steps of a backup, which run none, would soon get no wait at all. Each try is given the short
    // wait afresh.
    const auto armWait = [&from] { sqlite3_busy_timeout(from.get(), HeldFileWait::kRetryBusyTimeoutMs); };
    int refused = 0; // the tries in a row refused for another's lock
    bool waiting = false; // told as waiting for another's lock
    const std::function<void(bool)> tellWaiting = [&](bool now) {
        if (now == waiting)
            return;
        waiting = now;
        if (watch.held)
            watch.held(now);
    };
    // Whatever ends the copy (a stop, a failure after a refused try) ends a wait told as well.
    struct WaitEnd {
        const std::function<void(bool)>& tell;
        ~WaitEnd() { tell(false); }
    } waitEnd{tellWaiting};
    // Whether a try that failed with rc after triedNs is made again: refused for a lock, within the tries; told
    // otherwise.
    const auto tryAgain = [&](int rc, const QString& error, qint64 triedNs) {
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
            APP_CRITICAL(unit, QStringLiteral("SQL Error : ") + error);
            return false;
        }
        if (++refused >= busyTries) {
            APP_CRITICAL(unit, QStringLiteral("the database stays locked : ") + source);
            if (watch.lockedError)
                *watch.lockedError = error;
            tellWaiting(false);
            return false;
        }
        if (refused == 1)
            APP_WARNING(unit, QStringLiteral("backup waits for a lock of ") + source);
        tellWaiting(true);
        // A refusal that came at once (SQLITE_LOCKED is no lock of the file, and SQLite refuses some locks without
        // asking the busy handler) waits here: each try lasts the short wait.
        const qint64 restMs = HeldFileWait::kRetryBusyTimeoutMs - triedNs / kNsPerMs;
        if (restMs > 0)
            sqlite3_sleep(static_cast<int>(restMs));
        return true;
    };
    int pageSize = 0;
    for (;;) {
        armWait();
        QElapsedTimer trying;
        trying.start();
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(from.get(), "PRAGMA page_size", -1, &statement, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW)
            pageSize = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        // With the versions asked for, a read of the file first: in WAL mode it opens the log's index that they are
        // read from.
        if (pageSize > 0 && watch.versions) {
            statement = nullptr;
            rc = sqlite3_prepare_v2(from.get(), "PRAGMA schema_version", -1, &statement, nullptr);
            if (rc != SQLITE_OK || (rc = sqlite3_step(statement)) != SQLITE_ROW)
                pageSize = 0;
            sqlite3_finalize(statement);
        }
        if (pageSize > 0) {
            tellWaiting(false);
            break;
        }
        if (!tryAgain(rc, QString::fromUtf8(sqlite3_errmsg(from.get())), trying.nsecsElapsed()))
            return false;
    }
    refused = 0;
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup) {
        APP_CRITICAL(unit, QStringLiteral("SQL Error : ") + QString::fromUtf8(sqlite3_errmsg(to.get())));
        return false;
    }
    const int chunkPages = static_cast<int>(std::max<qint64>(1, kChunkBytes / pageSize));
    // A step over the whole file holds its read for all of it: a writer that waits longer than its busy time-out
    // for it is refused. The step is taken only when it is to last a small share of that time-out.
    const qint64 wholeStepBoundNs = qint64(busyMs) * kNsPerMs / kWholeStepShare;
    const qint64 beganAgainBoundMs = qint64(busyMs) * kBeganAgainBusyTimeouts;
    QElapsedTimer running;
    running.start();
    StepPace pace;
    bool toldChunks = false;
    int passes = 0;
    int copied = 0; // the pages of this pass copied so far
    bool completed = false;
    bool failed = false;
    while (!completed && !failed) {
        if (watch.stopped && watch.stopped()) {
            APP_WARNING(unit, QStringLiteral("backup stopped : ") + shown);
            failed = true;
            break;
        }
        bool chunked = passes < kChunkedPasses;
        if (!chunked) {
            // After another connection's commit the step copies the whole file again, from its first page.
            const qint64 wholeNs = pace.nanosecondsFor(sqlite3_backup_pagecount(backup));
            chunked = wholeNs > wholeStepBoundNs;
            if (chunked && !toldChunks) {
                toldChunks = true;
                APP_WARNING(
                    unit,
                    QStringLiteral("backup goes on in chunks beside the commits into ") + source
                        + QStringLiteral(" : one step would hold the file for about %1 ms").arg(wholeNs / kNsPerMs));
            }
        }
        armWait();
        QElapsedTimer stepping;
        stepping.start();
        // With the versions asked for, the step copies under a read of the source's connection that stays open
        // after it, so that the versions read then are those of the commit it copied; a read that another's lock
        // refuses leaves the step to wait as it does alone.
        QByteArray before;
        bool reading = false;
        if (watch.versions) {
            before = FileVersions::read(from.get(), "main");
            reading = sqlite3_exec(from.get(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (reading
                && sqlite3_exec(from.get(), "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr)
                       != SQLITE_OK) {
                sqlite3_exec(from.get(), "COMMIT", nullptr, nullptr, nullptr);
                reading = false;
            }
        }
        const int rc = sqlite3_backup_step(backup, chunked ? chunkPages : -1);
        if (reading) {
            if (rc == SQLITE_DONE) {
                const QByteArray after = FileVersions::read(from.get(), "main");
                *watch.versions = after == before ? after : QByteArray();
            }
            sqlite3_exec(from.get(), "COMMIT", nullptr, nullptr, nullptr);
        } else if (watch.versions && rc == SQLITE_DONE) {
            watch.versions->clear();
        }
        const qint64 steppedNs = stepping.nsecsElapsed();
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            // The step's code: neither connection's last error tells a failed write of the copy.
            failed = !tryAgain(rc, QString::fromUtf8(sqlite3_errstr(rc)), steppedNs);
            continue;
        }
        refused = 0;
        tellWaiting(false);
        const int pages = sqlite3_backup_pagecount(backup);
        const int done = pages - sqlite3_backup_remaining(backup);
        // Each step of a pass copies pages past the ones before; a step that did not began the copy again, from
        // the first page, after another connection's commit.
        const bool begun = passes == 0 || done <= copied;
        pace.add(begun ? done : done - copied, steppedNs);
        if (begun && passes > 0) {
            if (running.elapsed() > beganAgainBoundMs) {
                APP_CRITICAL(unit, QStringLiteral("backup given up : commits into ") + source
                                       + QStringLiteral(" began it again %1 times in %2 s")
                                             .arg(passes)
                                             .arg(QString::number(double(running.elapsed()) / 1000.0, 'f', 1)));
                failed = true;
                break;
            }
            if (passes == 1)
                APP_WARNING(unit, QStringLiteral("backup begun again after a commit into ") + source);
        }
        if (begun) {
            ++passes;
            copied = 0;
        }
        Step step;
        step.doneBytes = qint64(done) * pageSize;
        step.totalBytes = qint64(pages) * pageSize;
        step.begun = begun;
        step.ended = rc == SQLITE_DONE;
        copied = done;
        if (watch.stepped)
            watch.stepped(step);
        completed = step.ended;
    }
    const int finished = sqlite3_backup_finish(backup);
    if (completed && finished != SQLITE_OK) {
        APP_CRITICAL(unit, QStringLiteral("SQL Error : ") + QString::fromUtf8(sqlite3_errstr(finished)));
        return false;
    }
    if (completed && passes > 1)
        APP_WARNING(unit, QStringLiteral("backup copied in pass %1 : ").arg(passes) + source);
    return completed;
}

bool DatabaseCopy::toNewFile(const QString& source, const QString& target, const Watch& watch, QString* why)
{
    const auto failed = [&](const QString& failure) {
        APP_CRITICAL(watch.unit, QStringLiteral("cannot write ") + target + QStringLiteral(" : ") + failure);
        if (why)
            *why = failure;
        return false;
    };
    QString failure;
    const std::unique_ptr<LockedTemporaryFile> out = newFileBeside(target, failure);
    if (!out)
        return failed(failure);
    if (!copy(source, out->fileName(), watch))
        return failed(QStringLiteral("cannot copy ") + source);
    if (!LockedRename::clearFreeName(target, &failure) || !FileRename::toFreeName(out->fileName(), target, &failure))
        return failed(failure);
    out->setAutoRemove(false);
    return true;
}

std::unique_ptr<LockedTemporaryFile> DatabaseCopy::newFileBeside(const QString& path, QString& why)
{
    return LockedTemporaryFile::besidePath(path, why);
}
