// TighteningResultByStep: one executed step of a tightening (step id and execution index) with its step
// results, one per spindle that ran it, owned and linked back to the step. bKeep protects the step from the
// purge of unreferenced steps (kept in memory only). Not thread-safe: an object tree is used by one thread at
// a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TighteningResultByStep
    : public SerializableTable<TighteningResultByStep, SerializableCompatiblePersistentItem> {
public:
    TighteningResultByStep() : TighteningResultByStep(0, 0) {}
    SERIALIZABLE_TABLE_COPY(TighteningResultByStep)
    TighteningResultByStep(int32_t stepId, uint32_t execIndex);
    ~TighteningResultByStep() override { clearRelations(); }

    static void declareTable(SerializableClassTable<TighteningResultByStep>& table);

    // The reset before a read: every step result deleted; the ids and bKeep stay.
    void resetToDefault() override { clearRelations(); }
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
    // Unlinks the step result from its step, takes it out of this list and deletes it; null does nothing.
    void deleteItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult);
    // Deletes every step result, first element first.
    void clearRelations();
    // The list alone, no link touched.
    void appendStepResultEntry(TighteningStepResultBySpindle* stepResult);
    void eraseStepResultEntry(TighteningStepResultBySpindle* stepResult);

    bool getBKeep() const { return bKeep; }
    void setBKeep(bool keep) { bKeep = keep; }

    MODEL_ATTRIBUTE(int32_t, iIdStep, IIdStep)
    MODEL_ATTRIBUTE(uint32_t, uiExecIndex, UiExecIndex)

private:
    TighteningStepResultBySpindle* appendNew(TighteningStepResultBySpindle* stepResult);

    bool bKeep = false;
    OMList<TighteningStepResultBySpindle*> itsTighteningStepResultBySpindle;
};
