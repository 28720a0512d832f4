// AssemblyProcessRowsThread: the worker of the assembly-process table's model. It runs the model's statement,
// with its column filters as a WHERE (or AND) clause and its sort as an ORDER BY (a QueryFilterFactory in
// select-list mode, every value bound), on a connection of its own to the loaded results database, and hands
// the field names and every row over by a queued signal that carries the token of the request. The latest
// request wins: a new request replaces the one still waiting and stops the read in hand, whose reply is dropped
// by the model anyway. cancel() drops the waiting request and stops the read in hand; it returns at once. The
// thread is joined on destruction.
// Requests and cancel: the owner's thread; the reads: the worker thread. What the two share is guarded by a
// std::mutex and woken by a std::condition_variable.
#pragma once

#include "resultmodels/QueryFilterFactory.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class AssemblyProcessRowsThread : public QThread {
    Q_OBJECT

public:
    struct Request {
        quint64 token = 0;
        QString statement;
        QMap<QString, QVariant> boundValues;
        QueryFilterFactory filters;
        QStringList sortColumns;
        bool ascending = true;
        // The statement's outermost level has a WHERE clause.
        bool statementHasWhere = false;
    };

    struct Reply {
        quint64 token = 0;
        // False: no results database, or the statement failed (error tells which).
        bool ran = false;
        QString error;
        // The filtered, ordered statement as it ran.
        QString statement;
        QStringList fields;
        QList<QVariantList> rows;
    };

    explicit AssemblyProcessRowsThread(QObject* parent = nullptr);
    ~AssemblyProcessRowsThread() override;

    // Replaces the waiting request and returns; the thread is started when needed.
    void request(const Request& request);
    // Drops the waiting request and asks the current read to stop; returns at once.
    void cancel();
    // Whether a request is waiting or being read.
    bool isBusy() const;

    // For tests: called on the worker thread before each request is read.
    void setBeforeReadHook(std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beforeRead = std::move(hook);
    }

signals:
    void sg_replied(AssemblyProcessRowsThread::Reply reply);

protected:
    void run() override;

private:
    Reply read(Request& request);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Request m_pending;
    bool m_bPending = false;
    bool m_bReading = false;
    bool m_bQuit = false;
    std::atomic<bool> m_stop{false};
    std::function<void()> m_beforeRead;
};

Q_DECLARE_METATYPE(AssemblyProcessRowsThread::Reply)
