#include "pset/OverallTimeMonitoring.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void OverallTimeMonitoring::declareTable(SerializableClassTable<OverallTimeMonitoring>& table)
{
    table.name("OverallTimeMonitoring")
        .attribute(4, "tOverallTimeMode", &OverallTimeMonitoring::tOverallTimeMode, 0)
        .attribute(1, "rMaxOverallTime", &OverallTimeMonitoring::rMaxOverallTime, 999.99)
        .attribute(2, "rMinOverallTime", &OverallTimeMonitoring::rMinOverallTime, 0.0)
        .attribute(3, "rOverallTimeThreshold", &OverallTimeMonitoring::rOverallTimeThreshold, 0.0);
}

int32_t OverallTimeMonitoring::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    if (tOverallTimeMode == 0)
        return result;
    ConditionCheck c(*this, "OverallTimeMonitoring", "check", -1, result, report, reportOk);
    const double limit = tool.isBatteryTool() ? 99.0 : 999.99;
    const double t = ConditionCheck::r3(tool.getToolMaximumTorque());

    const double minUpper = std::min(rMaxOverallTime, limit);
    c.run({"Min OverallTime: ", 10802, rMinOverallTime, 3, 0.0, minUpper},
          {CheckTest::above(minUpper, 0x1000, 0.0, minUpper, " must be <= "),
           CheckTest::below(0.0, 0x1000, 0.0, minUpper, " must be >= ")});
    const double maxLower = std::max(rMinOverallTime, 0.0);
    c.run({"Max OverallTime: ", 10803, rMaxOverallTime, 3, maxLower, limit},
          {CheckTest::above(limit, 0x1000, maxLower, limit, " must be <= "),
           CheckTest::below(maxLower, 0x1000, maxLower, limit, " must be >= ")});
    c.run({"Overall Time Threshold: ", 10801, rOverallTimeThreshold, 3, 0.0, t},
          {CheckTest::above(t, 0x100, 0.0, t, " must be <= ToolMaxTorque: "),
           CheckTest::below(0.0, 0x100, 0.0, t, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(OverallTimeMonitoring)
