/*
 * Drives an operation through its life: idle, running, then done, failed or aborted, with a detour
 * through aborting while the stop is under way. Events arrive in processEvent, which hands them to
 * one handler per active state; the handlers call the virtual actions that derived classes supply.
 * Outcomes climb from child to parent, and the root reports them to the runner. The behaviour must
 * be started before trStart, since only the idle state accepts the start event. The rest keeps
 * copying, comparison, progress flags and disposal consistent across the tree.
 */
#include "assembly/AssemblyOperation.h"

#include "assembly/AOTightening.h"
#include "assembly/APSequencer.h"
#include "assembly/AssemblyOpCplx.h"
#include "pubsub/IAPRunner.h"
#include "results/Result.h"

namespace {

// Source name for log entries written by the base class itself; the notify methods take the name
// of the calling class instead.
const char* const kAssemblyOperationUnit = "AssemblyOperation";

// The operation's GUID: written (and generated for a round trip) only by the classes that store it; read into
// place by every class.
class OperationGuidRow : public SerializableCompositionRow<AssemblyOperation> {
public:
    OperationGuidRow() : SerializableCompositionRow<AssemblyOperation>("itsUniqueIdentifier") {}
    void write(const AssemblyOperation& owner, SerializerForCompositions& s) const override
    {
        // Groups answer false here, so their GUID never reaches the output, although it is still
        // copied and compared.
        if (owner.writesOwnGuid())
            s.serializeComposition(getName(), owner.getItsUniqueIdentifier());
    }
    Serializable* create(AssemblyOperation& owner, const OMString& className, unsigned, bool& toBeFilled) const override
    {
        toBeFilled = false;
        // Returns the member inside the owner and not a new object, so nobody may delete it.
        // Another class name gives null.
        return className == "UniqueIdentifier" ? owner.getItsUniqueIdentifier() : nullptr;
    }
    void reset(AssemblyOperation& owner) const override { owner.getItsUniqueIdentifier()->clear(); }
    bool equal(const AssemblyOperation& a, const AssemblyOperation& b, const SerializableTreeComparison&) const override
    {
        return *a.getItsUniqueIdentifier() == *b.getItsUniqueIdentifier();
    }
    void copy(AssemblyOperation& to, const AssemblyOperation& from, SerializableTreeCopy&) const override
    {
        *to.getItsUniqueIdentifier() = *from.getItsUniqueIdentifier();
    }
    void fill(AssemblyOperation& owner, uint32_t seed, int depth) const override
    {
        // Uses the same condition as write; otherwise a round trip would compare a generated GUID
        // that was never written.
        if (owner.writesOwnGuid())
            SerializableTreeOperations::fillObject(*owner.getItsUniqueIdentifier(), seed, depth + 1);
    }
};

// The triggered start: taken at once by the statechart, which writes its reply.
class trStart_AssemblyOperation_Event : public OMEvent {
public:
    trStart_AssemblyOperation_Event() : OMEvent(AssemblyOperation::kStartEventId) {}
    // Stays false when the statechart does not take the event, so a start outside the idle state
    // reads as a failed start.
    bool reply = false;
};

} // namespace

AssemblyOperation::AssemblyOperation()
    : OMReactive(nullptr),
      tClassType(0),
      bInProgress(false),
      bStartFailed(false),
      eRunningMode(1),
      uiApId(0),
      iOperationId(1),
      m_state(StateNone),
      itsAPRunner(nullptr),
      itsFirstChild(nullptr),
      itsBatchDelegate(nullptr),
      itsLastChild(nullptr),
      itsLastOperation(nullptr),
      itsNextSibling(nullptr),
      itsParent(nullptr),
      itsPreviousSibling(nullptr)
{
    // These three members are set to the same values that declareTable gives as defaults.
    iCompletionStatus = AO_NOT_RUNNING;
    iOverAllStatus = AO_OVERALL_NOT_COMPLETED;
    uiMaxGroupSize = 99;
    // The guard is the same mutex that trStart locks around the triggered start.
    setGuard(&m_guardMutex);
}

