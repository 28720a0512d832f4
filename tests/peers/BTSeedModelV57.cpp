#include "BTSeedModelV57.h"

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
#include "toolframes/BTResultCommon.h"
#include "toolparams/ToolParameters.h"

BTToolSide BTSeedModelV57::toolSide()
{
    const BTToolSide side = BTSeedModel(itsSeed, itsApiVersion).toolSide();
    itsRawDivisor = itsSeed % 3 == 0 ? 0u : static_cast<uint32_t>(between(40000, 140000));
    return side;
}

double BTSeedModelV57::readCalibration(const ToolParameters& toolParameters, const BTToolSide& side,
                                       uint32_t rawDivisor)
{
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    double calibration = static_cast<double>(side.rawCalibration) * side.accessory.getRCalibrationValueCoeff()
                         * BTResultCommon::FIXED_POINT_16;
    const double divisor = static_cast<double>(rawDivisor) * BTResultCommon::FIXED_POINT_16;
    if (divisor != 0.0)
        calibration /= divisor;
    return calibration != tool.getCalibrationValue(0) ? calibration : 0.0;
}

void BTSeedModelV57::completeHead(Result& result)
{
    result.setUiIdRes(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    result.setUiResultExtraNumber(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    result.setTenumBatchStatus(static_cast<int32_t>(between(0, 4)));
    // Tight codes 5 to 10 beside the four of the older records; an empty entry of the list makes none.
    for (uint32_t number = 5; number <= 10; ++number) {
        if (between(0, 2) != 0)
            continue;
        OMString text;
        const int64_t length = between(1, 30);
        for (int64_t c = 0; c < length; ++c)
            text += OMString::format("%c", static_cast<char>(between('a', 'z')));
        result.newItsTightCode(number)->setSCode(text);
    }
    if (itsApiVersion >= 60) {
        result.setUiOperationCount(static_cast<uint32_t>(between(0, 65535)));
        OMString description;
        const int64_t length = between(0, 26);
        for (int64_t c = 0; c < length; ++c)
            description += OMString::format("%c", static_cast<char>(between('0', 'z')));
        result.setSAODescription(description);
    }
}

void BTSeedModelV57::makeTightening(Result& result, const ToolParameters& toolParameters, const BTToolSide& side,
                                    int32_t unitNumber, int32_t spindleNumber, uint32_t stepCount)
{
    BTSeedModel(itsSeed, itsApiVersion)
        .makeTightening(result, toolParameters, side, unitNumber, spindleNumber, stepCount);
    completeHead(result);
    if (between(0, 1) != 0)
        BTCustomProtocolWriter::makeProcessInfos(result, itsSeed);
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    const double c = readCalibration(toolParameters, side, itsRawDivisor);
    TighteningResult* tightening = result.getTighteningResult();
    TighteningResultBySpindle* bySpindle = tightening->getItsTighteningResultBySpindle().getFirst();
    bySpindle->setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
    bySpindle->setItsRefStepResult(nullptr);
    // The torques on the grid of this record's fields and calibration (the mean and minimum torques unsigned
    // when the record's own calibration is used, signed when the tool's is), and what the record adds.
    auto torque = [&](bool isSigned) {
        return static_cast<float>(
            tool.getOSKATorque(static_cast<int32_t>(isSigned ? between(-32768, 32767) : between(0, 65535)), c));
    };
    auto rate = [&]() {
        return static_cast<float>(tool.getOSKATorqueRate(static_cast<int32_t>(between(-32768, 32767)), c));
    };
    uint32_t k = 0;
    for (TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
        TighteningStepResultBySpindle* stepResult = step->getItsTighteningStepResultBySpindle().getFirst();
        SpindleActionResult& s = stepResult->getItsSpindleActionResult();
        s.setRTorque(torque(true));
        s.setRTorqueOffset(torque(true));
        s.setRMaxTorque(torque(false));
        s.setRMeanTorque(torque(c == 0.0));
        s.setRMinTorque(torque(c == 0.0));
        s.setRMaxTorqueRate(rate());
        s.setRMinTorqueRate(rate());
        s.setRTorqueRate(rate());
        s.setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
        s.setRGyroAngle(static_cast<float>(tool.getOSKAAngle(static_cast<int32_t>(between(-1000000, 1000000)))));
        s.getItsSpindleActionTrend().setTEnumPulseCount(static_cast<int32_t>(between(-1, 2)));
        s.getItsSpindleActionTrend().setTEnumGyroscopeAngleTrend(static_cast<int32_t>(between(-1, 2)));
        // The reference is the first NOK step, or the last when all are OK.
        ++k;
        if (bySpindle->getItsRefStepResult() == nullptr
            && (stepResult->getTighteningReportStatus() != 1 || k == stepCount))
            bySpindle->setItsRefStepResult(stepResult);
    }
}

void BTSeedModelV57::makeLoosening(Result& result, const ToolParameters& toolParameters, const BTToolSide& side,
                                   int32_t unitNumber, int32_t spindleNumber)
{
    BTSeedModel(itsSeed, itsApiVersion).makeLoosening(result, toolParameters, side, unitNumber, spindleNumber);
    completeHead(result);
    if (between(0, 1) != 0)
        BTCustomProtocolWriter::makeProcessInfos(result, itsSeed);
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    LooseningResult* loosening = result.getLooseningResult();
    loosening->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
    UniqueIdentifier* curve = result.newItsUid_CrvRes();
    curve->setIKey(spindleNumber);
    curve->setPart1(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    curve->setPart4(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    RunReverseReport& report = loosening->getItsLooseningResultBySpindle().getFirst()->getItsRunReverseReport();
    const double c = readCalibration(toolParameters, side, itsRawDivisor);
    report.setRTorque(tool.getOSKATorque(static_cast<int32_t>(between(0, 65535)), c));
    report.setIPulseCount(static_cast<int32_t>(between(-32768, 32767)));
}

void BTSeedModelV57::makeBatch(Result& result, uint16_t type, int32_t unitNumber)
{
    BTSeedModel(itsSeed, itsApiVersion).makeBatch(result, type, unitNumber);
    completeHead(result);
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        increment->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
        increment->getItsUid_PsetPar()->setPart2(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    }
}
