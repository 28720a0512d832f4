/*
 * Runs one assembly process at a time for a tightening unit, driven by events on the runner's own
 * queue. A msgAPInit replaces the current process, wires its root operation to this runner and
 * starts it; the root's end comes back as a message the runner sends to itself, which leads to
 * post conditions and publication. itsCurrentProcess is used without a lock because only the
 * runner's thread touches it while that thread runs. Other threads read a copy that publish
 * refreshes under itsStateMutex, and new subscribers are answered from that copy.
 */
#include "assembly/APRunner.h"

#include "assembly/AOTightening.h"
#include "assembly/AssemblyEvent.h"
#include "assembly/PostConditionCplx.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/msgAPInit.h"
#include "base/LogGroup.h"
#include "framework/OMResourceGuard.h"
#include "io/IIOCommandAPI.h"
#include "pubsub/ISubscriptionForWaitingAPEventCompletion.h"
#include "tumgr/ITUMgr.h"
#include "tumgr/ITUMgr_TUCharacteristics.h"

namespace {

const char* const kAPRunnerUnit = "APRunner";

} // namespace

// The runner's records carry the prefix of its tightening unit.
#define RUNNER_LOG(level, method, message) \
    do { \
        if (Loggable::isLevelEnabled(level)) \
            this->log((level), kAPRunnerUnit, __LINE__, true, (method), LogGroup(iTightUnitId, true, -1), \
                      OMString(message)); \
    } while (0)

// The object is both the thread and the reactive part, so setThread makes its events dispatch on
// its own queue.
APRunner::APRunner(int32_t tightUnitId) : OMThread("APRunner"), OMReactive(), iTightUnitId(tightUnitId)
{
    setThread(this, true);
}

APRunner::~APRunner()
{
    // Unsubscribing comes first, so no completion callback is requested for a runner whose process
    // is already being taken down.
    RESET_Subscription();
    disposeProcess(true);
}

bool APRunner::startBehavior()
{
    // The result is not used: a missing service is logged and the runner starts all the same.
    INIT_Subscription();
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}

OMString APRunner::getName() const
{
    return OMString::format("APRunner [TU%d]", static_cast<int>(iTightUnitId));
}

IOxfReactive::TakeEventStatus APRunner::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    switch (event->getId()) {
    case msgAPInit::Id:
        onInit(static_cast<const msgAPInit&>(*event));
        return Consumed;
    case msgAPCompleted::Id:
        onCompleted();
        return Consumed;
    case msgAPAborted::Id:
        onEnd(msgAPAborted::Id);
        return Consumed;
    case msgAPFailed::Id:
        onEnd(msgAPFailed::Id);
        return Consumed;
    case kAbortRequestId: {
        // The flags travel as 1 or 0, as abortAP packs them, and become bool again here.
        const auto& abort = static_cast<const msgAbort&>(*event);
        abortRunning(abort.getFirst() != 0, abort.getSecond() != 0);
        return Consumed;
    }
    default:
        return NotConsumed;
    }
}

void APRunner::abortAP(bool flag1, bool flag2)
{
    // Queued instead of carried out here, so a caller on another thread never touches
    // itsCurrentProcess.
    send(new msgAbort(flag1 ? 1 : 0, flag2 ? 1 : 0));
}

// ---- The process ----------------------------------------------------------------------------------------------

