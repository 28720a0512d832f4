/*
 * Each worker thread opens its own connection, prepares the statement once and then takes part
 * numbers from a shared counter until none is left, a part fails, the cancel test answers true or
 * the sum is large enough. The counter, the sum and the rows are locals of run() under one mutex;
 * two atomics carry the stop to the other threads. Only after joining the threads does run() copy
 * the results into the members, so the getters are meant for after it returns.
 */
#include "database/SplitCount.h"

#include "database/GenericDataBase.h"
#include "database/OpenDatabaseFiles.h"
#include "database/StatementCancel.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

SplitCount::SplitCount(const QString& fileName, const QString& text, const Binds& shared, const QList<Binds>& parts)
    : m_sFileName(fileName), m_text(text), m_shared(shared), m_parts(parts)
{
}

SplitCount::Outcome SplitCount::run(int connections, const std::function<bool()>& cancelled, int busyTimeoutMs)
{
    // Reset first, so that a run that ends failed or cancelled leaves count() at -1 and no rows of
    // an earlier run.
    m_count = -1;
    m_partRows.clear();
    m_error.clear();
    m_opened = 0;
    if (m_parts.isEmpty()) {
        m_count = 0;
        return Outcome::Counted;
    }
    // Never more threads than parts: 8 connections for 3 parts give 3 threads, 40 for 100 parts
    // give 16, and 0 still gives 1.
    const int threads = std::max(1, std::min({connections, kMostConnections, static_cast<int>(m_parts.size())}));
    std::mutex mutex;
    int next = 0;
    int counted = 0;
    qint64 sum = 0;
    // One empty row per part, so that a thread can store its row by part number in whatever order
    // the parts end; a row still empty marks a part not counted.
    QList<QVariantList> partRows;
    for (int part = 0; part < m_parts.size(); ++part)
        partRows.append(QVariantList());
    int opened = 0;
    QString error;
    // Set on the first failure: the other connections stop at their next question. Set once the parts counted add up
    // to enough: the same, told as counted.
    std::atomic<bool> failed{false};
    std::atomic<bool> reached{false};
    // Of a part under way (its statement stopped): the parts started are counted to their end where told so.
    const bool finishStarted = m_finishStarted;
    const auto stopped = [&failed, &reached, &cancelled, finishStarted] {
        return failed.load() || (reached.load() && !finishStarted) || (cancelled && cancelled());
    };
    const auto work = [&](int worker) {
        // Qt's connection names are shared by the whole process: the object's address and the
        // worker's number keep two counts that run at once apart.
        const QString name = QStringLiteral("SplitCount-%1-%2").arg(reinterpret_cast<quintptr>(this)).arg(worker);
        // A wait for another connection's lock lasts the busy time-out, as the connection's own would, and ends at
        // its next look once the count is stopped: a cancelled count never waits for another program.
        GenericDataBase::LockWaits waits;
        waits.timeoutMs = busyTimeoutMs < 0 ? GenericDataBase::busyTimeoutMs() : busyTimeoutMs;
        waits.steppedAsSQLite = true;
        waits.looking = [&stopped] { return !stopped(); };
        {
            // Declared before the connection in this block, so it is released after the connection
            // is closed.
            const OpenDatabaseFiles::Hold held(m_sFileName);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_sFileName);
            db.setConnectOptions((busyTimeoutMs < 0 ? GenericDataBase::connectOptions()
                                                    : QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs))
                                 + QStringLiteral(";QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    ++opened;
                }
                // The connection is given the address of waits, which is why waits is declared
                // outside the block and outlives it.
                GenericDataBase::watchLockWaits(db, &waits);
                const StatementCancel cancel(db, stopped);
                QSqlQuery query(db);
                query.setForwardOnly(true);
                bool ok = query.prepare(m_text);
                QString failure = ok ? QString() : query.lastError().text();
                while (ok && !stopped()) {
                    int part = -1;
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        // Tested under the mutex that reached is set under: no part is handed out
                        // once the sum is enough, also when the started ones may finish.
                        if (next < m_parts.size() && !reached)
                            part = next++;
                    }
                    if (part < 0)
                        break;
                    for (auto bind = m_shared.constBegin(); bind != m_shared.constEnd(); ++bind)
                        query.bindValue(bind.key(), bind.value());
                    // Bound after the shared values, so a part's value wins for a placeholder in
                    // both. The query keeps its bindings between parts: a placeholder that one
                    // part leaves out would keep the value of the part before.
                    const Binds& values = m_parts.at(part);
                    for (auto bind = values.constBegin(); bind != values.constEnd(); ++bind)
                        query.bindValue(bind.key(), bind.value());
                    ok = query.exec();
                    QVariantList row;
                    if (ok && query.next())
                        for (int column = 0; column < query.record().count(); ++column)
                            row.append(query.value(column));
                    // A statement without a row counts as 0, which also keeps the stored row from
                    // looking like a part not counted.
                    if (row.isEmpty())
                        row.append(0);
                    const qint64 rows = row.first().toLongLong();
                    // A statement that breaks off while it is stepped just gives no row; without
                    // this test it would be counted as 0.
                    if (ok && query.lastError().isValid())
                        ok = false;
                    if (!ok)
                        failure = query.lastError().text();
                    // Ends the statement, and with it its read lock, before the thread waits for
                    // the mutex or takes another part; the error text is read before.
                    query.finish();
                    if (ok) {
                        std::lock_guard<std::mutex> lock(mutex);
                        sum += rows;
                        partRows[part] = row;
                        ++counted;
                        // With enough at 100, parts of 60 and 50 make 110 and raise the flag; a
                        // negative m_enough never does.
                        if (m_enough >= 0 && sum >= m_enough)
                            reached = true;
                    }
                }
                // A part cut short by the cancel fails as interrupted: not a failure of the count.
                if (!ok && !stopped()) {
                    // Raised before the error is stored, so that statements interrupted because of
                    // it are not taken for failures of their own; of several real failures the
                    // first text stays.
                    failed = true;
                    std::lock_guard<std::mutex> lock(mutex);
                    if (error.isEmpty())
                        error = failure;
                }
            }
            db.close();
        }
        // The handle and the query must be gone before the name is removed, hence the inner block.
        QSqlDatabase::removeDatabase(name);
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(threads));
    for (int worker = 0; worker < threads; ++worker)
        workers.emplace_back(work, worker);
    // The threads use run()'s locals by reference, so they must end before it returns; from here
    // on those are read without the mutex.
    for (std::thread& worker : workers)
        worker.join();
    m_opened = opened;
    if (opened == 0) {
        m_error = QStringLiteral("no connection to ") + m_sFileName;
        return Outcome::NotOpened;
    }
    if (!error.isEmpty()) {
        m_error = error;
        return Outcome::Failed;
    }
    // Parts missing without enough reached mean a cancel, or a failure that gave no text. A cancel
    // that comes after the last part was counted still ends as Counted.
    if (counted < m_parts.size() && !reached)
        return (cancelled && cancelled()) ? Outcome::Cancelled : Outcome::Failed;
    m_count = sum;
    m_partRows = partRows;
    return Outcome::Counted;
}

QList<qint64> SplitCount::partCounts() const
{
    // Rows of 5, none and 7 give 5, -1, 7.
    QList<qint64> counts;
    for (const QVariantList& row : m_partRows)
        counts.append(row.isEmpty() ? -1 : row.first().toLongLong());
    return counts;
}
