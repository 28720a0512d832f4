#include "BTSeedModelV41.h"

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

BTSeedModelV41::BTSeedModelV41(uint32_t seed, int32_t apiVersion)
    : itsBase(seed, apiVersion), itsRandom(seed ^ 0x41u), itsApiVersion(apiVersion)
{
}

void BTSeedModelV41::makeResult(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                                int32_t spindleNumber, uint16_t type, uint32_t stepCount)
{
    itsBase.makeResult(result, tool, side, unitNumber, spindleNumber, type, stepCount);
    if (itsApiVersion >= 43)
        result.setUiResultExtraNumber(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    // From V42 on the tight codes come as a list of up to ten, an empty entry between two.
    if (itsApiVersion >= 42) {
        for (uint32_t i = 5; i <= 10; ++i) {
            if (between(0, 2) != 0)
                continue;
            result.newItsTightCode(i)->setSCode(OMString::format("TC%u-%u", i, static_cast<uint32_t>(between(0, 999))));
        }
    }

    if (TighteningResult* tightening = result.getTighteningResult()) {
        TighteningResultBySpindle* bySpindle = tightening->findItsTighteningResultBySpindle(
            static_cast<uint32_t>(spindleNumber));
        if (bySpindle == nullptr)
            return;
        bySpindle->setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
        bySpindle->setItsRefStepResult(nullptr);
        const bool spindleOk = bySpindle->getTReport() == 1;
        uint32_t k = 0;
        const uint32_t count = static_cast<uint32_t>(tightening->getItsTighteningResultByStep().getCount());
        for (TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
            TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(spindleNumber);
            if (stepResult == nullptr)
                continue;
            SpindleActionResult& s = stepResult->getItsSpindleActionResult();
            s.setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
            s.getItsSpindleActionTrend().setTEnumPulseCount(static_cast<int32_t>(between(-1, 2)));
            const bool last = ++k == count;
            const bool hasReference = bySpindle->getItsRefStepResult() != nullptr;
            const bool stepOk = stepResult->getTighteningReportStatus() == 1;
            bool reference = last;
            if (itsApiVersion == 42)
                reference = !hasReference && (!stepOk || last);
            else if (itsApiVersion >= 43)
                reference = spindleOk ? last : !hasReference;
            if (reference)
                bySpindle->setItsRefStepResult(stepResult);
        }
    } else if (LooseningResult* loosening = result.getLooseningResult()) {
        if (itsApiVersion >= 42)
            loosening->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
        if (LooseningResultBySpindle* bySpindle = loosening->findItsLooseningResultBySpindle(spindleNumber))
            bySpindle->getItsRunReverseReport().setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
    }
}
