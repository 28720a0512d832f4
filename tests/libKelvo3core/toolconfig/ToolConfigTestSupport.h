// Helpers of the configuration model tests: the golden files beside the tests, a populated unit parameter
// record and the parameter-file text of a record.
#pragma once

#include "serialization/markup/MarkUpPSBuffer.h"
#include "conditions/CheckReport.h"
#include "toolconfig/MachineParam.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace toolconfigtest {

inline std::string goldenPath(const std::string& name)
{
    return std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name;
}

inline std::string readGolden(const std::string& name)
{
    std::ifstream in(goldenPath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A record with a different value in every line and in each of the forty entries.
inline void populate(MachineParam& record)
{
    record.setSMachineName("Line 4 / Station 2");
    record.setSComment("Rear axle");
    record.setTRunReverseMode(static_cast<Enum_RUN_REVERS>(2));
    record.setINbOfSpindles(6);
    record.setBSeparateCoefForEachPSet(true);
    record.setUiCurveOkStack(25);
    record.setUiCurveNokStack(40);
    record.setTMainLockOnReject(static_cast<LCK_ON_NOK>(3));
    record.setBMainSpindleTestsOnCycleStart(false);
    record.setBMainRejectReportOnTimeout(true);
    record.setBMainAbortRunningAPWhenAnotherAPRequested(true);
    record.setBMainCoefficientPerPSet(true);
    record.setTMainIsaGrafProgram(-7);
    record.setTMainPSetSelectionSource(static_cast<SOURCE_AP>(14));
    record.setTMainRunningMode(Enum_TU_RUNNING_MODE_AP);
    record.setBStoreIdentifierInResult(true);
    record.setBStoreNonTighteningResults(false);
    record.setBExecuteIdentifierAction(true);
    record.setTSecondaryLockOnReject(static_cast<LCK_ON_NOK>(5));
    record.setBSecondarySpindleTestsOnCycleStart(false);
    record.setBSecondaryRejectReportOnTimeout(true);
    record.setBSecondaryCoefficientPerPSet(true);
    record.setTSecondaryIsaGrafProgram(12);
    record.setTSecondaryPSetSelectionSource(static_cast<SOURCE_AP>(6));
    record.setTSecondaryRunningMode(Enum_TU_RUNNING_MODE_AP);
    RunReverseParam& runReverse = record.getItsRunReverseParam();
    runReverse.setRRunReverseSpeed(75.5);
    runReverse.setRMinTorque(2.25);
    runReverse.setRMinAngle(360.0);
    runReverse.setRMaxTime(12.125);
    runReverse.setIMaxNumberOfTurns(42);
    runReverse.setRPulseThreshold(8.5);
    runReverse.setUiPulseAmplitude(60);
    runReverse.setRCurveDuration(1.75);
    for (uint32_t i = 0; i < MachineParam::kSpindleCount; ++i) {
        SpindleParameter& entry = *record.getItsSpindleParameter(i);
        entry.setTEnableFrontLight(static_cast<CHECK_BOX_PARAM>(i % 3));
        entry.setTEnableVibrationOnNok(static_cast<CHECK_BOX_PARAM>((i + 1) % 3));
        entry.setTTriggerConfig(static_cast<TRIGGER_CONFIG>(i % 6));
        entry.setUiTriggerSafetyTimeMs(500 + i);
        ReindexTubenutParam& reindex = entry.getItsReindexTubenutParam();
        reindex.setUiIndexTorque(i + 1);
        reindex.setRIndexSpeed(10.5 + i);
        reindex.setTEnumIndexDirection(static_cast<Enum_ROTATION_DIR>(static_cast<int32_t>(i % 6) - 1));
        reindex.setTReindexationDir(static_cast<Enum_REINDEXATION_DIR>(i % 2));
        reindex.setUiPercentageTorqueLimitationInFwdDir(20 + i);
        reindex.setRBackwardMovementLimitation(5.25 + i);
        reindex.setRForwardMovementLimitation(2.5 + i);
    }
}

// The parameter-file text of a record (root "ConfigFile").
inline std::string storedText(MachineParam& record)
{
    MarkUpPSBuffer buffer("ConfigFile");
    EXPECT_EQ(record.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

// Loads text into record and returns Load's result.
inline int loadText(MachineParam& record, const std::string& text, int mode = 0)
{
    MarkUpPSBuffer buffer("ConfigFile");
    buffer.setBuffer(text);
    return record.Load(&buffer, mode);
}

// A tool of that family at gear 1 with round limits: maximum torque 50 (raw 16383 through a calibration
// of 50), continuous torque 20, maximum speed 1000 rpm.
inline ToolParameters makeCheckTool(int32_t family, bool pulse = false)
{
    ToolParameters tool;
    ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
    characteristics.setTToolFamily(family);
    characteristics.setRGearRatio(1.0);
    characteristics.setRToolMaximumTorque(50.0);
    characteristics.setRToolContinuousTorque(20.0);
    characteristics.setRToolMaximumSpeed(1000.0);
    characteristics.setIsPulseSupported(pulse);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(50.0);
    return tool;
}

// A check finding as (code, parameter id, minimum, maximum).
typedef std::tuple<int32_t, int32_t, double, double> Finding;

// The findings of a report, each checked for the fixed fields of the configuration checks.
inline std::vector<Finding> findingsOf(const CheckReport& report)
{
    std::vector<Finding> found;
    for (const CheckMsg* msg : report.getItsCheckMsg()) {
        EXPECT_EQ(msg->getUiSpindleId(), 0u);
        EXPECT_EQ(msg->getIStepType(), -1);
        EXPECT_EQ(msg->getIStepId(), -1);
        EXPECT_EQ(msg->getECheckInfo(), 18);
        found.emplace_back(msg->getICheckCode(), msg->getIParameterId(), msg->getRMinValue(), msg->getRMaxValue());
    }
    return found;
}

} // namespace toolconfigtest
