// RowWorkerThread: the frame of a view's row worker, a thread that reads what a view shows on a connection of
// its own to the results database (Datas gives it on the thread and takes it back when the thread ends) and
// hands each answer over by a queued signal that carries the token of its request. The worker says how its
// requests wait:
// - Latest: a new request replaces the one still waiting and stops the read in hand;
// - InOrder: the requests wait in a queue and are read in turn; a new request lowers the stop flag.
// The thread is started by the first request and takes one request at a time: the hook of the tests, then the
// worker's read(), then its deliver(), told whether the stop flag was up when the read ended (a newer request,
// cancel(), the end). cancel() drops the waiting requests and raises the stop flag; it returns at once. Datas,
// when there is one, asks the thread to stop and waits for it before it closes its connections. Each worker's
// destructor calls finish() first, so that no read runs in the worker while it goes.
// Requests, cancel and the destructor: the owner's thread; read and deliver: the thread. What the two share is
// guarded by a std::mutex and woken by a std::condition_variable, whose locking the thread checker sees.
#pragma once

#include "database/Datas.h"
#include "utils/ThreadJoin.h"

#include <QQueue>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

template <typename Request, typename Reply>
class RowWorkerThread : public QThread {
public:
    enum class Waiting { Latest, InOrder };

    // Hands the request over as the worker's requests wait and returns; the thread is started when needed.
    void request(const Request& request)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_waiting == Waiting::Latest) {
                m_queue.clear();
                // The read in hand answers a request that is no longer the latest.
                m_stop = m_bReading;
            } else {
                m_stop = false;
            }
            m_queue.enqueue(request);
            m_wake.notify_all();
        }
        if (!isRunning())
            start();
    }

    // Drops the waiting requests and asks the read in hand to stop; returns at once.
    void cancel()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
        m_stop = true;
    }

    // Whether a request is waiting or being read.
    bool isBusy() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bReading || !m_queue.isEmpty();
    }

    // For tests: called on the thread before each request is read.
    void setBeforeReadHook(std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beforeRead = std::move(hook);
    }

protected:
    RowWorkerThread(Waiting waiting, QObject* parent) : QThread(parent), m_waiting(waiting)
    {
        // Told to stop and waited for before the results database closes its connections (which marks its end
        // for ThreadJoin too); without one, its end is marked here.
        if (Datas* datas = Datas::getInstance())
            datas->adoptWorker(this);
        else
            ThreadJoin::markEnd(*this);
    }

    ~RowWorkerThread() override { finish(); }

    // Drops the waiting requests, stops the read in hand and waits for the thread.
    void finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bQuit = true;
            m_queue.clear();
            m_stop = true;
            m_wake.notify_all();
        }
        ThreadJoin::join(*this);
    }

    // Raised while the read in hand is to stop; a read looks at it between rows.
    const std::atomic<bool>& stopFlag() const { return m_stop; }

    // The worker's read of one request, on the thread.
    virtual Reply read(Request& request) = 0;
    // Hands the reply over, on the thread; stopped: the stop flag was up when the read ended.
    virtual void deliver(Reply& reply, bool stopped) = 0;

private:
    // How long the idle thread sleeps before it looks for an interruption again.
    static constexpr std::chrono::milliseconds kIdleWait{100};

    void run() final
    {
        for (;;) {
            Request next;
            std::function<void()> hook;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                while (m_queue.isEmpty() && !m_bQuit && !isInterruptionRequested())
                    m_wake.wait_for(lock, kIdleWait);
                if (m_bQuit || isInterruptionRequested())
                    return;
                next = m_queue.dequeue();
                m_bReading = true;
                m_stop = false;
                hook = m_beforeRead;
            }
            if (hook)
                hook();
            Reply reply = read(next);
            bool stopped = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_bReading = false;
                stopped = m_stop;
            }
            deliver(reply, stopped);
        }
    }

    const Waiting m_waiting;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QQueue<Request> m_queue;
    bool m_bReading = false;
    bool m_bQuit = false;
    std::atomic<bool> m_stop{false};
    std::function<void()> m_beforeRead;
};
