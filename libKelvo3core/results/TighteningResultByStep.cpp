#include "results/TighteningResultByStep.h"

#include "results/OwnedObjects.h"

void TighteningResultByStep::declareTable(SerializableClassTable<TighteningResultByStep>& table)
{
    typedef TighteningStepResultBySpindle* (TighteningResultByStep::*Creator)();
    table.name("TighteningResultByStep")
        .narrow<uint16_t>(1, "iIdStep", &TighteningResultByStep::iIdStep, 0)
        .narrow<uint16_t>(2, "uiExecIndex", &TighteningResultByStep::uiExecIndex, 0u)
        .compositionList("itsTighteningStepResultBySpindle", &TighteningResultByStep::itsTighteningStepResultBySpindle,
                         static_cast<Creator>(&TighteningResultByStep::newItsTighteningStepResultBySpindle),
                         &TighteningResultByStep::deleteItsTighteningStepResultBySpindle)
        .field("bKeep", &TighteningResultByStep::bKeep, false)
        .notCompared();
}

TighteningResultByStep::TighteningResultByStep(int32_t stepId, uint32_t execIndex)
    : iIdStep(stepId), uiExecIndex(execIndex)
{
}

void TighteningResultByStep::resetStepToDefault()
{
    clearRelations();
    iIdStep = 0;
    uiExecIndex = 0;
    bKeep = false;
}

TighteningStepResultBySpindle* TighteningResultByStep::appendNew(TighteningStepResultBySpindle* stepResult)
{
    stepResult->updateItsTighteningResultByStep(this);
    itsTighteningStepResultBySpindle.add(stepResult);
    return stepResult;
}

TighteningStepResultBySpindle* TighteningResultByStep::newItsTighteningStepResultBySpindle()
{
    return appendNew(new TighteningStepResultBySpindle());
}

TighteningStepResultBySpindle* TighteningResultByStep::newItsTighteningStepResultBySpindle(int32_t spindleId)
{
    if (findItsTighteningStepResultBySpindle(spindleId) != nullptr)
        return nullptr;
    return appendNew(new TighteningStepResultBySpindle(spindleId));
}

TighteningStepResultBySpindle* TighteningResultByStep::findItsTighteningStepResultBySpindle(int32_t spindleId) const
{
    auto ofSpindle = [spindleId](const TighteningStepResultBySpindle& s) {
        return s.getISpindleID() == spindleId;
    };
    return OwnedObjects::findFirst(itsTighteningStepResultBySpindle, ofSpindle);
}

void TighteningResultByStep::deleteItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult)
{
    if (stepResult == nullptr)
        return;
    stepResult->updateItsTighteningResultByStep(nullptr);
    itsTighteningStepResultBySpindle.remove(stepResult);
    delete stepResult;
}

void TighteningResultByStep::clearRelations()
{
    while (!itsTighteningStepResultBySpindle.isEmpty())
        deleteItsTighteningStepResultBySpindle(itsTighteningStepResultBySpindle.getFirst());
}

void TighteningResultByStep::appendStepResultEntry(TighteningStepResultBySpindle* stepResult)
{
    itsTighteningStepResultBySpindle.add(stepResult);
}

void TighteningResultByStep::eraseStepResultEntry(TighteningStepResultBySpindle* stepResult)
{
    itsTighteningStepResultBySpindle.remove(stepResult);
}
