#include "pset/RehitMonitoringParameters.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

void RehitMonitoringParameters::declareTable(SerializableClassTable<RehitMonitoringParameters>& table)
{
    table.name("RehitMonitoringParameters")
        .attribute(2, "rRehitAngle", &RehitMonitoringParameters::rRehitAngle, 3.0)
        .attribute(1, "bRehitEnabled", &RehitMonitoringParameters::bRehitEnabled, false)
        .attribute(3, "rRehitThreshold", &RehitMonitoringParameters::rRehitThreshold, 0.0)
        .attribute(4, "rRehitTorque", &RehitMonitoringParameters::rRehitTorque, 0.0);
}

int32_t RehitMonitoringParameters::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    const bool wrench = tool.isDigitalWrench();
    double errorMin = 0.1, errorMax = 99999.0, warningMin = 3.0, warningMax = 50.0;
    if (ConditionCheck::valueLimit(tool) == 65535.0) {
        errorMax = 65535.0;
    } else if (wrench) {
        errorMin = warningMin = 1.0;
        errorMax = warningMax = 9999.0;
    }
    if (!bRehitEnabled)
        return result;
    ConditionCheck c(*this, "RehitMonitoringParameters", "RehitMonitoringParameters::check", -1, result, report,
                     reportOk);
    c.run({"RehitAngle: ", 10901, rRehitAngle, 1, errorMin, errorMax},
          {CheckTest::above(errorMax, 0x200, errorMin, errorMax, " must be <= "),
           CheckTest::above(warningMax, 0x2, warningMin, warningMax, " must be <= "),
           CheckTest::below(errorMin, 0x200, errorMin, errorMax, " must be >= "),
           CheckTest::below(warningMin, 0x2, warningMin, warningMax, " must be >= ")});

    const double t = tool.getToolMaximumTorque();
    if (!wrench) {
        const double upper = rRehitTorque > t ? t : rRehitTorque;
        const double warning = ConditionCheck::r3(0.3 * upper);
        c.run({"RehitThreshold: ", 10902, rRehitThreshold, 3, 0.0, upper},
              {CheckTest::above(upper, 0x100, 0.0, upper, " must be <= "),
               CheckTest::above(warning, 0x1, 0.0, warning, " must be <= "),
               CheckTest::below(0.0, 0x100, 0.0, upper, " must be > ")});
    }
    const double lower = rRehitThreshold < 0.0 ? 0.0 : rRehitThreshold;
    c.run({"RehitTorque: ", 10903, rRehitTorque, 3, lower, t},
          {CheckTest::above(t, 0x100, lower, t, " must be <= "),
           CheckTest::below(lower, 0x100, lower, t, " must be >= ").withInfo(7)});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(RehitMonitoringParameters)
