#include "results/ResultsPackage.h"

#include "results/ANOKInfoBySpindle.h"
#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/BatchIncrementResultBySpindle.h"
#include "results/BatchResetNokCounter.h"
#include "results/BatchResetResult.h"
#include "results/Curve.h"
#include "results/LedState.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TightUnitParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "results/VWXMLProcessInfos.h"

void registerResultsPackage()
{
    static const bool registered = registerTableClasses<
        ANOKInfoBySpindle, BatchAbortResult, BatchDecrementResult, BatchIncrementResult, BatchIncrementResultBySpindle,
        BatchResetNokCounter, BatchResetResult, Curve, LedState, LooseningResult, LooseningResultBySpindle, Result,
        RunReverseReport, SpindleActionResult, SpindleActionTrend, SpindleParams, TightCode, TightUnitParams,
        TighteningResult, TighteningResultBySpindle, TighteningResultByStep, TighteningStepResultBySpindle,
        VWXMLProcessInfos>();
    (void)registered;
}
