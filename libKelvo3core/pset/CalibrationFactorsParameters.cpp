#include "pset/CalibrationFactorsParameters.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <limits>
#include <vector>

void CalibrationFactorsParameters::declareTable(SerializableClassTable<CalibrationFactorsParameters>& table)
{
    table.name("CalibrationFactorsParameters")
        .attribute(3, "rTorsionCoefficient", &CalibrationFactorsParameters::rTorsionCoefficient, 0.0)
        .attribute(2, "rTorqueMultiplierCoeff", &CalibrationFactorsParameters::rTorqueMultiplierCoeff, 1.0)
        .attribute(4, "tRunReverseDirection", &CalibrationFactorsParameters::tRunReverseDirection, 1)
        .attribute(1, "rTorqueCoefficient", &CalibrationFactorsParameters::rTorqueCoefficient, 1.0)
        .attribute(5, "bRTTorsionCompensation", &CalibrationFactorsParameters::bRTTorsionCompensation, false);
}

void CalibrationFactorsParameters::setDefault(const ToolParameters& tool)
{
    rTorqueCoefficient = 1.0;
    rTorqueMultiplierCoeff = 1.0;
    rTorsionCoefficient = 0.0;
    bRTTorsionCompensation = false;
    const bool sameDirection = tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection();
    tRunReverseDirection = tool.convertRotationDirection(tool.isToolEquippedOfATubeNut() && sameDirection ? 0 : 1);
}

int32_t CalibrationFactorsParameters::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    ConditionCheck c(*this, "CalibrationFactorsParameters", "CalibrationFactorsParameters::check", -1, result, report,
                     reportOk);
    c.run({"TorqueCoefficient: ", 10000, rTorqueCoefficient, 3, 0.5, 2.0},
          {CheckTest::above(2.0, 0x100, 0.5, 2.0, " must be <= "), CheckTest::above(1.0, 0x1, 1.0, 1.0, " must be <= "),
           CheckTest::below(0.5, 0x100, 0.5, 2.0, " must be >= "),
           CheckTest::below(1.0, 0x1, 1.0, 1.0, " must be >= ")});
    c.run({"TorqueMultiplierCoeff: ", 10001, rTorqueMultiplierCoeff, 3, 1.0, 99.0},
          {CheckTest::above(99.0, 0x100, 1.0, 99.0, " must be <= "),
           CheckTest::above(1.0, 0x1, 1.0, 1.0, " must be <= "),
           CheckTest::below(1.0, 0x100, 1.0, 99.0, " must be >= ")});
    const double t = tool.getToolMaximumTorque();
    std::vector<CheckTest> torsion{CheckTest::above(4.0, 0x100, 0.0, 4.0, " must be <= ")};
    const double warning = t != 0.0 ? ConditionCheck::r3(10.0 / t) : 0.0;
    if (t != 0.0)
        torsion.push_back(CheckTest::above(warning, 0x1, 0.0, warning, " must be <= "));
    torsion.push_back(CheckTest::below(0.0, 0x100, 0.0, 4.0, " must be >= "));
    c.run({"TorsionCoefficient: ", 10002, rTorsionCoefficient, 3, 0.0, 4.0}, torsion);

    const char* refusal = nullptr;
    if (ConditionCheck::isWinchTool(tool)) {
        if (tRunReverseDirection == 2 || tRunReverseDirection == 3)
            refusal
                = "RunReverse: Invalid selection: Alternate rotation direction forbidden for tool with rotary selector";
    } else if (tRunReverseDirection == 4) {
        refusal = "RunReverse: Invalid selection";
    }
    if (refusal != nullptr) {
        c.add(0x80000, 10003, ConditionCheck::kCheckInfo, 0.0, 1.0);
        c.log(Loggable::ERROR, refusal);
    }
    return result;
}

uint32_t CalibrationFactorsParameters::getTorqueCoefficientFixedPoint(bool base65536) const
{
    // Outside the 32-bit range (a negative coefficient, a NaN) the nearest end, not an undefined conversion.
    const double scaled = std::floor(rTorqueCoefficient * (base65536 ? 65536.0 : 10000.0) + 0.5);
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(scaled);
}

SERIALIZABLE_TABLE_INSTANCE(CalibrationFactorsParameters)
