// LooseningResult: the action result of a loosening (kind 2): the cycle that ran, whether the run reverse was
// done (kept in memory only) and one record per loosened spindle, in creation order.
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "results/ActionResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableTable.h"

class LooseningResult : public SerializableTable<LooseningResult, ActionResult> {
public:
    LooseningResult() : bRunReverseDone(false) { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(LooseningResult)

    static void declareTable(SerializableClassTable<LooseningResult>& table);

    int32_t getTypeResult() const override { return RESULT_KIND_LOOSENING; }

    const OMList<LooseningResultBySpindle*>& getItsLooseningResultBySpindle() const
    {
        return itsLooseningResultBySpindle;
    }
    // Appends a record with its defaults and returns it.
    LooseningResultBySpindle* newItsLooseningResultBySpindle();
    // Removes the record and deletes it; null does nothing.
    void deleteItsLooseningResultBySpindle(LooseningResultBySpindle* record);
    // The first record of that spindle, or null.
    LooseningResultBySpindle* findItsLooseningResultBySpindle(int32_t spindleId) const;

    MODEL_ATTRIBUTE(bool, bRunReverseDone, BRunReverseDone)
    MODEL_ATTRIBUTE(uint32_t, uiCycleId, UiCycleId)

private:
    SerializableOwnedList<LooseningResultBySpindle> itsLooseningResultBySpindle;
};

SERIALIZABLE_TABLE_EXTERN(LooseningResult)
