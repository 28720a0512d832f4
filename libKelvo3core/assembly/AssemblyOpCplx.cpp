/*
 * Runs the work that parallel and sequential groups share: owning the children, answering tree
 * queries by combining the children's answers, and passing settings and batch commands down. Most
 * walks call the same virtual method on the children in list order, so nested groups recurse and
 * simple operations end the recursion. Parent, sibling and end links live in the operations
 * themselves and must stay in step with the owned list. When one sequencer can run the whole group
 * it becomes the batch delegate, and the batch commands then go to it instead of to the children.
 */
#include "assembly/AssemblyOpCplx.h"

#include "assembly/AOTightening.h"
#include "assembly/APSequencer.h"
#include "assembly/AssemblyOperationFactory.h"
#include "pubsub/IAPRunner.h"

#include <algorithm>

// Order counts by default, so isEqual compares children pairwise until a derived group switches
// this off through setOrderSignificant.
AssemblyOpCplx::AssemblyOpCplx() : m_orderMatters(true)
{
    // The base constructor sets 1, the id default of a simple operation; a group carries 0, as in
    // declareTable and numberOperations.
    iOperationId = 0;
}

AssemblyOpCplx::~AssemblyOpCplx()
{
    deleteChildren();
}

void AssemblyOpCplx::declareTable(SerializableClassTable<AssemblyOpCplx>& table)
{
    typedef AssemblyOpCplx C;
    // The member is declared in the base class, so its pointer has to be cast to a member pointer
    // of this class to fit the typed table.
    table.name("AssemblyOpCplx").field<int32_t>("iOperationId", static_cast<int32_t C::*>(&C::iOperationId), 0);
}

// ---- Children -----------------------------------------------------------------------------------------------

void AssemblyOpCplx::addChild(AssemblyOperation* child)
{
    // A null child is ignored, so callers may pass on the result of a failed creation. From here
    // on the group owns the child and disposes of it.
    if (child == nullptr)
        return;
    child->setItsParent(this);
    itsAssemblyOperation.add(child);
}

void AssemblyOpCplx::removeChild(AssemblyOperation* child)
{
    // An operation that is not in this group's list is left untouched and is not deleted.
    if (child == nullptr || !itsAssemblyOperation.find(child))
        return;
    itsAssemblyOperation.remove(child);
    // The links are read before dispose, which may delete the child at once. With children A, B, C
    // and B removed, A's next becomes C and C's previous becomes A.
    AssemblyOperation* previous = child->getItsPreviousSibling();
    AssemblyOperation* next = child->getItsNextSibling();
    if (previous != nullptr)
        previous->setItsNextSibling(next);
    if (next != nullptr)
        next->setItsPreviousSibling(previous);
    // An end link moves to the neighbour. Removing the sole child sets both ends to null, because
    // both of its siblings are null.
    if (getItsFirstChild() == child)
        setItsFirstChild(next);
    if (getItsLastChild() == child)
        setItsLastChild(previous);
    dispose(child);
}

// Looks at the direct children only; a nested group answers with its own flag, which setInProgress
// raises when something below it starts.
bool AssemblyOpCplx::hasChildInProgress() const
{
    return std::any_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(),
                       [](const AssemblyOperation* child) { return child->isInProgress(); });
}

// An empty group also answers true, since all_of holds for an empty range. Callers that need at
// least one tightening must check the count themselves.
bool AssemblyOpCplx::hasOnlyTightenings() const
{
    return std::all_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(),
                       [](const AssemblyOperation* child) { return child->getTClassType() == AO_TIGHTENING; });
}

void AssemblyOpCplx::deleteChildren()
{
    // The walk uses a copy, and the list and end links are emptied first, so the group no longer
    // refers to a child by the time that child is disposed of.
    OMList<AssemblyOperation*> children = itsAssemblyOperation;
    itsAssemblyOperation.removeAll();
    setItsFirstChild(nullptr);
    setItsLastChild(nullptr);
    for (AssemblyOperation* child : children)
        dispose(child);
}

// ---- Tree operations --------------------------------------------------------------------------------------

int32_t AssemblyOpCplx::countPsetUsage(int32_t psetId) const
{
    int32_t count = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation)
        count += child->countPsetUsage(psetId);
    return count;
}

