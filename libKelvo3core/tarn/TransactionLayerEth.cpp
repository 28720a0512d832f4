#include "tarn/TransactionLayerEth.h"

#include "framework/IOxfTimeout.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/LinkLayerEth.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnTransaction.h"
#include "utilities/IEventLog.h"

#include <atomic>

namespace TarnStackImplementationPkg {

TransactionLayerEth::TransactionLayerEth(IEventLog* eventLog, int maxRetries) : TransactionLayer(eventLog)
{
    maxAttempts = maxRetries;
}

TransactionLayerEth::~TransactionLayerEth()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    cancelTimeout(&replyTimer);
}

bool TransactionLayerEth::isWaitingForReply()
{
    // Asked by the link layer with its mutex held: the state is read without the layer's lock.
    return getActiveState() == WaitReply;
}

void TransactionLayerEth::restartReplyTimer()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (getActiveState() == WaitReply && replyTimer && currentTransaction) {
        // A packet of the reply came (also while the time-out took what had arrived): it is under way.
        itsTakingArrived = false;
        cancelReplyTimer();
        startReplyTimer(currentTransaction->getTimeout());
    }
}

void TransactionLayerEth::setMaxAttempts(int attempts)
{
    TransactionLayer::setMaxAttempts(attempts);
}

bool TransactionLayerEth::startBehavior()
{
    bool started;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        started = OMReactive::startBehavior();
    }
    if (started)
        start();
    return started;
}

void TransactionLayerEth::enterDefaultState()
{
    enter(WaitTransaction);
}

TransactionLayerEth::State TransactionLayerEth::getActiveState() const
{
    return static_cast<State>(itsActiveState.load());
}

void TransactionLayerEth::setBroadcastPause(uint32_t ms)
{
    itsBroadcastPause = ms;
}

void TransactionLayerEth::cancelReplyTimer()
{
    cancelTimeout(&replyTimer);
}

void TransactionLayerEth::startReplyTimer(uint32_t ms)
{
    replyTimer = scheduleTimeout(ms, "TransactionLayerEth");
}

void TransactionLayerEth::enter(State state)
{
    itsActiveState = state;
    itsTakingArrived = false;
    switch (state) {
    case WaitTransaction:
        takeNextTransaction();
        break;
    case WaitReply:
        enterWaitReply();
        break;
    case WaitAfterBroadcast:
        startReplyTimer(itsBroadcastPause);
        itsPending = BroadcastPending;
        break;
    case Disconnected:
        takeNextTransaction();
        log(IEventLog::SEVERITY_INFO, "TransactionLayerEth is in Disconnected state.");
        break;
    case Terminate:
        log(IEventLog::SEVERITY_INFO, "TransactionLayerEth is in Terminate state.");
        // Nothing queued is sent any more: every requester that waits behind the current transaction gets 127.
        abortTransactions(0, 255);
        terminateLowLayers();
        break;
    default:
        break;
    }
}

void TransactionLayerEth::enterWaitReply()
{
    if (!currentTransaction)
        return;
    if (attempt <= maxAttempts) {
        // The time-out runs before the request leaves, so that whoever sees the request sees its time-out.
        startReplyTimer(currentTransaction->getTimeout());
        itsPending = RequestPending;
    }
    // Completion transition: the budget of transmissions is spent.
    if (attempt > maxAttempts) {
        itsPending = NothingPending;
        cancelReplyTimer();
        completeCurrent(TarnTransaction::StatusNoAnswer);
        enter(WaitTransaction);
    }
}

void TransactionLayerEth::replyTimedOut()
{
    noAnswer();
    if (currentTransaction && currentTransaction->getAcceptNoReply()) {
        completeCurrent(TarnTransaction::StatusSuccess);
        enter(WaitTransaction);
    } else {
        enter(WaitReply);
    }
}

