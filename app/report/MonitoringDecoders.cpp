#include "report/MonitoringDecoders.h"

#include "report/MonitoringReportThread.h"
#include "utils/ThreadJoin.h"

#include <algorithm>

namespace {

void addBatchCounts(QMap<int, int>& counts, const std::vector<QByteArray>& batch)
{
    for (const QByteArray& markup : batch)
        MonitoringReportThread::addStoredCounts(counts, markup);
}

} // namespace

int MonitoringDecoders::defaultThreads()
{
    return std::clamp(QThread::idealThreadCount() - 1, 0, kMaxThreads);
}

MonitoringDecoders::MonitoringDecoders(int threads)
{
    for (int i = 0; i < threads; ++i) {
        auto decoder = std::make_unique<Decoder>();
        Decoder* own = decoder.get();
        decoder->thread.reset(QThread::create([this, own] { runDecoder(*own); }));
        decoder->thread->setObjectName(QStringLiteral("MonitoringDecoder"));
        ThreadJoin::markEnd(*decoder->thread);
        decoder->thread->start();
        m_decoders.push_back(std::move(decoder));
    }
}

MonitoringDecoders::~MonitoringDecoders()
{
    abandon();
}

void MonitoringDecoders::decode(std::vector<QByteArray>& batch)
{
    if (batch.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bClosed && m_queue.size() < m_decoders.size() * kQueuedPerThread) {
            m_queue.push_back(std::move(batch));
            batch.clear();
            m_wake.notify_one();
            return;
        }
    }
    addBatchCounts(m_counts, batch);
    batch.clear();
}

QMap<int, int> MonitoringDecoders::sum()
{
    close(false);
    QMap<int, int> total = m_counts;
    for (const std::unique_ptr<Decoder>& decoder : m_decoders)
        for (auto it = decoder->counts.constBegin(); it != decoder->counts.constEnd(); ++it)
            total[it.key()] += it.value();
    m_decoders.clear();
    return total;
}

void MonitoringDecoders::abandon()
{
    close(true);
    m_decoders.clear();
}

void MonitoringDecoders::runDecoder(Decoder& decoder)
{
    std::vector<QByteArray> batch;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bClosed || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
        }
        addBatchCounts(decoder.counts, batch);
        batch.clear();
    }
}

void MonitoringDecoders::close(bool dropQueued)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bClosed = true;
        if (dropQueued)
            m_queue.clear();
    }
    m_wake.notify_all();
    for (const std::unique_ptr<Decoder>& decoder : m_decoders)
        ThreadJoin::join(*decoder->thread);
}
