// LinkLayerEth: framing and unframing over a byte stream, the fixed receive buffer, and the link statechart:
// Init, then LinkActive with WaitWorkingMode, LinkRequest (full-duplex requests until answered), FullDuplex
// (keep-alives and a count of unanswered transmissions), Boot and ReturnFromBoot; DisconnectLink when the
// device stays silent beyond the retry limit or the connection is gone; Terminate at the end. The
// statechart's transitions are a table; every timer runs linkTimeout milliseconds. A keep-alive time that finds a
// transmission unanswered first has the connection hand up what it has received (takeArrived), so that an answer
// that came while the program was held up counts; the next keep-alive time, a period after the one that asked,
// bounds that and decides without it. Unanswered, the link is charged one miss for every period that passed on the
// timers' clock since the last charge, however few keep-alive times came in it, so that it is given up at its bound
// (decided without what the connection holds, one for each keep-alive time only: the clock also runs on while the
// whole program is held up with answers waiting unread); the full-duplex answer that brings the link up leaves
// nothing unanswered.
// Thread rule: as LinkLayer; dataReceived and the whole receive path run on the connection's thread only,
// which alone touches the receive buffer; transmitPacket runs on its caller's thread.
#pragma once

#include "tarn/LinkFrame.h"
#include "tarn/LinkLayer.h"

#include <atomic>
#include <cstdint>
#include <limits>

class IOxfTimeout;
class OctetData;

namespace TarnStackImplementationPkg {

class LinkLayerEth : public LinkLayer {
public:
    enum State { Init, WaitWorkingMode, LinkRequest, ReturnFromBoot, Boot, FullDuplex, DisconnectLink, Terminate };

    LinkLayerEth(IEventLog* eventLog, int maxRetries, IOxfActive* thread);
    ~LinkLayerEth() override;

    bool startBehavior() override;
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;
    // Forgets the state's timer when the framework frees it unseen (it came after the thread stopped taking
    // events, as when the transaction layer ends without terminating the link).
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override;

    State getActiveState() const;
    bool isLinkEstablished() const;
    bool isLinkUpFor(int mode);
    void setDeviceKnown(bool deviceKnown);
    bool isDeviceKnown() const;
    int getMissedReplies();
    int getMaxRetries() const;
    // Whether a keep-alive time waits for the connection to hand up what it has received.
    bool isTakingArrived() const { return itsTakeTicket.load() != 0; }
    // A ticket for takeArrived, unique in the process (never 0): a connection registered again serves new layers,
    // and an answer it owes a layer must not match a ticket of another.
    static uint32_t newTakeTicket();

    // Sends when the link is up or the device is known; otherwise the packet goes back to the pool unsent.
    virtual void sendPacket(TarnLlpPacket* packet);
    // Frames and transmits unconditionally, then returns the packet to the pool.
    virtual void transmitPacket(TarnLlpPacket* packet);
    void sendLcp(uint8_t command);
    // The bytes of one frame to the connection.
    virtual void transmitBytes(const uint8_t* bytes, uint16_t length) = 0;
    // Asks the connection to hand up what it has received by now, then to answer ticket through the
    // transaction layer's arrivedTaken; false when the connection cannot (no answer then comes).
    virtual bool takeArrived(uint32_t ticket)
    {
        (void)ticket;
        return false;
    }

    // Received bytes: appended to the receive buffer, every complete frame handled at once; 0 bytes means the
    // connection is gone.
    void receiveBytes(const uint8_t* bytes, uint16_t length);

protected:
    virtual void readableHook(const OctetData& data);
    virtual void disconnectHook();
    // On the connection's receiving thread: true, the answer queued to the statechart, when ticket is the one this
    // layer's keep-alive time waits for; else the ticket is another layer's.
    bool answerOwnTake(uint32_t ticket);

private:
    enum Target { Stay, Reenter, Go };
    typedef void (LinkLayerEth::*Action)();
    struct Transition {
        State state; // the sub-state, or Init for every sub-state of LinkActive
        IOxfEvent::ID event;
        Action action;
        Target target;
        State next;
    };
    static const Transition transitions[];

    bool inLinkActive(State state) const;
    void enter(State state);
    void exitState();
    // Completion transitions: the retry limits.
    void checkGuards();
    void processBuffer();

    void countMissed();
    void countTransmission();
    void countReturnRequest();
    void linkUp();
    void startLinkRequest();
    void keepAliveTick();
    void arrivedTakenTick();
    // The keep-alive time of the given moment decided: the periods passed since the last charge (at most
    // mostPeriods, one at the least) counted missed (one for a link that has nothing unanswered), and the next
    // keep-alive sent.
    void keepAliveDue(uint32_t at, int mostPeriods = std::numeric_limits<int>::max());
    // The periods between the last charge and at, one at the least, at most one past the retry limit.
    int periodsSinceCharged(uint32_t at) const;
    void chargedUntil(uint32_t at);
    void keepAliveReceived();
    void backFromBoot();
    void readable();
    void terminateFromLinkActive();
    void terminateFromDisconnect();

    int itsMissedReplies = 0;
    bool itsDeviceKnown = false;
    uint8_t itsReceiveBuffer[LinkFrame::receiveBufferSize];
    uint16_t itsReceiveCount = 0;
    int itsReturnRequests = 0;
    int itsMaxRetries;
    std::atomic<int> itsActiveState{Init};
    // The ticket the keep-alive time waits for; 0 when none.
    std::atomic<uint32_t> itsTakeTicket{0};
    // The statechart's own: the ticket's keep-alive time was decided without it (a later one came first), and the
    // moment of the keep-alive time that asked.
    bool itsTakeOverdue = false;
    uint32_t itsTakeAskedAt = 0;
    // The moment (the timers' clock) up to which the periods of the link are charged, and that of the running step.
    uint32_t itsChargedAt = 0;
    uint32_t itsStepAt = 0;
    // The state's running timer: armed and cleared by the statechart, forgotten when freed unseen, cancelled by
    // the destructor.
    IOxfTimeout* itsTimer = nullptr;
};

} // namespace TarnStackImplementationPkg
