#include "results/BatchIncrementResult.h"

void BatchIncrementResult::declareTable(SerializableClassTable<BatchIncrementResult>& table)
{
    table.name("BatchIncrementResult")
        .attribute(1, "uiCycleId", &BatchIncrementResult::uiCycleId, 0u)
        .compositionByValue("itsUid_PsetPar", &BatchIncrementResult::itsUid_PsetPar)
        .compositionList("itsBatchIncrementResultBySpindle",
                         &BatchIncrementResult::itsBatchIncrementResultBySpindle);
}

BatchIncrementResult::BatchIncrementResult(const BatchIncrementResult& other)
    : Loggable(), SerializableTable<BatchIncrementResult, ActionResult>()
{
    resetToDefault();
    *this = other;
}

BatchIncrementResult& BatchIncrementResult::operator=(const BatchIncrementResult& other)
{
    if (this == &other)
        return *this;
    deleteCompositions();
    uiCycleId = other.uiCycleId;
    itsUid_PsetPar = other.itsUid_PsetPar;
    for (const BatchIncrementResultBySpindle* record : other.itsBatchIncrementResultBySpindle)
        *newItsBatchIncrementResultBySpindle() = *record;
    return *this;
}

bool BatchIncrementResult::operator==(const BatchIncrementResult& other) const
{
    if (uiCycleId != other.uiCycleId || itsUid_PsetPar != other.itsUid_PsetPar ||
        itsBatchIncrementResultBySpindle.getCount() != other.itsBatchIncrementResultBySpindle.getCount())
        return false;
    auto right = other.itsBatchIncrementResultBySpindle.begin();
    for (const BatchIncrementResultBySpindle* left : itsBatchIncrementResultBySpindle) {
        if (*left != **right++)
            return false;
    }
    return true;
}

BatchIncrementResultBySpindle* BatchIncrementResult::newItsBatchIncrementResultBySpindle()
{
    BatchIncrementResultBySpindle* record = new BatchIncrementResultBySpindle();
    itsBatchIncrementResultBySpindle.add(record);
    return record;
}

void BatchIncrementResult::deleteItsBatchIncrementResultBySpindle(BatchIncrementResultBySpindle* record)
{
    if (record == nullptr)
        return;
    itsBatchIncrementResultBySpindle.remove(record);
    delete record;
}

BatchIncrementResultBySpindle* BatchIncrementResult::findItsBatchIncrementResultBySpindle(uint32_t spindleId) const
{
    for (BatchIncrementResultBySpindle* record : itsBatchIncrementResultBySpindle) {
        if (record->uiSpindleID == spindleId)
            return record;
    }
    return nullptr;
}
