// TighteningResultByStep: one executed step of a tightening (step id and execution index) with its step
// results, one per spindle that ran it, owned and linked back to the step. bKeep protects the step from the
// purge of unreferenced steps (kept in memory only). Not thread-safe: an object tree is used by one thread at
// a time.
#pragma once

#include "base/ModelAttribute.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TighteningResultByStep : public SerializableTable<TighteningResultByStep, SerializableCompatiblePersistentItem> {
public:
    TighteningResultByStep() : TighteningResultByStep(0, 0) {}
    SERIALIZABLE_TABLE_COPY(TighteningResultByStep)
    TighteningResultByStep(int32_t stepId, uint32_t execIndex);

    static void declareTable(SerializableClassTable<TighteningResultByStep>& table);

    // The reset before a read: every step result deleted; the ids and bKeep stay.
    void resetToDefault() override { itsTighteningStepResultBySpindle.deleteAll(); }
    // Every step result deleted, both ids 0, bKeep false.
    void resetStepToDefault();

    const OMList<TighteningStepResultBySpindle*>& getItsTighteningStepResultBySpindle() const
    {
        return itsTighteningStepResultBySpindle;
    }
    // Appends a default step result linked to this step and returns it.
    TighteningStepResultBySpindle* newItsTighteningStepResultBySpindle();
    // The same for a spindle that has no step result here yet; null (nothing changes) when it has one.
    virtual TighteningStepResultBySpindle* newItsTighteningStepResultBySpindle(int32_t spindleId);
    // The first step result of that spindle, or null.
    TighteningStepResultBySpindle* findItsTighteningStepResultBySpindle(int32_t spindleId) const;
    // Takes the step result out of this list and deletes it; null or a step result of another step does nothing.
    void deleteItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult)
    {
        itsTighteningStepResultBySpindle.deleteObject(stepResult);
    }

    bool getBKeep() const { return bKeep; }
    void setBKeep(bool keep) { bKeep = keep; }
    // Set when the step ran (a decoded battery-tool step record); false after construction; not stored.
    bool getBIsExecuted() const { return bIsExecuted; }
    void setBIsExecuted(bool executed) { bIsExecuted = executed; }

    MODEL_ATTRIBUTE(int32_t, iIdStep, IIdStep)
    MODEL_ATTRIBUTE(uint32_t, uiExecIndex, UiExecIndex)

private:
    // A step result moved to a step joins its list.
    friend class TighteningStepResultBySpindle;

    bool bKeep = false;
    bool bIsExecuted = false;
    SerializableOwnedLinkList<TighteningResultByStep, TighteningStepResultBySpindle,
                              &TighteningStepResultBySpindle::itsTighteningResultByStep>
        itsTighteningStepResultBySpindle{this};
};

SERIALIZABLE_TABLE_EXTERN(TighteningResultByStep)
