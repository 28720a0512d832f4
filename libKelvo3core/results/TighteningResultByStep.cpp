#include "results/TighteningResultByStep.h"

#include "results/OwnedObjects.h"

void TighteningResultByStep::declareTable(SerializableClassTable<TighteningResultByStep>& table)
{
    table.name("TighteningResultByStep")
        .narrow<uint16_t>(1, "iIdStep", &TighteningResultByStep::iIdStep, 0)
        .narrow<uint16_t>(2, "uiExecIndex", &TighteningResultByStep::uiExecIndex, 0u)
        .compositionList("itsTighteningStepResultBySpindle", &TighteningResultByStep::itsTighteningStepResultBySpindle)
        .field("bKeep", &TighteningResultByStep::bKeep, false)
        .notCompared()
        .field("bIsExecuted", &TighteningResultByStep::bIsExecuted, false)
        .notCompared();
}

TighteningResultByStep::TighteningResultByStep(int32_t stepId, uint32_t execIndex)
    : iIdStep(stepId), uiExecIndex(execIndex)
{
}

void TighteningResultByStep::resetStepToDefault()
{
    itsTighteningStepResultBySpindle.deleteAll();
    iIdStep = 0;
    uiExecIndex = 0;
    bKeep = false;
}

TighteningStepResultBySpindle* TighteningResultByStep::newItsTighteningStepResultBySpindle()
{
    return itsTighteningStepResultBySpindle.add(new TighteningStepResultBySpindle());
}

TighteningStepResultBySpindle* TighteningResultByStep::newItsTighteningStepResultBySpindle(int32_t spindleId)
{
    if (findItsTighteningStepResultBySpindle(spindleId) != nullptr)
        return nullptr;
    return itsTighteningStepResultBySpindle.add(new TighteningStepResultBySpindle(spindleId));
}

TighteningStepResultBySpindle* TighteningResultByStep::findItsTighteningStepResultBySpindle(int32_t spindleId) const
{
    auto ofSpindle = [spindleId](const TighteningStepResultBySpindle& s) { return s.getISpindleID() == spindleId; };
    return OwnedObjects::findFirst(itsTighteningStepResultBySpindle, ofSpindle);
}

SERIALIZABLE_TABLE_INSTANCE(TighteningResultByStep)
