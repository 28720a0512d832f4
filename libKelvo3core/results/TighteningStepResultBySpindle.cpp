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

int32_t TighteningStepResultBySpindle::getIIdStep() const
{
    return itsTighteningResultByStep.get() != nullptr ? itsTighteningResultByStep->getIIdStep() : -1;
}

void TighteningStepResultBySpindle::setItsTighteningResult(TighteningResult* result)
{
    // Through the map's own operation, so that a step result it held under the same spindle is let go.
    if (result != nullptr)
        result->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(iSpindleID), this);
    else
        itsTighteningResult.unlink();
}

void TighteningStepResultBySpindle::setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
{
    if (spindleResult != nullptr)
        spindleResult->setItsRefStepResult(this);
    else
        itsTighteningResultBySpindle.unlink();
}

void TighteningStepResultBySpindle::setItsTighteningResultByStep(TighteningResultByStep* step)
{
    if (step != nullptr)
        step->itsTighteningStepResultBySpindle.add(this);
    else
        itsTighteningResultByStep.unlink();
}

SERIALIZABLE_TABLE_INSTANCE(TighteningStepResultBySpindle)
