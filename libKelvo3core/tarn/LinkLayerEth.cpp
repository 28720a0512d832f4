#include "tarn/LinkLayerEth.h"

#include "framework/IOxfTimeout.h"
#include "framework/OMTimerManager.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/ILinkLayerCallback.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTriggerEvents.h"
#include "utilities/IEventLog.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace TarnStackImplementationPkg {

namespace {
// The number of unanswered full-duplex requests after the boot loader before the link is given up.
const int maxReturnRequests = 30;
std::atomic<uint32_t> nextTakeTicket{0};

// The timers' clock (milliseconds, kept below 2^31 by the timer manager); 0 without a timer manager.
uint32_t timersNow()
{
    const OMTimerManager* timerManager = OMTimerManager::instance();
    return timerManager != nullptr ? timerManager->getElapsedTime() : 0;
}

// From one reading of the timers' clock to another, across its wrap below 2^31; negative when to is the earlier.
int32_t clockDistance(uint32_t from, uint32_t to)
{
    const uint32_t clockMask = 0x7FFFFFFFu;
    const uint32_t distance = (to - from) & clockMask;
    return distance < 0x40000000u ? static_cast<int32_t>(distance)
                                  : static_cast<int32_t>(distance) - static_cast<int32_t>(0x80000000u);
}
} // namespace

uint32_t LinkLayerEth::newTakeTicket()
{
    uint32_t ticket = ++nextTakeTicket;
    while (ticket == 0)
        ticket = ++nextTakeTicket;
    return ticket;
}

// Init in the state column stands for every sub-state of LinkActive; rows of a sub-state come first.
const LinkLayerEth::Transition LinkLayerEth::transitions[] = {
    {WaitWorkingMode, trSetWorkingMode_LinkLayer_Event::Id, &LinkLayerEth::startLinkRequest, Go, LinkRequest},
    {LinkRequest, OMTimeoutEventId, &LinkLayerEth::countMissed, Reenter, LinkRequest},
    {LinkRequest, evLcpFullDuplex::Id, &LinkLayerEth::linkUp, Go, FullDuplex},
    {ReturnFromBoot, OMTimeoutEventId, &LinkLayerEth::countReturnRequest, Reenter, ReturnFromBoot},
    {ReturnFromBoot, evLcpFullDuplex::Id, &LinkLayerEth::backFromBoot, Go, FullDuplex},
    {Boot, trReturnToApp_LinkLayerEth_Event::Id, nullptr, Go, ReturnFromBoot},
    {FullDuplex, trMasterTransmitionEnd_LinkLayerEth_Event::Id, &LinkLayerEth::countTransmission, Reenter, FullDuplex},
    {FullDuplex, OMTimeoutEventId, &LinkLayerEth::keepAliveTick, Reenter, FullDuplex},
    {FullDuplex, trToBoot_LinkLayerEth_Event::Id, nullptr, Go, Boot},
    {FullDuplex, evArrivedTaken::Id, &LinkLayerEth::arrivedTakenTick, Stay, FullDuplex},
    {FullDuplex, evKeepAlive::Id, &LinkLayerEth::keepAliveReceived, Stay, FullDuplex},
    {FullDuplex, trLcpFullDuplex_LinkLayer_Event::Id, nullptr, Stay, FullDuplex},
    {Init, evReadableCallback::Id, &LinkLayerEth::readable, Stay, Init},
    {Init, trDisconnectedLinkLayer_LinkLayerEth_Event::Id, nullptr, Go, DisconnectLink},
    {Init, evTerminate::Id, &LinkLayerEth::terminateFromLinkActive, Go, Terminate},
    {DisconnectLink, trLcpLinkAlive_LinkLayer_Event::Id, nullptr, Stay, DisconnectLink},
    {DisconnectLink, trLcpFullDuplex_LinkLayer_Event::Id, nullptr, Stay, DisconnectLink},
    {DisconnectLink, evTerminate::Id, &LinkLayerEth::terminateFromDisconnect, Go, Terminate},
};

LinkLayerEth::LinkLayerEth(IEventLog* eventLog, int maxRetries, IOxfActive* thread)
    : LinkLayer(eventLog, thread), itsMaxRetries(maxRetries)
{
}

LinkLayerEth::~LinkLayerEth()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    cancelTimeout(&itsTimer);
}

bool LinkLayerEth::startBehavior()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return OMReactive::startBehavior();
}

void LinkLayerEth::enterDefaultState()
{
    // Init passes at once into LinkActive's default sub-state.
    enter(WaitWorkingMode);
}

