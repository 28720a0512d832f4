/*
 * Carries one transaction at a time between the session above and the link layer below, and
 * matches the replies that come up to it. Calls from the neighbours mostly become events for the
 * layer's own thread, while the receive methods judge each packet at once on the caller's thread,
 * under itsGuard, and post only the outcome. Both sides share currentTransaction, the queue and
 * one packet pool, which the link layer and the subscription processor also use. Link layer,
 * subscription processor and session layer must be set before configure, which makes the pool.
 * Shutdown runs from terminate through counted reports of the two lower layers to the terminate
 * callback.
 */
#include "tarn/TransactionLayer.h"
#include "tarn/TarnLogLine.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/ITransactionSessionLayer.h"
#include "tarn/ITransactionSubscriptionProcessor.h"
#include "tarn/LinkLayerEth.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTransaction.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <utility>
#include <cstdio>

namespace TarnStackImplementationPkg {

namespace {
// Bit 4 of header byte 4: a packet of a subscription.
const uint8_t subscriptionFlag = 0x10;
// Payload byte 0 of a task-status reply.
const uint8_t taskStatusTask = 7;

// Puts two bytes together low byte first: 0x2C, 0x01 gives 0x012C, which is 300. It reads offset
// and offset + 1 with no length check, so both must lie in the buffer.
uint16_t littleEndianAt(const uint8_t* bytes, int offset)
{
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
} // namespace

// The object is both the thread and the reactive object served by it, so events it sends to itself
// are handled one after another on that thread.
TransactionLayer::TransactionLayer(IEventLog* eventLog)
    : OMThread("TransactionLayer", 0, 0, 100, true), OMReactive(), itsEventLog(eventLog)
{
    // No guard for the framework's dispatch: each step takes the layer's lock itself and hands packets to the
    // link layer after releasing it.
    setThread(this, true);
}

TransactionLayer::~TransactionLayer()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    // Both users lose their pointer to the pool before it is deleted, so neither can take or
    // release a packet in freed memory.
    if (itsTarnPacketPool) {
        if (itsLinkLayer)
            itsLinkLayer->setPacketPool(nullptr);
        if (itsSubscriptionProcessor)
            itsSubscriptionProcessor->setPacketPool(nullptr);
        delete itsTarnPacketPool;
        itsTarnPacketPool = nullptr;
    }
    // The pointers to delete are collected here because the fields are cleared below, and the
    // deletions wait until the lock is released.
    LinkLayerEth* ownedLink = nullptr;
    ITransactionSubscriptionProcessor* ownedProcessor = nullptr;
    // A lower layer sits in the first field while attached and in the terminating field after
    // terminateLowLayers. Once deleteTerminatedLowerLayers has run both are null, and deleting
    // null does nothing.
    if (itsOwnsLowerLayers) {
        // Lower layers that never ended (the layer was not terminated, or they did not report) go with it.
        ownedLink = itsLinkLayer ? itsLinkLayer : itsTerminatingLinkLayer;
        ownedProcessor = itsSubscriptionProcessor ? itsSubscriptionProcessor : itsTerminatingSubscriptionProcessor;
    }
    itsTerminatingLinkLayer = nullptr;
    itsTerminatingSubscriptionProcessor = nullptr;
    if (itsLinkLayer) {
        log(IEventLog::SEVERITY_WARNING, "[TransactionLayer::~TransactionLayer] itsLinkLayer is not NULL");
        itsLinkLayer->setTransactionLayer(nullptr);
        itsLinkLayer = nullptr;
    }
    if (itsSessionLayer) {
        log(IEventLog::SEVERITY_WARNING, "[TransactionLayer::~TransactionLayer] itsSessionLayer is not NULL");
        itsSessionLayer = nullptr;
    }
    if (itsSubscriptionProcessor) {
        log(IEventLog::SEVERITY_WARNING, "[TransactionLayer::~TransactionLayer] itsSubscriptionProcessor is not NULL");
        itsSubscriptionProcessor = nullptr;
    }
    hold.unlock();
    // A link that was already terminating was not reached by the detach above, which covers only
    // the attached one, so its pointer back to this layer is cleared here.
    if (ownedLink)
        ownedLink->setTransactionLayer(nullptr);
    // (the packet pool they shared is gone: they are deleted without using it)
    delete ownedLink;
    delete ownedProcessor;
}

// Sets both directions, since the link reports packets and disconnections back to this layer. Null
// clears only this side.
void TransactionLayer::setItsLinkLayer(LinkLayerEth* linkLayer)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsLinkLayer = linkLayer;
    if (linkLayer)
        linkLayer->setTransactionLayer(this);
}

