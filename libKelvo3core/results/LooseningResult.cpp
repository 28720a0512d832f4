/*
 * Describes the stored form of a loosening and manages its per-spindle records, which the list
 * owns and which are created, found and deleted through OwnedObjects.
 */
#include "results/LooseningResult.h"

#include "results/OwnedObjects.h"

void LooseningResult::declareTable(SerializableClassTable<LooseningResult>& table)
{
    // The reset skips bRunReverseDone, so the constructor has to set it to false itself.
    table.name("LooseningResult")
        .attribute(1, "uiCycleId", &LooseningResult::uiCycleId, 0u)
        .compositionList("itsLooseningResultBySpindle", &LooseningResult::itsLooseningResultBySpindle)
        .field("bRunReverseDone", &LooseningResult::bRunReverseDone, false)
        .notReset();
}

LooseningResultBySpindle* LooseningResult::newItsLooseningResultBySpindle()
{
    // The caller sets the spindle id afterwards; until then the record carries the default id 0.
    return OwnedObjects::appendNew(itsLooseningResultBySpindle);
}

void LooseningResult::deleteItsLooseningResultBySpindle(LooseningResultBySpindle* record)
{
    OwnedObjects::removeAndDelete(itsLooseningResultBySpindle, record);
}

LooseningResultBySpindle* LooseningResult::findItsLooseningResultBySpindle(int32_t spindleId) const
{
    return OwnedObjects::findFirst(itsLooseningResultBySpindle, [spindleId](const LooseningResultBySpindle& r) {
        return r.getISpindleID() == spindleId;
    });
}

SERIALIZABLE_TABLE_INSTANCE(LooseningResult)
