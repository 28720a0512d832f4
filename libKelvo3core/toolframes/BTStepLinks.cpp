#include "toolframes/BTStepLinks.h"

#include "results/TighteningResult.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTResultCommon.h"

int32_t BTStepLinks::newStepResult(TighteningResult& tightening, uint32_t index, uint32_t stepId, int32_t spindleNumber,
                                   bool reportOk, const Loggable& logger, const char* unit, const char* method,
                                   TighteningStepResultBySpindle*& stepResult)
{
    stepResult = nullptr;
    TighteningResultByStep* step = tightening.newItsTighteningResultByStep(static_cast<int32_t>(index), stepId);
    if (step == nullptr) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            logger.log(Loggable::ERROR, BTResultCommon::prefixedFileField(spindleNumber, unit).c_str(), __LINE__, true,
                       method, OMString::format("Duplicate step record, index=%u, stepId=%u", index, stepId));
        return BTFrameStatus::INVALID_CONTENT;
    }
    step->setIIdStep(static_cast<int32_t>(stepId));
    step->setBIsExecuted(true);
    stepResult = step->newItsTighteningStepResultBySpindle();
    if (stepResult == nullptr) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            logger.log(Loggable::ERROR, BTResultCommon::prefixedFileField(spindleNumber, unit).c_str(), __LINE__, true,
                       method, OMString("pTighteningStepResultBySpindle is NULL"));
        return BTFrameStatus::INVALID_CONTENT;
    }
    stepResult->setISpindleID(spindleNumber);
    stepResult->setTighteningReportStatus(reportOk ? 1 : -1);
    return BTFrameStatus::SUCCESS;
}