void TransactionLayerEth::noAnswer()
{
    if (!currentTransaction)
        return;
    log(IEventLog::SEVERITY_ERROR, "TransactionLayerEth.cpp: No answer to GIC %u : resend GIC",
        static_cast<unsigned>(currentTransaction->getKey()));
    currentTransaction->reset();
    ++attempt;
}

void TransactionLayerEth::resendWithOffset()
{
    if (!currentTransaction)
        return;
    log(IEventLog::SEVERITY_ERROR,
        "TransactionLayerEth.cpp: Incomplete answer to GIC %02X (received index %d size %d) : resend GIC with "
        "offset",
        currentTransaction->getKey(), currentTransaction->getReceivedWords(), currentTransaction->getReceiveCapacity());
    counterErrorPending = false;
    currentTransaction->resendWithOffset(currentTransaction->getReceivedWords());
    ++attempt;
}

IOxfReactive::TakeEventStatus TransactionLayerEth::processEvent()
{
    const TakeEventStatus status = step();
    transmitPending();
    return status;
}

void TransactionLayerEth::transmitPending()
{
    // Writing to the connection may wait for the thread that delivers received data, whose receive path takes
    // the layer's lock: the packets leave without it. Only this thread changes or ends the current
    // transaction, so it stays valid meanwhile.
    const Pending pending = itsPending;
    itsPending = NothingPending;
    if (pending == NothingPending)
        return;
    LinkLayerEth* link = itsLinkLayer;
    if (pending == TakeArrivedPending) {
        // A connection that cannot take what arrived has nothing held back: the time-out is decided at once.
        const uint32_t ticket = itsTakeTicket;
        if (!link || !link->takeArrived(ticket))
            send(new evArrivedTaken(ticket));
        return;
    }
    sendCurrent();
    if (pending == RequestPending) {
        // A device at a dynamic address (a tool docked behind the main device) is watched by its own session's
        // poll, which closes that session alone: its unanswered requests are not held against the link, which
        // would otherwise be given up with every device on it.
        const bool dynamicDevice = currentTransaction != nullptr
                                   && currentTransaction->getDestination() >= firstDynamicAddress;
        if (link && !dynamicDevice && link->getActiveState() == LinkLayerEth::FullDuplex)
            link->masterTransmitionEnd();
        return;
    }
    if (link)
        link->masterTransmitionEnd();
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    completeCurrent(TarnTransaction::StatusSuccess);
}

