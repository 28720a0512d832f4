#include "pset/OverallAngleControl.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void OverallAngleControl::declareTable(SerializableClassTable<OverallAngleControl>& table)
{
    table.name("OverallAngleControl")
        .attribute(1, "OverallAngleMode", &OverallAngleControl::OverallAngleMode, 0)
        .attribute(2, "rMaxOverallAngle", &OverallAngleControl::rMaxOverallAngle, 99999.0)
        .attribute(3, "rMinOverallAngle", &OverallAngleControl::rMinOverallAngle, 0.0)
        .attribute(4, "rOverallAngleThreshold", &OverallAngleControl::rOverallAngleThreshold, 0.0);
}

int32_t OverallAngleControl::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    if (OverallAngleMode == 0)
        return result;
    ConditionCheck c(*this, "OverallAngleControl", "OverallAngleControl::check", -1, result, report, reportOk);
    const double limit = ConditionCheck::valueLimit(tool);
    const double t = ConditionCheck::r3(tool.getToolMaximumTorque());

    const double minUpper = std::min(rMaxOverallAngle, limit);
    c.run({"Min OverallAngle: ", 10702, rMinOverallAngle, 1, 0.0, minUpper},
          {CheckTest::above(minUpper, 0x200, 0.0, minUpper, " must be <= "),
           CheckTest::below(0.0, 0x200, 0.0, minUpper, " must be >= ")});
    const double maxLower = std::max(rMinOverallAngle, 0.0);
    c.run({"Max OverallAngle: ", 10703, rMaxOverallAngle, 1, maxLower, limit},
          {CheckTest::above(limit, 0x200, maxLower, limit, " must be <= "),
           CheckTest::below(maxLower, 0x200, maxLower, limit, " must be >= ")});
    c.run({"Overall Angle Threshold: ", 10701, rOverallAngleThreshold, 3, 0.0, t},
          {CheckTest::above(t, 0x100, 0.0, t, " must be <= ToolMaxTorque: "),
           CheckTest::below(0.0, 0x100, 0.0, t, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(OverallAngleControl)
