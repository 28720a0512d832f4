// TransactionLayerEth: the transaction layer's statechart: Operating (WaitTransaction, WaitReply,
// WaitAfterBroadcast, Disconnected) and Terminate. One transaction at a time is sent and waited for; a time-out
// resends it, a counter error in a reply's last packet resends it from the words already stored, and after
// maxAttempts transmissions it ends with 126. A broadcast is sent once and followed by a pause.
// Thread rule: as TransactionLayer; the statechart runs on the layer's thread with the layer's lock held.
#pragma once

#include "tarn/TransactionLayer.h"

class IOxfTimeout;

namespace TarnStackImplementationPkg {

class TransactionLayerEth : public TransactionLayer {
public:
    enum State { Init, WaitTransaction, WaitReply, WaitAfterBroadcast, Disconnected, Terminate, Ended };

    static constexpr uint32_t BroadcastPauseMs = 50;
    // The first address the session layer gives a device found behind the main one.
    static constexpr uint8_t firstDynamicAddress = 0x80;

    TransactionLayerEth(IEventLog* eventLog, int maxRetries);
    ~TransactionLayerEth() override;

    bool isWaitingForReply() override;
    void restartReplyTimer() override;
    void setMaxAttempts(int maxAttempts) override;
    bool startBehavior() override;
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;
    State getActiveState() const;
    // The pause after a broadcast (ms), settable in tests.
    void setBroadcastPause(uint32_t ms);

protected:
    void resendWithOffset();
    void noAnswer();

private:
    void enter(State state);
    void cancelReplyTimer();
    void startReplyTimer(uint32_t ms);
    void enterWaitReply();
    TakeEventStatus step();
    // The transmission a step asked for, made after the step has released the layer's lock.
    void transmitPending();

    std::atomic<int> itsActiveState{Init};
    uint32_t itsBroadcastPause = BroadcastPauseMs;
    IOxfTimeout* replyTimer = nullptr;
    enum Pending { NothingPending, RequestPending, BroadcastPending };
    Pending itsPending = NothingPending;
};

} // namespace TarnStackImplementationPkg
