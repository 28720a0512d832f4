#include "BTSeedModelV45.h"

#include "BTCustomProtocolWriter.h"
#include "BTSeedModel.h"

#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"

BTToolSide BTSeedModelV45::toolSide()
{
    return BTSeedModel(itsSeed, itsApiVersion).toolSide();
}

void BTSeedModelV45::randomise(UniqueIdentifier& id)
{
    id.setPart1(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    id.setPart2(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    id.setPart3(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    id.setPart4(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
}

void BTSeedModelV45::completeHead(Result& result)
{
    result.setUiIdRes(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    result.setUiResultExtraNumber(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    result.setTenumBatchStatus(static_cast<int32_t>(between(0, 4)));
    for (uint32_t i = 1; i <= 10; ++i) {
        result.deleteItsTightCode(i);
        if (between(0, 3) == 0)
            continue;
        OMString text;
        const int64_t length = between(1, 30);
        for (int64_t c = 0; c < length; ++c)
            text += OMString::format("%c", static_cast<char>(between('A', 'Z')));
        result.newItsTightCode(i)->setSCode(text);
    }
}

void BTSeedModelV45::makeTightening(Result& result, const ToolParameters& toolParameters, const BTToolSide& side,
                                    int32_t unitNumber, int32_t spindleNumber, uint32_t stepCount)
{
    BTSeedModel(itsSeed, itsApiVersion).makeTightening(result, toolParameters, side, unitNumber, spindleNumber, stepCount);
    completeHead(result);
    TighteningResult* tightening = result.getTighteningResult();
    TighteningResultBySpindle* bySpindle = tightening->findItsTighteningResultBySpindle(static_cast<uint32_t>(spindleNumber));
    bySpindle->setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
    bySpindle->setItsRefStepResult(nullptr);
    TighteningStepResultBySpindle* last = nullptr;
    for (TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
        TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(spindleNumber);
        SpindleActionResult& s = stepResult->getItsSpindleActionResult();
        s.setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
        s.getItsSpindleActionTrend().setTEnumPulseCount(static_cast<int32_t>(between(-1, 2)));
        if (bySpindle->getItsRefStepResult() == nullptr && stepResult->getTighteningReportStatus() != 1)
            bySpindle->setItsRefStepResult(stepResult);
        last = stepResult;
    }
    if (bySpindle->getItsRefStepResult() == nullptr && last != nullptr)
        bySpindle->setItsRefStepResult(last);
    if (between(0, 1) != 0)
        BTCustomProtocolWriter::makeProcessInfos(result, itsSeed);
}

void BTSeedModelV45::makeLoosening(Result& result, const ToolParameters& tool, const BTToolSide& side,
                                   int32_t unitNumber, int32_t spindleNumber)
{
    BTSeedModel(itsSeed, itsApiVersion).makeLoosening(result, tool, side, unitNumber, spindleNumber);
    completeHead(result);
    LooseningResult* loosening = result.getLooseningResult();
    loosening->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
    loosening->findItsLooseningResultBySpindle(spindleNumber)
        ->getItsRunReverseReport()
        .setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
    if (between(0, 1) != 0)
        BTCustomProtocolWriter::makeProcessInfos(result, itsSeed);
    if (itsApiVersion >= 47) {
        UniqueIdentifier* curve = result.newItsUid_CrvRes();
        curve->setIKey(spindleNumber);
        randomise(*curve);
    }
}

void BTSeedModelV45::makeBatch(Result& result, uint16_t type, int32_t unitNumber)
{
    BTSeedModel(itsSeed, itsApiVersion).makeBatch(result, type, unitNumber);
    completeHead(result);
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        randomise(*increment->getItsUid_PsetPar());
        increment->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
    }
}