void APRunner::onInit(const msgAPInit& init)
{
    // Only a root that is Running or Aborting blocks a new process; one in another state, or a
    // process without a root, is replaced.
    if (itsCurrentProcess != nullptr && itsCurrentProcess->getItsAssemblyOperation() != nullptr) {
        const AssemblyOperation::State state = itsCurrentProcess->getItsAssemblyOperation()->getState();
        if (state == AssemblyOperation::StateRunning || state == AssemblyOperation::StateAborting) {
            RUNNER_LOG(Loggable::WARNING, "onInit", "msgAPInit refused: the running assembly process has not ended");
            return;
        }
    }
    auto process = std::make_unique<AssemblyProcess>();
    Enum_SerializationType type = SERIALIZATION_BINARY;
    // The data is read into a separate object before disposeProcess, so an unreadable message
    // leaves the current process and its published copy as they were.
    if (!process->unserialize(init.getItsProcess(), type)) {
        RUNNER_LOG(Loggable::ERROR, "onInit", "msgAPInit refused: the assembly process could not be read");
        return;
    }
    disposeProcess(false);
    itsCurrentProcess = std::move(process);
    // Set after reading, so the process carries this runner's unit whatever the message held.
    itsCurrentProcess->setTightUnitId(iTightUnitId);
    // The last selected process: its start-number source is kept.
    int32_t source = -1;
    const StartCondition* start = itsCurrentProcess->getItsStartCondition();
    const bool hasSource = start != nullptr && start->getStartNumberSource(source);
    {
        OMResourceGuard<OMProtected> guard(&itsStateMutex);
        // hasSource decides, not the value in source, so a lookup that returns false yields -1
        // even if it wrote something.
        iStartNumberSource = hasSource ? source : -1;
    }
    AssemblyOperation* root = itsCurrentProcess->getItsAssemblyOperation();
    if (root != nullptr) {
        // Owner thread and runner are set before startBehavior and trStart, because the
        // operation's end notifications reach this object through the runner pointer.
        root->setOwnerThread(static_cast<OMThread*>(this));
        root->setItsAPRunner(this);
        // Only a root that is itself an AOTightening gets the flag; a tightening nested deeper in
        // a group is not reached from here.
        if (auto* tightening = dynamic_cast<AOTightening*>(root))
            tightening->setBInitFlag(init.getBFirstFlag());
        root->startBehavior();
    }
    // Both publications come before trStart, so listeners hear of the new process before the first
    // status of its operations.
    notifyAPEvent();
    publish(msgAPInit::Id, true);
    // A process without a root stays current and has been published, but nothing in it is started.
    if (root == nullptr) {
        RUNNER_LOG(Loggable::ERROR, "onInit", "the assembly process has no operation to run");
        return;
    }
    // A start that fails ends the root in Failed, which comes back here as msgAPFailed.
    root->trStart();
}

void APRunner::onCompleted()
{
    {
        // Cleared before the post conditions run, so the flag speaks for this process alone: if
        // the previous one set it and this one only drives an output, it ends up false.
        OMResourceGuard<OMProtected> guard(&itsStateMutex);
        bRepeat = false;
    }
    if (itsCurrentProcess == nullptr)
        return;
    if (const PostCondition* post = itsCurrentProcess->getItsPostCondition())
        applyPostCondition(*post);
    // Published after the post conditions, so a listener that asks getBRepeat now gets this
    // process's answer.
    publish(msgAPCompleted::Id, true);
}

// An aborted or failed process is only published: its post conditions are not applied and bRepeat
// keeps its value.
void APRunner::onEnd(int32_t eventCode)
{
    if (itsCurrentProcess != nullptr)
        publish(eventCode, true);
}

void APRunner::abortRunning(bool flag1, bool flag2)
{
    AssemblyOperation* root = itsCurrentProcess != nullptr ? itsCurrentProcess->getItsAssemblyOperation() : nullptr;
    if (root == nullptr) {
        RUNNER_LOG(Loggable::WARNING, "abortAP", "no assembly process to abort");
        return;
    }
    // The request goes to the root as an event; its outcome arrives later as a separate end
    // notification.
    root->sendAbort(flag1, flag2);
}

void APRunner::applyPostCondition(const PostCondition& condition)
{
    IIOCommandAPI* io = IIOCommandAPI::getInstance();
    const uint32_t unit = static_cast<uint32_t>(iTightUnitId);
    switch (condition.getTClassType()) {
    case PostCondition::POST_CPLX_SEQUENTIAL:
        // A group applies its children in list order by recursion, so groups may be nested.
        if (const auto* group = dynamic_cast<const PostConditionCplx*>(&condition)) {
            for (const PostCondition* child : group->getItsPostCondition())
                applyPostCondition(*child);
        }
        break;
    case PostCondition::POST_REPEAT: {
        // The guard lives only in this case, so the mutex is not held while other conditions drive
        // outputs.
        OMResourceGuard<OMProtected> guard(&itsStateMutex);
        bRepeat = true;
        break;
    }
    case PostCondition::POST_SET_OUTPUT:
        if (const auto* set = dynamic_cast<const PostConditionSetOutput*>(&condition)) {
            if (io != nullptr) {
                int32_t event = set->getEOutputEvent();
                io->setOutputEvent(event, unit, 0, 0);
                event = set->getEOutputEvent();
                // The last argument follows the running mode after a first call with 0: mode 3
                // gives 0 then 1, mode 0 gives 0 twice.
                io->setOutputEvent(event, unit, 0, iTURunningMode != 0 ? 1 : 0);
            }
        }
        break;
    case PostCondition::POST_RESET_OUTPUT:
        if (const auto* reset = dynamic_cast<const PostConditionResetOutput*>(&condition)) {
            if (io != nullptr) {
                int32_t event = reset->getEOutputEvent();
                // Written as 0 whatever the running mode is.
                io->setOutputEvent(event, unit, 0, 0);
            }
        }
        break;
    default: // a lock-tool post condition, or a code this runner does not know
        break;
    }
}

