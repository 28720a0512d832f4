#include "resultmodels/FirstRowsAhead.h"

#include "database/SplitCount.h"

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
    m_thread = std::thread([this, fileName, parts, binds, cancelled = std::move(cancelled), after] {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, after, [this] { return m_bStopped; }))
                return;
        }
        m_began = true;
        SplitCount reads(fileName, parts.text, binds, parts.parts);
        // A read refused by another connection's lock is not tried again: the walk waits for that lock itself.
        reads.run(
            SplitCount::kMostConnections, [this, &cancelled] { return m_stopped || (cancelled && cancelled()); }, 0);
        m_opened = reads.opened();
    });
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