LinkLayerEth* TransactionLayer::getItsLinkLayer() const
{
    return itsLinkLayer;
}

void TransactionLayer::setItsSessionLayer(ITransactionSessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsSessionLayer = sessionLayer;
}

void TransactionLayer::setItsSubscriptionProcessor(ITransactionSubscriptionProcessor* processor)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsSubscriptionProcessor = processor;
}

// Fails with false, and makes no pool, if a neighbour is unset; only the first one found missing
// is logged. A repeated call keeps the existing pool, whatever packetCount it passes, and hands it
// to the neighbours again, which also serves one that was replaced in between.
bool TransactionLayer::configure(uint32_t packetCount)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    const char* missing = nullptr;
    if (!itsLinkLayer)
        missing = "itsLinkLayer is null";
    else if (!itsSubscriptionProcessor)
        missing = "itsSubscriptionProcessor is null";
    else if (!itsSessionLayer)
        missing = "itsSessionLayer is null";
    if (missing) {
        log(IEventLog::SEVERITY_CRITICAL, "%s", missing);
        return false;
    }
    if (!itsTarnPacketPool)
        itsTarnPacketPool = new TarnPacketPool(packetCount);
    itsLinkLayer->setPacketPool(itsTarnPacketPool);
    itsSubscriptionProcessor->setPacketPool(itsTarnPacketPool);
    return true;
}

TarnPacketPool* TransactionLayer::getPacketPool() const
{
    return itsTarnPacketPool;
}

// Keeps a share in an object whose type this layer need not know; that object lives at least until
// the token is replaced or the layer is destroyed.
void TransactionLayer::setLifeToken(std::shared_ptr<void> token)
{
    itsLifeToken = std::move(token);
}

// Decides whether the destructor and deleteTerminatedLowerLayers delete the link layer and the
// subscription processor or just let go of them.
void TransactionLayer::setOwnsLowerLayers(bool owns)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsOwnsLowerLayers = owns;
}

// Only posts the event and returns; the outcome is reported later through the transaction's own
// status and complete(), so the transaction must stay alive until then.
void TransactionLayer::sendTransaction(TarnTransaction* transaction)
{
    send(new evTransaction(transaction));
}

// Refuses waiting transactions whose destination lies in the range, both ends included: 3 to 5
// takes 3, 4 and 5 and leaves 2 and 6. The transaction in progress is not touched, nor is one that
// takeNextTransaction has already popped. With first above last nothing matches.
void TransactionLayer::abortTransactions(uint8_t first, uint8_t last)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    for (auto it = transactionQueue.begin(); it != transactionQueue.end();) {
        TarnTransaction* transaction = *it;
        const uint8_t destination = transaction->getDestination();
        if (destination >= first && destination <= last) {
            // erase returns the next valid position, so the loop must not advance again here. The
            // entry leaves the queue before it is completed, so the queue does not hold a finished
            // transaction.
            it = transactionQueue.erase(it);
            refuse(transaction);
        } else {
            ++it;
        }
    }
}

void TransactionLayer::setDeviceType(uint16_t type)
{
    deviceType = type;
}

uint16_t TransactionLayer::getDeviceType()
{
    return deviceType;
}

int TransactionLayer::getMaxAttempts() const
{
    return maxAttempts;
}

void TransactionLayer::setMaxAttempts(int attempts)
{
    maxAttempts = attempts;
}

// The flag is stored under the lock because receiveBootPacket reads it there; the link is called
// after the lock is released. The link is told true for any non-zero flag, while receiveBootPacket
// compares the echoed command only when the flag is 1.
void TransactionLayer::setBootOptions(uint8_t optionFlag, int checksumMode)
{
    LinkLayerEth* link;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        bootOptionFlag = optionFlag;
        link = itsLinkLayer;
    }
    if (link)
        link->setBootOptions(optionFlag != 0, checksumMode);
}

void TransactionLayer::setLinkMode(int mode)
{
    // The link's step may write to the connection, which waits for the receiving thread: not under the lock
    // that thread's receive path takes.
    LinkLayerEth* link;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        link = itsLinkLayer;
    }
    if (link)
        link->setMode(mode);
}