void APRunner::disposeProcess(bool threadEnded)
{
    if (itsCurrentProcess == nullptr)
        return;
    AssemblyOperation* root = itsCurrentProcess->getItsAssemblyOperation();
    if (threadEnded && root != nullptr) {
        // Nothing dispatches for this thread any more: the tree is ended here.
        itsCurrentProcess->setItsAssemblyOperation(nullptr);
        // The root was detached from the process first, so the reset below cannot reach it again
        // after this delete.
        root->setOwnerThread(nullptr);
        delete root;
    }
    itsCurrentProcess.reset();
}

// ---- The operations' calls (the runner's thread) -------------------------------------------------------------

void APRunner::updateStatus(AssemblyOperation*, int32_t status)
{
    // The reporting operation is ignored: the whole process is published, with the status as event
    // code.
    if (itsCurrentProcess != nullptr)
        publish(status, true);
}

void APRunner::apAborted()
{
    // Queued, as in the two methods below, so the operation that reports its end has returned
    // before the runner handles it and possibly replaces the process.
    send(new msgAPAborted());
}

void APRunner::apCompleted()
{
    send(new msgAPCompleted());
}

void APRunner::apFailed()
{
    send(new msgAPFailed());
}

// ---- Publications -----------------------------------------------------------------------------------------------

void APRunner::publish(int32_t eventCode, bool withBatchCount)
{
    {
        // This lock covers the copy only and is released before listeners are called, so they may
        // use the getters that take the same mutex.
        OMResourceGuard<OMProtected> guard(&itsStateMutex);
        if (itsPublishedProcess == nullptr)
            itsPublishedProcess = std::make_unique<AssemblyProcess>(*itsCurrentProcess);
        else
            *itsPublishedProcess = *itsCurrentProcess;
        // Needed after both ways of copying, construction and assignment; onSubscribe does the
        // same for its own copy.
        relinkLastOperation(*itsPublishedProcess, *itsCurrentProcess);
    }
    // The acknowledged publication gets its own variable, so the status listeners below receive
    // eventCode unchanged.
    int32_t code = eventCode;
    publishAPStatus(*itsCurrentProcess, iTightUnitId, code);
    if (withBatchCount) {
        // Held for the whole loop to keep the list stable, and released before the status
        // publisher's lock is taken, so the two are never held together here.
        OMResourceGuard<OMProtected> guard(IDelegableSubscriptionForPsetBatchCount::getPublisherLock());
        for (ListenerForPsetBatchCount* listener : IDelegableSubscriptionForPsetBatchCount::getItsSubscribers())
            listener->onPsetBatchCount(*itsCurrentProcess, iTightUnitId);
    }
    OMResourceGuard<OMProtected> guard(IDelegableSubscriptionForAPStatus::getPublisherLock());
    for (ListenerForAPStatus* listener : IDelegableSubscriptionForAPStatus::getItsSubscribers())
        listener->onAPStatusChange(*itsCurrentProcess, iTightUnitId, eventCode);
}

void APRunner::notifyAPEvent()
{
    const uint32_t number = itsCurrentProcess != nullptr ? itsCurrentProcess->getUiId() : 0;
    OMResourceGuard<OMProtected> guard(IDelegableSubscriptionForAPEvents::getPublisherLock());
    for (ListenerForAPEvents* listener : IDelegableSubscriptionForAPEvents::getItsSubscribers())
        listener->onAPEvent(number, iTightUnitId);
}

