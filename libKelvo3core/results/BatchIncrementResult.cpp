#include "results/BatchIncrementResult.h"

#include "results/OwnedObjects.h"

void BatchIncrementResult::declareTable(SerializableClassTable<BatchIncrementResult>& table)
{
    table.name("BatchIncrementResult")
        .attribute(1, "uiCycleId", &BatchIncrementResult::uiCycleId, 0u)
        .compositionByValue("itsUid_PsetPar", &BatchIncrementResult::itsUid_PsetPar)
        .compositionList("itsBatchIncrementResultBySpindle", &BatchIncrementResult::itsBatchIncrementResultBySpindle);
}

BatchIncrementResultBySpindle* BatchIncrementResult::newItsBatchIncrementResultBySpindle()
{
    return OwnedObjects::appendNew(itsBatchIncrementResultBySpindle);
}

void BatchIncrementResult::deleteItsBatchIncrementResultBySpindle(BatchIncrementResultBySpindle* record)
{
    OwnedObjects::removeAndDelete(itsBatchIncrementResultBySpindle, record);
}

BatchIncrementResultBySpindle* BatchIncrementResult::findItsBatchIncrementResultBySpindle(uint32_t spindleId) const
{
    auto ofSpindle = [spindleId](const BatchIncrementResultBySpindle& r) { return r.getUiSpindleID() == spindleId; };
    return OwnedObjects::findFirst(itsBatchIncrementResultBySpindle, ofSpindle);
}

SERIALIZABLE_TABLE_INSTANCE(BatchIncrementResult)