AssemblyOperation::~AssemblyOperation()
{
    itsAPRunner = nullptr;
    itsFirstChild = nullptr;
    itsBatchDelegate = nullptr;
    itsLastChild = nullptr;
    itsLastOperation = nullptr;
    itsNextSibling = nullptr;
    itsParent = nullptr;
    itsPreviousSibling = nullptr;
    // The guard is cleared while the mutex still exists, because members are destroyed only after
    // this body has run.
    setGuard(nullptr);
}

void AssemblyOperation::declareTable(SerializableClassTable<AssemblyOperation>& table)
{
    typedef AssemblyOperation C;
    // iOperationId is absent on purpose from this table's rows: the group and simple tables
    // register it with different defaults, 0 and 1.
    table.name("AssemblyOperation")
        .checked<int32_t>(1, "iCompletionStatus", &C::iCompletionStatus, int32_t(AO_NOT_RUNNING),
                          {-1, 6, "AO", "AO_NOT_RUNNING"})
        .checked<int32_t>(2, "iOverAllStatus", &C::iOverAllStatus, int32_t(AO_OVERALL_NOT_COMPLETED),
                          {-1, 5, "AO_OVERALL", "AO_OVERALL_NOT_COMPLETED"})
        .attribute(3, "sComment", &C::sComment, "")
        .attribute(4, "sDescription", &C::sDescription, "")
        .checked<int32_t>(5, "eRunningMode", &C::eRunningMode, 1,
                          {-1, 2, "Enum_TU_RUNNING_MODE", "Enum_TU_RUNNING_MODE_AP"})
        .field("bInProgress", &C::bInProgress, false)
        .field("bStartFailed", &C::bStartFailed, false)
        .field("uiApId", &C::uiApId, 0u)
        .field("uiMaxGroupSize", &C::uiMaxGroupSize, 99u)
        .notCompared()
        .notCopied()
        .compositionRow(new OperationGuidRow())
        .link("itsLastOperation", &C::itsLastOperation)
        .notCompared()
        .notCopied();
}

// ---- Statechart -----------------------------------------------------------------------------------------------

void AssemblyOperation::enterDefaultState()
{
    // Until this has run the state is StateNone, in which processEvent consumes nothing, not even
    // msgTerminateAP.
    m_state = StateIdle;
}

IOxfReactive::TakeEventStatus AssemblyOperation::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (event == nullptr)
        return NotConsumed;
    // Termination is accepted in every state but StateNone, including the end states, so a
    // finished operation can still be disposed of.
    if (event->getId() == msgTerminateAP::Id && m_state != StateNone) {
        // Running is the only state that holds a null configuration, so only there must it be
        // taken back.
        if (m_state == StateRunning)
            popNullConfig();
        m_state = StateNone;
        markTerminated();
        return Consumed;
    }
    switch (m_state) {
    case StateIdle:
        return handleIdle(event);
    case StateRunning:
        return handleRunning(event);
    case StateAborting:
        return handleAborting(event);
    // Done, failed and aborted end up here: apart from termination they consume no event.
    default:
        return NotConsumed;
    }
}

IOxfReactive::TakeEventStatus AssemblyOperation::handleIdle(IOxfEvent* event)
{
    switch (event->getId()) {
    case kStartEventId: {
        auto* startEvent = static_cast<trStart_AssemblyOperation_Event*>(event);
        // start() runs while the state is still idle. Its reply goes into the sender's event, but
        // the state becomes running even when it is false; a failure is acted on through
        // bStartFailed.
        startEvent->reply = start();
        // Requests a null event for the running state, which gives handleRunning its chance to
        // test bStartFailed. Each way out of running has to undo this with popNullConfig.
        pushNullConfig();
        m_state = StateRunning;
        enteredRunning();
        return Consumed;
    }
    case msgAbort::Id: {
        auto* abortEvent = static_cast<msgAbort*>(event);
        // The state changes before the action, so events that the action causes meet the aborting
        // handler. An operation that was never started can be aborted in this way too.
        m_state = StateAborting;
        abort(abortEvent->getFirst() != 0, abortEvent->getSecond() != 0);
        return Consumed;
    }
    case msgFailure::Id:
        m_state = StateFailed;
        failed();
        return Consumed;
    default:
        return NotConsumed;
    }
}