// Puts the group on the thread first, then hands the thread down through the children.
void AssemblyOpCplx::setOwnerThread(IOxfActive* thread)
{
    setThread(thread, false);
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setOwnerThread(thread);
}

AssemblyOperation* AssemblyOpCplx::getOperationByExeOrder(uint32_t exeOrder)
{
    // A depth-first search in list order that stops at the first hit. The group never returns
    // itself, and null means that nothing below it matched.
    for (AssemblyOperation* child : itsAssemblyOperation) {
        if (AssemblyOperation* found = child->getOperationByExeOrder(exeOrder))
            return found;
    }
    return nullptr;
}

// Group ids are not compared, so only operations that match their own id can be found.
AssemblyOperation* AssemblyOpCplx::getOperationById(int32_t id)
{
    for (AssemblyOperation* child : itsAssemblyOperation) {
        if (AssemblyOperation* found = child->getOperationById(id))
            return found;
    }
    return nullptr;
}

int32_t AssemblyOpCplx::getNbSimpleOperations() const
{
    int32_t count = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation)
        count += child->getNbSimpleOperations();
    return count;
}

bool AssemblyOpCplx::getOperationStatus(int32_t id, int32_t& overAllStatus, uint32_t& batchCounter,
                                        uint32_t& batchSize) const
{
    for (AssemblyOperation* child : itsAssemblyOperation) {
        // A nested group is asked to search its own children and answers false when the id is not
        // below it, so the walk goes on.
        if (child->isComplex()) {
            if (child->getOperationStatus(id, overAllStatus, batchCounter, batchSize))
                return true;
        } else if (child->getOperationId() == id) {
            // The id is compared here because AssemblyOpSimple::getOperationStatus ignores the id
            // it is given and always answers true.
            return child->getOperationStatus(id, overAllStatus, batchCounter, batchSize);
        }
    }
    // The three output values are not written by this method when nothing matches, so callers must
    // look at the result first.
    return false;
}

uint32_t AssemblyOpCplx::getMaxExeOrder() const
{
    // Zero is both the starting value and the answer of an empty group; it is also the default
    // that simple operations give.
    uint32_t highest = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation)
        highest = std::max(highest, child->getMaxExeOrder());
    return highest;
}

int32_t AssemblyOpCplx::getBatchMode() const
{
    // 2 is the answer both when no direct child is a tightening and when the tightenings disagree.
    // Modes 0, 0 give 0; modes 0, 1 give 2. Nested groups are skipped, so their modes have no
    // influence.
    int32_t mode = 2;
    bool found = false;
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        if (child->getClassName() != "AOTightening")
            continue;
        if (!found) {
            mode = child->getBatchMode();
            found = true;
        } else if (child->getBatchMode() != mode) {
            return 2;
        }
    }
    return mode;
}

// Adds up the children's counters: children at 2 and 3 of batches of 4 and 5 make the group report
// 5 here and 9 in getBatchSize.
int32_t AssemblyOpCplx::getBatchCounter() const
{
    int32_t sum = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation)
        sum += child->getBatchCounter();
    return sum;
}

int32_t AssemblyOpCplx::getBatchSize() const
{
    int32_t sum = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation)
        sum += child->getBatchSize();
    return sum;
}

std::map<int32_t, SocketsCollection> AssemblyOpCplx::getSocketsCollections() const
{
    std::map<int32_t, SocketsCollection> joined;
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        // emplace keeps the entry already present, so when two children use the same key the
        // earlier child in list order wins.
        for (const auto& entry : child->getSocketsCollections())
            joined.emplace(entry.first, entry.second);
    }
    return joined;
}

// The largest value of a single child, not a sum: children with 2 and 5 give 5.
uint32_t AssemblyOpCplx::getMaxConsecutiveTightenings() const
{
    uint32_t highest = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation)
        highest = std::max(highest, child->getMaxConsecutiveTightenings());
    return highest;
}

std::vector<int32_t> AssemblyOpCplx::getGeoLocPositionIds() const
{
    std::vector<int32_t> ids;
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        const std::vector<int32_t> own = child->getGeoLocPositionIds();
        ids.insert(ids.end(), own.begin(), own.end());
    }
    return ids;
}

