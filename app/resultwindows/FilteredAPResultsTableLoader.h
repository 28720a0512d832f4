// FilteredAPResultsTableLoader: the worker thread of the assembly-process results table. It reads, on its own
// connection to the results database, what the table's rows show: the tightening results of one assembly
// process (for the row's list of results) and one stored tightening result by its GUID (for the row's result
// tree: the row joined with its controller and tightening unit, the stored bytes uncompressed). Each request
// carries the caller's token and row and is answered by a queued signal; the caller drops a reply whose token is
// not the one it waits for. The requests wait in a queue; cancel() empties it and raises the stop flag, so that
// the request in progress is answered as cancelled, and returns at once. The thread is joined on destruction.
// Requests and cancel: GUI thread; the reads: the worker thread. What the two share is guarded by a std::mutex
// and woken by a std::condition_variable, whose locking the thread checker sees (it does not see the lock that
// a QWaitCondition takes again inside Qt when its wait returns).
#pragma once

#include "resultmodels/ResultDataStruct.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QQueue>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class FilteredAPResultsTableLoader : public QThread {
    Q_OBJECT

public:
    enum Status : int { Loaded = 0, NoRow = 1, Failed = 2, Cancelled = 3 };

    // One tightening result of an assembly process, as the row's list shows it.
    struct ResultEntry {
        QString guid; // StoredGuid::text of the halves
        quint64 guidFirst = 0;
        quint64 guidSecond = 0;
        int resNum = 0;
        QString date;
        int status = 0;
    };

    struct Request {
        enum Kind : int { ListResults = 0, LoadResult = 1 };
        Kind kind = ListResults;
        quint64 token = 0;
        int row = -1;
        // ListResults: the assembly process's GUID halves (as stored) and number.
        QString apFirst;
        QString apSecond;
        int apNum = 0;
        // LoadResult: the result's GUID text (32 hexadecimal digits) and the name shown for its process.
        QString guid;
        int resNum = -1; // bound too when not negative
        QString apName;
    };

    struct Reply {
        Request request;
        Status status = Failed;
        QString error; // the failed statement and the database error
        QList<ResultEntry> results; // ListResults
        QByteArray markup; // LoadResult: the stored bytes, uncompressed
        ResultDataStruct data; // LoadResult
    };

    explicit FilteredAPResultsTableLoader(QObject* parent = nullptr);
    ~FilteredAPResultsTableLoader() override;

    // Queues the request and returns; the thread is started when needed.
    void request(const Request& request);
    // Drops the queued requests and asks the current one to stop; returns at once.
    void cancel();
    // Whether a request is queued or being read.
    bool isBusy() const;

    // The halves of a GUID text of 32 hexadecimal digits; false for any other text.
    static bool guidHalves(const QString& guid, quint64& first, quint64& second);

    // For tests: called on the worker thread before each request is read.
    void setBeforeReadHook(std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beforeRead = std::move(hook);
    }

signals:
    void replied(FilteredAPResultsTableLoader::Reply reply);

protected:
    void run() override;

private:
    Reply read(const Request& request);
    void listResults(Reply& reply);
    void loadResult(Reply& reply);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QQueue<Request> m_queue;
    bool m_bReading = false;
    bool m_bQuit = false;
    std::atomic<bool> m_stop{false};
    std::function<void()> m_beforeRead;
};

Q_DECLARE_METATYPE(FilteredAPResultsTableLoader::Reply)
