#include "resultmodels/FirstRowsAhead.h"

#include "database/SplitCount.h"
#include "database/StatementCancel.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The connection's data version: another connection's commit changes it (-1: not read).
qint64 firstRowsAheadVersion(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

FirstRowsAhead::~FirstRowsAhead()
{
    stop();
}

void FirstRowsAhead::start(const QString& fileName, const TimeWindowChoice::CountParts& parts,
                           const QMap<QString, QVariant>& binds, std::function<bool()> cancelled,
                           std::chrono::milliseconds after)
{
    if (parts.text.isEmpty() || m_thread.joinable())
        return;
    m_parts = parts.parts;
    m_thread = std::thread([this, fileName, parts, binds, cancelled = std::move(cancelled), after] {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, after, [this] { return m_bStopped; }))
                return;
        }
        m_began = true;
        SplitCount reads(fileName, parts.text, binds, parts.parts);
        // A read refused by another connection's lock is not tried again: the walk waits for that lock itself.
        const SplitCount::Outcome outcome = reads.run(
            SplitCount::kMostConnections, [this, &cancelled] { return m_stopped || (cancelled && cancelled()); }, 0);
        m_opened = reads.opened();
        if (outcome == SplitCount::Outcome::Counted && !m_stopped) {
            m_rows = reads.partRows();
            m_ready = true;
        }
    });
}

bool FirstRowsAhead::walk(QSqlDatabase& db, const TimeWindowChoice::CountParts& parts,
                          const QMap<QString, QVariant>& binds, std::function<bool()> cancelled, const QString& text,
                          const std::function<bool(const QString&)>& exec, std::chrono::milliseconds after)
{
    m_walkedBounded = false;
    if (parts.text.isEmpty())
        return exec(text);
    // Read before the reads begin: a commit of another connection from here on changes it.
    const qint64 version = firstRowsAheadVersion(db);
    start(db.databaseName(), parts, binds, std::move(cancelled), after);
    bool done = false;
    // Whether the walk was given up for the reads (not failed on its own, or cancelled, once they were ready).
    bool givenUp = false;
    {
        const StatementCancel readAhead(db, [this, &givenUp] { return givenUp = givenUp || m_ready.load(); });
        done = exec(text);
    }
    if (!done && givenUp) {
        const QString road = bounded(text);
        m_walkedBounded = version >= 0 && !road.isEmpty() && exec(road) && firstRowsAheadVersion(db) == version;
        done = m_walkedBounded || exec(text);
    }
    stop();
    return done;
}

QString FirstRowsAhead::bounded(const QString& text) const
{
    if (!m_ready || m_rows.size() != m_parts.size())
        return QString();
    const int order = text.lastIndexOf(QLatin1String(" ORDER BY "));
    if (order < 0)
        return QString();
    const bool down = text.mid(order).startsWith(QLatin1String(" ORDER BY res_resNum DESC"));
    QString road = text;
    for (int part = 0; part < m_parts.size(); ++part) {
        const QMap<QString, QVariant>& arm = m_parts.at(part);
        const QString at = QStringLiteral(" AND res_cUniqueIdentifier=%1 AND res_tuID=%2 AND res_type=%3")
                               .arg(arm.value(QStringLiteral(":armController")).toString(),
                                    arm.value(QStringLiteral(":armUnit")).toString(),
                                    arm.value(QStringLiteral(":armType")).toString());
        // The arm's own terms, once (not those of an arm whose numbers only begin with its own).
        int found = -1;
        for (int from = road.indexOf(at); from >= 0; from = road.indexOf(at, from + 1)) {
            const int end = from + at.size();
            if (end < road.size() && road.at(end).isDigit())
                continue;
            if (found >= 0)
                return QString();
            found = end;
        }
        if (found < 0)
            return QString();
        // The rows counted, those with a number, the first one's number, a result without one in the arm.
        const QVariantList& row = m_rows.at(part);
        if (row.size() < 5)
            return QString();
        QString bound;
        if (row.at(1).toLongLong() == 0) {
            bound = QStringLiteral(" AND 0");
        } else if (row.at(2).toLongLong() == row.at(1).toLongLong() && !row.at(4).toBool()
                   && (row.at(3).userType() == QMetaType::LongLong || row.at(3).userType() == QMetaType::Int)) {
            bound = QStringLiteral(" AND res_resNum%1%2")
                        .arg(down ? QStringLiteral("<=") : QStringLiteral(">="))
                        .arg(row.at(3).toLongLong());
        }
        road.insert(found, bound);
    }
    return road;
}

void FirstRowsAhead::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopped = true;
    }
    m_stopped = true;
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}