void TransactionLayer::disconnectLinkLayer()
{
    log(IEventLog::SEVERITY_INFO, "Disconnected link layer.");
    LinkLayerEth* link = itsLinkLayer;
    if (!link) {
        log(IEventLog::SEVERITY_CRITICAL, "Link layer is null!");
        return;
    }
    link->disconnectedLinkLayer();
}

// The callback is stored before the event is posted, so it is in place when the layer's thread
// comes to notify it.
void TransactionLayer::terminate(ILayerCallback* callback)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        terminateCallback = callback;
    }
    send(new evTerminate());
}

// Passes the code straight up on the caller's thread. Once terminateLowLayers has dropped the
// session, codes arriving late are not delivered and leave only a log line.
void TransactionLayer::setCommError(int code)
{
    ITransactionSessionLayer* session = itsSessionLayer;
    if (session)
        session->setCommError(code);
    else
        log(IEventLog::SEVERITY_ERROR, "[TransactionLayar::setCommError()] itsSessionLayer is NULL");
}

void TransactionLayer::setBDisconnectingCallback(bool disconnecting)
{
    ITransactionSessionLayer* session = itsSessionLayer;
    if (session)
        session->setBDisconnectingCallback(disconnecting);
    else
        log(IEventLog::SEVERITY_ERROR,
            "[TransactionLayar::setBDisconnectingCallback( bInput )] itsSessionLayer is NULL");
}

// Accepts the report only from the link attached now; a link already given up by
// terminateLowLayers no longer matches and is ignored. The session is told directly, the layer's
// own reaction follows as an event on its thread.
void TransactionLayer::linkLayerDisconnected(LinkLayer* linkLayer)
{
    // Called with the link layer's mutex held: the layer's own lock is not taken here.
    if (linkLayer != static_cast<LinkLayer*>(itsLinkLayer)) {
        log(IEventLog::SEVERITY_CRITICAL, "Link layer missmatch");
        return;
    }
    log(IEventLog::SEVERITY_INFO, "Disconnected link layer.");
    ITransactionSessionLayer* session = itsSessionLayer;
    if (session)
        session->transactionLayerDisconnected();
    send(new evDisconnectedLink());
}

// Turns a boot reply into one status for the current transaction and posts it. The tests run in a
// fixed order: the 0x80 mark, a non-zero echo, the busy code, and whatever is left counts as an
// error. A packet that arrives with no transaction in progress is reported and released.
void TransactionLayer::receiveBootPacket(TarnLlpPacket* packet, uint16_t expectedCommand, bool shortLayout)
{
    if (!packet)
        return;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!itsTarnPacketPool) {
        log(IEventLog::SEVERITY_CRITICAL, "itsTarnPacketPool is null");
        return;
    }
    if (!currentTransaction) {
        setCommError(commUnexpectedBoot);
        log(IEventLog::SEVERITY_WARNING, "Unexpected Boot packet received.");
        itsTarnPacketPool->release(packet);
        return;
    }
    // The packet's buffer always holds a whole packet: bytes past its length read as 0.
    const uint8_t* bytes = packet->getBytes();
    // The short layout has the same fields two bytes earlier: echo, command, error and wait time
    // start at 1, 2, 3 and 4 instead of 3, 4, 5 and 6.
    const int echoAt = shortLayout ? 1 : 3;
    const int commandAt = shortLayout ? 2 : 4;
    const int errorAt = shortLayout ? 3 : 5;
    const int waitAt = shortLayout ? 4 : 6;
    uint8_t status;
    if (bytes[2] == 0x80) {
        log(IEventLog::SEVERITY_WARNING, "syncOptions=0x%.4X", littleEndianAt(bytes, 4));
        status = TarnTransaction::StatusSuccess;
    } else if (bytes[echoAt] != 0) {
        // With 0x21 expected and 0x22 echoed, flag 1 gives StatusBootError and a communication
        // error, while any other flag value accepts the reply as success.
        if (bytes[echoAt] == expectedCommand || bootOptionFlag != 1) {
            status = TarnTransaction::StatusSuccess;
        } else {
            status = TarnTransaction::StatusBootError;
            setCommError(commBootCommand);
            log(IEventLog::SEVERITY_WARNING, "Boot packet Cmd error received [%2X,%2X].", bytes[echoAt],
                expectedCommand);
        }
    } else if (bytes[errorAt] == 0xFE) {
        // Busy is not reported as a communication error. The wait time is stored in the
        // transaction before the status event is posted, so it is there when that event is
        // handled.
        status = TarnTransaction::StatusBootBusy;
        log(IEventLog::SEVERITY_WARNING, "Boot packet work in progress [Cmd=%2X,ErrorId=%2X] wait time=%2X.",
            bytes[commandAt], bytes[errorAt], littleEndianAt(bytes, 6));
        currentTransaction->setWaitTime(littleEndianAt(bytes, waitAt));
    } else {
        status = TarnTransaction::StatusBootError;
        setCommError(commBootError);
        log(IEventLog::SEVERITY_WARNING, "Boot packet error received [%2X,%2X].", bytes[commandAt], bytes[errorAt]);
    }
    // The transaction gets the packet while it is still held; only afterwards does it go back to
    // the pool, where it can be used again.
    currentTransaction->receiveBoot(packet);
    replyQueued = true;
    send(new evReplyBootStatus(status));
    itsTarnPacketPool->release(packet);
}