bool AssemblyOpCplx::usesPsetSelectionSource(int32_t source) const
{
    return std::any_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(),
                       [source](const AssemblyOperation* child) { return child->usesPsetSelectionSource(source); });
}

bool AssemblyOpCplx::isOnTightUnit(int32_t& controllerId, int32_t& tightUnitId) const
{
    // An empty group does not qualify, and neither does one with more children than the group
    // limit; the ids are then left as they were passed.
    if (itsAssemblyOperation.getCount() == 0 || itsAssemblyOperation.getCount() > getUiMaxGroupSize())
        return false;
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        const auto* tightening = dynamic_cast<const AOTightening*>(child);
        if (tightening == nullptr)
            return false;
        // -1 means "not chosen yet". Called with -1, -1 and tightenings on 1/3 and 1/4, the first
        // sets the ids to 1 and 3, and the second then fails the comparison. The ids keep 1 and 3
        // even though the answer is false.
        if (controllerId == -1)
            controllerId = tightening->getIControllerId();
        if (tightUnitId == -1)
            tightUnitId = tightening->getITightUnitId();
        if (tightening->getIControllerId() != controllerId || tightening->getITightUnitId() != tightUnitId)
            return false;
    }
    return true;
}

// Takes the group's own data mutex, then the children's in list order. The matching unlock walks
// the same list, so children must not be added or removed in between.
void AssemblyOpCplx::lock()
{
    AssemblyOperation::lock();
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->lock();
}

void AssemblyOpCplx::unlock()
{
    AssemblyOperation::unlock();
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->unlock();
}

void AssemblyOpCplx::convertMulti2MonoSockets()
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->convertMulti2MonoSockets();
}

void AssemblyOpCplx::initJobSequenceNb(uint32_t number)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->initJobSequenceNb(number);
}

AssemblyOperation* AssemblyOpCplx::cloneSimplified(AssemblyOpCplx* target) const
{
    // A group of one is replaced by its child, and the group's own members are dropped from the
    // copy. The target is passed on so that the child can still merge into it.
    if (itsAssemblyOperation.getCount() == 1)
        return itsAssemblyOperation.getFirst()->cloneSimplified(target);
    // A group inside one of the same type is flattened: its copies go straight into the target,
    // and null tells the caller that there is nothing left to add. Sequential(Parallel(T1),
    // Sequential(T2, T3)) thus becomes Sequential(T1, T2, T3).
    if (target != nullptr && target->getTClassType() == getTClassType()) {
        for (const AssemblyOperation* child : itsAssemblyOperation) {
            if (AssemblyOperation* copy = child->cloneSimplified(target))
                target->addChild(copy);
        }
        return nullptr;
    }
    auto* group = static_cast<AssemblyOpCplx*>(createOperation());
    // The base version is called explicitly, because this class's override would also clone the
    // children, which the loop below adds in simplified form.
    group->AssemblyOperation::copyOperation(*this);
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        if (AssemblyOperation* copy = child->cloneSimplified(group))
            group->addChild(copy);
    }
    return group;
}

OMString AssemblyOpCplx::toString() const
{
    OMString text = OMString::format("[AOCplx: %i ]", getTClassType());
    for (const AssemblyOperation* child : itsAssemblyOperation)
        text += child->toString();
    return text;
}

void AssemblyOpCplx::rebuildBatchHistory(int32_t exeOrder)
{
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->rebuildBatchHistory(exeOrder);
}

void AssemblyOpCplx::setERunningMode(int32_t mode)
{
    // Stored directly here, then sent through the virtual setter so that nested groups pass it
    // further down.
    storeERunningMode(mode);
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setERunningMode(mode);
}

void AssemblyOpCplx::setUiApId(uint32_t apId)
{
    storeUiApId(apId);
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setUiApId(apId);
}

int32_t AssemblyOpCplx::computeOverAllStatus()
{
    // An empty group counts as OK. The children's statuses are read as stored and not recomputed,
    // so they must be final before this call.
    const bool allOk = std::all_of(
        itsAssemblyOperation.begin(), itsAssemblyOperation.end(),
        [](const AssemblyOperation* child) { return child->getIOverAllStatus() == AO_OVERALL_OK; });
    iOverAllStatus = allOk ? AO_OVERALL_OK : AO_OVERALL_FAILED;
    return iOverAllStatus;
}

