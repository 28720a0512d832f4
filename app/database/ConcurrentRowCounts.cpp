#include "database/ConcurrentRowCounts.h"

#include "database/GenericDataBase.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <sqlite3.h>

namespace {
const char* const kConcurrentRowCountsUnit = "ConcurrentRowCounts";
// A count that meets the job's lock (while its changes spill into the file) gives up soon: it is only a figure for
// the progress, and the job must not wait for it.
const int kBusyTimeoutMs = 100;
} // namespace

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
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_sFileName);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(kBusyTimeoutMs));
        if (db.open()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_pHandle = m_bStop ? nullptr : GenericDataBase::sqliteHandle(db);
            }
            sqlite3* handle = GenericDataBase::sqliteHandle(db);
            for (const QString& table : m_tables) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_bStop || !m_pHandle)
                        break;
                }
                // Row after row, so that the rows counted so far are known: SQLite's count of a whole table tells
                // nothing until its end. Through the named index (of few pages) where the file has it and it holds
                // every row: a missing index, or one that leaves rows out, does not prepare, and SQLite chooses then.
                const QByteArray statement = QByteArrayLiteral("SELECT 1 FROM ") + table.toUtf8();
                const QString index = m_indexes.value(table);
                sqlite3_stmt* rows = nullptr;
                if (!index.isEmpty()
                    && sqlite3_prepare_v2(handle, (statement + " INDEXED BY " + index.toUtf8()).constData(), -1, &rows,
                                          nullptr)
                           != SQLITE_OK) {
                    sqlite3_finalize(rows);
                    rows = nullptr;
                }
                int result = rows ? SQLITE_OK : sqlite3_prepare_v2(handle, statement.constData(), -1, &rows, nullptr);
                qint64 counted = 0;
                while (result == SQLITE_OK || result == SQLITE_ROW) {
                    result = sqlite3_step(rows);
                    if (result == SQLITE_ROW && ++counted % kStepRows != 0)
                        continue;
                    if (result != SQLITE_ROW && result != SQLITE_DONE)
                        break;
                    const bool last = result == SQLITE_DONE;
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        m_countedSoFar.insert(table, counted);
                        if (last)
                            m_counts.insert(table, counted);
                    }
                    if (m_hook)
                        m_hook(table, counted, last);
                    if (last)
                        break;
                }
                if (result != SQLITE_DONE)
                    APP_DEBUG(
                        kConcurrentRowCountsUnit,
                        QStringLiteral("No count of %1: %2").arg(table, QString::fromUtf8(sqlite3_errmsg(handle))));
                sqlite3_finalize(rows);
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pHandle = nullptr;
        } else {
            APP_DEBUG(kConcurrentRowCountsUnit, QStringLiteral("No connection: ") + db.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnded = true;
}
