// TighteningResult: the action result of a tightening (kind 1): whether the cycle-start torque was reached,
// the cycle that ran, the PSet GUID and the socket used (held by value), the results per spindle and per
// executed step (owned, in the order added) and, per spindle, a link to the step result of the last step it
// executed (a map keyed by spindle, kept on both sides with the step results' link back).
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMMap.h"
#include "identifiers/SocketUsed.h"
#include "results/ActionResult.h"
#include "results/ResultEnumerations.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"

class TighteningResult : public SerializableTable<TighteningResult, ActionResult> {
public:
    typedef OMMap<uint32_t, TighteningStepResultBySpindle*> LastExecutedMap;

    TighteningResult() { resetAtConstruction(); }
    SERIALIZABLE_TABLE_COPY(TighteningResult)

    static void declareTable(SerializableClassTable<TighteningResult>& table);

    int32_t getTypeResult() const override { return RESULT_KIND_TIGHTENING; }

    // A read step is kept by the purge of unreferenced steps.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;
    // "itsLastExecutedStepResultBySpindle": a step result becomes the last executed one of its spindle, any
    // other target is ignored; true for that name, false for any other.
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    UniqueIdentifier* getItsUid_PsetPar() { return &itsUid_PsetPar; }
    const UniqueIdentifier* getItsUid_PsetPar() const { return &itsUid_PsetPar; }
    SocketUsed* getItsSocketUsed() { return &itsSocketUsed; }
    const SocketUsed* getItsSocketUsed() const { return &itsSocketUsed; }

    // Spindle results.
    const OMList<TighteningResultBySpindle*>& getItsTighteningResultBySpindle() const
    {
        return itsTighteningResultBySpindle;
    }
    TighteningResultBySpindle* newItsTighteningResultBySpindle();
    void deleteItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);
    TighteningResultBySpindle* findItsTighteningResultBySpindle(uint32_t spindleId) const;
    TighteningResultBySpindle* getOrNewItsTighteningResultBySpindle(uint32_t spindleId);

    // Steps.
    const OMList<TighteningResultByStep*>& getItsTighteningResultByStep() const { return itsTighteningResultByStep; }
    TighteningResultByStep* newItsTighteningResultByStep();
    // Null (nothing changes) when a step of this id and execution index exists already.
    TighteningResultByStep* newItsTighteningResultByStep(int32_t stepId, uint32_t execIndex);
    void deleteItsTighteningResultByStep(TighteningResultByStep* step);
    TighteningResultByStep* findItsTighteningResultByStep(int32_t stepId, uint32_t execIndex) const;
    TighteningResultByStep* findItsTighteningResultByStep(int32_t stepId) const;
    uint32_t getTighteningResultByStepCount() const
    {
        return static_cast<uint32_t>(itsTighteningResultByStep.getCount());
    }
    // The last step result of the spindle whose step was controlled by the prevailing torque (7), or null.
    TighteningStepResultBySpindle* findLastStepResultWithStepControl7(uint32_t spindleId) const;
    // Deletes every step that is neither kept nor referenced by the map or a spindle result.
    void deleteUnreferencedTighteningResultByStep();

    // Last executed step result of each spindle, kept on both sides: a step result filed here leaves the
    // spindle it was filed under before, here or in another tightening.
    const LastExecutedMap& getItsLastExecutedStepResultBySpindle() const
    {
        return itsLastExecutedStepResultBySpindle.targets();
    }
    TighteningStepResultBySpindle* findItsLastExecutedStepResultBySpindle(uint32_t spindleId) const
    {
        return itsLastExecutedStepResultBySpindle.find(spindleId);
    }
    // Files stepResult under spindleId in place of the step result held there; null changes nothing.
    void addItsLastExecutedStepResultBySpindle(uint32_t spindleId, TighteningStepResultBySpindle* stepResult);
    void removeItsLastExecutedStepResultBySpindle(TighteningStepResultBySpindle* stepResult)
    {
        itsLastExecutedStepResultBySpindle.erase(stepResult);
    }
    void removeItsLastExecutedStepResultBySpindle(uint32_t spindleId)
    {
        itsLastExecutedStepResultBySpindle.erase(spindleId);
    }
    // As add, but null lets the spindle's step result go.
    void setItsLastExecutedStepResultBySpindle(uint32_t spindleId, TighteningStepResultBySpindle* stepResult)
    {
        itsLastExecutedStepResultBySpindle.set(spindleId, stepResult);
    }
    void clearItsLastExecutedStepResultBySpindle() { itsLastExecutedStepResultBySpindle.clear(); }
    uint32_t getLastExecutedStepResultCount() const
    {
        return static_cast<uint32_t>(itsLastExecutedStepResultBySpindle.getCount());
    }

    MODEL_ATTRIBUTE(bool, bIsCycleStartTorqueReached, BIsCycleStartTorqueReached)
    MODEL_ATTRIBUTE(uint32_t, uiCycleId, UiCycleId)

private:
    SerializableLinkMap<TighteningResult, uint32_t, TighteningStepResultBySpindle,
                        &TighteningStepResultBySpindle::itsTighteningResult>
        itsLastExecutedStepResultBySpindle{this};
    SocketUsed itsSocketUsed;
    SerializableOwnedList<TighteningResultBySpindle> itsTighteningResultBySpindle;
    SerializableOwnedList<TighteningResultByStep> itsTighteningResultByStep;
    UniqueIdentifier itsUid_PsetPar;
};

SERIALIZABLE_TABLE_EXTERN(TighteningResult)
