// BerthLibTimings: the waits a station's library object gives the device stack for the connections registered
// after its init, in one table: the disconnect delay (the stack's reset timer: an ended connection waits it out
// before its end is done, and the tool is given it), the link time-out and the resends of an unanswered frame at
// that time-out before the link counts as lost. The values are process-wide and start at the library's
// defaults; tests shorten them (ScopedFast) and the defaults come back at the end of the scope.
// Thread rule: thread-safe (atomics); a change is seen by the next init.
#pragma once

namespace berthLib_ImplementationPkg {

class BerthLibTimings {
public:
    enum Wait {
        // An ended connection's wait before its end is done; also the tool's reset timer (2500 ms).
        DisconnectDelay,
        // Every link timer's period: an unanswered frame is sent again after it (300 ms).
        LinkTimeout,
        // The resends of an unanswered frame before the link counts as lost (14, a count, not milliseconds).
        LinkLossResends,
        WaitCount
    };

    // The entry's value now.
    static int ms(Wait wait);
    static void set(Wait wait, int value);
    // The library's own value of the entry.
    static int defaultMs(Wait wait);

    // Every value back to its default.
    static void reset();

    // For one scope the disconnect delay is cut to the given milliseconds and an unanswered frame is given up
    // after the given resends: a link loss still comes, only sooner. The link time-out stays, so that a late
    // answer on a loaded machine is not taken for a lost frame. The defaults come back at the end of the scope.
    class ScopedFast {
    public:
        explicit ScopedFast(int disconnectDelayMs = 100, int linkLossResends = 8);
        ~ScopedFast();
        ScopedFast(const ScopedFast&) = delete;
        ScopedFast& operator=(const ScopedFast&) = delete;
    };
};

} // namespace berthLib_ImplementationPkg
