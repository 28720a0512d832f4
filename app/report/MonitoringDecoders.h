// MonitoringDecoders: the threads that decode the stored markups of the monitoring's NOK results while the
// monitoring's thread reads the next ones. Each batch handed over is decoded by one thread into counts of its
// own (MonitoringReportThread::addStoredCounts); the counts are sums, so the order in which the batches are
// decoded does not matter and sum() joins them. When kQueuedPerThread batches per thread wait already, the
// batch handed over is decoded on the caller's thread instead, so that the reader never waits idle and no more
// than that is held; with no thread, every batch is decoded so, one after another.
// Thread rule: the object is used by one thread (the monitoring's), its threads touch only the queue (guarded
// by a mutex) and their own counts; the destructor gives up the batches not decoded yet and waits for them.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class MonitoringDecoders {
public:
    // The threads started by default: one fewer than the processors, at most kMaxThreads.
    static int defaultThreads();
    static constexpr int kMaxThreads = 3;
    static constexpr int kQueuedPerThread = 2;

    explicit MonitoringDecoders(int threads = defaultThreads());
    ~MonitoringDecoders();
    MonitoringDecoders(const MonitoringDecoders&) = delete;
    MonitoringDecoders& operator=(const MonitoringDecoders&) = delete;

    // Hands over a batch of stored markups (emptied); an empty batch is nothing.
    void decode(std::vector<QByteArray>& batch);
    // Waits for every batch handed over to be decoded and returns the sum of their counts; the threads end.
    QMap<int, int> sum();
    // Gives up the batches not begun yet and waits for the threads, each after the batch it decodes.
    void abandon();

private:
    struct Decoder {
        std::unique_ptr<QThread> thread;
        QMap<int, int> counts; // the thread's own until it is joined
    };

    void runDecoder(Decoder& decoder);
    void close(bool dropQueued);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::vector<QByteArray>> m_queue; // guarded by m_mutex
    bool m_bClosed = false; // guarded by m_mutex
    std::vector<std::unique_ptr<Decoder>> m_decoders;
    QMap<int, int> m_counts; // the batches decoded on the caller's thread
};
