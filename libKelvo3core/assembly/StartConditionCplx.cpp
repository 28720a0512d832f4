/*
 * Implements a group of start conditions whose children may be groups themselves. Settings,
 * process link, number and reset are passed down to the children, while tight codes are gathered
 * upwards. evaluateEachChild offers a trigger to the children in order until one takes it, and
 * fulfilledBy then decides whether the group is fulfilled as well. The group owns its children, so
 * assigning copies them and resetting to defaults deletes them.
 */
#include "assembly/StartConditionCplx.h"

#include "assembly/ConditionChildChain.h"
#include "assembly/StartConditionFactory.h"

#include <algorithm>

void StartConditionCplx::addItsStartCondition(StartCondition* child)
{
    ConditionChildChain<StartCondition, StartConditionCplx>::append(*this, itsStartCondition, child);
}

void StartConditionCplx::removeItsStartCondition(StartCondition* child)
{
    ConditionChildChain<StartCondition, StartConditionCplx>::remove(*this, itsStartCondition, child);
}

void StartConditionCplx::insertItsStartConditionAfter(StartCondition* after, StartCondition* child)
{
    ConditionChildChain<StartCondition, StartConditionCplx>::insertAfter(*this, itsStartCondition, after, child);
}

bool StartConditionCplx::compareChildren(const StartConditionCplx* other) const
{
    // The equal count checked here is also what lets the ordered comparison below step through
    // both lists with one loop and no end test.
    if (other == nullptr || !sharedPartEqual(*other)
        || itsStartCondition.getCount() != other->itsStartCondition.getCount())
        return false;
    const OMList<StartCondition*>& mine = itsStartCondition;
    const OMList<StartCondition*>& theirs = other->itsStartCondition;
    // An ordered group compares position by position, so A,B differs from B,A; otherwise the two
    // are equal.
    if (bOrdered) {
        auto it = theirs.begin();
        for (const StartCondition* child : mine) {
            if (!child->isEqual(*it))
                return false;
            ++it;
        }
        return true;
    }
    auto covered = [](const OMList<StartCondition*>& from, const OMList<StartCondition*>& in) {
        return std::all_of(from.begin(), from.end(), [&in](const StartCondition* x) {
            return std::any_of(in.begin(), in.end(), [x](const StartCondition* y) { return x->isEqual(y); });
        });
    };
    // Both directions are needed: A,A is covered by A,B, but B has no equal in A,A.
    return covered(mine, theirs) && covered(theirs, mine);
}

void StartConditionCplx::deleteChildren()
{
    ConditionChildChain<StartCondition, StartConditionCplx>::deleteAll(*this, itsStartCondition);
}

void StartConditionCplx::assignGroup(const StartConditionCplx& other)
{
    // deleteChildren would otherwise empty the very list that is about to be cloned.
    if (&other == this)
        return;
    deleteChildren();
    // clone is virtual, so each child keeps its class and nested groups are copied with their own
    // children.
    for (const StartCondition* child : other.itsStartCondition)
        addItsStartCondition(child->clone());
    copySharedPart(other);
}

void StartConditionCplx::setTightUnitId(int32_t id)
{
    // Each child decides what the id means to it: an input event condition applies its scope, and
    // a condition that doesn't override the call ignores it.
    for (StartCondition* child : itsStartCondition)
        child->setTightUnitId(id);
}

bool StartConditionCplx::resetStart()
{
    m_mutex.lock();
    const bool reset = iStartState == 1 || iStartState == 2;
    // Children are reset only together with a group that was started or fulfilled. For an idle
    // group the call returns false and doesn't reach them.
    if (reset) {
        iStartState = 0;
        for (StartCondition* child : itsStartCondition)
            child->resetStart();
    }
    m_mutex.unlock();
    return reset;
}

std::vector<TightCode*> StartConditionCplx::getTightCodes() const
{
    std::vector<TightCode*> codes;
    for (const StartCondition* child : itsStartCondition) {
        // Codes are appended in child order, and a nested group adds those of its own children.
        // The pointers still belong to the conditions that collected them.
        const std::vector<TightCode*> own = child->getTightCodes();
        codes.insert(codes.end(), own.begin(), own.end());
    }
    return codes;
}