IOxfReactive::TakeEventStatus TransactionLayerEth::step()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    IOxfEvent* event = getCurrentEvent();
    const State state = getActiveState();
    if (!event)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    if ((state == Terminate || state == Ended) && id == evTransaction::Id) {
        // Sent after the termination began (or taken from the queue just before it): never sent, 127.
        refuse(static_cast<evTransaction*>(event)->take());
        return Consumed;
    }
    if (state == Ended)
        return NotConsumed;
    const bool operating = state == WaitTransaction || state == WaitReply || state == WaitAfterBroadcast
                           || state == Disconnected;
    if (id == OMTimeoutEventId) {
        // A time-out other than the pending one is stale.
        if (event != replyTimer)
            return NotConsumed;
        replyTimer = nullptr; // delivered: the framework frees it
    }

    switch (state) {
    case WaitTransaction:
        if (id == evTransaction::Id) {
            currentTransaction = static_cast<evTransaction*>(event)->take();
            attempt = 1; // exit action of WaitTransaction
            replyQueued = false;
            enter(currentTransaction && currentTransaction->getDestination() == 0 ? WaitAfterBroadcast : WaitReply);
            return Consumed;
        }
        if (id == evDisconnectedLink::Id) {
            enter(Disconnected);
            return Consumed;
        }
        break;
    case WaitReply:
        if (id == evReplyComplete::Id || id == evReplyTaskStatus::Id || id == evReplyBootStatus::Id)
            replyQueued = false;
        if (id == evReplyComplete::Id) {
            cancelReplyTimer();
            if (counterErrorPending) {
                resendWithOffset();
                enter(WaitReply);
            } else {
                completeCurrent(TarnTransaction::StatusSuccess);
                enter(WaitTransaction);
            }
            return Consumed;
        }
        if (id == OMTimeoutEventId) {
            // The reply was taken in before this thread came to its time-out (held up past it, as by a stopped
            // process or a busy machine): it is handled as in time, not dropped by a resend.
            if (replyQueued)
                return Consumed;
            if (!itsTakingArrived && currentTransaction) {
                // What arrived before this decision counts: the connection hands it up first (after the lock is
                // released), each packet of the reply coming ahead of its answer; a further time-out bounds that.
                itsTakingArrived = true;
                itsTakeTicket = LinkLayerEth::newTakeTicket();
                startReplyTimer(currentTransaction->getTimeout());
                itsPending = TakeArrivedPending;
                return Consumed;
            }
            log(IEventLog::SEVERITY_WARNING,
                "TransactionLayerEth.cpp: the connection did not hand up what it had received within %u ms",
                currentTransaction ? static_cast<unsigned>(currentTransaction->getTimeout()) : 0u);
            replyTimedOut();
            return Consumed;
        }
        if (id == evArrivedTaken::Id) {
            // A reply handed up with what arrived is on its way ahead of this answer: it decides.
            if (itsTakingArrived && !replyQueued && static_cast<evArrivedTaken*>(event)->getValue() == itsTakeTicket) {
                cancelReplyTimer();
                replyTimedOut();
            }
            return Consumed;
        }
        if (id == evReplyTaskStatus::Id || id == evReplyBootStatus::Id) {
            cancelReplyTimer();
            const uint8_t status = id == evReplyTaskStatus::Id ? static_cast<evReplyTaskStatus*>(event)->getValue()
                                                               : static_cast<evReplyBootStatus*>(event)->getValue();
            completeCurrent(status);
            enter(WaitTransaction);
            return Consumed;
        }
        if (id == evDisconnectedLink::Id) {
            cancelReplyTimer();
            completeCurrent(TarnTransaction::StatusAborted);
            enter(Disconnected);
            return Consumed;
        }
        if (id == evTerminate::Id) {
            cancelReplyTimer();
            completeCurrent(TarnTransaction::StatusAborted);
            log(IEventLog::SEVERITY_NOTICE,
                "TransactionLayerEth.cpp: TransactionLayerEth terminated during ongoing transaction");
            enter(Terminate);
            return Consumed;
        }
        break;
    case WaitAfterBroadcast:
        if (id == OMTimeoutEventId) {
            enter(WaitTransaction);
            return Consumed;
        }
        if (id == evDisconnectedLink::Id) {
            cancelReplyTimer();
            enter(Disconnected);
            return Consumed;
        }
        break;
    case Disconnected:
        if (id == evTransaction::Id) {
            currentTransaction = static_cast<evTransaction*>(event)->take();
            completeCurrent(TarnTransaction::StatusAborted);
            enter(Disconnected);
            return Consumed;
        }
        break;
    case Terminate:
        if (id == evLowerLayersTerminated::Id) {
            lowerLayerTerminatedStep();
            return Consumed;
        }
        if (id == evAllLowerLayersTerminated::Id) {
            notifyTerminateCallback();
            deleteTerminatedLowerLayers();
            itsActiveState = Ended;
            // The end of behaviour: the framework ends the layer's thread and deletes the layer.
            markTerminated();
            return Consumed;
        }
        return NotConsumed;
    default:
        return NotConsumed;
    }

    // Operating: what the sub-states leave.
    if (operating && id == evTransaction::Id) {
        transactionQueue.push_back(static_cast<evTransaction*>(event)->take());
        return Consumed;
    }
    if (operating && id == evTerminate::Id) {
        cancelReplyTimer();
        enter(Terminate);
        return Consumed;
    }
    return NotConsumed;
}

} // namespace TarnStackImplementationPkg
