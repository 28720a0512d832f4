#include "results/LooseningResult.h"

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
    if (bRunReverseDone != other.bRunReverseDone || uiCycleId != other.uiCycleId ||
        itsLooseningResultBySpindle.getCount() != other.itsLooseningResultBySpindle.getCount())
        return false;
    auto right = other.itsLooseningResultBySpindle.begin();
    for (const LooseningResultBySpindle* left : itsLooseningResultBySpindle) {
        if (*left != **right++)
            return false;
    }
    return true;
}

LooseningResultBySpindle* LooseningResult::newItsLooseningResultBySpindle()
{
    LooseningResultBySpindle* record = new LooseningResultBySpindle();
    itsLooseningResultBySpindle.add(record);
    return record;
}

void LooseningResult::deleteItsLooseningResultBySpindle(LooseningResultBySpindle* record)
{
    if (record == nullptr)
        return;
    itsLooseningResultBySpindle.remove(record);
    delete record;
}

LooseningResultBySpindle* LooseningResult::findItsLooseningResultBySpindle(int32_t spindleId) const
{
    for (LooseningResultBySpindle* record : itsLooseningResultBySpindle) {
        if (record->iSpindleID == spindleId)
            return record;
    }
    return nullptr;
}