IOxfReactive::TakeEventStatus AssemblyOperation::handleRunning(IOxfEvent* event)
{
    switch (event->getId()) {
    case OMNullEventId:
        // After a successful start the null event is left unconsumed and the operation keeps
        // running. After failStart the flag is set, and this step turns the start into a regular
        // failure that reaches the parent.
        if (!bStartFailed)
            return NotConsumed;
        popNullConfig();
        m_state = StateFailed;
        failed();
        return Consumed;
    case msgAbort::Id: {
        auto* abortEvent = static_cast<msgAbort*>(event);
        popNullConfig();
        m_state = StateAborting;
        abort(abortEvent->getFirst() != 0, abortEvent->getSecond() != 0);
        return Consumed;
    }
    case msgFailure::Id:
        // The order is the same for each exit: drop the null configuration, set the new state,
        // then call the action, which may notify the parent.
        popNullConfig();
        m_state = StateFailed;
        failed();
        return Consumed;
    case msgDone::Id:
        popNullConfig();
        m_state = StateDone;
        done();
        return Consumed;
    // The batch commands leave the state as it is. In other states they are not consumed, so a
    // late decrement cannot alter a finished operation.
    case msgDecrement::Id:
        decrement();
        return Consumed;
    case msgIncrement::Id:
        increment();
        return Consumed;
    case msgResetCurrentBatch::Id:
        resetCurrentBatch();
        return Consumed;
    case msgResetBatchSpecified::Id:
        resetBatchSpecified(static_cast<msgResetBatchSpecified*>(event)->getFirst());
        return Consumed;
    case msgDecrementSpecifiedPset::Id:
        decrementSpecifiedPset(static_cast<msgDecrementSpecifiedPset*>(event)->getFirst());
        return Consumed;
    case msgResetNumberOfRetries::Id:
        resetNumberOfRetries();
        return Consumed;
    default:
        return NotConsumed;
    }
}

IOxfReactive::TakeEventStatus AssemblyOperation::handleAborting(IOxfEvent* event)
{
    switch (event->getId()) {
    // The work finished while the abort was on its way. The abort wins: the operation ends as
    // aborted and the parent hears of no completion. A msgFailure in this state is not consumed.
    case msgDone::Id:
        if (Loggable::isLevelEnabled(Loggable::WARNING))
            log(Loggable::WARNING, kAssemblyOperationUnit, __LINE__, true, "rootState_processEvent",
                "race condition done at same time as abort");
        m_state = StateAborted;
        aborted();
        return Consumed;
    case msgAborted::Id:
        m_state = StateAborted;
        aborted();
        return Consumed;
    default:
        return NotConsumed;
    }
}

bool AssemblyOperation::trStart()
{
    m_guardMutex.lock();
    // The event lives on the stack, which works because takeEventDirect handles it before
    // returning. The reply is read while the mutex is still held.
    trStart_AssemblyOperation_Event event;
    takeEventDirect(&event);
    const bool reply = event.reply;
    m_guardMutex.unlock();
    return reply;
}

// ---- Shared actions -------------------------------------------------------------------------------------------

void AssemblyOperation::decrementSpecifiedPset(int32_t psetId)
{
    // Without a sequencer there is no count per PSet at this level, so the command has no effect
    // here.
    if (itsBatchDelegate != nullptr)
        itsBatchDelegate->decrementSpecifiedPset(psetId);
}

void AssemblyOperation::resetBatchSpecified(int32_t psetId)
{
    if (itsBatchDelegate != nullptr)
        itsBatchDelegate->resetBatchSpecified(psetId);
}

void AssemblyOperation::notifyAborted(const char* unit)
{
    // Exactly one receiver is told. The parent comes first, so a child never reports to the runner
    // directly even when it has one set; only the root does. notifyDone and notifyFailed choose in
    // the same way.
    if (itsParent != nullptr)
        itsParent->childAborted(this);
    else if (itsAPRunner != nullptr)
        itsAPRunner->apAborted();
    else
        KLOG(Loggable::ERROR, unit, "aborted", "AORunner relation not set");
}

