#include "assembly/AOCplxSequential.h"

#include "assembly/APSequencer.h"
#include "pubsub/IAPRunner.h"

#include <algorithm>

namespace {
const char* const kAOCplxSequentialUnit = "AOCplxSequential";

bool isSequentialTightening(const AssemblyOperation* operation)
{
    return operation->getTClassType() == AssemblyOperation::AO_TIGHTENING;
}
} // namespace

AOCplxSequential::AOCplxSequential(IOxfActive* thread)
{
    tClassType = AO_CPLX_SEQUENTIAL;
    setOrderSignificant(true);
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

AOCplxSequential::AOCplxSequential(const AOCplxSequential& other, IOxfActive* thread) : AOCplxSequential(thread)
{
    copyOperation(other);
}

AOCplxSequential& AOCplxSequential::operator=(const AOCplxSequential& other)
{
    copyOperation(other);
    return *this;
}

void AOCplxSequential::resetToDefault()
{
    itsCurrentOperation = nullptr;
    SerializableTable<AOCplxSequential, AssemblyOpCplx>::resetToDefault();
}

// ---- Children and chain -------------------------------------------------------------------------------------

void AOCplxSequential::addChild(AssemblyOperation* child)
{
    if (child == nullptr)
        return;
    AssemblyOperation* last = getItsLastChild();
    child->setItsPreviousSibling(last);
    child->setItsNextSibling(nullptr);
    if (last != nullptr)
        last->setItsNextSibling(child);
    else
        setItsFirstChild(child);
    setItsLastChild(child);
    AssemblyOpCplx::addChild(child);
}

void AOCplxSequential::insertChildAfter(AssemblyOperation* after, AssemblyOperation* child)
{
    if (child == nullptr)
        return;
    AssemblyOperation* next = after != nullptr ? after->getItsNextSibling() : getItsFirstChild();
    child->setItsPreviousSibling(after);
    child->setItsNextSibling(next);
    if (after != nullptr)
        after->setItsNextSibling(child);
    else
        setItsFirstChild(child);
    if (next != nullptr)
        next->setItsPreviousSibling(child);
    else
        setItsLastChild(child);
    child->setItsParent(this);
    if (after == nullptr) {
        itsAssemblyOperation.addFirst(child);
        return;
    }
    OMList<AssemblyOperation*> rebuilt;
    for (AssemblyOperation* listed : itsAssemblyOperation) {
        rebuilt.add(listed);
        if (listed == after)
            rebuilt.add(child);
    }
    itsAssemblyOperation = rebuilt;
}

void AOCplxSequential::closeSubGroup(AOCplxSequential* group)
{
    if (AssemblyOperation* last = group->getItsLastChild())
        last->setItsNextSibling(nullptr);
    for (AssemblyOperation* child : group->itsAssemblyOperation)
        child->setItsParent(group);
    group->startBehavior();
}

void AOCplxSequential::regroupTightenings()
{
    std::vector<AssemblyOperation*> chain;
    for (AssemblyOperation* op = getItsFirstChild(); op != nullptr; op = op->getItsNextSibling())
        chain.push_back(op);
    itsAssemblyOperation.removeAll();

    const uint32_t limit = getUiMaxGroupSize();
    std::vector<AssemblyOperation*> listed;
    AssemblyOperation* held = nullptr;
    AOCplxSequential* open = nullptr;
    auto openGroup = [&](AssemblyOperation* first, AssemblyOperation* second) {
        open = new AOCplxSequential();
        prepareSubGroup(open);
        open->addChild(first);
        open->addChild(second);
        listed.push_back(open);
    };
    auto closeIfFull = [&]() {
        if (open != nullptr && open->getChildren().getCount() >= limit) {
            closeSubGroup(open);
            open = nullptr;
        }
    };
    for (AssemblyOperation* op : chain) {
        if (isSequentialTightening(op) && limit >= 2) {
            if (open != nullptr) {
                open->addChild(op);
                closeIfFull();
            } else if (held != nullptr) {
                openGroup(held, op);
                held = nullptr;
                closeIfFull();
            } else {
                held = op;
            }
            continue;
        }
        if (open != nullptr) {
            closeSubGroup(open);
            open = nullptr;
        } else if (held != nullptr) {
            listed.push_back(held);
            held = nullptr;
        }
        listed.push_back(op);
    }
    if (open != nullptr)
        closeSubGroup(open);
    else if (held != nullptr)
        listed.push_back(held);

    AssemblyOperation* previous = nullptr;
    setItsFirstChild(nullptr);
    for (AssemblyOperation* op : listed) {
        op->setItsPreviousSibling(previous);
        op->setItsNextSibling(nullptr);
        if (previous != nullptr)
            previous->setItsNextSibling(op);
        else
            setItsFirstChild(op);
        previous = op;
        op->setItsParent(this);
        itsAssemblyOperation.add(op);
    }
    setItsLastChild(previous);
}

// ---- Statechart actions -------------------------------------------------------------------------------------

bool AOCplxSequential::start()
{
    IAPRunner* runner = getItsAPRunner();
    if (runner == nullptr)
        return failStart(kAOCplxSequentialUnit, "APRunner relation not set");
    iCompletionStatus = AO_RUNNING;
    bool handed = false;
    if (startOnOneUnit(kAOCplxSequentialUnit, handed)) {
        if (!handed)
            bStartFailed = true;
        return handed;
    }
    // Regrouping these children would make one sub-group of them all, which meets this same situation again.
    if (cannotRegroup() && itsAssemblyOperation.getCount() >= 2)
        return failStart(kAOCplxSequentialUnit, "first child could not start");
    regroupTightenings();
    AssemblyOperation* first = getItsFirstChild();
    if (first == nullptr)
        return failStart(kAOCplxSequentialUnit, "first child not found");
    first->setItsAPRunner(runner);
    if (!first->trStart())
        return failStart(kAOCplxSequentialUnit, "first child could not start");
    itsCurrentOperation = first;
    return true;
}

void AOCplxSequential::abort(bool flag1, bool flag2)
{
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->abort(flag1, flag2);
        return;
    }
    if (itsCurrentOperation != nullptr && itsCurrentOperation->getICompletionStatus() == AO_RUNNING)
        itsCurrentOperation->sendAbort(flag1, flag2);
    else
        sendAborted();
}

