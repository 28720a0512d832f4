#include "database/ConcurrentRowCounts.h"

#include "database/GenericDataBase.h"
#include "database/KeysetRowCount.h"
#include "database/OpenDatabaseFiles.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
const char* const kConcurrentRowCountsUnit = "ConcurrentRowCounts";
// A read of the count that meets another connection's lock (a commit, the job's changes spilling into the file)
// waits for it a tenth of a second at a time, so that a stop is heard soon between two tries, and looks at the lock
// every millisecond meanwhile: the commits that it lets pass take a few milliseconds each, and SQLite's own wait,
// which looks at it less and less often, would leave the file unread for longer than they hold it.
const int kBusyTimeoutMs = 100;
// The longest between two looks at a lock of one wait: a millisecond apart while a read waits, a refused read tried
// again a few milliseconds after (far longer on a busy machine).
constexpr std::chrono::milliseconds kLooksApart{250};
} // namespace

int ConcurrentRowCounts::waitForLock(void* data, int tries)
{
    // One wait goes on across the tries of a refused read, whose looks at the lock are never further apart than
    // kLooksApart: a look after a longer time begins another.
    auto* counts = static_cast<ConcurrentRowCounts*>(data);
    const std::chrono::steady_clock::rep now = std::max<std::chrono::steady_clock::rep>(
        1, std::chrono::steady_clock::now().time_since_epoch().count());
    const std::chrono::steady_clock::rep looked = counts->m_lockLookedAt.exchange(now);
    if (counts->m_lockWaitSince == 0 || std::chrono::steady_clock::duration(now - looked) > kLooksApart)
        counts->m_lockWaitSince = now;
    if (tries >= kBusyTimeoutMs)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

std::optional<std::chrono::steady_clock::time_point> ConcurrentRowCounts::lockWaitSince() const
{
    const std::chrono::steady_clock::rep since = m_lockWaitSince;
    const std::chrono::steady_clock::time_point looked{std::chrono::steady_clock::duration(m_lockLookedAt.load())};
    // No look at the lock for a while: the read that waited runs.
    if (since == 0 || std::chrono::steady_clock::now() - looked > kLooksApart)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(since));
}

ConcurrentRowCounts::ConcurrentRowCounts(const QString& fileName, const QStringList& tables,
                                         const QHash<QString, QString>& indexes, RowsHook hook)
    : m_sFileName(fileName), m_tables(tables), m_indexes(indexes), m_hook(std::move(hook))
{
    m_thread = std::thread(&ConcurrentRowCounts::run, this);
}

ConcurrentRowCounts::~ConcurrentRowCounts()
{
    stop();
}

qint64 ConcurrentRowCounts::count(const QString& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counts.value(table, -1);
}

qint64 ConcurrentRowCounts::countedSoFar(const QString& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_countedSoFar.value(table, 0);
}

qint64 ConcurrentRowCounts::countedSoFar() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    qint64 rows = 0;
    for (const qint64 counted : m_countedSoFar)
        rows += counted;
    return rows;
}

bool ConcurrentRowCounts::ended() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bEnded;
}

void ConcurrentRowCounts::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        // The handle is only set while the connection is open: its count ends as interrupted.
        if (m_pHandle)
            sqlite3_interrupt(m_pHandle);
    }
    if (m_thread.joinable())
        m_thread.join();
}

void ConcurrentRowCounts::run()
{
    const QString connection = QStringLiteral("ConcurrentRowCounts-%1").arg(reinterpret_cast<quintptr>(this));
    {
        const OpenDatabaseFiles::Hold held(m_sFileName);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_sFileName);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(kBusyTimeoutMs));
        if (db.open()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_pHandle = m_bStop ? nullptr : GenericDataBase::sqliteHandle(db);
            }
            sqlite3* handle = GenericDataBase::sqliteHandle(db);
            sqlite3_busy_handler(handle, &ConcurrentRowCounts::waitForLock, this);
            const auto stopped = [this] {
                std::lock_guard<std::mutex> lock(m_mutex);
                return m_bStop || !m_pHandle;
            };
            for (const QString& table : m_tables) {
                if (stopped())
                    break;
                // In short reads, each of its own statement: the file's read lock is held for one at a time, and
                // another program's commit passes between two.
                QString error;
                const qint64 rows = KeysetRowCount::countAll(
                    handle, table, m_indexes.value(table), stopped,
                    [this, &table](qint64 counted, bool last) {
                        // A read passed.
                        m_lockWaitSince = 0;
                        {
                            std::lock_guard<std::mutex> lock(m_mutex);
                            m_countedSoFar.insert(table, counted);
                            if (last)
                                m_counts.insert(table, counted);
                        }
                        if (m_hook)
                            m_hook(table, counted, last);
                    },
                    &error);
                if (rows < 0)
                    APP_DEBUG(kConcurrentRowCountsUnit,
                              QStringLiteral("No count of %1: %2")
                                  .arg(table, error.isEmpty() ? QStringLiteral("stopped") : error));
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pHandle = nullptr;
        } else {
            APP_DEBUG(kConcurrentRowCountsUnit, QStringLiteral("No connection: ") + db.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    m_lockWaitSince = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnded = true;
}