void AssemblyOperation::notifyDone(const char* unit)
{
    if (itsParent != nullptr)
        itsParent->childDone(this);
    else if (itsAPRunner != nullptr)
        itsAPRunner->apCompleted();
    else
        KLOG(Loggable::ERROR, unit, "done", "AORunner relation not set");
}

void AssemblyOperation::notifyFailed(const char* unit)
{
    if (itsParent != nullptr)
        itsParent->childFailed(this);
    else if (itsAPRunner != nullptr)
        itsAPRunner->apFailed();
    else
        KLOG(Loggable::ERROR, unit, "failed", "AORunner relation not set");
}

void AssemblyOperation::enterAborted(const char* unit)
{
    // Both statuses are set before the notification, because a parent reacting to it may read
    // them, as computeOverAllStatus does.
    iCompletionStatus = AO_ABORTED;
    iOverAllStatus = AO_OVERALL_FAILED;
    notifyAborted(unit);
}

void AssemblyOperation::enterFailed(const char* unit)
{
    // Differs from enterAborted in the completion status only; the overall status is failed in
    // both cases.
    iCompletionStatus = AO_FAILED;
    iOverAllStatus = AO_OVERALL_FAILED;
    notifyFailed(unit);
}

// ---- Tree ------------------------------------------------------------------------------------------------------

bool AssemblyOperation::getJobInfo(uint32_t&, uint32_t&) const
{
    // Default for operations without job data; the two output values are not touched.
    return false;
}

std::map<int32_t, SocketsCollection> AssemblyOperation::getSocketsCollections() const
{
    return std::map<int32_t, SocketsCollection>();
}

// Locks only this operation's data. Groups extend it to their children, and each call needs its
// matching unlock.
void AssemblyOperation::lock()
{
    m_dataMutex.lock();
}

void AssemblyOperation::unlock()
{
    m_dataMutex.unlock();
}

void AssemblyOperation::copyOperation(const AssemblyOperation& other)
{
    // Parent, siblings, runner, delegate and statechart state are not among the members copied
    // below, so a copy has to be linked into its own tree and started on its own.
    if (&other == this)
        return;
    copyAttributesFrom(other);
    // The table's attribute copy leaves out the in-memory flags and ids, the GUID and the tight codes.
    bInProgress = other.bInProgress;
    bStartFailed = other.bStartFailed;
    uiApId = other.uiApId;
    iOperationId = other.iOperationId;
    itsUniqueIdentifier = other.itsUniqueIdentifier;
    for (uint32_t i = 0; i < kTightCodeCount; ++i)
        itsTightCode[i] = *other.getItsTightCode(i);
}

bool AssemblyOperation::isEqual(const AssemblyOperation* other) const
{
    // Identity is tested first, which also makes the null test below enough to protect the
    // dereferences.
    if (other == this)
        return true;
    if (other == nullptr)
        return false;
    // The table's attribute comparison leaves out the class code, the in-memory flags and ids, the GUID and the
    // tight codes.
    if (!attributesEqual(*other) || bInProgress != other->bInProgress || bStartFailed != other->bStartFailed
        || tClassType != other->tClassType || uiApId != other->uiApId || iOperationId != other->iOperationId
        || !(itsUniqueIdentifier == other->itsUniqueIdentifier))
        return false;
    // One differing code is enough for inequality; they are compared index by index, so the same
    // codes in another order do not match.
    for (uint32_t i = 0; i < kTightCodeCount; ++i) {
        if (!(itsTightCode[i] == other->itsTightCode[i]))
            return false;
    }
    return true;
}

OMString AssemblyOperation::toString() const
{
    return "[abstract AssemblyOperation]";
}

bool AssemblyOperation::setItsTightCode(uint32_t index, const TightCode& code)
{
    // Valid indexes are 0 to kTightCodeCount - 1. Others are refused without a change, and the
    // false result travels up through the group's version.
    if (index >= kTightCodeCount)
        return false;
    m_tightCodeMutex.lock();
    itsTightCode[index] = code;
    m_tightCodeMutex.unlock();
    return true;
}