void AOCplxSequential::done()
{
    iCompletionStatus = AO_DONE;
    computeOverAllStatus();
    notifyDone(kAOCplxSequentialUnit);
}

void AOCplxSequential::childAborted(AssemblyOperation* child)
{
    if (child != nullptr && child == itsCurrentOperation)
        sendAborted();
}

void AOCplxSequential::childDone(AssemblyOperation* child)
{
    if (child == nullptr)
        return;
    if (child == getItsLastChild()) {
        sendDone();
        return;
    }
    AssemblyOperation* next = child->getItsNextSibling();
    if (next == nullptr) {
        KLOG(Loggable::ERROR, kAOCplxSequentialUnit, "childDone", "next sibling is NULL");
        sendFailure();
        return;
    }
    next->setItsAPRunner(getItsAPRunner());
    if (getState() == StateAborting) {
        sendAborted();
        next->setICompletionStatus(AO_ABORTED);
        KLOG(Loggable::ERROR, kAOCplxSequentialUnit, "childDone", "next sibling could not be started");
        return;
    }
    if (next->trStart())
        itsCurrentOperation = next;
    else
        KLOG(Loggable::ERROR, kAOCplxSequentialUnit, "childDone", "next sibling could not be started");
}

void AOCplxSequential::childFailed(AssemblyOperation* child)
{
    if (child != nullptr)
        sendFailure();
}

// ---- Queries --------------------------------------------------------------------------------------------------

bool AOCplxSequential::isConsistent() const
{
    return std::all_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(),
                       [](const AssemblyOperation* child) { return child->isConsistent(); });
}

int32_t AOCplxSequential::getBatchCounterUpTo(const AssemblyOperation* operation) const
{
    int32_t sum = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        sum += child->getBatchCounter();
        if (child == operation)
            break;
    }
    return sum;
}

bool AOCplxSequential::inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state)
{
    return itsCurrentOperation != nullptr && itsCurrentOperation->inputStateChanged(event, value, id, state);
}

std::vector<AssemblyOperation*> AOCplxSequential::commandTargets() const
{
    if (itsCurrentOperation != nullptr && itsCurrentOperation->getICompletionStatus() == AO_RUNNING)
        return std::vector<AssemblyOperation*>(1, itsCurrentOperation);
    return std::vector<AssemblyOperation*>();
}

SERIALIZABLE_TABLE_INSTANCE(AOCplxSequential)
