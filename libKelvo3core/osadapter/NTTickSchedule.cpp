#include "osadapter/NTTickSchedule.h"

NTTickSchedule::NTTickSchedule(Clock::time_point start, int32_t periodMs)
    : m_start(start), m_period(std::chrono::milliseconds(periodMs > 0 ? periodMs : 1)), m_delivered(0)
{
}

NTTickSchedule::Clock::time_point NTTickSchedule::nextDeadline() const
{
    // Counted from the start, not from the last delivery: no error adds up.
    return m_start + m_period * (m_delivered + 1);
}

void NTTickSchedule::delivered()
{
    ++m_delivered;
}

int64_t NTTickSchedule::dueBy(Clock::time_point now) const
{
    const int64_t passed = passedBy(now);
    return passed > m_delivered ? passed - m_delivered : 0;
}

int64_t NTTickSchedule::passedBy(Clock::time_point now) const
{
    return now < m_start ? 0 : static_cast<int64_t>((now - m_start) / m_period);
}

int64_t NTTickSchedule::getDelivered() const
{
    return m_delivered;
}
