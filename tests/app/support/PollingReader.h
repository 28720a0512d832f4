// Another program's view of the results database while a run writes into it: a connection of its own that,
// every few milliseconds, counts the rows of a table and reads the file's data version, waiting for no lock. It
// keeps how many reads it tried, how many a lock of the file refused and the longest stretch over which it was
// refused, how often it saw another connection's commit (the data version moving) and the count grow, when it saw
// the count grow first and last, and the counts it read.
// Thread rule: the thread that made it, whose event loop runs its timer.
#pragma once

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace apptest {

class PollingReader {
public:
    PollingReader(const QString& file, const QString& table, int periodMs)
        : m_name(QUuid::createUuid().toString()), m_count(QStringLiteral("SELECT COUNT(*) FROM ") + table)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db.open();
        m_timer.setInterval(periodMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    }
    ~PollingReader()
    {
        m_timer.stop();
        QSqlDatabase::removeDatabase(m_name);
    }
    PollingReader(const PollingReader&) = delete;
    PollingReader& operator=(const PollingReader&) = delete;

    // Starts over: the figures of the next stretch of polls.
    void start()
    {
        polls = refused = commits = growths = 0;
        longestLockMs = 0;
        firstGrowthMs = lastGrowthMs = -1;
        first = last = highest = -1;
        m_clock.start();
        m_version = -1;
        m_locked.invalidate();
        m_timer.start();
        poll();
    }
    void stop()
    {
        m_timer.stop();
        endLock();
    }

    int polls = 0;
    int refused = 0;
    int commits = 0;
    int growths = 0;
    qint64 longestLockMs = 0;
    // When the count was seen to grow first and last, from start(); -1 before it grew.
    qint64 firstGrowthMs = -1;
    qint64 lastGrowthMs = -1;
    // The first, the last and the highest count read; -1 before one was read.
    int first = -1;
    int last = -1;
    int highest = -1;

private:
    void poll()
    {
        ++polls;
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        QSqlQuery query(db);
        int count = -1;
        qint64 version = -1;
        if (query.exec(m_count) && query.next())
            count = query.value(0).toInt();
        query.finish();
        if (count >= 0 && query.exec(QStringLiteral("PRAGMA data_version")) && query.next())
            version = query.value(0).toLongLong();
        query.finish();
        if (version < 0) {
            ++refused;
            if (!m_locked.isValid())
                m_locked.start();
            return;
        }
        endLock();
        if (m_version >= 0 && version != m_version)
            ++commits;
        m_version = version;
        if (first < 0)
            first = count;
        else if (count > last) {
            ++growths;
            lastGrowthMs = m_clock.elapsed();
            if (firstGrowthMs < 0)
                firstGrowthMs = lastGrowthMs;
        }
        last = count;
        highest = std::max(highest, count);
    }
    void endLock()
    {
        if (!m_locked.isValid())
            return;
        longestLockMs = std::max(longestLockMs, m_locked.elapsed());
        m_locked.invalidate();
    }

    QString m_name;
    QString m_count;
    QTimer m_timer;
    QElapsedTimer m_locked;
    QElapsedTimer m_clock;
    qint64 m_version = -1;
};

} // namespace apptest