LinkLayerEth::State LinkLayerEth::getActiveState() const
{
    return static_cast<State>(itsActiveState.load());
}

bool LinkLayerEth::isLinkEstablished() const
{
    return getActiveState() == FullDuplex;
}

bool LinkLayerEth::isLinkUpFor(int mode)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return getActiveState() == FullDuplex && mode == 1;
}

void LinkLayerEth::setDeviceKnown(bool deviceKnown)
{
    itsDeviceKnown = deviceKnown;
}

bool LinkLayerEth::isDeviceKnown() const
{
    return itsDeviceKnown;
}

int LinkLayerEth::getMissedReplies()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return itsMissedReplies;
}

int LinkLayerEth::getMaxRetries() const
{
    return itsMaxRetries;
}

bool LinkLayerEth::inLinkActive(State state) const
{
    return state >= WaitWorkingMode && state <= FullDuplex;
}

IOxfReactive::TakeEventStatus LinkLayerEth::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (!event)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    if (id == OMTimeoutEventId) {
        // Delivered: the framework frees it once this step is over, outside the layer's lock, while a trigger
        // on another thread may already run the next step. So it is forgotten here, and it tells nobody when
        // it is freed. A timeout other than the state's running timer is stale.
        const bool running = event == itsTimer;
        if (running)
            itsTimer = nullptr;
        event->setDestination(nullptr);
        if (!running)
            return NotConsumed;
    }
    const State state = getActiveState();
    if (state == Terminate)
        return NotConsumed;
    // Read before a re-entered state's timer starts: the step's moment is never later than that timer's start, so
    // the periods between two steps' moments are never fewer than the timers that ran between them.
    itsStepAt = timersNow();
    for (const Transition& t : transitions) {
        const bool stateMatches = t.state == state || (t.state == Init && inLinkActive(state));
        if (!stateMatches || t.event != id)
            continue;
        // A re-entered state's timer runs again before the step's action sends anything, so that the period
        // of the next expiry always starts before the bytes this one sends.
        if (t.target != Stay)
            exitState();
        if (t.target == Reenter)
            enter(t.next);
        if (t.action)
            (this->*t.action)();
        if (t.target == Go)
            enter(t.next);
        checkGuards();
        return Consumed;
    }
    return NotConsumed;
}

bool LinkLayerEth::onTimeoutDestroyed(IOxfTimeout* timeout)
{
    forgetTimeout(&itsTimer, timeout);
    return LinkLayer::onTimeoutDestroyed(timeout);
}

void LinkLayerEth::exitState()
{
    cancelTimeout(&itsTimer);
    if (getActiveState() == WaitWorkingMode)
        itsMissedReplies = 1;
}

void LinkLayerEth::enter(State state)
{
    // The state's timer runs before the state shows, so whoever sees the state sees its timer running.
    if (state == LinkRequest || state == ReturnFromBoot || state == FullDuplex)
        itsTimer = scheduleTimeout(static_cast<uint32_t>(itsLinkTimeout), "LinkLayerEth");
    // A keep-alive time's wait ends with the full-duplex state.
    if (state != FullDuplex) {
        itsTakeTicket = 0;
        itsTakeOverdue = false;
    }
    itsActiveState = state;
    switch (state) {
    case LinkRequest:
        sendLcp(TarnLcpPacket::cmdFullDuplex);
        break;
    case ReturnFromBoot:
        itsMissedReplies = 0;
        sendLcp(TarnLcpPacket::cmdFullDuplex);
        break;
    case DisconnectLink:
        if (itsTransactionLayer)
            itsTransactionLayer->setBDisconnectingCallback(true);
        log(IEventLog::SEVERITY_INFO, "LinkLayerEth is in DisconnectLink state.");
        disconnectHook();
        if (itsTransactionLayer)
            itsTransactionLayer->linkLayerDisconnected(this);
        break;
    case Terminate:
        terminateDone();
        markTerminated();
        break;
    default:
        break;
    }
}

void LinkLayerEth::checkGuards()
{
    for (;;) {
        const State state = getActiveState();
        const bool lost = ((state == LinkRequest || state == FullDuplex) && itsMissedReplies > itsMaxRetries)
                          || (state == ReturnFromBoot && itsReturnRequests > maxReturnRequests);
        if (!lost)
            return;
        exitState();
        enter(DisconnectLink);
    }
}

void LinkLayerEth::countMissed()
{
    ++itsMissedReplies;
}

void LinkLayerEth::countReturnRequest()
{
    ++itsReturnRequests;
}

