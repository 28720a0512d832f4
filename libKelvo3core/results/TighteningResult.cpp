/*
 * Manages the object tree of one tightening: it owns lists of spindle results and step results,
 * and links each spindle to its last executed step result. Finders scan the lists in the order
 * added, and the creating methods use them to avoid duplicates. When a tree is read back, steps
 * are marked as kept and the links are restored by name. The purge then deletes steps that are
 * neither kept nor linked, so links must be in place before it runs.
 */
#include "results/TighteningResult.h"

#include "results/OwnedObjects.h"

namespace {
// Shared by the table row and unserializeSetLink, so the name declared and the name recognised
// stay the same.
const char* const kLastExecutedLink = "itsLastExecutedStepResultBySpindle";
}

void TighteningResult::declareTable(SerializableClassTable<TighteningResult>& table)
{
    // The last-executed map is not compared; a copy points it at the copy's own step results.
    table.name("TighteningResult")
        .attribute(1, "bIsCycleStartTorqueReached", &TighteningResult::bIsCycleStartTorqueReached, false)
        .attribute(2, "uiCycleId", &TighteningResult::uiCycleId, 0u)
        .compositionList("itsTighteningResultBySpindle", &TighteningResult::itsTighteningResultBySpindle)
        .compositionList("itsTighteningResultByStep", &TighteningResult::itsTighteningResultByStep)
        .compositionByValue("itsUid_PsetPar", &TighteningResult::itsUid_PsetPar)
        .compositionByValue("itsSocketUsed", &TighteningResult::itsSocketUsed)
        .linkMap(kLastExecutedLink, &TighteningResult::itsLastExecutedStepResultBySpindle,
                 &TighteningStepResultBySpindle::iSpindleID)
        .notCompared();
}

// The base class supplies the object; this override only adds the keep mark to steps. The
// static_cast relies on that list name always yielding a TighteningResultByStep.
Serializable* TighteningResult::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                 unsigned index, bool& toBeFilled)
{
    Serializable* object = SerializableTable<TighteningResult, ActionResult>::unserializeGetCompositionPointer(
        sCompName, className, index, toBeFilled);
    static const OMString kByStep("itsTighteningResultByStep");
    if (object != nullptr && sCompName == kByStep)
        static_cast<TighteningResultByStep*>(object)->setBKeep(true);
    return object;
}

// The map key is taken from the step result's own spindle id, not from the index, so that id must
// be filled before the link is set. A target of another type is skipped, yet the name still counts
// as handled.
bool TighteningResult::unserializeSetLink(const OMString& linkName, unsigned, Serializable* target)
{
    static const OMString kLink(kLastExecutedLink);
    if (linkName != kLink)
        return false;
    if (auto* stepResult = dynamic_cast<TighteningStepResultBySpindle*>(target))
        addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(stepResult->getISpindleID()), stepResult);
    return true;
}

TighteningResultBySpindle* TighteningResult::newItsTighteningResultBySpindle()
{
    return OwnedObjects::appendNew(itsTighteningResultBySpindle);
}

void TighteningResult::deleteItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
{
    OwnedObjects::removeAndDelete(itsTighteningResultBySpindle, spindleResult);
}

TighteningResultBySpindle* TighteningResult::findItsTighteningResultBySpindle(uint32_t spindleId) const
{
    return OwnedObjects::findFirst(itsTighteningResultBySpindle, [spindleId](const TighteningResultBySpindle& s) {
        return s.getUiSpindleID() == spindleId;
    });
}

// Calling this twice with the same id gives the same object, so callers need no prior lookup. The
// list keeps ownership of what is returned.
TighteningResultBySpindle* TighteningResult::getOrNewItsTighteningResultBySpindle(uint32_t spindleId)
{
    if (TighteningResultBySpindle* found = findItsTighteningResultBySpindle(spindleId))
        return found;
    TighteningResultBySpindle* created = newItsTighteningResultBySpindle();
    if (created == nullptr) {
        KLOG(Loggable::ERROR, "TighteningResult", "getOrNewItsTighteningResultBySpindle",
             "Fail to allocate new TighteningResultBySpindle");
        return nullptr;
    }
    created->setUiSpindleID(spindleId);
    return created;
}