bool AssemblyOpCplx::setItsTightCode(uint32_t index, const TightCode& code)
{
    bool stored = AssemblyOperation::setItsTightCode(index, code);
    // The child call stands to the left of && so that it runs even after an earlier failure;
    // swapped, the remaining children would miss the code. The result is true only when the group
    // and its children all stored it.
    for (AssemblyOperation* child : itsAssemblyOperation)
        stored = child->setItsTightCode(index, code) && stored;
    return stored;
}

// Groups take 0 and do not advance the counter, so simple operations get consecutive ids across
// nesting. Starting at 0, T1, Group(T2, T3), T4 get 1, 2, 3, 4.
void AssemblyOpCplx::numberOperations(int32_t& counter)
{
    iOperationId = 0;
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->numberOperations(counter);
}

void AssemblyOpCplx::setItsUniqueIdentifier(const UniqueIdentifier& guid)
{
    AssemblyOperation::setItsUniqueIdentifier(guid);
    for (AssemblyOperation* child : itsAssemblyOperation)
        child->setItsUniqueIdentifier(guid);
}

void AssemblyOpCplx::setGroupSizeInTree(uint32_t size)
{
    setUiMaxGroupSize(size);
    for (AssemblyOperation* child : itsAssemblyOperation) {
        // The limit is set on simple children too; a nested group also needs the recursion below
        // to reach its own children.
        child->setUiMaxGroupSize(size);
        if (auto* group = dynamic_cast<AssemblyOpCplx*>(child))
            group->setGroupSizeInTree(size);
    }
}

void AssemblyOpCplx::copyOperation(const AssemblyOperation& other)
{
    // Without this check a self-copy would delete the children before they could be cloned.
    if (&other == this)
        return;
    deleteChildren();
    // When the source is not a group, the children stay deleted and only the base members are
    // taken over. The clones go through addChild so that their parent and any sibling chain belong
    // to this group.
    if (const auto* group = dynamic_cast<const AssemblyOpCplx*>(&other)) {
        for (const AssemblyOperation* child : group->itsAssemblyOperation)
            addChild(child->clone());
    }
    AssemblyOperation::copyOperation(other);
}

bool AssemblyOpCplx::isEqual(const AssemblyOperation* other) const
{
    if (other == this)
        return true;
    const auto* group = dynamic_cast<const AssemblyOpCplx*>(other);
    // The type code keeps a parallel group from equalling a sequential one with the same children.
    if (group == nullptr || group->getTClassType() != getTClassType() || !AssemblyOperation::isEqual(other))
        return false;
    const OMList<AssemblyOperation*>& mine = itsAssemblyOperation;
    const OMList<AssemblyOperation*>& theirs = group->itsAssemblyOperation;
    // Equal counts are also what keeps the pairwise walk below within the other list.
    if (mine.getCount() != theirs.getCount())
        return false;
    if (m_orderMatters) {
        auto it = theirs.begin();
        for (const AssemblyOperation* child : mine) {
            if (!child->isEqual(*it))
                return false;
            ++it;
        }
        return true;
    }
    for (const AssemblyOperation* child : mine) {
        if (std::none_of(theirs.begin(), theirs.end(),
                         [child](const AssemblyOperation* candidate) { return child->isEqual(candidate); }))
            return false;
    }
    return true;
}

// ---- Starts -------------------------------------------------------------------------------------------------

void AssemblyOpCplx::prepareSubGroup(AssemblyOpCplx* group) const
{
    // The new group gets its context before it has children. The base setters are named explicitly
    // so that identifier and codes are stored on the group alone, without a walk over children.
    group->setItsAPRunner(getItsAPRunner());
    group->setThread(getActiveContext(), false);
    group->storeUiApId(getUiApId());
    group->setUiMaxGroupSize(getUiMaxGroupSize());
    group->AssemblyOperation::setItsUniqueIdentifier(itsUniqueIdentifier);
    for (uint32_t i = 0; i < kTightCodeCount; ++i) {
        const TightCode* code = getItsTightCode(i);
        group->AssemblyOperation::setItsTightCode(i, code->getSCode().empty() ? TightCode() : *code);
    }
}