void LinkLayerEth::startLinkRequest()
{
    itsMissedReplies = 1;
}

void LinkLayerEth::countTransmission()
{
    ++itsMissedReplies;
    chargedUntil(itsStepAt);
}

void LinkLayerEth::linkUp()
{
    // The full-duplex answer is the device's answer to every transmission so far.
    itsMissedReplies = 0;
    itsChargedAt = itsStepAt;
}

void LinkLayerEth::keepAliveTick()
{
    const uint32_t now = itsStepAt;
    // A wait for what had arrived still running: this keep-alive time, a period after the one that asked, decides
    // without it (and so does every later one until the connection answers).
    const bool bWaiting = itsTakeTicket.load() != 0;
    // Decided without what the connection holds, the periods of the clock prove nothing (answers may wait there
    // while the whole program was held up, the clock running on): only the keep-alive times count, the asking one
    // with the first.
    int mostPeriods = std::numeric_limits<int>::max();
    if (bWaiting) {
        mostPeriods = itsTakeOverdue ? 1 : 2;
        if (!itsTakeOverdue)
            log(IEventLog::SEVERITY_WARNING,
                "LinkLayerEth: the connection did not hand up what it had received within %d ms", itsLinkTimeout);
        itsTakeOverdue = true;
    }
    if (!itsTransactionLayer || itsTransactionLayer->isWaitingForReply()) {
        // The transaction's own transmissions are counted: this period is not charged.
        chargedUntil(now);
        return;
    }
    if (!bWaiting && itsMissedReplies > 0) {
        // A transmission is unanswered: what arrived before this decision counts (an answer may wait in the
        // connection while the program was held up). The connection hands it up first, each frame ahead of its
        // answer; the decision is then made on that answer, for this moment.
        const uint32_t ticket = newTakeTicket();
        itsTakeOverdue = false;
        itsTakeAskedAt = now;
        itsTakeTicket = ticket;
        if (takeArrived(ticket))
            return;
        itsTakeTicket = 0;
    }
    keepAliveDue(now, mostPeriods);
}

void LinkLayerEth::arrivedTakenTick()
{
    const uint32_t ticket = static_cast<evArrivedTaken*>(getCurrentEvent())->getValue();
    if (ticket == 0 || ticket != itsTakeTicket.load())
        return;
    itsTakeTicket = 0;
    // Decided already by the keep-alive time after the one that asked. Otherwise the decision is the asking
    // one's: the state's timer, started then, keeps the period.
    if (itsTakeOverdue) {
        itsTakeOverdue = false;
        return;
    }
    if (itsTransactionLayer && !itsTransactionLayer->isWaitingForReply())
        keepAliveDue(itsTakeAskedAt);
    else
        chargedUntil(itsTakeAskedAt);
}

bool LinkLayerEth::answerOwnTake(uint32_t ticket)
{
    if (ticket == 0 || ticket != itsTakeTicket.load())
        return false;
    send(new evArrivedTaken(ticket));
    return true;
}

void LinkLayerEth::keepAliveDue(uint32_t at, int mostPeriods)
{
    itsMissedReplies += itsMissedReplies > 0 ? std::min(periodsSinceCharged(at), mostPeriods) : 1;
    chargedUntil(at);
    sendLcp(TarnLcpPacket::cmdKeepAlive);
}

int LinkLayerEth::periodsSinceCharged(uint32_t at) const
{
    const int32_t passed = clockDistance(itsChargedAt, at);
    const int32_t periods = itsLinkTimeout > 0 ? passed / itsLinkTimeout : 1;
    return static_cast<int>(std::clamp<int32_t>(periods, 1, std::max(1, itsMaxRetries + 1)));
}

void LinkLayerEth::chargedUntil(uint32_t at)
{
    if (clockDistance(itsChargedAt, at) > 0)
        itsChargedAt = at;
}

void LinkLayerEth::keepAliveReceived()
{
    itsMissedReplies = 0;
}

void LinkLayerEth::backFromBoot()
{
    linkUp();
    if (itsTransactionLayer)
        itsTransactionLayer->sessionBackFromBoot();
}

void LinkLayerEth::readable()
{
    readableHook(static_cast<evReadableCallback*>(getCurrentEvent())->getValue());
}

void LinkLayerEth::terminateFromLinkActive()
{
    disconnectHook();
}

void LinkLayerEth::terminateFromDisconnect()
{
    log(IEventLog::SEVERITY_INFO, "LinkLayerEth is in Terminate state.");
}

