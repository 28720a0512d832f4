// BatchIncrementResult: the action result of a batch-counter increment (kind 3): the cycle that ran, the GUID
// of the PSet parameters used (held by value) and one record per spindle, in creation order.
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "results/ActionResult.h"
#include "results/BatchIncrementResultBySpindle.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"

class BatchIncrementResult : public SerializableTable<BatchIncrementResult, ActionResult> {
public:
    BatchIncrementResult() { resetAtConstruction(); }
    SERIALIZABLE_TABLE_COPY(BatchIncrementResult)

    static void declareTable(SerializableClassTable<BatchIncrementResult>& table);

    int32_t getTypeResult() const override { return RESULT_KIND_BATCH_INCREMENT; }

    UniqueIdentifier* getItsUid_PsetPar() { return &itsUid_PsetPar; }
    const UniqueIdentifier* getItsUid_PsetPar() const { return &itsUid_PsetPar; }

    const OMList<BatchIncrementResultBySpindle*>& getItsBatchIncrementResultBySpindle() const
    {
        return itsBatchIncrementResultBySpindle;
    }
    // Appends a record with its defaults and returns it.
    BatchIncrementResultBySpindle* newItsBatchIncrementResultBySpindle();
    // Removes the record and deletes it; null does nothing.
    void deleteItsBatchIncrementResultBySpindle(BatchIncrementResultBySpindle* record);
    // The first record of that spindle, or null.
    BatchIncrementResultBySpindle* findItsBatchIncrementResultBySpindle(uint32_t spindleId) const;

    MODEL_ATTRIBUTE(uint32_t, uiCycleId, UiCycleId)

private:
    SerializableOwnedList<BatchIncrementResultBySpindle> itsBatchIncrementResultBySpindle;
    UniqueIdentifier itsUid_PsetPar;
};

SERIALIZABLE_TABLE_EXTERN(BatchIncrementResult)