TighteningResultByStep* TighteningResult::newItsTighteningResultByStep()
{
    return OwnedObjects::appendNew(itsTighteningResultByStep);
}

// The pair of step id and execution index is the key: with (3, 1) present, a second (3, 1) gives
// null while (3, 2) is added. The list owns the new step. The overload without arguments appends
// without this check.
TighteningResultByStep* TighteningResult::newItsTighteningResultByStep(int32_t stepId, uint32_t execIndex)
{
    if (findItsTighteningResultByStep(stepId, execIndex) != nullptr)
        return nullptr;
    TighteningResultByStep* step = new TighteningResultByStep(stepId, execIndex);
    itsTighteningResultByStep.add(step);
    return step;
}

void TighteningResult::deleteItsTighteningResultByStep(TighteningResultByStep* step)
{
    OwnedObjects::removeAndDelete(itsTighteningResultByStep, step);
}

TighteningResultByStep* TighteningResult::findItsTighteningResultByStep(int32_t stepId, uint32_t execIndex) const
{
    return OwnedObjects::findFirst(itsTighteningResultByStep, [stepId, execIndex](const TighteningResultByStep& s) {
        return s.getIIdStep() == stepId && s.getUiExecIndex() == execIndex;
    });
}

// A step executed several times has several entries; this returns the one added first, so with (3,
// 1) then (3, 2) it finds (3, 1).
TighteningResultByStep* TighteningResult::findItsTighteningResultByStep(int32_t stepId) const
{
    return OwnedObjects::findFirst(itsTighteningResultByStep,
                                   [stepId](const TighteningResultByStep& s) { return s.getIIdStep() == stepId; });
}

// Scans all steps and lets later matches overwrite earlier ones, so "last" means last added to the
// list, whatever the execution index.
TighteningStepResultBySpindle* TighteningResult::findLastStepResultWithStepControl7(uint32_t spindleId) const
{
    TighteningStepResultBySpindle* last = nullptr;
    for (const TighteningResultByStep* step : itsTighteningResultByStep) {
        TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(
            static_cast<int32_t>(spindleId));
        if (stepResult != nullptr
            && stepResult->getItsSpindleActionResult().getTEnumStepControl() == Enum_CONTROL_PREVAILING)
            last = stepResult;
    }
    return last;
}

// Pointers to purged steps and to the spindle results they own are no longer valid afterwards.
void TighteningResult::deleteUnreferencedTighteningResultByStep()
{
    bool deleted = true;
    while (deleted) {
        deleted = false;
        for (TighteningResultByStep* step : itsTighteningResultByStep) {
            // One linked spindle result is enough to hold the whole step; a step without spindle
            // results survives only through its keep mark.
            bool referenced = step->getBKeep();
            for (const TighteningStepResultBySpindle* stepResult : step->getItsTighteningStepResultBySpindle())
                referenced = referenced || stepResult->isLastExecuted() || stepResult->isReferenceStep();
            if (!referenced) {
                deleteItsTighteningResultByStep(step);
                deleted = true;
                // Deleting changes the list being iterated, so the scan stops here and restarts
                // from the beginning. The outer loop ends after a full pass without a deletion:
                // with one unreferenced step among three, the second pass is the last.
                break;
            }
        }
    }
}

// The null test is what separates this from setItsLastExecutedStepResultBySpindle, where null
// releases the link held for the spindle.
void TighteningResult::addItsLastExecutedStepResultBySpindle(uint32_t spindleId,
                                                             TighteningStepResultBySpindle* stepResult)
{
    if (stepResult != nullptr)
        itsLastExecutedStepResultBySpindle.set(spindleId, stepResult);
}

SERIALIZABLE_TABLE_INSTANCE(TighteningResult)
