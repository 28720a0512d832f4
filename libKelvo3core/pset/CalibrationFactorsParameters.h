// CalibrationFactorsParameters: the calibration of a spindle: torque coefficient and multiplier, torsion
// coefficient and its compensation, and the run-reverse direction.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class CalibrationFactorsParameters
    : public SerializableTable<CalibrationFactorsParameters, SerializableCompatiblePersistentItem> {
public:
    CalibrationFactorsParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(CalibrationFactorsParameters)
    ~CalibrationFactorsParameters() override = default;

    static void declareTable(SerializableClassTable<CalibrationFactorsParameters>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // Defaults for the tool: coefficients 1, 1 and 0, no compensation, run-reverse direction 1 (0 for a tube
    // nut on a tool whose motor turns as its output) through the tool's direction inversions.
    void setDefault(const ToolParameters& tool);
    // The three coefficients (any value but 1 of the first two is a warning; the torsion warns above 10 / T),
    // then the run-reverse selection the tool cannot run. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;
    // The torque coefficient in fixed point: times 65536 (or 10000), rounded half up.
    uint32_t getTorqueCoefficientFixedPoint(bool base65536) const;

    MODEL_ATTRIBUTE(double, rTorqueCoefficient, RTorqueCoefficient)
    MODEL_ATTRIBUTE(double, rTorqueMultiplierCoeff, RTorqueMultiplierCoeff)
    MODEL_ATTRIBUTE(double, rTorsionCoefficient, RTorsionCoefficient)
    MODEL_ATTRIBUTE(int32_t, tRunReverseDirection, TRunReverseDirection)
    MODEL_ATTRIBUTE(bool, bRTTorsionCompensation, BRTTorsionCompensation)
};

SERIALIZABLE_TABLE_EXTERN(CalibrationFactorsParameters)