// Sorts a packet into subscription, stray, late reply, task status or reply data, in that order. A
// subscription packet is handed on to the processor together with the duty to release it; each
// other path after the pool check releases it here exactly once.
void TransactionLayer::receiveGicPacket(TarnLlpPacket* packet)
{
    if (!packet)
        return;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!itsTarnPacketPool) {
        log(IEventLog::SEVERITY_CRITICAL, "itsTarnPacketPool is null");
        return;
    }
    const uint8_t* bytes = packet->getBytes();
    // Tested before currentTransaction, because subscription packets do not answer a request and
    // may come while nothing is in progress.
    if (bytes[4] & subscriptionFlag) {
        if (itsSubscriptionProcessor) {
            itsSubscriptionProcessor->receivePacket(packet);
        } else {
            log(IEventLog::SEVERITY_ERROR, "itsSubscriptionProcessor layer is null");
            itsTarnPacketPool->release(packet);
        }
        return;
    }
    if (!currentTransaction) {
        log(IEventLog::SEVERITY_ERROR, "GIC (%02X) size %d received while no frame is in progress", bytes[7],
            packet->getLength());
        setCommError(commUnexpectedGic);
        itsTarnPacketPool->release(packet);
        return;
    }
    // Only the low four bits of the id are compared: a request with id 18 is matched by a reply
    // under 2.
    const uint8_t sentUnder = currentTransaction->getMessageId() & 0x0F;
    if (currentTransaction->getType() == TarnTransaction::TypeGic && TarnGicPacket::messageId(*packet) != sentUnder) {
        // A device answers under the message id of the request it answers. A resend after a time-out goes out
        // under the next id, so a late reply to an earlier send (or to an earlier transaction) answers nothing
        // awaited now: taken in, it would complete this transaction, or the next one, with another's words.
        log(IEventLog::SEVERITY_WARNING, "GIC (%02X) reply under message id %u dropped: the request was sent under %u",
            bytes[7], TarnGicPacket::messageId(*packet), sentUnder);
        itsTarnPacketPool->release(packet);
        return;
    }
    // Applies only until the first reply packet has been taken in; after that a byte 6 of 7 is
    // ordinary data and goes to pushPacket.
    if (!currentTransaction->isFirstReceived() && bytes[6] == taskStatusTask) {
        // A task-status reply carries two payload words; a shorter one is no reply and is dropped, so the
        // transaction waits for its time-out.
        uint16_t words[2] = {0, 0};
        if (TarnGicPacket::copyPayload(*packet, words, 2) == 2) {
            replyQueued = true;
            // The two payload words cover bytes 6 to 9, so the status is their last byte, where
            // acknowledgeSubscription places its own with the shift by 8.
            send(new evReplyTaskStatus(bytes[9]));
        } else {
            log(IEventLog::SEVERITY_WARNING, "Task status reply of %u bytes dropped", packet->getLength());
        }
        itsTarnPacketPool->release(packet);
        return;
    }
    // A clean packet either completes the reply or, if more follow, restarts the timer. A flagged
    // one does neither, except a last packet with a counter error, which completes with
    // counterErrorPending set. Several flags may be set together: source and counter on a last
    // packet give two error reports but one completion event.
    const uint32_t flags = currentTransaction->pushPacket(packet);
    const bool last = !TarnGicPacket::moreFollows(*packet);
    if (flags != 0) {
        static const struct {
            uint32_t flag;
            int code;
        } flagErrors[] = {{TarnTransaction::FlagSource, commSource},
                          {TarnTransaction::FlagDestination, commDestination},
                          {TarnTransaction::FlagCounter, commCounter},
                          {TarnTransaction::FlagMessageId, commMessageId},
                          {TarnTransaction::FlagOverflow, commOverflow}};
        for (const auto& e : flagErrors) {
            if (flags & e.flag)
                setCommError(e.code);
        }
        if (last && (flags & TarnTransaction::FlagCounter)) {
            counterErrorPending = true;
            replyQueued = true;
            send(new evReplyComplete());
        }
    } else if (last) {
        replyQueued = true;
        send(new evReplyComplete());
    } else {
        restartReplyTimer();
    }
    itsTarnPacketPool->release(packet);
}