const TightCode* AssemblyOperation::getItsTightCode(uint32_t index) const
{
    m_tightCodeMutex.lock();
    m_tightCodeMutex.unlock();
    return index < kTightCodeCount ? &itsTightCode[index] : nullptr;
}

void AssemblyOperation::setItsUniqueIdentifier(const UniqueIdentifier& guid)
{
    itsUniqueIdentifier = guid;
}

void AssemblyOperation::updateStatus(AssemblyOperation* operation, int32_t status)
{
    // Climbs to the root with the original operation unchanged, so the runner learns which
    // operation changed and not merely which tree.
    if (itsParent != nullptr) {
        itsParent->updateStatus(operation, status);
        return;
    }
    // Reached only at the root, so just the root remembers the last operation, even when no runner
    // is set.
    itsLastOperation = operation;
    if (itsAPRunner != nullptr)
        itsAPRunner->updateStatus(operation, status);
    else
        KLOG(Loggable::ERROR, kAssemblyOperationUnit, "updateStatus", "APRunner relation not set");
}

void AssemblyOperation::setInProgress(bool flag)
{
    // Stored before the parent is asked, because hasChildInProgress reads this flag too and would
    // otherwise still count this child.
    bInProgress = flag;
    if (itsParent == nullptr)
        return;
    if (flag) {
        // Raising the flag goes all the way to the root without conditions.
        itsParent->setInProgress(true);
    } else if (itsParent->getTClassType() == AO_CPLX_PARALLEL) {
        // A parallel group stays in progress while a sibling is. With three children running, the
        // first two to finish change nothing above them; the third clears the group, which then
        // informs its own parent.
        if (!itsParent->hasChildInProgress())
            itsParent->setInProgress(false);
    } else if (itsParent->getTClassType() == AO_CPLX_SEQUENTIAL) {
        if (itsParent->getFirstChild() == this)
            itsParent->setInProgress(false);
    }
}

bool AssemblyOperation::hasSameResultGUID(Result& result) const
{
    // The identifiers are compared by their text form. The result must carry an identifier, since
    // the pointer is used without a test.
    return result.getItsUid_APRes()->getUUIDString() == itsUniqueIdentifier.getUUIDString();
}

void AssemblyOperation::setTightUnitIdInTree(AssemblyOperation* operation, int32_t tightUnitId)
{
    if (operation == nullptr)
        return;
    const int32_t type = operation->getTClassType();
    // The type code decides the static_cast below, so a class using one of these codes must derive
    // from the matching type.
    if (type == AO_CPLX_SEQUENTIAL || type == AO_CPLX_PARALLEL) {
        for (AssemblyOperation* child : static_cast<AssemblyOpCplx*>(operation)->getChildren())
            setTightUnitIdInTree(child, tightUnitId);
    } else if (type == AO_TIGHTENING) {
        auto* tightening = static_cast<AOTightening*>(operation);
        tightening->setITightUnitId(tightUnitId);
        // The socket collection is keyed by the unit id, so the key has to change together with
        // it; otherwise a lookup by the new unit would miss the collection.
        tightening->getItsSocketConfirm()->getItsSocketsCollection().setIKeyForMap(tightUnitId);
    }
}

void AssemblyOperation::dispose(AssemblyOperation* operation)
{
    if (operation == nullptr)
        return;
    // A started operation may still have events to handle, so it is ended through its statechart,
    // where msgTerminateAP marks it terminated. One that was never started is deleted at once. In
    // both cases the caller must not use the pointer afterwards.
    if (operation->isBehaviorStarted())
        operation->sendTerminateAP();
    else
        delete operation;
}

// ---- Serialisation ------------------------------------------------------------------------------------------

bool AssemblyOperation::unserializeSetLink(const OMString& linkName, unsigned, Serializable* target)
{
    if (linkName != "itsLastOperation")
        return false;
    // A target of another type, or none, stores null, yet the link counts as handled. Only an
    // unknown link name answers false.
    itsLastOperation = dynamic_cast<AssemblyOperation*>(target);
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(AssemblyOperation)
