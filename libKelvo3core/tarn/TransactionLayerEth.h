// TransactionLayerEth: the transaction layer's statechart: Operating (WaitTransaction, WaitReply,
// WaitAfterBroadcast, Disconnected) and Terminate. One transaction at a time is sent and waited for; at a reply
// time-out the link is first asked to hand up what its connection has received by then (a reply that came while
// this program was held up counts as in time), and the time-out is decided once that is done, or after a
// further time-out's length when the connection does not tell; a time-out that stands resends the transaction, a counter error in a reply's last packet resends it from the words already stored, and after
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
    // True while a reply time-out waits for the connection to hand up what had arrived (read without the lock).
    bool isTakingArrived() const { return itsTakingArrived; }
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
    // The reply time-out's decision once what had arrived was taken: no reply, resent (or done, for a
    // transaction that accepts none).
    void replyTimedOut();
    TakeEventStatus step();
    // The transmission a step asked for, made after the step has released the layer's lock.
    void transmitPending();

    std::atomic<int> itsActiveState{Init};
    uint32_t itsBroadcastPause = BroadcastPauseMs;
    IOxfTimeout* replyTimer = nullptr;
    enum Pending { NothingPending, RequestPending, BroadcastPending, TakeArrivedPending };
    Pending itsPending = NothingPending;
    // In WaitReply, while the reply time-out waits for the connection to hand up what had arrived: the ticket
    // that its answer carries (each time-out has its own, unique in the process), and the reply timer bounds that
    // wait.
    std::atomic<bool> itsTakingArrived{false};
    uint32_t itsTakeTicket = 0;
};

} // namespace TarnStackImplementationPkg