void TransactionLayer::slaveTransmitionEnd()
{
    send(new evSlaveTransmitionEnd());
}

void TransactionLayer::sessionBackFromBoot()
{
    ITransactionSessionLayer* session = itsSessionLayer;
    if (session)
        session->sessionBackFromBoot();
}

void TransactionLayer::arrivedTaken(uint32_t ticket)
{
    send(new evArrivedTaken(ticket));
}

// The callback given to both lower layers in terminateLowLayers. The report becomes an event, so
// it is not counted on the reporting layer's thread.
void TransactionLayer::lowerLayerTerminated()
{
    send(new evLowerLayersTerminated());
}

// Answers a subscription packet with a one-word task-status packet whose header fields are taken
// from that packet. If no packet is free, the acknowledge is dropped with a log line and not tried
// again here.
void TransactionLayer::acknowledgeSubscription(const TarnLlpPacket* firstPacket, uint8_t status)
{
    if (!firstPacket)
        return;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    LinkLayerEth* link = itsLinkLayer;
    if (!itsTarnPacketPool) {
        log(IEventLog::SEVERITY_CRITICAL, "itsTarnPacketPool is null");
        return;
    }
    const uint8_t* bytes = firstPacket->getBytes();
    // Low byte is byte 7 of the first packet, high byte the status: 0x05 with status 2 gives
    // 0x0205.
    const uint16_t word = static_cast<uint16_t>(bytes[7] | (status << 8));
    TarnLlpPacket* ack = itsTarnPacketPool->makeRequest(
        TarnGicPacket::source(*firstPacket), TarnGicPacket::destination(*firstPacket),
        TarnGicPacket::messageId(*firstPacket), TarnGicPacket::counter(*firstPacket), TarnGicPacket::flagAcknowledge,
        false, 1, taskStatusTask, bytes[6], &word);
    if (!ack) {
        log(IEventLog::SEVERITY_ERROR, "Subscription acknowledge not sent: no free packet");
        return;
    }
    if (link) {
        // Released before sending, since the link may wait for the receiving thread, and that
        // thread needs this lock in the receive methods. From here the link has the packet; it is
        // released here only when there is no link.
        hold.unlock();
        link->sendPacket(ack);
    } else {
        log(IEventLog::SEVERITY_ERROR, "itsLinkLayer is null");
        itsTarnPacketPool->release(ack);
    }
}

int TransactionLayer::getLowLayersCounter() const
{
    return iLowLayersCounter;
}

// Counts waiting transactions only, without the one in progress.
std::size_t TransactionLayer::getQueuedCount()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return transactionQueue.size();
}

// Moves at most one transaction from the queue, posting it with the same event as sendTransaction
// so that both take the same path. An empty queue posts nothing.
void TransactionLayer::takeNextTransaction()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (transactionQueue.empty())
        return;
    TarnTransaction* next = transactionQueue.front();
    transactionQueue.pop_front();
    send(new evTransaction(next));
}

// Sends the packets of the current transaction until it has none left or the last one is out.
// Without a link or a pool it only logs; the transaction stays current and is not completed here.
void TransactionLayer::sendCurrent()
{
    if (!currentTransaction)
        return;
    if (!itsLinkLayer) {
        log(IEventLog::SEVERITY_ERROR, "itsLinkLayer is null");
        return;
    }
    if (!itsTarnPacketPool) {
        log(IEventLog::SEVERITY_CRITICAL, "itsTarnPacketPool is null");
        return;
    }
    if (currentTransaction->getType() == TarnTransaction::TypeBoot) {
        // Whether more is to come is known to the transaction for boot packets, whereas the loop
        // below reads it from each packet's header.
        do {
            TarnLlpPacket* packet = currentTransaction->nextBootPacket(itsTarnPacketPool);
            if (!packet)
                break;
            itsLinkLayer->transmitPacket(packet);
        } while (currentTransaction->hasMoreToSend());
        return;
    }
    for (;;) {
        TarnLlpPacket* packet = currentTransaction->nextPacket(itsTarnPacketPool);
        if (!packet)
            break;
        // Read before sendPacket, because the packet belongs to the link afterwards and may
        // already be back in the pool.
        const bool more = TarnGicPacket::moreFollows(*packet);
        itsLinkLayer->sendPacket(packet);
        if (!more)
            break;
    }
}