bool AssemblyOpCplx::startOnOneUnit(const char* unit, bool& result)
{
    int32_t controllerId = -1;
    int32_t tightUnitId = -1;
    // False here means that the group does not qualify and the caller has to start it another way;
    // result is then left untouched.
    if (!isOnTightUnit(controllerId, tightUnitId))
        return false;
    // The runner must be set before this call. The delegate is stored before the start, and from
    // then on batch commands go to the sequencer.
    setItsBatchDelegate(getItsAPRunner()->getSequencer());
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->start(this);
        result = true;
    } else {
        // The group did qualify, so the method still answers true and reports the failure through
        // result.
        KLOG(Loggable::ERROR, unit, "start", OMString::format("sequencer not found %i %i", controllerId, tightUnitId));
        result = false;
    }
    return true;
}

bool AssemblyOpCplx::failStart(const char* unit, const char* message)
{
    KLOG(Loggable::ERROR, unit, "start", message);
    // The flag is what moves the statechart on: the null event in the running state sees it and
    // enters the failed state. The constant false lets a start return this call directly.
    bStartFailed = true;
    return false;
}

bool AssemblyOpCplx::cannotRegroup() const
{
    // Also true for an empty group, whose count of 0 is within the limit.
    return hasOnlyTightenings() && itsAssemblyOperation.getCount() <= getUiMaxGroupSize();
}

bool AssemblyOpCplx::startBehavior()
{
    bool started = AssemblyOperation::startBehavior();
    // The child call comes first in the expression, so one failed start does not keep the later
    // children from being started.
    for (AssemblyOperation* child : itsAssemblyOperation)
        started = child->startBehavior() && started;
    return started;
}

void AssemblyOpCplx::decrement()
{
    // With a delegate the sequencer does the counting, and the children must not receive the
    // command as well. The other three batch commands follow the same rule.
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->decrement();
        return;
    }
    // The children get the command as an event through their own statecharts, which act on it only
    // while running.
    for (AssemblyOperation* child : commandTargets())
        child->sendDecrement();
}

void AssemblyOpCplx::increment()
{
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->increment();
        return;
    }
    for (AssemblyOperation* child : commandTargets())
        child->sendIncrement();
}

void AssemblyOpCplx::resetCurrentBatch()
{
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->resetCurrentBatch();
        return;
    }
    for (AssemblyOperation* child : commandTargets())
        child->sendResetCurrentBatch();
}

void AssemblyOpCplx::resetNumberOfRetries()
{
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->resetNumberOfRetries();
        return;
    }
    for (AssemblyOperation* child : commandTargets())
        child->sendResetNumberOfRetries();
}

// ---- Serialisation ----------------------------------------------------------------------------------------

void AssemblyOpCplx::resetToDefault()
{
    // The children go first, since the table reset covers only the registered members.
    deleteChildren();
    SerializableTable<AssemblyOpCplx, AssemblyOperation>::resetToDefault();
}

void AssemblyOpCplx::serializeCompositions(SerializerForCompositions& s) const
{
    // Copied into a vector of base pointers because the serializer takes the children as plain
    // Serializable objects; list order becomes the written order.
    std::vector<const Serializable*> children(itsAssemblyOperation.begin(), itsAssemblyOperation.end());
    s.serializeCompositionList("itsAssemblyOperation", children);
}

Serializable* AssemblyOpCplx::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                               unsigned index, bool& toBeFilled)
{
    if (sCompName != "itsAssemblyOperation")
        return AssemblyOperation::unserializeGetCompositionPointer(sCompName, className, index, toBeFilled);
    toBeFilled = false;
    static const char* const kOrder[] = {"AOTightening", "AOUserMessage", "AOCplxParallel", "AOCplxSequential",
                                         "AOIdentifier", "AOSetOutput",   "AOResetOutput",  "AOSenseInput"};
    // The count 8 must match the number of names in kOrder. An unknown class gives null, and
    // nothing is added to the group.
    AssemblyOperation* child = createAssemblyOperationContaining(className, kOrder, 8);
    if (child == nullptr)
        return nullptr;
    // The child joins the group before its own content is read, so the group already owns it
    // should reading stop early.
    addChild(child);
    return child;
}

SERIALIZABLE_TABLE_INSTANCE(AssemblyOpCplx)
