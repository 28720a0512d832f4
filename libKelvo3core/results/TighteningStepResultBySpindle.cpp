#include "results/TighteningStepResultBySpindle.h"

#include "results/ResultEnumerations.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"

void TighteningStepResultBySpindle::declareTable(SerializableClassTable<TighteningStepResultBySpindle>& table)
{
    table.name("TighteningStepResultBySpindle")
        .narrow<uint16_t>(1, "iSpindleID", &TighteningStepResultBySpindle::iSpindleID, 0)
        .checked<int16_t>(2, "TighteningReportStatus", &TighteningStepResultBySpindle::TighteningReportStatus,
                          Enum_TIGHT_MES_NOT_STARTED, {-2, 2, "Enum_TIGHT", "Enum_TIGHT_MES_NOT_STARTED"})
        .narrow<uint8_t>(3, "uiNbDigit", &TighteningStepResultBySpindle::uiNbDigit, 2u)
        .compositionByValue("itsSpindleActionResult", &TighteningStepResultBySpindle::itsSpindleActionResult);
}

TighteningStepResultBySpindle::~TighteningStepResultBySpindle()
{
    clearRelations();
}


int32_t TighteningStepResultBySpindle::getIIdStep() const
{
    return itsTighteningResultByStep != nullptr ? itsTighteningResultByStep->getIIdStep() : -1;
}

void TighteningStepResultBySpindle::setItsTighteningResult(TighteningResult* result)
{
    // Through the map's own operation, so that a step result it held under the same spindle is let go.
    if (result != nullptr)
        result->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(iSpindleID), this);
    else
        updateItsTighteningResult(nullptr);
}

void TighteningStepResultBySpindle::updateItsTighteningResult(TighteningResult* result)
{
    // The entry that holds this step result is erased, wherever the spindle id has moved since.
    if (itsTighteningResult != nullptr)
        itsTighteningResult->eraseLastExecutedEntry(this);
    itsTighteningResult = result;
}

void TighteningStepResultBySpindle::setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
{
    if (spindleResult != nullptr)
        spindleResult->updateItsRefStepResult(this);
    updateItsTighteningResultBySpindle(spindleResult);
}

void TighteningStepResultBySpindle::updateItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
{
    if (itsTighteningResultBySpindle != nullptr)
        itsTighteningResultBySpindle->assignItsRefStepResult(nullptr);
    itsTighteningResultBySpindle = spindleResult;
}

void TighteningStepResultBySpindle::setItsTighteningResultByStep(TighteningResultByStep* step)
{
    if (step != nullptr)
        step->appendStepResultEntry(this);
    updateItsTighteningResultByStep(step);
}

void TighteningStepResultBySpindle::updateItsTighteningResultByStep(TighteningResultByStep* step)
{
    if (itsTighteningResultByStep != nullptr)
        itsTighteningResultByStep->eraseStepResultEntry(this);
    itsTighteningResultByStep = step;
}

void TighteningStepResultBySpindle::clearRelations()
{
    if (itsTighteningResult != nullptr) {
        itsTighteningResult->eraseLastExecutedEntry(this);
        itsTighteningResult = nullptr;
    }
    if (itsTighteningResultBySpindle != nullptr) {
        if (itsTighteningResultBySpindle->getItsRefStepResult() == this)
            itsTighteningResultBySpindle->assignItsRefStepResult(nullptr);
        itsTighteningResultBySpindle = nullptr;
    }
    if (itsTighteningResultByStep != nullptr) {
        itsTighteningResultByStep->eraseStepResultEntry(this);
        itsTighteningResultByStep = nullptr;
    }
}
