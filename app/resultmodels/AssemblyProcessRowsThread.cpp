#include "utils/AppLog.h"

#include "resultmodels/AssemblyProcessRowsThread.h"

#include "database/Datas.h"
#include "utils/ThreadJoin.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <chrono>
#include <memory>

namespace {

const char* const kAssemblyProcessRowsUnit = "AssemblyProcessTableModel";

// How long the idle worker sleeps before it looks for an interruption again.
constexpr std::chrono::milliseconds kApRowsIdleWait(100);

} // namespace

AssemblyProcessRowsThread::AssemblyProcessRowsThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<AssemblyProcessRowsThread::Reply>("AssemblyProcessRowsThread::Reply");
    setObjectName(QStringLiteral("AssemblyProcessRows"));
    // Told to stop and waited for before the results database closes its connections (which marks its end for
    // ThreadJoin too); without one, its end is marked here.
    if (Datas* datas = Datas::getInstance())
        datas->adoptWorker(this);
    else
        ThreadJoin::markEnd(*this);
}

AssemblyProcessRowsThread::~AssemblyProcessRowsThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
        m_bPending = false;
        m_stop = true;
        m_wake.notify_all();
    }
    ThreadJoin::join(*this);
}

void AssemblyProcessRowsThread::request(const Request& request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = request;
        m_bPending = true;
        // The read in hand answers a request that is no longer the latest.
        m_stop = m_bReading;
        m_wake.notify_all();
    }
    if (!isRunning())
        start();
}

void AssemblyProcessRowsThread::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPending = false;
    m_stop = true;
}

bool AssemblyProcessRowsThread::isBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bReading || m_bPending;
}

void AssemblyProcessRowsThread::run()
{
    for (;;) {
        Request next;
        std::function<void()> hook;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_bPending && !m_bQuit && !isInterruptionRequested())
                m_wake.wait_for(lock, kApRowsIdleWait);
            if (m_bQuit || isInterruptionRequested())
                return;
            next = m_pending;
            m_bPending = false;
            m_bReading = true;
            m_stop = false;
            hook = m_beforeRead;
        }
        if (hook)
            hook();
        const Reply reply = read(next);
        bool stopped = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bReading = false;
            stopped = m_stop;
        }
        // A stopped read holds only part of the rows: it is not handed over.
        if (!stopped)
            emit sg_replied(reply);
    }
}

AssemblyProcessRowsThread::Reply AssemblyProcessRowsThread::read(Request& request)
{
    Reply reply;
    reply.token = request.token;
    Datas* datas = Datas::getInstance();
    std::unique_ptr<QSqlQuery> query(datas ? datas->createQuery(false) : nullptr);
    if (!query) {
        reply.error = QStringLiteral("no results database");
        APP_DEBUG(kAssemblyProcessRowsUnit, QStringLiteral("Query is NULL"));
        return reply;
    }
    sFilteringQueryParameter parameters;
    parameters.useSelectList = true;
    parameters.query = query.get();
    parameters.boundValues = request.boundValues;
    parameters.statement = request.statement;
    parameters.sortColumns = request.sortColumns;
    parameters.ascending = request.ascending;
    parameters.statementHasWhere = request.statementHasWhere;
    query->setForwardOnly(true);
    request.filters.applyFilters(parameters);
    if (!query->exec()) {
        reply.error = query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
        APP_DEBUG(kAssemblyProcessRowsUnit, QStringLiteral("SQL Error ") + reply.error);
        return reply;
    }
    reply.statement = query->lastQuery();
    const QSqlRecord record = query->record();
    for (int i = 0; i < record.count(); ++i)
        reply.fields << record.fieldName(i);
    while (!m_stop && query->next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(query->value(i));
        reply.rows.append(row);
    }
    reply.ran = true;
    return reply;
}

#include "moc_AssemblyProcessRowsThread.cpp"
