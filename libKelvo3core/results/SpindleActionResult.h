// SpindleActionResult: the measured values of one step of a tightening on one spindle: flags, 26 measured
// quantities, the pulse count, six codes of what the step was and what ended it, the trend of the values
// (held by value) and, when the tool or the drive was in fault, a copy of the fault record (owned).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "results/SpindleActionTrend.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolparams/DriveError.h"
#include "toolparams/ToolError.h"

class ToolParameters;
class VELUStatus;

// False for the raw step types that a tool does not report (0, 13 to 16) and for the second code 29.
bool isReportedRawStep(uint32_t rawStepType, int32_t secondCode);

class SpindleActionResult : public SerializableTable<SpindleActionResult, SerializableCompatiblePersistentItem> {
public:
    // Fields of a raw step record before its raw trend record (SpindleActionTrend::kRawTrendCodes fields).
    static constexpr int kRawStepFields = 41;

    SpindleActionResult() { resetAtConstruction(); }
    SERIALIZABLE_TABLE_COPY(SpindleActionResult)

    static void declareTable(SerializableClassTable<SpindleActionResult>& table);

    SpindleActionTrend& getItsSpindleActionTrend() { return itsSpindleActionTrend; }
    const SpindleActionTrend& getItsSpindleActionTrend() const { return itsSpindleActionTrend; }
    ToolError* getItsToolDefault() const { return itsToolDefault; }
    DriveError* getItsDriveDefault() const { return itsDriveDefault; }
    // Stores a fault record that this result then owns (the one held before is deleted).
    void setItsToolDefault(ToolError* record);
    void setItsDriveDefault(DriveError* record);

    // Torque and angle of the sensor that controlled the step (tEnumControlSensor 1: the tool's own sensor)
    // and of the other one; the differences other minus controlling, 0 unless tEnumSecondSensorMode is 2.
    float getControlSensorAngle() const;
    float getOtherSensorAngle() const;
    float getSensorAngleDifference() const;
    float getControlSensorTorque() const;
    float getOtherSensorTorque() const;
    float getSensorTorqueDifference() const;

    bool isAngleTrendNotMax() const { return itsSpindleActionTrend.getTEnumAngleTrend() != 3; }
    bool isAngleTrendNotMin() const { return itsSpindleActionTrend.getTEnumAngleTrend() != 1; }
    bool isTorqueTrendNotMax() const { return itsSpindleActionTrend.getTEnumTorqueTrend() != 3; }
    bool isTorqueTrendNotMin() const { return itsSpindleActionTrend.getTEnumTorqueTrend() != 1; }
    bool isTorqueRateTrendNotMax() const { return itsSpindleActionTrend.getTEnumTorqueRateTrend() != 3; }
    bool isTorqueRateTrendNotMin() const { return itsSpindleActionTrend.getTEnumTorqueRateTrend() != 1; }
    bool isYieldPointConditionMet() const { return true; }
    // With the second sensor shown, a controlling trend of 2 that the other sensor does not share.
    bool isSensorTrendMismatch() const;

    // Fills the result from a raw step record of the tool (kRawStepFields fields, then the raw trend record):
    // 0, or 32 when the step type is outside the known types (the step codes and the trend are then kept).
    int32_t convert(const ToolParameters& toolParameters, const VELUStatus& toolStatus, const int32_t* rawStep);

    MODEL_ATTRIBUTE(bool, bCycleLastStep, BCycleLastStep)
    MODEL_ATTRIBUTE(bool, bCycleStartTorque, BCycleStartTorque)
    MODEL_ATTRIBUTE(bool, bRehit, BRehit)
    MODEL_ATTRIBUTE(bool, bRemoveFastenerTorqueLimit, BRemoveFastenerTorqueLimit)
    MODEL_ATTRIBUTE(bool, bSlipOff, BSlipOff)
    MODEL_ATTRIBUTE(bool, bStickSlip, BStickSlip)
    MODEL_ATTRIBUTE(int32_t, iPulseCount, IPulseCount)
    MODEL_ATTRIBUTE(float, r2ndPartAngle1, R2ndPartAngle1)
    MODEL_ATTRIBUTE(float, r2ndPartAngle2, R2ndPartAngle2)
    MODEL_ATTRIBUTE(float, rAngle, RAngle)
    MODEL_ATTRIBUTE(float, rAngleAdditionalSensor, RAngleAdditionalSensor)
    MODEL_ATTRIBUTE(float, rAngleFromZeroTorqueAngle, RAngleFromZeroTorqueAngle)
    MODEL_ATTRIBUTE(float, rCurrent, RCurrent)
    MODEL_ATTRIBUTE(float, rGyroAngle, RGyroAngle)
    MODEL_ATTRIBUTE(float, rMaxTorque, RMaxTorque)
    MODEL_ATTRIBUTE(float, rMaxTorqueRate, RMaxTorqueRate)
    MODEL_ATTRIBUTE(float, rMeanTorque, RMeanTorque)
    MODEL_ATTRIBUTE(float, rMinTorque, RMinTorque)
    MODEL_ATTRIBUTE(float, rMinTorqueRate, RMinTorqueRate)
    MODEL_ATTRIBUTE(float, rOverallAngle, ROverallAngle)
    MODEL_ATTRIBUTE(float, rOverallTime, ROverallTime)
    MODEL_ATTRIBUTE(float, rPlasticAngle, RPlasticAngle)
    MODEL_ATTRIBUTE(float, rRefTorqueRate, RRefTorqueRate)
    MODEL_ATTRIBUTE(float, rRundownAngle, RRundownAngle)
    MODEL_ATTRIBUTE(float, rSeatingTorque, RSeatingTorque)
    MODEL_ATTRIBUTE(float, rTime, RTime)
    MODEL_ATTRIBUTE(float, rTorque, RTorque)
    MODEL_ATTRIBUTE(float, rTorqueAdditionalSensor, RTorqueAdditionalSensor)
    MODEL_ATTRIBUTE(float, rTorqueOffset, RTorqueOffset)
    MODEL_ATTRIBUTE(float, rTorqueRate, RTorqueRate)
    MODEL_ATTRIBUTE(float, rTorqueRateZTA, RTorqueRateZTA)
    MODEL_ATTRIBUTE(float, rYieldRatioPercentage, RYieldRatioPercentage)
    MODEL_ATTRIBUTE(float, rZeroTorqueAngle, RZeroTorqueAngle)
    MODEL_ATTRIBUTE(int32_t, tEnumControlSensor, TEnumControlSensor)
    MODEL_ATTRIBUTE(int32_t, tEnumResultType, TEnumResultType)
    MODEL_ATTRIBUTE(int32_t, tEnumSecondSensorMode, TEnumSecondSensorMode)
    MODEL_ATTRIBUTE(int32_t, tEnumStepControl, TEnumStepControl)
    MODEL_ATTRIBUTE(int32_t, tEnumStepStrategy, TEnumStepStrategy)
    MODEL_ATTRIBUTE(int32_t, tEnumStopSource, TEnumStopSource)

private:
    SpindleActionTrend itsSpindleActionTrend;
    SerializableOwnedPointer<ToolError> itsToolDefault;
    SerializableOwnedPointer<DriveError> itsDriveDefault;
};

SERIALIZABLE_TABLE_EXTERN(SpindleActionResult)
