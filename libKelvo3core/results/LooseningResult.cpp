#include "results/LooseningResult.h"

#include "results/OwnedObjects.h"

void LooseningResult::declareTable(SerializableClassTable<LooseningResult>& table)
{
    table.name("LooseningResult")
        .attribute(1, "uiCycleId", &LooseningResult::uiCycleId, 0u)
        .compositionList("itsLooseningResultBySpindle", &LooseningResult::itsLooseningResultBySpindle);
}

LooseningResult::LooseningResult(const LooseningResult& other)
    : Loggable(), SerializableTable<LooseningResult, ActionResult>(), bRunReverseDone(false)
{
    resetToDefault();
    *this = other;
}

LooseningResult& LooseningResult::operator=(const LooseningResult& other)
{
    if (this == &other)
        return *this;
    deleteCompositions();
    bRunReverseDone = other.bRunReverseDone;
    uiCycleId = other.uiCycleId;
    for (const LooseningResultBySpindle* record : other.itsLooseningResultBySpindle)
        *newItsLooseningResultBySpindle() = *record;
    return *this;
}

bool LooseningResult::operator==(const LooseningResult& other) const
{
    return bRunReverseDone == other.bRunReverseDone && uiCycleId == other.uiCycleId &&
           OwnedObjects::sameElements(itsLooseningResultBySpindle, other.itsLooseningResultBySpindle);
}

LooseningResultBySpindle* LooseningResult::newItsLooseningResultBySpindle()
{
    return OwnedObjects::appendNew(itsLooseningResultBySpindle);
}

void LooseningResult::deleteItsLooseningResultBySpindle(LooseningResultBySpindle* record)
{
    OwnedObjects::removeAndDelete(itsLooseningResultBySpindle, record);
}

LooseningResultBySpindle* LooseningResult::findItsLooseningResultBySpindle(int32_t spindleId) const
{
    return OwnedObjects::findFirst(itsLooseningResultBySpindle, [spindleId](const LooseningResultBySpindle& r) {
        return r.iSpindleID == spindleId;
    });
}
