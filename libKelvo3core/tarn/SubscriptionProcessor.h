// SubscriptionProcessor: collects the unsolicited packets of one subscription of a device, checks their
// counters, assembles their words into a subscription record, acknowledges the subscription to the device
// and hands the record to the session layer. The packets of a segmented subscription wait (as they came
// from the pool) until its last packet arrives or the segment time-out passes without one.
// Statechart: Receiving (WaitSubscription, SegmentedReception) and Terminated.
// The processor has no thread of its own: it runs on the transaction layer's thread, which processes its
// time-out and evTerminate.
// Thread rule: receivePacket runs on the receiving thread with the transaction layer's lock held; every
// change of the state and of the waiting packets holds the processor's own lock, which is taken after the
// transaction layer's and before the session layer's, never the reverse.
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "tarn/ITransactionSubscriptionProcessor.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

class IEventLog;
class IOxfActive;
class IOxfTimeout;

namespace TarnStackImplementationPkg {

class SessionLayer;
class SubscriptionPool;
class TransactionLayer;

class SubscriptionProcessor : public OMReactive, public ITransactionSubscriptionProcessor {
public:
    enum State { Init, WaitSubscription, SegmentedReception, Terminated, Ended };

    // The longest pause between two packets of one subscription (ms) and the number of records.
    static constexpr int DefaultSegmentTimeout = 3083;
    static constexpr uint32_t DefaultPoolSize = 10;

    // thread: the transaction layer's.
    SubscriptionProcessor(IEventLog* eventLog, IOxfActive* thread);
    ~SubscriptionProcessor() override;

    // Set by the wiring on both sides: the transaction layer acknowledges, the session layer receives.
    void setItsTransactionLayer(TransactionLayer* transactionLayer);
    TransactionLayer* getItsTransactionLayer() const;
    void setItsSessionLayer(SessionLayer* sessionLayer);
    // Copies the segment time-out and creates the subscription pool; false (and a critical log line,
    // "Uninitialized relation") without the log or the transaction layer.
    bool configure(int segmentTimeout = DefaultSegmentTimeout, uint32_t poolSize = DefaultPoolSize);

    // From the transaction layer.
    void receivePacket(TarnLlpPacket* packet) override;
    void setPacketPool(TarnPacketPool* pool) override;
    void terminate(ILayerCallback* callback) override;

    bool startBehavior() override;
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;
    // Forgets the segment time-out when the framework frees it unseen (it came after the thread stopped taking
    // events, as when the transaction layer ends without terminating the processor).
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override;
    State getActiveState() const;
    SubscriptionPool* getSubscriptionPool() const;
    int getSegmentTimeout() const;
    // The packets of the subscription being received.
    std::size_t getReceivedCount();

private:
    typedef void (SubscriptionProcessor::*Action)();
    struct Transition {
        State state;
        IOxfEvent::ID event;
        Action action;
        State target;
    };
    static const Transition transitions[];

    void dispatchTrigger(OMEvent& trigger);
    TakeEventStatus step(IOxfEvent* event);
    void enter(State state);
    void exit(State state);
    void processSubscription();
    void dropSubscription();
    void releasePackets();
    void terminateProcessor();
    void notifyTerminateCallback();
    void log(uint32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    OMProtected itsGuard;
    int segmentTimeout = DefaultSegmentTimeout;
    std::deque<TarnLlpPacket*> receivedPackets;
    TarnPacketPool* itsTarnPacketPool = nullptr;
    ILayerCallback* terminateCallback = nullptr;
    SubscriptionPool* itsSubscriptionPool = nullptr;
    TransactionLayer* itsTransactionLayer = nullptr;
    SessionLayer* itsSessionLayer = nullptr;
    IEventLog* itsEventLog = nullptr;
    std::atomic<int> itsActiveState{Init};
    // The segment time-out: armed and cleared by the statechart, forgotten when freed unseen, cancelled by the
    // destructor.
    IOxfTimeout* segmentTimer = nullptr;
};

} // namespace TarnStackImplementationPkg