// currentTransaction is cleared before complete() runs, so anything the completion sets off finds
// no transaction in progress, and a second call does nothing. The status must be set first, for
// whoever is told of the completion.
void TransactionLayer::completeCurrent(uint8_t status)
{
    if (!currentTransaction)
        return;
    TarnTransaction* done = currentTransaction;
    currentTransaction = nullptr;
    done->setStatus(status);
    done->complete();
}

// Ends a transaction that was never made current, so currentTransaction stays as it is; its owner
// still gets a completion, with StatusAborted.
void TransactionLayer::refuse(TarnTransaction* transaction)
{
    if (!transaction)
        return;
    transaction->setStatus(TarnTransaction::StatusAborted);
    transaction->complete();
}

// Asks both lower layers to end and counts the reports to wait for: with both present the counter
// goes to 2, and the second report brings it back to 0. The pointers then move to the terminating
// fields, so the layers can still be deleted later but get no more work.
void TransactionLayer::terminateLowLayers()
{
    if (iLowLayersCounter != 0)
        log(IEventLog::SEVERITY_ERROR, "[TransactionLayer::terminateLowLayers] iLowLayersCounter is not 0: %d",
            iLowLayersCounter);
    if (itsLinkLayer) {
        // Raised before the call, so a report that comes back at once is already counted.
        ++iLowLayersCounter;
        itsLinkLayer->terminate(this);
    } else {
        log(IEventLog::SEVERITY_ERROR, "[TransactionLayer::terminateLowLayers] itsLinkLayer is NULL");
    }
    if (itsSubscriptionProcessor) {
        ++iLowLayersCounter;
        itsSubscriptionProcessor->terminate(this);
    } else {
        log(IEventLog::SEVERITY_ERROR, "[TransactionLayer::terminateLowLayers] itsSubscriptionProcessor is NULL");
    }
    itsTerminatingLinkLayer = itsLinkLayer;
    itsTerminatingSubscriptionProcessor = itsSubscriptionProcessor;
    itsLinkLayer = nullptr;
    itsSubscriptionProcessor = nullptr;
    itsSessionLayer = nullptr;
    // With neither layer present no report will ever come, so the closing event is posted here;
    // otherwise shutdown would not go on.
    if (iLowLayersCounter == 0)
        send(new evAllLowerLayersTerminated());
}

void TransactionLayer::lowerLayerTerminatedStep()
{
    // A surplus report is ignored: the counter cannot fall below 0 and the closing event is not
    // posted a second time.
    if (iLowLayersCounter > 0) {
        --iLowLayersCounter;
        if (iLowLayersCounter == 0)
            send(new evAllLowerLayersTerminated());
    }
}

// The callback is cleared before it is called, so it is told at most once per terminate; a further
// run only logs. No member is used after the call.
void TransactionLayer::notifyTerminateCallback()
{
    ILayerCallback* callback = terminateCallback;
    terminateCallback = nullptr;
    if (callback)
        callback->lowerLayerTerminated();
    else
        log(IEventLog::SEVERITY_ERROR, "[TransactionLayer::notifyTerminateCallback] CB is NULL");
}

// The fields are cleared even when the layers are not owned, so the destructor will not find them
// again; in that case deleting them is left to their owner.
void TransactionLayer::deleteTerminatedLowerLayers()
{
    LinkLayerEth* link = itsTerminatingLinkLayer;
    ITransactionSubscriptionProcessor* processor = itsTerminatingSubscriptionProcessor;
    itsTerminatingLinkLayer = nullptr;
    itsTerminatingSubscriptionProcessor = nullptr;
    if (!itsOwnsLowerLayers)
        return;
    // Both have reported on this thread, and the framework queued its closing event for each right after its
    // report, so ahead of the event that runs this: nothing of theirs is left to dispatch (whatever came later
    // is cancelled by their deletion).
    delete link;
    delete processor;
}

// Takes printf-style arguments, which must match the format, and passes them on as a va_list that
// is closed again before returning.
void TransactionLayer::log(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsEventLog, severity, format, args);
    va_end(args);
}

} // namespace TarnStackImplementationPkg
