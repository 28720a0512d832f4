#include "assembly/AOCplxParallel.h"

#include "assembly/AOTightening.h"
#include "assembly/APSequencer.h"
#include "pubsub/IAPRunner.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {
const char* const kAOCplxParallelUnit = "AOCplxParallel";

bool isTightening(const AssemblyOperation* operation)
{
    return operation->getTClassType() == AssemblyOperation::AO_TIGHTENING;
}
} // namespace

AOCplxParallel::AOCplxParallel(IOxfActive* thread)
{
    tClassType = AO_CPLX_PARALLEL;
    setOrderSignificant(false);
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

AOCplxParallel::AOCplxParallel(const AOCplxParallel& other, IOxfActive* thread) : AOCplxParallel(thread)
{
    copyOperation(other);
}

AOCplxParallel& AOCplxParallel::operator=(const AOCplxParallel& other)
{
    copyOperation(other);
    return *this;
}

bool AOCplxParallel::start()
{
    IAPRunner* runner = getItsAPRunner();
    if (runner == nullptr)
        return failStart(kAOCplxParallelUnit, "APRunner relation not set");
    iCompletionStatus = AO_RUNNING;
    bool handed = false;
    if (startOnOneUnit(kAOCplxParallelUnit, handed)) {
        if (!handed)
            bStartFailed = true;
        return handed;
    }
    // A sub-group of every child would meet this same situation again, without end.
    if (hasOnlyTightenings())
        return failStart(kAOCplxParallelUnit, "children could not start");

    const long tightenings = std::count_if(itsAssemblyOperation.begin(), itsAssemblyOperation.end(), isTightening);
    AOCplxParallel* subGroup = nullptr;
    if (tightenings >= 2) {
        subGroup = new AOCplxParallel();
        subGroup->setItsParent(this);
        prepareSubGroup(subGroup);
    }
    const OMList<AssemblyOperation*> children = itsAssemblyOperation;
    for (AssemblyOperation* child : children) {
        child->setItsAPRunner(runner);
        if (subGroup != nullptr && isTightening(child)) {
            subGroup->addChild(child);
        } else if (!child->trStart()) {
            KLOG(Loggable::ERROR, kAOCplxParallelUnit, "start", "children could not start");
            if (subGroup != nullptr) {
                subGroup->itsAssemblyOperation.removeAll();
                delete subGroup;
            }
            for (AssemblyOperation* own : itsAssemblyOperation)
                own->setItsParent(this);
            bStartFailed = true;
            return false;
        }
    }
    if (subGroup == nullptr)
        return true;
    for (AssemblyOperation* child : subGroup->itsAssemblyOperation)
        itsAssemblyOperation.remove(child);
    addChild(subGroup);
    subGroup->startBehavior();
    if (subGroup->trStart())
        return true;
    bStartFailed = true;
    return false;
}

void AOCplxParallel::abort(bool flag1, bool flag2)
{
    if (getItsBatchDelegate() != nullptr) {
        getItsBatchDelegate()->abort(flag1, flag2);
        return;
    }
    bool anyRunning = false;
    for (AssemblyOperation* child : itsAssemblyOperation) {
        if (child->getICompletionStatus() == AO_RUNNING) {
            child->sendAbort(flag1, flag2);
            anyRunning = true;
        }
    }
    if (!anyRunning)
        sendAborted();
}

void AOCplxParallel::done()
{
    iCompletionStatus = AO_DONE;
    computeOverAllStatus();
    notifyDone(kAOCplxParallelUnit);
}

void AOCplxParallel::childAborted(AssemblyOperation* child)
{
    if (child == nullptr)
        return;
    if (std::all_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(), [](const AssemblyOperation* c) {
            return c->getICompletionStatus() == AO_ABORTED || c->getICompletionStatus() == AO_DONE;
        }))
        sendAborted();
}

void AOCplxParallel::childDone(AssemblyOperation* child)
{
    if (child == nullptr)
        return;
    if (std::all_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(),
                    [](const AssemblyOperation* c) { return c->getICompletionStatus() == AO_DONE; }))
        sendDone();
}

void AOCplxParallel::childFailed(AssemblyOperation* child)
{
    if (child == nullptr)
        return;
    if (iCompletionStatus != AO_FAILED) {
        iCompletionStatus = AO_FAILED;
        for (AssemblyOperation* other : itsAssemblyOperation) {
            if (other != child)
                other->sendFailure();
        }
    }
    if (std::all_of(itsAssemblyOperation.begin(), itsAssemblyOperation.end(), [](const AssemblyOperation* c) {
            return c->getICompletionStatus() == AO_FAILED || c->getICompletionStatus() == AO_DONE;
        }))
        sendFailure();
}

bool AOCplxParallel::isConsistent() const
{
    std::set<std::pair<int32_t, int32_t>> used;
    bool marked = false;
    int tightenings = 0;
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        const auto* tightening = dynamic_cast<const AOTightening*>(child);
        if (tightening == nullptr)
            continue;
        const int32_t source = tightening->getEPsetSelectionSource();
        if (source == 6)
            continue;
        ++tightenings;
        if (marked && tightenings >= 2)
            return false;
        if (source == 5) {
            marked = true;
            if (tightenings >= 2)
                return false;
            continue;
        }
        if (!used.insert(std::make_pair(source, tightening->getIPsetId())).second)
            return false;
    }
    return true;
}

bool AOCplxParallel::inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state)
{
    for (AssemblyOperation* child : itsAssemblyOperation) {
        if (child->getICompletionStatus() == AO_RUNNING && child->inputStateChanged(event, value, id, state))
            return true;
    }
    return false;
}

bool AOCplxParallel::hasPsetAtExeOrder(int32_t psetId) const
{
    if (psetId < 1)
        return false;
    const uint32_t order = static_cast<uint32_t>(getBatchCounter());
    for (const AssemblyOperation* child : itsAssemblyOperation) {
        const auto* tightening = dynamic_cast<const AOTightening*>(child);
        if (tightening == nullptr || tightening->getIPsetId() != psetId)
            continue;
        for (uint32_t i = 0; i < tightening->getUiBatchCounter(); ++i) {
            const AOTightening::BoltStatus* bolt = tightening->getBoltStatus(i);
            if (bolt != nullptr && bolt->getUiExeOrder() == order)
                return true;
        }
    }
    return false;
}

std::vector<AssemblyOperation*> AOCplxParallel::commandTargets() const
{
    for (AssemblyOperation* child : itsAssemblyOperation) {
        if (child->getICompletionStatus() == AO_RUNNING)
            return std::vector<AssemblyOperation*>(1, child);
    }
    return std::vector<AssemblyOperation*>();
}

SERIALIZABLE_TABLE_INSTANCE(AOCplxParallel)
