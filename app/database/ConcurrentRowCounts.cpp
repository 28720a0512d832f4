#include "database/ConcurrentRowCounts.h"

#include "database/GenericDataBase.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {
const char* const kConcurrentRowCountsUnit = "ConcurrentRowCounts";
// A count that meets the job's lock (while its changes spill into the file) gives up soon: it is only a figure for
// the progress, and the job must not wait for it.
const int kBusyTimeoutMs = 100;
} // namespace

ConcurrentRowCounts::ConcurrentRowCounts(const QString& fileName, const QStringList& tables,
                                         const QHash<QString, QString>& indexes)
    : m_sFileName(fileName), m_tables(tables), m_indexes(indexes)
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
            for (const QString& table : m_tables) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_bStop || !m_pHandle)
                        break;
                }
                QSqlQuery query(db);
                const QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + table;
                // SQLite's count of a whole table takes the index it deems smallest whatever the statement names; with
                // a condition it scans the one named. A missing index, or one that leaves rows out, does not prepare:
                // the count is SQLite's own then.
                const QString index = m_indexes.value(table);
                const bool counted = (!index.isEmpty()
                                      && query.prepare(statement + QStringLiteral(" INDEXED BY ") + index
                                                       + QStringLiteral(" WHERE 1")))
                                         ? query.exec()
                                         : query.exec(statement);
                if (counted && query.next()) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_counts.insert(table, query.value(0).toLongLong());
                } else {
                    APP_DEBUG(kConcurrentRowCountsUnit,
                              QStringLiteral("No count of %1: %2").arg(table, query.lastError().text()));
                }
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pHandle = nullptr;
        } else {
            APP_DEBUG(kConcurrentRowCountsUnit, QStringLiteral("No connection: ") + db.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}
