// APRunner: the assembly-process runner of one tightening unit: an active object (its own thread and event
// queue) whose thread owns the operations of the process it runs. msgAPInit hands it a process; it starts the
// process's root operation, takes the status codes and the end notifications of the tree (msgAPCompleted,
// msgAPAborted, msgAPFailed, sent to itself), applies the post conditions of a completed process through
// IIOCommandAPI and publishes the process: its status with acknowledgement, its status, its batch counts and
// its number. Nothing in this program creates a runner; the tightening-unit manager that would give it its
// sequencer and running mode is not part of it.
// Thread rule: send, abortAP, the subscriptions, the getters and identifierReceived/identifiersCleared are
// thread-safe; the sequencer and running mode are set before a process is handed over (the event queue orders
// them); everything else runs on the runner's own thread (publications included).
#pragma once

#include "assembly/AssemblyProcess.h"
#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "pubsub/IAPRunner.h"
#include "pubsub/IDelegableSubscriptionForAPEvents.h"
#include "pubsub/IDelegableSubscriptionForAPStatus.h"
#include "pubsub/IDelegableSubscriptionForPsetBatchCount.h"
#include "pubsub/IIdentifierCallback.h"
#include "pubsub/ListenerForWaitingAPEventCompletion.h"
#include "pubsub/SubscriptionForAPStatusWithAck.h"

#include <cstdint>
#include <memory>

class ISubscriptionForWaitingAPEventCompletion;
class PostCondition;
class msgAPInit;

class APRunner : public OMThread,
                 public OMReactive,
                 public SubscriptionForAPStatusWithAck,
                 public IDelegableSubscriptionForAPEvents,
                 public IDelegableSubscriptionForAPStatus,
                 public IDelegableSubscriptionForPsetBatchCount,
                 public IAPRunner,
                 public IIdentifierCallback,
                 public ListenerForWaitingAPEventCompletion {
public:
    // Abort requests from outside the tree: forwarded to the root operation of the running process.
    static const IOxfEvent::ID kAbortRequestId = 7001;

    // A runner of the tightening unit, its thread not started yet (startBehavior starts it). It ends through
    // destroyThread from another thread, or destroy.
    explicit APRunner(int32_t tightUnitId);
    ~APRunner() override;

    // Looks its services up (INIT_Subscription), then starts the thread.
    bool startBehavior() override;
    TakeEventStatus processEvent() override;

    // "APRunner [TU<unit>]".
    OMString getName() const override;

    // Asks the running process to abort (its root operation receives msgAbort with the two flags).
    void abortAP(bool flag1, bool flag2);

    // ---- IAPRunner (the runner's thread) -------------------------------------------------------------------
    APSequencer* getSequencer() override { return itsSequencer; }
    // Publishes the process with the status code as event code (with acknowledgement and without), and its
    // batch counts.
    void updateStatus(AssemblyOperation* operation, int32_t status) override;
    void apAborted() override;
    void apCompleted() override;
    void apFailed() override;
    int32_t getTightUnit() const override { return iTightUnitId; }

    // ---- IIdentifierCallback -------------------------------------------------------------------------------
    // The last identifier read for the unit (source, text) is kept; clearing its source forgets it.
    void identifierReceived(int32_t source, uint32_t toolId, const OMString& text) override;
    void identifiersCleared(int32_t source) override;
    OMString getLastIdentifier() const;

    // ---- ListenerForWaitingAPEventCompletion ---------------------------------------------------------------
    // An event of this unit completed at its listeners: the status they were passed over for is delivered.
    void onWaitingAPEventCompletion(int32_t tightUnitId) override;
    // Finds the tightening-unit manager, its unit characteristics and the waiting-event publisher (each one
    // missing is logged); true when all were found.
    bool INIT_Subscription() override;
    void RESET_Subscription() override;

    // ---- Publishers: what a new subscriber hears at once ---------------------------------------------------
    // The current process number (0 without a process) and the unit.
    void onSubscribe(ListenerForAPEvents* listener) override;
    // With a current process: the process, the unit and event code 0.
    void onSubscribe(ListenerForAPStatus* listener) override;
    void onSubscribe(ListenerForPsetBatchCount* listener) override;
    // With a current process: the process, the unit and event code 0, whatever the acknowledgement flags say.
    void onSubscribe(ListenerForAPStatusWithAck* listener) override;

    // The sequencer of the unit (from the tightening-unit manager's owner; null in this program).
    void setItsSequencer(APSequencer* sequencer) { itsSequencer = sequencer; }
    // The unit's running mode (0: an output set by a post condition is driven back to 0).
    void setITURunningMode(int32_t mode) { iTURunningMode = mode; }
    int32_t getITURunningMode() const { return iTURunningMode; }
    // Set by a repeat post condition, cleared when the next process completes.
    bool getBRepeat() const;
    // The start-number source of the start condition of the last selected process (-1 when it has none).
    int32_t getIStartNumberSource() const;

private:
    void onInit(const msgAPInit& init);
    void onCompleted();
    void onEnd(int32_t eventCode);
    void abortRunning(bool flag1, bool flag2);
    void applyPostCondition(const PostCondition& condition);
    // Copies the current process for the subscribers of other threads, then publishes it: its status with
    // acknowledgement, its batch counts (when asked), its status, in this order.
    void publish(int32_t eventCode, bool withBatchCount);
    void notifyAPEvent();
    // Deletes the current process; its started tree ends on this thread (through msgTerminateAP) while the
    // thread runs, at once when the thread has ended.
    void disposeProcess(bool threadEnded);

    const int32_t iTightUnitId;
    APSequencer* itsSequencer = nullptr;
    int32_t iTURunningMode = 0;
    // The waiting-event publisher found by INIT_Subscription.
    ISubscriptionForWaitingAPEventCompletion* itsWaitingPublisher = nullptr;
    // The process being run: read and changed on the runner's thread only.
    std::unique_ptr<AssemblyProcess> itsCurrentProcess;
    // What other threads may read, under itsStateMutex: a copy of the current process, the repeat flag, the
    // start-number source and the last identifier.
    mutable OMProtected itsStateMutex;
    std::unique_ptr<AssemblyProcess> itsPublishedProcess;
    bool bRepeat = false;
    int32_t iStartNumberSource = -1;
    int32_t iLastIdentifierSource = -1;
    OMString sLastIdentifier;
};
