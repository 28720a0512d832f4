// NTTickSchedule: the deadlines of a fixed-rate timer on the steady clock: tick n is due at
// start + n * period, whenever the ticks before it were delivered. A late tick does not move the
// ones after it, and ticks missed while the timer thread was held up fall due at once, so the
// number of ticks delivered keeps up with the time that has passed.
// Thread rule: not thread-safe (belongs to its timer thread).
#pragma once

#include <chrono>
#include <cstdint>

class NTTickSchedule {
public:
    typedef std::chrono::steady_clock Clock;

    // A period below 1 ms counts as 1 ms.
    NTTickSchedule(Clock::time_point start, int32_t periodMs);

    // When the next tick is due.
    Clock::time_point nextDeadline() const;
    // Records that the next tick has been delivered.
    void delivered();
    // Ticks due by now and not delivered yet.
    int64_t dueBy(Clock::time_point now) const;
    // Ticks whose deadline has come by now, delivered or not.
    int64_t passedBy(Clock::time_point now) const;
    int64_t getDelivered() const;

private:
    Clock::time_point m_start;
    Clock::duration m_period;
    int64_t m_delivered;
};
