// OMTimerManager: the process-wide store of pending timeouts, ordered by due time, and the
// millisecond clock that a tick thread advances by one tick period at a time; each timeout that
// falls due is posted to its reactive's queue. The store holds at most maxTimeouts - 1 timeouts.
// A timeout is due at the clock plus its delay plus the ticks the tick thread owes at that moment
// (held up, it makes them up at once), so none falls due before its delay less one tick has passed.
// The clock always runs on ticks (there is no simulated-time mode); realTime is kept as given.
// Thread rule: thread-safe (the store lock guards the clock and the store); freed only once no thread can reach it.
#pragma once

#include "framework/OMHeap.h"

#include <atomic>
#include <cstdint>

class IOxfEvent;
class IOxfReactive;
class IOxfTimeout;
class OMOSMutex;
class OMOSTimer;
class OXF;

class OMTimerManager {
public:
    // Makes and starts the process-wide timer manager; null when one exists already.
    static OMTimerManager* create(int32_t tickTime, int32_t maxTimeouts, bool realTime);
    // The timer manager, or null when none exists (never created, or released).
    static OMTimerManager* instance();
    // Releases the process-wide timer manager: closes it (when it was not) and frees it with its store and lock.
    static void cleanup();

    OMTimerManager(const OMTimerManager&) = delete;
    OMTimerManager& operator=(const OMTimerManager&) = delete;
    virtual ~OMTimerManager();

    // Advances the clock to the earliest live due time, then posts what is due.
    virtual void goNextAndPost();
    virtual uint32_t getElapsedTime() const;
    virtual bool getUserFlag() const;
    // Creates a timeout for destination, schedules it and returns it (null when lost) and the clock.
    virtual void set(IOxfReactive* destination, uint32_t delay, IOxfTimeout*& timeout, uint32_t& now);
    virtual void clearHold();
    virtual void setHold();
    virtual void initTimer();
    virtual void post(IOxfTimeout* timeout);

    // Registers a timeout whose destination and delay are set; false when the store is full. With a member, the
    // timeout is kept in *member under the store lock, before the tick thread can post or free it (cleared when the store refuses it).
    bool schedule(IOxfTimeout* timeout, IOxfTimeout** member = nullptr);
    // Cancels the stored timeouts addressed to a reactive that goes away; each is forgotten by the reactive first
    // (onTimeoutDestroyed), as it is freed later without telling it.
    void cancelTimeouts(IOxfReactive* destination);
    // Clears *member when it keeps the timeout (or the event that is one), under the store lock; true when it did.
    bool forget(IOxfTimeout** member, const IOxfEvent* timeout);
    // Cancels the timeout kept in *timeout (when any) and clears the member, under the store lock. The tick
    // thread frees a timeout it cannot post under that lock too, and its owner forgets it there (onTimeoutDestroyed),
    // so a timeout freed meanwhile is found cleared here and nothing freed is touched.
    void cancel(IOxfTimeout** timeout);

    // Stops the tick thread and frees the stored timeouts; from then on the store refuses every timeout (quietly for
    // a reactive: as with no timer manager) while cancel and forget keep working. The object stays for the threads
    // that may still reach it until they have been stopped and joined. A second call does nothing.
    void close();
    bool isClosed() const;

    // Busy accounting of the event loops; nothing to account with a tick-driven clock.
    void incBusy() {}
    void decBusy() {}

private:
    friend class OXF;

    OMTimerManager(int32_t tickTime, int32_t maxTimeouts, bool realTime);
    static void tickCallback(void* timerManager);
    void tick();
    void postDue();
    bool purgeCanceled();
    static void discard(IOxfTimeout* timeout);

    uint32_t m_now;
    int32_t m_tick;
    bool m_realTime;
    bool m_hold;
    std::atomic<bool> m_closed;
    OMHeap<IOxfTimeout> m_timeouts;
    OMOSMutex* m_storeLock;
    OMOSMutex* m_busyLock;
    OMOSTimer* m_timer;
};
