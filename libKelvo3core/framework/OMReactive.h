// OMReactive: the base of every object with a statechart. It receives events from any thread (send),
// hands them to the queue of the thread it is bound to (its active context), and runs them through
// the statechart code of the model class (enterDefaultState, processEvent) when that thread
// dispatches them. It runs completion (null) transitions, schedules and cancels timeouts and ends
// itself in order through its queue (destroy). An active class derives from OMThread and OMReactive
// and binds itself to its own thread with setThread(this, true).
// Messages go to standard error, flushed.
// Thread rule: send is thread-safe; everything else runs on the bound thread.
#pragma once

#include "framework/IOxfActive.h"
#include "framework/IOxfReactive.h"
#include "framework/OMMemoryManager.h"
#include "framework/OMStartBehaviorEvent.h"

#include <atomic>
#include <cstdint>

class OMProtected;

class OMReactive : public IOxfReactive {
public:
    OM_DECLARE_MEMORY_OPERATORS

    // Why an event was not consumed.
    enum NotConsumedReason { ReactiveBusy = 0, StatechartNotConsumed = 1 };

    // Binds the reactive to thread, or to the main thread when thread is null.
    explicit OMReactive(IOxfActive* thread = nullptr);
    OMReactive(const OMReactive&) = delete;
    OMReactive& operator=(const OMReactive&) = delete;
    ~OMReactive() override;

    bool send(IOxfEvent* event, const IOxfEventGenerationParams& params) override;
    bool send(IOxfEvent* event) override;
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override;
    void destroy() override;
    virtual void markTerminated(int flag = 0);
    TakeEventStatus handleEvent(IOxfEvent* event) override;
    virtual void popNullConfig();
    virtual void pushNullConfig();
    bool startBehavior() override;
    virtual void handleNotConsumed(IOxfEvent* event, NotConsumedReason reason);
    virtual void takeEventDirect(IOxfEvent* event);
    // A timeout to this reactive after delay, or null when it cannot be made (no timer manager, the store full) or
    // the reactive is under destruction.
    virtual IOxfTimeout* scheduleTimeout(uint32_t delay, const char* stateName);
    // As scheduleTimeout, the timeout kept in *member under the timer manager's lock (so that the tick thread,
    // which may post or free it at once, and forgetTimeout always meet the member under that lock); false (the
    // member cleared) when no timeout was armed.
    bool armTimeout(IOxfTimeout** member, uint32_t delay, const char* stateName);
    IOxfActive* getActiveContext() const override;
    virtual void setActiveContext(IOxfActive* thread);
    virtual IOxfEvent* getCurrentEvent() const;
    virtual void destroyEvent(IOxfEvent* event);
    virtual void timeoutLost(IOxfTimeout* timeout);
    virtual TakeEventStatus takeEvent(IOxfEvent* event);
    // The statechart: every model class overrides both.
    virtual void enterDefaultState();
    virtual TakeEventStatus processEvent();

    void setThread(IOxfActive* thread, bool ownsThread);
    void setShouldDelete(bool shouldDelete);
    bool isBehaviorStarted() const;
    bool isUnderDestruction() const;
    void setGuard(OMProtected* guard);
    OMProtected* getGuard() const;
    void runNullTransitions();

    // Cancels the timeout kept in *timeout (when any) and clears the member, under the timer manager's lock
    // (OMTimerManager::cancel), so that it cannot meet the tick thread freeing the same timeout.
    static void cancelTimeout(IOxfTimeout** timeout);
    // Clears the member *timeout when it keeps the timeout being destroyed or delivered (gone); true when it did.
    // For onTimeoutDestroyed: the framework frees, without delivering it, a timeout that comes after the reactive's
    // thread stopped taking events, on that thread or on the tick thread, and whoever kept it must not cancel it
    // later. Under the timer manager's lock (recursive: the tick thread frees a timeout under it), the one that
    // cancelTimeout and armTimeout take, so the member is never met by two threads at once.
    static bool forgetTimeout(IOxfTimeout** timeout, const IOxfEvent* gone);
    // Limit on consecutive null transitions; 0 or less means no limit.
    static int getMaxNullSteps();
    static void setMaxNullSteps(int maxNullSteps);

private:
    TakeEventStatus handleTermination(IOxfEvent* event);
    bool hasFlag(uint32_t flag) const;
    void setFlag(uint32_t flag);
    void clearFlag(uint32_t flag);
    uint32_t nullConfigCount() const;

    // What send reads comes first; what every dispatched event writes comes last, with the start
    // event between them, so a sender and the dispatching thread do not share a cache line.
    std::atomic<uint32_t> m_status;
    std::atomic<IOxfActive*> m_activeContext;
    bool m_ownsActiveContext;
    OMStartBehaviorEvent m_startEvent;
    OMProtected* m_guard;
    bool m_busy;
    IOxfEvent* m_currentEvent;
};