void APRunner::onSubscribe(ListenerForAPEvents* listener)
{
    // The listener is called with itsStateMutex held, here and in the other onSubscribe methods,
    // so publish waits until it returns; listeners should be brief.
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    listener->onAPEvent(itsPublishedProcess != nullptr ? itsPublishedProcess->getUiId() : 0, iTightUnitId);
}

void APRunner::onSubscribe(ListenerForAPStatus* listener)
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    // Before the first publication a status listener hears nothing, whereas an event listener is
    // told number 0.
    if (itsPublishedProcess != nullptr)
        listener->onAPStatusChange(*itsPublishedProcess, iTightUnitId, 0);
}

void APRunner::onSubscribe(ListenerForPsetBatchCount* listener)
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    if (itsPublishedProcess != nullptr)
        listener->onPsetBatchCount(*itsPublishedProcess, iTightUnitId);
}

void APRunner::onSubscribe(ListenerForAPStatusWithAck* listener)
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    if (itsPublishedProcess == nullptr)
        return;
    // This listener gets a separate copy instead of the published process itself.
    AssemblyProcess copy(*itsPublishedProcess);
    relinkLastOperation(copy, *itsPublishedProcess);
    int32_t code = 0;
    listener->onAPStatus(copy, iTightUnitId, code);
}

// ---- Identifiers --------------------------------------------------------------------------------------------------

void APRunner::identifierReceived(int32_t source, uint32_t, const OMString& text)
{
    // Source and text change under one lock, so identifiersCleared compares against the source
    // that belongs to the stored text.
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    iLastIdentifierSource = source;
    sLastIdentifier = text;
}

void APRunner::identifiersCleared(int32_t source)
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    // After an identifier from source 2, clearing source 1 changes nothing; clearing source 2
    // restores -1 and the empty text.
    if (source != iLastIdentifierSource)
        return;
    iLastIdentifierSource = -1;
    sLastIdentifier = OMString();
}

OMString APRunner::getLastIdentifier() const
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    // The returned copy is made before the guard releases the lock.
    return sLastIdentifier;
}

// ---- Subscriptions ------------------------------------------------------------------------------------------------

void APRunner::onWaitingAPEventCompletion(int32_t tightUnitId)
{
    // Completions for other units arrive here too and are ignored.
    if (tightUnitId == iTightUnitId)
        sendPendingStatus();
}

bool APRunner::INIT_Subscription()
{
    // All three lookups run even after one fails, so each missing service gets its own log line.
    // The first two are only tested, not kept.
    bool found = true;
    if (ITUMgr::GetInstance() == nullptr) {
        RUNNER_LOG(Loggable::ERROR, "INIT_Subscription", "itsITUMgr is NULL");
        found = false;
    }
    if (ITUMgr_TUCharacteristics::GetInstance() == nullptr) {
        RUNNER_LOG(Loggable::ERROR, "INIT_Subscription", "itsITUMgr_TUCharacteristics is NULL");
        found = false;
    }
    ISubscriptionForWaitingAPEventCompletion* waiting = ISubscriptionForWaitingAPEventCompletion::GetInstance();
    if (waiting == nullptr) {
        RUNNER_LOG(Loggable::ERROR, "INIT_Subscription",
                   "ISubscriptionForWaitingAPEventCompletion::GetInstance() is NULL");
        found = false;
    } else {
        waiting->subscribe(this);
        // Kept so that RESET_Subscription leaves the same publisher that was joined here.
        itsWaitingPublisher = waiting;
    }
    return found;
}

void APRunner::RESET_Subscription()
{
    // The publisher takes itself out of this subscriber's list when it goes first.
    if (itsWaitingPublisher != nullptr && isSubscribedTo(itsWaitingPublisher))
        itsWaitingPublisher->unsubscribe(this);
    // With the pointer cleared, a second call does nothing.
    itsWaitingPublisher = nullptr;
}

bool APRunner::getBRepeat() const
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    return bRepeat;
}

int32_t APRunner::getIStartNumberSource() const
{
    OMResourceGuard<OMProtected> guard(&itsStateMutex);
    return iStartNumberSource;
}