void LinkLayerEth::readableHook(const OctetData& /*data*/) {}

void LinkLayerEth::disconnectHook() {}

void LinkLayerEth::sendPacket(TarnLlpPacket* packet)
{
    if (!packet)
        return;
    if (isLinkEstablished() || itsDeviceKnown)
        transmitPacket(packet);
    else
        releasePacket(packet, "TarnPacketPool is null");
}

void LinkLayerEth::transmitPacket(TarnLlpPacket* packet)
{
    if (!packet)
        return;
    uint8_t frame[LinkFrame::transmitBufferSize];
    const uint16_t length = LinkFrame::encode(packet->getBytes(), packet->getLength(), frame, sizeof frame);
    if (length == 0) {
        log(IEventLog::SEVERITY_ERROR, "LinkLayerEth: packet of %u bytes too long for a frame, not sent",
            static_cast<unsigned>(packet->getLength()));
    } else {
        {
            ScopeOMProtected hold(&itsGuard);
            hold.lock();
            itsLastTxByte3 = packet->getBytes()[3];
        }
        transmitBytes(frame, length);
    }
    releasePacket(packet, "TarnPacketPool is null");
}

void LinkLayerEth::sendLcp(uint8_t command)
{
    if (!itsTarnPacketPool) {
        log(IEventLog::SEVERITY_ERROR, "Packet pool missing");
        return;
    }
    TarnLlpPacket* packet = itsTarnPacketPool->makeLcp(command);
    if (packet)
        transmitPacket(packet);
}

void LinkLayerEth::receiveBytes(const uint8_t* bytes, uint16_t length)
{
    if (length == 0 || !bytes) {
        disconnectedLinkLayer();
        return;
    }
    // A delivery larger than the free part of the buffer is taken in pieces, each processed before the next.
    while (length > 0) {
        const uint16_t room = static_cast<uint16_t>(LinkFrame::receiveBufferSize - itsReceiveCount);
        const uint16_t piece = std::min(room, length);
        std::memcpy(itsReceiveBuffer + itsReceiveCount, bytes, piece);
        itsReceiveCount = static_cast<uint16_t>(itsReceiveCount + piece);
        bytes += piece;
        length = static_cast<uint16_t>(length - piece);
        processBuffer();
    }
}

void LinkLayerEth::processBuffer()
{
    uint8_t body[LinkFrame::maxDecodedBody + 1];
    while (itsReceiveCount != 0) {
        const LinkFrame::Found found = LinkFrame::findFrame(itsReceiveBuffer, itsReceiveCount, body);
        ILinkLayerCallback* transactionLayer = getTransactionLayer();
        switch (found.result) {
        case LinkFrame::noEndMarker:
            if (itsReceiveCount >= LinkFrame::receiveBufferSize) {
                if (transactionLayer)
                    transactionLayer->setCommError(1);
                log(IEventLog::SEVERITY_WARNING, "Buffer full or corrupt, flushed.");
                itsReceiveCount = 0;
            }
            return;
        case LinkFrame::noStartMarker:
            if (transactionLayer)
                transactionLayer->setCommError(2);
            log(IEventLog::SEVERITY_WARNING, "Corrupt data discarded.");
            break;
        case LinkFrame::corruptBody:
            if (transactionLayer)
                transactionLayer->setCommError(2);
            log(IEventLog::SEVERITY_WARNING, "Corrupt data, stack smashing prevented");
            break;
        case LinkFrame::frameFound: {
            uint16_t received = found.receivedCrc;
            if (body[0] == TarnLlpPacket::typeBoot)
                received = bootChecksum(received, found.computedCrc);
            if (received != found.computedCrc) {
                if (transactionLayer)
                    transactionLayer->setCommError(3);
                log(IEventLog::SEVERITY_WARNING, "Checksum error.");
            } else if (!itsTarnPacketPool) {
                log(IEventLog::SEVERITY_ERROR, "TarnPacketPool is null");
            } else if (TarnLlpPacket* packet = itsTarnPacketPool->makeRaw(body, found.packetLength)) {
                if (isLinkEstablished())
                    send(new evKeepAlive());
                parseLLP(packet);
            } else {
                log(IEventLog::SEVERITY_WARNING, "LinkLayerEth: no free packet, frame dropped");
            }
            break;
        }
        }
        itsReceiveCount = static_cast<uint16_t>(itsReceiveCount - found.consumed);
        std::memmove(itsReceiveBuffer, itsReceiveBuffer + found.consumed, itsReceiveCount);
    }
}

} // namespace TarnStackImplementationPkg