bool StartConditionCplx::getStartNumberSource(int32_t& source) const
{
    // A source is reported only for a single direct StartByNumber child. Two children, or one
    // nested group, give false and leave source untouched. The count is tested first, so getFirst
    // isn't called on an empty list.
    if (itsStartCondition.getCount() != 1 || itsStartCondition.getFirst()->getClassName() != "StartByNumber")
        return false;
    return itsStartCondition.getFirst()->getStartNumberSource(source);
}

bool StartConditionCplx::isEqual(const StartCondition* other) const
{
    if (other == this)
        return true;
    // Groups of different kinds are unequal even with the same children. The matching class name
    // is also what justifies the static_cast below.
    if (other == nullptr || other->getClassName() != getClassName())
        return false;
    return compareChildren(static_cast<const StartConditionCplx*>(other));
}

StartCondition* StartConditionCplx::cloneSimplified(StartConditionCplx* newParent) const
{
    return ConditionChildChain<StartCondition, StartConditionCplx>::cloneSimplified(
        *this, itsStartCondition, newParent, &StartConditionCplx::addItsStartCondition);
}

void StartConditionCplx::setItsAssemblyProcess(AssemblyProcess* process)
{
    // The qualified call sets this group's own link; the loop then reaches the leaves, where an
    // identifier condition needs the process to hand over its tight codes.
    StartCondition::setItsAssemblyProcess(process);
    for (StartCondition* child : itsStartCondition)
        child->setItsAssemblyProcess(process);
}

void StartConditionCplx::setUiApId(uint32_t apId)
{
    // The leaves need the number as well: StartByNumber compares a request with its own uiApId,
    // not with that of the group.
    StartCondition::setUiApId(apId);
    for (StartCondition* child : itsStartCondition)
        child->setUiApId(apId);
}

bool StartConditionCplx::evaluateEachChild(bool testOnly, bool* firstPosition,
                                           const std::function<bool(StartCondition*, bool&)>& trigger)
{
    if (firstPosition != nullptr)
        *firstPosition = false;
    // A group that is idle or already fulfilled doesn't offer the trigger to its children.
    if (iStartState != 1)
        return false;
    for (StartCondition* child : itsStartCondition) {
        bool childFirst = false;
        const bool taken = trigger(child, childFirst);
        // In a test the group's state stays as it is and firstPosition remains false, whatever the
        // child reports.
        if (!testOnly) {
            if (firstPosition != nullptr)
                *firstPosition = *firstPosition || childFirst;
            // A trigger that was taken need not complete the group: it can return true here and
            // still be in state 1, waiting for other children.
            if (taken && fulfilledBy(child))
                setFullFilled();
        }
        // One trigger serves at most one child: if the second of three takes it, the third isn't
        // asked.
        if (taken)
            return true;
    }
    return false;
}

void StartConditionCplx::resetToDefault()
{
    deleteChildren();
    SerializableTable<StartConditionCplx, StartCondition>::resetToDefault();
    // The run-time state has no table row, so it is cleared separately.
    iStartState = 0;
}

void StartConditionCplx::serializeCompositions(SerializerForCompositions& s) const
{
    // Children are written in list order, which an ordered group needs to compare equal after
    // reading.
    std::vector<const Serializable*> children(itsStartCondition.begin(), itsStartCondition.end());
    s.serializeCompositionList("itsStartCondition", children);
}

Serializable* StartConditionCplx::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                   unsigned, bool& toBeFilled)
{
    toBeFilled = false;
    if (sCompName != "itsStartCondition")
        return nullptr;
    // Group classes are listed beside the simple ones, so nested groups can be read back. The
    // count passed below must follow the length of this list.
    static const char* const kOrder[] = {"StartByIdent",
                                         "StartByNumber",
                                         "StartByInputEvent",
                                         "StartConditionCplxANDFree",
                                         "StartConditionCplxANDForced",
                                         "StartConditionCplxOR"};
    StartCondition* child = createStartConditionContaining(className, kOrder, 6);
    // The child is added before its content is read, so the group already owns it while it is
    // being filled.
    addItsStartCondition(child);
    return child;
}

SERIALIZABLE_TABLE_INSTANCE(StartConditionCplx)
