// ActOnNOKParametersPerSpin: what an action on NOK holds for one spindle: the loosening ("run reverse") of the
// spindle after a NOK try, and the criteria of the spindle's step result that make the spindle NOK.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class SpindleActionResult;
class ToolParameters;

class ActOnNOKParametersPerSpin
    : public SerializableTable<ActOnNOKParametersPerSpin, SerializableCompatiblePersistentItem> {
public:
    // Values of tEnumRunReverseRotationDirection.
    static constexpr int32_t kClockwise = 0;
    static constexpr int32_t kCounterClockwise = 1;

    ActOnNOKParametersPerSpin() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ActOnNOKParametersPerSpin)
    ~ActOnNOKParametersPerSpin() override = default;

    static void declareTable(SerializableClassTable<ActOnNOKParametersPerSpin>& table);

    // The loosening against the tool: angle (201) within 0..99999 (65535 for 16-bit tools), speed (204) within
    // 0.01..the tool's maximum speed, transition time (205) within 0.05..600 (99 for a battery tool) with a
    // warning outside 0.2..2 (both ends warn). The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;
    // The step result given (when bStepReport is set) and no chosen trend of the spindle's result at its
    // minimum (1) or maximum (3); the yield-point flag takes no part.
    bool isSpindleResultOk(bool stepResultOk, const SpindleActionResult& result) const;

    MODEL_ATTRIBUTE(bool, bAngleMax, BAngleMax)
    MODEL_ATTRIBUTE(bool, bAngleMin, BAngleMin)
    MODEL_ATTRIBUTE(bool, bStepReport, BStepReport)
    MODEL_ATTRIBUTE(bool, bTorqueMax, BTorqueMax)
    MODEL_ATTRIBUTE(bool, bTorqueMin, BTorqueMin)
    MODEL_ATTRIBUTE(bool, bTorqueRateMax, BTorqueRateMax)
    MODEL_ATTRIBUTE(bool, bTorqueRateMin, BTorqueRateMin)
    MODEL_ATTRIBUTE(bool, bYieldPointDetected, BYieldPointDetected)
    MODEL_ATTRIBUTE(double, rRunReverseAngle, RRunReverseAngle)
    MODEL_ATTRIBUTE(double, rRunReverseSpeed, RRunReverseSpeed)
    MODEL_ATTRIBUTE(double, rRunReverseTransitionTime, RRunReverseTransitionTime)
    MODEL_ATTRIBUTE(int32_t, tEnumRunReverseRotationDirection, TEnumRunReverseRotationDirection)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleNumber, UiSpindleNumber)
};

SERIALIZABLE_TABLE_EXTERN(ActOnNOKParametersPerSpin)
